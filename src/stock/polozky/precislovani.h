#pragma once
// The move of everything that refers to an item's number onto a new number,
// inside the items book's write: the stock cards (their opening state, limits,
// location, reservation and hidden flag carried, the turnovers rebuilt by the
// database as the document lines move), the item row itself, and every table
// that keeps rows by the item's number. No widgets, no commit: the caller's
// transaction holds it all, and any error raises so that the caller rolls the
// whole write back (a card the new number has already, a number taken).
#include <QString>
#include <QStringList>

namespace db { class Transaction; }

namespace stock {

// The tables whose rows follow an item by the column CISLO, moved after the
// item row in this order; the document lines come first, so that the cards
// take their turnovers before the old cards go. Tables the firm does not have
// yet are skipped.
const QStringList& TabulkyPrecislovani();

// Renumbers the item `puvodni` to `nove` in `tr`. Nothing happens when the
// numbers are equal or `nove` is empty.
void PrecislujPolozku(db::Transaction& tr, const QString& puvodni, const QString& nove);

}   // namespace stock
