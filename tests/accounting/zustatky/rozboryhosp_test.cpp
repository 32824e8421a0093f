// The cost and revenue analyses month by month: each account's result
// (credit minus debit) in its month's column, narrowed by the selection, the
// thousands, and the template chosen by the selection.
#include <gtest/gtest.h>
#include "accounting/rozboryhosp.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "support/castky.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::kc;
using testsupport::proved;

namespace {

// One journal row to post; its order number goes to the debit and the credit side alike, and 0 is
// what a row gets when the test names no order.
struct ZaucRozboru {
    int obdobi;
    const char* md;
    const char* dal;
    const char* castka;
    qint64 zakazka = 0;
};

// Runs on a connected installation whose chart is cut down to 501000 and 602000, so a test can
// also post to accounts that have no name there, such as 502000.
struct RozboryHosp : testsupport::PripojenaInstalace {
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "delete from HC01");
        for (auto [ucet, nazev] : {std::pair{"501000", "Spotřeba materiálu"}, std::pair{"602000", "Tržby z prodeje služeb"}})
            proved(datDb(), "insert into HC01 (UCET, TYP, NAZEVUCTU) values (:P1, '1', :P2)", {ucet, nazev});
    }
    // Replaces the whole journal, so a test can call it again without adding up old rows. Each row
    // becomes its own document, numbered from 1, with a single line.
    void zauctuj(const std::vector<ZaucRozboru>& radky)
    {
        proved(datDb(), "delete from H052");
        int doklad = 1;
        // The date stays 10 March whatever the period, so a result in another column, such as May
        // for 202405, can only come from OBDOBI.
        for (const ZaucRozboru& r : radky)
            proved(datDb(), "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, ZAKAZKAM, ZAKAZKAD)"
                            " values ('U1', :P1, 1, date '2024-03-10', :P2, :P3, :P4, :P5, :P6, :P6)",
                   {doklad++, r.obdobi, r.md, r.dal, QString::fromLatin1(r.castka), r.zakazka});
    }
    std::vector<RadekRozboruMes> rozbor(ParametryU053 p)
    {
        db::Transaction t(datDb(), db::Transaction::ReadOnly);
        return RozborPoMesicich(t, p);
    }
    // The range ends at month part 18 and so leaves out a row of period 202499; a test that wants
    // such a row must widen obdobi2 itself.
    static ParametryU053 rok()
    {
        ParametryU053 p;
        p.obdobi1 = 202401;
        p.obdobi2 = 202418;
        p.ucet1 = 500000;
        p.ucet2 = 699999;
        return p;
    }
};

// The pointer leads into the caller's vector, so that vector must be kept in a variable for as
// long as the row is used. Null means the account has no row.
const RadekRozboruMes* radekUctu(const std::vector<RadekRozboruMes>& v, const char* u)
{
    for (const RadekRozboruMes& r : v)
        if (r.ucet == QLatin1String(u)) return &r;
    return nullptr;
}

}  // namespace

TEST_F(RozboryHosp, EachAccountsResultStandsInItsMonthCostsNegativeRevenuesPositive)
{
    zauctuj({{202403, "501000", "211000", "1000"}, {202403, "311000", "602000", "3000"}, {202405, "501000", "502000", "200"},
             {202413, "501000", "211000", "50"}, {202499, "602000", "311000", "7"}, {202403, "401000", "501000", "999"}});
    ParametryU053 p = rok();
    // Lets the 202499 row in: its debit of 7 lowers the total of 602000 from 3000 to 2993.
    p.obdobi2 = 202499;
    const auto v = rozbor(p);
    // 211000, 311000 and 401000 are outside the range; 502000 only on the credit side.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].ucet, "501000");
    EXPECT_EQ(v[1].ucet, "502000");
    EXPECT_EQ(v[2].ucet, "602000");
    const RadekRozboruMes& naklad = v[0];
    EXPECT_EQ(naklad.nazevUctu, "Spotřeba materiálu");
    // The index is the month less one. In March 501000 has 1000 on debit and 999 on credit, which
    // leaves -1; with -200 in May and -50 in period 13 the total is -251.
    EXPECT_EQ(naklad.mes[2], kc("-1000") + kc("999"));
    EXPECT_EQ(naklad.mes[4], kc("-200"));
    EXPECT_EQ(naklad.mes[12], kc("-50"));   // the thirteenth period has its column
    EXPECT_EQ(naklad.celk, kc("-251"));
    EXPECT_EQ(v[1].mes[4], kc("200"));
    EXPECT_EQ(v[2].mes[2], kc("3000"));
    // A period whose month part is beyond 18 counts in the whole range only.
    EXPECT_EQ(v[2].celk, kc("2993"));
    for (const Currency& c : v[2].mes) EXPECT_TRUE(c == kc("3000") || c.isZero());

    MemTable u054{QStringLiteral("U054")};
    DefinujU054(u054);
    NaplnU054(u054, v);
    ASSERT_EQ(u054.RecordCount(), 3);
    // Read without moving the cursor, so the fill has to leave the table on its first row, 501000.
    // The amount is still in crowns, not thousands.
    EXPECT_EQ(u054.TextPole(QStringLiteral("TRIDA")), "5");
    EXPECT_EQ(u054.CastkaPole(QStringLiteral("MES03")), kc("-1") );
}

