// A single-entry firm that splits invoice payments by posting kinds: a cash
// line paying a received invoice, its amount left, becomes one line per
// posting kind of the invoice's lines, in the proportion of their base
// amounts, and the entry goes on with a new line.
#include "accounting/pokladny/formu14_okno.h"
#include "support/qtprint.h"
#include <QRadioButton>
#include <QScopeGuard>
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace formu14_test {

TEST_F(OknoPokladny, ASingleEntryPaymentOfAnInvoiceSplitsByItsPostingKinds)
{
    TH002.JU = true;
    const auto zpet = qScopeGuard([] { TH002.JU = false; });
    // The firm's parameters: payments split, the VAT in proportion, hundredths.
    testsupport::proved(DataModule1->pFIBDBData, "update U001 set JUROZUCTDP = 1, JUROZUCTDPH = 1, JUZAOKROZ = 2");
    TU001.JURozuctDP = 1;
    TU001.JURozuctDPH = 1;
    TU001.JUZaokRoz = 2;
    testsupport::vloz(DataModule1->pFIBDBData, "H021",
                      {{"FAKTURA", qlonglong(2600010)}, {"KNIHA", 1}, {"NAZEV", "BETA"}, {"VARSYM", qlonglong(2600010)},
                       {"KCCELC", 1210}, {"KRCM", 0}, {"KCZAPL", 0}, {"KURZ", 1}, {"MENA", "CZK"}, {"UCETUC", "321000"}});
    int id = 0;
    for (const auto& [dp, kcbd] : {std::pair{"11", 600}, std::pair{"12", 400}})
        testsupport::vloz(DataModule1->pFIBDBData, "H022",
                          {{"ID", ++id}, {"FAKTURA", qlonglong(2600010)}, {"RADEK", id}, {"POPIS", "Zboží"}, {"SAZBADPH", 21},
                           {"KCBD", kcbd}, {"DP", dp}});
    nova();
    QTest::mouseClick(k->rbPrijatych, Qt::LeftButton);
    zpracuj();
    k->EditFaktura->setFocus(Qt::MouseFocusReason);
    zpracuj();
    QTest::keyClicks(k->EditFaktura, QStringLiteral("2600010"));
    QTest::keyClick(k->EditFaktura, Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), k->DBGrid31) << zpravy().toStdString();
    QTest::keyClick(k->DBGrid31, Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(k->U026.TextPole(QStringLiteral("TYPFAKT")).trimmed(), QStringLiteral("FP"));
    ASSERT_TRUE(k->U026.TextPole(QStringLiteral("DP")).trimmed().isEmpty());
    // The amount typed and left: the split.
    bunka(QStringLiteral("KCBD"), QStringLiteral("1210"));
    QStringList v;
    for (int r = 0; r < k->U026.shownRowCount(); ++r) {
        auto h = [&](const char* n) { return k->U026.shownValueAt(r, k->U026.fieldIndex(QLatin1String(n))); };
        if (h("KCBD").isNull()) continue;
        v << h("DP").toString() + QLatin1Char('|') + h("KCBD").value<Currency>().toString(2) + QLatin1Char('|') + h("ROZUCTDP").toString();
    }
    EXPECT_EQ(v, (QStringList{u("11|726.00|1"), u("12|484.00|1")})) << zpravy().toStdString();
    // The entry goes on with a new line.
    EXPECT_EQ(k->U026.state(), MemTable::State::Insert);
}

} // namespace formu14_test
