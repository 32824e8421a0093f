/*
 * Splits the text at the separators, matches each piece as a number or a range and gathers the
 * warehouses in the order typed; one bad piece ends the whole parse. For instance "1-3, 2; 7"
 * gives 1, 2, 3, 7.
 */
#include "stock/sluzby/sklady.h"
#include <QRegularExpression>
#include <QStringList>

namespace stock {

std::optional<QList<int>> SeznamSkladu(const QString& text)
{
    static const QRegularExpression cislo(QStringLiteral("^\\d{1,5}$"));
    // Five digits at most keep toInt from overflowing, so the check against the highest number can
    // follow on a plain int.
    static const QRegularExpression rozsah(QStringLiteral("^(\\d{1,5})(?:-|\\.\\.)(\\d{1,5})$"));
    static const QRegularExpression oddelovac(QStringLiteral("[,;\\s]+"));
    constexpr int NejvyssiSklad = 32767;   // a warehouse number is a SMALLINT
    QList<int> sklady;
    for (const QString& c : text.split(oddelovac, Qt::SkipEmptyParts)) {
        if (cislo.match(c).hasMatch()) {
            const int s = c.toInt();
            if (s > NejvyssiSklad) return std::nullopt;
            if (!sklady.contains(s)) sklady << s;
            continue;
        }
        const QRegularExpressionMatch m = rozsah.match(c);
        if (!m.hasMatch()) return std::nullopt;
        const int od = m.captured(1).toInt(), po = m.captured(2).toInt();
        if (po > NejvyssiSklad || po - od > 1000) return std::nullopt;
        for (int s = od; s <= po; ++s)
            if (!sklady.contains(s)) sklady << s;
    }
    return sklady;
}

} // namespace stock
