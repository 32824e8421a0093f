// Sending mail with the shared routines against SMTP servers on 127.0.0.1:
// recipients, HTML bodies, inline pictures from H018 and only from the
// pictures folder, attachments (none missing), the sent-mail log K031/K032
// and the document's history line, and failures reported without touching
// the caller's transaction.
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QTemporaryDir>
#include "firmatest.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "shared/transfer/posta.h"

namespace {

using netservers::Server;

// Fixture for tests that send real mail to a local server. OdesliMail takes its server, login and
// sender from the global TH002, so SetUp and spustServer() write those fields and each test then
// calls the routine as the program would. No server runs until a test calls spustServer(), which
// lets it choose the certificate.
class PostaTest : public netservers::SAutoritou<firmatest::FirmaTest> {
protected:
    QTemporaryDir soubory;
    std::unique_ptr<Server> smtp;

    // The base set-up comes first, so the sender fields written below are the ones in force when
    // the test body starts. The server and login fields wait for spustServer(), because the port
    // isn't known yet.
    void SetUp() override
    {
        SAutoritou::SetUp();
        settings::write(QStringLiteral("\\Software\\Korvantis\\Mail"), QStringLiteral("PictureFolder"),
                        soubory.filePath(QStringLiteral("obrazky")));
        // Opening a file for writing doesn't create its folder, so this one must exist before
        // soubor() is called with a name under obrazky/.
        QDir().mkpath(soubory.filePath(QStringLiteral("obrazky")));
        TH002.Uzivatel = QStringLiteral("Novák");
        TH002.CU = 3;
        TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
        TH002.SMTP_name = QStringLiteral("Stavební huť");
        TH002.SMTP_charset = QStringLiteral("windows-1250");
    }
    void TearDown() override
    {
        // The server is stopped before the base class takes its part down; left to the destructor,
        // it would outlive the base TearDown.
        smtp.reset();
        settings::remove(QStringLiteral("\\Software\\Korvantis\\Mail"), QStringLiteral("PictureFolder"));
        // These two are globals and outlive the fixture. A test that ends without a successful
        // send would otherwise hand its history table and document number to the next test's mail.
        MailHistTabulka.clear();
        MailHistDoklad = 0;
        SAutoritou::TearDown();
    }
    // A server with STARTTLS and log-in, and the login context pointing at it
    // (the password stored sealed, as the settings keep it).
    void spustServer(const QStringList& cert = {})
    {
        // With no argument the server shows a certificate issued by the test authority. A test
        // that wants the connection refused passes its own --cert and --key pair instead.
        const QStringList c = cert.isEmpty() ? QStringList{"--cert", certs->cert(), "--key", certs->key()} : cert;
        smtp = std::make_unique<Server>(QStringLiteral("smtp"),
                                        c + QStringList{"--starttls", "--user", "jan", "--password", "Tajne-42"});
        TH002.SMTP_host = QStringLiteral("127.0.0.1");
        // The port is read from the running server, so the server has to be constructed before
        // TH002 is filled. The user and password below must match the ones it was started with.
        TH002.SMTP_port = QString::number(smtp->port());
        TH002.SMTP_user = QStringLiteral("jan");
        TH002.SMTP_pasw = QStringLiteral("Tajne-42");
    }
    // Writes a file under the temporary folder and returns its full path, ready to be used as an
    // attachment. The file is closed on return, so its content is complete for whoever opens it
    // next. The check is an EXPECT because an ASSERT can't be used in a function that returns a
    // value.
    QString soubor(const QString& jmeno, const QByteArray& obsah = "data")
    {
        const QString p = soubory.filePath(jmeno);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return p;
    }
    // Counts the rows of the sent-mail log: one after a delivered mail, none after a refused or
    // failed one.
    int pocetK031() { return cislo(QStringLiteral("select count(*) from K031")); }
};

} // namespace

