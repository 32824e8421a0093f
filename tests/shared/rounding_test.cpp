#include <gtest/gtest.h>
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"

namespace {
Currency c(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }
}

// The exact quotient by the step is rounded once: -1249.9999 to hundreds is
// -12.499999 hundreds, -1200 (a quotient first cut to four decimals made it
// -12.5000 and then -1300).
TEST(Zaokrouhli, HalvesAwayFromZeroAtEveryPower)
{
    struct Case { int n; const char* in; const char* out; };
    const Case cases[] = {
        {-2, "2.345", "2.35"}, {-2, "-2.345", "-2.35"}, {-2, "2.344", "2.34"}, {-2, "0.005", "0.01"},
        {-2, "-0.005", "-0.01"}, {0, "2.5", "3"}, {0, "-2.5", "-3"}, {0, "2.4999", "2"}, {2, "1250", "1300"},
        {2, "-1249.9999", "-1200"}, {-1, "0.05", "0.1"}, {1, "15", "20"}, {-4, "1.2345", "1.2345"},
        {-3, "0.0005", "0.001"}, {0, "0", "0"}, {2, "-1249", "-1200"},
        {3, "2499.95", "2000"}, {3, "-2499.95", "-2000"}, {3, "2500", "3000"}, {3, "-2500", "-3000"},
        {3, "2499.9999", "2000"}, {1, "14.9999", "10"}, {2, "1249.9999", "1200"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Zaokrouhli(int8_t(k.n), c(k.in)), c(k.out)) << k.n << " " << k.in;
}

TEST(Zaokrouhli, PowersOutsideTheRangeDoNotBreak)
{
    EXPECT_EQ(Zaokrouhli(-9, c("1.2345")), c("1.2345"));   // finer than the amount holds: unchanged
    EXPECT_EQ(Zaokrouhli(20, c("123456")), Currency());
    EXPECT_EQ(Zaokrouhli(14, Currency::fromRaw(INT64_MAX)), Currency::fromInt(900000000000000LL));
    // Rounding the largest amounts up would leave the range: they stay at its edge.
    EXPECT_EQ(Zaokrouhli(0, Currency::fromRaw(INT64_MAX)), Currency::fromRaw(INT64_MAX));
    EXPECT_EQ(Zaokrouhli(0, Currency::fromRaw(INT64_MIN + 1)), Currency::fromRaw(INT64_MIN));
}

TEST(ZaokrouhliCislo, HalvesToEven)
{
    EXPECT_DOUBLE_EQ(ZaokrouhliCislo(0, 2.5), 2);
    EXPECT_DOUBLE_EQ(ZaokrouhliCislo(0, 3.5), 4);
    EXPECT_DOUBLE_EQ(ZaokrouhliCislo(0, -2.5), -2);
    EXPECT_DOUBLE_EQ(ZaokrouhliCislo(2, 1250), 1200);
    EXPECT_NEAR(ZaokrouhliCislo(-2, 1.234), 1.23, 1e-12);
}

TEST(ZaokrouhliCenu, DecimalsFollowTheThresholds)
{
    const Currency t0 = c("500"), t1 = c("10"), t2 = c("1");
    EXPECT_EQ(ZaokrouhliCenu(c("750.45"), t0, t1, t2), c("750"));
    EXPECT_EQ(ZaokrouhliCenu(c("123.456"), t0, t1, t2), c("123.5"));
    EXPECT_EQ(ZaokrouhliCenu(c("5.5555"), t0, t1, t2), c("5.56"));
    EXPECT_EQ(ZaokrouhliCenu(c("0.1234"), t0, t1, t2), c("0.123"));
    // A price equal to a threshold takes the finer rounding.
    EXPECT_EQ(ZaokrouhliCenu(c("500"), t0, t1, t2), c("500"));
    EXPECT_EQ(ZaokrouhliCenu(c("10.04"), t0, t1, t2), c("10"));

    // Without explicit thresholds the stock parameters' are used.
    TS001.ZaokPC0 = t0; TS001.ZaokPC1 = t1; TS001.ZaokPC2 = t2;
    EXPECT_EQ(ZaokrouhliCenu(c("123.456")), c("123.5"));
}

TEST(ZaokrouhliNaPul, TenthsDecideBetweenWholeAndHalf)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"2.24", "2"}, {"2.25", "2.5"}, {"2.74", "2.5"}, {"2.75", "3"}, {"2.96", "3"}, {"-2.3", "-2.5"},
        {"-2.8", "-3"}, {"-2.2", "-2"}, {"-0.3", "-0.5"}, {"0", "0"}, {"7", "7"},
    };
    for (const Case& k : cases) EXPECT_EQ(ZaokrouhliNaPul(c(k.in)), c(k.out)) << k.in;
}
