#pragma once
// The taking-out of a written stock document before its corrected version is
// written under the same number: every effect of the old document that the
// rewrite would count twice is undone (delivered order quantities, the cash
// payment of its invoice, the invoice, the sale row of the cash journal, the
// receiving half of a transfer, job-order items) and its head, lines and
// serial numbers are deleted. Inside the writer's transaction; never commits.
#include <QString>
#include "stock/pohyb/kontextzapisu.h"

namespace stock::pohyb {

// Takes out the document s.OprDoklad. `dalsiRok`: the statements on the
// firm's own rows also in k.dalsi. Sets s.puvDatum to the time of the old
// sale row of the cash journal when one is found. An order line the old
// document delivered that is gone since raises TOdmitnutiUkonu with the
// user's message: the write must stop, nothing of it stays.
void VymazDokladu(KontextZapisu& k, bool dalsiRok);

// A corrected document's production receipts that the rewrite did not take
// again (VYDLIST "#") are deleted: this document's only.
void SmazNepouziteVyrobniPrijmy(KontextZapisu& k, bool dalsiRok, int64_t doklad);

} // namespace stock::pohyb
