#pragma once
// The data work of the stock-movement window's line helpers, without widgets:
// the picker's current-items filter, a line filled from an item and its card,
// the reserved quantity and the stock balance of an item, a new barcode
// written to the item (or as its alternative code) and the hose assembly of
// the hose sale. The rules are functions of plain values so that they can be
// checked without a window; the reads and writes take the database.
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Database; }

namespace stock::pohyb {

// ---- the picker's current-items filter

struct PodminkyFiltruVyberu {
    int zdroj = 0;               // the picker source; only stock cards (0) are filtered
    bool pprodej = false;        // the cash sale
    QString ppVyberNul;          // the workstation's "N": the cash sale shows only cards in stock
    QString typ;                 // movement class of the document
    int pocDnu = 0;              // days without movement still shown, other documents
    int pocDnuNA = 0;            // the same for receipts and issues
};

// The filter of the rows: empty `text` when the source has none. A row passes
// when its real stock is not 0, or it is a service (kind "9"), or (unless
// only cards in stock are shown) it moved within the days.
struct FiltrVyberuPohybu {
    QString text;
    bool jenSkladem = false;
    int dnu = 0;
    bool prazdny() const { return text.isEmpty(); }
};
FiltrVyberuPohybu FiltrAktualnichPolozek(const PodminkyFiltruVyberu& p);
bool RadekProchazi(const FiltrVyberuPohybu& f, Currency zustSkut, int bezPohybu, const QString& druh);
// The description search: an empty search accepts every row, otherwise the
// description must contain it (without regard to case).
bool PopisVyhovuje(const QString& popis, const QString& hledany);

// ---- a line filled from an item and its card

// The item and its card of warehouse `sklad` as one row, column names in
// upper case (SKLAD, CISLO, NAZEV, … S010PCENA1); empty when the warehouse
// has no card of the item. The card's sale prices stand, the item's where
// the card has none.
QVariantMap NactiPolozkuKarty(db::Database& data, int sklad, const QString& cislo);

struct PodminkyNaplneni {
    QString typ;                 // movement class
    int zpus = 0;                // 1: quantity := the stock; 2: a receipt keeps its typed purchase price
    Currency procPrir;           // the default markup per cent
    bool cenaSDph = false;       // the price type carries VAT
    Currency dph1, dph2, dph3;   // reduced, basic, second reduced rate
    Currency fUhrSleva, fUhrMinKc;
    bool novyKodCeka = false;    // a scanned barcode waits on the line: its barcode stays
    // The customer price of a sale line (base, discount it may change, rate):
    // 0 none, -1 the customer may not buy at a price.
    std::function<Currency(Currency zaklad, Currency& sleva, Currency sazba)> cenaZakaznika;
};
// The line `r` (in edit or insert) filled from the row of NactiPolozkuKarty.
void NaplnRadekPolozkou(MemTable& r, const QVariantMap& polozka, const PodminkyNaplneni& p);

// ---- quantities of an item

// Ordered minus delivered over the lines of warehouse and item of the
// reserved, unsettled received orders, but for the order `evidCis`.
Currency MnozstviRezervovane(db::Database& data, int sklad, const QString& cislo, int64_t evidCis);
// The stock of the card; 0 when there is none.
Currency ZustatekKarty(db::Database& data, int sklad, const QString& cislo);
// Whether the items (S010) hold the number.
bool PolozkaSCislem(db::Database& data, const QString& cislo);

// ---- a new barcode of an item

// The longest barcode the item and its alternative codes hold.
constexpr int DelkaCarKodu = 15;
// The item's barcode as compared: trimmed, without leading zeros, upper case.
QString NormalizovanyCarKod(const QString& kod);
// The item's current barcode, normalised; empty when it has none (or no item).
QString SoucasnyCarKod(db::Database& data, const QString& cislo);
// The message refusing a barcode that cannot be stored; empty when it can.
QString ChybaCarKodu(const QString& kod);

enum class ZapisKodu { Polozce, Alternativni };
// Writes `kod` as the item's barcode (S010) or inserts it as its alternative
// code (S015) in a transaction of its own. Refused without writing when the
// code cannot be stored, or for S010 without the right `pravoS010F9`. A
// failure is recorded (change-log row with the item number and the code,
// log line) and its message is in the outcome.
TVysledekUkonu ZapisCarKoduPolozky(db::Database& data, const QString& cislo, const QString& kod, ZapisKodu kam,
                                   bool pravoS010F9);

// ---- the hose assembly

struct RadekHadice {
    QString vykon, odp, tiskParam;
    Currency pCena, mnoz;
};
// Prices the components of the lines (in order) into the total of the
// assembly: a line not of "HAD" whose ODP is below 970000 gives PCENA × MNOZ
// and becomes a component (PCENA 0, ODP "980000", print flag 2); an earlier
// assembly (a "HAD" line of ODP "981111") starts the total afresh.
Currency SectiSoucastiHadice(QList<RadekHadice>& radky);
// The unit price of the assembly of `mnozstvi` pieces from the total.
Currency CenaHadice(Currency celkem, Currency mnozstvi);
// The quantity typed into the assembly dialog: a positive number, else none.
std::optional<Currency> MnozstviHadice(const QString& text);

} // namespace stock::pohyb
