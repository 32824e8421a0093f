#pragma once
// Lines of an order being entered taken from a supplier's price list that
// the price-list dialog prepared, without widgets: each row becomes a line
// in the book's warehouse with the supplier's name, its card's stock and
// limits; a foreign-currency list keeps its price in the supplier's
// currency and gets the crown price at the dialog's rate.
#include <QDate>
#include <QString>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavkyv {

struct PrevzetiCenikuV {
    bool sloupecMnozstvi = false;   // a quantity column was chosen: rows without a quantity are skipped
    double kurz = 1;                // the dialog's rate of the list's currency
    int sklad = 1;                  // the warehouse of the lines
    QString dodavatel;              // the order's supplier
    bool vynechatCtyri = false;     // "Vynechat položky 4ks a více": an item with 4 or more in stock is left out
    bool stavy = false;             // the stock, reserved, on-order and sold figures into POZNAMKA2
    QDate dnes;
};

// The prepared rows of `cen3` appended to the lines `radky`; the number of lines taken.
int PrevezmiRadkyCenikuV(db::Transaction& tr, MemTable& cen3, MemTable& radky, const PrevzetiCenikuV& p);

} // namespace stock::objednavkyv
