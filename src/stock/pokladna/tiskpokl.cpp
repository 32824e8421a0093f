#include "stock/pokladna/tiskpokl.h"
#include "platform/memtable/memtable.h"

// Placeholder bodies until the printouts are built.
namespace stock {
void TiskPoklDenik(int64_t, int64_t, int, const QString&, const QDate&) {}
void TiskZVypis(int64_t, int64_t, int, const QString&, const QDate&) {}
void TiskPVdoklad(int64_t, int64_t, int) {}
void NaplnMincovku(QString& mincovka, int64_t, int64_t, const QString&) { mincovka.clear(); }
void Mincovka1(MemTable&) {}
} // namespace stock
