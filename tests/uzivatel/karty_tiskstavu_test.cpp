// The stock-status listing "Stav zásob" as a user prints it from a fresh first
// start: "Sklady → Skladové karty", F6, the dialog "Tisk stavu zásob", the
// preview saved as a PDF and read back: the cards as they stand, by supplier
// or only the supplier totals, the marked cards alone, the state at the end
// of a past day after a receipt and a sale through "Pohyb zásob", and the
// entries that cannot be printed.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsdd.h"
#include "stock/karty/formsdt.h"
#include "stock/karty/strankastavu.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace karty_tiskstavu_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Three suppliers, two of one registered name; a card of each in warehouse 1 and a fourth without stock.
void karty()
{
    // Numbers 901 and 902 differ but share the registered name, so a listing that grouped by name
    // would merge them into one total. The supplier totals test relies on this pair.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (901, 'ALFA1', 'Alfa s.r.o.')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (902, 'ALFA2', 'Alfa s.r.o.')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (903, 'BETA', 'Beta a.s.')"));
    // Each row holds the card number, name, supplier number, quantity and selling price with VAT.
    // The figures are text because they go straight into the SQL. The expected sums in the tests
    // come from here, so a changed quantity or price changes those sums too.
    const char* polozky[][5] = {{"KLA", "KLADIVO", "901", "10", "181.5"},
                                {"PIL", "PILA", "902", "4", "100"},
                                {"VRT", "VRTAK", "903", "2", "50"},
                                {"NUL", "NULOVA", "903", "0", "10"}};
    for (const auto& p : polozky) {
        // The quantity p[3] is skipped here, as this insert has no quantity column; it goes into
        // S011 below.
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CISDOD, PCENAD)"
                 " values ('%1', '%2', 'Popis', 'ks', '1', '01', '2', %3, %4)")
                   .arg(u(p[0]), u(p[1]), u(p[2]), u(p[4])));
        // %3 and %4 each stand in two places and are filled in both. For the hammer KMNOZ becomes
        // 10 * 10 = 100 and PCENA 181.5 / 1.21 = 150. With the purchase price of 10 the stock is
        // worth 100 + 40 + 20 + 0 = 160.
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, '%1', '%2', 'Popis', 'ks', %3, %3 * 10, 10, %4 / 1.21, %4)")
                   .arg(u(p[0]), u(p[1]), u(p[3]), u(p[4])));
    }
}

