/*
 * Multiplies, divides, parses and prints amounts held as whole ten-thousandths. Rounded products
 * and quotients are formed in 128 bits and pass through divide, which rounds them once. Callers
 * differ in how they treat a result too large for 64 bits: mulDiv and mulAddDiv hold it at the
 * limit, while the checked forms give nullopt. Checked sums and whole-number products need no
 * rounding and use the compiler's overflow built-ins.
 */
#include "platform/currency.h"
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {
using Wide = __int128;

// num / den rounded by `r` to a multiple of r.step, in ten-thousandths.
Wide divide(Wide num, Wide den, Rounding r)
{
    if (den == 0) throw std::domain_error("Currency: division by zero");
    const Wide step = r.step > 0 ? r.step : 1;
    if (den < 0) { num = -num; den = -den; }
    // With the step in the divisor, one division rounds straight to the target. For 1.5 to crowns,
    // 15000 / 10000 gives q = 1 and rest 5000; twice the rest reaches d, so q becomes 2 and the
    // result 20000.
    const Wide d = den * step;
    const bool neg = num < 0;
    const Wide a = neg ? -num : num;
    Wide q = a / d;
    const Wide rest = a % d;
    // q and rest belong to the magnitude, so Up may add only to positive values and Down only to
    // negative ones: -1.5 to crowns gives -1 with Up and -2 with Down.
    switch (r.mode) {
    case Rounding::Mode::HalfAway: if (rest * 2 >= d) ++q; break;
    case Rounding::Mode::Up: if (rest != 0 && !neg) ++q; break;
    case Rounding::Mode::Down: if (rest != 0 && neg) ++q; break;
    case Rounding::Mode::Cut: break;
    }
    return (neg ? -q : q) * step;
}

bool inRange(Wide v) { return v <= INT64_MAX && v >= INT64_MIN; }

Currency clamp(Wide v)
{
    if (v > INT64_MAX) return Currency::fromRaw(INT64_MAX);
    if (v < INT64_MIN) return Currency::fromRaw(INT64_MIN);
    return Currency::fromRaw(int64_t(v));
}

int64_t divRound(Wide num, Wide den) { return int64_t(divide(num, den, rounding::HalfAway)); }
}

Currency Currency::mulDiv(Currency a, int64_t num, int64_t den, Rounding r)
{
    return clamp(divide(Wide(a.v_) * num, den, r));
}

Currency Currency::mulAddDiv(Currency a, int64_t na, Currency b, int64_t nb, int64_t den, Rounding r)
{
    return clamp(divide(Wide(a.v_) * na + Wide(b.v_) * nb, den, r));
}

std::optional<Currency> Currency::checkedMulDiv(Currency a, int64_t num, int64_t den, Rounding r)
{
    // Tested first because divide would throw on zero.
    if (den == 0) return std::nullopt;
    const Wide q = divide(Wide(a.v_) * num, den, r);
    if (!inRange(q)) return std::nullopt;
    return fromRaw(int64_t(q));
}

std::optional<Currency> Currency::exactMulDiv(Currency a, int64_t num, int64_t den)
{
    if (den == 0) return std::nullopt;
    const Wide n = Wide(a.v_) * num;
    // 1.0000 × 1 / 4 leaves no remainder and gives 2500; 1.0000 × 1 / 3 leaves 1 and gives
    // nullopt.
    if (n % den != 0) return std::nullopt;
    const Wide q = n / den;
    if (!inRange(q)) return std::nullopt;
    return fromRaw(int64_t(q));
}

std::optional<Currency> Currency::checkedAdd(Currency a, Currency b)
{
    int64_t r;
    if (__builtin_add_overflow(a.v_, b.v_, &r)) return std::nullopt;
    return fromRaw(r);
}

std::optional<Currency> Currency::checkedSub(Currency a, Currency b)
{
    int64_t r;
    if (__builtin_sub_overflow(a.v_, b.v_, &r)) return std::nullopt;
    return fromRaw(r);
}

std::optional<Currency> Currency::checkedMul(Currency a, Currency b, Rounding r)
{
    // Both raw values carry the factor 10000, so one of the two is divided out: 1.5 × 2 is 15000 ×
    // 20000 / 10000 = 30000.
    return checkedMulDiv(a, b.v_, Scale, r);
}

std::optional<Currency> Currency::checkedMul(Currency a, int64_t k)
{
    int64_t r;
    if (__builtin_mul_overflow(a.v_, k, &r)) return std::nullopt;
    return fromRaw(r);
}

Currency Currency::fromDouble(double d)
{
    return fromRaw(int64_t(std::llround(d * Scale)));
}

std::optional<Currency> Currency::parse(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    if (s.isEmpty()) return std::nullopt;
    bool neg = false;
    int i = 0;
    if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) { neg = s[0] == QLatin1Char('-'); ++i; }
    int64_t whole = 0, frac = 0;
    int fracDigits = 0, wholeDigits = 0;
    bool inFrac = false;
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (inFrac) return std::nullopt;
            inFrac = true;
            continue;
        }
        if (!c.isDigit()) return std::nullopt;
        int d = c.digitValue();
        if (inFrac) {
            if (++fracDigits > 4) return std::nullopt;
            frac = frac * 10 + d;
        } else {
            // Fourteen whole digits and four decimals stay below 10^18, so raw cannot overflow.
            // Leading zeros count as digits.
            if (++wholeDigits > 14) return std::nullopt;
            whole = whole * 10 + d;
        }
    }
    // Rejects a lone sign or separator; ".5" and "5." pass.
    if (wholeDigits == 0 && fracDigits == 0) return std::nullopt;
    // Pads to four decimals: "-0,25" has frac 25, which becomes 2500, and raw is -2500.
    for (int k = fracDigits; k < 4; ++k) frac *= 10;
    int64_t raw = whole * Scale + frac;
    return fromRaw(neg ? -raw : raw);
}

QString Currency::toString() const { return toString(4); }

QString Currency::toString(int decimals, QChar separator) const
{
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    int64_t div = 1;
    for (int k = decimals; k < 4; ++k) div *= 10;
    // Rounding comes before the split into digits, so a carry reaches the whole part: 12.996 to
    // two decimals is 129960 / 100 = 1300, printed as 13.00.
    int64_t r = divRound(v_, div);
    // The sign is taken after rounding, so -0.004 to two decimals prints as 0.00 without a minus.
    bool neg = r < 0;
    uint64_t a = neg ? uint64_t(-r) : uint64_t(r);
    int64_t p = 1;
    for (int k = 0; k < decimals; ++k) p *= 10;
    QString out = QString::number(a / p);
    if (decimals > 0)
        out += separator + QString::number(a % p).rightJustified(decimals, QLatin1Char('0'));
    return neg ? QLatin1Char('-') + out : out;
}

Currency Currency::operator*(Currency o) const
{
    return fromRaw(divRound(__int128(v_) * o.v_, Scale));
}

Currency Currency::operator/(Currency o) const
{
    // The extra Scale makes up for the one that cancels in the quotient: 1 / 3 is 10000 × 10000 /
    // 30000, rounded to 3333.
    return fromRaw(divRound(__int128(v_) * Scale, o.v_));
}
