#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QDateTime>
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/programtime.h"

using namespace format;

namespace {
// The Czech no-break space that groups thousands.
QString nb(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('_'), QChar(0x00A0)); }
}

TEST(Format, NumberMasks)
{
    struct C {
        const char* mask;
        double value;
        const char* expected;   // '_' stands for the thousands separator
    } cases[] = {
        {"#,##0.00", 1234.5, "1_234,50"},
        {"#,##0.00", -1234567.891, "-1_234_567,89"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 999.999, "1_000,00"},
        {"0.000", 2.5, "2,500"},
        {"#0.", 21, "21"},
        {"#0.", 12.5, "13"},
        {"#.##", 0.5, ",5"},
        {"0.##", 12, "12"},
        {"0.##", 12.3, "12,3"},
        {"00000", 42, "00042"},
        {"0", 1234567, "1234567"},
        {"#,##0", 1234567, "1_234_567"},
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.004, "0,00"},
        {"0.00;(0.00);'nula'", -5, "(5,00)"},
        {"0.00;(0.00);'nula'", 0, "nula"},
        {"0.00;(0.00);'nula'", 0.001, "nula"},
        {"0.00;;'nula'", -5, "-5,00"},
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.0E-0", 0.00012, "1,2E-4"},
        {"0.00 'Kč'", 5, "5,00 Kč"},
        {"\"#\"0", 5, "#5"},
        {"", 1.5, "1,5"},
        {"'jen text'", 5, "jen text"},
    };
    for (const C& c : cases) EXPECT_EQ(formatFloat(QString::fromUtf8(c.mask), c.value), nb(c.expected)) << c.mask << " " << c.value;
}

TEST(Format, AmountMasksAreExact)
{
    EXPECT_EQ(formatCurrency("#,##0.00", Currency::fromRaw(1250)), "0,13");
    EXPECT_EQ(formatCurrency("#,##0.00", Currency::fromRaw(-1250)), "-0,13");
    EXPECT_EQ(formatCurrency("#,##0.00", Currency::fromRaw(922337203685477LL * 10000)), nb("922_337_203_685_477,00"));
    EXPECT_EQ(formatCurrency("0.0000", Currency::fromRaw(251235)), "25,1235");
    EXPECT_EQ(formatCurrency("", Currency::fromRaw(12345000)), "1234,5");
}

