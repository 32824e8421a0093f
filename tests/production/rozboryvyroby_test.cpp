// The analyses of the production orders over the firm database of a fresh
// installation: the product receipts against their orders' material and
// wages, the material issue of a warehouse over days and the products on
// stock; the ranges that cannot be.
#include "production/rozboryvyroby.h"
#include "shared/firmatest.h"

namespace {

Currency kcRoz(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }
QDate denRoz(int d, int m, int y = 2026) { return QDate(y, m, d); }

struct RozboryTest : firmatest::FirmaTest {
    int radek_ = 0;
    void doklad(int64_t doklad, const char* mena, const char* kurz)
    {
        proved("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, MENA, KURZ, OBDOBI) values (:D, '51', '2026-12-01', 'Výroba', :M, :K, '202612')",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("M").setString(QString::fromLatin1(mena));
                   q.ParamByName("K").setCurrency(kcRoz(kurz));
               });
    }
    // A stock line outside the cards (no movement kind that counts on them).
    void pohyb(int64_t doklad, const char* typ, int sklad, const char* cislo, const QDate& datum, const char* mnoz,
               const char* kcRadku, const char* pcena = "0", const char* vs = "", const char* bs = "N")
    {
        proved("insert into S022 (DOKLAD, RADEK, DATUM, TYPDP, BS, SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, KC, PORIZNAK, PCENA,"
               " VARSYMOBJ, ZAKAZKA) values (:D, :R, :DAT, :T, :BS, :S, :C, :C, 'ks', :M, 0, :KC, 2, :PC, :VS, 1001)",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("R").setInteger(++radek_);
                   q.ParamByName("DAT").setDate(datum);
                   q.ParamByName("T").setString(QString::fromLatin1(typ));
                   q.ParamByName("BS").setString(QString::fromLatin1(bs));
                   q.ParamByName("S").setInteger(sklad);
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("M").setCurrency(kcRoz(mnoz));
                   q.ParamByName("KC").setCurrency(kcRoz(kcRadku));
                   q.ParamByName("PC").setCurrency(kcRoz(pcena));
                   q.ParamByName("VS").setString(QString::fromLatin1(vs));
               });
    }
    void karta(int sklad, const char* cislo, const char* mnoz, const char* nprijem = "0")
    {
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, NPRIJEM, CENA) values (:S, :C, :C, 'ks', :M, :N, 10)",
               [&](db::Query& q) {
                   q.ParamByName("S").setInteger(sklad);
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("M").setCurrency(kcRoz(mnoz));
                   q.ParamByName("N").setCurrency(kcRoz(nprijem));
               });
    }
    // The order STUL of job 1001: material still to issue 2 × 10 + 1 × 5 (group 3), wages 2 × 50.
    void prikaz()
    {
        proved("insert into V046 (CISLOVP, NAZEV, POPIS, ZAKAZKA, MNOZSTVI, TERMIN) values ('STUL', 'Stůl', 'Jídelní stůl', 1001, 2, '2026-12-20')");
        proved("insert into S010 (CISLO, NAZEV, MJ, CENA) values ('M', 'M', 'ks', 10)");
        proved("insert into S010 (CISLO, NAZEV, MJ, CENA) values ('X', 'X', 'ks', 5)");
        proved("insert into VC05 (CISLO, NAZEV, MJ, CENA) values ('W', 'Práce', 'hod', 50)");
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD) values ('STUL', 'A', 'M', 'M', 'ks', 3, 1)");
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD) values ('STUL', '3', 'X', 'X', 'ks', 1, 0)");
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD) values ('STUL', '9', 'W', 'W', 'hod', 2, 0)");
    }
    static QStringList text(const std::vector<rozboryvyroby::RadekVyhodnoceni>& v)
    {
        QStringList t;
        for (const auto& r : v)
            t << QStringList{QString::number(r.doklad), r.cislo, r.pKc.toString(2), r.kcMat.toString(2), r.kcMat2.toString(2),
                             r.kcMzdy.toString(2), r.kcRoz.toString(2)}.join('|');
        return t;
    }
};

} // namespace

