/*
 * Derives the settlement coefficient and the new deduction from the year's sums in one step,
 * without state; the caller must handle an empty result, for which TextBezPlneni holds the
 * message.
 */
#include "accounting/dph/vyporkoef.h"
#include "shared/text/rounding.h"

namespace dph {

std::optional<VyporadaciKoeficient> VypocetKoeficientu(const SouctyKoeficientu& s)
{
    VyporadaciKoeficient k;
    k.narOdpUp = s.narokOdp - s.nezapNar;
    k.bezNarUp = s.bezNaroku - s.nezapBez;
    k.celkemUp = k.narOdpUp + k.bezNarUp;
    if (k.celkemUp.isZero()) return std::nullopt;
    // a fraction kept to four decimals (ten-thousandths are the amount's own)
    k.koefVyp = Currency::mulDiv(k.narOdpUp, Currency::Scale, k.celkemUp.raw());
    // any part of a hundredth counts as a whole one
    k.koefZaokr = Zaokrouhli(-2, k.koefVyp + Currency::fromRaw(49));
    k.koefUprav = k.koefZaokr;
    const Currency nula, jedna = Currency::fromInt(1);
    // One-sided supplies overrule the rounded fraction, also when the other side falls below zero.
    // Of two-sided ones, 900 against 100 stays 0.90, while 950 against 50 reaches 0.95 and becomes
    // 1.
    if (k.bezNarUp > nula && k.narOdpUp <= nula) k.koefUprav = nula;
    if (k.bezNarUp <= nula && k.narOdpUp >= nula) k.koefUprav = jedna;
    if (k.koefUprav >= Currency::fromRaw(9500)) k.koefUprav = jedna;
    k.vyporKoef = Currency::mulDiv(k.koefUprav, 100, 1);
    k.novyOdp = Zaokrouhli(0, Currency::mulDiv(s.soucet46, k.koefUprav.raw(), Currency::Scale));
    k.rozdilVyp = k.novyOdp - s.soucet52;
    return k;
}

QString TextBezPlneni()
{
    return QString::fromUtf8("Součet plnění pro výpočet koeficientu je nulový - koeficient nelze vypočítat !");
}

} // namespace dph
