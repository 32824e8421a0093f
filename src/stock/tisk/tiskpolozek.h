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

// The tyre items `cisla` with their retail price with VAT (CENAMO) and the
// maker, speed and load names of their codes, by name and description. For
// `sablona` "TPOLZQ02" the maker, dimension and pattern are the words of the
// description instead: the text before its first space, the next word, the
// rest (a description of one word is the pattern alone). `radky` is redefined.
void NactiPneumatikyMO(db::Transaction& tr, const QStringList& cisla, const QString& sablona, MemTable& radky);

} // namespace stock
