/*
 * Checks the evaluation of report expressions: PrelozVyraz turns a text into a typed value, or
 * returns an error code and the position of the error. The fixture puts a TestProvider into the
 * process-wide provider slot before each of its tests, and references in an expression get their
 * data through it. Most tests are tables of expressions; those with expected values go through
 * check, while the error table has its own loop. The remaining tests cover the null flag, exact
 * amounts, a failing or absent provider, and the helpers built around expressions. The ExprHelpers
 * tests work on plain text and install no provider.
 */
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QStringList>
#include <cmath>
#include "platform/format.h"
#include "reports/vyraz.h"

namespace {

// A report as the evaluator sees it: data items by name, parameter lines,
// function results and print variables.
struct Item {
    QString name;
    TCalcType value;
};

// Answers by code. Codes 2 and 3 look up the name in v.S and return its zero-based index or -1.
// The other codes ask for a value: 2000 and up for parameters, 4000 for items, 6000 for functions,
// 8000 for variables, each with the zero-based index added. The expression #1 therefore arrives as
// 4000.
class TestProvider : public ReportDataProvider {
public:
    std::vector<Item> items;
    QStringList params;
    std::vector<Item> functions;
    std::vector<TCalcType> variables;
    bool throwOnValue = false;

    int PoskytniData(int code, TCalcType& v) override
    {
        // Names are compared without regard to case and the first match wins, so #cena finds CENA.
        auto indexOf = [&](const std::vector<Item>& list) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].name.compare(v.S, Qt::CaseInsensitive) == 0) return int(i);
            return -1;
        };
        if (code == 2) return indexOf(items);
        if (code == 3) return indexOf(functions);
        // Placed after the name lookups, so a failing provider still resolves names and throws
        // only when a value is read.
        if (throwOnValue) throw std::runtime_error("field cannot be read");
        if (code >= 2000 && code < 4000) {
            const int n = code - 2000;
            // An index past the end leaves v as it came, and the reference then has no type: &3
            // with two parameters gives vtNeurc.
            if (n < params.size()) {
                v.T = vtRetez;
                v.S = params[n];
                // Text carries a number as well, 0 where it cannot be read as one, so that it can
                // take part in arithmetic.
                v.N = PrevedTextNaCislo(params[n]);
                v.U = false;
            }
        } else if (code >= 4000 && code < 6000) {
            const size_t n = size_t(code - 4000);
            if (n < items.size()) v = items[n].value;
        } else if (code >= 6000 && code < 8000) {
            const size_t n = size_t(code - 6000);
            if (n < functions.size()) v = functions[n].value;
        } else if (code >= 8000 && code < 10000) {
            const size_t n = size_t(code - 8000);
            if (n < variables.size()) v = variables[n];
        }
        return 0;
    }
};

// The text may differ from what formatting n would give, as a data item brings its own text.
TCalcType num(double n, const QString& text = {})
{
    TCalcType v;
    v.T = vtCislo;
    v.N = n;
    v.S = text.isEmpty() ? format::floatToStr(n) : text;
    return v;
}

// The number is read from the text, so txt("Šroub") has N = 0 and still takes part in sums.
TCalcType txt(const QString& s)
{
    TCalcType v;
    v.T = vtRetez;
    v.S = s;
    v.N = PrevedTextNaCislo(s);
    return v;
}

TCalcType nul()
{
    TCalcType v;
    v.U = true;
    return v;
}

// The slot keeps the address of p. A provider that is destroyed while installed empties the slot,
// so nothing has to be undone after a test.
struct ExprTest : ::testing::Test {
    TestProvider p;
    void SetUp() override
    {
        p.items = {{"CENA", num(12.5, "12,5")}, {"NAZEV", txt("Šroub")}, {"MNOZ", num(4)}, {"POZN", nul()}};
        // An amount counts ten-thousandths: 125000 is 12.5. CENA thus carries an exact amount
        // besides its double, which the test of amounts needs.
        p.items[0].value.setAmount(Currency::fromRaw(125000));
        p.params = {"Firma=", "IDsestavy="};
        p.functions = {{"Soucet", num(100)}, {"Pocet", num(3)}};
        p.variables = {num(45000.5), num(45000.5), num(7), num(2)};
        setDataProvider(&p);
    }
};

