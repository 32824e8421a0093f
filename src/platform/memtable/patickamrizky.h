#pragma once
// The footer of a grid over a MemTable: one row under the grid with the sums of
// its money columns over the rows the table shows (a filter hides rows from the
// sums as from the grid), kept in line with the grid's columns as they are
// resized, moved or scrolled, and recounted whenever the table changes.
#include <QTableView>
#include <functional>

class MemTableModel;
class QStandardItemModel;

class PatickaMrizky : public QTableView {
public:
    // `secist` says by a field's upper-case name whether its column is summed.
    PatickaMrizky(QTableView* grid, MemTableModel* model, std::function<bool(const QString&)> secist,
                  QWidget* parent = nullptr);
    // The sum shown under a field's column ("1 234,56"), empty when the column
    // is not summed or not shown.
    QString soucet(const QString& pole) const;
    void prepocitej();

private:
    void srovnejSloupce();
    QTableView* grid_;
    MemTableModel* model_;
    QStandardItemModel* radek_;
    std::function<bool(const QString&)> secist_;
};
