// "Aut.naplní položky" of a receipt: its lines linked to the open lines of
// the supplier's orders on a firm database from the template — the exact
// quantity first, the split in date or term order, the quantities one run
// gives shared by the lines of an item, the supplier's group, orders that
// never cover, a correction's linked lines, and nothing written.
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "stock/pohyb/pokrytiobjednavek.h"
#include "support/fixtures.h"

namespace {

struct PokrytiTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into H031 (CISLO, NAZEV, ZKRATKA, TRASA) values (901, 'DODAVATEL', null, 0)");
    }
    // An order `evid` of `datum` (term `termin`) to `firma` with one line `id` of `mnoz` pieces, `dodano` delivered.
    void objednavka(int evid, const char* datum, const char* termin, const char* firma, int id, const char* mnoz,
                    const char* dodano = "0", const char* druh = "", const char* vyrizeno = nullptr)
    {
        proved(QStringLiteral("insert into S043 (EVIDCIS, DATUM, TERMIN, NAZEVDO, DRUHOBJ, DATVYRIZ) values (%1, '%2', %3, '%4', '%5', %6)")
                   .arg(evid)
                   .arg(QLatin1String(datum), termin ? QStringLiteral("'%1'").arg(QLatin1String(termin)) : QStringLiteral("null"),
                        QLatin1String(firma), QLatin1String(druh),
                        vyrizeno ? QStringLiteral("'%1'").arg(QLatin1String(vyrizeno)) : QStringLiteral("null")));
        proved(QStringLiteral("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (%1, %2, 1, 1, 'SROUB', %3, %4)")
                   .arg(id)
                   .arg(evid)
                   .arg(QLatin1String(mnoz), QLatin1String(dodano)));
    }
    // Receipt lines of the item in these quantities; `obj` an order already linked.
    static void radky(MemTable& t, const QList<const char*>& mnozstvi, int64_t obj = 0)
    {
        t.clearFields();
        t.addField("CISLO", MemFieldType::String, 15);
        t.addField("MNOZ", MemFieldType::Currency);
        t.addField("CISLOOBJ", MemFieldType::LargeInt);
        t.addField("RADEKOBJ", MemFieldType::Integer);
        t.addField("POZNAMKA2", MemFieldType::String, 50);
        t.addField("VARSYMOBJ", MemFieldType::String, 30);
        t.Open();
        for (const char* m : mnozstvi) {
            t.Append();
            t.FieldByName("CISLO").setAsString(QStringLiteral("SROUB"));
            t.FieldByName("MNOZ").setAsCurrency(*Currency::parse(QLatin1String(m)));
            if (obj) t.FieldByName("CISLOOBJ").setAsInteger(obj);
            t.Post();
        }
    }
    // The lines as "quantity order/line-id note".
    static QStringList obsah(MemTable& t)
    {
        QStringList l;
        for (t.First(); !t.Eof(); t.Next())
            l << t.FieldByName("MNOZ").AsCurrency().toString(0) + QLatin1Char(' ') + t.FieldByName("CISLOOBJ").AsString()
                     + QLatin1Char('/') + t.FieldByName("RADEKOBJ").AsString() + QLatin1Char(' ')
                     + t.FieldByName("POZNAMKA2").AsString();
        return l;
    }
    QStringList pokryj(MemTable& t, int rozdel, int vyber = 0, const char* dodavatel = "DODAVATEL", bool oprava = false,
                       bool shift = false)
    {
        stock::pohyb::VolbyPokryti v;
        v.rozdel = rozdel;
        v.vyber = vyber;
        v.oprava = oprava;
        v.shift = shift;
        stock::pohyb::PokryjObjV(dm.pFIBDBData, t, QLatin1String(dodavatel), v);
        EXPECT_EQ(t.RecNo(), 1);
        return obsah(t);
    }
    QString dodanoCelkem()
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(tr, QStringLiteral("select cast(sum(MNOZDOD) as integer) from S044"));
        q.ExecQuery();
        return q.field(0).AsString();
    }
};

} // namespace

