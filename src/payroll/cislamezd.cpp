/*
 * Formats an amount in Czech notation, reads a typed one after dropping its spaces and turning the
 * comma into a point, and tells a number with too many digits from a text that is no number.
 */
#include "payroll/cislamezd.h"
#include <QRegularExpression>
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
    // c keeps its former value when the text is refused.
    if (!v) return false;
    c = *v;
    return true;
}

bool CastkaMimoRozsah(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    // digits with an optional sign and decimal part; the whole crowns without leading zeros
    static const QRegularExpression cislo(QStringLiteral("^[+-]?0*(\\d*)([.,]\\d*)?$"));
    const QRegularExpressionMatch m = cislo.match(s);
    // The pattern eats leading zeros outside the group, so 000123 counts as three digits; fifteen
    // whole digits are out of range, fourteen are not.
    return m.hasMatch() && m.captured(1).size() > 14;
}
