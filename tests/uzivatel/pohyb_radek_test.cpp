// An item taken into the stock document as a user does it: its number typed
// into the picker's search edit with Enter, Enter in the picker grid, the
// quantity typed into the line of the lines grid; then what the lines grid
// shows and the window's lines table.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_radek_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void proved(const char* sql) { testsupport::proved(DataModule1->pFIBDBData, u(sql)); }

// The lines grid's cell of the line `radek` in the column of `pole`.
QString bunka(TFormS21* o, int radek, const char* pole)
{
    const int c = o->ModelS092->columnOf(QLatin1String(pole));
    if (c < 0) return QStringLiteral("<not shown>");
    return o->ModelS092->index(radek, c).data().toString().trimmed();
}

TEST(UzivatelPohybRadek, AnItemTypedPickedAndGivenAQuantityBecomesAPricedLine)
{
    UzivatelskyProgram p;
    // What the user wrote through the items book and the cards: one item on
    // stock in warehouse 1.
    proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
           " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 10, 12.1)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
           " values (1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7, 10, 12.1)");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR")) << o->stav.S003.Typ.str().toStdString();
    p.odpovedi().clear();

    napis(o->EditCislo, u("sroub"));
    ASSERT_EQ(o->vyber.RecordCount(), 1) << zpravy(p).toStdString();
    o->DBGrid2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid1);
    EXPECT_EQ(o->DBGrid1->currentIndex().column(), o->ModelS092->columnOf(QStringLiteral("MNOZ")));
    UzivatelskyProgram::pis(u("3"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();

    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
    ASSERT_EQ(r.RecordCount(), 1);
    r.First();
    EXPECT_EQ(bunka(o, 0, "CISLO"), u("SROUB"));
    EXPECT_EQ(r.TextPole(QStringLiteral("NAZEV")).trimmed(), u("ŠROUB M6"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(3));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), Currency::fromInt(10));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MZUST")), Currency::fromInt(50));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MPRUMCENA")), Currency::fromInt(7));
    EXPECT_EQ(r.TextPole(QStringLiteral("TYPDPH")).trimmed(), u("210"));
    EXPECT_GT(r.CastkaPole(QStringLiteral("SAZBADPH")), Currency());
    EXPECT_EQ(r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger(), 1);
    EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 1);
    // The partner of a new document has no dealer price: the user is told once.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR ! Dealerská cena je nulová - použije se běžná cena !")});
    EXPECT_FALSE(o->stav.ukazNulDC);
}

} // namespace pohyb_radek_uzivatel_test
