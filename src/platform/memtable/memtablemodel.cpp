#include "platform/memtable/memtablemodel.h"
#include "platform/format.h"
#include "platform/db/query.h"   // the Currency metatype
#include <utility>

MemTableModel::MemTableModel(MemTable* table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(table->shownRowCount())
{
    table_->addObserver(this);
    // A reset a derived model makes itself counts afresh too (before the views ask).
    connect(this, &QAbstractItemModel::modelReset, this, [this] { rows_ = tableRows(); });
}

MemTableModel::~MemTableModel() { table_->removeObserver(this); }

void MemTableModel::memTableDestroyed()
{
    // The grid goes soon after its table: it shows nothing meanwhile, quietly,
    // since the owner that would answer a reset is half destroyed already.
    static MemTable zadna;
    table_ = &zadna;
    rows_ = 0;
    columns_.clear();
}

void MemTableModel::setColumns(const QStringList& fields)
{
    beginResetModel();
    rows_ = tableRows();
    columns_ = fields;
    headerColours_.clear();
    headerTitles_.clear();
    endResetModel();
}

int MemTableModel::fieldAt(int column) const
{
    if (!columns_.isEmpty()) return column >= 0 && column < columns_.size() ? table_->fieldIndex(columns_[column]) : -1;
    int seen = -1;
    for (int i = 0; i < table_->fieldCount(); ++i)
        if (def(i).visible && ++seen == column) return i;
    return -1;
}

QString MemTableModel::fieldName(int column) const
{
    const int f = fieldAt(column);
    return f < 0 ? QString() : def(f).name;
}

int MemTableModel::columnOf(const QString& field) const
{
    // A column shows a field of the table: the field is found once by its
    // name, then the first column showing it (a grid laid out column by
    // column asks for each of its columns).
    if (field.isEmpty()) {
        for (int c = 0; c < columnCount(); ++c)
            if (fieldName(c).isEmpty()) return c;
        return -1;
    }
    const int f = table_->fieldIndex(field);
    if (f < 0) return -1;
    if (columns_.isEmpty()) {
        const MemTable& t = *table_;
        if (!t.fieldDef(f).visible) return -1;
        int c = 0;
        for (int i = 0; i < f; ++i) c += t.fieldDef(i).visible;
        return c;
    }
    for (int c = 0; c < int(columns_.size()); ++c)
        if (table_->fieldIndex(columns_[c]) == f) return c;
    return -1;
}

int MemTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int MemTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    if (!columns_.isEmpty()) return int(columns_.size());
    return table_->visibleFieldCount();
}

QVariant MemTableModel::data(const QModelIndex& index, int role) const
{
    const int f = fieldAt(index.column());
    if (!index.isValid() || f < 0) return {};
    const MemFieldDef& d = def(f);
    if (cellStyle_
        && (role == Qt::ForegroundRole || role == Qt::BackgroundRole || role == Qt::FontRole
            || role == Qt::TextAlignmentRole || role == Qt::DisplayRole)) {
        const QVariant styl = cellStyle_(index.row(), d.name, role);
        if (styl.isValid()) return styl;
    }
    const QVariant v = table_->shownValueAt(index.row(), f);
    switch (role) {
    case Qt::DisplayRole:
        return memtable::toText(v, d.type, d.displayFormat);
    case Qt::EditRole:
        if (d.type == MemFieldType::Currency || d.type == MemFieldType::Float)
            return memtable::toText(v, d.type, d.editFormat);
        // A date is edited as text: a date editor of the toolkit kept only the
        // day of "1.1.1990" (its sections do not take our separator), so the
        // cell silently got the wrong month and year.
        if (d.type == MemFieldType::Date || d.type == MemFieldType::DateTime) return memtable::toText(v, d.type, {});
        return v;
    case Qt::TextAlignmentRole:
        return memtable::isNumeric(d.type) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return {};
    }
}

