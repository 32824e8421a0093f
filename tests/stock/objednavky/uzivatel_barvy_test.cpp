// The list of "Sklady → Přijaté objednávky" as a user reads it and the keys
// that answer there: the state of the open orders in colours of the
// "Vyřízeno" cell, the marks of the "Datum" cell, the orders the stock
// covers in bold; the free reservations' row with its own lines and without
// "Dodáno-oprav"; Shift+F8, Shift+F9 and Alt+F8 on a line of an order.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QInputDialog>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_barvy_test {

using namespace cesta;

// Sets the coverage setting for one test and puts the old value back at its end, also when an
// ASSERT leaves the test early. The setting is global, so a value left behind would change the
// lists of later tests. The old value is saved by the member's initializer, which runs before the
// constructor's body overwrites it.
struct Pokryti {
    int16_t puvodni = TS001.ObjPPokryti;
    explicit Pokryti(int16_t v) { TS001.ObjPPokryti = v; }
    ~Pokryti() { TS001.ObjPPokryti = puvodni; }
};

// Opens the list from the menu as a user does. The tests put their orders in first, so the list
// finds them when it opens. It may return null, because an EXPECT does not stop the test; the
// callers assert the result before using it.
TFormS31* kniha(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS31>();
    // Keys sent later go to the focused widget, so the tests start on the grid of orders.
    if (k) k->DBGrid1->setFocus();
    return k;
}

// Inserts an order, with extra columns where a test needs them. `sloupce` and `hodnoty` have to
// list the same columns in the same order. The values go into the statement as they are, so the
// caller writes the quotes and nulls.
void objednavka(int cislo, const char* nazev, const QString& sloupce, const QString& hodnoty)
{
    // The comma is added only with a non-empty list, so plain orders pass two empty strings. The
    // name and the values are filled in by one call, so a percent sign in the name could not be
    // taken for the next placeholder.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA%1) values (%2, 1, '2026-12-01', '%3', '%3', 'CZK'%4)")
               .arg(sloupce.isEmpty() ? QString() : u(", ") + sloupce)
               .arg(cislo)
               .arg(u(nazev), hodnoty.isEmpty() ? QString() : u(", ") + hodnoty));
}

// Gives an order its line. The line number is fixed at 1, so this serves one line per order; tests
// that need more write their own insert.
void radek(int cislo, const char* polozka, int mnoz, int dodano = 0)
{
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD)"
             " values (%1, 1, 1, '%2', '%2', 'ks', %3, %4, 10, '2')")
               .arg(cislo)
               .arg(QLatin1String(polozka))
               .arg(mnoz)
               .arg(dodano));
}

// What the tests compare of a drawn cell. A `pozadi` that is not a valid colour means the cell has
// no background of its own.
struct Styl {
    QColor pozadi, text;
    bool tucne = false;
};

// The cell of order `cislo` in the list's column `pole` as the grid draws it.
Styl styl(TFormS31* k, const char* cislo, const char* pole)
{
    // Row and column are looked up by order number and field name, so the tests do not depend on
    // the sorting or on the layout of the columns. A column that belongs to no field gives a
    // negative index and is passed over.
    Styl s;
    int radek = -1, sloupec = -1;
    for (int r = 0; r < k->DataSource1->rowCount(); ++r)
        if (k->pFIBDataSet1->text(r, k->pFIBDataSet1->fieldIndex(QStringLiteral("EVIDCIS"))).trimmed() == u(cislo)) radek = r;
    for (int c = 0; c < k->DataSource1->columnCount(); ++c) {
        const int f = k->DataSource1->fieldAt(c);
        if (f >= 0 && k->pFIBDataSet1->fieldName(f).toUpper() == QLatin1String(pole)) sloupec = c;
    }
    EXPECT_GE(radek, 0) << cislo;
    EXPECT_GE(sloupec, 0) << pole;
    auto* d = dynamic_cast<TKresleniSeznamu*>(k->DBGrid1->itemDelegate());
    EXPECT_TRUE(d);
    // The expectations above only record the failure, so the function still has to leave before it
    // uses a missing delegate or index -1. The caller then gets an empty style.
    if (!d || radek < 0 || sloupec < 0) return s;
    QStyleOptionViewItem o;
    // The option starts with the grid's own font and palette, then the delegate changes it as it
    // would before painting. Nothing is drawn, so exact colours can be compared without reading
    // pixels.
    o.initFrom(k->DBGrid1);
    d->initStyleOption(&o, k->DataSource1->index(radek, sloupec));
    // An unset brush still reports a colour, which would look like a real background; it is turned
    // into an invalid colour instead.
    s.pozadi = o.backgroundBrush.style() == Qt::NoBrush ? QColor() : o.backgroundBrush.color();
    s.text = o.palette.color(QPalette::Text);
    s.tucne = o.font.bold();
    return s;
}

