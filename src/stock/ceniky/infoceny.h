#pragma once
// "Informace o cenách položky" without widgets: an item's wholesale (VO) and
// retail (MO) selling prices in the shop and the e-shop, with and without
// VAT, in crowns and converted to euros and zloty, and the prices with VAT
// as the Slovak and the Polish buyer pays them.
#include <QString>
#include <optional>
#include "platform/currency.h"
#include "stock/sluzby/ceny.h"

namespace db { class Transaction; }

namespace stock::ceniky {

// One row of the window: the shop and e-shop price, in CZK, EUR and PLN.
struct TRadekInfoCen {
    Currency czk[2];                      // shop, e-shop
    std::optional<Currency> eur[2], pln[2];
    std::optional<Currency> eurSK[2], plnPL[2];   // only for the rows with VAT
};

struct TInfoCen {
    QString cislo, nazev, popis, mj;
    Currency cena, pcena, pcenad;
    XCeny x;
    // VO with VAT, MO with VAT, VO without VAT, MO without VAT.
    TRadekInfoCen radky[4];
};

// The rates the window converts by and the foreign VAT rates in %.
struct TKurzyInfoCen {
    Currency eur, pln;
    Currency sazbaSK, sazbaPL;
};

// The current rates of EUR and PLN in the firm's currency list (0 when absent).
TKurzyInfoCen KurzyInfoCen(db::Transaction& tr);

// The prices of item `cislo`, nothing when the item list does not hold it.
// A rate not above 0 leaves its currency's prices empty.
std::optional<TInfoCen> InfoCenPolozky(db::Transaction& tr, const QString& cislo, const TKurzyInfoCen& k);

} // namespace stock::ceniky
