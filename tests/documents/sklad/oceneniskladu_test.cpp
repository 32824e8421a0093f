// The valuation of stock movements alone, without a database: hand-worked
// cards walked movement by movement (receipts, a delivery note, the return of
// part of it, a transfer, an inventory's shortage and surplus, the whole
// rest, a cancelled issue; an issue below zero waiting and then valued at
// the fallback or covered by a later receipt; material issued to production
// and the products made of it), each step's line and the card it leaves.
#include <gtest/gtest.h>
#include "documents/oceneniskladu.h"
#include "support/castky.h"

namespace oceneniskladu_test {

using namespace doklad;
using testsupport::kc;

StavKarty karta(const char* mnoz, const char* hodnota, const char* cekajici = "0")
{
    return {kc(mnoz), kc(hodnota), Currency(), kc(cekajici)};
}

PohybSkladu prijem(const char* mnoz, const char* cena)
{
    PohybSkladu p;
    p.prijem = true;
    p.zpusob = ZpusobOceneni::VlastniCenou;
    p.mnoz = kc(mnoz);
    p.cena = kc(cena);
    return p;
}

PohybSkladu vydej(const char* mnoz)
{
    PohybSkladu p;
    p.mnoz = kc(mnoz);
    return p;
}

PohybSkladu hodnotou(bool prijemPohyb, const char* mnoz, Currency hodnota)
{
    PohybSkladu p;
    p.prijem = prijemPohyb;
    p.zpusob = ZpusobOceneni::Hodnotou;
    p.mnoz = kc(mnoz);
    p.kc = hodnota;
    return p;
}

// One step of a walk: the movement, the line's value and unit price, the card after it.
struct Krok {
    const char* co;
    PohybSkladu pohyb;
    const char* kc;
    const char* cena;
    const char* mnozPo;
    const char* hodnotaPo;
};

void projdi(StavKarty s, const std::vector<Krok>& kroky, std::vector<OcenenyPohyb>* vysledky = nullptr)
{
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        const OcenenyPohyb v = OcenPohyb(s, {}, k.pohyb);
        ASSERT_TRUE(v.oceneno());
        EXPECT_EQ(v.kc, kc(k.kc));
        EXPECT_EQ(v.cena, kc(k.cena));
        EXPECT_EQ(v.po.mnoz, kc(k.mnozPo));
        EXPECT_EQ(v.po.hodnota, kc(k.hodnotaPo));
        if (vysledky) vysledky->push_back(v);
        s = v.po;
    }
}

// Card A: 40 at 312,50 and 20 at 330,00 make 60 worth 19 100,00. A delivery
// note of 25 takes 19 100 × 25 / 60 = 7 958,33 (not 25 × the last price,
// 8 250,00); the return of 5 of it comes back at the cost it took out; the
// transfer of 10 leaves at the average and comes in on the other card at the
// same value; the inventory finds 2 short of 30 and then 1 too many; the
// whole rest of 29 takes exactly what the card holds.
TEST(OceneniSkladu, CardAWalkedThroughItsMovements)
{
    std::vector<OcenenyPohyb> v;
    projdi({}, {{"receipt 40 × 312,50", prijem("40", "312.5"), "12500", "312.5", "40", "12500"},
                {"receipt 20 × 330,00", prijem("20", "330"), "6600", "330", "60", "19100"},
                {"delivery note of 25", vydej("25"), "7958.33", "318.333", "35", "11141.67"}},
           &v);
    ASSERT_EQ(v.size(), 3u);
    const StavKarty poProdeji = v.back().po;

    // The return of 5 of the 25 at the cost the sale took out: 7 958,33 × 5 / 25.
    const NakladVratky vratka = NakladVraceni(kc("25"), kc("7958.33"), Currency(), Currency(), kc("5"));
    EXPECT_EQ(vratka.kc, kc("1591.67"));
    std::vector<OcenenyPohyb> w;
    projdi(poProdeji, {{"return of 5 at its cost", hodnotou(false, "-5", -vratka.kc), "-1591.67", "318.334", "40", "12733.34"},
                       {"transfer of 10", vydej("10"), "3183.34", "318.334", "30", "9550"}},
           &w);
    // The receiving card takes the issue leg's value.
    const OcenenyPohyb naDruhouKartu = OcenPohyb({}, {}, hodnotou(true, "10", w.back().kc));
    EXPECT_EQ(naDruhouKartu.kc, kc("3183.34"));
    EXPECT_EQ(naDruhouKartu.po.hodnota, kc("3183.34"));

    // The inventory: 2 short of 30, then 1 over of 28.
    StavKarty s = w.back().po;
    const OcenenyPohyb manko = RozdilInventury(s, kc("-2"), Currency());
    EXPECT_EQ(manko.kc, kc("-636.67"));
    EXPECT_EQ(manko.po, karta("28", "8913.33"));
    const OcenenyPohyb prebytek = RozdilInventury(manko.po, kc("1"), Currency());
    EXPECT_EQ(prebytek.kc, kc("318.33"));
    EXPECT_EQ(prebytek.po, karta("29", "9231.66"));
    // A surplus is the same as a receipt at the average.
    PohybSkladu zaPrumer;
    zaPrumer.prijem = true;
    zaPrumer.zpusob = ZpusobOceneni::ZaPrumer;
    zaPrumer.mnoz = kc("1");
    EXPECT_EQ(OcenPohyb(manko.po, {}, zaPrumer).kc, kc("318.33"));

    // The whole rest takes exactly the card's value, to the heller.
    projdi(prebytek.po, {{"the whole rest of 29", vydej("29"), "9231.66", "318.333", "0", "0"}});

    // The delivery note cancelled: the card gets back what it took out.
    EXPECT_EQ(ZrusPohyb(poProdeji, false, kc("25"), kc("7958.33"), Currency()), karta("60", "19100"));
    // A reversal written as a line of the negative quantity at the same value.
    projdi(poProdeji, {{"reversal -7 958,33", hodnotou(false, "-25", kc("-7958.33")), "-7958.33", "318.333", "60", "19100"}});
}