// F6, "Stav zásob" chosen in the list, the dialog answered by `volby` (and `potom`
// when it comes again), the preview saved as a PDF: its text.
QString tiskStavu(UzivatelskyProgram& p, TFormS12* k, const testsupport::ModalniSkript::Krok& volby, bool nahled = true,
                  const testsupport::ModalniSkript::Krok& potom = {}, const QString& sablona = QStringLiteral("TSKARST1"),
                  const QString& popis = QStringLiteral("Stav zásob"))
{
    // A new directory for each call, so a PDF of an earlier print cannot be taken for this one. It
    // is deleted on return, which is why the text is read out before that.
    QTemporaryDir vystup;
    // Messages of earlier steps are dropped, so what a test finds in odpovedi() after the call
    // belongs to this print.
    p.odpovedi().clear();
    {
        // One step is queued for each window expected, in the order in which they appear: the list
        // of prints, the dialog, the dialog again, the preview. They must be queued before F6 is
        // clicked. A window more or less than expected shifts the steps, and the type checks
        // inside them then fail.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            // A failed ASSERT inside a step leaves just that lambda, not the test. The callers
            // therefore check the returned text and the messages as well.
            ASSERT_TRUE(d) << w->metaObject()->className();
            int i = 0;
            // The row is found by the template name, not by its position, so another print added
            // to the list does not disturb the tests. f6param is read with the row number of
            // ListBox1, so both must keep the same order.
            for (; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed() == sablona) break;
            ASSERT_LT(i, d->ListBox1->count()) << "no " << sablona.toStdString() << " among the prints of the book";
            EXPECT_EQ(d->f6param[size_t(i)].POPIS.str().trimmed(), popis);
            d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        // An empty step is not queued. Prints that go from the list straight to the preview pass
        // {} here.
        if (volby) s.pak(volby);
        if (potom) s.pak(potom);
        // With nahled false no preview is expected, as in the runs that end with a message or with
        // "Konec".
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("stav")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("stav.pdf"));
    // Without a saved file the result is an empty string, which the tests read as "nothing was
    // printed".
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

TFormS12* knihaKaret(UzivatelskyProgram& p)
{
    // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest work only in functions
    // returning void. The caller has to check the returned window itself.
    EXPECT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    return p.okno<TFormS12>();
}

TFormSDD* dialog(QWidget* w)
{
    // The cast gives null for any other window. The failure then names the class that really came,
    // and the caller stops its step with ASSERT_TRUE(d).
    auto* d = qobject_cast<TFormSDD*>(w);
    EXPECT_TRUE(d) << w->metaObject()->className();
    return d;
}

TEST(UzivatelKartyTiskStavu, TheCurrentStockIsPrintedWithItsValueAndWithoutTheEmptyCards)
{
    // The printed text is read back by pdftotext, so without that tool the test is skipped before
    // the program is started.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    const QString text = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Tisk stavu zásob"));
        // The presets: no mark, so the marked cards are off; only the non-zero cards.
        EXPECT_FALSE(d->CheckBoxOznacene->isChecked());
        EXPECT_TRUE(d->CheckBoxNenulove->isChecked());
        EXPECT_EQ(d->RadioGroup1->itemIndex(), 0);
        EXPECT_EQ(d->RadioGroup2->itemIndex(), 0);
        EXPECT_FALSE(d->CheckBoxJenSoucty->isEnabled());
        // The negative cards exclude the non-zero ones and back.
        d->CheckBoxMinusove->setChecked(true);
        EXPECT_FALSE(d->CheckBoxNenulove->isChecked());
        // This also puts the preset back. The check below that the card NULOVA, with quantity 0,
        // is missing needs the non-zero choice to be on when "Tisk" is clicked.
        d->CheckBoxNenulove->setChecked(true);
        EXPECT_FALSE(d->CheckBoxMinusove->isChecked());
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    // purchase prices: 10 at 10 is 100,00; the value of the three 160,00
    for (const QString& co : {u("Stav zásob"), u("KLADIVO"), u("PILA"), u("VRTAK"), u("10,00"), u("100,00"), u("160,00"),
                              TH002.Nazev.str().trimmed()})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("NULOVA"))) << text.toStdString();
}

