#pragma once
// Order fulfilment by a written stock document: the lines that name an order
// line (CISLOOBJ, RADEKOBJ) add their quantities to its delivered quantity,
// the orders the document met are completed, logged or marked for the issue
// list, and a transfer issue delivers the supplier-order lines it names.
//
// Two stages. Before the first write attempt the order lines are read
// (PripravPlneni): what they hold then is the state every attempt's update
// is conditional on, so two workstations delivering the same line cannot
// both count it; the completions the document would make are worked out from
// it and the questions they need are put to the user once, their answers kept
// for every attempt. In each attempt ZapisPlneni writes it all inside the
// document's transaction; a line another workstation changed or deleted
// since refuses the write (TZmenaJinde) instead of delivering it twice.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::doklady {

// The free reservations' order: its quantities move, it is never completed.
inline constexpr int64_t kObjednavkaRezervaci = 9999999999LL;

// The settings the fulfilment depends on (TS001).
struct NastaveniPlneni {
    int objPVyriz = 0;        // customer orders: completion switch (on above 0)
    int objVVyriz = 0;        // supplier orders: switch; 2 lists undelivered lines, 333 also fills requests
    int objPVnitro = 0;       // 9: internal orders, a line with VYKON "7777" returns goods
    QString polSlevaCelk;     // the whole-document discount item delivers nothing
};

// What the document is.
struct DokladPlneni {
    QString typ;              // the movement kind (NA, PR, PV, SP ...)
    QString danDokl;          // tax-document kind ("4" issue list)
    int druhDp = 0;           // the document's kind (odvozeni.h DruhDp): 2 and 4 deliver customer orders
    bool oprava = false;      // a correction of a written document
    int64_t opravovany = 0;   // the corrected document (its quantities were taken back first)
    bool paletyCekaji = false;   // pallets are still to be issued on the order
};

// One question of completion, asked before the attempts.
struct OtazkaPlneni {
    QString klic;
    QString text;
};

struct PlanPlneni {
    bool pripraven = false;
    // "<table>:<order>:<line key>" → the delivered quantity read before the
    // first attempt, less what the corrected document had delivered on it
    // (taken back in the attempt before the new quantities go in).
    QHash<QString, Currency> precteno;
    QList<OtazkaPlneni> otazky;     // in the order they are asked
    QHash<QString, bool> odpovedi;  // klic → the user's answer
};

// What a written document leaves for the user after the commit.
struct VysledekPlneni {
    QStringList nedodane;   // texts of the supplier orders' undelivered lines (TS001.ObjVVyriz 2)
};

bool JeOdberatelska(int druhDp);

// Reads the order lines the lines of S092 name and works out the questions.
// A named order line that no longer exists refuses the write: the returned
// text says so (empty when all is well).
QString PripravPlneni(db::Transaction& tr, const MemTable& S091, const MemTable& S092, const DokladPlneni& d,
                      const NastaveniPlneni& n, PlanPlneni& plan);

// Writes the fulfilment of the document (already composed in `tr`). `dalsi`:
// the next year's transaction of an archive year, which gets the quantity
// and completion updates too. Throws TZmenaJinde when an order line differs
// from what PripravPlneni read, and when an order asks a question that was
// not asked before the attempts.
VysledekPlneni ZapisPlneni(db::Transaction& tr, db::Transaction* dalsi, const MemTable& S091, const MemTable& S092,
                           const DokladPlneni& d, const NastaveniPlneni& n, const PlanPlneni& plan, int cu);

} // namespace stock::doklady
