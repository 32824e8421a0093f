/*
 * Runs report functions over small sets of records and checks their totals, resets, printed text
 * and references to one another. Records stands in for the layout run: an expression is evaluated
 * by asking it for values by code, and the test moves its row index between computations. The
 * fixture registers it as the global data provider before each test, since the expressions have no
 * other source. A function needs its parameters first, then a reset with -1, then one computation
 * per row.
 */
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <cmath>
#include "reports/tlistfunkci.h"
#include "reports/vyraz.h"

namespace {

// Records of one data item, stepped by the test as the layout run would.
class Records : public ReportDataProvider {
public:
    std::vector<TCalcType> rows;
    size_t current = 0;
    // Stays null in tests of a single function; it must be set before expressions containing @ can
    // be resolved.
    const TListFunkci* functions = nullptr;

    int PoskytniData(int code, TCalcType& v) override
    {
        // Name lookup is the one request answered through the return value, with -1 when there is
        // no list or no such name. The other requests fill v and return 0.
        if (code == 3) return functions ? functions->IndexFunkce(v.S) : -1;
        // Code 4000 is what #1 in an expression asks for. Past the last row v is left as it came
        // in.
        if (code == 4000 && current < rows.size()) v = rows[current];
        // Function results start at 6000, so @1 asks for code 6000 and @4 for 6003. A number
        // beyond the list leaves v untouched.
        if (code >= 6000 && code < 8000 && functions) {
            if (const TRadekFunkce* f = functions->Funkce(code - 6000)) v = f->Vysledek();
        }
        return 0;
    }
};

TCalcType number(double n)
{
    TCalcType v;
    v.T = vtCislo;
    v.N = n;
    return v;
}

TCalcType amount(int64_t raw)
{
    TCalcType v;
    v.T = vtCislo;
    // Raw amounts count ten-thousandths, so a raw 1000 is 0.10.
    v.setAmount(Currency::fromRaw(raw));
    return v;
}

TCalcType nullItem()
{
    TCalcType v;
    v.U = true;
    return v;
}

struct FunkceTest : ::testing::Test {
    Records data;
    void SetUp() override { setDataProvider(&data); }

    // A function of #1 with the kind of aggregate given, run over the rows.
    TRadekFunkce run(int kind, bool skipNulls, const QString& initial = QStringLiteral("0"), int type = 0)
    {
        TRadekFunkce f(1);
        // The kinds used here are 0 for the latest value, 1 count, 2 sum, 3 average, 4 minimum, 5
        // maximum, 6 standard deviation and 7 variation. The last argument is the print format.
        f.SetParametry("F", "popis", "#1", type, initial, 0, kind, 15, 2, 2);
        f.setAllowNullValues(skipNulls);
        f.Vynuluj(-1);
        for (data.current = 0; data.current < data.rows.size(); ++data.current) f.VypoctiFunkci();
        return f;
    }
};

} // namespace

TEST_F(FunkceTest, SumsCountsAndAveragesWithNulls)
{
    data.rows = {number(2), nullItem(), number(3)};
    TRadekFunkce skip = run(2, true);
    // Skipping leaves the null out of the count as well as the sum. That is why the averages below
    // differ: 5 / 2 = 2.5 when skipped, 5 / 3 when the null counts as 0.
    EXPECT_EQ(skip.VysledekN(), 5);
    EXPECT_EQ(skip.Pocet(), 2);
    TRadekFunkce all = run(2, false);
    EXPECT_EQ(all.VysledekN(), 5);
    EXPECT_EQ(all.Pocet(), 3);
    EXPECT_NEAR(run(3, false).VysledekN(), 5.0 / 3, 1e-12);
    EXPECT_EQ(run(3, true).VysledekN(), 2.5);
    EXPECT_EQ(run(1, true).VysledekN(), 2);

    data.rows = {number(5), nullItem(), number(7)};
    EXPECT_EQ(run(4, true).VysledekN(), 5);
    EXPECT_EQ(run(5, true).VysledekN(), 7);
    // Not skipped, the null reads as 0 and is the minimum.
    EXPECT_EQ(run(4, false).VysledekN(), 0);
}

