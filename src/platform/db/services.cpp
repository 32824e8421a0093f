#include "platform/db/services.h"
#include "platform/db/database.h"
#include "platform/db/fbapi.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <ibase.h>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <mutex>
#include <unistd.h>
#include <vector>

using namespace Firebird;

namespace db {

namespace detail {

ServiceReply readServiceReply(const unsigned char* buf, size_t size, unsigned char item)
{
    ServiceReply r;
    if (size == 0) return r;
    // A busy server may answer that nothing is ready yet: the action runs on,
    // and its output is asked for again.
    if (buf[0] == isc_info_data_not_ready || buf[0] == isc_info_svc_timeout) {
        r.kind = ServiceReply::NotReady;
        return r;
    }
    if (buf[0] != item || size < 4) return r;
    const unsigned len = unsigned(buf[1]) | (unsigned(buf[2]) << 8);
    if (len > 0 && 3 + size_t(len) <= size) {
        r.kind = ServiceReply::Output;
        r.data = buf + 3;
        r.length = len;
        return r;
    }
    if (len > 0) return r;
    // An empty answer ends the output only when nothing follows to say that
    // more is to come: the server gives an empty line with "not ready" while
    // the action still runs (taken for the end, a backup under load was cut
    // short and its file zipped half written), and an empty piece of a whole
    // output with "truncated".
    const unsigned char next = buf[3];
    if (next == isc_info_data_not_ready || next == isc_info_svc_timeout
        || (item == isc_info_svc_to_eof && next == isc_info_truncated))
        r.kind = ServiceReply::NotReady;
    return r;
}

} // namespace detail

namespace {

class Service {
public:
    explicit Service(const ServiceLogin& login)
    {
        fb::Status st;
        IXpbBuilder* spb = nullptr;
        try {
            spb = fb::util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
            if (!login.user.isEmpty()) spb->insertString(&st, isc_spb_user_name, login.user.toUtf8().constData());
            if (!login.password.isEmpty()) spb->insertString(&st, isc_spb_password, login.password.toUtf8().constData());
            if (login.server.isEmpty()) spb->insertString(&st, isc_spb_config, "Providers=Engine12");
            QByteArray name = login.server.isEmpty() ? QByteArray("service_mgr")
                                                     : (login.server + QStringLiteral(":service_mgr")).toUtf8();
            svc_ = fb::provider()->attachServiceManager(&st, name.constData(), spb->getBufferLength(&st),
                                                        spb->getBuffer(&st));
            spb->dispose();
        } catch (const FbException& e) {
            if (spb) spb->dispose();
            fb::raise(e);
        }
    }
    ~Service()
    {
        if (!svc_) return;
        fb::Status st;
        try { svc_->detach(&st); } catch (const FbException&) { svc_->release(); }
    }

    void start(IXpbBuilder* spb, fb::Status& st)
    {
        svc_->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st));
    }

    // Reads the output of the running action line by line until its end.
    void readLines(const ServiceOutput& out)
    {
        fb::Status st;
        const unsigned char req[] = {isc_info_svc_line};
        std::vector<unsigned char> buf(16384);
        for (;;) {
            svc_->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
            const detail::ServiceReply r = detail::readServiceReply(buf.data(), buf.size(), isc_info_svc_line);
            if (r.kind == detail::ServiceReply::End) break;
            if (r.kind == detail::ServiceReply::Output && out)
                out(QString::fromUtf8(reinterpret_cast<const char*>(r.data), int(r.length)));
        }
    }

