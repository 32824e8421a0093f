#pragma once
// "Import položek objednávky" of the price-list import, without widgets: each
// line of the read price list (Cen1) matched to an item by up to three code
// columns and prepared into Cen3 as a line of an issued order; a code no item
// has becomes a line of its own. Nothing is written.
#include <QString>
#include "platform/currency.h"
#include "stock/ceniky/pripravaceniku.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::ceniky {

// What "Vazba na údaj" of the order page matches a code against (its own list).
enum TVazbaObjednavky {
    VazbaObjCislo = 0, VazbaObjCastCisla, VazbaObjJK, VazbaObjEAN, VazbaObjJKVarianty, VazbaObjEANVarianty, VazbaObjKatalog
};

struct TPripravaObjednavky {
    bool nacteno = false;
    QString odRadku;
    // Columns of Cen1 counted from 0; -1 when "-" (or "0").
    int sloupecKodu = -1, sloupecKodu2 = -1, sloupecKodu3 = -1;
    int vazba = VazbaObjCislo;
    QString predcisli;
    int sloupecMnoz = -1, sloupecCeny = -1, sloupecNazvu = -1, sloupecPopisu = -1;
    int sklad = 1;
    Currency dph2;   // the firm's basic rate
};

// Refuses (no file, too few lines, no code column) before anything changes;
// otherwise fills `cen3` afresh (DefinujCen3). ZAPIS is "A" for a line
// matched to an item, "N" for a code no item has; `nalezeno` counts the first.
TVysledekPripravy PripravRadkyObjednavky(db::Transaction& tr, MemTable& cen1, const TPripravaObjednavky& p, MemTable& cen3);

} // namespace stock::ceniky