TEST_F(FunkceTest, DeviationAndVariation)
{
    data.rows = {number(2), number(4)};
    // The deviation divides by n - 1: the mean is 3, the squared differences add up to 2, and 2 /
    // 1 gives the root of 2. The variation on the next line is that deviation divided by the mean,
    // 6 / 2.
    EXPECT_NEAR(run(6, false).VysledekN(), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(run(7, false).VysledekN(), std::sqrt(2.0) * 2 / 6, 1e-12);
    // With a single value n - 1 is 0, so the result is set to 0 rather than divided.
    data.rows = {number(4)};
    TRadekFunkce one = run(6, false);
    EXPECT_EQ(one.VysledekN(), 0);
    EXPECT_EQ(one.VysledekT(), "0,00");
    // The mean of -1 and 1 is 0, which the variation would have to divide by; it too gives 0.
    data.rows = {number(-1), number(1)};
    EXPECT_EQ(run(7, false).VysledekT(), "0,00");
    // Equal values give exactly 0, never the root of a rounding residue below zero.
    data.rows = {number(0.1), number(0.1), number(0.1)};
    EXPECT_EQ(run(6, false).VysledekT(), "0,00");
}

TEST_F(FunkceTest, InitialValueAndTypes)
{
    data.rows = {number(1), number(2)};
    // A count of type text prints its initial value's text, not the count.
    TRadekFunkce counted = run(1, false, "Počet", 1);
    // Only an initial value that is a number keeps its text: "Počet" gives an empty string, while
    // "7" below prints as 7 even though the count is 2.
    EXPECT_EQ(counted.Vysledek().S, "");
    TRadekFunkce texted = run(1, false, "7", 1);
    EXPECT_EQ(texted.VysledekT(), "7");
    EXPECT_EQ(texted.VysledekN(), 2);
    // An initial value that is no number clears the result at each reset.
    TRadekFunkce f(1);
    f.SetParametry("F", "", "", 0, "abc", 0, 0, 15, 2, 2);
    f.Vynuluj(-1);
    f.setVysledekN(9);
    f.Vynuluj(0);
    data.rows = {nullItem()};
    data.current = 0;
    f.SetParametry("F", "", "#1", 0, "abc", 0, 2, 15, 2, 2);
    f.setAllowNullValues(true);
    f.Vynuluj(-1);
    // The only row is null and skipped, so nothing replaces the cleared result and it stays
    // undefined, reading as 0.
    f.VypoctiFunkci();
    EXPECT_EQ(f.Vysledek().T, vtNeurc);
    EXPECT_EQ(f.Vysledek().S, "");
    EXPECT_EQ(f.VysledekN(), 0);
}

TEST_F(FunkceTest, ResetWaitsForTheNextComputation)
{
    data.rows = {number(10), number(20), number(30)};
    TRadekFunkce f(1);
    f.SetParametry("Soucet", "", "#1", 0, "0", 3, 2, 15, 2, 2);   // reset by the group at position 1
    f.Vynuluj(-1);
    data.current = 0;
    f.VypoctiFunkci();
    data.current = 1;
    f.VypoctiFunkci();
    f.Vynuluj(1);   // a page reset does not concern it
    // The 3 matches the reset number given to SetParametry, so the reset is noted but not yet
    // carried out.
    f.Vynuluj(3);   // its group changed: the foot still shows the old total
    EXPECT_EQ(f.VysledekN(), 30);
    data.current = 2;
    // The pending reset runs first, then 30 is added. The old total was also 30, so the count of 1
    // is what confirms the restart; without it the sum would be 60.
    f.VypoctiFunkci();
    EXPECT_EQ(f.VysledekN(), 30);
    EXPECT_EQ(f.Pocet(), 1);
}

TEST_F(FunkceTest, PrintedFormats)
{
    data.rows = {number(1234.5678)};
    struct C {
        int format;
        const char* text;
    } cases[] = {{0, "1234,5678"}, {1, "1,23456780000000E+03"}, {2, "1234,57"}, {3, "1\u00A0234,57"},
                 {4, "1\u00A0234,57 Kč"}, {9, "1234,57"}};
    for (const C& c : cases) {
        TRadekFunkce f(1);
        f.SetParametry("F", "", "#1", 0, "0", 0, 0, 15, 2, c.format);
        f.Vynuluj(-1);
        data.current = 0;
        f.VypoctiFunkci();
        EXPECT_EQ(f.VysledekT(), QString::fromUtf8(c.text)) << c.format;
    }
    // A null result prints empty only when nulls are skipped.
    data.rows = {nullItem()};
    TRadekFunkce f(1);
    f.SetParametry("F", "", "#1", 0, "0", 0, 0, 15, 2, 2);
    f.Vynuluj(-1);
    f.VypoctiFunkci();
    EXPECT_EQ(f.VysledekT(), "0,00");
    // The function is not computed again, so whether a null prints as empty is decided when the
    // text is asked for.
    f.setAllowNullValues(true);
    EXPECT_EQ(f.VysledekT(), "");
}

TEST_F(FunkceTest, SumsOfAmountsAreExact)
{
    for (int i = 0; i < 10; ++i) data.rows.push_back(amount(1000));   // 0.10 each
    TRadekFunkce f = run(2, false);
    EXPECT_EQ(f.VysledekCurrency(), Currency::fromInt(1));
    // Adding 0.1 ten times as doubles gives slightly less than 1, so this exact comparison holds
    // only because the amounts are summed as Currency.
    EXPECT_EQ(f.Vysledek().N, 1.0);
    TRadekFunkce avg = run(3, false);
    EXPECT_EQ(avg.VysledekCurrency(), Currency::fromRaw(1000));
    // One plain number among the amounts is enough to need a tolerance: 1.00 + 0.5 is compared as
    // a double.
    data.rows.push_back(number(0.5));
    EXPECT_NEAR(run(2, false).VysledekN(), 1.5, 1e-12);
}

TEST_F(FunkceTest, ErrorsCountAsZero)
{
    data.rows = {number(4), number(6)};
    TRadekFunkce f(1);
    // The first row divides by 4 - 4. The error counts as a 0 and not as a null, so the count is 2
    // even with nulls skipped; the second row adds 1 / 2.
    f.SetParametry("F", "", "1 / (#1 - 4)", 0, "0", 0, 2, 15, 2, 2);
    f.setAllowNullValues(true);
    f.Vynuluj(-1);
    for (data.current = 0; data.current < 2; ++data.current) f.VypoctiFunkci();
    EXPECT_EQ(f.Pocet(), 2);
    EXPECT_EQ(f.VysledekN(), 0.5);
}

TEST_F(FunkceTest, ListRemovesAndRenumbers)
{
    TListFunkci list;
    const char* exprs[] = {"@2 + @3", "@1 + @12 + @3", "@2*@3+@1 + @33"};
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<TRadekFunkce>(i + 1);
        f->SetParametry(QStringLiteral("Soucet%1").arg(i), "", exprs[i], 0, "0", 0, 0, 15, 2, 2);
        list.PridejFunkci(std::move(f));
    }
    EXPECT_EQ(list.IndexFunkce("SOUCET1"), 1);
    EXPECT_EQ(list.IndexFunkce("soucet2"), 2);
    // Names are matched without regard to case but only as a whole, so a common beginning finds
    // nothing.
    EXPECT_EQ(list.IndexFunkce("Soucet"), -1);
    EXPECT_EQ(list.FunkceOdkaz(0), "@1  Soucet0");
    EXPECT_EQ(list.NazevPopis(5), "Funkce 6  ???");
    EXPECT_EQ(list.NazevPopis(0), "Funkce Soucet0 - ");
    // References above the removed function drop by one: @3 becomes @2 and @2 becomes @1. A
    // reference to the removed @1 keeps its text. Numbers are read whole, so @12 and @33 are not
    // mistaken for @1 or @3.
    list.ZrusFunkci(0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Funkce(0)->Vyraz(), "@1 + @12 + @2");
    EXPECT_EQ(list.Funkce(1)->Vyraz(), "@1*@2+@1 + @33");
    EXPECT_EQ(list.Funkce(2), nullptr);
    EXPECT_EQ(list.Funkce(-1), nullptr);
    list.ZrusFunkci(7);
    EXPECT_EQ(list.Count(), 2);
    list.ZrusPosledniFunkci();
    EXPECT_EQ(list.Nazev(0), "Soucet1");
    list.ZrusVsechnyFunkce();
    EXPECT_EQ(list.Count(), 0);
    list.ZrusPosledniFunkci();
}

