#include "platform/db/query.h"
#include "platform/db/fbapi.h"
#include <ibase.h>
#include <QHash>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace db {

// ---------------------------------------------------------------- parameters in SQL text

namespace {

bool identChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

QString firstWords(const QString& sql, int n)
{
    QStringList w = sql.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return w.mid(0, n).join(QLatin1Char(' ')).toUpper();
}

} // namespace

ParsedSql parseParams(const QString& sql)
{
    ParsedSql out;
    const QString head = firstWords(sql, 2);
    const bool ddl = head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER"))
                     || head.startsWith(QLatin1String("RECREATE")) || head.startsWith(QLatin1String("DROP"))
                     || head.startsWith(QLatin1String("SET TERM"));
    const bool block = head == QLatin1String("EXECUTE BLOCK");
    if (ddl) {
        out.text = sql.toUtf8();
        return out;
    }
    QString res;
    res.reserve(sql.size());
    const int n = sql.size();
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n - 1;
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        // In EXECUTE BLOCK only the input list before the top-level AS holds
        // parameters; the body's :variables are the block's own.
        if (block && depth == 0 && (c == QLatin1Char('A') || c == QLatin1Char('a')) && i + 1 < n
            && (sql[i + 1] == QLatin1Char('S') || sql[i + 1] == QLatin1Char('s'))
            && (i == 0 || !identChar(sql[i - 1])) && (i + 2 >= n || !identChar(sql[i + 2]))) {
            res += sql.mid(i);
            break;
        }
        if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))
            && (i == 0 || !identChar(sql[i - 1]))) {
            int j = i + 1;
            while (j < n && identChar(sql[j])) ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            res += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        res += c;
    }
    out.text = res.toUtf8();
    return out;
}

// ---------------------------------------------------------------- Param

void Param::setDate(const QDate& v)
{
    if (!v.isValid()) { setNull(); return; }
    kind_ = Kind::Date;
    date_ = v;
}

void Param::setTime(const QTime& v)
{
    if (!v.isValid()) { setNull(); return; }
    kind_ = Kind::Time;
    time_ = v;
}

void Param::setDateTime(const QDateTime& v)
{
    if (!v.isValid()) { setNull(); return; }
    kind_ = Kind::DateTime;
    date_ = v.date();
    time_ = v.time();
}

void Param::setValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) { setNull(); return; }
    switch (v.typeId()) {
    case QMetaType::Bool: setBoolean(v.toBool()); break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        setInteger(v.toLongLong()); break;
    case QMetaType::Double: case QMetaType::Float: setDouble(v.toDouble()); break;
    case QMetaType::QDate: setDate(v.toDate()); break;
    case QMetaType::QTime: setTime(v.toTime()); break;
    case QMetaType::QDateTime: setDateTime(v.toDateTime()); break;
    case QMetaType::QByteArray: setBytes(v.toByteArray()); break;
    default:
        if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
            setCurrency(v.value<Currency>());
        else
            setString(v.toString());
    }
}

// ---------------------------------------------------------------- Query internals

namespace {

struct Column {
    QString name;
    unsigned type = 0;      // SQL_* without the nullable bit
    unsigned offset = 0, nullOffset = 0, length = 0;
    int scale = 0, subType = 0;
    unsigned charSet = 0;
};

constexpr int64_t pow10i(int n)
{
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Rescales an integer of scale `from` (negative = decimals) to scale `to`,
// rounding half away from zero when decimals are dropped.
int64_t rescale(int64_t v, int from, int to)
{
    if (from == to) return v;
    if (to < from) return v * pow10i(from - to);
    int64_t p = pow10i(to - from);
    int64_t q = v / p, r = v % p;
    if (2 * std::llabs(r) >= p) q += v < 0 ? -1 : 1;
    return q;
}

QDate parseDateText(const QString& s)
{
    QString t = s.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("d.M.yyyy h:mm:ss")).date();
    return d;
}

// Firebird counts days from 17 November 1858 (Julian day 2400001) in the
// proleptic Gregorian calendar, as QDate counts Julian days. Over the years
// 1..9999, all the engine stores, plain arithmetic gives the very day IUtil's
// encodeDate and decodeDate give, without a call per value; anything outside
// goes through IUtil as before.
constexpr qint64 kIscDateEpoch = 2400001;
constexpr ISC_DATE kIscFirstDate = -678575;   // 1 January 1
constexpr ISC_DATE kIscLastDate = 2973483;    // 31 December 9999

ISC_DATE encodeDate(const QDate& dt)
{
    if (dt.year() >= 1 && dt.year() <= 9999) return ISC_DATE(dt.toJulianDay() - kIscDateEpoch);
    return fb::util()->encodeDate(unsigned(dt.year()), unsigned(dt.month()), unsigned(dt.day()));
}

[[noreturn]] void convError(const QString& what, const QString& sql)
{
    throw DbError(QStringLiteral("conversion error from string \"%1\"").arg(what), -413, 335544334L, sql);
}

[[noreturn]] void truncError(const QString& sql)
{
    throw DbError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n-string right truncation"),
                  -802, 335544321L, sql);
}

