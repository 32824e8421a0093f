/*
 * Reads single parameter rows into a column-by-name buffer, creates them from defaults when
 * missing, and writes them back. A load goes from loadParamRow through runParamLoad, which
 * supplies the transaction or savepoint, to readOrInsertRow, which takes a prefetched row or
 * queries the table. A joint load registers itself in a global pointer, through which later loads
 * on the same database find its transaction and prefetched rows. Columns are described by the
 * query result, so their types decide the empty values and text widths, and the named marks decide
 * what an insert writes.
 */
#include "shared/records/paramrow.h"
#include "shared/records/paramload.h"
#include "shared/text/sluzby.h"
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

// ---------------------------------------------------------------- ParamRow

namespace {
void readColumns(ParamRow& row, const db::Query& q, int from, int to);
ParamRow emptyRowOf(const db::Query& q, int from, int to);
}

// The named marks are cleared too, so after a read no column counts as set until set() is called.
void ParamRow::read(const db::Query& q)
{
    clear();
    readColumns(*this, q, 0, q.fieldCount());
}

namespace {

// The columns `from` to `to` (excluded) of the query's current row.
void readColumns(ParamRow& row, const db::Query& q, int from, int to)
{
    // The range lets prefetch() cut one table's columns out of a joined row; read() passes the
    // whole row.
    for (int i = from; i < to; ++i) {
        const auto type = q.fieldType(i);
        const bool text = type == db::Query::Type::Char || type == db::Query::Type::VarChar;
        QVariant v = q.field(i).AsVariant();
        // a coefficient finer than money keeps its decimals
        if (type == db::Query::Type::Numeric && q.fieldScale(i) > 4 && !q.field(i).isNull()) v = q.field(i).AsDouble();
        row.addColumn(q.fieldName(i), v, text ? q.fieldSize(i) : 0);
    }
}

} // namespace

// A name added twice keeps its first place in the order but takes the later value and width. Names
// are folded to upper case here and in every lookup, so callers may use any case.
void ParamRow::addColumn(const QString& column, const QVariant& v, int width)
{
    const QString name = column.toUpper();
    if (!values_.contains(name)) columns_ << name;
    values_.insert(name, v);
    if (width > 0) widths_.insert(name, width);
    else widths_.remove(name);
}

void ParamRow::clear()
{
    columns_.clear();
    values_.clear();
    widths_.clear();
    named_.clear();
}

bool ParamRow::has(const QString& column) const { return values_.contains(column.toUpper()); }

QVariant ParamRow::value(const QString& column) const { return values_.value(column.toUpper()); }

void ParamRow::set(const QString& column, const QVariant& v)
{
    const QString name = column.toUpper();
    auto it = values_.find(name);
    // Only addColumn() creates columns; a misspelt name stops here instead of being carried into
    // an INSERT or UPDATE.
    if (it == values_.end())
        throw std::logic_error("parameter table has no column " + name.toStdString());
    const int width = widths_.value(name);
    // Only values that are texts are cut: with width 3, "ABCDE" is kept as "ABC", while a number
    // given to the same column is stored as it is.
    if (width > 0 && v.typeId() == QMetaType::QString) *it = v.toString().left(width);
    else *it = v;
    // Marked even when the value equals the old one, so a default of zero or "" is still written
    // by a NamedColumns insert.
    named_.insert(name);
}

void ParamRow::setPath(const QString& column, const QString& path)
{
    const int width = widths_.value(column.toUpper());
    // With width 40, a path of 40 characters is kept and one of 41 becomes "". The empty text goes
    // through set(), so the column still counts as named and is inserted empty, not left to the
    // table's default.
    if (width > 0 && path.size() > width) {
        ZapisLog(QStringLiteral("Výchozí cesta ") + column.toUpper() + QStringLiteral(" je delší než ")
                 + QString::number(width) + QStringLiteral(" znaků, nezadána: ") + path);
        set(column, QString());
        return;
    }
    set(column, path);
}

namespace {
// Currency is not a built-in Qt type and has no constant for a switch on typeId(), so the typed
// reads test for it before they look at the other types.
bool isMoney(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }
}

