#pragma once
// The completion of production orders, without widgets: the completion date
// of each open order, a line of its log and its production record of the
// daily production (V038), from which the product is received into stock.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

namespace ukonceni {

struct UkoncenyPrikaz {
    QString cisloVP;
    QDate datum;
};

// The orders of a completion file: a header line naming the columns "KORVAN"
// (the order) and "TERMIN" (its date, d.M.yyyy), one order a line. A number
// starting with "P" loses its spaces; a number twice is taken once (letter
// case ignored). A line whose date cannot be read is left out and named in
// `chyby`. A file that is not UTF-8 text gives no orders and its message in `chyby`.
std::vector<UkoncenyPrikaz> NactiSoubor(const QByteArray& obsah, QStringList& chyby);

// Whether the order has material of the groups 1, A–I, K still to issue.
bool MaNevydanyMaterial(db::Transaction& tr, const QString& cisloVP);

struct UkonceniVyroby {
    std::vector<UkoncenyPrikaz> prikazy;
    QString soubor;        // the file's name without its folder; empty without a file
    int sklVyr = 1;        // the store of finished products
    int cu = 0;
    bool dalsiRok = false;
};

// The completion as one piece of work; `pocet` receives the orders completed
// (an order completed already is left as it is and not counted).
TUkonKnihy UkonUkonceni(std::shared_ptr<const UkonceniVyroby> u, std::shared_ptr<int> pocet);

} // namespace ukonceni
