#include "platform/currency.h"
#include <cmath>
#include <stdexcept>

namespace {
// Divides with rounding half away from zero on a 128-bit intermediate.
int64_t divRound(__int128 num, __int128 den)
{
    if (den == 0) throw std::domain_error("Currency: division by zero");
    bool neg = (num < 0) != (den < 0);
    __int128 a = num < 0 ? -num : num;
    __int128 b = den < 0 ? -den : den;
    __int128 q = a / b, r = a % b;
    if (r * 2 >= b) ++q;
    return int64_t(neg ? -q : q);
}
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
            if (++wholeDigits > 14) return std::nullopt;
            whole = whole * 10 + d;
        }
    }
    if (wholeDigits == 0 && fracDigits == 0) return std::nullopt;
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
    int64_t r = divRound(v_, div);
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
    return fromRaw(divRound(__int128(v_) * Scale, o.v_));
}
