#pragma once
// The dealers' prices the tyre trade shows in its lists: a card's or item's
// price with VAT less the wholesale ("V") or retail ("M") dealers' discount of
// the item's discount category (SC07).
#include <QHash>
#include <QString>
#include <utility>
#include "platform/currency.h"

namespace stock {

class CenyDealeru {
public:
    // The wholesale (`velko`) or retail price of `pcenad` in category
    // `katSlev`: whole units from 100.00 of the wholesale price, hundredths below.
    Currency Cena(bool velko, Currency pcenad, const QString& katSlev) const;

private:
    // The first row of each dealer and category, read once; a failed read is
    // logged and leaves no discounts.
    const QHash<QString, std::pair<Currency, Currency>>& slevy() const;
    mutable QHash<QString, std::pair<Currency, Currency>> slevy_;
    mutable bool nacteno_ = false;
};

} // namespace stock