// Remembers, for each parameter or column, the spelling a caller last used to
// find it, and expects the one after the last found next: the usual loop asks
// for the same names in the same order each row, and then each lookup is one
// string comparison instead of upper-casing and hashing the name.
struct NameMemo {
    std::vector<QString> asked;
    size_t next = 0;

    void reset(size_t n)
    {
        asked.assign(n, QString());
        next = 0;
    }
    int hit(const QString& name)
    {
        if (next >= asked.size() || name.isEmpty()) return -1;
        const QString& a = asked[next];
        // The same literal each time shares its characters: no need to compare them.
        if (a.size() != name.size() || (a.constData() != name.constData() && a != name)) return -1;
        const int i = int(next);
        advance(i);
        return i;
    }
    void remember(const QString& name, int i)
    {
        asked[size_t(i)] = name;
        advance(i);
    }
    void advance(int i) { next = size_t(i) + 1 == asked.size() ? 0 : size_t(i) + 1; }
};

} // namespace

struct Query::Impl {
    fb::Status st;                        // one status object for every call of this query
    IStatement* stmt = nullptr;
    IResultSet* rs = nullptr;
    IMessageMetadata* inMeta = nullptr;
    IMessageMetadata* outMeta = nullptr;
    unsigned generation = 0;
    unsigned stmtType = 0;
    QByteArray text;
    QStringList posNames;                 // parameter name of each '?'
    std::vector<int> posParam;            // index into params for each '?'
    std::vector<Param> params;            // one per distinct name
    QHash<QString, int> paramIndex;
    std::vector<Column> in, out;
    QHash<QString, int> outIndex;
    std::vector<unsigned char> inBuf, outBuf;
    bool parsed = false;
    NameMemo paramMemo, fieldMemo;
    // The last execution's count of rows is still to be asked of the statement,
    // prepared in the attachment of that generation.
    bool countPending = false;
    unsigned countGeneration = 0;

    void releaseHandles()
    {
        countPending = false;
        if (rs) { try { rs->close(&st); } catch (const FbException&) { rs->release(); } rs = nullptr; }
        if (stmt) { try { stmt->free(&st); } catch (const FbException&) { stmt->release(); } stmt = nullptr; }
        if (inMeta) { inMeta->release(); inMeta = nullptr; }
        if (outMeta) { outMeta->release(); outMeta = nullptr; }
    }

    static std::vector<Column> describe(IMessageMetadata* meta, fb::Status& st)
    {
        std::vector<Column> cols;
        unsigned n = meta->getCount(&st);
        cols.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            Column c;
            const char* alias = meta->getAlias(&st, i);
            c.name = QString::fromUtf8(alias && *alias ? alias : meta->getField(&st, i)).toUpper();
            c.type = meta->getType(&st, i) & ~1u;
            c.offset = meta->getOffset(&st, i);
            c.nullOffset = meta->getNullOffset(&st, i);
            c.length = meta->getLength(&st, i);
            c.scale = meta->getScale(&st, i);
            c.subType = meta->getSubType(&st, i);
            c.charSet = meta->getCharSet(&st, i);
            cols.push_back(c);
        }
        return cols;
    }
};

Query::Query(Transaction& tr) : d_(std::make_unique<Impl>()), tr_(&tr) {}

Query::Query(Transaction& tr, const QString& sql) : Query(tr) { setSql(sql); }

