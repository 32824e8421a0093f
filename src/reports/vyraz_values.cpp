// Numbers and values of the expression language: the values the operators
// and functions answer, exact arithmetic on amounts, the number token of an
// expression and the lenient reading of numbers typed by people.
#include "reports/vyraz_p.h"
#include "platform/format.h"
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// The exact amount of a plain decimal text ("12.5"), when it has at most four decimals.
std::optional<Currency> exactOf(const QString& text)
{
    if (text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('E'))) return std::nullopt;
    return Currency::parse(text);
}

// std::from_chars ignores the locale and takes no leading plus. The pointer check refuses text
// with anything left over behind the number.
bool parseDouble(const QString& text, double& out)
{
    const QByteArray b = text.toLatin1();
    auto r = std::from_chars(b.constData(), b.constData() + b.size(), out);
    return r.ec == std::errc() && r.ptr == b.constData() + b.size() && std::isfinite(out);
}

} // namespace

namespace vyraz_detail {

// ---------------------------------------------------------------- text

QString trimLeft(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i].unicode() <= ' ') ++i;
    return s.mid(i);
}

QString trimRight(const QString& s)
{
    int i = int(s.size());
    while (i > 0 && s[i - 1].unicode() <= ' ') --i;
    return s.left(i);
}

// ---------------------------------------------------------------- values

TCalcType numberValue(double n)
{
    TCalcType v;
    v.T = vtCislo;
    v.N = n;
    v.S = format::floatToStr(n);
    return v;
}

TCalcType amountValue(Currency c)
{
    TCalcType v;
    v.T = vtCislo;
    v.setAmount(c);
    v.S = format::currToStr(c);
    return v;
}

TCalcType intValue(long long i)
{
    // With four decimals, 900000000000000 is stored as 9e18, just under the int64 limit of about
    // 9.22e18. Larger whole numbers are carried as a double.
    if (i > -900000000000000LL && i < 900000000000000LL) return amountValue(Currency::fromInt(i));
    return numberValue(double(i));
}

std::optional<Currency> addExact(std::optional<Currency> a, std::optional<Currency> b, bool subtract)
{
    if (!a || !b) return std::nullopt;
    int64_t r;
    // The sum is checked on the raw integers. On overflow the empty answer makes numeric() fall
    // back to the double result.
    if (subtract ? __builtin_sub_overflow(a->raw(), b->raw(), &r) : __builtin_add_overflow(a->raw(), b->raw(), &r))
        return std::nullopt;
    return Currency::fromRaw(r);
}

// Exact only when the product needs no more than four decimals.
std::optional<Currency> mulExact(std::optional<Currency> a, std::optional<Currency> b)
{
    if (!a || !b) return std::nullopt;
    // Both raw values carry the scale, so it is divided out once: 1.5 * 2.25 is 15000 * 22500 /
    // 10000 = 33750, that is 3.375.
    return Currency::exactMulDiv(*a, b->raw(), Currency::Scale);
}

std::optional<Currency> divExact(std::optional<Currency> a, std::optional<Currency> b)
{
    if (!a || !b || b->raw() == 0) return std::nullopt;
    // Multiplying by the scale first keeps the four decimals: 1 / 4 is 10000 * 10000 / 40000 =
    // 2500, that is 0.25. 1 / 3 has no exact amount and stays a double.
    return Currency::exactMulDiv(*a, Currency::Scale, b->raw());
}

// ---------------------------------------------------------------- number tokens

