#pragma once
// The grid model of a firm's detail table (bank accounts, contacts, events,
// GDPR records): a row added with "+" is typed into cell by cell. Cells of that
// row go into the table's record without posting it; the row is posted when the
// user moves to another row or the firm is written, and a row that misses its
// required value is then refused by the table's own check. Its cell editors
// filter the keys by the field's type.
#include <QStyledItemDelegate>
#include <functional>
#include "platform/memtable/memtablemodel.h"

class ModelDetailu : public MemTableModel {
    Q_OBJECT
public:
    explicit ModelDetailu(MemTable* table, QObject* parent = nullptr);

    // After a cell was typed and taken (its field name): the field's exit checks.
    std::function<void(const QString& pole)> poZmene;

    // The grid row of the record being appended, -1 when none is.
    int radekNovehoZaznamu() const;
    // Posts the record being appended when the user leaves it for row `radek`;
    // true when nothing stays pending.
    bool opustRadek(int radek);
    // The row count changed outside the table's own notices (an append began or was dropped).
    void obnov();

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};


// The cell editors of a detail grid take only what the cell's field can hold:
// the integer, decimal and date key filters by the field's type.
class DelegatDetailu : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
