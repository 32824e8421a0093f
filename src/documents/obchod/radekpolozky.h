#pragma once
// Filling a trade-document line from an item: the item's usage marks, the
// warehouse of its stock group, names, units, prices, master data, VAT class
// and rate, the partner's dealer price and discount, the customer and
// supplier catalogue texts. The trade document frame calls it when the user
// takes an item from the picker or types its number or barcode; it asks the
// user what the item's marks require through the caller's questions and
// reads the firm database.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include "platform/currency.h"
#include "documents/ts003.h"

class MemTable;
class TDotazyUkonu;

namespace obchod {

// A column of a row by name; an invalid value when the row has no such column.
using CteniPole = std::function<QVariant(const QString& pole)>;

// What the line is being filled in.
struct KontextRadku {
    QString tabA2;              // the line table (S042 … H026)
    QString typCeny;            // the document's price type
    TS003Rec* S003 = nullptr;   // the document's partner terms (required)
    bool kartySkladu = true;    // the picker shows stock cards (else the item catalogue)
    int druhHledani = 0;        // the search kind that found the row
    bool navratka = false;      // returnable containers of customer orders
    bool blokPCena = false;     // keep the line's selling prices
    bool ukazPDP = false;       // the reverse-charge code column is shown
    MemTable* hlavicka = nullptr;   // the document head, for notes of supplier orders
};

// What the frame shows or keeps after the fill.
struct VysledekRadku {
    bool vyplneno = false;      // the line took the item
    bool prebudovatMrizku = false;   // a reverse-charge item switched the code column on
    bool ukazPDP = false;
    QString stat_1, stat_2, stat_3, cisd_1;   // statistics codes and supplier of a stock card
    Currency dcena;             // the customer's unit price, for the status bar
};

// Warehouses of a comma list as whole numbers, anything else dropped:
// lists from settings and item groups enter SQL only this way.
QList<int> SkladyZeSeznamu(const QString& seznam);
QString TextSkladu(const QList<int>& sklady);

// The warehouses lines may use: the stock settings' list, with 10 for
// returnable containers of internal customer orders.
QString PovoleneSklady(const QString& tabA2, bool navratka);

// A line without item, name, description and note: no line at all, dropped
// unsaid when it is posted.
bool PrazdnyRadekDokladu(const MemTable& radky);

// Fills the current line of `radky` from the picker row `radek`. The line's
// columns that the table lacks are skipped. What the item's marks require the
// user to confirm or read goes through `dotazy`.
VysledekRadku NaplnRadek(MemTable& radky, const CteniPole& radek, KontextRadku& k, TDotazyUkonu& dotazy);

// The item master data by number, read from S010 (the columns a line takes).
QVariantMap NactiPolozku(const QString& cislo);

} // namespace obchod
