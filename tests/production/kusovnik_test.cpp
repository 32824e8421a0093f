// The bill-of-materials explosion over real bills of materials of the firm database.
#include "production/kusovnik.h"
#include "shared/firmatest.h"

namespace {

Currency kk(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct KusovnikTest : firmatest::FirmaTest {
    void polozka(const QString& cislo, const char* typ1, const char* cena = "0", int ciskv = 0)
    {
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYP1, CENA, CISKV) values (:C, :C, :P, 'ks', :T, :CE, :KV)",
               [&](db::Query& q) {
                   q.ParamByName("C").setString(cislo);
                   q.ParamByName("P").setString(QStringLiteral("Popis ") + cislo);
                   q.ParamByName("T").setString(QString::fromLatin1(typ1));
                   q.ParamByName("CE").setCurrency(kk(cena));
                   q.ParamByName("KV").setInteger(ciskv);
               });
    }
    void radek(const QString& polvys, const char* typ, const QString& polniz, const char* mnoz, const char* ztraty = "0",
               const char* koef = "1", const char* skup = "", int poradi = 0, const char* postup = "")
    {
        proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP, PORADI, VYRPOSTUP)"
               " values (:V, :T, :N, 'ks', :M, :Z, :K, :S, :P, :VP)",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(polvys);
                   q.ParamByName("T").setString(QString::fromLatin1(typ));
                   q.ParamByName("N").setString(polniz);
                   q.ParamByName("M").setCurrency(kk(mnoz));
                   q.ParamByName("Z").setCurrency(kk(ztraty));
                   q.ParamByName("K").setCurrency(kk(koef));
                   q.ParamByName("S").setString(QString::fromLatin1(skup));
                   q.ParamByName("P").setInteger(poradi);
                   q.ParamByName("VP").setString(QString::fromLatin1(postup));
               });
    }
    void operace(const QString& cis, const char* mzda, const char* koef, const char* tcas = "0", const char* zariz = "")
    {
        proved("insert into V024 (CISOPER, NAZEV, CELMZDA, VYRKOEF, TCAS, ZARIZ) values (:C, :N, :M, :K, :T, :Z)",
               [&](db::Query& q) {
                   q.ParamByName("C").setString(cis);
                   q.ParamByName("N").setString(QStringLiteral("Operace ") + cis);
                   q.ParamByName("M").setCurrency(kk(mzda));
                   q.ParamByName("K").setCurrency(kk(koef));
                   q.ParamByName("T").setCurrency(kk(tcas));
                   q.ParamByName("Z").setString(QString::fromLatin1(zariz));
               });
    }

    // Explodes in a read transaction of its own.
    VysledekRozpisu rozpis(TRozpisKusovniku& r, const QString& cis, const char* mnoz, int iMax, int typVyp)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        return r.NaplnKusovnik(data, cis, kk(mnoz), iMax, typVyp);
    }
    static const RadekRozpisu* najdi(const std::vector<RadekRozpisu>& v, const QString& cislo, const QString& typ = "1")
    {
        for (const RadekRozpisu& r : v)
            if (r.Cislo == cislo && r.Typ_PN == typ) return &r;
        return nullptr;
    }
};

} // namespace

// Losses count only with typVyp 2: 2 + 10 % of 2, times the parent's 3.
TEST_F(KusovnikTest, LossesApplyOnlyInTheCostingMode)
{
    polozka("VYR", "2");
    polozka("MAT", "1", "10");
    radek("VYR", "1", "MAT", "2", "10", "1");
    const struct { int typVyp; const char* mnoz; const char* kal; } pripady[] = {{2, "6.6", "66"}, {1, "6", "60"}};
    for (const auto& p : pripady) {
        TRozpisKusovniku r;
        ASSERT_TRUE(rozpis(r, "VYR", "3", 10, p.typVyp).hotovo());
        ASSERT_EQ(r.V072.size(), 1u) << p.typVyp;
        EXPECT_EQ(r.V072[0].Cislo, "MAT");
        EXPECT_EQ(r.V072[0].Mnoz, kk(p.mnoz)) << p.typVyp;
        EXPECT_EQ(r.V072[0].CenaKal, kk(p.kal)) << p.typVyp;
        EXPECT_EQ(r.V072[0].PolVys, "VYR");
        EXPECT_EQ(r.V072[0].Popis, "Popis MAT");
    }
}

