// The cash journal of a single-entry firm as a bookkeeper works it from a
// fresh first start: "Daňová evidence" set in "Správce → Firmy", a bank
// account whose next statement is 17, the journal opened from its menu item,
// F2, the account typed, two lines typed (one paying a received invoice
// picked from the list), "Zapsat".
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/fakturyp/formu12.h"
#include "accounting/penezni/formu21.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace penezni_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// An amount as the screen shows it, without its thousands separators.
QString bezMezer(QString t)
{
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    return t;
}

TEST(UzivatelPenezniDenik, ABankDocumentTypedFromAFreshStartIsWrittenWithItsPaymentsAndTheAccountsTurnovers)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // ---- the firm keeps single-entry books
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    ASSERT_TRUE(TH002.JU);
    // ---- its bank account, the next statement 17
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"VYPIS", QStringLiteral("17")}}));
    ASSERT_EQ(radky(u("select KOD, VYPIS from HC03")), QStringList{u("1|17")});
    // ---- a received invoice of 1 210 Kč not paid yet, as its book writes it
    const QDate dnes = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCZAPL, MENA, KURZ, DATVYST) "
                        "values (260001, 1, 'Beta s.r.o.', 7788, 1210, 1210, 0, 'CZK', 1, :P1)",
                        {dnes});

    // ---- the journal from its menu item
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    zpracuj();
    EXPECT_EQ(k->windowTitle(), u("Peněžní deník - ") + QString::number(TU001.Mes) + u("/") + QString::number(TU001.Rok));
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->EditKod);
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    EXPECT_EQ(k->EditVypis->text(), u("17"));
    EXPECT_EQ(k->EditDoklad->text(), u("10017"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // ---- line 1: an expense paying the invoice, picked from the list by its number
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);   // the first line
    zpracuj();
    ASSERT_EQ(k->ModelU042->rowCount(), 1);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("x")));   // only P and V are signs
    EXPECT_EQ(k->U042.TextPole(u("ZNAK")), u("P"));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    EXPECT_EQ(k->U042.TextPole(u("ZNAK")), u("V"));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260001")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(1210));
    EXPECT_EQ(k->U042.TextPole(u("KNIHA")), u("FP"));
    EXPECT_EQ(k->U042.TextPole(u("VARSYM")).trimmed(), u("7788"));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("52")));
    // ---- line 2: a receipt of 100 typed by hand
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(0, k->ModelU042->columnCount() - 1));
    UzivatelskyProgram::klavesa(Qt::Key_Return);   // from the last column: the next line
    zpracuj();
    ASSERT_EQ(k->ModelU042->rowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 1, "DP", u("13")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 1, "POZNAMKA", u("Úrok")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 1, "CASTKA", u("100")));
    EXPECT_EQ(bezMezer(k->LabelCR->text()), u("100,00"));
    EXPECT_EQ(bezMezer(k->LabelDB->text()), u("1210,00"));

    // ---- "Zapsat": the final balance misses the control balance left at 0
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Nesouhlasí konečný stav účtu s kontrolním stavem !\rRozdíl = 1110,00 Kč !  Zapsat doklad ?")))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select TYP, KOD, DOKLAD, RADEK, ZNAK, DP, KNIHA, FAKTURA, CASTKA from H042 order by RADEK")),
              (QStringList{u("B|1|17|1|V|52|FP|260001|1210"), u("B|1|17|2|P|13|||100")}));
    EXPECT_EQ(radky(u("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{u("18|100|1210")});
    EXPECT_EQ(radky(u("select count(*) from H071 A join H042 B on B.GUID = A.GUID "
                      "where A.FAKTURA = 260001 and A.ZDROJ = 'B' and A.DOKLAD = 10017 and A.KC = 1210")),
              QStringList{u("1")});
    EXPECT_EQ(radky(u("select KCZAPL from H021 where FAKTURA = 260001")), QStringList{u("1210")});
    const QStringList historie = radky(u("select TEXT from H072 where FAKTURA = 260001"));
    ASSERT_EQ(historie.size(), 1);
    EXPECT_TRUE(historie[0].startsWith(u("zápis úhrady - bankovní výpis 17/1 částka "))) << historie[0].toStdString();
    EXPECT_TRUE(bezMezer(historie[0]).endsWith(u("částka1210,00"))) << historie[0].toStdString();
    // The next document starts at once, on the account of this one.
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->EditKod->text(), u("1"));

    // ---- Browsing the written document: F7 on its line shows the paid invoice in its book.
    klikni(k->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2);
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->ModelU042->rowCount(), 2);
    k->DBGrid41->setFocus();
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(0, 0));
    QTest::keyClick(k->DBGrid41, Qt::Key_F7);
    UzivatelskyProgram::zpracujUdalosti();
    auto* fp = p.okno<TFormU12>();
    ASSERT_TRUE(fp) << zpravy(p).toStdString();
    EXPECT_EQ(fp->klic1v(), u("260001"));
}

