// The items book as a user works it: opened from the menu of a fresh
// installation, its rows marked and deleted, prices corrected in the price
// grid with keys, then what the screen shows and what the firm database holds.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/codelists/ciselniky.h"
#include "shared/records/parametry.h"
#include "shell/formh01.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// The literals here are UTF-8 and many carry Czech accents, so they must be decoded as UTF-8 to
// equal the texts on the screen and in the database.
QString u(const char* t) { return QString::fromUtf8(t); }

// What another program stored in the firm database before.
void s11Uloz(const QStringList& prikazy)
{
    // The statements run in list order, so a caller can put an item before the rows that refer to
    // it. The tests call this before opening the book.
    for (const QString& p : prikazy) testsupport::proved(DataModule1->pFIBDBData, p);
}

// Reads the value straight from the database, so a check made with it does not depend on what the
// grids show. It comes back as text, hence counts are compared with "1" or converted with toInt().
QString s11Hodnota(const QString& sql) { return testsupport::hodnota(DataModule1->pFIBDBData, sql); }

// Builds the insert statement without running it. The prices go into the SQL as bare numbers, so
// they need a decimal point, as in "60.5". NAZEV is the same for each item; CISLO and POPIS tell
// them apart.
QString s11Polozka(const QString& cislo, const QString& typD = QStringLiteral("2"), const QString& pcena = QStringLiteral("0"),
                   const QString& pcenad = QStringLiteral("0"))
{
    return QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) values ('%1', 'Zboží',"
                          " 'Popis %1', 'ks', '01', '1', '%2', %3, %4)")
        .arg(cislo, typD, pcena, pcenad);
}

// The accounting group and the unit the items of these tests name.
void s11Ciselniky()
{
    // "update or insert ... matching" overwrites a row with the same key, so this also works where
    // the group or the unit already exists.
    s11Uloz({QStringLiteral("update or insert into SC01 (SK, NAZEV, SKLADY) values ('01', 'Zboží', '') matching (SK)"),
             QStringLiteral("update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kusy') matching (MJ)")});
    // Comes after the rows are stored, once for each of the two tables just written.
    for (const char* c : {"SC01", "HC05"}) ObnovCis(QLatin1String(c));
}

// Opens the book through the menu and returns its window. Rows and parameters have to be stored
// before this call. A failed menu step does not stop the test here, so callers check the returned
// pointer before using it.
TFormS11* s11Otevri(UzivatelskyProgram& p)
{
    // Texts recorded up to now are dropped, so later saw() checks concern this book. Tests
    // therefore set their answers after this call.
    p.odpovedi().clear();
    EXPECT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormS11>();
}

void s11Klikni(QWidget* w)
{
    // A fatal assertion leaves just this helper: with a null widget the test is marked failed, but
    // its body goes on after the call.
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

// Finds the page by its visible title and clicks the tab as a user would, instead of setting the
// index. An unknown title ends in FAIL().
void s11Zalozka(QTabWidget* t, const QString& titulek)
{
    for (int i = 0; i < t->count(); ++i)
        if (t->tabText(i) == titulek) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            UzivatelskyProgram::zpracujUdalosti();
            // A click that does not switch the page, for example on a disabled tab, fails here
            // rather than in some later grid check.
            ASSERT_EQ(t->currentIndex(), i) << titulek.toStdString();
            return;
        }
    FAIL() << "no page " << titulek.toStdString();
}

