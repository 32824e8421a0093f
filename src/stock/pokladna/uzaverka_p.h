#pragma once
// The parts of the closing its own files share: the statement's figures and
// the closing's writes.
#include <QDate>
#include <cstdint>
#include "platform/currency.h"

namespace db { class Transaction; }
class TDotazyUkonu;

namespace stock {

struct DialogUzaverky;

// The figures of a statement (up to a day when one is given).
struct Cisla {
    Currency zustatek, trzby, trzbyK, pocStav;
    int pocet = 0;   // rows other than opening balances
};
Cisla CislaVypisu(db::Transaction& tr, int64_t vypis, const QDate& doDne);

// Checks the cashier, the count and the takeout, then writes the closing of
// `d.vypisUz` through the runner in one transaction of its own. False, after
// its message to `dotazy` (a failure also in the change log and the
// application log), when nothing was written.
bool ProvedUzaverku(DialogUzaverky& d, TDotazyUkonu& dotazy);

} // namespace stock
