#pragma once
// The counter-document entered after its document (a movement type naming a
// counter type, written without the installation's automatic option), filled
// without widgets: the written document's lines copied into the new one,
// priced by the counter type, a receipt's supplier with its delivery note and
// invoice in the note. The window's memory changes only; nothing is written.
#include <QString>
#include <QStringList>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

// The counter type's rules read from SC02.
struct DruhProtidokladu {
    bool nalezen = false;
    QString typ;        // its class: "PR", "NA", ...
    QString typCeny;    // its price type
    QString typCenyP;   // "6": a sale at the cost price
};
DruhProtidokladu NactiDruhProtidokladu(db::Transaction& tr, const QString& dp);

// The note of a receipt's counter-document.
QString PoznamkaProtidokladu(const QString& dodavatel, const QString& dodList, const QString& faktura);

// Whether the lines of a counter-document of class `typ` are marked as
// printed apart (the eighth print flag): every class but the receipts "NA",
// "VY" and "PP", compared whole.
bool ZnaciTiskProtidokladu(const QString& typ);

struct VysledekPlneniProtidokladu {
    int radku = 0;            // the lines taken over
    QStringList odmitnute;    // "řádek <n> (<item>): <why>" of each line the table refused
};

// The lines of the written document `doklad` appended to `radky` numbered 1,
// 2, ..., its head `hlava` (in edit, of the counter type `dp` already) given
// the receipt's note when the source is a receipt. A sale at the cost price
// ("PR" with purchase-price kind "6") prices every line at the source's cost
// price, with VAT to hundredths for a price type with VAT; otherwise the
// copied prices stay. A line the table refuses is left out and named.
VysledekPlneniProtidokladu NaplnProtidoklad(db::Transaction& tr, int64_t doklad, const QString& dp, MemTable& hlava,
                                            MemTable& radky);

} // namespace stock::pohyb
