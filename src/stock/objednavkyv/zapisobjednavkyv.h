#pragma once
// Writing a supplier order, without widgets: the head and lines in the edit
// tables S243/S244 become S043, S044, S049 and S074 rows in one piece of work
// of the runner, one order per supplier when the lines carry their own
// suppliers, a partial order drawing its lines from the open framework
// orders of its supplier. What the user must be told goes to the answerer.
#include <QList>
#include <QString>
#include <cstdint>
#include "stock/objednavkyv/zaznamobjednavkyv.h"

class TDotazyUkonu;
struct TTransakceKnihy;

namespace stock::objednavkyv {

struct VolbyZapisuV {
    bool oprava = false;     // the order in S243 (its EVIDCIS) is corrected
    bool rozdelit = false;   // one order per line supplier (the lines' POZNAMKA3)
    int kodProd = 0;         // the seller entered at writing (used under PPKodProd 1)
    int sklad = 0;           // the order's warehouse for new lines, kept for the user ("OBJVSKLAD1")
    QString sablona;         // not empty: written as a template of this name under the next template number
};

// The work inside the runner's transaction: the numbers written in supplier
// order. Refusals (no supplier, lines without one, no number from the
// series) throw TOdmitnutiUkonu before anything stays written.
QList<int64_t> ZapisObjednavkuV(TTransakceKnihy& t, PametObjednavkyV& p, const VolbyZapisuV& v);

// The same through the runner; the numbers written, empty after the user
// was told why nothing was. The head's EVIDCIS holds the first number.
// The checks before an order is written: its supplier (unless the lines
// carry their own), its date; an order with neither lines nor text is
// written only after a yes. False when it is not to be written.
bool KontrolaPredZapisemV(PametObjednavkyV& p, bool rozdelit, TDotazyUkonu& dotazy);
QList<int64_t> ZapisDataV(PametObjednavkyV& p, const VolbyZapisuV& v, TDotazyUkonu& dotazy);

inline const QString textZapisObjednavkyV = QStringLiteral("Zápis objednávky");
inline const QString textOpravaObjednavkyV = QStringLiteral("Oprava objednávky");

} // namespace stock::objednavkyv
