// Mail, web and file transfers against small servers on 127.0.0.1: TLS with
// a test authority that verifies, an unverifiable certificate refused, no
// password over a plain connection, a server that never answers, MIME
// messages as they arrive, redirects, error statuses and FTP folders.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/net.h"
#include "platform/netservers.h"

namespace {

using netservers::Server;

class NetTest : public netservers::SAutoritou<> {
protected:
    QStringList tls() const { return {"--cert", certs->cert(), "--key", certs->key()}; }
    QStringList selfSigned() const { return {"--cert", certs->selfCert(), "--key", certs->selfKey()}; }
    static QStringList login() { return {"--user", "jan", "--password", "Tajne-42"}; }

    static net::MailMessage message()
    {
        net::MailMessage m;
        m.fromAddress = QStringLiteral("fakturace@firma.cz");
        m.fromName = QStringLiteral("Stavební huť");
        m.subject = QStringLiteral("Faktura 15: splatnost");
        m.body = QStringLiteral("Dobrý den,\nv příloze zasíláme fakturu.");
        return m;
    }
    QString write(QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(NetTest, MailOverStartTlsWithLoginOnlyBccAndInlinePicture)
{
    Server smtp(QStringLiteral("smtp"), tls() + login() + QStringList{"--starttls"});
    QTemporaryDir dir;
    net::MailMessage m = message();
    m.bcc = net::splitAddresses(QStringLiteral(" skryta@firma.cz ; druha@firma.cz"));
    m.html = true;
    m.body = QStringLiteral("<HTML><body>Logo: <img src=\"cid:logo1\"> Žluťoučký</body></HTML>");
    m.charset = QStringLiteral("windows-1250");
    m.parts.push_back({write(dir, QStringLiteral("logo.jpg"), QByteArray(300, '\xFF')), QStringLiteral("image/jpeg"), true,
                       QStringLiteral("logo1")});
    m.parts.push_back({write(dir, QStringLiteral("Faktura_2024_15.pdf"), "%PDF-1.4 test"), QStringLiteral("application/pdf"),
                       false, QString()});
    const net::Result r = net::sendMail({QStringLiteral("127.0.0.1"), smtp.port(), QStringLiteral("jan"),
                                         QStringLiteral("Tajne-42"), net::SmtpSecurity::StartTls},
                                        m);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(smtp.mails().size(), 1);
    const QByteArray mail = Server::read(smtp.mails()[0]);
    const QByteArray env = Server::read(smtp.mails()[0].replace(QLatin1String(".eml"), QLatin1String(".env")));
    EXPECT_EQ(env, QByteArray("fakturace@firma.cz\nskryta@firma.cz\ndruha@firma.cz\n"));
    EXPECT_FALSE(mail.contains("\nTo:"));
    EXPECT_FALSE(mail.contains("skryta@firma.cz"));   // Bcc is never a header
    EXPECT_TRUE(mail.contains("Content-Type: text/html; charset=windows-1250"));
    EXPECT_TRUE(mail.contains("Content-ID: <logo1>"));
    EXPECT_TRUE(mail.contains("Content-Disposition: inline; filename=\"logo.jpg\""));
    EXPECT_TRUE(mail.contains("Content-Type: application/pdf; name=\"Faktura_2024_15.pdf\""));
    EXPECT_TRUE(mail.contains("Content-Disposition: attachment; filename=\"Faktura_2024_15.pdf\""));
    EXPECT_TRUE(mail.contains("Subject: Faktura 15: splatnost"));
    EXPECT_TRUE(mail.contains("From: =?utf-8?B?"));
    EXPECT_TRUE(mail.contains("=8Elu=9Dou=E8k=FD"));   // the body in windows-1250, quoted-printable
}

TEST_F(NetTest, MailOverImplicitTlsAndPlainWithoutLogin)
{
    {
        Server smtps(QStringLiteral("smtps"), tls() + login());
        net::MailMessage m = message();
        m.to = {QStringLiteral("odberatel@example.cz")};
        const net::Result r = net::sendMail({QStringLiteral("127.0.0.1"), smtps.port(), QStringLiteral("jan"),
                                             QStringLiteral("Tajne-42"), net::SmtpSecurity::Implicit},
                                            m);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(smtps.mails().size(), 1);
        const QByteArray mail = Server::read(smtps.mails()[0]);
        EXPECT_TRUE(mail.contains("To: odberatel@example.cz"));
        EXPECT_TRUE(mail.contains("Content-Type: text/plain; charset=utf-8"));
    }
    Server smtp(QStringLiteral("smtp"));
    net::MailMessage m = message();
    m.to = {QStringLiteral("a@example.cz")};
    const net::Result r = net::sendMail({QStringLiteral("127.0.0.1"), smtp.port(), {}, {}, net::SmtpSecurity::Plain}, m);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(smtp.mails().size(), 1);
}

TEST_F(NetTest, MailRefusedWithoutVerifiedTlsForAPassword)
{
    net::MailMessage m = message();
    m.to = {QStringLiteral("a@example.cz")};
    struct Case {
        const char* what;
        QString kind;
        QStringList options;
        net::SmtpSecurity security;
    } cases[] = {
        {"certificate of no known authority, STARTTLS", QStringLiteral("smtp"),
         selfSigned() + login() + QStringList{"--starttls"}, net::SmtpSecurity::StartTls},
        {"certificate of no known authority, implicit", QStringLiteral("smtps"), selfSigned() + login(),
         net::SmtpSecurity::Implicit},
        {"a password over a server without TLS", QStringLiteral("smtp"), {}, net::SmtpSecurity::Plain},
        {"a password where STARTTLS is not offered", QStringLiteral("smtp"), {}, net::SmtpSecurity::StartTls},
    };
    for (const Case& c : cases) {
        Server smtp(c.kind, c.options);
        const net::Result r = net::sendMail(
            {QStringLiteral("127.0.0.1"), smtp.port(), QStringLiteral("jan"), QStringLiteral("Tajne-42"), c.security}, m);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.connected) << c.what << ": " << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(QLatin1String("Tajne-42")));
        EXPECT_TRUE(smtp.mails().isEmpty()) << c.what;
    }
}

TEST_F(NetTest, AServerThatNeverAnswersTimesOut)
{
    Server silent(QStringLiteral("silent"));
    net::setTimeouts(2, 2);
    int statusCalls = 0;
    net::setStatusHandler([&](const QString&) { ++statusCalls; });
    net::MailMessage m = message();
    m.to = {QStringLiteral("a@example.cz")};
    const net::Result mail = net::sendMail({QStringLiteral("127.0.0.1"), silent.port(), {}, {}, net::SmtpSecurity::Plain}, m);
    EXPECT_FALSE(mail.ok);
    EXPECT_TRUE(mail.error.contains(QStringLiteral("neodpověděl"))) << mail.error.toStdString();
    net::HttpRequest q;
    q.url = QStringLiteral("http://127.0.0.1:%1/ok").arg(silent.port());
    const net::HttpResponse web = net::http(q);
    EXPECT_FALSE(web.ok);
    EXPECT_TRUE(web.error.contains(QStringLiteral("neodpověděl"))) << web.error.toStdString();
    EXPECT_GT(statusCalls, 0);   // the window was kept painted meanwhile
    net::setStatusHandler({});
    // nobody listening at all: no connection
    q.url = QStringLiteral("http://127.0.0.1:1/ok");
    const net::HttpResponse none = net::http(q);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.connected);
}