TEST(UzivatelBarvyObjednavek, TheStateOfOpenOrdersAndTheirMarksAreDrawnInTheirColours)
{
    UzivatelskyProgram p;
    Pokryti pokryti(9);
    // The columns that decide the colours, in the order in which each order below gives its
    // values.
    const QString zapis = u("DATZAPIS, TERMIN, DATREZER, DATPOTVRZ, DATVYRIZ, TISKOBJ");
    // written at 15:00 today, due today, not confirmed: light blue
    objednavka(801, "Alfa", zapis, u("'2026-12-15 15:00', '2026-12-15 00:00', null, null, null, 0"));
    // the same written at 8:00 with its reservation past: yellow
    objednavka(802, "Alfa", zapis, u("'2026-12-15 08:00', '2026-12-15 00:00', '2026-12-14 08:00', null, null, 0"));
    // Due today like 801, but confirmed on the 11th: cyan. Order 804 differs only in having no
    // confirmation and turns orange.
    objednavka(803, "Alfa", zapis, u("'2026-12-10 08:00', '2026-12-15 00:00', null, '2026-12-11', null, 0"));
    objednavka(804, "Alfa", zapis, u("'2026-12-10 08:00', '2026-12-15 00:00', null, null, null, 0"));
    // Due on the 20th, so not pressing yet: green. Its mark 6 concerns the other cell, "Datum",
    // which turns red.
    objednavka(805, "Alfa", zapis, u("'2026-12-10 08:00', '2026-12-20 00:00', null, null, null, 6"));
    // Has the same mark 2 as order 807 but is settled, and then the "Datum" cell gets no
    // background.
    objednavka(806, "Alfa", zapis, u("'2026-12-10 08:00', '2026-12-20 00:00', null, null, '2026-12-12', 2"));
    // The term is that of the green 805; the line with 2 of 5 pieces delivered is what makes it
    // red.
    objednavka(807, "Alfa", zapis, u("'2026-12-10 08:00', '2026-12-20 00:00', null, null, null, 2"));
    radek(807, "SROUB", 5, 2);   // partly delivered
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    struct Pripad {
        const char* cislo;
        const char* pole;
        QColor pozadi;
    };
    // The last two rows are the negative cases: a settled order's mark is not drawn, and the
    // customer's name takes nothing from the state colour of its order.
    const Pripad pripady[] = {
        {"801", "DATVYRIZ", QColor(176, 176, 255)}, {"802", "DATVYRIZ", QColor(Qt::yellow)},
        {"803", "DATVYRIZ", QColor(Qt::cyan)},      {"804", "DATVYRIZ", QColor(255, 128, 0)},
        {"805", "DATVYRIZ", QColor(0, 255, 64)},    {"807", "DATVYRIZ", QColor(Qt::red)},
        {"805", "DATUM", QColor(Qt::red)},          {"807", "DATUM", QColor(Qt::cyan)},
        {"806", "DATUM", QColor()},                 {"801", "NAZEVDO", QColor()},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.cislo) + " " + c.pole);
        EXPECT_EQ(styl(k, c.cislo, c.pole).pozadi, c.pozadi);
    }
    // a settled order: its date in blue and bold; a mark 6 white on red
    const Styl vyrizena = styl(k, "806", "DATVYRIZ");
    // For a settled order the letters carry the state, so the text colour and the weight are
    // checked here and not the background.
    EXPECT_EQ(vyrizena.text, QColor(Qt::blue));
    EXPECT_TRUE(vyrizena.tucne);
    EXPECT_EQ(styl(k, "805", "DATUM").text, QColor(Qt::white));
}

