// The prices of a stock document's lines changed at once, without a
// database: hand-worked documents for each choice of the repricing dialog,
// where the rest of a spread amount goes, and the numbers it refuses.
#include <gtest/gtest.h>
#include "documents/sklad/preceneniskladu.h"
#include "shared/text/rounding.h"
#include "support/castky.h"

namespace preceneniskladu_test {

using namespace doklad;
namespace vc = doklad::volbaceny;
using testsupport::kc;

// Goods unless typ1 or druh say otherwise, with typD "2" and a rate of 21. The old first price,
// the average purchase price and the mark are left at their defaults, so a case that depends on
// one sets it itself.
RadekPreceneni radek(const char* mnoz, const char* cena, const char* typ1 = "1", const char* druh = "1")
{
    RadekPreceneni r;
    r.mnoz = kc(mnoz);
    r.cena = kc(cena);
    r.typ1 = QLatin1String(typ1);
    r.druh = QLatin1String(druh);
    r.typD = QStringLiteral("2");
    r.sazba = kc("21");
    return r;
}

// The quantity of 1 makes the line's value equal its price, so an amount put on the line shows in
// the price unchanged.
RadekPreceneni sluzba(const char* cena) { return radek("1", cena, "3", "1"); }

// The price of every line after the choice, the old one where it kept it.
QStringList ceny(const std::vector<RadekPreceneni>& radky, const VysledekPreceneni& v)
{
    // Results are matched to lines by position, so the answer must hold one entry per line in the
    // same order. An entry without a price means the line kept its old one, which is not the same
    // as a new price of 0.
    QStringList s;
    for (size_t i = 0; i < radky.size(); ++i)
        s << QString::number((v.radky[i].cena ? *v.radky[i].cena : radky[i].cena).toDouble(), 'f', 2);
    return s;
}

// Choices that need no number are given "0". The rounding is handed in by the caller, as the
// repricing itself asks for it through this callback.
VolbaPreceneni volba(int vysledek, const char* v)
{
    VolbaPreceneni o;
    o.vysledek = vysledek;
    o.v = kc(v);
    o.dph1 = kc("12");
    o.dph2 = kc("21");
    o.zaokrouhli = [](Currency c) { return Zaokrouhli(-2, c); };
    return o;
}

struct Pripad {
    const char* jak;
    std::vector<RadekPreceneni> radky;
    VolbaPreceneni volba;
    QStringList ceny;
};

TEST(PreceneniSkladu, EachChoiceGivesTheLinesTheirNewPrices)
{
    // With prices that include VAT the old tax comes out before the reduced one goes in: 121 /
    // 1.21 × 1.12 = 112.
    VolbaPreceneni sDPH = volba(vc::Snizena, "0");
    sDPH.cenySDPH = true;
    // A purchase multiplies by the rate, 4 × 25 = 100. A sale divides by it, unless the rate is
    // reversed, which brings the sale to the same 100.
    VolbaPreceneni nakupKurzem = volba(vc::Kurz, "25");
    nakupKurzem.nakupni = true;
    VolbaPreceneni prodejPrevracene = volba(vc::Kurz, "25");
    prodejPrevracene.prevracene = true;
    // The unmarked first line takes no part, so the second bears the whole 10 and not half of it.
    std::vector<RadekPreceneni> oznacene{radek("1", "100"), radek("1", "100")};
    oznacene[0].vybrany = false;
    VolbaPreceneni jedna = volba(vc::JednaPolozka, "5");
    jedna.jednaPolozka = 0;
    std::vector<RadekPreceneni> neoznacene{radek("1", "10"), radek("1", "10"), radek("1", "10")};
    neoznacene[0].vybrany = neoznacene[1].vybrany = false;
    std::vector<RadekPreceneni> puvodni{radek("1", "120")};
    puvodni[0].puvodniCena = kc("100");
    // The markup starts from the average of 100 and ignores the current price of 150: 100 × 1.30 =
    // 130. The service keeps its 80.
    std::vector<RadekPreceneni> prirazka{radek("1", "150"), sluzba("80")};
    prirazka[0].prumCena = kc("100");

    // A spread amount follows line values, then goes into the price per piece: 40 over 2 × 50 and
    // 3 × 100 gives 10 and 30, so 5 and 10 a piece. The last goods line takes what rounding
    // leaves, 100 − 2 × 33.33 = 33.34, even with a service standing after it. With services alone
    // the last one takes the whole amount.
    const std::vector<Pripad> pripady{
        {"an amount by the lines' value", {radek("1", "100"), radek("1", "200"), radek("1", "700")}, volba(vc::Castka, "100"),
         {"110.00", "220.00", "770.00"}},
        {"an amount beside a service, the last line a service",
         {radek("1", "100"), radek("1", "100"), radek("1", "100"), sluzba("50")}, volba(vc::Castka, "100"),
         {"133.33", "133.33", "133.34", "50.00"}},
        {"an amount over quantities", {radek("2", "50"), radek("3", "100")}, volba(vc::Castka, "40"), {"55.00", "110.00"}},
        {"an amount on services alone", {sluzba("10"), sluzba("20")}, volba(vc::Castka, "5"), {"10.00", "25.00"}},
        {"an amount over the marked lines only", oznacene, volba(vc::Castka, "10"), {"100.00", "110.00"}},
        {"a coefficient", {radek("1", "100")}, volba(vc::Koeficient, "1.1"), {"110.00"}},
        {"a percentage off", {radek("1", "80")}, volba(vc::Procenta, "25"), {"60.00"}},
        {"a discount of every line", {radek("1", "80"), sluzba("40")}, volba(vc::Sleva, "10"), {"72.00", "36.00"}},
        {"without VAT", {radek("1", "121")}, volba(vc::BezDPH, "0"), {"100.00"}},
        {"a reduced rate on VAT-inclusive prices", {radek("1", "121")}, sDPH, {"112.00"}},
        {"a purchase at a rate", {radek("1", "4")}, nakupKurzem, {"100.00"}},
        {"a sale at the reciprocal rate", {radek("1", "4")}, prodejPrevracene, {"100.00"}},
        {"back to the first prices", puvodni, volba(vc::PuvodniCeny, "0"), {"100.00"}},
        {"a markup on the average purchase price of goods", prirazka, volba(vc::PrirazkaPrumer, "30"), {"130.00", "80.00"}},
        {"an amount on the current line and the marked ones", neoznacene, jedna, {"15.00", "10.00", "15.00"}},
    };
    for (const Pripad& p : pripady) {
        const VysledekPreceneni v = PrecenRadky(p.radky, p.volba);
        EXPECT_EQ(ceny(p.radky, v), p.ceny) << p.jak;
    }
}

TEST(PreceneniSkladu, TheTotalDiscountIsAPercentageOfTheGoodsAndChangesNoPrice)
{
    // Only the first two lines count: 2 × 300 + 400 = 1000. The line with typ1 "3" and the one
    // with druh "8" stay out of the base.
    const std::vector<RadekPreceneni> r{radek("2", "300"), radek("1", "400"), radek("1", "999", "3"), radek("1", "50", "1", "8")};
    const VysledekPreceneni v = PrecenRadky(r, volba(vc::CelkovaSleva, "5"));
    EXPECT_EQ(v.zbozi, kc("1000"));
    for (const ZmenaRadku& z : v.radky) EXPECT_FALSE(z.cena);
}

TEST(PreceneniSkladu, ARegimeChoiceRetypesTheLinesAndLeavesThePricesUnlessARateCameWithIt)
{
    VolbaPreceneni v = volba(vc::DodaniEU, "0");
    v.typDPHDokladu = QStringLiteral("410");
    const VysledekPreceneni r = PrecenRadky({radek("1", "100")}, v);
    // Stops the test here if no type came back, since the next line dereferences the optional.
    ASSERT_TRUE(r.radky[0].typDPH);
    EXPECT_EQ(*r.radky[0].typDPH, QStringLiteral("410"));
    EXPECT_FALSE(r.radky[0].cena);
    // With doRezimu set one call does both: the type becomes 410 and the sale price is divided,
    // 100 / 25 = 4.
    VolbaPreceneni kurzem = volba(vc::Kurz, "25");
    kurzem.typDPHDokladu = QStringLiteral("410");
    kurzem.doRezimu = true;
    const VysledekPreceneni k = PrecenRadky({radek("1", "100")}, kurzem);
    EXPECT_EQ(*k.radky[0].typDPH, QStringLiteral("410"));
    EXPECT_EQ(*k.radky[0].cena, kc("4"));
    // No document type is given here, so the new type follows each line's own typD: "1" becomes
    // 425, "2" becomes 420.
    RadekPreceneni snizena = radek("1", "100");
    snizena.typD = QStringLiteral("1");
    const VysledekPreceneni p = PrecenRadky({snizena, radek("1", "100")}, volba(vc::Paragraf92a, "0"));
    EXPECT_EQ(*p.radky[0].typDPH, QStringLiteral("425"));
    EXPECT_EQ(*p.radky[1].typDPH, QStringLiteral("420"));
}

TEST(PreceneniSkladu, ANumberTheChoiceCannotTakeIsRefusedWithAMessage)
{
    struct Spatne {
        int vysledek;
        const char* text;
    };
    // The limits belong to the choice: 150 is too much for either discount, yet the markup below
    // accepts it.
    for (const Spatne& s : {Spatne{vc::Koeficient, "0"}, Spatne{vc::Koeficient, "-1"}, Spatne{vc::Castka, "abc"},
                            Spatne{vc::Castka, "0"}, Spatne{vc::Sleva, "150"}, Spatne{vc::CelkovaSleva, "150"},
                            Spatne{vc::Procenta, "-5"}, Spatne{vc::Kurz, "0"}, Spatne{vc::Koeficient, ""}}) {
        Currency h;
        EXPECT_FALSE(ChybaVolby(s.vysledek, QLatin1String(s.text), h).isEmpty()) << s.vysledek << " " << s.text;
    }
    Currency h;
    // An empty message means accepted, and the number read comes back through h. A decimal comma
    // is understood.
    EXPECT_TRUE(ChybaVolby(vc::Koeficient, QStringLiteral("1,1"), h).isEmpty());
    EXPECT_EQ(h, kc("1.1"));
    EXPECT_TRUE(ChybaVolby(vc::PrirazkaPrumer, QStringLiteral("150"), h).isEmpty());
    // This choice uses no number, so even text that is none passes.
    EXPECT_TRUE(ChybaVolby(vc::BezDPH, QStringLiteral("x"), h).isEmpty());
}

} // namespace preceneniskladu_test
