#pragma once
// A new order issued filled from customer orders, without widgets: the open
// quantities of the marked received orders summed per warehouse and item,
// or every line of one order as it stands; the head takes the customer's
// order number and the main supplier of the first line's item.
#include <QStringList>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavkyv {

// `oznacene` the marked orders (numbers; anything else is left out), empty
// for the order `evidCis` alone. The lines are appended to `radky` (a line
// the table refuses is left out), the head `hlava` edited in place. Gives the
// number of lines taken.
int NaplnZObjednavekPrijatychV(db::Transaction& tr, const QStringList& oznacene, int64_t evidCis, MemTable& radky,
                               MemTable& hlava);

} // namespace stock::objednavkyv
