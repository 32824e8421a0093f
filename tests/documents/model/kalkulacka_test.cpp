// The calculator's adding machine: the pending operator applied to each
// number typed, the tape in 14-wide columns of two decimals, VAT added,
// removed and taken out at a rate rounded to the chosen decimals, words read
// as fields of the caller's record, and what a division by zero or an
// overflow leaves. Figures worked by hand.
#include <gtest/gtest.h>
#include "documents/kalkulacka.h"
#include "support/castky.h"
#include "support/qtprint.h"

namespace kalkulacka_test {

using testsupport::kc;

// One key press: the number text typed before it and the key itself. The text is read as UTF-8,
// the key as one Latin-1 character.
struct Vstup {
    const char* cislo;
    char klavesa;
};

// Feeds the presses to one fresh machine in the order given. Each press works on the result and
// the operator left by the one before, so the order matters.
doklad::Kalkulacka spocti(std::initializer_list<Vstup> vstupy)
{
    doklad::Kalkulacka k;
    for (const Vstup& v : vstupy) k.Vypocti(QString::fromUtf8(v.cislo), QLatin1Char(v.klavesa));
    return k;
}

TEST(Kalkulacka, TheTapeShowsTheNumbersAndTheResult)
{
    // Enter ('\r') closes the sum just as '=' does and is printed as '=' on the tape.
    const doklad::Kalkulacka k = spocti({{"100", '+'}, {"21", '\r'}});
    EXPECT_EQ(k.Vysledek, kc("121"));
    EXPECT_EQ(k.pasek, (QStringList{QStringLiteral("        100,00 +"), QStringLiteral("         21,00 ="),
                                    QStringLiteral("        121,00 #")}));
    // 14 characters of number, a space and the sign.
    EXPECT_EQ(k.pasek.last().size(), 16);
}

// The key typed with a number waits for the next number: "2 *" holds 2, "3 +" makes 6 and holds
// the plus, "1 =" makes 7.
TEST(Kalkulacka, OperatorsApplyInTheOrderTyped)
{
    struct Pripad {
        // The list only refers to its elements; they live as long as the table below, so a case
        // must not outlive it.
        std::initializer_list<Vstup> vstupy;
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {{{"2", '*'}, {"3", '+'}, {"1", '='}}, "7"},             // no precedence: (2 × 3) + 1
        {{{"10", '/'}, {"4", '='}}, "2.5"},
        {{{"1", '/'}, {"3", '='}}, "0.3333"},                     // four decimals, half away
        {{{"2", '/'}, {"3", '='}}, "0.6667"},
        {{{"5", '-'}, {"7,5", '='}}, "-2.5"},                      // Czech decimal comma
        {{{"1 234,5", '*'}, {"2", '='}}, "2469"},                  // grouped thousands
        {{{"8", '='}, {"3", '='}}, "3"},                           // = takes the new number
    };
    for (const Pripad& p : pripady) {
        const doklad::Kalkulacka k = spocti(p.vstupy);
        EXPECT_EQ(k.Vysledek, kc(p.vysledek)) << k.pasek.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(Kalkulacka, VatAtTheReducedRateRoundedToTheDecimals)
{
    // At 12 %, way 2 adds the tax (100 × 1.12 = 112), way 1 removes it (112 / 1.12 = 100) and way
    // 3 gives the tax contained (112 × 12 / 112 = 12). The tape keeps two decimals even where the
    // result has three.
    struct Pripad {
        const char* zaklad;
        int zpusob;
        int desetinna;
        const char* vysledek;
        const char* radek;
    };
    const Pripad pripady[] = {
        {"100", 2, 2, "112", "+ DPH        112,00 ="},
        {"112", 1, 2, "100", "- DPH        100,00 ="},
        {"112", 3, 2, "12", "= DPH         12,00 ="},
        {"100", 1, 2, "89.29", "- DPH         89,29 ="},   // 89.2857…
        {"100", 1, 0, "89", "- DPH         89,00 ="},
        {"100", 3, 3, "10.714", "= DPH         10,71 ="},  // 10.7142…
    };
    for (const Pripad& p : pripady) {
        doklad::Kalkulacka k;
        k.NastavDesetinna(p.desetinna);
        k.Vypocti(QString::fromUtf8(p.zaklad), QLatin1Char('='));
        k.Vypocti(QString(), QLatin1Char('+'));   // no number: nothing
        k.VypoctiDPH(p.zpusob, kc("12"));
        EXPECT_EQ(k.Vysledek, kc(p.vysledek)) << p.zaklad << " " << p.zpusob;
        EXPECT_EQ(k.pasek.last(), QString::fromUtf8(p.radek));
        // With '=' pending, the next number typed replaces the VAT result instead of being
        // combined with it.
        EXPECT_EQ(k.oper, QLatin1Char('='));
    }
}

TEST(Kalkulacka, AWordIsAFieldOrAnError)
{
    doklad::Kalkulacka k;
    // An empty optional tells the machine that the word is no field.
    k.pole = [](const QString& jmeno) -> std::optional<Currency> {
        if (jmeno == u"CENA") return kc("40");
        return std::nullopt;
    };
    k.Vypocti(QStringLiteral("CENA"), QLatin1Char('*'));
    k.Vypocti(QStringLiteral("abc"), QLatin1Char('='));
    // The unknown word counts as 0 and is still applied: 40 × 0 = 0.
    EXPECT_EQ(k.Vysledek, Currency());
    EXPECT_EQ(k.pasek.at(0), QStringLiteral("CENA:          40,00 *"));
    EXPECT_EQ(k.pasek.at(1), QStringLiteral("#CHYBA# - abc:           0,00 ="));
}

TEST(Kalkulacka, ADivisionByZeroOrAnOverflowLeavesTheResult)
{
    doklad::Kalkulacka k = spocti({{"50", '/'}});
    k.Vypocti(QStringLiteral("0"), QLatin1Char('='));
    EXPECT_EQ(k.Vysledek, kc("50"));
    // The failed division keeps its operator although '=' was typed, so the next number tries
    // again: 50 / 4 = 12.5.
    EXPECT_EQ(k.oper, QLatin1Char('/'));
    EXPECT_TRUE(k.pasek.last().startsWith(QStringLiteral("#CHYBA# - dělení nulou")));
    k.Vypocti(QStringLiteral("4"), QLatin1Char('='));
    EXPECT_EQ(k.Vysledek, kc("12.5"));

    doklad::Kalkulacka v = spocti({{"10000000000000", '*'}});
    v.Vypocti(QStringLiteral("1000000"), QLatin1Char('='));
    // 10^13 × 10^6 = 10^19 does not fit the amount, so the first number stays.
    EXPECT_EQ(v.Vysledek, Currency::fromInt(10000000000000LL));
    EXPECT_TRUE(v.pasek.last().startsWith(QStringLiteral("#CHYBA# - přetečení")));
}

TEST(Kalkulacka, TheResultsFormatFollowsTheDecimals)
{
    doklad::Kalkulacka k;
    const char* formaty[] = {"#,##0", "#,##0.0", "#,##0.00", "#,##0.000", "#,##0.0000", "#,##0.00"};
    // 5 is outside the range and gives two decimals; coming right after 4, it shows that the
    // previous setting is not kept.
    for (int dm = 0; dm <= 5; ++dm) {
        k.NastavDesetinna(dm);
        EXPECT_EQ(k.FormatVysledku(), QString::fromLatin1(formaty[dm])) << dm;
    }
}

} // namespace kalkulacka_test
