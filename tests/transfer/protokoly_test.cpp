// The error protocol beside the program: four lines an entry, uploaded to the
// network's own FTP folder only when the settings ask for it ("A"), mailed
// when a mail server is set, and deleted once one way took it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "support/soubory.h"
#include "transfer/prenosonline.h"

namespace protokoly_test {

// The fixture gives a test its own temporary folder and a TPrenosOnLine working in it, with the
// last context and error text already filled in, so an entry can be written without a real
// failure. A test writes entries with ZapisProtokol, changes nastaveni directly, calls
// OdesliProtokoly, and then judges by whether the protocol file still exists and by the lines
// gathered in log.
class ProtokolyQx : public netservers::SAutoritou<> {
protected:
    QTemporaryDir slozka;
    QStringList log;
    std::unique_ptr<TPrenosOnLine> p;
    void SetUp() override
    {
        netservers::SAutoritou<>::SetUp();
        p = std::make_unique<TPrenosOnLine>(slozka.path());
        p->nastaveni.VystDBname = QStringLiteral("/korvan/prenosy/sever.fdb");
        // Must follow the assignment of VystDBname. The upload test expects a file name starting
        // with "sever_", the base name of this path.
        p->nastaveni.odvod();
        // log is declared before p, so it is destroyed after it and the callback can still append
        // while p is going away.
        p->log = [this](const QString& t) { log << t; };
        p->posledniKontext = QStringLiteral("Při vytváření dávek přenosu došlo k chybě !");
        p->posledniChyba = QStringLiteral("Table unknown ŽLUŤ");
    }
    QStringList tls() const { return {"--cert", certs->cert(), "--key", certs->key()}; }
};

TEST_F(ProtokolyQx, AnEntryIsFourLinesInTheWindowsCodePage)
{
    p->ZapisProtokol(QStringLiteral("HP01"), 17);
    p->ZapisProtokol(QStringLiteral("QX01"), 4);
    const QByteArray b = testsupport::obsahSouboru(p->souborProtokolu());
    // In CP1250 Ž is the single byte 8E and Ť is 8D, so the raw bytes are checked before decoding
    // could hide a wrong code page.
    EXPECT_TRUE(b.contains("\x8e" "LU\x8d")) << "ŽLUŤ in Windows-1250";
    const QStringList r = codepage::decode(b, "CP1250").split(QStringLiteral("\r\n"));
    // Two entries of four CRLF-ended lines leave an empty piece after the last break: 2 * 4 + 1 =
    // 9. The indexing below depends on this size.
    ASSERT_EQ(r.size(), 9);
    EXPECT_TRUE(r[0].endsWith(QStringLiteral(" - HP01.ID = 17"))) << r[0].toStdString();
    EXPECT_EQ(r[1], QStringLiteral("Při vytváření dávek přenosu došlo k chybě !"));
    EXPECT_EQ(r[2], QStringLiteral("Table unknown ŽLUŤ"));
    EXPECT_TRUE(r[3].isEmpty());
    EXPECT_TRUE(r[4].endsWith(QStringLiteral(" - QX01.ID = 4")));
    // Neither way set: the file only grows.
    p->OdesliProtokoly();
    EXPECT_TRUE(QFile::exists(p->souborProtokolu()));
}

TEST_F(ProtokolyQx, TheUploadGoesOnlyWhenAskedForAndTheFileGoesWithIt)
{
    netservers::Server ftp(QStringLiteral("ftp"), tls() + QStringList{"--user", "uzel", "--password", "Sit-77"});
    p->nastaveni.FTP_host = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    p->nastaveni.FTP_user = QStringLiteral("uzel");
    p->nastaveni.FTP_pasw = QStringLiteral("Sit-77");
    p->nastaveni.FTP_slozka = QStringLiteral("protokoly");
    p->ZapisProtokol(QStringLiteral("HP01"), 17);
    // One entry serves the three rounds, because a refused upload has to leave the file in place.
    for (const char* vypnuto : {"", "N", "X"}) {
        SCOPED_TRACE(vypnuto);
        p->nastaveni.FTP_ZAPIS = QString::fromLatin1(vypnuto);
        p->OdesliProtokoly();
        EXPECT_TRUE(QFile::exists(p->souborProtokolu()));
        EXPECT_FALSE(QDir(ftp.file(QStringLiteral("protokoly"))).exists());
    }
    p->nastaveni.FTP_ZAPIS = QStringLiteral("A");
    p->OdesliProtokoly();
    EXPECT_FALSE(QFile::exists(p->souborProtokolu())) << log.join('\n').toStdString();
    const QStringList nahrane = QDir(ftp.file(QStringLiteral("protokoly"))).entryList(QDir::Files);
    ASSERT_EQ(nahrane.size(), 1);
    EXPECT_TRUE(nahrane.first().startsWith(QStringLiteral("sever_"))) << nahrane.first().toStdString();
    // The expected line is built from the name found on the server, since the part after "sever_"
    // is not fixed here.
    EXPECT_TRUE(log.contains(QStringLiteral("Zapsán soubor %1 na FTP").arg(nahrane.first()))) << log.join('\n').toStdString();
    // A wrong password: logged, the file stays for the next try.
    p->ZapisProtokol(QStringLiteral("HP01"), 18);
    // The upload above deleted the file, so entry 18 has started a new one. Its survival shows
    // that a failed login does not count as delivery.
    p->nastaveni.FTP_pasw = QStringLiteral("spatne");
    p->OdesliProtokoly();
    EXPECT_TRUE(QFile::exists(p->souborProtokolu()));
    EXPECT_TRUE(log.contains(QStringLiteral("Nelze se připojit k FTP"))) << log.join('\n').toStdString();
}

} // namespace protokoly_test
