#pragma once
// The overview prints of the book of orders issued, as the book runs them:
// the entry dialog with the book's defaults, the rows read, the report
// printed in the output mode chosen, or the word that there is nothing.
#include <QList>
#include <cstdint>

class QWidget;

namespace stock::objednavkyv {

// `oznacene`: the orders marked in the book (the dialog offers them when
// there are some). False when the user ended the dialog.
bool PrehledObjednavekV(QWidget* rodic, const QList<int64_t>& oznacene, int zpus, int kopie);

} // namespace stock::objednavkyv
