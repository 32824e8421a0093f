// The differences of an inventory: a line's difference, its unit cost, its
// value at cost and its acquisition-cost part, and the head's totals.
#include <gtest/gtest.h>
#include "stock/inventura/inventura.h"
#include "platform/programtime.h"

using stock::inventura::RadekInventury;
using stock::inventura::SouctyInventury;

namespace rozdily_test {

// The parse result is dereferenced unchecked, so t must be text that Currency::parse accepts; the
// tables here write amounts with a decimal point.
Currency c(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// Amounts stay text so that values such as 1000.0001 reach Currency without passing through a
// double.
struct Pripad {
    const char* nazev;
    const char* zust;
    const char* kzust;
    const char* pnzust;
    const char* stav;
    const char* cena;
    // Decides the cost only when there is neither a balance nor a card price: with 0, 0 and 7.50,
    // two counted pieces are worth 15.00.
    const char* poslPrumC;
    // expected
    const char* mnoz;
    // Value without the acquisition part: (8 - 10) × 1000 / 10 = -200.
    const char* kc;
    // The acquisition part goes by the same share of the balance: -2 × 50 / 10 = -10.
    const char* poriznak;
    // Unit cost with the acquisition part: (1000 + 50) / 10 = 105. It keeps four decimals, so 10 /
    // 3 gives 3.3333 while the value of that surplus is 3.33.
    const char* u;
};

// A counted line and its computed difference.
const Pripad kPripady[] = {
    {"shortage of two", "10", "1000.00", "50.00", "8", "0", "0", "-2", "-200.00", "-10.00", "105"},
    {"counted nothing: the whole value written off", "10", "1000.0001", "50.0003", "0", "0", "0", "-10", "-1000.0001",
     "-50.0003", "105.0000"},
    {"no balance, counted three at the card price", "0", "0", "0", "3", "12.00", "0", "3", "36.00", "0", "12"},
    {"no balance nor card price: the last average price", "0", "0", "0", "2", "0", "7.50", "2", "15.00", "0", "7.50"},
    {"surplus rounded to hellers", "3", "10.00", "0", "4", "0", "0", "1", "3.33", "0", "3.3333"},
    {"counted as booked", "5", "50.00", "5.00", "5", "0", "0", "0", "0", "0", "11"},
};

TEST(RozdilyInventury, EachLineTakesItsDifferenceValuedAtItsCost)
{
    for (const Pripad& p : kPripady) {
        SCOPED_TRACE(p.nazev);
        RadekInventury r;
        r.Cislo = QStringLiteral("A");
        r.Zust = c(p.zust);
        r.KZust = c(p.kzust);
        r.PNZust = c(p.pnzust);
        r.Stav = c(p.stav);
        r.Cena = c(p.cena);
        r.PoslPrumC = c(p.poslPrumC);
        r.DatumZmeny = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
        // The calculation takes the whole list and writes its results into the lines, so the
        // results are read from v[0]; r keeps the input.
        std::vector<RadekInventury> v{r};
        SouctyInventury s;
        stock::inventura::VypocetRozdilu(v, s, false, QDateTime(QDate(2026, 1, 1), QTime()));
        EXPECT_EQ(v[0].Mnoz, c(p.mnoz));
        EXPECT_EQ(v[0].Kc, c(p.kc));
        EXPECT_EQ(v[0].PorizNak, c(p.poriznak));
        // Cena goes in as the card price and comes out overwritten with the unit cost used.
        EXPECT_EQ(v[0].Cena, c(p.u));
    }
}

TEST(RozdilyInventury, TheTotalsSumSurplusesAndShortagesAsPositiveAmounts)
{
    std::vector<RadekInventury> v(2);
    v[0].Cislo = QStringLiteral("A");   // shortage of 2 at 100 + 5 a piece, sold at 150 / 181.50
    v[0].Zust = c("10");
    v[0].KZust = c("1000");
    v[0].PNZust = c("50");
    v[0].Stav = c("8");
    v[0].PCena = c("150");
    v[0].PCenaD = c("181.50");
    v[0].DatumZmeny = programtime::now();
    v[1].Cislo = QStringLiteral("B");   // surplus of 3 at the card price 12, sold at 20 / 24.20
    v[1].Stav = c("3");
    v[1].Cena = c("12");
    v[1].PCena = c("20");
    v[1].PCenaD = c("24.20");
    v[1].DatumZmeny = programtime::now();
    SouctyInventury s;
    stock::inventura::VypocetRozdilu(v, s, false, QDateTime(QDate(2026, 1, 1), QTime()));
    // Booked value with the acquisition part, 1000 + 50; line B has no balance and adds nothing.
    EXPECT_EQ(s.VYCHKC, c("1050"));
    EXPECT_EQ(s.VYCHPKC, c("1500"));
    EXPECT_EQ(s.VYCHPKCD, c("1815"));
    EXPECT_EQ(s.PREBKC, c("36"));
    EXPECT_EQ(s.PREBPKC, c("60"));
    EXPECT_EQ(s.PREBPKCD, c("72.60"));
    // 2 × 105, a positive amount although the line's own difference is negative.
    EXPECT_EQ(s.UBYTKC, c("210"));
    EXPECT_EQ(s.UBYTPKC, c("300"));
    EXPECT_EQ(s.UBYTPKCD, c("363"));
    // Surpluses less shortages: 36 - 210 = -174.
    EXPECT_EQ(s.ROZDKC, c("-174"));
    EXPECT_EQ(s.ROZDPKCD, c("-290.40"));
    // Booked value plus the difference, 1050 - 174 = 876, which equals the counted state 8 × 105 +
    // 3 × 12.
    EXPECT_EQ(s.VYSLKC, c("876"));
    EXPECT_EQ(s.VYSLPKC, c("1260"));
    EXPECT_EQ(s.VYSLPKCD, c("1524.60"));
}

TEST(RozdilyInventury, ZeroingTakesOnlyCountsNeverEntered)
{
    std::vector<RadekInventury> v(2);
    v[0].Cislo = QStringLiteral("A");   // preset from the balance, never confirmed
    v[0].Zust = c("4");
    v[0].KZust = c("40");
    v[0].Stav = c("4");
    v[1].Cislo = QStringLiteral("B");   // counted
    v[1].Zust = c("4");
    v[1].KZust = c("40");
    v[1].Stav = c("4");
    v[1].DatumZmeny = programtime::now();
    // Line A has a balance and no DatumZmeny, which is enough for the whole list to count as
    // unconfirmed.
    EXPECT_TRUE(stock::inventura::MaNepotvrzene(v));
    SouctyInventury s;
    const QDateTime zacatek(QDate(2026, 1, 1), QTime());
    stock::inventura::VypocetRozdilu(v, s, true, zacatek);
    EXPECT_EQ(v[0].Stav, Currency());
    // The zeroed line is stamped with the date passed in, so it counts as confirmed afterwards and
    // the last check turns false.
    EXPECT_EQ(v[0].DatumZmeny, zacatek);
    EXPECT_EQ(v[0].Kc, c("-40"));
    // B has the same numbers as A; its DatumZmeny alone saves it from zeroing.
    EXPECT_EQ(v[1].Stav, c("4"));
    EXPECT_EQ(v[1].Mnoz, Currency());
    EXPECT_FALSE(stock::inventura::MaNepotvrzene(v));
}

TEST(RozdilyInventury, ACountIsANumberOfSensibleSize)
{
    // Comma and point both separate decimals and a space may group thousands. Zero is a valid
    // count, while a sign, an exponent, a fifth decimal or trailing letters refuse the text whole.
    const struct {
        const char* text;
        const char* hodnota;   // nullptr: refused
    } pripady[] = {
        {"12,5", "12.5"},  {"12.5", "12.5"}, {"1 000", "1000"},          {"0", "0"},        {"-3", nullptr},
        {"abc", nullptr},  {"", nullptr},    {"10000000000000", nullptr}, {"1,23456", nullptr}, {"1e5", nullptr},
        {"12,5x", nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        const std::optional<Currency> m = stock::inventura::CtiMnozstvi(QString::fromUtf8(p.text));
        if (p.hodnota) {
            // Must stop the test when there is no value, because the next line dereferences the
            // optional.
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(*m, c(p.hodnota));
        } else {
            EXPECT_FALSE(m.has_value());
        }
    }
}

}   // namespace rozdily_test
