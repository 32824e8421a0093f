#pragma once
// One-row parameter tables of the modules (M001, I001, D001, K001, R001 and the
// workstation row of M002): the row as the module form read it, the copy of
// its columns into the module's parameter record through a table of fields,
// the row of defaults written into an empty table, and the report of a table
// that cannot be opened. The payroll, asset, office and real-estate forms share
// these routines.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>
#include "platform/currency.h"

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
    // Throws std::logic_error for a column the table does not have. A text is
    // cut to the width of its column, as a fixed-width field takes it.
    void set(const QString& column, const QVariant& v);

    // Typed reads; a null gives the empty text, zero or the null date.
    QString text(const QString& column) const;
    int64_t integer(const QString& column) const;   // numbers rounded to whole ones
    Currency money(const QString& column) const;
    double real(const QString& column) const;
    QDate date(const QString& column) const;
    bool flag(const QString& column) const;         // the column holds "A"

private:
    QStringList columns_;
    QHash<QString, QVariant> values_;
    QHash<QString, int> widths_;
};

// One field of a parameter record and the column it is copied from. Texts are
// cut to `width` characters when it is above 0; a bool is true for "A".
template <class R>
struct RecordField {
    using Target = std::variant<int R::*, int16_t R::*, int64_t R::*, Currency R::*, double R::*,
                                QString R::*, bool R::*, QDate R::*>;
    const char* column;
    Target target;
    int width = 0;
};

namespace paramrow_detail {
inline void assign(int& t, const ParamRow& r, const QString& c, int) { t = int(r.integer(c)); }
inline void assign(int16_t& t, const ParamRow& r, const QString& c, int) { t = int16_t(r.integer(c)); }
inline void assign(int64_t& t, const ParamRow& r, const QString& c, int) { t = r.integer(c); }
inline void assign(Currency& t, const ParamRow& r, const QString& c, int) { t = r.money(c); }
inline void assign(double& t, const ParamRow& r, const QString& c, int) { t = r.real(c); }
inline void assign(bool& t, const ParamRow& r, const QString& c, int) { t = r.flag(c); }
inline void assign(QDate& t, const ParamRow& r, const QString& c, int) { t = r.date(c); }
inline void assign(QString& t, const ParamRow& r, const QString& c, int width)
{
    t = width > 0 ? r.text(c).left(width) : r.text(c);
}
} // namespace paramrow_detail

// Copies every listed column of the row into its field of the record.
template <class R>
void copyRow(const ParamRow& row, const std::vector<RecordField<R>>& fields, R& rec)
{
    for (const RecordField<R>& f : fields) {
        const QString column = QString::fromLatin1(f.column).toUpper();
        std::visit([&](auto member) { paramrow_detail::assign(rec.*member, row, column, f.width); }, f.target);
    }
}

// Reads the first row of `sql` in `tr` (`bind` sets its parameters). When the
// table has no row, a row of `defaults` is inserted into `table` and read back:
// the defaults start from every column empty, zero or null by its type and
// overwrite what they name. Errors propagate; the caller rolls back, so a
// failed load never leaves part of a row behind.
ParamRow readOrInsertRow(db::Transaction& tr, const char* table, const QString& sql,
                         const std::function<void(db::Query&)>& bind,
                         const std::function<void(ParamRow&)>& defaults);

// The firm's working year of the login context as a number, or `fallback`
// when it is not one.
int firmYear(int fallback);

// The text of a failure for the log and the change log.
QString errorText(const std::exception& e);

// A parameter table that cannot be opened stops the program: a change-log row
// (the table, no keys, the routine, the message, the error text), the error in
// the application log, the message to the user, and the request to end.
void reportParamTableFailure(const QString& table, const QString& routine, const QString& message,
                             const QString& error);
