// Checking and writing a customer order.
#include "stock/objednavky/zapisobjednavky.h"

namespace stock::objednavky {

// ---- stubs until the write is built

bool KontrolaPredZap(PametObjednavky&, StavObjednavky&, TDotazyUkonu&) { return false; }
int64_t ZapisData(PametObjednavky&, StavObjednavky&, TDotazyUkonu&) { return 0; }

} // namespace stock::objednavky