QString ParamRow::text(const QString& column) const
{
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return {};
    if (isMoney(v)) return v.value<Currency>().toString();
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

// Halves are rounded away from zero for amounts and doubles alike: 2.5 gives 3 and -2.5 gives -3.
int64_t ParamRow::integer(const QString& column) const
{
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return 0;
    if (isMoney(v)) {
        const int64_t raw = v.value<Currency>().raw();
        // Integer division cuts toward zero and the remainder keeps the sign of the amount: -2.5
        // splits into -2 and minus half a unit, hence the absolute value in the test and the sign
        // taken from `raw`.
        const int64_t whole = raw / Currency::Scale, rest = raw % Currency::Scale;
        if (2 * std::llabs(rest) >= Currency::Scale) return whole + (raw < 0 ? -1 : 1);
        return whole;
    }
    switch (v.typeId()) {
    case QMetaType::Double: return std::llround(v.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        // Surrounding blanks are allowed, other characters are not: " 42 " gives 42, while "42a"
        // and an empty text give 0.
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    default: return v.toLongLong();
    }
}

Currency ParamRow::money(const QString& column) const
{
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return {};
    if (isMoney(v)) return v.value<Currency>();
    switch (v.typeId()) {
    case QMetaType::Double: return Currency::fromDouble(v.toDouble());
    // A text that does not parse as an amount counts as zero, without an error.
    case QMetaType::QString: return Currency::parse(v.toString().trimmed()).value_or(Currency());
    default: return Currency::fromInt(v.toLongLong());
    }
}

double ParamRow::real(const QString& column) const
{
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return 0;
    if (isMoney(v)) return v.value<Currency>().toDouble();
    return v.toDouble();
}

QDate ParamRow::date(const QString& column) const
{
    const QVariant v = value(column);
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    // A timestamp loses its time of day; any other type, a text that looks like a date included,
    // gives the null date.
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return {};
}

// The comparison is exact: "a" or "A" with a blank beside it is false, and so is a null.
bool ParamRow::flag(const QString& column) const { return text(column) == QLatin1String("A"); }

// ---------------------------------------------------------------- the fields of a record

namespace paramrow_detail {

// Checked once, when a RecordField is built, so an unsuitable pair throws std::logic_error before
// any row is copied through it. A fixed-width text field is also of kind Text and takes DateText.
bool fits(Conversion c, FieldKind k)
{
    switch (c) {
    case Conversion::Plain: return true;
    case Conversion::NumberText: return k == FieldKind::SmallInt || k == FieldKind::Integer || k == FieldKind::BigInt;
    case Conversion::WholeNumber: return k == FieldKind::Money;
    case Conversion::DateText: return k == FieldKind::Text;
    }
    return false;
}

QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace paramrow_detail

// ---------------------------------------------------------------- the row of a new table

namespace {

// Every column of the (empty) result, or those from `from` to `to`
// (excluded): empty, zero or null by its type.
ParamRow emptyRowOf(const db::Query& q, int from, int to)
{
    using T = db::Query::Type;
    ParamRow row;
    for (int i = from; i < to; ++i) {
        // The types match those readColumns() gives for a stored row, including a double for
        // numerics with more than four decimals, so defaults and later reads meet the same kind of
        // value. A column of an unlisted type keeps the invalid variant, which bindValue() writes
        // as null.
        QVariant v;
        switch (q.fieldType(i)) {
        case T::Char: case T::VarChar: v = QString(QLatin1String("")); break;
        case T::SmallInt: case T::Integer: case T::BigInt: v = qlonglong(0); break;
        case T::Numeric: v = q.fieldScale(i) > 4 ? QVariant(0.0) : QVariant::fromValue(Currency()); break;
        case T::Float: case T::Double: v = 0.0; break;
        default: break;   // dates, times and blobs stay null
        }
        // addColumn() does not mark the column as named, so under NamedColumns these fillers stay
        // out of the INSERT unless a default sets them.
        row.addColumn(q.fieldName(i), v, v.typeId() == QMetaType::QString ? q.fieldSize(i) : 0);
    }
    return row;
}

void bindValue(db::Param& p, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) p.setNull();
    else if (isMoney(v)) p.setCurrency(v.value<Currency>());
    else p.setValue(v);
}

// The column names come from the database's own description of the table;
// they are checked to be plain names before they go into the statement. A row
// of `NewRow::NamedColumns` writes only the columns its defaults named.
void checkPlainName(const QString& column)
{
    // Only upper-case names pass, starting with a letter: "CU" and "RDB$X" do, "cu", "1A" and "A
    // B" do not. Names are joined into the SQL unquoted, so nothing else may get through.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (!plainName.match(column).hasMatch()) throw std::logic_error("unexpected column name " + column.toStdString());
}

void insertRow(db::Transaction& tr, const char* table, const ParamRow& row, NewRow newRow)
{
    QStringList names, params;
    for (const QString& c : row.columns()) {
        if (newRow == NewRow::NamedColumns && !row.isNamed(c)) continue;
        checkPlainName(c);
        // The number is taken before the name is appended, so it equals the name's index and
        // skipped columns leave no gap. With columns MES and ROK and only ROK named, the statement
        // reads (ROK) VALUES (:P0).
        params << QStringLiteral(":P%1").arg(names.size());
        names << c;
    }
    db::Query ins(tr, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QLatin1String(table), names.join(QLatin1Char(',')), params.join(QLatin1Char(','))));
    for (int i = 0; i < names.size(); ++i)
        bindValue(ins.ParamByName(QStringLiteral("P%1").arg(i)), row.value(names[i]));
    ins.ExecQuery();
}

} // namespace

void updateRow(db::Transaction& tr, const char* table, const char* key, const QVariant& keyValue, const ParamRow& row)
{
    QStringList assignments;
    for (const QString& c : row.columns()) {
        // Only the column names are checked here; `table` and `key` enter the statement as the
        // caller gives them.
        checkPlainName(c);
        assignments << c + QStringLiteral(" = :") + c;
    }
    db::Query q(tr, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :KLIC_RADKU")
                        .arg(QLatin1String(table), assignments.join(QStringLiteral(", ")), QLatin1String(key)));
    for (const QString& c : row.columns()) bindValue(q.ParamByName(c), row.value(c));
    // The key has a parameter name of its own because the key column is also among the
    // assignments: "CU = :CU" takes the row's value, the WHERE clause takes `keyValue`.
    q.ParamByName(QStringLiteral("KLIC_RADKU")).setValue(keyValue);
    q.ExecQuery();
    // The throw undoes nothing by itself: if several rows matched, they are already changed in
    // `tr`, and the caller has to roll back.
    if (q.RowsAffected() != 1)
        throw db::DbError(QStringLiteral("Řádek %1 nebyl nalezen").arg(QLatin1String(table)), 0, 0, q.sql());
}

// One row read ahead by prefetch(), waiting for its load. `key` is empty for a one-row table, and
// `keyValue` then plays no part in the match.
struct JointParamLoad::Prefetched {
    QString table, key;
    int keyValue = 0;
    bool found = false;
    ParamRow row;   // the row found; else its columns empty, zero or null by type
};

// The table and the key come from the loaders' own constants.
ParamRow readOrInsertRow(db::Transaction& tr, const ParamLoad& load)
{
    QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(load.table);
    if (load.key) sql += QStringLiteral(" WHERE %1 = :%1").arg(QLatin1String(load.key));
    // Built even when a prefetched row may do, because the same statement reads the row back after
    // an insert.
    db::Query q(tr, sql);
    if (load.key) q.ParamByName(QLatin1String(load.key)).setInteger(load.keyValue);
    ParamRow fresh;
    // Prefetched rows are used only inside the joint load's own transaction; a load in another
    // transaction of the same database queries for itself.
    JointParamLoad* joint = JointParamLoad::of(tr.database());
    std::unique_ptr<JointParamLoad::Prefetched> p =
        joint && &joint->transaction() == &tr ? joint->take(load) : nullptr;
    if (p && p->found) return std::move(p->row);
    if (p) {
        // The prefetch already found the row missing and left its columns with empty values, so
        // the SELECT is skipped and the insert follows directly.
        fresh = std::move(p->row);
    } else {
        q.ExecQuery();
        if (!q.Eof()) {
            ParamRow row;
            row.read(q);
            return row;
        }
        // An empty result still describes its columns, which is all that the new row needs. The
        // query is closed afterwards so that it can be run again below.
        fresh = emptyRowOf(q, 0, q.fieldCount());
        q.Close();
    }
    // Nothing else here fills the key column, so for a keyed load the defaults must set it to
    // `keyValue`; otherwise the read after the insert would not normally find the row.
    if (load.defaults) load.defaults(fresh);
    insertRow(tr, load.table, fresh, load.newRow);
    // The row is read back rather than returned from `fresh`, since columns left out of the insert
    // hold whatever the table gave them.
    q.ExecQuery();
    if (q.Eof())
        throw db::DbError(QStringLiteral("Řádek %1 se po zápisu nenačetl").arg(QLatin1String(load.table)), 0, 0, sql);
    ParamRow row;
    row.read(q);
    return row;
}

namespace {

// The innermost living joint load, or null. It is a plain pointer without a lock, so joint loads
// and the loads that look for them belong on one thread.
JointParamLoad* g_jointLoad = nullptr;

// One name serves every load: each releases its savepoint, or rolls back to
// it, before the next load sets it again.
const QString kSavepoint = QStringLiteral("SAVEPOINT PARAM_LOAD");
// ONLY confines the release to this savepoint; without it Firebird would also release any
// savepoints set after it.
const QString kReleaseSavepoint = QStringLiteral("RELEASE SAVEPOINT PARAM_LOAD ONLY");
const QString kRollbackToSavepoint = QStringLiteral("ROLLBACK TO SAVEPOINT PARAM_LOAD");

} // namespace

// The transaction is not started here but by prefetch() or the first load, whichever comes first.
JointParamLoad::JointParamLoad(db::Database& database)
    : tr_(std::make_unique<db::Transaction>(database)), previous_(g_jointLoad)
{
    g_jointLoad = this;
}

JointParamLoad::~JointParamLoad()
{
    // The registration is taken back before the commit, so that whatever the commit does, no later
    // load can find this dying object.
    g_jointLoad = previous_;
    if (!tr_->active()) return;
    try {
        tr_->commit();
    } catch (const std::exception&) {
        tr_->rollbackQuietly();
    }
}

// The object stays registered until it is destroyed: a load that comes after this starts the
// transaction again, and the destructor commits it.
void JointParamLoad::finish() { tr_->commit(); }

// One query over a row of the system table that always has one, each table
// joined to it: a table without the row gives nulls, told apart by the mark
// before its columns (the row's key there or not).
void JointParamLoad::prefetch(const std::vector<Row>& rows)
{
    // A new call drops rows left from an earlier one, even when `rows` is empty.
    prefetched_.clear();
    if (rows.empty()) return;
    const QString mark = QStringLiteral("PARAM_LOAD_ROW_%1");
    QStringList columns, joins;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString table = QLatin1String(rows[i].table), t = QStringLiteral("T%1").arg(i);
        // The name checks stand outside the try block, so a bad table or key name throws to the
        // caller, unlike a database failure, which is swallowed.
        checkPlainName(table);
        // For S001 without a key and U002 with CU the query selects mark 0, T0.*, mark 1, T1.*,
        // joined by "ON 1 = 1" and "ON T1.CU = :K1". The parameter carries the position in `rows`,
        // so two keyed tables never share one.
        columns << QStringLiteral("CASE WHEN %1.RDB$DB_KEY IS NULL THEN 0 ELSE 1 END AS %2").arg(t, mark.arg(i))
                << t + QStringLiteral(".*");
        if (rows[i].key) {
            checkPlainName(QLatin1String(rows[i].key));
            joins << QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = :K%4").arg(table, t, QLatin1String(rows[i].key)).arg(i);
        } else {
            joins << QStringLiteral("LEFT JOIN %1 %2 ON 1 = 1").arg(table, t);
        }
    }
    // Collected aside and moved into `prefetched_` only when complete, so a failure halfway leaves
    // nothing prefetched rather than a part.
    std::vector<std::unique_ptr<Prefetched>> read;
    try {
        if (!tr_->active()) tr_->start();
        db::Query q(*tr_, QStringLiteral("SELECT %1 FROM RDB$DATABASE %2").arg(columns.join(QStringLiteral(", ")),
                                                                                joins.join(QLatin1Char(' '))));
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].key) q.ParamByName(QStringLiteral("K%1").arg(i)).setInteger(rows[i].keyValue);
        q.ExecQuery();
        // The marks' places split the columns by table.
        std::vector<int> marks;
        // Looks for the marks in sequence. Tables of 3 and 2 columns give the fields mark 0, 1 to
        // 3, mark 1 at 4, then 5 and 6; with the end added `marks` is 0, 4, 7, and the slices are
        // 1 to 3 and 5 to 6.
        for (int c = 0; c < q.fieldCount(); ++c)
            if (q.fieldName(c) == mark.arg(marks.size())) marks.push_back(c);
        if (marks.size() != rows.size() || q.Eof()) return;
        marks.push_back(q.fieldCount());
        for (size_t i = 0; i < rows.size(); ++i) {
            auto p = std::make_unique<Prefetched>();
            p->table = QLatin1String(rows[i].table);
            p->key = rows[i].key ? QString(QLatin1String(rows[i].key)) : QString();
            p->keyValue = rows[i].keyValue;
            p->found = q.field(marks[i]).AsInteger() == 1;
            if (p->found) readColumns(p->row, q, marks[i] + 1, marks[i + 1]);
            else p->row = emptyRowOf(q, marks[i] + 1, marks[i + 1]);
            read.push_back(std::move(p));
        }
    } catch (const std::exception&) {
        // Each load reads its row itself and reports what fails.
        return;
    }
    prefetched_ = std::move(read);
}

