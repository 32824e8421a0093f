// Production parameters (V001).
#include "production/formv01.h"
#include "production/tv001.h"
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
