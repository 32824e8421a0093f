// The supplier-choice pricing of an order's lines: each line takes its item's
// supplier and that supplier's price in its own currency at its own rate
// (100 at 24,50 CZK/EUR is 4,08; at 22 CZK/USD 4,55), a price of 1 is none,
// a line the proposal did not mark keeps the order's supplier, a line no
// supplier has in stock is left without one.
#include <gtest/gtest.h>
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "stock/objednavkyv/cenydodv.h"
#include "stock/objednavkyv/zaznamobjednavkyv.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_cenydod_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

TEST(CenyDodavateluV, EachLineTakesItsSuppliersPriceAtItsCurrencysRate)
{
    UzivatelskyProgram p;
    proved(u("update or insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'euro', 24.5, 1) matching (KOD)"));
    proved(u("update or insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('USD', 'dolar', 22, 1) matching (KOD)"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, MENA) values (41, 'Euro GmbH', 'Euro GmbH', 'Wien', 'DOD', 'EUR')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, MENA) values (42, 'Dollar Inc', 'Dollar Inc', 'Boston', 'DOD', 'USD')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, MENA) values (43, 'Domácí s.r.o.', 'Domácí s.r.o.', 'Brno', 'DOD', 'CZK')"));
    const struct {
        const char* cislo;
        int dod;
        double cena3;
    } polozky[] = {{"A", 41, 100}, {"B", 42, 100}, {"C", 43, 1}, {"D", 43, 250}};
    for (const auto& x : polozky) {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CISDOD) values ('%1', 'Zboží %1', 'ks', '2', %2)").arg(QLatin1String(x.cislo)).arg(x.dod));
        proved(u("insert into S013 (CISLO, CISDOD, CENA3) values ('%1', %2, %3)").arg(QLatin1String(x.cislo)).arg(x.dod).arg(x.cena3));
    }
    nz::PametObjednavkyV m;
    nz::PripravPametV(m);
    MemTable& r = m.S244;
    r.Open();
    // A and B in stock at a supplier, C too but marked by the proposal with its own
    // supplier, D in nobody's stock; X no item the list knows
    const struct {
        const char* cislo;
        int jeStav, vyber;
        const char* poznamka3;
    } radky[] = {{"A", 1, 0, ""}, {"B", 1, 0, ""}, {"C", 1, 1, "Navržený"}, {"D", 0, 0, ""}, {"X", 1, 0, ""}};
    for (const auto& x : radky) {
        r.Append();
        r.FieldByName(u("CISLO")).setValue(QLatin1String(x.cislo));
        r.FieldByName(u("MNOZ")).setAsCurrency(Currency::fromInt(1));
        r.FieldByName(u("CENACM")).setAsCurrency(Currency::fromInt(7));
        r.FieldByName(u("JESTAV")).setValue(x.jeStav);
        r.FieldByName(u("VYBERCENROZ")).setValue(x.vyber);
        r.FieldByName(u("POZNAMKA3")).setValue(u(x.poznamka3));
        r.Post();
    }
    const int n = VCteniFirmy([&](db::Transaction& tr) { return nz::CenyDodavateluV(tr, r, u("Objednací s.r.o.")); });
    EXPECT_EQ(n, 3);
    QStringList vysledek;
    for (r.First(); !r.Eof(); r.Next())
        vysledek << r.TextPole(u("CISLO")).trimmed() + u("|") + r.FieldByName(u("POZNAMKA3")).AsString() + u("|")
                        + r.CastkaPole(u("CENACM")).toString(2);
    EXPECT_EQ(vysledek, (QStringList{u("A|Euro GmbH|4.08"), u("B|Dollar Inc|4.55"), u("C|Navržený|7.00"),
                                     u("D||250.00"), u("X|Objednací s.r.o.|7.00")}));
}

} // namespace objednavkyv_cenydod_test