// A return whose sale is known comes back at that sale's cost, not at the
// card's average as it stands now; the last return of a sale takes the rest
// of its cost, so that a sale returned in parts comes back whole.
TEST(OceneniSkladu, AReturnComesBackAtTheCostItsSaleTookOut)
{
    struct Pripad {
        const char* prodano;
        const char* kc;
        const char* drive;
        const char* vraceno;
        const char* ocekavano;
    };
    for (const Pripad& p : {Pripad{"25", "7958.33", "0", "5", "1591.67"}, Pripad{"3", "100", "0", "1", "33.33"},
                            Pripad{"3", "100", "1", "1", "33.34"}, Pripad{"3", "100", "2", "1", "33.33"},
                            Pripad{"3", "100", "0", "3", "100"}, Pripad{"3", "100", "1", "5", "66.67"},
                            Pripad{"0", "100", "0", "1", "0"}}) {
        SCOPED_TRACE(p.drive);
        EXPECT_EQ(NakladVraceni(kc(p.prodano), kc(p.kc), Currency(), kc(p.drive), kc(p.vraceno)).kc, kc(p.ocekavano));
    }
    // After a dearer receipt the average is 320,00; the return still comes back at 318,33 a piece.
    const StavKarty s = karta("40", "12800");
    EXPECT_EQ(VydejZaPrumer(s, kc("-1"), Currency()).kc, kc("-320"));
    EXPECT_EQ(OcenPohyb(s, {}, hodnotou(false, "-1", kc("-318.33"))).po, karta("41", "13118.33"));
}

// Card B holds 2 at 300,00. An issue of 5 takes more than it holds: it waits
// (NVYDEJ 5) and the card keeps its stock; valued at the card's price it
// takes 1 500,00; covered first by 4 at 310,00 it takes 5 / 6 of 1 840,00.
TEST(OceneniSkladu, CardBAnIssueBelowZeroWaitsForItsValue)
{
    const StavKarty b = karta("2", "600");
    const OcenenyPohyb ceka = OcenPohyb(b, {}, vydej("5"));
    EXPECT_EQ(ceka.stav, OcenenyPohyb::Stav::Ceka);
    EXPECT_EQ(ceka.kc, Currency());
    EXPECT_EQ(ceka.po, karta("2", "600", "5"));

    const OcenenyPohyb nahrada = OcenCekajiciVydej(ceka.po, kc("5"), CenaKarty(ceka.po, {}));
    EXPECT_EQ(nahrada.kc, kc("1500"));
    EXPECT_EQ(nahrada.cena, kc("300"));
    EXPECT_EQ(nahrada.po, karta("-3", "-900"));

    EXPECT_EQ(KryjCekajiciVydej(ceka.po, kc("5")).stav, OcenenyPohyb::Stav::Odmitnuto);
    const OcenenyPohyb dalsi = OcenPohyb(ceka.po, {}, prijem("4", "310"));
    EXPECT_EQ(dalsi.po, karta("6", "1840", "5"));
    const OcenenyPohyb kryto = KryjCekajiciVydej(dalsi.po, kc("5"));
    ASSERT_TRUE(kryto.oceneno());
    EXPECT_EQ(kryto.kc, kc("1533.33"));
    EXPECT_EQ(kryto.po, karta("1", "306.67"));

    // Where the stock may not go below zero the issue is refused and the card stays.
    PohybSkladu bezMinusu = vydej("5");
    bezMinusu.muzeCekat = false;
    const OcenenyPohyb odmitnuto = OcenPohyb(b, {}, bezMinusu);
    EXPECT_EQ(odmitnuto.stav, OcenenyPohyb::Stav::Odmitnuto);
    EXPECT_EQ(odmitnuto.po, b);
    PohybSkladu vracenoDodavateli = prijem("-3", "300");
    vracenoDodavateli.muzeCekat = false;
    EXPECT_EQ(OcenPohyb(b, {}, vracenoDodavateli).stav, OcenenyPohyb::Stav::Odmitnuto);
}

