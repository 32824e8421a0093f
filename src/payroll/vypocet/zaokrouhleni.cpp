#include "payroll/vypocet/zaokrouhleni.h"

namespace mzdy {

namespace {

using i128 = __int128;

// Ceiling of a / b for b > 0.
i128 stropPodilu(i128 a, i128 b)
{
    i128 q = a / b;
    if (a % b != 0 && a > 0) ++q;
    return q;
}
// a / b for b > 0, halves away from zero.
i128 zaokrouhlenyPodil(i128 a, i128 b)
{
    const i128 abs = a < 0 ? -a : a;
    const i128 q = (abs * 2 + b) / (b * 2);
    return a < 0 ? -q : q;
}
constexpr int64_t kMocniny[] = {10000, 1000, 100, 10, 1};

} // namespace

Currency NahoruNaKoruny(Currency c)
{
    return Currency::fromInt(int64_t(stropPodilu(c.raw(), Currency::Scale)));
}

Currency NahoruProcento(Currency c, Currency procento)
{
    // raw × raw is in 1e-8 crowns; a per cent more makes 1e-10
    return Currency::fromInt(int64_t(stropPodilu(i128(c.raw()) * procento.raw(), i128(Currency::Scale) * Currency::Scale * 100)));
}

Currency NahoruPodil(Currency c, int64_t n, int64_t d)
{
    return Currency::fromInt(int64_t(stropPodilu(i128(c.raw()) * n, i128(d) * Currency::Scale)));
}

Currency NahoruOdSetiny(Currency c)
{
    return Zaokrouhli(c + Currency::fromRaw(4900), 0);
}

Currency Zaokrouhli(Currency c, int desetinna)
{
    if (desetinna < 0) desetinna = 0;
    if (desetinna > 4) desetinna = 4;
    const int64_t krok = kMocniny[desetinna];
    return Currency::fromRaw(int64_t(zaokrouhlenyPodil(c.raw(), krok)) * krok);
}

Currency Procento(Currency c, Currency procento)
{
    return Currency::fromRaw(int64_t(zaokrouhlenyPodil(i128(c.raw()) * procento.raw(), i128(Currency::Scale) * 100)));
}

Currency Podil(Currency c, int64_t n, int64_t d)
{
    return Currency::fromRaw(int64_t(zaokrouhlenyPodil(i128(c.raw()) * n, d)));
}

Currency CelaCast(Currency c)
{
    return Currency::fromRaw(c.raw() / Currency::Scale * Currency::Scale);
}

} // namespace mzdy