// The column of a grid over the list that shows the field.
int s11Sloupec(QTableView* g, const QString& pole)
{
    // The cast gives null for a grid over another kind of model, and the result is then -1, the
    // same as for a field that has no column.
    auto* m = qobject_cast<TSeznamKnihyModel*>(g->model());
    if (!m) return -1;
    // The size check keeps the index inside sloupce() should the model report more columns than
    // that list holds. Letter case is ignored and the first match wins.
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->sloupce().size() > size_t(c) && m->sloupce()[size_t(c)].field.compare(pole, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// Returns the text the cell displays. A missing column gives "<no column>", which makes a failed
// comparison easier to understand than an empty string would.
QString s11Bunka(QTableView* g, int radek, const QString& pole)
{
    const int c = s11Sloupec(g, pole);
    return c < 0 ? QStringLiteral("<no column>") : g->model()->index(radek, c).data().toString();
}

// Formats the expected amount with memtable::toText, so the tests compare displayed prices without
// spelling out separators and decimals themselves.
QString s11Castka(int kc)
{
    return memtable::toText(QVariant::fromValue(Currency::fromInt(kc)), MemFieldType::Currency, QStringLiteral("#,##0.00"));
}

// Adds up the rows that carry the number in CISLO over the item table S010 and nine dependent
// tables. 0 therefore means the item and its dependents are gone, while an item with one S011 card
// gives 2.
int s11Radku(const QString& cislo)
{
    int n = 0;
    for (const char* t : {"S011", "S012", "S013", "S014", "S015", "S037", "S053", "S112", "S153", "S010"})
        n += s11Hodnota(QStringLiteral("select count(*) from %1 where CISLO = '%2'").arg(QLatin1String(t), cislo)).toInt();
    return n;
}

// Everything that may hang on an item, one row in each table.
QStringList s11Zavislosti(const QString& c)
{
    // The tables are the ones s11Radku counts, apart from S010. No stock quantity is given except
    // a MNOZ of 0, so these rows do not make the cards non-empty. The type designation and the bar
    // codes contain the item number and so differ between items.
    return {
        QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV) values (1, '%1', 'Zboží')").arg(c),
        QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('%1', 'JINA', '1', 1)").arg(c),
        QStringLiteral("insert into S013 (CISLO, CISDOD, TYPOZN) values ('%1', 1, 'T-%1')").arg(c),
        QStringLiteral("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, '%1', 'E1', 0)").arg(c),
        QStringLiteral("insert into S015 (CK, CARKOD, CISLO, POCET) values ('K', '8590000%1', '%1', 1)").arg(c),
        QStringLiteral("insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('%1', 'EN', 'NAZEV', 'Goods')").arg(c),
        QStringLiteral("insert into S053 (CISLO, STROM, UZEL) values ('%1', 1, 1)").arg(c),
        QStringLiteral("insert into S112 (CISLO, POR, CARKOD) values ('%1', 1, '8591%1')").arg(c),
        QStringLiteral("insert into S153 (CISLO, HODNOTA_ID) values ('%1', 1)").arg(c),
    };
}

} // namespace

TEST(UzivatelPolozek, TheMenuOpensTheBookWithItsPages)
{
    UzivatelskyProgram p;
    QStringList polozky;
    // Gives A1 to A6 with PCENAD 21 % above PCENA, for example 200 and 242 for A2.
    for (int i = 1; i <= 6; ++i)
        polozky << s11Polozka(QStringLiteral("A%1").arg(i), QStringLiteral("2"), QString::number(i * 100), QString::number(i * 121));
    s11Uloz(polozky);
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), u("Položky"));
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 6);
    // Row 1 is the second row, so A2 there shows that the list runs in order of the numbers.
    EXPECT_EQ(s11Bunka(k->DBGrid1, 1, QStringLiteral("CISLO")), QStringLiteral("A2"));
    QTabWidget* t = k->PageControl1;
    // count() includes hidden pages, so it need not equal the number of tabs the user sees.
    ASSERT_EQ(t->count(), 9);
    // The Str... constants serve as page indexes. Comparing titles at those indexes catches a page
    // that was moved or inserted without the constants following.
    EXPECT_EQ(t->tabText(TFormS11::StrCeny), u("Prodejní ceny"));
    EXPECT_EQ(t->tabText(TFormS11::StrVahy), u("Váha, objem"));
    EXPECT_EQ(t->tabText(TFormS11::StrTypOzn), u("Typové označení"));
    EXPECT_TRUE(t->isTabEnabled(TFormS11::StrAltPol));
    EXPECT_EQ(t->tabText(TFormS11::StrAltPol), u("Alternativní položky"));
    EXPECT_TRUE(t->isTabEnabled(TFormS11::StrCarKody));
    EXPECT_EQ(t->tabText(TFormS11::StrCarKody), u("Čárové kódy"));
    EXPECT_TRUE(t->isTabEnabled(TFormS11::StrParametry));
    EXPECT_EQ(t->tabText(TFormS11::StrParametry), u("Parametry"));
    // the commands of later work are off and say what comes
    EXPECT_TRUE(k->btnDodC->isEnabled());
    // the labels of the marked rows on sheets
    EXPECT_TRUE(k->btnTiskEtiket->isEnabled());
    // without the XML web export "Export CSV" writes the items of the current item's name
    EXPECT_TRUE(k->btnExpWeb->isEnabled());
    EXPECT_EQ(k->btnExpWeb->text(), u("Export CSV"));
    EXPECT_FALSE(t->isTabVisible(TFormS11::StrDezeny));
    // The picture of the book for the documentation, when asked for.
    const QString snimek = qEnvironmentVariable("KORVAN_SNIMEK_POLOZEK");
    // Runs only with the environment variable set, which holds the file name to save to; an
    // ordinary run skips it.
    if (!snimek.isEmpty()) {
        p.h01().resize(1280, 720);
        // The resize has to be processed before grab(), or the picture could show the old layout.
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(p.h01().grab().save(snimek));
    }
}

