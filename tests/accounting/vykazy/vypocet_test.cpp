// Financial statements computed from statement rows, account links and closing totals.
#include <gtest/gtest.h>
#include "accounting/vykazy.h"

using namespace vykazy;

namespace {

// The parse result is dereferenced without a check, so pass only literals that Currency can read.
Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// Only the first sum step and its sign are set; the other steps stay as Radek leaves them. A step
// of 0 adds into no row, "-" as the sign subtracts instead of adding, and "A" in vyp3 marks a row
// whose third column is the first less the second.
Radek radek(int cislo, int krok1 = 0, const char* zn1 = "", const char* vyp3 = "")
{
    Radek r;
    r.radek = cislo;
    r.krok[0] = krok1;
    r.zn[0] = QString::fromLatin1(zn1);
    r.vyp3 = QString::fromLatin1(vyp3);
    return r;
}

// An account with a debit balance (opening debit) and its links.
UcetSoucty ucet(const char* cislo, const char* md, const char* dal = "0")
{
    UcetSoucty u;
    u.ucet = QString::fromLatin1(cislo);
    // Only the opening balance is filled in. Closing totals and balances come later from
    // SoucetObratu, so a test that skips it sets them itself, as LinkRules does.
    u.psmd = kc(md);
    u.psdal = kc(dal);
    return u;
}

// Liabilities are linked through roak here too: rule 2 counts a debit as positive, rule 1 a
// credit. The default kind 5 needs no profit and loss row, so such an account gives no error 3,
// whereas kind 2 in the code-list test does.
Vazby rozvahaVazba(int radek, int pravidlo, int sloupec, int typ = 5)
{
    Vazby z; z.roak = radek; z.ropak = pravidlo; z.ros = sloupec; z.typ = typ; return z;
}
Vazby vysledovkaVazba(int radek, int pravidlo, int typ = 1)
{
    Vazby z; z.vy = radek; z.vyp = pravidlo; z.typ = typ; return z;
}

Vstup vstup(std::vector<Radek> roz, std::vector<Radek> vys, std::vector<UcetSoucty> obraty, std::map<QString, Vazby> vazby)
{
    Vstup v;
    v.nastaveni.rok = 2024;
    v.radkyRozvahy = std::move(roz);
    v.radkyVysledovky = std::move(vys);
    // The settings go into SoucetObratu, so they have to be filled in before this line. A test
    // that changes v.nastaveni afterwards changes what Spocti sees, not the totals already made.
    v.soucty = SoucetObratu(obraty, v.nastaveni);
    v.vazby = std::move(vazby);
    return v;
}

}  // namespace

TEST(Vykazy, BalanceSheetThousandsAreSumsOfRoundedRowsProfitAndLossRoundedSums)
{
    // Rows 2 to 4 each add into row 1, and the same rows serve both statements, so the differing
    // thousands come from the way each statement rounds.
    const std::vector<Radek> radky{radek(1), radek(2, 1), radek(3, 1), radek(4, 1)};
    Vstup v = vstup(radky, radky,
                    {ucet("211001", "400"), ucet("211002", "400"), ucet("211003", "400"),
                     ucet("501001", "400"), ucet("501002", "400"), ucet("501003", "400")},
                    {{"211001", rozvahaVazba(2, 2, 1)}, {"211002", rozvahaVazba(3, 2, 1)}, {"211003", rozvahaVazba(4, 2, 1)},
                     {"501001", vysledovkaVazba(2, 2)}, {"501002", vysledovkaVazba(3, 2)}, {"501003", vysledovkaVazba(4, 2)}});
    const Vysledek r = Spocti(v);
    ASSERT_TRUE(r.spocteno);
    EXPECT_FALSE(r.chybaVykazu);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(r.rozvaha.radky[size_t(i)].ck[0], kc("400"));
        EXPECT_EQ(r.rozvaha.radky[size_t(i)].ct[0], Currency());
    }
    // ck holds crowns and ct thousands. The balance sheet total adds the rounded leaves, 0 + 0 + 0
    // = 0, though its crowns are 1 200.
    EXPECT_EQ(r.rozvaha.radky[0].ck[0], kc("1200"));
    EXPECT_EQ(r.rozvaha.radky[0].ct[0], Currency());
    EXPECT_EQ(r.rozvaha.radky[0].nap, 1);
    EXPECT_EQ(r.rozvaha.radky[0].ucty1, QStringLiteral("211001,211002,211003,"));
    EXPECT_EQ(r.vysledovka.radky[0].ck[0], kc("1200"));
    // The profit and loss sums first and rounds afterwards: 1 200 crowns give 1 thousand.
    EXPECT_EQ(r.vysledovka.radky[0].ct[0], kc("1"));
}