Query::~Query() { d_->releaseHandles(); }

void Query::setSql(const QString& sql)
{
    d_->releaseHandles();
    sql_ = sql;
    ParsedSql p = parseParams(sql);
    d_->text = p.text;
    d_->posNames = p.names;
    d_->params.clear();
    d_->paramIndex.clear();
    d_->posParam.clear();
    for (const QString& nm : p.names) {
        auto it = d_->paramIndex.find(nm);
        if (it == d_->paramIndex.end()) {
            it = d_->paramIndex.insert(nm, int(d_->params.size()));
            d_->params.emplace_back();
        }
        d_->posParam.push_back(*it);
    }
    d_->paramMemo.reset(d_->params.size());
    d_->in.clear();
    d_->out.clear();
    d_->outIndex.clear();
    d_->fieldMemo.reset(0);
    eof_ = true;
    fetched_ = 0;
    rowsAffected_ = 0;
}

bool Query::prepared() const
{
    return d_->stmt && d_->generation == database().generation();
}

void Query::prepare()
{
    if (prepared()) return;
    if (d_->stmt) {
        // The attachment was replaced: the old handles are dead.
        if (d_->rs) { d_->rs->release(); d_->rs = nullptr; }
        d_->stmt->release(); d_->stmt = nullptr;
        if (d_->inMeta) { d_->inMeta->release(); d_->inMeta = nullptr; }
        if (d_->outMeta) { d_->outMeta->release(); d_->outMeta = nullptr; }
    }
    if (!database().connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902, 0, sql_);
    if (!tr_->active()) tr_->start();
    fb::Status& st = d_->st;
    try {
        d_->stmt = database().handle()->prepare(&st, tr_->handle(), unsigned(d_->text.size()), d_->text.constData(),
                                                SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        d_->generation = database().generation();
        d_->stmtType = d_->stmt->getType(&st);
        d_->inMeta = d_->stmt->getInputMetadata(&st);
        d_->outMeta = d_->stmt->getOutputMetadata(&st);
        d_->in = Impl::describe(d_->inMeta, st);
        d_->out = Impl::describe(d_->outMeta, st);
        d_->inBuf.assign(d_->inMeta->getMessageLength(&st), 0);
        d_->outBuf.assign(d_->outMeta->getMessageLength(&st), 0);
    } catch (const FbException& e) {
        d_->releaseHandles();
        DbError err = fb::toDbError(e, sql_);
        database().reportError(err);
        throw err;
    }
    if (qsizetype(d_->in.size()) != d_->posNames.size()) {
        d_->releaseHandles();
        throw DbError(QStringLiteral("Počet parametrů dotazu nesouhlasí"), -804, 0, sql_);
    }
    d_->outIndex.clear();
    for (int i = int(d_->out.size()) - 1; i >= 0; --i) d_->outIndex.insert(d_->out[i].name, i);
    d_->fieldMemo.reset(d_->out.size());
}

Param& Query::ParamByName(const QString& name)
{
    if (int i = d_->paramMemo.hit(name); i >= 0) return d_->params[size_t(i)];
    auto it = d_->paramIndex.find(name.toUpper());
    if (it == d_->paramIndex.end())
        throw DbError(QStringLiteral("Parameter %1 not found").arg(name), -804, 0, sql_);
    d_->paramMemo.remember(name, *it);
    return d_->params[size_t(*it)];
}

bool Query::hasParam(const QString& name) const { return d_->paramIndex.contains(name.toUpper()); }

QStringList Query::paramNames() const
{
    QStringList r;
    for (auto it = d_->paramIndex.begin(); it != d_->paramIndex.end(); ++it) r << it.key();
    return r;
}

namespace {

void putBlob(IAttachment* att, ITransaction* tra, ISC_QUAD* id, const QByteArray& data, bool text, unsigned charSet)
{
    fb::Status st;
    // Text goes in as UTF-8 and the server turns it into the column's character set.
    const unsigned char bpbText[] = {isc_bpb_version1,
                                     isc_bpb_source_type, 1, 1, isc_bpb_source_interp, 1, 4,
                                     isc_bpb_target_type, 1, 1, isc_bpb_target_interp, 1,
                                     static_cast<unsigned char>(charSet)};
    IBlob* blob = att->createBlob(&st, tra, id, text ? sizeof bpbText : 0, text ? bpbText : nullptr);
    try {
        const char* p = data.constData();
        qsizetype left = data.size();
        while (left > 0) {
            unsigned chunk = unsigned(std::min<qsizetype>(left, 32000));
            blob->putSegment(&st, chunk, p);
            p += chunk;
            left -= chunk;
        }
        blob->close(&st);
    } catch (...) {
        fb::Status st2;
        try { blob->cancel(&st2); } catch (const FbException&) { blob->release(); }
        throw;
    }
}

QByteArray getBlob(IAttachment* att, ITransaction* tra, ISC_QUAD id)
{
    fb::Status st;
    QByteArray out;
    IBlob* blob = att->openBlob(&st, tra, &id, 0, nullptr);
    try {
        char buf[32768];
        for (;;) {
            unsigned got = 0;
            int r = blob->getSegment(&st, sizeof buf, buf, &got);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) out.append(buf, got);
            else break;
        }
        blob->close(&st);
    } catch (...) {
        blob->release();
        throw;
    }
    return out;
}

} // namespace

