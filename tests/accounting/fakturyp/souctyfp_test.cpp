// The sums of a received invoice from its VAT recapitulation: each rate
// class's sums converted by the invoice's rate once, the total in the
// invoice's currency unconverted, the CZK total the sum of the converted
// amounts; and a recapitulation line's unit price kept in CENA.
#include <gtest/gtest.h>
#include "documents/bufferdokladu.h"
#include "documents/pravidlafp.h"
#include "platform/memtable/memtable.h"

namespace souctyfptest {

using doklad::RadekFP;

// Exact amounts and rates from text, with no detour through double. The result of parse is
// dereferenced unchecked, so this is only for well-formed literals.
Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// A line reads as class, type, base and VAT: {2, "310", 1000, 210}. The rate and its unit are kept
// as text and parsed in the loop, so "6.523" per "100" stays exact.
struct Pripad {
    const char* nazev;
    std::vector<RadekFP> radky;
    const char *kurz, *koef;
    // KCND KCBD0 KCBD1 KCDPH1 KCBD2 KCDPH2 KCBD3 KCDPH3 FAKTCELK KCCELC KCZAOK
    const char* ocekavano;
};

// Puts the eleven sums into one text, so that a single comparison shows them all when it fails.
// The order of the loop is the order of the columns named above ocekavano; change one and the
// expected texts must change too.
QString popis(const doklad::SouctyFP& s)
{
    QStringList l;
    for (Currency c : {s.kcnd, s.kcbd0, s.kcbd1, s.kcdph1, s.kcbd2, s.kcdph2, s.kcbd3, s.kcdph3, s.faktCelk, s.kcCelc, s.kczaok})
        l << c.toString(2);
    return l.join(QLatin1Char('|'));
}

TEST(SouctyFakturyPrijate, ClassesRatesAndTotalsFollowTheRecapitulation)
{
    // In the two-rate case classes 2 and 4 share the second band: 1000 + 50 = 1050 and 210 + 10 =
    // 220. Class 5 goes to the first band with 100 and 15, and the total is 1385. In the
    // reverse-charge case the bases 10000 + 100 go to KCBD0, their VAT of 2100 and 12 is dropped,
    // and with 1210 from the ordinary line the supplier is owed 11310.
    const Pripad pripady[] = {
        {"a CZK invoice at the basic rate", {{2, "310", kc("1000"), kc("210")}}, "1", "1",
         "0.00|0.00|0.00|0.00|1000.00|210.00|0.00|0.00|1210.00|1210.00|0.00"},
        {"two rates, the reduced one of class 5 and the basic of class 4",
         {{2, "310", kc("1000"), kc("210")}, {5, "311", kc("100"), kc("15")}, {4, "312", kc("50"), kc("10")}}, "1", "1",
         "0.00|0.00|100.00|15.00|1050.00|220.00|0.00|0.00|1385.00|1385.00|0.00"},
        {"EUR 25.5: the bands converted one by one", {{2, "310", kc("100"), kc("21")}}, "25.5", "1",
         "0.00|0.00|0.00|0.00|2550.00|535.50|0.00|0.00|121.00|3085.50|0.00"},
        {"a rate of 0 or a unit of 0 counts as 1", {{2, "310", kc("100"), kc("21")}}, "0", "0",
         "0.00|0.00|0.00|0.00|100.00|21.00|0.00|0.00|121.00|121.00|0.00"},
        {"types 360 to 369 without a class are the exempt base, their VAT left out",
         {{0, "365", kc("300"), kc("7")}, {0, "009", kc("40"), kc("0")}, {3, "318", kc("10"), kc("1")}}, "1", "1",
         "40.00|300.00|0.00|0.00|0.00|0.00|10.00|1.00|351.00|351.00|0.00"},
        {"domestic reverse charge of the basic class: the supplier is owed the base, the self-assessed VAT is no band",
         {{2, "360", kc("10000"), kc("2100")}, {1, "365", kc("100"), kc("12")}, {2, "310", kc("1000"), kc("210")}}, "1", "1",
         "0.00|10100.00|0.00|0.00|1000.00|210.00|0.00|0.00|11310.00|11310.00|0.00"},
        {"an acquisition of goods (320) and a service (335) from another member state, an import declared by the payer "
         "(340) and another supply (370): the supplier is owed the base, the VAT the firm declares itself is no band",
         {{2, "320", kc("10000"), kc("2100")}, {1, "335", kc("1000"), kc("120")}, {2, "340", kc("500"), kc("105")},
          {2, "370", kc("200"), kc("42")}, {2, "310", kc("1000"), kc("210")}},
         "1", "1", "0.00|11700.00|0.00|0.00|1000.00|210.00|0.00|0.00|12910.00|12910.00|0.00"},
        {"an import whose VAT the customs office levied (390) stays a band", {{2, "390", kc("1000"), kc("210")}}, "1", "1",
         "0.00|0.00|0.00|0.00|1000.00|210.00|0.00|0.00|1210.00|1210.00|0.00"},
        {"a rate per 100 units, each band rounded once to hellers",
         {{2, "310", kc("1.11"), kc("0.23")}, {1, "311", kc("3.33"), kc("0.5")}}, "26.125", "100",
         "0.00|0.00|0.87|0.13|0.29|0.06|0.00|0.00|5.17|1.35|0.00"},
        {"HUF 6.523 per 100: converted at the full rate, not at a factor cut to four places (0.0652 would give 6 520)",
         {{0, "009", kc("100000"), kc("0")}}, "6.523", "100",
         "6523.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|100000.00|6523.00|0.00"},
        {"no lines: all at 0", {}, "1", "1", "0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // With 26.125 per 100 units, 3.33 gives 0.87, 0.5 gives 0.13, 1.11 gives 0.29 and 0.23
        // gives 0.06. KCCELC adds these rounded bands to 1.35, while FAKTCELK stays at the
        // unconverted 5.17.
        const auto s = doklad::SpoctiFakturuPrijatou(p.radky, kc(p.kurz), kc(p.koef));
        // An empty result means refused sums, so it must be ruled out before s is dereferenced.
        ASSERT_TRUE(s);
        EXPECT_EQ(popis(*s).toStdString(), p.ocekavano);
    }
}

TEST(SouctyFakturyPrijate, TheDerivedTotalsAndTheRoundingDifference)
{
    // The bands are set by hand and SectiFakturuPrijatou fills in the derived fields of the same
    // object.
    doklad::SouctyFP s;
    s.kcnd = kc("10");
    s.kcbd0 = kc("5");
    s.kcbd1 = kc("100");
    s.kcdph1 = kc("12");
    s.kcbd2 = kc("200");
    s.kcdph2 = kc("42");
    s.kcbd3 = kc("50");
    s.kcdph3 = kc("6");
    // kcCelc is what the invoice asks for and is given here; kccel, a different field, is added up
    // from the bands. Their difference is the rounding.
    s.kcCelc = kc("425.4");
    doklad::SectiFakturuPrijatou(s);
    EXPECT_EQ(s.kccel1, kc("112"));
    EXPECT_EQ(s.kccel2, kc("242"));
    EXPECT_EQ(s.kccel3, kc("56"));
    // The bases of the three bands, 100 + 200 + 50. The amounts without VAT, 10 + 5, are kept
    // apart in kcbdcel, and kccel joins both sides: 410 + 15 = 425. What is left of 425.4 is 0.4.
    EXPECT_EQ(s.kcbd, kc("350"));
    EXPECT_EQ(s.kcdph, kc("60"));
    EXPECT_EQ(s.kcdcel, kc("410"));
    EXPECT_EQ(s.kcbdcel, kc("15"));
    EXPECT_EQ(s.kccel, kc("425"));
    EXPECT_EQ(s.kczaok, kc("0.4"));
}

TEST(SouctyFakturyPrijate, SumsBeyondAnAmountAreRefused)
{
    // One raw step below the limit, so the line's own amounts are still within it. The first call
    // passes the limit by adding base and VAT, the second, with no VAT, by multiplying the base by
    // 25.
    const Currency velka = Currency::fromRaw(doklad::MezCastky - 1);
    EXPECT_FALSE(doklad::SpoctiFakturuPrijatou({{2, "310", velka, velka}}, kc("1"), kc("1")));
    EXPECT_FALSE(doklad::SpoctiFakturuPrijatou({{2, "310", velka, Currency()}}, kc("25"), kc("1")));
}

TEST(SouctyFakturyPrijate, ARecapitulationLineKeepsItsUnitPriceInCena)
{
    // A line buffer of the received invoice: CENA and no PCENA.
    MemTable t;
    t.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
    t.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    t.addField(QStringLiteral("CENA"), MemFieldType::Currency);
    t.addField(QStringLiteral("KCBD"), MemFieldType::Currency);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("4"));
    t.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("250"));
    t.Post();
    // With no PCENA in the buffer the unit price must come from CENA. The buffer has just four
    // columns, so reading and writing have to manage without the others.
    doklad::RadekDokladu r = doklad::RadekZBufferu(t);
    EXPECT_EQ(r.pcena, kc("250"));
    // A price other than the one read, so that the check below proves a write and not the old
    // value. The row is put into edit before the record is copied back and posted after it.
    r.pcena = kc("260");
    t.Edit();
    doklad::RadekDoBufferu(r, t);
    t.Post();
    EXPECT_EQ(t.CastkaPole(QStringLiteral("CENA")), kc("260"));
    // An issued line with both keeps its unit price in PCENA and leaves CENA alone.
    MemTable v;
    v.addField(QStringLiteral("CENA"), MemFieldType::Currency);
    v.addField(QStringLiteral("PCENA"), MemFieldType::Currency);
    v.Open();
    v.Append();
    // The two prices differ, so the result tells which column was read.
    v.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("1"));
    v.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("2"));
    v.Post();
    EXPECT_EQ(doklad::RadekZBufferu(v).pcena, kc("2"));
}

} // namespace souctyfptest
