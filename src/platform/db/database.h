#pragma once
#include <atomic>
// Attachments and transactions over Firebird's own interface. An empty server
// name opens the file with the embedded engine; any other name goes through the
// Firebird server named ("server:path").
#include <memory>
#include <vector>
#include <functional>
#include <QByteArray>
#include <QString>
#include "platform/db/dberror.h"

namespace Firebird { class IAttachment; class ITransaction; }

namespace db {

class Transaction;
namespace detail { class StatementCache; }

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The connection string as the rest of the program shows it: "server:path",
    // or the bare path for the embedded engine.
    static QString connectString(const QString& server, const QString& path);

    void connect(const QString& server, const QString& path, const QString& user,
                 const QString& password, const QString& role = {});
    // Creates a new empty database (dialect 3, WIN1250, collation PXW_CSY) and stays attached.
    void create(const QString& server, const QString& path, const QString& user,
                const QString& password, int pageSize = 8192);
    void disconnect() noexcept;
    bool connected() const;
    // True when the attachment still answers the server.
    bool ping();
    void dropDatabase();

    const QString& server() const { return server_; }
    const QString& path() const { return path_; }
    QString databaseName() const { return connectString(server_, path_); }
    const QString& user() const { return user_; }

    Firebird::IAttachment* handle() const { return att_; }
    // Changes with every connect and disconnect: prepared statements of an older
    // generation are dead.
    unsigned generation() const { return generation_; }

    // Statements prepared in this attachment are kept by their text and reused
    // by every query of the same text. Frees those not in use now: before
    // anything outside our queries changes the database's metadata (a restore,
    // a script run by another program). Statements that change metadata, a
    // disconnect and a drop free them themselves.
    void releaseStatements() noexcept;
    // Idle statements kept now (for tests and benchmarks).
    size_t keptStatements() const;
    const std::shared_ptr<detail::StatementCache>& statementCache() const { return statements_; }
    // Statements this process has had the server prepare so far (for benchmarks).
    static uint64_t preparedCount();
    // The same, prepared by the calling thread (attachments made ahead left out).
    static uint64_t preparedCountOfThisThread();
    // Transactions started in this process on any database, a retaining
    // commit or rollback counting as one too: each rewrites the header page,
    // a synchronous write when forced writes are on (for benchmarks).
    static uint64_t startedTransactionCount();
    // The same, started by the calling thread (a book's background reader
    // and the like left out).
    static uint64_t startedTransactionCountOfThisThread();

    // A read-only transaction the attachment keeps for short reads that need
    // none of their own (the definitions a book reads as it opens): started
    // when first asked for, ended by a disconnect. A read-only read-committed
    // transaction holds back no garbage collection, and each statement in it
    // sees what is committed when it runs, as in one started for the read;
    // only the start of one, a synchronous write of the database's header
    // with forced writes, is saved.
    Transaction& keptReads();

    // Called when a statement finds the attachment gone (the error is still
    // raised to the caller); the owner decides how to reconnect.
    void setLostHandler(std::function<void(const DbError&)> h) { lostHandler_ = std::move(h); }
    void reportError(const DbError& e);

private:
    friend class Transaction;
    void attach(bool createNew, const QString& server, const QString& path, const QString& user,
                const QString& password, const QString& role, int pageSize);
    Firebird::IAttachment* att_ = nullptr;
    QString server_, path_, user_;
    unsigned generation_ = 0;
    void keepClock(Firebird::ITransaction* tra) noexcept;
    // The setting of the program's clock the session holds (programtime::generation).
    std::atomic<uint64_t> clockGeneration_{0};
    std::vector<Transaction*> transactions_;
    std::shared_ptr<detail::StatementCache> statements_;
    std::function<void(const DbError&)> lostHandler_;
    bool reportingLost_ = false;
    // Last: it leaves the registry of transactions before that goes.
    std::unique_ptr<Transaction> keptReads_;
};

// Attaching ahead: a database the program will attach soon is attached on a
// thread of its own while the program goes on with other work. The next
// connect() of any Database with the same server, path, user and password
// and no role waits for that attempt and takes its attachment over instead of
// attaching; an attempt that failed is forgotten, and the connect() attaches
// as it would have, with the same error. `statements` (texts as the server
// gets them, see Query) are prepared in the attachment on the same thread once
// it is made; the connect() that takes it keeps each for the first query of
// its text, as if that text had run before. One that does not prepare is left
// to its query. Asked again for the same database before it is taken,
// attachAhead() leaves the attempt under way as it is. dropAttachedAhead()
// waits for the attempts and detaches what nobody took.
void attachAhead(const QString& server, const QString& path, const QString& user, const QString& password,
                 std::vector<QByteArray> statements = {});
void dropAttachedAhead() noexcept;
// How many attachments made ahead wait to be taken (for tests).
int attachedAheadPending();

class Transaction {
public:
    // ShortRead: a read-only use that ends soon (a look-up, not a list kept
    // open). Within shared reads it may take over a kept read-write engine
    // transaction that has only read, saving the start of one of its own;
    // a statement that would change data through it is refused as in a
    // read-only one. Elsewhere it is ReadOnly.
    enum Mode { ReadWrite, ReadOnly, ShortRead };
    explicit Transaction(Database& db, Mode mode = ReadWrite);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // write, nowait, rec_version, read_committed (read-only for ReadOnly).
    void start();
    bool active() const { return tra_ != nullptr; }
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    // The first phase of a two-phase commit: the work is made durable and the
    // transaction can no longer fail to commit; commit() or rollback() ends it.
    // See platform/db/twophase.h.
    void prepare();
    // Rolls back when active, ends the transaction quietly (no error escapes).
    void rollbackQuietly() noexcept;
    // Rolls back quietly when active and starts again: the work done so far is
    // discarded and the transaction runs on afresh. Throws as start() does.
    void restart();

    Database& database() const { return db_; }
    // A short read running on a read-write engine transaction.
    bool shortReadOverWrite() const { return mode_ == ShortRead && tra_ && engineMode_ == 0; }
    Firebird::ITransaction* handle() const { return tra_; }
    // The number the server gave the running transaction (0 when none runs):
    // it tells whether a transaction is still the one that was started.
    int64_t id();
    // A statement of this transaction changed metadata: the kept statements of
    // every attachment are freed again before it commits, so that none prepared
    // meanwhile holds the old metadata.
    void noteMetadataChange() { metadataChanged_ = true; }

private:
    template <class Volani> void volej(Volani&& volani);
    void beforeCommit();
    Database& db_;
    Mode mode_;
    int engineMode_ = 0;   // the slot of the engine transaction held: 0 read-write, 1 read-only
    Firebird::ITransaction* tra_ = nullptr;
    bool metadataChanged_ = false;
};

// Starts the transaction when it is not active (Fresh: starts it anew, dropping
// whatever it held); rolls it back on leaving the scope unless commit() was
// called — also when an exception leaves it.
class TransactionGuard {
public:
    enum Start { IfInactive, Fresh };
    explicit TransactionGuard(Transaction& tr, Start start = IfInactive);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit();
    void commitRetaining();
private:
    Transaction& tr_;
    bool done_ = false;
};

} // namespace db
