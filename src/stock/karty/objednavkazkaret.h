#pragma once
// An issued supplier order from the marked stock cards, without widgets: one
// order line per card (the card's name, unit, balance and prices, the item's
// data and its main supplier's catalogue number and designation, the VAT
// rate of its VAT type, quantity 0) appended to the order being entered.
#include <QStringList>
#include <QVariantMap>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The lines of the cards of `klice` (warehouse "++" item; a warehouse that
// is no number counts as 1), in the order of the keys; a key without a card
// gives none.
std::vector<QVariantMap> RadkyObjednavkyZKaret(db::Transaction& tr, const QStringList& klice);
// Appends the lines to the order's line table `s244` (the columns it has);
// a line the table refuses is left out. The number of lines appended; the
// first of the order is current afterwards.
int PridejRadkyObjednavky(MemTable& s244, const std::vector<QVariantMap>& radky);

}   // namespace stock
