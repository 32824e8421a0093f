#pragma once
// The rounding line of a sale and the VAT completion of a line before it is
// written.
#include "platform/currency.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

class TDotazyUkonu;

namespace stock::pohyb {

// Completes the current S092 line before it is written: its VAT class, type
// and rate from the partner's terms, and the written price pair PCENA
// (without VAT) and PCENAD (with VAT) from the price in the document's price
// type. A line whose ZAPISP is already 1 (done on an earlier attempt) is
// left as it is.
void DoplnDPHPolozky(PametOkna& p, StavPohybu& s);

// Appends the rounding line of a sale carrying `castka` (the item "ZAOK",
// made when the firm lacks it) in the document's VAT band; S092 is left on
// the new line. The caller computes the totals again. The item is made in a
// short transaction of its own on the firm database, so the caller calls it
// before its write transaction starts; when the item cannot be made the user
// is told through `dotazy`, the change log and the log get the error, and
// the line is appended all the same.
void ZapisPolZaok(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy, Currency castka);

} // namespace stock::pohyb
