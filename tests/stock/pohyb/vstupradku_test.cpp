// The rules of the lines' keyboard and scanner entry as tables of cases: the
// scale labels, the quantity in another unit or by weight, the issue rule,
// the price information against the card, the markup check and the price
// pairs.
#include <gtest/gtest.h>
#include "stock/pohyb/vstupradku.h"

namespace vstupradku_test {

using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced without a check, so a text passed here must be a valid number
// written with a decimal point, as in "0.25".
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

// A faulty label and a code that is no label at all both give no value; only the error text tells
// them apart, so the table states vahovy and chyba separately.
TEST(VstupRadku, ScaleLabelsByTheLayout)
{
    // Positions count from 1: prefix 28, five characters of item number from the 3rd, five of
    // weight from the 8th. In 2800123012345 these are 00123 and 01234, read as 123 and 1234; the
    // 13th character belongs to neither.
    const RozvrhVahy r{u("28"), 3, 5, 8, 5};
    const struct {
        const char* kod;
        bool vahovy;
        const char* cislo;
        const char* vaha;
        bool chyba;
    } pripady[] = {
        {"2800123012345", true, "123", "1234", false},
        {"2800000000005", false, "", "0", true},        // no item number
        {"280012", false, "", "0", true},               // shorter than the layout
        {"28001230A2345", false, "", "0", true},        // a weight of letters
        {"8590000000001", false, "", "0", false},       // no label: another prefix
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.kod);
        QString chyba;
        const std::optional<KodVahy> v = RozeberKodVahy(u(c.kod), r, chyba);
        EXPECT_EQ(v.has_value(), c.vahovy);
        EXPECT_EQ(!chyba.isEmpty(), c.chyba) << chyba.toStdString();
        if (v) {
            EXPECT_EQ(v->cislo, u(c.cislo));
            EXPECT_EQ(v->vaha, kc(c.vaha));
        }
    }
    // For an item kept in kg the label counts thousandths, so 1234 becomes 1.234; for KS the
    // number is the quantity itself.
    EXPECT_EQ(MnozZKoduVahy(u("kg"), kc("1234")), kc("1.234"));
    EXPECT_EQ(MnozZKoduVahy(u("KS"), kc("1234")), kc("1234"));
    QString chyba;
    EXPECT_FALSE(RozeberKodVahy(u("2800123012345"), RozvrhVahy{u(""), 3, 5, 8, 5}, chyba));   // switched off
    EXPECT_FALSE(ChybaKoduRadku(QString(16, QLatin1Char('1'))).isEmpty());
    EXPECT_TRUE(ChybaKoduRadku(QString(15, QLatin1Char('1'))).isEmpty());
}

TEST(VstupRadku, AQuantityInAnotherUnitAndByWeight)
{
    // A quantity in M is divided by 0.5 (3 gives 6), one in BAL multiplied by 6 (2 gives 12), one
    // in PAL by 40 packages of 6 (1 gives 240). An empty unit, or KS, leaves the quantity as
    // typed.
    const JednotkyPolozky j{u("M"), u("BAL"), kc("0.5"), kc("6"), kc("40")};
    const struct {
        const char* zmj;
        const char* zmnoz;
        std::optional<const char*> mnoz;
    } pripady[] = {
        {"M", "3", "6"}, {"BAL", "2", "12"}, {"PAL", "1", "240"}, {"", "5", "5"}, {"KS", "5", "5"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zmj);
        QString zprava;
        const std::optional<Currency> m = MnozZJineJednotky(u(c.zmj), kc(c.zmnoz), j, zprava);
        ASSERT_TRUE(m) << zprava.toStdString();
        EXPECT_EQ(*m, kc(*c.mnoz));
    }
    // A pallet of an item without its package count counts the pallet's packages as pieces.
    QString zprava;
    EXPECT_EQ(MnozZJineJednotky(u("PAL"), kc("2"), JednotkyPolozky{u(""), u(""), {}, {}, kc("40")}, zprava), kc("80"));
    // Coefficients of 0 are told, the quantity is not made 0 or a division by zero.
    for (const JednotkyPolozky& nula : {JednotkyPolozky{u("M"), u(""), {}, kc("6"), kc("40")},
                                        JednotkyPolozky{u(""), u("BAL"), kc("0.5"), {}, kc("40")},
                                        JednotkyPolozky{u(""), u(""), kc("0.5"), kc("6"), {}}}) {
        for (const char* zmj : {"M", "BAL", "PAL"}) {
            // The two skips leave one unit for each item, the one whose coefficient is 0: M, then
            // BAL, then PAL. The rest are passed over because the item does not name that unit or
            // because its pallet coefficient is 40.
            if ((u(zmj) == u("M") && nula.altMJ.isEmpty()) || (u(zmj) == u("BAL") && nula.balMJ.isEmpty())) continue;
            if (u(zmj) == u("PAL") && !nula.koefMJ2.isZero()) continue;
            SCOPED_TRACE(zmj);
            EXPECT_FALSE(MnozZJineJednotky(u(zmj), kc("3"), nula, zprava));
            EXPECT_FALSE(zprava.isEmpty());
        }
    }
    EXPECT_FALSE(MnozZJineJednotky(u("BAL"), kc("20000000000000"), j, zprava));

    // For KG the two numbers are multiplied, 4 × 0.25 = 1. For KS they are divided, 1 / 0.25 = 4,
    // and 1 / 0.3 is rounded to three places. A zero divisor and a product that is too large give
    // no value.
    EXPECT_EQ(MnozZVahy(u("KG"), kc("0.25"), kc("4")), kc("1"));
    EXPECT_EQ(MnozZVahy(u("KS"), kc("0.25"), kc("1")), kc("4"));
    EXPECT_EQ(MnozZVahy(u("KS"), kc("0.3"), kc("1")), kc("3.333"));
    EXPECT_FALSE(MnozZVahy(u("KS"), {}, kc("1")));
    EXPECT_FALSE(MnozZVahy(u("KG"), kc("1000"), kc("10000000000000")));
}

