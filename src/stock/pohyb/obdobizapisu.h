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
    int mesic = 0;        // the open stock month after the check
    bool posunuto = false;   // the firm's first document moved the stock month to its own
};

// Locks S001, reads the open period and checks `datum` against it. A firm
// without any stock document yet starts its stock month at its first
// document's month (a firm starting mid-year has no earlier months to close):
// S001 MES is moved there in the same transaction. Throws db::DbError.
ObdobiZapisu KontrolaObdobiZapisu(db::Transaction& tr, const QDate& datum, bool archiv);

} // namespace stock::pohyb
