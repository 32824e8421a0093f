// Value lists of templates and references to group items.
#include "reports/vyraz_p.h"
#include <QStringList>
#include <climits>

// Takes one item per pass, then steps over at most one comma. A trailing comma therefore adds
// nothing, while a doubled one adds an empty item: a,,b gives a, an empty name and b. Text right
// behind a closing quote or bracket starts a new item even without a comma.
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
            // An unclosed quote runs to the end of the text; i then becomes n + 1, which is why
            // the comma test below checks i < n first.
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
        // INT_MAX is left as it stands because n + 1 would overflow. Otherwise the position moves
        // from zero-based to one-based: 0 gives #1.
        if (!ok || n >= INT_MAX) return text;
        return QLatin1Char('#') + QString::number(n + 1);
    }
    if (isLetter(text[0]) || text[0] == QLatin1Char('_')) return QLatin1Char('#') + text;
    return text;
}