void Query::ExecQuery()
{
    prepare();
    if (!tr_->active()) tr_->start();
    fb::Status& st = d_->st;
    if (d_->rs) {
        try { d_->rs->close(&st); } catch (const FbException&) { d_->rs->release(); }
        d_->rs = nullptr;
    }
    eof_ = true;
    fetched_ = 0;
    rowsAffected_ = 0;
    d_->countPending = false;
    unsigned char* buf = d_->inBuf.data();
    try {
        for (size_t i = 0; i < d_->in.size(); ++i) {
            const Column& c = d_->in[i];
            const Param& p = d_->params[size_t(d_->posParam[i])];
            short* nul = reinterpret_cast<short*>(buf + c.nullOffset);
            unsigned char* v = buf + c.offset;
            if (p.kind_ == Param::Kind::Null) { *nul = -1; continue; }
            *nul = 0;
            switch (c.type) {
            case SQL_TEXT:
            case SQL_VARYING: {
                QByteArray b;
                switch (p.kind_) {
                case Param::Kind::Text: case Param::Kind::Bytes: b = p.b_; break;
                case Param::Kind::Int: b = QByteArray::number(qlonglong(p.i_)); break;
                case Param::Kind::Bool: b = p.i_ ? "A" : "N"; break;
                case Param::Kind::Double: b = QByteArray::number(p.d_, 'g', 15); break;
                case Param::Kind::Money: b = Currency::fromRaw(p.i_).toString().toUtf8(); break;
                case Param::Kind::Date: b = p.date_.toString(Qt::ISODate).toUtf8(); break;
                case Param::Kind::Time: b = p.time_.toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8(); break;
                case Param::Kind::DateTime:
                    b = (p.date_.toString(Qt::ISODate) + QLatin1Char(' ') + p.time_.toString(QStringLiteral("HH:mm:ss.zzz"))).toUtf8();
                    break;
                default: break;
                }
                if (unsigned(b.size()) > c.length) truncError(sql_);
                if (c.type == SQL_TEXT) {
                    std::memcpy(v, b.constData(), size_t(b.size()));
                    std::memset(v + b.size(), ' ', c.length - unsigned(b.size()));
                } else {
                    *reinterpret_cast<unsigned short*>(v) = static_cast<unsigned short>(b.size());
                    std::memcpy(v + 2, b.constData(), size_t(b.size()));
                }
                break;
            }
            case SQL_SHORT: case SQL_LONG: case SQL_INT64: {
                int64_t x = 0;
                switch (p.kind_) {
                case Param::Kind::Int: case Param::Kind::Bool: x = rescale(p.i_, 0, c.scale); break;
                case Param::Kind::Money: x = rescale(p.i_, -4, c.scale); break;
                case Param::Kind::Double: x = std::llround(p.d_ * double(pow10i(-c.scale))); break;
                case Param::Kind::Text: {
                    QString s = QString::fromUtf8(p.b_).trimmed();
                    auto m = Currency::parse(s);
                    if (m) x = rescale(m->raw(), -4, c.scale);
                    else {
                        bool ok = false;
                        double dd = s.toDouble(&ok);
                        if (!ok) convError(s, sql_);
                        x = std::llround(dd * double(pow10i(-c.scale)));
                    }
                    break;
                }
                default: convError(QStringLiteral("?"), sql_);
                }
                if (c.type == SQL_SHORT) {
                    if (x < -32768 || x > 32767) truncError(sql_);
                    *reinterpret_cast<int16_t*>(v) = int16_t(x);
                } else if (c.type == SQL_LONG) {
                    if (x < INT32_MIN || x > INT32_MAX) truncError(sql_);
                    *reinterpret_cast<int32_t*>(v) = int32_t(x);
                } else {
                    *reinterpret_cast<int64_t*>(v) = x;
                }
                break;
            }
            case SQL_FLOAT: case SQL_DOUBLE: {
                double x = 0;
                switch (p.kind_) {
                case Param::Kind::Int: case Param::Kind::Bool: x = double(p.i_); break;
                case Param::Kind::Money: x = Currency::fromRaw(p.i_).toDouble(); break;
                case Param::Kind::Double: x = p.d_; break;
                case Param::Kind::Text: {
                    bool ok = false;
                    QString s = QString::fromUtf8(p.b_).trimmed();
                    x = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                    if (!ok) convError(s, sql_);
                    break;
                }
                default: convError(QStringLiteral("?"), sql_);
                }
                if (c.type == SQL_FLOAT) *reinterpret_cast<float*>(v) = float(x);
                else *reinterpret_cast<double*>(v) = x;
                break;
            }
            case SQL_TYPE_DATE: case SQL_TIMESTAMP: case SQL_TYPE_TIME: {
                QDate dt;
                QTime tm(0, 0);
                if (p.kind_ == Param::Kind::Date) dt = p.date_;
                else if (p.kind_ == Param::Kind::DateTime) { dt = p.date_; tm = p.time_; }
                else if (p.kind_ == Param::Kind::Time) { tm = p.time_; dt = QDate(1858, 11, 17); }
                else if (p.kind_ == Param::Kind::Text) {
                    QString s = QString::fromUtf8(p.b_);
                    QDateTime full = QDateTime::fromString(s.trimmed(), Qt::ISODate);
                    if (full.isValid()) { dt = full.date(); tm = full.time(); }
                    else dt = parseDateText(s);
                    if (!dt.isValid()) convError(s, sql_);
                } else convError(QStringLiteral("?"), sql_);
                if (c.type == SQL_TYPE_DATE) {
                    *reinterpret_cast<ISC_DATE*>(v) = encodeDate(dt);
                    break;
                }
                ISC_TIME it = fb::util()->encodeTime(unsigned(tm.hour()), unsigned(tm.minute()), unsigned(tm.second()),
                                                     unsigned(tm.msec()) * 10);
                if (c.type == SQL_TYPE_TIME) *reinterpret_cast<ISC_TIME*>(v) = it;
                else {
                    auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(v);
                    ts->timestamp_date = encodeDate(dt);
                    ts->timestamp_time = it;
                }
                break;
            }
            case SQL_BLOB: {
                QByteArray b = p.kind_ == Param::Kind::Text || p.kind_ == Param::Kind::Bytes
                                   ? p.b_ : QByteArray::number(qlonglong(p.i_));
                if (p.kind_ == Param::Kind::Money) b = Currency::fromRaw(p.i_).toString().toUtf8();
                putBlob(database().handle(), tr_->handle(), reinterpret_cast<ISC_QUAD*>(v), b,
                        c.subType == 1 && p.kind_ != Param::Kind::Bytes, c.charSet);
                break;
            }
            case SQL_BOOLEAN: {
                bool b = p.kind_ == Param::Kind::Text ? (p.b_ == "1" || p.b_.toUpper() == "TRUE" || p.b_ == "A")
                                                      : p.i_ != 0;
                *reinterpret_cast<unsigned char*>(v) = b ? 1 : 0;
                break;
            }
            default:
                throw DbError(QStringLiteral("Nepodporovaný typ parametru %1").arg(c.type), -804, 0, sql_);
            }
        }
        IMessageMetadata* om = d_->out.empty() ? nullptr : d_->outMeta;
        if (d_->stmtType == isc_info_sql_stmt_select || d_->stmtType == isc_info_sql_stmt_select_for_upd) {
            d_->rs = d_->stmt->openCursor(&st, tr_->handle(), d_->inMeta, buf, d_->outMeta, 0);
            eof_ = false;
            Next();
        } else {
            d_->stmt->execute(&st, tr_->handle(), d_->inMeta, buf, om, om ? d_->outBuf.data() : nullptr);
            d_->countPending = true;
            d_->countGeneration = d_->generation;
            // EXECUTE PROCEDURE and RETURNING give one row.
            eof_ = om == nullptr;
            if (om) fetched_ = 1;
        }
    } catch (const FbException& e) {
        eof_ = true;
        DbError err = fb::toDbError(e, sql_);
        database().reportError(err);
        throw err;
    }
}

