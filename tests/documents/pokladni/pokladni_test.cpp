// The arithmetic of a cash document on the figures a cashier meets: amounts
// cut to hellers, VAT of a line, the split of an amount with VAT, the rate of
// a VAT type, a cash item taken into a line, the totals the head keeps and the
// rounding line of a CZK document.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <vector>
#include "documents/pokladni.h"
#include "support/castky.h"

namespace pokladni_test {

using testsupport::kc;
using namespace doklad;

// Checks cash-document arithmetic in two layers: free functions that work on one line, then
// TPokladniDoklad, which holds a head with its lines and announces changes through the zmenen
// signal. Amounts are written as text, passed through kc and compared for equality without a
// tolerance. The small builders supply lines and heads that each test then alters. A typed amount
// is rounded, gets its VAT from the line's rate and ends in the head's totals; the later tests
// follow that path through loading, storing, splitting and deleting lines and replacing the head.
Sazby sazby2024() { return {kc("12"), kc("21"), kc("0")}; }

// Leaves sazbaDPH unset although the type is P21, so a test that needs VAT worked out from a rate
// has to set it or call ZadanyTypDPH first. The account, zap and guid are not filled either, which
// lets the storing tests see what gets added.
RadekPokladny radek(const char* kcbd, const char* kcdph = "0", const char* valuty = "0")
{
    RadekPokladny r;
    r.popis = QStringLiteral("nákup");
    r.typDPH = QStringLiteral("P21");
    r.kcbd = kc(kcbd);
    r.kcdph = kc(kcdph);
    r.valuty = kc(valuty);
    return r;
}

// The crown currency matters: the rounding line and the total typed in the head both depend on it,
// so tests of other currencies overwrite mena.
HlavaPokladny hlavaCZK()
{
    HlavaPokladny h;
    h.kniha = 1;
    h.mena = QStringLiteral("Kč");
    return h;
}

TEST(PokladniRadek, TypedAmountsAreCutToHellers)
{
    struct Pripad {
        const char* zadano;
        const char* vysledek;
    };
    // The result is the nearest heller, with an exact half going to the lower number: 100.005
    // gives 100.00 but -10.005 gives -10.01. Anything past the half goes up, so 100.0099 becomes
    // 100.01. This differs from the VAT rounding below, which takes halves away from zero.
    for (const Pripad& p : std::vector<Pripad>{{"100.005", "100.00"},
                                               {"100.0099", "100.01"},
                                               {"10.0050", "10.00"},
                                               {"-10.005", "-10.01"},
                                               {"100.40", "100.40"},
                                               {"0", "0"},
                                               {"0.0049", "0"}})
        EXPECT_EQ(OrizniNaHalere(kc(p.zadano)), kc(p.vysledek)) << p.zadano;
}

TEST(PokladniRadek, VatOfALineAndTheSplitOfAnAmountWithVat)
{
    struct Dph {
        const char *zaklad, *sazba, *dph;
    };
    for (const Dph& p : std::vector<Dph>{{"100", "21", "21.00"},
                                         {"0.10", "21", "0.02"},      // 0.021
                                         {"0.50", "21", "0.11"},      // 0.105: half away from zero
                                         {"-0.50", "21", "-0.11"},
                                         {"33.33", "12", "4.00"},     // 3.9996
                                         {"100", "0", "0"}})
        EXPECT_EQ(DPHRadkuPokladny(kc(p.zaklad), kc(p.sazba)), kc(p.dph)) << p.zaklad << " " << p.sazba;

    struct Rozdeleni {
        const char *castka, *sazba, *zaklad, *dph;
    };
    // Base and VAT must add up to the amount again after rounding. 100.00 at 21 % gives 100 / 1.21
    // = 82.6446, so 82.64, and VAT 17.36; 1.00 at 12 % gives 0.89 and 0.11. A zero rate leaves the
    // whole amount as base.
    for (const Rozdeleni& p : std::vector<Rozdeleni>{{"121.00", "21", "100.00", "21.00"},
                                                     {"121.00", "0", "121.00", "0"},
                                                     {"100.00", "21", "82.64", "17.36"},
                                                     {"-121.00", "21", "-100.00", "-21.00"},
                                                     {"1.00", "12", "0.89", "0.11"}}) {
        const CastkaSDani d = RozdelCastkuPokladny(kc(p.castka), kc(p.sazba));
        EXPECT_EQ(d.zaklad, kc(p.zaklad)) << p.castka << " " << p.sazba;
        EXPECT_EQ(d.dph, kc(p.dph)) << p.castka << " " << p.sazba;
    }

    // Currency amount times exchange rate, rounded to hellers with halves away from zero, so a
    // payment and its reversal cancel out: 0.01 and -0.01 at 25.50 give 0.26 and -0.26.
    EXPECT_EQ(KcZValut(kc("10.00"), kc("25.305")), kc("253.05"));
    EXPECT_EQ(KcZValut(kc("0.01"), kc("25.50")), kc("0.26"));   // 0.255
    EXPECT_EQ(KcZValut(kc("-0.01"), kc("25.50")), kc("-0.26"));
}

TEST(PokladniRadek, RateOfAVatTypeByItsClassAndTheFixedExportRates)
{
    struct Pripad {
        const char *typ, *s1, *sazba;
    };
    // The three rates are read by position: class 1 takes the first (12), class 2 the second (21)
    // and class 3 the third (0).
    const Sazby s = sazby2024();
    // Classes 1 to 3 follow the rates passed in, while 4 to 8 carry fixed ones. Class 9, A and an
    // empty class give 0, and blanks around the class are ignored. The types 710, 715, 720 and 725
    // override the class: 715 with class 2 gives 10, not 21.
    for (const Pripad& p : std::vector<Pripad>{{"P21", "2", "21"},
                                               {"P12", "1", "12"},
                                               {"P10", "3", "0"},
                                               {"X", "4", "19"},
                                               {"X", "5", "9"},
                                               {"X", "6", "10"},
                                               {"X", "7", "14"},
                                               {"X", "8", "20"},
                                               {"X", "9", "0"},
                                               {"X", "A", "0"},
                                               {"X", "", "0"},
                                               {"X", " 2 ", "21"},
                                               {"715", "2", "10"},
                                               {"725", "1", "10"},
                                               {"710", "1", "20"},
                                               {"720", "0", "20"}})
        EXPECT_EQ(SazbaTypu(QString::fromUtf8(p.typ), QString::fromUtf8(p.s1), s), kc(p.sazba)) << p.typ << "/" << p.s1;
    // An unknown class letter falls back to 9, the class with rate 0, rather than failing.
    EXPECT_EQ(TridaSazby(QStringLiteral("x")), 9);
    // Uses a third rate other than zero, because with the 2024 rates a class 3 result of 0 could
    // not be told from the fallback.
    EXPECT_EQ(SazbaTridy(3, {kc("15"), kc("21"), kc("10")}), kc("10"));

    // The accepted types are 360 to 369 plus 420 and 425. The false cases sit right beside these
    // limits (359, 370, 421), so a range made too wide is noticed.
    for (const char* t : {"360", "365", "369", "420", "425"}) EXPECT_TRUE(JePrenesenaDPH(QString::fromUtf8(t))) << t;
    for (const char* t : {"359", "370", "421", "009", "", "P21"}) EXPECT_FALSE(JePrenesenaDPH(QString::fromUtf8(t))) << t;
    for (const char* t : {"710", "715", "720", "725"}) EXPECT_TRUE(JeVyvozniTyp(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(JeVyvozniTyp(QStringLiteral("730")));
}

TEST(PokladniRadek, ACashItemGivesItsPricesCodesAndVat)
{
    // Filled by position, so the order of the members in PolozkaPokladny matters here: 100 is the
    // price without VAT and 121 the price with it.
    PolozkaPokladny p{QStringLiteral("POST"), QStringLiteral("Poštovné"), QStringLiteral("P21"), QStringLiteral("2"),
                      kc("100"), kc("121"), QStringLiteral("518000"), QStringLiteral("SL"), QStringLiteral("S1"),
                      QStringLiteral("A1"), QStringLiteral("V1")};
    NastaveniPokladny n;
    n.sazby = sazby2024();
    struct Pripad {
        const char* nazev;
        const char *typ, *s1, *pcenad, *dph;
    };
    // A given price with VAT wins over the rate: 121 - 100 = 21.00 even for P12, where 12 % would
    // give 12.00. Without that price the VAT comes from the rate. At rate 0 the VAT already on the
    // line stays, which is why each line starts with 7.77.
    for (const Pripad& c : std::vector<Pripad>{{"price with VAT given", "P21", "2", "121", "21.00"},
                                               {"price with VAT at another rate", "P12", "1", "121", "21.00"},
                                               {"no price with VAT", "P21", "2", "0", "21.00"},
                                               {"no price with VAT, reduced", "P12", "1", "0", "12.00"},
                                               {"rate 0 keeps the VAT", "009", "9", "121", "7.77"}}) {
        PolozkaPokladny q = p;
        q.typDPH = QString::fromUtf8(c.typ);
        q.s1 = QString::fromUtf8(c.s1);
        q.pcenad = kc(c.pcenad);
        RadekPokladny r = radek("0", "7.77");
        PrevezmiPolozku(r, q, n);
        EXPECT_EQ(r.kcdph, kc(c.dph)) << c.nazev;
        EXPECT_EQ(r.kcbd, kc("100")) << c.nazev;
        EXPECT_EQ(r.cislo, "POST");
        EXPECT_EQ(r.popis, "Poštovné");
        EXPECT_EQ(r.ucet, "518000");
        // Double-entry books take the item's account and leave dp empty; the single-entry case
        // below does the reverse.
        EXPECT_TRUE(r.dp.isEmpty());
        EXPECT_EQ(r.stred, "S1");
    }
    n.jednoduche = true;
    RadekPokladny r;
    PrevezmiPolozku(r, p, n);
    EXPECT_EQ(r.dp, "SL");
    EXPECT_TRUE(r.ucet.isEmpty());
}

// A changed VAT type gives the rate only; the VAT follows when the amount or
// the currency amount is left changed. Single-entry books count the VAT of a
// line with VAT.
TEST(PokladniRadek, WhatTheAmountTypeAndCurrencyColumnsDo)
{
    NastaveniPokladny n;
    n.sazby = sazby2024();
    // VAT of 21 on a base of 100 no longer matches once the type becomes P12, so the checks can
    // tell a kept VAT from one counted again.
    RadekPokladny r = radek("100", "21");
    r.sazbaDPH = kc("21");
    r.typDPH = QStringLiteral("P12");
    ZadanyTypDPH(r, QStringLiteral("1"), n);
    EXPECT_EQ(r.sazbaDPH, kc("12"));
    EXPECT_EQ(r.kcdph, kc("21"));
    // The second argument is the amount before the edit. An equal amount returns false and leaves
    // the VAT alone, so a VAT corrected by hand survives passing through the column.
    EXPECT_FALSE(ZadanaCastkaRadku(r, kc("100"), n));   // left unchanged
    EXPECT_EQ(r.kcdph, kc("21"));
    // Rounding comes before the comparison: 100.005 becomes 100.00, equals the previous amount and
    // therefore counts as no change.
    r.kcbd = kc("100.005");
    EXPECT_FALSE(ZadanaCastkaRadku(r, kc("100"), n));   // cut back to what it was
    // 200.0099 rounds to 200.01, and 12 % of that is 24.0012, so 24.00. The VAT is taken from the
    // rounded amount.
    r.kcbd = kc("200.0099");
    EXPECT_TRUE(ZadanaCastkaRadku(r, kc("100"), n));
    EXPECT_EQ(r.kcbd, kc("200.01"));
    EXPECT_EQ(r.kcdph, kc("24.00"));
    EXPECT_TRUE(r.kcdphpd.isZero());

    // A typed VAT is rounded by the same rule as a typed amount, the half going to the lower
    // number, and is not replaced by a figure from the rate.
    r.kcdph = kc("-3.005");
    ZadanaDPHRadku(r, n);
    EXPECT_EQ(r.kcdph, kc("-3.01"));

    // The currency amount drives both others: 10 at 25.305 gives 253.05, and the VAT follows from
    // the 12 % still on the line.
    r.valuty = kc("10");
    ZadaneValutyRadku(r, kc("25.305"), n);
    EXPECT_EQ(r.kcbd, kc("253.05"));
    EXPECT_EQ(r.kcdph, kc("30.37"));   // 30.366

    n.jednoduche = true;
    // Only now do the books become single-entry, so kcdphpd is filled together with the VAT: 12 %
    // of 50 is 6.00.
    r.kcbd = kc("50");
    ZadanaCastkaRadku(r, kc("253.05"), n);
    EXPECT_EQ(r.kcdphpd, kc("6.00"));
    r.typDPH = QStringLiteral("009");
    ZadanyTypDPH(r, QStringLiteral("0"), n);
    r.kcdph = kc("1");
    ZadanaDPHRadku(r, n);
    EXPECT_EQ(r.kcdphpd, kc("6.00"));   // a line outside VAT keeps what it had
    r.typDPH = QStringLiteral("715");
    ZadanyTypDPH(r, QStringLiteral("2"), n);
    EXPECT_EQ(r.sazbaDPH, kc("10"));
}

TEST(PokladniRadek, NewAndStoredLines)
{
    HlavaPokladny h = hlavaCZK();
    h.popis = QStringLiteral("Nákup drobného materiálu");
    NastaveniPokladny platce;
    // The settings name no type without VAT, so a payer's new line has an empty type; a firm that
    // pays no VAT gets 009 regardless.
    RadekPokladny r = NovyRadekPokladny(h, platce, 3);
    EXPECT_EQ(r.radek, 3);
    EXPECT_EQ(r.popis, h.popis);
    EXPECT_EQ(r.zap, "N");
    EXPECT_TRUE(r.typDPH.isEmpty());
    EXPECT_TRUE(r.novyRadek);
    NastaveniPokladny neplatce;
    neplatce.platceDPH = false;
    EXPECT_EQ(NovyRadekPokladny(h, neplatce, 1).typDPH, "009");

    // Validity depends on the amount without VAT alone: a VAT of 21 on a zero amount is not
    // enough, while -0.01 is, since negative lines are allowed.
    EXPECT_FALSE(PlatnyRadek(radek("0", "21")));
    EXPECT_TRUE(PlatnyRadek(radek("-0.01")));
    r = radek("10");
    r.zap.clear();
    // Storing fills only what is empty. The second call must keep the guid and the account,
    // otherwise a line would change its identity each time it is saved.
    DoplnPriUlozeni(r);
    EXPECT_EQ(r.ucet, "000000");
    EXPECT_EQ(r.zap, "N");
    EXPECT_EQ(r.guid.size(), 36);
    EXPECT_FALSE(r.guid.contains(QLatin1Char('{')));
    const QString guid = r.guid;
    r.ucet = QStringLiteral("501000");
    DoplnPriUlozeni(r);
    EXPECT_EQ(r.guid, guid);
    EXPECT_EQ(r.ucet, "501000");
}

// What "Zaokrouhlit na koruny" adds to a document of one line of each total.
TEST(PokladniHlava, TheRoundingLineOfACzkDocument)
{
    NastaveniPokladny n;
    n.ucetZaok = QStringLiteral("648100");
    n.stredZaok = QStringLiteral("S1");
    n.zakZaok = 7;
    struct Pripad {
        const char* mena;
        const char* castka;
        bool zaokrouhlit;
        const char* rozdil;   // nullptr: no line
        const char* celkem;
    };
    // Halves go away from zero: 100.50 gives 101 and -100.50 gives -101. An empty currency, CZK,
    // KČ and kc count as crowns in either case of letters. No line is added for EUR, for a whole
    // amount or when rounding is not asked for.
    for (const Pripad& p : std::vector<Pripad>{{"", "100.40", true, "-0.40", "100.00"},
                                               {"CZK", "100.50", true, "0.50", "101.00"},
                                               {"KČ", "-100.50", true, "-0.50", "-101.00"},
                                               {"kc", "99.99", true, "0.01", "100.00"},
                                               {"EUR", "100.40", true, nullptr, "100.40"},
                                               {"CZK", "100.00", true, nullptr, "100.00"},
                                               {"CZK", "100.40", false, nullptr, "100.40"}}) {
        HlavaPokladny h = hlavaCZK();
        h.mena = QString::fromUtf8(p.mena);
        TPokladniDoklad d(n);
        d.Nacti(h, {radek(p.castka)});
        // Attached after Nacti, so the signal sent by loading is not counted and the one expected
        // signal belongs to the rounding line.
        QSignalSpy zmeny(&d, &TPokladniDoklad::zmenen);
        EXPECT_EQ(d.PridejZaokrouhleni(p.zaokrouhlit), p.rozdil != nullptr) << p.mena << " " << p.castka;
        EXPECT_EQ(d.hlava().castka, kc(p.celkem)) << p.mena << " " << p.castka;
        if (!p.rozdil) {
            EXPECT_EQ(d.pocetRadku(), 1);
            EXPECT_EQ(zmeny.count(), 0);
            continue;
        }
        EXPECT_EQ(zmeny.count(), 1);
        // Stops the test here if the line is absent, because the next statement reads the second
        // element.
        ASSERT_EQ(d.pocetRadku(), 2);
        const RadekPokladny& z = d.radky()[1];
        EXPECT_EQ(z.cislo, "ZAOK");
        EXPECT_EQ(z.popis, "aut.zaokruhlení");
        // The rounding line is outside VAT, with rate and VAT of zero, so the rounding changes the
        // document's total but not its VAT.
        EXPECT_EQ(z.typDPH, "009");
        EXPECT_TRUE(z.sazbaDPH.isZero());
        EXPECT_EQ(z.kcbd, kc(p.rozdil));
        EXPECT_TRUE(z.kcdph.isZero());
        EXPECT_EQ(z.ucet, "648100");
        EXPECT_EQ(z.stred, "S1");
        EXPECT_EQ(z.zakazka.value_or(0), 7);
        EXPECT_EQ(z.radek, 2);
        EXPECT_FALSE(z.guid.isEmpty());
    }
}

// Every change of the lines leaves the head's totals equal to the lines and
// says so once; a line without an amount changes nothing.
TEST(PokladniHlava, TheHeadKeepsTheTotalsOfItsLines)
{
    NastaveniPokladny n;
    n.sazby = sazby2024();
    TPokladniDoklad d(n);
    // Attached before Nacti, unlike in the rounding test; the counts below are cumulative and
    // include the signal from loading.
    QSignalSpy zmeny(&d, &TPokladniDoklad::zmenen);
    HlavaPokladny h = hlavaCZK();
    h.mena = QStringLiteral("EUR");
    h.castka = kc("999");   // a stale total is not kept
    d.Nacti(h, {radek("100", "21", "4")});
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(d.hlava().castka, kc("121"));
    EXPECT_EQ(d.hlava().popis, "nákup");   // the first line describes an undescribed head

    // Both are refused without a signal: the first has VAT but no amount, the second an index
    // beyond the end. Index 1 itself is acceptable with one line present, as it means appending.
    EXPECT_FALSE(d.UlozRadek(1, radek("0", "5")));
    EXPECT_FALSE(d.UlozRadek(5, radek("1")));
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(d.pocetRadku(), 1);

    RadekPokladny r = radek("121.00", "0", "4.80");
    r.sazbaDPH = kc("21");
    EXPECT_TRUE(d.UlozRadek(1, r));
    EXPECT_EQ(zmeny.count(), 2);
    EXPECT_EQ(d.radky()[1].radek, 2);
    EXPECT_EQ(d.radky()[1].ucet, "000000");
    // 121 from the loaded line plus 121.00 typed as base. The new line's VAT is still zero, so
    // castkaDPH stays at 21 until the split.
    EXPECT_EQ(d.hlava().castka, kc("242"));
    EXPECT_EQ(d.hlava().castkaDPH, kc("21"));
    EXPECT_EQ(d.hlava().valutyC, kc("8.80"));

    d.PrepoctiDPH(1);   // F5 on 121.00 at 21 %
    EXPECT_EQ(zmeny.count(), 3);
    EXPECT_EQ(d.radky()[1].kcbd, kc("100.00"));
    EXPECT_EQ(d.radky()[1].kcdph, kc("21.00"));
    EXPECT_TRUE(d.radky()[1].kcdphpd.isZero());   // only single-entry books count it
    EXPECT_EQ(d.hlava().castka, kc("242"));
    EXPECT_EQ(d.hlava().castkaDPH, kc("42"));

    RadekPokladny vyvoz = radek("50");
    vyvoz.typDPH = QStringLiteral("715");
    // An index already in use replaces the line instead of adding one: 50 + 121 = 171. The head
    // takes 71 from type 715.
    EXPECT_TRUE(d.UlozRadek(0, vyvoz));
    EXPECT_EQ(d.hlava().vyvozTyp, "71");
    EXPECT_EQ(d.hlava().castka, kc("171"));

    d.SmazRadek(0);
    EXPECT_EQ(zmeny.count(), 5);
    EXPECT_EQ(d.pocetRadku(), 1);
    EXPECT_EQ(d.hlava().castka, kc("121"));
    EXPECT_EQ(d.hlava().castkaDPH, kc("21"));
    EXPECT_EQ(d.hlava().valutyC, kc("4.80"));

    HlavaPokladny jina = d.hlava();
    jina.popis = QStringLiteral("Tržba");
    // A total set from outside is discarded: NastavHlavu accepts the description but counts the
    // amounts from the lines again.
    jina.castka = kc("1");
    d.NastavHlavu(jina);
    EXPECT_EQ(zmeny.count(), 6);
    EXPECT_EQ(d.hlava().popis, "Tržba");
    EXPECT_EQ(d.hlava().castka, kc("121"));

    // castka is base plus VAT, so 7.10 + 1.49 = 8.59; negative lines lower each of the sums.
    const SouctyPokladny s = SpoctiSoucty({radek("10.10", "2.12", "1"), radek("-3", "-0.63")});
    EXPECT_EQ(s.kcbd, kc("7.10"));
    EXPECT_EQ(s.castka, kc("8.59"));
    EXPECT_EQ(s.castkaDPH, kc("1.49"));
    EXPECT_EQ(s.valutyC, kc("1"));
}

TEST(PokladniHlava, SingleEntryBooksCountTheSplitVat)
{
    NastaveniPokladny n;
    n.jednoduche = true;
    TPokladniDoklad d(n);
    RadekPokladny r = radek("1210");
    // The split reads the rate from the line and would find no VAT without it: 1210 at 21 % is
    // 1000 and 210.
    r.sazbaDPH = kc("21");
    d.Nacti(hlavaCZK(), {r});
    d.PrepoctiDPH(0);
    EXPECT_EQ(d.radky()[0].kcdphpd, kc("210"));
}

// A VAT payer's new line starts with the firm's type without VAT; the head's
// total is a line only of a CZK document of no line or of one such line.
TEST(PokladniDoklad, TheTypeWithoutVatAndTheTotalTypedInTheHead)
{
    HlavaPokladny h = hlavaCZK();
    NastaveniPokladny n;
    // The surrounding blanks check that the type is trimmed before it is put on a line or
    // compared.
    n.typBezDPH = QStringLiteral(" 009 ");
    const RadekPokladny novy = NovyRadekPokladny(h, n, 1);
    EXPECT_EQ(novy.typDPH, "009");
    EXPECT_TRUE(novy.sazbaDPH.isZero());

    const auto bezDPH = [](const char* kcbd) {
        RadekPokladny r = radek(kcbd);
        r.typDPH = QStringLiteral("009");
        return r;
    };
    RadekPokladny sFakturou = bezDPH("10");
    sFakturou.typFakt = QStringLiteral("FV");
    sFakturou.faktura = 2026001;
    RadekPokladny sDPH = bezDPH("10");
    RadekPokladny sValutami = bezDPH("250");
    sValutami.valuty = kc("10");
    sDPH.kcdph = kc("2.10");
    // The head's amount may stand for a line only if writing it there loses nothing. VAT, a
    // currency amount, an invoice link or a second line would each be overwritten or left
    // inconsistent, so each one alone rules it out.
    const struct { const char* pripad; std::vector<RadekPokladny> radky; bool jeRadkem; } pripady[] = {
        {"no line", {}, true},
        {"one line without VAT", {bezDPH("120")}, true},
        {"a line of another type", {radek("120")}, false},
        {"a line with VAT", {sDPH}, false},
        {"a line paying an invoice", {sFakturou}, false},
        {"a currency amount", {sValutami}, false},
        {"two lines", {bezDPH("1"), bezDPH("2")}, false},
    };
    for (const auto& p : pripady) EXPECT_EQ(CastkaHlavyJeRadkem(h, p.radky, n), p.jeRadkem) << p.pripad;
    NastaveniPokladny bezTypu;
    // With no type configured a payer's existing line cannot be recognised, but an empty document
    // still qualifies. A firm that pays no VAT needs no setting, as 009 serves.
    EXPECT_FALSE(CastkaHlavyJeRadkem(h, {bezDPH("1")}, bezTypu));
    EXPECT_TRUE(CastkaHlavyJeRadkem(h, {}, bezTypu));
    NastaveniPokladny neplatce;
    neplatce.platceDPH = false;
    EXPECT_TRUE(CastkaHlavyJeRadkem(h, {bezDPH("1")}, neplatce));
    HlavaPokladny eur = h;
    eur.mena = QStringLiteral("EUR");
    EXPECT_FALSE(CastkaHlavyJeRadkem(eur, {}, n));

    RadekPokladny r = sDPH;
    r.valuty = kc("3");
    // Starts from a line with VAT 2.10 and currency 3 to show that both are cleared, leaving the
    // rounded total as the line's only amount.
    CastkaHlavyDoRadku(r, kc("350.5049"));
    EXPECT_EQ(r.kcbd, kc("350.50"));
    EXPECT_TRUE(r.kcdph.isZero());
    EXPECT_TRUE(r.valuty.isZero());
}

} // namespace pokladni_test
