#include "documents/obchod/cisladokladu.h"
#include <QStringList>

std::optional<QList<int64_t>> CislaDokladu(const QString& cis)
{
    QList<int64_t> cisla;
    for (const QString& c : cis.split(QLatin1Char(','))) {
        bool ok = false;
        const int64_t n = c.trimmed().toLongLong(&ok);
        if (!ok || n <= 0) return std::nullopt;
        cisla.append(n);
    }
    return cisla;
}
