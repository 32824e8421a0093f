#pragma once
// GLS in Poland prints its labels with its own program: the book writes one
// key=value file a consignment (the parcels of one invoice) for it, and
// reads back the numbers that program gave the parcels. Without widgets;
// the read-back works in the transaction it is given and never commits.
#include <QList>
#include <QString>
#include "stock/rozvoz/stitky.h"

namespace db { class Transaction; }

namespace stock::baliky {

struct SouborGLSPL {
    QString nazev;   // "T" + the consignment key + ".TXT"
    QString text;    // its lines, CR LF
};
// The consignments of the parcels (runs of one invoice in the order given).
QList<SouborGLSPL> SouboryGLSPL(const QList<BalikStitku>& baliky);

// The numbers GLS's program gave: for every consignment still provisional
// ("000" + key + order) its result file "T<key>.TXT.fil.(p).txt" in
// `slozka`/<date yyyymmdd>/SAVE, else CORR; each parcel's code in S254 and
// S255 replaced, the consignment's stock document queued (HP11 'S021' 'B').
// A consignment without its file waits for a later run. The number of
// parcels renumbered.
int NajdiCislaGLSPL(db::Transaction& tr, const QString& slozka);

} // namespace stock::baliky