TEST(UzivatelBarvyObjednavek, OrdersTheStockCoversAreBoldAndSoAreTheirCustomers)
{
    UzivatelskyProgram p;
    Pokryti pokryti(1);
    // Both items have 5 pieces in stock 1, so only the ordered quantities below decide what is
    // covered.
    for (const char* c : {"SROUB", "MATICE"}) {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, SK, DRUH, TYP1) values ('%1', '%1', 'ks', '2', '30', '1', '1')").arg(QLatin1String(c)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, '%1', '%1', 'ks', 5, 50, 10, 10, 12.1)")
                   .arg(QLatin1String(c)));
    }
    // Five asked of five is still covered. Order 813 asks for one more SROUB, six in all against
    // five, and both are bold: each order is measured against the stock by itself, not after the
    // others took theirs.
    objednavka(811, "Alfa", {}, {});
    radek(811, "SROUB", 5);     // the stock holds the five
    objednavka(812, "Beta", {}, {});
    radek(812, "MATICE", 6);    // one more than it holds
    objednavka(813, "Beta", {}, {});
    radek(813, "SROUB", 1);
    objednavka(814, "Gama", {}, {});
    // The item has no card and no stock, and the order counts as not covered.
    radek(814, "NEZNAMA", 1);   // an item the item list lacks
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    EXPECT_TRUE(styl(k, "811", "EVIDCIS").tucne);
    EXPECT_TRUE(styl(k, "811", "NAZEVDO").tucne);
    EXPECT_FALSE(styl(k, "812", "EVIDCIS").tucne);
    EXPECT_FALSE(styl(k, "812", "NAZEVDO").tucne);
    // every order of a customer one of whose orders is not covered shows the customer normal
    EXPECT_TRUE(styl(k, "813", "EVIDCIS").tucne);
    // Order 813 is covered, but 812 of the same customer is not, so the number is bold and the
    // name is not.
    EXPECT_FALSE(styl(k, "813", "NAZEVDO").tucne);
    EXPECT_FALSE(styl(k, "814", "EVIDCIS").tucne);
    // the state filter "Připravené" leaves out what the stock does not cover
    QTest::mouseClick(k->RadioGroupS31A->button(2), Qt::LeftButton);
    zpracuj();
    QStringList cisla;
    for (int r = 0; r < k->DataSource1->rowCount(); ++r)
        cisla << k->pFIBDataSet1->text(r, k->pFIBDataSet1->fieldIndex(QStringLiteral("EVIDCIS"))).trimmed();
    // The filter is tested here, not the sorting, so the numbers are put in a fixed order first.
    // 812 and 814 are the two that drop out.
    cisla.sort();
    EXPECT_EQ(cisla, (QStringList{u("811"), u("813")}));
}

TEST(UzivatelBarvyObjednavek, TheFreeReservationsRowShowsItsOpenLinesAndTakesNoDeliveredQuantities)
{
    UzivatelskyProgram p;
    objednavka(821, "Alfa", {}, {});
    radek(821, "SROUB", 3);
    // The free reservations hang under an order number of their own. It does not fit a 32-bit
    // integer, so the row is written out here and not through the helper, which takes an int.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, MENA) values (9999999999, 1, '2026-12-01', 'Volné rezervace', 'CZK')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD, POZNAMKA2)"
             " values (9999999999, 1, 1, 'KABEL', 'KABEL', 'm', 8, 0, 10, '2', 'pro Gamu')"));
    // Reserved 2 and delivered 2: nothing is left of it, so this line must not appear among the
    // reservations.
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD)"
             " values (9999999999, 2, 1, 'LANKO', 'LANKO', 'm', 2, 2, 10, '2')"));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->TabControlH1);
    k->TabControlH1->setCurrentIndex(1);
    zpracuj();
    // Reads the items of the lower grid afresh at each call, because its rows change with the
    // order selected above.
    const auto radkyVarianty = [&] {
        QStringList v;
        const int f = k->pFIBDataSet2->fieldIndex(QStringLiteral("CISLO"));
        for (int r = 0; r < k->DataSource2->rowCount(); ++r) v << k->pFIBDataSet2->text(r, f).trimmed();
        return v;
    };
    // Moving to the row is what switches the lines and the button; the events have to be processed
    // before either is read.
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("9999999999")}));
    zpracuj();
    EXPECT_FALSE(k->btnMnozDod->isEnabled());
    EXPECT_EQ(radkyVarianty(), QStringList{u("KABEL")}) << "only what is still reserved";
    // under the titles of the lines' layout
    QStringList titulky;
    for (int c = 0; c < k->DataSource2->columnCount(); ++c) titulky << k->DataSource2->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(titulky.contains(u("Zbývá"))) << titulky.join(u(",")).toStdString();
    // Going back to an ordinary order has to undo both effects: the button answers again and the
    // reservations give way to the order's line.
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("821")}));
    zpracuj();
    EXPECT_TRUE(k->btnMnozDod->isEnabled());
    EXPECT_EQ(radkyVarianty(), QStringList{u("SROUB")});
}

