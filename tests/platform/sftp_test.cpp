// The SFTP client against an SSH server of its own: Debian's sshd on
// 127.0.0.1 on a free port, with its own host key, configuration and test
// user in a temporary folder (the user and its password reach sshd through
// nss_wrapper, so neither root nor the system's accounts are needed).
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <atomic>
#include <thread>
#include <unistd.h>
#include "platform/sftp.h"
#include "support/soubory.h"
#include "support/sshserver.h"

namespace {

using testsupport::SshServer;
using testsupport::kUzivatel;
using testsupport::kHeslo;

// A relay in front of the server that breaks off the first connection at once
// (as a server under load drops a starting session) and passes every later one
// through to the server.
class PadajiciPrvni {
public:
    explicit PadajiciPrvni(quint16 cil) : cil_(cil)
    {
        naslouchani_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t delka = sizeof a;
        if (::bind(naslouchani_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(naslouchani_, 8) != 0
            || ::getsockname(naslouchani_, reinterpret_cast<sockaddr*>(&a), &delka) != 0)
            return;
        port = ntohs(a.sin_port);
        vlakno_ = std::thread([this] { prijimej(); });
    }
    ~PadajiciPrvni()
    {
        konec_ = true;
        ::shutdown(naslouchani_, SHUT_RDWR);
        if (vlakno_.joinable()) vlakno_.join();
        for (std::thread& t : spojeni_) t.join();
        ::close(naslouchani_);
    }
    QString adresa() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    std::atomic<int> prijato{0};
    quint16 port = 0;

private:
    void prijimej()
    {
        for (;;) {
            pollfd p{naslouchani_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                if (konec_) return;
                continue;
            }
            const int klient = ::accept4(naslouchani_, nullptr, nullptr, SOCK_CLOEXEC);
            if (klient < 0) return;
            if (prijato++ == 0) {
                ::close(klient);
                continue;
            }
            spojeni_.emplace_back([this, klient] { predavej(klient); });
        }
    }
    void predavej(int klient)
    {
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(cil_);
        if (::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            char buf[65536];
            pollfd p[2] = {{klient, POLLIN, 0}, {server, POLLIN, 0}};
            while (!konec_) {
                if (::poll(p, 2, 100) < 0) break;
                bool zavreno = false;
                for (int i = 0; i < 2 && !zavreno; ++i) {
                    if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    const ssize_t n = ::read(p[i].fd, buf, sizeof buf);
                    zavreno = n <= 0 || ::write(p[1 - i].fd, buf, size_t(n)) != n;
                }
                if (zavreno) break;
            }
        }
        ::close(server);
        ::close(klient);
    }
    quint16 cil_;
    int naslouchani_ = -1;
    std::atomic<bool> konec_{false};
    std::thread vlakno_;
    std::vector<std::thread> spojeni_;
};

struct Sftp : ::testing::Test {
    static inline std::unique_ptr<SshServer> server;
    static inline QString duvod;
    static void SetUpTestSuite()
    {
        server = std::make_unique<SshServer>();
        duvod = server->spust();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (!duvod.isEmpty()) GTEST_SKIP() << "no SSH server: " << duvod.toStdString();
        dm.knownHostsFile = mistni.filePath("klice/known_hosts");
        dm.potvrdKlic = [this](const QString& host, const QString& otisk) {
            dotazy << host + " " + otisk;
            return souhlas;
        };
        slozka = mistni.filePath("stazeno");
        QDir().mkpath(slozka);
    }
    bool stahni(const QString& heslo, const QString& vzdalena)
    {
        bool chyba = false;
        dm.StahniZSFtp(server->adresa(), kUzivatel, heslo, vzdalena, "x", "y", slozka, seznam, &log, chyba);
        return chyba;
    }

