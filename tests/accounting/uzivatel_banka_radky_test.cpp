// The lines of an imported bank statement worked on the journal's bank tab as
// a bookkeeper does on a fresh installation ("Účetnictví → Účetní deník", F2,
// "Bankovní výpisy", the account's code): the currency boxes and a line's
// rate, an invoice chosen for a line from the list its symbol opens, the
// exchange-rate difference offered as the amount is left, a loan payment split
// into its instalment, and a line re-split by the advice that came later.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace uzivatel_banka_radky_test {

using testsupport::UzivatelskyProgram;

// The journal opened from the menu with a new statement of account `kod` started.
TFormU11* zacniVypis(UzivatelskyProgram& program, const QString& kod)
{
    if (!program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")})) return nullptr;
    TFormU11* k = program.okno<TFormU11>();
    if (!k) return nullptr;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    QLineEdit* e = k->editHlavicky(3, QStringLiteral("RADEK"));
    UzivatelskyProgram::klikni(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(kod);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    return k;
}

struct Mrizka {
    TFormU11* k;
    QTableView* g() const { return k->DBGridU052[3]; }
    MemTableModel* m() const { return static_cast<MemTableModel*>(g()->model()); }
    int sloupec(const char* pole) const { return m()->columnOf(QLatin1String(pole)); }
    void jdi(int radek, const char* pole) const
    {
        g()->setFocus();
        g()->setCurrentIndex(m()->index(radek, sloupec(pole)));
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Types into a cell and leaves it for the cell `dale` of the same line.
    void napis(int radek, const char* pole, const QString& text, const char* dale) const
    {
        jdi(radek, pole);
        QTest::keyClick(g(), Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        g()->setCurrentIndex(m()->index(radek, sloupec(dale)));
        UzivatelskyProgram::zpracujUdalosti();
    }
    QString hodnota(int radek, const char* pole) const
    {
        const MemTable& t = k->U052;
        return t.shownValueAt(radek, t.fieldIndex(QLatin1String(pole))).toString();
    }
    bool skryty(const char* pole) const { return g()->isColumnHidden(sloupec(pole)); }
};

// A box switched from the keyboard, as the header's boxes are reached with Tab.
void zaskrtni(QCheckBox* b)
{
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    UzivatelskyProgram::zpracujUdalosti();
}

QString castka(const MemTable& t, int radek, const char* pole)
{
    return t.shownValueAt(radek, t.fieldIndex(QLatin1String(pole))).value<Currency>().toString(2);
}

}   // namespace uzivatel_banka_radky_test

using namespace uzivatel_banka_radky_test;

// A euro account shows the currency columns; the boxes switch them as they
// follow each other; a line's currency left takes the rate of the line's date.
TEST(UzivatelBankaRadky, TheCurrencyBoxesShowTheColumnsAndALineTakesItsRate)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25, 1)");
    testsupport::proved(d, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', :P1, 24.5)", {dnes});
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (3, 'Devizový účet', '987654321', '0100', '221000', 'EUR', 1)");
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (3, 1, 30001, :P1, 25, 40)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, OBRATCM, KURZ, MENA, NAZEVPUCTU) "
                           "values (3, 1, 1, :P1, 1000, 40, 25, 'EUR', 'Vklad')",
                        {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("3"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 1);
    EXPECT_TRUE(k->CheckBoxCM->isChecked());
    EXPECT_FALSE(k->CheckBoxCM2->isChecked());
    EXPECT_FALSE(k->CheckBoxNazPU->isChecked());
    EXPECT_FALSE(g.skryty("KURZ"));
    EXPECT_FALSE(g.skryty("CM"));
    EXPECT_TRUE(g.skryty("CMPLATBY"));
    EXPECT_TRUE(g.skryty("NAZEVPUCTU"));
    EXPECT_TRUE(k->editHlavicky(3, QStringLiteral("KURZ"))->isEnabled());
    // "Měna úhrady" on shows the payment's own currency.
    zaskrtni(k->CheckBoxCM2);
    EXPECT_FALSE(g.skryty("CMPLATBY"));
    EXPECT_FALSE(g.skryty("MENAPLATBY"));
    // "Cizí měna" off takes "Měna úhrady" with it.
    zaskrtni(k->CheckBoxCM);
    EXPECT_FALSE(k->CheckBoxCM2->isChecked());
    EXPECT_TRUE(g.skryty("KURZ"));
    EXPECT_TRUE(g.skryty("CMPLATBY"));
    EXPECT_FALSE(k->editHlavicky(3, QStringLiteral("KURZ"))->isEnabled());
    // Ticking "Měna úhrady" ticks "Cizí měna" again.
    zaskrtni(k->CheckBoxCM2);
    EXPECT_TRUE(k->CheckBoxCM->isChecked());
    EXPECT_FALSE(g.skryty("KURZ"));
    zaskrtni(k->CheckBoxNazPU);
    EXPECT_FALSE(g.skryty("NAZEVPUCTU"));
    EXPECT_EQ(g.m()->index(0, g.sloupec("NAZEVPUCTU")).data().toString(), QStringLiteral("Vklad"));

    // The line's currency left: the rate of the line's date from the rate list.
    EXPECT_EQ(castka(k->U052, 0, "KURZ"), QStringLiteral("25.00"));
    g.napis(0, "MENA", QStringLiteral("EUR"), "POZNAMKA");
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("KURZ")).AsCurrency().toString(4).toStdString(), "24.5000");
    // A currency not in the list opens the picker; left without a choice it keeps the rate.
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); });
        g.napis(0, "MENA", QStringLiteral("XYZ"), "POZNAMKA");
    }
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("KURZ")).AsCurrency().toString(4).toStdString(), "24.5000");
}