    // Reads the output of a running restore line by line until its end, and
    // sends the backup from `input` whenever the server asks for the next
    // part of it (a restore from "stdin"). At the end of the file an empty
    // part tells the server that the backup is whole.
    void readLinesFeeding(const ServiceOutput& out, QIODevice& input)
    {
        fb::Status st;
        const unsigned char req[] = {isc_info_svc_line, isc_info_svc_stdin};
        std::vector<unsigned char> buf(16384);
        std::vector<unsigned char> send;
        unsigned requested = 0;
        for (;;) {
            send.clear();
            if (requested > 0) {
                // A part fits the two-byte length of a send item.
                const qint64 wanted = std::min<qint64>(requested, 32768);
                const QByteArray part = input.read(wanted);
                if (part.size() < 0 || (part.isEmpty() && !input.atEnd()))
                    throw DbError(QStringLiteral("Záložní soubor nelze číst: ") + input.errorString(), -902);
                send.push_back(isc_info_svc_line);
                send.push_back(static_cast<unsigned char>(part.size() & 0xff));
                send.push_back(static_cast<unsigned char>((part.size() >> 8) & 0xff));
                send.insert(send.end(), part.begin(), part.end());
                send.push_back(isc_info_end);
            }
            svc_->query(&st, unsigned(send.size()), send.empty() ? nullptr : send.data(), sizeof req, req,
                        unsigned(buf.size()), buf.data());
            requested = 0;
            bool more = false;
            const unsigned char* p = buf.data();
            const unsigned char* const end = p + buf.size();
            while (p < end && *p != isc_info_end) {
                const unsigned char tag = *p++;
                if (tag == isc_info_svc_line) {
                    const unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
                    p += 2;
                    if (len > 0) {
                        more = true;
                        if (out) out(QString::fromUtf8(reinterpret_cast<const char*>(p), int(len)));
                    }
                    p += len;
                } else if (tag == isc_info_svc_stdin) {
                    requested = unsigned(p[0]) | (unsigned(p[1]) << 8) | (unsigned(p[2]) << 16) | (unsigned(p[3]) << 24);
                    p += 4;
                    if (requested > 0) more = true;
                } else if (tag == isc_info_svc_timeout || tag == isc_info_data_not_ready) {
                    more = true;
                } else {
                    more = more || tag == isc_info_truncated;
                    break;
                }
            }
            if (!more) break;
        }
    }

    // Receives what a running backup to "stdout" sends, into `output`, until
    // the backup's end.
    void receiveData(QIODevice& output)
    {
        fb::Status st;
        const unsigned char req[] = {isc_info_svc_to_eof};
        std::vector<unsigned char> buf(32768);
        for (;;) {
            svc_->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
            const detail::ServiceReply r = detail::readServiceReply(buf.data(), buf.size(), isc_info_svc_to_eof);
            if (r.kind == detail::ServiceReply::End) break;
            if (r.kind == detail::ServiceReply::Output
                && output.write(reinterpret_cast<const char*>(r.data), qint64(r.length)) != qint64(r.length))
                throw DbError(QStringLiteral("Záložní soubor nelze zapsat: ") + output.errorString(), -902);
        }
    }

    // Waits until the running action has ended (its output is drained).
    void drain()
    {
        fb::Status st;
        const unsigned char req[] = {isc_info_svc_to_eof};
        std::vector<unsigned char> buf(65536);
        for (;;) {
            svc_->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
            if (detail::readServiceReply(buf.data(), buf.size(), isc_info_svc_to_eof).kind == detail::ServiceReply::End)
                break;
        }
    }

    IService* handle() { return svc_; }

private:
    IService* svc_ = nullptr;
};

IXpbBuilder* startSpb(fb::Status& st, unsigned char action)
{
    IXpbBuilder* spb = fb::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    spb->insertTag(&st, action);
    return spb;
}

void runWithOutput(const ServiceLogin& login, const std::function<void(IXpbBuilder*, fb::Status&)>& fill,
                   unsigned char action, bool verbose, const ServiceOutput& out, bool withOutput = true,
                   const ServiceOutput& watch = {}, QIODevice* input = nullptr)
{
    Service svc(login);
    fb::Status st;
    IXpbBuilder* spb = nullptr;
    try {
        spb = startSpb(st, action);
        fill(spb, st);
        // The server reports the end of an action, and its failure, only through
        // the output stream; so the output is always read, and handed on when asked for.
        if (withOutput) spb->insertTag(&st, isc_spb_verbose);
        svc.start(spb, st);
        spb->dispose();
        spb = nullptr;
        const auto line = [&](const QString& l) {
            if (watch) watch(l);
            if (verbose && out) out(l);
        };
        if (input) {
            svc.readLinesFeeding(line, *input);
        } else if (withOutput) {
            svc.readLines(line);
        } else {
            svc.drain();
        }
    } catch (const FbException& e) {
        if (spb) spb->dispose();
        fb::raise(e);
    }
}

} // namespace