TEST(UzivatelPolozek, TypeDesignationsOfAllItemsListedAndEnterShowsTheItem)
{
    UzivatelskyProgram p;
    // Only B2 gets a designation. It is the second item, so a list cursor that merely stayed at
    // the start would not satisfy the last check.
    s11Uloz({s11Polozka(QStringLiteral("B1")), s11Polozka(QStringLiteral("B2")),
             QStringLiteral("insert into S013 (CISLO, CISDOD, TYPOZN) values ('B2', 1, 'XR-200')")});
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    s11Zalozka(k->PageControl1, u("Typové označení"));
    QTableView* g = k->DBGridTypOzn;
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->index(0, 0).data().toString(), QStringLiteral("XR-200"));
    // Simulated keys go to the focused widget, so the grid needs both the focus and a current row
    // before Enter.
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    // Enter has two effects to check: the book returns to the list page, and the list's cursor
    // stands on the item that owns the designation.
    EXPECT_EQ(k->PageControl1->currentIndex(), TFormS11::StrSeznam);
    EXPECT_EQ(s11Bunka(k->DBGrid1, k->DBGrid1->currentIndex().row(), QStringLiteral("CISLO")), QStringLiteral("B2"));
}

TEST(UzivatelPolozek, DeletingThreeMarkedItemsSkipsTheOneWithStock)
{
    UzivatelskyProgram p;
    // D2 has a card with quantity 5 and must survive. D1 and D3 get a row in each dependent table,
    // which shows whether the delete clears them all.
    QStringList prikazy{s11Polozka(QStringLiteral("D1")), s11Polozka(QStringLiteral("D2")), s11Polozka(QStringLiteral("D3")),
                        QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'D2', 'Zboží', 5)")};
    prikazy << s11Zavislosti(QStringLiteral("D1")) << s11Zavislosti(QStringLiteral("D3"));
    s11Uloz(prikazy);
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    // Space marks the row and moves on to the next one, so three presses from row 0 mark D1, D2
    // and D3.
    for (int i = 0; i < 3; ++i) UzivatelskyProgram::klavesa(Qt::Key_Space);
    // The answer has to be ready before the click, because the question is asked while the click
    // is being handled.
    p.odpovedi().answer(ui::Yes);
    s11Klikni(k->btnZrusit);
    // The numbers in the texts follow the data: 3 marked, 2 deleted, 1 skipped because of its
    // stock.
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu vymazat označené položky (3) ?"))) << p.odpovedi().texts().join(u(" | ")).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("OK - položky (2)  byly zrušeny !\rVynechány položky s neprázdnýma kartama (1)")))
        << p.odpovedi().texts().join(u(" | ")).toStdString();
    EXPECT_EQ(s11Radku(QStringLiteral("D1")), 0);
    EXPECT_EQ(s11Radku(QStringLiteral("D3")), 0);
    EXPECT_EQ(s11Hodnota(QStringLiteral("select count(*) from S010 where CISLO = 'D2'")), QStringLiteral("1"));
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 1);
    // The skipped item stays marked: a second delete asks about it alone.
    p.odpovedi().clear();
    s11Klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu vymazat označené položky (1) ?"))) << p.odpovedi().texts().join(u(" | ")).toStdString();
}