// Prints by supplier with the totals alone. The card names must disappear, while the suppliers 901
// and 902 stay apart in spite of their common name.
TEST(UzivatelKartyTiskStavu, OnlyTheSupplierTotalsArePrintedPerSupplierNumber)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    const QString text = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        d->CheckBoxDodavatele->setChecked(true);
        // The totals alone can be chosen once the listing is by supplier; the test above finds
        // this box disabled in the fresh dialog. The order of the two ticks therefore matters.
        ASSERT_TRUE(d->CheckBoxJenSoucty->isEnabled());
        d->CheckBoxJenSoucty->setChecked(true);
        // Index 2 values the stock at selling prices with VAT: 1815 + 400 + 100 = 2315. The texts
        // looked for are "815,00" and "315,00", without the thousands, so they match whatever
        // separator stands after the first digit.
        d->RadioGroup2->setItemIndex(2);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    // Selling prices with VAT: 10 x 181,50, 4 x 100, 2 x 50; the two suppliers
    // named ALFA keep their own totals.
    for (const QString& co : {u("Stav zásob - součty podle dodavatelů"), u("815,00"), u("400,00"), u("100,00"), u("315,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // Once for 901 and once for 902. A single occurrence would mean that the two were added
    // together by name.
    EXPECT_EQ(text.count(u("Alfa s.r.o.")), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(u("KLADIVO"))) << text.toStdString();
    // The work rows went with the printout's transaction.
    EXPECT_EQ(radky(u("select count(*) from S395")), QStringList{u("0")});
}

// Marked cards take precedence over the ranges in the dialog: two cards are marked, the ranges are
// set so that they match no card, and the two are still printed.
TEST(UzivatelKartyTiskStavu, TheMarkedCardsArePrintedAloneWhateverTheRanges)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    // Warehouse 5 holds none of the cards, since karty() puts them all into warehouse 1. The
    // statement works whether or not the row already exists.
    proved(u("update or insert into SC04 (SKLAD, NAZEV) values (5, 'Pátý') matching (SKLAD)"));
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    // Space on the rows of the hammer and the drill marks their cards.
    QTableView* g = k->DBGrid1;
    // The book lists the card with zero stock too; leaving it out is a choice of the print dialog.
    ASSERT_EQ(g->model()->rowCount(), 4);
    for (const char* c : {"KLA", "VRT"}) {
        int r = 0;
        // The card number is looked for in every column, so the order of the columns does not
        // matter. Whole cells are compared, so "KLA" does not match the name "KLADIVO".
        for (; r < g->model()->rowCount(); ++r) {
            bool je = false;
            for (int s = 0; s < g->model()->columnCount(); ++s)
                if (g->model()->index(r, s).data().toString().trimmed() == u(c)) je = true;
            if (je) break;
        }
        ASSERT_LT(r, g->model()->rowCount()) << c;
        // The click makes the row current first, as the space bar marks the card of the current
        // row.
        UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(r, 0)).center());
        UzivatelskyProgram::klavesa(Qt::Key_Space);
    }
    // A mark is kept as the warehouse and the card number joined by "++". Checking it here
    // separates a failed marking from a failed print.
    ASSERT_EQ(k->f5key, (QStringList{u("1++KLA"), u("1++VRT")}));
    const QString text = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        // With marks in the book the dialog opens with this box ticked, in contrast to the presets
        // without a mark.
        EXPECT_TRUE(d->CheckBoxOznacene->isChecked());
        // ranges that would leave nothing
        napis(d->EditSklad1, u("5"));
        napis(d->EditSklad2, u("5"));
        // From "PIL" upwards the hammer "KLA" would drop out, and warehouses 5 to 5 would drop
        // every card.
        napis(d->EditCislo1, u("PIL"));
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    EXPECT_TRUE(text.contains(u("KLADIVO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("VRTAK"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("PILA"))) << text.toStdString();
}

// Each wrong entry must give its one message and bring the dialog back with the typed values.
// Nothing is printed here, so pdftotext is not needed.
TEST(UzivatelKartyTiskStavu, EntriesThatCannotBePrintedAreSaidAndTheDialogComesAgain)
{
    UzivatelskyProgram p;
    karty();
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    proved(u("update or insert into SC04 (SKLAD, NAZEV) values (2, 'Druhý') matching (SKLAD)"));
    struct Spatne { const char *sklad1, *sklad2, *datum, *dny, *zprava; };
    // One wrong entry per case, so exactly one message is expected: warehouses from 2 to 1, the
    // 31st of February, and a turnover period of -5 days. The empty upper warehouse in the last
    // two cases is accepted, as no message about the range may appear there.
    const Spatne pripady[] = {
        {"2", "1", "", "", "Chybně zadaný rozsah skladů !"},
        {"1", "", "31.02.2020", "", "Chybně zadané datum stavu zásob !"},
        {"1", "", "", "-5", "Chybně zadaná doba obratu !"},
    };
    for (const Spatne& s : pripady) {
        int kolikrat = 0;
        const QString text = tiskStavu(p, k, [&](QWidget* w) {
            TFormSDD* d = dialog(w);
            ASSERT_TRUE(d);
            napis(d->EditSklad1, u(s.sklad1));
            napis(d->EditSklad2, u(s.sklad2));
            napis(d->EditDatum, u(s.datum));
            // The turnover period is filled in for the case that tests it, after its box is
            // ticked; the other cases leave both alone.
            if (*s.dny) {
                d->CheckBoxObrat->setChecked(true);
                napis(d->EditDnyObratu, u(s.dny));
            }
            // Counted in both steps. The value 2 at the end proves that the dialog came a second
            // time and was not simply closed after the message.
            ++kolikrat;
            klikni(d->btnTisk);
        }, false, [&](QWidget* w) {
            // shown again with what was typed: "Konec" prints nothing
            TFormSDD* d = dialog(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->EditSklad1->text(), u(s.sklad1));
            ++kolikrat;
            klikni(d->btnKonec);
        });
        EXPECT_EQ(kolikrat, 2) << s.zprava;
        EXPECT_TRUE(text.isEmpty());
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(s.zprava)}) << zpravy(p).toStdString();
    }
}

