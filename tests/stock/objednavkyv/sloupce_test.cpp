// The line grid of the order entry as a user sees it: where the firm orders
// by the replenishment proposal the unit's column shows the line's supplier
// under "Dodavatel"; the quantity is bold blue; the partial order's framework
// quantities show only when "Druh objednávky" is "Dílčí".
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFont>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "stock/objednavkyv/forms32.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_sloupce_test {

using namespace cesta;

TEST(SloupceRadkuV, TheLineGridShowsTheSupplierAndTheColumnsOfTheOrdersKind)
{
    UzivatelskyProgram p;
    struct Volba {
        Volba() { Volby.NavrhZasob = true; }
        ~Volba() { Volby.NavrhZasob = false; }
    } volba;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    MemTable& l = k->pamet.S244;
    l.Append();
    l.FieldByName(QStringLiteral("CISLO")).setAsString(u("KOLO"));
    l.FieldByName(QStringLiteral("MJ")).setAsString(u("ks"));
    l.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(u("Delta s.r.o."));
    l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(3));
    l.Post();
    zpracuj();
    MemTableModel* m = k->FrameSF5->DataSourceA2;
    QTableView* g = k->FrameSF5->DBGridA2;
    const int mj = m->columnOf(u("MJ"));
    const int mnoz = m->columnOf(u("MNOZ"));
    ASSERT_GE(mj, 0);
    ASSERT_GE(mnoz, 0);
    EXPECT_EQ(m->headerData(mj, Qt::Horizontal).toString(), u("Dodavatel"));
    EXPECT_EQ(m->data(m->index(0, mj)).toString(), u("Delta s.r.o."));
    EXPECT_TRUE(m->data(m->index(0, mnoz), Qt::FontRole).value<QFont>().bold());
    const int obj = m->columnOf(u("MNOZOBJ"));
    if (obj >= 0) {
        EXPECT_TRUE(g->isColumnHidden(obj));
        k->ComboBoxDruhObj->setCurrentIndex(2);
        EXPECT_FALSE(g->isColumnHidden(obj));
        k->ComboBoxDruhObj->setCurrentIndex(0);
        EXPECT_TRUE(g->isColumnHidden(obj));
    }
    const int carkod = m->columnOf(u("CARKOD"));
    if (carkod >= 0) EXPECT_TRUE(g->isColumnHidden(carkod));
}

} // namespace objednavkyv_sloupce_test
