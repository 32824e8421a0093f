// Web-service calls and FTP transfers of the shared routines against servers
// on 127.0.0.1: answers, error codes and change-log rows, uploads into new
// folders, the newest file of a listing, files offered again, whole folders.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "firmatest.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "shared/transfer/ftpprenos.h"
#include "shared/dialogs/statusbar.h"
#include "shared/transfer/webservice.h"

namespace {

using netservers::Server;

// Fixture for web-service and FTP calls against servers started inside each test. It adds a local
// folder for files going out and coming in, and helpers to prepare files on either side and to
// count change-log rows.
class PrenosyTest : public netservers::SAutoritou<firmatest::FirmaTest> {
protected:
    QTemporaryDir mistni;
    void TearDown() override
    {
        // The file picker is global, and one test installs a lambda that refers to its own local
        // list. It is removed here so that no later test can call it.
        NastavVyberSouboruFtp({});
        SAutoritou::TearDown();
    }
    // Command-line options for an FTP server with a trusted test certificate and one user; the
    // transfer calls must use the same login.
    QStringList tlsLogin() const
    {
        return {"--cert", certs->cert(), "--key", certs->key(), "--user", "jan", "--password", "Tajne-42"};
    }
    // Creates the missing folders as well, so it can prepare files in the server's folder and in
    // the local one. Given a time, it stamps the file with it, which fixes the order in which
    // listings are expected.
    static void zapis(const QString& path, const QByteArray& obsah, const QDateTime& cas = {})
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        // The data is written out before the time is set; a later write when the file closes would
        // replace the stamp with the current time.
        f.flush();
        if (cas.isValid()) f.setFileTime(cas, QFileDevice::FileModificationTime);
    }
    // The condition is pasted into the SQL as it is, so callers supply the quotes around text
    // values.
    int radkuDeniku(const QString& podminka) { return cislo(QStringLiteral("select count(*) from H005 where ") + podminka); }
};

} // namespace

TEST_F(PrenosyTest, WebServiceAnswersAndFailures)
{
    Server web(QStringLiteral("http"));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(web.port());

    // The URL is both input and output: after the call it holds the Content-Disposition of the
    // answer. That is why it is assigned anew before the calls that follow.
    QString url = base + QStringLiteral("/ok");
    QByteArray stream;
    // Also works both ways. On entry 1 asks for a message on failure and 0 keeps quiet; on return
    // 0 means success and 9 failure.
    uint8_t eb = 1;
    WebServiceGet(url, QString(), QString(), stream, eb);
    EXPECT_EQ(eb, 0);
    EXPECT_EQ(stream, QByteArray("<ok/>"));
    EXPECT_EQ(url, QStringLiteral("attachment; filename=\"kurzy.xml\""));
    url = base + QStringLiteral("/plain");
    stream.clear();   // a stream that holds data would be posted
    WebServiceGet(url, QString(), QString(), stream, eb);
    EXPECT_EQ(url, QString());   // no Content-Disposition: the URL is gone

    // a POST of the prepared body; the answer replaces it
    url = base + QStringLiteral("/echo");
    stream = QByteArray("<dotaz/>");
    WebServiceGet(url, QString(), QString(), stream, eb);
    EXPECT_EQ(eb, 0);
    // The server's echo begins with the method and the headers it received, so the checks see the
    // request as it really went out.
    EXPECT_TRUE(stream.startsWith("POST\nContent-Type: text/xml\nAccept: text/xml\nUser-Agent: Mozilla/4.0"));
    EXPECT_TRUE(stream.endsWith("<dotaz/>"));
    // The content type of a GET follows the ending of the address, and capital letters make no
    // difference.
    url = base + QStringLiteral("/echo/obr.JPG");
    stream.clear();
    WebServiceGet(url, QString(), QString(), stream, eb);
    EXPECT_TRUE(stream.startsWith("GET\nContent-Type: image/jpeg\nAccept: */*"));

    // HTTP 500: eb 9, a change-log row, a log line; a message only when asked
    for (uint8_t vstup : {uint8_t(0), uint8_t(1)}) {
        // Drops the messages of the previous pass, so the count below belongs to this call alone.
        odpovedi.clear();
        QString chyba = base + QStringLiteral("/err500");
        stream.clear();
        eb = vstup;
        WebServiceGet(chyba, QString(), QString(), stream, eb);
        EXPECT_EQ(eb, 9);
        EXPECT_EQ(zpravy().size(), vstup ? 1 : 0);
        if (vstup) EXPECT_EQ(zpravy()[0], QStringLiteral("Nepodařilo se načíst data z webové služby !\r") + chyba);
    }
    // Two rows for two passes: the failure is logged whether or not the user was told.
    EXPECT_EQ(radkuDeniku(QStringLiteral("ZMENA = 'WebServiceGet' and KLICE = '") + base + QStringLiteral("/err500'")), 2);
    // a failed POST leaves the answer, never the request
    url = base + QStringLiteral("/err500");
    stream = QByteArray("<pozadavek/>");
    eb = 0;
    WebServiceGet(url, QString(), QString(), stream, eb);
    EXPECT_EQ(eb, 9);
    EXPECT_EQ(stream, QByteArray("chyba serveru"));

    // WebServicePost: a file with its content type; a missing file throws before any network work
    const QString f = mistni.filePath(QStringLiteral("podani.json"));
    zapis(f, "{\"a\":1}");
    // With a file name given, the body comes from the file and the stream only takes the answer.
    // The call with /err500 below names no file, so there the stream itself is the body.
    stream.clear();
    WebServicePost(base + QStringLiteral("/echo"), QString(), QString(), QStringLiteral("application/json"), f, stream, eb);
    EXPECT_EQ(eb, 0);
    EXPECT_TRUE(stream.startsWith("POST\nContent-Type: application/json\nAccept: application/json\n"
                                  "User-Agent: Mozilla/3.0 (compatible; Indy Library)"));
    EXPECT_TRUE(stream.endsWith("{\"a\":1}"));
    EXPECT_THROW(WebServicePost(base + QStringLiteral("/echo"), QString(), QString(), QString(),
                                mistni.filePath(QStringLiteral("chybi.xml")), stream, eb),
                 std::runtime_error);
    stream = QByteArray("{}");
    eb = 0;
    WebServicePost(base + QStringLiteral("/err500"), QString(), QString(), QString(), QString(), stream, eb);
    EXPECT_EQ(eb, 9);
    // Two rows from the loop, one from the failed POST and one from WebServicePost, which logs
    // under the same name. The missing file adds none, because it throws first.
    EXPECT_EQ(radkuDeniku(QStringLiteral("ZMENA = 'WebServiceGet'")), 4);
}