void backupDatabase(const ServiceLogin& login, const QString& dbPath, const QString& backupFile,
                    bool verbose, const ServiceOutput& out)
{
    if (!login.server.isEmpty()) {
        // The server sends the backup over the connection into the file on
        // this computer: its own folders are out of this computer's reach, and
        // this computer's out of the server's. A backup that breaks off leaves
        // no file behind.
        const QString tmp = safefile::siblingTempName(backupFile);
        QFile file(tmp);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw DbError(QStringLiteral("Záložní soubor ") + backupFile + QStringLiteral(" nelze vytvořit: ") + file.errorString(),
                          -902);
        try {
            Service svc(login);
            fb::Status st;
            IXpbBuilder* spb = startSpb(st, isc_action_svc_backup);
            try {
                spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
                spb->insertString(&st, isc_spb_bkp_file, "stdout");
                spb->insertInt(&st, isc_spb_options, isc_spb_bkp_ignore_limbo);
                svc.start(spb, st);
                spb->dispose();
            } catch (const FbException& e) {
                spb->dispose();
                fb::raise(e);
            }
            try {
                svc.receiveData(file);
            } catch (const FbException& e) {
                fb::raise(e);
            }
            if (!file.flush() || file.size() == 0)
                throw DbError(QStringLiteral("Záloha databáze ") + dbPath + QStringLiteral(" nebyla dokončena"), -902);
            file.close();
            QString error;
            if (!safefile::publishReplace(tmp, backupFile, &error))
                throw DbError(QStringLiteral("Záložní soubor ") + backupFile + QStringLiteral(" nelze uložit: ") + error, -902);
        } catch (...) {
            file.close();
            QFile::remove(tmp);
            throw;
        }
        if (verbose && out) out(QStringLiteral("gbak: backup of ") + dbPath + QStringLiteral(" received into ") + backupFile);
        return;
    }
    // The backup's last line says how much it wrote; a file of another length
    // (or no such line) is not a whole backup, whatever the service said.
    qint64 written = -1;
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        spb->insertInt(&st, isc_spb_options, isc_spb_bkp_ignore_limbo);
    }, isc_action_svc_backup, verbose, out, true, [&written](const QString& line) {
        static const QRegularExpression konec(QStringLiteral("closing file, committing, and finishing\\. (\\d+) bytes written"));
        if (const QRegularExpressionMatch m = konec.match(line); m.hasMatch()) written = m.captured(1).toLongLong();
    });
    if (written < 0 || QFileInfo(backupFile).size() != written)
        throw DbError(QStringLiteral("Záloha databáze ") + dbPath + QStringLiteral(" nebyla dokončena"), -902);
}

namespace {

// The embedded engine runs the restore inside this process, and a backup that
// breaks off makes it ask on the process's standard input for the next volume.
// While a restore runs, standard input is at its end: the question fails at
// once instead of waiting for an answer nobody gives.
class StdinClosed {
public:
    StdinClosed()
    {
        lock_ = std::unique_lock<std::mutex>(mutex());
        saved_ = ::dup(STDIN_FILENO);
        const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::close(null);
        }
    }
    ~StdinClosed()
    {
        if (saved_ >= 0) {
            ::dup2(saved_, STDIN_FILENO);
            ::close(saved_);
        }
        std::clearerr(stdin);
    }
private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    std::unique_lock<std::mutex> lock_;
    int saved_ = -1;
};

