#pragma once
// The rows of the items book's own printouts, read without widgets in the
// transaction given.
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The items that have alternative items, by number.
QStringList PolozkySAlternativami(db::Transaction& tr);

// The items whose barcode another item has too, by barcode then number: a
// barcode beginning "00000" (an in-house placeholder) is no shared barcode.
// `radky` is redefined.
void NactiSdileneCarKody(db::Transaction& tr, MemTable& radky);

} // namespace stock
