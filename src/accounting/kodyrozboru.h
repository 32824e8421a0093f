#pragma once
// The code checks of the journal's analysis pages: an account typed into a
// range edit, and the codes of a row of the opening-balance and budget grids
// as a column is left, each checked against its code list; a value the list
// does not hold opens the list's picker, whose choice replaces it.
#include <QString>

class QLineEdit;
class QTableWidget;

namespace kodyrozboru {

// An account edit left after typing: padded to six digits and, when the chart
// does not hold it (an empty one included), chosen in the picker. The value
// the edit keeps.
QString UcetEditu(QLineEdit* e);

// The code of column `sloupec` of row `radek` as it is left: "UCET…" padded
// and checked against the chart; "STRED…", "ANAL…", "VYKON…" and "ZAKAZKA…"
// against their lists when the lists have rows and the row's account (its
// "UCET" column) asks for them. `nazvy` are the grid's field names by column.
void KontrolaSloupce(QTableWidget* g, int radek, int sloupec, const QStringList& nazvy);

}  // namespace kodyrozboru
