// The price rules of the document model: a price with and without VAT, a
// price moved to another rate, a markup, a discount (to decimals or to the
// firm's price steps), a foreign-currency amount in CZK and a band's VAT.
// Each figure is worked out by hand: the exact product or quotient, rounded
// once, halves away from zero. The cases marked "once" are those where
// rounding the intermediate to four decimals first gave a heller more.
#include <gtest/gtest.h>
#include "documents/pravidladph.h"
#include "support/castky.h"

namespace {

using testsupport::kc;
using namespace doklad;

const std::optional<Currency> nic;

std::optional<Currency> castka(const char* s)
{
    return kc(s);
}

// The firm's price steps of these cases: whole units above 1000, tenths above 100, hundredths above 10.
const StupneCen stupne{kc("1000"), kc("100"), kc("10")};

} // namespace

TEST(PravidlaCen, CenySDaniABezDaneZaokrouhleneJednou)
{
    enum Pravidlo { SDani, BezDane, ZmenaSazby, Prirazka, Sleva, PredSlevou, Procento };
    struct Pripad {
        const char* nazev;
        Pravidlo pravidlo;
        const char* cena;
        const char* sazba;    // the rate, markup or discount
        const char* nova;     // the new rate of a rate change
        ZaokrouhleniCeny z;
        std::optional<Currency> vysledek;
    } const pripady[] = {
        {"with VAT", SDani, "100", "21", "", NaDesetinna(2), castka("121")},
        {"with VAT once: 121.004961, not 121.0050 then 121.01", SDani, "100.0041", "21", "", NaDesetinna(2),
         castka("121.00")},
        {"with VAT, a half up", SDani, "0.05", "10", "", NaDesetinna(2), castka("0.06")},
        {"with VAT, a half down below zero", SDani, "-0.05", "10", "", NaDesetinna(2), castka("-0.06")},
        {"with VAT to four decimals", SDani, "0.0041", "21", "", NaDesetinna(4), castka("0.0050")},
        {"with VAT once: 0.004961, not 0.0050 then 0.01", SDani, "0.0041", "21", "", NaDesetinna(2), castka("0")},
        {"with VAT out of range", SDani, "90000000000000", "21", "", NaDesetinna(2), nic},
        {"without VAT", BezDane, "121", "21", "", NaDesetinna(2), castka("100")},
        {"without VAT once: 83.404958…, not 83.4050 then 83.41", BezDane, "100.92", "21", "", NaDesetinna(2),
         castka("83.40")},
        {"without VAT once: 0.404958…, not 0.4050 then 0.41", BezDane, "0.49", "21", "", NaDesetinna(2), castka("0.40")},
        {"without VAT to four decimals", BezDane, "100", "21", "", NaDesetinna(4), castka("82.6446")},
        {"without VAT to whole units", BezDane, "100", "21", "", NaDesetinna(0), castka("83")},
        {"without VAT at a rate of -100 has no divisor", BezDane, "100", "-100", "", NaDesetinna(2), nic},
        {"rate change 21 to 12", ZmenaSazby, "121", "21", "12", NaDesetinna(2), castka("112")},
        {"rate change once: 93.644958…, not 93.6450 then 93.65", ZmenaSazby, "101.17", "21", "12", NaDesetinna(2),
         castka("93.64")},
        {"markup 15 %", Prirazka, "200", "15", "", NaDesetinna(2), castka("230")},
        {"markup once: 115.01495, not 115.0150 then 115.02", Prirazka, "100.013", "15", "", NaDesetinna(2),
         castka("115.01")},
        {"discount, a half away from zero", Sleva, "1.25", "50", "", NaDesetinna(2), castka("0.63")},
        {"discount to whole units above 1000", Sleva, "1234.56", "10", "", PoStupnichCen(stupne), castka("1111")},
        {"discount to tenths above 100", Sleva, "150.55", "10", "", PoStupnichCen(stupne), castka("135.5")},
        {"discount to hundredths above 10", Sleva, "20.555", "10", "", PoStupnichCen(stupne), castka("18.50")},
        {"discount to thousandths below", Sleva, "5.555", "10", "", PoStupnichCen(stupne), castka("5.000")},
        {"discount once: 8.04945, not 8.0495 then 8.050", Sleva, "10.42", "22.75", "", PoStupnichCen(stupne),
         castka("8.049")},
        {"discount out of range", Sleva, "-99999999999999", "-20", "", NaDesetinna(2), nic},
        {"before a discount once: 100, not 87.655 / (1 − 0.1235) = 100.0057", PredSlevou, "87.655", "12.345", "",
         NaDesetinna(4), castka("100.0000")},
        {"before a discount of 100 % has no divisor", PredSlevou, "0", "100", "", NaDesetinna(4), nic},
        {"before a discount out of range", PredSlevou, "90000000000000", "99.99", "", NaDesetinna(4), nic},
        // here the second amount is the price before the discount
        {"discount in per cent", Procento, "75", "100", "", NaDesetinna(2), castka("25")},
        {"discount in per cent once: 12.345 is 12.35, not 1 − 0.8766 = 12.34", Procento, "87.655", "100", "",
         NaDesetinna(2), castka("12.35")},
        {"discount in per cent from no price", Procento, "10", "0", "", NaDesetinna(2), nic},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const Currency cena = kc(p.cena), sazba = kc(p.sazba);
        std::optional<Currency> v;
        switch (p.pravidlo) {
        case SDani: v = CenaSDani(cena, sazba, p.z); break;
        case BezDane: v = CenaBezDane(cena, sazba, p.z); break;
        case ZmenaSazby: v = CenaPriZmeneSazby(cena, sazba, kc(p.nova), p.z); break;
        case Prirazka: v = CenaSPrirazkou(cena, sazba, p.z); break;
        case Sleva: v = CenaPoSleve(cena, sazba, p.z); break;
        case PredSlevou: v = CenaPredSlevou(cena, sazba, p.z); break;
        case Procento: v = ProcentoSlevy(cena, sazba, p.z); break;
        }
        EXPECT_EQ(v, p.vysledek) << (v ? v->toString().toStdString() : "nothing");
    }
    // the two-decimal rounding is what a rule does when told nothing
    EXPECT_EQ(CenaSDani(kc("100.0041"), kc("21")), castka("121.00"));
}

