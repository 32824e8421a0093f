// A stock report fetched over SFTP from an SSH server of its own on
// 127.0.0.1 (Debian's sshd with its own host key and test user, as the SFTP
// client's own tests run it): every file of the partner's folder downloaded
// into the definition's folder under its cleaned name, the first one whose
// second line says STOCKREPORT read; a wrong password reported.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <unistd.h>
#include "platform/db/database.h"
#include "platform/secrets.h"
#include "shared/context/datamodule1.h"
#include "stock/ceniky/behyceniku.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

namespace behy_sftp {

namespace cen = stock::ceniky;

const char* const kSshd = "/usr/sbin/sshd";
const char* const kNssWrapper = "/usr/lib/x86_64-linux-gnu/libnss_wrapper.so";
const QString kUzivatel = QStringLiteral("korvtest");
const QString kHeslo = QStringLiteral("Tajné-heslo 1");

// Runs a program and gives its output; empty on failure.
QByteArray spustNastroj(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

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


QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

TEST(BehyCenikuSftp, TheStockReportAmongThePartnersFiles)
{
    SshServer server;
    const QString proc = server.spust();
    if (!proc.isEmpty()) GTEST_SKIP() << proc.toStdString();
    testsupport::UzivatelskyProgram p;
    QTemporaryDir mistni;
    QDir().mkpath(server.home() + "/sklad");
    testsupport::zapisSoubor(server.home() + "/sklad/a.csv", "hlavicka\nnic\n");
    testsupport::zapisSoubor(server.home() + "/sklad/b.csv", "hlavicka\nStockReport 2024\n111;5\n");
    testsupport::zapisSoubor(server.home() + "/sklad/c.csv", "jen jeden radek");
    struct Pripad { const char* heslo; bool cist; const char* zprava; };
    const Pripad pripady[] = {{"Tajné-heslo 1", true, ""}, {"spatne", false, "Při stahování souboru došlo k chybě:\r"}};
    for (const Pripad& c : pripady) {
        proved(u("delete from S125"));
        proved(u("insert into S125 (CISDEF, CISDOD, NAZEVCENIKU, TYP, ZDROJ, PRIP, FTP_HOST, FTP_USER, FTP_PASS, FTP_DDIR, SLOZKA)"
                 " values (1, 7, 'Delta', 2, 5, 'CSV', '%1', '%2', '%3', '%4', '%5')")
                   .arg(server.adresa(), kUzivatel, secrets::seal(u(c.heslo)), server.home() + "/sklad", mistni.path()));
        std::optional<cen::TDefiniceCeniku> d;
        {
            db::Transaction tr(DataModule1->pFIBDBData);
            db::TransactionGuard g(tr);
            d = cen::NactiDefinici(tr, 1);
        }
        cen::TOdpovediBehu o;
        o.knownHosts = mistni.filePath(u("known_hosts"));
        o.potvrdKlic = [](const QString&, const QString&) { return true; };
        const cen::TZiskanySoubor s = cen::ZiskejSoubor(*d, mistni.path(), o);
        EXPECT_EQ(s.cist, c.cist) << c.heslo;
        if (*c.zprava) EXPECT_TRUE(s.zprava.startsWith(u(c.zprava))) << s.zprava.toStdString();
        else EXPECT_TRUE(s.zprava.isEmpty()) << s.zprava.toStdString();
        if (!c.cist) continue;
        EXPECT_EQ(s.nazev, u("b.csv"));
        EXPECT_EQ(s.mistni, QDir(mistni.path()).filePath(u("b.csv")));
        EXPECT_FALSE(s.docasny);   // the downloaded files stay in the folder
        for (const char* n : {"a.csv", "b.csv", "c.csv"}) EXPECT_TRUE(QFileInfo::exists(mistni.filePath(QLatin1String(n)))) << n;
    }
}

} // namespace behy_sftp
