/*
 * Gives each payroll rounding rule a name over Currency's own rounding; the multiplying functions
 * pass the exact product through mulDiv, so it is rounded once.
 */
#include "payroll/vypocet/zaokrouhleni.h"

namespace mzdy {

namespace {
// Indexed by the number of decimals, each entry is the step in raw units: 2 decimals give 100, or
// 0.01.
constexpr int64_t kMocniny[] = {10000, 1000, 100, 10, 1};
constexpr int64_t kProcent = Currency::Scale * 100;   // a rate in per cent, as ten-thousandths
} // namespace

Currency NahoruNaKoruny(Currency c)
{
    return c.rounded(rounding::UpToCrowns);
}

Currency NahoruProcento(Currency c, Currency procento)
{
    return Currency::mulDiv(c, procento.raw(), kProcent, rounding::UpToCrowns);
}

Currency NahoruPodil(Currency c, int64_t n, int64_t d)
{
    return Currency::mulDiv(c, n, d, rounding::UpToCrowns);
}

Currency NahoruOdSetiny(Currency c)
{
    // Raw 4900 is 0.49: 12.01 becomes 12.50 and so 13, while 12.0099 becomes 12.4999 and so 12.
    return Zaokrouhli(c + Currency::fromRaw(4900), 0);
}

Currency Zaokrouhli(Currency c, int desetinna)
{
    if (desetinna < 0) desetinna = 0;
    if (desetinna > 4) desetinna = 4;
    return c.rounded({Rounding::Mode::HalfAway, kMocniny[desetinna]});
}

Currency Procento(Currency c, Currency procento)
{
    return Currency::mulDiv(c, procento.raw(), kProcent);
}

Currency Podil(Currency c, int64_t n, int64_t d)
{
    return Currency::mulDiv(c, n, d);
}

Currency CelaCast(Currency c)
{
    return c.rounded(rounding::CutToCrowns);
}

} // namespace mzdy
