#pragma once
// Payments at the stock cash desk that are not sales: an issued invoice paid
// in cash or by card, and the EET registration of such a payment or of a sale
// written earlier.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace stock {

// Invoice `cisFa` paid at the desk on `datUhr`: `castkaUhr` in currency
// `mena` at rate `kurzUhr`, `prijato` received; `zpusUhr` 1 by card,
// otherwise in cash. Writes the cash-journal row, the payment (or the paid
// date) and the history of the invoice, then registers the payment with EET
// and prints its receipt. Not done when nothing was written (recorded; the
// message is in the outcome). Done with a message when the payment is
// written but its EET registration failed. Shows nothing itself.
TVysledekUkonu ZapisUhraduFV(int64_t cisFa, const QDateTime& datUhr, Currency castkaUhr, Currency prijato, Currency kurzUhr,
                   const QString& mena, int zpusUhr);
// Registers with EET the payment written as cash-journal receipt `cisDok` of
// invoice `cisFa`: `prvni` 1 a first send, `typUhr` 1 a down payment,
// `zpusUhr` 1 by card. A failure is recorded; its message is in the outcome.
TVysledekUkonu ZapisUhraduEET(int64_t cisDok, int64_t cisFa, int prvni, int typUhr, int zpusUhr);
// Registers the written sale document `cisDok` afterwards: `zpus` 1 a real
// send (refused when the sale has its confirmation already), 0 a verification
// send that writes nothing. Refused or failed with the message in the outcome.
TVysledekUkonu ZapisDokEET(int zpus, int64_t cisDok);
// The first send of a cash receipt written at the desk a moment ago: the
// same record, the time the service took in the status bar.
TVysledekUkonu ZapisProdejeEET(int64_t cisDok);

// The word of the status line for a number of days: "den", "dny", "dnů".
QString JednotkaDnu(int64_t dnu);

} // namespace stock
