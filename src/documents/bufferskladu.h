#pragma once
// A stock document's edit buffers (the head buffer S091 and the line buffer
// S092 the stock window keeps) and the typed stock document, each into the
// other: the window shows and edits its buffers, the figures and the write
// work on the model. Columns the model does not type travel by name.
#include <vector>
#include "documents/dokladskladu.h"

class MemTable;

namespace doklad {

// The bands and total of the head's current row, the derived totals from them.
SouctyHlavy SouctySkladuZBufferu(const MemTable& S091);
// The head's current row as a typed stock head (its bands as they stand);
// every other column by name.
HlavaSkladu HlavaSkladuZBufferu(const MemTable& S091);
// Line `r` (0-based) of the line buffer without moving its cursor, and all lines.
RadekSkladu RadekSkladuZBufferu(const MemTable& S092, int r);
std::vector<RadekSkladu> RadkySkladuZBufferu(const MemTable& S092);
// The head's bands, VAT, total, CZK total and the invoice tab's totals into
// its current row (put into edit when browsing; columns it lacks are skipped).
void SouctySkladuDoBufferu(const SouctySkladu& s, MemTable& S091);
// The invoice tab's totals (KC_CEL1 … KC_ZAOK) into the head's current row, in edit.
void SouctyFakturySkladuDoBufferu(const SouctyHlavy& h, MemTable& S091);
// A typed line into the line buffer's current row (in Edit or Insert): the
// typed columns, then the others by name.
void RadekSkladuDoBufferu(const RadekSkladu& r, MemTable& S092);
// The model loaded from the buffers (its figures computed once); false with
// `zprava` when they do not fit.
bool ModelSkladuZBufferu(TDokladSkladu& d, const MemTable& S091, const MemTable& S092, QString& zprava);

} // namespace doklad
