// The built-in functions of the expression language: their names and
// argument counts, the designer's insertion patterns and their evaluation
// on the arguments the evaluator has stacked.
#include "reports/vyraz_p.h"
#include "platform/format.h"
#include "reports/cp1250.h"
#include <QDateTime>
#include <numbers>

namespace {

// The function numbers, in the order of the table.
enum Fn {
    fABS = 1, fINT, fSGN, fMAX, fMIN, fIIF, fLEFT, fRIGHT, fSUBSTR, fUPPER, fLOWER, fLTRIM, fRTRIM, fALLTRIM,
    fFORMAT, fSIN, fCOS, fTAN, fCOTG, fEXP, fLOG, fASIN, fACOS, fATAN, fACOTG, fCHR, fORD, fLENGTH, fPOS,
    fISNULL, fYEAR, fMONTH, fDAY, fHOUR, fMINUTE, fSECOND, fFORMATDT, fSTRTONUM, fNUMTOSTR, fROUND, fEXROUND,
    fSTRTODA, fSTRTODT
};

} // namespace

namespace vyraz_detail {

const FnDef kFunctions[ExprFunctionCount] = {
    {"ABS", 0},     {"INT", 0},    {"SGN", 0},     {"MAX", 1},      {"MIN", 1},      {"IIF", 2},
    {"LEFT", 1},    {"RIGHT", 1},  {"SUBSTR", 2},  {"UPPER", 0},    {"LOWER", 0},    {"LTRIM", 0},
    {"RTRIM", 0},   {"ALLTRIM", 0}, {"FORMAT", 1}, {"SIN", 0},      {"COS", 0},      {"TAN", 0},
    {"COTG", 0},    {"EXP", 0},    {"LOG", 0},     {"ASIN", 0},     {"ACOS", 0},     {"ATAN", 0},
    {"ACOTG", 0},   {"CHR", 0},    {"ORD", 0},     {"LENGTH", 0},   {"POS", 1},      {"ISNULL", 0},
    {"YEAR", 0},    {"MONTH", 0},  {"DAY", 0},     {"HOUR", 0},     {"MINUTE", 0},   {"SECOND", 0},
    {"FORMATDT", 1}, {"STRTONUM", 0}, {"NUMTOSTR", 0}, {"ROUND", 0}, {"EXROUND", 1}, {"STRTODA", 0},
    {"STRTODT", 0},
};

int functionNumber(const QString& upperWord)
{
    for (int i = 0; i < ExprFunctionCount; ++i)
        if (upperWord == QLatin1String(kFunctions[i].name)) return i + 1;
    return 0;
}

namespace {

// How the value a function made goes on: marked unknown when any argument
// was, kept as the function left it, refused as outside the function's
// domain, or not a function of this family.
enum class Outcome { MarkNull, AsIs, Domain, NotMine };

TCalcType textValue(const QString& s, double n)
{
    TCalcType v;
    v.T = vtRetez;
    v.S = s;
    v.N = n;
    return v;
}

bool dateOfValue(const TCalcType& v, QDateTime& dt)
{
    auto r = format::numberToDateTime(v.N);
    if (!r) return false;
    dt = *r;
    return true;
}

// Banker's rounding to a whole number, exact on amounts.
TCalcType roundValue(const TCalcType& b)
{
    TCalcType r;
    if (b.C) {
        const int64_t raw = b.C->raw();
        int64_t q = raw / Currency::Scale, rem = raw % Currency::Scale;
        const int64_t twice = 2 * (rem < 0 ? -rem : rem);
        if (twice > Currency::Scale || (twice == Currency::Scale && (q % 2 != 0))) q += raw < 0 ? -1 : 1;
        r = intValue(q);
    } else {
        r = numberValue(std::nearbyint(b.N));
    }
    r.U = b.U;
    return r;
}

// The fraction of `b` rounded up to a multiple of the step `c` (a negative
// step counts down from the next whole number).
TCalcType exRoundValue(const TCalcType& b, const TCalcType& c)
{
    if (c.N == 0) return numeric(b.N, b.C);
    if (b.C && c.C) {
        // Exactly on ten-thousandths: amounts rounded to a step of 0.50 and the like.
        const int64_t raw = b.C->raw();
        const int64_t whole = raw / Currency::Scale * Currency::Scale;
        const int64_t frac = raw - whole;
        const int64_t step = c.C->raw();
        int64_t nf;
        if (step > 0) {
            const int64_t k = frac <= 0 ? 0 : (frac + step - 1) / step;
            nf = k * step;
        } else {
            const int64_t as = -step;
            const int64_t gap = Currency::Scale - frac;  // 1 − frac, above 0
            const int64_t k = gap <= 0 ? 0 : (gap + as - 1) / as;
            nf = Currency::Scale - k * as;
        }
        auto sum = addExact(Currency::fromRaw(whole), Currency::fromRaw(nf), false);
        if (sum) return amountValue(*sum);
    }
    const double whole = std::trunc(b.N);
    const double frac = b.N - whole;
    const double step = c.N;
    constexpr double eps = 1e-9;
    double nf;
    if (step > 0) {
        const double k = frac <= 0 ? 0 : std::max(0.0, std::ceil(frac / step - eps));
        nf = k * step;
    } else {
        const double as = -step;
        const double k = std::max(0.0, std::ceil((1 - frac) / as - eps));
        nf = 1 - k * as;
    }
    return numberValue(whole + nf);
}

// The trigonometric and exponential functions of one number.
Outcome analyticFunction(int fn, const TCalcType& b, TCalcType& r)
{
    switch (fn) {
    case fSIN: r = numberValue(std::sin(b.N)); break;
    case fCOS: r = numberValue(std::cos(b.N)); break;
    case fTAN: {
        const double cs = std::cos(b.N);
        if (cs == 0) return Outcome::Domain;
        r = numberValue(std::sin(b.N) / cs);
        break;
    }
    case fCOTG: {
        const double sn = std::sin(b.N);
        if (sn == 0) return Outcome::Domain;
        r = numberValue(std::cos(b.N) / sn);
        break;
    }
    case fEXP: r = numberValue(std::exp(b.N)); break;
    case fLOG:
        if (!(b.N > 0)) return Outcome::Domain;
        r = numberValue(std::log(b.N));
        break;
    case fASIN:
        if (!(b.N >= -1 && b.N <= 1)) return Outcome::Domain;
        r = numberValue(std::asin(b.N));
        break;
    case fACOS:
        if (!(b.N >= -1 && b.N <= 1)) return Outcome::Domain;
        r = numberValue(std::acos(b.N));
        break;
    case fATAN: r = numberValue(std::atan(b.N)); break;
    case fACOTG: r = numberValue(std::numbers::pi / 2 - std::atan(b.N)); break;
    default: return Outcome::NotMine;
    }
    return Outcome::MarkNull;
}

// The functions on numbers: sign and size, choice, rounding.
Outcome numberFunction(int fn, const TCalcType& b, const TCalcType& c, const TCalcType& d, TCalcType& r)
{
    switch (fn) {
    case fABS: r = numeric(std::fabs(b.N), b.C ? std::optional<Currency>(b.C->raw() < 0 ? -*b.C : *b.C) : std::nullopt); break;
    case fINT:
        r = numeric(std::trunc(b.N), b.C ? std::optional<Currency>(Currency::fromRaw(b.C->raw() / Currency::Scale * Currency::Scale))
                                         : std::nullopt);
        break;
    case fSGN: r = intValue(b.N > 0 ? 1 : (b.N < 0 ? -1 : 0)); break;
    case fMAX: {
        const TCalcType& m = compareNumbers(c, b) > 0 ? c : b;
        r = numeric(m.N, m.C);
        break;
    }
    case fMIN: {
        const TCalcType& m = compareNumbers(c, b) >= 0 ? b : c;
        r = numeric(m.N, m.C);
        break;
    }
    case fIIF: {
        const TCalcType& m = positive(b) ? c : d;
        r = m;
        r.T = c.T == vtRetez && d.T == vtRetez ? vtRetez : vtCislo;
        break;
    }
    case fROUND: r = roundValue(b); return Outcome::AsIs;
    case fEXROUND: r = exRoundValue(b, c); break;
    default: return analyticFunction(fn, b, r);
    }
    return Outcome::MarkNull;
}

// The functions that cut, trim and turn texts, and read and write them as numbers.
Outcome textFunction(int fn, const TCalcType& b, const TCalcType& c, const TCalcType& d, TCalcType& r)
{
    switch (fn) {
    case fLEFT: {
        const int k = clampInt(c.N);
        r = textValue(k > 0 ? b.S.left(k) : QString(), 0);
        break;
    }
    case fRIGHT: {
        const int k = clampInt(c.N);
        r = textValue(k > 0 ? b.S.right(k) : QString(), 0);
        break;
    }
    case fSUBSTR: {
        int from = clampInt(c.N);
        const int k = clampInt(d.N);
        if (from < 1) from = 1;
        r = textValue(k > 0 && from <= b.S.size() ? b.S.mid(from - 1, k) : QString(), 0);
        break;
    }
    case fUPPER: r = textValue(b.S.toUpper(), b.N); r.C = b.C; break;
    case fLOWER: r = textValue(b.S.toLower(), b.N); r.C = b.C; break;
    case fLTRIM:
    case fRTRIM:
    case fALLTRIM: {
        QString t = b.S;
        if (fn != fRTRIM) t = trimLeft(t);
        if (fn != fLTRIM) t = trimRight(t);
        const TCalcType num = readLenientNumber(t);
        r = textValue(t, num.N);
        r.C = num.C;
        break;
    }
    case fFORMAT:
        r = textValue(b.C ? format::formatCurrency(c.S, *b.C) : format::formatFloat(c.S, b.N), b.N);
        r.C = b.C;
        break;
    case fCHR: {
        const double rounded = std::nearbyint(b.N);
        const int code = clampInt(rounded);
        r = textValue(code >= 1 && code <= 255 ? QString(cp1250Char(code)) : QString(), rounded);
        r.U = b.U;
        return Outcome::AsIs;
    }
    case fORD: r = intValue(b.S.isEmpty() ? 0 : cp1250Code(b.S[0])); break;
    case fLENGTH: r = intValue(b.S.size()); r.S.clear(); break;
    case fPOS: {
        const qsizetype i = b.S.isEmpty() ? -1 : c.S.indexOf(b.S[0]);
        r = intValue(i < 0 ? 0 : i + 1);
        r.S.clear();
        break;
    }
    case fISNULL:
        r = intValue(b.U ? 1 : 0);
        r.S.clear();
        r.U = false;
        return Outcome::AsIs;
    case fSTRTONUM:
        r = readLenientNumber(b.S);
        r.S = b.S;
        break;
    case fNUMTOSTR: r = textValue(b.C ? format::currToStr(*b.C) : format::floatToStr(b.N), b.N); r.C = b.C; break;
    default: return Outcome::NotMine;
    }
    return Outcome::MarkNull;
}

// The parts of a date and time, its text, and dates read from texts.
Outcome dateFunction(int fn, const TCalcType& b, const TCalcType& c, TCalcType& r)
{
    QDateTime dt;
    switch (fn) {
    case fYEAR:
    case fMONTH:
    case fDAY:
    case fHOUR:
    case fMINUTE:
    case fSECOND: {
        if (!dateOfValue(b, dt)) return Outcome::Domain;
        int part = 0;
        switch (fn) {
        case fYEAR: part = dt.date().year(); break;
        case fMONTH: part = dt.date().month(); break;
        case fDAY: part = dt.date().day(); break;
        case fHOUR: part = dt.time().hour(); break;
        case fMINUTE: part = dt.time().minute(); break;
        default: part = dt.time().second(); break;
        }
        r = intValue(part);
        break;
    }
    case fFORMATDT:
        if (!dateOfValue(b, dt)) return Outcome::Domain;
        r = textValue(format::formatDateTime(c.S, dt), b.N);
        r.C = b.C;
        break;
    case fSTRTODA: {
        auto dd = format::strToDate(b.S);
        r = numberValue(dd ? format::dateToNumber(*dd) : 0);
        r.S = b.S;
        break;
    }
    case fSTRTODT: {
        auto dts = format::strToDateTime(b.S);
        r = numberValue(dts ? format::dateTimeToNumber(*dts) : 0);
        r.S = b.S;
        break;
    }
    default: return Outcome::NotMine;
    }
    return Outcome::MarkNull;
}

} // namespace

bool Evaluator::applyFunction(int fn, int at)
{
    const int argc = kFunctions[fn - 1].commas + 1;
    TCalcType args[3];
    for (int k = argc - 1; k >= 0; --k) args[k] = pop();
    bool nul = false;
    for (int k = 0; k < argc; ++k) nul = nul || args[k].U;

    TCalcType r;
    Outcome o = numberFunction(fn, args[0], args[1], args[2], r);
    if (o == Outcome::NotMine) o = textFunction(fn, args[0], args[1], args[2], r);
    if (o == Outcome::NotMine) o = dateFunction(fn, args[0], args[1], r);
    switch (o) {
    case Outcome::Domain: return fail(exprDomain, at);
    case Outcome::NotMine: return fail(exprUnknownWord, at);
    case Outcome::MarkNull: r.U = nul; break;
    case Outcome::AsIs: break;
    }
    return result(std::move(r), at);
}

} // namespace vyraz_detail

QString exprFunctionName(int number)
{
    if (number < 1 || number > ExprFunctionCount) return {};
    return QLatin1String(vyraz_detail::kFunctions[number - 1].name);
}

QString VratVzorFunkce(int number)
{
    if (number < 1 || number > ExprFunctionCount) return {};
    return exprFunctionName(number) + QLatin1Char('(') + QString(vyraz_detail::kFunctions[number - 1].commas, QLatin1Char(','))
           + QLatin1Char(')');
}