TEST(Posta, PortsAndTheirSecurity)
{
    // Text that is no number, an empty text and 99999, which is above the highest port 65535, all
    // fall back to 25 without encryption. The leading blank in " 2525" is tolerated, and that port
    // shows that STARTTLS isn't tied to 587 alone.
    struct Case {
        const char* port;
        ZabezpeceniSmtp z;
        int cislo;
    } cases[] = {{"25", ZabezpeceniSmtp::Zadne, 25},   {"587", ZabezpeceniSmtp::StartTls, 587},
                 {"465", ZabezpeceniSmtp::Tls, 465},   {"abc", ZabezpeceniSmtp::Zadne, 25},
                 {"", ZabezpeceniSmtp::Zadne, 25},     {" 2525", ZabezpeceniSmtp::StartTls, 2525},
                 {"99999", ZabezpeceniSmtp::Zadne, 25}};
    for (const Case& c : cases) {
        // Reset in each pass, so a call that left n untouched would fail here instead of passing
        // on the previous case's port.
        int n = 0;
        EXPECT_EQ(ZabezpeceniPortu(QString::fromLatin1(c.port), n), c.z) << c.port;
        EXPECT_EQ(n, c.cislo) << c.port;
    }
}

TEST_F(PostaTest, OnlyBccIsDeliveredAndLoggedWithAttachmentsAndHistory)
{
    spustServer();
    // The history of issued invoices H074 comes with the firm template.
    const QString a1 = soubor(QStringLiteral("Faktura_2024_15.pdf"), "%PDF-1.4");
    const QString a2 = soubor(QStringLiteral("dodací list.txt"), "řádek");
    // The caller names the history table and the document before sending. A successful send uses
    // them up, which is why the table name is expected to be empty afterwards.
    MailHistTabulka = QStringLiteral("H074");
    MailHistDoklad = 2024015;
    // The arguments run To, Cc, Bcc, subject, attachments, body, CU and country. Attachments are
    // separated by commas, and the second one is in quotes because its name contains a space.
    const StavMailu s = OdesliMail(QString(), QString(), QStringLiteral("skryta@example.cz"),
                                   QStringLiteral("Faktura 123: splatnost"),
                                   a1 + QStringLiteral(",\"") + a2 + QLatin1Char('"'),
                                   QStringLiteral("Dobrý den,\nzasíláme fakturu."), 3, QString());
    ASSERT_EQ(s, StavMailu::Odeslano) << zpravy().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(MailHistTabulka.isEmpty());
    ASSERT_EQ(smtp->mails().size(), 1);
    const QByteArray mail = Server::read(smtp->mails()[0]);
    // The line break in front ties the match to the start of a header line, so a header that
    // merely ends in "To:" wouldn't count.
    EXPECT_FALSE(mail.contains("\nTo:"));
    // The hidden recipient is looked for in the envelope the server stored beside the first mail,
    // since the delivery address travels there and not in a To header.
    EXPECT_TRUE(Server::read(smtp->file(QStringLiteral("mail_1.env"))).contains("skryta@example.cz"));
    EXPECT_TRUE(mail.contains("Content-Type: text/plain; charset=windows-1250"));
    EXPECT_TRUE(mail.contains("Content-Type: application/pdf"));
    // The sender's name has letters outside ASCII, so it goes out as a UTF-8 encoded word even
    // though the body uses windows-1250.
    EXPECT_TRUE(mail.contains("From: =?utf-8?B?"));
    EXPECT_TRUE(mail.contains("<kancelar@firma.cz>"));

    EXPECT_EQ(pocetK031(), 1);
    db::Transaction t(dm.pFIBDBData);
    db::Query q(t, QStringLiteral("select ADRESAT, PREDMET, TEXT, JMENO, CU from K031"));
    q.ExecQuery();
    // ADRESAT holds the To argument, which is empty here; the Bcc address doesn't get into this
    // column.
    EXPECT_EQ(q.FieldByName(QStringLiteral("ADRESAT")).AsString(), QString());
    EXPECT_EQ(q.FieldByName(QStringLiteral("PREDMET")).AsString(), QStringLiteral("Faktura 123: splatnost"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("Dobrý den,\nzasíláme fakturu."));
    EXPECT_EQ(q.FieldByName(QStringLiteral("JMENO")).AsString(), QStringLiteral("Novák"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CU")).AsInteger(), 3);
    q.setSql(QStringLiteral("select PORADI, NAZEV from K032 order by PORADI"));
    q.ExecQuery();
    // The name is logged with its path and compared up to 80 characters, since a temporary path
    // may be longer. Ordering by PORADI puts the attachments in the order they were given.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAZEV")).AsString(), a1.left(80));
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("PORADI")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAZEV")).AsString(), a2.left(80));
    q.setSql(QStringLiteral("select Faktura, Text, CU from H074"));
    q.ExecQuery();
    // The history text takes the subject up to the colon, so "Faktura 123: splatnost" becomes
    // "Faktura 123". The address at the end is blank because To was empty.
    EXPECT_EQ(q.FieldByName(QStringLiteral("FAKTURA")).AsInt64(), 2024015);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TEXT")).AsString(),
              QStringLiteral("Faktura 123 - odesláno mailem na adresu: "));
}

TEST_F(PostaTest, HtmlBodiesAndInlinePicturesFromThePicturesFolderOnly)
{
    spustServer();
    const QString vlastni = soubor(QStringLiteral("obrazky/vlastni.jpg"), "JPEG-VLASTNI");
    soubor(QStringLiteral("obrazky/spolecny.jpg"), "JPEG-SPOLECNY");
    const QString mimo = soubor(QStringLiteral("tajne.txt"), "TAJNE-DATA");
    // Each row tests one reason to attach a picture or leave it out. CU 0 marks a shared picture,
    // 3 is the sender's own and 7 belongs to someone else. "mimo" and "nahoru" reach the same
    // outside file, once by a full path and once through "..", and "chybi" names a file that
    // doesn't exist.
    struct Radek {
        const char* guid;
        QString soubor;
        int cu;
    } radky[] = {{"logo", QStringLiteral("spolecny.jpg"), 0},
                 {"logo", QStringLiteral("vlastni.jpg"), 3},
                 {"cizi", QStringLiteral("spolecny.jpg"), 7},
                 {"mimo", mimo, 0},
                 {"nahoru", QStringLiteral("../tajne.txt"), 0},
                 {"chybi", QStringLiteral("chybi.jpg"), 0},
                 {"druhy", QStringLiteral("spolecny.jpg"), 0}};
    for (const Radek& r : radky)
        proved(QStringLiteral("insert into H018 (GUID, POPIS, SOUBOR, CU) values (:G, 'x', :S, :CU)"), [&](db::Query& q) {
            q.ParamByName(QStringLiteral("G")).setString(QString::fromLatin1(r.guid));
            q.ParamByName(QStringLiteral("S")).setString(r.soubor);
            q.ParamByName(QStringLiteral("CU")).setInteger(r.cu);
        });
    // The line breaks matter: "logo" and "druhy" share a line to show that one reference per line
    // is read. The others have a line each, so their absence from the mail can't be put down to
    // that rule.
    const QString html = QStringLiteral(
        "<HTML><body>\n<img src=\"cid:logo\"> a <img src=\"cid:druhy\">\n<img src=\"cid:cizi\">\n"
        "<img src=\"cid:mimo\">\n<img src=\"cid:nahoru\">\n<img src=\"cid:chybi\">\nŽluťoučký kůň</body></HTML>");
    ASSERT_EQ(OdesliMail(QStringLiteral("a@example.cz"), QString(), QString(), QStringLiteral("Obrázky"), QString(),
                         html, 3, QString()),
              StavMailu::Odeslano);
    const QByteArray mail = Server::read(smtp->mails()[0]);
    EXPECT_TRUE(mail.contains("Content-Type: text/html; charset=windows-1250"));
    EXPECT_TRUE(mail.contains("Content-ID: <logo>"));
    // Picture data is compared in its base64 form. The samples are short enough (16 or 20
    // characters encoded) not to be broken across lines, so a plain search finds them.
    EXPECT_TRUE(mail.contains(QByteArray("JPEG-VLASTNI").toBase64()));    // the user's own before the shared one
    EXPECT_FALSE(mail.contains(QByteArray("JPEG-SPOLECNY").toBase64()));  // the second reference of a line is not read
    EXPECT_FALSE(mail.contains("Content-ID: <cizi>"));                     // another user's picture
    EXPECT_FALSE(mail.contains("Content-ID: <mimo>"));                     // outside the pictures folder
    EXPECT_FALSE(mail.contains("Content-ID: <nahoru>"));
    EXPECT_FALSE(mail.contains("Content-ID: <chybi>"));
    // Looks for the content as well as the ID, so the outside file would be noticed under any
    // other name too.
    EXPECT_FALSE(mail.contains(QByteArray("TAJNE-DATA").toBase64()));
    EXPECT_TRUE(mail.contains("Content-Disposition: inline"));
    (void)vlastni;

    // "<html>" in lower case only is plain text
    ASSERT_EQ(OdesliMail(QStringLiteral("a@example.cz"), QString(), QString(), QStringLiteral("x"), QString(),
                         QStringLiteral("<html>ahoj</html>"), 3, QString()),
              StavMailu::Odeslano);
    // The server keeps the mails in order of arrival, so index 1 is the second one sent in this
    // test.
    EXPECT_TRUE(Server::read(smtp->mails()[1]).contains("Content-Type: text/plain"));
}

TEST_F(PostaTest, NothingSentWithoutRecipientOrWithAMissingAttachment)
{
    spustServer();
    // A Cc address alone doesn't count as a recipient, while a Bcc address alone does, as the
    // delivery test above shows.
    EXPECT_EQ(OdesliMail(QString(), QStringLiteral("kopie@example.cz"), QString(), QStringLiteral("x"), QString(),
                         QStringLiteral("t"), 3, QString()),
              StavMailu::NicKOdeslani);
    const QString ok = soubor(QStringLiteral("a.pdf"));
    // One missing file stops the whole mail although a.pdf exists, and the message must name the
    // file that is missing.
    EXPECT_EQ(OdesliMail(QStringLiteral("a@example.cz"), QString(), QString(), QStringLiteral("x"),
                         ok + QStringLiteral(",") + soubory.filePath(QStringLiteral("chybi.pdf")), QStringLiteral("t"), 3,
                         QString()),
              StavMailu::ChybiPriloha);
    EXPECT_TRUE(zpravy().last().contains(QStringLiteral("chybi.pdf")));
    // a mask that finds nothing
    EXPECT_EQ(OdesliMail(QStringLiteral("a@example.cz"), QString(), QString(), QStringLiteral("x"),
                         QStringLiteral("*") + soubory.path() + QStringLiteral("/,*.xls"), QStringLiteral("t"), 3,
                         QString()),
              StavMailu::ChybiPriloha);
    // Checked once for all three refused calls: nothing reached the server and nothing was logged.
    EXPECT_TRUE(smtp->mails().isEmpty());
    EXPECT_EQ(pocetK031(), 0);

    // a folder and a mask attach every matching file
    soubor(QStringLiteral("b.pdf"));
    // This file must not be picked up by the mask; a.pdf, written earlier in the test, must be.
    soubor(QStringLiteral("c.txt"));
    QStringList seznam;
    // The leading star marks a search instead of a file name, and the comma separates the folder
    // from the mask. The result holds full paths.
    NajdiSoubory(QStringLiteral("*") + soubory.path() + QStringLiteral("/,*.pdf"), seznam);
    EXPECT_EQ(seznam, (QStringList{soubory.filePath(QStringLiteral("a.pdf")), soubory.filePath(QStringLiteral("b.pdf"))}));
}

TEST_F(PostaTest, FailuresAreReportedAndTheCallersTransactionStays)
{
    // a certificate no authority vouches for
    spustServer({"--cert", certs->selfCert(), "--key", certs->selfKey()});
    // Stays open with an uncommitted row while the mail fails. Were the failure path to commit,
    // roll back or close it, the checks on volajici below would show it.
    db::Transaction volajici(dm.pFIBDBData);
    {
        // The inner block ends the query's life before the mail is attempted and before the
        // commit.
        db::Query q(volajici, QStringLiteral("insert into HC13 (KODZEME, EMAIL) values ('SK', 'sk@firma.cz')"));
        q.ExecQuery();
    }
    EXPECT_EQ(OdesliMail(QStringLiteral("a@example.cz"), QString(), QString(), QStringLiteral("x"), QString(),
                         QStringLiteral("t"), 3, QString()),
              StavMailu::Nepripojeno);
    ASSERT_FALSE(zpravy().isEmpty());
    EXPECT_TRUE(zpravy().last().startsWith(QStringLiteral("Nepodařilo se připojit k SMTP\r")));
    // The failure text is shown to the user, so the login password must not appear in it.
    EXPECT_FALSE(zpravy().last().contains(QLatin1String("Tajne-42")));
    EXPECT_TRUE(volajici.active());
    volajici.commit();
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from HC13 where KODZEME = 'SK'")), 1);
    // The change log gets the bare message without the details after the carriage return, and it
    // is written even though no mail went out.
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H005 where ZMENA = 'TFormH02.OdesliMail'"
                                   " and POPISZMENY = 'Nepodařilo se připojit k SMTP'")),
              1);
    EXPECT_EQ(pocetK031(), 0);
    EXPECT_TRUE(smtp->mails().isEmpty());
}

