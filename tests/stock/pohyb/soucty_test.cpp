// The stock document's figures as values: the totals and VAT bands of the
// head from its lines, and the display values, sale rules and texts that
// follow a line's post.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <vector>
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "shared/text/dates.h"
#include "stock/pohyb/souctypohybu.h"
#include "support/castky.h"

namespace soucty_test {

using namespace stock::pohyb;
using testsupport::kc;

// Decodes a UTF-8 literal, as the Czech texts below need. Plain ASCII codes go through
// QLatin1String instead, which would turn each byte of an accented letter into a character of its
// own.
QString u(const char* t) { return QString::fromUtf8(t); }

// Builds a line from amounts written as text, so that a value such as 41.322 is compared exactly
// and not through a double. The unit "ks" and kind "1" make it an ordinary goods line counted
// piece by piece; tests on per cent units or postage overwrite those fields afterwards. The cost
// stays 0 unless a test is about purchases or consignment.
RadekSouctu radek(const char* typDPH, const char* typD, const char* mnoz, const char* pcena, const char* sazba,
                  const char* cena = "0")
{
    RadekSouctu r;
    r.typDPH = QLatin1String(typDPH);
    r.typD = QLatin1String(typD);
    r.mj = QStringLiteral("ks");
    r.druh = QStringLiteral("1");
    r.mnoz = kc(mnoz);
    r.pcena = kc(pcena);
    r.sazbaDPH = kc(sazba);
    r.cena = kc(cena);
    return r;
}

// A domestic sale in crowns with VAT and total both kept to hundredths, so that a test changes
// just the field it is about. With danDokl "1" the decimals of the total come from zaFaCelKC; a
// test that sets "2" has to fill zaProdH as well.
VstupSouctu prodej(const char* zaokDPH = "2")
{
    VstupSouctu v;
    v.typ = QStringLiteral("PR");
    v.typDPH = QStringLiteral("000");
    v.danDokl = QStringLiteral("1");
    v.dph1 = kc("12");
    v.dph2 = kc("21");
    v.dph3 = kc("12");
    v.zaokDPH = QLatin1String(zaokDPH);
    v.zaFaCelKC = 2;
    v.mena = QStringLiteral("CZK");
    v.formaUhr = QStringLiteral("P");
    return v;
}

// ---- the totals

TEST(SouctyPohybu, TheBandsVatAndTotalFollowTheRoundingSettings)
{
    struct Pripad {
        const char* jmeno;
        const char* zaokDPH;
        const char* formaUhr;
        int zaFaCelKC;
        const char* mnoz;
        const char* cena;
        const char* kcbd2, *kcdph2, *celkem;
    };
    // VAT of 298.15 at 21 % is 62.6115. Setting "0" adds 0.04 first and rounds 62.6515 to 62.70,
    // while "1" rounds it directly to 62.60. For a base of 300 the VAT is exactly 63, and 63.04
    // still rounds back to 63.0. Cash ("H") rounds the total to whole units even though zaFaCelKC
    // asks for two decimals.
    const Pripad pripady[] = {
        {"hundredths of VAT", "2", "P", 2, "3", "100.10", "300.30", "63.06", "363.36"},
        {"cash paid in whole units", "2", "H", 2, "3", "100.10", "300.30", "63.06", "363"},
        {"three pieces at 100 in cash", "2", "H", 2, "3", "100", "300", "63", "363"},
        {"tenths of VAT with a bias of 0.04", "0", "P", 2, "1", "298.15", "298.15", "62.70", "360.85"},
        {"the bias does not lift an exact VAT", "0", "P", 2, "1", "300", "300", "63", "363"},
        {"tenths of VAT without a bias", "1", "P", 2, "1", "298.15", "298.15", "62.60", "360.75"},
    };
    for (const Pripad& p : pripady) {
        VstupSouctu v = prodej(p.zaokDPH);
        v.formaUhr = QLatin1String(p.formaUhr);
        v.zaFaCelKC = p.zaFaCelKC;
        const SouctyPohybu s = SpoctiSoucty({radek("210", "2", p.mnoz, p.cena, "21")}, v);
        EXPECT_EQ(s.hlava.kcbd2, kc(p.kcbd2)) << p.jmeno;
        EXPECT_EQ(s.hlava.kcdph2, kc(p.kcdph2)) << p.jmeno;
        EXPECT_EQ(s.hlava.faktCelk, kc(p.celkem)) << p.jmeno;
        // In a document kept in crowns the converted total equals the document's own; the two
        // differ once there is an exchange rate.
        EXPECT_EQ(s.kcCelC, kc(p.celkem)) << p.jmeno;
        // The invoice tab's totals from the same bands.
        EXPECT_EQ(s.hlava.kccel2, kc(p.kcbd2) + kc(p.kcdph2)) << p.jmeno;
        // The rounding entry closes the gap between the bands and the total, so it is negative
        // when the total went down: in the first cash case 363 − 300.30 − 63.06 = −0.36.
        EXPECT_EQ(s.hlava.kczaok, kc(p.celkem) - kc(p.kcbd2) - kc(p.kcdph2)) << p.jmeno;
    }
}

TEST(SouctyPohybu, TheCashDeskTakesItsVatFromThePricesTheCustomerPays)
{
    // Lines kept without VAT (41.322 is 50.00 with 21 %), a receipt in whole crowns.
    struct Pripad {
        const char* jmeno;
        bool pprodej;
        const char* zaokDPH;
        const char* mnoz, *cena;
        const char* kcbd2, *kcdph2, *celkem, *zaok;
    };
    // The desk rounds the gross first: 2 × 41.322 × 1.21 = 99.999, so 100.00. It then takes VAT
    // out of it, 100 × 21 / 121 = 17.36, and leaves the rest, 82.64, as the base. The invoice goes
    // the other way: 82.64 × 0.21 = 17.35, which adds up to 99.99 and needs 0.01 of rounding to
    // reach 100.
    const Pripad pripady[] = {
        {"the desk: 2 x 50.00 splits into 82.64 and 17.36, nothing to round", true, "2", "2", "41.322", "82.64", "17.36",
         "100", "0"},
        {"the desk: 99.60 with VAT rounds by 0.40", true, "2", "1", "82.314", "82.31", "17.29", "100", "0.40"},
        // VAT to tenths splits the VAT first too: 100 × 21 / 121 = 17.3554, + 0.04 → 17.4.
        {"the desk with VAT to tenths", true, "0", "2", "41.322", "82.6", "17.4", "100", "0"},
        {"an invoice of the same takes its VAT from the base", false, "2", "2", "41.322", "82.64", "17.35", "100", "0.01"},
    };
    for (const Pripad& p : pripady) {
        VstupSouctu v = prodej(p.zaokDPH);
        v.danDokl = QStringLiteral("2");
        // With danDokl "2" the total takes its decimals from here, and 0 means whole crowns. The
        // setting of the invoice stays at 2 and has no say.
        v.zaProdH = 0;
        v.pprodej = p.pprodej;
        const SouctyPohybu s = SpoctiSoucty({radek("210", "2", p.mnoz, p.cena, "21")}, v);
        EXPECT_EQ(s.hlava.kcbd2, kc(p.kcbd2)) << p.jmeno;
        EXPECT_EQ(s.hlava.kcdph2, kc(p.kcdph2)) << p.jmeno;
        EXPECT_EQ(s.hlava.faktCelk, kc(p.celkem)) << p.jmeno;
        EXPECT_EQ(s.hlava.kczaok, kc(p.zaok)) << p.jmeno;
    }
}

TEST(SouctyPohybu, TheTotalDecimalsOfEachSettingIncludingUpwardsAndHalves)
{
    struct Pripad {
        const char* jmeno;
        const char* danDokl;
        int kodOZ;
        int nastaveni;       // the setting the document reads
        const char* castka;
        const char* celkem;
    };
    // The sums use a line outside VAT, so that the total rounding is the only rounding at work.
    // Setting 9 lifts a single heller to the next unit, 100.01 to 101, but leaves 100.00 alone.
    // Setting 5 moves 100.27 to 100.5 and 100.20 to 100. A negative setting counts places left of
    // the decimal point: 104.99 with −1 gives 100.
    const Pripad pripady[] = {
        {"9 rounds an invoice up", "1", 0, 9, "100.01", "101"},
        {"9 leaves whole units", "1", 0, 9, "100.00", "100"},
        {"5 rounds a sale to halves", "1", 0, 5, "100.27", "100.5"},
        {"5 rounds a sale down to whole units", "1", 0, 5, "100.20", "100"},
        {"a negative setting rounds to tens", "1", 0, -1, "104.99", "100"},
        {"a cash receipt reads its own setting", "2", 0, 1, "100.27", "100.3"},
        // Only cash is paid in whole crowns: a card is charged to the heller.
        {"a card payment is charged to the heller", "2", 901, 0, "100.27", "100.27"},
    };
    for (const Pripad& p : pripady) {
        VstupSouctu v = prodej();
        v.danDokl = QLatin1String(p.danDokl);
        v.kodOZ = p.kodOZ;
        v.zaFaCelKC = v.zaProdH = 7;   // a setting not read shows as 7 decimals
        (p.danDokl[0] == '2' ? v.zaProdH : v.zaFaCelKC) = p.nastaveni;
        const SouctyPohybu s = SpoctiSoucty({radek("009", "9", "1", p.castka, "0")}, v);
        // The amount outside VAT keeps its hellers; just the document total is rounded.
        EXPECT_EQ(s.hlava.kcnd, kc(p.castka)) << p.jmeno;
        EXPECT_EQ(s.hlava.faktCelk, kc(p.celkem)) << p.jmeno;
    }
    // A foreign currency reads its setting, and the CZK total is converted.
    VstupSouctu v = prodej();
    v.mena = QStringLiteral("EUR");
    // The conversion starts from the rounded total: 10.27 becomes 10.3 with one decimal, and 10.3
    // × 25.125 = 258.7875 gives 258.79. Converting 10.27 itself would give 258.03.
    v.kurz = kc("25.125");
    v.zaFaCelCM = 1;
    const SouctyPohybu s = SpoctiSoucty({radek("009", "9", "1", "10.27", "0")}, v);
    EXPECT_EQ(s.hlava.faktCelk, kc("10.3"));
    EXPECT_EQ(s.kcCelC, kc("258.79"));
}

TEST(SouctyPohybu, PurchasesAndDispensaryComputeNoVat)
{
    VstupSouctu v = prodej();
    v.typ = QStringLiteral("NA");
    v.zaFaCelKC = 0;   // never read: a purchase keeps hundredths
    // A purchase is valued by its cost, so the sale price can stay 0. The line gives 3 × 33.335 =
    // 100.005, and the 10 in porizNak brings it to 110.005, which rounds up to 110.01. The rate of
    // 21 % on the line is ignored.
    RadekSouctu r = radek("210", "2", "3", "0", "21", "33.335");
    r.porizNak = kc("10");
    const SouctyPohybu s = SpoctiSoucty({r}, v);
    EXPECT_EQ(s.hlava.kcbd2, kc("110.01"));
    EXPECT_EQ(s.hlava.kcdph2, kc("0"));
    EXPECT_EQ(s.hlava.faktCelk, kc("110.01"));

    // The document is still of the sale type; the flag alone turns VAT off for a line that carries
    // 21 %. The zero decimals are ignored too, otherwise the total would come out as 100 and not
    // 100.27.
    VstupSouctu d = prodej();
    d.vydejna = true;
    d.zaFaCelKC = 0;
    const SouctyPohybu sd = SpoctiSoucty({radek("210", "2", "1", "100.27", "21")}, d);
    EXPECT_EQ(sd.hlava.kcbd2, kc("100.27"));
    EXPECT_EQ(sd.hlava.kcdph2, kc("0"));
    EXPECT_EQ(sd.hlava.faktCelk, kc("100.27"));
}

TEST(SouctyPohybu, UnitsInPerCentAndQuantityZeroAreCountedWithoutFault)
{
    // A quantity in per cent is divided by 100 before it multiplies the price: 10 × 500 / 100 =
    // 50.
    RadekSouctu r = radek("009", "9", "10", "500", "0");
    r.mj = QStringLiteral("%");
    const SouctyPohybu s = SpoctiSoucty({r}, prodej());
    EXPECT_EQ(s.hlava.kcnd, kc("50"));
    EXPECT_EQ(s.hlava.faktCelk, kc("50"));
    // The same per cent line with nothing on it has to come out as a plain zero.
    r.mnoz = kc("0");
    const SouctyPohybu nula = SpoctiSoucty({r}, prodej());
    EXPECT_EQ(nula.hlava.faktCelk, kc("0"));
    // A rate of −100 % leaves nothing to divide a price with VAT by: the price counts as it is.
    VstupSouctu v = prodej();
    // Prices with VAT are brought to net by dividing by 100 plus the rate, and −100 would make
    // that divisor zero.
    v.cenySDPH = true;
    const SouctyPohybu divna = SpoctiSoucty({radek("009", "9", "1", "5", "-100")}, v);
    EXPECT_EQ(divna.hlava.kcnd, kc("5"));
}

TEST(SouctyPohybu, PricesWithVatAreSplitByBandAndTheHistoricCodesAddUp)
{
    VstupSouctu v = prodej();
    v.cenySDPH = true;
    // The class in typD chooses the band, "2" for kcbd2 and "1" for kcbd1. The net amounts are 121
    // / 1.21 = 100 and 112 / 1.12 = 100, and the total returns to 121 + 112 = 233.
    const SouctyPohybu s = SpoctiSoucty({radek("210", "2", "1", "121", "21"), radek("215", "1", "1", "112", "12")}, v);
    EXPECT_EQ(s.hlava.kcbd2, kc("100"));
    EXPECT_EQ(s.hlava.kcdph2, kc("21"));
    EXPECT_EQ(s.hlava.kcbd1, kc("100"));
    EXPECT_EQ(s.hlava.kcdph1, kc("12"));
    EXPECT_EQ(s.hlava.faktCelk, kc("233"));

    // A historic 19 % line: its base and VAT give its gross sum to the heller.
    const SouctyPohybu h = SpoctiSoucty({radek("213", "2", "1", "100", "19")}, v);
    // The line's own 19 % is used although the head holds 21 for this band: 100 / 1.19 = 84.03.
    // The VAT is the remainder, 15.97, so that the two parts give back exactly 100.
    EXPECT_EQ(h.hlava.kcbd2, kc("84.03"));
    EXPECT_EQ(h.hlava.kcdph2, kc("15.97"));
    EXPECT_EQ(h.hlava.faktCelk, kc("100"));
    // Without VAT in the prices its VAT is taken from its base.
    const SouctyPohybu hb = SpoctiSoucty({radek("216", "1", "1", "100", "14")}, prodej());
    EXPECT_EQ(hb.hlava.kcbd1, kc("100"));
    EXPECT_EQ(hb.hlava.kcdph1, kc("14"));
}

TEST(SouctyPohybu, ASmallRoundingDifferenceOfASaleWithVatGoesToTheLargerBand)
{
    VstupSouctu v = prodej();
    v.cenySDPH = true;
    // The correction tested here depends on the receipt form as well as on prices with VAT, and
    // the last check of this test turns it off by changing this value alone.
    v.tiskProdHo = 0;
    struct Pripad {
        const char* jmeno;
        const char* cena;    // a line outside VAT left with a rate, whose net is what breaks the sum
        const char* sazba;
        const char* kcbd2;
    };
    // The difference is the gross of the second line minus its net. For 0.10 at 21 % the net is
    // 0.08, so 0.02 moves into the base and 100 becomes 100.02. For 0.05 at −50 % the net is 0.10,
    // so the base loses 0.05. Differences of −1 (1 against 2) and of 0.17 (1 against 0.83) are too
    // large to be mere rounding and leave the base untouched.
    const Pripad pripady[] = {
        {"two hellers more", "0.10", "21", "100.02"},
        {"five hellers less", "0.05", "-50", "99.95"},
        {"a whole crown less stays out", "1", "-50", "100"},
        {"seventeen hellers more stays out", "1", "21", "100"},
    };
    for (const Pripad& p : pripady) {
        // The first line supplies 100 of base and 21 of VAT in band 2, which makes it the larger
        // band and the one that takes the correction.
        const SouctyPohybu s = SpoctiSoucty({radek("210", "2", "1", "121", "21"), radek("009", "9", "1", p.cena, p.sazba)}, v);
        EXPECT_EQ(s.hlava.kcbd2, kc(p.kcbd2)) << p.jmeno;
    }
    // Not on a receipt printed by the firm's form of 1 outside the cash sale.
    v.tiskProdHo = 11;
    // These are the lines of the first case above, which gave 100.02 there, so the changed form
    // accounts for the whole difference.
    const SouctyPohybu s = SpoctiSoucty({radek("210", "2", "1", "121", "21"), radek("009", "9", "1", "0.10", "21")}, v);
    EXPECT_EQ(s.hlava.kcbd2, kc("100"));
}

TEST(SouctyPohybu, RegimesEetConsignmentPostageGoodsAndPayments)
{
    VstupSouctu v = prodej();
    // Consignment is recognised by item number: the purchase value of a line goes to komisNakup
    // when its number equals this one.
    v.komisPolV = QStringLiteral("KOMIS");
    std::vector<RadekSouctu> radky;
    // The sale side, 2 × 50 = 100, goes to the base kcbd12 and the cost side, 2 × 30 = 60, to
    // komisNakup. The two use different prices of the same line, so mixing up pcena and cena would
    // show here.
    RadekSouctu komis = radek("490", "2", "2", "50", "0", "30");
    komis.cislo = QStringLiteral("KOMIS");
    // Code 495 shares kcbd12 with the consignment line, giving 100 + 40 = 140, but its cost goes
    // to bazarNakup. Independently of the code, kodEET 2 sends pcenaD to kcZboz1.
    RadekSouctu bazar = radek("495", "2", "1", "40", "0", "25");
    bazar.kodEET = 2;
    bazar.pcenaD = kc("40");
    // One line feeds three sums: its name puts the 89 into kcDopr, the platby flag puts it into
    // kcPlatba, and kind "5" keeps it out of the goods.
    RadekSouctu posta = radek("009", "9", "1", "89", "0");
    posta.nazev = u("POŠTOVNÉ");
    posta.druh = QStringLiteral("5");
    posta.platby = true;
    // The Polish name is recognised as carriage too, which brings kcDopr to 89 + 11 = 100. The
    // line keeps kind "1", so unlike the postage above it counts as goods.
    RadekSouctu przesylka = radek("009", "9", "1", "11", "0");
    przesylka.nazev = QStringLiteral("Przesylka");
    RadekSouctu eu = radek("410", "2", "1", "1000", "0");
    RadekSouctu vyvoz = radek("430", "2", "1", "300", "0");
    RadekSouctu osvob = radek("530", "2", "1", "70", "0");
    // A code that belongs to no band must not vanish silently from everything: its 5 is missing
    // from the bases and the total, yet it appears in the goods sum and, through kodEET 3, in
    // kcUrcenoCZ.
    RadekSouctu neznamy = radek("777", "2", "1", "5", "0");
    neznamy.kodEET = 3;
    neznamy.pcenaD = kc("5");
    radky = {komis, bazar, posta, przesylka, eu, vyvoz, osvob, neznamy};
    const SouctyPohybu s = SpoctiSoucty(radky, v);
    EXPECT_EQ(s.hlava.kcbd12, kc("140"));
    EXPECT_EQ(s.hlava.kcbd11, kc("1000"));
    EXPECT_EQ(s.hlava.kcbd13, kc("300"));
    EXPECT_EQ(s.hlava.kcbd10, kc("70"));
    EXPECT_EQ(s.hlava.kcnd, kc("100"));
    EXPECT_EQ(s.komisNakup, kc("60"));
    EXPECT_EQ(s.bazarNakup, kc("25"));
    EXPECT_EQ(s.kcZboz1, kc("40"));
    EXPECT_EQ(s.kcUrcenoCZ, kc("5"));
    EXPECT_EQ(s.kcDopr, kc("100"));
    EXPECT_EQ(s.kcPlatba, kc("89"));
    // Goods: every line of kind below 3, the unknown code too; not the postage of kind 5.
    EXPECT_EQ(s.faCelk, kc("1526"));
    // The total is the sum of the bases: 140 + 1000 + 300 + 70 + 100 = 1610. The goods sum above
    // differs by the postage taken out and the unknown line added: 1610 − 89 + 5 = 1526.
    EXPECT_EQ(s.hlava.faktCelk, kc("1610"));
}

TEST(SouctyPohybu, AdvanceFixedTotalAndSmallForeignTotals)
{
    VstupSouctu v = prodej();
    // The advance is deducted from the amount outside VAT, 100 − 30 = 70, and not merely from the
    // final total.
    v.zalohaDL = kc("30");
    SouctyPohybu s = SpoctiSoucty({radek("009", "9", "1", "100", "0")}, v);
    EXPECT_EQ(s.hlava.kcnd, kc("70"));
    // A total fixed by hand replaces the computed 70; the advance is still set and has no further
    // effect on it.
    v.zaokrouhlit = true;
    v.zaokrCastka = kc("65");
    s = SpoctiSoucty({radek("009", "9", "1", "100", "0")}, v);
    EXPECT_EQ(s.hlava.faktCelk, kc("65"));

    VstupSouctu e = prodej();
    e.mena = QStringLiteral("EUR");
    e.kurz = kc("25");
    // With settlement on, a small total in a foreign currency is written off to 0 when the line is
    // the settlement item. The same 0.6 on another item stays payable, so the item number decides
    // and not the size of the amount.
    e.vyrovnani = true;
    e.polozkaVyrovnani = QStringLiteral("VYR");
    RadekSouctu r = radek("009", "9", "1", "0.6", "0");
    r.cislo = QStringLiteral("VYR");
    EXPECT_EQ(SpoctiSoucty({r}, e).hlava.faktCelk, kc("0"));
    r.cislo = QStringLiteral("JINA");
    EXPECT_EQ(SpoctiSoucty({r}, e).hlava.faktCelk, kc("0.6"));
}

TEST(SouctyPohybu, DomesticLinesLeftInAnExportRegimeTakeTheRatesOfTheDate)
{
    // The expected rates are asked for by this date and not written as numbers, so the test keeps
    // to whatever rate table the program uses.
    const QDate den(2024, 3, 1);
    const auto t = DomaciTypRadku(QStringLiteral("000"), QStringLiteral("410"), QStringLiteral("2"), den);
    // The result is optional and is dereferenced right below, so the test has to stop here when it
    // is empty.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->typDPH, QStringLiteral("210"));
    // The numbering crosses over: class "2" takes its rate from VratSazbuDPH1, and class "1"
    // further down takes it from VratSazbuDPH2. Swapping them by their digits would give lines the
    // wrong rate.
    EXPECT_EQ(t->sazba, Currency::fromDouble(VratSazbuDPH1(den)));
    const auto s = DomaciTypRadku(QStringLiteral("000"), QStringLiteral("440"), QStringLiteral("1"), den);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->typDPH, QStringLiteral("215"));
    EXPECT_EQ(s->sazba, Currency::fromDouble(VratSazbuDPH2(den)));
    EXPECT_EQ(DomaciTypRadku(QStringLiteral("000"), QStringLiteral("430"), QStringLiteral("8"), den)->typDPH,
              QStringLiteral("218"));
    // An empty result means that the line is left as it is. That happens for class "9", for a
    // document which is itself in the regime 410, and for a line with code 420, even though the
    // document is domestic.
    EXPECT_FALSE(DomaciTypRadku(QStringLiteral("000"), QStringLiteral("430"), QStringLiteral("9"), den));
    EXPECT_FALSE(DomaciTypRadku(QStringLiteral("410"), QStringLiteral("410"), QStringLiteral("2"), den));
    EXPECT_FALSE(DomaciTypRadku(QStringLiteral("000"), QStringLiteral("420"), QStringLiteral("2"), den));
}

