#pragma once
// The issued invoice's edit buffers (U223 head, U224 lines) and the typed
// document model, each into the other: the window keeps its buffers for its
// grids and controls, the computations and the write work on the model.
#include <vector>
#include "documents/doklad.h"

class MemTable;

namespace fv {

// The bands and totals of the head's current row, and back (the band columns
// and the derived totals; the row is edited in place or edited and stored).
doklad::SouctyHlavy CtiSoucty(const MemTable& u223);
void ZapisSoucty(MemTable& u223, const doklad::SouctyHlavy& s);

// The head's current row as a typed head; every other column by name.
doklad::HlavaDokladu HlavaZBufferu(const MemTable& u223);
// The typed head into the head's current row (every column the buffer has).
void HlavaDoBufferu(const doklad::HlavaDokladu& h, MemTable& u223);

// The line buffer's current row, or row `r` (0-based) without moving its cursor.
doklad::RadekDokladu RadekZBufferu(const MemTable& u224);
doklad::RadekDokladu RadekZBufferu(const MemTable& u224, int r);
std::vector<doklad::RadekDokladu> RadkyZBufferu(const MemTable& u224);
// A typed line into the line buffer's current row (in Edit or Insert).
void RadekDoBufferu(const doklad::RadekDokladu& r, MemTable& u224);
// The lines of the buffer replaced by the model's, without its events.
void RadkyDoBufferu(const std::vector<doklad::RadekDokladu>& radky, MemTable& u224);

// The model loaded from the buffers as they stand (no recomputation: the
// head's bands are what the window shows).
void ModelZBufferu(doklad::TDoklad& d, const MemTable& u223, const MemTable& u224);
// The buffers refreshed from the model (after a write completed them).
void BufferyZModelu(const doklad::TDoklad& d, MemTable& u223, MemTable& u224);

} // namespace fv
