#pragma once
// The lines a supplier's price list prepared for an order being entered,
// without widgets: each prepared line (with or without an item) becomes a
// line of the order with its same-named data, the price in the list's
// currency converted by its rate, the supplier's name, the item's card in
// the order's warehouse beside it.
#include <QDate>
#include <QString>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavkyv {

struct ZadaniImportuCenikuV {
    Currency kurz = Currency::fromInt(1);  // the list's rate; 1: prices in crowns
    bool sMnozstvim = false;      // a quantity column chosen: lines without a positive one skipped
    bool vynechatCtyri = false;   // lines of items with 4 or more on the card left out
    bool navrhZasob = false;      // the stock figures of the item into the line's note
    int sklad = 1;                // the order's warehouse
    QString dodavatel;            // the order's supplier name
    QDate dnes;                   // the program's today (the sales of the last 30 days)
};

// The lines of `pripravene` appended to `radky`; gives their number.
// Throws db::DbError.
int NactiRadkyCenikuV(db::Transaction& tr, MemTable& pripravene, const ZadaniImportuCenikuV& z, MemTable& radky);

} // namespace stock::objednavkyv
