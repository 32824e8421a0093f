// "Nápověda → Instalace nové verze" on a fresh installation against a small
// HTTPS server on 127.0.0.1: the offered version and its description, the
// package saved where the user says and the setup program started with it;
// a package whose signature does not check against the program's key, an
// empty one or one chosen on the disk without its signature is refused and
// nothing is started.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include "admin/formhd8.h"
#include "admin/upgrade.h"
#include "books/dokumenty.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/qtprint.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

namespace instalace_verze_test {

using testsupport::UzivatelskyProgram;

// Plays the supplier of a new version and checks what the upgrade window does with the files it is
// given. Dodavatel makes its keys with openssl and serves an in-memory map of files over HTTPS;
// program() puts its public key and a recording setup script into the program folder. The tests
// then write the server's address into the parameters, work the window from a modal script and
// look at the messages, the saved files and the record left by the setup script. The supplier has
// to be ready before the program is built, since its key is copied during installation.
QString u(const char* t) { return QString::fromUtf8(t); }

// True only for a run that ended normally with code 0. A program that could not start, crashed or
// took longer than 30 seconds gives false.
bool openssl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened reads as empty, so callers cannot tell the two apart.
QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT ends this function but not its caller, which goes on with the failure recorded.
void zapis(const QString& soubor, const QByteArray& data)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The vendor's side: a signing key, a server certificate for 127.0.0.1 the
// test trusts, and the files the server gives by their names.
struct Dodavatel {
    // Holds the keys, the certificate and the signing files; the folder is deleted together with
    // the object.
    QTemporaryDir dir;
    QSslServer server;
    // Looked up at each request, so a test can swap a package or its signature while the server is
    // running.
    QMap<QString, QByteArray> soubory;
    // The names asked for, in order, including those answered with 404.
    QStringList dotazy;
    // Stays false if any step of the constructor fails; a constructor cannot return a result, so
    // each test asserts this first.
    bool pripraven = false;

    QString cesta(const QString& n) const { return dir.filePath(n); }

    // Signs data with the supplier's private key and returns the signature, or an empty array when
    // openssl fails. Ed25519 takes the message itself and not a digest made beforehand, hence
    // -rawin.
    QByteArray podepis(const QByteArray& data)
    {
        zapis(cesta(u("data.bin")), data);
        if (!openssl({u("pkeyutl"), u("-sign"), u("-rawin"), u("-inkey"), cesta(u("podpis.pem")), u("-in"),
                      cesta(u("data.bin")), u("-out"), cesta(u("data.sig"))}))
            return {};
        return obsah(cesta(u("data.sig")));
    }

