#include <gtest/gtest.h>
#include "platform/currency.h"

TEST(Currency, ParseAndFormat)
{
    struct Case { const char* in; int64_t raw; bool ok; };
    const Case cases[] = {
        {"1234.5", 12345000, true}, {"-0,25", -2500, true}, {"1 234,5000", 12345000, true},
        {"0.00001", 0, false}, {"abc", 0, false}, {"", 0, false}, {"1.2.3", 0, false}, {"-", 0, false},
        {"+7", 70000, true}, {",5", 5000, true},
    };
    for (const Case& c : cases) {
        auto v = Currency::parse(c.in);
        EXPECT_EQ(v.has_value(), c.ok) << c.in;
        if (c.ok && v) { EXPECT_EQ(v->raw(), c.raw) << c.in; }
    }
    EXPECT_EQ(Currency::fromRaw(12345).toString(), "1.2345");
    EXPECT_EQ(Currency::fromRaw(-12345).toString(2, ','), "-1,23");
    EXPECT_EQ(Currency::fromRaw(-12350).toString(2), "-1.24");
    EXPECT_EQ(Currency::fromRaw(5).toString(0), "0");
}

TEST(Currency, ExactArithmetic)
{
    Currency a = *Currency::parse("0.1"), b = *Currency::parse("0.2");
    EXPECT_EQ(a + b, *Currency::parse("0.3"));
    EXPECT_EQ(*Currency::parse("2.5") * *Currency::parse("0.3333"), *Currency::parse("0.8333"));  // 0.83325 -> 0.8333
    EXPECT_EQ(*Currency::parse("10") / *Currency::parse("3"), *Currency::parse("3.3333"));
    EXPECT_EQ(*Currency::parse("-2") / *Currency::parse("3"), *Currency::parse("-0.6667"));
    EXPECT_THROW(a / Currency(), std::domain_error);
    EXPECT_EQ(Currency::fromDouble(0.30000000000000004), *Currency::parse("0.3"));
}
