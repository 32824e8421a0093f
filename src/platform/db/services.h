#pragma once
// The server's service interface: backup, restore, users and shutdown.
// An empty server name uses the embedded engine's own service manager.
#include <functional>
#include <QString>
#include <QStringList>
#include "platform/db/dberror.h"

namespace db {

struct ServiceLogin {
    QString server;     // empty: embedded
    QString user;
    QString password;
};

using ServiceOutput = std::function<void(const QString& line)>;

// Backup with "ignore limbo"; with `verbose` every output line goes to `out`.
// Through a server the backup file is a file of this computer: the server
// sends the backup over the connection (and the output is one line).
void backupDatabase(const ServiceLogin& login, const QString& dbPath, const QString& backupFile,
                    bool verbose, const ServiceOutput& out = {});
// Through a server, a backup file this computer has is sent to the server
// over the connection; one it has not is the server's own file.
// One restore run with "use all space", page size 8192, 3000 buffers into a
// database file that must not exist yet (the server refuses to write over one).
// It counts as done only when the restore's own output reports its end: a
// backup that breaks off is reported by the server as text only, and is raised
// here as an error. Nothing waits for input: the embedded engine's restore asks
// on the process's standard input for the next volume, and gets end of input.
void restoreDatabase(const ServiceLogin& login, const QString& backupFile, const QString& dbPath,
                     bool verbose, const ServiceOutput& out = {});

// What a safe restore does with a database already at its target.
enum class RestoreTarget {
    KeepExisting,      // only a missing (or empty) file is made; an existing database stays
    ReplaceExisting    // a database nobody uses is replaced, in one step, by the checked copy
};

// Checks a freshly restored database given by its path on the server; throws
// DbError when it is not whole.
using RestoreCheck = std::function<void(const QString& restoredPath)>;

// A restore that never writes over an existing file: the backup is restored
// under a new temporary name beside the target, checked (the restore ended,
// `check` accepts it), and only then moved into place. A failed restore
// leaves no file behind. A server whose folder this computer does not see is
// given the verified backup once more, straight into the target.
void restoreDatabaseSafely(const ServiceLogin& login, const QString& backupFile, const QString& dbPath,
                           RestoreTarget target, bool verbose, const ServiceOutput& out = {},
                           const RestoreCheck& check = {});

// Number of server users of that name (0 or 1).
int countUsers(const ServiceLogin& login, const QString& userName);
void addUser(const ServiceLogin& login, const QString& userName, const QString& password,
             const QString& firstName, const QString& middleName, const QString& lastName);

// A new password of an existing server user (the administrator's own included).
void changeUserPassword(const ServiceLogin& login, const QString& userName, const QString& password);

void shutdownDatabase(const ServiceLogin& login, const QString& dbPath);
void onlineDatabase(const ServiceLogin& login, const QString& dbPath);

namespace detail {

// One answer of the service manager to a request for the output of a
// running action (`item`: isc_info_svc_line or isc_info_svc_to_eof): output,
// nothing yet, or the action's end.
struct ServiceReply {
    enum Kind { Output, NotReady, End } kind = End;
    const unsigned char* data = nullptr;
    unsigned length = 0;
};
ServiceReply readServiceReply(const unsigned char* buf, size_t size, unsigned char item);

} // namespace detail

} // namespace db