TEST(VstupRadku, TheIssueRule)
{
    // The cases draw on a balance of 5. On a shortage, vydejNul N refuses, A warns and accepts,
    // and X says nothing.
    VydejRadku z;
    z.typ = u("PR");
    z.druh = u("1");
    z.mj = u("ks");
    z.zustatek = kc("5");
    const struct {
        const char* jmeno;
        const char* vydejNul;
        const char* mnoz;
        int rozbal;
        int rez;
        const char* rezervace;
        bool prijat;
        QStringList zpravy;
    } pripady[] = {
        {"covered", "N", "5", 0, 0, "0", true, {}},
        {"shortage refused", "N", "8", 0, 0, "0", false, {u("Není povolen výdej do mínusu !")}},
        {"shortage warned", "A", "8", 0, 0, "0", true, {u("POZOR ! Vydáváte více než je na skladě !")}},
        {"no check", "X", "8", 0, 0, "0", true, {}},
        {"part of a package", "X", "8", 1, 0, "0", false, {u("Je povolen výdej pouze celých balení !\rPočet MJ v balení = 6")}},
        {"whole packages", "A", "12", 1, 0, "0", true, {u("POZOR ! Vydáváte více než je na skladě !")}},
        {"reserved refused", "N", "4", 0, 2, "2", false, {u("Není povolen výdej rezervovaného množství !")}},
        {"reserved warned", "N", "4", 0, 1, "2", true, {u("POZOR ! Vydáváte z rezervovaného množství (rezervace = 2 ks)!")}},
        {"a return", "N", "-3", 1, 0, "0", true, {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        VydejRadku v = z;
        v.vydejNul = u(c.vydejNul);
        v.mnoz = kc(c.mnoz);
        v.rozbal = c.rozbal;
        // With rozbal 1 the quantity must be a multiple of koefMJ: 8 against 6 is refused even
        // when vydejNul is X, while 12 passes and then meets the shortage warning.
        v.koefMJ = kc("6");
        // A reservation of 2 leaves 3 of the 5 free, so issuing 4 touches reserved goods without
        // being a shortage; kontrolaRez 2 refuses that, 1 only warns.
        v.kontrolaRez = c.rez;
        v.rezervace = kc(c.rezervace);
        // With 3 to a package, -3 is one whole package, and a negative quantity takes nothing from
        // the balance, so no message is due.
        if (QLatin1String(c.jmeno) == QLatin1String("a return")) v.koefMJ = kc("3");
        const PosudekVydeje p = PosudVydej(v);
        EXPECT_EQ(p.prijat, c.prijat);
        EXPECT_EQ(p.zpravy, c.zpravy);
    }
    // A receipt or a service is no issue of goods.
    VydejRadku prijem = z;
    prijem.typ = u("NA");
    prijem.mnoz = kc("100");
    EXPECT_TRUE(PosudVydej(prijem).prijat);
    VydejRadku sluzba = z;
    sluzba.druh = u("9");
    sluzba.mnoz = kc("100");
    EXPECT_TRUE(PosudVydej(sluzba).prijat);
}

TEST(VstupRadku, ThePriceInformationOfALineAgainstItsCard)
{
    // 10 received at 100 with costs of 50 onto a card of 10 worth 800 and costs 20.
    UdajeInfoPol u0;
    // The line alone costs (1000 + 50) / 10 = 105, checked as v; the card alone (800 + 20) / 10 =
    // 82, checked as m; both together 1870 / 20 = 93.5, checked as a.
    u0.mZust = kc("10");
    u0.mKZust = kc("800");
    u0.mPNZust = kc("20");
    u0.mCena = kc("80");
    u0.mPCena = kc("100");
    u0.mnoz = kc("10");
    u0.cena = kc("100");
    u0.kc = kc("1000");
    u0.porizNak = kc("50");
    u0.sazba = kc("21");
    const struct {
        bool marze;
        const char* proc;
        const char* vp;
        const char* ap;
    } pripady[] = {
        {false, "25", "131.25", "116.875"},
        {true, "100", "105", "93.5"},
        {true, "20", "131.25", "116.875"},
        {false, "0", "105", "93.5"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.marze ? "margin " : "markup ") + c.proc);
        UdajeInfoPol x = u0;
        // A markup of 25 multiplies, 105 × 1.25 = 131.25; a margin of 20 divides, 105 / 0.8 =
        // 131.25. A margin of 100 would divide by zero, so the price stays at the cost of 105.
        x.marze = c.marze;
        x.proc = kc(c.proc);
        const InfoPol i = SpoctiInfoPol(x);
        EXPECT_EQ(i.v, kc("105"));
        EXPECT_EQ(i.a, kc("93.5"));
        EXPECT_EQ(i.m, kc("82"));
        EXPECT_EQ(i.aMnoz, kc("20"));
        EXPECT_EQ(i.vp, kc(c.vp));
        EXPECT_EQ(i.ap, kc(c.ap));
    }
    UdajeInfoPol x = u0;
    x.proc = kc("25");
    x.pcena = kc("187");
    const InfoPol i = SpoctiInfoPol(x);
    // This is 131.25 with 21 % VAT added, kept at four decimal places and not rounded to hellers.
    EXPECT_EQ(i.vpd, kc("158.8125"));
    EXPECT_EQ(i.proc2, kc("100"));   // 187 against 93.50
    EXPECT_EQ(i.mProc, kc("25"));
    EXPECT_EQ(i.zmenaCP.trimmed(), u("+  25,00%"));
    // No quantity anywhere: the line's own price, no division.
    UdajeInfoPol prazdny;
    prazdny.cena = kc("7");
    EXPECT_EQ(SpoctiInfoPol(prazdny).a, kc("7"));
}

TEST(VstupRadku, TheMarkupCheckOfASalePrice)
{
    // The purchase prices are all 100, so without VAT a sale price of 105 means a markup of 5 %.
    UdajePrirazky z;
    z.typ = u("PR");
    z.mPrumCena = kc("100");
    z.mZust = kc("10");
    z.mKZust = kc("1000");
    z.mCena = kc("100");
    z.mPoslPrumC = kc("100");
    z.minProc = kc("10");
    z.sazba = kc("21");
    const struct {
        const char* jmeno;
        const char* pcena;
        bool skryta;
        bool marze;
        bool sDph;
        const char* m;
        bool varovani;
    } pripady[] = {
        {"5 % below 10 %", "105", false, false, false, "5", true},
        {"hidden", "105", true, false, false, "5", false},
        {"enough", "120", false, false, false, "20", false},
        {"price with VAT", "121", false, false, true, "0", true},
        {"margin", "125", false, true, false, "20", false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        UdajePrirazky x = z;
        x.pcena = kc(c.pcena);
        x.skryta = c.skryta;
        x.marze = c.marze;
        // 121 with VAT is 100 without it, hence a markup of 0. Under marze the difference is
        // measured against the sale price: 25 of 125 is 20 %, where a markup would be 25 %.
        x.cenySDph = c.sDph;
        const Prirazka p = KontrolaPrirazky(x);
        EXPECT_EQ(p.m, kc(c.m));
        EXPECT_EQ(!p.varovani.isEmpty(), c.varovani) << p.varovani.toStdString();
    }
    UdajePrirazky x = z;
    x.pcena = kc("105");
    EXPECT_EQ(KontrolaPrirazky(x).varovani,
              u("POZOR !! Se zadanou prodejní cenou 105\rje přirážka 5% menší než minimální povolená (10%)"));
    // Below the card's purchase prices in a sale checked for low prices.
    x.pcena = kc("90");
    // The low price is reported only while this setting is on: 90 stays below 100 in both checks,
    // yet with 0 the flag is not raised.
    x.kontrProdC = 2;
    EXPECT_TRUE(KontrolaPrirazky(x).nizkaCena);
    x.kontrProdC = 0;
    EXPECT_FALSE(KontrolaPrirazky(x).nizkaCena);
    // Nothing bought yet: the markup of a price against nothing counts as 100 %.
    UdajePrirazky novy;
    novy.typ = u("PR");
    novy.pcena = kc("10");
    novy.minProc = kc("10");
    EXPECT_EQ(KontrolaPrirazky(novy).m, kc("100"));
}

TEST(VstupRadku, PricePairsFollowTheVatRules)
{
    // The last argument tells whether the given price includes VAT. That price comes back
    // unchanged and the other is calculated from it, 121 / 1.21 = 100.
    const CenaSDph a = PrevodDCeny(kc("121"), kc("21"), true);
    EXPECT_EQ(a.s, kc("121"));
    EXPECT_EQ(a.bez, kc("100"));
    const CenaSDph b = PrevodDCeny(kc("100"), kc("21"), false);
    EXPECT_EQ(b.bez, kc("100"));
    EXPECT_EQ(b.s, kc("121"));
    // One rounding to hellers: 0.125 × 1.21 = 0.15125 → 0.15.
    EXPECT_EQ(PrevodDCeny(kc("0.125"), kc("21"), false).s, kc("0.15"));
}

} // namespace vstupradku_test
