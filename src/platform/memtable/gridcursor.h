#pragma once
// A grid over a memory table whose current row is the table's cursor, both
// ways: the row the user stands on is the row the code reads, and a cursor
// the code moves shows in the grid.
#include <functional>

class QTableView;
class MemTableModel;

namespace memtable {

// Binds the grid's current row to the cursor of the model's table.
// `beforeLeave` runs before the cursor leaves its row; a MemTableError from
// it (or from leaving a record that may not be posted) keeps the cursor, and
// the grid goes back to its row.
void bindGridCursor(QTableView* grid, MemTableModel* model, std::function<void()> beforeLeave = {});

} // namespace memtable