// A line of 10 with open lines of 4 (older) and 10: the exact 10 takes it;
// with 4 and 8 and splitting, 4 goes to the older order and 6 to the newer
// one (by order date; by term, the earlier term first); a route 999 firm or
// ObjVVyber 2 skips the exact pass.
TEST_F(PokrytiTest, TheExactQuantityFirstThenTheSplitInOrder)
{
    objednavka(1, "2026-01-10", nullptr, "DODAVATEL", 11, "4");
    objednavka(2, "2026-02-10", nullptr, "DODAVATEL", 21, "10");
    MemTable t(QStringLiteral("S092"));
    radky(t, {"10"});
    EXPECT_EQ(pokryj(t, 1), QStringList{"10 2/21 2/1"});
    radky(t, {"10"});
    EXPECT_EQ(pokryj(t, 1, 2), (QStringList{"4 1/11 1/1", "6 2/21 2/1"}));
    proved("update H031 set TRASA = 999 where CISLO = 901");
    radky(t, {"10"});
    EXPECT_EQ(pokryj(t, 1), (QStringList{"4 1/11 1/1", "6 2/21 2/1"}));
    proved("update H031 set TRASA = 0 where CISLO = 901");

    proved("update S044 set MNOZOBJ = 8 where ID = 21");
    radky(t, {"10", "3"});
    EXPECT_EQ(pokryj(t, 1), (QStringList{"4 1/11 1/1", "6 2/21 2/1", "2 2/21 2/1", "1 2/21 "}))
        << "the second line sees the 6 given to the first: 2 open are left, the rest stays linked without a line";
    // by term: the newer order is due first
    proved("update S043 set TERMIN = '2026-02-11' where EVIDCIS = 1");
    proved("update S043 set TERMIN = '2026-02-01' where EVIDCIS = 2");
    radky(t, {"10"});
    EXPECT_EQ(pokryj(t, 2), (QStringList{"8 2/21 2/1", "2 1/11 1/1"}));
    // no splitting: the whole line goes to the last order line used
    radky(t, {"10"});
    EXPECT_EQ(pokryj(t, 0), QStringList{"10 2/21 2/1"});
    EXPECT_EQ(dodanoCelkem(), "0") << "the cover writes nothing";
}

// Two lines of 4 and open lines of 4 and 4: each takes its own, the second
// seeing what the first took.
TEST_F(PokrytiTest, LinesOfOneItemSeeEachOthersQuantities)
{
    objednavka(1, "2026-01-10", nullptr, "DODAVATEL", 11, "4");
    objednavka(2, "2026-02-10", nullptr, "DODAVATEL", 21, "4");
    MemTable t(QStringLiteral("S092"));
    radky(t, {"4", "4", "4"});
    EXPECT_EQ(pokryj(t, 0), (QStringList{"4 1/11 1/1", "4 2/21 2/1", "4 / "}));
}

// The supplier's short code groups firms: an order to any of them covers; a
// framework order, a settled one and another supplier's never do; a
// correction keeps a linked line unless Shift is held.
TEST_F(PokrytiTest, TheGroupCoversAndSomeOrdersNever)
{
    proved("update H031 set ZKRATKA = 'GRP' where CISLO = 901");
    proved("insert into H031 (CISLO, NAZEV, ZKRATKA, TRASA) values (902, 'POBOCKA', 'GRP', 0)");
    proved("insert into H031 (CISLO, NAZEV, ZKRATKA, TRASA) values (903, 'JINY', null, 0)");
    objednavka(1, "2026-01-01", nullptr, "JINY", 11, "5");
    objednavka(2, "2026-01-02", nullptr, "POBOCKA", 21, "5", "0", "R");
    objednavka(3, "2026-01-03", nullptr, "POBOCKA", 31, "5", "0", "", "2026-01-20");
    objednavka(4, "2026-01-04", nullptr, "DODAVATEL", 41, "5", "5");
    objednavka(5, "2026-01-05", nullptr, "POBOCKA", 51, "5");
    MemTable t(QStringLiteral("S092"));
    radky(t, {"5"});
    EXPECT_EQ(pokryj(t, 1), QStringList{"5 5/51 5/1"});
    // a name with a quote is bound, never spliced
    proved("insert into H031 (CISLO, NAZEV, ZKRATKA, TRASA) values (904, 'O''NEIL', 'GRP', 0)");
    radky(t, {"5"});
    EXPECT_EQ(pokryj(t, 1), QStringList{"5 5/51 5/1"});

    radky(t, {"5"}, 77);
    EXPECT_EQ(pokryj(t, 1, 0, "DODAVATEL", true), QStringList{"5 77/ "});
    EXPECT_EQ(pokryj(t, 1, 0, "DODAVATEL", true, true), QStringList{"5 5/51 5/1"});
    EXPECT_EQ(dodanoCelkem(), "5");
}

