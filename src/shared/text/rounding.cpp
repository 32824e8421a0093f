#include "shared/text/rounding.h"
#include <cmath>
#include "shared/records/ts001.h"

Currency Zaokrouhli(int8_t n, Currency castka)
{
    if (n < -4) n = -4;
    if (n > 14) return Currency();
    // The step of 10^n in ten-thousandths; the exact quotient rounded once,
    // halves away from zero: a quotient first cut to four decimals would take
    // 2 499,95 to thousands as 2,5000 and then 3. Rounding the largest amounts
    // up can leave the Currency range; they stay at its edge.
    int64_t step = 1;
    for (int k = -4; k < n; ++k) step *= 10;
    return castka.rounded({Rounding::Mode::HalfAway, step});
}

double ZaokrouhliCislo(int8_t n, double x)
{
    const double p = std::pow(10.0, double(n));
    return std::nearbyint(x / p) * p;
}

Currency ZaokrouhliCenu(Currency castka, Currency t0, Currency t1, Currency t2)
{
    int8_t n;
    if (castka > t0) n = 0;
    else if (castka > t1) n = -1;
    else if (castka > t2) n = -2;
    else n = -3;
    return Zaokrouhli(n, castka);
}

Currency ZaokrouhliCenu(Currency castka)
{
    return ZaokrouhliCenu(castka, TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2);
}

Currency ZaokrouhliNaPul(Currency castka)
{
    const Currency r = Zaokrouhli(-1, castka);
    const int64_t raw = r.raw();
    const int64_t whole = raw / Currency::Scale * Currency::Scale;          // towards zero
    const int64_t tenths = (raw < 0 ? -raw : raw) % Currency::Scale / 1000;  // the tenths digit, 0 to 9
    const int64_t sign = castka < Currency() ? -1 : 1;
    int64_t out = whole;
    if (tenths >= 8) out += sign * Currency::Scale;
    else if (tenths >= 3) out += sign * Currency::Scale / 2;
    return Currency::fromRaw(out);
}
