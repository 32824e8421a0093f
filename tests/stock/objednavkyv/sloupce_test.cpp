// The line grid of the order entry as a user sees it: where the firm orders
// by the replenishment proposal the unit's column shows the line's supplier
// under "Dodavatel"; the quantity is bold blue; the partial order's framework
// quantities show only when "Druh objednávky" is "Dílčí".
#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QFont>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::ModalniSkript;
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

// "Oprava dodav.cen" of the supplier-choice mode: the suppliers' data of the
// current line's item in their dialog.
TEST(SloupceRadkuV, TheSuppliersDataOfTheLinesItemAreCorrectedFromTheEntry)
{
    UzivatelskyProgram p;
    struct Volba {
        Volba() { Volby.NavrhZasob = true; }
        ~Volba() { Volby.NavrhZasob = false; }
    } volba;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('KOLO', 'Kolo', 'horské', 'ks', '2')"));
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
    l.FieldByName(QStringLiteral("NAZEV")).setAsString(u("Kolo"));
    l.Post();
    QPushButton* oprava = k->FrameSF5->btnB3;
    ASSERT_TRUE(oprava);
    EXPECT_EQ(oprava->text(), u("Oprava dodav.cen"));
    EXPECT_FALSE(oprava->isEnabled());
    klikni(k->FrameSF5->btnB2);
    zpracuj();
    ASSERT_TRUE(oprava->isEnabled());
    QString titulek;
    {
        ModalniSkript s;
        s.pak([&titulek](QWidget* w) {
            titulek = w->windowTitle();
            UzivatelskyProgram::klavesa(Qt::Key_Escape);
        });
        klikni(oprava);
        zpracuj();
    }
    EXPECT_TRUE(titulek.startsWith(u("Opravy dodavatelských údajů - položka: KOLO"))) << titulek.toStdString();
    // the next entry starts in the line entry again
    klikni(k->btnZrusit);
    zpracuj();
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->FrameSF5->btnB2->text(), u("Výběr dodavatele"));
    EXPECT_FALSE(oprava->isEnabled());
    klikni(k->FrameSF5->btnB2);
    EXPECT_TRUE(oprava->isEnabled());
}

} // namespace objednavkyv_sloupce_test
