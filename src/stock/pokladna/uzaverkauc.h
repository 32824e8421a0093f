#pragma once
// What the closing of a cash-desk statement writes besides the journal: its
// cash receipts in the accounting (with their postings) and the invoice of
// its card sales.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace db { class Transaction; }

class TDotazyUkonu;

namespace stock {

// A posting that must not be made (the statement is posted already, the cash
// book has no series): the message says why, nothing is written.
class UctovaniOdmitnuto : public std::runtime_error {
public:
    explicit UctovaniOdmitnuto(const QString& zprava);
    QString zprava;
};

// The cash receipts of statement `vypis` in the caller's transaction; raises
// on database errors and leaves the rollback to the caller. A statement posted
// before is refused (UctovaniOdmitnuto).
void PoklUzaverkaUc(db::Transaction& tr, int64_t vypis);
// The same through the runner, the result told to `dotazy`; a user
// without the right to post is refused before anything is read.
void PoklUzaverkaUc1(int64_t vypis, TDotazyUkonu& dotazy);
// Whether the logged-in user may post a closing: the closing's right ("FX" on
// S017) for users above the first level, and writing cash documents ("F2" on H025).
bool PravoZapsatUzaverku();
// The invoice of the card sales of statement `vypis` closed at `datUz`, in
// the caller's transaction.
void ZapisFaktKar(db::Transaction& tr, int64_t vypis, const QDateTime& datUz);

} // namespace stock
