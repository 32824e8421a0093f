// Production parameters (V001).
#include "production/formv01.h"
#include "production/tv001.h"
#include "shared/records/ts002.h"
#include "shared/firmatest.h"

namespace {

struct VyrobaTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TV001 = TV001Rec{};
    }
};

} // namespace

TEST_F(VyrobaTest, NewRowAndTheConversionsOfTheLoad)
{
    TFormV01 f;
    ASSERT_TRUE(f.NactiV001(true));
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(cislo("select count(*) from V001"), 1);
    const TV001Rec& v = TV001;
    EXPECT_EQ(v.Zak_Kniha, 1);
    EXPECT_EQ(v.Zak_CisPolV9.str(), QStringLiteral("ZAKV9"));
    EXPECT_EQ(v.PlanSpDny, 40);
    EXPECT_EQ(v.Dp.str(), QStringLiteral("61"));
    EXPECT_EQ(v.Zaokr, 1);
    EXPECT_TRUE(v.Zak_SlozkaFoto.endsWith(QStringLiteral("/zak_foto")));

    // the rounding is kept as text: a text that is no whole number reads as 0
    const struct { const char* zaokr; int ocek; } cases[] = {{"A", 0}, {" 2 ", 2}, {"99999", 0}, {"-3", -3}};
    for (const auto& c : cases) {
        proved("update V001 set ZAOKR = :Z, ZAK_SAZBA = 450.5",
               [&](db::Query& q) { q.ParamByName("Z").setString(QString::fromLatin1(c.zaokr)); });
        ASSERT_TRUE(f.NactiV001(true));
        EXPECT_EQ(v.Zaokr, c.ocek) << c.zaokr;
        EXPECT_EQ(v.Zak_Sazba, *Currency::parse(QStringLiteral("450.5")));
    }
    EXPECT_EQ(cislo("select count(*) from V001"), 1);
}

// The workstation's job book takes the row's place in the record only while its "ZK" series gives
// a number; the row keeps its own book.
TEST_F(VyrobaTest, TheWorkstationsJobBookNeedsALiveSeries)
{
    TFormV01 f;
    proved("delete from H015 where TYPKNIHY = 'ZK'");
    TS002.KnihaZakS = 2;
    ASSERT_TRUE(f.NactiV001(true));
    EXPECT_EQ(TV001.Zak_Kniha, 1);   // no series 2
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, AKTCISLO, MAXCISLO) values ('ZK', 2, 'Servis 2', 5, 999999)");
    ASSERT_TRUE(f.NactiV001(true));
    EXPECT_EQ(TV001.Zak_Kniha, 2);
    EXPECT_EQ(cislo("select ZAK_KNIHA from V001"), 1);
    ASSERT_TRUE(f.NactiV001(false));   // the held row copied again
    EXPECT_EQ(TV001.Zak_Kniha, 2);
    TS002.KnihaZakS = 0;
    ASSERT_TRUE(f.NactiV001(true));
    EXPECT_EQ(TV001.Zak_Kniha, 1);
    TS002 = TS002Rec{};
}

// A row whose job book is empty is saved with book 1; the write is one piece of work in the change log.
TEST_F(VyrobaTest, SavingAnEmptyJobBookStoresOne)
{
    TFormV01 f;
    ASSERT_TRUE(f.NactiV001(true));
    proved("update V001 set ZAK_KNIHA = null");
    ASSERT_TRUE(f.NactiV001(true));
    ParamRow r = f.DatV001;
    r.set(QStringLiteral("PLANSPDNY"), 12);
    const TVysledekUkonu v = f.ZapisV001(r);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString();
    EXPECT_EQ(cislo("select ZAK_KNIHA from V001"), 1);
    EXPECT_EQ(cislo("select PLANSPDNY from V001"), 12);
    EXPECT_EQ(cislo("select count(*) from V001"), 1);
    EXPECT_EQ(TV001.PlanSpDny, 12);
    EXPECT_EQ(TV001.Zak_Kniha, 1);
}