// A statement imported and waiting: the account's code typed into a new bank
// document takes its lines over; a line whose posting kind is missing stops
// the write at that line; typed, the document is written and the statement
// posted on its date.
TEST(UzivatelPenezniDenik, AWaitingStatementIsTakenOverByTheAccountCodeAndPostedByTheWrite)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"VYPIS", QStringLiteral("17")}}));
    const QDate dnes = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    // The statement as the statement import leaves it: 2 000 in, 300 out.
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (1, 17, 10017, :P1, 0, 1700)", {dnes});
    for (const char* hodnoty : {"1, :P1, 2000, 'Vklad majitele'", "2, :P1, -300, 'Nájem kanceláře'"})
        testsupport::proved(DataModule1->pFIBDBData,
                            QStringLiteral("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, NAZEVPUCTU, MENA) values (1, 17, %1, 'CZK')")
                                .arg(QString::fromUtf8(hodnoty)),
                            {dnes});

    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1"), Qt::Key_Tab));
    ASSERT_EQ(k->ModelU042->rowCount(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(bezMezer(k->EditKontrStav->text()), u("1700,00"));
    EXPECT_EQ(bezMezer(k->LabelKS->text()), u("1700,00"));
    EXPECT_EQ(bezMezer(k->LabelRozdil->text()), u("0,00"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), k->DBGrid41);

    // No posting kind guessed: the write stops at the first line.
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_EQ(zpravy(p), u("Znak na řádku neodpovídá druhu zaúčtování - opravte !"));
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from H042")), QStringList{u("0")});
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("21")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 1, "DP", u("55")));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, ZNAK, DP, CASTKA, POZNAMKA, coalesce(ZAKAZKA, 0) from H042 order by RADEK")),
              (QStringList{u("1|P|21|2000|Vklad majitele|0"), u("2|V|55|300|Nájem kanceláře|0")}));
    EXPECT_EQ(radky(u("select count(*) from H043 where DOKLADUC = 10017 and DATUMUC = '") + dnes.toString(Qt::ISODate) + u("'")),
              QStringList{u("1")});
    EXPECT_EQ(radky(u("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{u("18|2000|300")});

    // ---- the document corrected from the list: the receipt raised by 500, the expense deleted
    klikni(k->btnZrusit);   // the next new document is not wanted
    ASSERT_FALSE(k->bF2);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    ASSERT_EQ(k->ModelU042->rowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("2500")));
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(1, 0));
    zpracuj();
    QTest::keyClick(k->DBGrid41, Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();
    ASSERT_EQ(k->ModelU042->rowCount(), 1);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the control balance of the statement no longer holds
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, ZNAK, CASTKA from H042 order by RADEK")), QStringList{u("1|P|2500")});
    EXPECT_EQ(radky(u("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{u("18|2500|0")});

    // ---- a document that cannot be read whole is not corrected
    testsupport::proved(DataModule1->pFIBDBData, "alter table H042 add CHYBA computed by (1 / (RADEK - RADEK))");
    p.odpovedi().clear();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_FALSE(k->bF9);
    EXPECT_TRUE(zpravy(p).startsWith(u("Doklad se nepodařilo načíst !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, ZNAK, CASTKA from H042 order by RADEK")), QStringList{u("1|P|2500")});
}

// An entry left without a write keeps its lines: the next new document offers them.
TEST(UzivatelPenezniDenik, TheLinesOfAnEntryLeftUnwrittenAreOfferedToTheNextNewDocument)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")}, {"SMER", QStringLiteral("0800")}}));
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("21")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("750")));
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(0, k->ModelU042->columnCount() - 1));
    UzivatelskyProgram::klavesa(Qt::Key_Return);   // the line stored, the next one begun
    zpracuj();
    klikni(k->btnZrusit);
    ASSERT_FALSE(k->bF2);

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_EQ(zpravy(p), u("Byl nalezen nedokončený doklad !\rNačíst položky dokladu ?"));
    ASSERT_EQ(k->ModelU042->rowCount(), 1);
    k->U042.First();
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(750));
    EXPECT_EQ(bezMezer(k->LabelCR->text()), u("750,00"));
}