TEST(UzivatelBarvyObjednavek, ShiftF8ShiftF9AndAltF8OpenTheCardTheItemAndTheStateOfTheLinesItem)
{
    UzivatelskyProgram p;
    // The item needs a card in the item list and one in the stock, since the three keys open
    // different windows on it.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, SK, DRUH, TYP1) values ('SROUB', 'Šroub M8', 'ks', '2', '30', '1', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SROUB', 'Šroub M8', 'ks', 5, 50, 10, 10, 12.1)"));
    objednavka(831, "Alfa", {}, {});
    radek(831, "SROUB", 3);
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    k->TabControlH1->setCurrentIndex(1);
    zpracuj();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("831")}));
    zpracuj();
    // The buttons stand for the same three commands, so they should be enabled on an order with a
    // line.
    for (QPushButton* b : {k->btnSF8, k->btnSF9, k->btnStavPol}) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    struct Pripad {
        Qt::Key klavesa;
        Qt::KeyboardModifier modifikator;
        const char* trida;
    };
    const Pripad pripady[] = {{Qt::Key_F8, Qt::ShiftModifier, "TFormS04"},
                              {Qt::Key_F9, Qt::ShiftModifier, "TFormS02"},
                              {Qt::Key_F8, Qt::AltModifier, "TFormSDK"}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.trida);
        QString trida, texty;
        {
            // The script is set before the key is pressed: the key opens a modal window and does
            // not return until it is closed, so the steps must already be waiting.
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                // The class name and the texts are copied out, because the window is gone when the
                // expectations run.
                trida = QString::fromLatin1(w->metaObject()->className());
                // Collects what labels, edits and buttons alike show through their "text"
                // property. The test can then ask whether the window is about this item without
                // knowing which field holds it.
                for (QWidget* x : w->findChildren<QWidget*>()) {
                    const QVariant t = x->property("text");
                    if (t.isValid()) texty += t.toString() + u("|");
                }
                w->close();
            });
            // The window just closed may have left the focus elsewhere, so each round starts from
            // the orders again.
            k->DBGrid1->setFocus();
            UzivatelskyProgram::klavesa(c.klavesa, c.modifikator);
            zpracuj();
        }
        EXPECT_EQ(trida, QLatin1String(c.trida));
        // The right window opened on another item, or on none, would pass the class check and fail
        // here.
        EXPECT_TRUE(texty.contains(u("SROUB"))) << texty.toStdString();
    }
}

TEST(UzivatelBarvyObjednavek, F3OnTheFreeReservationsSearchesTheirNotes)
{
    UzivatelskyProgram p;
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, MENA) values (9999999999, 1, '2026-12-01', 'Volné rezervace', 'CZK')"));
    // Two of the notes contain "gam" in different letter case, in rows 1 and 3, with one between
    // them that does not.
    const char* poznamky[] = {"pro Gamu", "Beta - sklad 2", "GAMA s.r.o. Brno", "bez poznámky"};
    for (int r = 0; r < 4; ++r)
        // reserved one day after another: the list shows them in this order
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD, POZNAMKA2, DATREZ)"
                 " values (9999999999, %1, 1, 'P%1', 'P%1', 'm', 8, 0, 10, '2', '%2', '2026-12-0%1 08:00')")
                   .arg(r + 1)
                   .arg(u(poznamky[r])));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    k->TabControlH1->setCurrentIndex(1);
    zpracuj();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("9999999999")}));
    zpracuj();
    // The note of the current row in the lower grid, or an empty text when no row is current.
    const auto nalezena = [&] {
        const QModelIndex i = k->DBGrid2->currentIndex();
        return i.isValid() ? k->pFIBDataSet2->text(i.row(), k->pFIBDataSet2->fieldIndex(QStringLiteral("POZNAMKA2"))).trimmed() : QString();
    };
    {
        // Answers the question F3 asks. The inner block ends the script before the next key, so
        // Shift+F3 runs with no dialog expected.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Hledání rezervace"));
            d->setTextValue(u("gam"));
            d->accept();
        });
        // The search starts from the orders' grid but looks through the reservations, and the
        // focus moves to the row it found.
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F3);
        zpracuj();
    }
    EXPECT_EQ(nalezena(), u("pro Gamu"));
    EXPECT_TRUE(k->DBGrid2->hasFocus());
    // Shift+F3 the next one, letter case aside; none further leaves it there.
    UzivatelskyProgram::klavesa(Qt::Key_F3, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(nalezena(), u("GAMA s.r.o. Brno"));
    UzivatelskyProgram::klavesa(Qt::Key_F3, Qt::ShiftModifier);
    zpracuj();
    // Row 1 also matches, so staying on row 3 shows that Shift+F3 does not start again from the
    // top.
    EXPECT_EQ(nalezena(), u("GAMA s.r.o. Brno"));
    // "%" stands for any text: the proposal is the text searched last.
    {
        // The second F3 is pressed with row 3 current and finds row 2, so a new search is not
        // limited to the rows below the current one.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->textValue(), u("gam"));
            // "beta%2" needs "beta" with a "2" somewhere after it, which "Beta - sklad 2"
            // satisfies, again without regard to letter case.
            d->setTextValue(u("beta%2"));
            d->accept();
        });
        UzivatelskyProgram::klavesa(Qt::Key_F3);
        zpracuj();
    }
    EXPECT_EQ(nalezena(), u("Beta - sklad 2"));
}

