#pragma once
// The kitchen order of a restaurant's sales desk: the lines of the open
// receipt not yet sent to the kitchen printed as a ticket on the desk's
// receipt printer. A line counts as sent once its DATZARDOV is set, and it is
// set only when the printer took the ticket: a jammed or missing printer
// leaves the lines to be ordered again.
#include <QDateTime>
#include <QString>
#include <functional>
#include "platform/programtime.h"

class MemTable;
class TDotazyUkonu;
struct TiskovaUloha;

namespace stock {

inline constexpr const char* SablonaObjKuchyne = "TSKOBJK1";

// How one kitchen order ended.
enum class VysledekObjKuchyne {
    NicNoveho,    // every line was ordered before; said
    Vytisteno,    // the ticket went out; its lines are marked
    Nevytisteno,  // the printer did not take it (said by the device layer); nothing marked
    Predloha,     // the template was opened for editing; nothing marked
};

// The route the ticket takes: mode 31 the receipt printer (the message of a
// failure, empty when it went out), 51 the template's editing through the
// print hub. By default the device layer's receipt printer over the report
// runner's text output, and the print hub.
using TiskObjednavky = std::function<QString(TiskovaUloha&, int zpus)>;

// Prints the kitchen order of `S092` (the desk's lines; a pending line edit is
// posted first, its failure ignored). `sablona`: the Ctrl key was held, the
// template is opened instead of printing. The ticket's parameter lines: the
// template, the firm, the user and `ted` as "dd.mm.yyyy hh:nn"; its rows the
// lines not yet ordered. The table keeps its position and its grids are held
// while it runs.
VysledekObjKuchyne TiskObjKuchyne(MemTable& S092, bool sablona, TDotazyUkonu& dotazy,
                                  const QDateTime& ted = programtime::now(),
                                  const TiskObjednavky& tisk = {});

} // namespace stock
