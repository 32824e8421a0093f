#pragma once
// "Aut.naplní položky" of a receipt: the receipt's lines linked to the open
// lines of the orders issued to its supplier (and to the firms sharing the
// supplier's short code), a line split over several order lines when the stock
// settings allow. Only the lines in memory change; nothing is written — the
// receipt's write books the delivered quantities later.
#include <QString>

class MemTable;
namespace db { class Database; }

namespace stock::pohyb {

struct VolbyPokryti {
    int rozdel = 0;        // 0 never split; 1 split, orders by date; 2 split, orders by delivery term
    int vyber = 0;         // 2 skips the pass of the exact quantity
    bool oprava = false;   // a correction: lines already linked stay ...
    bool shift = false;    // ... unless Shift was held
};

// Covers the lines of `radky` (CISLO, MNOZ, CISLOOBJ, RADEKOBJ, POZNAMKA2;
// VARSYMOBJ and EVIDX when the lines have them) by the open order lines of
// `dodavatel`: first the order the line's import referred to (for a group
// with a firm of route 1), then an order line of exactly the line's quantity,
// then any open ones in order. Later lines of an item see the quantities
// given to earlier ones. The first line is current afterwards.
void PokryjObjV(db::Database& data, MemTable& radky, const QString& dodavatel, const VolbyPokryti& volby);

} // namespace stock::pohyb
