#pragma once
// Labels of items on sheets of labels: the label rows (one per item, with the
// count of its labels), the print rows the label templates print one label
// each (empty rows first, so that printing begins at a chosen label of the
// sheet), the headings printed beside the item's fields, and the label
// templates the users make from the first one. No widgets; the reads run in
// the transactions given, the new template is one piece of work.
#include <QString>
#include <QStringList>
#include <array>
#include "books/sluzbaknihy.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The print menu of the label templates and the name every template has.
inline constexpr const char* MenuEtiket = "PETI";
inline constexpr const char* PredponaSablonyEtiket = "TPOLST";
// Templates the users make are numbered from here; the number has two digits.
inline constexpr int PrvniVlastniSablona = 51;
inline constexpr int PosledniSablona = 99;
// The most labels of one row and the furthest start position on a sheet.
inline constexpr int MaxEtiketPolozky = 9999;
inline constexpr int MaxPocatecniPozice = 99;

// The ten headings of the item fields: the stored value, the print row's
// field and the default text.
struct NadpisEtiket {
    const char* klic;
    const char* pole;
    const char* vychozi;
};
extern const std::array<NadpisEtiket, 10> NadpisyEtiket;
// The stored value of "Tisknout 1x štítek / položku".
inline constexpr const char* KlicJedenStitek = "PETIJEDEN";

// Defines the label rows (CISLO … CARKODX) and opens them empty.
void DefinujEtikety(MemTable& e1);
// Defines the print rows: the label rows' fields and the ten headings.
void DefinujTiskEtiket(MemTable& e2);

// The label rows of the items `cisla` (one label each), in the order the
// database gives them; unknown numbers are left out. `sazby` are the VAT rates
// of the types "1", "2" and "8".
void NaplnEtiketyPolozek(db::Transaction& tr, const QStringList& cisla, const std::array<double, 3>& sazby,
                         MemTable& e1);
// The label rows of the cards `klice` (warehouse "++" item number), in that
// order: the card's prices and balance, the item's marking, barcode, weight and
// prices; the count the card's balance when `podleZustatku` (cut to whole
// labels), else 1. `CARKODX` is the barcode, or the item's number without one.
void NaplnEtiketyKaret(db::Transaction& tr, const QStringList& klice, bool podleZustatku,
                       const std::array<double, 3>& sazby, MemTable& e1);

// The label rows of the lines of supplier order `evidCis`, in their order: the
// line's item, name, description and unit with the item's prices, marking,
// barcode, weight and rate; a line in pieces ("KS") asks for a label a whole
// piece ordered, any other unit for one. `CARKODX` is the barcode, or the
// item's number without one.
void NaplnEtiketyObjednavky(db::Transaction& tr, qint64 evidCis, const std::array<double, 3>& sazby, MemTable& e1);

// "Počáteční pozice tisku" as typed: 1 when empty, the position 1 to
// MaxPocatecniPozice, else -1.
int PocatecniPozice(const QString& text);

// The print rows: `pozice` − 1 empty rows, then each label row as many times
// as its count says (none for 0, one when it is empty), each with the headings
// cut to 20 characters. A count beyond MaxEtiketPolozky or below 0 builds
// nothing: the message names the item.
QString SestavTiskEtiket(MemTable& e1, int pozice, const QStringList& nadpisy, MemTable& e2);

// The number of the next template made by the users from the names of the
// templates there are: PrvniVlastniSablona while none is numbered 50 or more,
// else the highest number + 1; above PosledniSablona 0 (no number is left).
int CisloNoveSablonyEtiket(const QStringList& nazvy);

// The piece of work "Vytvořit šablonu" in the system database: the next
// number (refused when none is left, or when the name is empty or longer than
// the print menu holds), the print menu's row and the catalogue's row with the
// first template's text (`vzor` when the catalogue has no text of it). Sets
// `cislo` to the number given.
TUkonKnihy UkonNoveSablonyEtiket(const QString& nazev, const QString& vzor, int& cislo);

} // namespace stock