// A line the statement could not pair: its kind turned into an issued
// invoice's payment and the invoice's number typed; the list opens on that
// invoice, Enter pairs the line, and "Zapsat" pays the invoice.
TEST(UzivatelBankaRadky, AnInvoiceChosenFromTheListPairsTheLine)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, DATVYST, UCETUC) "
                           "values (240001, 1, 'Delta s.r.o.', 1000, 1000, :P1, '311000')",
                        {dnes});
    testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, DATVYST, UCETUC) "
                           "values (240002, 1, 'Gama a.s.', 500, 500, :P1, '311000')",
                        {dnes});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 1000)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, 1000, 'CZK', 999, 'Delta')",
                        {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("2"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 1);
    EXPECT_EQ(g.hodnota(0, "DP"), QStringLiteral("04"));
    EXPECT_EQ(g.hodnota(0, "UCETM"), QStringLiteral("000000"));
    // The line without an account stands out.
    EXPECT_EQ(g.m()->index(0, g.sloupec("UCETM")).data(Qt::BackgroundRole).value<QColor>().name(), QStringLiteral("#ff6a9e"));
    g.napis(0, "DP", QStringLiteral("02"), "FAKTURAM");
    g.napis(0, "FAKTURAM", QStringLiteral("240001"), "POZNAMKA");
    ASSERT_TRUE(k->DBGrid42);
    ASSERT_TRUE(k->DBGrid42->hasFocus());
    ASSERT_EQ(k->DBGrid42->rowCount(), 2);
    EXPECT_EQ(k->DBGrid42->item(k->DBGrid42->currentRow(), 1)->text(), QStringLiteral("240001"));
    EXPECT_TRUE(k->CheckBox41->isChecked());
    EXPECT_FALSE(k->CheckBox41->isEnabled());
    QTest::keyClick(k->DBGrid42, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("FAKTURAM")).AsInt64(), 240001);
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("VARSYM")).AsString(), QStringLiteral("240001"));
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("UCETM")).AsString(), QStringLiteral("311000"));
    EXPECT_TRUE(k->U052.FieldByName(QStringLiteral("POZNAMKA")).AsString().contains(QStringLiteral("Delta s.r.o.")));
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency().toString(2), QStringLiteral("1000.00"));
    EXPECT_TRUE(k->U052.FieldByName(QStringLiteral("KCROZDIL")).AsCurrency().isZero());
    EXPECT_TRUE(g.g()->hasFocus());
    EXPECT_EQ(g.m()->fieldName(g.g()->currentIndex().column()), QStringLiteral("KC"));

    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select UCETM, UCETD, KC, FAKTURAD from H052 where ZDROJ = 'BV' and DOKLAD = 20001"),
              QStringList{QStringLiteral("221000|311000|1000|240001")})
        << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select KCZAPL from H023 where FAKTURA = 240001"), QStringList{QStringLiteral("1000")});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select KCZAPL from H023 where FAKTURA = 240002"), QStringList{QStringLiteral("0")});
}

