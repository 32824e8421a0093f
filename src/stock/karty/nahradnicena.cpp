#include "stock/karty/nahradnicena.h"

namespace stock {

namespace {

// PCENA × 100 / (100 + procPrir) in whole hundredths, halves away from zero,
// computed from the exact quotient: rounding a quotient already rounded to ten-
// thousandths could turn 1.23499 into 1.2350 and then into 1.24.
Currency bezPrirazky(Currency pcena, Currency jmenovatel)
{
    const __int128 citatel = __int128(pcena.raw()) * 10000;   // hundredths of the result × jmenovatel.raw()
    const __int128 d = jmenovatel.raw();
    __int128 q = citatel / d;
    const __int128 zbytek = citatel % d;
    if (zbytek != 0 && 2 * (zbytek < 0 ? -zbytek : zbytek) >= (d < 0 ? -d : d)) q += ((citatel < 0) != (d < 0)) ? -1 : 1;
    return Currency::fromRaw(int64_t(q) * 100);
}

} // namespace

Currency NahradniCenaKarty(const CenyKarty& k, bool sPrirazkou, Currency procPrir)
{
    const Currency nula;
    if (k.zust != nula) {
        const Currency prumer = k.kzust / k.zust;
        if (prumer != nula) return prumer;
    }
    for (const Currency c : {k.cena, k.cenaPolozky, k.poslPrumC})
        if (c != nula) return c;
    if (!sPrirazkou || k.pcena == nula) return nula;
    const Currency jmenovatel = Currency::fromInt(100) + procPrir;
    // A markup of -100 % or less leaves nothing to divide by: the selling price stands.
    if (jmenovatel <= nula) return bezPrirazky(k.pcena, Currency::fromInt(100));
    return bezPrirazky(k.pcena, jmenovatel);
}

} // namespace stock
