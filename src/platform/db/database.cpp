#include "platform/db/database.h"
#include "platform/db/localzone.h"
#include "platform/db/fbapi.h"
#include "platform/db/query_p.h"
#include "platform/db/sharedreads.h"
#include "platform/programtime.h"
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <atomic>
#include <ibase.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace Firebird;

namespace db {

// ---------------------------------------------------------------- shared reads

namespace {

// One engine transaction kept for each mode (read-write, read-only): the
// start-up reads in both, and a read-only one waiting for its next start must
// not keep a read-write one from being kept, nor the other way round.
struct Kept {
    ITransaction* tra[2] = {nullptr, nullptr};
    int scopes = 0;
    std::thread::id thread;   // the thread of the scopes: only its transactions share
};

std::mutex& sharedMutex()
{
    static std::mutex m;
    return m;
}

// The shared reads of each database with a scope, and the transactions that wrote.
std::unordered_map<const Database*, Kept>& kept()
{
    static std::unordered_map<const Database*, Kept> k;
    return k;
}

std::unordered_set<const Transaction*>& wrote()
{
    static std::unordered_set<const Transaction*> w;
    return w;
}

void forgetWrite(const Transaction* t)
{
    std::lock_guard<std::mutex> l(sharedMutex());
    wrote().erase(t);
}

void rollbackKept(ITransaction* t) noexcept
{
    if (!t) return;
    fb::Status st;
    try {
        t->rollback(&st);
    } catch (const FbException&) {
        t->release();
    }
}

void releaseParked(const Database* d) noexcept
{
    ITransaction* t[2] = {nullptr, nullptr};
    {
        std::lock_guard<std::mutex> l(sharedMutex());
        const auto it = kept().find(d);
        if (it == kept().end()) return;
        for (int m = 0; m < 2; ++m) t[m] = std::exchange(it->second.tra[m], nullptr);
    }
    for (ITransaction* k : t) rollbackKept(k);
}

void forgetDatabase(const Database* d) noexcept
{
    releaseParked(d);
    std::lock_guard<std::mutex> l(sharedMutex());
    kept().erase(d);
}

ITransaction* takeParked(const Database* d, int mode) noexcept
{
    std::lock_guard<std::mutex> l(sharedMutex());
    const auto it = kept().find(d);
    if (it == kept().end() || mode < 0 || mode > 1 || !it->second.tra[mode]
        || it->second.thread != std::this_thread::get_id())
        return nullptr;
    return std::exchange(it->second.tra[mode], nullptr);
}

// A transaction of a database with shared reads that has run only plain selects.
bool onlyReadShared(const Transaction& t)
{
    std::lock_guard<std::mutex> l(sharedMutex());
    const auto it = kept().find(&t.database());
    return it != kept().end() && it->second.scopes > 0 && it->second.thread == std::this_thread::get_id()
           && !wrote().contains(&t);
}

// Leaves the engine transaction of `t` to the database's next start of the
// same mode; false when it cannot be left (no shared reads, it wrote, the
// place is taken), nothing done then.
bool parkIfOnlyRead(const Transaction& t, int mode, ITransaction*& tra) noexcept
{
    if (!t.database().connected()) return false;
    std::lock_guard<std::mutex> l(sharedMutex());
    const auto it = kept().find(&t.database());
    if (it == kept().end() || it->second.scopes <= 0 || mode < 0 || mode > 1 || it->second.tra[mode] || wrote().contains(&t)
        || it->second.thread != std::this_thread::get_id())
        return false;
    it->second.tra[mode] = std::exchange(tra, nullptr);
    return true;
}

} // namespace

namespace detail {
void noteWrite(const Transaction& tr)
{
    // A short read holding a kept read-write engine transaction writes no
    // more than a read-only one would.
    if (tr.shortReadOverWrite())
        throw DbError(QStringLiteral("attempted update during read-only transaction"), -817);
    std::lock_guard<std::mutex> l(sharedMutex());
    wrote().insert(&tr);
}
} // namespace detail

SharedReads::SharedReads(Database& db) : db_(db)
{
    std::lock_guard<std::mutex> l(sharedMutex());
    Kept& k = kept()[&db_];
    if (k.scopes++ == 0) k.thread = std::this_thread::get_id();
}

SharedReads::~SharedReads()
{
    ITransaction* t[2] = {nullptr, nullptr};
    {
        std::lock_guard<std::mutex> l(sharedMutex());
        Kept& k = kept()[&db_];
        if (--k.scopes > 0) return;
        t[0] = k.tra[0];
        t[1] = k.tra[1];
        kept().erase(&db_);
    }
    for (ITransaction* k : t) rollbackKept(k);
}

QString Database::connectString(const QString& server, const QString& path)
{
    return server.isEmpty() ? path : server + QLatin1Char(':') + path;
}

Database::Database() : statements_(std::make_shared<detail::StatementCache>()) {}

Database::~Database()
{
    disconnect();
    forgetDatabase(this);
    // Queries that outlive the attachment find the cache gone and free their own statements.
    statements_.reset();
}

void Database::releaseStatements() noexcept { statements_->clear(); }

size_t Database::keptStatements() const { return statements_->idle(); }

namespace {

// The parameters block of an attachment or a new database.
IXpbBuilder* attachParameters(fb::Status& st, bool createNew, bool embedded, const QByteArray& user,
                              const QByteArray& password, const QByteArray& role, int pageSize)
{
    IXpbBuilder* dpb = fb::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    try {
        if (!user.isEmpty()) dpb->insertString(&st, isc_dpb_user_name, user.constData());
        if (!password.isEmpty()) dpb->insertString(&st, isc_dpb_password, password.constData());
        if (!role.isEmpty()) dpb->insertString(&st, isc_dpb_sql_role_name, role.constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        // The embedded engine alone for a local file: no detour through a server
        // that may not be running, and the file's own error comes back.
        if (embedded) dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        if (createNew) {
            dpb->insertInt(&st, isc_dpb_page_size, pageSize);
            dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1250");
        }
    } catch (...) {
        dpb->dispose();
        throw;
    }
    return dpb;
}

// A transaction's parameters: read committed, no waiting for locks, writing or only reading.
constexpr unsigned char kTpbWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_nowait, isc_tpb_read_committed,
                                       isc_tpb_rec_version};
constexpr unsigned char kTpbRead[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                      isc_tpb_rec_version};
static_assert(sizeof kTpbWrite == sizeof kTpbRead);

std::atomic<uint64_t> g_zahajeno{0};
// The same, of the calling thread alone.
thread_local uint64_t t_zahajeno = 0;

void zahajeno()
{
    g_zahajeno.fetch_add(1, std::memory_order_relaxed);
    ++t_zahajeno;
}

void detachQuietly(IAttachment* att) noexcept
{
    if (!att) return;
    try {
        fb::Status st;
        try {
            att->detach(&st);
        } catch (const FbException&) {
            att->release();
        }
    } catch (...) {
    }
}

// An attachment made ahead, its parameters and the thread making it.
struct Ahead {
    QString server, path, user, password;
    bool is(const QString& s, const QString& p, const QString& u, const QString& pw) const
    {
        return server == s && path == p && user == u && password == pw;
    }
    std::thread worker;
    IAttachment* att = nullptr;   // set by the worker; null when it failed
    // The statements asked for, prepared in it by the worker, with their texts.
    std::vector<std::pair<QByteArray, detail::Prepared>> prepared;

