#pragma once
// A Qt item model over a MemTable, for QTableView grids: one row per row the
// table shows (its visible rows, with a record being inserted in its place and
// a record being edited with its new values), one column per shown field, texts
// written with the fields' display formats. A cell typed into a browsing row is
// posted at once; into the record being edited or inserted it stays in that
// record until the user leaves it. The table must outlive the model.
#include <utility>
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <functional>
#include "platform/memtable/memtable.h"

class MemTableModel : public QAbstractTableModel, private MemTable::Observer {
    Q_OBJECT
public:
    explicit MemTableModel(MemTable* table, QObject* parent = nullptr);
    ~MemTableModel() override;

    MemTable* table() const { return table_; }
    // The fields shown, in order; empty = every visible field.
    void setColumns(const QStringList& fields);
    QString fieldName(int column) const;
    int columnOf(const QString& field) const;   // -1 when not shown
    void setReadOnly(bool ro) { readOnly_ = ro; }
    // A cell's looks beyond its text (Qt::ForegroundRole, BackgroundRole,
    // FontRole, TextAlignmentRole and DisplayRole): called with the shown row,
    // the field's name and the role; an invalid value keeps the default. Read
    // the row with table()->shownValueAt(row, field index).
    using CellStyle = std::function<QVariant(int row, const QString& field, int role)>;
    void setCellStyle(CellStyle style) { cellStyle_ = std::move(style); }
    bool isReadOnly() const { return readOnly_; }
    // A model whose grid is out of sight (on a hidden tab) may rest: it shows
    // no rows and passes none of the table's changes to its views, which would
    // otherwise lay themselves out again for every line typed and every reset;
    // woken, it shows the table as it is then.
    void setResting(bool resting);
    bool isResting() const { return resting_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    // Title colours (BackgroundRole) of horizontal sections are kept.
    bool setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The table's cursor moved to this shown row (-1 when empty).
    void currentRowChanged(int row);

private:
    void memTableReset() override;
    void memTableDestroyed() override;
    void memTableRowChanged(int row) override;
    void memTableCurrentChanged(int row) override;
    void memTableRowInserted(int row) override;
    void memTableRowRemoved(int row) override;
    int fieldAt(int column) const;
    int tableRows() const { return resting_ ? 0 : table_->shownRowCount(); }
    // A field's definition read as a reader: the table's writable one would
    // count its visible fields again at the next cell.
    const MemFieldDef& def(int field) const { return std::as_const(*table_).fieldDef(field); }

    MemTable* table_;
    QStringList columns_;
    QHash<int, QVariant> headerColours_;
    QHash<int, QVariant> headerTitles_;   // titles set for this grid (setHeaderData, DisplayRole)
    bool readOnly_ = false;
    bool resting_ = false;
    CellStyle cellStyle_;
    // The rows the views were last told of: a row coming or going is counted
    // between the begin and end of its announcement, as views require.
    int rows_ = 0;
};