void Query::Next()
{
    if (!d_->rs) { eof_ = true; return; }
    fb::Status& st = d_->st;
    try {
        if (d_->rs->fetchNext(&st, d_->outBuf.data()) == IStatus::RESULT_OK) {
            ++fetched_;
            eof_ = false;
        } else {
            eof_ = true;
            d_->rs->close(&st);
            d_->rs = nullptr;
        }
    } catch (const FbException& e) {
        eof_ = true;
        DbError err = fb::toDbError(e, sql_);
        database().reportError(err);
        throw err;
    }
}

void Query::Close()
{
    if (d_->rs) {
        fb::Status& st = d_->st;
        try { d_->rs->close(&st); } catch (const FbException&) { d_->rs->release(); }
        d_->rs = nullptr;
    }
    eof_ = true;
}

int Query::RowsAffected() const
{
    if (!d_->countPending) return rowsAffected_;
    // The count lives in the statement across commits and rollbacks, but not
    // past the end of the attachment (nor a statement prepared again after it).
    if (!prepared() || d_->countGeneration != d_->generation)
        throw DbError(QStringLiteral("Databáze byla odpojena, počet řádků už nelze zjistit"), -902, 0, sql_);
    try {
        rowsAffected_ = int(d_->stmt->getAffectedRecords(&d_->st));
    } catch (const FbException& e) {
        DbError err = fb::toDbError(e, sql_);
        database().reportError(err);
        throw err;
    }
    d_->countPending = false;
    return rowsAffected_;
}