TEST(SouctyPohybu, TheDiscountNoteReplacesAnEarlierOne)
{
    const QString prvni = TextSPoznamkouSlevy(u("Dodat do skladu B"), QStringLiteral("CZK"), kc("3"), kc("150.5"), false);
    // The amount goes through the program's own formatting, so the expected text does not depend
    // on the decimal separator in use.
    const QString ocekavana = u("*** Byla vám poskytnuta sleva 3% za objem odebraného zboží ve výši ")
                              + format::currToStr(kc("150.5")) + u(" CZK ***\r\nDodat do skladu B");
    EXPECT_EQ(prvni, ocekavana);
    const QString druha = TextSPoznamkouSlevy(prvni, QStringLiteral("CZK"), kc("2"), kc("90"), false);
    EXPECT_TRUE(druha.startsWith(u("*** Byla vám poskytnuta sleva 2%")));
    // One occurrence proves that the old note was taken out before the new one went in. Without
    // that, repeated recalculation would pile up notes above the user's text.
    EXPECT_EQ(druha.count(u("sleva ")), 1);
    EXPECT_TRUE(druha.endsWith(u("\nDodat do skladu B")));

    EXPECT_TRUE(TextSPoznamkouSlevy({}, QStringLiteral("PLN"), kc("2"), kc("10"), true)
                    .startsWith(u("*** Dodatkowy rabat procentowy za zamowienie powyzej 2500zl (3000zl z VAT) - 2% ")));
    // The earlier note is in Polish and the new one in Czech, because the currency has changed in
    // between. The old one must be recognised by its opening words in either language, and the
    // line after it, "B", must survive.
    const QString eur = TextSPoznamkouSlevy(u("*** Dodatkowy rabat procentowy za zamowienie powyzej x\r\nB"),
                                            QStringLiteral("EUR"), kc("1"), kc("7"), true);
    EXPECT_EQ(eur, u("*** Množstevní sleva za objednávku nad 420 EUR (vč.DPH) 1%  7 EUR ***\r\nB"));
}