    QTemporaryDir mistni;
    QString slozka;
    TDataModule3 dm;
    QStringList dotazy, seznam;
    QPlainTextEdit log;
    bool souhlas = true;
};

} // namespace

TEST_F(Sftp, TwoFilesBesideASubfolderAreDownloadedAndTheKeyIsRememberedWithConsent)
{
    const QString up = server->home() + "/up";
    QDir().mkpath(up + "/podslozka");
    testsupport::zapisSoubor(up + "/ceník 1.csv", "kód;cena\n1;10\n");
    testsupport::zapisSoubor(up + "/b.txt", QByteArray(300000, 'b'));
    testsupport::zapisSoubor(up + "/podslozka/c.txt", "nestahovat");
    testsupport::zapisSoubor(slozka + "/b.txt", "stará verze");   // replaced

    EXPECT_FALSE(stahni(kHeslo, up)) << log.toPlainText().toStdString();
    QStringList cekane{QDir(slozka).absoluteFilePath("b.txt"), QDir(slozka).absoluteFilePath("ceník 1.csv")};
    QStringList dostane = seznam;
    dostane.sort();
    EXPECT_EQ(dostane, cekane);
    EXPECT_EQ(testsupport::obsahSouboru(slozka + "/ceník 1.csv"), QByteArray("kód;cena\n1;10\n"));
    EXPECT_EQ(testsupport::obsahSouboru(slozka + "/b.txt"), QByteArray(300000, 'b'));
    EXPECT_FALSE(QFileInfo::exists(slozka + "/c.txt"));
    EXPECT_TRUE(log.toPlainText().contains("Stahuji soubor: " + QDir(slozka).absoluteFilePath("b.txt")));
    // the server was new: asked once, with its fingerprint, and stored
    ASSERT_EQ(dotazy.size(), 1);
    EXPECT_TRUE(dotazy[0].contains("SHA256:")) << dotazy[0].toStdString();
    EXPECT_FALSE(testsupport::obsahSouboru(dm.knownHostsFile).isEmpty());
    EXPECT_EQ(QFile::permissions(dm.knownHostsFile) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // next time the key is known: no question
    seznam.clear();
    EXPECT_FALSE(stahni(kHeslo, up));
    EXPECT_EQ(dotazy.size(), 1);
    EXPECT_EQ(seznam.size(), 2);
}

TEST_F(Sftp, WrongPasswordRefusedKeyAndUnreachableServerCannotConnect)
{
    QDir().mkpath(server->home() + "/up2");
    testsupport::zapisSoubor(server->home() + "/up2/a.txt", "a");
    seznam = QStringList{"dříve"};
    EXPECT_TRUE(stahni("spatne", server->home() + "/up2"));
    EXPECT_EQ(seznam, QStringList{"dříve"});
    EXPECT_TRUE(log.toPlainText().startsWith("Nelze se připojit k FTP\n")) << log.toPlainText().toStdString();
    EXPECT_FALSE(dm.eMessage.isEmpty());
    EXPECT_NE(dm.eCode, 0);

    // a new server key the user does not confirm: nothing is fetched, nothing stored
    log.clear();
    QFile::remove(dm.knownHostsFile);
    souhlas = false;
    EXPECT_TRUE(stahni(kHeslo, server->home() + "/up2"));
    EXPECT_TRUE(log.toPlainText().startsWith("Nelze se připojit k FTP\n"));
    EXPECT_TRUE(dm.eMessage.contains("není znám")) << dm.eMessage.toStdString();
    EXPECT_FALSE(QFileInfo::exists(slozka + "/a.txt"));

    // a stored key that differs: refused without a question
    const int dotazu = dotazy.size();
    testsupport::zapisSoubor(dm.knownHostsFile, QStringLiteral("[127.0.0.1]:%1 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOvdwXmtnE+lQWj6aG+9R8FIrbQZdQmGtV+1oHvIH3Lb\n")
                                 .arg(server->port)
                                 .toUtf8());
    souhlas = true;
    log.clear();
    EXPECT_TRUE(stahni(kHeslo, server->home() + "/up2"));
    EXPECT_EQ(dotazy.size(), dotazu);
    EXPECT_TRUE(dm.eMessage.contains("liší")) << dm.eMessage.toStdString();
    EXPECT_FALSE(QFileInfo::exists(slozka + "/a.txt"));

    // nobody listens
    log.clear();
    bool chyba = false;
    QTcpServer volny;
    ASSERT_TRUE(volny.listen(QHostAddress::LocalHost, 0));
    const quint16 port = volny.serverPort();
    volny.close();
    dm.StahniZSFtp(QStringLiteral("127.0.0.1:%1").arg(port), kUzivatel, kHeslo, "/", {}, {}, slozka, seznam, &log, chyba);
    EXPECT_TRUE(chyba);
    EXPECT_TRUE(log.toPlainText().startsWith("Nelze se připojit k FTP\n"));
}

TEST_F(Sftp, EmptyOrMissingFolderIsNoFailure)
{
    QDir().mkpath(server->home() + "/prazdna");
    for (const QString& s : {server->home() + "/prazdna", server->home() + "/neni"}) {
        log.clear();
        EXPECT_FALSE(stahni(kHeslo, s)) << s.toStdString();
        EXPECT_EQ(log.toPlainText(), "Ve složce " + s + " nebyl nalezen žádný soubor !");
        EXPECT_TRUE(seznam.isEmpty());
    }
}

// A server that breaks off the first session: the listing is tried once more,
// and the files fetched then are named once; fetching the same folder again
// into the same list adds no second entry either.
TEST_F(Sftp, AServerDroppingTheFirstSessionStillGivesEachFileOnce)
{
    const QString up = server->home() + "/up3";
    QDir().mkpath(up);
    testsupport::zapisSoubor(up + "/a.txt", "a");
    testsupport::zapisSoubor(up + "/b.txt", "b");
    PadajiciPrvni rele(server->port);
    ASSERT_NE(rele.port, 0);
    const QStringList cekane{QDir(slozka).absoluteFilePath("a.txt"), QDir(slozka).absoluteFilePath("b.txt")};
    for (int kolo = 1; kolo <= 2; ++kolo) {
        bool chyba = true;
        dm.StahniZSFtp(rele.adresa(), kUzivatel, kHeslo, up, "x", "y", slozka, seznam, &log, chyba);
        EXPECT_FALSE(chyba) << kolo << log.toPlainText().toStdString();
        QStringList dostane = seznam;
        dostane.sort();
        EXPECT_EQ(dostane, cekane) << kolo;
    }
    EXPECT_GE(rele.prijato.load(), 3);
    EXPECT_EQ(testsupport::obsahSouboru(slozka + "/b.txt"), QByteArray("b"));
}
