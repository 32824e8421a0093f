#pragma once
// The purchase closing of the stock document book, without widgets: the new
// receipts (heads of kind NA with BF '9') revalue the stock cards of every
// group of items they touch to one average unit value of the group; the
// differences go into one price-difference document, and the receipts are
// marked processed. One piece of work for the runner; its question goes
// through the caller's TDotazyUkonu.
#include <QDate>
#include <QString>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::uzaverkanakupu {

// What the closing takes from the settings and the login.
struct NastaveniUzaverky {
    QString skupina;          // the item column that groups the items (checked by ChybaSkupiny)
    Currency minimum;         // the smallest card difference that is booked
    QString dp;               // the movement type of the price-difference document
    int kniha = 0;            // the book of the document number series "SD"
    QDate datum;              // the entry date
    int cu = 0, uzel = 0;
    Currency dph1, dph2, dph3;
    QString stred, anal, vykon;   // the cost centre, analytics and performance of the lines
    qint64 zakazka = 0;
};

// Why the group column cannot be used (empty when it can): none given, or
// not a column of the item table (a name from the settings never reaches a
// statement unchecked).
QString ChybaSkupiny(db::Transaction& tr, const QString& skupina);

// The outcome: the receipts marked, the document written (0 none) and its lines.
struct VysledekUzaverky {
    int prijemek = 0;
    qint64 doklad = 0;
    int radku = 0;
};

// The closing as one piece of work. Refused without a new receipt, or when
// the user does not confirm "Opravdu provést přepočet průměrných cen ?".
TUkonKnihy UkonUzaverkyNakupu(const NastaveniUzaverky& n, TDotazyUkonu& dotazy, VysledekUzaverky& vysledek);

// The user's message after the closing.
QString TextUzaverky(const VysledekUzaverky& v);

} // namespace stock::uzaverkanakupu