// The order an imported line names (VARSYMOBJ, marked by EVIDX -1) is taken
// first for a supplier whose group has a firm of route 1, before the order of
// the exact quantity; a typed line, a supplier without a group or a reference
// that is no number go the usual way. With a route 9 firm in the group, an
// imported line without a reference takes that firm's orders and every other
// line the rest.
TEST_F(PokrytiTest, AnImportedLineTakesTheOrderItNamesFirst)
{
    objednavka(1, "2026-01-10", nullptr, "DODAVATEL", 11, "10");
    objednavka(2, "2026-02-10", nullptr, "DODAVATEL", 21, "4");
    objednavka(3, "2026-03-10", nullptr, "SKLAD9", 31, "4");
    struct Pripad {
        const char* jmeno;
        const char* zkratka;   // the supplier's short code (nullptr none)
        int trasa;             // the supplier's route
        bool skupina9;         // a route 9 firm in its group
        const char* odkaz;     // VARSYMOBJ of the line
        int evidX;
        const char* ocekavano;
    } pripady[] = {
        {"imported, naming order 1", "GRP", 1, false, "1", -1, "4 1/11 1/1"},
        {"typed with a reference", "GRP", 1, false, "1", 0, "4 2/21 2/1"},
        {"no group", nullptr, 1, false, "1", -1, "4 2/21 2/1"},
        {"no route 1 in the group", "GRP", 0, false, "1", -1, "4 2/21 2/1"},
        {"a reference that is no number", "GRP", 1, false, "FV-1", -1, "4 2/21 2/1"},
        {"an order the supplier has not", "GRP", 1, false, "3", -1, "4 2/21 2/1"},
        {"imported without a reference, route 9", "GRP", 0, true, "", -1, "4 3/31 3/1"},
        {"typed, route 9 in the group", "GRP", 0, true, "", 0, "4 2/21 2/1"},
        {"imported naming order 1, route 9 in the group", "GRP", 1, true, "1", -1, "4 1/11 1/1"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        proved(QStringLiteral("update H031 set ZKRATKA = %1, TRASA = %2 where CISLO = 901")
                   .arg(c.zkratka ? QStringLiteral("'%1'").arg(QLatin1String(c.zkratka)) : QStringLiteral("null"))
                   .arg(c.trasa));
        proved("delete from H031 where CISLO = 909");
        if (c.skupina9) proved("insert into H031 (CISLO, NAZEV, ZKRATKA, TRASA) values (909, 'SKLAD9', 'GRP', 9)");
        MemTable t(QStringLiteral("S092"));
        radky(t, {});
        t.Close();
        t.addField("EVIDX", MemFieldType::Integer);
        t.Open();
        t.Append();
        t.FieldByName("CISLO").setAsString(QStringLiteral("SROUB"));
        t.FieldByName("MNOZ").setAsCurrency(*Currency::parse(QStringLiteral("4")));
        t.FieldByName("VARSYMOBJ").setAsString(QLatin1String(c.odkaz));
        t.FieldByName("EVIDX").setAsInteger(c.evidX);
        t.Post();
        EXPECT_EQ(pokryj(t, 1), QStringList{QLatin1String(c.ocekavano)});
    }
    EXPECT_EQ(dodanoCelkem(), "0");
}
