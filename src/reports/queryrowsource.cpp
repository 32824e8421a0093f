#include "reports/queryrowsource.h"
#include "platform/db/query.h"
#include "platform/format.h"

namespace {

TFieldTypeS typeOf(db::Query::Type t, int scale)
{
    using T = db::Query::Type;
    switch (t) {
    case T::SmallInt: return ftsSmallint;
    case T::Integer: return ftsInteger;
    case T::BigInt: return ftsLargeint;
    case T::Numeric: return scale <= 4 ? ftsCurrency : ftsFMTBcd;
    case T::Float: case T::Double: return ftsFloat;
    case T::Char: case T::VarChar: return ftsString;
    case T::Date: return ftsDate;
    case T::Time: return ftsTime;
    case T::Timestamp: return ftsDateTime;
    case T::TextBlob: return ftsMemo;
    case T::Blob: return ftsBlob;
    case T::Boolean: return ftsBoolean;
    default: return ftsUnknown;
    }
}

} // namespace

QueryRowSource::QueryRowSource(db::Query& query) : q_(query)
{
    if (q_.isOpen()) {
        describe();
        active_ = true;
        first();
    }
}

const QueryRowSource::Column& QueryRowSource::col(int index) const
{
    if (index < 0 || index >= int(cols_.size()))
        throw RowSourceIndexError("List index out of bounds (" + std::to_string(index) + ")");
    return cols_[size_t(index)];
}

int QueryRowSource::columnIndex(const QString& name) const
{
    for (size_t i = 0; i < cols_.size(); ++i)
        if (cols_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void QueryRowSource::describe()
{
    std::vector<Column> cols;
    for (int i = 0; i < q_.fieldCount(); ++i) {
        Column c;
        c.name = q_.fieldName(i);
        c.type = typeOf(q_.fieldType(i), q_.fieldScale(i));
        c.size = q_.fieldSize(i);
        // Labels and masks set before opening stay with their names.
        const int old = columnIndex(c.name);
        if (old >= 0) {
            c.label = cols_[size_t(old)].label;
            c.mask = cols_[size_t(old)].mask;
        }
        cols.push_back(c);
    }
    cols_ = std::move(cols);
}

void QueryRowSource::setDisplayLabel(const QString& fieldName, const QString& label)
{
    const int i = columnIndex(fieldName);
    if (i >= 0) cols_[size_t(i)].label = label;
}

void QueryRowSource::setDisplayFormat(const QString& fieldName, const QString& mask)
{
    const int i = columnIndex(fieldName);
    if (i >= 0) cols_[size_t(i)].mask = mask;
}

QString QueryRowSource::displayLabel(int index) const
{
    const Column& c = col(index);
    return c.label.isEmpty() ? c.name : c.label;
}

int QueryRowSource::displayWidth(int index) const
{
    const Column& c = col(index);
    if (c.type == ftsString) return c.size;
    return ReportRowSource::displayWidth(index);
}

void QueryRowSource::open()
{
    if (active_) return;
    if (!q_.isOpen()) q_.ExecQuery();
    describe();
    rows_.clear();
    exhausted_ = false;
    active_ = true;
    first();
}

void QueryRowSource::close()
{
    q_.Close();
    rows_.clear();
    exhausted_ = true;
    active_ = false;
    cur_ = -1;
    bof_ = eof_ = true;
}

bool QueryRowSource::fetchTo(size_t row)
{
    while (rows_.size() <= row && !exhausted_) {
        if (!q_.isOpen() || q_.Eof()) {
            exhausted_ = true;
            break;
        }
        std::vector<QVariant> values;
        values.reserve(cols_.size());
        for (size_t i = 0; i < cols_.size(); ++i) {
            const db::Field f = q_.field(int(i));
            if (f.isNull()) values.emplace_back();
            else if (cols_[i].type == ftsFMTBcd) values.emplace_back(f.AsDouble());
            else if (cols_[i].type == ftsMemo) values.emplace_back(f.AsString());
            else values.push_back(f.AsVariant());
        }
        rows_.push_back(std::move(values));
        q_.Next();
    }
    return rows_.size() > row;
}

void QueryRowSource::first()
{
    if (!active_) return;
    const bool any = fetchTo(0);
    cur_ = any ? 0 : -1;
    bof_ = true;
    eof_ = !any;
}

void QueryRowSource::next()
{
    if (!active_ || eof_) return;
    bof_ = false;
    if (fetchTo(size_t(cur_ + 1))) ++cur_;
    else eof_ = true;
}

void QueryRowSource::prior()
{
    if (!active_ || bof_) return;
    eof_ = false;
    if (cur_ > 0) --cur_;
    else bof_ = true;
}

void QueryRowSource::last()
{
    if (!active_) return;
    fetchTo(SIZE_MAX - 1);
    cur_ = int(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.empty();
}

QVariant QueryRowSource::bookmark() const
{
    if (!active_ || cur_ < 0) return {};
    return QVariant(cur_);
}

void QueryRowSource::gotoBookmark(const QVariant& bookmark)
{
    bool ok = false;
    const int row = bookmark.toInt(&ok);
    if (!active_ || !ok || row < 0 || size_t(row) >= rows_.size()) return;
    cur_ = row;
    bof_ = eof_ = false;
}

QVariant QueryRowSource::value(int index) const
{
    col(index);
    if (cur_ < 0 || size_t(cur_) >= rows_.size()) return {};
    return rows_[size_t(cur_)][size_t(index)];
}

QString QueryRowSource::displayText(int index) const
{
    const Column& c = col(index);
    const QVariant v = value(index);
    if (c.mask.isEmpty() || v.isNull()) return ReportRowSource::displayText(index);
    if (v.metaType() == QMetaType::fromType<Currency>()) return format::formatCurrency(c.mask, v.value<Currency>());
    switch (v.typeId()) {
    case QMetaType::QDate: return format::formatDate(c.mask, v.toDate());
    case QMetaType::QDateTime: return format::formatDateTime(c.mask, v.toDateTime());
    case QMetaType::QTime: return format::formatDateTime(c.mask, QDateTime(QDate(1899, 12, 30), v.toTime()));
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double:
        return format::formatFloat(c.mask, v.toDouble());
    default: return ReportRowSource::displayText(index);
    }
}
