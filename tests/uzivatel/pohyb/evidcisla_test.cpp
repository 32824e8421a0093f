// The serial numbers of a line in "Sklady → Pohyb zásob" of a program started
// for the first time: an item kept by serial numbers goes from its quantity
// into the serial grid, F8 there proposes the next number after the greatest
// the item has in any warehouse (as numbers: "1000" after "999"), each number
// counts one piece and leaving the grid gives the line the numbers' count;
// an overlong number or an absurd quantity is told and not taken.
#include <gtest/gtest.h>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/evidcisla.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_evidcisla_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void televizor()
{
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYP2, TYPD, CENA, PCENA, PCENAD)"
             " values ('TV', 'TELEVIZOR', 'ks', '1', '30', '2', '2', 5000, 8000, 9680)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'TV', 'TELEVIZOR', 'ks', 0, 0, 5000, 8000, 9680)"));
}

bool vMrizce(QTableView* g)
{
    QWidget* f = UzivatelskyProgram::fokus();
    return f && (f == g || g->isAncestorOf(f));
}

// The serial numbers of the document's lines as "line quantity|number|quantity", whatever the grid shows.
QStringList evidCisla(TFormS21* o)
{
    QStringList r;
    MemTable& e = o->pamet.S096;
    const bool f = e.filtered();
    e.setFiltered(false);
    for (e.First(); !e.Eof(); e.Next())
        r << e.TextPole(QStringLiteral("EVCISLO")).trimmed() + u("|")
                 + QString::number(e.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toDouble());
    e.setFiltered(f);
    return r;
}

TFormS21* prijemka(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    EXPECT_EQ(o->stav.S003.Typ.str(), u("NA"));
    return o;
}

TEST(UzivatelEvidCislaPohybu, F8ProposesNumbersAfterTheStocksGreatestAndTheLineCountsThem)
{
    UzivatelskyProgram p;
    televizor();
    // Numbers of the item in two warehouses; as texts "999" would be the greatest.
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (2, 'TV', '999', 1)"));
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'TV', '1000', 1)"));
    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(radkypohybu::vezmiPolozku(o, u("tv"), u("1")));
    ASSERT_TRUE(vMrizce(o->DBGrid4)) << "the quantity goes on into the serial numbers";
    EXPECT_GT(o->DBGrid4->height(), 1);
    for (int i = 0; i < 3; ++i) {
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        // on along the row's columns to the next row
        for (int c = 0; c < 4; ++c) UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_TRUE(vMrizce(o->DBGrid4));
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    EXPECT_TRUE(vMrizce(o->DBGrid1));
    EXPECT_EQ(evidCisla(o), (QStringList{u("1001|1"), u("1002|1"), u("1003|1")}));
    EXPECT_EQ(o->pamet.S092.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), Currency::fromInt(3));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{stock::pohyb::TextNesouhlasiEvidCisla()});
}

TEST(UzivatelEvidCislaPohybu, AnOverlongNumberAndAnAbsurdQuantityAreToldAndNotTaken)
{
    UzivatelskyProgram p;
    televizor();
    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(radkypohybu::vezmiPolozku(o, u("tv"), u("1")));
    ASSERT_TRUE(vMrizce(o->DBGrid4));
    UzivatelskyProgram::pis(QString(30, QLatin1Char('7')));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{stock::pohyb::ChybaEvidCisla(QString(30, QLatin1Char('7')))});
    EXPECT_TRUE(o->pamet.S096.TextPole(QStringLiteral("EVCISLO")).trimmed().isEmpty());
    // the proposal then, and an absurd quantity typed for it
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    for (int c = 0; c < 3; ++c) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(o->DBGrid4->currentIndex().column(), 3);
    UzivatelskyProgram::pis(u("10000000000000"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Hodnota ve sloupci Množství je příliš velká !")});
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    EXPECT_EQ(evidCisla(o), QStringList{u("0001|1")});
    EXPECT_EQ(o->pamet.S092.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), Currency::fromInt(1));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// A barcode reader types the number through the Czech layout: the grid
// takes the digits the US layout gives; F8 over an open, empty cell editor
// proposes the next number into that row.
TEST(UzivatelEvidCislaPohybu, ANumberTypedThroughTheCzechLayoutTurnsDigitsAndF8WorksOverAnOpenEditor)
{
    UzivatelskyProgram p;
    televizor();
    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(radkypohybu::vezmiPolozku(o, u("tv"), u("1")));
    ASSERT_TRUE(vMrizce(o->DBGrid4));
    UzivatelskyProgram::pis(u("+ěščř"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(o->pamet.S096.TextPole(QStringLiteral("EVCISLO")).trimmed(), u("12345"));
    // on along the row to the next one, where the editor is opened empty
    for (int c = 0; c < 3; ++c) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(o->DBGrid4->currentIndex().column(), 0);
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_NE(UzivatelskyProgram::fokus(), o->DBGrid4) << "a cell editor is open";
    ASSERT_TRUE(vMrizce(o->DBGrid4));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    ASSERT_TRUE(vMrizce(o->DBGrid4));
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    EXPECT_EQ(evidCisla(o), (QStringList{u("12345|1"), u("12346|1")}));
    EXPECT_EQ(o->pamet.S092.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), Currency::fromInt(2));
}

} // namespace pohyb_evidcisla_uzivatel_test