TEST_F(PostaTest, SenderByCountry)
{
    spustServer();
    TH002.SMTP_pasw = QStringLiteral("Tajne-42");   // a plain value from before sealing still works
    proved(QStringLiteral("insert into HC13 (KODZEME, EMAIL, NAZEVEMAIL) values ('DE', 'de@firma.cz', 'Firma GmbH')"));
    QString mail, name;
    NastavAdresuMailu(QStringLiteral("DE"), mail, name);
    EXPECT_EQ(mail, QStringLiteral("de@firma.cz"));
    EXPECT_EQ(name, QStringLiteral("Firma GmbH"));
    TH002.EmailU = QStringLiteral("jan@firma.cz");
    // No HC13 row was added for CZ, so the address comes from TH002.EmailU and the name from
    // TH002.SMTP_name.
    NastavAdresuMailu(QStringLiteral("CZ"), mail, name);
    EXPECT_EQ(mail, QStringLiteral("jan@firma.cz"));
    EXPECT_EQ(name, QStringLiteral("Stavební huť"));
    ASSERT_EQ(OdesliMail(QStringLiteral("a@example.cz"), QString(), QString(), QStringLiteral("x"), QString(),
                         QStringLiteral("t"), 3, QStringLiteral("DE")),
              StavMailu::Odeslano);
    // An all-ASCII name is sent in quotes as it stands, unlike the accented name in the delivery
    // test.
    EXPECT_TRUE(Server::read(smtp->mails()[0]).contains("\"Firma GmbH\" <de@firma.cz>"));
}

