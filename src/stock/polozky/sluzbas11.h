#pragma once
// The data work of the items book that is not the item editor's: deleting
// items with everything that hangs on them, and writing the corrections typed
// into the price and weight grids. No widgets; the book runs each piece in the
// transaction its write routine gives.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock {

// The tables whose rows of an item go with it, in the order they are
// deleted (the item row itself last). A table the firm's database does not
// have is passed over.
const QStringList& TabulkyPolozky();

// True when none of the item's stock cards holds a quantity, a turnover or a
// reservation.
bool KartyPrazdne(db::Transaction& tr, const QString& cislo);

struct VysledekRuseni {
    QStringList zrusene;     // deleted, in the order given
    QStringList vynechane;   // kept because a card is not empty
};

// Deletes each item whose cards are empty, with its rows in every table of
// TabulkyPolozky(); the others are left alone.
VysledekRuseni ZrusPolozky(db::Transaction& tr, const QStringList& cisla);

// The VAT rate of an item's VAT type from the login context's rates.
double SazbaTypuD(const QString& typD);
// The other selling price from the one changed (`sloupec` PCENA or PCENAD)
// by the document rules at the rate of the item's VAT type, rounded once by
// the firm's price steps; nothing when the rule refuses the price (beyond
// what an amount holds).
std::optional<Currency> PrepoctiCenuDPH(const QString& sloupec, Currency hodnota, const QString& typD);

// The change-log line of a changed selling price: the number "%-15.15s",
// the old and the new value with two decimals, the column in brackets.
QString RadekZmenyCeny(const QString& cislo, Currency stara, Currency nova, const QString& sloupec);

// The corrected cells of one item row: column (upper case) -> value.
struct OpravaPolozky {
    QString cislo;
    QHash<QString, QVariant> hodnoty;
};

// Writes the corrections: only columns the item table has, values bound.
// With `cenova` the transaction carries the note of a price correction for
// the database's own logic while it writes, and drops it afterwards.
void ZapisOpravyPolozek(db::Transaction& tr, const std::vector<OpravaPolozky>& opravy, bool cenova, int cu);

}   // namespace stock
