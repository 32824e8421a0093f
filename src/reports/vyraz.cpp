// The slot through which expressions read the report's values, references
// to those values, and the entry points of the evaluator.
#include "reports/vyraz.h"
#include "reports/vyraz_p.h"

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