// ---- after a line's post

RadekPrehledu polozka(int sklad, const char* cislo, const char* mnoz, const char* pcena = "0", const char* cena = "0")
{
    // The quantity comes first, then the sale price, then the cost; both prices default to 0 for
    // tests that look at quantities alone. Class "2" and 21 % belong together, so a test that
    // moves a line to class "1" sets the rate as well.
    RadekPrehledu r;
    r.sklad = sklad;
    r.cislo = QLatin1String(cislo);
    r.druh = QStringLiteral("1");
    r.typD = QStringLiteral("2");
    r.mj = QStringLiteral("ks");
    r.mnoz = kc(mnoz);
    r.pcena = kc(pcena);
    r.cena = kc(cena);
    r.sazbaDPH = kc("21");
    return r;
}

VstupPrehledu prodejPrehled()
{
    // The counterpart of prodej() for the sums taken after a post: a domestic sale in crowns,
    // prices without VAT, total to hundredths. Purchases, issues and cash receipts are made from
    // it by changing typ or danDokl.
    VstupPrehledu v;
    v.typ = QStringLiteral("PR");
    v.danDokl = QStringLiteral("1");
    v.typDPH = QStringLiteral("000");
    v.typCeny = QStringLiteral("1");
    v.dph1 = kc("12");
    v.dph2 = kc("21");
    v.dph3 = kc("12");
    v.zaFaCelKC = 2;
    v.mena = QStringLiteral("CZK");
    return v;
}

