#pragma once
// Delivery routes of the book of stock documents: a numbered run of a vehicle
// on a route on a date (S052) and the documents it carries (S021.ROZVOZ). A
// new route is proposed with a peeked number of the book's "RB" series, takes
// over the marked documents and its route code from the first of them that
// has one; its write reserves the number, inserts the route (never replacing
// one) and writes the number into the documents that no correction holds. No
// widgets: the book's routes page shows and edits.
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace stock::rozvozy {

struct Rozvoz {
    int kniha = 1;
    int64_t rozvoz = 0;
    QDate datum;
    int64_t trasa = 0;
    int cisD = 0;
    QString jmeno, spz, poznamka;
    int cu = 0;
    // Shown only: the route's name (HC11) and the name of the user who wrote it.
    QString nazevTrasy, uzivatel;
};

// The number a new route of book `kniha` would get now, not reserved.
int64_t NavrhCislaRozvozu(db::Transaction& tr, int kniha);
// A new route of book 1 dated today, by the logged-in user, with that number.
Rozvoz NovyRozvoz();

// The name of route code `trasa` in HC11; `nalezena` false when it has none.
QString NazevTrasy(db::Transaction& tr, int64_t trasa, bool* nalezena = nullptr);
QString NazevTrasy(int64_t trasa, bool* nalezena = nullptr);
// The driver's name and the plate of carrier `cisD` (SC10); false when unknown.
bool NactiDopravce(int cisD, QString& jmeno, QString& spz);

// Takes the documents `doklady` over into `prevzate` (the columns of S021, in
// document order) for route `r`: while the route has no route code it takes
// the first document's that has one, and its name.
void PrevezmiDoklady(db::Transaction& tr, const QList<int64_t>& doklady, Rozvoz& r, MemTable& prevzate);
void PrevezmiDoklady(const QList<int64_t>& doklady, Rozvoz& r, MemTable& prevzate);

// What a route's write did: the number it reserved, the documents it put on
// the route and those it left because a correction holds them.
struct ZapisRozvozu {
    int64_t rozvoz = 0;
    QList<int64_t> zapsane, vynechane;
};
// Writes route `r` with the documents `doklady` in the caller's transaction:
// the next unused number of the "RB" series of its book (reserved), one new
// S052 row, and BH 'A' with the route number in every document that stands
// on no route or on a written one. Throws on a database failure or when the
// series gives no number.
ZapisRozvozu ZapisRozvoz(db::Transaction& tr, const Rozvoz& r, const QList<int64_t>& doklady);

// The routes, latest first; the documents of route `rozvoz`; one route.
void NactiSeznamRozvozu(MemTable& seznam);
void NactiDokladyRozvozu(int64_t rozvoz, MemTable& doklady);
Rozvoz NactiRozvoz(int64_t rozvoz);

} // namespace stock::rozvozy
