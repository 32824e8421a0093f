#include "reports/vyraz.h"
#include "reports/vyraz_p.h"
#include "platform/format.h"
#include "reports/cp1250.h"
#include <QDateTime>
#include <numbers>
#include <QStringList>
#include <climits>

// ---------------------------------------------------------------- provider slot

namespace {
ReportDataProvider* g_provider = nullptr;
}

ReportDataProvider::~ReportDataProvider() { releaseDataProvider(this); }
void setDataProvider(ReportDataProvider* provider) { g_provider = provider; }
ReportDataProvider* dataProvider() { return g_provider; }
void releaseDataProvider(ReportDataProvider* provider)
{
    if (g_provider == provider) g_provider = nullptr;
}

// ---------------------------------------------------------------- references

namespace {

TCalcType nullValue()
{
    TCalcType v;
    v.U = true;
    return v;
}

int baseOf(QChar c)
{
    switch (c.unicode()) {
    case '#': return 4000;
    case '&': return 2000;
    case '@': return 6000;
    default: return 8000;
    }
}

TCalcType referenceValue(QChar kind, int number)
{
    TCalcType v;
    if (number <= 0 || !g_provider) return v;
    try {
        g_provider->PoskytniData(baseOf(kind) + number - 1, v);
    } catch (...) {
        return nullValue();
    }
    return v;
}

int lookupName(QChar kind, const QString& name)
{
    if (!g_provider) return -1;
    TCalcType v;
    v.S = name;
    try {
        return g_provider->PoskytniData(kind == QLatin1Char('#') ? 2 : 3, v);
    } catch (...) {
        return -1;
    }
}

} // namespace

namespace vyraz_detail {

bool readReference(const QString& s, int& pos, TCalcType& value)
{
    const int n = int(s.size());
    const QChar kind = s[pos];
    ++pos;
    int number = 0;
    if (pos < n && isDigit(s[pos])) {
        int digits = 0;
        while (pos < n && isDigit(s[pos]) && digits < 3) {
            number = number * 10 + (s[pos].unicode() - '0');
            ++pos;
            ++digits;
        }
    } else if ((kind == QLatin1Char('#') || kind == QLatin1Char('@')) && pos < n
               && (isLetter(s[pos]) || s[pos] == QLatin1Char('_'))) {
        const int start = pos;
        while (pos < n && isNameChar(s[pos])) ++pos;
        const int index = lookupName(kind, s.mid(start, pos - start));
        // Item and function numbers stay within their ranges of provider codes.
        if (index < 0 || index >= 1999) return false;
        number = index + 1;
    } else {
        return false;
    }
    value = referenceValue(kind, number);
    return true;
}

} // namespace vyraz_detail

// ---------------------------------------------------------------- public routines

int PrelozVyraz(const QString& text, TCalcType& value, int& position)
{
    vyraz_detail::Evaluator e(text);
    TCalcType v;
    const int rc = e.run(v, position);
    if (rc == exprOk) value = std::move(v);
    return rc;
}

QString VyrazJakoText(const QString& text)
{
    TCalcType v;
    int pos = 0;
    return PrelozVyraz(text, v, pos) == exprOk ? v.S : QString();
}

bool VyrazPlati(const QString& text)
{
    TCalcType v;
    int pos = 0;
    return PrelozVyraz(text, v, pos) == exprOk && vyraz_detail::positive(v);
}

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