// A received euro invoice of 1 000.00 CZK paid with 40 EUR at 24.00: leaving
// the amount offers the difference; "Zapsat kurzový rozdíl" sets the payment
// to the open amount and adds the gain of 40.00.
TEST(UzivatelBankaRadky, LeavingTheAmountOffersTheExchangeDifference)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, MENA, KURZ, DATVYST, UCETUC) "
                           "values (500, 1, 'Euro GmbH', 500, 1000, 40, 'EUR', 25, :P1, '321000')",
                        {dnes});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, -960)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, OBRATCM, KURZ, MENA, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, -960, -40, 24, 'EUR', 'Euro GmbH')",
                        {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("2"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 1);
    // An unpaired line has no difference to post.
    EXPECT_TRUE(k->btnZapisKR->isEnabled());
    g.jdi(0, "KC");
    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapisKR, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Nejedná se o úhradu faktury !!!\rKurzový rozdíl nelze zaúčtovat.")))
        << program.odpovedi().texts().join(" / ").toStdString();
    g.napis(0, "DP", QStringLiteral("01"), "FAKTURAM");
    g.napis(0, "FAKTURAM", QStringLiteral("500"), "POZNAMKA");
    ASSERT_TRUE(k->DBGrid42 && k->DBGrid42->hasFocus());
    QTest::keyClick(k->DBGrid42, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("KCROZDIL")).AsCurrency().toString(2), QStringLiteral("-40.00"));
    // Closed with "Konec (Esc)" the line stays as it was, and the offer comes again.
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnKonec")), Qt::LeftButton); });
        g.napis(0, "KC", QStringLiteral("960"), "POZNAMKA");
    }
    EXPECT_EQ(castka(k->U052, 0, "KC"), QStringLiteral("960.00"));
    EXPECT_EQ(k->U052.RecordCount(), 1);
    QString dialog;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* dlg) {
            dialog = dlg->objectName() + QLatin1Char('|') + dlg->findChild<QLineEdit*>(QStringLiteral("DBEditKurzRozdil"))->text();
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnZapsatKR")), Qt::LeftButton);
        });
        g.napis(0, "KC", QStringLiteral("960"), "POZNAMKA");
    }
    EXPECT_TRUE(dialog.startsWith(QStringLiteral("FormUDJ|40"))) << dialog.toStdString();
    ASSERT_GE(k->U052.RecordCount(), 2);
    EXPECT_EQ(castka(k->U052, 0, "KC"), QStringLiteral("1000.00"));
    EXPECT_EQ(g.hodnota(0, "ZAPISKR"), QStringLiteral("1"));
    EXPECT_EQ(g.hodnota(1, "DP"), QStringLiteral("04"));
    EXPECT_EQ(g.hodnota(1, "UCETM"), QStringLiteral("663000"));
    EXPECT_EQ(castka(k->U052, 1, "KC"), QStringLiteral("40.00"));
    EXPECT_EQ(g.hodnota(1, "POZNAMKA"), g.hodnota(0, "POZNAMKA") + QStringLiteral(" kurz.rozdíl"));

    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select UCETM, UCETD, KC from H052 where ZDROJ = 'BV' and DOKLAD = 20001 order by KC"),
              (QStringList{QStringLiteral("221000|663000|40"), QStringLiteral("321000|221000|1000")}))
        << program.odpovedi().texts().join(" / ").toStdString();
}

