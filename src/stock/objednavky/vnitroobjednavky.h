#pragma once
// Internal orders between the sites of a firm, without widgets. A site
// orders goods of another by an ordinary supplier order whose supplier is
// the name of a warehouse of that site; once the data transfer has carried
// the order here, it becomes a received order of this site in the warehouse
// it names, and the supplier order keeps the received order's number, so
// that it is taken over once.
#include <QList>
#include <cstdint>
#include <memory>
#include "books/sluzbaknihy.h"

namespace db { class Transaction; }

namespace stock::objednavky {

struct VysledekVnitro {
    int pocet = 0;              // orders taken over
    QList<int64_t> cisla;       // the received orders made, in order
};

// The supplier orders waiting for this node: dated, unsettled, not taken
// over, and addressed to a warehouse of the node (letter case ignored).
int PocetVnitroObjednavek(db::Transaction& tr, int uzel);

// NactiVnitroObj: every waiting order taken over in one piece of work, each
// into its own warehouse; the received orders numbered in the series "OP"
// of `knihaPObj`, their lines priced by the item's price list with the VAT
// rate of the item's kind in force on the order's date.
TUkonKnihy UkonVnitroObjednavek(int uzel, int cu, int knihaPObj, std::shared_ptr<VysledekVnitro> vysledek);

QString ZpravaVnitroObjednavek(int pocet);

} // namespace stock::objednavky
