/*
 * Amounts are carried as integers of ten-thousandths, multiplied in 128 bits, and mostly brought
 * back to an amount by podilNaKrok, which divides and rounds in one step. The line functions turn
 * quantity, price and rate into bases and VAT; SpoctiPasma gathers the lines into bands by VAT
 * type. From a head's bands and total, SectiHlavicku derives the remaining sums, and
 * RozpustZbytekZaokrouhleni moves the difference into a band and derives them again. The second
 * half applies the same arithmetic to stock documents, with the firm's own rounding of VAT and
 * totals. No function keeps state between calls; an absent result stands for a zero divisor or an
 * amount out of range, which a few functions replace with a fallback.
 */
#include "documents/pravidladph.h"
#include "shared/text/rounding.h"
#include <algorithm>

namespace doklad {

namespace {

using i128 = __int128;

i128 abs128(i128 x) { return x < 0 ? -x : x; }

// citatel / jmenovatel (in ten-thousandths) rounded once to a multiple of
// `krok` ten-thousandths, halves away from zero.
int64_t podilNaKrok(i128 citatel, i128 jmenovatel, int64_t krok)
{
    // The sign moves to the numerator so that d below is positive; with a negative d the test for
    // a half would hold for every remainder. Negative quantities reach this as divisors. A zero
    // divisor must be excluded by the caller.
    if (jmenovatel < 0) citatel = -citatel, jmenovatel = -jmenovatel;
    // The step is part of the divisor, so the quotient counts whole steps and is rounded only
    // once: 100050 / 1 at step 100 gives q = 1000, r = 50, hence 1001 steps, or 10.01.
    const i128 d = jmenovatel * krok;
    i128 q = citatel / d, r = citatel % d;
    // Integer division truncates towards zero, so a half or more moves q one step away from zero.
    // The direction comes from citatel because q may itself be 0: −50 at step 100 has q = 0 and
    // becomes −1 step.
    if (2 * abs128(r) >= d) q += citatel < 0 ? -1 : 1;
    // The result is narrowed to 64 bits unchecked; keeping it in range is up to the callers.
    return int64_t(q * krok);
}

constexpr int64_t kHaler = 100;                // a heller in ten-thousandths
// One hundred per cent at the scale of a rate's raw value: rate / kSto is the fraction, and kSto +
// rate is the 100 + rate of the formulas, 1210000 for 21 %.
constexpr i128 kSto = i128(100) * Currency::Scale;

bool jeProcento(const QString& mj) { return mj.trimmed() == QLatin1String("%"); }

// A product of quantity and price (in 10^-8) of a hundred trillion or more fits no amount.
bool soucinMimoRozsah(i128 soucin)
{
    // The same limit as MezCastky, but at the scale of a raw product: 10^14 × 10^8 = 10^22, which
    // only fits in 128 bits.
    return abs128(soucin) >= i128(100000000000000LL) * Currency::Scale * Currency::Scale;
}

// The step of `desetinna` decimals (0 to 4) in ten-thousandths.
int64_t krokDesetinnych(int desetinna)
{
    // Two decimals run the loop twice and give 100, four give 1, none gives 10000; a count outside
    // 0 to 4 is treated as the nearer end.
    desetinna = std::clamp(desetinna, 0, 4);
    int64_t krok = 1;
    for (int k = desetinna; k < 4; ++k) krok *= 10;
    return krok;
}

// castka × citatel / jmenovatel (the two in ten-thousandths) rounded once as `z` says.
std::optional<Currency> pomerCeny(Currency castka, i128 citatel, i128 jmenovatel, const ZaokrouhleniCeny& z)
{
    if (jmenovatel == 0) return std::nullopt;
    const i128 soucin = i128(castka.raw()) * citatel;
    // Tested on the truncated quotient before anything is narrowed. The limit is about a ninth of
    // the 64-bit range, so the later rounding up by at most one unit still fits.
    if (abs128(soucin / jmenovatel) >= MezCastky) return std::nullopt;
    int desetinna = z.desetinna;
    if (z.stupne) {
        // This four-decimal value only chooses the step; the final rounding starts again from the
        // exact product. Rounding 1.00499996 through 1.0050 would give 1.01 at two decimals
        // instead of 1.00.
        const Currency c4 = Currency::fromRaw(podilNaKrok(soucin, jmenovatel, 1));
        // The comparisons are strict, so a price equal to t0 is not yet rounded to whole units.
        desetinna = c4 > z.stupne->t0 ? 0 : c4 > z.stupne->t1 ? 1 : c4 > z.stupne->t2 ? 2 : 3;
    }
    return Currency::fromRaw(podilNaKrok(soucin, jmenovatel, krokDesetinnych(desetinna)));
}

} // namespace

std::optional<Currency> ZakladRadku(Currency mnoz, Currency cena, const QString& mj)
{
    const i128 soucin = i128(mnoz.raw()) * cena.raw();   // in 10^-8
    if (soucinMimoRozsah(soucin)) return std::nullopt;
    // The hundred of "%" joins the divisor instead of being a second division, so there is still
    // one rounding: 3 × 0.335 = 1.005 gives 1.01, and with "%" 0.01005 gives 0.01.
    const i128 d = jeProcento(mj) ? 100 : 1;
    return Currency::fromRaw(podilNaKrok(soucin, Currency::Scale * d, kHaler));
}

std::optional<Currency> HodnotaMnozstvi(Currency mnoz, Currency cena)
{
    // There is no unit parameter here, so unlike ZakladRadku nothing is divided by 100 for "%".
    const i128 soucin = i128(mnoz.raw()) * cena.raw();   // in 10^-8
    if (soucinMimoRozsah(soucin)) return std::nullopt;
    return Currency::fromRaw(podilNaKrok(soucin, Currency::Scale, 1));
}

Currency DPHZakladu(Currency zaklad, Currency sazba)
{
    // 99.99 at 21 % is 20.9979 and gives 21.00. The range is not checked here; SpoctiPasma limits
    // its sums before calling.
    return Currency::fromRaw(podilNaKrok(i128(zaklad.raw()) * sazba.raw(), kSto, kHaler));
}

Currency CenaZeZakladu(Currency zaklad, Currency mnoz, int desetinna)
{
    // Avoids dividing by zero below.
    if (mnoz.isZero()) return zaklad;
    // Dividing one raw value by another cancels the scale, so the base is multiplied by it first:
    // 100.00 / 3 to two decimals gives 33.33.
    return Currency::fromRaw(podilNaKrok(i128(zaklad.raw()) * Currency::Scale, mnoz.raw(), krokDesetinnych(desetinna)));
}

CastkaSDani RozdelCastkuSDani(Currency castka, Currency sazba)
{
    // Zero at a rate of −100; the VAT is then 0 and the whole amount stays as the base.
    const i128 delitel = kSto + sazba.raw();
    const Currency dph =
        delitel == 0 ? Currency() : Currency::fromRaw(podilNaKrok(i128(castka.raw()) * sazba.raw(), delitel, kHaler));
    // The base is the remainder, not a second rounded quotient, so base and VAT add up to the
    // amount exactly: 100.00 at 21 % gives 17.36 and 82.64.
    return {castka - dph, dph};
}

CastkaSDani RozdelCastkuKoeficientem(Currency castka, Currency sazba)
{
    const i128 delitel = kSto + sazba.raw();
    if (delitel == 0) return {castka, Currency()};
    // Rounding the coefficient in between is the rule itself. Without it the result would be that
    // of RozdelCastkuSDani, 21.00 instead of 21.01 for 121 at 21 %.
    const int64_t koeficient = podilNaKrok(i128(sazba.raw()) * Currency::Scale, delitel, 1);
    const Currency dph = Currency::fromRaw(podilNaKrok(i128(castka.raw()) * koeficient, Currency::Scale, kHaler));
    return {castka - dph, dph};
}

std::optional<RozdelenyRadek> RozdelDPHRadku(Currency mnoz, Currency cena, const QString& mj, Currency sazba)
{
    // The quantity is the divisor of the new unit price.
    if (mnoz.isZero()) return std::nullopt;
    const std::optional<Currency> brutto = ZakladRadku(mnoz, cena, mj);
    if (!brutto) return std::nullopt;
    const CastkaSDani s = RozdelCastkuSDani(*brutto, sazba);
    const i128 d = jeProcento(mj) ? 100 : 1;
    // The price is rounded on its own, so quantity × price need not give the base back. 3 × 10.00
    // at 21 % has VAT 5.21, base 24.79 and price 8.26, while 3 × 8.26 is 24.78; the returned base
    // remains 24.79.
    const Currency pcena = Currency::fromRaw(podilNaKrok(d * s.zaklad.raw() * Currency::Scale, mnoz.raw(), kHaler));
    return RozdelenyRadek{s.zaklad, pcena, s.dph};
}

std::optional<Currency> CenaSDani(Currency cena, Currency sazba, const ZaokrouhleniCeny& z)
{
    return pomerCeny(cena, kSto + sazba.raw(), kSto, z);
}

std::optional<Currency> CenaBezDane(Currency cenaSDani, Currency sazba, const ZaokrouhleniCeny& z)
{
    return pomerCeny(cenaSDani, kSto, kSto + sazba.raw(), z);
}

std::optional<Currency> CenaPriZmeneSazby(Currency cenaSDani, Currency stara, Currency nova, const ZaokrouhleniCeny& z)
{
    // Goes straight from one rate to the other without rounding a price without VAT in between:
    // 121 moved from 21 % to 12 % gives 112.00.
    return pomerCeny(cenaSDani, kSto + nova.raw(), kSto + stara.raw(), z);
}

std::optional<Currency> CenaSPrirazkou(Currency cena, Currency procento, const ZaokrouhleniCeny& z)
{
    return pomerCeny(cena, kSto + procento.raw(), kSto, z);
}

std::optional<Currency> CenaPoSleve(Currency cena, Currency sleva, const ZaokrouhleniCeny& z)
{
    return pomerCeny(cena, kSto - sleva.raw(), kSto, z);
}

std::optional<Currency> CenaPredSlevou(Currency cena, Currency sleva, const ZaokrouhleniCeny& z)
{
    // A discount of 100 % makes the divisor zero, so there is no result.
    return pomerCeny(cena, kSto, kSto - sleva.raw(), z);
}

std::optional<Currency> ProcentoSlevy(Currency cena, Currency puvodni, const ZaokrouhleniCeny& z)
{
    // 150 against 200 before gives 50 × 100 / 200 = 25 %; a price above the earlier one gives a
    // negative discount.
    return pomerCeny(puvodni - cena, kSto, puvodni.raw(), z);
}

Currency ProcentoZisku(Currency prodej, Currency naklad, bool zProdejni)
{
    // For a sale of 150 at a cost of 100 the gain is 33.33 % on the selling price and 50 % on the
    // cost.
    const Currency delitel = zProdejni ? prodej : naklad;
    return pomerCeny(prodej - naklad, kSto, delitel.raw(), NaDesetinna(2)).value_or(Currency());
}

const char* JmenoSloupce(Sloupec s)
{
    // Indexed by the value of Sloupec, so the names must stay in the order of the enum.
    static const char* const jmena[PocetSloupcu] = {"KCND",   "KCBD10", "KCBD11", "KCBD12", "KCBD13",
                                                    "KCBD14", "KCBD1",  "KCBD2",  "KCBD3"};
    return jmena[int(s)];
}

Pasmo PasmoTypu(int typ)
{
    using S = Sloupec;
    // Each type placed in KCBD1, KCBD2 or KCBD3 here also appears in the table of VAT terms in
    // SpoctiPasma. A type added to only one of them would get a base without VAT, or VAT with its
    // base in another column.
    switch (typ) {
    case 210: case 211: case 213: case 445: return {S::KCBD2, nullptr};
    case 240: return {S::KCBD2, "01"};
    case 710: return {S::KCBD2, "71"};
    case 910: return {S::KCBD2, "91"};
    case 215: case 216: case 219: case 444: return {S::KCBD1, nullptr};
    case 245: return {S::KCBD1, "01"};
    case 715: return {S::KCBD1, "71"};
    case 915: return {S::KCBD1, "91"};
    case 218: return {S::KCBD3, nullptr};
    case 410: return {S::KCBD11, nullptr};
    case 415: return {S::KCBD12, "05"};
    case 420: case 425: return {S::KCBD12, "02"};
    case 435: return {S::KCBD12, "06"};
    case 440: return {S::KCBD12, "04"};
    case 450: return {S::KCBD12, "03"};
    case 790: return {S::KCBD12, "79"};
    case 430: return {S::KCBD13, nullptr};
    case 530: return {S::KCBD10, nullptr};
    case 815: return {S::KCBD14, nullptr};
    case 830: return {S::KCBD14, "10"};
    case 833: return {S::KCBD14, "12"};
    case 835: return {S::KCBD14, "11"};
    case 838: return {S::KCBD14, "13"};
    default: return {S::KCND, nullptr};
    }
}

int TypJakoCislo(const QString& typDPH)
{
    bool ok = false;
    const int typ = typDPH.trimmed().toInt(&ok);
    // The bounds also keep the number a valid index into the 1000-element table in SpoctiPasma.
    // "009" reads as 9, the same value that unreadable text gets.
    return ok && typ >= 0 && typ < 1000 ? typ : 9;
}

std::optional<Pasma> SpoctiPasma(const std::vector<RadekPasma>& radky, const Sazby& sazby)
{
    const Currency c10 = Currency::fromInt(10), c14 = Currency::fromInt(14), c19 = Currency::fromInt(19),
                   c20 = Currency::fromInt(20);
    // The VAT terms of the bands: the types a term sums, its rate and the band it adds to.
    struct Clen {
        // Types listed together share one rounding, since their bases are summed before the VAT is
        // taken: two lines of 0.02 at 21 % give 0.0084, so 0.01, whereas rounded separately each
        // would give 0.
        std::initializer_list<int> typy;
        Currency sazba;
        Currency Pasma::*dph;
    };
    const Clen cleny[] = {
        {{215, 245, 444, 915}, sazby.dph1, &Pasma::kcdph1}, {{216}, c14, &Pasma::kcdph1},
        {{219}, c10, &Pasma::kcdph1},                       {{715}, c10, &Pasma::kcdph1},
        {{210, 240, 445, 910}, sazby.dph2, &Pasma::kcdph2}, {{213}, c19, &Pasma::kcdph2},
        {{211}, c20, &Pasma::kcdph2},                       {{710}, c20, &Pasma::kcdph2},
        {{218}, sazby.dph3, &Pasma::kcdph3},
    };
    bool sDph[1000] = {};
    for (const Clen& c : cleny)
        for (int t : c.typy) sDph[t] = true;

    // By type: the bases of lines computed from a price without VAT, and of
    // the lines whose amounts include VAT those amounts and their bases. A
    // document has lines of a few types: only those are kept, in the order
    // they came.
    struct Typ {
        int typ;
        i128 bezDane = 0, sDani = 0, zakladSDani = 0;
    };
    std::vector<Typ> typy;
    // The reference points into the vector and holds only until another type is added; the loop
    // below uses it within a single line.
    const auto souhrnTypu = [&typy](int typ) -> Typ& {
        for (Typ& t : typy)
            if (t.typ == typ) return t;
        typy.push_back({typ});
        return typy.back();
    };
    const auto najdi = [&typy](int typ) -> const Typ* {
        for (const Typ& t : typy)
            if (t.typ == typ) return &t;
        return nullptr;
    };
    Pasma p;
    i128 absSoucet = 0;
    for (const RadekPasma& r : radky) {
        const int typ = TypJakoCislo(r.typDPH);
        Typ& s = souhrnTypu(typ);
        // Only a type whose band has VAT has VAT to take from the amount.
        if (r.castkaSDani && sDph[typ]) {
            s.sDani += r.castkaSDani->raw();
            s.zakladSDani += r.kcbd.raw();
            absSoucet += abs128(r.castkaSDani->raw());
        } else {
            // A line with an amount including VAT but a type outside the VAT terms also ends here,
            // counted by its base alone.
            s.bezDane += r.kcbd.raw();
        }
        // Absolute values are summed so that large amounts of opposite signs cannot cancel and
        // pass the limit below. That limit is what allows the sums to be narrowed to 64 bits.
        absSoucet += abs128(r.kcbd.raw());
        // A type without a code leaves the earlier one in place, so the last line that has a code
        // decides.
        if (const char* kod = PasmoTypu(typ).vyvoz) p.vyvozTyp = QLatin1String(kod);
        if (r.cislo.startsWith(QLatin1String("DL")) && r.poznamka2.startsWith(QLatin1String("##"))) p.fakturaceDL = true;
    }
    if (absSoucet >= MezCastky / 4) return std::nullopt;
    for (const Clen& c : cleny) {
        i128 zaklad = 0, dphSDani = 0;
        for (int t : c.typy)
            if (const Typ* s = najdi(t)) zaklad += s->bezDane, dphSDani += s->sDani - s->zakladSDani;
        // Only the part priced without VAT is multiplied by the rate. A line of 121.00 with a base
        // of 100.00 adds its 21.00 as it is. Several terms may feed the same band, hence the
        // addition.
        p.*c.dph += DPHZakladu(Currency::fromRaw(int64_t(zaklad)), c.sazba) + Currency::fromRaw(int64_t(dphSDani));
    }
    p.soucet = p.kcdph1 + p.kcdph2 + p.kcdph3;
    // The bases by type in the order of the types.
    std::sort(typy.begin(), typy.end(), [](const Typ& a, const Typ& b) { return a.typ < b.typ; });
    for (const Typ& t : typy) {
        const i128 z = t.bezDane + t.zakladSDani;
        if (z == 0) continue;
        p.zaklady[int(PasmoTypu(t.typ).zaklad)] += Currency::fromRaw(int64_t(z));
        // The total already holds the VAT of the three bands; adding the base of each type,
        // including those outside VAT, completes it.
        p.soucet += Currency::fromRaw(int64_t(z));
    }
    return p;
}

Currency ZaokrouhliCelek(Currency soucet, int rezim, bool cizi)
{
    // A foreign-currency total is kept to hundredths; the 0.49 of mode 9 only
    // makes sense before rounding to whole units, so it is not added there.
    if (cizi) return Zaokrouhli(-2, soucet);
    switch (rezim) {
    // 100.30 becomes 100.79 and then 101, while 100.00 becomes 100.49 and stays 100.
    case 9: return Zaokrouhli(0, soucet + Currency::fromRaw(4900));
    case 0: return Zaokrouhli(0, soucet);
    case 1: case 5: return Zaokrouhli(-1, soucet);
    default: return Zaokrouhli(-2, soucet);
    }
}

std::optional<Currency> CastkaVKc(Currency castka, Currency kurz, Currency jednotky, int desetinna)
{
    if (kurz.isZero()) kurz = Currency::fromInt(1);
    if (jednotky.isZero()) jednotky = Currency::fromInt(1);
    // The units divide the rate: 250 at 6.40 per 100 units gives 16.00.
    return pomerCeny(castka, kurz.raw(), jednotky.raw(), NaDesetinna(desetinna));
}

std::optional<Currency> DPHZakladuVKc(Currency zaklad, Currency sazba, Currency kurz, Currency jednotky)
{
    if (kurz.isZero()) kurz = Currency::fromInt(1);
    if (jednotky.isZero()) jednotky = Currency::fromInt(1);
    // base × rate × rate of exchange is in 10^-12; over 100 × units (10^-8) it is in ten-thousandths.
    const i128 citatel = i128(zaklad.raw()) * sazba.raw() * kurz.raw();
    const i128 jmenovatel = kSto * jednotky.raw();
    if (abs128(citatel / jmenovatel) >= MezCastky) return std::nullopt;
    // The VAT is not rounded in the foreign currency first. A base of 10.03 at 21 % and a rate of
    // exchange of 25 gives 52.6575, so 52.66; going through 2.11 would give 52.75.
    return Currency::fromRaw(podilNaKrok(citatel, jmenovatel, kHaler));
}

std::optional<Currency> CelkemKc(Currency faktCelk, Currency kurz, Currency koefKurzu)
{
    return CastkaVKc(faktCelk, kurz, koefKurzu);
}

void SectiHlavicku(SouctyHlavy& h)
{
    // Later sums read earlier ones, so the order matters, and the whole must be run again after a
    // band or faktCelk changes.
    h.kccel1 = h.kcbd1 + h.kcdph1;
    h.kccel2 = h.kcbd2 + h.kcdph2;
    h.kccel3 = h.kcbd3 + h.kcdph3;
    h.kcbd = h.kcbd1 + h.kcbd2 + h.kcbd3;
    h.kcdph = h.kcdph1 + h.kcdph2 + h.kcdph3;
    h.kcdcel = h.kcbd + h.kcdph;
    h.kcosvob = h.kcbd10 + h.kcbd11 + h.kcbd12 + h.kcbd13 + h.kcbd14;
    h.kcbdcel = h.kcbd + h.kcosvob;
    h.kccel = h.kcbdcel + h.kcdph + h.kcnd;
    // What the document's total has beyond its bands: 121.00 against 120.70 leaves 0.30.
    h.kczaok = h.faktCelk - h.kccel;
}

PasmoZaokrouhleni PasmoZaokrouhleniHlavy(const SouctyHlavy& h, const Sazby& sazbyFirmy)
{
    // The VAT decides, not the base, so a band with a base but zero VAT is passed over.
    if (!h.kcdph2.isZero()) return {QStringLiteral("210"), sazbyFirmy.dph2};
    if (!h.kcdph1.isZero()) return {QStringLiteral("215"), sazbyFirmy.dph1};
    if (!h.kcdph3.isZero()) return {QStringLiteral("218"), sazbyFirmy.dph3};
    return {QStringLiteral("009"), Currency()};
}

void RozpustZbytekZaokrouhleni(SouctyHlavy& h)
{
    // Reads the stored difference, so SectiHlavicku must have run on the current values before.
    if (h.kczaok.isZero()) return;
    Currency* cil = &h.kcnd;
    // The same order as in PasmoZaokrouhleniHlavy, so both pick the same band.
    for (Currency* c : {&h.kcdph2, &h.kcdph1, &h.kcdph3})
        if (!c->isZero()) {
            cil = c;
            break;
        }
    *cil += h.kczaok;
    // The band has taken the difference, so kccel now equals faktCelk and kczaok comes out as 0.
    SectiHlavicku(h);
}

} // namespace doklad

