#include "reports/vyraz.h"
#include "reports/vyraz_p.h"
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
