#pragma once
// The stock period a document is written into, read again inside the write's
// own transaction: the month closing moves S001 MES by an update of that row,
// so reading it here with a lock makes the write and another workstation's
// closing wait for each other. A document checked only when its date was
// typed could land in a month the other workstation closed meanwhile.
#include <QDate>
#include <QString>

namespace db { class Transaction; }

namespace stock::pohyb {

struct ObdobiZapisu {
    QString odmitnuti;    // why the document may not be written; empty when it may
    int mesic = 0;        // the open stock month
};

// Locks S001, reads the open period and checks `datum` against it. Throws db::DbError.
ObdobiZapisu KontrolaObdobiZapisu(db::Transaction& tr, const QDate& datum, bool archiv);

} // namespace stock::pohyb
