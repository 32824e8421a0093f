/*
 * Keeps a grid's current row and the table's current row in step, in both directions. A flag
 * shared by the two handlers stops a move made by one from being answered by the other.
 */
#include "platform/memtable/gridcursor.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <memory>
#include "platform/memtable/memtablemodel.h"

namespace memtable {

namespace {

// Marks the two directions as under way, so that neither answers the other.
struct Presun {
    // Clearing the flag in the destructor covers exceptions too.
    explicit Presun(bool& b) : b_(b) { b_ = true; }
    ~Presun() { b_ = false; }
    bool& b_;
};

} // namespace

void bindGridCursor(QTableView* grid, MemTableModel* model, std::function<void()> beforeLeave)
{
    // Held by shared_ptr because both handlers outlive this function.
    auto presouva = std::make_shared<bool>(false);
    MemTable* t = model->table();
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [grid, model, t, presouva, beforeLeave](const QModelIndex& i) {
                         if (*presouva || !i.isValid() || !t->isActive() || i.row() == t->shownCurrentRow()) return;
                         Presun p(*presouva);
                         try {
                             if (beforeLeave) beforeLeave();
                             t->moveToShownRow(i.row());
                         } catch (const MemTableError&) {
                             // When beforeLeave or the move throws MemTableError, the grid returns
                             // to the row the table is still on; p is still alive, so this does
                             // not start another move.
                             const int zpet = t->shownCurrentRow();
                             if (zpet >= 0) grid->setCurrentIndex(model->index(zpet, i.column()));
                         }
                     });
    QObject::connect(model, &MemTableModel::currentRowChanged, grid, [grid, model, presouva](int radek) {
        if (*presouva || radek < 0 || (grid->currentIndex().isValid() && grid->currentIndex().row() == radek)) return;
        Presun p(*presouva);
        // Keeps the user's column, or takes column 0 when the grid has no current cell.
        const int s = grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
        grid->setCurrentIndex(model->index(radek, qMax(s, 0)));
    });
}

} // namespace memtable