TEST(PrehledPohybu, TheLedgerSumOfThePostedItemCountsEveryLineOfIt)
{
    // The result is a difference to be posted: the quantity of the item in the given warehouse
    // over these lines, less what the ledger already holds. For A in warehouse 1 that is 2 + 3 − 2
    // = 3; the 7 in warehouse 2 belongs to another card. Adding just the last line's quantity
    // would go wrong as soon as an older line is edited.
    const std::vector<RadekPrehledu> radky = {polozka(1, "A", "2"), polozka(2, "A", "7"), polozka(1, "A", "3"),
                                              polozka(1, "B", "11")};
    // The ledger holds 2 of the first post: the second moves it by 3 to 5.
    EXPECT_EQ(SpoctiPrehled(radky, prodejPrehled(), 1, QStringLiteral("A"), kc("2")).ledgerSum, kc("3"));
    EXPECT_EQ(SpoctiPrehled(radky, prodejPrehled(), 1, QStringLiteral("A"), kc("5")).ledgerSum, kc("0"));
    EXPECT_EQ(SpoctiPrehled(radky, prodejPrehled(), 1, QStringLiteral("B"), kc("0")).ledgerSum, kc("11"));
    // Lines of kind 8 count in the ledger, not in the totals.
    std::vector<RadekPrehledu> s8 = radky;
    s8[0].druh = QStringLiteral("8");
    const PrehledRadku p = SpoctiPrehled(s8, prodejPrehled(), 1, QStringLiteral("A"), kc("0"));
    // The ledger still sees 2 + 3 = 5, while the total quantity leaves out the line of kind 8: 7 +
    // 3 + 11 = 21.
    EXPECT_EQ(p.ledgerSum, kc("5"));
    EXPECT_EQ(p.qtyTotal, kc("21"));
}

TEST(PrehledPohybu, ACashReceiptMayNotMixTheTwoWarehouseGroups)
{
    VstupPrehledu v = prodejPrehled();
    v.danDokl = QStringLiteral("2");
    v.knihaProd2 = 1;
    // The listed warehouses form one group and the rest form the other. Both settings are needed:
    // with knihaProd2 at 0 the list has no effect.
    v.skladProd2 = QStringLiteral("7,8");
    struct Pripad {
        int s1, s2;
        bool odmitnuto;
    };
    // Warehouses 17 and 78 are there to catch a search for digits in the text of the list. 17 is
    // outside the list, so it goes with 1; 78 is outside too, so together with 8 it is a mix and
    // is refused.
    const Pripad pripady[] = {{1, 7, true}, {7, 1, true}, {7, 8, false}, {1, 17, false}, {1, 2, false}, {78, 8, true}};
    for (const Pripad& p : pripady) {
        const PrehledRadku r =
            SpoctiPrehled({polozka(p.s1, "A", "1"), polozka(p.s2, "A", "1")}, v, 1, QStringLiteral("A"), kc("0"));
        EXPECT_EQ(r.obeSkupiny, p.odmitnuto) << p.s1 << " " << p.s2;
    }
    // Only a cash receipt with a second sales book.
    v.knihaProd2 = 0;
    EXPECT_FALSE(SpoctiPrehled({polozka(1, "A", "1"), polozka(7, "A", "1")}, v, 1, QStringLiteral("A"), kc("0")).obeSkupiny);
}

TEST(PrehledPohybu, ALineInPerCentCountsAHundredthOfItsQuantity)
{
    // Money is divided by 100 for a unit in per cent: 50 × 200 / 100 = 100. Weight and quantity
    // are not: the weight is 50 × 2 = 100 and the quantity stays 50.
    RadekPrehledu r = polozka(1, "A", "50", "200", "200");
    r.mj = QStringLiteral("%");
    r.vaha = kc("2");
    const PrehledRadku p = SpoctiPrehled({r}, prodejPrehled(), 1, QStringLiteral("A"), kc("0"));
    EXPECT_EQ(p.costTotal, kc("100"));
    EXPECT_EQ(p.netTotal, kc("100"));
    EXPECT_EQ(p.weightTotal, kc("100"));
    EXPECT_EQ(p.qtyTotal, kc("50"));
    RadekPrehledu nula = r;
    nula.mnoz = kc("0");
    EXPECT_EQ(SpoctiPrehled({nula}, prodejPrehled(), 1, QStringLiteral("A"), kc("0")).netTotal, kc("0"));
}

