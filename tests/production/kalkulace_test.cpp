// The costing of a manufactured item over the template's costing items and
// formula 1 (10 % material overhead, 100 % production overhead on the
// operations' wages, 20 % profit on the own costs).
#include "production/kalkulace.h"
#include "shared/firmatest.h"

namespace {

Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct KalkulaceTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into S010 (CISLO, NAZEV, TYP1, CENA, CISKV) values ('VYR', 'Výrobek', '2', 0, 1)");
        proved("insert into S010 (CISLO, NAZEV, TYP1, CENA) values ('MAT', 'Plech', '1', 1000)");
        proved("insert into V024 (CISOPER, NAZEV, CELMZDA, VYRKOEF) values ('OP', 'Svařování', 200, 0)");
    }
    VysledekRozpisu spocti(TKalkulace& kal, const char* cislo, int zaokr = 1)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        return kal.KalkulacePolozky1(data, {QString::fromLatin1(cislo), kc("1"), 1, QString()}, zaokr);
    }
    static QStringList radky(const TKalkulace& kal)
    {
        QStringList s;
        for (const RadekKalkulace& r : kal.V078)
            if (r.Hodnota != Currency() || r.CisloKP != 4)
                s << QStringLiteral("%1 %2 %3").arg(r.CisloKP).arg(r.Hodnota.toString(2)).arg(r.Tisk1);
        return s;
    }
};

} // namespace

// Every row moves up to the next unit unless it lies less than a hundredth of it above one.
TEST(Kalkulace, TheStageRoundingMovesUpToTheUnit)
{
    const struct { const char* v; int zaokr; const char* ocek; } pripady[] = {
        {"12.3401", 2, "12.35"}, {"12.3401", 1, "12.4"}, {"12.3401", 0, "13"}, {"12.3401", 7, "13"},
        {"10.01", 0, "11"},      {"10.009", 0, "10"},    {"1000", 1, "1000"},  {"0.0001", 2, "0.01"},
        {"100.00", 2, "100"}};
    for (const auto& p : pripady)
        EXPECT_EQ(TKalkulace::ZaokrouhliKalkulaci(kc(p.v), p.zaokr), kc(p.ocek)) << p.v << " / " << p.zaokr;
}

// Material of 1 000.00 gives overhead 10 of 100.00; with the operation's 200.00 (and its 100 %
// overhead 20) the own costs 89 are 1 500.00, the profit 90 is 300.00 and the price 99 1 800.00.
TEST_F(KalkulaceTest, OverheadsSubtotalsAdditionsAndThePrice)
{
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '1', 'MAT', 1, 1, 0)");
    TKalkulace kal;
    ASSERT_TRUE(spocti(kal, "VYR").hotovo());
    EXPECT_EQ(radky(kal), (QStringList{"1 1000.00 1", "10 100.00 1", "80 1000.00 2", "81 100.00 2", "88 100.00 2",
                                       "89 1100.00 2", "90 220.00 2", "99 1320.00 3"}));

    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '2', 'OP', 1, 1, 0)");
    ASSERT_TRUE(spocti(kal, "VYR").hotovo());
    EXPECT_EQ(radky(kal), (QStringList{"1 1000.00 1", "2 200.00 1", "10 100.00 1", "20 200.00 1", "80 1200.00 2",
                                       "81 100.00 2", "82 200.00 2", "88 300.00 2", "89 1500.00 2", "90 300.00 2",
                                       "99 1800.00 3"}));
    for (const RadekKalkulace& r : kal.V078) {
        EXPECT_EQ(r.Cislo, "VYR");
        if (r.CisloKP == 99) {
            EXPECT_EQ(r.NazevKP, "Prodejní cena");
        }
        if (r.CisloKP == 10) {
            EXPECT_EQ(r.NazevKP, "Materiálová režie");
        }
    }
}

// A fixed amount of a "ZV" item joins the direct costs; losses raise the material.
TEST_F(KalkulaceTest, FixedAmountsAndLosses)
{
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '1', 'MAT', 1, 1, 5)");
    proved("insert into VC04 (CISKV, KPZ, KPO, PROC, KC) values (1, '05', '05', 0, 40)");
    TKalkulace kal;
    ASSERT_TRUE(spocti(kal, "VYR").hotovo());
    const QStringList r = radky(kal);
    EXPECT_TRUE(r.contains("1 1050.00 1")) << r.join(", ").toStdString();
    EXPECT_TRUE(r.contains("5 40.00 1")) << r.join(", ").toStdString();
    EXPECT_TRUE(r.contains("80 1090.00 2")) << r.join(", ").toStdString();
}

// An item without bill-of-materials lines is told and the last result stays.
TEST_F(KalkulaceTest, AnItemWithoutLinesComputesNothing)
{
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '1', 'MAT', 1, 1, 0)");
    TKalkulace kal;
    ASSERT_TRUE(spocti(kal, "VYR").hotovo());
    const QStringList predtim = radky(kal);
    const VysledekRozpisu v = spocti(kal, "MAT");
    EXPECT_EQ(v.zprava, QStringLiteral("Položka nemá zadán rozpis kusovníku !\nNení možné provést výpočet kalkulace !"));
    EXPECT_EQ(radky(kal), predtim);
}

// A cyclic bill of materials is told and nothing is costed.
TEST_F(KalkulaceTest, ACyclicBillIsRefused)
{
    proved("insert into S010 (CISLO, NAZEV, TYP1) values ('POL', 'Polotovar', '2')");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '1', 'POL', 1, 1, 0)");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('POL', '1', 'VYR', 1, 1, 0)");
    TKalkulace kal;
    const VysledekRozpisu v = spocti(kal, "VYR");
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.cyklus, (QStringList{"VYR", "POL", "VYR"}));
    EXPECT_TRUE(kal.V078.empty());
}
