// The in-memory table saved with its rows and loaded back: a small binary
// format (QDataStream) so that every value comes back exactly as it was.
#include "platform/memtable/memtable_p.h"
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

// "KMTD" and the layout's version; a later layout gets a new version.
constexpr quint32 dataMagic = 0x4B4D5444;
constexpr quint32 dataVersion = 1;

// A null is a flag byte of 0; a value is 1 followed by the value in its field's type.
void writeCell(QDataStream& out, const QVariant& v, MemFieldType t)
{
    if (memtable::detail::isNull(v)) { out << quint8(0); return; }
    out << quint8(1);
    switch (t) {
    case MemFieldType::String: case MemFieldType::Memo: out << v.toString(); break;
    case MemFieldType::SmallInt: case MemFieldType::Integer: out << qint32(v.toInt()); break;
    case MemFieldType::LargeInt: out << qint64(v.toLongLong()); break;
    case MemFieldType::Float: out << v.toDouble(); break;
    case MemFieldType::Currency: out << qint64(v.value<Currency>().raw()); break;
    case MemFieldType::Boolean: out << v.toBool(); break;
    case MemFieldType::Date: out << v.toDate(); break;
    case MemFieldType::Time: out << v.toTime(); break;
    case MemFieldType::DateTime: out << v.toDateTime(); break;
    case MemFieldType::Blob: out << v.toByteArray(); break;
    }
}

// The value as the field's setters store it (int for SmallInt and Integer,
// qlonglong for LargeInt, Currency as Currency). False on a damaged stream.
bool readCell(QDataStream& in, QVariant& v, MemFieldType t)
{
    quint8 present = 0;
    in >> present;
    if (in.status() != QDataStream::Ok || present > 1) return false;
    if (!present) { v = QVariant(); return true; }
    switch (t) {
    case MemFieldType::String: case MemFieldType::Memo: { QString s; in >> s; v = s; break; }
    case MemFieldType::SmallInt: case MemFieldType::Integer: { qint32 x = 0; in >> x; v = int(x); break; }
    case MemFieldType::LargeInt: { qint64 x = 0; in >> x; v = qlonglong(x); break; }
    case MemFieldType::Float: { double x = 0; in >> x; v = x; break; }
    case MemFieldType::Currency: { qint64 x = 0; in >> x; v = QVariant::fromValue(Currency::fromRaw(x)); break; }
    case MemFieldType::Boolean: { bool x = false; in >> x; v = x; break; }
    case MemFieldType::Date: { QDate x; in >> x; v = x; break; }
    case MemFieldType::Time: { QTime x; in >> x; v = x; break; }
    case MemFieldType::DateTime: { QDateTime x; in >> x; v = x; break; }
    case MemFieldType::Blob: { QByteArray x; in >> x; v = x; break; }
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

QByteArray MemTable::saveData() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << dataMagic << dataVersion << saveDefinition() << quint64(rows_.size());
    for (const auto& r : rows_)
        for (size_t f = 0; f < defs_.size(); ++f) writeCell(out, (*r)[f], defs_[f].type);
    return data;
}

bool MemTable::loadData(const QByteArray& data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0;
    QByteArray definition;
    quint64 count = 0;
    in >> magic >> version >> definition >> count;
    if (in.status() != QDataStream::Ok || magic != dataMagic || version != dataVersion) return false;

    // Everything is read into a table of its own first, so that damaged data
    // leaves this one untouched.
    MemTable saved;
    if (!saved.loadDefinition(definition)) return false;
    std::vector<std::unique_ptr<Row>> rows;
    // A row takes at least a byte for each field: a count beyond the data is damage.
    if (count > quint64(data.size())) return false;
    for (quint64 i = 0; i < count; ++i) {
        auto r = std::make_unique<Row>(saved.defs_.size());
        for (size_t f = 0; f < saved.defs_.size(); ++f)
            if (!readCell(in, (*r)[f], saved.defs_[f].type)) return false;
        rows.push_back(std::move(r));
    }
    if (!in.atEnd()) return false;

    bool same = defs_.size() == saved.defs_.size();
    for (size_t f = 0; same && f < defs_.size(); ++f)
        same = defs_[f].name == saved.defs_[f].name && defs_[f].type == saved.defs_[f].type && defs_[f].size == saved.defs_[f].size;
    if (same) {
        Close();
    } else {
        clearFields();
        defs_ = saved.defs_;
        visibleCount_ = -1;
    }
    rows_ = std::move(rows);
    Open();
    return true;
}

bool MemTable::saveToFile(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray data = saveData();
    if (f.write(data) != data.size()) return false;
    return f.commit();
}

bool MemTable::loadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return loadData(f.readAll());
}
