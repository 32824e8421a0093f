#pragma once
// What the trade frame and its line services ask of the stock module: the
// tyre-size typing help, warehouse lists, the price levels with VAT, the
// dealer price, the reservation dialog, the stock card, the item state and
// the item entry dialog, the package and other-unit quantity dialogs, the
// preview of a written stock document. The stock module fills these at start-up (its registration); until
// then, or where it leaves one empty, the frame goes without that step.
#include <cstdint>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include "platform/currency.h"

class MemTable;
class QLineEdit;
class TDotazyUkonu;
struct TS003Rec;

namespace obchod {

// The values a new item takes from the document's line it is made from; an
// empty one leaves what the item dialog held before.
struct VzorPolozky {
    QString nazev;
    std::optional<QString> popis, mj;
    std::optional<Currency> pcena, pcenaD;
};

// What the item entry dialog wrote: the result (1 written, 2 cancelled, 9x a
// failure) and, after 1, the warehouse and the number of the item.
struct ZapsanaPolozka {
    quint8 vysledek = 0;
    int sklad = 0;
    QString cislo;
};

struct TSluzbySkladu {
    // Whether the stock service form exists (the item and card dialogs need it).
    std::function<bool()> formaSkladu;
    // The tyre-size typing help on the name edit; `upravNazev` becomes false
    // when the text cannot be a tyre size.
    std::function<void(QLineEdit* edit, bool& upravNazev)> upravNazev;
    // The warehouse numbers of a list text ("1,3-5"); nullopt when malformed.
    std::function<std::optional<QList<int>>(const QString& text)> seznamSkladu;
    // Whether prices of the one-character level `typ` include VAT.
    std::function<bool(const QString& typ)> cenaSDPH;
    // The dealer price of an item for the partner, its discount into `sleva`.
    std::function<Currency(Currency cen1, int skl1, const QString& cis1, const QString& kat1, const QString& stat1,
                           const TS003Rec& S003, Currency& sleva, Currency sazbaDPH, bool ukaz)>
        dealerCena;
    // The reservation dialog of an item for the partner (who may change).
    std::function<void(int& eb, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                       const QString& mj, TS003Rec& S003)>
        rezervaceZbozi;
    // The stock card dialog of an item; `zpus` 1 the supplier side.
    std::function<void(int sklad, const QString& cislo, const QString& nazevDO, int zpus)> ukazSkladovouKartu;
    // The transcript of an item's stock card, previewed at once.
    std::function<void(int sklad, const QString& cislo, const QString& nazev, const QString& popis, const QString& mj)>
        opisSkladoveKarty;
    // The item state window of an item: stock, orders both ways, turnover.
    std::function<void(const QString& cislo)> stavPolozky;
    // The item entry dialog: `zpusob` 1 new, 3 view, 4 new from `vzor`.
    std::function<ZapsanaPolozka(quint8 zpusob, const QString& cislo, int sklad, int cisDod, const VzorPolozky* vzor)>
        zapisPolozku;
    // The quantity of the current line of `radky` (CISLO, MNOZ, MJ, ZMJ,
    // ZMNOZ, SKLAD) entered in packages ("/", `baleni`) or in another unit
    // ("*"); the packages start from `napsano`, what was typed so far (empty:
    // the line's quantity split). True when the dialog was confirmed and the
    // line holds its quantity; a message to show comes back in `zprava`.
    std::function<bool(bool baleni, const QString& napsano, MemTable& radky, QString& zprava)> zadejMnozstvi;
    // A written stock document shown in the preview of its printout (one
    // copy), for the modules that write stock documents without knowing the
    // stock module's prints.
    std::function<void(int64_t doklad)> nahledDokladu;
    // The invoicing of a job order through a stock document: the correction
    // window opens in its job mode filled from the job `zakazka` of kind
    // `typZak` (3 tyre storage), laid out as the cash sale when `pokladni`;
    // an open correction of a sale is offered the job instead, and a window
    // busy with other work is told through `dotazy`, the caller's answerer.
    std::function<void(int64_t zakazka, int typZak, bool pokladni, TDotazyUkonu& dotazy)> fakturaceZakazky;
};

// Gives the stock module's services (registering again replaces them).
void RegistrujSluzbySkladu(TSluzbySkladu sluzby);
// The services as registered; every member may be empty.
const TSluzbySkladu& SluzbySkladu();

} // namespace obchod