// One component twice in a group is one row of both quantities; in two groups it stays two rows;
// reached through two semi-products it is summed too.
TEST_F(KusovnikTest, AComponentIsMergedByItemAndGroup)
{
    polozka("VYR", "2");
    polozka("POL1", "2");
    polozka("MAT", "1", "2");
    radek("VYR", "1", "MAT", "1", "0", "1", "A", 10);
    radek("VYR", "1", "MAT", "2", "0", "1", "A", 20);
    radek("VYR", "1", "MAT", "5", "0", "1", "B", 30);
    radek("VYR", "1", "POL1", "2", "0", "1", "A", 40);
    radek("POL1", "1", "MAT", "1.5", "0", "2", "A", 10);
    TRozpisKusovniku r;
    ASSERT_TRUE(rozpis(r, "VYR", "1", 10, 1).hotovo());
    ASSERT_EQ(r.V072.size(), 2u);
    for (const RadekRozpisu& x : r.V072) EXPECT_EQ(x.Cislo, "MAT");
    const auto a = std::find_if(r.V072.begin(), r.V072.end(), [](const RadekRozpisu& x) { return x.Skup == "A"; });
    const auto b = std::find_if(r.V072.begin(), r.V072.end(), [](const RadekRozpisu& x) { return x.Skup == "B"; });
    ASSERT_NE(a, r.V072.end());
    ASSERT_NE(b, r.V072.end());
    EXPECT_EQ(a->Mnoz, kk("9"));   // 1 + 2 + 2 × 2 × 1.5
    EXPECT_EQ(b->Mnoz, kk("5"));
    EXPECT_EQ(a->CenaKal, kk("18"));
}

// Under the installation's numbering by InfoA an exploded row takes its item's InfoA
// as its order: a number as it stands, a text or an empty one as 0.
TEST_F(KusovnikTest, UnderTheInfoANumberingARowTakesItsItemsNumber)
{
    polozka("VYR", "2");
    for (const char* c : {"M1", "M2", "M3"}) polozka(QString::fromLatin1(c), "1");
    proved("update S010 set INFOA = ' 7 ' where CISLO = 'M1'");
    proved("update S010 set INFOA = 'x' where CISLO = 'M2'");
    radek("VYR", "1", "M1", "1", "0", "1", "A", 10);
    radek("VYR", "1", "M2", "1", "0", "1", "A", 20);
    radek("VYR", "1", "M3", "1", "0", "1", "A", 30);
    for (const bool volba : {false, true}) {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        data.PoradiZInfoA(volba);
        TRozpisKusovniku r;
        ASSERT_TRUE(r.NaplnKusovnik(data, "VYR", kk("1"), 10, 1).hotovo());
        QMap<QString, int> poradi;
        for (const RadekRozpisu& x : r.V072) poradi[x.Cislo] = x.Poradi;
        const QMap<QString, int> cekane = volba ? QMap<QString, int>{{"M1", 7}, {"M2", 0}, {"M3", 0}}
                                                : QMap<QString, int>{{"M1", 10}, {"M2", 20}, {"M3", 30}};
        EXPECT_EQ(poradi, cekane) << volba;
    }
}

// A chain of 12 produced items: at most 10 levels whatever is asked, the first always.
TEST_F(KusovnikTest, TheLevelLimitIsTenAndTheFirstLevelAlwaysRuns)
{
    for (int i = 1; i <= 12; ++i) polozka(QStringLiteral("A%1").arg(i), i < 12 ? "2" : "1");
    for (int i = 1; i < 12; ++i) radek(QStringLiteral("A%1").arg(i), "1", QStringLiteral("A%1").arg(i + 1), "1");
    const struct { int iMax; const char* zbyva; } pripady[] = {{25, "A11"}, {10, "A11"}, {3, "A4"}, {1, "A2"}, {0, "A2"}, {-5, "A2"}};
    for (const auto& p : pripady) {
        TRozpisKusovniku r;
        ASSERT_TRUE(rozpis(r, "A1", "1", p.iMax, 1).hotovo());
        ASSERT_EQ(r.V072.size(), 1u) << p.iMax;
        EXPECT_EQ(r.V072[0].Cislo, QString::fromLatin1(p.zbyva)) << p.iMax;
    }
}