// Two receipts of the product, one in a foreign currency: the whole order's material (issued since a month
// before the range plus still to issue, group 3 too) and wages on both lines; other warehouses, a cancelled
// line and issues before the month left out; the warehouse is a setting.
TEST_F(RozboryTest, TheReceiptsAreValuedAgainstTheirWholeOrder)
{
    prikaz();
    doklad(1, "CZK", "1");
    doklad(2, "EUR", "25,125");
    pohyb(1, "PR", 21, "STUL", denRoz(10, 12), "1", "0", "400");
    pohyb(2, "PR", 21, "STUL", denRoz(11, 12), "1", "0", "10,01");
    pohyb(1, "PR", 1, "STUL", denRoz(10, 12), "1", "0", "999");
    pohyb(1, "PR", 21, "STUL", denRoz(10, 12), "1", "0", "999", "", "S");
    pohyb(3, "SP", 1, "M", denRoz(5, 11), "1", "30", "0", "STUL");      // since a month before the range: counted
    pohyb(3, "SP", 1, "M", denRoz(31, 10), "1", "1000", "0", "STUL");   // before: not
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    rozboryvyroby::RozsahVyhodnoceni r;
    r.datum1 = denRoz(1, 12);
    r.datum2 = denRoz(31, 12);
    // material 30 + 2 issued + 25 to issue, wages 100
    EXPECT_EQ(text(rozboryvyroby::VyhodnoceniVyroby(tr, r)),
              (QStringList{"1|STUL|400.00|57.00|25.00|100.00|243.00", "2|STUL|251.50|57.00|25.00|100.00|94.50"}));
    r.sklad = 1;
    EXPECT_EQ(text(rozboryvyroby::VyhodnoceniVyroby(tr, r)), (QStringList{"1|STUL|999.00|57.00|25.00|100.00|842.00"}));
    r.sklad = 21;
    // the product range: starting with the first end alone, both ends a range
    struct Pripad { const char *c1, *c2, *z1, *z2; int radku; } pripady[] = {
        {"ST", "", "", "", 2}, {"STUL", "STUL", "", "", 2}, {"A", "B", "", "", 0}, {"SX", "", "", "", 0},
        {"", "", "1001", "1001", 2}, {"", "", "1002", "2000", 0},
        {"", "", "1001", "", 0},   // the empty second end of the jobs is 0
    };
    for (const Pripad& p : pripady) {
        r.cislo1 = QString::fromLatin1(p.c1);
        r.cislo2 = QString::fromLatin1(p.c2);
        r.zakazka1 = QString::fromLatin1(p.z1);
        r.zakazka2 = QString::fromLatin1(p.z2);
        EXPECT_EQ(int(rozboryvyroby::VyhodnoceniVyroby(tr, r).size()), p.radku) << p.c1 << "-" << p.c2 << " " << p.z1 << "-" << p.z2;
    }
}

TEST(Rozbory, RangesThatCannotBeAreRefused)
{
    struct Pripad { QDate d1, d2; const char *z1, *z2, *c1, *c2; bool chyba; } pripady[] = {
        {denRoz(1, 12), denRoz(31, 12), "", "", "", "", false},
        {denRoz(1, 12), denRoz(31, 12), "1", "9", "A", "B", false},
        {denRoz(31, 12), denRoz(1, 12), "", "", "", "", true},
        {QDate(), denRoz(1, 12), "", "", "", "", true},
        {denRoz(1, 12), denRoz(31, 12), "abc", "", "", "", true},
        {denRoz(1, 12), denRoz(31, 12), "9", "1", "", "", true},
        {denRoz(1, 12), denRoz(31, 12), "", "", "B", "A", true},
    };
    for (const Pripad& p : pripady) {
        rozboryvyroby::RozsahVyhodnoceni r;
        r.datum1 = p.d1;
        r.datum2 = p.d2;
        r.zakazka1 = QString::fromLatin1(p.z1);
        r.zakazka2 = QString::fromLatin1(p.z2);
        r.cislo1 = QString::fromLatin1(p.c1);
        r.cislo2 = QString::fromLatin1(p.c2);
        EXPECT_EQ(rozboryvyroby::ChybaRozsahu(r).has_value(), p.chyba) << p.z1 << p.z2 << p.c1 << p.c2;
    }
    EXPECT_EQ(rozboryvyroby::KonecRozboru(denRoz(1, 12)), denRoz(31, 12));
    EXPECT_EQ(rozboryvyroby::KonecRozboru(denRoz(15, 1)), denRoz(14, 2));
}

// The issue analysis of a warehouse: transfers in and consumption within the days, both ends inclusive;
// an item with a balance only, one with movements only; one without either and other warehouses left out.
TEST_F(RozboryTest, TheIssueOfAWarehouseOverDays)
{
    karta(4, "M", "5");
    karta(4, "N", "0");
    karta(4, "O", "0");
    karta(1, "P", "7");
    pohyb(1, "PP", 4, "N", denRoz(1, 12), "3", "0");
    pohyb(1, "SP", 4, "N", denRoz(31, 12), "2", "0");
    pohyb(1, "SP", 4, "N", denRoz(1, 1, 2027), "50", "0");
    pohyb(1, "SP", 4, "O", denRoz(30, 11), "50", "0");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    QStringList t;
    for (const auto& r : rozboryvyroby::RozborVydeje(tr, 4, denRoz(1, 12), denRoz(31, 12)))
        t << QStringList{r.cislo, r.zust.toString(0), r.prevod.toString(0), r.spotreba.toString(0)}.join('|');
    EXPECT_EQ(t, (QStringList{"M|5|0|0", "N|0|3|2"}));
}

