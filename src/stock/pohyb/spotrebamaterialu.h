// The material of a written sale of kits that no consumption issue has
// taken yet, read for that issue: the kit rows of the sale, the companion
// items each kit is made of, and the note naming the sale.
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct RadekSpotreby {
    QString cislo;
    Currency mnoz;
    QString druh;   // the item's kind: "9" is no stock of its own
};

// The sale's kit rows (V038) no issue has taken, in their order.
std::vector<RadekSpotreby> NactiSpotrebuProdeje(db::Transaction& tr, int64_t prodej);

struct SoucastSestavy {
    QString polozka;
    int sklad = 0;      // 0: the line's own warehouse
    Currency mnoz;
};

// The companion items of the kinds "6" (times the coefficient) and "7"
// (divided by it) of item `cislo` for `mnoz` kits.
std::vector<SoucastSestavy> NactiSoucastiSestavy(db::Transaction& tr, const QString& cislo, Currency mnoz);

// A companion's quantity: by the kind and the coefficient (0 counts as 1),
// rounded down (1) or up (2) to whole units, times a multiple above 1.
Currency MnozstviSoucasti(const QString& typ, Currency mnoz, Currency koef, int zpusZaok, int nasobek);

// The item's own columns by name, for a line of an item without a card.
QList<QPair<QString, QVariant>> SloupcePolozky(db::Transaction& tr, const QString& cislo);

// "Spotřeba materiálu k výdejce: <doklad>, Dp: …, faktura: …, dod.list: …, ze dne: …".
QString PoznamkaSpotreby(db::Transaction& tr, int64_t prodej);

} // namespace stock::pohyb
