#pragma once
// The item picker of the stock-movement window, without widgets: the select of
// the picker's rows from the source, the search mode and what the user typed
// (every typed text, barcode, price, production number and partner a bound
// value; warehouse lists only as the whole numbers they hold, an empty one no
// rows), and the search with its widening attempts: the document's warehouse,
// all warehouses, the first letter of a name or description, then the stock
// items, with the two messages that tell the user the search was widened.
#include <QString>
#include <QStringList>
#include <cstdint>
#include "documents/obchod/vyberpolozek.h"
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Database; class Transaction; }

namespace stock::pohyb {

// The picker's sources (the radio group "Výběr položek (F5)").
enum ZdrojVyberuPohybu { ZdrojKarty = 0, ZdrojPolozky = 1, ZdrojFakturacni = 2, ZdrojTextove = 3 };

// What the search starts from: the picker's state, the edits as typed and the
// document's terms.
struct ZadaniVyberuPohybu {
    int zdroj = ZdrojKarty;
    int f3 = 0;                  // search mode
    int f4 = 0;                  // sort mode
    QString cislo, nazev, popis, cena, carKod;
    int skladRadku = 0;          // the current line's warehouse; 0 when it has none
    int skladHlavy = 0;          // the head's warehouse (the packaging balance without a line warehouse)
    QString nazevDO;             // the head's partner
    QString cisloRadku;          // the current line's item number
    // The terms of the movement type and partner (S003).
    QString typ, typCeny, fUhrTypC, dealer, danDokl;
    int cisDod = 0;
    float dph1 = 0, dph2 = 0, dph3 = 0;
    bool jenDodavatele = false;  // "Jen položky dodavatele" ticked and a partner in the head
    QString podmSC04;            // the stock module's warehouse condition (built by our own code)
};

// The typed texts as the select reads them.
struct TextyVyberu {
    QString cislo;
    bool cisloObsahuje = false;  // a leading "*": the number contains the text
    QString nazev;
    bool nazevObsahuje = false;
    QString popis;
    Currency cenaNazvu;          // the price after "-" in the name (0: none)
    QStringList vyrobniCisla;    // production numbers of the job typed as "+job" (search mode 12)
};

// One attempt's widening state.
struct PokusVyberu {
    bool vsechnySklady = false;  // the all-warehouses attempt
    bool prvniPismeno = false;   // the first-letter attempt
    int prepnuti = 0;            // source switches counted
};

// The number, name (with its price) and description as the select reads them.
// The number's job list is not read here (PripravTexty does).
TextyVyberu RozeberTexty(const ZadaniVyberuPohybu& z);
// The same, with the production numbers of a "+job" number read from V046;
// `f3` becomes 12 when the job has any.
TextyVyberu PripravTexty(db::Transaction& tr, ZadaniVyberuPohybu& z);
// The price level the card rows are priced by: the first one-character digit
// or "@" of the payment form's, the dealer's and the movement type's price type; "0" when none.
QChar CenovaHladina(const ZadaniVyberuPohybu& z);
// The select of one attempt. `prazdny` when it can give no rows: an empty
// warehouse list, a price that is no amount, a text longer than its column,
// or a job without production numbers.
obchod::DotazVyberu SestavDotazPohybu(const ZadaniVyberuPohybu& z, const TextyVyberu& t, const PokusVyberu& p);

struct VysledekVyberuPohybu {
    int zdroj = ZdrojKarty;      // the source the rows came from (the starting one when none)
    int f3 = 0;
    int f4 = 0;
    bool nalezenaFP = false;     // an exact number on stock cards was an invoicing item
    int radku = 0;
    PokusVyberu pokus;           // the last attempt
};

// The search: attempts until rows are found, the rows in `cil` (fields named
// as the select's columns), the message of a widened search told to `dotazy`.
// Nothing typed and no barcode (search modes up to 10): no rows, nothing asked.
VysledekVyberuPohybu HledejPolozky(db::Database& data, ZadaniVyberuPohybu z, MemTable& cil, TDotazyUkonu& dotazy);

// The picker's field sorted by for a sort mode 0..3 (empty for others).
QString PoleTrideniPohybu(int f4);

// The columns of the picker grid (field names, upper case) and whether each
// is shown, for the movement class, source and search mode.
struct SloupecVyberu {
    QString pole;
    bool viditelny = false;
};
QList<SloupecVyberu> SloupceVyberu(const QStringList& pole, const QString& typ, int zdroj, int f3, bool cenyVOMO);

} // namespace stock::pohyb
