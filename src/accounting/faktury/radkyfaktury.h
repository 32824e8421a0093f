#pragma once
// The issued invoice in its edit buffers, without widgets: the head buffer
// U223 (the columns of H023 and the derived totals), the line buffer U224,
// and what happens to the head when its lines change (defaults of a new
// line, completing a line, the VAT bands and totals recomputed from all
// lines, the VAT split of a price that includes VAT, the rounding line).
#include "platform/currency.h"

class MemTable;

namespace fv {

// Defines (and leaves closed) the head buffer: H023's columns plus the
// derived totals and look-up names the editor shows.
bool DefinujU223(MemTable& u223);
// Defines (and leaves closed) the line buffer with the editor's line fields.
void DefinujU224(MemTable& u224);

} // namespace fv
