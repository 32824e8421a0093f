#pragma once
// An order issued sent to its supplier by e-mail, without widgets: the
// order's printout as a PDF named after the order, mailed over the
// installation's mail server to the order's address (else the supplier's
// address in the address book); only once the server took the message is
// the order marked as sent and its history row written. Questions and
// messages go to the caller's answerer.
#include <QString>
#include <cstdint>

class TDotazyUkonu;

namespace stock::objednavkyv {

enum class VysledekEmailuV {
    Odeslano,    // the server took it; the mark and the history row are written
    Zruseno,     // the user cancelled the variant choice: nothing done
    BezAdresy,   // neither the order nor the supplier has an address: nothing sent
    Chyba        // no PDF, or the server did not take it: nothing marked
};

VysledekEmailuV OdesliEmailObjV(int64_t evidCis, const QString& nazevDO, TDotazyUkonu& dotazy);

} // namespace stock::objednavkyv
