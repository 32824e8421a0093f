#pragma once
// The parameter records of the modules and the one-row tables behind them
// (U001, S001, V001, M001, I001, D001, K001, R001 and the workstation rows of
// U002, S002, M002), all loaded the same way:
//  - a record describes each field once: the column it comes from and how the
//    value is converted (`RecordField`, a static table per record);
//  - a loader reads the row, writing the table's default row first when there
//    is none (`loadParamRow`), and copies it into the record (`copyRow`);
//  - a table that cannot be opened is reported alike by every loader and ends
//    the program.
// A module keeps its records, their defaults and their load rules in its own
// folder; this unit knows no table of any module.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>
#include "platform/currency.h"
#include "platform/fixedtext.h"

namespace db { class Query; class Transaction; }

// The current row of a parameter table by upper-case column name: what the
// parameter window edits and what a reload without reopening copies again.
class ParamRow {
public:
    // Takes every column of the query's current row.
    void read(const db::Query& q);
    // Appends a column with its value; `width` is the characters a text
    // column holds (0 = no limit), to which set() cuts texts.
    void addColumn(const QString& column, const QVariant& v, int width = 0);
    void clear();
    bool empty() const { return columns_.isEmpty(); }
    // Upper-case names in the table's order.
    const QStringList& columns() const { return columns_; }
    bool has(const QString& column) const;
    // Invalid for a null or unknown column.
    QVariant value(const QString& column) const;
    // True for a null column and for a column the row does not have.
    bool isNull(const QString& column) const { return !value(column).isValid(); }
    // Throws std::logic_error for a column the table does not have. A text is
    // cut to the width of its column, as a fixed-width field takes it.
    void set(const QString& column, const QVariant& v);
    void set(const QString& column, Currency v) { set(column, QVariant::fromValue(v)); }
    // A folder for a text column: a path longer than the column is not cut
    // (it would name another folder) but left empty for the user to set, with
    // a line in the application log.
    void setPath(const QString& column, const QString& path);
    // Whether set() gave the column a value since the row was read or made:
    // the columns a new row of `NewRow::NamedColumns` writes.
    bool isNamed(const QString& column) const { return named_.contains(column.toUpper()); }

    // Typed reads; a null or unknown column gives the empty text, zero or the
    // null date.
    QString text(const QString& column) const;
    int64_t integer(const QString& column) const;   // numbers rounded to whole ones; a text that is a number
    Currency money(const QString& column) const;
    double real(const QString& column) const;
    QDate date(const QString& column) const;
    bool flag(const QString& column) const;         // the column holds "A"

private:
    QStringList columns_;
    QHash<QString, QVariant> values_;
    QHash<QString, int> widths_;
    QSet<QString> named_;
};

// ---------------------------------------------------------------- the fields of a record

// What a field needs of its column, for the checks of the template databases.
enum class FieldKind { SmallInt, Integer, BigInt, Money, Real, Text, Flag, Date };

// How a column's value becomes the field's where the field's type alone does
// not say it.
enum class Conversion {
    Plain,        // by the field's type
    NumberText,   // a whole number kept in a text column: 0 when the text is none or does not fit the field
    WholeNumber,  // an amount taken in whole units (percentages kept as whole numbers)
    DateText,     // a date column held as the text "dd.mm.yyyy", empty for no date
};

namespace paramrow_detail {

template <class M> struct Field;
template <> struct Field<bool> { static constexpr FieldKind kind = FieldKind::Flag; static constexpr int width = 0; };
template <> struct Field<uint8_t> { static constexpr FieldKind kind = FieldKind::SmallInt; static constexpr int width = 0; };
template <> struct Field<int16_t> { static constexpr FieldKind kind = FieldKind::SmallInt; static constexpr int width = 0; };
template <> struct Field<int32_t> { static constexpr FieldKind kind = FieldKind::Integer; static constexpr int width = 0; };
template <> struct Field<int64_t> { static constexpr FieldKind kind = FieldKind::BigInt; static constexpr int width = 0; };
template <> struct Field<Currency> { static constexpr FieldKind kind = FieldKind::Money; static constexpr int width = 0; };
template <> struct Field<double> { static constexpr FieldKind kind = FieldKind::Real; static constexpr int width = 0; };
template <> struct Field<QDate> { static constexpr FieldKind kind = FieldKind::Date; static constexpr int width = 0; };
template <> struct Field<QString> { static constexpr FieldKind kind = FieldKind::Text; static constexpr int width = 0; };
template <int N> struct Field<FixedText<N>> { static constexpr FieldKind kind = FieldKind::Text; static constexpr int width = N; };

// Whether a conversion applies to a field of that kind.
bool fits(Conversion c, FieldKind k);
QString dateText(const QDate& d);

template <class M>
void assign(M& t, const ParamRow& r, const QString& c, Conversion conv, int width)
{
    if constexpr (std::is_same_v<M, bool>) {
        t = r.flag(c);
    } else if constexpr (std::is_integral_v<M>) {
        const int64_t v = r.integer(c);
        const bool fitsField = v >= int64_t(std::numeric_limits<M>::min()) && v <= int64_t(std::numeric_limits<M>::max());
        t = conv == Conversion::NumberText && !fitsField ? M(0) : M(v);
    } else if constexpr (std::is_same_v<M, Currency>) {
        t = conv == Conversion::WholeNumber ? Currency::fromInt(r.integer(c)) : r.money(c);
    } else if constexpr (std::is_same_v<M, double>) {
        t = r.real(c);
    } else if constexpr (std::is_same_v<M, QDate>) {
        t = r.date(c);
    } else {   // QString and FixedText<N>, which cuts to its own length
        const QString s = conv == Conversion::DateText ? dateText(r.date(c)) : r.text(c);
        t = width > 0 ? s.left(width) : s;
    }
}

template <class M>
QVariant variant(const M& v)
{
    if constexpr (std::is_same_v<M, bool>) return v;
    else if constexpr (std::is_integral_v<M>) return qlonglong(v);
    else if constexpr (std::is_same_v<M, Currency>) return QVariant::fromValue(v);
    else if constexpr (std::is_same_v<M, double> || std::is_same_v<M, QDate> || std::is_same_v<M, QString>) return v;
    else return v.str();   // FixedText<N>
}

} // namespace paramrow_detail

