// The EDI messages of a definition whose source is the partner's FTP server:
// the files of its mask fetched into its folder, those its "zprac" holds
// already left on the server; a server that cannot be reached is told by its
// host, never with the password.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "stock/objednavky/importobjednavek_edi.h"

namespace edi_ftp_test {

using namespace stock::objednavky;

QString u(const char* t) { return QString::fromUtf8(t); }

// The installation's key of sealed passwords in a folder of the test's own.
class EdiFtp : public netservers::SAutoritou<> {
protected:
    void SetUp() override
    {
        SAutoritou::SetUp();
        predchozi_ = secrets::sharedKeyFile();
        secrets::setSharedKeyFile(klic_.filePath(QStringLiteral("secrets.key")));
    }
    void TearDown() override
    {
        secrets::setSharedKeyFile(predchozi_);
        SAutoritou::TearDown();
    }
    QTemporaryDir klic_;
    QString predchozi_;
};

TEST_F(EdiFtp, TheMasksFilesAreFetchedOnceIntoTheFolder)
{
    netservers::Server ftp(QStringLiteral("ftp"), {"--cert", certs->cert(), "--key", certs->key(), "--user", "jih",
                                                   "--password", "Heslo-7"});
    QDir().mkpath(ftp.file(u("edi")));
    // a name that would lead out of the folder as a Windows path is taken by its last part
    for (const char* jmeno : {"edi/o1.xml", "edi/O2.XML", "edi/o3.xml", "edi/faktura.xml", "edi/..\\o9.xml"}) {
        QFile f(ftp.file(QLatin1String(jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<DOCUMENT/>");
    }
    QTemporaryDir slozka;
    QDir().mkpath(slozka.filePath(u("zprac")));
    {
        QFile f(slozka.filePath(u("zprac/o3.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    DefiniceEDI d;
    d.zdroj = 1;
    d.nazevS = u("o*.xml");
    d.slozka = slozka.path();
    d.prip = u("xml");
    d.ftpHost = u("127.0.0.1:%1").arg(ftp.port());
    d.ftpUser = u("jih");
    d.ftpHesloZapecetene = secrets::sealShared(u("Heslo-7"));
    d.ftpDDir = u("edi");
    QString chyba;
    QStringList stazene = StahniSouboryEDI(d, chyba);
    stazene.sort();
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QStringList cekaji{slozka.filePath(u("O2.XML")), slozka.filePath(u("o1.xml")), slozka.filePath(u("o9.xml"))};
    EXPECT_EQ(stazene, cekaji);
    EXPECT_EQ(SouboryEDI(d), cekaji);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files, QDir::Name), (QStringList{u("O2.XML"), u("o1.xml"), u("o9.xml")}));

    // a port nobody listens on: told by the host, nothing fetched
    d.ftpHost = u("127.0.0.1:1");
    EXPECT_TRUE(StahniSouboryEDI(d, chyba).isEmpty());
    EXPECT_TRUE(chyba.contains(u("127.0.0.1:1"))) << chyba.toStdString();
    EXPECT_FALSE(chyba.contains(u("Heslo-7")));
}

} // namespace edi_ftp_test