bool Query::isOpen() const { return d_->rs != nullptr || (!eof_ && !d_->out.empty()); }

int Query::fieldCount() const { return int(d_->out.size()); }

int Query::fieldIndex(const QString& name) const
{
    if (int i = d_->fieldMemo.hit(name); i >= 0) return i;
    auto it = d_->outIndex.find(name.toUpper());
    if (it == d_->outIndex.end()) return -1;
    d_->fieldMemo.remember(name, *it);
    return *it;
}

Field Query::FieldByName(const QString& name) const
{
    int i = fieldIndex(name);
    if (i < 0) throw DbError(QStringLiteral("Field %1 not found").arg(name), -206, 0, sql_);
    return Field(this, i);
}

QString Query::fieldName(int index) const { return d_->out.at(size_t(index)).name; }

Query::Type Query::fieldType(int index) const
{
    const Column& c = d_->out.at(size_t(index));
    switch (c.type) {
    case SQL_SHORT: return c.scale ? Type::Numeric : Type::SmallInt;
    case SQL_LONG: return c.scale ? Type::Numeric : Type::Integer;
    case SQL_INT64: return c.scale ? Type::Numeric : Type::BigInt;
    case SQL_FLOAT: return Type::Float;
    case SQL_DOUBLE: case SQL_D_FLOAT: return Type::Double;
    case SQL_TEXT: return Type::Char;
    case SQL_VARYING: return Type::VarChar;
    case SQL_TYPE_DATE: return Type::Date;
    case SQL_TYPE_TIME: return Type::Time;
    case SQL_TIMESTAMP: return Type::Timestamp;
    case SQL_BLOB: return c.subType == 1 ? Type::TextBlob : Type::Blob;
    case SQL_BOOLEAN: return Type::Boolean;
    default: return Type::Unknown;
    }
}

int Query::fieldScale(int index) const { return -d_->out.at(size_t(index)).scale; }