// ============================================================ stock documents

namespace doklad {

namespace {

// citatel / jmenovatel rounded once to a multiple of `krok` ten-thousandths;
// nothing for a zero divisor or a result beyond an amount's range.
std::optional<Currency> podilVRozsahu(i128 citatel, i128 jmenovatel, int64_t krok)
{
    // The zero test must come first, because the second condition already divides.
    if (jmenovatel == 0 || abs128(citatel / jmenovatel) >= MezCastky) return std::nullopt;
    return Currency::fromRaw(podilNaKrok(citatel, jmenovatel, krok));
}

i128 delitelJednotky(const QString& mj) { return jeProcento(mj) ? 100 : 1; }

// sign(x) × posun in ten-thousandths of ten-thousandths (the scale of x × rate).
i128 posunOd(i128 x, Currency posun) { return x > 0 ? i128(posun.raw()) : x < 0 ? -i128(posun.raw()) : 0; }

} // namespace

Currency CenaProdejeBezDane(Currency cenaSDani, Currency sazba)
{
    return CenaBezDane(cenaSDani, sazba, NaDesetinna(3)).value_or(cenaSDani);
}

std::optional<Currency> CenaProdejeSDani(Currency cena, Currency sazba)
{
    return CenaSDani(cena, sazba, NaDesetinna(3));
}

std::optional<Currency> CastkaRadkuBezDane(Currency mnoz, Currency cenaSDani, Currency sazba, const QString& mj)
{
    // mnoz × cena is in 10^-8; × 100 / (100 + rate) keeps that scale.
    const i128 soucin = i128(mnoz.raw()) * cenaSDani.raw();
    if (soucinMimoRozsah(soucin)) return std::nullopt;
    const i128 delitel = (kSto + sazba.raw()) * Currency::Scale * delitelJednotky(mj);
    // Works from the exact product, not from a rounded unit price: 100 × 10.00 at 21 % gives
    // 826.45, whereas the price 8.264 from CenaProdejeBezDane times 100 would give 826.40.
    return podilVRozsahu(soucin * kSto, delitel, kHaler);
}

std::optional<Currency> CastkaRadkuSDani(Currency mnoz, Currency cena, Currency sazba, const QString& mj)
{
    const i128 soucin = i128(mnoz.raw()) * cena.raw();
    if (soucinMimoRozsah(soucin)) return std::nullopt;
    const i128 delitel = kSto * Currency::Scale * delitelJednotky(mj);
    return podilVRozsahu(soucin * (kSto + sazba.raw()), delitel, kHaler);
}

ZaokrouhleniDPH ZaokrouhleniDPHFirmy(const QString& kodZaokDPH)
{
    const QString k = kodZaokDPH.trimmed();
    if (k == QLatin1String("0")) return {1, Currency::fromRaw(400)};
    if (k == QLatin1String("2")) return {2, Currency()};
    // Applies to any code other than "0" and "2", not just to "1".
    return {1, Currency()};
}

Currency DPHPasma(Currency zaklad, Currency sazba, const ZaokrouhleniDPH& z)
{
    // base × rate is in 10^-8; the move of 0.04 joins it at that scale.
    const i128 soucin = i128(zaklad.raw()) * sazba.raw();
    // The move is multiplied by kSto because the division by kSto follows. With a move of 0.04 and
    // tenths, a base of 100.10 at 21 % has VAT 21.021, moved to 21.061 and rounded to 21.1;
    // without the move it would be 21.0.
    const i128 citatel = soucin + posunOd(zaklad.raw(), z.posun) * kSto;
    return podilVRozsahu(citatel, kSto, krokDesetinnych(z.desetinna)).value_or(Currency());
}

CastkaSDani RozdelHrubouCastkuPasma(Currency castka, Currency sazba, const ZaokrouhleniDPH& z)
{
    const i128 delitel = kSto + sazba.raw();
    if (delitel == 0) return {castka, Currency()};
    // amount × rate is in 10^-8; the move joins it at that scale, times the divisor.
    const i128 soucin = i128(castka.raw()) * sazba.raw();
    // Here the divisor is 100 + rate, so the move is multiplied by that. 121.10 at 21 % holds
    // 21.017 of VAT, moved to 21.057 and rounded to 21.1, which leaves a base of 100.00.
    const i128 citatel = soucin + posunOd(soucin, z.posun) * delitel;
    const Currency dph = podilVRozsahu(citatel, delitel, krokDesetinnych(z.desetinna)).value_or(Currency());
    return {castka - dph, dph};
}

Currency ZaokrouhliCelekDokladu(Currency soucet, const ZaokrouhleniCelku& z)
{
    const Currency s = soucet + z.prirazka;
    // Rounds to steps of 5000 ten-thousandths: 10.25 is 20.5 steps, so 21 steps or 10.50. The
    // number of decimals is ignored in this case.
    if (z.naPul) return podilVRozsahu(s.raw(), 1, Currency::Scale / 2).value_or(s);
    // Zaokrouhli counts the other way, −2 for hundredths, hence the changed sign; the clamp keeps
    // the value within int8_t.
    return Zaokrouhli(int8_t(-std::clamp(z.desetinna, -14, 4)), s);
}

namespace {

bool celeKorunyUhrady(bool cizi, bool pokladni, const QString& formaUhr)
{
    // Used for both the stored and the displayed total, so the two agree on these payments. Cash
    // receipts are left out and follow their own mode.
    const QString f = formaUhr.trimmed();
    return !cizi && !pokladni && (f == QLatin1String("H") || f == QLatin1String("D"));
}

// A card is charged what the document says, to the heller.
const ZaokrouhleniCelku kCelekKartou{2, Currency(), false};

} // namespace

bool ZaplacenoKartou(int kodOZ, const QString& formaUhr)
{
    return kodOZ == 901 || formaUhr.trimmed() == QLatin1String("K");
}

ZaokrouhleniCelku ZaokrouhleniCelkuHlavy(const RezimyCelku& r, bool cizi, bool pokladni, bool karta,
                                         const QString& formaUhr, bool prodej)
{
    // An invoice in CZK paid in cash or on delivery is paid in whole crowns,
    // whatever its mode: the nearest crown, neither upwards nor to halves.
    if (celeKorunyUhrady(cizi, pokladni, formaUhr)) return {0, Currency(), false};
    // A card matters only together with pokladni; an invoice marked as paid by card continues to
    // its mode below.
    if (pokladni && karta) return kCelekKartou;
    // The currency is asked first, so a cash receipt in a foreign currency follows zaFaCelCM.
    const int rezim = cizi ? r.zaFaCelCM : pokladni ? r.zaProdH : r.zaFaCelKC;
    if (rezim == 9) return {0, Currency::fromRaw(4900), false};
    if (rezim == 5 && prodej) return {1, Currency(), true};
    // The mode itself serves as the number of decimals; ZaokrouhliCelekDokladu limits it to four.
    return {rezim, Currency(), false};
}

ZaokrouhleniCelku ZaokrouhleniZobrazenehoCelku(const RezimyCelku& r, bool cizi, bool pokladni, bool karta,
                                               const QString& formaUhr)
{
    // Shown as the head will store it: whole crowns for cash or on delivery.
    if (celeKorunyUhrady(cizi, pokladni, formaUhr)) return {0, Currency(), false};
    if (pokladni && karta) return kCelekKartou;
    int m = pokladni ? r.zaProdH : cizi ? r.zaFaCelCM : r.zaFaCelKC;
    Currency prirazka;
    if (m == 9) {
        m = 0;
        // Mode 9 continues as mode 0 and differs only by the 0.49 added before rounding.
        prirazka = Currency::fromRaw(4900);
    }
    if (m == 0) return {0, prirazka, false};
    if (m == 1) return {1, Currency(), false};
    if (m == 5) return {1, Currency(), true};
    // Unlike in ZaokrouhleniCelkuHlavy, the mode is not taken as a number of decimals: 3 also
    // shows hundredths.
    return {2, Currency(), false};
}

} // namespace doklad
