// Numbers: the decimal digits of a double or an amount, the general and
// styled forms, number masks and the strict reading of a number.
#include "platform/format.h"
#include "platform/currency.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace format {

// ---------------------------------------------------------------- decimal digits

namespace {

// A number as its decimal digits: value = 0.d1d2d3… × 10^exp. No leading or
// trailing zeros in `d`; an empty `d` is zero.
struct Dec {
    bool neg = false;
    std::string d;
    int exp = 0;
    bool special = false;   // NaN or infinity; `d` then holds the text
    bool zero() const { return d.empty(); }
};

void stripTrailing(Dec& x)
{
    while (!x.d.empty() && x.d.back() == '0') x.d.pop_back();
    if (x.d.empty()) { x.exp = 0; x.neg = false; }
}

Dec fromDouble(double v)
{
    Dec r;
    if (std::isnan(v)) { r.special = true; r.d = "NAN"; return r; }
    if (std::isinf(v)) { r.special = true; r.neg = v < 0; r.d = "INF"; return r; }
    if (v == 0) return r;
    r.neg = v < 0;
    // 18 significant digits: the double's value as an 80-bit float would show it.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    std::string s(buf, res.ptr);
    size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') r.d += s[i];
    r.exp = std::stoi(s.substr(e + 1)) + 1;
    stripTrailing(r);
    return r;
}

Dec fromCurrency(Currency c)
{
    Dec r;
    int64_t raw = c.raw();
    r.neg = raw < 0;
    uint64_t a = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    if (a == 0) return Dec{};
    r.d = std::to_string(a);
    r.exp = int(r.d.size()) - 4;
    stripTrailing(r);
    return r;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundKeep(Dec& x, int keep)
{
    if (x.special || keep >= int(x.d.size())) return;
    if (keep < 0) { x = Dec{}; return; }
    bool up = x.d[size_t(keep)] >= '5';
    x.d.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && x.d[size_t(i)] == '9') { x.d[size_t(i)] = '0'; --i; }
        if (i < 0) {
            x.d.insert(x.d.begin(), '1');
            ++x.exp;
        } else {
            ++x.d[size_t(i)];
        }
    }
    stripTrailing(x);
}

void roundDecimals(Dec& x, int decimals) { roundKeep(x, x.exp + decimals); }
void roundSignificant(Dec& x, int digits) { roundKeep(x, digits); }

char digitAt(const Dec& x, int i) { return i >= 0 && i < int(x.d.size()) ? x.d[size_t(i)] : '0'; }

// Integer digits without leading zeros ("" for a value below 1).
std::string intDigits(const Dec& x)
{
    std::string s;
    for (int i = 0; i < x.exp; ++i) s += digitAt(x, i);
    return s;
}

std::string fracDigits(const Dec& x, int n)
{
    std::string s;
    for (int k = 0; k < n; ++k) s += digitAt(x, x.exp + k);
    return s;
}

QString grouped(const std::string& ints, bool group)
{
    const Settings& st = settings();
    QString out;
    const int n = int(ints.size());
    for (int i = 0; i < n; ++i) {
        out += QLatin1Char(ints[size_t(i)]);
        int rest = n - 1 - i;
        if (group && rest > 0 && rest % 3 == 0) out += st.thousandSeparator;
    }
    return out;
}

QString expText(int e, bool alwaysSign, int minDigits)
{
    QString s = QString::number(std::abs(e)).rightJustified(std::clamp(minDigits, 0, 4), QLatin1Char('0'));
    if (e < 0) return QLatin1Char('-') + s;
    return alwaysSign ? QLatin1Char('+') + s : s;
}

QString specialText(const Dec& x) { return x.neg ? QStringLiteral("-INF") : QString::fromLatin1(x.d.c_str()); }

// Scientific form with the mantissa's trailing zeros dropped ("1,5E20").
QString generalScientific(const Dec& x, int expDigits)
{
    const Settings& st = settings();
    QString s;
    s += QLatin1Char(x.d[0]);
    if (x.d.size() > 1) {
        s += st.decimalSeparator;
        s += QString::fromLatin1(x.d.c_str() + 1);
    }
    s += QLatin1Char('E') + expText(x.exp - 1, false, expDigits);
    return x.neg ? QLatin1Char('-') + s : s;
}