TEST_F(NetTest, HttpStatusesRedirectsPostsAndLogins)
{
    Server web(QStringLiteral("http"));
    Server secure(QStringLiteral("https"), tls() + login());
    Server untrusted(QStringLiteral("https"), selfSigned());
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(web.port());
    const QString sbase = QStringLiteral("https://127.0.0.1:%1").arg(secure.port());
    auto get = [](const QString& url, const QString& user = {}, const QString& password = {}) {
        net::HttpRequest q;
        q.url = url;
        q.user = user;
        q.password = password;
        return net::http(q);
    };
    net::HttpResponse r = get(base + QStringLiteral("/ok"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, QByteArray("<ok/>"));
    EXPECT_EQ(r.contentDisposition, QStringLiteral("attachment; filename=\"kurzy.xml\""));
    r = get(base + QStringLiteral("/plain"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.contentDisposition, QString());
    r = get(base + QStringLiteral("/err500"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.connected);
    EXPECT_EQ(r.code, 500);
    EXPECT_EQ(r.body, QByteArray("chyba serveru"));
    r = get(base + QStringLiteral("/redirect"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.redirects, 1);
    EXPECT_EQ(r.body, QByteArray("<ok/>"));

    net::HttpRequest post;
    post.url = base + QStringLiteral("/echo");
    post.post = true;
    post.body = QByteArray("<dotaz>\xC4\x8D</dotaz>");
    post.headers = {{"Content-Type", "text/xml"}, {"Accept", "text/xml"}};
    post.userAgent = QStringLiteral("Mozilla/4.0");
    r = net::http(post);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.body.startsWith("POST\nContent-Type: text/xml\nAccept: text/xml\nUser-Agent: Mozilla/4.0\n"));
    EXPECT_TRUE(r.body.endsWith("\n\n<dotaz>\xC4\x8D</dotaz>"));

    // a password only over https, and only with a certificate that verifies
    r = get(base + QStringLiteral("/auth"), QStringLiteral("jan"), QStringLiteral("Tajne-42"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.connected);
    EXPECT_FALSE(r.error.contains(QLatin1String("Tajne-42")));
    r = get(sbase + QStringLiteral("/auth"), QStringLiteral("jan"), QStringLiteral("Tajne-42"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, QByteArray("prihlasen"));
    r = get(sbase + QStringLiteral("/auth"), QStringLiteral("jan"), QStringLiteral("spatne"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, 401);
    r = get(QStringLiteral("https://127.0.0.1:%1/ok").arg(untrusted.port()));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.connected);
    // an answer larger than the caller takes is cut off, not half kept
    {
        QFile velky(web.folder() + QStringLiteral("/velky.bin"));
        ASSERT_TRUE(velky.open(QIODevice::WriteOnly));
        velky.write(QByteArray(300000, 'x'));
    }
    net::HttpRequest omezeny;
    omezeny.url = base + QStringLiteral("/files/velky.bin");
    omezeny.maxBytes = 100000;
    r = net::http(omezeny);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.connected);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_TRUE(r.error.contains(QStringLiteral("větší"))) << r.error.toStdString();
    omezeny.maxBytes = 300000;
    r = net::http(omezeny);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body.size(), 300000);
    r = get(QStringLiteral("file:///etc/passwd"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(NetTest, FtpUploadIntoNewFoldersListAndDownload)
{
    Server ftp(QStringLiteral("ftp"), tls() + login());
    QTemporaryDir dir;
    const net::FtpServer server{QStringLiteral("127.0.0.1:%1").arg(ftp.port()), QStringLiteral("jan"),
                                QStringLiteral("Tajne-42")};
    const QString local = write(dir, QStringLiteral("Faktura_2024_15.pdf"), "%PDF obsah");
    net::Result r = net::ftpUpload(server, QStringLiteral("odeslane/2024"), local, QStringLiteral("FV_2024_15.pdf"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(Server::read(ftp.file(QStringLiteral("odeslane/2024/FV_2024_15.pdf"))), QByteArray("%PDF obsah"));
    // names with spaces, "#" and "%" name exactly that file
    r = net::ftpUpload(server, QStringLiteral("odeslane/2024"), local, QStringLiteral("a b#1%.pdf"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(QFile::exists(ftp.file(QStringLiteral("odeslane/2024/a b#1%.pdf"))));

    std::vector<net::FtpEntry> entries;
    r = net::ftpList(server, QStringLiteral("odeslane/2024"), entries);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, QStringLiteral("a b#1%.pdf"));
    EXPECT_TRUE(entries[1].isFile);
    EXPECT_TRUE(entries[1].modified.isValid());
    r = net::ftpList(server, QStringLiteral("odeslane"), entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].isFile);

    const QString back = dir.filePath(QStringLiteral("zpet.pdf"));
    r = net::ftpDownload(server, QStringLiteral("odeslane/2024"), QStringLiteral("FV_2024_15.pdf"), back);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(Server::read(back), QByteArray("%PDF obsah"));
    // a missing remote file leaves the local one as it was
    r = net::ftpDownload(server, QStringLiteral("odeslane/2024"), QStringLiteral("chybi.pdf"), back);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.connected);
    EXPECT_EQ(Server::read(back), QByteArray("%PDF obsah"));
    // a wrong password, and a password to a server without TLS
    r = net::ftpList(net::FtpServer{server.host, QStringLiteral("jan"), QStringLiteral("spatne")}, {}, entries);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.connected);
    Server plain(QStringLiteral("ftp"), login());
    r = net::ftpUpload({QStringLiteral("127.0.0.1:%1").arg(plain.port()), QStringLiteral("jan"), QStringLiteral("Tajne-42")},
                       {}, local, QStringLiteral("x.pdf"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(plain.file(QStringLiteral("x.pdf"))));
}

TEST_F(NetTest, FtpClassicListingWhereMachineReadableIsMissing)
{
    Server ftp(QStringLiteral("ftp"), QStringList{"--no-mlsd"});
    QTemporaryDir dir;
    const net::FtpServer server{QStringLiteral("127.0.0.1:%1").arg(ftp.port()), {}, {}};
    const QString local = write(dir, QStringLiteral("cenik.csv"), "a;b");
    ASSERT_TRUE(net::ftpUpload(server, {}, local, QStringLiteral("cenik 2024.csv")).ok);
    std::vector<net::FtpEntry> entries;
    const net::Result r = net::ftpList(server, {}, entries);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QStringLiteral("cenik 2024.csv"));
    EXPECT_EQ(entries[0].size, 3);
}

TEST(NetMessage, LongHeadersAreFoldedEncodedWords)
{
    net::MailMessage m;
    m.fromAddress = QStringLiteral("a@b.cz");
    m.to = {QStringLiteral("c@d.cz")};
    m.subject = QString(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy 😀 ")).repeated(4);
    const QByteArray text = net::composeMessage(m);
    const QByteArray head = text.left(text.indexOf("\r\n\r\n"));
    for (const QByteArray& line : head.split('\n')) EXPECT_LE(line.size(), 78) << line.toStdString();
    // the words put together give the subject back
    QByteArray subject;
    bool in = false;
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith("Subject: ")) in = true;
        else if (!line.startsWith(' ')) in = false;
        if (!in) continue;
        const QByteArray word = l.startsWith("Subject: ") ? l.mid(9) : l;
        ASSERT_TRUE(word.startsWith("=?utf-8?B?") && word.endsWith("?=")) << word.toStdString();
        subject += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    EXPECT_EQ(QString::fromUtf8(subject), m.subject);
}

TEST(NetParse, ListingLines)
{
    const QDate today(2024, 3, 10);
    struct Case {
        const char* line;
        bool ok;
        const char* name;
        bool isFile;
        QDateTime modified;
    } cases[] = {
        {"-rw-r--r--   1 owner group   1234 Mar  5 14:07 cenik 2024.csv", true, "cenik 2024.csv", true,
         QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::UTC)},
        {"-rw-r--r--   1 owner group   1234 Dec 24 08:00 vanoce.csv", true, "vanoce.csv", true,
         QDateTime(QDate(2023, 12, 24), QTime(8, 0), Qt::UTC)},
        {"drwxr-xr-x   2 owner group   4096 Jan  2  2022 archiv", true, "archiv", false,
         QDateTime(QDate(2022, 1, 2), QTime(0, 0), Qt::UTC)},
        {"total 12", false, "", false, {}},
        {"-rw-r--r--   1 owner group   1234 Xyz  5 14:07 x", false, "", false, {}},
    };
    for (const Case& c : cases) {
        net::FtpEntry e;
        EXPECT_EQ(net::parseListLine(QString::fromLatin1(c.line), e, today), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(e.name, QString::fromLatin1(c.name));
        EXPECT_EQ(e.isFile, c.isFile);
        EXPECT_EQ(e.modified, c.modified) << c.line;
    }
    net::FtpEntry e;
    EXPECT_TRUE(net::parseMlsdLine(QStringLiteral("type=file;modify=20240305140731;size=12; a;b c.csv"), e));
    EXPECT_EQ(e.name, QStringLiteral("a;b c.csv"));
    EXPECT_EQ(e.modified, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31), Qt::UTC));
    EXPECT_EQ(e.size, 12);
    EXPECT_FALSE(net::parseMlsdLine(QStringLiteral("nonsense"), e));
    EXPECT_EQ(net::splitAddresses(QStringLiteral(" a@b.cz; c@d.cz ,e@f.cz,,")),
              (QStringList{"a@b.cz", "c@d.cz", "e@f.cz"}));
}
