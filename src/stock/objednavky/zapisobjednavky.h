#pragma once
// Checking and writing a customer order, without widgets: the checks before
// the write, then the order's number, head, lines, history, catalogue
// numbers, free reservations, the WMS split and the change queue in one
// piece of work. What the user must be told or asked goes to the answerer.
#include <cstdint>
#include "stock/objednavky/zaznamobjednavky.h"

class TDotazyUkonu;

namespace stock::objednavky {

// The checks before the write; false after telling the user why nothing
// can be written.
bool KontrolaPredZap(PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy);

// Writes the order in the edit tables (new or corrected); gives the number
// of the (first) order written, 0 when nothing was written. The edit tables
// stay open whatever happens.
int64_t ZapisData(PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy);

} // namespace stock::objednavky
