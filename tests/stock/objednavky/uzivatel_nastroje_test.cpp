// The line tools of an order typed in "Sklady → Přijaté objednávky": the
// prices recalculated by a rate into the euro (the order written in euros),
// and the lines' pop-up: a cell copied and pasted into another line and into
// an empty order, multiple selection and sorting switched off and on.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include "documents/obchod/forms03.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/porizeni.h"
#include "support/prostredi.h"

namespace objednavky_uzivatel_nastroje_test {

using namespace cesta;
using namespace porizeni;

void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD, SK, DRUH, TYP1) values ('SROUB', 'SROUB', 'ks', '2', 250, 302.5, '30', '1', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD, SK, DRUH, TYP1) values ('MATICE', 'MATICE', 'ks', '2', 50, 60.5, '30', '1', '1')"));
}

int sloupecPole(QTableView* g, const char* pole)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->columnOf(QLatin1String(pole)) : -1;
}

// The right mouse button on a cell of the lines: the pop-up as it opens there.
QMenu* popup(TFormS31* k, int radek, const char* pole)
{
    QTableView* g = k->FrameSF5->DBGridA2;
    const int c = sloupecPole(g, pole);
    EXPECT_GE(c, 0) << pole;
    // An empty grid has no cell: the point is under the column's title.
    const int y = radek < g->model()->rowCount() ? g->rowViewportPosition(radek) + g->rowHeight(radek) / 2 : 5;
    const QPoint bod(g->columnViewportPosition(std::max(0, c)) + g->columnWidth(std::max(0, c)) / 2, y);
    QContextMenuEvent e(QContextMenuEvent::Mouse, bod, g->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(g->viewport(), &e);
    zpracuj();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(menu, k->PopupMenuS242);
    return menu;
}

void vyber(QMenu* menu, const char* jmeno)
{
    QAction* a = menu->findChild<QAction*>(QLatin1String(jmeno));
    ASSERT_TRUE(a) << jmeno;
    menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
    zpracuj();
}

// The lines' items and prices as the grid shows them, without moving in them
// (a line being typed stays so).
QStringList ceny(TFormS31* k)
{
    QStringList v;
    const MemTable& t = k->pamet.S242;
    const int c = t.fieldIndex(QStringLiteral("CISLO")), m = t.fieldIndex(QStringLiteral("PCENA"));
    for (int r = 0; r < t.shownRowCount(); ++r) {
        const QString cislo = t.shownValueAt(r, c).toString().trimmed();
        if (!cislo.isEmpty()) v << cislo + u("|") + t.shownValueAt(r, m).value<Currency>().toString(2);
    }
    return v;
}

TEST(UzivatelNastrojeObjednavky, PricesRecalculatedByARateAreWrittenInTheOrdersNewCurrency)
{
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = nova(p);
    ASSERT_TRUE(k);
    zakaznik(k, "Delta s.r.o.");
    klikni(k->FrameSF5->DBGridA2->viewport());
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "2"));
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "10"));
    ASSERT_EQ(ceny(k), (QStringList{u("SROUB|250.00"), u("MATICE|50.00")}));
    EXPECT_TRUE(k->FrameSF5->btnB4->isVisible());
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS03*>(w);
            ASSERT_TRUE(d);
            testsupport::pis(d->EditKurz, QStringLiteral("25"));
            d->ComboBoxMena->setEditable(true);
            d->ComboBoxMena->setEditText(QStringLiteral("EUR"));
            QTest::mouseClick(d->btnKurz, Qt::LeftButton);
        });
        klikni(k->FrameSF5->btnB4);
        zpracuj();
    }
    // 250 / 25 and 50 / 25, the order's currency the euro
    EXPECT_EQ(ceny(k), (QStringList{u("SROUB|10.00"), u("MATICE|2.00")}));
    EXPECT_EQ(k->pamet.S241.TextPole(QStringLiteral("MENA")).trimmed(), u("EUR"));
    p.odpovedi().clear();
    zapis(p, k);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MENA from S041")), QStringList{u("EUR")});
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, PCENA from S042 order by RADEK")),
              (QStringList{u("SROUB|2|10"), u("MATICE|10|2")}));
}

