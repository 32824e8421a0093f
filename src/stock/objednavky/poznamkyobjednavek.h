#pragma once
// The internal note of a written order (S041.PoznamkaI), without widgets:
// read, and written as one piece of work for the book's runner.
#include <QList>
#include <QString>
#include <cstdint>
#include "platform/currency.h"

struct TUkonKnihy;
namespace db { class Transaction; }

namespace stock::objednavky {

QString InterniPoznamka(db::Transaction& tr, int64_t evidCis);
// The note written whole (the column's 250 characters at most).
TUkonKnihy UkonInterniPoznamky(int64_t evidCis, const QString& text);

// One item of the picking summary of an order: its open quantity, the
// card's stock, the open quantity in all open orders, its storekeeper and the
// note its lines carry.
struct PolozkaSouhrnu {
    QString cislo, nazev, popis, mj, skladnik, poznamka;
    Currency mnozObj, mnozDod, mnozPoz, zustSkut, celkemObj;
};
QList<PolozkaSouhrnu> SouhrnObjednavky(db::Transaction& tr, int64_t evidCis);
// The notes written to every line of their item in the order (250 characters at most).
TUkonKnihy UkonPoznamekSouhrnu(int64_t evidCis, const QList<PolozkaSouhrnu>& polozky);

} // namespace stock::objednavky
