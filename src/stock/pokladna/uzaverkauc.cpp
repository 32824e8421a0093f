#include "stock/pokladna/uzaverkauc.h"

// Placeholder bodies until the posting and the card invoice are built.
namespace stock {
void PoklUzaverkaUc(db::Transaction&, int64_t) {}
void PoklUzaverkaUc1(int64_t) {}
void ZapisFaktKar(db::Transaction&, int64_t, const QDateTime&) {}
} // namespace stock
