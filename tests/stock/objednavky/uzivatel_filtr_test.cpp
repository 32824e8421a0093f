// "Podle stavu" and "Podle původu" of "Sklady → Přijaté objednávky" as a
// user meets them: the open orders of this node only.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QTableView>
#include <QTest>
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "stock/objednavky/forms31.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_filtr_test {

using namespace cesta;

// The numbers of the orders the grid shows now, read through the dataset by making each row
// current in turn, so the current row is the last one afterwards. They are sorted as texts, which
// suits numbers of equal length and makes the comparison independent of the grid's order.
QStringList cislaSeznamu(TFormS31* k)
{
    QStringList r;
    for (int i = 0; i < k->DBGrid1->model()->rowCount(); ++i) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(i, 0));
        zpracuj();
        r << k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed();
    }
    r.sort();
    return r;
}

TEST(UzivatelFiltrObjednavek, OpenAndLocalLeaveOnlyTheOpenOrdersOfThisNode)
{
    UzivatelskyProgram p;
    // The program's own node is read and not assumed; uzel + 1 is then surely another one.
    const int uzel = TH002.Uzel;
    struct Obj {
        int cislo, uzel;
        bool vyrizena;
    };
    // Each pair of state and origin occurs once, so every setting of the two filters leaves a
    // different set of orders.
    for (const Obj& o : {Obj{801, uzel, false}, Obj{802, uzel, true}, Obj{803, uzel + 1, false}, Obj{804, uzel + 1, true}})
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, UZEL, DATVYRIZ, MENA) values"
                 " (%1, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', %2, %3, 'CZK')")
                   .arg(o.cislo)
                   .arg(o.uzel)
                   .arg(o.vyrizena ? u("'2026-12-15'") : u("null")));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->RadioGroupS31ABox->isEnabled());
    EXPECT_EQ(cislaSeznamu(k), (QStringList{u("801"), u("802"), u("803"), u("804")}));
    QTest::mouseClick(k->RadioGroupS31A->button(1), Qt::LeftButton);
    zpracuj();
    // Only the state is filtered so far: 803 is open but of another node, and drops out with the
    // next click.
    EXPECT_EQ(cislaSeznamu(k), (QStringList{u("801"), u("803")}));
    QTest::mouseClick(k->RadioGroupUzel->button(1), Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(cislaSeznamu(k), QStringList{u("801")});
    // back to all states: the local ones of both states
    QTest::mouseClick(k->RadioGroupS31A->button(0), Qt::LeftButton);
    zpracuj();
    // Returning the state to all must not reset the origin: 802, settled and local, comes back,
    // while 803 and 804 stay out.
    EXPECT_EQ(cislaSeznamu(k), (QStringList{u("801"), u("802")}));
}

// Under WMS the storekeeper's box offers every storekeeper of the items, all
// of them first; one chosen leaves the orders of items in their keeping.
TEST(UzivatelFiltrObjednavek, TheStorekeeperChosenLeavesTheOrdersOfTheirItems)
{
    UzivatelskyProgram p;
    struct Wms {
        // The default initializer runs before the constructor's body, so the former value is saved
        // before it is overwritten. The destructor puts the global option back even when an ASSERT
        // leaves the test early.
        bool puvodni = Volby.ObjWMS;
        Wms() { Volby.ObjWMS = true; }
        ~Wms() { Volby.ObjWMS = puvodni; }
    } wms;
    for (const char* c : {"SROUB|Novák", "KABEL|Dvořák", "LEPIDLO|"}) {
        // "LEPIDLO|" splits into two parts, the second empty, so x[1] exists for an item without a
        // storekeeper too.
        const QStringList x = u(c).split(u("|"));
        proved(u("insert into S010 (CISLO, NAZEV, MJ, INFO8) values ('%1', '%1', 'ks', '%2')").arg(x[0], x[1]));
    }
    for (const auto& [cislo, polozka] : {std::pair{811, "SROUB"}, std::pair{812, "KABEL"}, std::pair{813, "LEPIDLO"}}) {
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA) values (%1, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', 'CZK')").arg(cislo));
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, TYPD) values (%1, 1, 1, '%2', '%2', 'ks', 1, 10, '2')")
                   .arg(cislo)
                   .arg(QLatin1String(polozka)));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    QComboBox* c = k->ComboBoxSkladnik;
    ASSERT_TRUE(c->isVisible());
    QStringList polozky;
    for (int i = 0; i < c->count(); ++i) polozky << c->itemText(i);
    // The empty storekeeper of LEPIDLO makes no entry of its own, and the names are sorted and not
    // in the order of the inserts.
    EXPECT_EQ(polozky, (QStringList{u("Všechno"), u("Dvořák"), u("Novák")}));
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_EQ(c->maxVisibleItems(), 5);
    EXPECT_EQ(cislaSeznamu(k), (QStringList{u("811"), u("812"), u("813")}));
    c->setFocus();
    // From index 0 two steps down lead over "Dvořák" to "Novák".
    QTest::keyClick(c, Qt::Key_Down);
    QTest::keyClick(c, Qt::Key_Down);
    zpracuj();
    EXPECT_EQ(c->currentText(), u("Novák"));
    EXPECT_EQ(cislaSeznamu(k), QStringList{u("811")});
    QTest::keyClick(c, Qt::Key_Home);
    zpracuj();
    // The first entry lifts the filter, so 813, whose item has no storekeeper, is shown again.
    EXPECT_EQ(cislaSeznamu(k), (QStringList{u("811"), u("812"), u("813")}));
}

} // namespace objednavky_uzivatel_filtr_test