// Fees sold as lines of their own (mode 111) count in the shown total in
// their fee item's class; the other modes keep the fee out on a domestic sale.
TEST(PrehledPohybu, FeesSoldAsTheirOwnLinesCountInTheirItemsClass)
{
    struct Pripad {
        int zpus;
        const char* typDRec;
        const char* band1;
        const char* band2;
        const char* celkem;
    };
    // The fee is 2 × 150 = 300. In mode 111 it joins the band of its own class, so it is taxed
    // either with the goods, 16 300 × 1.21 = 19 723, or apart from them, 16 000 × 1.21 + 300 ×
    // 1.12 = 19 696. Without the fee the total is 16 000 × 1.21 = 19 360.
    const Pripad pripady[] = {
        {111, "2", "0", "16300", "19723"},     // 16 300 at 21 %
        {111, "1", "300", "16000", "19696"},   // 16 000 at 21 %, 300 at 12 %
        {0, "2", "0", "16000", "19360"},
        {1, "2", "0", "16000", "19360"},       // modes 1 and 2 add fees only in the "000" regime
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::to_string(c.zpus) + c.typDRec);
        VstupPrehledu v = prodejPrehled();
        v.zpusRecPri = c.zpus;
        // A domestic regime other than "000" is what separates mode 111 from mode 1: with "000"
        // mode 1 would add the fee as well.
        v.typDPH = QStringLiteral("100");
        v.typDRecPri = QLatin1String(c.typDRec);
        RadekPrehledu r = polozka(1, "LEDNICE", "2", "8000");
        r.recPri = kc("150");
        const PrehledRadku p = SpoctiPrehled({r}, v, 1, QStringLiteral("LEDNICE"), kc("0"));
        EXPECT_EQ(p.band[1], kc(c.band1));
        EXPECT_EQ(p.band[2], kc(c.band2));
        EXPECT_EQ(CelkovaCena(p, v).displej, kc(c.celkem));
    }
}

TEST(PrehledPohybu, ALinePricedWithVatCountsItsNetAmountRoundedOnce)
{
    // 1000 × 1.00 with 21 % included: 1000 × 100 / 121 = 826.446… → 826.45
    // (not 1000 × a unit price first cut to 0.8264, which gave 826.40).
    VstupPrehledu v = prodejPrehled();
    // The whole line amount is divided once here; the gross is then the price as entered, not a
    // value computed back from the rounded net.
    v.cenySDPH = true;
    const PrehledRadku p = SpoctiPrehled({polozka(1, "A", "1000", "1", "0")}, v, 1, QStringLiteral("A"), kc("0"));
    EXPECT_EQ(p.netTotal, kc("826.45"));
    EXPECT_EQ(p.grossTotal, kc("1000"));
    EXPECT_EQ(p.band[2], kc("826.45"));
    // Without VAT in the prices the gross amount is the one product: 3 × 100.10 × 1.21 = 363.363 → 363.36.
    const PrehledRadku b = SpoctiPrehled({polozka(1, "A", "3", "100.10", "0")}, prodejPrehled(), 1, QStringLiteral("A"), kc("0"));
    EXPECT_EQ(b.netTotal, kc("300.30"));
    EXPECT_EQ(b.grossTotal, kc("363.36"));
}

TEST(PrehledPohybu, TheShownTotalByRoundingMode)
{
    struct Pripad {
        const char* jmeno;
        bool sDPH;
        int zaFaCelKC;
        const char* formaUhr;
        const char* cena;
        const char* displej;
    };
    // The form of payment goes before the rounding mode. Cash turns 100.01 into 100 although mode
    // 9 would give 101, and payment on delivery turns 100.27 into 100 although mode 5 would give
    // 100.5. Without such a payment, mode 5 takes 12.34 to 12.3 and then to 12.5.
    const Pripad pripady[] = {
        {"mode 9 rounds up", true, 9, "P", "100.01", "101"},
        {"cash in whole crowns as written, not upwards", true, 9, "H", "100.01", "100"},
        {"on delivery the nearest crown", true, 5, "D", "100.27", "100"},
        {"mode 5 tenths then halves", true, 5, "P", "12.34", "12.5"},
        {"mode 1 tenths", true, 1, "P", "12.34", "12.3"},
        {"cash in whole units", true, 2, "H", "12.34", "12"},
    };
    for (const Pripad& p : pripady) {
        VstupPrehledu v = prodejPrehled();
        v.cenySDPH = p.sDPH;
        v.zaFaCelKC = p.zaFaCelKC;
        v.formaUhr = QLatin1String(p.formaUhr);
        const PrehledRadku r = SpoctiPrehled({polozka(1, "A", "1", p.cena)}, v, 1, QStringLiteral("A"), kc("0"));
        const CelkemZobrazeni z = CelkovaCena(r, v);
        EXPECT_EQ(z.displej, kc(p.displej)) << p.jmeno;
        // With VAT in the prices the shown figure and the total price are the same amount; the
        // next block has the case where they part.
        EXPECT_EQ(z.celkovaCena, kc(p.displej)) << p.jmeno;
    }
    // Without VAT in the prices: bases plus VAT rounded per band, the shown total the net sum.
    VstupPrehledu v = prodejPrehled();
    RadekPrehledu a = polozka(1, "A", "1", "10.05");
    RadekPrehledu b = polozka(1, "B", "1", "10.05");
    // The second line moves to the other band, so that VAT is computed and rounded at two rates
    // within one document.
    b.typD = QStringLiteral("1");
    b.sazbaDPH = kc("12");
    const PrehledRadku r = SpoctiPrehled({a, b}, v, 1, QStringLiteral("A"), kc("0"));
    const CelkemZobrazeni z = CelkovaCena(r, v);
    EXPECT_EQ(z.displej, kc("23.42"));   // 10.05 + 2.11 (2.1105) + 10.05 + 1.21 (1.2060)
    EXPECT_EQ(z.celkovaCena, kc("20.10"));
    // A purchase shows its cost.
    v.typ = QStringLiteral("NA");
    // The sale price is left at 0, so the 60 can only come from the cost, 2 × 30.
    const PrehledRadku n = SpoctiPrehled({polozka(1, "A", "2", "0", "30")}, v, 1, QStringLiteral("A"), kc("0"));
    EXPECT_EQ(CelkovaCena(n, v).celkovaCena, kc("60"));
    EXPECT_FALSE(CelkovaCena(n, v).prodejni);
    // A material issue at sale prices of level 6 or 7 shows its cost, of another level its sale total.
    v.typ = QStringLiteral("SP");
    v.typCeny = QStringLiteral("6");
    EXPECT_FALSE(CelkovaCena(n, v).prodejni);
    // The text "67" is not a price level. It shows that the level is compared as a whole: looking
    // it up as a part of "67" would wrongly treat this as an issue at cost.
    v.typCeny = QStringLiteral("67");
    EXPECT_TRUE(CelkovaCena(n, v).prodejni);
}

