// The values of a supplier's invoice file in delimited text: prices and
// quantities as suppliers write them, and what is no number.
#include <gtest/gtest.h>
#include "stock/pohyb/fakturacsv.h"

using namespace stock::pohyb;

TEST(FakturaCSV, PricesAndQuantitiesAsSuppliersWriteThem)
{
    // Thousands marks separate the two readers: a price takes both 1.234,50 and 1,234.50 as
    // 1234.50, while a quantity refuses both and yet accepts a plain or no-break space there. The
    // last two rows fix the upper range: 10^13 still passes, 10^14 gives no number.
    const struct {
        const char* text;
        const char* cena;   // nullptr: no number
        const char* mnoz;
    } pripady[] = {
        {"1.234,50", "1234.50", nullptr},
        {"1,234.50", "1234.50", nullptr},
        {"1234.50 Kč", "1234.50", nullptr},
        {"1 234,50", "1234.50", "1234.50"},
        {"1\u00a0234,50", "1234.50", "1234.50"},
        {"2.5", "2.5", "2.5"},
        {"2,5", "2.5", "2.5"},
        {"-3", "-3", "-3"},
        {"", nullptr, nullptr},
        {"abc", nullptr, nullptr},
        {"12,5,3", nullptr, nullptr},
        {"1e5", nullptr, nullptr},
        {"100000000000000", nullptr, nullptr},   // 10^14: beyond any amount
        {"10000000000000", "10000000000000", "10000000000000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        const QString t = QString::fromUtf8(p.text);
        const std::optional<Currency> c = CenaZFakturyCSV(t), m = MnozZFakturyCSV(t);
        if (p.cena) {
            // ASSERT and not EXPECT, because the next line dereferences the optional; an empty one
            // has to end the test here.
            ASSERT_TRUE(c);
            EXPECT_EQ(*c, *Currency::parse(QLatin1String(p.cena)));
        } else {
            EXPECT_FALSE(c);
        }
        if (p.mnoz) {
            ASSERT_TRUE(m);
            EXPECT_EQ(*m, *Currency::parse(QLatin1String(p.mnoz)));
        } else {
            EXPECT_FALSE(m);
        }
    }
}

TEST(FakturaCSV, TheDocumentsNumbersAndAnUnmatchedLine)
{
    const CislaDokladuFaktury c = CislaZFaktury(QStringLiteral("FV-12/3"));
    EXPECT_EQ(c.puvDoklad, QStringLiteral("FV-12/3"));
    // The variable symbol keeps the digits alone, so FV-12/3 becomes 123, while the document
    // number above stays as written.
    EXPECT_EQ(c.varSym, QStringLiteral("123"));
    // A second argument, when given, takes the place of the first as the document number.
    EXPECT_EQ(CislaZFaktury(QStringLiteral("2026-0041"), QStringLiteral("Faktura 41")).puvDoklad, QStringLiteral("Faktura 41"));
    // A blank code counts as missing and gives the mark of an unmatched line; any other is
    // trimmed.
    EXPECT_EQ(CisloRadkuFaktury(QStringLiteral("  ")), QStringLiteral("###"));
    EXPECT_EQ(CisloRadkuFaktury(QStringLiteral(" AB-1 ")), QStringLiteral("AB-1"));
}
