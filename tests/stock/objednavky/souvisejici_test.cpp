// The linked items an order line brings with it: the quantity of each link
// type, a coefficient of 0, the link's warehouse, and a user typing a line
// of an item with links into a new order of "Sklady → Přijaté objednávky".
#include <gtest/gtest.h>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/cteni.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/souvisejicipolozky.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace souvisejici_test {

using namespace cesta;
using namespace stock::objednavky;
using testsupport::kc;

// Types 1, 3, 6 and 8 multiply the quantity by the coefficient (1.5 * 4 = 6); types 2, 4, 7 and 9
// divide by it (1 / 3 = 0.3333, to four decimals). A coefficient of 0 leaves the quantity as it
// is, 4 for types 1 and 2, so nothing is divided by zero. Type 5 gives 0.
TEST(SouvisejiciPolozky, TheQuantityOfEachLinkType)
{
    struct Pripad {
        const char *typ, *koef, *mnoz, *vysledek;
    };
    for (const Pripad& p : {Pripad{"2", "2", "4", "2"}, Pripad{"1", "2", "4", "8"}, Pripad{"1", "0", "4", "4"},
                            Pripad{"2", "0", "4", "4"}, Pripad{"3", "1.5", "4", "6"}, Pripad{"4", "3", "1", "0.3333"},
                            Pripad{"6", "2", "1", "2"}, Pripad{"7", "4", "2", "0.5"}, Pripad{"8", "2", "2", "4"},
                            Pripad{"9", "2", "3", "1.5"}, Pripad{"5", "2", "4", "0"}, Pripad{"", "2", "4", "0"}})
        EXPECT_EQ(MnozstviSouvisejici(QString::fromUtf8(p.typ), kc(p.koef), kc(p.mnoz)), kc(p.vysledek)) << p.typ << " " << p.koef;
}

// The field under the cursor, by which the test finds its way instead of by column numbers; empty
// when the grid has no MemTableModel.
QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

// Turns the setting on for one test. The old value is saved before the constructor body changes
// it, and the destructor puts it back even when an ASSERT leaves the test early.
struct AltPol {
    int16_t puvodni = TS001.ObjPAltPolR;
    AltPol() { TS001.ObjPAltPolR = 1; }
    ~AltPol() { TS001.ObjPAltPolR = puvodni; }
};

TEST(SouvisejiciPolozky, ALineOfAnItemWithLinksBringsItsLinkedLines)
{
    UzivatelskyProgram p;
    AltPol volba;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc')"));
    for (const char* c : {"KOLO", "DUSE", "VENTIL", "LEPENKA"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD) values ('%1', '%1', 'ks', '2', 10, 12.1)").arg(QLatin1String(c)));
    // Only KOLO gets a stock row; the linked items have none and their lines are still expected.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA, PCENAD) values (1, 'KOLO', 'KOLO', 'ks', 50, 10, 12.1)"));
    // two inner tubes a wheel, one valve per two wheels, a coefficient of 0, and a link kind orders never take
    proved(u("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF, SKLAD) values (1, 'KOLO', 'DUSE', '1', 2, 0)"));
    // Type 2 divides, so 4 wheels need 4 / 2 = 2 valves. The link names warehouse 3 and its line
    // goes there, while the link to DUSE with warehouse 0 takes warehouse 1 of the line typed.
    proved(u("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF, SKLAD) values (2, 'KOLO', 'VENTIL', '2', 2, 3)"));
    proved(u("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF, SKLAD) values (3, 'KOLO', 'LEPENKA', '5', 1, 0)"));
    // With a coefficient of 0 this link would give as many LEPENKA as DUSE, 8, so a missing
    // LEPENKA line shows that the links of a linked item are not followed.
    proved(u("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF, SKLAD) values (4, 'DUSE', 'LEPENKA', '1', 0, 0)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    {
        // In place before the customer is typed, because a modal window opened by the Tab would
        // otherwise wait for an answer. Return goes to the window's focused widget, or to the
        // window itself if none has the focus.
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    klikni(k->FrameSF5->DBGridA2->viewport());
    QTableView* g = k->FrameSF5->DBGridA2;
    if (sloupec(g) == QLatin1String("SKLAD")) {
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u("KOLO"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    // The limit of 20 makes a grid that never reaches the quantity fail at the check below instead
    // of looping for ever.
    for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
    UzivatelskyProgram::pis(u("4"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    QStringList radky;
    MemTable& r = k->pamet.S242;
    // Lines without an item number are passed over, so an empty line opened for further typing
    // does not count. Each text holds item, quantity, warehouse and TYPALTPOL, where "#" marks the
    // line typed and the others carry the type of their link.
    for (r.First(); !r.Eof(); r.Next())
        if (!r.FieldByName(u("CISLO")).AsString().trimmed().isEmpty())
            radky << r.FieldByName(u("CISLO")).AsString().trimmed() + u("|") + QString::number(r.FieldByName(u("MNOZ")).AsCurrency().toDouble()) +
                         u("|") + r.FieldByName(u("SKLAD")).AsString().trimmed() + u("|") + r.FieldByName(u("TYPALTPOL")).AsString().trimmed();
    // the linked tubes bring no lines of their own links
    EXPECT_EQ(radky, (QStringList{u("KOLO|4|1|#"), u("DUSE|8|1|1"), u("VENTIL|2|3|2")})) << zpravy(p).toStdString();
}

} // namespace souvisejici_test
