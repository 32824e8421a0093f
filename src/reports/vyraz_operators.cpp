// The operators of the expression language: arithmetic on numbers and exact
// amounts, comparisons, the logical operators and IN with its set.
#include "reports/vyraz_p.h"

namespace vyraz_detail {

// The end is tested after the comparison, so an empty set still yields one empty item, and so does
// the place behind a trailing comma.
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
        // A match by number lets 2.50 match 2.5 although the texts differ. Zero is left out
        // because text that is no number also reads as 0, and would otherwise match it.
        if (a.S == item.S || (item.N != 0 && item.N == a.N)) return true;
        // Searching from the end of the item skips whatever stands between it and the next comma,
        // and a comma inside quotes has already been passed.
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
    // The right operand was pushed last and comes off first: for 7-2 the first pop gives 2.
    TCalcType b = pop();
    TCalcType a = pop();
    const bool nul = a.U || b.U;
    TCalcType r;
    switch (e.op) {
    case opAdd:
        r = numeric(a.N + b.N, addExact(a.C, b.C, false));
        r.S = a.S + b.S;
        // Only two texts give a text; a text added to a number counts as a number.
        r.T = a.T == vtRetez && b.T == vtRetez ? vtRetez : vtCislo;
        break;
    case opSub: r = numeric(a.N - b.N, addExact(a.C, b.C, true)); break;
    case opMul: r = numeric(a.N * b.N, mulExact(a.C, b.C)); break;
    case opDiv:
        if (b.N == 0) return fail(exprDomain, at);
        r = numeric(a.N / b.N, divExact(a.C, b.C));
        break;
    case opPow:
        // The power goes through a logarithm, so a base of zero or below is refused, even for a
        // whole exponent. The negated test also catches NaN.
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
        // Two texts compare as texts; other pairs compare as numbers, so '5' = 5 holds.
        const bool eq = a.T == vtRetez && b.T == vtRetez ? a.S == b.S : compareNumbers(a, b) == 0;
        // For <> the answer is 1 when eq is false, as false == false.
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