QString general(Dec x, int precision, int expDigits)
{
    if (x.special) return specialText(x);
    roundSignificant(x, std::clamp(precision, 1, 18));
    if (x.zero()) return QStringLiteral("0");
    if (x.exp > precision || x.exp < -3) return generalScientific(x, expDigits);
    std::string ints = intDigits(x);
    QString s = ints.empty() ? QStringLiteral("0") : QString::fromLatin1(ints.c_str());
    std::string fr;
    if (x.exp > 0) fr = x.exp < int(x.d.size()) ? x.d.substr(size_t(x.exp)) : std::string();
    else fr = std::string(size_t(-x.exp), '0') + x.d;
    if (!fr.empty()) s += settings().decimalSeparator + QString::fromLatin1(fr.c_str());
    return x.neg ? QLatin1Char('-') + s : s;
}

QString exponent(Dec x, int precision, int digits)
{
    if (x.special) return specialText(x);
    precision = std::clamp(precision, 1, 18);
    roundSignificant(x, precision);
    QString s;
    s += QLatin1Char(x.zero() ? '0' : x.d[0]);
    if (precision > 1) {
        s += settings().decimalSeparator;
        for (int i = 1; i < precision; ++i) s += QLatin1Char(digitAt(x, i));
    }
    s += QLatin1Char('E') + expText(x.zero() ? 0 : x.exp - 1, true, digits);
    return x.neg ? QLatin1Char('-') + s : s;
}

QString currencyPlace(const QString& num, bool neg)
{
    const Settings& st = settings();
    const QString& c = st.currencyString;
    if (!neg) {
        switch (st.currencyFormat) {
        case 0: return c + num;
        case 1: return num + c;
        case 2: return c + QLatin1Char(' ') + num;
        default: return num + QLatin1Char(' ') + c;
        }
    }
    const QString m = QStringLiteral("-");
    switch (st.negCurrFormat) {
    case 0: return QLatin1Char('(') + c + num + QLatin1Char(')');
    case 1: return m + c + num;
    case 2: return c + m + num;
    case 3: return c + num + m;
    case 4: return QLatin1Char('(') + num + c + QLatin1Char(')');
    case 5: return m + num + c;
    case 6: return num + m + c;
    case 7: return num + c + m;
    case 9: return m + c + QLatin1Char(' ') + num;
    case 10: return num + QLatin1Char(' ') + c + m;
    case 11: return c + QLatin1Char(' ') + num + m;
    case 12: return c + QLatin1Char(' ') + m + num;
    case 13: return num + m + QLatin1Char(' ') + c;
    case 14: return QStringLiteral("(") + c + QLatin1Char(' ') + num + QLatin1Char(')');
    case 15: return QLatin1Char('(') + num + QLatin1Char(' ') + c + QLatin1Char(')');
    default: return m + num + QLatin1Char(' ') + c;
    }
}

QString styled(Dec x, FloatFormat style, int precision, int digits)
{
    precision = std::clamp(precision, 2, 18);
    switch (style) {
    case FloatFormat::General: return general(x, precision, std::clamp(digits, 0, 4));
    case FloatFormat::Exponent: return exponent(x, precision, std::clamp(digits, 0, 4));
    default: break;
    }
    if (x.special) return specialText(x);
    digits = std::clamp(digits, 0, 18);
    roundSignificant(x, precision);
    if (x.exp > precision) return generalScientific(x, 0);
    roundDecimals(x, digits);
    const bool group = style != FloatFormat::Fixed;
    std::string ints = intDigits(x);
    if (ints.empty()) ints = "0";
    QString num = grouped(ints, group);
    if (digits > 0) num += settings().decimalSeparator + QString::fromLatin1(fracDigits(x, digits).c_str());
    if (style == FloatFormat::Currency) return currencyPlace(num, x.neg);
    return x.neg ? QLatin1Char('-') + num : num;
}

// ---------------------------------------------------------------- number masks

