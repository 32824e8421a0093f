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
#include "support/sshserver.h"
#include "support/uzivatel.h"

namespace behy_sftp {

namespace cen = stock::ceniky;

using testsupport::SshServer;
using testsupport::kUzivatel;
using testsupport::kHeslo;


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