int Query::fieldSize(int index) const
{
    const Column& c = d_->out.at(size_t(index));
    if (c.type != SQL_TEXT && c.type != SQL_VARYING) return 0;
    // UTF8 connection: four bytes a character.
    return c.charSet == 4 ? int(c.length / 4) : int(c.length);
}

// ---------------------------------------------------------------- Field

namespace {
struct RawView {
    const Column* c;
    const unsigned char* v;
    bool null;
};
}

static RawView raw(const Query::Impl* d, int i)
{
    const Column& c = d->out.at(size_t(i));
    const unsigned char* buf = d->outBuf.data();
    return {&c, buf + c.offset, *reinterpret_cast<const short*>(buf + c.nullOffset) != 0};
}

bool Field::isNull() const { return raw(q_->d_.get(), i_).null; }

QString Field::name() const { return q_->fieldName(i_); }

// The text's bytes in the row buffer, valid until the next fetch.
static QByteArrayView textBytes(const RawView& r)
{
    if (r.c->type == SQL_TEXT) {
        qsizetype n = qsizetype(r.c->length);
        const char* s = reinterpret_cast<const char*>(r.v);
        if (r.c->charSet != 1)  // OCTETS keeps its bytes
            while (n > 0 && s[n - 1] == ' ') --n;
        return QByteArrayView(s, n);
    }
    unsigned short n = *reinterpret_cast<const unsigned short*>(r.v);
    return QByteArrayView(reinterpret_cast<const char*>(r.v + 2), n);
}

static int64_t scaledInt(const RawView& r)
{
    switch (r.c->type) {
    case SQL_SHORT: return *reinterpret_cast<const int16_t*>(r.v);
    case SQL_LONG: return *reinterpret_cast<const int32_t*>(r.v);
    case SQL_INT64: return *reinterpret_cast<const int64_t*>(r.v);
    default: return 0;
    }
}

static QString numberText(int64_t x, int scale)
{
    if (scale >= 0) return QString::number(qlonglong(x * pow10i(scale)));
    int dec = -scale;
    bool neg = x < 0;
    uint64_t a = neg ? uint64_t(-x) : uint64_t(x);
    uint64_t p = uint64_t(pow10i(dec));
    QString s = QString::number(a / p);
    QString f = QString::number(a % p).rightJustified(dec, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0'))) f.chop(1);
    if (!f.isEmpty()) s += QLatin1Char('.') + f;
    return neg ? QLatin1Char('-') + s : s;
}

QString Field::AsString() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TEXT: case SQL_VARYING: return QString::fromUtf8(textBytes(r));
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return numberText(scaledInt(r), r.c->scale);
    case SQL_FLOAT: case SQL_DOUBLE: return QString::number(AsDouble(), 'g', 15);
    case SQL_TYPE_DATE: return AsDate().toString(QStringLiteral("d.M.yyyy"));
    case SQL_TYPE_TIME: return AsTime().toString(QStringLiteral("H:mm:ss"));
    case SQL_TIMESTAMP: return AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    case SQL_BLOB: return QString::fromUtf8(AsBytes());
    case SQL_BOOLEAN: return *r.v ? QStringLiteral("True") : QStringLiteral("False");
    default: return {};
    }
}

int64_t Field::AsInt64() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return 0;
    switch (r.c->type) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return rescale(scaledInt(r), r.c->scale, 0);
    case SQL_FLOAT: case SQL_DOUBLE: return std::llround(AsDouble());
    case SQL_BOOLEAN: return *r.v ? 1 : 0;
    case SQL_TEXT: case SQL_VARYING: {
        QString s = AsString().trimmed();
        bool ok = false;
        qlonglong v = s.toLongLong(&ok);
        if (ok) return v;
        double d = s.toDouble(&ok);
        return ok ? std::llround(d) : 0;
    }
    default: return 0;
    }
}

int Field::AsInteger() const { return int(AsInt64()); }

Currency Field::AsCurrency() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return Currency::fromRaw(rescale(scaledInt(r), r.c->scale, -4));
    case SQL_FLOAT: case SQL_DOUBLE: return Currency::fromDouble(AsDouble());
    case SQL_TEXT: case SQL_VARYING: return Currency::parse(AsString()).value_or(Currency());
    default: return {};
    }
}

