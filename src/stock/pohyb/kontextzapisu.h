#pragma once
// What every part of the write of a stock document works with: the window's
// memory tables and state, the answerer of the user's questions, and the
// write transaction of this year with, in an archive year, the next year's.
// Nothing here touches a widget; the write never commits (the runner does).
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock::pohyb {

struct KontextZapisu {
    PametOkna& p;
    StavPohybu& s;
    TDotazyUkonu& dotazy;
    db::Transaction& tr;                 // this year's write transaction
    db::Transaction* dalsi = nullptr;    // the next year's, when the document is mirrored there
};

} // namespace stock::pohyb
