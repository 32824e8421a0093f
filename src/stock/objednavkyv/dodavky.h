#pragma once
// The deliveries suppliers confirmed on the orders issued, without widgets:
// the summary by delivery day, the deliveries (an order and its transport)
// of one day, their lines, and the delivered mark of an order; and the
// supplier's confirmations of one order line (S049), read and written back.
//
// The delivery day of an order is its delivery date, else its confirmation
// date; an order of a supplier whose route is 9999 is delivered on its
// confirmation day when no delivery date was given, any other such order is
// counted in the summary but listed on no day. A line the supplier confirmed
// in parts (S049 rows) is delivered on the days of those rows instead, unless
// the order is a partial order, which is always delivered as a whole.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include "platform/currency.h"
#include "platform/programtime.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock::objednavkyv {

struct VyberDodavek {
    QDate datum1, datum2;      // the period of delivery days (none: any)
    QString cislo;             // one item (empty: all)
};

struct DenDodavek {
    QDate den;
    int pocetObj = 0, pocetPol = 0, pocetDod = 0;
    QString nazevDne;          // "Pondělí" … "Neděle"
};
QString NazevDne(const QDate& d);

// Step one: the summary per delivery day, in the order of the days.
QList<DenDodavek> SouhrnDodavek(db::Transaction& tr, const VyberDodavek& v);

// The deliveries of day `den` into `cil` (emptied first): one row per order
// and transport with EVIDCIS, ZPUSDOPR, NAZEVDO, DATUM, TERMIN, DATPOTVRZ,
// DATDODANI, DATVYRIZ, POCETPOL, VAHACELK, TRASA, ID_DODAVKY, CASDODANI,
// DODANO, ZADANIDOD, POZNAMKAD, DRUHOBJ, DATUMX, RADEK; ordered by supplier,
// transport and order. Orders settled or marked delivered before `dnes` are
// left out.
void NactiDodavkyDne(db::Transaction& tr, const VyberDodavek& v, const QDate& den, const QDate& dnes, MemTable& cil);

// The lines of the delivery of order `evidCis` on day `den` into `cil`.
void NactiRadkyDodavky(db::Transaction& tr, const VyberDodavek& v, int64_t evidCis, const QDate& den, const QDate& dnes,
                       MemTable& cil);

// The transport documents attached to order `evidCis` (S038 rows whose code
// starts with "Transport") into `cil`: DOKID, KOD, NAZEVDOK, POPISDOK,
// CESTADOK, DATZAPIS and the name of the user who attached it, oldest first.
void NactiTransportniListy(db::Transaction& tr, int64_t evidCis, MemTable& cil);
// The stored file of transport document `dokId` of the order, or of its newest
// one when `dokId` is 0, in the document folder `slozka`; empty when there is none.
QString SouborTransportnihoListu(db::Transaction& tr, int64_t evidCis, int64_t dokId, const QString& slozka);

// "Nastavit dodáno !": asks (an order marked already asks again), marks the
// order delivered at `ted` with its history row. False when nothing was written.
bool NastavDodano(int64_t evidCis, const QString& dodavatel, bool dodanoUz, TDotazyUkonu& dotazy,
                  const QDateTime& ted = programtime::now());

// ---------------------------------------------------------------- line confirmations

struct PotvrzeniRadku {
    QDate datDodani;
    Currency mnozPot, cenaPot;
    QString zpusDopr, stavPot, casDodani;
    int zadaniDod = 0;
    QDate datDodaniPuv;        // the delivery date the row had when it was read
};
// The order line the confirmations are for, with the order's term.
struct RadekPotvrzeni {
    bool je = false;
    QString cislo, nazev, popis, mj;
    Currency mnozObj;
    QDate termin;
};
RadekPotvrzeni NactiRadekPotvrzeni(int64_t evidCis, int radek);
// The confirmations of line `radek` of order `evidCis`.
QList<PotvrzeniRadku> NactiPotvrzeniRadku(int64_t evidCis, int radek);
// Writes them back in place of the line's rows: one change-queue row per
// delivery date set and changed, the delivered mark of the order cleared,
// the history row. False with the message given when it failed.
bool ZapisPotvrzeniRadku(int64_t evidCis, int radek, const QString& cislo, const QList<PotvrzeniRadku>& radky,
                         TDotazyUkonu& dotazy);

} // namespace stock::objednavkyv
