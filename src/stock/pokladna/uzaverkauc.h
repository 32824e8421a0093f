#pragma once
// What the closing of a cash-desk statement writes besides the journal: its
// cash receipts in the accounting (with their postings) and the invoice of
// its card sales.
#include <QDateTime>
#include <cstdint>

namespace db { class Transaction; }

namespace stock {

// The cash receipts of statement `vypis` in the caller's transaction; raises
// on database errors and leaves the rollback to the caller.
void PoklUzaverkaUc(db::Transaction& tr, int64_t vypis);
// The same in a transaction of its own, with the result reported.
void PoklUzaverkaUc1(int64_t vypis);
// The invoice of the card sales of statement `vypis` closed at `datUz`, in
// the caller's transaction.
void ZapisFaktKar(db::Transaction& tr, int64_t vypis, const QDateTime& datUz);

} // namespace stock
