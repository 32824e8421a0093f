// An invoice loaded into the detail page as the later entries use it: a plain
// invoice, its corrective document (lines negated, the rounding line left
// out), and the tax document to a received payment of an advance invoice whose
// rate and VAT type follow the advance's VAT band; the send-log tab; the book
// buttons and keys whose actions come later.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/seznamknihy.h"
#include "support/fakturytest.h"
#include "platform/memtable/memtable.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace {

using fakturytest::FakturyTest;

// kc and tx read the row the table currently stands on, so a test has to position the table with
// First, Next or naFakturu before calling them. The field names go through QLatin1String, so they
// have to stay plain ASCII.
Currency kc(const MemTable& t, const char* p) { return t.FieldByName(QLatin1String(p)).AsCurrency(); }
QString tx(const MemTable& t, const char* p) { return t.FieldByName(QLatin1String(p)).AsString(); }

// Each advance is loaded by NaplnU223 with f2dandokkPP raised, which builds two lines in U224
// instead of reading the stored ones: the taxed base, then the advance taken off again with a
// quantity of -1. The stored band decides the rate: KCBD1 with KCDPH1 gives 12 % and type 215,
// KCBD2 with KCDPH2 gives 21 % and type 210.
TEST_F(FakturyTest, TheTaxDocumentToAPaymentTakesTheRateAndTypeOfTheAdvancesVatBand)
{
    const QDate zapl(2026, 3, 10);
    // A 12 % advance, a 21 % one and one without VAT (outside the bands).
    vlozFakturu({31, {{"FAKTCELK", 11200}, {"KCCELC", 11200}, {"KCZAPL", 11200}, {"KCBD1", 10000}, {"KCDPH1", 1200},
                      {"DATZAPL", zapl}}});
    vlozFakturu({32, {{"FAKTCELK", 12100}, {"KCCELC", 12100}, {"KCZAPL", 12100}, {"KCBD2", 10000}, {"KCDPH2", 2100},
                      {"DATZAPL", zapl}}});
    // The whole sum sits in KCND, so there is no band to take the rate from. The case expects 21 %
    // with the base worked out of the gross: 12100 / 1.21 = 10000, the same base as invoice 32.
    vlozFakturu({33, {{"FAKTCELK", 12100}, {"KCCELC", 12100}, {"KCZAPL", 12100}, {"KCND", 12100}, {"DATZAPL", zapl}}},
                {{{"POPIS", "Záloha"}, {"TYPDPH", "009"}, {"MNOZ", 1}, {"PCENA", 12100}, {"KCBD", 12100}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    struct Pripad { qint64 cislo; int sazba; const char* typ; Currency zaklad; };
    const Pripad pripady[] = {
        {31, 12, "215", Currency::fromInt(10000)},
        {32, 21, "210", Currency::fromInt(10000)},
        {33, 21, "210", Currency::fromInt(10000)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        ASSERT_TRUE(naFakturu(p.cislo));
        // The flag changes what NaplnU223 builds, so it is raised for this one call and lowered at
        // once. Left on, it would still be set when the next case moves the list to another
        // invoice.
        k->f2dandokkPP = true;
        k->NaplnU223();
        k->f2dandokkPP = false;
        EXPECT_EQ(k->sazbaDDPP, p.sazba);
        ASSERT_EQ(k->U224.RecordCount(), 2);
        k->U224.First();
        EXPECT_EQ(tx(k->U224, "POPIS"), QStringLiteral("Daň.doklad k přij.platbě ZF č.%1").arg(p.cislo));
        EXPECT_EQ(tx(k->U224, "TYPDPH"), QLatin1String(p.typ));
        EXPECT_EQ(kc(k->U224, "SAZBADPH"), Currency::fromInt(p.sazba));
        EXPECT_EQ(kc(k->U224, "PCENA"), p.zaklad);
        EXPECT_EQ(kc(k->U224, "KCBD"), p.zaklad);
        // The price with tax is compared with the head filled by the same load, so head and line
        // are held to agree whatever the case's amount is.
        EXPECT_EQ(kc(k->U224, "PCENAD"), kc(k->U223, "FAKTCELK"));
        EXPECT_EQ(tx(k->U224, "UCET"), QStringLiteral("000000"));
        // The order of the lines is part of the check: the deduction has to come second, after the
        // taxed line.
        k->U224.Next();
        EXPECT_TRUE(tx(k->U224, "POPIS").startsWith(QStringLiteral("Uhrazena záloha dne ")));
        // Just the opening words and the year are checked, which leaves the way the day and month
        // are written free.
        EXPECT_TRUE(tx(k->U224, "POPIS").contains(QStringLiteral("2026")));
        EXPECT_EQ(tx(k->U224, "TYPDPH"), QStringLiteral("009"));
        EXPECT_EQ(kc(k->U224, "MNOZ"), Currency::fromInt(-1));
        EXPECT_EQ(kc(k->U224, "KCBD"), -kc(k->U223, "FAKTCELK"));
        EXPECT_EQ(tx(k->U224, "TISKPARAM"), QStringLiteral("000Z000000"));
    }
}

// Covers three ways into NaplnU223: opening the detail page, moving the list while that page is
// shown, and a direct call with f2opravnyDD raised. The first two show the lines with their stored
// signs, the third turns the signs round.
TEST_F(FakturyTest, TheDetailShowsTheListsInvoiceAndACorrectiveDocumentNegatesItsLines)
{
    vlozFakturu({41, {{"FAKTCELK", 2420}, {"KCCELC", 2420}, {"OPRAVNYDD", "A"}}},
                {{{"POPIS", "Šroub"}, {"DRUH", "A"}, {"MNOZ", 2}, {"PCENA", 500}, {"PCENAP", 500}, {"PCENAPD", 605}, {"KCBD", 1000}},
                 {{"POPIS", "Matice"}, {"MNOZ", 1}, {"PCENA", 1000}, {"KCBD", 1000}},
                 {{"POPIS", "Zaokrouhlení"}, {"CISLO", "ZAOK"}, {"MNOZ", 1}, {"PCENA", 0.4}, {"KCBD", 0.4}}});
    vlozFakturu({42, {{"FAKTCELK", 100}, {"KCCELC", 100}}}, {{{"POPIS", "Jiná"}, {"MNOZ", 1}, {"KCBD", 100}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(41));
    klikni(k->PageControl1->tabBar(), k->PageControl1->tabBar()->tabRect(1).center());
    ASSERT_EQ(k->PageControl1->currentIndex(), 1);
    // every stored line, the rounding line too
    ASSERT_EQ(k->U224.RecordCount(), 3);
    k->U224.First();
    // The line was stored with DRUH A and is expected as B once loaded. The two prices below must
    // match the stored PCENAP 500 and PCENAPD 605.
    EXPECT_EQ(tx(k->U224, "DRUH"), QStringLiteral("B"));
    EXPECT_EQ(kc(k->U224, "DCENA"), Currency::fromInt(500));
    EXPECT_EQ(kc(k->U224, "MPCENAD"), Currency::fromInt(605));
    // Scrolling the list with the detail shown loads the next invoice.
    ASSERT_TRUE(naFakturu(42));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("FAKTURA")).AsInt64(), 42);
    ASSERT_EQ(k->U224.RecordCount(), 1);
    // Moving back to 41 has already loaded it without the flag, so the corrective form needs the
    // explicit NaplnU223 call that follows.
    ASSERT_TRUE(naFakturu(41));
    k->f2opravnyDD = true;
    k->NaplnU223();
    k->f2opravnyDD = false;
    k->U224.First();
    // Two pieces at 500 become -2 and -1000: quantity and amount both change sign.
    EXPECT_EQ(kc(k->U224, "MNOZ"), Currency::fromInt(-2));
    EXPECT_EQ(kc(k->U224, "KCBD"), Currency::fromInt(-1000));
}

// Three queue rows for one invoice, 0, 20 and 100 days old, are read through two period choices.
// The ages are set well apart so that each choice gives a clear row count.
TEST_F(FakturyTest, TheSendLogShowsTheQueueOfTheChosenPeriodNewestFirst)
{
    vlozFakturu({51, {{"NAZEV", "BETA"}}});
    const QDateTime ted = programtime::now();
    // Puts one row into the queue: dnu is its age in days counted back from now, stav the state
    // code that the page turns into STAVTEXT.
    auto radek = [&](int id, int dnu, int stav) {
        testsupport::vloz(data(), "H083", {{"ID", id}, {"FAKTURA", 51}, {"NAZEVDO", "BETA"}, {"DATZAPIS", ted.addDays(-dnu)},
                                           {"STAV", stav}, {"EMAIL", "beta@example.cz"}, {"PRILOHY", "faktura51.pdf"}, {"CU", 1}});
    };
    radek(1, 0, 2);
    radek(2, 20, 1);
    radek(3, 100, 9);
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    QTabBar* tb = k->PageControl1->tabBar();
    const int tab = k->PageControl1->indexOf(k->TabSheet5);
    // indexOf gives -1 for a page that is not in the tab widget, and the tab text and click below
    // need a real index.
    ASSERT_GE(tab, 0);
    EXPECT_EQ(k->PageControl1->tabText(tab), QStringLiteral("Odesílání faktur"));
    klikni(tb, tb->tabRect(tab).center());
    // The period set when the page opens takes in today's row and leaves out the one 20 days old.
    ASSERT_EQ(k->DatH083.RecordCount(), 1);
    EXPECT_EQ(tx(k->DatH083, "STAVTEXT"), QStringLiteral("odesláno"));
    EXPECT_EQ(najdi<QLineEdit>(QStringLiteral("DBEditA51_STAVTEXT"))->text(), QStringLiteral("odesláno"));
    // The grid's columns follow the send log's layout.
    auto* grid = najdi<QTableView>(QStringLiteral("CRDBGridA51"));
    QStringList titulky;
    for (int c = 0; c < grid->model()->columnCount(); ++c) titulky << grid->model()->headerData(c, Qt::Horizontal).toString();
    // value(1) gives an empty string when there are too few columns, so a short grid fails here
    // with its titles printed instead of reading past the list.
    EXPECT_EQ(titulky.value(1), QStringLiteral("Odběratel")) << titulky.join(", ").toStdString();
    // The fourth choice reaches back at least 100 days, so all three rows come in.
    klikni(najdi<QAbstractButton>(QStringLiteral("RadioGroupA51_3")));
    ASSERT_EQ(k->DatH083.RecordCount(), 3);
    QStringList stavy;
    for (k->DatH083.First(); !k->DatH083.Eof(); k->DatH083.Next()) stavy << tx(k->DatH083, "STAVTEXT");
    // The order follows the age, newest first, with states 2, 1 and 9. State 9 has no wording of
    // its own and shows as a dash.
    EXPECT_EQ(stavy, (QStringList{QStringLiteral("odesláno"), QStringLiteral("připraveno"), QStringLiteral("-")}));
}

// Checks the buttons right after the book opens and again after StartProhlizeni, because a return
// to browsing sets their state anew.
TEST_F(FakturyTest, BookButtonsOfLaterWorkAreOffAndSayWhatComes)
{
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->btnZalohyNajmu->isVisible());
    EXPECT_FALSE(k->btnVyuctNajmu->isVisible());
    // The payments, the cash payment, the reminders and the import of other
    // programs' invoices have their dialogs.
    for (const char* t : {"Úhrady faktur", "Úhrada hotově", "Upomínky", "Import faktur"}) {
        // The buttons are looked up by their Czech caption, so a changed caption fails here as a
        // missing button.
        QPushButton* b = tlacitko(QString::fromUtf8(t));
        ASSERT_TRUE(b) << t;
        EXPECT_TRUE(b->isEnabled()) << t;
    }
    // browsing again leaves the rent's advances off
    k->StartProhlizeni();
    EXPECT_FALSE(k->btnZalohyNajmu->isEnabled());
    // Shift+F4 takes delivery notes into an invoice being entered only: while browsing it does nothing
    program->odpovedi().clear();
    // The list takes the focus so that the key arrives where a user browsing the book would press
    // it.
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << zpravy().join(" | ").toStdString();
}

} // namespace

namespace {

// The table is damaged before the book opens, and moving to the detail page then sets off the
// failing load. The user must get a message naming the invoice, the head must stay readable, the
// lines must be empty and the failure must be logged.
TEST_F(FakturyTest, AnInvoiceThatCannotBeReadIsSaidAndLoggedAndTheHeadStays)
{
    vlozFakturu({61, {{"NAZEV", "GAMA"}}}, {{{"POPIS", "Řádek"}, {"MNOZ", 1}}});
    // A damaged firm database: the lines' table lost a column the load reads.
    testsupport::proved(data(), QStringLiteral("alter table H024 drop constraint PK_H024"));
    // The key constraint had to go first, since the database refuses to drop a column that a
    // constraint still uses.
    testsupport::proved(data(), QStringLiteral("alter table H024 drop RADEK"));
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(61));
    program->odpovedi().clear();
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Nepodařilo se načíst fakturu 61!"))) << zpravy().join(" | ").toStdString();
    ASSERT_EQ(k->U223.RecordCount(), 1);
    EXPECT_EQ(tx(k->U223, "NAZEV"), QStringLiteral("GAMA"));
    EXPECT_EQ(k->U224.RecordCount(), 0);
    // Exactly one log row is expected, found by table, invoice key and the method that failed, so
    // a load tried and logged twice would fail here as well.
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H005 where TABULKA = 'H023' and KLICE = '61'"
                                                        " and ZMENA = 'TFormU13.NaplnU223'")),
              1);
}

// Begins a correction with F9 and cancels it, then checks that the page keys still work in the
// frame. bF9 shows whether the correction is under way.
TEST_F(FakturyTest, CtrlF12TurnsTheFramesPagesAfterACorrectionIsCancelled)
{
    vlozFakturu({71, {}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(71));
    k->DBGrid1->setFocus();
    program->odpovedi().clear();
    klavesa(Qt::Key_F9);
    EXPECT_TRUE(k->bF9) << zpravy().join(" | ").toStdString();
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF9);
    klikni(k->PageControl1->tabBar(), k->PageControl1->tabBar()->tabRect(1).center());
    QTabWidget* stranky = k->FrameUF3->PageControlA1;
    // With a single page, turning would leave the index where it was and the checks below would
    // prove nothing.
    ASSERT_GT(stranky->count(), 1);
    stranky->setCurrentIndex(0);
    k->FrameUF3->DBGridA2->setFocus();
    klavesa(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(stranky->currentIndex(), 1);
    klavesa(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    klavesa(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // From page 1 the first backward step gives page 0 and the second wraps round to the last
    // page.
    EXPECT_EQ(stranky->currentIndex(), stranky->count() - 1);
}

} // namespace
