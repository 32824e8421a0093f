#pragma once
// One supplier's purchase prices of a set of items as data work: read into
// the memory table of the window "Dodavatelské ceny", written into the items'
// supplier data (S013) with, on request, the items' average purchase price
// from the price at a rate, or deleted. No widgets, no messages.
#include <QString>
#include <QStringList>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// The supplier's currency (H031.MENA, "CZK" when empty) and its rate of the
// day from the currency list (1 for CZK or a currency without a rate).
struct MenaDodavatele {
    QString mena;
    Currency kurz;
};
MenaDodavatele NactiMenuDodavatele(db::Transaction& tr, int cisDod);

// The rows of the items `cisla` (in that order; a number of no item left
// out): CISLO, NAZEV, POPIS, the supplier's CENA (S013.CENA3) and CENA2 (0
// when none), CENAKC, PRUMCENA1 and ZUST (the stock over all cards).
void NactiCenyDodavatele(db::Transaction& tr, int cisDod, const QStringList& cisla, MemTable& t);
// CENAKC of the current row: CENA in CZK at `kurz`, rounded to hundredths.
void PrepoctiCenuKc(MemTable& t, const QString& mena, Currency kurz);

// "old -> new" line of the change list of a price.
QString RadekZmenyCenyDodavatele(const QString& cislo, Currency stara, Currency nova);

struct ZapisCenDodavatele {
    int cisDod = 0;
    QString nazevDod;
    Currency kurz;                 // the rate the averages are computed at
    bool prumery = false;          // the averages updated
    bool sZustatkem = false;       // ... also of items with stock, when lower
    QStringList zmeny;             // the change list for the change-log row
};
// Every row with a price above 0 into S013 (updated or inserted), the
// averages as asked (a price of 0 or exactly 1 never), one change-log row.
// A price out of range is refused with the item named, nothing written.
TUkonKnihy UkonZapisuCenDodavatele(const MemTable& t, const ZapisCenDodavatele& z);
// The supplier's S013 row of every item of `cisla` deleted.
TUkonKnihy UkonVymazuCenDodavatele(int cisDod, const QStringList& cisla);

} // namespace stock::polozky
