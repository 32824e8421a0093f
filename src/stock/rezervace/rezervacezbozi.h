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
#include <optional>
#include "documents/ts003.h"
#include "platform/currency.h"
#include "stock/sluzby/ceny.h"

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

// Reserved by warehouse 1 and 4 and in total, and the free stock: what the
// cards hold (only warehouses 1 to 3 where the installation counts so) less
// what is reserved. A total kept in another unit than the item's (KG, M2)
// is counted in the item's unit.
struct SouctyRezervaci {
    Currency rez1, rez4, rezC, stav;
};
SouctyRezervaci SpoctiRezervace(db::Transaction& tr, const QString& cislo);

// The item as the reservations use it: its list values, the VAT rate of its
// band and, in the tyre trade, its wholesale and retail prices.
struct UdajePolozkyRezervace {
    bool nalezena = false;
    QString Nazev, Popis, MJ, Druh, TypD, Stat1, KatSlev;
    Currency PCena, PCenaD, PrumCena1, sazba;
    std::optional<int> CisKV;
    stock::XCeny ceny;   // PCenaVO, PCenaMO … (tyre trade only, else zeros)
};
UdajePolozkyRezervace NactiPolozkuRezervace(db::Transaction& tr, const QString& cislo);
// The VAT rate of band `typD` at the login's rates (1 basic, 2 reduced, else 0).
Currency SazbaTypu(const QString& typD);
// The warehouse a new reservation starts in: in the tyre trade the node's
// (1 on node 1, else 4), otherwise the item's or the stock setting's.
int VychoziSklad(int skladPolozky);
// The price with VAT a customer of dealer level `dealer` reserves at in the
// tyre trade: the wholesale price for "V", the retail one otherwise.
Currency CenaRezervace(const UdajePolozkyRezervace& p, const QString& dealer);
// The customer's discount of the item: SC07 for the item's category and the
// customer's dealer level (in the tyre trade every level but "V" is "M", and
// the seasonal discounts are added by the item's season code).
Currency SlevaRezervace(db::Transaction& tr, const QString& zakaznik, const QString& katSlev, const QString& stat1);
// The largest quantity a reservation takes.
inline constexpr Currency kNejvyssiMnozstvi = Currency::fromInt(1000000000);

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
    Currency pcenaD;   // the price with VAT as entered (the tyre trade writes it)
};

// Writes the reservation in one piece of work: the free-reservation head
// when the database has none, the prices of the item less the customer's
// discount (SlevaRezervace), rounded by the firm's price steps — in the tyre
// trade the entered price with VAT and its price without — the item's VAT
// band and rate, then the new row or the changed one.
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
