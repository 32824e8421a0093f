#pragma once
// The data of the address book's own prints, without widgets: the address
// labels three to a row and the overview of events with its conditions. The
// window asks its questions and runs the report; this reads and lays out.
#include <QDate>
#include <functional>
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Database; class Transaction; }

namespace tiskyadresare {

// The print of a customer's unpaid issued invoices (by the firm's name), in
// preview; the accounting module fills it at start-up. Empty until then.
std::function<void(const QString& nazev)>& TiskNeuhrazenych();
// The invoice of a stock sale document (by its number), in preview; the stock
// module's print, filled at start-up. Empty until then.
std::function<void(const QString& doklad)>& TiskFakturySkladu();
// An issued invoice (by its number) in print mode `zpus`, `pocet` copies,
// without a language; the accounting module's print, filled at start-up.
std::function<void(const QString& faktura, int zpus, int pocet)>& TiskFakturyVydane();
// The customer's received orders against the stock (by the firm's name):
// what the stock can deliver, or with `nutnoObjednat` what must be ordered;
// `zpus` the print mode. The stock module's prints, filled at start-up.
std::function<void(bool nutnoObjednat, const QString& nazev, int zpus)>& TiskObjednavekOdberatele();

// Branches get no labels of their own: labels go to the persons whose function
// asks for one only (an installation's option, off unless set).
bool StitkyBezPobocek();
void NastavStitkyBezPobocek(bool zapnuto);

// The label work tables: one label a row (H091) and three a row (H093, the
// fields of H091 with the prefixes A, B and C).
void DefinujStitky(MemTable& h091, MemTable& h093);

struct PoctyStitku {
    int firmy = 0;      // firms' own labels
    int kontakty = 0;   // labels of persons and branches
    int postovni = 0;   // firms' labels with their postal address
};

// The labels of all firms in the order of their names, or of the firms named in
// `oznacene` (the book's marks; letter case ignored) when it is given. A
// person whose function is VOD, VSK or VPL gets a label, and so does a branch
// (contact number 100 and above) unless `bezPobocek`; a firm none of whose
// contacts got one gets its own, with its postal address when it has one.
// Both tables are filled afresh; H093 stands on its first row. Throws db::DbError.
PoctyStitku NactiStitky(db::Transaction& tr, const QStringList* oznacene, bool bezPobocek, MemTable& h091,
                        MemTable& h093);

// The firm card of firm `cislo` into `radky`: the firm's columns with the names
// of its sales representative, relation, state and abbreviation, repeated on
// every line; PORADI and ODDIL name the section (bank accounts, contacts,
// events, unpaid received and issued invoices, sales documents and items sold
// in the last 365 days), H1..H6 its column captions, S1..S6 the texts. A firm
// with nothing in any section gets one line with its head only. False when no
// such firm exists (the table then has no fields). Throws db::DbError.
bool NactiKartuFirmy(db::Transaction& tr, int cislo, MemTable& radky);

// The entries of the events overview dialog.
struct ZadaniUdalosti {
    QDate datum1, datum2;       // date of the event, from-to
    QDate termin1, termin2;     // due, from-to (termin2 empty: exactly termin1)
    QString typ;                // one type, or a list of quoted codes "'A','B'"
    int odp1 = 0, odp2 = 0;     // responsible persons, from-to (0: not given)
    QString nazevDO;            // one firm's name
    QStringList oznacene;       // the marked events (ID2); empty: all
    bool jenOznacene = false;
    bool jenNesplnene = false;
    int trideni = 0;            // 0 date, 1 due, 2 type, 3 responsible, 4 firm
};

// The refusal of entries that cannot select anything sensible (a reversed
// range, a type list that is not a list of codes); empty when they are fine.
QString ChybaZadaniUdalosti(const ZadaniUdalosti& z);
// The types of the entry: one code, or the codes of a quoted list, upper-cased;
// empty when the list is malformed.
QStringList TypyUdalosti(const QString& typ);

// The events of the overview into `dat` (its fields from the statement), all
// values bound. The marked events are put into the connection's marks table
// within `tr`, which the caller rolls back afterwards. Throws db::DbError.
void NactiPrehledUdalosti(db::Transaction& tr, const ZadaniUdalosti& z, MemTable& dat);
// The same in a transaction of its own on the firm database, rolled back after
// the read so that the marks put there go with it.
void NactiPrehledUdalosti(db::Database& data, const ZadaniUdalosti& z, MemTable& dat);

}   // namespace tiskyadresare