// How a column is loaded into its field: the conversion and, for a text, the
// characters the field keeps (0 = those of its type).
struct LoadRule {
    Conversion conversion = Conversion::Plain;
    int width = 0;
};

// The words of a record's column list (see PARAM_RECORD below): the load
// rules and the defaults of the new row.
namespace paramcol {
inline constexpr LoadRule Plain{};
inline constexpr LoadRule NumberText{Conversion::NumberText};
inline constexpr LoadRule WholeNumber{Conversion::WholeNumber};
inline constexpr LoadRule DateText{Conversion::DateText};
// A text cut to `width` characters.
constexpr LoadRule Cut(int width) { return {Conversion::Plain, width}; }

// The new row leaves the column to the table (NewRow).
struct NoDefault {};
inline constexpr NoDefault None{};
// A folder: set with ParamRow::setPath, so a path too long for the column is left empty.
struct PathDefault {
    QString path;
};
inline PathDefault Path(const QString& path) { return {path}; }
} // namespace paramcol

// One field of a parameter record and the column it is copied from. A text
// field is cut to `width` characters when that is above 0 (a FixedText<N>
// field to N); a flag is true for "A"; a column the row lacks, like a null,
// gives the empty value.
template <class R>
struct RecordField {
    template <class M>
    RecordField(const char* column, M R::*member, int width = 0)
        : RecordField(column, member, Conversion::Plain, width)
    {
    }
    template <class M>
    RecordField(const char* column, M R::*member, LoadRule rule)
        : RecordField(column, member, rule.conversion, rule.width)
    {
    }
    template <class M>
    RecordField(const char* column, M R::*member, Conversion conv, int width = 0)
        : column(QString::fromLatin1(column).toUpper()), kind(paramrow_detail::Field<M>::kind), conversion(conv),
          width(width > 0 ? width : paramrow_detail::Field<M>::width)
    {
        if (!paramrow_detail::fits(conv, kind))
            throw std::logic_error("conversion does not suit the field of column " + this->column.toStdString());
        copy = [member, name = this->column, conv, w = this->width](const ParamRow& row, R& rec) {
            paramrow_detail::assign(rec.*member, row, name, conv, w);
        };
        get = [member](const R& rec) { return paramrow_detail::variant(rec.*member); };
    }

    QString column;            // upper case
    FieldKind kind;
    Conversion conversion;
    int width;                 // characters the field holds; 0 = no limit
    std::function<void(const ParamRow&, R&)> copy;   // the column of the row into the field
    std::function<QVariant(const R&)> get;            // the field's value: a number, text, date, flag or amount
};

// Copies every listed column of the row into its field of the record.
template <class R>
void copyRow(const ParamRow& row, const std::vector<RecordField<R>>& fields, R& rec)
{
    for (const RecordField<R>& f : fields) f.copy(row, rec);
}

// ---------------------------------------------------------------- a record declared once

namespace paramrow_detail {

// The default of a column of the new row, given as the column list writes it:
// a whole number for an amount is that many crowns, a string literal a text.
template <class M, class V>
void setDefault(ParamRow& r, const char* column, const V& v)
{
    const QString c = QString::fromLatin1(column);
    if constexpr (std::is_same_v<V, paramcol::NoDefault>) return;
    else if constexpr (std::is_same_v<V, paramcol::PathDefault>) r.setPath(c, v.path);
    else if constexpr (std::is_same_v<M, Currency> && std::is_integral_v<V>) r.set(c, Currency::fromInt(v));
    else if constexpr (std::is_convertible_v<V, const char*>) r.set(c, QString::fromUtf8(v));
    else r.set(c, v);
}

} // namespace paramrow_detail

