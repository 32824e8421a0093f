#pragma once
// The orders issued for one item, newest first (the view of the order lines
// with their heads), as the trade frame's picker shows them. Only a read in
// the transaction given.
#include <QString>

class MemTable;
namespace db { class Transaction; }

namespace obchod {

void NactiHistoriiObjednavek(db::Transaction& tr, const QString& cislo, MemTable& cil);

} // namespace obchod
