#pragma once
// Goods reservations, without widgets: the reservations of one item (order
// lines and free reservations under the order 9999999999) with the reserved
// totals and the free quantity, the write and the cancel of a free
// reservation through the piece-of-work runner, a customer's open
// reservations with the lines stock can cover preselected, and a chosen
// reservation as a line of a document.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include "documents/ts003.h"
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock::rezervace {

inline constexpr int64_t kVolneRezervace = 9999999999LL;

// The open reservations of item `cislo`: open lines of open orders and the
// cancelled free reservations (MNOZOBJ 0), with the customer (ZAKAZNIK), the
// reservation date (DATUMREZ) and the open quantity MNOZREZ; by warehouse and
// date. Fills `t`.
void NactiRezervacePolozky(db::Transaction& tr, const QString& cislo, MemTable& t);

// Reserved by warehouse 1 and 4 and in total, and the free stock.
struct SouctyRezervaci {
    Currency rez1, rez4, rezC, stav;
};
SouctyRezervaci SpoctiRezervace(db::Transaction& tr, const QString& cislo);

// A free reservation as the dialog enters it (id 0: a new one).
struct Rezervace {
    int64_t id = 0;
    int64_t evidcis = kVolneRezervace;
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency mnoz;
    QDateTime datRez;
    QString zakaznik, poznamka3, text;
    int64_t zakazka = 0;
    int cu = 0;
};

// Writes the reservation in one piece of work: the free-reservation head
// when the database has none, the prices of the item less the customer's
// discount of the item's category, then the new row or the changed one.
// Returns the user's message of a failure (empty: written).
QString ZapisRezervaci(const Rezervace& r, TDotazyUkonu& dotazy);
// Cancels reservation `id`: a free one keeps its row with nothing reserved,
// an order line keeps the line with its reservation cleared (MNOZREZ 0, no
// DATREZ). Returns the message of a failure.
QString ZrusRezervaci(int64_t id, int64_t evidcis, TDotazyUkonu& dotazy);

// The customer's open reservations and order lines on stock cards, but
// `vynechId`, by name; OZNACIT 1 where the card can cover the line. Fills `t`.
void NactiRezervaceZakaznika(db::Transaction& tr, const QString& zakaznik, int64_t vynechId, MemTable& t);
// Whether the card covers the line: stock less what other lines reserve.
bool KartaPokryje(Currency zust, Currency mnozRezKarty, Currency mnozRezRadku, Currency mnozPoz);

// Appends reservation `id` as a line of the document lines `Dat`: the
// reservation's warehouse, item, open quantity and link, the item's and
// card's values, the VAT rate of its band; a sale takes the price of the
// partner's price type.
void NaplnRadekRezervace(db::Transaction& tr, int64_t id, MemTable& Dat, const TS003Rec& s003, Currency dph1,
                         Currency dph2, Currency dph3, bool cenaSDph);

} // namespace stock::rezervace
