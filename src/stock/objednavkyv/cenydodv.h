#pragma once
// The supplier-choice pricing of an order being entered, without widgets:
// every line takes the supplier of its item and, from that supplier's data
// of the item, the price in the supplier's currency (a price of 1 is no
// price). A line the replenishment proposal did not mark keeps the order's
// supplier name; a line no supplier has in stock is left without one.
#include <QMap>
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavkyv {

// The rates of the currency list per one unit, by code.
QMap<QString, double> KurzyMenV(db::Transaction& tr);

// The lines of `radky` priced; `dodavatel` the order's supplier. Gives the
// number of lines that took a supplier's price. Throws db::DbError.
int CenyDodavateluV(db::Transaction& tr, MemTable& radky, const QString& dodavatel);

// The suppliers' prices and stock of item `cislo` into `cil` (redefined):
// first the suppliers whose contract names the item's group (the first two
// characters of its number), then those known only by an offer with stock,
// then the rest, each class cheapest first (the offer price, else the stock
// report's). Fields TRID, CENATRID, NAZEVDO, CISDOD, CISLO, KATALOG, TYPOZN,
// CENA1..CENA3, POZNAMKA, STAV, DATSTAV, CENASTAV, CENANAB.
void NactiCenyDodavateluRadku(db::Transaction& tr, const QString& cislo, MemTable& cil);
// The same fields, no rows.
void DefinujCenyDodavateluRadku(MemTable& cil);

// The firms marked as suppliers (state "DOD"), by name: their numbers and
// names appended to `cisla` and `nazvy`.
void DodavateleV(db::Transaction& tr, QStringList& cisla, QStringList& nazvy);

} // namespace stock::objednavkyv