    // Frees the statements and detaches what nobody took.
    void drop() noexcept
    {
        for (auto& [text, p] : prepared) p.free();
        prepared.clear();
        detachQuietly(att);
        att = nullptr;
    }
};

struct AheadList {
    std::mutex m;
    std::vector<std::unique_ptr<Ahead>> list;
};

AheadList& aheadList()
{
    static AheadList a;
    return a;
}

// The attempt made ahead with these parameters, once it is over (null when
// none was made with them; its attachment null when it failed).
std::unique_ptr<Ahead> takeAhead(const QString& server, const QString& path, const QString& user,
                                 const QString& password)
{
    std::unique_ptr<Ahead> a;
    {
        AheadList& l = aheadList();
        std::lock_guard<std::mutex> g(l.m);
        if (l.list.empty()) return nullptr;
        const auto it = std::find_if(l.list.begin(), l.list.end(), [&](const std::unique_ptr<Ahead>& x) {
            return x->is(server, path, user, password);
        });
        if (it == l.list.end()) return nullptr;
        a = std::move(*it);
        l.list.erase(it);
    }
    if (a->worker.joinable()) a->worker.join();
    return a;
}

// Prepares the statements asked for in an attachment just made, in a
// transaction of its own; a text that does not prepare now is left to the
// query that runs it, which tells why.
void prepareAhead(IAttachment* att, const QString& database, const std::vector<QByteArray>& texts,
                  std::vector<std::pair<QByteArray, detail::Prepared>>& out) noexcept
{
    if (texts.empty()) return;
    try {
        fb::Status st;
        ITransaction* tra = att->startTransaction(&st, sizeof kTpbRead, kTpbRead);
        zahajeno();
        for (const QByteArray& text : texts) {
            try {
                out.emplace_back(text, detail::prepareText(att, tra, text, database, st));
            } catch (const FbException&) {
            }
        }
        try {
            tra->commit(&st);
        } catch (const FbException&) {
            tra->release();
        }
    } catch (...) {
    }
}

} // namespace

void attachAhead(const QString& server, const QString& path, const QString& user, const QString& password,
                 std::vector<QByteArray> statements)
{
    AheadList& l = aheadList();
    std::lock_guard<std::mutex> g(l.m);
    // One attempt per database: asked again while it runs or waits, it is
    // the same attempt.
    for (const std::unique_ptr<Ahead>& x : l.list)
        if (x->is(server, path, user, password)) return;
    auto a = std::make_unique<Ahead>();
    a->server = server;
    a->path = path;
    a->user = user;
    a->password = password;
    const QByteArray target = Database::connectString(server, path).toUtf8();
    const QByteArray u = user.toUtf8(), p = password.toUtf8();
    const bool embedded = server.isEmpty();
    Ahead* x = a.get();
    a->worker = std::thread([x, target, u, p, embedded, statements = std::move(statements)] {
        IAttachment* att = nullptr;
        try {
            fb::Status st;
            IXpbBuilder* dpb = nullptr;
            try {
                dpb = attachParameters(st, false, embedded, u, p, {}, 0);
                att = fb::provider()->attachDatabase(&st, target.constData(), dpb->getBufferLength(&st),
                                                      dpb->getBuffer(&st));
            } catch (...) {
                // The connect that comes for it attaches again and tells why.
                att = nullptr;
            }
            if (dpb) dpb->dispose();
        } catch (...) {
        }
        if (att) prepareAhead(att, QString::fromUtf8(target), statements, x->prepared);
        x->att = att;   // read only after the join
    });
    l.list.push_back(std::move(a));
}

void dropAttachedAhead() noexcept
{
    std::vector<std::unique_ptr<Ahead>> list;
    {
        AheadList& l = aheadList();
        std::lock_guard<std::mutex> g(l.m);
        list.swap(l.list);
    }
    for (const std::unique_ptr<Ahead>& a : list) {
        if (a->worker.joinable()) a->worker.join();
        a->drop();
    }
}

int attachedAheadPending()
{
    AheadList& l = aheadList();
    std::lock_guard<std::mutex> g(l.m);
    return int(l.list.size());
}

void Database::attach(bool createNew, const QString& server, const QString& path, const QString& user,
                      const QString& password, const QString& role, int pageSize)
{
    disconnect();
    // Remembered before the attempt, so a failure can name what it tried.
    server_ = server;
    path_ = path;
    user_ = user;
    if (!createNew && role.isEmpty()) {
        if (std::unique_ptr<Ahead> a = takeAhead(server, path, user, password); a && a->att) {
            att_ = std::exchange(a->att, nullptr);
            ++generation_;
            statements_->clear(generation_);
            // Each statement prepared ahead waits for the first query of its text.
            for (auto& [text, p] : a->prepared)
                statements_->give(text, detail::StatementCache::hashOf(text), generation_, std::move(p));
            a->prepared.clear();
            clockGeneration_.store(0, std::memory_order_relaxed);
            return;
        }
    }
    fb::Status st;
    IXpbBuilder* dpb = nullptr;
    try {
        dpb = attachParameters(st, createNew, server.isEmpty(), user.toUtf8(), password.toUtf8(), role.toUtf8(),
                               pageSize);
        QByteArray target = connectString(server, path).toUtf8();
        if (createNew)
            att_ = fb::provider()->createDatabase(&st, target.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        else
            att_ = fb::provider()->attachDatabase(&st, target.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
    } catch (const FbException& e) {
        if (dpb) dpb->dispose();
        att_ = nullptr;
        fb::raise(e);
    }
    ++generation_;
    statements_->clear(generation_);
    clockGeneration_.store(0, std::memory_order_relaxed);
}

// The triggers that stamp a row with its time take the program's clock as an
// offset of the server's, kept in the session (USER_SESSION KORVAN_POSUN_MS):
// renewed in the first transaction after the program's clock was set. The
// program on the machine's clock never sets it, and its triggers stamp the
// server's time as they always did.
void Database::keepClock(Firebird::ITransaction* tra) noexcept
{
    const uint64_t g = programtime::generation();
    if (!att_ || !tra || g == clockGeneration_.load(std::memory_order_relaxed)) return;
    clockGeneration_.store(g, std::memory_order_relaxed);
    const QByteArray sql = "EXECUTE BLOCK AS DECLARE X INTEGER; BEGIN X = RDB$SET_CONTEXT('USER_SESSION', "
                           "'KORVAN_POSUN_MS', '" + QByteArray::number(programtime::offsetMs()) + "'); END";
    try {
        fb::Status st;
        att_->execute(&st, tra, unsigned(sql.size()), sql.constData(), 3, nullptr, nullptr, nullptr, nullptr);
    } catch (const FbException&) {
        // A stamp on the server's own clock is what a session without it gets.
    }
}

void Database::connect(const QString& server, const QString& path, const QString& user,
                       const QString& password, const QString& role)
{
    attach(false, server, path, user, password, role, 0);
}

void Database::create(const QString& server, const QString& path, const QString& user,
                      const QString& password, int pageSize)
{
    attach(true, server, path, user, password, {}, pageSize);
    // Default collation for text columns created later without their own.
    // (The database character set is WIN1250; PXW_CSY is named per column in our DDL.)
}

void Database::disconnect() noexcept
{
    if (!att_) return;
    // The server refuses to detach with open transactions: end them first.
    for (Transaction* t : transactions_) t->rollbackQuietly();
    releaseParked(this);
    ++generation_;
    // Freed while the attachment still answers.
    statements_->clear(generation_);
    fb::Status st;
    try {
        att_->detach(&st);
    } catch (const FbException&) {
        // A broken attachment cannot detach cleanly; drop it.
    }
    att_->release();
    att_ = nullptr;
}

bool Database::connected() const { return att_ != nullptr; }

Transaction& Database::keptReads()
{
    if (!keptReads_) keptReads_ = std::make_unique<Transaction>(*this, Transaction::ReadOnly);
    if (!keptReads_->active()) keptReads_->start();
    return *keptReads_;
}

bool Database::ping()
{
    if (!att_) return false;
    fb::Status st;
    try {
        att_->ping(&st);
        return true;
    } catch (const FbException&) {
        return false;
    }
}

void Database::dropDatabase()
{
    if (!att_) return;
    releaseParked(this);
    statements_->clear(generation_ + 1);
    fb::Status st;
    try {
        att_->dropDatabase(&st);
    } catch (const FbException& e) {
        fb::raise(e);
    }
    att_->release();
    att_ = nullptr;
    ++generation_;
}

void Database::reportError(const DbError& e)
{
    if (!e.isConnectionLost() || !lostHandler_ || reportingLost_) return;
    reportingLost_ = true;
    try {
        lostHandler_(e);
    } catch (...) {
    }
    reportingLost_ = false;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db, Mode mode) : db_(db), mode_(mode)
{
    db_.transactions_.push_back(this);
}

Transaction::~Transaction()
{
    rollbackQuietly();
    forgetWrite(this);
    std::erase(db_.transactions_, this);
}

// One call of the engine on the transaction: its error is reported to the
// database (a lost connection reaches the handler) and thrown.
template <class Volani>
void Transaction::volej(Volani&& volani)
{
    fb::Status st;
    try {
        volani(st);
    } catch (const FbException& e) {
        DbError err = fb::toDbError(e);
        db_.reportError(err);
        throw err;
    }
}

uint64_t Database::startedTransactionCount() { return g_zahajeno.load(); }
uint64_t Database::startedTransactionCountOfThisThread() { return t_zahajeno; }

void Transaction::start()
{
    if (tra_) throw DbError(QStringLiteral("Transakce již běží"));
    metadataChanged_ = false;
    if (!db_.connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902);
    const unsigned char* tpb = mode_ == ReadWrite ? kTpbWrite : kTpbRead;
    forgetWrite(this);
    engineMode_ = mode_ == ReadWrite ? 0 : 1;
    if (mode_ == ShortRead && (tra_ = takeParked(&db_, 0))) {
        engineMode_ = 0;
    } else if (!(tra_ = takeParked(&db_, engineMode_))) {
        volej([&](fb::Status& st) { tra_ = db_.handle()->startTransaction(&st, sizeof kTpbWrite, tpb); });
        zahajeno();
    }
    db_.keepClock(tra_);
}

void Transaction::beforeCommit()
{
    if (!metadataChanged_) return;
    metadataChanged_ = false;
    detail::StatementCache::clearAll();
}

int64_t Transaction::id()
{
    if (!tra_) return 0;
    const unsigned char items[] = {isc_info_tra_id, isc_info_end};
    unsigned char buf[32] = {};
    volej([&](fb::Status& st) { tra_->getInfo(&st, sizeof items, items, sizeof buf, buf); });
    if (buf[0] != isc_info_tra_id) return 0;
    // Little-endian length and value, as every info item comes.
    const int len = buf[1] | (buf[2] << 8);
    int64_t v = 0;
    for (int i = std::min(len, 8) - 1; i >= 0; --i) v = (v << 8) | buf[3 + i];
    return v;
}

void Transaction::commit()
{
    if (!tra_) return;
    if (parkIfOnlyRead(*this, engineMode_, tra_)) return;
    beforeCommit();
    volej([&](fb::Status& st) { tra_->commit(&st); });
    tra_ = nullptr;   // commit releases the interface on success
}

void Transaction::commitRetaining()
{
    if (!tra_) return;
    // Nothing to make durable, and the reads go on in the same transaction.
    if (onlyReadShared(*this)) return;
    beforeCommit();
    volej([&](fb::Status& st) { tra_->commitRetaining(&st); });
    zahajeno();
}

void Transaction::rollback()
{
    if (!tra_) return;
    if (parkIfOnlyRead(*this, engineMode_, tra_)) return;
    volej([&](fb::Status& st) { tra_->rollback(&st); });
    tra_ = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!tra_) return;
    if (onlyReadShared(*this)) return;
    volej([&](fb::Status& st) { tra_->rollbackRetaining(&st); });
    zahajeno();
}

void Transaction::prepare()
{
    if (!tra_) throw DbError(QStringLiteral("Transakce neběží"));
    beforeCommit();
    volej([&](fb::Status& st) { tra_->prepare(&st, 0, nullptr); });
}

void Transaction::rollbackQuietly() noexcept
{
    if (!tra_) return;
    if (parkIfOnlyRead(*this, engineMode_, tra_)) return;
    fb::Status st;
    try {
        tra_->rollback(&st);
        tra_ = nullptr;
    } catch (const FbException&) {
        // The attachment is gone: the server has ended the transaction already.
        tra_->release();
        tra_ = nullptr;
    }
}

void Transaction::restart()
{
    rollbackQuietly();
    start();
}

// ---------------------------------------------------------------- TransactionGuard

TransactionGuard::TransactionGuard(Transaction& tr, Start start) : tr_(tr)
{
    if (start == Fresh) tr_.restart();
    else if (!tr_.active()) tr_.start();
}

TransactionGuard::~TransactionGuard()
{
    if (!done_) tr_.rollbackQuietly();
}

void TransactionGuard::commit()
{
    tr_.commit();
    done_ = true;
}

void TransactionGuard::commitRetaining()
{
    tr_.commitRetaining();
    done_ = true;
}

namespace {

// The same file's bytes: a zone named by its name must carry the very rules of
// /etc/localtime.
bool sameZoneFile(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    return fa.readAll() == fb.readAll();
}

} // namespace

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ")) return;
    const QString localtime = QStringLiteral("/etc/localtime");
    const QString zoneDir = QStringLiteral("/usr/share/zoneinfo/");
    const QFileInfo link(localtime);
    if (!link.exists()) {
        // Without the file the C library and Qt both take UTC.
        qputenv("TZ", "UTC");
        return;
    }
    QString name;
    const QString target = link.canonicalFilePath();
    const int at = target.indexOf(QStringLiteral("/zoneinfo/"));
    if (at >= 0) name = target.mid(at + 10);
    if (name.isEmpty()) {
        QFile f(QStringLiteral("/etc/timezone"));
        if (f.open(QIODevice::ReadOnly)) name = QString::fromUtf8(f.readLine()).trimmed();
    }
    if (name.isEmpty() || name.contains(QStringLiteral("..")) || name.startsWith(QLatin1Char('/'))) return;
    if (!sameZoneFile(zoneDir + name, localtime)) return;
    qputenv("TZ", QFile::encodeName(name));
}

} // namespace db
