#include "stock/polozky/sluzbapolozek.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"

// Placeholders until the item writes are built.
namespace stock {
bool KontrolaPolozky(const MemTable&) { return true; }
bool KontrolaPneu(db::Transaction&, MemTable&, const ZnakyPneu&) { return true; }
void ZapisPolozku(db::Transaction&, const MemTable&, bool) { ui::ShowMessage(QStringLiteral("Zápis položky zatím není k dispozici.")); }
void ZapisVarianty(db::Transaction&, const QString&, MemTable&) {}
}   // namespace stock
