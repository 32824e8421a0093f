/*
 * Checks a decimal amount held as an int64 count of ten-thousandths, from text through arithmetic
 * and back. Expected values are mostly written as text and parsed, so the parsing test underpins
 * the others. Rounding cases run from a table through one multiply-then-divide call. Results
 * beyond the range are expected either clamped to its edge or as an empty optional, depending on
 * the call.
 */
#include <gtest/gtest.h>
#include "platform/currency.h"

TEST(Currency, ParseAndFormat)
{
    struct Case { const char* in; int64_t raw; bool ok; };
    // Raw is the amount times 10000, so 1234.5 gives 12345000. Point and comma both separate
    // decimals, and a fifth decimal is refused, not rounded.
    const Case cases[] = {
        {"1234.5", 12345000, true}, {"-0,25", -2500, true}, {"1 234,5000", 12345000, true},
        {"0.00001", 0, false}, {"abc", 0, false}, {"", 0, false}, {"1.2.3", 0, false}, {"-", 0, false},
        {"+7", 70000, true}, {",5", 5000, true},
    };
    for (const Case& c : cases) {
        auto v = Currency::parse(c.in);
        EXPECT_EQ(v.has_value(), c.ok) << c.in;
        // The value is read only when one exists; a wrong refusal is already reported above.
        if (c.ok && v) { EXPECT_EQ(v->raw(), c.raw) << c.in; }
    }
    EXPECT_EQ(Currency::fromRaw(12345).toString(), "1.2345");
    EXPECT_EQ(Currency::fromRaw(-12345).toString(2, ','), "-1,23");
    // A half goes away from zero: -1.2350 to two places is -1.24, while -1.2345 stays at -1.23.
    EXPECT_EQ(Currency::fromRaw(-12350).toString(2), "-1.24");
    EXPECT_EQ(Currency::fromRaw(5).toString(0), "0");
}

TEST(Currency, ExactArithmetic)
{
    Currency a = *Currency::parse("0.1"), b = *Currency::parse("0.2");
    EXPECT_EQ(a + b, *Currency::parse("0.3"));
    // An exact half in the fifth place; rounding to even would give 0.8332.
    EXPECT_EQ(*Currency::parse("2.5") * *Currency::parse("0.3333"), *Currency::parse("0.8333"));  // 0.83325 -> 0.8333
    EXPECT_EQ(*Currency::parse("10") / *Currency::parse("3"), *Currency::parse("3.3333"));
    EXPECT_EQ(*Currency::parse("-2") / *Currency::parse("3"), *Currency::parse("-0.6667"));
    // A default-constructed amount is zero.
    EXPECT_THROW(a / Currency(), std::domain_error);
    // Rounding to four places drops the binary noise of the double.
    EXPECT_EQ(Currency::fromDouble(0.30000000000000004), *Currency::parse("0.3"));
}