std::unique_ptr<JointParamLoad::Prefetched> JointParamLoad::take(const ParamLoad& load)
{
    const QString table = QLatin1String(load.table), key = load.key ? QString(QLatin1String(load.key)) : QString();
    // A row is handed out once and leaves the list. A load that is repeated after a collision
    // therefore queries the table and can see the row the other program wrote, instead of the
    // outdated "missing" answer.
    for (auto it = prefetched_.begin(); it != prefetched_.end(); ++it) {
        Prefetched& p = **it;
        if (p.table == table && p.key == key && (key.isEmpty() || p.keyValue == load.keyValue)) {
            std::unique_ptr<Prefetched> r = std::move(*it);
            prefetched_.erase(it);
            return r;
        }
    }
    return nullptr;
}

JointParamLoad* JointParamLoad::of(const db::Database& database)
{
    // Compared by address: a second Database object connected to the same database does not join.
    return g_jointLoad && &g_jointLoad->tr_->database() == &database ? g_jointLoad : nullptr;
}

void runParamLoad(db::Transaction& tr, const std::function<void(db::Transaction&)>& work)
{
    JointParamLoad* joint = JointParamLoad::of(tr.database());
    if (!joint) {
        // The guard sits inside the repeated function, so every attempt gets a transaction of its
        // own. `work` may run several times and must not rely on anything left by a failed
        // attempt.
        ZapisPriSouberu([&] {
            db::TransactionGuard g(tr);
            work(tr);
            g.commit();
        }, PriDuplicite::Znovu, 20);
        return;
    }
    // From here on `tr` is not used: `work` must go through the transaction it is passed, or its
    // statements would fall outside the savepoint.
    db::Transaction& t = joint->transaction();
    ZapisPriSouberu([&] {
        // Tested on every attempt, because the fallback below may have ended the transaction
        // before a repeat.
        if (!t.active()) t.start();
        db::Query(t, kSavepoint).ExecQuery();
        try {
            work(t);
        } catch (...) {
            // What this load did goes; the loads before it stay.
            try {
                db::Query(t, kRollbackToSavepoint).ExecQuery();
            } catch (const std::exception&) {
                // When even the savepoint cannot be restored, the whole joint transaction is given
                // up, with the inserts of earlier loads not yet committed; the next load starts a
                // new one.
                t.rollbackQuietly();
            }
            throw;
        }
        db::Query(t, kReleaseSavepoint).ExecQuery();
    }, PriDuplicite::Znovu, 20);
}

