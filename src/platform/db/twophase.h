#pragma once
// Committing the work of two transactions of two databases as one: either both
// commit or neither does; and finishing the transactions that a writer ended
// between the two phases left in limbo.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>
#include "platform/db/database.h"

namespace db {

// Two-phase commit: both transactions are prepared (each database makes the
// work durable and checks what a commit checks, its commit triggers included);
// when either preparation fails, both are rolled back and the error is raised.
// Only when both are prepared are they committed. A commit that fails after
// both were prepared (the connection lost at that very moment) leaves that
// transaction in limbo for the database's recovery, never half applied; the
// error is raised. A transaction that is not active takes no part: the other
// one is then committed alone.
// Each prepare carries a description naming both databases and the
// transaction's number in each, so that a transaction left in limbo by a
// writer that ended between the phases can be finished consistently later
// (finishLimbo below; `gfix -two_phase` reads the same description).
void commitTwoPhase(Transaction& first, Transaction& second);

// One database of a two-phase commit: its connection string ("server:path",
// or the bare path for the embedded engine) and the transaction's number there.
struct TwoPhasePart {
    QString database;
    qint64 transaction = 0;
    bool operator==(const TwoPhasePart&) const = default;
};
// The description of a prepared transaction: a version byte, then for each
// database the host, the database and the transaction number, each item a
// tag byte, a length byte and the value (the number in little-endian order).
QByteArray describeTwoPhase(const std::vector<TwoPhasePart>& parts);
// The first phase of one transaction alone, with the given description (none
// when empty), for tools that finish a commit by hand and for tests that set
// up what a writer of another program left behind.
void prepareTwoPhase(Transaction& t, const QByteArray& description);
// The parts a description names; empty for a description that is not one.
std::vector<TwoPhasePart> readTwoPhaseDescription(const QByteArray& description);

// The moments of a two-phase commit at which a test ends the writing process,
// as a writer killed there would end, leaving its transactions in limbo.
enum class TwoPhaseStep { BothPrepared, FirstCommitted };
void setTwoPhaseTestHook(std::function<void(TwoPhaseStep)> hook);

// A prepared transaction whose program is gone: neither committed nor rolled
// back, it holds its records stuck until it is finished.
struct LimboTransaction {
    qint64 transaction = 0;
    std::vector<TwoPhasePart> parts;   // from its description; empty when it has none of ours
};
// The database's transactions in limbo. A prepared transaction of a program
// still running (between its two phases at this moment) is not listed.
// The list is the database's transaction inventory (the attachment's
// information on limbo, the list `gfix -list` reads too), not the system table
// of descriptions, whose index can miss the row of a writer killed inside its
// commit; descriptions are read from that table without its index.
std::vector<LimboTransaction> limboTransactions(Database& d);
// The description of a prepared transaction in `other` that names the
// transaction `transaction` of the database `database`: the parts of the
// commit it belonged to; empty when `other` holds none (its side committed,
// which removes the description, or it never took part).
std::vector<TwoPhasePart> findTwoPhasePartner(Database& other, const QString& database, qint64 transaction);

enum class LimboFate { InLimbo, Committed, NotCommitted };
// What became of a transaction of the database: still in limbo, committed, or
// anything else (rolled back, never started, ended by a crash before its prepare).
LimboFate transactionFate(Database& d, qint64 transaction);
// Commits or rolls back a transaction of the database that is in limbo.
void finishLimbo(Database& d, qint64 transaction, bool commit);

} // namespace db