TEST(Vykazy, GrossMinusCorrectionAndSubtractingStep)
{
    // Row 2 (net column derived) takes the account's gross value in column 1
    // and the depreciation in column 2; row 3 is subtracted from row 1.
    Vstup v = vstup({radek(1), radek(2, 1, "", "A"), radek(3, 1, "-")}, {},
                    {ucet("022000", "10000"), ucet("082000", "0", "2500"), ucet("311000", "3000")},
                    {{"022000", rozvahaVazba(2, 2, 1)}, {"082000", rozvahaVazba(2, 1, 2)}, {"311000", rozvahaVazba(3, 2, 1)}});
    const Vysledek r = Spocti(v);
    const Radek& r2 = r.rozvaha.radky[1];
    EXPECT_EQ(r2.ck[0], kc("10000"));
    EXPECT_EQ(r2.ck[1], kc("2500"));
    EXPECT_EQ(r2.ck[2], kc("7500"));
    // Rounding the net 7 500 itself would give 8. The thousands are subtracted column from column,
    // so the three of them agree within the row.
    EXPECT_EQ(r2.ct[2], kc("7"));   // 10 - 3 (2 500 rounds to 3)
    EXPECT_EQ(r2.ucty2, QStringLiteral("082000,"));
    // Column 1 is summed by itself: the gross 10 000 less row 3's 3 000 makes 7 000. The
    // correction stays in column 2, which is why 082000 is missing from the list below, while the
    // subtracted 311000 is in it.
    EXPECT_EQ(r.rozvaha.radky[0].ck[0], kc("7000"));
    EXPECT_EQ(r.rozvaha.radky[0].ucty1, QStringLiteral("022000,311000,"));
}

TEST(Vykazy, LinkRules)
{
    UcetSoucty u;
    u.ksmd = kc("700"); u.ksdal = kc("200");
    u.zustMD = kc("500");
    u.obratObdMD = kc("30"); u.obratObdDAL = kc("10");
    struct Pripad { int pravidlo; const char* hodnota; const char* e; };
    // The first value comes from the closing totals, e from the turnover of the period. Rule 1 is
    // credit less debit, 200 - 700 = -500 and 10 - 30 = -20, and rule 2 the reverse. Rules 3 and 4
    // take one side's total, 5 and 6 the balance on one side, with e at 0. Rules 0 and 7 lie out
    // of range and give 0.
    const Pripad pripady[] = {
        {1, "-500", "-20"}, {2, "500", "20"}, {3, "700", "0"}, {4, "200", "0"},
        {5, "500", "0"}, {6, "0", "0"}, {0, "0", "0"}, {7, "0", "0"},
    };
    for (const Pripad& p : pripady) {
        const auto [h, e] = HodnotaPravidla(p.pravidlo, u);
        EXPECT_EQ(h, kc(p.hodnota)) << p.pravidlo;
        EXPECT_EQ(e, kc(p.e)) << p.pravidlo;
    }
}

TEST(Vykazy, PeriodRangeGivesDatesAndBadPeriodsNone)
{
    struct Pripad { int od, po; const char* datum1; const char* datum2; };
    // An end in month 13 or 90 closes on 31 December, one in February 2024 on the 29th. Null dates
    // mark ranges that must be refused: month 91, month 0, a start of 0 and an end before the
    // start.
    const Pripad pripady[] = {
        {202401, 202413, "2024-01-01", "2024-12-31"},
        {202401, 202402, "2024-01-01", "2024-02-29"},
        {202403, 202490, "2024-03-01", "2024-12-31"},
        {202401, 202491, nullptr, nullptr},
        {202400, 202412, nullptr, nullptr},
        {0, 202412, nullptr, nullptr},
        {202405, 202401, nullptr, nullptr},
    };
    for (const Pripad& p : pripady) {
        const auto d = DatumyObdobi(p.od, p.po);
        if (!p.datum1) { EXPECT_FALSE(d.has_value()) << p.od << " " << p.po; continue; }
        ASSERT_TRUE(d.has_value()) << p.od << " " << p.po;
        EXPECT_EQ(d->first, QDate::fromString(QLatin1String(p.datum1), Qt::ISODate));
        EXPECT_EQ(d->second, QDate::fromString(QLatin1String(p.datum2), Qt::ISODate));
    }
}

