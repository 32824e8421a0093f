#pragma once
// What the two files of the parcels' service share.
#include <QString>

namespace stock::baliky::sluzba_p {

inline const QString kRada = QStringLiteral("RB");

inline QString P(const char* s) { return QString::fromUtf8(s); }

inline bool jePosta(const QString& c) { return c == QLatin1String("POST CZ") || c == QLatin1String("POST BAL"); }

// The sites of a firm network keep their parcels apart by the ID ranges of the nodes.
inline QString filtrMista(int uzel)
{
    return uzel == 2 ? QStringLiteral("   and ID > 20000000") : QStringLiteral("   and ID < 20000000");
}

} // namespace stock::baliky::sluzba_p