int lexNumber(const QString& s, int& pos, TCalcType& v)
{
    const int n = int(s.size());
    int p = pos;
    while (p < n && isDigit(s[p])) ++p;
    // Digits behind the point are optional, so "12." is a number too.
    if (p < n && s[p] == QLatin1Char('.')) {
        ++p;
        while (p < n && isDigit(s[p])) ++p;
    }
    bool hasExp = false;
    if (p < n && (s[p] == QLatin1Char('E') || s[p] == QLatin1Char('e'))) {
        hasExp = true;
        ++p;
        if (p < n && (s[p] == QLatin1Char('+') || s[p] == QLatin1Char('-'))) ++p;
        int digits = 0;
        while (p < n && isDigit(s[p])) {
            // A third exponent digit makes the whole token bad, so 1E100 is an error and not 1E10
            // followed by 0.
            if (digits == 2) return exprBadNumber;
            ++p;
            ++digits;
        }
        if (digits == 0) return exprBadNumber;
    }
    // A letter or reference character right behind the number, unless it ends the text.
    if (p < n - 1 && (isLetter(s[p]) || isRefChar(s[p]))) return exprBadNumber;
    const QString text = s.mid(pos, p - pos);
    double d = 0;
    if (!parseDouble(text, d)) return exprBadNumber;
    // Reached only after the checks have passed. On failure pos still points at the first digit,
    // and inSet() then looks for the next comma from there.
    pos = p;
    v = TCalcType();
    v.T = vtCislo;
    v.N = d;
    // The text is kept as written, so 2.50 does not become 2.5.
    v.S = text;
    if (!hasExp) {
        if (auto c = exactOf(text)) v.C = c;
    }
    return exprOk;
}

} // namespace vyraz_detail

// ---------------------------------------------------------------- numbers typed by people

TCalcType readLenientNumber(const QString& input)
{
    using vyraz_detail::isDigit;
    using vyraz_detail::trimLeft;
    using vyraz_detail::trimRight;
    // The answer for empty or unreadable input: an exact zero. The caller cannot tell it from a
    // typed 0.
    TCalcType zero;
    zero.T = vtCislo;
    zero.setAmount(Currency());
    const QChar dec = format::settings().decimalSeparator;
    const QChar thousands = format::settings().thousandSeparator;
    QString s = trimRight(trimLeft(input));
    // Blanks and thousand separators go before the checks, wherever they stand. With a comma as
    // decimal separator, "1 234,5" becomes "1234,5" and reads as 1234.5.
    s.remove(QLatin1Char(' '));
    s.remove(thousands);
    // Either a point or a comma may be typed as the decimal separator. Only the first foreign one
    // is changed; a second one left in the text fails the character check below and gives zero.
    if (dec == QLatin1Char(',')) {
        const qsizetype p = s.indexOf(QLatin1Char('.'));
        if (p >= 0) s[p] = QLatin1Char(',');
    } else if (dec == QLatin1Char('.')) {
        const qsizetype p = s.indexOf(QLatin1Char(','));
        if (p >= 0) s[p] = QLatin1Char('.');
    }
    const int n = int(s.size());
    // An empty text must leave here, because the next line reads the first character.
    if (n == 0) return zero;
    if (!isDigit(s[0]) && s[0] != QLatin1Char('-')) return zero;
    bool seenDec = false, seenExp = false;
    int afterExp = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            if (seenExp) ++afterExp;
        } else if (c == dec) {
            if (seenDec) return zero;
            seenDec = true;
            if (seenExp) ++afterExp;
        } else if (c == QLatin1Char('E') || c == QLatin1Char('e')) {
            if (seenExp) return zero;
            seenExp = true;
        } else if (c == QLatin1Char('-')) {
            const bool digitNext = i + 1 < n && isDigit(s[i + 1]);
            const bool afterLetter = i > 0 && (s[i - 1] == QLatin1Char('E') || s[i - 1] == QLatin1Char('e'));
            // A minus needs a digit behind it and may stand at the start or right behind E: -5 and
            // 1E-3 pass, 5-3 gives zero.
            if (!digitNext || (i != 0 && !afterLetter)) return zero;
        } else {
            return zero;
        }
    }
    // At most two exponent digits, the same limit as in lexNumber().
    if (afterExp > 2) return zero;
    QString plain = s;
    // parseDouble() and Currency::parse() are given a point, whatever separator the settings name.
    plain.replace(dec, QLatin1Char('.'));
    double d = 0;
    if (!parseDouble(plain, d)) return zero;
    TCalcType v;
    v.T = vtCislo;
    v.N = d;
    // Input with an exponent stays a plain double, as it does in lexNumber().
    if (!seenExp) {
        if (auto c = Currency::parse(plain)) v.C = c;
    }
    return v;
}

double PrevedTextNaCislo(const QString& text) { return readLenientNumber(text).N; }