struct MaskToken {
    enum Kind { Literal, IntDigit, Point, FracDigit, Exp } kind;
    QString text;      // literal text; for Exp the letter
    bool expPlus = false;
};

struct Mask {
    std::vector<MaskToken> tokens;
    int intPlaces = 0, intZeros = 0;    // placeholders before the point; digits always written
    int fracPlaces = 0, fracZeros = 0;  // placeholders after the point; decimals always written
    bool thousands = false;
    bool scientific = false;
    int expDigits = 0;
};

QStringList splitSections(const QString& mask)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) { quote = c; cur += c; continue; }
        if (c == QLatin1Char(';')) { out << cur; cur.clear(); continue; }
        cur += c;
    }
    out << cur;
    return out;
}

Mask parseMask(const QString& section)
{
    Mask m;
    bool afterPoint = false;
    int firstIntZero = -1;
    const int n = int(section.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = section.indexOf(c, i + 1);
            if (j < 0) j = n;
            m.tokens.push_back({MaskToken::Literal, section.mid(i + 1, j - i - 1)});
            i = j;
            continue;
        }
        if (m.scientific) {  // after the exponent only literals
            if (c != QLatin1Char('0') && c != QLatin1Char('#') && c != QLatin1Char(',') && c != QLatin1Char('.'))
                m.tokens.push_back({MaskToken::Literal, QString(c)});
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++m.fracPlaces;
                if (c == QLatin1Char('0')) m.fracZeros = m.fracPlaces;
                m.tokens.push_back({MaskToken::FracDigit, {}});
            } else {
                if (c == QLatin1Char('0') && firstIntZero < 0) firstIntZero = m.intPlaces;
                ++m.intPlaces;
                m.tokens.push_back({MaskToken::IntDigit, {}});
            }
            continue;
        }
        if (c == QLatin1Char('.')) {
            if (!afterPoint) {
                afterPoint = true;
                m.tokens.push_back({MaskToken::Point, {}});
            }
            continue;
        }
        if (c == QLatin1Char(',')) { m.thousands = true; continue; }
        if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < n
            && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            m.scientific = true;
            MaskToken t{MaskToken::Exp, QString(c)};
            t.expPlus = section[i + 1] == QLatin1Char('+');
            i += 2;
            while (i < n && section[i] == QLatin1Char('0')) { ++m.expDigits; ++i; }
            --i;
            m.expDigits = std::min(m.expDigits, 4);
            m.tokens.push_back(t);
            continue;
        }
        m.tokens.push_back({MaskToken::Literal, QString(c)});
    }
    m.intZeros = firstIntZero < 0 ? 0 : m.intPlaces - firstIntZero;
    return m;
}

// Rounds the value for a mask and tells whether it became zero.
Dec roundForMask(Dec x, const Mask& m, int& exponentOut)
{
    exponentOut = 0;
    if (m.scientific) {
        int places = m.intPlaces + m.fracPlaces;
        if (places < 1) places = 1;
        roundSignificant(x, std::min(places, 18));
        if (!x.zero()) {
            const int ip = std::max(m.intPlaces, 1);
            exponentOut = x.exp - ip;
            x.exp = ip;
        }
    } else {
        roundDecimals(x, m.fracPlaces);
    }
    return x;
}