TEST_F(FunkceTest, FunctionsSeeEachOthersResults)
{
    TListFunkci list;
    data.functions = &list;
    data.rows = {number(2), number(3)};
    auto add = [&](const char* name, const char* expr, int kind) {
        auto f = std::make_unique<TRadekFunkce>(list.Count() + 1);
        f->SetParametry(name, "", expr, 0, "0", 0, kind, 15, 2, 2);
        list.PridejFunkci(std::move(f));
    };
    add("Soucet", "#1", 2);
    add("Dvojnasobek", "@Soucet * 2", 0);
    // Functions are computed in list order. On the first row @4 still holds 0 and then becomes 2;
    // on the second row this function picks up that 2 before @4 moves on to 5.
    add("Predtim", "@4", 0);   // sees the previous result of the function after it
    add("Posledni", "@1", 0);
    list.SetAllowNullValues(false);
    list.VynulujFunkce(-1);
    for (data.current = 0; data.current < 2; ++data.current) list.VypoctiVsechnyFunkce();
    EXPECT_EQ(list.Funkce(0)->VysledekN(), 5);
    EXPECT_EQ(list.Funkce(1)->VysledekN(), 10);
    EXPECT_EQ(list.Funkce(2)->VysledekN(), 2);
    EXPECT_EQ(list.Funkce(3)->VysledekN(), 5);
}
