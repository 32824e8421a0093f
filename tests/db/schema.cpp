/*
 * Reads the column definitions of a database from Firebird's system tables and supplies test
 * values that can be written and read back. readSchema and columnsOf run the same query with
 * different filters and turn its rows into Column values. sampleValue picks a value from a Column,
 * and the type of that QVariant then decides which setter bind calls and which getter readBack
 * calls, so a new column type has to be handled in all three. scalar and money run a statement in
 * the caller's transaction and return its first field.
 */
#include "schema.h"
#include <QDateTime>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace schematest {

namespace {

// The columns of user tables, in their order; `where` narrows the tables.
std::vector<std::pair<QString, Column>> columns(db::Database& d, const QString& where, const QString& table)
{
    // A transaction of its own: changes a caller has not yet committed in another one are not
    // seen.
    db::Transaction t(d, db::Transaction::ReadOnly);
    // The column's own null flag, default and collation win over those of its domain. The left
    // joins keep columns without a character set, and a collation number is unique only within its
    // character set, hence the two join conditions.
    db::Query q(t,
                "select rf.RDB$RELATION_NAME as TAB, rf.RDB$FIELD_NAME as COL, rf.RDB$FIELD_SOURCE as SRC,"
                "       f.RDB$FIELD_TYPE as FT,"
                "       coalesce(f.RDB$FIELD_SUB_TYPE, 0) as ST, coalesce(f.RDB$FIELD_SCALE, 0) as SC,"
                "       coalesce(f.RDB$CHARACTER_LENGTH, 0) as LEN,"
                "       coalesce(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) as NN,"
                "       cast(coalesce(rf.RDB$DEFAULT_SOURCE, f.RDB$DEFAULT_SOURCE) as varchar(200)) as DEF,"
                "       cs.RDB$CHARACTER_SET_NAME as CS, co.RDB$COLLATION_NAME as CO"
                "  from RDB$RELATION_FIELDS rf"
                "  join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME"
                "  join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
                "  left join RDB$CHARACTER_SETS cs on cs.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID"
                "  left join RDB$COLLATIONS co on co.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID"
                "       and co.RDB$COLLATION_ID = coalesce(rf.RDB$COLLATION_ID, f.RDB$COLLATION_ID, 0)"
                " where "
                    + where + " order by rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION");
    // Only the filter of columnsOf contains :T; readSchema passes an empty name and has no
    // parameter to set.
    if (!table.isEmpty()) q.ParamByName("T").setString(table);
    std::vector<std::pair<QString, Column>> out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Column c;
        c.name = q.FieldByName("COL").AsString().trimmed();
        const QString src = q.FieldByName("SRC").AsString().trimmed();
        // Generated RDB$ names differ between databases, so keeping one would make equal columns
        // compare as different.
        if (!src.startsWith("RDB$")) c.domain = src;
        c.type = q.FieldByName("FT").AsInteger();
        c.subType = q.FieldByName("ST").AsInteger();
        c.scale = q.FieldByName("SC").AsInteger();
        c.length = q.FieldByName("LEN").AsInteger();
        c.notNull = q.FieldByName("NN").AsInteger() != 0;
        c.defaultText = q.FieldByName("DEF").AsString().trimmed();
        c.charSet = q.FieldByName("CS").AsString().trimmed();
        c.collation = q.FieldByName("CO").AsString().trimmed();
        out.emplace_back(q.FieldByName("TAB").AsString().trimmed(), c);
    }
    return out;
}

} // namespace

// Position is not compared here; comparing two column vectors covers the order.
bool Column::operator==(const Column& o) const
{
    return name == o.name && domain == o.domain && charSet == o.charSet && collation == o.collation
           && defaultText == o.defaultText && type == o.type && subType == o.subType && scale == o.scale
           && length == o.length && notNull == o.notNull;
}

Schema readSchema(db::Database& d)
{
    Schema s;
    // Computed columns are left out: no statement writes them.
    for (auto& [table, c] : columns(d, "r.RDB$SYSTEM_FLAG = 0 and r.RDB$VIEW_BLR is null and f.RDB$COMPUTED_BLR is null", {}))
        s[table].push_back(c);
    return s;
}

// The name must be spelled as the system tables store it. Unlike readSchema, this also returns
// computed columns.
std::vector<Column> columnsOf(db::Database& d, const QString& table)
{
    std::vector<Column> cols;
    for (auto& [t, c] : columns(d, "rf.RDB$RELATION_NAME = :T", table)) cols.push_back(c);
    return cols;
}

// Whole copies of the sample are added, then the surplus is cut: 60 takes two copies and ends in
// the second "Příliš".
QString czechText(int length)
{
    const QString sample = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŠČŘŽÝÁÍÉÚŮĚŤŇĎ ");
    QString s;
    while (s.size() < length) s += sample;
    return s.left(length);
}

// The last character carries the row, so a text of length 10 is nine letters and "0"; rows above 9
// would exceed the width. An unhandled type gives an invalid QVariant, which the caller has to
// test.
QVariant sampleValue(const Column& c, int row)
{
    if (c.isText()) {
        if (c.length == 1) return row == 0 ? QStringLiteral("Ř") : QStringLiteral("Ž");
        return czechText(c.length - 1) + QString::number(row);
    }
    // small enough for the rates of NUMERIC(5,2) too
    if (c.scale < 0) return QVariant::fromValue(Currency::fromRaw(123400 + row * 100));
    // NUMERIC columns share the codes 7, 8 and 16 with whole numbers, so the scale test must come
    // first.
    switch (c.type) {
    case 7: case 8: case 16: return 4200 + row;
    case 27: return 0.5 + row;   // DOUBLE PRECISION
    case 12: return QDate(2024, 2, 29).addDays(row);
    case 35: return QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15 + row));
    case 261:
        if (c.subType == 1) return QStringLiteral("Příliš žluťoučký kůň\núpěl ďábelské ódy %1").arg(row);
        // The explicit length is needed because the first byte is zero and would end a plain C
        // string.
        return QByteArray("\x00\x01\xfe\xff", 4) + char(row);
    default: return {};
    }
}

void bind(db::Param& p, const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Currency>()) p.setCurrency(v.value<Currency>());
    else if (v.userType() == QMetaType::QByteArray) p.setBytes(v.toByteArray());
    else p.setValue(v);
}

// The type comes from the value sent, not from the field, so both sides of a comparison are the
// same kind of QVariant.
QVariant readBack(const db::Field& f, const QVariant& like)
{
    switch (like.userType()) {
    case QMetaType::QString: return f.AsString();
    case QMetaType::Int: return f.AsInteger();
    case QMetaType::QDate: return f.AsDate();
    case QMetaType::QDateTime: return f.AsDateTime();
    case QMetaType::QByteArray: return f.AsBytes();
    case QMetaType::Double: return f.AsDouble();
    default: return QVariant::fromValue(f.AsCurrency());
    }
}

// There is no Eof test, so the statement should be one that gives a row, such as a count.
int64_t scalar(db::Transaction& t, const QString& sql)
{
    db::Query q(t, sql);
    q.ExecQuery();
    return q.field(0).AsInt64();
}

Currency money(db::Transaction& t, const QString& sql)
{
    db::Query q(t, sql);
    q.ExecQuery();
    return q.field(0).AsCurrency();
}

} // namespace schematest
