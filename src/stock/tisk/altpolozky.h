#pragma once
// "Rozpis alternativních položek": each item with its alternative items in
// the order they were entered; an item without alternatives prints its
// section with an empty line part.
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The rows of the print (template TPOLALTP) of items `cisla` in `radky`
// (redefined): the item's CISLO, NAZEV, POPIS, MJ and per alternative its
// POLOZKA, ANAZEV, APOPIS, AMJ, TYP, KOEF, SKLAD (empty for an item without
// any). The result is the number of an item that does not exist, or empty.
QString NactiAlternativniPolozky(db::Transaction& tr, const QStringList& cisla, MemTable& radky);

} // namespace stock
