#pragma once
// The state of an item for ordering from suppliers: stock, quantities open on
// supplier and customer orders, recent sales, and what is left to order.
#include <QDate>
#include <QString>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock {

struct StavPolozkyObjednavek {
    Currency Zust, Min1, ObjV, ObjP, Prod;
};

// ObjV, ObjP and Prod of item `cislo` (sales since `od`); tables not yet in
// the firm database count as nothing open.
StavPolozkyObjednavek NactiStavPolozky(db::Transaction& tr, const QString& cislo, const QDate& od);

// The quantity to order: up to the minimum stock plus customer demand, never below 0.
Currency KObjednani(const StavPolozkyObjednavek& s);

} // namespace stock