TEST_F(RozboryHosp, TheSelectionNarrowsAccountsAndOrders)
{
    zauctuj({{202403, "501000", "211000", "100", 100}, {202403, "501000", "211000", "20", 150}, {202403, "501000", "211000", "3", 300},
             {202403, "311000", "602000", "4000", 0}});
    struct Pripad {
        const char* popis;
        int ucet1, ucet2;
        qint64 zakazka1, zakazka2;
        const char* naklad;   // 501000's result, "" when the account is not there
    };
    // An order of -1 turns the filter off and gives 100 + 20 + 3 = 123 in costs. From 100 to 200
    // the order 300 drops out, leaving 120; a last order of 0 takes the first one.
    const Pripad pripady[] = {
        {"every order", 500000, 699999, -1, 0, "-123"},
        {"one order", 500000, 699999, 100, 100, "-100"},
        {"an order and 0 as the last one", 500000, 699999, 100, 0, "-100"},
        {"a range of orders", 500000, 699999, 100, 200, "-120"},
        {"501000 alone", 501000, 501000, -1, 0, "-123"},
        {"revenues only", 600000, 699999, -1, 0, ""},
    };
    for (const Pripad& c : pripady) {
        ParametryU053 p = rok();
        p.ucet1 = c.ucet1, p.ucet2 = c.ucet2, p.zakazka1 = c.zakazka1, p.zakazka2 = c.zakazka2;
        const auto v = rozbor(p);
        const RadekRozboruMes* r = radekUctu(v, "501000");
        // The row of 602000 must be there, or an empty result would pass as a narrowed one.
        if (!*c.naklad) {
            EXPECT_FALSE(r) << c.popis;
            EXPECT_TRUE(radekUctu(v, "602000")) << c.popis;
            continue;
        }
        ASSERT_TRUE(r) << c.popis;
        EXPECT_EQ(r->mes[2], kc(c.naklad)) << c.popis;
        // The revenue row carries order 0, so any order filter here removes it, as does an account
        // range ending at 501000.
        EXPECT_EQ(radekUctu(v, "602000") != nullptr, c.zakazka1 < 0 && c.ucet2 >= 602000) << c.popis;
    }
}

TEST(RozboryHospTisice, ThousandsKeepWholeCrownsRoundingTheHalfAwayFromZero)
{
    // The amount is rounded to whole crowns before the division: 1234567.89 becomes 1234568, then
    // 1234.568. The case 1500.5 gives 1501, where rounding to the even crown would give 1500.
    const std::pair<const char*, const char*> pripady[] = {
        {"1234567.89", "1234.568"}, {"-1234567.89", "-1234.568"}, {"1000", "1"}, {"3000", "3"},
        {"499.5", "0.5"}, {"1500.5", "1.501"}, {"-0.4", "0"}, {"0", "0"}};
    for (const auto& [castka, tisice] : pripady) EXPECT_EQ(NaTisice(kc(castka)), kc(tisice)) << castka;
}

TEST(RozboryHospSablona, TheTemplateFollowsTheRoadGroupingAndEarlierYears)
{
    struct Pripad {
        bool mesicne, tisice;
        int typ;
        bool navy;
        int roky;
        const char* sablona;
    };
    // By months, only the thousands choose between 21 and 31, and neither typ nor navy counts.
    // Otherwise the digit is typ + 1, after TUCNAVY or TUCROZ1. A roky other than 0 is added at
    // the end: typ 1 with 5 gives TUCROZ125.
    const Pripad pripady[] = {
        {true, false, 2, true, 0, "TUCROZ21"}, {true, true, 0, false, 0, "TUCROZ31"}, {true, true, 0, false, 2, "TUCROZ312"},
        {false, true, 0, false, 0, "TUCROZ11"}, {false, false, 3, false, 0, "TUCROZ14"}, {false, false, 2, true, 0, "TUCNAVY3"},
        {false, false, 2, true, 2, "TUCNAVY32"}, {false, false, 1, false, 5, "TUCROZ125"},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(SablonaRozboru(c.mesicne, c.tisice, c.typ, c.navy, c.roky), QLatin1String(c.sablona)) << c.sablona;
}