bool loadParamRow(db::Transaction& tr, const ParamLoad& load, ParamRow& row)
{
    // A collision with another program's default row (two programs opening a
    // new firm at once) is not a failure: once that program has committed,
    // the row is read as it wrote it.
    try {
        runParamLoad(tr, [&](db::Transaction& t) {
            ParamRow r = readOrInsertRow(t, load);
            if (load.afterRead) load.afterRead(t, r);
            // Copied only after the read and `afterRead` went through, so an error in either
            // leaves the caller's row as it was.
            row = r;
        });
        return true;
    } catch (const std::exception& e) {
        // The report asks the program to end but control comes back here, so callers still have to
        // heed the false result.
        reportParamTableFailure(QLatin1String(load.table), load.routine, load.message, errorText(e));
        return false;
    }
}

int firmYear(int fallback)
{
    bool ok = false;
    const int y = TH002.Rok.trimmed().toInt(&ok);
    // " 2024 " gives 2024; an empty text, one with letters or a number too large for int gives the
    // fallback.
    return ok ? y : fallback;
}

QString programFolder()
{
    // Without an application object Qt does not know the program's path, so the current folder
    // stands in.
    const QString d = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
}

QString errorText(const std::exception& e)
{
    // A database error carries its own text; for other exceptions what() is read as UTF-8.
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

void reportParamTableFailure(const QString& table, const QString& routine, const QString& message,
                             const QString& error)
{
    // Both records are written before the message and the request to end, so they exist even if
    // the user never answers the message. Without DataModule1 only the application log gets the
    // error.
    if (DataModule1) DataModule1->ZapisDenik1(table, QString(), routine, message, error);
    ZapisLog(error);
    ui::ShowMessage(message);
    UkonciAplikaci();
}
