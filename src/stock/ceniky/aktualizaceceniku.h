#pragma once
// "Aktualizace" of the price-list import, without widgets: the prepared
// lines marked for writing put their value into the matched items (a price
// of the item, the supplier's price, the EU label, EAN, JK, weight,
// description or EPREL), all of them one piece of work.
#include <QDate>
#include <QString>
#include <memory>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;

namespace stock::ceniky {

// One prepared line to write: the item, the price-list code and the values.
struct TRadekAktualizace {
    QString cislo, kod, stitekEU, carKod, jk, popis, eprel;
    Currency cena2, vaha;
};
// The lines of `cen2` whose "Zápis" is "A" (any case), as they stand in it.
std::vector<TRadekAktualizace> RadkyKAktualizaci(MemTable& cen2);

struct TNastaveniAktualizace {
    int cil = 0;             // the update target (TCilAktualizace)
    int cisDod = 0;          // the supplier of targets 8 and 9
    // The firm's rates of today (reduced, basic, second reduced): the other
    // selling price follows by the rate of the item's own VAT kind.
    Currency sazba1, sazba2, sazba3;
    bool pneu = false;       // the tyre option keeps the item's date of change
    QDate dnes;
};

// The work; `pocet` gets the lines written.
TUkonKnihy UkonAktualizaceCeniku(const std::vector<TRadekAktualizace>& radky, const TNastaveniAktualizace& n,
                                 std::shared_ptr<int> pocet);

// The message of a finished update of `pocet` lines.
QString ZpravaAktualizace(int cil, int pocet);

} // namespace stock::ceniky
