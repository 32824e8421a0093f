#pragma once
// The data work of the item editor and its tyre side: reading the item row,
// its alternative items, the localized names and prices, the supplier's name,
// the values that composed names look up, and the tyre look-ups (maker,
// pattern, next number, barcode variants); the statements of the code lists
// the editor picks from. No widgets: the editor gives the transaction and
// shows what it gets back.
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

// ---- the item row

// The item `cislo` (upper case, trimmed) appended to `s010`; false when not stored.
bool NactiPolozku(db::Transaction& tr, const QString& cislo, MemTable& s010);
// The item's name and description; false when the number is not stored.
bool NajdiPolozku(db::Transaction& tr, const QString& cislo, QString& nazev, QString& popis);
// The name of the firm `cislo` of the address book, empty when none.
QString NazevFirmy(db::Transaction& tr, int cislo);

// ---- alternative items

// The item's alternative items with their names, units and prices, by the
// alternative item's number; a row the table cannot hold is skipped.
void NactiAlternativniEditoru(db::Transaction& tr, const QString& cislo, MemTable& p012);
// The statement a typed number, name or description of an alternative item
// picks from (`sloupec` CISLO, NAZEV or POPIS; `op` STARTING or CONTAINING;
// the text bound as :HLEDANY).
QString DotazHledaniAlternativni(const QString& sloupec, const QString& op);

// ---- code lists beside the fields

// The statement of the names of a code field (KATSLEV, STAT1, STAT2, STAT3); empty for another.
QString DotazNazvuKodu(const QString& sloupec);
// The brands of the foreign price lists.
QString DotazZnacek();

// ---- the price list of the workstation's price code

struct PopisCeny {
    QString druh;    // C0, C8, C1 … C5 (upper case)
    QString text;    // the label
    QString mena;    // the currency of a price C1 … C5
    bool cervena = false;   // shown in red rather than violet
};
// The item's price column a price kind stands for: C0 PCENA, C8 PCENAD,
// C1 … C5 PCENA1 … PCENA5; empty for any other kind.
QString SloupecDruhuCeny(const QString& druh);
std::vector<PopisCeny> NactiPopisyCen(db::Transaction& tr, const QString& kodC);
// The item's texts in the language: column name and text.
std::vector<std::pair<QString, QString>> NactiLokalniTexty(db::Transaction& tr, const QString& cislo,
                                                           const QString& jazyk);
// The item's prices of the price code: kind (upper case) and price.
std::vector<std::pair<QString, Currency>> NactiLokalniCeny(db::Transaction& tr, const QString& cislo,
                                                           const QString& kodC);

// ---- composed names

// The text a template gives for the item: tokens separated by ";" naming item
// columns, look-ups in other tables ("#column#table#key1#value1#key2#value2",
// a value "@column" taken from the item), a single space, or text. Every
// table and column named is checked against the catalogue before a statement
// is built; values are bound. False with the reason otherwise.
bool SestavTextPolozky(db::Transaction& tr, const MemTable& polozka, const QString& sablona, QString& text,
                       QString& chyba);

// ---- the tyre side

// The name of a maker (statistical group 2), trimmed.
QString NazevVyrobce(db::Transaction& tr, const QString& kod);
// The highest item number that begins with the prefix; null when none.
QVariant NejvyssiCisloPolozky(db::Transaction& tr, const QString& predpona);
// The pattern's year and month (null when not kept).
void RokDezenu(db::Transaction& tr, const QString& dezen, QVariant& rok, QVariant& mes);
// The patterns of a maker (bound as :KODVYR).
QString DotazDezenu();
// The picture file of a maker's pattern, trimmed.
QString FotoDezenu(db::Transaction& tr, const QString& vyrobce, const QString& dezen);
// The item's barcode variants in their order, into the columns `t` has; a
// row the table cannot hold is skipped.
void NactiVariantyPolozky(db::Transaction& tr, const QString& cislo, MemTable& t);

}   // namespace stock