TEST(Format, GeneralAndStyledNumbers)
{
    EXPECT_EQ(floatToStr(1), "1");
    EXPECT_EQ(floatToStr(0.5), "0,5");
    EXPECT_EQ(floatToStr(-2.5), "-2,5");
    EXPECT_EQ(floatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(floatToStr(1.5e20), "1,5E20");
    EXPECT_EQ(floatToStr(1e-5), "1E-5");
    EXPECT_EQ(floatToStr(0.0001), "0,0001");
    EXPECT_EQ(floatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(floatToStr(1e15), "1E15");
    EXPECT_EQ(floatToStr(0), "0");
    EXPECT_EQ(currToStr(Currency::fromRaw(12345000)), "1234,5");
    EXPECT_EQ(currToStr(Currency::fromRaw(-1)), "-0,0001");

    EXPECT_EQ(floatToStrF(1234.567, FloatFormat::Fixed, 15, 2), "1234,57");
    EXPECT_EQ(floatToStrF(1234.567, FloatFormat::Number, 15, 2), nb("1_234,57"));
    EXPECT_EQ(floatToStrF(1234.567, FloatFormat::Currency, 15, 2), nb("1_234,57 Kč"));
    EXPECT_EQ(floatToStrF(-1234.567, FloatFormat::Currency, 15, 2), nb("-1_234,57 Kč"));
    EXPECT_EQ(floatToStrF(1234.5, FloatFormat::Exponent, 4, 2), "1,235E+03");
    EXPECT_EQ(floatToStrF(1234.5, FloatFormat::General, 15, 0), "1234,5");
    EXPECT_EQ(floatToStrF(1234.5678, FloatFormat::Fixed, 5, 2), "1234,60");
    EXPECT_EQ(floatToStrF(0, FloatFormat::Fixed, 15, 2), "0,00");
    EXPECT_EQ(floatToStrF(1e20, FloatFormat::Fixed, 15, 2), "1E20");
    EXPECT_EQ(currToStrF(Currency::fromRaw(1234567), FloatFormat::Number, 15, 2), "123,46");
}

TEST(Format, StrictNumbers)
{
    EXPECT_EQ(strToFloat("1,5"), 1.5);
    EXPECT_EQ(strToFloat(" -2 "), -2.0);
    EXPECT_EQ(strToFloat("1E3"), 1000.0);
    EXPECT_FALSE(strToFloat("1.5"));
    EXPECT_FALSE(strToFloat(""));
    EXPECT_FALSE(strToFloat("1 000"));
    EXPECT_FALSE(strToFloat("abc"));
    EXPECT_FALSE(strToFloat("1E"));
}

TEST(Format, DateTimeMasks)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(8, 7, 9, 45));
    struct C {
        const char* mask;
        const char* expected;
    } cases[] = {
        {"d.m.yyyy", "5.3.2024"},
        {"dd.mm.yy hh:nn:ss", "05.03.24 08:07:09"},
        {"dd.mm.yyyy hh:mm", "05.03.2024 08:07"},
        {"hh:mm", "08:07"},
        {"ddddd", "05.03.2024"},
        {"dddd d. mmmm yyyy", "úterý 5. březen 2024"},
        {"ddd mmm", "út bře"},
        {"h:nn am/pm", "8:07 am"},
        {"h:nn AMPM", "8:07 dop."},
        {"yyyy/mm/dd", "2024.03.05"},
        {"hh 'h' nn \"m\"", "08 h 07 m"},
        {"s.zzz", "9.045"},
        {"t", "8:07"},
        {"tt", "8:07:09"},
        {"c", "05.03.2024 8:07:09"},
        {"", "05.03.2024 8:07:09"},
    };
    for (const C& c : cases) EXPECT_EQ(formatDateTime(QString::fromUtf8(c.mask), t), QString::fromUtf8(c.expected)) << c.mask;
    EXPECT_EQ(formatDateTime("c", QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05.03.2024");
    EXPECT_EQ(formatDateTime("h am/pm", QDateTime(QDate(2024, 3, 5), QTime(0, 30))), "12 am");
    EXPECT_EQ(formatDateTime("h a/p", QDateTime(QDate(2024, 3, 5), QTime(13, 0))), "1 p");
    EXPECT_EQ(dateToStr(QDate(2024, 12, 31)), "31.12.2024");
}

TEST(Format, DateNumbers)
{
    EXPECT_EQ(dateToNumber(QDate(2023, 3, 15)), 45000);
    EXPECT_EQ(dateToNumber(QDate(1899, 12, 30)), 0);
    const auto d = numberToDateTime(-1.25);
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(dateTimeToNumber(*d), -1.25);
    EXPECT_EQ(numberToDateTime(45000.75), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    EXPECT_FALSE(numberToDateTime(1e10));
    EXPECT_FALSE(numberToDateTime(std::nan("")));
    // A fraction that rounds to midnight belongs to the next day.
    EXPECT_EQ(numberToDateTime(45000.9999999999), QDateTime(QDate(2023, 3, 16), QTime(0, 0)));
}

TEST(Format, ReadingDates)
{
    const int year = programtime::today().year();
    EXPECT_EQ(strToDate("15.03.2023"), QDate(2023, 3, 15));
    EXPECT_EQ(strToDate(" 15. 3. 2023 "), QDate(2023, 3, 15));
    EXPECT_EQ(strToDate("1.2."), QDate(year, 2, 1));
    EXPECT_EQ(strToDate("1.2"), QDate(year, 2, 1));
    EXPECT_EQ(strToDate("1.2.99").value().year() % 100, 99);
    EXPECT_EQ(strToDate("1.2.0024"), QDate(24, 2, 1));
    EXPECT_FALSE(strToDate("31.02.2023"));
    EXPECT_FALSE(strToDate("abc"));
    EXPECT_FALSE(strToDate("15.03.2023 x"));
    EXPECT_FALSE(strToDate(""));
    EXPECT_EQ(strToDateTime("15.03.2023 18:30"), QDateTime(QDate(2023, 3, 15), QTime(18, 30)));
    EXPECT_EQ(strToDateTime("15.03.2023"), QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
    EXPECT_EQ(strToDateTime("18:30:15"), QDateTime(QDate(1899, 12, 30), QTime(18, 30, 15)));
    EXPECT_EQ(strToDateTime("15.03.2023 6:00 PM"), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    EXPECT_FALSE(strToDateTime("15.03.2023 25:00"));
    EXPECT_FALSE(strToDateTime("nic"));
}