// Each named rounding on the halves, the just-below-halves and the negatives,
// where a second hand-made copy used to go the other way.
TEST(Currency, ScaledWithNamedRoundings)
{
    struct Case { const char* a; int64_t num, den; Rounding r; const char* expected; };
    // Negative amounts tell the modes apart: for -2.9999, up gives -2, down gives -3 and cut,
    // which goes towards zero, gives -2.
    const Case cases[] = {
        {"2.5", 1, 1, rounding::Crowns, "3"},          {"-2.5", 1, 1, rounding::Crowns, "-3"},
        {"2.4999", 1, 1, rounding::Crowns, "2"},       {"0.005", 1, 1, rounding::Hellers, "0.01"},
        {"-0.005", 1, 1, rounding::Hellers, "-0.01"},  {"0.0049", 1, 1, rounding::Hellers, "0"},
        {"2.0001", 1, 1, rounding::UpToCrowns, "3"},   {"-2.9999", 1, 1, rounding::UpToCrowns, "-2"},
        {"2", 1, 1, rounding::UpToCrowns, "2"},        {"2.9999", 1, 1, rounding::DownToCrowns, "2"},
        {"-2.9999", 1, 1, rounding::DownToCrowns, "-3"},
        {"-2.9999", 1, 1, rounding::CutToCrowns, "-2"},    {"2.9999", 1, 1, rounding::CutToCrowns, "2"},
        {"10", 1, 3, rounding::HalfAway, "3.3333"},    {"-2", 2, 3, rounding::HalfAway, "-1.3333"},
        {"10", 1, 3, rounding::Up, "3.3334"},          {"10", 2, 3, rounding::Down, "6.6666"},
        {"-10", 2, 3, rounding::Down, "-6.6667"},     {"-10", 2, 3, rounding::Cut, "-6.6666"},
        {"1", 1, -3, rounding::HalfAway, "-0.3333"},   {"-1", 2, -3, rounding::HalfAway, "0.6667"},
        // a monthly rate spread over 21 working days of which 5 were worked
        {"30000", 5, 21, rounding::Hellers, "7142.86"},
        // the largest amount times ten thousand over ten thousand is still exact
        {"900000000000000", 10000, 10000, rounding::HalfAway, "900000000000000"},
    };
    for (const Case& c : cases) {
        // The product needs more than 64 bits: the largest amount is 9e18 raw, and times 10000
        // that is 9e22 before the division.
        const Currency got = Currency::mulDiv(*Currency::parse(c.a), c.num, c.den, c.r);
        EXPECT_EQ(got, *Currency::parse(c.expected)) << c.a << " * " << c.num << " / " << c.den;
    }
    // (a × pa + b × pb) / 100 to whole crowns up: 4.5 % of 10 000,10 and 9 % of 333
    EXPECT_EQ(Currency::mulAddDiv(*Currency::parse("10000.10"), 45000, Currency::fromInt(333), 90000,
                                  Currency::Scale * 100, rounding::UpToCrowns),
              Currency::fromInt(480));
    EXPECT_THROW(Currency::mulDiv(Currency::fromInt(1), 1, 0), std::domain_error);
    // beyond the range: the edge, never the other sign
    EXPECT_EQ(Currency::mulDiv(Currency::fromInt(900000000000000), 2, 1).raw(), INT64_MAX);
    // The same overflow that mulDiv clamps comes back empty here.
    EXPECT_FALSE(Currency::checkedMulDiv(Currency::fromInt(900000000000000), 2, 1));
    EXPECT_EQ(Currency::exactMulDiv(*Currency::parse("1.5"), 10000, 20000), *Currency::parse("0.75"));
    // 10000 / 3 leaves a remainder, so there is no exact result; 15000 * 10000 / 20000 above
    // divides evenly to 7500.
    EXPECT_FALSE(Currency::exactMulDiv(*Currency::parse("1"), 1, 3));
}

TEST(Currency, CheckedSumsReportTheEdgeOfTheRange)
{
    // 9e18 raw, close below the int64 limit of about 9.22e18, so adding 1e18 raw overflows but one
    // crown still fits.
    const Currency big = Currency::fromInt(900000000000000);
    EXPECT_FALSE(Currency::checkedAdd(big, Currency::fromInt(100000000000000)));
    EXPECT_FALSE(Currency::checkedSub(-big, Currency::fromInt(100000000000000)));
    EXPECT_EQ(*Currency::checkedAdd(big, Currency::fromInt(1)), Currency::fromInt(900000000000001));
    EXPECT_FALSE(Currency::checkedMul(big, Currency::fromInt(11)));
    // A plain integer factor multiplies raw directly, without the division by the scale that two
    // amounts need.
    EXPECT_FALSE(Currency::checkedMul(big, int64_t(11)));
    EXPECT_EQ(*Currency::checkedMul(*Currency::parse("2.5"), *Currency::parse("0.3333")), *Currency::parse("0.8333"));
    EXPECT_EQ(*Currency::checkedMul(Currency::fromInt(-3), int64_t(4)), Currency::fromInt(-12));
}