bool Evaluator::applyFunction(int fn, int at)
{
    const int argc = kFunctions[fn - 1].commas + 1;
    TCalcType args[3];
    for (int k = argc - 1; k >= 0; --k) args[k] = pop();
    const TCalcType& b = args[0];
    const TCalcType& c = args[1];
    const TCalcType& d = args[2];
    bool nul = false;
    for (int k = 0; k < argc; ++k) nul = nul || args[k].U;

    auto text = [](const QString& s, double n) {
        TCalcType v;
        v.T = vtRetez;
        v.S = s;
        v.N = n;
        return v;
    };
    auto dateOf = [&](const TCalcType& v, QDateTime& dt) {
        auto r = format::numberToDateTime(v.N);
        if (!r) return false;
        dt = *r;
        return true;
    };

    TCalcType r;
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
    case fLEFT: {
        const int k = clampInt(c.N);
        r = text(k > 0 ? b.S.left(k) : QString(), 0);
        break;
    }
    case fRIGHT: {
        const int k = clampInt(c.N);
        r = text(k > 0 ? b.S.right(k) : QString(), 0);
        break;
    }
    case fSUBSTR: {
        int from = clampInt(c.N);
        const int k = clampInt(d.N);
        if (from < 1) from = 1;
        r = text(k > 0 && from <= b.S.size() ? b.S.mid(from - 1, k) : QString(), 0);
        break;
    }
    case fUPPER: r = text(b.S.toUpper(), b.N); r.C = b.C; break;
    case fLOWER: r = text(b.S.toLower(), b.N); r.C = b.C; break;
    case fLTRIM:
    case fRTRIM:
    case fALLTRIM: {
        QString t = b.S;
        if (fn != fRTRIM) t = trimLeft(t);
        if (fn != fLTRIM) t = trimRight(t);
        const TCalcType num = readLenientNumber(t);
        r = text(t, num.N);
        r.C = num.C;
        break;
    }
    case fFORMAT:
        r = text(b.C ? format::formatCurrency(c.S, *b.C) : format::formatFloat(c.S, b.N), b.N);
        r.C = b.C;
        break;
    case fSIN: r = numberValue(std::sin(b.N)); break;
    case fCOS: r = numberValue(std::cos(b.N)); break;
    case fTAN: {
        const double cs = std::cos(b.N);
        if (cs == 0) return fail(exprDomain, at);
        r = numberValue(std::sin(b.N) / cs);
        break;
    }
    case fCOTG: {
        const double sn = std::sin(b.N);
        if (sn == 0) return fail(exprDomain, at);
        r = numberValue(std::cos(b.N) / sn);
        break;
    }
    case fEXP: r = numberValue(std::exp(b.N)); break;
    case fLOG:
        if (!(b.N > 0)) return fail(exprDomain, at);
        r = numberValue(std::log(b.N));
        break;
    case fASIN:
        if (!(b.N >= -1 && b.N <= 1)) return fail(exprDomain, at);
        r = numberValue(std::asin(b.N));
        break;
    case fACOS:
        if (!(b.N >= -1 && b.N <= 1)) return fail(exprDomain, at);
        r = numberValue(std::acos(b.N));
        break;
    case fATAN: r = numberValue(std::atan(b.N)); break;
    case fACOTG: r = numberValue(std::numbers::pi / 2 - std::atan(b.N)); break;
    case fCHR: {
        const double rounded = std::nearbyint(b.N);
        const int code = clampInt(rounded);
        r = text(code >= 1 && code <= 255 ? QString(cp1250Char(code)) : QString(), rounded);
        r.U = b.U;
        return result(std::move(r), at);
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
        return result(std::move(r), at);
    case fYEAR:
    case fMONTH:
    case fDAY:
    case fHOUR:
    case fMINUTE:
    case fSECOND: {
        QDateTime dt;
        if (!dateOf(b, dt)) return fail(exprDomain, at);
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
    case fFORMATDT: {
        QDateTime dt;
        if (!dateOf(b, dt)) return fail(exprDomain, at);
        r = text(format::formatDateTime(c.S, dt), b.N);
        r.C = b.C;
        break;
    }
    case fSTRTONUM: {
        r = readLenientNumber(b.S);
        r.S = b.S;
        break;
    }
    case fNUMTOSTR: r = text(b.C ? format::currToStr(*b.C) : format::floatToStr(b.N), b.N); r.C = b.C; break;
    case fROUND: {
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
        return result(std::move(r), at);
    }
    case fEXROUND: {
        if (c.N == 0) {
            r = numeric(b.N, b.C);
            break;
        }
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
            if (sum) {
                r = amountValue(*sum);
                break;
            }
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
        r = numberValue(whole + nf);
        break;
    }
    case fSTRTODA: {
        auto dd = format::strToDate(b.S);
        r = numberValue(dd ? format::dateToNumber(*dd) : 0);
        r.S = b.S;
        break;
    }
    case fSTRTODT: {
        auto dt = format::strToDateTime(b.S);
        r = numberValue(dt ? format::dateTimeToNumber(*dt) : 0);
        r.S = b.S;
        break;
    }
    default: return fail(exprUnknownWord, at);
    }
    r.U = nul;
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

namespace vyraz_detail {

bool inSet(const TCalcType& a, const QString& list)
{
    const int n = int(list.size());
    int i = 0;
    while (true) {
        TCalcType item;
        int end = i;
        if (i < n && isDigit(list[i])) {
            int p = i;
            if (lexNumber(list, p, item) != exprOk) item = TCalcType();
            end = p;
        } else if (i < n && list[i] == QLatin1Char('\'')) {
            int j = list.indexOf(QLatin1Char('\''), i + 1);
            if (j < 0) j = n;
            item.T = vtRetez;
            item.S = list.mid(i + 1, j - i - 1);
            item.N = PrevedTextNaCislo(item.S);
            end = std::min(j + 1, n);
        } else if (i < n && isRefChar(list[i])) {
            int p = i;
            if (!readReference(list, p, item)) item = TCalcType();
            end = p;
        } else {
            int j = list.indexOf(QLatin1Char(','), i);
            if (j < 0) j = n;
            item.S = list.mid(i, j - i);
            item.N = PrevedTextNaCislo(item.S);
            end = j;
        }
        if (a.S == item.S || (item.N != 0 && item.N == a.N)) return true;
        const int j = list.indexOf(QLatin1Char(','), end);
        if (j < 0) return false;
        i = j + 1;
    }
}

bool Evaluator::apply(const OpEntry& e, int at)
{
    if (e.op == opNeg || e.op == opNot) {
        TCalcType b = pop();
        TCalcType r;
        if (e.op == opNeg) r = numeric(-b.N, b.C ? std::optional<Currency>(-*b.C) : std::nullopt);
        else r = intValue(positive(b) ? 0 : 1);
        r.U = b.U;
        return result(std::move(r), at);
    }
    TCalcType b = pop();
    TCalcType a = pop();
    const bool nul = a.U || b.U;
    TCalcType r;
    switch (e.op) {
    case opAdd:
        r = numeric(a.N + b.N, addExact(a.C, b.C, false));
        r.S = a.S + b.S;
        r.T = a.T == vtRetez && b.T == vtRetez ? vtRetez : vtCislo;
        break;
    case opSub: r = numeric(a.N - b.N, addExact(a.C, b.C, true)); break;
    case opMul: r = numeric(a.N * b.N, mulExact(a.C, b.C)); break;
    case opDiv:
        if (b.N == 0) return fail(exprDomain, at);
        r = numeric(a.N / b.N, divExact(a.C, b.C));
        break;
    case opPow:
        if (!(a.N > 0)) return fail(exprDomain, at);
        r = numberValue(std::exp(b.N * std::log(a.N)));
        break;
    case opAnd: r = intValue(positive(a) && positive(b) ? 1 : 0); break;
    case opOr: r = intValue(positive(a) || positive(b) ? 1 : 0); break;
    case opLt: r = intValue(compareNumbers(a, b) < 0); break;
    case opLe: r = intValue(compareNumbers(a, b) <= 0); break;
    case opGt: r = intValue(compareNumbers(a, b) > 0); break;
    case opGe: r = intValue(compareNumbers(a, b) >= 0); break;
    case opEq:
    case opNe: {
        const bool eq = a.T == vtRetez && b.T == vtRetez ? a.S == b.S : compareNumbers(a, b) == 0;
        r = intValue(eq == (e.op == opEq) ? 1 : 0);
        break;
    }
    case opIn: r = intValue(inSet(a, b.S) ? 1 : 0); break;
    default: return fail(exprMisplaced, at);
    }
    r.U = nul;
    return result(std::move(r), at);
}

} // namespace vyraz_detail

namespace vyraz_detail {

bool Evaluator::readNumber(TCalcType& v, int at)
{
    const int rc = lexNumber(s_, pos_, v);
    return rc == exprOk || fail(rc, at);
}

bool Evaluator::closeParen(int at)
{
    if (!reduce(INT_MIN, at)) return false;
    int commas = 0;
    while (!ops_.empty() && ops_.back().op == opComma) {
        ops_.pop_back();
        ++commas;
    }
    if (ops_.empty() || ops_.back().op != opParen) return fail(exprUnopened, at);
    const int fn = ops_.back().func;
    ops_.pop_back();
    if (fn == 0) return true;
    if (commas != kFunctions[fn - 1].commas) return fail(exprArgCount, at);
    if (!ops_.empty() && ops_.back().op == opFunc) ops_.pop_back();
    return applyFunction(fn, at);
}

bool Evaluator::comma(int at)
{
    // The level's "(" and the commas already counted on it.
    int commas = 0;
    int fn = -1;
    for (int i = int(ops_.size()) - 1; i >= 0; --i) {
        if (ops_[size_t(i)].op == opComma) ++commas;
        if (ops_[size_t(i)].op == opParen) {
            fn = ops_[size_t(i)].func;
            break;
        }
    }
    if (fn <= 0 || commas + 1 > kFunctions[fn - 1].commas) return fail(exprTooManyArgs, at);
    if (!reduce(INT_MIN, at)) return false;
    return push(opComma, 0, at);
}

int Evaluator::run(TCalcType& out, int& position)
{
    Last last = lStart;
    while (true) {
        while (pos_ < n_ && isBlank(s_[pos_])) ++pos_;
        if (pos_ >= n_) break;
        const int at = pos_;
        const QChar ch = s_[pos_];
        const bool expectOperand = last != lOperand;
        bool ok = true;
        if (isDigit(ch)) {
            TCalcType v;
            ok = readNumber(v, at);
            if (ok) pushValue(v, !expectOperand);
            last = lOperand;
        } else if (ch == QLatin1Char('\'')) {
            const int j = s_.indexOf(QLatin1Char('\''), pos_ + 1);
            if (j < 0) {
                ok = fail(exprOpenText, at);
            } else {
                TCalcType v;
                v.T = vtRetez;
                v.S = s_.mid(pos_ + 1, j - pos_ - 1);
                const TCalcType num = readLenientNumber(v.S);
                v.N = num.N;
                v.C = num.C;
                pushValue(v, !expectOperand);
                pos_ = j + 1;
                last = lOperand;
            }
        } else if (ch == QLatin1Char('[')) {
            const int j = s_.indexOf(QLatin1Char(']'), pos_ + 1);
            if (j < 0) {
                ok = fail(exprOpenSet, at);
            } else {
                TCalcType v;
                v.T = vtMnozina;
                v.S = s_.mid(pos_ + 1, j - pos_ - 1);
                pushValue(v, !expectOperand);
                pos_ = j + 1;
                last = lOperand;
            }
        } else if (isRefChar(ch)) {
            if (!expectOperand) {
                ok = fail(exprMisplaced, at);
            } else {
                TCalcType v;
                if (readReference(s_, pos_, v)) {
                    vals_.push_back(v);
                    last = lOperand;
                } else {
                    ok = fail(exprUnknownWord, at);
                }
            }
        } else if (isLetter(ch)) {
            int p = pos_ + 1;
            while (p < n_ && (isLetter(s_[p]) || isRefChar(s_[p]))) ++p;
            const QString word = s_.mid(pos_, p - pos_).toUpper();
            pos_ = p;
            if (const int fn = functionNumber(word)) {
                if (!expectOperand) {
                    ok = fail(exprMisplaced, at);
                } else {
                    while (pos_ < n_ && isBlank(s_[pos_])) ++pos_;
                    if (pos_ >= n_ || s_[pos_] != QLatin1Char('(')) {
                        ok = fail(exprMisplaced, pos_);
                    } else {
                        ok = push(opFunc, 255, at, fn) && push(opParen, 0, pos_, fn);
                        ++pos_;
                        last = lLParen;
                    }
                }
            } else if (word == QLatin1String("NOT")) {
                if (!expectOperand) ok = fail(exprMisplaced, at);
                else {
                    ok = push(opNot, 254, at);
                    last = lOperator;
                }
            } else if (word == QLatin1String("AND")) {
                ok = binary(opAnd, 252, expectOperand, at);
                last = lOperator;
            } else if (word == QLatin1String("OR")) {
                ok = binary(opOr, 251, expectOperand, at);
                last = lOperator;
            } else if (word == QLatin1String("IN")) {
                ok = binary(opIn, 250, expectOperand, at);
                last = lOperator;
            } else {
                ok = fail(exprUnknownWord, at);
            }
        } else {
            ++pos_;
            switch (ch.unicode()) {
            case '(':
                if (!expectOperand) ok = fail(exprMisplaced, at);
                else {
                    ok = push(opParen, 0, at);
                    last = lLParen;
                }
                break;
            case ')':
                if (!openLevel()) ok = fail(exprUnopened, at);
                else if (expectOperand) ok = fail(exprMisplaced, at);
                else {
                    ok = closeParen(at);
                    last = lOperand;
                }
                break;
            case ',':
                if (!openLevel()) ok = fail(exprTooManyArgs, at);
                else if (expectOperand) {
                    // A missing argument; too many commas still count first.
                    ok = comma(at) && fail(exprMisplaced, at);
                } else {
                    ok = comma(at);
                    last = lComma;
                }
                break;
            case '-':
                if (expectOperand) {
                    if (last == lStart || last == lLParen || last == lComma) {
                        ok = push(opNeg, 254, at);
                        last = lOperator;
                    } else {
                        ok = fail(exprMisplaced, at);
                    }
                } else {
                    ok = binary(opSub, 251, false, at);
                    last = lOperator;
                }
                break;
            case '+': ok = binary(opAdd, 251, expectOperand, at); last = lOperator; break;
            case '*': ok = binary(opMul, 252, expectOperand, at); last = lOperator; break;
            case '/': ok = binary(opDiv, 252, expectOperand, at); last = lOperator; break;
            case '^': ok = binary(opPow, 253, expectOperand, at); last = lOperator; break;
            case '=': ok = binary(opEq, 250, expectOperand, at); last = lOperator; break;
            case '<':
                if (pos_ < n_ && s_[pos_] == QLatin1Char('>')) {
                    ++pos_;
                    ok = binary(opNe, 250, expectOperand, at);
                } else if (pos_ < n_ && s_[pos_] == QLatin1Char('=')) {
                    ++pos_;
                    ok = binary(opLe, 250, expectOperand, at);
                } else {
                    ok = binary(opLt, 250, expectOperand, at);
                }
                last = lOperator;
                break;
            case '>':
                if (pos_ < n_ && s_[pos_] == QLatin1Char('=')) {
                    ++pos_;
                    ok = binary(opGe, 250, expectOperand, at);
                } else {
                    ok = binary(opGt, 250, expectOperand, at);
                }
                last = lOperator;
                break;
            default: ok = fail(exprMisplaced, at);
            }
        }
        if (!ok) {
            position = errPos_;
            return err_;
        }
    }
    if (last == lOperator) {
        position = n_;
        return exprMisplaced;
    }
    if (openLevel() || last == lLParen || last == lComma) {
        position = n_;
        return exprUnclosed;
    }
    if (last == lStart) {
        out.clear();
        position = 0;
        return exprOk;
    }
    if (!reduce(INT_MIN, n_)) {
        position = errPos_;
        return err_;
    }
    out = vals_.empty() ? TCalcType() : vals_.back();
    position = 0;
    return exprOk;
}

} // namespace vyraz_detail

void RozdelSeznamHodnot(const QString& text, QStringList& list)
{
    using vyraz_detail::isRefChar;
    using vyraz_detail::readReference;
    list.clear();
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text[i];
        QString item;
        if (c == QLatin1Char('\'')) {
            int j = text.indexOf(QLatin1Char('\''), i + 1);
            if (j < 0) j = n;
            item = text.mid(i + 1, j - i - 1);
            i = j + 1;
        } else if (isRefChar(c)) {
            TCalcType v;
            // A reference that cannot be formed gives an empty name.
            if (readReference(text, i, v)) item = v.S;
        } else if (c == QLatin1Char('[')) {
            int j = text.indexOf(QLatin1Char(']'), i + 1);
            if (j < 0) j = n;
            item = VyrazJakoText(text.mid(i + 1, j - i - 1));
            i = j + 1;
        } else {
            int j = text.indexOf(QLatin1Char(','), i);
            if (j < 0) j = n;
            item = text.mid(i, j - i);
            i = j;
        }
        list << item;
        if (i < n && text[i] == QLatin1Char(',')) ++i;
    }
}

QString VytvorOdkazPolozky(const QString& text)
{
    using vyraz_detail::isDigit;
    using vyraz_detail::isLetter;
    using vyraz_detail::isNameChar;
    if (text.isEmpty()) return text;
    for (QChar c : text)
        if (!isNameChar(c)) return text;
    if (isDigit(text[0])) {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok || n >= INT_MAX) return text;
        return QLatin1Char('#') + QString::number(n + 1);
    }
    if (isLetter(text[0]) || text[0] == QLatin1Char('_')) return QLatin1Char('#') + text;
    return text;
}