double Field::AsDouble() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return 0;
    switch (r.c->type) {
    case SQL_FLOAT: return *reinterpret_cast<const float*>(r.v);
    case SQL_DOUBLE: case SQL_D_FLOAT: return *reinterpret_cast<const double*>(r.v);
    case SQL_SHORT: case SQL_LONG: case SQL_INT64:
        return double(scaledInt(r)) / double(pow10i(-r.c->scale)) * double(pow10i(r.c->scale > 0 ? r.c->scale : 0));
    case SQL_TEXT: case SQL_VARYING: return AsString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    case SQL_BOOLEAN: return *r.v ? 1 : 0;
    default: return 0;
    }
}

static QDate decodeDate(ISC_DATE d)
{
    if (d >= kIscFirstDate && d <= kIscLastDate) return QDate::fromJulianDay(d + kIscDateEpoch);
    unsigned y = 0, m = 0, dd = 0;
    fb::util()->decodeDate(d, &y, &m, &dd);
    return QDate(int(y), int(m), int(dd));
}

static QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, m = 0, s = 0, f = 0;
    fb::util()->decodeTime(t, &h, &m, &s, &f);
    return QTime(int(h), int(m), int(s), int(f / 10));
}

QDate Field::AsDate() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TYPE_DATE: return decodeDate(*reinterpret_cast<const ISC_DATE*>(r.v));
    case SQL_TIMESTAMP: return decodeDate(reinterpret_cast<const ISC_TIMESTAMP*>(r.v)->timestamp_date);
    case SQL_TEXT: case SQL_VARYING: return parseDateText(AsString());
    default: return {};
    }
}

QTime Field::AsTime() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TYPE_TIME: return decodeTime(*reinterpret_cast<const ISC_TIME*>(r.v));
    case SQL_TIMESTAMP: return decodeTime(reinterpret_cast<const ISC_TIMESTAMP*>(r.v)->timestamp_time);
    default: return {};
    }
}

QDateTime Field::AsDateTime() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TIMESTAMP: {
        auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(r.v);
        return QDateTime(decodeDate(ts->timestamp_date), decodeTime(ts->timestamp_time));
    }
    case SQL_TYPE_DATE: return QDateTime(AsDate(), QTime(0, 0));
    case SQL_TEXT: case SQL_VARYING: {
        QString s = AsString().trimmed();
        QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("d.M.yyyy H:mm:ss"));
        if (!dt.isValid()) dt = QDateTime(parseDateText(s), QTime(0, 0));
        return dt;
    }
    default: return {};
    }
}

bool Field::AsBoolean() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return false;
    if (r.c->type == SQL_BOOLEAN) return *r.v != 0;
    if (r.c->type == SQL_TEXT || r.c->type == SQL_VARYING) {
        QString s = AsString().trimmed().toUpper();
        return s == QLatin1String("A") || s == QLatin1String("1") || s == QLatin1String("TRUE");
    }
    return AsInt64() != 0;
}

QByteArray Field::AsBytes() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    if (r.c->type == SQL_BLOB) {
        try {
            return getBlob(q_->database().handle(), q_->transaction().handle(), *reinterpret_cast<const ISC_QUAD*>(r.v));
        } catch (const FbException& e) {
            DbError err = fb::toDbError(e, q_->sql());
            q_->database().reportError(err);
            throw err;
        }
    }
    if (r.c->type == SQL_TEXT || r.c->type == SQL_VARYING) return textBytes(r).toByteArray();
    return AsString().toUtf8();
}

QVariant Field::AsVariant() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (q_->fieldType(i_)) {
    case Query::Type::SmallInt: case Query::Type::Integer: return AsInteger();
    case Query::Type::BigInt: return qlonglong(AsInt64());
    case Query::Type::Numeric: return QVariant::fromValue(AsCurrency());
    case Query::Type::Float: case Query::Type::Double: return AsDouble();
    case Query::Type::Date: return AsDate();
    case Query::Type::Time: return AsTime();
    case Query::Type::Timestamp: return AsDateTime();
    case Query::Type::Blob: return AsBytes();
    case Query::Type::Boolean: return AsBoolean();
    default: return AsString();
    }
}

} // namespace db
