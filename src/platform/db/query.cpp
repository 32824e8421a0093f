// A query's life over Firebird's statement: the text and its parameter
// places, preparing (again after a reconnect), running and fetching rows.
#include "platform/db/query_p.h"
#include "platform/programtime.h"
#include "platform/db/sharedreads.h"
#include "platform/db/columns.h"
#include "platform/db/preparedlog.h"
#include <QSet>
#include <mutex>
#include <atomic>
#include <thread>
#include <utility>

using namespace Firebird;

namespace db {

// ---------------------------------------------------------------- Query internals

void Query::Impl::releaseHandles()
{
    // The pending row count goes first: it can only be asked of the statement that is about to
    // leave this query.
    countPending = false;
    // A close that succeeds also drops the interface, so release() is called only when close()
    // throws; doing both would release it twice.
    if (rs) { try { rs->close(&st); } catch (const FbException&) { rs->release(); } rs = nullptr; }
    if (!stmt) {
        if (inMeta) { inMeta->release(); inMeta = nullptr; }
        if (outMeta) { outMeta->release(); outMeta = nullptr; }
        return;
    }
    // The generation the statement was prepared under, not the database's present one, travels
    // with it to the cache.
    const unsigned gen = generation;
    detail::Prepared p = handOver();
    // A statement that changes metadata is not run twice: it is not kept.
    std::shared_ptr<detail::StatementCache> c = cache.lock();
    // The weak pointer is empty once the cache is gone or after prepare() has reset it on an
    // error; the handles are then freed here instead of being kept.
    if (c && kept && p.stmtType != isc_info_sql_stmt_ddl) c->give(text, shape ? shape->textHash : detail::StatementCache::hashOf(text), gen, std::move(p));
    else p.free();
}

// Moves the statement with its descriptions and buffers out of the query, which is left as if
// nothing had been prepared. The text, the shape and the parameter values stay behind.
detail::Prepared Query::Impl::handOver()
{
    detail::Prepared p;
    p.stmt = std::exchange(stmt, nullptr);
    p.inMeta = std::exchange(inMeta, nullptr);
    p.outMeta = std::exchange(outMeta, nullptr);
    p.stmtType = stmtType;
    p.in = std::move(in);
    p.out = std::move(out);
    p.outIndex = std::move(outIndex);
    // Both lengths are read before the buffers are moved away, since takeOver() later compares
    // them with the sizes of the buffers it gets.
    p.inLength = unsigned(inBuf.size());
    p.outLength = unsigned(outBuf.size());
    p.inBuf = std::move(inBuf);
    p.outBuf = std::move(outBuf);
    inBuf.clear();
    outBuf.clear();
    in.clear();
    out.clear();
    outIndex.clear();
    return p;
}

// The reverse of handOver(), used for a statement from the cache as well as for one just prepared.
// It overwrites the handles without releasing them, so the query must hold none when it is called.
// The caller sets the generation.
void Query::Impl::takeOver(detail::Prepared&& p)
{
    stmt = std::exchange(p.stmt, nullptr);
    inMeta = std::exchange(p.inMeta, nullptr);
    outMeta = std::exchange(p.outMeta, nullptr);
    stmtType = p.stmtType;
    in = std::move(p.in);
    out = std::move(p.out);
    outIndex = std::move(p.outIndex);
    // A buffer that comes back with a size other than its recorded length is allocated anew,
    // filled with zeros.
    if (p.inBuf.size() == p.inLength) inBuf = std::move(p.inBuf);
    else inBuf.assign(p.inLength, 0);
    // A row not fetched yet reads as it did from a statement prepared afresh,
    // not as the last query of the text left it (zeroed when first read).
    if (p.outBuf.size() == p.outLength) {
        outBuf = std::move(p.outBuf);
        outStale = !outBuf.empty();
    } else {
        outBuf.assign(p.outLength, 0);
        outStale = false;
    }
}

std::vector<Query::Impl::Column> Query::Impl::describe(IMessageMetadata* meta, fb::Status& st)
{
    std::vector<Column> cols;
    unsigned n = meta->getCount(&st);
    cols.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        Column c;
        const char* alias = meta->getAlias(&st, i);
        // A column without an alias goes by its field name. The name is kept in upper case, the
        // form in which outIndex holds it.
        c.name = QString::fromUtf8(alias && *alias ? alias : meta->getField(&st, i)).toUpper();
        // The lowest bit of a Firebird type code only says that the column may be null. It is
        // masked off so that the type compares equal either way: 497 and 496 both become 496,
        // SQL_LONG.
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

// ---------------------------------------------------------------- Query

Query::Query(Transaction& tr) : d_(std::make_unique<Impl>()), tr_(&tr)
{
    // No text yet: no parameters.
    static const std::shared_ptr<const detail::SqlShape> bezTextu = std::make_shared<const detail::SqlShape>();
    // One empty shape is shared by the queries that have no text yet, so ExecQuery() can read the
    // shape's clockParams without testing the pointer.
    d_->shape = bezTextu;
}

Query::Query(Transaction& tr, const QString& sql) : Query(tr) { setSql(sql); }

Query::~Query() { d_->releaseHandles(); }

void Query::setSql(const QString& sql)
{
    // This must come before the text and shape change: the old statement is given to the cache
    // under the text it was prepared from.
    d_->releaseHandles();
    sql_ = sql;
    std::shared_ptr<const detail::SqlShape> p = detail::shapeOf(sql);
    d_->text = p->text;
    d_->shape = p;
    // One value for each distinct name, however many places it fills: "A = :X or B = :X" has two
    // places in names but a single Param.
    d_->params.assign(size_t(p->paramIndex.size()), Param());
    d_->paramMemo.reset(d_->params.size());
    // handOver() has already emptied these if there was a statement. They can still describe an
    // old one when prepare() dropped dead handles after a reconnect and then failed.
    d_->in.clear();
    d_->out.clear();
    d_->outIndex.clear();
    d_->fieldMemo.reset(0);
    eof_ = true;
    fetched_ = 0;
    rowsAffected_ = 0;
}

// A statement from before a reconnect does not count as prepared, even though its handles are
// still held.
bool Query::prepared() const
{
    return d_->stmt && d_->generation == database().generation();
}

namespace {
std::atomic<uint64_t> g_pripraveno{0};
thread_local uint64_t t_pripraveno = 0;
std::atomic<bool> g_zaznamenat{false};
// Guards the lists, the set of texts and the two thread ids below. The flags are atomic so that a
// query can test them without taking the lock while nothing is recorded.
std::mutex g_zaznamZamek;
std::vector<PreparedText> g_zaznam;
std::atomic<bool> g_zaznamenatBeh{false};
std::thread::id g_vlaknoBehu;
std::vector<PreparedText> g_behy;
std::atomic<bool> g_zaznamenatPouziti{false};
std::thread::id g_vlaknoPouziti;
std::vector<UsedText> g_pouzite;
QHash<const Database*, QSet<QByteArray>> g_pouziteTexty;

// Texts are told apart per database: one text used in two databases gives two entries. The
// database is held as a plain pointer, so an entry does not keep the object alive.
void zaznamenejPouziti(const Database* db, const QByteArray& text)
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    if (std::this_thread::get_id() != g_vlaknoPouziti) return;
    QSet<QByteArray>& texty = g_pouziteTexty[db];
    if (texty.contains(text)) return;
    texty.insert(text);
    g_pouzite.push_back({db, text});
}
}

void recordUsed(bool on)
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    // Recording follows the thread that called last. Switching on again keeps what is already
    // there; only switching off clears it.
    g_vlaknoPouziti = std::this_thread::get_id();
    g_zaznamenatPouziti = on;
    if (!on) {
        g_pouzite.clear();
        g_pouziteTexty.clear();
    }
}

