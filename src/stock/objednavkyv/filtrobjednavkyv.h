#pragma once
// The narrowing of the list of orders issued by its three radio groups,
// without widgets: the condition the book adds to its list statement.
#include <QString>

namespace stock::objednavkyv {

enum class StavFiltruV { Vsechny = 0, Nevyrizene = 1, CastVyrizene = 2 };
enum class DruhFiltruV { Vsechny = 0, Ramcove = 1, Dilci = 2 };

// The parts joined with " and "; empty when nothing narrows. `kniha` above 0
// keeps the orders of that book. The partly delivered orders are the open,
// not cancelled ones with a line delivered in part or in full, as the lines
// stand when the list is read.
QString PodminkaSeznamuV(int kniha, StavFiltruV stav, DruhFiltruV druh);

} // namespace stock::objednavkyv
