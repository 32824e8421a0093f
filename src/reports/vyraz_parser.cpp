// The left-to-right pass over an expression's text: each token read and
// checked against what came before it, operands stacked, operators waiting
// by priority, parentheses and argument lists closed.
#include "reports/vyraz_p.h"

namespace vyraz_detail {

// lexNumber moves pos_ only on success, so an error is reported at the first digit of the token.
bool Evaluator::readNumber(TCalcType& v, int at)
{
    const int rc = lexNumber(s_, pos_, v);
    return rc == exprOk || fail(rc, at);
}

// comma() reduces before it pushes, so after this reduce the level holds just its commas, side by
// side on top of the "(". Counting them while popping gives the number of arguments less one.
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
    // Plain parentheses carry function 0; their value simply stays on the operand stack.
    if (fn == 0) return true;
    // comma() has already refused too many arguments, so this catches too few.
    if (commas != kFunctions[fn - 1].commas) return fail(exprArgCount, at);
    // The function entry lies right under its "(". reduce() stops at such entries, so it has to be
    // taken off here before the function runs.
    if (!ops_.empty() && ops_.back().op == opFunc) ops_.pop_back();
    return applyFunction(fn, at);
}

// Looks down the stack for the innermost "(" to learn whose argument list this is. A comma in
// plain parentheses (function 0) is refused, and so is one beyond the table's count: with one
// comma allowed, the second gives 1 + 1 > 1.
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
    // The finished argument must shrink to a single value before the comma goes on the stack,
    // since later reductions stop at that comma.
    if (!reduce(INT_MIN, at)) return false;
    return push(opComma, 0, at);
}

bool Evaluator::readText(int at, bool expectOperand, Last& last)
{
    // The next quote ends the text; there is no way to escape one inside it.
    const int j = s_.indexOf(QLatin1Char('\''), pos_ + 1);
    if (j < 0) return fail(exprOpenText, at);
    TCalcType v;
    v.T = vtRetez;
    v.S = s_.mid(pos_ + 1, j - pos_ - 1);
    // The text is also read as a number, so '12' * 2 gives 24; text that is no number counts as 0.
    const TCalcType num = readLenientNumber(v.S);
    v.N = num.N;
    v.C = num.C;
    // Right behind another operand the new one replaces it instead of failing: 1 'a' leaves 'a'.
    // Numbers and sets do the same.
    pushValue(v, !expectOperand);
    pos_ = j + 1;
    last = lOperand;
    return true;
}

bool Evaluator::readSet(int at, bool expectOperand, Last& last)
{
    // The set is kept as raw text up to the first "]", even one inside quotes; inSet() splits it
    // into items when IN is applied.
    const int j = s_.indexOf(QLatin1Char(']'), pos_ + 1);
    if (j < 0) return fail(exprOpenSet, at);
    TCalcType v;
    v.T = vtMnozina;
    v.S = s_.mid(pos_ + 1, j - pos_ - 1);
    pushValue(v, !expectOperand);
    pos_ = j + 1;
    last = lOperand;
    return true;
}

bool Evaluator::readRef(int at, bool expectOperand, Last& last)
{
    // A reference does not replace an operand before it, as a number, text or set would; it is an
    // error.
    if (!expectOperand) return fail(exprMisplaced, at);
    TCalcType v;
    if (!readReference(s_, pos_, v)) return fail(exprUnknownWord, at);
    vals_.push_back(v);
    last = lOperand;
    return true;
}

