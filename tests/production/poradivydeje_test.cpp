// The issue-order list of the production orders over the firm database of a
// fresh installation: the material priced from the main store's card or the
// item, the wages from their wage items, the issue order from InfoA or Stat2,
// several orders summed by item with the highest value found.
#include "production/poradivydeje.h"
#include "shared/firmatest.h"

namespace {

Currency mnPV(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct PoradiVydejeTest : firmatest::FirmaTest {
    void prikaz(const char* vp, std::initializer_list<std::tuple<const char*, const char*, const char*>> radky)
    {
        proved("insert into V046 (CISLOVP, NAZEV, MNOZSTVI, TERMIN) values (:V, :V, 1, '20.12.2026')",
               [&](db::Query& q) { q.ParamByName("V").setString(QString::fromLatin1(vp)); });
        for (const auto& [skup, cislo, mnoz] : radky)
            proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ) values (:V, :S, :C, :C, 'ks', :M)", [&](db::Query& q) {
                q.ParamByName("V").setString(QString::fromLatin1(vp));
                q.ParamByName("S").setString(QString::fromLatin1(skup));
                q.ParamByName("C").setString(QString::fromLatin1(cislo));
                q.ParamByName("M").setCurrency(mnPV(mnoz));
            });
    }
    void polozka(const char* cislo, const char* cena, const char* stat2, const char* infoA)
    {
        proved("insert into S010 (CISLO, NAZEV, MJ, CENA, STAT2, INFOA) values (:C, :C, 'ks', :P, :S, :I)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("P").setCurrency(mnPV(cena));
            q.ParamByName("S").setString(QString::fromLatin1(stat2));
            q.ParamByName("I").setString(QString::fromLatin1(infoA));
        });
    }
    void karta(const char* cislo, int sklad, const char* cena, const char* prumer)
    {
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA, POSLPRUMC) values (:K, :C, :C, 'ks', :P, :R)", [&](db::Query& q) {
            q.ParamByName("K").setInteger(sklad);
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("P").setCurrency(mnPV(cena));
            q.ParamByName("R").setCurrency(mnPV(prumer));
        });
    }
    void mzda(const char* cislo, const char* cena, int poradi)
    {
        proved("insert into VC05 (CISLO, NAZEV, POPIS, MJ, CENA, PORADI) values (:C, :C, :C, 'hod', :P, :O)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("P").setCurrency(mnPV(cena));
            q.ParamByName("O").setInteger(poradi);
        });
    }
    QStringList seznam(const QStringList& prikazy, bool podleInfoA)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        QStringList t;
        for (const poradivydeje::RadekPoradi& r : poradivydeje::RadkyPoradi(tr, prikazy, podleInfoA))
            t << QStringList{r.cisloVP, QString::number(r.poradi), r.skup, r.cislo, r.mnoz.toString(2), r.cena.toString(2),
                             r.kcMat.toString(2), r.kcMzd.toString(2)}
                     .join('|');
        return t;
    }
};

} // namespace

TEST(PoradiVydeje, AnIssueOrderThatIsNoNumberIsZero)
{
    for (const auto& [text, cislo] : {std::pair{"12", 12}, {" 7 ", 7}, {"", 0}, {"A1", 0}, {"1,5", 0}, {"-3", -3}})
        EXPECT_EQ(poradivydeje::CisloPoradi(QString::fromLatin1(text)), cislo) << text;
}

// A card's average price goes first, then its price, then the item's; a card of store 2 counts nothing.
// Wage item 123 sorts before 1234 (both on day 5); group A and a zero quantity stay out; amounts per line to hellers.
TEST_F(PoradiVydejeTest, OneOrderLineByLineInItsIssueOrder)
{
    polozka("PRUMER", "9", "3", "1");
    karta("PRUMER", 1, "8", "7,125");
    polozka("KARTA", "9", "1", "3");
    karta("KARTA", 1, "8", "0");
    polozka("POLOZKA", "9", "x", "2");
    karta("POLOZKA", 2, "8", "7");
    mzda("123", "350", 5);
    mzda("1234", "200", 5);
    prikaz("VP1", {{"1", "PRUMER", "2"}, {"1", "KARTA", "1"}, {"1", "POLOZKA", "0,5"}, {"9", "1234", "0,25"},
                   {"9", "123", "1,5"}, {"A", "KARTA", "4"}, {"1", "KARTA2", "0"}});
    EXPECT_EQ(seznam({"VP1"}, false), (QStringList{"VP1|0|1|POLOZKA|0.50|9.00|4.50|0.00", "VP1|1|1|KARTA|1.00|8.00|8.00|0.00",
                                                   "VP1|3|1|PRUMER|2.00|7.13|14.25|0.00", "VP1|5|9| 123|1.50|350.00|0.00|525.00",
                                                   "VP1|5|9|1234|0.25|200.00|0.00|50.00"}));
    EXPECT_EQ(seznam({"VP1"}, true).mid(0, 3), (QStringList{"VP1|1|1|PRUMER|2.00|7.13|14.25|0.00",
                                                            "VP1|2|1|POLOZKA|0.50|9.00|4.50|0.00",
                                                            "VP1|3|1|KARTA|1.00|8.00|8.00|0.00"}));
    EXPECT_TRUE(seznam({"NENI"}, false).isEmpty());
}

// Two orders: each item once over both, its quantity summed and its highest price; no order on the rows
// (a wage item of three characters with its blank).
TEST_F(PoradiVydejeTest, MarkedOrdersAreSummedByGroupAndItem)
{
    polozka("M", "10", "1", "1");
    mzda("REZ", "100", 2);
    prikaz("VP1", {{"1", "M", "2"}, {"9", "REZ", "1"}});
    prikaz("VP2", {{"1", "M", "3"}, {"9", "REZ", "0,5"}});
    EXPECT_EQ(seznam({"VP1", "VP2"}, false), (QStringList{"|1|1|M|5.00|10.00|50.00|0.00", "|2|9| REZ|1.50|100.00|0.00|150.00"}));
}
