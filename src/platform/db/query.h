#pragma once
// SQL statements with :NAME parameters and typed field access, in the manner
// the rest of the program is written: ParamByName, ExecQuery, FieldByName,
// First/Next/Eof. A query belongs to one transaction; ExecQuery starts it when
// it is not active.
#include <memory>
#include <optional>
#include <vector>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QMetaType>
#include "platform/currency.h"
#include "platform/db/database.h"

namespace db {

class Query;

// A parameter value kept until the statement runs; converted then to the type
// the server describes for it.
class Param {
public:
    enum class Kind { Null, Int, Double, Text, Money, Date, Time, DateTime, Bytes, Bool };

    void setNull() { kind_ = Kind::Null; }
    void setInteger(int64_t v) { kind_ = Kind::Int; i_ = v; }
    void setInt64(int64_t v) { setInteger(v); }
    void setDouble(double v) { kind_ = Kind::Double; d_ = v; }
    void setString(const QString& v) { kind_ = Kind::Text; b_ = v.toUtf8(); }
    void setCurrency(Currency v) { kind_ = Kind::Money; i_ = v.raw(); }
    void setDate(const QDate& v);
    void setTime(const QTime& v);
    void setDateTime(const QDateTime& v);
    void setBytes(const QByteArray& v) { kind_ = Kind::Bytes; b_ = v; }
    void setBoolean(bool v) { kind_ = Kind::Bool; i_ = v; }
    // Takes the type of the variant (invalid or null = NULL).
    void setValue(const QVariant& v);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    // The value as it was set, in the variant type of its kind (an amount as
    // Currency, a text as QString, a whole number as qlonglong); invalid for NULL.
    QVariant value() const;

private:
    friend class Query;
    Kind kind_ = Kind::Null;
    int64_t i_ = 0;
    double d_ = 0;
    QByteArray b_;
    QDate date_;
    QTime time_;
};

// A view of one column of the current row.
class Field {
public:
    Field(const Query* q, int index) : q_(q), i_(index) {}
    bool isNull() const;
    QString AsString() const;          // CHAR is given without its trailing blanks
    int AsInteger() const;
    int64_t AsInt64() const;
    std::optional<int64_t> AsOptionalInt64() const;   // nothing for a null
    Currency AsCurrency() const;       // exact for NUMERIC(18,4)
    double AsDouble() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QTime AsTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;        // binary blobs and OCTETS text
    QVariant AsVariant() const;
    QString name() const;
    int index() const { return i_; }
private:
    const Query* q_;
    int i_;
};

class Query {
public:
    // Broad column types, enough for grids, in-memory tables and reports.
    enum class Type { Unknown, SmallInt, Integer, BigInt, Numeric, Float, Double, Char, VarChar,
                      Date, Time, Timestamp, TextBlob, Blob, Boolean };

    explicit Query(Transaction& tr);
    Query(Transaction& tr, const QString& sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Transaction& transaction() const { return *tr_; }
    Database& database() const { return tr_->database(); }

    // The statement text. Parameters are written :NAME; the same name may stand
    // in several places. Setting a new text closes the query and forgets values.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    // A statement made for one occasion (a script's row, a block of them) is
    // freed when done instead of kept for the next query of its text, where it
    // would only push out the statements that do come again.
    void setKept(bool kept);

    void prepare();
    bool prepared() const;
    Param& ParamByName(const QString& name);
    bool hasParam(const QString& name) const;
    QStringList paramNames() const;
    // Every parameter set to NULL, as ParamByName(n).setNull() for each name.
    void clearParams();
    // The parameters by place, for a statement filled again and again from
    // rows of one layout: the places found once (paramPlaces), then each
    // value set by its place. A place is that of the parameter's name among
    // the distinct names of the text, from 0.
    Param& param(int place);
    // For each entry of `names` (a name in upper case and the caller's own
    // index, as MemTable::sharedFieldsByUpperName gives them) the place of
    // the parameter of that name, -1 where the statement has none. Worked
    // out once per text and list: the same list (the caller keeps it as it
    // is while it holds it) gives the places already found.
    using NamesByUpper = std::vector<std::pair<QString, int>>;
    std::shared_ptr<const std::vector<int>> paramPlaces(const std::shared_ptr<const NamesByUpper>& names) const;

    // Executes; a statement that returns rows is left open on its first row.
    void ExecQuery();
    void Open() { ExecQuery(); }
    void Close();
    bool isOpen() const;
    bool Eof() const { return eof_; }
    void Next();
    // Reads every remaining row into nothing; for counting and for benchmarks.
    int64_t fetchedRows() const { return fetched_; }
    // Rows the last statement inserted, updated or deleted. Asked of the server
    // only when wanted: the question costs about a quarter of a one-row INSERT.
    // Throws when the attachment ended since the statement ran.
    int RowsAffected() const;

    int fieldCount() const;
    Field FieldByName(const QString& name) const;
    Field field(int index) const { return Field(this, index); }
    int fieldIndex(const QString& name) const;   // -1 when absent
    QString fieldName(int index) const;
    Type fieldType(int index) const;
    int fieldScale(int index) const;
    int fieldSize(int index) const;              // characters of a text column

    struct Impl;   // opaque: Firebird's handles and buffers

private:
    friend class Field;
    std::unique_ptr<Impl> d_;
    Transaction* tr_;
    QString sql_;
    bool eof_ = true;
    int64_t fetched_ = 0;
    mutable int rowsAffected_ = 0;
};

// Splits ":NAME" parameters out of a statement: the text with '?' in their
// place and each position's name (upper-cased). Literals, quoted names and
// comments are left alone, as is the body of EXECUTE BLOCK and of DDL.
// The server's "now" (CURRENT_DATE, CURRENT_TIMESTAMP, CURRENT_TIME,
// LOCALTIMESTAMP, LOCALTIME) becomes a cast parameter named "$DNES", "$TED" or
// "$CAS", which a query sets from the program's clock as it runs: the
// statements take today from the one clock the program's code takes it from.
// Those names are no parameter a caller sets or sees (paramNames).
struct ParsedSql {
    QByteArray text;
    QStringList names;
};
ParsedSql parseParams(const QString& sql);
// 1 for "$DNES", 2 for "$TED", 3 for "$CAS", 0 for any other name.
int clockParamKind(const QString& name);
// Texts scanned for their parameters so far in this process: a query built
// again with a text seen before takes the scan already made.
uint64_t parsedSqlCount();

// Whether the database of the transaction has a table or view of that name
// (upper case, as the catalogue keeps it); the name travels as a value.
bool tableExists(Transaction& t, const QString& name);
// The table has the column (names in upper case, as the catalogue keeps them).
bool columnExists(Transaction& t, const QString& table, const QString& column);

} // namespace db
