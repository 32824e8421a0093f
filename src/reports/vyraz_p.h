#pragma once
// Private to the expression evaluator: the helpers and the evaluator's state
// shared by the files that make it up — the provider slot and references
// (vyraz.cpp), numbers and values (vyraz_values.cpp), the operators
// (vyraz_operators.cpp), the built-in functions (vyraz_functions.cpp), the
// left-to-right pass over the text (vyraz_parser.cpp) and value lists
// (vyraz_lists.cpp).
#include <QString>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>
#include "reports/vyraz.h"

namespace vyraz_detail {

// ---------------------------------------------------------------- function table

struct FnDef {
    const char* name;
    int commas;
};

// Function n (1..ExprFunctionCount) is entry n − 1.
extern const FnDef kFunctions[ExprFunctionCount];

// The number of the function named `upperWord`; 0 for none.
int functionNumber(const QString& upperWord);

// ---------------------------------------------------------------- characters

inline bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
inline bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
inline bool isRefChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == '#' || u == '&' || u == '@' || u == '%';
}
inline bool isNameChar(QChar c) { return isLetter(c) || isDigit(c) || c == QLatin1Char('_') || c == QLatin1Char('$'); }
inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\n';
}

// A double as an int for counts and positions, without overflow.
inline int clampInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return int(std::trunc(v));
}

// The text without its leading / trailing control characters and blanks.
QString trimLeft(const QString& s);
QString trimRight(const QString& s);

// ---------------------------------------------------------------- values

TCalcType numberValue(double n);
TCalcType amountValue(Currency c);

// A numeric result, exact when `exact` holds an amount.
inline TCalcType numeric(double n, std::optional<Currency> exact)
{
    return exact ? amountValue(*exact) : numberValue(n);
}

// A whole number, carried as an exact amount while it fits one.
TCalcType intValue(long long i);

// Exact sums, differences, products and quotients of amounts: empty when an
// operand is not exact or the result does not fit four decimals.
std::optional<Currency> addExact(std::optional<Currency> a, std::optional<Currency> b, bool subtract);
std::optional<Currency> mulExact(std::optional<Currency> a, std::optional<Currency> b);
std::optional<Currency> divExact(std::optional<Currency> a, std::optional<Currency> b);

// −1, 0 or 1; exact when both are amounts.
inline int compareNumbers(const TCalcType& a, const TCalcType& b)
{
    if (a.C && b.C) return *a.C < *b.C ? -1 : (*a.C == *b.C ? 0 : 1);
    return a.N < b.N ? -1 : (a.N == b.N ? 0 : 1);
}

// The truth of a value in conditions.
inline bool positive(const TCalcType& v) { return v.C ? v.C->raw() > 0 : v.N > 0; }

// ---------------------------------------------------------------- tokens

// A number token at `pos` (on its first digit): digits, optionally "." and
// digits, optionally an exponent of at most two digits. On success `pos` is
// behind it; answers an ExprError code.
int lexNumber(const QString& s, int& pos, TCalcType& v);

// Reads a reference at `pos` (on its # & @ % character). On success `pos`
// is behind it and the value is filled; on failure `pos` is behind what was
// read and false is answered.
bool readReference(const QString& s, int& pos, TCalcType& value);

// Whether A matches an item of a set's text read as a list (items separated
// by commas, no blanks skipped). Errors inside the set are ignored.
bool inSet(const TCalcType& a, const QString& list);

// ---------------------------------------------------------------- the evaluator

enum Op { opAdd, opSub, opMul, opDiv, opPow, opNeg, opNot, opAnd, opOr, opEq, opLt, opGt, opNe, opLe, opGe, opIn,
          opFunc, opParen, opComma };

struct OpEntry {
    Op op;
    int prio;
    int func;   // function number for opFunc and for the "(" of an argument list
};

constexpr int MaxWaiting = 39;

// One evaluation of a text: operands and waiting operators on two stacks,
// each operator applied as soon as the priorities allow.
class Evaluator {
public:
    explicit Evaluator(const QString& text) : s_(text), n_(int(text.size())) {}
    int run(TCalcType& result, int& position);

private:
    enum Last { lStart, lLParen, lComma, lOperator, lOperand };

    bool fail(int code, int at)
    {
        err_ = code;
        errPos_ = at;
        return false;
    }
    bool push(Op op, int prio, int at, int func = 0)
    {
        if (int(ops_.size()) >= MaxWaiting) return fail(exprTooComplex, at);
        ops_.push_back({op, prio, func});
        return true;
    }
    void pushValue(const TCalcType& v, bool replace)
    {
        if (replace && !vals_.empty()) vals_.back() = v;
        else vals_.push_back(v);
    }
    TCalcType pop()
    {
        if (vals_.empty()) return TCalcType();
        TCalcType v = std::move(vals_.back());
        vals_.pop_back();
        return v;
    }
    bool openLevel() const
    {
        for (const OpEntry& e : ops_)
            if (e.op == opParen) return true;
        return false;
    }
    // Applies waiting operators down to the nearest "(" or "," (exclusive)
    // while their priority is at least `minPrio`.
    bool reduce(int minPrio, int at)
    {
        while (!ops_.empty()) {
            const OpEntry& e = ops_.back();
            if (e.op == opParen || e.op == opComma || e.op == opFunc || e.prio < minPrio) break;
            const OpEntry top = e;
            ops_.pop_back();
            if (!apply(top, at)) return false;
        }
        return true;
    }
    bool binary(Op op, int prio, bool expectOperand, int at)
    {
        if (expectOperand) return fail(exprMisplaced, at);
        if (!reduce(prio, at)) return false;
        return push(op, prio, at);
    }
    bool readNumber(TCalcType& v, int at);
    bool readText(int at, bool expectOperand, Last& last);
    bool readSet(int at, bool expectOperand, Last& last);
    bool readRef(int at, bool expectOperand, Last& last);
    bool readWord(int at, bool expectOperand, Last& last);
    bool readSign(QChar ch, int at, bool expectOperand, Last& last);
    bool closeParen(int at);
    bool comma(int at);
    bool apply(const OpEntry& e, int at);
    bool applyFunction(int fn, int at);
    bool result(TCalcType v, int at)
    {
        if (v.T == vtCislo || v.T == vtNeurc)
            if (!std::isfinite(v.N)) return fail(exprDomain, at);
        vals_.push_back(std::move(v));
        return true;
    }

    const QString& s_;
    const int n_;
    int pos_ = 0;
    int err_ = 0;
    int errPos_ = 0;
    std::vector<OpEntry> ops_;
    std::vector<TCalcType> vals_;
};

} // namespace vyraz_detail