TEST(UzivatelPolozek, TheCurrentItemIsDeletedOnlyWithEmptyCards)
{
    struct Pripad {
        const char* karta;     // the card's column that is not zero, none when empty
        const char* zprava;
        // Counted by s11Radku: 2 is the item plus its card, 0 means both are gone.
        int zbyva;             // rows of the item left
    };
    // In the first case MNOZREZ alone is set, so a test of the main quantity MNOZ would not be
    // enough to refuse the delete.
    const Pripad pripady[] = {
        {"MNOZREZ", "Položka má neprázdné skladové karty - nelze ji zrušit !", 2},
        {nullptr, "OK - položky (1)  byly zrušeny !", 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.karta ? c.karta : "empty");
        // Each case starts its own program, so R1 can be inserted again and texts from the
        // previous case cannot satisfy saw().
        UzivatelskyProgram p;
        s11Uloz({s11Polozka(QStringLiteral("R1")),
                 c.karta ? QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, %1) values (1, 'R1', 'Zboží', 1)").arg(QLatin1String(c.karta))
                         : QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV) values (1, 'R1', 'Zboží')")});
        TFormS11* k = s11Otevri(p);
        ASSERT_TRUE(k);
        // No row is marked here, so the delete concerns the current item and the question names
        // its number instead of a count.
        k->DBGrid1->setFocus();
        p.odpovedi().answer(ui::Yes);
        s11Klikni(k->btnZrusit);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu vymazat položku číslo R1 ?")));
        EXPECT_TRUE(p.odpovedi().saw(u(c.zprava))) << p.odpovedi().texts().join(u(" | ")).toStdString();
        EXPECT_EQ(s11Radku(QStringLiteral("R1")), c.zbyva);
    }
}

