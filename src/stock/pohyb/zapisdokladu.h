#pragma once
// The writer of a stock document: turns the edited document of the
// stock-movement window into its database rows and follow-ups inside the
// transaction the write command opened. It never commits nor rolls back; an
// exception aborts the attempt, and `s.zapisDokladu.chybaZapis` marks a
// document the writer refused (after telling the user) that must not be
// committed.
#include "stock/doklady/plneniobjednavek.h"
#include "stock/pohyb/kontextzapisu.h"

class TDotazyUkonu;

namespace stock::pohyb {

// Writes the document: head, lines, serial numbers, log and every follow-up
// its movement type calls for. `dalsiRok`: mirrored into `k.dalsi` as
// well; `pokus`: the attempt (1 to 10) — what must be said once is said on
// the first.
void ZapisSkladDokladu(KontextZapisu& k, bool dalsiRok, int pokus);

// The order fulfilment's view of the document, and its settings.
doklady::DokladPlneni DokladPlneniObjednavek(const PametOkna& p, const StavPohybu& s);
doklady::NastaveniPlneni NastaveniPlneniObjednavek();

// Before the first attempt: reads the order lines the document delivers and
// asks the completion questions once, the answers kept in
// `s.zapisDokladu.plneni` for every attempt. false: the write is refused
// (the user was told).
bool PripravPlneniObjednavek(db::Transaction& tr, PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);

} // namespace stock::pohyb