TEST(PravidlaCen, CiziMenaNaKcZaokrouhlenaJednou)
{
    struct Pripad {
        const char* nazev;
        const char* castka;
        const char* kurz;
        const char* jednotky;
        std::optional<Currency> vysledek;
        int desetinna = 2;
    } const pripady[] = {
        {"EUR", "121", "25.125", "1", castka("3040.13")},
        {"HUF per 100: 1237.25 × 6.451 / 100 = 79.8149975 once, not 79.8150 then 79.82", "1237.25", "6.451", "100",
         castka("79.81")},
        {"HUF per 100, the VAT", "214.73", "6.451", "100", castka("13.85")},
        {"HUF per 100, a small amount once: 1.7049993, not 1.7050 then 1.71", "26.43", "6.451", "100", castka("1.70")},
        {"a half away from zero", "0.5", "0.01", "1", castka("0.01")},
        {"below zero, a half away from zero", "-0.5", "0.01", "1", castka("-0.01")},
        {"a rate and a unit count of 0 count as 1", "12.34", "0", "0", castka("12.34")},
        {"out of range", "10000000000000", "100", "1", nic},
        {"to whole crowns once: 25479.499995, not 25479.5000 then 25480", "1014.17", "25.1235", "1", castka("25479"), 0},
        {"to four decimals", "1014.17", "25.1235", "1", castka("25479.5000"), 4},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(CastkaVKc(kc(p.castka), kc(p.kurz), kc(p.jednotky), p.desetinna), p.vysledek);
        // the document's CZK total is the same conversion to hellers
        if (p.desetinna == 2) {
            EXPECT_EQ(CelkemKc(kc(p.castka), kc(p.kurz), kc(p.jednotky)), p.vysledek);
        }
    }
}

// The VAT of a foreign base in CZK (the reverse charge of a received invoice):
// base × rate / 100 × rate of exchange / units, rounded once to hellers.
TEST(PravidlaCen, DPHCizihoZakladuVKcZaokrouhlenaJednou)
{
    struct Pripad {
        const char* nazev;
        const char *zaklad, *sazba, *kurz, *jednotky;
        std::optional<Currency> vysledek;
    } const pripady[] = {
        {"EUR: 1000 × 21 % = 210 × 25.125", "1000", "21", "25.125", "1", castka("5276.25")},
        {"HUF per 100: 2100 × 7.123 / 100 = 149.583, not 2100 × 0.0712 = 149.52", "10000", "21", "7.123", "100",
         castka("149.58")},
        {"a half away from zero: 0.05 × 0.1 = 0.005", "0.5", "10", "0.1", "1", castka("0.01")},
        {"a credit, a half away from zero", "-0.5", "10", "0.1", "1", castka("-0.01")},
        {"a rate and a unit count of 0 count as 1", "100", "21", "0", "0", castka("21")},
        {"out of range", "10000000000000", "21", "100", "1", nic},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(DPHZakladuVKc(kc(p.zaklad), kc(p.sazba), kc(p.kurz), kc(p.jednotky)), p.vysledek);
    }
}

TEST(PravidlaCen, DPHPasmaZaokrouhlenaJednou)
{
    const struct {
        const char* zaklad;
        const char* sazba;
        const char* dph;
    } pripady[] = {
        {"100", "21", "21"},
        {"1.19", "10.5", "0.12"},    // 0.12495 once, not 0.1250 then 0.13
        {"0.50", "21", "0.11"},      // 0.105, a half away from zero
        {"-0.50", "21", "-0.11"},
        {"33.33", "19", "6.33"},     // 6.3327
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zaklad);
        EXPECT_EQ(DPHZakladu(kc(p.zaklad), kc(p.sazba)), kc(p.dph));
    }
}