// A parameter record is declared once, by a list macro of one line per column:
//
//   #define TX001_SLOUPCE(F, C)   (each line continued with a backslash)
//       F(int16_t, Mes, "MES", 1, Plain)
//       F(Currency, ProcPrir, "PROCPRIR", 15, WholeNumber)
//       F(QString, CestaDok, "CESTADOK", "", Plain)
//       C("KOMISPOLV", "")
//
// F(type, field, column, default, load rule) is a field of the record and its
// column; C(column, default) a column of the new row that no field holds. The
// default is an expression evaluated when a new row is made (None: the table's
// own; Path(x): a folder); the load rule is Plain, NumberText, WholeNumber,
// DateText or Cut(width). The struct takes its members from the list:
//
//   struct TX001Rec {
//       int32_t Obdobi = 0;                      // fields kept in memory only
//       TX001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)
//       PARAM_RECORD_FUNCTIONS(TX001Rec)
//   };
//
// and its unit defines the field table and the new row from it:
//
//   PARAM_RECORD(TX001Rec, TX001_SLOUPCE)
//
// Adding a column is adding its line.
#define PARAM_MEMBER(type, field, column, def, rule) type field{};
#define PARAM_NOTHING(...)
#define PARAM_FIELD_ENTRY(type, field, column, def, rule) RecordField<ParamRec_>(column, &ParamRec_::field, rule),
#define PARAM_FIELD_DEFAULT(type, field, column, def, rule) paramrow_detail::setDefault<type>(r, column, def);
#define PARAM_COLUMN_DEFAULT(column, def) paramrow_detail::setDefault<void>(r, column, def);

#define PARAM_RECORD_FUNCTIONS(Rec)                                  \
    /* The fields copied from the columns of the table. */            \
    static const std::vector<RecordField<Rec>>& pole();               \
    /* Fills the columns of a new row with their defaults. */         \
    static void defaultRow(ParamRow& r);

#define PARAM_RECORD(Rec, LIST)                                                   \
    const std::vector<RecordField<Rec>>& Rec::pole()                              \
    {                                                                             \
        using ParamRec_ = Rec;                                                    \
        using namespace paramcol;                                                 \
        static const std::vector<RecordField<Rec>> p = {LIST(PARAM_FIELD_ENTRY, PARAM_NOTHING)}; \
        return p;                                                                 \
    }                                                                             \
    void Rec::defaultRow(ParamRow& r)                                             \
    {                                                                             \
        using namespace paramcol;                                                 \
        LIST(PARAM_FIELD_DEFAULT, PARAM_COLUMN_DEFAULT)                           \
    }

// ---------------------------------------------------------------- loading a row

// The columns a new row writes.
enum class NewRow {
    NamedColumns,   // those the defaults name; the others take the table's own defaults or stay null
    EveryColumn,    // every column: those the defaults do not name empty, zero or null by their type
};

// One load of a parameter row.
struct ParamLoad {
    const char* table;                              // "U002"
    NewRow newRow = NewRow::NamedColumns;
    std::function<void(ParamRow&)> defaults = {};   // fills a new row
    const char* key = nullptr;                      // "CU": one row per workstation, the one of `keyValue`
    int keyValue = 0;
    // Runs after the read in the same transaction; may change the table and read the row again.
    std::function<void(db::Transaction&, ParamRow&)> afterRead = {};
    QString routine = {};                           // "TFormU01.NactiU002", for the change log
    QString message = {};                           // shown when the table cannot be opened
};

// Reads the row in `tr` ("SELECT * FROM <table>", with the key when there is
// one). When there is none, a new row of the defaults is inserted and read
// back. Errors propagate; the caller rolls back, so a failed load never leaves
// part of a row behind.
ParamRow readOrInsertRow(db::Transaction& tr, const ParamLoad& load);

// Writes every column of `row` into the one row of `table` whose `key` column
// holds `keyValue` (the row was read with "SELECT *", so its columns are the
// table's). Throws when a column name is not a plain name and when no row, or
// more than one, was written: a save that wrote nothing is not a save.
void updateRow(db::Transaction& tr, const char* table, const char* key, const QVariant& keyValue, const ParamRow& row);

// The load of a loader: readOrInsertRow and afterRead in a guarded transaction
// of `tr`, committed; `row` takes the result only when all of it succeeded.
// On any failure the table is reported as one that cannot be opened
// (reportParamTableFailure) and false comes back, `row` as it was.
bool loadParamRow(db::Transaction& tr, const ParamLoad& load, ParamRow& row);

// The firm's working year of the login context as a number, or `fallback`
// when it is not one.
int firmYear(int fallback);

// The program's folder, with a trailing "/".
QString programFolder();

// The text of a failure for the log and the change log.
QString errorText(const std::exception& e);

// A parameter table that cannot be opened stops the program: a change-log row
// (the table, no keys, the routine, the message, the error text), the error in
// the application log, the message to the user, and the request to end.
void reportParamTableFailure(const QString& table, const QString& routine, const QString& message,
                             const QString& error);
