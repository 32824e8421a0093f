/*
 * Prepares the environment that the embedded Firebird engine reads when it starts, and reports in
 * one sentence why the lock folder cannot be used. The set-up writes FIREBIRD and FIREBIRD_LOCK
 * only while engineStarted() is false. The check then runs on whatever folder the environment
 * names, so it also covers a value set outside the program.
 */
#include "platform/db/embedded.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace db {

QString checkLockDir(const QString& lockDir)
{
    const QString head = QStringLiteral("Složku zámků databáze ") + lockDir + QStringLiteral(" nelze použít: ");
    const QByteArray dir = QFile::encodeName(lockDir);
    if (!QFileInfo(lockDir).isDir()) return head + QStringLiteral("není to složka");
    if (::access(dir.constData(), R_OK | W_OK | X_OK) != 0) return head + QString::fromLocal8Bit(std::strerror(errno));
    // Hidden and system files are listed too, since one lock file without rights is enough to
    // refuse the folder.
    const QFileInfoList entries = QDir(lockDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : entries) {
        if (::access(QFile::encodeName(f.absoluteFilePath()).constData(), R_OK | W_OK) != 0)
            return head + QStringLiteral("soubor ") + f.fileName() + QStringLiteral(" - ")
                   + QString::fromLocal8Bit(std::strerror(errno))
                   + QStringLiteral(" (patří jinému uživateli; požádejte správce o společná práva ke složce)");
    }
    return {};
}

QString setupEmbeddedEngine(const QString& configDir, const QString& lockDir)
{
    if (!engineStarted()) {
        if (qEnvironmentVariableIsEmpty("FIREBIRD") && QFileInfo::exists(configDir + QStringLiteral("/firebird.conf")))
            qputenv("FIREBIRD", QFile::encodeName(QDir(configDir).absolutePath()));
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") && !lockDir.isEmpty()) {
            if (!QFileInfo(lockDir).exists()) {
                // cleanPath drops a trailing slash; without it "/data/lock/" would give
                // "/data/lock" as its own parent instead of "/data".
                const QString parent = QFileInfo(QDir::cleanPath(lockDir)).absolutePath();
                if (QDir().mkpath(lockDir) && QFileInfo(parent).isDir())
                    QFile::setPermissions(lockDir, QFileInfo(parent).permissions());
            }
            qputenv("FIREBIRD_LOCK", QFile::encodeName(QDir(lockDir).absolutePath() + QLatin1Char('/')));
        }
    }
    // Read back from the environment, because a FIREBIRD_LOCK that was already set wins over
    // `lockDir`.
    const QString used = embeddedLockDir();
    return used.isEmpty() ? QString() : checkLockDir(used);
}

QString embeddedLockDir() { return QFile::decodeName(qgetenv("FIREBIRD_LOCK")); }

} // namespace db