// The embedded engine's restore writes the reason it stops for (a backup that
// breaks off: "Backup incomplete") to the process's standard output, not to
// the service's output. While the restore runs, standard output goes to a
// file of its own; afterwards its text is passed on to standard output as it
// came, and its lines are read for the reason. Taken while standard input is
// closed (which holds the restores' lock).
class StdoutCaptured {
public:
    StdoutCaptured()
    {
        std::fflush(stdout);
        file_ = std::tmpfile();
        if (!file_) return;
        saved_ = ::dup(STDOUT_FILENO);
        if (saved_ < 0 || ::dup2(::fileno(file_), STDOUT_FILENO) < 0) {
            if (saved_ >= 0) ::close(saved_);
            saved_ = -1;
        }
    }
    ~StdoutCaptured() { finish(); }
    // The engine's worker may still be writing its reason after the service
    // reported its end: waits until the output has been quiet for `quietMs`
    // (at most `maxMs`), so that the reason is read and not lost to the console.
    void settle(int quietMs, int maxMs)
    {
        if (saved_ < 0 || !file_) return;
        const auto size = [this] {
            std::fflush(stdout);
            struct stat st {};
            return ::fstat(::fileno(file_), &st) == 0 ? st.st_size : off_t(-1);
        };
        off_t last = size();
        int quiet = 0;
        for (int waited = 0; waited < maxMs && quiet < quietMs; waited += 10) {
            ::usleep(10'000);
            const off_t now = size();
            quiet = now == last ? quiet + 10 : 0;
            last = now;
        }
    }
    // Gives standard output back; the lines written meanwhile.
    QStringList finish()
    {
        QStringList lines;
        if (saved_ >= 0) {
            std::fflush(stdout);
            ::dup2(saved_, STDOUT_FILENO);
            ::close(saved_);
            saved_ = -1;
            QByteArray text;
            std::rewind(file_);
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) text.append(buf, qsizetype(n));
            if (!text.isEmpty()) {
                std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
                std::fflush(stdout);
            }
            for (const QByteArray& l : text.split('\n')) lines << QString::fromLocal8Bit(l).trimmed();
        }
        if (file_) {
            std::fclose(file_);
            file_ = nullptr;
        }
        return lines;
    }
private:
    FILE* file_ = nullptr;
    int saved_ = -1;
};

// Whether a restore sends the backup over the connection: through a server,
// when this computer has the file.
bool isStreamed(const ServiceLogin& login, const QString& backupFile)
{
    return !login.server.isEmpty() && QFileInfo(backupFile).isFile();
}

struct RestoreRun {
    bool finished = false;       // the restore reported its own end
    QString failure;             // the first error line of the output
    QString lastLine;
    int tablesAnnounced = 0;     // "restoring table" lines: tables in the backup
};

RestoreRun runRestore(const ServiceLogin& login, const QString& backupFile, const QString& dbPath, bool replace,
                      bool verbose, const ServiceOutput& out)
{
    RestoreRun run;
    std::unique_ptr<StdinClosed> noInput;
    std::unique_ptr<StdoutCaptured> engineOutput;
    if (login.server.isEmpty()) {
        noInput = std::make_unique<StdinClosed>();
        engineOutput = std::make_unique<StdoutCaptured>();
    }
    // A server is sent the backup this computer has over the connection: the
    // server need not see this computer's folders.
    QFile local(backupFile);
    const bool streamed = isStreamed(login, backupFile);
    if (streamed && !local.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Záložní soubor ") + backupFile + QStringLiteral(" nelze číst: ") + local.errorString(),
                      -902);
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_bkp_file, streamed ? "stdin" : backupFile.toUtf8().constData());
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        spb->insertInt(&st, isc_spb_options,
                       (replace ? isc_spb_res_replace : isc_spb_res_create) | isc_spb_res_use_all_space);
        spb->insertInt(&st, isc_spb_res_page_size, 8192);
        spb->insertInt(&st, isc_spb_res_buffers, 3000);
    }, isc_action_svc_restore, verbose, out, true, [&run](const QString& line) {
        const QString t = line.trimmed();
        if (t.isEmpty()) return;
        run.lastLine = t;
        if (t.contains(QLatin1String("finishing, closing, and going home"))) run.finished = true;
        if (t.startsWith(QLatin1String("gbak:restoring table ")) || t.startsWith(QLatin1String("gbak:    restoring table ")))
            ++run.tablesAnnounced;
        if (run.failure.isEmpty() && (t.contains(QLatin1String("ERROR")) || t.contains(QLatin1String("Exiting before completion"))))
            run.failure = t;
    }, streamed ? &local : nullptr);
    // The engine's own reason comes before what the service's output says of the end.
    if (engineOutput) {
        if (!run.finished) engineOutput->settle(100, 2000);
        for (const QString& t : engineOutput->finish()) {
            if (t.contains(QLatin1String("ERROR"))) {
                run.failure = t;
                break;
            }
        }
    }
    return run;
}