// A function name with its opening parenthesis, or a word operator.
bool Evaluator::readWord(int at, bool expectOperand, Last& last)
{
    // Digits end a word, so AND5 is read as AND followed by 5.
    int p = pos_ + 1;
    while (p < n_ && (isLetter(s_[p]) || isRefChar(s_[p]))) ++p;
    const QString word = s_.mid(pos_, p - pos_).toUpper();
    pos_ = p;
    bool ok = true;
    if (const int fn = functionNumber(word)) {
        if (!expectOperand) return fail(exprMisplaced, at);
        while (pos_ < n_ && isBlank(s_[pos_])) ++pos_;
        if (pos_ >= n_ || s_[pos_] != QLatin1Char('(')) return fail(exprMisplaced, pos_);
        // A function takes two of the MaxWaiting places, its own entry and its "("; both carry the
        // number, which closeParen() and comma() read from the "(".
        ok = push(opFunc, 255, at, fn) && push(opParen, 0, pos_, fn);
        ++pos_;
        last = lLParen;
    } else if (word == QLatin1String("NOT")) {
        if (!expectOperand) return fail(exprMisplaced, at);
        ok = push(opNot, 254, at);
        last = lOperator;
    } else if (word == QLatin1String("AND")) {
        // AND binds like * and OR like +, both tighter than comparisons. 1 = 1 AND 2 = 2 is worked
        // out as (1 = (1 AND 2)) = 2 and gives 0, so comparisons joined by AND need parentheses.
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
    return ok;
}

// Parentheses, commas and the operators written as signs.
bool Evaluator::readSign(QChar ch, int at, bool expectOperand, Last& last)
{
    // Moving past the sign first lets the cases for < and > look at the following character
    // through pos_.
    ++pos_;
    bool ok = true;
    switch (ch.unicode()) {
    case '(':
        if (!expectOperand) return fail(exprMisplaced, at);
        ok = push(opParen, 0, at);
        last = lLParen;
        break;
    case ')':
        // Tested before the operand check, so a stray ")" is reported as unopened even where an
        // operand was due.
        if (!openLevel()) return fail(exprUnopened, at);
        if (expectOperand) return fail(exprMisplaced, at);
        ok = closeParen(at);
        last = lOperand;
        break;
    case ',':
        if (!openLevel()) return fail(exprTooManyArgs, at);
        // A missing argument; too many commas still count first.
        if (expectOperand) return comma(at) && fail(exprMisplaced, at);
        ok = comma(at);
        last = lComma;
        break;
    case '-':
        // Behind an operand the minus subtracts; at the start or behind "(" or "," it negates.
        // Behind another operator it is refused, so 2*-3 needs parentheses. Negation outranks ^,
        // which makes -2^2 a power of -2, and apply() refuses that.
        if (!expectOperand) {
            ok = binary(opSub, 251, false, at);
        } else if (last == lStart || last == lLParen || last == lComma) {
            ok = push(opNeg, 254, at);
        } else {
            return fail(exprMisplaced, at);
        }
        last = lOperator;
        break;
    case '+': ok = binary(opAdd, 251, expectOperand, at); last = lOperator; break;
    case '*': ok = binary(opMul, 252, expectOperand, at); last = lOperator; break;
    case '/': ok = binary(opDiv, 252, expectOperand, at); last = lOperator; break;
    // Operators of equal priority are applied from the left, so 2^3^2 is (2^3)^2.
    case '^': ok = binary(opPow, 253, expectOperand, at); last = lOperator; break;
    case '=': ok = binary(opEq, 250, expectOperand, at); last = lOperator; break;
    case '<': {
        Op op = opLt;
        if (pos_ < n_ && s_[pos_] == QLatin1Char('>')) op = opNe;
        else if (pos_ < n_ && s_[pos_] == QLatin1Char('=')) op = opLe;
        if (op != opLt) ++pos_;
        ok = binary(op, 250, expectOperand, at);
        last = lOperator;
        break;
    }
    case '>': {
        Op op = opGt;
        if (pos_ < n_ && s_[pos_] == QLatin1Char('=')) {
            ++pos_;
            op = opGe;
        }
        ok = binary(op, 250, expectOperand, at);
        last = lOperator;
        break;
    }
    default: ok = fail(exprMisplaced, at);
    }
    return ok;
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
            ok = readText(at, expectOperand, last);
        } else if (ch == QLatin1Char('[')) {
            ok = readSet(at, expectOperand, last);
        } else if (isRefChar(ch)) {
            ok = readRef(at, expectOperand, last);
        } else if (isLetter(ch)) {
            ok = readWord(at, expectOperand, last);
        } else {
            ok = readSign(ch, at, expectOperand, last);
        }
        if (!ok) {
            position = errPos_;
            return err_;
        }
    }
    // This comes before the parenthesis check, so "(1+" is reported as a misplaced operator and
    // not as an unclosed parenthesis.
    if (last == lOperator) {
        position = n_;
        return exprMisplaced;
    }
    if (openLevel() || last == lLParen || last == lComma) {
        position = n_;
        return exprUnclosed;
    }
    // An empty or blank text is no error; it answers a cleared value.
    if (last == lStart) {
        out.clear();
        position = 0;
        return exprOk;
    }
    // Operators still waiting are applied with the end of the text as their position: 1/0 fails
    // here with position 3, not at the slash.
    if (!reduce(INT_MIN, n_)) {
        position = errPos_;
        return err_;
    }
    out = vals_.empty() ? TCalcType() : vals_.back();
    position = 0;
    return exprOk;
}

} // namespace vyraz_detail