// The type defaults to a number, so a case whose result is text or nothing has to name its type.
struct Case {
    const char* expr;
    int error;
    int position;       // checked when error != 0
    double number;      // checked when error == 0
    const char* text;   // checked when not null
    TValType type = vtCislo;
};

// A failed ASSERT leaves only this function, so the caller's loop goes on with the next case.
void check(const Case& c)
{
    TCalcType v;
    // -1 is no valid position, so an error that leaves pos unset is noticed.
    int pos = -1;
    const QString e = QString::fromUtf8(c.expr);
    const int rc = PrelozVyraz(e, v, pos);
    ASSERT_EQ(rc, c.error) << c.expr << " at " << pos;
    if (c.error) {
        EXPECT_EQ(pos, c.position) << c.expr;
        return;
    }
    EXPECT_NEAR(v.N, c.number, 1e-9) << c.expr;
    if (c.text) {
        EXPECT_EQ(v.S, QString::fromUtf8(c.text)) << c.expr;
    }
    EXPECT_EQ(v.T, c.type) << c.expr;
}

} // namespace

TEST_F(ExprTest, OperatorsPrecedenceAndTypes)
{
    // Plus both adds and joins: 1 + 2 has the number 3 and the text 12. Powers group from the
    // left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64. NOT takes only the operand next to it: NOT 2 + 1 is 0 + 1.
    // Of two operands without an operator the later one stays, so 1 2 gives 2. In a list, 1
    // matches 01 by number, while 0 matches 0 but not 00.
    const Case cases[] = {
        {"1 + 2", 0, 0, 3, "12"},
        {"'A' + 'B'", 0, 0, 0, "AB", vtRetez},
        {"'A' + 1", 0, 0, 1, "A1"},
        {"2 * (-3)", 0, 0, -6, "-6"},
        {"-2 * 3", 0, 0, -6, "-6"},
        {"2 + 3 * 4", 0, 0, 14, nullptr},
        {"(2 + 3) * 4", 0, 0, 20, "20"},
        {"2 ^ 3 ^ 2", 0, 0, 64, nullptr},
        {"10 - 4 - 3", 0, 0, 3, "3"},
        {"7 / 2", 0, 0, 3.5, "3,5"},
        {"0.1 + 0.2 = 0.3", 0, 0, 1, "1"},
        {"1 2", 0, 0, 2, "2"},
        {"'abc' < 'abd'", 0, 0, 0, "0"},
        {"'abc' = 'abc'", 0, 0, 1, nullptr},
        {"'abc' = 'ABC'", 0, 0, 0, nullptr},
        {"'1' = 1", 0, 0, 1, nullptr},
        {"3 <> 4", 0, 0, 1, nullptr},
        {"3 <= 3", 0, 0, 1, nullptr},
        {"3 >= 4", 0, 0, 0, nullptr},
        {"1 AND 0 OR 1", 0, 0, 1, nullptr},
        {"NOT 0", 0, 0, 1, nullptr},
        {"NOT 2 + 1", 0, 0, 1, nullptr},
        {"NOT NOT 1", 0, 0, 1, nullptr},
        {"- NOT 0", 0, 0, -1, nullptr},
        // Comparisons bind loosest: 5 > (0 AND 1) > 0 is (5 > 0) > 0.
        {"5 > 0 AND 1 > 0", 0, 0, 1, nullptr},
        {"5 > 0 AND 0 > 0", 0, 0, 1, nullptr},
        {"(5 > 0) AND (0 > 1)", 0, 0, 0, nullptr},
        {"'x' IN ['x','y']", 0, 0, 1, nullptr},
        {"'z' IN ['x','y']", 0, 0, 0, nullptr},
        {"1 IN [01]", 0, 0, 1, nullptr},
        {"0 IN [0]", 0, 0, 1, nullptr},
        {"0 IN [00]", 0, 0, 0, nullptr},
        {"2 IN [a,2.0,b]", 0, 0, 1, nullptr},
        {"'b' IN [a,b]", 0, 0, 1, nullptr},
        {"1E5", 0, 0, 100000, "1E5"},
        {"1.5E-2", 0, 0, 0.015, nullptr},
        {"12.50", 0, 0, 12.5, "12.50"},
        {"  7  ", 0, 0, 7, "7"},
        {"", 0, 0, 0, "", vtNeurc},
        {"   ", 0, 0, 0, "", vtNeurc},
    };
    for (const Case& c : cases) check(c);
}