namespace {
// Catches the link that would otherwise open the system's mail program. QDesktopServices calls the
// slot by its name, so the class needs Q_OBJECT, and the .moc include at the end of the file
// supplies the generated code.
class MailtoHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& u) { urls << u; }
};
} // namespace

TEST_F(PostaTest, MailtoLinkIsPercentEncoded)
{
    MailtoHandler h;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &h, "open");
    TH002.SMTP_mail = QStringLiteral("kopie@firma.cz");
    // The address contains "&" and "=" on purpose. They must come out as %26 and %3D and stay part
    // of the address instead of starting another field of the link.
    EXPECT_TRUE(OdesliMail1(QStringLiteral("a@b.cz&bcc=x@evil.cz"), QStringLiteral("Faktura 1 & 2"), QString(),
                            QStringLiteral("Řádek 1\nŘádek 2?")));
    // Removed before the next ASSERT, which may leave the test early; h is a local object and must
    // not stay registered once it is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(h.urls.size(), 1);
    const QString link = h.urls[0].toString(QUrl::FullyEncoded);
    EXPECT_TRUE(link.startsWith(QStringLiteral("mailto:a%40b.cz%26bcc%3Dx%40evil.cz?subject=Faktura%201%20%26%202&cc=")))
        << link.toStdString();
    EXPECT_FALSE(link.contains(QLatin1String("&bcc=")));
    // Accented letters are encoded as UTF-8 bytes (Ř gives %C5%98) and the line break as %0A.
    EXPECT_TRUE(link.contains(QStringLiteral("&body=%C5%98%C3%A1dek%201%0A")));
}

#include "posta_test.moc"
