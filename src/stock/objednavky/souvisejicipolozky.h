#pragma once
// The linked items (S012) an order line brings with it, without widgets: the
// quantity each link asks for the line's quantity, and the lines to add.
#include <QString>
#include <QVariantMap>
#include <QList>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::objednavky {

// The linked quantity of link type `typ` with coefficient `koef` (0 counts as
// 1): the line's quantity times it for the types 1, 3, 6, 8, divided by it
// (to four decimals, halves away from zero) for 2, 4, 7, 9; 0 for any other
// type (5 is never added to orders).
Currency MnozstviSouvisejici(const QString& typ, Currency koef, Currency mnoz);

// One line to add: the link's and the linked item's columns (upper case) with
// the warehouse, the item, the quantity and the link type set.
struct SouvisejiciRadek {
    QVariantMap pole;
};
// The lines the links of item `cislo` add to a line of `mnoz` in warehouse
// `sklad` (a link to warehouse 0 takes the line's); links of quantity 0 add none.
QList<SouvisejiciRadek> SouvisejiciRadky(db::Transaction& tr, const QString& cislo, Currency mnoz, int sklad);

} // namespace stock::objednavky
