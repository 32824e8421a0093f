// "Odeslat e-mail" of the book of orders issued as a user clicks it: the
// order's PDF, named after the order, goes to the supplier over a mail server
// on 127.0.0.1; only once the server took it is the order's state text and
// history row written. A server that refuses the address: no mark, no row.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include "platform/netservers.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/forms32.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_email_test {

using namespace cesta;

// A supplier with its address and an order of one line.
void objednavkaEM()
{
    // The order below holds no supplier number, only NAZEVDO with the same text as NAZEV here, so
    // the two must stay equal. ADRESAEMAIL is the address the first test looks for and the second
    // has refused.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, ADRESAEMAIL) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD', 'nakup@delta.cz')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('KOLO', 'Kolo', 'horské', 'ks', '2')"));
    // STAV is left out, which is why the tests of a failed send read it through coalesce and
    // expect an empty text.
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHTISKU) values (601, 1, '2026-03-02', 'Delta s.r.o.', '2')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ) values "
             "(601, 1, 1, 'KOLO', 'Kolo', 'horské', 'ks', 10)"));
}

// Opens the book through the menu and leaves its list on order 601, the row the e-mail button is
// then clicked for. Returns null when the menu item, the window or the order is not found, so
// callers assert the pointer first. Insert the order before calling it.
TFormS32* knihaEM(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Vystavené objednávky")})) return nullptr;
    zpracuj();
    auto* k = p.okno<TFormS32>();
    if (!k || !k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("601")})) return nullptr;
    return k;
}

// The settings live in the global TH002. Each test sets all three before its click, so none
// depends on what an earlier test left there. The server has to exist first, because its port is
// known only from the running object.
void smtpEM(const netservers::Server& s)
{
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(s.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
}

TEST(EmailObjednavkyV, TheOrderGoesAsItsPdfAndIsMarkedOnceTheServerTookIt)
{
    UzivatelskyProgram p;
    objednavkaEM();
    netservers::Server smtp(QStringLiteral("smtp"));
    smtpEM(smtp);
    TFormS32* k = knihaEM(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnEmail->isEnabled());
    // Drops whatever was collected while the book opened, so a text found by saw() below was
    // raised by the click.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    klikni(k->btnEmail);
    zpracuj();
    // An assert and not an expect, since the next line takes the first mail and an empty list has
    // none.
    ASSERT_EQ(smtp.mails().size(), 1) << zpravy(p).toStdString();
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    EXPECT_TRUE(mail.contains("Objednavka_601.pdf")) << mail.left(1500).toStdString();
    EXPECT_TRUE(mail.contains("Content-Type: application/pdf"));
    EXPECT_TRUE(netservers::Server::read(smtp.file(QStringLiteral("mail_1.env"))).contains("nakup@delta.cz"));
    // the attachment read back: the order's printout
    if (testsupport::maProgram(QStringLiteral("pdftotext"))) {
        // Finds the attachment's body by hand: the blank line after its content type ends the
        // part's headers, and the next line starting with "--" is the boundary that closes it.
        const qsizetype i = mail.indexOf("application/pdf");
        const qsizetype zac = mail.indexOf("\r\n\r\n", i);
        const qsizetype kon = mail.indexOf("\r\n--", zac + 4);
        // indexOf gives -1 for a text that is not found; without this check the cut below would
        // use meaningless offsets.
        ASSERT_TRUE(i >= 0 && zac > i && kon > zac);
        QTemporaryDir d;
        QFile f(d.filePath(QStringLiteral("priloha.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The 4 skips the blank line's CR LF CR LF. With zac 200 and kon 1000 the cut takes 796
        // bytes from 204, so it ends at 999, just before the boundary. The base64 text is wrapped
        // into lines, whose breaks are taken out before decoding.
        f.write(QByteArray::fromBase64(mail.mid(zac + 4, kon - zac - 4).replace("\r\n", "")));
        // Closing writes out the buffered bytes; textPdf opens the file by its name and needs it
        // complete.
        f.close();
        const QString text = testsupport::textPdf(f.fileName());
        for (const char* co : {"Objednávka", "601", "KOLO", "10,00 ks"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka odeslána na e-mail"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select STAV from S043 where EVIDCIS = 601")), QStringList{u("odesláno e-mail")});
    // Comparing with a list of one text also proves that exactly one history row was written.
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 601")), QStringList{u("Objednávka odeslána na e-mail")});
}

TEST(EmailObjednavkyV, ARefusedSendMarksNothing)
{
    UzivatelskyProgram p;
    objednavkaEM();
    // The refused address must be the supplier's ADRESAEMAIL, otherwise the server would take the
    // mail.
    netservers::Server smtp(QStringLiteral("smtp"), {QStringLiteral("--refuse"), QStringLiteral("nakup@delta.cz")});
    smtpEM(smtp);
    TFormS32* k = knihaEM(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    klikni(k->btnEmail);
    zpracuj();
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_FALSE(p.odpovedi().saw(u("Objednávka odeslána na e-mail"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select coalesce(STAV, '') from S043 where EVIDCIS = 601")), QStringList{u("")});
    // count(*) returns a row even for an empty table, so the expected list holds "0" and is not
    // empty.
    EXPECT_EQ(radky(u("select count(*) from S074 where EVIDCIS = 601")), QStringList{u("0")});
}

// No mail server at the address: the mail routine's message, nothing marked.
TEST(EmailObjednavkyV, AnUnreachableServerMarksNothing)
{
    UzivatelskyProgram p;
    objednavkaEM();
    // a port nobody listens on: taken free, then let go
    QTcpServer volny;
    ASSERT_TRUE(volny.listen(QHostAddress::LocalHost));
    // The port has to be read while the socket still listens; after close() serverPort() returns
    // 0.
    const quint16 port = volny.serverPort();
    volny.close();
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(port);
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    TFormS32* k = knihaEM(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    klikni(k->btnEmail);
    zpracuj();
    // Only the presence of some message is checked here, not its wording.
    EXPECT_FALSE(p.odpovedi().texts().isEmpty());
    EXPECT_FALSE(p.odpovedi().saw(u("Objednávka odeslána na e-mail"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S074 where EVIDCIS = 601")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select coalesce(STAV, '') from S043 where EVIDCIS = 601")), QStringList{u("")});
}

} // namespace objednavkyv_email_test
