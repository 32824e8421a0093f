#pragma once
// The issue plan of a production stage and the purchase prices of the orders'
// material, without widgets. The plan explodes the first level of the
// products' bills by steps (at most five levels) and sums what the steps of
// the stage range use: per component, and per order in one column of each
// component, with a last row "CELKEM". The price analysis lists the orders'
// material and the purchase receipts of one item, newest first, with the price
// in the currency of the received invoice.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace planvydeje {

// The stages of the list: the number as "%2.2s", a blank and the description, by number.
QStringList Etapy(db::Transaction& tr);
// The stage of an entry: its first two characters trimmed as a whole number, 0 when none.
int EtapaZTextu(const QString& polozka);
// A component's column: "P", characters 1 to 3 and 7 to 11 of its number.
QString NazevSloupce(const QString& cislo);

struct Slozka {
    QString cislo, nazev, popis, mj;
    Currency mnoz;
};
struct RadekPlanu {
    QString cisloVP;              // the order, or "CELKEM"
    std::vector<Currency> mnoz;   // one per component, in the components' order
};
struct PlanVydeje {
    std::vector<Slozka> slozky;   // by item number
    QStringList sloupce;          // the column of each component; a name taken twice gets "_2", "_3" …
    std::vector<RadekPlanu> radky;
    QString seznamVP;             // the orders, comma-separated
    QString zprava;               // why an explosion failed; nothing computed then
    bool spocten = false;
};
// The plan of the orders for the stages `od` to `po`.
PlanVydeje Spocti(db::Transaction& tr, const QStringList& prikazy, int od, int po);

// The plan's workbook: A1 "Výr.číslo", each component's column name over its
// name and description (rows 1 to 3), one row per order from row 4, its
// number as text and the quantities as numbers, the last row ("CELKEM") in
// red. Written whole or not at all.
bool UlozSesit(const PlanVydeje& p, const QString& soubor, QString* chyba);

struct PolozkaCen {
    QString cislo, nazev, popis, mj;
    Currency cena, mnoz;
};
// The material of the orders (groups "13ABCDEFGHIK") by item, with the item's price.
std::vector<PolozkaCen> PolozkyCen(db::Transaction& tr, const QStringList& prikazy);

struct Nakup {
    int64_t doklad = 0, faktura = 0;
    QDate datum;
    QString dp, nazevDO, mena;
    Currency cena, mnoz, cenaCM, kurz;
};
// The purchase and production receipts of an item, newest first.
std::vector<Nakup> Nakupy(db::Transaction& tr, const QString& cislo);

} // namespace planvydeje
