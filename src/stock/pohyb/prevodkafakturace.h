#pragma once
// Two line builders of the order flows, without widgets: the transfer into
// the invoicing warehouse that copies the goods lines of a written transfer,
// and the recycling-fee line that follows a goods line.
#include <QString>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

// The warehouse the invoicing transfer moves the goods into.
inline constexpr int kSkladFakturace = 15;

// The goods lines (kinds 1 to 3) of the written document `doklad` with their
// item's classes and the document's invoice, in line order. Fills `t`.
void NactiRadkyPrevodky(db::Transaction& tr, int64_t doklad, MemTable& t);

// The head note of the invoicing transfer.
QString PoznamkaPrevodkyFakturace(int64_t doklad);

// A copied transfer line `z` as a line `r` of the invoicing transfer: every
// same-named column, the warehouse of the head, no order link, the list
// prices from the copied line's prices.
void NaplnRadekPrevodky(MemTable& r, const MemTable& z, int sklad, bool cenaSDph);

// The fee item as the fee line needs it.
struct RadekPolozkyPoplatku {
    QString cislo, nazev, popis, mj, druh, sk, typD;
    bool nalezena = false;
};
RadekPolozkyPoplatku NactiPolozkuPoplatku(db::Transaction& tr, const QString& cislo);

// The recycling-fee line `r` (in insert): `mnoz` pieces of the fee item at
// the fee `poplatek` per piece after goods line `radek`, VAT at the item's
// band of the document's rates.
void NaplnRadekPoplatku(MemTable& r, const RadekPolozkyPoplatku& p, int radek, int sklad, Currency mnoz, Currency poplatek,
                        Currency dph1, Currency dph2, Currency dph3, bool cenaSDph);

} // namespace stock::pohyb