TEST(UzivatelNastrojeObjednavky, ACellCopiedIsPastedIntoAnotherLineAndIntoAnEmptyOrder)
{
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = nova(p);
    ASSERT_TRUE(k);
    // Pasted into an order without lines: a new line holding the text.
    QApplication::clipboard()->setText(u("SROUB"));
    QMenu* m = popup(k, 0, "CISLO");
    ASSERT_TRUE(m);
    EXPECT_EQ(k->mnuS242_1->text(), u("Povolit označení více řádků"));
    EXPECT_EQ(k->mnuS242_Trideni->text(), u("Zakázat třídění"));
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_Vlozit"));
    EXPECT_EQ(k->pamet.S242.state(), MemTable::State::Insert);
    EXPECT_EQ(k->pamet.S242.TextPole(QStringLiteral("CISLO")).trimmed(), u("SROUB"));
    k->pamet.S242.Cancel();
    zpracuj();

    zakaznik(k, "Delta s.r.o.");
    klikni(k->FrameSF5->DBGridA2->viewport());
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "7"));
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "1"));
    ASSERT_EQ(radkyPameti(k), (QStringList{u("SROUB|7"), u("MATICE|1")}));
    // The quantity of the first line copied, pasted over the second's.
    QApplication::clipboard()->clear();
    m = popup(k, 0, "MNOZ");
    ASSERT_TRUE(m);
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_Kopirovat"));
    EXPECT_EQ(Currency::parse(QApplication::clipboard()->text()).value_or(Currency()), Currency::fromInt(7)) << QApplication::clipboard()->text().toStdString();
    m = popup(k, 1, "MNOZ");
    ASSERT_TRUE(m);
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_Vlozit"));
    EXPECT_EQ(k->pamet.S242.state(), MemTable::State::Browse);
    EXPECT_EQ(radkyPameti(k), (QStringList{u("SROUB|7"), u("MATICE|7")}));
    // The line's total follows its new quantity.
    const MemTable& t = k->pamet.S242;
    EXPECT_EQ(t.shownValueAt(1, t.fieldIndex(QStringLiteral("CENACELK"))).value<Currency>().toString(2), u("350.00"));
    // A text that is no quantity leaves the line as it was.
    QApplication::clipboard()->setText(u("sedm"));
    m = popup(k, 1, "MNOZ");
    ASSERT_TRUE(m);
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_Vlozit"));
    EXPECT_EQ(radkyPameti(k), (QStringList{u("SROUB|7"), u("MATICE|7")}));
    EXPECT_EQ(k->pamet.S242.state(), MemTable::State::Browse);
    klikni(k->btnZrusit);
    zpracuj();
}

TEST(UzivatelNastrojeObjednavky, MultipleSelectionAndSortingAreSwitchedFromThePopup)
{
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = nova(p);
    ASSERT_TRUE(k);
    zakaznik(k, "Delta s.r.o.");
    klikni(k->FrameSF5->DBGridA2->viewport());
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "2"));
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "1"));
    QTableView* g = k->FrameSF5->DBGridA2;
    QMenu* m = popup(k, 0, "CISLO");
    ASSERT_TRUE(m);
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_1"));
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::ExtendedSelection);
    m = popup(k, 0, "CISLO");
    ASSERT_TRUE(m);
    EXPECT_EQ(k->mnuS242_1->text(), u("Zakázat označení více řádků"));
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_1"));
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::SingleSelection);

    // Sorting off: a title click keeps the lines in their order.
    m = popup(k, 0, "CISLO");
    ASSERT_TRUE(m);
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_Trideni"));
    const int c = sloupecPole(g, "CISLO");
    ASSERT_GE(c, 0);
    const auto klikTitulku = [&] {
        QHeaderView* h = g->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
        zpracuj();
    };
    klikTitulku();
    EXPECT_EQ(radkyPameti(k), (QStringList{u("SROUB|2"), u("MATICE|1")}));
    m = popup(k, 0, "CISLO");
    ASSERT_TRUE(m);
    EXPECT_EQ(k->mnuS242_Trideni->text(), u("Povolit třídění"));
    ASSERT_NO_FATAL_FAILURE(vyber(m, "mnuS242_Trideni"));
    // On again: sorted by the item number.
    klikTitulku();
    EXPECT_EQ(radkyPameti(k), (QStringList{u("MATICE|1"), u("SROUB|2")}));
    klikni(k->btnZrusit);
    zpracuj();
}

} // namespace objednavky_uzivatel_nastroje_test
