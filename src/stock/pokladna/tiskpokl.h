#pragma once
// The cash desk's printouts: the wide cash journal of statements, the narrow
// X/Z report, the cash receipt and expense documents, and the coin count that
// they print in their heads.
#include <QDate>
#include <QString>
#include <cstdint>

class MemTable;

namespace stock {

// The cash journal of statements `cis1` to `cis2` in output mode `zpus`,
// with the caller's coin-count text and the closing date (null: none).
void TiskPoklDenik(int64_t cis1, int64_t cis2, int zpus, const QString& mincovka1, const QDate& datUz);
// The X/Z report of the same statements (mode 31: the receipt printer).
void TiskZVypis(int64_t cis1, int64_t cis2, int zpus, const QString& mincovka1, const QDate& datUz);
// `cis2` -1: the expense document of the refunded sale `cis1`; 0: the receipt
// of the payment of invoice `cis1`; otherwise the journal rows whose
// document numbers lie from `cis1` to `cis2`.
void TiskPVdoklad(int64_t cis1, int64_t cis2, int zpus);
// The coin-count text of the rows of kind `typ` in statements `cis1`..`cis2`,
// or, with `typ` empty, of document `cis1`; empty when the total is 0 or less.
void NaplnMincovku(QString& mincovka, int64_t cis1, int64_t cis2, const QString& typ);
// The coin-count dialog; after "Zapsat" its row is copied into the current
// row of `s018` by same-named fields.
void Mincovka1(MemTable& s018);

} // namespace stock
