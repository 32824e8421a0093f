#pragma once
// The order books' line grids paste the clipboard into a cell the same way:
// into the column under the pointer (or the current one), a new line when the
// grid is empty, the current line's value at once otherwise.
#include <QString>

class MemTable;
class QTableView;

namespace stock::objednavky {

// sloupecNabidky is the column under the pointer of an empty grid (−1 none);
// it is used once. rutina names the caller in the log when the text is no
// value of the field (the line then stays as it was).
void VlozSchrankuDoRadku(QTableView& grid, MemTable& radky, int& sloupecNabidky, const QString& rutina);

} // namespace stock::objednavky