    Dodavatel()
    {
        if (!openssl({u("genpkey"), u("-algorithm"), u("ed25519"), u("-out"), cesta(u("podpis.pem"))}) ||
            !openssl({u("pkey"), u("-in"), cesta(u("podpis.pem")), u("-pubout"), u("-out"), cesta(u("verejny.pem"))}) ||
            !openssl({u("req"), u("-x509"), u("-newkey"), u("ec"), u("-pkeyopt"), u("ec_paramgen_curve:prime256v1"),
                      u("-nodes"), u("-keyout"), cesta(u("tls.key")), u("-out"), cesta(u("tls.crt")), u("-days"), u("30"),
                      u("-subj"), u("/CN=127.0.0.1"), u("-addext"), u("subjectAltName=IP:127.0.0.1")}))
            return;
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        const auto certy = QSslCertificate::fromPath(cesta(u("tls.crt")));
        if (certy.isEmpty()) return;
        c.setLocalCertificate(certy.first());
        c.setPrivateKey(QSslKey(obsah(cesta(u("tls.key"))), QSsl::Ec));
        server.setSslConfiguration(c);
        QSslConfiguration klient = QSslConfiguration::defaultConfiguration();
        klient.addCaCertificates(certy);
        // This default applies to the whole process and is not put back, so the certificates of
        // successive suppliers add up. It has to be set before the program makes its first
        // request.
        QSslConfiguration::setDefaultConfiguration(klient);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QIODevice::readyRead, s, [this, s] {
                    // A request may arrive in pieces. peek leaves the bytes in the socket, so the
                    // handler simply waits for the next readyRead until the blank line that ends
                    // the headers is there.
                    if (!s->peek(1 << 16).contains("\r\n\r\n")) return;
                    const QList<QByteArray> radek = s->readLine().split(' ');
                    s->readAll();
                    // Only the last part of the path counts: "GET /download/qx_verze.txt HTTP/1.1"
                    // gives "qx_verze.txt".
                    const QString jmeno = radek.size() > 1 ? QString::fromLatin1(radek[1]).section(u'/', -1) : QString();
                    dotazy << jmeno;
                    const bool je = soubory.contains(jmeno);
                    const QByteArray telo = soubory.value(jmeno);
                    s->write((je ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Length: ") +
                             QByteArray::number(telo.size()) + "\r\nConnection: close\r\n\r\n" + telo);
                    // Closes only after the reply waiting in the socket has been sent.
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one; adresa() is therefore valid only after
        // this line.
        pripraven = server.listen(QHostAddress::LocalHost);
        const QByteArray balicek = QByteArray("PK\x03\x04 nová verze ", 19).repeated(4000);
        // The description lists an older version too, so a test can tell that the window went to
        // the offered one. The signature is made over the same bytes that are served as the
        // package.
        soubory = {{u("qx_verze.txt"), "2.1.61.0\r\n"},
                   {u("qx_popis.md"), u("# Popis změn\n\nVerze 2.1.61.0\n\nNová kniha zakázek.\n\nVerze 2.1.60.9\n\nStarší změny.\n").toUtf8()},
                   {u("qx_upgrade.zip"), balicek},
                   {u("qx_upgrade.zip.sig"), podepis(balicek)}};
        pripraven = pripraven && !soubory.value(u("qx_upgrade.zip.sig")).isEmpty();
    }
    QString adresa() const { return u("https://127.0.0.1:%1/download").arg(server.serverPort()); }
};

// The program folder with the vendor's key and a setup program that notes how it was started.
UzivatelskyProgram program(const Dodavatel& d)
{
    // The setup script writes its arguments one to a line under a temporary name and then renames
    // the file, so whoever sees spusteno.txt sees it complete.
    return UzivatelskyProgram([&d](testsupport::ZkusebniInstalace& i) {
        QFile::copy(d.cesta(u("verejny.pem")), i.programDir() + u("qx_upgrade.pem"));
        zapis(i.programDir() + u("qxinstal"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/spusteno.tmp\"\n"
                                              "mv \"$(dirname \"$0\")/spusteno.tmp\" \"$(dirname \"$0\")/spusteno.txt\"\n");
        // A newly written file is not executable, and the program could not start the script
        // without this.
        QFile::setPermissions(i.programDir() + u("qxinstal"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
}

// What the user was told, the file dialogs left out.
QStringList zpravy(UzivatelskyProgram& p)
{
    QStringList z;
    for (const ui::Record& r : p.odpovedi().messages())
        if (r.kind != ui::Kind::File) z << r.text;
    return z;
}

// The setup program runs as a separate process, so its record is awaited for up to 100 × 50 ms,
// about 5 seconds. If it never comes, the list is empty.
QStringList spusteni(const QString& programDir)
{
    const QString soubor = programDir + u("spusteno.txt");
    for (int i = 0; i < 100 && !QFile::exists(soubor); ++i) QTest::qWait(50);
    return QString::fromUtf8(obsah(soubor)).split(u'\n', Qt::SkipEmptyParts);
}

TEST(InstalaceVerze, TheOfferedVersionItsChangesAndASignedPackageGoToTheSetupProgram)
{
    if (!testsupport::maProgram(u("openssl"))) GTEST_SKIP() << "no openssl";
    // Declared before the program so that it is destroyed after it and the server outlives its
    // client.
    Dodavatel d;
    ASSERT_TRUE(d.pripraven);
    UzivatelskyProgram p(program(d));
    const QString pd = p.instalace().programDir();
    ZapisParam(VlastnikInstalace, u("UPGRD_URL"), d.adresa());
    QTemporaryDir kam;
    const QString cil = kam.filePath(u("qx_upgrade.zip"));
    bool okno = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormHD8*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        okno = true;
        EXPECT_EQ(f->Edit1->text(), QString::fromLatin1(VerzeProgramu));
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        QTest::mouseClick(f->btnInfo, Qt::LeftButton);
        EXPECT_EQ(f->Edit2->text(), u("2.1.61.0"));
        EXPECT_EQ(f->PageControl1->currentWidget(), f->RichEdit1);
        EXPECT_EQ(f->RichEdit1->textCursor().block().text(), u("Verze 2.1.61.0"));
        // Both answers are prepared before the click: the file name for the save dialog, then Yes
        // to the question whether to install at once.
        p.odpovedi().answerFile(cil);
        p.odpovedi().answer(ui::Yes);
        QTest::mouseClick(f->btnStahnout, Qt::LeftButton);
        QTest::mouseClick(f->btnkonec, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Nápověda"), u("Instalace nové verze")}));
    EXPECT_TRUE(okno);
    EXPECT_EQ(zpravy(p), (QStringList{u("Instalační soubor byl uložen do:\r") + cil, u("Provést instalaci upgrade ihned ?")}));
    EXPECT_EQ(obsah(cil), d.soubory.value(u("qx_upgrade.zip")));
    const QString slozka = QDir::cleanPath(pd);
    // The third argument is compared with itself, so only the package and the folder are fixed
    // here. The size check below then requires exactly three arguments, none of them empty, since
    // empty lines are dropped.
    EXPECT_EQ(spusteni(pd), (QStringList{cil, slozka, spusteni(pd).value(2)}));
    ASSERT_EQ(spusteni(pd).size(), 3);
    // param.txt keeps the command line as it was started, with the three paths in quotes and the
    // last argument bare.
    EXPECT_EQ(QString::fromUtf8(obsah(pd + u("param.txt"))).trimmed(),
              u("\"%1/qxinstal\" \"%2\" \"%1\" %3").arg(slozka, cil, spusteni(pd).value(2)));
    EXPECT_EQ(VratParam(VlastnikInstalace, u("UPGRD_FILE")), cil);
    EXPECT_TRUE(d.dotazy.contains(u("qx_upgrade.zip.sig")));
}

// Every case uses the same program folder, so the two checks at the end cover all of them: no
// setup record and no command line may have appeared.
TEST(InstalaceVerze, AnUncheckedPackageIsRefusedAndNothingStarts)
{
    if (!testsupport::maProgram(u("openssl"))) GTEST_SKIP() << "no openssl";
    Dodavatel d;
    ASSERT_TRUE(d.pripraven);
    UzivatelskyProgram p(program(d));
    const QString pd = p.instalace().programDir();
    const QByteArray dobry = d.soubory.value(u("qx_upgrade.zip"));
    QByteArray jiny = dobry;
    // Byte 100 is an 'n' of the repeated text, so this does change the package. Writing through
    // the index detaches the copy and leaves dobry as it was.
    jiny[100] = 'X';
    struct Pripad {
        const char* co;
        QByteArray balicek, podpis;
        const char* zprava;
    };
    // The garbage signature has 64 bytes, the right length for Ed25519, so it has to fail on its
    // content. The empty package expects the message about emptiness and not the one about the
    // signature.
    const Pripad pripady[] = {
        {"another package under the good signature", jiny, d.soubory.value(u("qx_upgrade.zip.sig")),
         "Podpis balíčku nesouhlasí s klíčem programu - balíček byl odmítnut !"},
        {"a signature of garbage", dobry, QByteArray(64, 'x'),
         "Podpis balíčku nesouhlasí s klíčem programu - balíček byl odmítnut !"},
        {"an empty package", QByteArray(), d.podepis(QByteArray()), "Stažený balíček qx_upgrade.zip je prázdný - nebyl uložen !"},
    };
    ZapisParam(VlastnikInstalace, u("UPGRD_URL"), d.adresa());
    QTemporaryDir kam;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        d.soubory[u("qx_upgrade.zip")] = c.balicek;
        d.soubory[u("qx_upgrade.zip.sig")] = c.podpis;
        const QString cil = kam.filePath(u("qx_upgrade.zip"));
        p.odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* f = qobject_cast<TFormHD8*>(w);
            ASSERT_TRUE(f);
            p.odpovedi().answerFile(cil);
            // Yes is ready although no question should come: a package accepted by mistake would
            // then really be started and be caught at the end.
            p.odpovedi().answer(ui::Yes);
            QTest::mouseClick(f->btnStahnout, Qt::LeftButton);
            EXPECT_TRUE(f->Memo1->toPlainText().contains(u(c.zprava)));
            QTest::keyClick(f, Qt::Key_Escape);
        });
        ASSERT_TRUE(p.menu({u("Nápověda"), u("Instalace nové verze")}));
        EXPECT_EQ(zpravy(p), QStringList{u(c.zprava)});
        // Neither the package nor its signature may stay at the chosen place, which also leaves it
        // clear for the next case.
        EXPECT_FALSE(QFile::exists(cil));
        EXPECT_FALSE(QFile::exists(cil + u(".sig")));
    }
    // a package on the disk without its signature, or beside another's
    const QString naDisku = kam.filePath(u("vlastni.zip"));
    zapis(naDisku, jiny);
    // The order matters: the first pass needs the folder without a .sig file, and the second
    // leaves one there. That signature is genuine but belongs to the unchanged package.
    for (const bool sPodpisem : {false, true}) {
        if (sPodpisem) zapis(naDisku + u(".sig"), d.podepis(dobry));
        p.odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* f = qobject_cast<TFormHD8*>(w);
            ASSERT_TRUE(f);
            p.odpovedi().answerFile(naDisku);
            QTest::mouseClick(f->btnInstal, Qt::LeftButton);
            QTest::keyClick(f, Qt::Key_Escape);
        });
        ASSERT_TRUE(p.menu({u("Nápověda"), u("Instalace nové verze")}));
        EXPECT_EQ(zpravy(p),
                  QStringList{sPodpisem ? u("Podpis balíčku nesouhlasí s klíčem programu - balíček byl odmítnut !")
                                        : u("K balíčku %1 chybí jeho podpis (.sig) - nebyl spuštěn !").arg(naDisku)});
    }
    // an address that is not https
    ZapisParam(VlastnikInstalace, u("UPGRD_URL"), u("http://127.0.0.1:%1/download").arg(d.server.serverPort()));
    p.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormHD8*>(w);
        ASSERT_TRUE(f);
        QTest::mouseClick(f->btnInfo, Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    ASSERT_TRUE(p.menu({u("Nápověda"), u("Instalace nové verze")}));
    EXPECT_EQ(zpravy(p).size(), 1);
    EXPECT_TRUE(zpravy(p).value(0).contains(u("není adresa https"))) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(pd + u("spusteno.txt")));
    EXPECT_FALSE(QFile::exists(pd + u("param.txt")));
}

} // namespace instalace_verze_test