// A loan instalment paid from the account: the statement's line comes split
// into principal, interest and insurance, and "Zapsat" marks the instalment paid.
TEST(UzivatelBankaRadky, ALoanPaymentComesSplitAndMarksItsInstalmentPaid)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, DATVYST, UCETJISTINA) "
                           "values (600, 1, 'Banka a.s.', 888, 12000, 12000, :P1, '461000')",
                        {dnes});
    testsupport::proved(d, "insert into H047 (FAKTURA, DATSPLAT, TYP, JISTINA, UROKY, POJISTNE) values (600, :P1, 2, 900, 80, 20)", {dnes});
    testsupport::proved(d, "insert into H047 (FAKTURA, DATSPLAT, TYP, JISTINA, UROKY, POJISTNE) values (600, :P1, 2, 900, 80, 20)",
                        {dnes.addMonths(1)});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, -1000)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, -1000, 'CZK', 888, 'Banka')",
                        {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("2"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 3);
    EXPECT_EQ(g.hodnota(0, "UCETM") + QLatin1Char('|') + castka(k->U052, 0, "KC"), QStringLiteral("461000|900.00"));
    EXPECT_EQ(g.hodnota(1, "UCETM") + QLatin1Char('|') + castka(k->U052, 1, "KC"), QStringLiteral("562000|80.00"));
    EXPECT_EQ(g.hodnota(2, "UCETM") + QLatin1Char('|') + castka(k->U052, 2, "KC"), QStringLiteral("548000|20.00"));
    EXPECT_TRUE(g.hodnota(1, "POZNAMKA").endsWith(QStringLiteral(" - úroky")));

    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select UCETM, UCETD, KC from H052 where ZDROJ = 'BV' and DOKLAD = 20001 order by KC"),
              (QStringList{QStringLiteral("548000|221000|20"), QStringLiteral("562000|221000|80"), QStringLiteral("461000|221000|900")}))
        << program.odpovedi().texts().join(" / ").toStdString();
    // The first instalment paid, the next one still open.
    EXPECT_EQ(testsupport::orezaneRadky(d, "select count(*) from H047 where FAKTURA = 600 and DATZAPL is not null"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select count(*) from H047 where DATSPLAT = :P1 and DATZAPL is not null", {dnes}),
              QStringList{QStringLiteral("1")});
}

// The advice of a statement line arrived after the statement was opened:
// "Rozúčt.avízo" on that line replaces it by the advice lines and keeps the
// lines after it, numbered on.
TEST(UzivatelBankaRadky, TheAdviceButtonReSplitsTheLine)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 0)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 1, :P1, 100, 'CZK', 'Prvni')", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 2, :P1, -1300, 'CZK', 'Druhy')", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 3, :P1, 70, 'CZK', 'Treti')", {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("2"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 3);
    EXPECT_TRUE(k->btnRozuctAvizo->isEnabled());
    // Without advice the line stays.
    g.jdi(1, "KC");
    program.odpovedi().clear();
    QTest::mouseClick(k->btnRozuctAvizo, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Řádek bankovního výpisu nemá rozepsané avízo !")))
        << program.odpovedi().texts().join(" / ").toStdString();
    ASSERT_EQ(g.m()->rowCount(), 3);

    testsupport::proved(d, "insert into H045 (ID, KNIHA, VYPIS, RADEK, POR, TYPFAKT, UHRADA, OBRAT, UCET) "
                           "values (gen_id(H045_ID, 1), 2, 1, 2, 1, null, 1000, 1000, '518000')");
    testsupport::proved(d, "insert into H045 (ID, KNIHA, VYPIS, RADEK, POR, TYPFAKT, UHRADA, OBRAT, UCET) "
                           "values (gen_id(H045_ID, 1), 2, 1, 2, 2, null, 300, 300, '501000')");
    g.jdi(1, "KC");
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnRozuctAvizo, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().join(QStringLiteral(" / ")).contains(QStringLiteral("Opravdu chcete rozúčtovat avízo - 1300")))
        << program.odpovedi().texts().join(" / ").toStdString();
    ASSERT_EQ(g.m()->rowCount(), 4);
    QStringList radky;
    for (int r = 0; r < 4; ++r)
        radky << g.hodnota(r, "RADEK") + QLatin1Char('|') + g.hodnota(r, "UCETM") + QLatin1Char('|') + castka(k->U052, r, "KC");
    EXPECT_EQ(radky, (QStringList{"1|000000|100.00", "2|518000|1000.00", "3|501000|300.00", "4|000000|70.00"}));
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("RADEK")).AsInteger(), 2);
    EXPECT_EQ(g.m()->fieldName(g.g()->currentIndex().column()), QStringLiteral("KC"));
}