// Positions count characters from 0. An unclosed bracket is reported at the end of the text, an
// unclosed quote or list where it opens, and a wrong number of arguments at the comma or bracket
// that shows it. A failed calculation is reported where it is carried out: 1 / 0 at 5, the end,
// but 1 / 0 + 2 at 6, the plus that makes the division run.
TEST_F(ExprTest, ErrorsAndPositions)
{
    struct ErrCase {
        const char* expr;
        int error;
        int position;
    };
    // A minus sign counts as a sign only at the start of an expression or bracket: 2 * -3 fails at
    // the minus, while 2 * (-3) is accepted.
    const ErrCase cases[] = {
        {"2 * -3", 2, 4},
        {"-3 ^ 2", 6, 6},
        {"(1", 5, 2},
        {"ABS(1", 5, 5},
        {"1)", 4, 1},
        {")", 4, 0},
        {"1.2.3", 2, 3},
        {"1E123", 7, 0},
        {"1E", 7, 0},
        {"12abc", 7, 0},
        {"ABS(1,2)", 11, 5},
        {"1, 2", 11, 1},
        {"(1, 2)", 11, 2},
        {"MAX(1)", 10, 5},
        {"IIF(1,2)", 10, 7},
        {"ABS()", 2, 4},
        {"MAX(,1)", 2, 4},
        {"1 +", 2, 3},
        {"1 + * 2", 2, 4},
        {"1 (2)", 2, 2},
        {"1 #1", 2, 2},
        {"1 ABS(2)", 2, 2},
        {"ABS 2", 2, 4},
        {"FOO(1)", 1, 0},
        {"1 AND#2", 1, 2},
        {"&A", 1, 0},
        {"#NEZNAMA", 1, 0},
        {"#", 1, 0},
        {"'abc", 12, 0},
        {"1 IN [1,2", 13, 5},
        {"1 / 0", 6, 5},
        {"1 / 0 + 2", 6, 6},
        {"LOG(0)", 6, 5},
        {"LOG(-1)", 6, 6},
        {"ASIN(1.5)", 6, 8},
        {"ACOS(-2)", 6, 7},
        {"COTG(0)", 6, 6},
        {"EXP(1000)", 6, 8},
        {"YEAR(1E30)", 6, 9},
        {"2 ! 3", 2, 2},
        {"Č", 2, 0},
        {"((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))", 3, 39},
    };
    for (const ErrCase& c : cases) {
        TCalcType v;
        int pos = -1;
        // EXPECT rather than ASSERT, so that one wrong case does not hide those after it.
        EXPECT_EQ(PrelozVyraz(QString::fromUtf8(c.expr), v, pos), c.error) << c.expr;
        EXPECT_EQ(pos, c.position) << c.expr;
    }
}

TEST_F(ExprTest, ThirtyNineWaitingOperatorsAreTheLimit)
{
    // 38 brackets inside, so the first extra pair makes 39, which still passes. Two extra pairs
    // make 40, and the error points at index 39, the fortieth bracket.
    QString ok = QString(38, QLatin1Char('(')) + QLatin1Char('1') + QString(38, QLatin1Char(')'));
    TCalcType v;
    int pos = 0;
    EXPECT_EQ(PrelozVyraz(ok, v, pos), 0);
    EXPECT_EQ(PrelozVyraz(QLatin1Char('(') + ok + QLatin1Char(')'), v, pos), 0);
    EXPECT_EQ(PrelozVyraz(QStringLiteral("((") + ok + QStringLiteral("))"), v, pos), 3);
    EXPECT_EQ(pos, 39);
}

