#pragma once
// The supplier-choice pricing of an order being entered, without widgets:
// every line takes the supplier of its item and, from that supplier's data
// of the item, the price in the supplier's currency (a price of 1 is no
// price). A line the replenishment proposal did not mark keeps the order's
// supplier name; a line no supplier has in stock is left without one.
#include <QMap>
#include <QString>

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavkyv {

// The rates of the currency list per one unit, by code.
QMap<QString, double> KurzyMenV(db::Transaction& tr);

// The lines of `radky` priced; `dodavatel` the order's supplier. Gives the
// number of lines that took a supplier's price. Throws db::DbError.
int CenyDodavateluV(db::Transaction& tr, MemTable& radky, const QString& dodavatel);

} // namespace stock::objednavkyv