std::vector<UsedText> usedTexts()
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    return g_pouzite;
}

uint64_t Database::preparedCount() { return g_pripraveno.load(); }
uint64_t Database::preparedCountOfThisThread() { return t_pripraveno; }

void recordPrepared(bool on)
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    g_zaznamenat = on;
    if (!on) g_zaznam.clear();
}

std::vector<PreparedText> preparedTexts()
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    return g_zaznam;
}

void recordExecuted(bool on)
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    g_vlaknoBehu = std::this_thread::get_id();
    g_zaznamenatBeh = on;
    if (!on) g_behy.clear();
}

std::vector<PreparedText> executedTexts()
{
    std::lock_guard<std::mutex> z(g_zaznamZamek);
    return g_behy;
}

// Read only when the handles are released, so it may be set before or after prepare(). A new text
// does not reset it.
void Query::setKept(bool kept) { d_->kept = kept; }

// Leaves the query with a statement of the current attachment, taken from the cache if it has one
// of this text, otherwise prepared by the server. It does nothing when the present one is still
// good, so calling it before each run is cheap.
void Query::prepare()
{
    if (prepared()) return;
    if (g_zaznamenatPouziti.load(std::memory_order_relaxed)) zaznamenejPouziti(&database(), d_->text);
    if (d_->stmt) {
        // The attachment was replaced: the old handles are dead.
        if (d_->rs) { d_->rs->release(); d_->rs = nullptr; }
        // Only release() is used here, which drops the reference, whereas close() would turn to an
        // attachment that no longer exists.
        d_->stmt->release(); d_->stmt = nullptr;
        if (d_->inMeta) { d_->inMeta->release(); d_->inMeta = nullptr; }
        if (d_->outMeta) { d_->outMeta->release(); d_->outMeta = nullptr; }
    }
    if (!database().connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902, 0, sql_);
    const std::shared_ptr<detail::StatementCache>& cache = database().statementCache();
    // Remembered so that releaseHandles() can hand the statement back. The error paths below reset
    // it, so a statement that failed here is never kept.
    d_->cache = cache;
    detail::Prepared kept;
    if (cache->take(d_->text, d_->shape ? d_->shape->textHash : detail::StatementCache::hashOf(d_->text),
                    database().generation(), kept)) {
        // No transaction is started on this path, which is why ExecQuery() checks for an active
        // one again after prepare().
        d_->takeOver(std::move(kept));
        d_->generation = database().generation();
        d_->fieldMemo.reset(d_->out.size());
        return;
    }
    if (!tr_->active()) tr_->start();
    try {
        d_->takeOver(detail::prepareText(database().handle(), tr_->handle(), d_->text, database().databaseName(),
                                         d_->st));
        d_->generation = database().generation();
        // takeOver() marks any non-empty row buffer as stale, but this one has just been filled
        // with zeros.
        d_->outStale = false;
    } catch (const FbException& e) {
        d_->cache.reset();
        DbError err = fb::toDbError(e, sql_);
        database().reportError(err);
        throw err;
    }
    // The server's count of input columns is compared with the places, not with the distinct
    // names: ":X" written twice must give two.
    if (qsizetype(d_->in.size()) != d_->shape->names.size()) {
        d_->cache.reset();
        d_->releaseHandles();
        throw DbError(QStringLiteral("Počet parametrů dotazu nesouhlasí"), -804, 0, sql_);
    }
    d_->fieldMemo.reset(d_->out.size());
}