// An item without lines keeps its own row: the quantity, no names, no value.
TEST_F(KusovnikTest, AnItemWithoutLinesIsItsOwnRow)
{
    polozka("SAM", "2", "50");
    TRozpisKusovniku r;
    ASSERT_TRUE(rozpis(r, "SAM", "4", 10, 2).hotovo());
    ASSERT_EQ(r.V072.size(), 1u);
    EXPECT_EQ(r.V072[0].Cislo, "SAM");
    EXPECT_EQ(r.V072[0].Mnoz, kk("4"));
    EXPECT_TRUE(r.V072[0].Nazev.isEmpty());
    EXPECT_EQ(r.V072[0].CenaKal, Currency());
}

// An operation of 90 minutes with a coefficient of 60 counts whole runs: 180 minutes are 3, 90 are 2.
TEST_F(KusovnikTest, OperationsCountWholeRuns)
{
    polozka("VYR", "2");
    operace("OP1", "12.5", "60");
    radek("VYR", "2", "OP1", "90");
    const struct { const char* rodic; const char* behu; const char* kal; } pripady[] = {
        {"2", "3", "37.5"}, {"1", "2", "25"}, {"0.5", "1", "12.5"}, {"4", "6", "75"}};
    for (const auto& p : pripady) {
        TRozpisKusovniku r;
        ASSERT_TRUE(rozpis(r, "VYR", p.rodic, 10, 1).hotovo());
        const RadekRozpisu* op = najdi(r.V072, "OP1", "2");
        ASSERT_NE(op, nullptr) << p.rodic;
        EXPECT_EQ(op->Mnoz, kk(p.behu)) << p.rodic;
        EXPECT_EQ(op->CenaKal, kk(p.kal)) << p.rodic;
        EXPECT_EQ(op->Nazev, "operace");
        EXPECT_EQ(op->Popis, "Operace OP1");
    }
}

// 30 minutes of an operation run 4 times on a device of 2 kW at 5 Kč a kWh: energy 20.00 in
// the costing rows, beside the material and operation rows of the parent.
TEST_F(KusovnikTest, TheCostingRowsCarryTheEnergyOfTheOperations)
{
    proved("insert into VC07 (TE, NAZEV, CENA) values ('E1', 'Elektřina', 5)");
    proved("insert into VC01 (ZARIZ, NAZEV, PRIKON, TE) values ('Z1', 'Lis', 2, 'E1')");
    polozka("VYR", "2");
    polozka("MAT", "1", "3");
    polozka("MAT2", "1", "4");
    operace("OP2", "10", "0", "30", "Z1");
    radek("VYR", "2", "OP2", "4");
    radek("VYR", "1", "MAT", "2");
    radek("VYR", "1", "MAT2", "1");
    TRozpisKusovniku r;
    ASSERT_TRUE(rozpis(r, "VYR", "1", 10, 2).hotovo());
    const RadekRozpisu* e = najdi(r.V075, "OP2", "4");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->CenaKal, kk("20"));
    const RadekRozpisu* op = najdi(r.V075, "OP2", "2");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->CenaKal, kk("40"));
    // the items of one parent are one costing row: both quantities and both values
    int polozek = 0;
    for (const RadekRozpisu& x : r.V075)
        if (x.Typ_PN == "1") {
            ++polozek;
            EXPECT_EQ(x.Mnoz, kk("3"));
            EXPECT_EQ(x.CenaKal, kk("10"));
        }
    EXPECT_EQ(polozek, 1);
}

