#pragma once
// The production routings of a produced item: the routings its bill of
// materials names (V023.VYRPOSTUP), for the callers that explode the item
// along one of them.
#include <QStringList>

namespace db {
class Transaction;
}

namespace vyroba {

// The distinct routings of the BOM lines of `polozka` (its lines as the
// parent), empty ones left out, in the order of their names.
QStringList VyrobniPostupy(db::Transaction& tr, const QString& polozka);

} // namespace vyroba