// Follows how the choices of the dialog switch each other on and off, then prints the inventory
// list with prices but without the recorded quantities.
TEST(UzivatelKartyTiskStavu, TheInventoryListLeavesTheBalancesEmptyUnlessAskedFor)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    const QString text = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        // The balances belong to the inventory list and stay disabled until it is chosen.
        EXPECT_FALSE(d->CheckBoxZustatky->isEnabled());
        // The excise duty fixes the purchase prices and is no inventory list.
        d->RadioGroup2->setItemIndex(1);
        d->CheckBoxSpotrebniDan->setChecked(true);
        EXPECT_EQ(d->RadioGroup2->itemIndex(), 0);
        EXPECT_FALSE(d->RadioGroup2->isEnabled());
        EXPECT_FALSE(d->CheckBoxInventura->isEnabled());
        // The excise duty has to be taken off again, because it keeps both the prices and the
        // inventory list disabled.
        d->CheckBoxSpotrebniDan->setChecked(false);
        EXPECT_TRUE(d->RadioGroup2->isEnabled());
        // The inventory list with its prices, without the balances.
        d->CheckBoxInventura->setChecked(true);
        // Choosing the inventory list ticks the balances and the prices by itself, so the balances
        // must be unticked after it, not before.
        EXPECT_TRUE(d->CheckBoxZustatky->isChecked());
        EXPECT_TRUE(d->CheckBoxCeny->isChecked());
        d->CheckBoxZustatky->setChecked(false);
        // Index 2 prints the prices 181,50, 100,00 and 50,00. None of them contains "10,00",
        // "4,00" or "2,00", so finding one of these would really point to a printed quantity.
        d->RadioGroup2->setItemIndex(2);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {u("Inventurní seznam"), u("Skutečný stav"), u("KLADIVO"), u("181,50"), u("100,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // 10, 4 and 2 pieces are for the counters to find
    for (const QString& co : {u("10,00"), u("4,00"), u("2,00")})
        EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// One document through "Pohyb zásob" dated today: its type, the hammer with its quantity, "Zapsat".
void doklad(UzivatelskyProgram& p, const QString& dp, const QString& mnoz)
{
    // A failed ASSERT returns from this function alone, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), dp);
    napis(o->pole.value(QStringLiteral("DATUM")), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    radkypohybu::vezmiPolozku(o, u("kla"), mnoz);
    // Messages gathered while the document was being filled in are dropped before it is saved.
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    // The window is closed so that the next document starts from the menu again.
    o->close();
    zpracuj();
}

TEST(UzivatelKartyTiskStavu, TheStockAsOfADayLeavesOutTheMovementsAfterIt)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    // No quantity is given here or in S011, so the stock comes from the documents entered below.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', 'Ocel', 'ks', '1', '01', '2', 120, 150, 181.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD)"
             " values (1, 'KLA', 'KLADIVO', 'Ocel', 'ks', 120, 150, 181.5)"));
    // The receipt goes first so that there is something to sell: 25 received less 18 sold leaves
    // the 7 checked below.
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("25")));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("51"), u("18")));
    ASSERT_EQ(radky(u("select cast(ZUST as integer) from S011 where CISLO = 'KLA'")), QStringList{u("7")});
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QString vcera = programtime::today().addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    const QString ted = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        napis(d->EditDatum, dnes);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(ted.isEmpty()) << "no PDF";
    for (const QString& co : {u("KLADIVO"), u("7,00"), dnes})
        EXPECT_TRUE(ted.contains(co)) << co.toStdString() << " in\n" << ted.toStdString();
    // Before both documents the hammer had nothing: left out as an empty card
    // when only the non-zero ones are printed, shown with 0 otherwise.
    if (programtime::today().dayOfYear() == 1) GTEST_SKIP() << "no day of the stock year before today";
    const QString pred = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        napis(d->EditDatum, vcera);
        // With the non-zero choice left on, yesterday's empty card would not be printed and there
        // would be no row to check.
        d->CheckBoxNenulove->setChecked(false);
        klikni(d->btnTisk);
    });
    ASSERT_FALSE(pred.isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(pred.contains(u("KLADIVO"))) << pred.toStdString();
    EXPECT_TRUE(pred.contains(vcera)) << pred.toStdString();
    EXPECT_FALSE(pred.contains(u("7,00"))) << pred.toStdString();
}

