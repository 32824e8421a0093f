// The in-memory table's field definitions saved as JSON without data, and
// loaded back.
#include "platform/memtable/memtable_p.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace memtable::detail {

// These names are part of the saved format: typeFromName() matches against them, so renaming one
// makes definitions saved earlier fail to load.
const char* typeName(MemFieldType t)
{
    switch (t) {
    case MemFieldType::String: return "String";
    case MemFieldType::SmallInt: return "SmallInt";
    case MemFieldType::Integer: return "Integer";
    case MemFieldType::LargeInt: return "LargeInt";
    case MemFieldType::Float: return "Float";
    case MemFieldType::Currency: return "Currency";
    case MemFieldType::Boolean: return "Boolean";
    case MemFieldType::Date: return "Date";
    case MemFieldType::Time: return "Time";
    case MemFieldType::DateTime: return "DateTime";
    case MemFieldType::Memo: return "Memo";
    case MemFieldType::Blob: return "Blob";
    }
    return "String";
}

} // namespace memtable::detail

namespace {

// Searches through typeName(), so both directions share one set of names. A new type must join
// this list too, or a definition using it will not load. The match is exact: "integer" gives false
// and leaves `t` alone.
bool typeFromName(const QString& n, MemFieldType& t)
{
    for (MemFieldType c : {MemFieldType::String, MemFieldType::SmallInt, MemFieldType::Integer, MemFieldType::LargeInt,
                           MemFieldType::Float, MemFieldType::Currency, MemFieldType::Boolean, MemFieldType::Date,
                           MemFieldType::Time, MemFieldType::DateTime, MemFieldType::Memo, MemFieldType::Blob})
        if (n == QLatin1String(memtable::detail::typeName(c))) { t = c; return true; }
    return false;
}

} // namespace

// Only name, type and size are compared and written; a field's labels, formats and flags such as
// visible or readOnly are not kept. Though const, a call may refresh the cached text and its field
// snapshot.
QByteArray MemTable::saveDefinition() const
{
    // Fields can be renamed or resized in place (fieldDef()), so the text made
    // last time is checked against the fields as they are now.
    bool same = !savedDefinition_.isEmpty() && savedFields_.size() == defs_.size();
    for (size_t i = 0; same && i < defs_.size(); ++i)
        same = savedFields_[i].type == defs_[i].type && savedFields_[i].size == defs_[i].size
               && savedFields_[i].name == defs_[i].name;
    if (same) return savedDefinition_;
    QJsonArray fields;
    savedFields_.clear();
    for (const MemFieldDef& d : defs_) {
        fields.append(QJsonObject{{QStringLiteral("name"), d.name}, {QStringLiteral("type"), QLatin1String(memtable::detail::typeName(d.type))},
                                  {QStringLiteral("size"), d.size}});
        savedFields_.push_back({d.name, d.type, d.size});
    }
    // Even a table without fields gives {"fields":[]}, so an empty savedDefinition_ can only mean
    // that no text has been made yet.
    savedDefinition_ = QJsonDocument(QJsonObject{{QStringLiteral("fields"), fields}}).toJson(QJsonDocument::Compact);
    return savedDefinition_;
}

// The present fields go first, so a false return leaves the table with none; loadData() therefore
// tries the definition on a separate table.
bool MemTable::loadDefinition(const QByteArray& data)
{
    clearFields();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonValue fields = doc.object().value(QStringLiteral("fields"));
    if (!fields.isArray()) return false;
    try {
        for (const QJsonValue& f : fields.toArray()) {
            MemFieldType t;
            // A missing type reads as an empty text, which matches no name; throwing shares the
            // cleanup below with errors from addField().
            if (!f.isObject() || !typeFromName(f[QStringLiteral("type")].toString(), t)) throw MemTableError(QString());
            // A missing size reads as 0.
            addField(f[QStringLiteral("name")].toString(), t, f[QStringLiteral("size")].toInt());
        }
    } catch (const MemTableError&) {
        // If the third field is bad, the two already added are dropped as well.
        clearFields();
        return false;
    }
    return true;
}
