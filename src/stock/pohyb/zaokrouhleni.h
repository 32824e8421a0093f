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
// type.
void DoplnDPHPolozky(PametOkna& p, StavPohybu& s);

// Appends the rounding line of a sale carrying `castka` (the item "ZAOK",
// made when the firm lacks it) in the document's VAT band; S092 is left on
// the new line. The caller computes the totals again.
void ZapisPolZaok(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy, Currency castka);

} // namespace stock::pohyb