TEST(PrehledPohybu, MarkupWarningsAndDiscountTexts)
{
    // The last argument chooses what the difference is measured against. Mode 0 divides by the
    // cost, 20 / 100 = 20 %; mode 1 divides by the sale price, 20 / 120 = 16.67 %. No text is
    // returned when either price is 0, which also avoids a division by zero.
    EXPECT_EQ(TextPrirazky(kc("120"), kc("100"), 0), u("Celk.přirážka:") + format::formatN(kc("20"), 6, 2) + u("%"));
    EXPECT_EQ(TextPrirazky(kc("120"), kc("100"), 1), u("Celk.přirážka:") + format::formatN(kc("16.67"), 6, 2) + u("%"));
    EXPECT_FALSE(TextPrirazky(kc("0"), kc("100"), 1));
    EXPECT_FALSE(TextPrirazky(kc("120"), kc("0"), 0));

    // The limit itself already warns, one heller below it does not, and a limit of 0 turns the
    // warning off however large the base is.
    EXPECT_TRUE(VarovaniPar92(kc("100000"), kc("100000")));
    EXPECT_EQ(*VarovaniPar92(kc("100000"), kc("100000")),
              u("POZOR ! Základ daně převyšuje částku 100000 Kč\rDaňový doklad vystavte v režimu přenesení daňové povinnosti !"));
    EXPECT_FALSE(VarovaniPar92(kc("99999.99"), kc("100000")));
    EXPECT_FALSE(VarovaniPar92(kc("500000"), kc("0")));

    // The first two arguments are the new and the previous discount, and a message appears on a
    // change between them. A discount that drops to 0 and one that newly arises have different
    // texts. The third argument switches the wording between amounts with VAT (1) and without it
    // (0).
    EXPECT_FALSE(ZpravaMnozSlevy(kc("3"), kc("3"), 0, kc("5000"), QStringLiteral("CZK")));
    EXPECT_EQ(*ZpravaMnozSlevy(kc("0"), kc("3"), 1, kc("5000"), QStringLiteral("CZK")),
              u("Vzhledem ke snížení celkové částky s DPH za odebrané zboží \r"
                "nebudou prodejní ceny při zápisu dokladu přepočteny slevou !"));
    EXPECT_EQ(*ZpravaMnozSlevy(kc("3"), kc("0"), 0, kc("5000"), QStringLiteral("CZK")),
              u("Prodejní ceny budou při zápisu dokladu přepočteny slevou 3%\r"
                "za objem odebraného zboží bez DPH v částce 5000 CZK"));
    // The discounted amount is 1000.4 × 0.97 = 970.388 in both checks. With 1 as the third
    // argument it is rounded to whole units, with 25 to hundredths.
    EXPECT_EQ(CelkovaCenaPoSleve(kc("1000.4"), kc("3"), kc("1"), 0, 2), kc("970"));
    EXPECT_EQ(CelkovaCenaPoSleve(kc("1000.4"), kc("3"), kc("25"), 0, 2), kc("970.39"));
    EXPECT_EQ(TextMnozSlevy(kc("3")), u("Množ.sleva: 3%"));
}

TEST(PrehledPohybu, ThePostageTriggerAndThePrintFlags)
{
    // This input meets every condition for adding postage. The cases below spoil one condition at
    // a time, so a failure names the condition that is no longer checked.
    VstupPostovneho v;
    v.zapis = true;
    v.postovneZpus = 1;
    v.postovnePol = QStringLiteral("POST");
    v.tiskParam = QStringLiteral("0000000000");
    v.dp = QStringLiteral("52");
    v.mnoAltPol = kc("1");
    v.st1AltPol = QStringLiteral("4L");
    EXPECT_TRUE(PridatPostovne(v));
    struct Pripad {
        const char* jmeno;
        // A plain function pointer is enough because the lambdas capture nothing; a case that
        // needed a local variable would not convert to it.
        void (*zmena)(VstupPostovneho&);
    };
    const Pripad pripady[] = {
        {"a correction", [](VstupPostovneho& x) { x.zapis = false; }},
        {"postage off", [](VstupPostovneho& x) { x.postovneZpus = 0; }},
        {"no postage item", [](VstupPostovneho& x) { x.postovnePol.clear(); }},
        {"a companion line being added", [](VstupPostovneho& x) { x.zapisAltPol = true; }},
        {"a line printed on invoices", [](VstupPostovneho& x) { x.tiskParam = QStringLiteral("1000000000"); }},
        {"a movement type 5", [](VstupPostovneho& x) { x.dp = QStringLiteral("5"); }},
        {"a movement type 53", [](VstupPostovneho& x) { x.dp = QStringLiteral("53"); }},
        {"no quantity", [](VstupPostovneho& x) { x.mnoAltPol = Currency(); }},
        {"another statistics code", [](VstupPostovneho& x) { x.st1AltPol = QStringLiteral("4"); }},
    };
    for (const Pripad& p : pripady) {
        // The change is made on a fresh copy, otherwise the spoiled conditions would pile up and
        // the later cases would prove nothing.
        VstupPostovneho x = v;
        p.zmena(x);
        EXPECT_FALSE(PridatPostovne(x)) << p.jmeno;
    }
    // Short flags count as all zeros.
    VstupPostovneho kratke = v;
    kratke.tiskParam = QStringLiteral("1");
    EXPECT_TRUE(PridatPostovne(kratke));
    // The position counts from 1, so 9 is the character that mid(8, 1) reads in the window tests.
    // A short string is first filled with zeros on the right to ten characters and keeps what it
    // had: "1" becomes "1000000020". The mark "2" stands on a line whose postage was added, "9" on
    // the postage line itself.
    EXPECT_EQ(NastavTiskParam(QStringLiteral("1"), 9, QLatin1Char('2')), QStringLiteral("1000000020"));
    EXPECT_EQ(NastavTiskParam(QStringLiteral("0000000000"), 9, QLatin1Char('9')), QStringLiteral("0000000090"));
}

} // namespace soucty_test

// ---- in the window: lines posted and deleted as the lines grid posts them

