#pragma once
// Choosing orders for a stock document, without widgets: the open orders
// offered (received orders for sales and transfers, supplier orders for a
// purchase receipt), the lines of one of them, the marked-orders list, and
// what a chosen order puts into the document's head and each of its lines.
// Nothing here writes an order: the lines keep the link to their order
// line, and the write of the document delivers it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

struct TabulkyObjednavek {
    QString hlava, radky;      // S041/S042, or S043/S044
    bool dodavatelske = false; // supplier orders (for a purchase receipt)
};

// The tables for the movement kind: "NA" reads supplier orders.
TabulkyObjednavek TabulkyVyberuObjednavek(const QString& typ);

// The orders offered: dated, not settled, of the partner `nazevDO` (compared
// upper-cased and trimmed; every open order when empty), with the partner's
// postal address, ordered by EVIDCIS. Fills `t` (open, first row).
void NactiOtevreneObjednavky(db::Transaction& tr, const TabulkyObjednavek& tab, const QString& nazevDO, MemTable& t);

// The lines of order `evidcis` (for received orders only the kinds that
// belong to a document, with the card's storage location and the item's
// kind and information) in the order of the stock parameter `objPTridPol`.
void NactiRadkyObjednavky(db::Transaction& tr, const TabulkyObjednavek& tab, int64_t evidcis, int objPTridPol,
                          MemTable& t);

// An order passes the typed filter when its partner's name contains it
// (both trimmed and upper-cased); an empty filter passes every order.
bool ProjdeFiltremObjednavek(const QString& nazevDO, const QString& filtr);

// The order's number as the marked-orders list keeps it.
QString KlicObjednavky(int64_t evidcis);
// Marks the order, or unmarks it when marked; the list stays sorted.
void PrepniOznaceniObjednavky(QStringList& seznObj, int64_t evidcis);

// The head fields that one chosen order sets (`prvni`: the first chosen
// order of this fill). Returns true when the order's payment form was put
// into the head, whose check then runs as after the user's entry.
bool NaplnHlavuZObjednavky(MemTable& S091, const MemTable& objednavka, const QString& typ, const QString& danDokl,
                           bool prvni);

// What a line of an order is to the fill.
struct PoplatekRadku {
    bool doprava = false;   // a transport charge (item information "DOPRAVA")
    bool platba = false;    // a payment fee ("PLATBA")
};

struct VolbyRadkuObjednavky {
    bool nakup = false;          // a purchase receipt from a supplier order
    bool cenaSDph = false;       // the document's price type carries VAT
    int ukazCenaJedn = 0;        // S001: the list price goes along
    int objPTridPol = 0;         // S001: 3 sorts by storage location
    bool textyRadku = false;     // the names and descriptions of the order line are kept
    bool bezPoznamek = false;    // the order notes are kept out
};

// The values the order line `radek` of order `objednavka` gives the
// document line S092 after the item's own were filled: warehouse, open
// quantity (never below 0), prices of the order, texts, the link to the
// order line. Returns whether it is a transport or payment-fee line.
PoplatekRadku NaplnRadekZObjednavky(MemTable& S092, const MemTable& radek, const MemTable& objednavka,
                                    const VolbyRadkuObjednavky& v);

} // namespace stock::pohyb
