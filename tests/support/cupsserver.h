#pragma once
// A print server of a test's own: Debian's cupsd in the foreground with its
// configuration, spool and socket in a temporary folder, reached by the
// program's lp and lpstat through CUPS_SERVER. Its queues are raw queues whose
// backend keeps every job's bytes as a file of the queue's folder, so a test
// reads back exactly what the printer would have got. The backend is a small
// script of the test: CUPS's own "file:" device passes a raw job only through
// the filters of the full cups package (ghostscript and the drivers), which
// the tests do not need for anything else.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>
#include "support/soubory.h"

namespace testsupport {

inline const char* const kCupsd = "/usr/sbin/cupsd";
inline const char* const kCupsDaemon = "/usr/lib/cups/daemon";

class CupsServer {
public:
    ~CupsServer()
    {
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            if (!cupsd.waitForFinished(5000)) {
                cupsd.kill();
                cupsd.waitForFinished(2000);
            }
        }
        if (nastaveno) qputenv("CUPS_SERVER", puvodni);
    }

    // Empty when the server runs; otherwise why it cannot run here.
    QString spust()
    {
        if (!QFileInfo::exists(kCupsd)) return QStringLiteral("cupsd is not installed (cups-daemon)");
        if (!QFileInfo::exists(QStringLiteral("%1/cups-exec").arg(QLatin1String(kCupsDaemon))))
            return QStringLiteral("cups-exec is missing (cups-daemon)");
        if (getuid() != 0) return QStringLiteral("cupsd runs its backends as root only");
        const QString d = dir.path();
        for (const char* s : {"etc", "spool", "cache", "state", "log", "bin/backend"}) QDir().mkpath(d + "/" + s);
        QFile::link(QLatin1String(kCupsDaemon), d + "/bin/daemon");
        QFile(d).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                | QFile::ReadGroup | QFile::ExeGroup);
        zapisSoubor(d + "/etc/cupsd.conf",
                    QStringLiteral("Listen %1/cups.sock\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                        .arg(d)
                        .toUtf8());
        zapisSoubor(d + "/etc/cups-files.conf",
                    QStringLiteral("ServerRoot %1/etc\nServerBin %1/bin\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                   "StateDir %1/state\nTempDir %1/spool\nAccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nUser lp\nGroup lp\n")
                        .arg(d)
                        .toUtf8());
        // The backend: named when asked without arguments, else the job into the next file of its folder.
        const QString backend = d + "/bin/backend/soubor";
        zapisSoubor(backend, "#!/bin/sh\n"
                             "if [ $# -eq 0 ]; then echo 'direct soubor \"Unknown\" \"Soubor\"'; exit 0; fi\n"
                             "cil=\"${DEVICE_URI#soubor:}\"\n"
                             "n=$(ls \"$cil\" | wc -l)\n"
                             "if [ -n \"$6\" ]; then cat \"$6\" > \"$cil/.u$n\"; else cat > \"$cil/.u$n\"; fi\n"
                             "mv \"$cil/.u$n\" \"$cil/uloha$(printf %03d $n)\"\n");
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        cupsd.start(QLatin1String(kCupsd), {QStringLiteral("-f"), QStringLiteral("-c"), d + "/etc/cupsd.conf",
                                             QStringLiteral("-s"), d + "/etc/cups-files.conf"});
        if (!cupsd.waitForStarted(5000)) return QStringLiteral("cupsd does not start: ") + cupsd.errorString();
        puvodni = qgetenv("CUPS_SERVER");
        nastaveno = true;
        qputenv("CUPS_SERVER", QFile::encodeName(d + "/cups.sock"));
        for (QDeadlineTimer t(10000); !t.hasExpired(); QThread::msleep(100)) {
            if (cupsd.state() == QProcess::NotRunning) break;
            if (nastroj(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("is running")) return {};
        }
        return QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(cupsd.readAll())
               + QString::fromLocal8Bit(cteniSouboru(d + "/log/error_log"));
    }

    // A raw queue `fronta`; empty when it takes jobs, else the tool's complaint.
    QString pridejFrontu(const QString& fronta)
    {
        const QString slozka = dir.filePath(QStringLiteral("ulohy/") + fronta);
        QDir().mkpath(slozka);
        QByteArray vystup;
        if (!prikaz(QStringLiteral("lpadmin"), {"-p", fronta, "-E", "-v", "soubor:" + slozka}, &vystup))
            return QStringLiteral("lpadmin: ") + QString::fromLocal8Bit(vystup);
        return {};
    }
    // Stops the queue as an operator does: it keeps jobs but prints none.
    bool zastav(const QString& fronta) { return prikaz(QStringLiteral("cupsdisable"), {fronta}); }

    // The bytes of the jobs the queue's printer got, oldest first, once no job is waiting any longer.
    QList<QByteArray> ulohy(const QString& fronta)
    {
        for (QDeadlineTimer t(15000); !t.hasExpired(); QThread::msleep(100))
            if (nastroj(QStringLiteral("lpstat"), {QStringLiteral("-o"), fronta}).trimmed().isEmpty()) break;
        QList<QByteArray> r;
        QDir d(dir.filePath(QStringLiteral("ulohy/") + fronta));
        for (const QString& f : d.entryList({QStringLiteral("uloha*")}, QDir::Files, QDir::Name)) r << cteniSouboru(d.filePath(f));
        return r;
    }
    // The jobs still held by the queue (a stopped queue keeps them).
    QByteArray cekajici(const QString& fronta) { return nastroj(QStringLiteral("lpstat"), {QStringLiteral("-o"), fronta}); }

private:
    static QByteArray cteniSouboru(const QString& cesta)
    {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool prikaz(const QString& program, const QStringList& argumenty, QByteArray* vystup = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, argumenty);
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (vystup) *vystup = p.readAll();
        return ok;
    }
    static QByteArray nastroj(const QString& program, const QStringList& argumenty)
    {
        QByteArray v;
        prikaz(program, argumenty, &v);
        return v;
    }

    QTemporaryDir dir;
    QProcess cupsd;
    QByteArray puvodni;
    bool nastaveno = false;
};

} // namespace testsupport
