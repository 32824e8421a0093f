// The customer order's edit tables and the load of a written order.
#include "stock/objednavky/zaznamobjednavky.h"

namespace stock::objednavky {

// ---- stubs until the order record is built

void DefinujPametObjednavky(db::Transaction&, PametObjednavky&) {}
bool NactiObjednavku(db::Transaction&, int64_t, PametObjednavky&, bool) { return false; }

} // namespace stock::objednavky