namespace soucty_test {

using testsupport::UzivatelskyProgram;

// Items with cards in warehouses 1 and 7, as the item and card windows write them.
void polozky()
{
    // B has a card in both warehouses, which the test of the two groups relies on; A has one in
    // warehouse 1 alone. The sale prices with VAT match 21 %: 100 and 121, 10 and 12.10.
    for (const char* sql : {"insert into S010 (CISLO, NAZEV, MJ, DRUH, PCENA, PCENAD) values ('A', 'Šroub', 'ks', '1', 100, 121)",
                            "insert into S010 (CISLO, NAZEV, MJ, DRUH, PCENA, PCENAD) values ('B', 'Matka', 'ks', '1', 10, 12.1)",
                            "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                            " values (1, 'A', 'Šroub', 'ks', 50, 5000, 80, 100, 121)",
                            "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                            " values (1, 'B', 'Matka', 'ks', 50, 500, 8, 10, 12.1)",
                            "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                            " values (7, 'B', 'Matka', 'ks', 50, 500, 8, 10, 12.1)"})
        testsupport::proved(DataModule1->pFIBDBData, QString::fromUtf8(sql));
}

// Opens the document window through the menu, as a user would, and enters the movement type. It
// returns null when the window did not open, so callers must check it before use. The checks
// inside are EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
TFormS21* oknoDokladu(UzivatelskyProgram& p, const char* dp)
{
    polozky();
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    cesta::napis(o->pole.value(QStringLiteral("DP")), QLatin1String(dp));
    // Messages from opening are dropped here, so that what a test finds later comes from its own
    // posts.
    p.odpovedi().clear();
    return o;
}

// A line entered and posted (a new one, or the current one with `novy` false).
void radekOkna(TFormS21* o, int sklad, const char* cislo, const char* mnoz, const char* pcena, bool novy = true,
               const char* cena = "0")
{
    MemTable& t = o->pamet.S092;
    // A new row is appended only from the browse state. When a row is already being entered, as it
    // can be in a freshly opened document, the values go into that one and no blank row is left
    // behind.
    if (novy && t.state() == MemTable::State::Browse) t.Append();
    // This edits whichever row is current, so the caller has to move to the right one first, with
    // First() or Last().
    if (!novy) t.Edit();
    const auto pole = [&t](const char* n) { return t.FieldByName(QLatin1String(n)); };
    pole("SKLAD").setAsInteger(sklad);
    pole("CISLO").setAsString(QLatin1String(cislo));
    pole("NAZEV").setAsString(QLatin1String(cislo));
    pole("MJ").setAsString(QStringLiteral("ks"));
    pole("DRUH").setAsString(QStringLiteral("1"));
    pole("TYPD").setAsString(QStringLiteral("2"));
    pole("TYPDPH").setAsString(QStringLiteral("210"));
    pole("SAZBADPH").setAsCurrency(kc("21"));
    pole("MNOZ").setAsCurrency(kc(mnoz));
    pole("PCENA").setAsCurrency(kc(pcena));
    pole("CENA").setAsCurrency(kc(cena));
    // Posting is what sets off the ledger, the totals and the messages examined by the tests;
    // filling the fields alone proves nothing about them.
    EXPECT_TRUE(t.Post());
}

TEST(PoPrispevkuRadku, OneItemOnTwoLinesKeepsItsLedgerAfterEitherPostAndADeleteFollowsTheCurrentLine)
{
    UzivatelskyProgram p;
    TFormS21* o = oknoDokladu(p, "51");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "A", "2", "100");
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("A")), kc("2"));
    radekOkna(o, 1, "A", "3", "100");
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("A")), kc("5"));
    o->pamet.S092.First();
    // The line is posted again with its old quantity. The ledger must stay at 5: treating the post
    // as a new movement would give 7, and counting the current line alone would give 2.
    radekOkna(o, 1, "A", "2", "100", false);
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("A")), kc("5"));
    EXPECT_EQ(o->LabelStatus[0]->text(), TextMnozstvi(kc("5")));
    EXPECT_EQ(o->LabelStatus[4]->text(), TextCelkem(kc("500")));
    // The line copy F4 reads holds the current line.
    EXPECT_EQ(o->pamet.S092F4.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), kc("2"));

    // The second line deleted: the first becomes current, and the ledger follows it.
    o->pamet.S092.Last();
    ASSERT_TRUE(o->pamet.S092.Delete());
    // The deleted 3 leaves the ledger, 5 − 3 = 2, and the total is taken again from the line that
    // remains, 2 × 100 = 200.
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("A")), kc("2"));
    EXPECT_EQ(o->LabelStatus[4]->text(), TextCelkem(kc("200")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
}

TEST(PoPrispevkuRadku, SaleRulesReverseChargeWarehouseGroupsAndTheQuantityDiscount)
{
    UzivatelskyProgram p;
    // Lowered to the amount the test lines reach, so that one heller decides between silence and
    // the warning.
    TS001.MinKcPar92 = kc("100000");
    TFormS21* o = oknoDokladu(p, "51");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "A", "1", "99999.99");
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    radekOkna(o, 1, "A", "1", "100000", false);
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("POZOR ! Základ daně převyšuje částku 100000 Kč\r"
                            "Daňový doklad vystavte v režimu přenesení daňové povinnosti !")});
    p.odpovedi().clear();

    // A discount of 3 % given before, the amount now below every threshold:
    // told once, and the discount is gone.
    radekOkna(o, 1, "A", "1", "10", false);
    p.odpovedi().clear();
    o->CheckBoxMnozSleva->setChecked(true);
    MemTable& h = o->pamet.S091;
    // The head may already be open for editing, and then it is used as it stands.
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("SLEVA3")).setAsCurrency(kc("3"));
    // The first post finds the planted 3 % no longer earned, reports it and sets SLEVA3 to 0. The
    // second finds 0 before and 0 after, which is no change, so the list holds a single message.
    radekOkna(o, 1, "A", "2", "10", false);
    radekOkna(o, 1, "A", "3", "10", false);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vzhledem ke snížení celkové částky bez DPH za odebrané zboží \r"
                                                  "nebudou prodejní ceny při zápisu dokladu přepočteny slevou !")});
    EXPECT_EQ(h.FieldByName(QStringLiteral("SLEVA3")).AsCurrency(), kc("0"));
    EXPECT_EQ(o->CheckBoxMnozSleva->text(), u("Množ.sleva: 0%"));
}

TEST(PoPrispevkuRadku, ACashReceiptFromBothWarehouseGroupsIsRefusedOnEveryPost)
{
    UzivatelskyProgram p;
    TS002.KnihaProd2 = 1;
    TS002.SkladProd2 = QStringLiteral("7,8");
    TFormS21* o = oknoDokladu(p, "56");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "B", "1", "10");
    // The total after the one accepted line is kept, to compare with the label once the second
    // line is refused.
    const QString stav = o->LabelStatus[4]->text();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    // The post itself succeeds and the row stays in the table; the refusal is the message together
    // with the ledger and the total left alone.
    radekOkna(o, 7, "B", "4", "10");
    EXPECT_EQ(p.odpovedi().texts(), QStringList{textObeSkupiny});
    // Neither the ledger of warehouse 7 nor the total moved for that post.
    EXPECT_EQ(o->sluzba->VratMnozDok(7, QStringLiteral("B")), kc("0"));
    EXPECT_EQ(o->LabelStatus[4]->text(), stav);
    p.odpovedi().clear();
    o->pamet.S092.First();
    // This line is from warehouse 1 and would be fine by itself. It is refused because the check
    // looks at the whole document, which still holds the line from warehouse 7.
    radekOkna(o, 1, "B", "2", "10", false);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{textObeSkupiny});
}

TEST(PoPrispevkuRadku, APurchaseShowsItsMarkupOnTheSalePricePage)
{
    UzivatelskyProgram p;
    TFormS21* o = oknoDokladu(p, "10");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "A", "1", "120", true, "100");
    EXPECT_EQ(o->LabelStatus[4]->text(), TextCelkem(kc("100")));
    // The label follows the open page: it shows the cost total at first and the markup on this
    // page. The lines are posted again because a post is what rewrites it.
    o->PageControl1->setCurrentIndex(2);
    TS001.ZpusPrir = 0;
    radekOkna(o, 1, "A", "1", "120", false, "100");
    EXPECT_EQ(o->LabelStatus[4]->text(), *TextPrirazky(kc("120"), kc("100"), 0));
    // The way of counting is changed while the window is open and takes effect with the next post,
    // 20 % before and 16.67 % now.
    TS001.ZpusPrir = 1;
    radekOkna(o, 1, "A", "1", "120", false, "100");
    EXPECT_EQ(o->LabelStatus[4]->text(), *TextPrirazky(kc("120"), kc("100"), 1));
    // A sale price of 0 leaves no markup to show.
    radekOkna(o, 1, "A", "1", "0", false, "100");
    EXPECT_EQ(o->LabelStatus[4]->text(), QString());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
}

