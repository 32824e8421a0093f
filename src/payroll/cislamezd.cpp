#include "payroll/cislamezd.h"
#include <QLocale>

QString TextCastkyMezd(Currency c, int des) { return QLocale(QLocale::Czech).toString(c.toDouble(), 'f', des); }

bool CtiCastkuMezd(const QString& text, Currency& c)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.isEmpty()) {
        c = {};
        return true;
    }
    const auto v = Currency::parse(s);
    if (!v) return false;
    c = *v;
    return true;
}
