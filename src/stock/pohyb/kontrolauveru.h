#pragma once
// The customer's credit limit against the unpaid invoices and the goods
// taken on delivery notes, without widgets.
#include <QString>
#include "stock/pohyb/stavpohybu.h"

namespace stock::pohyb {

// The write of a sale refuses a customer over the credit limit when the firm
// does not allow such a sale (TS001.KontrUver 0): the message to show, empty
// when the sale may go on.
QString OdmitnutiUveru(StavPohybu& s, const QString& mena);

} // namespace stock::pohyb