// The products on stock: the actual balance (with receipts not yet priced), the order's job and deadline.
TEST_F(RozboryTest, TheProductsOnStockWithTheirOrders)
{
    prikaz();
    karta(1, "STUL", "2", "1");
    karta(1, "LAVICE", "0");
    karta(2, "STUL", "9");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto v = rozboryvyroby::StavVyrobku(tr, 1);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].cislo, "STUL");
    EXPECT_EQ(v[0].zustSkut, kcRoz("3"));
    EXPECT_EQ(v[0].zakazka, 1001);
    EXPECT_EQ(v[0].termin, denRoz(20, 12));
}

// The wage lines under the sets: an empty set still counted, an item of two sets under both, material lines
// of a wage item's number left out; the orders by marks, by a range, by the first number alone, by the list's
// current order; a job range with only its first end selects nothing.
TEST_F(RozboryTest, TheWageLinesUnderEverySetListingThem)
{
    proved("insert into VC05 (CISLO, NAZEV, MJ, CENA) values ('W1', 'Řezání', 'hod', 100)");
    proved("insert into VC05 (CISLO, NAZEV, MJ, CENA) values ('W2', 'Lakování', 'hod', 50)");
    proved("insert into VC09 (SESTAVA, POPIS, SEZNAM) values (10, 'Dílna', 'W1, W2')");
    proved("insert into VC09 (SESTAVA, POPIS, SEZNAM) values (20, 'Prázdná', '  ')");
    proved("insert into VC09 (SESTAVA, POPIS, SEZNAM) values (30, 'Lakovna', 'W2')");
    for (const char* vp : {"P1", "P2", "P3"}) {
        proved("insert into V046 (CISLOVP, NAZEV, POPIS, ZAKAZKA, MNOZSTVI) values (:V, 'Stůl', 'dub', 1001, 1)",
               [&](db::Query& q) { q.ParamByName("V").setString(QString::fromLatin1(vp)); });
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ) values (:V, '9', 'W1', 'W1', 'hod', 2)",
               [&](db::Query& q) { q.ParamByName("V").setString(QString::fromLatin1(vp)); });
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ) values (:V, '9', 'W2', 'W2', 'hod', 1.5)",
               [&](db::Query& q) { q.ParamByName("V").setString(QString::fromLatin1(vp)); });
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ) values (:V, 'A', 'W1', 'W1', 'ks', 9)",
               [&](db::Query& q) { q.ParamByName("V").setString(QString::fromLatin1(vp)); });
    }
    EXPECT_EQ(rozboryvyroby::PolozkySestavy(" W1 ,W2,, W3 "), (QStringList{"W1", "W2", "W3"}));
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    rozboryvyroby::VyberMezd v;
    v.aktualni = "P2";
    QStringList t;
    for (const auto& r : rozboryvyroby::MzdySestav(tr, v))
        t << QStringList{r.cisloVP, r.nazevVP, QString::number(r.radekS), QString::number(r.sestava), r.popisSestavy,
                         QString::number(r.radekP), r.cislo, r.mnoz.toString(1), r.kcMzdy.toString(2)}.join('|');
    EXPECT_EQ(t, (QStringList{"P2|Stůl dub|1|10|Dílna|1|W1|2.0|200.00", "P2|Stůl dub|1|10|Dílna|2|W2|1.5|75.00",
                              "P2|Stůl dub|3|30|Lakovna|1|W2|1.5|75.00"}));
    struct Pripad { QStringList oznacene; const char *c1, *c2, *z1, *z2; QStringList prikazy; } pripady[] = {
        {{"P1", "P3"}, "", "", "", "", {"P1", "P3"}},
        {{}, "P1", "P2", "", "", {"P1", "P2"}},
        {{}, "P", "", "", "", {}},
        {{}, "P3", "", "", "", {"P3"}},
        {{}, "", "", "1001", "1001", {"P2"}},
        {{}, "", "", "1001", "", {}},
    };
    for (const Pripad& p : pripady) {
        v.oznacene = p.oznacene;
        v.cislo1 = QString::fromLatin1(p.c1);
        v.cislo2 = QString::fromLatin1(p.c2);
        v.zakazka1 = QString::fromLatin1(p.z1);
        v.zakazka2 = QString::fromLatin1(p.z2);
        QStringList prikazy;
        for (const auto& r : rozboryvyroby::MzdySestav(tr, v))
            if (!prikazy.contains(r.cisloVP)) prikazy << r.cisloVP;
        EXPECT_EQ(prikazy, p.prikazy) << p.c1 << "-" << p.c2 << " " << p.z1 << "-" << p.z2;
    }
}