QString applyMask(const Dec& x, const Mask& m, int exponentValue, bool writeMinus)
{
    const Settings& st = settings();
    std::string ints = intDigits(x);
    if (int(ints.size()) < m.intZeros) ints.insert(0, size_t(m.intZeros - int(ints.size())), '0');
    std::string fr = fracDigits(x, m.fracPlaces);
    while (int(fr.size()) > m.fracZeros && !fr.empty() && fr.back() == '0') fr.pop_back();

    const int P = m.intPlaces;
    const int L = int(ints.size());
    QString out;
    bool intsWritten = false;
    auto writeDigit = [&](int j) {
        out += QLatin1Char(ints[size_t(j)]);
        int rest = L - 1 - j;
        if (m.thousands && rest > 0 && rest % 3 == 0) out += st.thousandSeparator;
    };
    auto writeAllInts = [&]() {
        for (int j = 0; j < L; ++j) writeDigit(j);
        intsWritten = true;
    };
    int intIndex = 0, fracIndex = 0;
    for (const MaskToken& t : m.tokens) {
        switch (t.kind) {
        case MaskToken::Literal: out += t.text; break;
        case MaskToken::IntDigit: {
            const int i = intIndex++;
            if (i == 0 && L > P) {
                for (int j = 0; j <= L - P; ++j) writeDigit(j);
            } else {
                int j = i - (P - L);
                if (j >= 0) writeDigit(j);
            }
            intsWritten = true;
            break;
        }
        case MaskToken::Point:
            if (!intsWritten) writeAllInts();
            if (!fr.empty()) out += st.decimalSeparator;
            break;
        case MaskToken::FracDigit: {
            const int k = fracIndex++;
            if (!intsWritten) writeAllInts();
            if (k < int(fr.size())) out += QLatin1Char(fr[size_t(k)]);
            break;
        }
        case MaskToken::Exp:
            if (!intsWritten) writeAllInts();
            out += t.text + expText(exponentValue, t.expPlus, m.expDigits);
            break;
        }
    }
    return writeMinus ? QLatin1Char('-') + out : out;
}

QString formatDec(const QString& mask, const Dec& value, int generalPrecision)
{
    if (value.special) return specialText(value);
    const QStringList sections = splitSections(mask);
    if (mask.isEmpty() || (sections.size() == 1 && sections[0].isEmpty()))
        return general(value, generalPrecision, 0);
    int which = 0;
    if (value.neg && sections.size() > 1 && !sections[1].isEmpty()) which = 1;
    Mask m = parseMask(sections[which]);
    int e = 0;
    Dec r = roundForMask(value, m, e);
    if (r.zero() && sections.size() > 2 && !sections[2].isEmpty()) {
        Mask z = parseMask(sections[2]);
        int ze = 0;
        Dec rz = roundForMask(Dec{}, z, ze);
        return applyMask(rz, z, ze, false);
    }
    const bool minus = which == 0 && value.neg && !r.zero();
    return applyMask(r, m, e, minus);
}

} // namespace

QString formatFloat(const QString& mask, double value) { return formatDec(mask, fromDouble(value), 15); }
QString formatCurrency(const QString& mask, Currency value) { return formatDec(mask, fromCurrency(value), 19); }
QString floatToStr(double value) { return general(fromDouble(value), 15, 0); }
QString currToStr(Currency value) { return general(fromCurrency(value), 19, 0); }

QString floatToStrF(double value, FloatFormat style, int precision, int digits)
{
    return styled(fromDouble(value), style, precision, digits);
}

QString currToStrF(Currency value, FloatFormat style, int precision, int digits)
{
    return styled(fromCurrency(value), style, precision, digits);
}

std::optional<double> strToFloat(const QString& text)
{
    const Settings& st = settings();
    QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // Only the program's decimal separator counts; a '.' is refused when it is ','.
    QString c;
    c.reserve(s.size());
    for (QChar ch : s) {
        if (ch == st.decimalSeparator) c += QLatin1Char('.');
        else if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) return std::nullopt;
        else if (ch.unicode() > 127) return std::nullopt;
        else c += ch;
    }
    const QByteArray b = c.toLatin1();
    // Digits, one point, an exponent with optional sign: nothing else.
    int i = 0;
    const int n = int(b.size());
    if (i < n && (b[i] == '-' || b[i] == '+')) ++i;
    int digits = 0;
    while (i < n && b[i] >= '0' && b[i] <= '9') { ++i; ++digits; }
    if (i < n && b[i] == '.') {
        ++i;
        while (i < n && b[i] >= '0' && b[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (b[i] == 'e' || b[i] == 'E')) {
        ++i;
        if (i < n && (b[i] == '-' || b[i] == '+')) ++i;
        int ed = 0;
        while (i < n && b[i] >= '0' && b[i] <= '9') { ++i; ++ed; }
        if (ed == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString formatN(Currency value, int width, int digits)
{
    return currToStrF(value, FloatFormat::Number, 18, digits).rightJustified(width);
}

} // namespace format
