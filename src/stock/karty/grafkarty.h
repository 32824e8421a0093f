#pragma once
// The movements of one stock card by month, for its chart: the quantities
// received and issued in each month of the database's lines and the balance
// at each month's end from the card's opening quantity. No widgets.
#include <QString>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock {

struct MesicKarty {
    int rok = 0, mesic = 0;
    Currency prijem, vydej, zustatek;
};

// The months from the first to the last line of the card (none without lines),
// months without movements included, so that the balance line has no gaps.
std::vector<MesicKarty> PohybyKartyPoMesicich(db::Transaction& tr, int sklad, const QString& cislo);

}   // namespace stock