TEST_F(PrenosyTest, UploadRenamesInvoicesIntoACreatedSubfolder)
{
    Server ftp(QStringLiteral("ftp"), tlsLogin());
    const QString adresa = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    const QString f1 = mistni.filePath(QStringLiteral("Faktura_2024_15.pdf"));
    const QString f2 = mistni.filePath(QStringLiteral("Faktura_2024_16.pdf"));
    zapis(f1, "%PDF 15");
    zapis(f2, "%PDF 16");
    // The test makes only the outer folder on the server. The inner one, 2024, has to be created
    // by the upload.
    QDir().mkpath(ftp.file(QStringLiteral("faktury")));
    bool chyba = false;
    // Files are listed one per line. On the server the leading "Faktura" becomes "FV", so
    // Faktura_2024_15.pdf arrives as FV_2024_15.pdf.
    PosliNaFtp(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("faktury"),
               QStringLiteral("2024"), f1 + QLatin1Char('\n') + f2, QString(), chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(Server::read(ftp.file(QStringLiteral("faktury/2024/FV_2024_15.pdf"))), QByteArray("%PDF 15"));
    EXPECT_EQ(Server::read(ftp.file(QStringLiteral("faktury/2024/FV_2024_16.pdf"))), QByteArray("%PDF 16"));
    // the folder is found the second time, the file replaced
    zapis(f1, "%PDF 15 znovu");
    PosliNaFtp(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("faktury"),
               QStringLiteral("2024"), f1, QString(), chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(Server::read(ftp.file(QStringLiteral("faktury/2024/FV_2024_15.pdf"))), QByteArray("%PDF 15 znovu"));

    // a file that is not there: reported, chyba stays true, the others go
    PosliNaFtp(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QString(), QString(),
               mistni.filePath(QStringLiteral("chybi.pdf")) + QLatin1Char('\n') + f2, QString(), chyba);
    EXPECT_TRUE(chyba);
    // With both folder arguments empty, files land in the server's top folder.
    EXPECT_TRUE(QFile::exists(ftp.file(QStringLiteral("FV_2024_16.pdf"))));
    // One row, for the missing file only; the second file went through.
    EXPECT_EQ(radkuDeniku(QStringLiteral("TABULKA = 'ftp' and POPISZMENY = 'Chyba při zápisu na FTP'")), 1);

    // a password kept sealed is opened for the connection
    PosliNaFtp(adresa, QStringLiteral("jan"), secrets::seal(QStringLiteral("Tajne-42")), QString(), QString(), f1,
               QString(), chyba);
    EXPECT_FALSE(chyba);
    // Earlier uploads of this invoice went to faktury/2024, so its presence in the top folder can
    // only come from this call.
    EXPECT_TRUE(QFile::exists(ftp.file(QStringLiteral("FV_2024_15.pdf"))));

    // a wrong password: no connection, a change-log row
    PosliNaFtp(adresa, QStringLiteral("jan"), QStringLiteral("spatne"), QString(), QString(), f1, QString(), chyba);
    EXPECT_TRUE(chyba);
    // The row carries the server's address in ZMENA and the local file name in KLICE, before any
    // renaming.
    EXPECT_EQ(radkuDeniku(QStringLiteral("TABULKA = 'ftp' and POPISZMENY = 'Nelze se připojit k FTP' and ZMENA = '")
                          + adresa + QStringLiteral("' and KLICE = 'Faktura_2024_15.pdf'")),
              1);
}

TEST_F(PrenosyTest, NewestMatchingFileAndOneOfferedAgain)
{
    Server ftp(QStringLiteral("ftp"), tlsLogin());
    const QString adresa = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    // The 30 seconds are there to show that the reported time is cut to whole minutes.
    const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 30), Qt::UTC);
    zapis(ftp.file(QStringLiteral("dodavatel/cenik_1.csv")), "kod;cena\r\nA;1\r\n", t0);
    zapis(ftp.file(QStringLiteral("dodavatel/cenik_3.csv")), "kod;cena\r\nC;3\r\n", t0.addDays(2));
    zapis(ftp.file(QStringLiteral("dodavatel/cenik_2.csv")), "kod;cena\r\nB;2\r\n", t0.addDays(1));
    // Newer than the price lists but outside the mask, so it must not be chosen. The lists
    // themselves are written out of order, so neither creation order nor the last one written
    // gives the right answer.
    zapis(ftp.file(QStringLiteral("dodavatel/novejsi.txt")), "jiny", t0.addDays(5));
    const QString cil = mistni.filePath(QStringLiteral("cenik.csv"));
    QString ftpS;
    QDateTime fDate;
    bool chyba = false;
    // The 1 asks for the newest matching file. The call returns its name in ftpS and its time in
    // fDate. The empty text before the 1 and the empty time after fDate say that nothing was
    // processed before.
    StahniZFtp1(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodavatel"),
                QStringLiteral("cenik*.csv"), cil, ftpS, QString(), 1, fDate, QDateTime(), chyba);
    ASSERT_FALSE(chyba);
    EXPECT_EQ(ftpS, QStringLiteral("cenik_3.csv"));
    EXPECT_EQ(Server::read(cil), QByteArray("kod;cena\r\nC;3\r\n"));
    // The file is stamped 8:00:30 UTC two days after t0, and 8:00:00 is expected, converted to
    // local time.
    EXPECT_EQ(fDate, t0.addDays(2).toLocalTime().addSecs(-30));   // whole minutes

    // offered again with the same name and time: asked, and "no" leaves everything as it was
    zapis(cil, "puvodni");
    // The answer is queued before the call, since the question is asked while the call is running.
    odpovedi.answer(ui::No);
    // The earlier name is given in capitals and still counts as the same file. A refusal comes
    // back as chyba, so the caller has nothing to process.
    StahniZFtp1(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodavatel"),
                QStringLiteral("cenik*.csv"), cil, ftpS, QStringLiteral("CENIK_3.CSV"), 1, fDate, fDate, chyba);
    EXPECT_TRUE(chyba);
    EXPECT_EQ(zpravy().last(), QStringLiteral("Soubor cenik_3.csv již byl zpracován !\rPřejete si přesto soubor zpracovat ?"));
    EXPECT_EQ(Server::read(cil), QByteArray("puvodni"));

    // the two newest joined with one header line
    StahniZFtp1(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodavatel"),
                QStringLiteral("cenik*.csv"), cil, ftpS, QString(), 2, fDate, QDateTime(), chyba);
    EXPECT_FALSE(chyba);
    // Newest first: the file with C, then the one with B, whose header line "kod;cena" is left
    // out.
    EXPECT_EQ(Server::read(cil), QByteArray("kod;cena\r\nC;3\r\nB;2\r\n"));

    // the user's choice from the list (newest first)
    QStringList nabidnuto;
    // The picker gets the names newest first and returns an index into them, so 2 means the third,
    // cenik_1.csv. It is asked because the number of files in the call is 0.
    NastavVyberSouboruFtp([&](const QStringList& jmena, const QList<QDateTime>&) {
        nabidnuto = jmena;
        return 2;
    });
    StahniZFtp1(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodavatel"),
                QStringLiteral("cenik*.csv"), cil, ftpS, QString(), 0, fDate, QDateTime(), chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(nabidnuto, (QStringList{"cenik_3.csv", "cenik_2.csv", "cenik_1.csv"}));
    EXPECT_EQ(ftpS, QStringLiteral("cenik_1.csv"));

    // an empty folder: chyba without any message
    QDir().mkpath(ftp.file(QStringLiteral("prazdna")));
    // Earlier messages are dropped, so an empty list afterwards speaks for this call only.
    odpovedi.clear();
    StahniZFtp1(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("prazdna"),
                QStringLiteral("*.csv"), cil, ftpS, QString(), 1, fDate, QDateTime(), chyba);
    EXPECT_TRUE(chyba);
    EXPECT_TRUE(zpravy().isEmpty());

    // one named file, its progress shown in panel 6
    struct Panely : StatusPanels {
        QStringList sesta;
        void setPanelText(int panel, const QString& text) override
        {
            if (panel == 6) sesta << text;
        }
        QString panelText(int) const override { return {}; }
    } panely;
    // The panels are global and panely is a local object, so the previous ones are put back right
    // after the download. The check in between is an EXPECT, which doesn't leave the test early.
    StatusPanels* predtim = statusPanels();
    setStatusPanels(&panely);
    const QString jeden = mistni.filePath(QStringLiteral("cenik_2.csv"));
    // The remote name is taken from the last part of the local path, so jeden names both the file
    // to fetch and the place to store it.
    StahniZFtp(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodavatel"), jeden, chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(Server::read(jeden), QByteArray("kod;cena\r\nB;2\r\n"));
    setStatusPanels(predtim);
    EXPECT_TRUE(panely.sesta.contains(QStringLiteral("Připojování…")));
    StahniZFtp(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodavatel"),
               mistni.filePath(QStringLiteral("chybi.csv")), chyba);
    EXPECT_TRUE(chyba);
    EXPECT_EQ(radkuDeniku(QStringLiteral("TABULKA = 'ftp' and POPISZMENY = 'Chyba při stahování souboru z FTP'")), 1);
}

TEST_F(PrenosyTest, WholeFolderByBaseNames)
{
    Server ftp(QStringLiteral("ftp"), tlsLogin());
    const QString adresa = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    zapis(ftp.file(QStringLiteral("a.xml")), "A");
    zapis(ftp.file(QStringLiteral("b.csv")), "B");
    // A folder in the listing isn't a file to fetch and must not appear in the result.
    QDir().mkpath(ftp.file(QStringLiteral("podslozka")));
    QStringList seznam;
    // Starts as true, so the call itself has to report success.
    bool chyba = true;
    // With "/" as the folder the mask isn't applied: b.csv is fetched despite "*.xml". The list
    // returns the local paths of the files stored.
    StahniZFtp2(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("/"), QStringLiteral("*.xml"),
                mistni.path(), seznam, chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(seznam, (QStringList{mistni.filePath(QStringLiteral("a.xml")), mistni.filePath(QStringLiteral("b.csv"))}));
    EXPECT_EQ(Server::read(mistni.filePath(QStringLiteral("b.csv"))), QByteArray("B"));
    // with a folder name the mask applies
    seznam.clear();
    zapis(ftp.file(QStringLiteral("dodaci/x.xml")), "X");
    zapis(ftp.file(QStringLiteral("dodaci/y.txt")), "Y");
    // Here the mask is respected, so y.txt stays on the server.
    StahniZFtp2(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodaci"),
                QStringLiteral("*.xml"), mistni.path(), seznam, chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(seznam, (QStringList{mistni.filePath(QStringLiteral("x.xml"))}));
    // a local folder that cannot be written: every file reported, chyba stays true
    seznam.clear();
    // The parent of the local folder doesn't exist, so no file can be stored; the list stays empty
    // and the last message is a copying error.
    StahniZFtp2(adresa, QStringLiteral("jan"), QStringLiteral("Tajne-42"), QStringLiteral("dodaci"), QString(),
                mistni.filePath(QStringLiteral("neni/slozka")), seznam, chyba);
    EXPECT_TRUE(chyba);
    EXPECT_TRUE(seznam.isEmpty());
    EXPECT_TRUE(zpravy().last().startsWith(QStringLiteral("Chyba při kopírování souboru z ftp:\r")));
}
