// The turnover rate of the stock without its window: one row per item over
// its cards, the movements of the period by kind and type, the rate and its
// band, the least balance, the groups and the marked cards.
#include <gtest/gtest.h>
#include <QSet>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/obratkovost.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace obratkovost_test {

// Reads the literals as UTF-8, so texts with Czech letters survive whatever the local encoding.
QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// Adds one item at price 10. A quote is doubled only in stat3, so stat2 and the number must come
// without one: "Z'" goes into the statement as 'Z'''.
void polozka(const char* cislo, const char* stat2 = "", const char* stat3 = "")
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, STAT2, STAT3) values ('%1', 'ZBOZI %1', 'Popis', 'ks', '01', '1', '2', 10, '%2', '%3')")
               .arg(u(cislo), u(stat2), u(stat3).replace(QLatin1Char('\''), u("''"))));
}
// The quantity comes as text and enters the statement as typed, so "20.01" suffers no binary
// rounding. The value is ten times the quantity, in line with the item's price of 10.
void karta(int sklad, const char* cislo, const char* mnoz)
{
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (%1, '%2', 'ZBOZI %2', 'ks', %3, %3 * 10)")
               .arg(sklad)
               .arg(u(cislo), u(mnoz)));
}
// Raised before each insert and never reset, so each movement gets a document number of its own
// and RADEK can stay 1.
int64_t g_doklad = 800000;
// The date is counted back from the database's CURRENT_DATE, while volby() counts from
// programtime::today(). The ages used keep well clear of the far edge of the 30-day period: at
// most 5 days inside it, 40 outside.
void pohyb(int sklad, const char* cislo, int predDny, const char* typdp, int druhdp, const char* mnoz)
{
    proved(u("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, DATUM, SKLAD, CISLO, NAZEV, MNOZ, CENA, KC, BS)"
             " values (%1, 1, '51', '%2', %3, CURRENT_DATE - %4, %5, '%6', 'ZBOZI', %7, 10, %7 * 10, 'N')")
               .arg(++g_doklad)
               .arg(u(typdp))
               .arg(druhdp)
               .arg(predDny)
               .arg(sklad)
               .arg(u(cislo), u(mnoz)));
}

// Sets nothing but the two dates, 30 days apart. Every other choice keeps its default, so a test
// changes just the entry it is about.
stock::VolbyObratkovosti volby()
{
    stock::VolbyObratkovosti v;
    v.datum2 = programtime::today();
    v.datum1 = v.datum2.addDays(-30);
    return v;
}

// "warehouse item balance sales rate" per row.
QStringList vyhodnot(const stock::VolbyObratkovosti& v, const QSet<QString>& oznacene = {})
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    MemTable t(u("DatA81"));
    stock::NaplnObratkovost(tr, v, oznacene, t);
    QStringList r;
    const auto c = [&](const char* n) { return t.FieldByName(u(n)).AsCurrency().toString(2); };
    for (t.First(); !t.Eof(); t.Next())
        r << t.FieldByName(u("SKLAD")).AsString() + u(" ") + t.FieldByName(u("CISLO")).AsString().trimmed() + u(" ") + c("ZUST")
                 + u(" ") + c("PRODEJ") + u(" ") + c("OBRATPROC");
    return r;
}