detail::Prepared detail::prepareText(IAttachment* att, ITransaction* tra, const QByteArray& text,
                                     const QString& database, fb::Status& st)
{
    // Counted before the server is called, so a text it refuses counts too, while a statement
    // taken from the cache does not.
    g_pripraveno.fetch_add(1, std::memory_order_relaxed);
    ++t_pripraveno;
    if (g_zaznamenat.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> z(g_zaznamZamek);
        g_zaznam.push_back({database, text});
    }
    Prepared p;
    try {
        // With the metadata prefetched, the questions about type and columns below are answered
        // without further trips to the server.
        p.stmt = att->prepare(&st, tra, unsigned(text.size()), text.constData(), SQL_DIALECT_V6,
                              IStatement::PREPARE_PREFETCH_METADATA);
        p.stmtType = p.stmt->getType(&st);
        // A statement without parameters is run without an input message:
        // asking the engine to describe the empty one builds a metadata
        // object all the same (about a seventh of preparing a small query).
        // Each parameter is a '?' of the text the server gets; a '?' in a
        // literal only makes it ask.
        const bool bezParametru = !text.contains('?');
        // inMeta stays null in this case; ExecQuery() passes that null on to the engine as "no
        // input message".
        p.inMeta = bezParametru ? nullptr : p.stmt->getInputMetadata(&st);
        p.outMeta = p.stmt->getOutputMetadata(&st);
        if (!bezParametru) p.in = Query::Impl::describe(p.inMeta, st);
        p.out = Query::Impl::describe(p.outMeta, st);
        p.inLength = bezParametru ? 0u : p.inMeta->getMessageLength(&st);
        p.outLength = p.outMeta->getMessageLength(&st);
        p.inBuf.assign(p.inLength, 0);
        p.outBuf.assign(p.outLength, 0);
    } catch (const FbException&) {
        // Whatever was obtained before the failure is freed here, since the caller never receives
        // it.
        p.free();
        throw;
    }
    // Inserted from the last column to the first, because a later insert replaces an earlier one:
    // for ID, NAME, ID the name ID ends up at 0, the first column that bears it.
    for (int i = int(p.out.size()) - 1; i >= 0; --i) p.outIndex.insert(p.out[i].name, i);
    return p;
}