TEST(UzivatelBarvyObjednavek, TheLinesOfAnOrderShowItsLinkedItemsAndForeignUnitsInTheirColours)
{
    UzivatelskyProgram p;
    for (const char* c : {"PC", "KABEL", "MYS", "KRABICE"}) {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, SK, DRUH, TYP1) values ('%1', '%1', 'ks', '2', '30', '1', '1')").arg(QLatin1String(c)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, '%1', '%1', 'ks', 5, 50, 10, 10, 12.1)")
                   .arg(QLatin1String(c)));
    }
    objednavka(841, "Alfa", {}, {});
    // Each row is item, link type and unit. KRABICE is ordered in "bal" while its card counts in
    // "ks"; the others agree with their cards.
    const char* radky[][3] = {{"PC", "#", "ks"}, {"KABEL", "2", "ks"}, {"MYS", "5", "ks"}, {"KRABICE", "", "bal"}};
    // The statement wants the unit before the link type, so the last two columns of the table are
    // passed in swapped order.
    for (int r = 0; r < 4; ++r)
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD, TYPALTPOL)"
                 " values (841, %1, 1, '%2', '%2', '%3', 1, 0, 10, '2', '%4')")
                   .arg(r + 1)
                   .arg(QLatin1String(radky[r][0]), QLatin1String(radky[r][2]), QLatin1String(radky[r][1])));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("841")}));
    // The coloured lines are on the second page, in the frame's own grid with its own model, not
    // in the lower grid the other tests read.
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    MemTableModel* m = k->FrameSF5->DataSourceA2;
    ASSERT_TRUE(m);
    ASSERT_EQ(m->rowCount(), 4);
    // Asks the model for one role of a cell by field name. A missing column is reported, and index
    // 0 is used in its place so that the call stays within the model.
    const auto barva = [&](int radek, const char* pole, int role) {
        const int c = m->columnOf(QLatin1String(pole));
        EXPECT_GE(c, 0) << pole;
        return m->data(m->index(radek, std::max(0, c)), role);
    };
    EXPECT_TRUE(barva(0, "CISLO", Qt::FontRole).value<QFont>().bold()) << "the main item";
    // The main item stands out by weight alone; a valid background here would make it look like
    // one of its linked items.
    EXPECT_FALSE(barva(0, "CISLO", Qt::BackgroundRole).isValid());
    // Link types 2 and 5 share one colour, and it is checked on the name as well as on the item
    // number.
    EXPECT_EQ(barva(1, "NAZEV", Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 198, 255));
    EXPECT_EQ(barva(2, "CISLO", Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 198, 255));
    EXPECT_EQ(barva(1, "NAZEV", Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    EXPECT_FALSE(barva(3, "CISLO", Qt::BackgroundRole).isValid());
    // Only the unit's cell is coloured: the item number of the same line has no background, and a
    // unit equal to the card's gets none.
    EXPECT_EQ(barva(3, "MJ", Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 203, 230)) << "a box where the card counts pieces";
    EXPECT_FALSE(barva(0, "MJ", Qt::BackgroundRole).isValid());
    // the link types 3, 4, 6 and 7 on their own colour, the others on the linked lines'
    for (const char* typ : {"1", "2", "3", "4", "6", "7", "8", "9"}) {
        // The rule is called directly, so the remaining types need no rows in the database. Both
        // units are the same, which keeps the colour of a foreign unit out of the result.
        const bool vlastni = QByteArray("3467").contains(typ);
        EXPECT_EQ(stock::objednavky::BarvaRadkuObjednavky(u("POPIS"), u(typ), u("ks"), u("ks")).pozadi,
                  vlastni ? QColor(164, 255, 255) : QColor(255, 198, 255)) << typ;
    }
}

} // namespace objednavky_uzivatel_barvy_test
