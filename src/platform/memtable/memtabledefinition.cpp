// The in-memory table's field definitions saved as JSON without data, and
// loaded back.
#include "platform/memtable/memtable_p.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace memtable::detail {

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

bool typeFromName(const QString& n, MemFieldType& t)
{
    for (MemFieldType c : {MemFieldType::String, MemFieldType::SmallInt, MemFieldType::Integer, MemFieldType::LargeInt,
                           MemFieldType::Float, MemFieldType::Currency, MemFieldType::Boolean, MemFieldType::Date,
                           MemFieldType::Time, MemFieldType::DateTime, MemFieldType::Memo, MemFieldType::Blob})
        if (n == QLatin1String(memtable::detail::typeName(c))) { t = c; return true; }
    return false;
}

} // namespace

QByteArray MemTable::saveDefinition() const
{
    QJsonArray fields;
    for (const MemFieldDef& d : defs_)
        fields.append(QJsonObject{{QStringLiteral("name"), d.name}, {QStringLiteral("type"), QLatin1String(memtable::detail::typeName(d.type))},
                                  {QStringLiteral("size"), d.size}});
    return QJsonDocument(QJsonObject{{QStringLiteral("fields"), fields}}).toJson(QJsonDocument::Compact);
}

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
            if (!f.isObject() || !typeFromName(f[QStringLiteral("type")].toString(), t)) throw MemTableError(QString());
            addField(f[QStringLiteral("name")].toString(), t, f[QStringLiteral("size")].toInt());
        }
    } catch (const MemTableError&) {
        clearFields();
        return false;
    }
    return true;
}