// A loan payment the statement could not pair: choosing the loan's invoice
// for the line splits it into the first unpaid instalment.
TEST(UzivatelBankaRadky, ChoosingALoanInvoiceSplitsTheLineIntoItsInstalment)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, DATVYST, UCETJISTINA) "
                           "values (600, 1, 'Banka a.s.', 888, 12000, 12000, :P1, '461000')",
                        {dnes});
    testsupport::proved(d, "insert into H047 (FAKTURA, DATSPLAT, TYP, JISTINA, UROKY, POJISTNE) values (600, :P1, 2, 900, 80, 20)", {dnes});
    testsupport::proved(d, "insert into H047 (FAKTURA, DATSPLAT, TYP, JISTINA, UROKY, POJISTNE) values (600, :P1, 2, 900, 80, 20)",
                        {dnes.addMonths(1)});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, -2000)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, -2000, 'CZK', 'Banka')",
                        {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("2"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 1);
    EXPECT_EQ(g.hodnota(0, "DP"), QStringLiteral("03"));
    g.napis(0, "DP", QStringLiteral("01"), "FAKTURAM");
    g.napis(0, "FAKTURAM", QStringLiteral("600"), "POZNAMKA");
    ASSERT_TRUE(k->DBGrid42 && k->DBGrid42->hasFocus());
    ASSERT_EQ(k->DBGrid42->rowCount(), 1);
    QTest::keyClick(k->DBGrid42, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    // One instalment only, whatever was paid.
    ASSERT_EQ(g.m()->rowCount(), 3);
    QStringList radky;
    for (int r = 0; r < 3; ++r) radky << g.hodnota(r, "DP") + QLatin1Char('|') + g.hodnota(r, "UCETM") + QLatin1Char('|') + castka(k->U052, r, "KC");
    EXPECT_EQ(radky, (QStringList{"01|461000|900.00", "03|562000|80.00", "03|548000|20.00"}));
    EXPECT_GT(k->U052.shownValueAt(0, k->U052.fieldIndex(QStringLiteral("ID_H047"))).toLongLong(), 0);
    EXPECT_EQ(k->U052.shownValueAt(1, k->U052.fieldIndex(QStringLiteral("ID_H047"))).toLongLong(), 0);
}
namespace uzivatel_banka_radky_test {

// A date typed into a line's date cell is the date typed: the day, month and
// year; a date of another year is refused when the cell is left; a text that
// is no date leaves the cell as it was.
TEST(UzivatelBankaRadky, ADateTypedIntoALineIsStoredWhole)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 1000)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, 1000, 'CZK', 999, 'Delta')",
                        {dnes});
    TFormU11* k = zacniVypis(program, QStringLiteral("2"));
    ASSERT_TRUE(k);
    Mrizka g{k};
    ASSERT_EQ(g.m()->rowCount(), 1);
    const struct {
        const char* napsano;
        QDate ulozeno;
        const char* zprava;
    } pripady[] = {{"15.01.2026", QDate(2026, 1, 15), ""},
                   {"01.01.1990", QDate(1990, 1, 1), "Datum úhrady nemůže být mimo aktuální účetní rok !"},
                   {"31.02.2026", QDate(1990, 1, 1), ""}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.napsano);
        g.jdi(0, "DATUM");
        QTest::keyClick(g.g(), Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(QString::fromUtf8(c.napsano));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(k->U052.FieldByName(QStringLiteral("DATUM")).AsDate(), c.ulozeno);
        if (*c.zprava) {
            // the date of another year is refused when the cell is left
            g.jdi(0, "POZNAMKA");
            EXPECT_TRUE(program.odpovedi().texts().contains(QString::fromUtf8(c.zprava)))
                << program.odpovedi().texts().join(QLatin1Char('/')).toStdString();
        }
        program.odpovedi().clear();
    }
}

} // namespace uzivatel_banka_radky_test