// A bill of materials that contains its own parent, directly or through others, is told with the
// items of the cycle, and nothing is computed.
TEST_F(KusovnikTest, ACycleIsToldWithItsItemsAndNothingIsComputed)
{
    polozka("A", "2");
    polozka("B", "2");
    polozka("C", "2");
    polozka("M", "1", "1");
    radek("A", "1", "M", "1");
    radek("A", "1", "B", "1");
    radek("B", "1", "C", "1");
    radek("C", "1", "B", "2");
    TRozpisKusovniku r;
    r.V075.push_back({});
    const VysledekRozpisu v = rozpis(r, "A", "1", 10, 1);
    ASSERT_FALSE(v.hotovo());
    EXPECT_EQ(v.cyklus, (QStringList{"B", "C", "B"}));
    EXPECT_TRUE(v.zprava.contains("B → C → B")) << v.zprava.toStdString();
    EXPECT_TRUE(r.V072.empty());
    EXPECT_TRUE(r.V075.empty());
    // a cycle of one item
    radek("M2", "1", "M2", "1");
    polozka("M2", "2");
    const VysledekRozpisu v2 = rozpis(r, "M2", "1", 1, 1);
    EXPECT_EQ(v2.cyklus, (QStringList{"M2", "M2"}));
}

// A row the work table cannot keep (an item number of 20 characters put in by the caller) fails the explosion.
TEST_F(KusovnikTest, AnUnstorableRowFailsTheExplosion)
{
    TRozpisKusovniku r;
    RadekRozpisu p;
    p.Cislo = QString(20, 'X');
    p.Mnoz = kk("1");
    p.Typ_PN = "1";
    p.Typ1 = "2";
    r.V072.push_back(p);
    const VysledekRozpisu v = rozpis(r, "#", "0", 10, 1);
    EXPECT_FALSE(v.hotovo());
    EXPECT_TRUE(r.V072.empty());
}

// The caller's rows are exploded with their own quantities.
TEST_F(KusovnikTest, TheCallersRowsAreExploded)
{
    polozka("V1", "2");
    polozka("V2", "2");
    polozka("MAT", "1", "1");
    radek("V1", "1", "MAT", "2");
    radek("V2", "1", "MAT", "3");
    TRozpisKusovniku r;
    for (const auto& [c, m] : {std::pair{"V1", "2"}, std::pair{"V2", "1"}}) {
        RadekRozpisu p;
        p.Cislo = QString::fromLatin1(c);
        p.Mnoz = kk(m);
        p.Typ_PN = "1";
        p.Typ1 = "2";
        r.V072.push_back(p);
    }
    ASSERT_TRUE(rozpis(r, "#", "99", 10, 1).hotovo());
    ASSERT_EQ(r.V072.size(), 1u);
    EXPECT_EQ(r.V072[0].Mnoz, kk("7"));
}

// By step: a semi-product used on step 20 brings its lines of no step to step 20; a line of
// its own step 30 stays there; with routings only the lines of no routing or of the chosen one.
TEST_F(KusovnikTest, TheExplosionByStepKeepsTheStepOfUse)
{
    polozka("VYR", "2");
    polozka("POL", "2");
    polozka("M1", "1", "1");
    polozka("M2", "1", "1");
    polozka("M3", "1", "1");
    radek("VYR", "1", "POL", "2", "0", "1", "", 20);
    radek("POL", "1", "M1", "1", "0", "1", "", 0);
    radek("POL", "1", "M2", "1", "0", "1", "", 30);
    radek("VYR", "1", "M3", "1", "0", "1", "", 10, "B");
    radek("VYR", "1", "M3", "4", "0", "1", "", 10, "C");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    TDataVyroby data(tr);
    TRozpisKusovniku r;
    ASSERT_TRUE(r.NaplnKusovnikPor(data, "VYR", "Výrobek", "", "B", kk("3"), 1, 10, true).hotovo());
    QStringList s;
    for (const RadekRozpisu& x : r.V072) s << QStringLiteral("%1@%2=%3").arg(x.Cislo).arg(x.Poradi).arg(x.Mnoz.toString());
    s.sort();
    EXPECT_EQ(s, (QStringList{"M1@20=6.0000", "M2@30=6.0000", "M3@10=3.0000"}));
    ASSERT_TRUE(r.NaplnKusovnikPor(data, "VYR", "Výrobek", "", "B", kk("3"), 1, 10, false).hotovo());
    s.clear();
    for (const RadekRozpisu& x : r.V072) s << QStringLiteral("%1@%2=%3").arg(x.Cislo).arg(x.Poradi).arg(x.Mnoz.toString());
    s.sort();
    EXPECT_EQ(s, (QStringList{"M1@20=6.0000", "M2@30=6.0000", "M3@10=15.0000"}));
}
