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
void backupDatabase(const ServiceLogin& login, const QString& dbPath, const QString& backupFile,
                    bool verbose, const ServiceOutput& out = {});
// Restore with "replace" and "use all space", page size 8192, 3000 buffers.
void restoreDatabase(const ServiceLogin& login, const QString& backupFile, const QString& dbPath,
                     bool verbose, const ServiceOutput& out = {});

// Number of server users of that name (0 or 1).
int countUsers(const ServiceLogin& login, const QString& userName);
void addUser(const ServiceLogin& login, const QString& userName, const QString& password,
             const QString& firstName, const QString& middleName, const QString& lastName);

void shutdownDatabase(const ServiceLogin& login, const QString& dbPath);
void onlineDatabase(const ServiceLogin& login, const QString& dbPath);

} // namespace db