TEST(Vykazy, CodeListErrorsAndMissingRows)
{
    // 311000 is missing in the chart; 321000 has no balance-sheet link; 601000
    // no profit-and-loss link; 211000 points at a row the statement lacks.
    Vstup v = vstup({radek(1)}, {radek(1)},
                    {ucet("311000", "100"), ucet("321000", "0", "100"), ucet("601000", "0", "50"), ucet("211000", "10")},
                    {{"321000", Vazby{}}, {"601000", rozvahaVazba(1, 1, 1, 2)}, {"211000", rozvahaVazba(999, 2, 1)}});
    const Vysledek r = Spocti(v);
    std::set<std::pair<QString, QString>> chyby;
    for (const ChybaCis& c : r.chyby) {
        chyby.insert({c.ucet, c.kod});
        EXPECT_EQ(c.text, TextChyby(c.kod));
    }
    const std::set<std::pair<QString, QString>> cekane{
        {"311000", "1"}, {"311000", "2"}, {"311000", "3"}, {"321000", "2"}, {"321000", "3"}, {"601000", "3"}};
    EXPECT_EQ(chyby, cekane);
    // A link to a row the statement lacks is an error of the computation, shown in prubeh and
    // chybaVykazu, so 211000 is absent from the pairs above.
    EXPECT_TRUE(r.chybaVykazu);
    EXPECT_TRUE(r.prubeh.contains(QStringLiteral("Řádek 999 nenalezen v číselníku UC10 !")));
    EXPECT_EQ(r.zprava, QString::fromUtf8(ZpravaChyby));

    // The link and the total of 211000 go together: with the link alone removed, the account would
    // count as missing in the chart. What is left are code-list errors only, which have a message
    // of their own.
    v.vazby.erase("211000");
    v.soucty.erase(std::remove_if(v.soucty.begin(), v.soucty.end(), [](const UcetSoucty& u) { return u.ucet == "211000"; }),
                   v.soucty.end());
    EXPECT_EQ(Spocti(v).zprava, QString::fromUtf8(ZpravaChybyCis));

    v.vazby.clear();
    const Vysledek prazdna = Spocti(v);
    EXPECT_FALSE(prazdna.spocteno);
    EXPECT_EQ(prazdna.zprava, QString::fromUtf8(ZpravaPrazdnaOsnova));
}

TEST(Vykazy, RowSummedIntoItselfAddsOnceAndStepToMissingRowIsReported)
{
    // Row 1 names itself as its target: its 100 crowns are added once more and stay at 200. Row 2
    // aims at row 5, which does not exist, and that raises chybaVykazu.
    Vstup v = vstup({radek(1, 1), radek(2, 5)}, {}, {ucet("211000", "100")}, {{"211000", rozvahaVazba(1, 2, 1)}});
    const Vysledek r = Spocti(v);
    EXPECT_EQ(r.rozvaha.radky[0].ck[0], kc("200"));
    EXPECT_TRUE(r.chybaVykazu);
}

TEST(Vykazy, AnalyticsFoldIntoTheListedSyntheticAccount)
{
    Nastaveni n;
    n.vykUcty = QStringLiteral("311,321");
    const auto s = SoucetObratu({ucet("311001", "100"), ucet("311002", "50"), ucet("211001", "7")}, n);
    // Three accounts become two: 311001 and 311002 fold into 311000 with 100 + 50 = 150, and
    // 211001, not listed, keeps its number and comes first although it was given last. The listed
    // 321 has no account here and makes no entry.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].ucet, QStringLiteral("211001"));
    EXPECT_EQ(s[1].ucet, QStringLiteral("311000"));
    EXPECT_EQ(s[1].ksmd, kc("150"));
    EXPECT_EQ(s[1].zustMD, kc("150"));
    EXPECT_EQ(s[1].zustDAL, Currency());
}

TEST(Vykazy, AutomaticThousandsCorrectionBalancesTheBalanceSheet)
{
    // Assets row 1 (net column), liabilities total row 78 of 2016 on. Assets
    // 3 × 400 round to 0 thousands, the liabilities 1 200 to 1: the correction
    // row 79 takes -1 thousand so the totals agree.
    std::vector<Radek> roz{radek(1), radek(2, 1, "", "A"), radek(3, 1, "", "A"), radek(4, 1, "", "A"), radek(78), radek(79, 78)};
    Vstup v = vstup(roz, {}, {ucet("211001", "400"), ucet("211002", "400"), ucet("211003", "400"), ucet("411000", "0", "1200")},
                    {{"211001", rozvahaVazba(2, 2, 1)}, {"211002", rozvahaVazba(3, 2, 1)}, {"211003", rozvahaVazba(4, 2, 1)},
                     {"411000", rozvahaVazba(79, 1, 1)}});
    // Row 1 was built without the net column; with "A" its third column is derived as in rows 2 to
    // 4.
    for (Radek& r : v.radkyRozvahy) if (r.radek == 1) r.vyp3 = QStringLiteral("A");
    v.nastaveni.korekceRadek = 79;
    const Vysledek r = Spocti(v);
    EXPECT_EQ(r.souhrn.aktiva, kc("1200"));
    EXPECT_EQ(r.souhrn.pasiva, kc("1200"));
    EXPECT_EQ(r.souhrn.aktivaT, Currency());
    // Row 79 rounds to 1 thousand, takes the correction of -1 and passes 0 on to row 78. The
    // crowns are not touched.
    EXPECT_EQ(r.souhrn.pasivaT, Currency());
    EXPECT_EQ(r.korekce, -1);
}

