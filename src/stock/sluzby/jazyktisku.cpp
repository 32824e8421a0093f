/*
 * Decides from a partner's country and document language whether to ask for the print language,
 * and turns the answer into a code.
 */
#include "stock/sluzby/jazyktisku.h"
#include <QStringList>

namespace stock {

NabidkaJazyka NabidkaJazykaPartnera(const QString& kodZeme, const QString& jazykDok)
{
    NabidkaJazyka n;
    QString zeme = kodZeme.trimmed().toUpper();
    const QString jazyk = jazykDok.trimmed().toUpper();
    if (zeme.isEmpty()) zeme = QStringLiteral("CZ");
    if (jazyk.isEmpty() && zeme == QLatin1String("CZ")) return n;
    n.ptat = true;
    n.navrh = jazyk.isEmpty() ? zeme : jazyk;
    n.varianty = QStringLiteral("CZ,EN");
    // Country "DE" without a document language gives "CZ,EN,DE"; "EN" is already listed and is not
    // added twice.
    if (!n.varianty.split(QLatin1Char(',')).contains(n.navrh)) n.varianty += QLatin1Char(',') + n.navrh;
    return n;
}

QString JazykZVolby(const QString& volba, bool zruseno)
{
    const QString v = volba.trimmed();
    if (zruseno || v.isEmpty() || v == QLatin1String("CZ")) return QStringLiteral("?");
    return v;
}

} // namespace stock
