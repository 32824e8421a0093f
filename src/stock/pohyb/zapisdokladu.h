#pragma once
// The writer of a stock document: turns the edited document of the
// stock-movement window into its database rows and follow-ups inside the
// transaction the write command opened. It never commits nor rolls back; an
// exception aborts the attempt, and `s.zapisDokladu.chybaZapis` marks a
// document the writer refused (after telling the user) that must not be
// committed.
#include "platform/currency.h"
#include "stock/pohyb/kontextzapisu.h"

namespace stock::pohyb {

// Writes the document: head, lines, serial numbers, log and every follow-up
// its movement type calls for. `dalsiRok`: mirrored into `k.dalsi` as
// well; `pokus`: the attempt (1 to 10) — what must be said once is said on
// the first.
void ZapisSkladDokladu(KontextZapisu& k, bool dalsiRok, int pokus);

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
