#pragma once
// Files of the stock cards for outside readers: the cards with their
// balances and prices as CSV (one line per alternative barcode of the item)
// and the availability feed of one warehouse as XML for a web shop. No
// widgets; the caller chooses the file and tells the user.
#include <QByteArray>
#include <QSet>
#include <QString>

namespace db { class Transaction; }

namespace stock {

// The stock CSV (Windows-1250, CR LF): every card, or with `oznacene` only the
// cards of those keys; under `bezCen` (the copy-without-prices option) the
// five columns of names, photo and location of warehouse 1. `radku` gets the
// number of data lines.
QByteArray ExportSkladCSV(db::Transaction& tr, const QSet<QString>& oznacene, bool bezCen, int& radku);

// The availability XML of warehouse `sklad` (UTF-8 with a byte-order mark,
// CR LF): one item per card whose item has a shop code, "Skladem" or
// "Vyprodáno" and the available quantity (a negative balance as 0). `polozek`
// gets the number of items written.
QByteArray ExportDostupnostXML(db::Transaction& tr, int sklad, int& polozek);

}   // namespace stock