// A euro invoice paid at a rate above its own: the CZK amount follows the
// rate typed, and the difference is booked on a line of its own when asked.
TEST(UzivatelPenezniDenik, AEuroPaymentAtAHigherRateBooksItsExchangeDifferenceOnANewLine)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")}, {"SMER", QStringLiteral("0800")}}));
    const QDate dnes = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, KCZAPL, CMZAPL, MENA, KURZ, DATVYST) "
                        "values (260500, 1, 'Gamma GmbH', 25000, 1000, 0, 0, 'EUR', 25, :P1)",
                        {dnes});
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260500")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(k->CheckBoxCM->isChecked());
    EXPECT_EQ(k->U042.CastkaPole(u("CM")), Currency::fromInt(1000));
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(25000));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "KURZ", u("25,10")));
    EXPECT_EQ(zpravy(p), u("Zaúčtovat kurzový rozdíl ?"));
    ASSERT_EQ(k->ModelU042->rowCount(), 2);
    const auto h = [&](int r, const char* f) { return k->U042.shownValueAt(r, k->U042.fieldIndex(QLatin1String(f))); };
    EXPECT_EQ(h(0, "CASTKA").value<Currency>(), Currency::fromInt(25100));
    EXPECT_EQ(h(0, "KROZDIL").value<Currency>(), Currency::fromInt(100));
    EXPECT_EQ(h(1, "POZNAMKA").toString(), u("260500 - kurzový rozdíl"));
    EXPECT_EQ(h(1, "CASTKA").value<Currency>(), Currency::fromInt(100));

    // F4 takes the posting kind of the line above; over a value only when confirmed.
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("12")));
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(1, k->ModelU042->columnOf(u("DP"))));
    zpracuj();
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();   // it was empty: nothing asked
    EXPECT_EQ(k->U042.TextPole(u("DP")).trimmed(), u("12"));
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(1, k->ModelU042->columnOf(u("CASTKA"))));
    zpracuj();
    p.odpovedi().answer(ui::No);
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    zpracuj();
    EXPECT_EQ(zpravy(p), u("Přepsat hodnotu \"100\" ?"));
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(100));

    // Written: the payment of the issued invoice carries its line's GUID.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the control balance left at 0
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF2 && k->ModelU042->rowCount() > 1) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, ZNAK, DP, KNIHA, coalesce(FAKTURA, 0), CASTKA, CM from H042 order by RADEK")),
              (QStringList{u("1|P|12|FV|260500|25100|1000"), u("2|P|12||0|100|0")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from H073 A join H042 B on B.GUID = A.GUID where A.FAKTURA = 260500 and A.ZDROJ = 'B'")),
              QStringList{u("1")});
}

// A firm that splits invoice payments by posting kinds (not a VAT payer, as
// typed in "Firmy"): the amount of a line paying a received invoice, left with
// Enter, becomes one line per posting kind of the invoice's lines, each at its
// base amount, the last one taking the rest of the payment.
TEST(UzivatelPenezniDenik, APaymentLineIsSplitByThePostingKindsOfItsInvoice)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}, {"PLATCEDPH", "N"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")}, {"SMER", QStringLiteral("0800")}}));
    ASSERT_EQ(TH002.PlatceDPH.str(), u("N"));
    // The firm's setting as its parameters window stores it.
    testsupport::proved(DataModule1->pFIBDBData, "update U001 set JUROZUCTDP = 1, JUZAOKROZ = 2");
    TU001.JURozuctDP = 1;
    TU001.JUZaokRoz = 2;
    const auto zpet = qScopeGuard([] { TU001.JURozuctDP = 0; TU001.JUZaokRoz = 0; });
    const QDate dnes = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCZAPL, MENA, KURZ, DATVYST) "
                        "values (260600, 1, 'Beta s.r.o.', 600, 1210, 1210, 0, 'CZK', 1, :P1)",
                        {dnes});
    int id = 0;
    for (const auto& [dp, kcbd] : {std::pair{"51", 600}, std::pair{"52", 400}})
        testsupport::vloz(DataModule1->pFIBDBData, "H022",
                          {{"ID", ++id}, {"FAKTURA", qlonglong(260600)}, {"RADEK", id}, {"POPIS", u("Zboží")}, {"SAZBADPH", 21},
                           {"KCBD", kcbd}, {"DP", u(dp)}});
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260600")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("1210")));
    QStringList v;
    for (int r = 0; r < k->U042.shownRowCount(); ++r) {
        const auto h = [&](const char* n) { return k->U042.shownValueAt(r, k->U042.fieldIndex(QLatin1String(n))); };
        if (!h("CASTKA").isValid() || h("CASTKA").value<Currency>().isZero()) continue;
        v << h("DP").toString() + u("|") + h("CASTKA").value<Currency>().toString(2) + u("|") + h("FAKTURA").toString();
    }
    EXPECT_EQ(v, (QStringList{u("51|600.00|260600"), u("52|610.00|260600")})) << zpravy(p).toStdString();
    // The entry goes on in a new empty line, at its date.
    EXPECT_EQ(k->ModelU042->rowCount(), 3);
    EXPECT_NE(k->U042.state(), MemTable::State::Browse);
    EXPECT_EQ(k->DBGrid41->currentIndex().row(), 2);
    EXPECT_EQ(k->ModelU042->fieldName(k->DBGrid41->currentIndex().column()), u("DATUM"));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 2, "DP", u("21")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 2, "CASTKA", u("50")));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the control balance left at 0
    klikni(k->btnZapsat);
    EXPECT_EQ(radky(u("select RADEK, ZNAK, DP, CASTKA, coalesce(FAKTURA, 0) from H042 order by RADEK")),
              (QStringList{u("1|V|51|600|260600"), u("2|V|52|610|260600"), u("3|P|21|50|0")}))
        << zpravy(p).toStdString();
}

} // namespace penezni_uzivatel_test
