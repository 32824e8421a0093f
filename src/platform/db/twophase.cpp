#include "platform/db/twophase.h"
#include "platform/db/fbapi.h"
#include "platform/db/query.h"
#include <QFileInfo>
#include <QSysInfo>
#include <ibase.h>
#include <map>
#include <set>

using namespace Firebird;

namespace db {

namespace {

// The items of a description, as the server's own tools read them.
enum : unsigned char { TdrVersion = 1, TdrHostSite = 1, TdrDatabasePath = 2, TdrTransactionId = 3 };

std::function<void(TwoPhaseStep)>& testHook()
{
    static std::function<void(TwoPhaseStep)> hook;
    return hook;
}

void step(TwoPhaseStep s)
{
    if (testHook()) testHook()(s);
}

void addItem(QByteArray& out, unsigned char tag, const QByteArray& value)
{
    out += char(tag);
    out += char(value.size());
    out += value;
}

// The first phase with the description of both databases.
void prepareDescribed(Transaction& t, const QByteArray& description)
{
    if (!t.handle()) throw DbError(QStringLiteral("Transakce neběží"));
    fb::Status st;
    try {
        t.handle()->prepare(&st, unsigned(description.size()),
                            reinterpret_cast<const unsigned char*>(description.constData()));
    } catch (const FbException& e) {
        DbError err = fb::toDbError(e);
        t.database().reportError(err);
        throw err;
    }
}

QByteArray numberBytes(qint64 n)
{
    const int len = n > 0x7fffffffLL ? 8 : 4;
    QByteArray b(len, '\0');
    for (int i = 0; i < len; ++i) b[i] = char((quint64(n) >> (8 * i)) & 0xff);
    return b;
}

// The error of a reconnection names the transaction's state ("transaction 7 is committed").
QString reconnectState(const FbException& e)
{
    const intptr_t* v = e.getStatus()->getErrors();
    for (int i = 0; v[i] != isc_arg_end; i += 2) {
        if (v[i] == isc_arg_gds && v[i + 1] == 335544468L) {   // isc_tra_state
            // its arguments: the number, then the state's text (the last one)
            QString stav;
            for (int j = i + 2; v[j] != isc_arg_end && v[j] != isc_arg_gds; j += v[j] == isc_arg_cstring ? 3 : 2) {
                if (v[j] == isc_arg_string) stav = QString::fromUtf8(reinterpret_cast<const char*>(v[j + 1]));
                else if (v[j] == isc_arg_cstring)
                    stav = QString::fromUtf8(reinterpret_cast<const char*>(v[j + 2]), int(v[j + 1]));
            }
            return stav;
        }
    }
    return {};
}

ITransaction* reconnect(Database& d, qint64 transaction)
{
    if (!d.connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902);
    const QByteArray id = numberBytes(transaction);
    fb::Status st;
    return d.handle()->reconnectTransaction(&st, unsigned(id.size()), reinterpret_cast<const unsigned char*>(id.constData()));
}

} // namespace

void prepareTwoPhase(Transaction& t, const QByteArray& description) { prepareDescribed(t, description); }

void setTwoPhaseTestHook(std::function<void(TwoPhaseStep)> hook) { testHook() = std::move(hook); }

QByteArray describeTwoPhase(const std::vector<TwoPhasePart>& parts)
{
    QByteArray out(1, char(TdrVersion));
    const QByteArray host = QSysInfo::machineHostName().toUtf8().left(255);
    for (const TwoPhasePart& p : parts) {
        addItem(out, TdrHostSite, host);
        addItem(out, TdrDatabasePath, p.database.toUtf8().left(255));
        addItem(out, TdrTransactionId, numberBytes(p.transaction));
    }
    return out;
}

std::vector<TwoPhasePart> readTwoPhaseDescription(const QByteArray& description)
{
    std::vector<TwoPhasePart> parts;
    if (description.isEmpty() || description[0] != char(TdrVersion)) return {};
    qsizetype i = 1;
    while (i + 2 <= description.size()) {
        const unsigned char tag = uchar(description[i]);
        const int len = uchar(description[i + 1]);
        if (i + 2 + len > description.size()) return {};
        const QByteArray value = description.mid(i + 2, len);
        i += 2 + len;
        if (tag == TdrDatabasePath) {
            parts.push_back({QString::fromUtf8(value), 0});
        } else if (tag == TdrTransactionId) {
            if (parts.empty() || len == 0 || len > 8) return {};
            quint64 n = 0;
            for (int k = 0; k < len; ++k) n |= quint64(uchar(value[k])) << (8 * k);
            parts.back().transaction = qint64(n);
        }
    }
    if (i != description.size()) return {};
    for (const TwoPhasePart& p : parts)
        if (p.database.isEmpty() || p.transaction <= 0) return {};
    return parts;
}

void commitTwoPhase(Transaction& first, Transaction& second)
{
    if (!first.active() || !second.active()) {
        if (first.active()) first.commit();
        if (second.active()) second.commit();
        return;
    }
    try {
        const int64_t a = first.id(), b = second.id();
        if (a <= 0 || b <= 0) throw DbError(QStringLiteral("Číslo transakce nelze zjistit"));
        const QByteArray popis = describeTwoPhase({{first.database().databaseName(), a},
                                                   {second.database().databaseName(), b}});
        prepareDescribed(first, popis);
        prepareDescribed(second, popis);
    } catch (...) {
        // A prepared transaction still rolls back: neither database keeps the work.
        second.rollbackQuietly();
        first.rollbackQuietly();
        throw;
    }
    step(TwoPhaseStep::BothPrepared);
    // Both have promised to commit; the first commit error is raised after the
    // second commit was tried too, so that a passing database is not left in limbo.
    std::exception_ptr chyba;
    try {
        first.commit();
    } catch (...) {
        chyba = std::current_exception();
    }
    if (!chyba) step(TwoPhaseStep::FirstCommitted);
    try {
        second.commit();
    } catch (...) {
        if (!chyba) chyba = std::current_exception();
    }
    if (chyba) std::rethrow_exception(chyba);
}

namespace {

// The transactions the database's inventory holds in limbo.
std::vector<qint64> inventoryLimbo(Database& d)
{
    if (!d.connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902);
    std::vector<qint64> ids;
    const unsigned char items[] = {isc_info_limbo, isc_info_end};
    std::vector<unsigned char> buf(65536);
    try {
        fb::Status st;
        d.handle()->getInfo(&st, sizeof items, items, unsigned(buf.size()), buf.data());
    } catch (const FbException& e) {
        fb::raise(e);
    }
    for (size_t i = 0; i + 3 <= buf.size();) {
        const unsigned char tag = buf[i];
        if (tag == isc_info_end) break;
        if (tag == isc_info_truncated) throw DbError(QStringLiteral("Transakcí v limbu je víc, než lze zjistit"), -902);
        const unsigned len = unsigned(buf[i + 1]) | (unsigned(buf[i + 2]) << 8);
        if (i + 3 + len > buf.size()) break;
        if (tag == isc_info_limbo && len > 0 && len <= 8) {
            quint64 n = 0;
            for (unsigned k = 0; k < len; ++k) n |= quint64(buf[i + 3 + k]) << (8 * k);
            ids.push_back(qint64(n));
        }
        i += 3 + len;
    }
    return ids;
}

// Every description the database holds, by transaction, read without the
// table's index (a record of a transaction in limbo is passed over).
std::map<qint64, QByteArray> descriptions(Database& d)
{
    std::map<qint64, QByteArray> map;
    Transaction t(d, Transaction::ReadOnly);
    t.start();
    Query q(t, QStringLiteral("select T.RDB$TRANSACTION_ID, T.RDB$TRANSACTION_DESCRIPTION from RDB$TRANSACTIONS T\n"
                              " plan (T natural)"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) map[q.field(0).AsInt64()] = q.field(1).AsBytes();
    return map;
}

// The transactions running in some program at this moment.
std::set<qint64> runningTransactions(Database& d)
{
    std::set<qint64> ids;
    Transaction t(d, Transaction::ReadOnly);
    t.start();
    Query q(t, QStringLiteral("select MON$TRANSACTION_ID from MON$TRANSACTIONS"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) ids.insert(q.field(0).AsInt64());
    return ids;
}

std::vector<LimboTransaction> listLimbo(Database& d, const std::vector<qint64>& inventory)
{
    std::map<qint64, std::vector<TwoPhasePart>> found;
    for (qint64 id : inventory) found.try_emplace(id);
    std::vector<LimboTransaction> list;
    if (found.empty()) return list;
    const std::set<qint64> running = runningTransactions(d);
    const std::map<qint64, QByteArray> described = descriptions(d);
    for (auto& [id, parts] : found) {
        if (id <= 0 || running.count(id)) continue;
        LimboTransaction l;
        l.transaction = id;
        if (auto it = described.find(id); it != described.end()) l.parts = readTwoPhaseDescription(it->second);
        if (l.parts.empty()) l.parts = std::move(parts);
        list.push_back(std::move(l));
    }
    return list;
}

// Whether a description's database names the given one (the same string, or
// the same file reached by another path).
bool sameDatabase(const QString& described, const QString& database)
{
    if (described == database) return true;
    if (!described.startsWith(QLatin1Char('/')) || !database.startsWith(QLatin1Char('/'))) return false;
    const QString a = QFileInfo(described).canonicalFilePath(), b = QFileInfo(database).canonicalFilePath();
    return !a.isEmpty() && a == b;
}

} // namespace

std::vector<LimboTransaction> limboTransactions(Database& d)
{
    return listLimbo(d, inventoryLimbo(d));
}

std::vector<TwoPhasePart> findTwoPhasePartner(Database& other, const QString& database, qint64 transaction)
{
    for (const auto& [id, popis] : descriptions(other)) {
        std::vector<TwoPhasePart> parts = readTwoPhaseDescription(popis);
        for (const TwoPhasePart& p : parts)
            if (p.transaction == transaction && sameDatabase(p.database, database)) return parts;
    }
    return {};
}

LimboFate transactionFate(Database& d, qint64 transaction)
{
    try {
        ITransaction* t = reconnect(d, transaction);
        // Only looked at: the transaction stays in limbo.
        t->release();
        return LimboFate::InLimbo;
    } catch (const FbException& e) {
        const QString stav = reconnectState(e);
        if (stav.contains(QLatin1String("committed"))) return LimboFate::Committed;
        if (stav.isEmpty()) fb::raise(e);
        return LimboFate::NotCommitted;
    }
}

void finishLimbo(Database& d, qint64 transaction, bool commit)
{
    ITransaction* t = nullptr;
    try {
        t = reconnect(d, transaction);
        fb::Status st;
        if (commit) t->commit(&st);
        else t->rollback(&st);
    } catch (const FbException& e) {
        if (t) t->release();
        fb::raise(e);
    }
}

} // namespace db