TEST(UzivatelKartyTiskStavu, TheSummariesOfThePageArePrintedAsLastComputed)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    // This print has no dialog of its own, so the calls below pass an empty step and tiskStavu
    // goes from the list directly to the preview.
    const QString sablona = u("TSKLSTA1"), popis = u("Stavy a obraty zásob");
    // Nothing computed yet: said, the page shown, nothing printed.
    const QString nic = tiskStavu(p, k, {}, false, {}, sablona, popis);
    EXPECT_TRUE(nic.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyl proveden výpočet stavu(obratu) zásob !")});
    // The refused print also switches the book to the page where the computation is started, and
    // the test carries on from there.
    EXPECT_EQ(k->PageControl1->currentIndex(), int(TFormS12::StrStavy));

    TStrankaStavu* s = k->StrankaStavu;
    ASSERT_TRUE(s->isVisible());
    // The message about the missing computation is still recorded and would fail the check after
    // the button.
    p.odpovedi().clear();
    klikni(s->btnVypocetStavu);
    ASSERT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // the balances at purchase prices: 100 + 40 + 20
    const QString zustatky = tiskStavu(p, k, {}, true, {}, sablona, popis);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(zustatky.isEmpty()) << "no PDF";
    for (const QString& co : {u("Zůstatky zásob"), u("160,00"), TH002.Nazev.str().trimmed()})
        EXPECT_TRUE(zustatky.contains(co)) << co.toStdString() << " in\n" << zustatky.toStdString();
    // "Obraty": the opening state, nothing received or issued.
    klikni(s->RadioGroupA61->findChildren<QRadioButton*>().at(1));
    // Printed without another computation: switching to "Obraty" is enough, and the opening state
    // is the same 160,00.
    const QString obraty = tiskStavu(p, k, {}, true, {}, sablona, popis);
    ASSERT_FALSE(obraty.isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(obraty.contains(u("Obraty zásob"))) << obraty.toStdString();
    EXPECT_TRUE(obraty.contains(u("160,00"))) << obraty.toStdString();
    // "Položek v MJ": the cards with their units.
    klikni(s->RadioGroupA60->findChildren<QRadioButton*>().at(TStrankaStavu::Polozky));
    // every card, also those without a movement in the range
    if (s->CheckBoxA62->isChecked()) klikni(s->CheckBoxA62);
    ASSERT_FALSE(s->CheckBoxA62->isChecked());
    p.odpovedi().clear();
    // The summary by cards is computed anew after the change of its kind and of the filter, and
    // then printed.
    klikni(s->btnVypocetStavu);
    ASSERT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString polozky = tiskStavu(p, k, {}, true, {}, sablona, popis);
    ASSERT_FALSE(polozky.isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Obraty položek v MJ"), u("KLADIVO"), u("PILA"), u("VRTAK")})
        EXPECT_TRUE(polozky.contains(co)) << co.toStdString() << " in\n" << polozky.toStdString();
}

TEST(UzivatelKartyTiskStavu, TheChangesOfTheSellingPricesAreListedWithTheChangeOfTheStockValue)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    // The hammer's selling price raised from 181,50 to 200,00 with 10 pieces in stock.
    proved(u("update S011 set PCENA = 165.29, PCENAD = 200 where SKLAD = 1 and CISLO = 'KLA'"));
    // The test does not write to S031 itself; the row follows from the changed price. Exactly one
    // is wanted, so that the listing has a single change of the hammer to show.
    ASSERT_EQ(radky(u("select count(*) from S031 where CISLO = 'KLA'")), QStringList{u("1")});
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    const QString sablona = u("TSKZMCE1"), popis = u("Změny cen");
    // A warehouse range upside down: said, the dialog again; "Konec" prints nothing.
    proved(u("update or insert into SC04 (SKLAD, NAZEV) values (2, 'Druhý') matching (SKLAD)"));
    const QString nic = tiskStavu(p, k, [&](QWidget* w) {
        // This print opens TFormSDT, so the helper dialog(), which expects TFormSDD, cannot be
        // used.
        auto* d = qobject_cast<TFormSDT*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        napis(d->EditSklad1, u("2"));
        napis(d->EditSklad2, u("1"));
        klikni(d->btnTisk);
    }, false, [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDT*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        klikni(d->btnKonec);
    }, sablona, popis);
    EXPECT_TRUE(nic.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaný rozsah skladů !")});

    const QString text = tiskStavu(p, k, [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDT*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Tisk přehledu změn prodejních cen"));
        EXPECT_EQ(d->RadioGroup1->itemIndex(), 0);
        // Both warehouse fields are emptied, so the reversed range typed before plays no part and
        // the hammer in warehouse 1 is included.
        napis(d->EditSklad1, u(""));
        napis(d->EditSklad2, u(""));
        klikni(d->btnTisk);
    }, true, {}, sablona, popis);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    // 10 x (200,00 - 181,50)
    for (const QString& co : {u("Změny prodejních cen"), u("KLADIVO"), u("181,50"), u("200,00"), u("185,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // The price of the saw was not changed, so it has no place in the listing.
    EXPECT_FALSE(text.contains(u("PILA"))) << text.toStdString();
}

// The same document is printed twice, once from the list of cards and once from the page of a
// single card. Both must find the document of the current movement.
TEST(UzivatelKartyTiskStavu, TheDocumentOfTheMovementOnTheCardPageIsPrinted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', 'Ocel', 'ks', '1', '01', '2', 120, 150, 181.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD)"
             " values (1, 'KLA', 'KLADIVO', 'Ocel', 'ks', 120, 150, 181.5)"));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("25")));
    // The program numbers the document itself, so the number is read back from the movement.
    // value(0) gives an empty string when there is no row, and the next check then fails cleanly.
    const QString cislo = radky(u("select DOKLAD from S022 where CISLO = 'KLA'")).value(0);
    ASSERT_FALSE(cislo.isEmpty());
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    // The document of the movement under the list, then of the movement on the card page.
    const auto vyberDokladu = [&](QWidget* w) {
        // A second window of the same class follows the list of prints: it offers the forms for
        // the document. This function is passed as the dialog step and takes the first form.
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Tisk dokladu"));
        ASSERT_GT(d->ListBox1->count(), 0);
        d->ListBox1->setCurrentRow(0);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    };
    const QString zeSeznamu = tiskStavu(p, k, vyberDokladu, true, {}, u("TSKARDOK"), u("Tisk dokladu pohybu"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(zeSeznamu.isEmpty()) << "no PDF";
    for (const QString& co : {cislo, u("KLADIVO")})
        EXPECT_TRUE(zeSeznamu.contains(co)) << co.toStdString() << " in\n" << zeSeznamu.toStdString();
    QTabWidget* t = k->PageControl1;
    // The tab is clicked at its centre as a user would do it, so the page's own reactions to the
    // change run before the print.
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(TFormS12::StrDetail).center());
    zpracuj();
    ASSERT_EQ(t->currentIndex(), int(TFormS12::StrDetail));
    const QString text = tiskStavu(p, k, vyberDokladu, true, {}, u("TSKARDOK"), u("Tisk dokladu pohybu"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {cislo, u("KLADIVO")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

}   // namespace karty_tiskstavu_test

namespace karty_tiskstavu_test {

// "Tisk včetně výrobních - evidenčních čísel": the serial numbers on stock of
// a tracked item printed under its card; an untracked item's stray numbers not.
TEST(UzivatelKartyTiskStavu, TheSerialNumbersArePrintedUnderTheirCard)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    // Makes the saw a tracked item. The drill stays untracked although it gets a number in S014
    // below, so its number must not be printed.
    proved(u("update S010 set TYP2 = '2' where CISLO = 'PIL'"));
    // Each text is a ready piece of SQL with the item, the serial number and the quantity, put
    // into the insert as it stands.
    for (const char* r : {"'PIL', 'SN-PILA-1', 1", "'PIL', 'SN-PILA-2', 3", "'VRT', 'SN-VRTAK', 2"})
        proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, %1)").arg(u(r)));
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    const QString text = tiskStavu(p, k, [&](QWidget* w) {
        TFormSDD* d = dialog(w);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->CheckBoxEvidCisla->isEnabled());
        d->CheckBoxEvidCisla->setChecked(true);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {u("PILA"), u("SN-PILA-1"), u("SN-PILA-2"), u("** výr.číslo:"), u("KLADIVO")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("SN-VRTAK"))) << text.toStdString();
    // the number rows follow the saw's card, before the next card (the text comes column by column)
    const qsizetype pila = text.indexOf(u("PILA\n")), vrtak = text.indexOf(u("VRTAK"));
    // The line break after "PILA" finds the name of the card and passes over "SN-PILA-1", where a
    // hyphen follows.
    EXPECT_LT(pila, text.indexOf(u("** výr.číslo:"))) << text.toStdString();
    EXPECT_LT(text.lastIndexOf(u("** výr.číslo:")), vrtak) << text.toStdString();
    EXPECT_EQ(text.count(u("** výr.číslo:")), 2);
    // The two numbers of one card come in ascending order.
    EXPECT_LT(text.indexOf(u("SN-PILA-1")), text.indexOf(u("SN-PILA-2")));
}

} // namespace karty_tiskstavu_test