// Material received at 50,00 and 56,00; 12 issued to a production order take
// 636,00 (53,000 a piece); the 7 products made of it come in at 636,00.
TEST(OceneniSkladu, AProductionTakesTheValueOfItsMaterial)
{
    std::vector<OcenenyPohyb> v;
    projdi({}, {{"material 10 × 50,00", prijem("10", "50"), "500", "50", "10", "500"},
                {"material 10 × 56,00", prijem("10", "56"), "560", "56", "20", "1060"},
                {"12 to the production order", vydej("12"), "636", "53", "8", "424"}},
           &v);
    projdi({}, {{"7 products", hodnotou(true, "7", v.back().kc), "636", "90.857", "7", "636"}});
}

// The acquisition costs go with the value in the same share; the fallback
// prices in their order; the average of a card without stock is none.
TEST(OceneniSkladu, CostsFollowTheValueAndTheFallbackPricesTheirOrder)
{
    const StavKarty s{kc("3"), kc("100"), kc("10"), Currency()};
    const OcenenyPohyb v = OcenPohyb(s, {}, vydej("1"));
    EXPECT_EQ(v.kc, kc("33.33"));
    EXPECT_EQ(v.porizNak, kc("3.33"));
    const OcenenyPohyb zbytek = OcenPohyb(v.po, {}, vydej("2"));
    EXPECT_EQ(zbytek.kc, kc("66.67"));
    EXPECT_EQ(zbytek.porizNak, kc("6.67"));
    EXPECT_EQ(zbytek.po, StavKarty{});

    EXPECT_FALSE(PrumernaCena({}).has_value());
    EXPECT_EQ(*PrumernaCena(s), kc("33.33"));
    struct Pripad {
        NahradniCeny c;
        const char* cena;
    };
    const Pripad pripady[] = {
        {{kc("4"), kc("6"), kc("5"), kc("10"), kc("25"), true}, "4"},
        {{Currency(), kc("6"), kc("5"), kc("10"), kc("25"), true}, "6"},
        {{Currency(), Currency(), kc("5"), kc("10"), kc("25"), true}, "5"},
        {{Currency(), Currency(), Currency(), kc("10"), kc("25"), true}, "8"},
        {{Currency(), Currency(), Currency(), kc("10"), kc("30"), true}, "7.69"},
        {{Currency(), Currency(), Currency(), kc("10"), kc("-150"), true}, "10"},
        {{Currency(), Currency(), Currency(), kc("10"), kc("25"), false}, "0"},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(NahradniCena(p.c), kc(p.cena)) << p.cena;
    // The card's price: its average where it has one, else the fallback.
    NahradniCeny cenaKarty;
    cenaKarty.cenaKarty = kc("4");
    EXPECT_EQ(CenaKarty(karta("2", "600"), cenaKarty), kc("300"));
    EXPECT_EQ(CenaKarty(karta("2", "0"), cenaKarty), kc("4"));
    // An issue from a card without quantity at the fallback, without costs.
    const OcenenyPohyb zNuly = VydejZaPrumer({}, kc("3"), kc("12.5"));
    EXPECT_EQ(zNuly.kc, kc("37.5"));
    EXPECT_EQ(zNuly.po, karta("-3", "-37.5"));
}

} // namespace oceneniskladu_test
