#pragma once
// The issue-order list of the production orders without widgets: the
// material (group "1") and wage lines (group "9") of the orders in the order
// the store issues them, priced — material at the main store's last average
// price (its card price, the item's price where that is 0), wages at the wage
// item's price — each line's amount rounded to hellers.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace poradivydeje {

struct RadekPoradi {
    QString cisloVP;     // empty on a list summed over several orders
    QDateTime termin;
    QString cislo, nazev, popis, mj, skup;
    int poradi = 0;
    Currency mnoz, cena, kcMat, kcMzd;
};

// A text of an item's issue order read as a number: 0 when it is none.
int CisloPoradi(const QString& text);

// The list of `prikazy`: one order line by line, several orders summed by
// group and item (each value the highest found). The material's issue order
// is the item's InfoA with `podleInfoA`, else its Stat2; a wage item's is the
// wage item's own. Sorted by order, issue order, group and item; a wage item
// of three characters sorts among those of four by a leading blank.
std::vector<RadekPoradi> RadkyPoradi(db::Transaction& tr, const QStringList& prikazy, bool podleInfoA);

} // namespace poradivydeje