// Both passes make the same correction and differ in the button that ends it, so the cancelled
// pass shows that nothing typed reaches the database or the change log.
TEST(UzivatelPolozek, ThePriceWithVatTypedGivesThePriceWithoutAndIsLoggedOrCancelled)
{
    for (const bool zapsat : {true, false}) {
        SCOPED_TRACE(zapsat ? "written" : "cancelled");
        UzivatelskyProgram p;
        // With a rate of 21, a PCENAD of 121 gives a PCENA of 121 / 1.21 = 100. The starting pair
        // agrees too: 50 * 1.21 = 60.5.
        TH002.DPH2 = 21;
        s11Uloz({s11Polozka(QStringLiteral("C1"), QStringLiteral("2"), QStringLiteral("50"), QStringLiteral("60.5"))});
        TFormS11* k = s11Otevri(p);
        ASSERT_TRUE(k);
        s11Zalozka(k->PageControl1, u("Prodejní ceny"));
        QTableView* g = k->DBGridPCeny;
        // F9 starts the correction: bF9 becomes true, the tab stop label appears and the cursor
        // goes to PCENA, the first tab stop.
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(k->bF9);
        EXPECT_TRUE(k->LabelTabelator->isVisible());
        ASSERT_EQ(g->currentIndex().column(), s11Sloupec(g, QStringLiteral("PCENA")));
        // A price that is no number is refused and the cell keeps its value.
        UzivatelskyProgram::pis(QStringLiteral("12,3,4"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_TRUE(p.odpovedi().saw(u("'12,3,4' není platné číslo !"))) << p.odpovedi().texts().join(u(" | ")).toStdString();
        EXPECT_EQ(s11Bunka(g, 0, QStringLiteral("PCENA")), s11Castka(50));
        // Enter on the refused price is not relied on to move the cursor; the test places it on
        // PCENAD itself.
        g->setCurrentIndex(g->model()->index(0, s11Sloupec(g, QStringLiteral("PCENAD"))));
        g->setFocus();
        UzivatelskyProgram::pis(QStringLiteral("121"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(s11Bunka(g, 0, QStringLiteral("PCENAD")), s11Castka(121));
        // PCENA was not typed; it is recalculated as soon as PCENAD is accepted, before anything
        // is written.
        EXPECT_EQ(s11Bunka(g, 0, QStringLiteral("PCENA")), s11Castka(100));
        // The last tab stop of the only row: the cursor stays in the row, on its first tab stop.
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(g->currentIndex().column(), s11Sloupec(g, QStringLiteral("PCENA")));
        // btnZrusit depends on the state of the book: during a correction it cancels, otherwise it
        // deletes, as the delete tests use it.
        s11Klikni(zapsat ? k->btnZapsat : k->btnZrusit);
        EXPECT_FALSE(k->bF9);
        // Firebird rounds when casting to integer, so an untouched 60.5 reads as 61 and the
        // cancelled pass expects "50/61".
        const QString ceny = s11Hodnota(QStringLiteral("select cast(PCENA as integer) || '/' || cast(PCENAD as integer) from S010 where CISLO = 'C1'"));
        EXPECT_EQ(ceny, zapsat ? QStringLiteral("100/121") : QStringLiteral("50/61"));
        EXPECT_EQ(s11Bunka(k->DBGridPCeny, 0, QStringLiteral("PCENA")), s11Castka(zapsat ? 100 : 50));
        const QString zmeny = s11Hodnota(u("select SEZNAMZMEN from H005 where TABULKA = 'S010' and POPISZMENY = 'prodejní ceny'"));
        if (zapsat) {
            // The log names the item, its number padded with spaces, and both price columns,
            // including PCENA, which was calculated and not typed.
            EXPECT_TRUE(zmeny.contains(QStringLiteral("C1             ")) && zmeny.contains(QStringLiteral(" (PCENAD)"))
                        && zmeny.contains(QStringLiteral(" (PCENA)")))
                << zmeny.toStdString();
        } else {
            EXPECT_TRUE(zmeny.isEmpty()) << zmeny.toStdString();
        }
    }
}

TEST(UzivatelPolozek, PriceColumnsFollowTheUsersSettingsAndEnterWalksTheTabStops)
{
    UzivatelskyProgram p;
    // Stored before the book is opened. With this setting PCENA1 is shown, while PCENA2, for which
    // nothing is set here, is expected to be hidden.
    ZapisParam(TH002.CU, QStringLiteral("EPCENA1"), QStringLiteral("A"));
    s11Uloz({s11Polozka(QStringLiteral("E1")), s11Polozka(QStringLiteral("E2"))});
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    s11Zalozka(k->PageControl1, u("Prodejní ceny"));
    QTableView* g = k->DBGridPCeny;
    struct Viditelnost { const char* pole; bool vidno; };
    for (const Viditelnost& v : {Viditelnost{"PCENA", true}, Viditelnost{"PCENAD", true}, Viditelnost{"PCENA1", true},
                                 Viditelnost{"PCENA2", false}, Viditelnost{"CENA", false}, Viditelnost{"NAZEV", true}}) {
        const int c = s11Sloupec(g, QLatin1String(v.pole));
        // A field without a column would give -1, so the test stops here before asking the grid
        // whether such a column is hidden.
        ASSERT_GE(c, 0) << v.pole;
        EXPECT_EQ(!g->isColumnHidden(c), v.vidno) << v.pole;
    }
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    // PCENA → PCENAD → PCENA1 → the next row's PCENA.
    const char* cesta[] = {"PCENAD", "PCENA1", "PCENA"};
    for (const char* pole : cesta) {
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(g->currentIndex().column(), s11Sloupec(g, QLatin1String(pole))) << pole;
    }
    // The second item is there for this step: after the last tab stop the cursor goes down a row,
    // whereas with a single row it stays where it is.
    EXPECT_EQ(g->currentIndex().row(), 1);
    // Ctrl+click on a title drops its tab stop: Enter then skips it.
    const int pcenad = s11Sloupec(g, QStringLiteral("PCENAD"));
    // The position is relative to the header's viewport and allows for scrolling; the 5 pixels put
    // the click inside the section, off its edge.
    const QPoint titulek(g->horizontalHeader()->sectionViewportPosition(pcenad) + 5, 5);
    // The header is a scroll area, so mouse events have to be sent to its viewport and not to the
    // header itself.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::ControlModifier, titulek);
    UzivatelskyProgram::zpracujUdalosti();
    // The title's colour shows its state: without a tab stop it has the palette's ordinary window
    // text colour.
    EXPECT_EQ(g->model()->headerData(pcenad, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QApplication::palette().windowText().color());
    g->setFocus();
    // The cursor was left on PCENA of row 1, so Enter now lands on PCENA1 and passes over PCENAD.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(g->currentIndex().column(), s11Sloupec(g, QStringLiteral("PCENA1")));
    s11Klikni(k->btnZrusit);
}

TEST(UzivatelPolozek, AWeightTypedIntoTheWeightGridIsWrittenWithItsChangeLogRow)
{
    UzivatelskyProgram p;
    s11Uloz({s11Polozka(QStringLiteral("V1"))});
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    s11Zalozka(k->PageControl1, u("Váha, objem"));
    QTableView* g = k->DBGridVahy;
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    ASSERT_EQ(g->currentIndex().column(), s11Sloupec(g, QStringLiteral("VAHA")));
    // The weight is typed with a decimal comma, as a Czech user would type it.
    UzivatelskyProgram::pis(QStringLiteral("2,5"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(g->currentIndex().column(), s11Sloupec(g, QStringLiteral("OBJEM")));
    s11Klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9);
    // Multiplying by 10 before the cast keeps the decimal: 2.5 becomes 25, where casting 2.5
    // directly would round it away.
    EXPECT_EQ(s11Hodnota(QStringLiteral("select cast(VAHA * 10 as integer) from S010 where CISLO = 'V1'")), QStringLiteral("25"));
    EXPECT_EQ(s11Hodnota(u("select count(*) from H005 where TABULKA = 'S010' and POPISZMENY = 'váha, objem'")),
              QStringLiteral("1"));
}

TEST(UzivatelPolozek, TheItemCorrectedInTheEditorIsWrittenAndAnEmptyNumberIsRefused)
{
    UzivatelskyProgram p;
    // The item refers to group '01' and unit 'ks', so both exist before it is corrected in the
    // editor.
    s11Ciselniky();
    s11Uloz({s11Polozka(QStringLiteral("K1"))});
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    // Enter in the list opens the current item on the detail page; F9 then starts the correction
    // there, as it does in the grids.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS11::StrDetail);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    QLineEdit* popis = k->FrameSF1->pole(QStringLiteral("POPIS"));
    ASSERT_TRUE(popis);
    s11Klikni(popis);
    popis->selectAll();
    UzivatelskyProgram::pis(u("Šroub M8"));
    // Tab leaves the field, so the typed text is finished before the write button is clicked.
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    s11Klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join(u(" | ")).toStdString();
    EXPECT_EQ(s11Hodnota(QStringLiteral("select POPIS from S010 where CISLO = 'K1'")), u("Šroub M8"));
    EXPECT_EQ(s11Hodnota(u("select count(*) from H005 where TABULKA = 'S010' and ZMENA = 'Oprava položky'")),
              QStringLiteral("1"));

    // The number emptied through Ctrl+F9: refused, nothing written, the correction stays.
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    // Pressed during a running correction, Ctrl+F9 puts the focus in the CISLO field, and only
    // then can the test empty the number.
    UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::ControlModifier);
    QLineEdit* cislo = k->FrameSF1->pole(QStringLiteral("CISLO"));
    ASSERT_EQ(UzivatelskyProgram::fokus(), cislo);
    cislo->selectAll();
    UzivatelskyProgram::klavesa(Qt::Key_Delete);
    s11Klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Není zadáno číslo položky !\rPoložku nelze zapsat !")))
        << p.odpovedi().texts().join(u(" | ")).toStdString();
    // A refused write leaves the correction open, so the user can still fix the number; the test
    // ends it with a cancel below.
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(s11Hodnota(QStringLiteral("select count(*) from S010")), QStringLiteral("1"));
    s11Klikni(k->btnZrusit);
}

TEST(UzivatelPolozek, F2EntersANewItemThroughTheEntryDialogAndTheListShowsIt)
{
    UzivatelskyProgram p;
    s11Ciselniky();
    s11Uloz({s11Polozka(QStringLiteral("F1"))});
    TFormS11* k = s11Otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    testsupport::ModalniSkript s;
    // The script must be registered before F2 is pressed: the dialog is modal, so the key press
    // does not return until the dialog has closed.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS02*>(w);
        ASSERT_TRUE(d);
        QLineEdit* e = d->FrameSF1->pole(QStringLiteral("CISLO"));
        ASSERT_TRUE(e);
        UzivatelskyProgram::klikni(e);
        // Selecting everything first makes the typed number replace whatever the field was filled
        // with.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(QStringLiteral("F2"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        // If the write was refused the dialog is still open. Cancelling it ends the modal loop, so
        // the test fails on the missing row instead of hanging.
        if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
    });
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(s11Hodnota(QStringLiteral("select count(*) from S010 where CISLO = 'F2'")), QStringLiteral("1"))
        << p.odpovedi().texts().join(u(" | ")).toStdString();
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 2);
    // The new item must be the current row as well as being listed, since the dialog was opened
    // with the cursor on F1.
    EXPECT_EQ(s11Bunka(k->DBGrid1, k->DBGrid1->currentIndex().row(), QStringLiteral("CISLO")), QStringLiteral("F2"));
    EXPECT_FALSE(k->bF2);
}
