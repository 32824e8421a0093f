#pragma once
// The stock of semi-products and products by templates, without widgets: a
// template (S161) names its warehouses, one column each, and how many leading
// characters of a line's item number form the prefix; each line (S162) sums
// the balances of the cards of each warehouse whose item number begins with
// its prefix. The templates are kept and written per template: a write
// replaces the changed templates only, and one another user changed since
// it was read is refused.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QStringList>
#include "books/sluzbaknihy.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// The template tables in memory (S161 with the user's name UZIVATEL, S162)
// and the computed states (CISLO, NAZEV, STAV101 … STAV120).
void DefinujSablonyStavu(db::Transaction& tr, MemTable& s161, MemTable& s162);
void DefinujVypocetStavu(MemTable& dat21);
// Every template and its lines read afresh; gives each template's time of its last change.
QMap<int, QDateTime> NactiSablonyStavu(db::Transaction& tr, MemTable& s161, MemTable& s162);

// The lines of template `sablona` from the keys of a book's marks (an item
// number, or warehouse "++" item number), numbered by 5 after `posledniRadek`;
// an item the items lack still gives a line, without name. Gives the lines.
int NactiPolozkySablony(db::Transaction& tr, const QStringList& klice, int sablona, int posledniRadek, MemTable& s162);

// Why the templates of `sablony` cannot be written (no number, no warehouse,
// a warehouse list that is no list of numbers, a line whose number is shorter
// than the template's prefix), or empty.
QString KontrolaSablonStavu(MemTable& s161, MemTable& s162, const QSet<int>& sablony);

struct ZapisSablonStavu {
    QSet<int> zmenene;                // templates written (their rows in memory)
    QSet<int> smazane;                // templates deleted
    QMap<int, QDateTime> nactene;     // the change time each had when read (none: new)
    int cu = 0;
};
// The write of the changed and deleted templates as one piece of work.
TUkonKnihy UkonZapisuSablonStavu(MemTable& s161, MemTable& s162, const ZapisSablonStavu& z);

struct VysledekStavu {
    QString nazev;        // the template's title
    QStringList sloupce;  // the captions of the warehouse columns, in order
    QString zprava;       // why nothing was computed
};
// The states of template `sablona` as written in the database into `dat21`.
VysledekStavu VypoctiStavy(db::Transaction& tr, int sablona, MemTable& dat21);
// The CSV of the states (CP1250): a head of every caption, 20 values a line.
QByteArray TextExportuStavu(MemTable& dat21, const QStringList& sloupce);
// That CSV written whole or not at all (beside the target, then renamed).
bool ZapisExportuStavu(const QString& soubor, MemTable& dat21, const QStringList& sloupce);

} // namespace stock::polozky