[[noreturn]] void raiseIncomplete(const QString& dbPath, const RestoreRun& run)
{
    const QString why = !run.failure.isEmpty() ? run.failure : run.lastLine;
    throw DbError(QStringLiteral("Obnova databáze ") + dbPath + QStringLiteral(" nebyla dokončena")
                      + (why.isEmpty() ? QString() : QStringLiteral(": ") + why),
                  -902);
}

// The number a counting statement gives on a database, as the given login sees it.
int countIn(const ServiceLogin& login, const QString& dbPath, const QString& sql)
{
    Database d;
    d.connect(login.server, dbPath, login.user, login.password);
    Transaction t(d, Transaction::ReadOnly);
    Query q(t, sql);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

// The number of user tables and views of a database (the restore announces
// both as tables).
int userTables(const ServiceLogin& login, const QString& dbPath)
{
    return countIn(login, dbPath, QStringLiteral("select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
}

// Removes a database made by a restore that did not pass: the file itself
// where this computer sees it, otherwise through the server.
void removeRestored(const ServiceLogin& login, const QString& dbPath) noexcept
{
    try {
        if (login.server.isEmpty() || QFileInfo::exists(dbPath)) {
            QFile::remove(dbPath);
            return;
        }
        Database d;
        d.connect(login.server, dbPath, login.user, login.password);
        d.dropDatabase();
    } catch (...) {
    }
}

// The number of attachments to a database other than the one asking.
int otherAttachments(const ServiceLogin& login, const QString& dbPath)
{
    return countIn(login, dbPath,
                   QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                  "and MON$SYSTEM_FLAG = 0"));
}

// Moves a checked copy into place on this computer.
void moveIntoPlace(const ServiceLogin& login, const QString& tmp, const QString& dbPath, RestoreTarget target)
{
    QString error;
    bool ok = false;
    if (target == RestoreTarget::KeepExisting) {
        ok = safefile::publishNoReplace(tmp, dbPath, &error);
    } else {
        const QFileInfo existing(dbPath);
        if (existing.exists() && existing.size() > 0 && otherAttachments(login, dbPath) > 0)
            throw DbError(QStringLiteral("Databáze ") + dbPath + QStringLiteral(" je používána, obnova ji nenahradí"), -902);
        ok = safefile::publishReplace(tmp, dbPath, &error);
    }
    if (!ok) throw DbError(QStringLiteral("Obnovená databáze nebyla uložena: ") + error, -902);
}

} // namespace

void restoreDatabase(const ServiceLogin& login, const QString& backupFile, const QString& dbPath,
                     bool verbose, const ServiceOutput& out)
{
    const RestoreRun run = runRestore(login, backupFile, dbPath, false, verbose, out);
    if (!run.finished || !run.failure.isEmpty()) raiseIncomplete(dbPath, run);
}

void restoreDatabaseSafely(const ServiceLogin& login, const QString& backupFile, const QString& dbPath,
                           RestoreTarget target, bool verbose, const ServiceOutput& out, const RestoreCheck& check)
{
    const QString tmp = safefile::siblingTempName(dbPath);
    // Restores into `path` and checks the result; whatever fails, a database
    // this run made is removed again, and one it did not make is never touched.
    auto restoreChecked = [&](const QString& path, bool replace) {
        bool made = false;
        try {
            const RestoreRun run = runRestore(login, backupFile, path, replace, verbose, out);
            made = true;
            if (!run.finished || !run.failure.isEmpty()) raiseIncomplete(dbPath, run);
            const int tables = userTables(login, path);
            if (run.tablesAnnounced > 0 && tables != run.tablesAnnounced)
                throw DbError(QStringLiteral("Obnovená databáze ") + dbPath + QStringLiteral(" má ") + QString::number(tables)
                                  + QStringLiteral(" tabulek místo ") + QString::number(run.tablesAnnounced),
                              -902);
            if (check) check(path);
        } catch (...) {
            if (path == tmp || (made && !replace)) removeRestored(login, path);
            throw;
        }
    };
    restoreChecked(tmp, false);
    if (login.server.isEmpty() || QFileInfo::exists(tmp)) {
        try {
            moveIntoPlace(login, tmp, dbPath, target);
        } catch (...) {
            removeRestored(login, tmp);
            throw;
        }
        return;
    }
    // The server's folder is out of this computer's reach: the backup proved
    // whole, so it is restored once more straight into the target. Without
    // "replace" the server itself refuses an existing file.
    removeRestored(login, tmp);
    restoreChecked(dbPath, target == RestoreTarget::ReplaceExisting);
}

int countUsers(const ServiceLogin& login, const QString& userName)
{
    Service svc(login);
    fb::Status st;
    IXpbBuilder* spb = nullptr;
    int count = 0;
    try {
        spb = startSpb(st, isc_action_svc_display_user);
        spb->insertString(&st, isc_spb_sec_username, userName.toUpper().toUtf8().constData());
        svc.start(spb, st);
        spb->dispose();
        spb = nullptr;
        const unsigned char req[] = {isc_info_svc_get_users};
        std::vector<unsigned char> buf(16384);
        svc.handle()->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
        const unsigned char* p = buf.data();
        const unsigned char* end = p + buf.size();
        if (*p == isc_info_svc_get_users) {
            p += 3;   // tag and total length
            while (p < end && *p != isc_info_end) {
                unsigned char tag = *p++;
                // Only the user asked for counts: a server may list others
                // beside it (or every user, when that one is not there).
                if (tag == isc_spb_sec_username) {
                    const unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
                    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(p + 2), int(len));
                    if (name.compare(userName, Qt::CaseInsensitive) == 0) ++count;
                }
                if (tag == isc_spb_sec_userid || tag == isc_spb_sec_groupid || tag == 13 /* admin */) {
                    p += 4;
                } else {
                    unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
                    p += 2 + len;
                }
            }
        }
    } catch (const FbException& e) {
        if (spb) spb->dispose();
        fb::raise(e);
    }
    return count;
}

void addUser(const ServiceLogin& login, const QString& userName, const QString& password,
             const QString& firstName, const QString& middleName, const QString& lastName)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_sec_username, userName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_password, password.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_firstname, firstName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_middlename, middleName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_lastname, lastName.toUtf8().constData());
    }, isc_action_svc_add_user, false, {}, false);
}

void changeUserPassword(const ServiceLogin& login, const QString& userName, const QString& password)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_sec_username, userName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_password, password.toUtf8().constData());
    }, isc_action_svc_modify_user, false, {}, false);
}

void shutdownDatabase(const ServiceLogin& login, const QString& dbPath)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        const unsigned char mode = isc_spb_prp_sm_full;   // a one-byte value
        spb->insertBytes(&st, isc_spb_prp_shutdown_mode, &mode, 1);
        spb->insertInt(&st, isc_spb_prp_force_shutdown, 0);
    }, isc_action_svc_properties, false, {}, false);
}

void onlineDatabase(const ServiceLogin& login, const QString& dbPath)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        const unsigned char mode = isc_spb_prp_sm_normal;
        spb->insertBytes(&st, isc_spb_prp_online_mode, &mode, 1);
    }, isc_action_svc_properties, false, {}, false);
}

} // namespace db
