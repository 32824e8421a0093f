#pragma once
// The item picker below the lines of a trade document, without widgets: the
// query of the picker's rows from what the user typed (every typed text a
// bound value, warehouse lists as numbers only), the keyword condition, the
// filter that keeps cards with stock or recent movement, and the captions of
// the sort orders.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class MemTable;
namespace db { class Transaction; }

namespace obchod {

// The kinds of rows the picker lists (the radio group's order).
enum DruhVyberu { SkladoveKarty = 0, SkladPolozky = 1, FakturPolozky = 2, TextovePolozky = 3 };

// Search kinds: the field searched by.
enum Hledani {
    HledCislo = 0,      // number prefix
    HledNazev = 1,      // name (a leading "*": containing)
    HledPopis = 2,      // description containing
    HledCena = 3,       // selling price with VAT
    HledCarKod = 8,     // barcode or number, exactly
    HledPresne = 9,     // number, exactly
    HledBezOpakovani = 15,
    HledSlova = 31      // keywords of the description
};

struct ZadaniVyberu {
    QString tab;                 // the line table the frame serves
    int druh = SkladoveKarty;
    int hledani = HledCislo;
    int trideni = 0;             // 0 number, 1 name, 2 description, 3 price
    QString cislo, nazev, popis, cena, carKod;
    QVariant sklad;              // the current line's warehouse; null when none
    bool navratka = false;       // returnable containers: warehouse 10 allowed too
    QStringList slova;           // keywords (search kind 31), already checked against the list
};

struct DotazVyberu {
    QString sql;
    QVariantMap parametry;
    int trideni = 0;             // the sort order the query uses
    bool prazdny = false;        // nothing to ask: no rows (a keyword search without a keyword, a bad price)
};

// The items' kind letter of the invoicing kind for the table ("9"; "5" received, "6" cash).
QString DruhFakturPolozek(const QString& tab);
// The picker's price-column flags of the table (four characters of "0"/"1").
QString CenoveSloupce(const QString& tab);
// A comma list of warehouse numbers reduced to the whole numbers it holds, joined by ",";
// empty when it holds none.
QString SeznamSkladu(const QString& seznam);
// The select of the picker's rows. Texts in capitals; a leading "*" of a name or
// description dropped. Reads the stock settings TS001 and TS002.
DotazVyberu SestavDotazVyberu(const ZadaniVyberu& z);
// The text the message of a catalogue shown instead of missing cards names.
QString HledanyText(const ZadaniVyberu& z);
// The picker's rows into `cil` (fields from the query's columns).
void NactiPolozky(db::Transaction& tr, const DotazVyberu& d, MemTable& cil);
// The kind letter of item `cislo` (capitals), empty when there is no such item.
QString DruhPolozky(db::Transaction& tr, const QString& cislo);
// The words of `text` (capitals, split at blanks) that are keys of the keyword list SC05.
QStringList KlicovaSlova(db::Transaction& tr, const QString& text);
// The stock filter: a card stays when it has stock, moved within `dnu` days, or is an invoicing item.
bool ProjdeFiltremSkladu(const MemTable& t, int dnu);
// A picker cell as shown: a reservation of nothing shows as an empty cell.
QString TextBunkyVyberu(const QString& pole, const QVariant& hodnota, const QString& text);
// Sort order 0..3: the caption of the label and the picker column sorted by.
QString PopisTrideni(int trideni);
QString PoleTrideni(int trideni);

} // namespace obchod
