#pragma once
// The display and edit formats of the production datasets (the explosion's
// rows, the production parameters, the production prints): quantities to
// thousandths, cost and selling prices to the decimals the stock parameters
// keep, production coefficients to four decimals, other amounts to hellers,
// the time of a write to the second.
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace vyroba {

// The formats of a production field by its name and type; empty texts for a
// field that keeps its own (texts, whole numbers, dates).
FormatPole FormatVyroby(const QString& jmeno, MemFieldType typ);
// Every field of `t` given its production format.
void NastavFormatyVyroby(MemTable& t);

} // namespace vyroba