bool MemTableModel::setData(const QModelIndex& index, const QVariant& hodnota, int role)
{
    const int f = fieldAt(index.column());
    if (role != Qt::EditRole || f < 0 || readOnly_ || def(f).readOnly) return false;
    // A date typed as text: "d.m.yyyy" (a missing year is this year's); a
    // text that is no date leaves the cell as it was.
    QVariant value = hodnota;
    const MemFieldType typ = def(f).type;
    // A number cell is edited in its edit format, which may carry fewer
    // decimals than the stored value (a price of 55.55 edited as "55.6").
    // Passing such a cell with Enter hands back the unchanged text: that is
    // no new value, and writing it would round the stored one.
    if ((typ == MemFieldType::Currency || typ == MemFieldType::Float) && hodnota.userType() == QMetaType::QString
        && !def(f).editFormat.isEmpty()) {
        const QVariant ulozena = table_->shownValueAt(index.row(), f);
        if (!ulozena.isNull() && hodnota.toString() == memtable::toText(ulozena, typ, def(f).editFormat)) {
            try {
                if (memtable::convert(hodnota, typ) != memtable::convert(ulozena, typ)) return true;
            } catch (const MemTableError&) {
            }
        }
    }
    if ((typ == MemFieldType::Date || typ == MemFieldType::DateTime) && hodnota.userType() == QMetaType::QString) {
        const QString t = hodnota.toString().trimmed();
        if (t.isEmpty()) {
            value = QVariant();
        } else if (typ == MemFieldType::Date) {
            const std::optional<QDate> d = format::strToDate(t);
            if (!d || !d->isValid()) return false;
            value = *d;
        } else {
            const std::optional<QDateTime> d = format::strToDateTime(t);
            if (!d || !d->isValid()) return false;
            value = *d;
        }
    }
    // The record being edited or inserted takes the value and stays open until
    // the user leaves it. A browsing row is edited and posted at once; only an
    // edit begun here is cancelled on failure: a record the program was editing
    // (whose post a handler refused on the way) stays as it was.
    if (index.row() == table_->shownEditRow()) {
        try {
            table_->field(f).setValue(value);
            return true;
        } catch (const MemTableError&) {   // a text that is no value of the field, or a refusal
            return false;
        }
    }
    bool begun = false;
    try {
        table_->moveToShownRow(index.row());
        begun = table_->state() == MemTable::State::Browse;
        table_->Edit();
        table_->field(f).setValue(value);
        if (table_->Post()) return true;
    } catch (const MemTableError&) {   // also MemTableAbort
    }
    if (begun) {
        try {
            table_->Cancel();
        } catch (const MemTableError&) {   // a BeforeCancel handler that aborts keeps the edit
        }
    }
    return false;
}

Qt::ItemFlags MemTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const int f = fieldAt(index.column());
    if (f >= 0 && !readOnly_ && !def(f).readOnly) fl |= Qt::ItemIsEditable;
    return fl;
}

QVariant MemTableModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal) return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::BackgroundRole) return headerColours_.value(section);
    if (role != Qt::DisplayRole) return {};
    // A title of this grid's own over the field's label.
    if (const QVariant t = headerTitles_.value(section); t.isValid()) return t;
    const int f = fieldAt(section);
    if (f < 0) return {};
    const MemFieldDef& d = def(f);
    return d.displayLabel.isEmpty() ? d.name : d.displayLabel;
}

bool MemTableModel::setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role)
{
    if (o != Qt::Horizontal || (role != Qt::BackgroundRole && role != Qt::DisplayRole) || section < 0
        || section >= columnCount())
        return false;
    if (role == Qt::DisplayRole) headerTitles_[section] = value;
    else headerColours_[section] = value;
    emit headerDataChanged(o, section, section);
    return true;
}

void MemTableModel::setResting(bool resting)
{
    if (resting == resting_) return;
    beginResetModel();
    resting_ = resting;
    rows_ = tableRows();
    endResetModel();
}

void MemTableModel::memTableReset()
{
    if (resting_) return;
    beginResetModel();
    rows_ = table_->shownRowCount();
    endResetModel();
}

void MemTableModel::memTableRowChanged(int row)
{
    if (row < 0 || row >= rows_) return;
    // Every field set in a row tells this: the columns are asked for once (as
    // index() would ask twice more for the two corners); the table keeps their
    // count until its fields change.
    const int sloupcu = columnCount();
    if (sloupcu <= 0) emit dataChanged(QModelIndex(), QModelIndex());
    else emit dataChanged(createIndex(row, 0), createIndex(row, sloupcu - 1));
}

void MemTableModel::memTableCurrentChanged(int row)
{
    // A resting grid has no rows to follow the cursor to.
    if (!resting_) emit currentRowChanged(row);
}

void MemTableModel::memTableRowInserted(int row)
{
    if (resting_) return;
    if (row < 0 || row > rows_ || table_->shownRowCount() != rows_ + 1) { memTableReset(); return; }
    beginInsertRows({}, row, row);
    rows_ = table_->shownRowCount();
    endInsertRows();
}

void MemTableModel::memTableRowRemoved(int row)
{
    if (resting_) return;
    if (row < 0 || row >= rows_ || table_->shownRowCount() != rows_ - 1) { memTableReset(); return; }
    beginRemoveRows({}, row, row);
    rows_ = table_->shownRowCount();
    endRemoveRows();
}
