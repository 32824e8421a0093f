/*
 * Values each stock movement from a card state passed in and returns the line's figures together
 * with the card's next state, keeping no state of its own. OcenPohyb picks the way of valuation,
 * and each valued movement ends in vydanoHodnotou or prijatoHodnotou, which do the balance
 * arithmetic. An issue that must wait changes only the pending quantity; OcenCekajiciVydej or
 * KryjCekajiciVydej later turns it into a real one. A caller valuing several movements has to hand
 * the returned `po` to the next call, since each average depends on it.
 */
#include "documents/oceneniskladu.h"
#include "documents/pravidladph.h"

namespace doklad {

namespace {

constexpr Rounding kTisiciny{Rounding::Mode::HalfAway, 10};

// a × m / q to hellers, the product taken exactly.
Currency podil(Currency a, Currency m, Currency q) { return Currency::mulDiv(a, m.raw(), q.raw(), rounding::Hellers); }

// m × cena to hellers.
Currency hodnotaMnozstvi(Currency m, Currency cena) { return Currency::mulDiv(cena, m.raw(), Currency::Scale, rounding::Hellers); }

// The value per unit to thousandths; 0 for no quantity.
Currency cenaZaJednotku(Currency kc, Currency m)
{
    // The guard keeps a zero quantity from becoming the divisor. A value of 10.00 over 3 units
    // gives 3.333.
    return m.isZero() ? Currency() : Currency::mulDiv(kc, Currency::Scale, m.raw(), kTisiciny);
}

OcenenyPohyb vydanoHodnotou(const StavKarty& s, Currency m, Currency kc, Currency pn)
{
    OcenenyPohyb v;
    v.kc = kc;
    v.porizNak = pn;
    v.cena = cenaZaJednotku(kc, m);
    v.po = {s.mnoz - m, s.hodnota - kc, s.naklady - pn, s.cekajiciVydej};
    return v;
}

OcenenyPohyb prijatoHodnotou(const StavKarty& s, Currency m, Currency kc, Currency pn, Currency cena)
{
    OcenenyPohyb v;
    v.kc = kc;
    v.porizNak = pn;
    v.cena = cena;
    v.po = {s.mnoz + m, s.hodnota + kc, s.naklady + pn, s.cekajiciVydej};
    return v;
}

// A receipt at the card's average: the share of its value and costs, or at
// the fallback price where it holds no quantity.
OcenenyPohyb prijemZaPrumer(const StavKarty& s, Currency m, Currency nahradni)
{
    // An empty card has no quantity to divide by, so the receipt takes the fallback price and
    // brings no acquisition costs.
    if (s.mnoz.isZero()) {
        const Currency kc = hodnotaMnozstvi(m, nahradni);
        return prijatoHodnotou(s, m, kc, Currency(), cenaZaJednotku(kc, m));
    }
    // With 3 units worth 10.00 on the card, receiving 2 adds 10.00 × 2 / 3 = 6.67.
    const Currency kc = podil(s.hodnota, m, s.mnoz);
    return prijatoHodnotou(s, m, kc, podil(s.naklady, m, s.mnoz), cenaZaJednotku(kc, m));
}

// The state goes back unchanged and the amounts stay zero, so storing `po` after a refusal does
// not alter the card.
OcenenyPohyb odmitnuto(const StavKarty& s)
{
    OcenenyPohyb v;
    v.stav = OcenenyPohyb::Stav::Odmitnuto;
    v.po = s;
    return v;
}

} // namespace

std::optional<Currency> PrumernaCena(const StavKarty& s, Rounding r)
{
    if (s.mnoz.isZero()) return std::nullopt;
    return Currency::mulDiv(s.hodnota, Currency::Scale, s.mnoz.raw(), r);
}

Currency NahradniCena(const NahradniCeny& c)
{
    for (const Currency x : {c.cenaKarty, c.cenaPolozky, c.poslPrumC})
        if (!x.isZero()) return x;
    if (!c.sPrirazkou || c.pcena.isZero()) return {};
    // A markup of -100 % or less leaves nothing to divide by: the selling price stands.
    const Currency prirazka = c.procPrir <= Currency::fromInt(-100) ? Currency() : c.procPrir;
    // The price less its markup is the quotient a price less its VAT is.
    return CenaBezDane(c.pcena, prirazka, NaDesetinna(2)).value_or(Currency());
}

Currency CenaKarty(const StavKarty& s, const NahradniCeny& c)
{
    // The average is rounded to hellers before the test: 100 units worth 0.40 average 0.004, which
    // becomes 0.00 and so leads to the fallback price.
    const std::optional<Currency> p = PrumernaCena(s);
    return p && !p->isZero() ? *p : NahradniCena(c);
}

Currency PodilHodnoty(Currency hodnota, Currency m, Currency celek)
{
    return celek.isZero() ? Currency() : podil(hodnota, m, celek);
}

bool VydejNekryty(const StavKarty& s, Currency mnoz) { return mnoz > Currency() && mnoz > s.mnoz; }

OcenenyPohyb VydejZaPrumer(const StavKarty& s, Currency m, Currency nahradni)
{
    // Zero has to be handled before the comparison below: on a card with no quantity but some
    // value left, an issue of nothing would otherwise match it and take that value.
    if (m.isZero()) return vydanoHodnotou(s, m, Currency(), Currency());
    // The issue that empties the card takes what is left: no heller stays behind.
    if (m == s.mnoz) return vydanoHodnotou(s, m, s.hodnota, s.naklady);
    if (s.mnoz.isZero()) return vydanoHodnotou(s, m, hodnotaMnozstvi(m, nahradni), Currency());
    return vydanoHodnotou(s, m, podil(s.hodnota, m, s.mnoz), podil(s.naklady, m, s.mnoz));
}

OcenenyPohyb OcenPohyb(const StavKarty& s, const NahradniCeny& c, const PohybSkladu& p)
{
    const Currency m = p.mnoz;
    if (!p.prijem) {
        // An issue with a given value is booked at once; it is neither checked against the stock
        // nor left waiting.
        if (p.zpusob == ZpusobOceneni::Hodnotou) return vydanoHodnotou(s, m, p.kc.value_or(Currency()), p.porizNak);
        if (VydejNekryty(s, m)) {
            if (!p.muzeCekat) return odmitnuto(s);
            OcenenyPohyb v;
            v.stav = OcenenyPohyb::Stav::Ceka;
            // The held quantity and value stay as they were, so a waiting issue does not shift the
            // average for later movements.
            v.po = s;
            v.po.cekajiciVydej = s.cekajiciVydej + m;
            return v;
        }
        return VydejZaPrumer(s, m, CenaKarty(s, c));
    }
    // A receipt of a negative quantity gives back to the supplier: no more than the card holds.
    if (m < Currency() && -m > s.mnoz && !p.muzeCekat) return odmitnuto(s);
    switch (p.zpusob) {
    case ZpusobOceneni::ZaPrumer: return prijemZaPrumer(s, m, CenaKarty(s, c));
    case ZpusobOceneni::Hodnotou: {
        const Currency kc = p.kc.value_or(Currency());
        return prijatoHodnotou(s, m, kc, p.porizNak, cenaZaJednotku(kc, m));
    }
    case ZpusobOceneni::VlastniCenou:
    case ZpusobOceneni::Prumerem: break;
    }
    // A given value wins over quantity × price, yet the line keeps the unit price it came with
    // instead of one derived from the value.
    return prijatoHodnotou(s, m, p.kc.value_or(hodnotaMnozstvi(m, p.cena)), p.porizNak, p.cena);
}

OcenenyPohyb OcenCekajiciVydej(const StavKarty& s, Currency mnoz, Currency cena)
{
    OcenenyPohyb v = vydanoHodnotou(s, mnoz, hodnotaMnozstvi(mnoz, cena), Currency());
    // Puts back the exact price in place of the quotient of the rounded value: 0.1 × 1.23 is
    // booked as 0.12, which would read back as 1.20 per unit.
    v.cena = cena;
    v.po.cekajiciVydej = s.cekajiciVydej - mnoz;
    return v;
}

OcenenyPohyb KryjCekajiciVydej(const StavKarty& s, Currency mnoz)
{
    if (VydejNekryty(s, mnoz)) return odmitnuto(s);
    // The zero fallback never prices a positive quantity, because the check above has already
    // refused it on an empty card.
    OcenenyPohyb v = VydejZaPrumer(s, mnoz, Currency());
    v.po.cekajiciVydej = s.cekajiciVydej - mnoz;
    return v;
}

OcenenyPohyb RozdilInventury(const StavKarty& s, Currency rozdil, Currency nahradni)
{
    if (rozdil > Currency()) return prijemZaPrumer(s, rozdil, nahradni);
    OcenenyPohyb v = VydejZaPrumer(s, -rozdil, nahradni);
    // Only the line's amounts change sign; `po` already has the shortage taken off and must stay
    // as it is.
    v.kc = -v.kc;
    v.porizNak = -v.porizNak;
    return v;
}

NakladVratky NakladVraceni(Currency prodano, Currency kc, Currency porizNak, Currency drive, Currency vraceno)
{
    if (prodano.isZero()) return {};
    const Currency celkem = drive + vraceno;
    // Each return is the rounded share of everything returned so far less the share returned
    // earlier, so rounding does not pile up. Three units sold for 10.00 and returned singly give
    // 3.33, 3.34 and 3.33.
    const auto cast = [&](Currency hodnota) {
        const Currency driveVraceno = podil(hodnota, drive, prodano);
        return (celkem >= prodano ? hodnota : podil(hodnota, celkem, prodano)) - driveVraceno;
    };
    return {cast(kc), cast(porizNak)};
}

StavKarty ZrusPohyb(const StavKarty& s, bool prijem, Currency mnoz, Currency kc, Currency porizNak)
{
    const int smer = prijem ? -1 : 1;
    return {s.mnoz + mnoz * smer, s.hodnota + kc * smer, s.naklady + porizNak * smer, s.cekajiciVydej};
}

} // namespace doklad