// Results carry number and text side by side: FORMAT(1234.5, ...) returns text and keeps 1234.5,
// and LTRIM of a text with 12,5 has the number 12.5. Character codes are those of a single-byte
// Central European set, where Č is 200; codes outside 1 to 255 give an empty text.
TEST_F(ExprTest, Functions)
{
    // ROUND takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. EXROUND goes up to a
    // multiple of a positive step and down for a negative one, so -2.3 gives -2 with 0.5 and -2.5
    // with -0.5; a step of 0 changes nothing. Dates are day numbers with the time as a fraction:
    // 45000.75 is 15.03.2023 18:00. An impossible date such as 31.02.2023 gives 0 and keeps its
    // text.
    const Case cases[] = {
        {"ABS(-2.5)", 0, 0, 2.5, "2,5"},
        {"INT(-2.7)", 0, 0, -2, "-2"},
        {"SGN(-0.1)", 0, 0, -1, nullptr},
        {"MAX(2, 5)", 0, 0, 5, "5"},
        {"MIN(2, 5)", 0, 0, 2, "2"},
        {"IIF(1, 'a', 'b')", 0, 0, 0, "a", vtRetez},
        {"IIF(0, 'a', 'b')", 0, 0, 0, "b", vtRetez},
        {"IIF(0, 'a', 7)", 0, 0, 7, "7"},
        {"LEFT('abcdef', 2.9)", 0, 0, 0, "ab", vtRetez},
        {"LEFT('abc', -1)", 0, 0, 0, "", vtRetez},
        {"RIGHT('abcdef', 2)", 0, 0, 0, "ef", vtRetez},
        {"RIGHT('abc', 10)", 0, 0, 0, "abc", vtRetez},
        {"RIGHT('abc', 0)", 0, 0, 0, "", vtRetez},
        {"SUBSTR('abcdef', 2, 3)", 0, 0, 0, "bcd", vtRetez},
        {"SUBSTR('abcdef', 0, 2)", 0, 0, 0, "ab", vtRetez},
        {"SUBSTR('abc', 1E99, 2)", 0, 0, 0, "", vtRetez},
        {"UPPER('žluťoučký kůň')", 0, 0, 0, "ŽLUŤOUČKÝ KŮŇ", vtRetez},
        {"LOWER('ABC')", 0, 0, 0, "abc", vtRetez},
        {"LTRIM('  12,5 ')", 0, 0, 12.5, "12,5 ", vtRetez},
        {"RTRIM('  x  ')", 0, 0, 0, "  x", vtRetez},
        {"ALLTRIM('  x  ')", 0, 0, 0, "x", vtRetez},
        {"FORMAT(1234.5, '#,##0.00')", 0, 0, 1234.5, "1\u00A0234,50", vtRetez},
        {"FORMAT(-0.004, '0.00')", 0, 0, -0.004, "0,00", vtRetez},
        {"FORMAT(5, '0.00;(0.00);nula')", 0, 0, 5, "5,00", vtRetez},
        {"SIN(0)", 0, 0, 0, "0"},
        {"COS(0)", 0, 0, 1, nullptr},
        {"TAN(0)", 0, 0, 0, nullptr},
        {"EXP(0)", 0, 0, 1, nullptr},
        {"LOG(EXP(2))", 0, 0, 2, nullptr},
        {"ASIN(1)", 0, 0, M_PI / 2, nullptr},
        {"ACOS(0)", 0, 0, M_PI / 2, nullptr},
        {"ACOS(1)", 0, 0, 0, nullptr},
        {"ACOS(-1)", 0, 0, M_PI, nullptr},
        {"ACOS(0.5)", 0, 0, std::acos(0.5), nullptr},
        {"ATAN(1)", 0, 0, M_PI / 4, nullptr},
        {"ACOTG(1)", 0, 0, M_PI / 4, nullptr},
        {"CHR(65)", 0, 0, 65, "A", vtRetez},
        {"CHR(200)", 0, 0, 200, "Č", vtRetez},
        {"CHR(0)", 0, 0, 0, "", vtRetez},
        {"CHR(256)", 0, 0, 256, "", vtRetez},
        {"ORD('Č')", 0, 0, 200, nullptr},
        {"ORD('')", 0, 0, 0, nullptr},
        {"LENGTH('kůň')", 0, 0, 3, ""},
        {"POS('bc','abc')", 0, 0, 2, ""},
        {"POS('cb','abc')", 0, 0, 3, ""},
        {"POS('','abc')", 0, 0, 0, ""},
        {"POS('x','abc')", 0, 0, 0, ""},
        {"ISNULL(#POZN)", 0, 0, 1, ""},
        {"ISNULL(#1)", 0, 0, 0, ""},
        {"YEAR(45000)", 0, 0, 2023, "2023"},
        {"MONTH(45000)", 0, 0, 3, "3"},
        {"DAY(45000)", 0, 0, 15, "15"},
        {"HOUR(45000.75)", 0, 0, 18, "18"},
        {"MINUTE(45000.5 + 1/1440*7)", 0, 0, 7, nullptr},
        {"SECOND(1/86400*9)", 0, 0, 9, nullptr},
        {"FORMATDT(45000.5, 'dd.mm.yyyy hh:nn')", 0, 0, 45000.5, "15.03.2023 12:00", vtRetez},
        {"FORMATDT(45000, 'd.m.yy dddd')", 0, 0, 45000, "15.3.23 středa", vtRetez},
        {"STRTONUM('1 234,50')", 0, 0, 1234.5, "1 234,50"},
        {"NUMTOSTR(2.5)", 0, 0, 2.5, "2,5", vtRetez},
        {"ROUND(2.5)", 0, 0, 2, "2"},
        {"ROUND(3.5)", 0, 0, 4, "4"},
        {"ROUND(-2.5)", 0, 0, -2, "-2"},
        {"ROUND(2.5000001)", 0, 0, 3, "3"},
        {"EXROUND(2.3, 0.5)", 0, 0, 2.5, "2,5"},
        {"EXROUND(2.3, -0.5)", 0, 0, 2, "2"},
        {"EXROUND(-2.3, 0.5)", 0, 0, -2, "-2"},
        {"EXROUND(-2.3, -0.5)", 0, 0, -2.5, "-2,5"},
        {"EXROUND(2.0, 0.5)", 0, 0, 2, "2"},
        {"EXROUND(2.3, 0)", 0, 0, 2.3, "2,3"},
        {"EXROUND(2.31, 0.1)", 0, 0, 2.4, "2,4"},
        {"EXROUND(0.1 + 0.2, 0.1)", 0, 0, 0.3, "0,3"},
        {"EXROUND(1.23456, 0.00001)", 0, 0, 1.23456, nullptr},
        {"EXROUND(7.2, 1E-99)", 0, 0, 7.2, nullptr},
        {"STRTODA('15.03.2023')", 0, 0, 45000, "15.03.2023"},
        {"STRTODA('31.02.2023')", 0, 0, 0, "31.02.2023"},
        {"STRTODT('15.03.2023 18:00')", 0, 0, 45000.75, nullptr},
        {"STRTODT('nic')", 0, 0, 0, nullptr},
        {"abs(-1)", 0, 0, 1, nullptr},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(ExprTest, ReferencesThroughTheProvider)
{
    // # reads items, & parameters, @ functions and % variables, by a number counted from 1; items
    // and functions also go by name. @1 + @Pocet is 100 + 3. A number with nothing behind it, such
    // as #0 or &3, is no error but a value without a type.
    const Case cases[] = {
        {"#1", 0, 0, 12.5, "12,5"},
        {"#CENA * 2", 0, 0, 25, "25"},
        {"#cena", 0, 0, 12.5, nullptr},
        {"#2", 0, 0, 0, "Šroub", vtRetez},
        {"&2", 0, 0, 0, "IDsestavy=", vtRetez},
        {"&3", 0, 0, 0, "", vtNeurc},
        {"@1 + @Pocet", 0, 0, 103, nullptr},
        {"%3", 0, 0, 7, "7"},
        {"#0", 0, 0, 0, "", vtNeurc},
        // #1000 reads #100 and then the number 0, which takes its place.
        {"#1000", 0, 0, 0, "0"},
        {"#NAZEV + ' M8'", 0, 0, 0, "Šroub M8", vtRetez},
    };
    for (const Case& c : cases) check(c);
}

// A null operand makes the result null, through a sum as well as a sign. ISNULL is the exception,
// as its answer is itself a known value.
TEST_F(ExprTest, NullFlagsFollowTheOperands)
{
    TCalcType v;
    int pos = 0;
    ASSERT_EQ(PrelozVyraz("#POZN + 1", v, pos), 0);
    EXPECT_TRUE(v.U);
    ASSERT_EQ(PrelozVyraz("ISNULL(#POZN)", v, pos), 0);
    EXPECT_FALSE(v.U);
    ASSERT_EQ(PrelozVyraz("-#POZN", v, pos), 0);
    EXPECT_TRUE(v.U);
    // v is still null from the expression before, so this also shows that each evaluation sets the
    // flag anew.
    ASSERT_EQ(PrelozVyraz("#1 + 1", v, pos), 0);
    EXPECT_FALSE(v.U);
}

TEST_F(ExprTest, AmountsStayExact)
{
    p.items[2].value.setAmount(Currency::fromRaw(1000));   // 0.1
    TCalcType v;
    int pos = 0;
    // In doubles 0.1 + 0.1 + 0.1 is slightly more than 0.3 and a plain comparison would fail;
    // amounts add up to exactly 3000 ten-thousandths.
    ASSERT_EQ(PrelozVyraz("#3 + #3 + #3 = 0.3", v, pos), 0);
    EXPECT_EQ(v.N, 1);
    ASSERT_EQ(PrelozVyraz("#CENA * 3 - 0.05", v, pos), 0);
    ASSERT_TRUE(v.C.has_value());
    // 12.5 * 3 - 0.05 = 37.45.
    EXPECT_EQ(v.C->raw(), 374500);
    ASSERT_EQ(PrelozVyraz("EXROUND(#CENA * 1.21, 0.5)", v, pos), 0);
    ASSERT_TRUE(v.C.has_value());
    // 12.5 * 1.21 = 15.125, taken up to the next half, 15.5.
    EXPECT_EQ(*v.C, Currency::fromRaw(155000));
    ASSERT_EQ(PrelozVyraz("#CENA / 3", v, pos), 0);
    // 4.1666... does not fit into four decimals, so the quotient keeps only its double.
    EXPECT_FALSE(v.C.has_value());
    EXPECT_NEAR(v.N, 12.5 / 3, 1e-12);
}

TEST_F(ExprTest, FailingProviderGivesANullValue)
{
    // The exception must not leave PrelozVyraz: the expression counts as evaluated, with code 0,
    // and its value is null.
    p.throwOnValue = true;
    TCalcType v;
    int pos = 0;
    ASSERT_EQ(PrelozVyraz("#1", v, pos), 0);
    EXPECT_TRUE(v.U);
    EXPECT_EQ(v.T, vtNeurc);
    EXPECT_EQ(v.S, QString());
}

TEST_F(ExprTest, EmptySlotKnowsNoNames)
{
    setDataProvider(nullptr);
    TCalcType v;
    int pos = 0;
    // A name needs a lookup and fails as an unknown word; a number needs none, so #1 passes with
    // an empty value.
    EXPECT_EQ(PrelozVyraz("#CENA", v, pos), 1);
    ASSERT_EQ(PrelozVyraz("#1", v, pos), 0);
    EXPECT_EQ(v.T, vtNeurc);
    setDataProvider(&p);
    {
        // The inner block destroys the installed provider. The slot must then be empty and not
        // fall back to p, which other had replaced.
        TestProvider other;
        setDataProvider(&other);
    }
    EXPECT_EQ(dataProvider(), nullptr);
}

TEST_F(ExprTest, TextAndConditionHelpers)
{
    EXPECT_EQ(VyrazJakoText("'a' + 'b'"), "ab");
    EXPECT_EQ(VyrazJakoText("1 +"), "");
    EXPECT_TRUE(VyrazPlati("#CENA > 10"));
    EXPECT_FALSE(VyrazPlati("#CENA > 20"));
    EXPECT_FALSE(VyrazPlati(""));
    // An expression that cannot be evaluated counts as not fulfilled, as an empty one does. Only a
    // result above zero fulfils a condition, so -1 does not.
    EXPECT_FALSE(VyrazPlati("1 / 0"));
    EXPECT_FALSE(VyrazPlati("-1"));
}

TEST_F(ExprTest, FunctionPatterns)
{
    // Functions are numbered from 1 to 43. A pattern has one comma fewer than the function has
    // arguments, and a number outside the range gives an empty text.
    EXPECT_EQ(VratVzorFunkce(1), "ABS()");
    EXPECT_EQ(VratVzorFunkce(6), "IIF(,,)");
    EXPECT_EQ(VratVzorFunkce(37), "FORMATDT(,)");
    EXPECT_EQ(VratVzorFunkce(43), "STRTODT()");
    EXPECT_EQ(VratVzorFunkce(0), "");
    EXPECT_EQ(VratVzorFunkce(44), "");
    // Every function's pattern evaluates to an argument-count error or a
    // misplaced-operand error, never an unknown word.
    for (int i = 1; i <= ExprFunctionCount; ++i) {
        TCalcType v;
        int pos = 0;
        const int rc = PrelozVyraz(VratVzorFunkce(i), v, pos);
        // The empty brackets stop each pattern at its missing operand, error 2. A name missing
        // from the evaluator would give 1.
        EXPECT_EQ(rc, 2) << VratVzorFunkce(i).toStdString();
    }
}

TEST_F(ExprTest, ValueLists)
{
    // Starts with an old entry, so the comparison also proves that the list is cleared first.
    QStringList list{"stale"};
    // The four kinds of entry: a quoted text, a reference, an expression in square brackets, and a
    // bare name taken as it stands.
    RozdelSeznamHodnot("'a.bmp',#2,[#NAZEV+'.bmp'],b.bmp", list);
    EXPECT_EQ(list, QStringList({"a.bmp", "Šroub", "Šroub.bmp", "b.bmp"}));
    RozdelSeznamHodnot("", list);
    EXPECT_TRUE(list.isEmpty());
    // An empty entry between commas is kept, but the comma at the end adds none: three entries,
    // not four.
    RozdelSeznamHodnot("a,,b,", list);
    EXPECT_EQ(list, QStringList({"a", "", "b"}));
    // A reference that cannot be formed gives an empty name, not the previous one.
    RozdelSeznamHodnot("x.bmp,#NIC,y", list);
    EXPECT_EQ(list, QStringList({"x.bmp", "", "y"}));
}

TEST(ExprHelpers, ItemReferences)
{
    // A plain number is a zero-based index and becomes a reference counted from 1. A name only
    // gets the # in front, and text that begins with neither a digit, a letter nor an underscore
    // stays unchanged.
    EXPECT_EQ(VytvorOdkazPolozky("3"), "#4");
    EXPECT_EQ(VytvorOdkazPolozky("0"), "#1");
    EXPECT_EQ(VytvorOdkazPolozky("CENA"), "#CENA");
    EXPECT_EQ(VytvorOdkazPolozky("_X$1"), "#_X$1");
    EXPECT_EQ(VytvorOdkazPolozky("#1+1"), "#1+1");
    EXPECT_EQ(VytvorOdkazPolozky(""), "");
    EXPECT_EQ(VytvorOdkazPolozky("$A"), "$A");
}

// Spaces, also non-breaking ones, are dropped, and a comma or a point may start the decimals. What
// cannot be read gives 0 and no error. The exponent takes one or two digits and a minus but no
// plus: 1E5 is 100000, 1E+5 is 0 and 1E123 is 0. A decimal sign needs a digit before it but not
// after it.
TEST(ExprHelpers, LenientNumbers)
{
    struct C {
        const char* text;
        double value;
    } cases[] = {
        {"1 234,50", 1234.5}, {"1.5", 1.5},   {"1E5", 100000}, {"1E+5", 0},      {"12-3", 0},
        {"-", 0},             {"", 0},        {"-1,25", -1.25}, {"1e-2", 0.01},  {"1E123", 0},
        {" \t7\r\n", 7},      {"abc", 0},     {",5", 0},        {"1,2,3", 0},    {"1\u00A0000", 1000},
        {"1.2.3", 0},         {"2E1,5", 0},   {"1,", 1},
    };
    for (const C& c : cases) EXPECT_DOUBLE_EQ(PrevedTextNaCislo(QString::fromUtf8(c.text)), c.value) << c.text;
    // 1234.5 in ten-thousandths is 12345000. Five decimals, as in the next check, do not fit, so
    // that number has no exact amount.
    EXPECT_EQ(readLenientNumber("1 234,50").C, Currency::fromRaw(12345000));
    EXPECT_FALSE(readLenientNumber("1,23456").C.has_value());
}

TEST(ExprHelpers, LenientNumbersWithDecimalPoint)
{
    // The settings are shared by the whole process, so they are put back at the end. The checks
    // between are EXPECTs, which do not leave the test early and skip that step.
    format::Settings keep = format::settings();
    format::Settings s = keep;
    s.decimalSeparator = QLatin1Char('.');
    format::setSettings(s);
    EXPECT_DOUBLE_EQ(PrevedTextNaCislo("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(PrevedTextNaCislo("2.25"), 2.25);
    format::setSettings(keep);
}
