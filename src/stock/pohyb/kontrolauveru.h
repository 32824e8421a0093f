#pragma once
// The customer's credit limit against the unpaid invoices and the goods
// taken on delivery notes, without widgets.
#include <QString>
#include "platform/currency.h"
#include "stock/pohyb/stavpohybu.h"

struct TS003Rec;

namespace stock::pohyb {

// The figures of one currency that the limit is checked on.
struct UverPartnera {
    QString mena;           // "CZK" or the document's currency
    Currency limit;         // the credit limit; 0 or less: no limit
    Currency nezaplaceno;   // unpaid invoices
    Currency poSplatnosti;  // of them overdue
    Currency dodaciListy;   // goods taken on delivery notes not invoiced yet
};

// The limit is exceeded when it is set and lower than the unpaid invoices
// and the delivery notes together.
bool PrekrocenUver(const UverPartnera& u);

// The warning about an exceeded limit: its lines joined by "\r"; " Není
// možný prodej !" appended when the firm does not allow such a sale.
QString ZpravaUveru(const UverPartnera& u, bool prodejMozny);

// The figures the check applies to: the document's own currency (not "CZK")
// when its limit in that currency is exceeded, otherwise the CZK ones.
UverPartnera UverDokladu(const TS003Rec& s, const QString& menaDokladu);

// The warning for the partner terms as they stand, empty when the limit holds.
QString KontrolaUveruPodminek(const TS003Rec& s, const QString& menaDokladu, bool prodejMozny);

// Whether the credit check applies to the window at all: not at the issue
// desk of a cash sale (its sale movement type 60 or above).
bool KontrolaUveruPlati(bool pprodej, const QString& prodDp);

// The write of a sale refuses a customer over the credit limit when the firm
// does not allow such a sale (TS001.KontrUver 0): the message to show, empty
// when the sale may go on. The limit and the unpaid amounts are read afresh
// from the database, never taken from the terms filled at the partner's entry.
QString OdmitnutiUveru(StavPohybu& s, const QString& mena);

} // namespace stock::pohyb
