#pragma once
// What the checks of the template databases share: the columns of their tables
// as the system tables describe them, a sample value of every column type that
// reads back unchanged, and small query helpers.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <vector>
#include "platform/currency.h"

namespace db {
class Database;
class Field;
class Param;
class Transaction;
}

namespace schematest {

struct Column {
    QString name;
    QString domain;     // only a declared domain, not the engine's own RDB$ one
    QString charSet;
    QString collation;
    QString defaultText;
    int type = 0;       // RDB$FIELD_TYPE
    int subType = 0;
    int scale = 0;
    int length = 0;     // characters of a text column
    bool notNull = false;

    bool isText() const { return type == 14 || type == 37; }
    bool isBlob() const { return type == 261; }
    // the whole definition: type, size, nullability, character set, collation, domain, default
    bool operator==(const Column& o) const;
};

// Every table of a database (views and system tables left out), its columns in order.
using Schema = std::map<QString, std::vector<Column>>;
Schema readSchema(db::Database& d);
// The columns of one table in order; none when the database has no such table.
std::vector<Column> columnsOf(db::Database& d, const QString& table);

// A text full of Czech letters, cut to a width.
QString czechText(int length);
// A value of the column's type that fills a text column to its full width in
// Czech letters; rows 0 and 1 get different values in every column.
QVariant sampleValue(const Column& c, int row = 0);
void bind(db::Param& p, const QVariant& v);
// The field read as the type of `like`.
QVariant readBack(const db::Field& f, const QVariant& like);

int64_t scalar(db::Transaction& t, const QString& sql);
Currency money(db::Transaction& t, const QString& sql);

} // namespace schematest