// Item A adds its cards 4 + 6 = 10 and sells 5, hence 50.00 %. Its row carries warehouse 3, the
// higher of the two, although the sale was made in warehouse 1.
TEST(Obratkovost, OneRowPerItemWithItsSalesAsAPercentageOfItsStock)
{
    testsupport::UzivatelskyProgram p;
    polozka("A");
    karta(1, "A", "4");
    karta(3, "A", "6");
    pohyb(1, "A", 5, "PR", 2, "5");
    pohyb(1, "A", 5, "SP", 3, "7");     // an issue, not a sale
    pohyb(1, "A", 40, "PR", 2, "50");   // before the period
    pohyb(3, "A", 2, "NA", 1, "2");
    polozka("B");
    karta(1, "B", "100");
    pohyb(1, "B", 1, "PR", 2, "20.01");
    polozka("C");
    karta(1, "C", "100");
    pohyb(1, "C", 1, "PR", 2, "20");
    polozka("NULA");
    // Two cards, at 0 and at -3, that stay out of the default result in spite of a sale of 9.
    karta(1, "NULA", "0");
    karta(2, "NULA", "-3");
    pohyb(1, "NULA", 1, "PR", 2, "9");
    stock::VolbyObratkovosti v = volby();
    EXPECT_EQ(vyhodnot(v), (QStringList{u("3 A 10.00 5.00 50.00"), u("1 B 100.00 20.01 20.01"), u("1 C 100.00 20.00 20.00")}));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        MemTable t(u("DatA81"));
        stock::NaplnObratkovost(tr, v, {}, t);
        t.First();
        EXPECT_EQ(t.FieldByName(u("PRIJEM")).AsCurrency(), Currency::fromInt(2));
        // The 5 sold and the 7 of type SP are both issues, 12 together; only the 5 is in PRODEJ.
        // The 50 issued 40 days ago is in neither.
        EXPECT_EQ(t.FieldByName(u("VYDEJ")).AsCurrency(), Currency::fromInt(12));
        EXPECT_EQ(t.FieldByName(u("NAKUP")).AsCurrency(), Currency::fromInt(2));
        // The stock value is summed over both cards: 4 * 10 + 6 * 10.
        EXPECT_EQ(t.FieldByName(u("KZUST")).AsCurrency(), Currency::fromInt(100));
        EXPECT_EQ(t.FieldByName(u("POCETDNU")).AsInteger(), 30);
    }
    // The band: 20 removes 20.00 and keeps 20.01; a maximum of 50 removes 50.00.
    v.obratPmin = Currency::fromInt(20);
    EXPECT_EQ(vyhodnot(v), (QStringList{u("3 A 10.00 5.00 50.00"), u("1 B 100.00 20.01 20.01")}));
    v.obratPmax = Currency::fromInt(50);
    EXPECT_EQ(vyhodnot(v), (QStringList{u("1 B 100.00 20.01 20.01")}));
    // A least balance of 0 takes the cards at zero, never those below.
    v = volby();
    v.zustMin = Currency();
    // NULA joins A, B and C. Its row shows warehouse 1 and balance 0.00, so the card at -3 was
    // dropped before the cards were summed. With no stock to divide by, the rate is 0.00.
    EXPECT_EQ(vyhodnot(v).size(), 4);
    EXPECT_TRUE(vyhodnot(v).contains(u("1 NULA 0.00 9.00 0.00")));
    // The sales types as typed; one warehouse alone.
    v = volby();
    // The typed types replace the default ones: 5 + 7 = 12 on a stock of 10 gives 120.00.
    v.typDP2 = u("PR,SP");
    EXPECT_EQ(vyhodnot(v).value(0), u("3 A 10.00 12.00 120.00"));
    v = volby();
    // With the second warehouse empty only warehouse 3 counts, for cards and movements alike: A
    // keeps its 6 pieces there, and its sales in warehouse 1 are gone.
    v.sklad1 = u("3");
    EXPECT_EQ(vyhodnot(v), (QStringList{u("3 A 6.00 0.00 0.00")}));
    // The marked cards by the row's warehouse: the highest of the item's cards.
    v = volby();
    v.jenOznacene = true;
    // A key is the warehouse, "++" and the item number. Card 1++A exists, but the row of A stands
    // under warehouse 3, so marking it selects nothing.
    EXPECT_TRUE(vyhodnot(v, {u("1++A")}).isEmpty());
    EXPECT_EQ(vyhodnot(v, {u("3++A")}), (QStringList{u("3 A 10.00 5.00 50.00")}));
    // A period that ends before it starts: its days, and no movement in it.
    v = volby();
    std::swap(v.datum1, v.datum2);
    EXPECT_EQ(stock::DnyObratkovosti(v), 30);
    EXPECT_EQ(vyhodnot(v).value(0), u("3 A 10.00 0.00 0.00"));
}

TEST(Obratkovost, AGroupTestsItsOwnColumnAndTheItemNumberIsExact)
{
    testsupport::UzivatelskyProgram p;
    polozka("G1", "", "X");
    polozka("G2", "Y", "");
    polozka("G10", "", "Z'");
    for (const char* c : {"G1", "G2", "G10"}) karta(1, c, "1");
    stock::VolbyObratkovosti v = volby();
    // Lower case and the space after the comma do not matter, and the quote is part of the code.
    // G2 has its code in STAT2 and so is not tested by this list.
    v.stat3 = u("x, z'");
    EXPECT_EQ(vyhodnot(v), (QStringList{u("1 G1 1.00 0.00 0.00"), u("1 G10 1.00 0.00 0.00")}));
    v = volby();
    // G10 starts with G1 too, so a comparison by prefix would return two rows here.
    v.cislo1 = u("g1");
    EXPECT_EQ(vyhodnot(v), (QStringList{u("1 G1 1.00 0.00 0.00")}));
    v.cislo1 = QString(100, QLatin1Char('G'));
    EXPECT_TRUE(vyhodnot(v).isEmpty());
}

TEST(Obratkovost, ChoicesThatAreNoneAreRefused)
{
    struct Pripad {
        const char *s1, *s2;
        // An empty optional leaves the default limit in place, which differs from entering 0.
        std::optional<int> pmin, pmax;
        bool platny;
    };
    // The first case is valid although its maximum 0 is below its minimum 20: a maximum of 0 does
    // not count as a limit. With 50 and 20 the same order is refused.
    const Pripad pripady[] = {
        {"1", "3", 20, 0, true},           {"999", "1", {}, {}, false}, {"x", "", {}, {}, false},
        {"", "", -1, {}, false},          {"", "", {}, -5, false},     {"", "", 50, 20, false},
        {"", "", {}, {}, true},
    };
    for (const Pripad& c : pripady) {
        stock::VolbyObratkovosti v = volby();
        v.sklad1 = u(c.s1);
        v.sklad2 = u(c.s2);
        if (c.pmin) v.obratPmin = Currency::fromInt(*c.pmin);
        if (c.pmax) v.obratPmax = Currency::fromInt(*c.pmax);
        EXPECT_EQ(stock::KontrolaObratkovosti(v).isEmpty(), c.platny) << c.s1 << "-" << c.s2;
    }
    // Differs from volby() only in the missing dates, so they alone cause the refusal.
    stock::VolbyObratkovosti v;
    EXPECT_FALSE(stock::KontrolaObratkovosti(v).isEmpty());
}

}   // namespace obratkovost_test
