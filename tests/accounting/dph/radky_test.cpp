// The lines of the VAT return without a database: the move of the sums into
// the return, the derived lines of both rule sets, the mark of the next
// year's period, the VAT period and its rates, and what a line box takes.
#include <gtest/gtest.h>
#include "accounting/dph/radkydph.h"
#include "support/castky.h"

namespace {

using testsupport::kc;
using dph::Radky;

Currency r(const Radky& u, const char* pole) { return u.value(QString::fromLatin1(pole)); }

TEST(RadkyDPH, KazdyRadekSeZaokrouhlujeJednouNaCeleKoruny)
{
    // Halves go away from zero on both sides: 1234.50 becomes 1235 and -1234.50 becomes -1235.
    // Anything short of a half drops towards zero, so -0.4999 gives 0.
    const struct {
        const char* soucet;
        const char* radek;
    } pripady[] = {{"1234.50", "1235"}, {"-1234.50", "-1235"}, {"1234.49", "1234"}, {"0.5", "1"}, {"-0.4999", "0"}};
    for (const auto& p : pripady) {
        Radky soucty{{QStringLiteral("R310D"), kc(p.soucet)}};
        Radky u;
        // The second argument is both input and output. It starts empty here, so the value read
        // back can only come from the sums.
        dph::ZapisRadkyPriznani(soucty, u, 2024);
        EXPECT_EQ(r(u, "R310D"), kc(p.radek)) << p.soucet;
    }
}

TEST(RadkyDPH, RadkyZadaneRucneVypocetPonecha)
{
    // The corrections, the settlement and the coefficients the user entered
    // survive a computation; a computed line takes its new sum.
    Radky u{{QStringLiteral("R370D"), kc("700")},  {QStringLiteral("R560D"), kc("-40")},
            {QStringLiteral("R520Z"), kc("5000")}, {QStringLiteral("R550K"), kc("85")},
            {QStringLiteral("R360Z"), kc("90000")}, {QStringLiteral("R310D"), kc("999")}};
    // The sums hold R310D alone. Its old 999 has to give way to 100, not grow to 1099, while the
    // five other lines come through as they were entered.
    dph::ZapisRadkyPriznani(Radky{{QStringLiteral("R310D"), kc("100")}}, u, 2024);
    EXPECT_EQ(r(u, "R370D"), kc("700"));
    EXPECT_EQ(r(u, "R560D"), kc("-40"));
    EXPECT_EQ(r(u, "R520Z"), kc("5000"));
    EXPECT_EQ(r(u, "R550K"), kc("85"));
    EXPECT_EQ(r(u, "R360Z"), kc("90000"));
    EXPECT_EQ(r(u, "R310D"), kc("100"));
    // Up to 2008 the line 360 is computed and 710 entered by hand.
    Radky s{{QStringLiteral("R360Z"), kc("90000")}, {QStringLiteral("R710D"), kc("300")}};
    // With no sums at all, a line that this year's rules compute must be cleared, not left with
    // its old content. R360Z therefore drops from 90000 to zero, although the same line kept its
    // 90000 for 2024 above.
    dph::ZapisRadkyPriznani({}, s, 2008);
    EXPECT_EQ(r(s, "R360Z"), Currency());
    EXPECT_EQ(r(s, "R710D"), kc("300"));
}

TEST(RadkyDPH, VlastniDanNadmernyOdpocetARozdilDodatecneho)
{
    // The result is output tax less deduction, and the flag decides where it lands. An ordinary
    // return splits it by sign: 4000 - 4500 puts a positive 500 in R66D and leaves R65D at zero.
    // With the flag set, both stay zero and R710D takes the signed difference, here -500.
    const struct {
        const char *vystup, *odpocet;
        bool dodatecne;
        const char *r65, *r66, *r710;
    } pripady[] = {
        {"10000", "4000", false, "6000", "0", "0"},
        {"10000", "4000", true, "0", "0", "6000"},
        {"4000", "4500", false, "0", "500", "0"},
        {"4000", "4500", true, "0", "0", "-500"},
        {"4000", "4000", false, "0", "0", "0"},
    };
    for (const auto& p : pripady) {
        // One output line and one deduction line are enough: with nothing else filled in, the
        // totals R63D and R64D must equal them exactly.
        Radky u{{QStringLiteral("R210D"), kc(p.vystup)}, {QStringLiteral("R310D"), kc(p.odpocet)}};
        dph::PrepocetPriznani2009(u, p.dodatecne);
        EXPECT_EQ(r(u, "R63D"), kc(p.vystup));
        EXPECT_EQ(r(u, "R64D"), kc(p.odpocet));
        EXPECT_EQ(r(u, "R65D"), kc(p.r65)) << p.vystup << " " << p.odpocet << " " << p.dodatecne;
        EXPECT_EQ(r(u, "R66D"), kc(p.r66)) << p.vystup << " " << p.odpocet << " " << p.dodatecne;
        EXPECT_EQ(r(u, "R710D"), kc(p.r710)) << p.vystup << " " << p.odpocet << " " << p.dodatecne;
    }
}

TEST(RadkyDPH, OdpocetVKraceneVysiKoeficientem)
{
    // The coefficient is a percentage here and the product is rounded to whole crowns: 10001 × 85
    // % = 8500.85 gives 8501. Both 8.5 and -8.5 go away from zero, to 9 and -9. A coefficient of 0
    // leaves no deduction.
    const struct {
        const char *dk, *koef, *r52;
    } pripady[] = {{"10001", "85", "8501"}, {"10", "85", "9"}, {"-10", "85", "-9"}, {"10001", "0", "0"}};
    for (const auto& p : pripady) {
        Radky u{{QStringLiteral("R310DK"), kc(p.dk)}, {QStringLiteral("R550K"), kc(p.koef)}};
        dph::PrepocetPriznani2009(u, false);
        EXPECT_EQ(r(u, "R47DK"), kc(p.dk));
        EXPECT_EQ(r(u, "R52D"), kc(p.r52)) << p.dk << " × " << p.koef;
    }
    // The deduction in total: every deduction line and the corrections; the
    // output tax less the refund.
    Radky u{{QStringLiteral("R310D"), kc("1")},  {QStringLiteral("R315D"), kc("2")},  {QStringLiteral("R320D"), kc("4")},
            {QStringLiteral("R325D"), kc("8")},  {QStringLiteral("R330D"), kc("16")}, {QStringLiteral("R335D"), kc("32")},
            {QStringLiteral("R370D"), kc("64")}, {QStringLiteral("R275D"), kc("1000")}, {QStringLiteral("R600D"), kc("100")},
            {QStringLiteral("R580D"), kc("5")}};
    // The seven deduction lines are powers of two, so if one were left out of the expected 127,
    // the shortfall would tell which: 119 would mean that R325D, the 8, was not counted.
    dph::PrepocetPriznani2009(u, false);
    EXPECT_EQ(r(u, "R47D"), kc("127"));
    // 1000 of output tax less the 100 in R600D.
    EXPECT_EQ(r(u, "R63D"), kc("900"));
    // R580D joins only at this total: 127 + 5 = 132, while R47D above stays at 127 without it.
    EXPECT_EQ(r(u, "R64D"), kc("132"));
}

TEST(RadkyDPH, PriznaniDo2008)
{
    // Under these rules the coefficient is a fraction, 0.85, not the 85 of the later rule set.
    // R380DK starts at an explicit zero to show that the computation overwrites it.
    Radky u{{QStringLiteral("R380DK"), kc("0")}, {QStringLiteral("R310DK"), kc("1000")}, {QStringLiteral("R550K"), kc("0.85")},
            {QStringLiteral("R210D"), kc("5000")}, {QStringLiteral("R310D"), kc("2000")}, {QStringLiteral("R210Z"), kc("25000")},
            {QStringLiteral("R410Z"), kc("300")}};
    dph::PrepocetPriznani(u, false);
    EXPECT_EQ(r(u, "R380DK"), kc("1000"));
    EXPECT_EQ(r(u, "R390D"), kc("2000"));
    // 1000 × 0.85 = 850. Together with the full deduction of 2000 it makes the 2850 in R750D, and
    // 5000 - 2850 leaves the 2150 in R753D.
    EXPECT_EQ(r(u, "R550D"), kc("850"));
    EXPECT_EQ(r(u, "R510Z"), kc("25300"));
    EXPECT_EQ(r(u, "R730D"), kc("5000"));
    EXPECT_EQ(r(u, "R750D"), kc("2850"));
    EXPECT_EQ(r(u, "R753D"), kc("2150"));
    EXPECT_EQ(r(u, "R754D"), Currency());
    EXPECT_EQ(r(u, "R780D"), Currency());
    // This call runs over the lines that the first one left behind, so the derived totals have to
    // be worked out afresh and not added to. Only the flag differs, and it brings the 2150 into
    // R780D.
    dph::PrepocetPriznani(u, true);
    EXPECT_EQ(r(u, "R780D"), kc("2150"));
}

TEST(RadkyDPH, KodObdobiNasledujicihoRoku)
{
    // The function returns a mark only for the last period of a year, and also fills the stored
    // code when it is empty. A code already stored is kept and wins over the payer's own letter:
    // 202412 with "Q" stored returns Q for a monthly payer. 202404 closes the year for a quarterly
    // payer, but is just April for a monthly one.
    const struct {
        int obdobi;
        char platce;
        const char* kod;
        const char* a6;
        const char* kodPo;
    } pripady[] = {
        {202412, 'M', "", "M", "M"}, {202411, 'M', "", "", "M"}, {202404, 'Q', "", "Q", "Q"},
        {202403, 'Q', "M", "", "M"}, {202412, 'M', "Q", "Q", "Q"}, {202404, 'M', "", "", "M"},
    };
    for (const auto& p : pripady) {
        // A fresh copy for each case, because the call may write to it and the line after next
        // checks what it left there.
        QString kod = QString::fromLatin1(p.kod);
        EXPECT_EQ(dph::KodA6(p.obdobi, QChar::fromLatin1(p.platce), kod), QString::fromLatin1(p.a6)) << p.obdobi;
        EXPECT_EQ(kod, QString::fromLatin1(p.kodPo)) << p.obdobi;
    }
}

TEST(ObdobiDPH, VychoziObdobiPodleDnesniho)
{
    // The default is the month before today, held within the accounting year: January 2024 would
    // lead to December 2023, so it stays at 202401, and March 2025 ends at 202412. A quarterly
    // payer gets the quarter of that month, yet the two dates still span the single month: 10 May
    // gives 202402 with 1 to 30 April.
    const struct {
        QDate dnes;
        int rok;
        char platce;
        int obdobi;
        QDate od, po;
    } pripady[] = {
        {QDate(2024, 1, 15), 2024, 'M', 202401, QDate(2024, 1, 1), QDate(2024, 1, 31)},
        {QDate(2024, 3, 15), 2024, 'M', 202402, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2025, 3, 15), 2024, 'M', 202412, QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {QDate(2023, 6, 15), 2024, 'M', 202401, QDate(2024, 1, 1), QDate(2024, 1, 31)},
        {QDate(2024, 5, 10), 2024, 'Q', 202402, QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {QDate(2025, 2, 1), 2024, 'Q', 202404, QDate(2024, 12, 1), QDate(2024, 12, 31)},
    };
    for (const auto& p : pripady) {
        const dph::VychoziObdobi v = dph::VychoziObdobiDPH(p.dnes, p.rok, QChar::fromLatin1(p.platce));
        EXPECT_EQ(v.obdobiDPH, p.obdobi) << p.dnes.toString().toStdString();
        EXPECT_EQ(v.datDPH1, p.od);
        EXPECT_EQ(v.datDPH2, p.po);
    }
}

TEST(ObdobiDPH, ZadaneObdobiAJehoSazby)
{
    // The last two digits must be 01 to 12 for a monthly payer and 01 to 04 for a quarterly one,
    // so 202405 is refused for Q. Blanks around the text are ignored, but exactly six digits must
    // remain.
    const struct {
        const char* text;
        char platce;
        int obdobi;   // 0: refused
    } pripady[] = {{"202412", 'M', 202412}, {"202413", 'M', 0}, {"202400", 'M', 0}, {"abcdef", 'M', 0}, {"2024", 'M', 0},
                   {"202404", 'Q', 202404}, {"202405", 'Q', 0}, {" 202401 ", 'M', 202401}, {"12345678", 'M', 0},
                   {"", 'M', 0}};
    // Zero can stand for a refusal because no accepted period has that value.
    for (const auto& p : pripady)
        EXPECT_EQ(dph::PlatneObdobi(QString::fromLatin1(p.text), QChar::fromLatin1(p.platce)).value_or(0), p.obdobi)
            << p.text;
    // The same number means different dates by payer: 202403 is the third quarter, starting on 1
    // July, or the month of March.
    EXPECT_EQ(dph::PrvniDenObdobi(202403, u'Q'), QDate(2024, 7, 1));
    EXPECT_EQ(dph::PrvniDenObdobi(202403, u'M'), QDate(2024, 3, 1));
    // Each year's rates: reduced, basic, second reduced.
    const dph::SazbyObdobi s23 = dph::SazbyProObdobi(202312, u'M');
    // The two periods are adjacent months, so the change of rates must fall exactly at the turn of
    // the year.
    const dph::SazbyObdobi s24 = dph::SazbyProObdobi(202401, u'M');
    EXPECT_EQ(s23.dph1, kc("15"));
    EXPECT_EQ(s23.dph2, kc("21"));
    EXPECT_EQ(s23.dph3, kc("10"));
    EXPECT_EQ(s24.dph1, kc("12"));
    EXPECT_EQ(s24.dph2, kc("21"));
    // The second reduced rate does not fall to zero in 2024 but repeats the reduced one.
    EXPECT_EQ(s24.dph3, kc("12"));
}

TEST(RadkyDPH, TelefonACastkaVBoxu)
{
    EXPECT_EQ(dph::CistyTelefon(QStringLiteral("+420 777 123 456")), QStringLiteral("777123456"));
    EXPECT_EQ(dph::CistyTelefon(QStringLiteral("777 123 456")), QStringLiteral("777123456"));
    // An empty box counts as zero and is not an error. Blanks may group the digits, and either a
    // comma or a point marks the decimals, but not both in one number. Thirteen whole digits still
    // pass and fourteen are refused, as are five decimal places.
    const struct {
        const char* text;
        const char* castka;   // nullptr: refused
    } pripady[] = {{"1 234", "1234"}, {"-56,5", "-56.5"}, {"", "0"}, {"abc", nullptr}, {"12345678901234567890", nullptr},
                   {"9999999999999", "9999999999999"}, {"10000000000000", nullptr}, {"1.234,5", nullptr},
                   {"+12.", "12"}, {"0,12345", nullptr}};
    for (const auto& p : pripady) {
        const auto c = dph::CastkaRadku(QString::fromUtf8(p.text));
        if (p.castka) {
            // The assertion stops the test before an empty optional would be dereferenced below.
            ASSERT_TRUE(c) << p.text;
            EXPECT_EQ(*c, kc(p.castka)) << p.text;
        } else {
            EXPECT_FALSE(c) << p.text;
        }
    }
}

// The control statements of a return: a quarter's three months for a
// quarterly return with monthly statements, the month's quarter the other way
// round, else the return's own period.
TEST(ObdobiDPH, KontrolniHlaseniPriznani)
{
    // The arguments are the return's period, the return's frequency and the statements' frequency.
    // Quarter 4 starts at month 3 × 3 + 1 = 10, hence 202610 to 202612.
    EXPECT_EQ(dph::ObdobiKHPriznani(202604, u'Q', u'M'), (QList<int>{202610, 202611, 202612}));
    EXPECT_EQ(dph::ObdobiKHPriznani(202601, u'Q', u'M'), (QList<int>{202601, 202602, 202603}));
    EXPECT_EQ(dph::ObdobiKHPriznani(202604, u'Q', u'Q'), (QList<int>{202604}));
    EXPECT_EQ(dph::ObdobiKHPriznani(202611, u'M', u'M'), (QList<int>{202611}));
    // November falls in the fourth quarter, so the suffix changes from month 11 to quarter 04.
    EXPECT_EQ(dph::ObdobiKHPriznani(202611, u'M', u'Q'), (QList<int>{202604}));
}

// The firm's street as the filer's record takes it.
TEST(ObdobiDPH, UliceFirmyNaUliciACisla)
{
    // Only a number at the end is split off, so the 28 of "28. října" stays in the name. Seven
    // digits are too many for a house number, and the text then stays whole. Runs of blanks shrink
    // to one, and blanks around the slash are dropped.
    struct Pripad {
        const char *ulice, *nazev, *cp, *co;
    } const pripady[] = {
        {"Hlavní 1", "Hlavní", "1", ""},
        {"Palackého 12/3", "Palackého", "12", "3"},
        {"Na Příkopě 1047/17a", "Na Příkopě", "1047", "17a"},
        {"  Dlouhá   12 / 4 ", "Dlouhá", "12", "4"},
        {"Lhota", "Lhota", "", ""},
        {"28. října", "28. října", "", ""},
        {"Náměstí 1234567", "Náměstí 1234567", "", ""},
        {"", "", "", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ulice);
        const dph::Ulice u = dph::RozdelUlici(QString::fromUtf8(p.ulice));
        EXPECT_EQ(u.nazev, QString::fromUtf8(p.nazev));
        EXPECT_EQ(u.cisloPopisne, QString::fromUtf8(p.cp));
        EXPECT_EQ(u.cisloOrientacni, QString::fromUtf8(p.co));
    }
}

} // namespace
