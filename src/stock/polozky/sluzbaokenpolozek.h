#pragma once
// The reads of the items book's pages and of its small dialogs: the items by
// marking type, an item's alternative items and the items a typed text finds,
// the warehouses to choose from, an item's stock cards and its suppliers'
// price-list rows. No widgets: the window gives the transaction and the
// memory table to fill, and shows it.
#include <QList>
#include <QString>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The items that carry a marking type, with their names and suppliers, by type and number.
void NactiTypyOznaceni(db::Transaction& tr, MemTable& cil);

// The item's alternative items with their names and units, in the order entered;
// a row the table cannot hold is not shown.
void NactiAlternativniPolozky(db::Transaction& tr, const QString& cislo, MemTable& cil);

// The items whose number or name begins with `text`, or whose description
// holds it (`sloupec` CISLO, NAZEV or POPIS), ordered by that column. False,
// with nothing read, for another column.
bool HledejPolozky(db::Transaction& tr, const QString& sloupec, const QString& text, MemTable& cil);

// The warehouses, only those listed when `sklady` is not empty, by number.
void NactiSkladyKVyberu(db::Transaction& tr, const QList<int>& sklady, MemTable& cil);

// The item's stock cards by warehouse.
void NactiKartyPolozky(db::Transaction& tr, const QString& cislo, MemTable& cil);
// The item's rows in the suppliers' price lists with the item's unit and the
// supplier's name (and currency, where the suppliers' table exists), by name.
void NactiCenikyDodavatelu(db::Transaction& tr, const QString& cislo, MemTable& cil);

}   // namespace stock
