// The acquisition costs of a receipt spread over its goods lines, without a
// database: hand-worked documents, each line's value and share, and where
// the hellers the rounding leaves end up.
#include <gtest/gtest.h>
#include "documents/sklad/rozpocetnakladu.h"
#include "support/castky.h"

namespace rozpocetnakladu_test {

using namespace doklad;
using testsupport::kc;

// The unit matters only as "is it a percentage", which divides the line's value by 100. Passing
// typ1 "3" turns the line into a service.
RadekRozpoctu zbozi(const char* mnoz, const char* cena, const char* typ1 = "1", const char* mj = "ks")
{
    return {kc(mnoz), kc(cena), QLatin1String(mj) == QLatin1String("%"), QStringLiteral("1"), QLatin1String(typ1)};
}

RadekRozpoctu naklad(const char* mnoz, const char* cena) { return {kc(mnoz), kc(cena), false, QStringLiteral("8"), QStringLiteral("3")}; }

// Its value of 50 would draw a visible share if the line were wrongly counted as goods.
RadekRozpoctu jiny(const char* druh) { return {kc("1"), kc("50"), false, QLatin1String(druh), QStringLiteral("1")}; }

QStringList podily(const RozpocetNakladu& r)
{
    QStringList s;
    // A dash marks a line that is not goods, while "0.00" marks a goods line that got nothing, so
    // the cases can tell the two apart.
    for (size_t i = 0; i < r.podil.size(); ++i) s << (r.zbozi[i] ? QString::number(r.podil[i].toDouble(), 'f', 2) : QStringLiteral("-"));
    return s;
}

struct Pripad {
    const char* jak;
    std::vector<RadekRozpoctu> radky;
    const char* nakladyRadku;
    QStringList podily;
    bool bezHodnoty = false;
};

TEST(RozpocetNakladu, SharesByValueAndTheRemainderOnTheFirstGoodsLine)
{
    // Shares follow value: 10 over 100 and 200 gives 3.33 and 6.67. Three equal lines make 9.99,
    // and the missing heller lifts the first to 3.34. The cost-item line brings 2 × 15 = 30
    // although the costs passed in are 0.
    const std::vector<Pripad> pripady{
        {"two lines by their value", {zbozi("1", "100"), zbozi("2", "100")}, "10", {"3.33", "6.67"}},
        {"three equal lines: the heller left to the first", {zbozi("1", "100"), zbozi("1", "100"), zbozi("1", "100")}, "10",
         {"3.34", "3.33", "3.33"}},
        {"a cost-item line adds its value and takes no share", {zbozi("1", "100"), zbozi("1", "200"), naklad("2", "15")}, "0",
         {"10.00", "20.00", "-"}},
        {"a service among goods gets no share", {zbozi("1", "100"), zbozi("1", "100", "3")}, "10", {"10.00", "0.00"}},
        {"services alone share the costs; the heller goes to the last",
         {zbozi("1", "100", "3"), zbozi("1", "100", "3"), zbozi("1", "100", "3")}, "10", {"3.33", "3.33", "3.34"}},
        {"goods worth nothing: all to the first line that is no service",
         {zbozi("1", "0", "3"), zbozi("1", "0"), zbozi("1", "0")}, "50", {"0.00", "50.00", "0.00"}, true},
        {"no costs: every share back to 0", {zbozi("3", "17"), zbozi("1", "2")}, "0", {"0.00", "0.00"}},
        {"lines of other kinds keep out", {zbozi("1", "100"), jiny("4"), jiny("9")}, "5", {"5.00", "-", "-"}},
    };
    for (const Pripad& c : pripady) {
        const RozpocetNakladu r = RozpocitejNaklady(c.radky, kc(c.nakladyRadku));
        EXPECT_EQ(podily(r), c.podily) << c.jak;
        EXPECT_EQ(r.bezHodnoty, c.bezHodnoty) << c.jak;
        // The sum runs over every line, not just goods, so a share left on a line shown as a dash
        // would surface here.
        Currency soucet;
        for (const Currency& x : r.podil) soucet += x;
        if (!r.naklady.isZero()) EXPECT_EQ(soucet, r.naklady) << c.jak;
    }
}

TEST(RozpocetNakladu, TheLineValueInPercentIsAHundredthAndRoundsToHellers)
{
    // 5 × 200 / 100 = 10.
    EXPECT_EQ(HodnotaRadkuNakladu(zbozi("5", "200", "1", "%")), kc("10"));
    // 3 × 0.335 = 1.005, and the half heller rounds up.
    EXPECT_EQ(HodnotaRadkuNakladu(zbozi("3", "0.335")), kc("1.01"));
    // A cost line's own value is reported even where no goods line is there to take it.
    EXPECT_EQ(RozpocitejNaklady({naklad("2", "15")}, kc("0")).kc.front(), kc("30"));
}

} // namespace rozpocetnakladu_test