TEST(PoPrispevkuRadku, TheTotalsPassWritesTheBandsAndThePartnersPricesComeIntoTheLines)
{
    UzivatelskyProgram p;
    TFormS21* o = oknoDokladu(p, "51");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "A", "3", "100");
    radekOkna(o, 1, "B", "1", "10");
    // A line left in an export regime comes back to the domestic rates.
    MemTable& t = o->pamet.S092;
    // The current line is B, the one posted last. It gets code 410 and a rate of 0, while the
    // document stays domestic.
    t.Edit();
    t.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("410"));
    t.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kc("0"));
    ASSERT_TRUE(t.Post());
    // The pass goes through the lines, so the user's place in the grid has to be restored
    // afterwards. The row number kept here checks that.
    const int radek = t.RecNo();
    TH002.ZaokDPH = QStringLiteral("2");
    o->VypocetSouctu(0);
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(t.RecNo(), radek);
    EXPECT_EQ(t.FieldByName(QStringLiteral("TYPDPH")).AsString(), QStringLiteral("210"));
    // The base is 3 × 100 + 10 = 310, which shows that B was counted at home again and not left in
    // the band of its export code.
    EXPECT_EQ(h.FieldByName(QStringLiteral("KCBD2")).AsCurrency(), kc("310"));
    const Currency sazba = Currency::fromDouble(double(o->stav.S003.DPH2));
    // The line's rate is looked up by the date of the head, while the VAT below is checked with
    // the rate held in the window's state; the two come from different places.
    EXPECT_EQ(t.FieldByName(QStringLiteral("SAZBADPH")).AsCurrency(), Currency::fromDouble(VratSazbuDPH1(
                                                                          h.FieldByName(QStringLiteral("DATUM")).AsDate())));
    EXPECT_EQ(h.FieldByName(QStringLiteral("KCDPH2")).AsCurrency(), kc("310") * sazba / kc("100"));
    EXPECT_EQ(h.FieldByName(QStringLiteral("KC_CEL2")).AsCurrency(),
              h.FieldByName(QStringLiteral("KCBD2")).AsCurrency() + h.FieldByName(QStringLiteral("KCDPH2")).AsCurrency());
    EXPECT_EQ(o->stav.faCelk, kc("310"));
    // The partner's prices: without a price of the partner the line takes
    // the price it was taken in at (B, 12), and a line typed by hand without
    // one keeps its own (A); the band follows.
    t.Last();
    // Last() made B current, so MPCENA is set there and stays empty on A. That is the difference
    // the next pass has to respect.
    t.Edit();
    t.FieldByName(QStringLiteral("MPCENA")).setAsCurrency(kc("12"));
    ASSERT_TRUE(t.Post());
    o->VypocetSouctu(1);
    EXPECT_NE(o->LabelStatus[5]->text(), u("Ceny položek nebyly přepočteny."));
    QStringList ceny;
    for (t.First(); !t.Eof(); t.Next()) ceny << t.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + t.CastkaPole(QStringLiteral("PCENA")).toString(2);
    EXPECT_EQ(ceny, (QStringList{u("A|100.00"), u("B|12.00")}));
    // The band follows the changed price: 3 × 100 + 12 = 312.
    EXPECT_EQ(h.FieldByName(QStringLiteral("KCBD2")).AsCurrency(), kc("312"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
}

TEST(PoPrispevkuRadku, ATriggerLineWhosePostageWasAddedNeverAddsItAgain)
{
    UzivatelskyProgram p;
    TS002.PostovneZpus = 1;
    TS002.PostovnePol = QStringLiteral("POST");
    TFormS21* o = oknoDokladu(p, "52");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "A", "1", "100");
    // The line's postage was added once: its next post, a trigger otherwise, adds none.
    MemTable& t = o->pamet.S092;
    // The trigger values are put into the window's state by hand, so that the mark in TISKPARAM is
    // the one thing left to hold the postage back.
    o->stav.mnoAltPol = kc("1");
    o->stav.st1AltPol = QStringLiteral("4L");
    t.Edit();
    t.FieldByName(QStringLiteral("TISKPARAM")).setAsString(QStringLiteral("0000000020"));
    t.FieldByName(QStringLiteral("STAT1")).setAsString(QStringLiteral("4L"));
    ASSERT_TRUE(t.Post());
    // One row means that no postage line was appended, and the empty message list below means that
    // the user was not asked about it either.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
}

// A delivery-note line whose statistics group asks for postage gets the
// postage item as a line of its own, through the picker, with the
// trigger's quantity; the next trigger adds its quantity to the postage
// line while that is the last line.
TEST(PoPrispevkuRadku, ATriggerLineAddsThePostageLineThroughThePickerOnce)
{
    UzivatelskyProgram p;
    // The postage item needs both its record and a card in warehouse 1, the warehouse of the
    // triggering lines. The shared items do not include it.
    testsupport::proved(DataModule1->pFIBDBData,
                        QString::fromUtf8("insert into S010 (CISLO, NAZEV, MJ, DRUH, PCENA, PCENAD) values ('POST', 'Poštovné', 'ks', '1', 80, 96.8)"));
    testsupport::proved(DataModule1->pFIBDBData,
                        QString::fromUtf8("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                                          " values (1, 'POST', 'Poštovné', 'ks', 1000, 0, 0, 80, 96.8)"));
    TS002.PostovneZpus = 1;
    TS002.PostovnePol = QStringLiteral("POST");
    TFormS21* o = oknoDokladu(p, "52");
    ASSERT_TRUE(o);
    MemTable& t = o->pamet.S092;
    const auto spoustec = [&](const char* cislo, const char* mnoz, bool vlozit = false) {
        if (t.state() == MemTable::State::Browse) {
            // An inserted row goes above the current one, whereas an appended one would itself
            // become the last line.
            if (vlozit) t.Insert();
            else t.Append();
        }
        t.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
        t.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(cislo));
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(QLatin1String(cislo));
        t.FieldByName(QStringLiteral("STAT1")).setAsString(QStringLiteral("4L"));
        t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(mnoz));
        t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("100"));
        // This ASSERT leaves just the lambda, not the test, so the row counts checked after the
        // calls matter.
        ASSERT_TRUE(t.Post());
    };
    // Reads a row by its index without moving the current row, so looking at the results cannot
    // disturb the next post.
    const auto radek = [&](int n, const char* pole) {
        return t.valueAt(n, t.fieldIndex(QLatin1String(pole))).toString().trimmed();
    };
    spoustec("A", "2");
    // One post has produced two rows: the trigger and the postage line it brought along.
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(radek(0, "CISLO"), QStringLiteral("A"));
    EXPECT_EQ(radek(0, "TISKPARAM").mid(8, 1), QStringLiteral("2")) << "the trigger's postage is added";
    EXPECT_EQ(radek(1, "CISLO"), QStringLiteral("POST"));
    // The postage takes over the trigger's quantity, 2, and not a fixed 1.
    EXPECT_EQ(t.valueAt(1, t.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>(), kc("2"));
    EXPECT_EQ(radek(1, "TISKPARAM").mid(8, 1), QStringLiteral("9"));
    EXPECT_EQ(radek(1, "RADEVCIS"), QStringLiteral("2")) << "the postage line has the defaults of a new line";

    // A trigger inserted above, so that the postage line stays the last one.
    spoustec("B", "3", true);
    ASSERT_EQ(t.RecordCount(), 3);
    int postovne = 0;
    // The rows are searched by item number because the insertion has shifted their positions.
    for (int i = 0; i < t.RecordCount(); ++i)
        if (radek(i, "CISLO") == QLatin1String("POST")) {
            ++postovne;
            EXPECT_EQ(t.valueAt(i, t.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>(), kc("5"));
        }
    EXPECT_EQ(postovne, 1);
}

} // namespace soucty_test

namespace soucty_test {

TEST(PoPrispevkuRadku, AReceiptsCurrencyPriceGivesItsHomePriceAtTheHeadsRate)
{
    UzivatelskyProgram p;
    TFormS21* o = oknoDokladu(p, "10");
    ASSERT_TRUE(o);
    radekOkna(o, 1, "A", "2", "0", true, "1");
    MemTable& h = o->pamet.S091;
    h.Edit();
    h.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("EUR"));
    h.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kc("24.5"));
    ASSERT_TRUE(h.Post());
    MemTable& t = o->pamet.S092;
    t.Edit();
    // The row is left open on purpose: the conversion writes into the row being edited. 4.1234 ×
    // 24.5 = 101.0233, so the home price becomes 101.02 in place of the 1 entered at the start.
    t.FieldByName(QStringLiteral("CENACM")).setAsCurrency(kc("4.1234"));
    o->PrepocetCenyCM();
    EXPECT_EQ(t.CastkaPole(QStringLiteral("CENA")), kc("101.02"));
    // Discards the converted price, so that the second half starts again from the posted cost of
    // 1.
    t.Cancel();
    // In crowns the price is the user's.
    h.Edit();
    // The rate of 24.5 stays in the head, so the currency alone has to stop the conversion;
    // otherwise the price would become 4 × 24.5 = 98.
    h.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    ASSERT_TRUE(h.Post());
    t.Edit();
    t.FieldByName(QStringLiteral("CENACM")).setAsCurrency(kc("4"));
    o->PrepocetCenyCM();
    EXPECT_EQ(t.CastkaPole(QStringLiteral("CENA")), kc("1"));
    t.Cancel();
}

} // namespace soucty_test
