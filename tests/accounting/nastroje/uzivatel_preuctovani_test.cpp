// Last month's deferred VAT of received invoices moved to the VAT account as
// a bookkeeper does it on a fresh installation: "Účetnictví → Účetní deník",
// F2, "Obecné zúčtování 2", the period typed, "Přeúčtovat DPH 385 -> 343",
// the lines checked and "Zapsat"; a second run in the same period asks first;
// January reads the previous year's database.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_preuctovani_test {

using testsupport::UzivatelskyProgram;

// F2 and "Obecné zúčtování 2", then the document's period typed into its header.
void zacniU2(TFormU11* k, int32_t obdobi)
{
    // After a write the entry goes on with the next document of the type.
    if (!k->bF2) {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnU2")), Qt::LeftButton); });
        QTest::keyClick(k->DBGrid1, Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    testsupport::prepis(k->editHlavicky(1, QStringLiteral("OBDOBI")), QString::number(obdobi));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
}

QStringList radky(const TFormU11* k)
{
    QStringList v;
    const MemTable& t = k->U052;
    auto h = [&](int r, const char* p) { return t.shownValueAt(r, t.fieldIndex(QLatin1String(p))); };
    for (int r = 0; r < t.shownRowCount(); ++r)
        v << h(r, "UCETM").toString() + QLatin1Char('|') + h(r, "UCETD").toString() + QLatin1Char('|')
                 + h(r, "KC").value<Currency>().toString(2) + QLatin1Char('|') + h(r, "FAKTURAM").toString() + QLatin1Char('|')
                 + h(r, "FAKTURAD").toString() + QLatin1Char('|') + h(r, "POZNAMKA").toString();
    return v;
}

// The deferred VAT row an invoice's posting left in the journal.
void odlozenaDPH(db::Database& d, int32_t obdobi, const char* ucet, const char* kc, int64_t faktura)
{
    testsupport::proved(d, "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, FAKTURAD, KC) "
                           "values ('FP', :P1, 1, :P2, :P3, '01', :P4, '321000', 'Dodavatel', 0, :P1, :P5)",
                        {QVariant::fromValue<qlonglong>(faktura), QDate(obdobi / 100, obdobi % 100, 10), obdobi, QLatin1String(ucet),
                         QLatin1String(kc)});
}

}   // namespace uzivatel_preuctovani_test

using namespace uzivatel_preuctovani_test;

TEST(UzivatelPreuctovaniDPH, LastMonthsDeferredVatBecomesLinesAndASecondRunAsksFirst)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const int rok = TU001.Rok;
    const QString ucetDPH = testsupport::hodnota(d, "select UCETDPH from HC06 where TYPDPH = '310'").trimmed();
    ASSERT_FALSE(ucetDPH.isEmpty()) << "a fresh firm has its VAT types";
    EXPECT_EQ(TU001.FPUcetDPHR2.str().trimmed(), QStringLiteral("385021"));
    odlozenaDPH(d, rok * 100 + 3, "385021", "2100", 260031);
    // Neither another month's row nor another account's is taken.
    odlozenaDPH(d, rok * 100 + 2, "385021", "999", 260021);
    odlozenaDPH(d, rok * 100 + 3, "343021", "777", 260032);
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    zacniU2(k, rok * 100 + 4);
    ASSERT_TRUE(k->btnPreuct385 && k->btnPreuct385->isEnabled());
    program.odpovedi().clear();
    QTest::mouseClick(k->btnPreuct385, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Nalezeny a přeúčtovány položky s účtem 385 (1) !")});
    const QString predchozi = QString::number(rok * 100 + 3);
    EXPECT_EQ(radky(k), QStringList{ucetDPH + QStringLiteral("|385021|2100.00|260031|260031|Přeúčt.odpočtu DPH ") + predchozi});
    EXPECT_TRUE(k->DBGridU052[1]->hasFocus());

    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select UCETM, UCETD, cast(KC as integer), FAKTURAM, FAKTURAD, OBDOBI from H052 where ZDROJ = 'U2'"),
              QStringList{ucetDPH + QStringLiteral("|385021|2100|260031|260031|") + QString::number(rok * 100 + 4)})
        << program.odpovedi().texts().join(" / ").toStdString();
    const QString doklad = testsupport::hodnota(d, "select DOKLAD from H052 where ZDROJ = 'U2'").trimmed();

    // The next document of the same period: asked, No leaves it empty.
    zacniU2(k, rok * 100 + 4);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    QTest::mouseClick(k->btnPreuct385, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{QStringLiteral("V období ") + QString::number(rok * 100 + 4) + QStringLiteral(" již bylo provedeno přeúčtování 385 -> 343\r")
                          + QStringLiteral("Doklad: U2-") + doklad + QStringLiteral(" (1 položek) !\rPokračovat ve tvorbě dokladu ?")});
    EXPECT_TRUE(radky(k).isEmpty());
    // Yes fills it again.
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnPreuct385, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(radky(k).size(), 1);
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Nalezeny a přeúčtovány položky s účtem 385 (1) !")));
    // A period without deferred VAT says so.
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    zacniU2(k, rok * 100 + 6);
    program.odpovedi().clear();
    QTest::mouseClick(k->btnPreuct385, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("V zadaném období nebyly nalezeny žádné položky s účtem 385 !")});
    EXPECT_TRUE(radky(k).isEmpty());
}

// The year's first period: December's rows of the previous year's database,
// by that year's deferral accounts and its last day.
TEST(UzivatelPreuctovaniDPH, TheFirstPeriodReadsThePreviousYear)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const int rok = TU001.Rok;
    QString cesta = TH002.DataDBName;
    cesta.replace(QStringLiteral("data") + TH002.Rok.str(), QStringLiteral("data") + QString::number(rok - 1));
    ASSERT_NE(cesta, TH002.DataDBName);
    ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), cesta));
    QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner);
    {
        db::Database minuly;
        minuly.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
        // That year deferred the standard rate on an account of its own.
        if (testsupport::pocet(minuly, "select count(*) from U001") == 0) testsupport::proved(minuly, "insert into U001 (FPUCETDPHR2) values ('385099')");
        else testsupport::proved(minuly, "update U001 set FPUCETDPHR2 = '385099'");
        testsupport::proved(minuly, "update S001 set DATUM3112 = null");
        odlozenaDPH(minuly, (rok - 1) * 100 + 12, "385099", "1500", 250121);
        odlozenaDPH(minuly, (rok - 1) * 100 + 11, "385099", "40", 250111);
        minuly.disconnect();
    }
    // This year's rows of the same account are not last year's December.
    odlozenaDPH(d, rok * 100 + 12, "385099", "66", 260121);
    const QString ucetDPH = testsupport::hodnota(d, "select UCETDPH from HC06 where TYPDPH = '310'").trimmed();
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    zacniU2(k, rok * 100 + 1);
    program.odpovedi().clear();
    QTest::mouseClick(k->btnPreuct385, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Nalezeny a přeúčtovány položky s účtem 385 (1) !")});
    EXPECT_EQ(radky(k), QStringList{ucetDPH + QStringLiteral("|385099|1500.00|250121|250121|Přeúčt.odpočtu DPH ")
                                    + QString::number((rok - 1) * 100 + 12)});
}