TEST(Vykazy, ManualCorrectionOfTheThousandsOnAnAssetRow)
{
    // Assets row 1 (net column) with the leaf 15, liabilities row 78 with the
    // leaf 79: 1 000 against 3 000 crowns, so the liabilities are 2 thousand above.
    std::vector<Radek> roz{radek(1, 0, "", "A"), radek(15, 1), radek(16, 1), radek(78), radek(79, 78)};
    Vstup v = vstup(roz, {}, {ucet("211000", "1000"), ucet("411000", "0", "3000")},
                    {{"211000", rozvahaVazba(15, 2, 1)}, {"411000", rozvahaVazba(79, 1, 1)}});
    Vysledek r = Spocti(v);
    ASSERT_EQ(RozdilAktivPasiv(r.rozvaha, v.nastaveni).rozdil, kc("-2"));

    struct Pripad { int radek; const char* zprava; const char* otazka; const char* castka; };
    // castka is the amount to add to the chosen row: +2 on asset row 15 lifts 1 to 3, -2 on
    // liability row 79 would lower 3 to 1. A refused sum row has a message, no question and 0.
    const Pripad pripady[] = {
        {1, "Vybraný řádek č.1 je nápočtový !\rKorekci musíte provést na řádku, který není nápočtový !", "", "0"},
        {15, "", "Rozdíl aktiv a pasiv (-2 tis.Kč)\rbude připočten k řádku č.15!", "2"},
        {79, "", "Rozdíl aktiv a pasiv (-2 tis.Kč)\rbude odečten od řádku č.79!", "-2"},
    };
    for (const Pripad& p : pripady) {
        const KorekceRadku k = PripravKorekci(r.rozvaha, v.nastaveni, p.radek);
        EXPECT_EQ(k.zprava, QString::fromUtf8(p.zprava)) << p.radek;
        EXPECT_EQ(k.otazka, QString::fromUtf8(p.otazka)) << p.radek;
        EXPECT_EQ(k.castka, kc(p.castka)) << p.radek;
    }
    const KorekceRadku k = PripravKorekci(r.rozvaha, v.nastaveni, 15);
    ProvedKorekci(r.rozvaha, v.nastaveni, r.souhrn, 15, k.castka);
    EXPECT_EQ(r.rozvaha.najdi(15)->ct[0], kc("3"));
    EXPECT_EQ(r.rozvaha.najdi(15)->ck[0], kc("1000"));   // the crowns stay as computed
    EXPECT_EQ(r.souhrn.aktivaT, kc("3"));
    EXPECT_EQ(r.souhrn.pasivaT, kc("3"));
    EXPECT_EQ(r.souhrn.aktiva, kc("1000"));
    // With 3 against 3 thousand the same call now gives the message that no correction is needed.
    EXPECT_EQ(PripravKorekci(r.rozvaha, v.nastaveni, 15).zprava,
              QStringLiteral("Aktiva a pasiva jsou shodná !\rKorekce výpočtu není zapotřebí !"));
}

// A statement in thousands rounds each amount once, halves away from zero, from
// the exact crowns: 2 499,95 is 2 thousand, not the 2,5000 thousand a quotient
// cut to four decimals first made (and then 3).
TEST(Vykazy, ThousandsRoundTheExactAmountOnceHalvesAwayFromZero)
{
    const struct { const char* kc; const char* tisice; } pripady[] = {
        {"2499.95", "2"},     {"2500", "3"},       {"-2500", "-3"},     {"-2499.95", "-2"},
        {"2499.9999", "2"},   {"-2499.9999", "-2"}, {"499.9999", "0"},  {"500", "1"},
        {"-500", "-1"},       {"1500", "2"},        {"-1500", "-2"},    {"0", "0"},
        {"0.0001", "0"},      {"1000", "1"},        {"999999999999.9999", "1000000000"},
        {"-999999999999.9999", "-1000000000"},     {"123456499.9999", "123456"},
    };
    for (const auto& p : pripady) EXPECT_EQ(Tisice(kc(p.kc)), kc(p.tisice)) << p.kc;
}
