#pragma once
// Inside the order write: what the preparation of the lines hands to the
// write of each order.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "stock/objednavky/zaznamobjednavky.h"

namespace db { class Transaction; }

namespace stock::objednavky {

// A field of an edit table, trimmed; empty when the table has no such field.
inline QString text(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    return t.hasField(jmeno) ? t.FieldByName(jmeno).AsString().trimmed() : QString();
}
// The field is null, or the table has none of the name.
inline bool prazdne(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    return !t.hasField(jmeno) || t.FieldByName(jmeno).isNull();
}

struct PripravaZapisu {
    bool vnitro = false;      // the internal-order mode
    QStringList klice;        // the WMS keys of a split write, in the order of the lines; empty: one order
};

// Posts nothing and writes nothing: gives the internal order's lines their
// term, reservation time and WMS key and the head its list of item classes,
// and decides whether the order is split.
PripravaZapisu PripravZapis(PametObjednavky& p, const StavObjednavky& s);

// Writes every order of the edit tables in `tr` and appends their numbers to
// `cisla`. Throws on any failure (TOdmitnutiUkonu when the series gives no
// number).
void ZapisObjednavky(db::Transaction& tr, PametObjednavky& p, const StavObjednavky& s, const PripravaZapisu& z,
                     QList<int64_t>& cisla);

} // namespace stock::objednavky