// Runs the statement with the present parameter values. It may be called repeatedly: an open
// cursor is closed and the counters start again from zero, while the statement stays prepared.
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
    if (g_zaznamenatBeh.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> z(g_zaznamZamek);
        // Noted before the run, so a run that fails is listed as well.
        if (std::this_thread::get_id() == g_vlaknoBehu) g_behy.push_back({database().databaseName(), d_->text});
    }
    // Taken before bindParams() writes the values, so the buffer must not be resized between here
    // and the call that uses it.
    unsigned char* buf = d_->inBuf.data();
    if (d_->stmtType == isc_info_sql_stmt_ddl) {
        // Kept statements hold metadata locks that the change would run into.
        detail::StatementCache::clearAll();
        tr_->noteMetadataChange();
    }
    if (!d_->shape->clockParams.empty()) {
        // One reading of the clock serves all of the statement's places, so its date and time
        // agree even when it runs around midnight. It is read anew at each run.
        const QDateTime ted = programtime::now();
        for (const auto& [i, druh] : d_->shape->clockParams) {
            Param& p = d_->params[size_t(i)];
            if (druh == 1) p.setDate(ted.date());
            else if (druh == 2) p.setDateTime(ted);
            else p.setTime(ted.time());
        }
    }
    try {
        // Inside the try, so that an engine error while binding is reported and rethrown as
        // DbError like one from the run itself.
        d_->bindParams(*tr_, sql_);
        // Without output columns the engine gets neither output metadata nor a row buffer.
        IMessageMetadata* om = d_->out.empty() ? nullptr : d_->outMeta;
        // Rows locked, or a block that may write whatever it returns.
        if (d_->stmtType == isc_info_sql_stmt_select_for_upd
            || (d_->shape && d_->shape->executeBlock))
            detail::noteWrite(*tr_);
        if (d_->stmtType == isc_info_sql_stmt_select || d_->stmtType == isc_info_sql_stmt_select_for_upd) {
            d_->rs = d_->stmt->openCursor(&st, tr_->handle(), d_->inMeta, buf, d_->outMeta, 0);
            eof_ = false;
            // Moves to the first row; with an empty result it sets eof_ and closes the cursor at
            // once.
            Next();
        } else {
            // A savepoint set, released or returned to changes no data: what
            // ran under it is noted by its own statements.
            if (d_->stmtType != isc_info_sql_stmt_savepoint) detail::noteWrite(*tr_);
            d_->stmt->execute(&st, tr_->handle(), d_->inMeta, buf, om, om ? d_->outBuf.data() : nullptr);
            if (om) d_->outStale = false;
            // The count is not fetched here, only marked as available; RowsAffected() asks for it
            // when somebody wants it.
            d_->countPending = true;
            d_->countGeneration = d_->generation;
            // EXECUTE PROCEDURE and RETURNING give one row.
            eof_ = om == nullptr;
            // The single row is already in outBuf and there is no cursor. After an INSERT with
            // RETURNING, Eof() is therefore false until the first Next().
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
    // Also the way past the single row of a statement run without a cursor.
    if (!d_->rs) { eof_ = true; return; }
    fb::Status& st = d_->st;
    try {
        if (d_->rs->fetchNext(&st, d_->outBuf.data()) == IStatus::RESULT_OK) {
            d_->outStale = false;
            ++fetched_;
            eof_ = false;
        } else {
            eof_ = true;
            // The cursor is closed as soon as the rows run out, without waiting for Close().
            // Further calls then end at the first line.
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

// Ends only the reading of rows. The statement, the parameter values and a row count not asked for
// yet all remain, so ExecQuery() can follow directly.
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
    // After the first answer, or after a SELECT, the stored number is returned without asking the
    // server; for a SELECT it is 0.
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
    // Cleared only after success, so a call that failed asks again next time.
    d_->countPending = false;
    return rowsAffected_;
}

// Either a cursor is open, or the one row of a statement run without a cursor has not been passed
// yet.
bool Query::isOpen() const { return d_->rs != nullptr || (!eof_ && !d_->out.empty()); }

// The name is compared as given, so one in lower case does not find a table created without
// quotes; columnExists() converts its names itself.
bool tableExists(Transaction& t, const QString& name)
{
    Query q(t, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :N"));
    q.ParamByName(QStringLiteral("N")).setString(name);
    q.ExecQuery();
    return !q.Eof();
}

namespace {
std::atomic<uint64_t> g_sondySloupcu{0};

// The name is put into the statement text unquoted, so only ASCII letters, digits, "_" and "$"
// pass, with a letter first and at most 63 characters: "DOC$1" passes, "1DOC" and "MY DOC" do not.
bool prosteJmeno(const QString& jmeno)
{
    if (jmeno.isEmpty() || jmeno.size() > 63 || !jmeno.at(0).isLetter()) return false;
    for (QChar c : jmeno)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'$') || c.unicode() > 0x7f) return false;
    return true;
}
} // namespace

uint64_t columnProbeCount() { return g_sondySloupcu.load(); }

// Gives the column names in the table's order, from the cache when it knows them for this
// attachment. A table the server does not know makes prepare() throw, and nothing is then kept.
QStringList tableColumns(Transaction& t, const QString& table)
{
    const QString jmeno = table.trimmed().toUpper();
    if (!prosteJmeno(jmeno)) throw DbError(QStringLiteral("Neplatný název tabulky: %1").arg(table), -104);
    Database& db = t.database();
    if (!db.connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902);
    const std::shared_ptr<detail::StatementCache>& cache = db.statementCache();
    const unsigned generace = db.generation();
    QStringList sloupce;
    if (cache->columns(jmeno, generace, sloupce)) return sloupce;
    g_sondySloupcu.fetch_add(1, std::memory_order_relaxed);
    // The statement is prepared but never run: the names come from the description of its output,
    // so no row is read.
    Query q(t, QStringLiteral("SELECT FIRST 0 * FROM ") + jmeno);
    // Asked once: its statement would only hold the table's metadata.
    q.setKept(false);
    q.prepare();
    sloupce.reserve(q.fieldCount());
    for (int i = 0; i < q.fieldCount(); ++i) sloupce << q.fieldName(i).toUpper();
    q.Close();
    // Stored under the generation read at the start, so the list counts for the attachment it was
    // asked of.
    cache->keepColumns(jmeno, generace, sloupce);
    return sloupce;
}

bool columnExists(Transaction& t, const QString& table, const QString& column)
{
    Query q(t, QStringLiteral("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :F"));
    q.ParamByName(QStringLiteral("T")).setString(table.toUpper());
    q.ParamByName(QStringLiteral("F")).setString(column.toUpper());
    q.ExecQuery();
    return !q.Eof();
}

} // namespace db
