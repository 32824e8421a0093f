#pragma once
// The report expression language: print conditions, group expressions,
// function expressions and value lists of templates are evaluated here in
// one left-to-right pass. References (#data item, &parameter, @function,
// %print variable) are answered by the report in the data provider slot.
#include <QString>
#include "reports/tcalctype.h"

#include <QStringList>

// What a report answers to the evaluator. Codes: 2 the index (from 0) of the
// data item named in value.S, −1 when none; 3 the same for a report function;
// 2000 + n report parameter n; 4000 + n data item n of the current record;
// 6000 + n the result of report function n; 8000 + n print variable n.
// Value questions fill `value`; the return value answers index questions.
class ReportDataProvider {
public:
    virtual ~ReportDataProvider();
    virtual int PoskytniData(int code, TCalcType& value) = 0;
};

// The one process-wide slot: the report whose values expressions read. A
// provider leaves the slot by itself when it is destroyed.
void setDataProvider(ReportDataProvider* provider);
ReportDataProvider* dataProvider();
// Empties the slot when `provider` is in it.
void releaseDataProvider(ReportDataProvider* provider);

// Error codes of PrelozVyraz.
enum ExprError {
    exprOk = 0,
    exprUnknownWord = 1,    // unknown word, unresolvable reference
    exprMisplaced = 2,      // operator or operand out of place, stray character, trailing operator
    exprTooComplex = 3,     // more than 39 operators, parentheses and commas waiting
    exprUnopened = 4,       // ")" without "("
    exprUnclosed = 5,       // "(" not closed
    exprDomain = 6,         // value outside an operator's or function's domain, overflow
    exprBadNumber = 7,      // malformed number
    exprArgCount = 10,      // argument list closed with the wrong count
    exprTooManyArgs = 11,   // comma outside an argument list or too many arguments
    exprOpenText = 12,      // text without its closing apostrophe
    exprOpenSet = 13        // set without its closing "]"
};

// Evaluates `text`: answers the error code and the 0-based position of the
// token at which it arose (the text's length for an unclosed parenthesis or
// an error found at the end). `value` is meaningful only for 0; an empty
// text answers 0 with the cleared value. Never throws.
int PrelozVyraz(const QString& text, TCalcType& value, int& position);

// The value's text; empty when the expression has an error.
QString VyrazJakoText(const QString& text);
// The expression has no error and its number is above 0.
bool VyrazPlati(const QString& text);
// The designer's insertion pattern of function 1..43 ("ABS()", "MAX(,)"); empty otherwise.
QString VratVzorFunkce(int number);
// Clears `list` and fills it with the texts of the items of a value list:
// 'text', a reference, [expression] or anything up to the next comma.
void RozdelSeznamHodnot(const QString& text, QStringList& list);
// A group item given as a 0-based number or a name becomes a reference
// ("3" → "#4", "CENA" → "#CENA"); anything else is returned unchanged.
QString VytvorOdkazPolozky(const QString& text);
// Lenient reading of a number typed by people ("1 234,50", "1.5", "1E5");
// 0 for anything else.
double PrevedTextNaCislo(const QString& text);
// The same as a number value, with the exact amount when the text has at
// most four decimals.
TCalcType readLenientNumber(const QString& text);

// The built-in functions of the language, numbered 1..43, and their names.
constexpr int ExprFunctionCount = 43;
QString exprFunctionName(int number);
