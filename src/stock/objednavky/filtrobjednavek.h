#pragma once
// The narrowing of the list of orders received by its state, origin, WMS
// and storekeeper choices, without widgets: the condition the book joins to
// its list statement and the one its lines tab joins to the order's lines.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db { class Transaction; }

namespace stock::objednavky {

struct FiltrSeznamu {
    int stav = 0;            // "Všechny", "Nevyřízené", "Připravené", "Nepotvrzené"
    bool jenMistni = false;  // "Jen místní"
    int wms = 0;             // "Všechny", "Neřízené", "Připraveno", "Odesláno"
    QString skladnik;        // the storekeeper chosen (empty: none)
    // The settings and the state of the book the conditions depend on.
    int objPMistni = 0, objPPokryti = 0, kniha = 0, uzel = 0;
    QList<int64_t> nelzePokryt;   // the orders the stock cannot cover
};

// The list's condition, its parts joined with " and "; empty when nothing narrows.
QString PodminkaSeznamuObjednavek(const FiltrSeznamu& f);
// The lines tab's condition (" and …"), empty unless the open orders are shown.
QString PodminkaRadkuObjednavek(const FiltrSeznamu& f);
// The storekeepers the items name (S010.Info8), each once, in order.
QStringList SkladniciObjednavek(db::Transaction& tr);

} // namespace stock::objednavky
