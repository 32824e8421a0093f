#pragma once
// An SSH server of a test's own: Debian's sshd on 127.0.0.1 on a free port,
// with its own host key, configuration and test user in a temporary folder
// (the user and its password reach sshd through nss_wrapper, so neither root
// nor the system's accounts are needed).
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <unistd.h>
#include "support/soubory.h"

namespace testsupport {

inline const char* const kSshd = "/usr/sbin/sshd";
inline const char* const kNssWrapper = "/usr/lib/x86_64-linux-gnu/libnss_wrapper.so";
inline const QString kUzivatel = QStringLiteral("korvtest");
inline const QString kHeslo = QStringLiteral("Tajné-heslo 1");

// Runs a program and gives its output; empty on failure.
inline QByteArray spustNastroj(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// The server; `spust` starts it.
class SshServer {
public:
    // Empty when the server runs; otherwise why it cannot run here.
    QString spust()
    {
        if (!QFileInfo::exists(kSshd)) return QStringLiteral("sshd is not installed (openssh-server)");
        if (!QFileInfo::exists(kNssWrapper)) return QStringLiteral("nss_wrapper is not installed (libnss-wrapper)");
        if (!QDir(QStringLiteral("/run/sshd")).exists() && !QDir().mkpath(QStringLiteral("/run/sshd")))
            return QStringLiteral("sshd needs /run/sshd, which cannot be made here");
        const QString d = dir.path();
        if (spustNastroj(QStringLiteral("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", d + "/hostkey"}).isNull()
            && !QFileInfo::exists(d + "/hostkey"))
            return QStringLiteral("ssh-keygen cannot make a host key");
        const QByteArray hash = spustNastroj(QStringLiteral("openssl"), {"passwd", "-6", kHeslo}).trimmed();
        if (hash.isEmpty()) return QStringLiteral("openssl cannot hash the test password");
        QDir().mkpath(d + "/home");
        testsupport::zapisSoubor(d + "/passwd", QStringLiteral("%1:x:%2:%3:test:%4/home:/bin/sh\nsshd:x:65534:65534::/run/sshd:/usr/sbin/nologin\n")
                                 .arg(kUzivatel).arg(getuid()).arg(getgid()).arg(d)
                                 .toUtf8());
        testsupport::zapisSoubor(d + "/group", QStringLiteral("korvtest:x:%1:\nnogroup:x:65534:\n").arg(getgid()).toUtf8());
        testsupport::zapisSoubor(d + "/shadow", kUzivatel.toUtf8() + ":" + hash + ":19000:0:99999:7:::\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", kNssWrapper);
        env.insert("NSS_WRAPPER_PASSWD", d + "/passwd");
        env.insert("NSS_WRAPPER_GROUP", d + "/group");
        env.insert("NSS_WRAPPER_SHADOW", d + "/shadow");
        sshd.setProcessEnvironment(env);
        sshd.setProcessChannelMode(QProcess::MergedChannels);
        // A free port can be taken by another program before our server binds
        // it; only our own server's "listening" line counts, else another port.
        QString vystup;
        for (int pokus = 0; pokus < 5; ++pokus) {
            {
                QTcpServer volny;
                if (!volny.listen(QHostAddress::LocalHost, 0)) return QStringLiteral("no free port on 127.0.0.1");
                port = volny.serverPort();
            }
            testsupport::zapisSoubor(d + "/sshd_config", QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2/hostkey\nPidFile %2/sshd.pid\n"
                                                     "UsePAM no\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
                                                     "PubkeyAuthentication no\nPermitRootLogin yes\nStrictModes no\n"
                                                     "AuthorizedKeysFile none\nSubsystem sftp internal-sftp\n")
                                          .arg(port)
                                          .arg(d)
                                          .toUtf8());
            sshd.start(kSshd, {"-D", "-e", "-f", d + "/sshd_config"});
            if (!sshd.waitForStarted()) return QStringLiteral("sshd does not start");
            vystup.clear();
            const QString pripraven = QStringLiteral("Server listening on 127.0.0.1 port %1").arg(port);
            for (int i = 0; i < 200 && sshd.state() != QProcess::NotRunning; ++i) {
                sshd.waitForReadyRead(50);
                vystup += QString::fromUtf8(sshd.readAll());
                if (vystup.contains(pripraven)) return {};
            }
            vystup += QString::fromUtf8(sshd.readAll());
            if (sshd.state() != QProcess::NotRunning) {
                sshd.kill();
                sshd.waitForFinished();
            }
        }
        return QStringLiteral("sshd does not listen: ") + vystup;
    }
    ~SshServer()
    {
        if (sshd.state() != QProcess::NotRunning) {
            sshd.terminate();
            if (!sshd.waitForFinished(5000)) sshd.kill();
            sshd.waitForFinished();
        }
    }
    QString home() const { return dir.path() + "/home"; }
    QString adresa() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

    QTemporaryDir dir;
    QProcess sshd;
    quint16 port = 0;
};

} // namespace testsupport
