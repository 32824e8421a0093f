#pragma once
// The standing advances of all employees for a payroll period (M052), written
// once: while any row of the period exists they are not computed again.
#include "books/provadecukonu.h"

namespace db { class Transaction; }

// Asks the answerer before the work, writes one row for every employee in
// employment with a standing advance as one piece of work in `rok`, and tells
// the answerer the outcome. A period that has its advances is only told so.
TVysledekUkonu VypZaloh(db::Transaction& rok, int obdobi, TDotazyUkonu& dotazy);
