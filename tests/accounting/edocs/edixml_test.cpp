// The partner's XML messages of issued invoices: the INVOIC message of an
// invoice and its delivered lines in the folder of the partner's definition,
// the DESADV beside it in the mode of both, the upload to a loopback FTP
// server; the invoices marked and their history lines; a missing folder or a
// pattern without "#FAKTURA#" rolls back with no mark and no file. Then the
// command "Export faktur pro EDI" of the book from a fresh first start.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/edocs/edixml.h"
#include "accounting/faktury/formu13.h"
#include "platform/codepage.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/transfer/ftpprenos.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace edixmltest {

// Exports prepared invoices as XML messages by the partner's stored definition and checks the
// files, the marks and the history lines. SetUp() stores two like invoices with a delivery each,
// and definice() then chooses the mode, the file name pattern and the target. The scenarios call
// the export with a fixed time and, for FTP, with a function that does the upload; the last one
// goes through the book's menu. text() and znacky() read the outcome back from the disk and from
// the invoice table.
class EdiXmlTest : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    edocs::FirmaEdi firma{QStringLiteral("Korvantis s.r.o."), QStringLiteral("Nádražní 12"), QStringLiteral("Olomouc"),
                          QStringLiteral("77900"), QStringLiteral("25596641"), QStringLiteral("CZ25596641"),
                          QStringLiteral("KS Ostrava C 12345"), 1};
    // The fixed time makes the names and contents repeatable: it gives 20261215_100005 in a file
    // name and 10:00, without seconds, in the message.
    const QDateTime ted{QDate(2026, 12, 15), QTime(10, 0, 5)};

    void SetUp() override
    {
        FakturyTest::SetUp();
        const QDate d(2026, 12, 10);
        // The ampersand in the partner's name and on the invoice has to come out as an entity in
        // the XML.
        testsupport::vloz(data(), "H031", {{"CISLO", 501}, {"NAZEV", "A&B"}, {"EANODBERATEL", "8590000000011"},
                                           {"EANMISTO_DOD", "8590000000028"}, {"EANFAKTURACE", "8590000000035"}});
        // The firm itself is a partner here too, under the same name as in firma. Its number
        // 8591111111117 is what the message gives as the sender.
        testsupport::vloz(data(), "H031", {{"CISLO", 502}, {"NAZEV", "Korvantis s.r.o."}, {"EANODBERATEL", "8591111111117"}});
        // The two invoices differ only in their number and what is made from it: 401 has the
        // delivery 4010 with the note DL-401, 402 has 4020 with DL-402.
        for (qlonglong f : {401LL, 402LL}) {
            vlozFakturu({f, {{"NAZEV", "A&B"}, {"NAZEV1", "A&B s.r.o."}, {"ULICE", "Dlouhá 1"}, {"MISTO", "Brno"}, {"PSC", "60200"},
                             {"KODZEME", "CZ"}, {"ICO", "12345678"}, {"DIC", "CZ12345678"}, {"DODLIST", QStringLiteral("DL-%1").arg(f)},
                             {"CISLOOBJ", "OBJ-7"}, {"DATVYST", d}, {"DATDPH", d}, {"DATSPLAT", d.addDays(14)}, {"VARSYM", f},
                             {"KCBD2", 270}, {"KCDPH2", 56.7}, {"FAKTCELK", 327}, {"CU", 1}}},
                        {});
            testsupport::vloz(data(), "S021", {{"DOKLAD", f * 10}, {"DP", "51"}, {"TYPDP", "PR"}, {"DATUM", d}, {"FAKTURA", f},
                                               {"DODLIST", QStringLiteral("DL-%1").arg(f)}});
            // Three pieces at 90 make the base of 270, and 90 is the list price 100 less 10 %.
            // CENA, 80, is a different number, so taking the wrong price would show in the totals.
            testsupport::vloz(data(), "S022", {{"DOKLAD", f * 10}, {"RADEK", 1}, {"DATUM", d}, {"CISLO", "Z1"}, {"NAZEV", "Zboží"},
                                               {"POPIS", "modré"}, {"MJ", "ks"}, {"MNOZ", 3}, {"CENA", 80}, {"PCENAP", 100},
                                               {"PROC", 10}, {"PCENA", 90}, {"SAZBADPH", 21}, {"VARSYMOBJ", "PO-9"}, {"CISLOOBJ", 77}});
            // a line not delivered goes out of the message
            testsupport::vloz(data(), "S022", {{"DOKLAD", f * 10}, {"RADEK", 2}, {"DATUM", d}, {"CISLO", "Z2"}, {"MNOZ", 0},
                                               {"CENA", 0}});
        }
    }
    // Replaces whatever definition there was, so exactly one is in force after the call. In zdroj,
    // 0 writes the INVOIC into the folder, 1 uploads it by FTP, and 2 writes the INVOIC and the
    // DESADV into the folder.
    void definice(int zdroj, const QString& vzor, const QString& slozka, const QString& host = {})
    {
        testsupport::proved(data(), QStringLiteral("delete from S125"));
        // The definition points by CISDOD to partner 501, the buyer of both invoices. The password
        // is stored sealed, so whoever uploads has to open it first.
        testsupport::vloz(data(), "S125", {{"CISDEF", 1}, {"NAZEVDO", "A&B"}, {"CISDOD", 501}, {"TYP", 9}, {"ZDROJ", zdroj},
                                           {"ZPUS", 2}, {"NAZEVS", vzor}, {"SLOZKA", slozka}, {"FTP_HOST", host},
                                           {"FTP_USER", "jan"}, {"FTP_PASS", secrets::seal(QStringLiteral("Tajne-42"))},
                                           {"FTP_DDIR", "edi"}});
    }
    static QString text(const QString& soubor, bool cp1250 = false)
    {
        QFile f(soubor);
        // A missing file gives a text with its path instead of an empty one, so the comparison
        // that fails also says which file was not there.
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<no file %1>").arg(soubor);
        const QByteArray b = f.readAll();
        if (cp1250) return codepage::decode(b, codepage::CP1250);
        // Without the code page flag the file must begin with the UTF-8 byte order mark. Its three
        // bytes are cut off, so that the text starts with the XML declaration.
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(b.mid(3));
    }
    // An unmarked invoice has to show as its number and a bare bar; coalesce keeps a null mark
    // from turning the whole text into null.
    QStringList znacky() { return radky(data(), QStringLiteral("select FAKTURA || '|' || coalesce(ZNAK, '') from H023 order by FAKTURA")); }
};

TEST_F(EdiXmlTest, TheInvoicMessageIsWrittenIntoTheFolderAndTheInvoicesAreMarked)
{
    definice(0, QStringLiteral("invoice_#FAKTURA#.xml"), dir.path());
    // The upload function is left empty, as the folder mode has no use for it.
    const edocs::VysledekEdi v = edocs::ExportujEdiXml(data(), {401, 402}, firma, ted, {});
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(v.pocet, 2);
    // The count covers both invoices, but the message names only the file of the last one, 402.
    EXPECT_EQ(v.zprava, QStringLiteral("Pro EDI byly zapsány vybrané faktury (2)\rdo souboru \"") + dir.filePath("invoice_402.xml") +
                            QLatin1Char('"'));
    const QString t = text(dir.filePath(QStringLiteral("invoice_401.xml")));
    EXPECT_TRUE(t.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<tavik_message>\r\n  <header>\r\n"
                                            "    <message_type>INVOIC</message_type>\r\n")))
        << t.left(200).toStdString();
    // The elements are searched with CR LF on both sides, so a whole line has to match,
    // indentation included. The amounts follow from each other: 270 + 56.7 = 326.7, and 0.3 is
    // missing to the invoice's 327. The number of items is 1 because the line with zero quantity
    // is left out.
    for (const char* radek : {"    <creation_date>2026-12-15</creation_date>", "    <creation_time>10:00</creation_time>",
                              "    <receiver>8590000000011</receiver>", "    <sender>8591111111117</sender>",
                              "    <test_flag>1</test_flag>", "      <doc_number>401</doc_number>",
                              "      <doc_type>380</doc_type>", "        <party_name>A&amp;B s.r.o.</party_name>",
                              "        <article_name>Zboží modré</article_name>", "        <allowance_total>10</allowance_total>",
                              "        <total_price>270</total_price>", "        <vat_total>56.7</vat_total>",
                              "        <total_price_vat>326.7</total_price_vat>", "        <despatch_advice_number>DL-401</despatch_advice_number>",
                              "      <number_of_items>1</number_of_items>", "      <rounding_difference>0.3</rounding_difference>"})
        EXPECT_TRUE(t.contains(QLatin1String("\r\n") + QString::fromUtf8(radek) + QLatin1String("\r\n"))) << radek;
    EXPECT_TRUE(t.endsWith(QStringLiteral("</tavik_message>\r\n")));
    EXPECT_EQ(znacky(), (QStringList{"401|EDI", "402|EDI"}));
    // One history line per invoice is expected, with the invoice's total including the rounding.
    EXPECT_EQ(radky(data(), QStringLiteral("select FAKTURA || '|' || TEXT from H074 order by FAKTURA")),
              (QStringList{"401|Zaslání zprávy EDI - částka faktury = 327 CZK", "402|Zaslání zprávy EDI - částka faktury = 327 CZK"}));
}

TEST_F(EdiXmlTest, InTheModeOfBothMessagesTheDesadvIsBesideTheInvoicInTheCodePage)
{
    // The pattern is filled twice: the INVOIC gets the invoice number, while the DESADV begins
    // with desadv and carries the delivery note's number. Both get the same time.
    definice(2, QStringLiteral("Invoice_#FAKTURA#_#DATZAPIS#.xml"), dir.path());
    const edocs::VysledekEdi v = edocs::ExportujEdiXml(data(), {401}, firma, ted, {});
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    QStringList soubory = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    soubory.sort(Qt::CaseInsensitive);
    EXPECT_EQ(soubory, (QStringList{"desadv_DL-401_20261215_100005.xml", "Invoice_401_20261215_100005.xml"}));
    // In this mode the message is read as windows-1250, without a byte order mark to cut off.
    const QString d = text(dir.filePath(QStringLiteral("desadv_DL-401_20261215_100005.xml")), true);
    // The document number is the delivery note's, not the invoice's, and the type is 351 where the
    // INVOIC has 380.
    for (const char* radek : {"    <message_type>DESADV</message_type>", "      <doc_number>DL-401</doc_number>",
                              "      <doc_type>351</doc_type>", "        <party_ean>8590000000011</party_ean>",
                              "            <article_name>Zboží modré</article_name>"})
        EXPECT_TRUE(d.contains(QLatin1String("\r\n") + QString::fromUtf8(radek) + QLatin1String("\r\n"))) << radek;
}

// Nothing is marked and no file stays when the run cannot write its messages.
TEST_F(EdiXmlTest, AMissingFolderOrAPatternWithoutTheNumberRollsBackWithNoMarkAndNoFile)
{
    // The folder neni does not exist, and the export is expected to fail and not to create it. A
    // pattern without the number would give both invoices the same file name.
    struct Pripad {
        QString vzor, slozka;
    } pripady[] = {{QStringLiteral("invoice_#FAKTURA#.xml"), dir.filePath(QStringLiteral("neni"))},
                   {QStringLiteral("invoice.xml"), dir.path()}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vzor.toStdString());
        definice(0, p.vzor, p.slozka);
        const edocs::VysledekEdi v = edocs::ExportujEdiXml(data(), {401, 402}, firma, ted, {});
        EXPECT_FALSE(v.hotovo);
        EXPECT_TRUE(v.zprava.startsWith(QStringLiteral("Nepodařilo se vytvořit export faktur pro EDI"))) << v.zprava.toStdString();
        // Both invoices have to stay unmarked, and the history empty, as the marks and the history
        // lines are undone together.
        EXPECT_EQ(znacky(), (QStringList{"401|", "402|"}));
        EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H074")), 0);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// The FTP mode uploads the message; an unreachable server leaves the invoice marked and says so.
TEST_F(EdiXmlTest, TheFtpModeUploadsTheMessageAndAnUnreachableServerSaysSo)
{
    netservers::Certificates certs;
    // The server's certificate is issued by the authority of these helpers, so the client has to
    // be told to accept that authority before it connects.
    net::setCaFile(certs.ca());
    net::setTimeouts(10, 10);
    // A failed ASSERT returns from the function at once. The destructor still runs then, so the
    // authority does not stay set for the tests that follow.
    struct Uklid {
        ~Uklid() { net::setCaFile(QString()); }
    } uklid;
    netservers::Server ftp(QStringLiteral("ftp"), {"--cert", certs.cert(), "--key", certs.key(), "--user", "jan", "--password", "Tajne-42"});
    // The definition uploads into the folder edi, which has to be there on the server before the
    // transfer.
    QDir().mkpath(ftp.file(QStringLiteral("edi")));
    definice(1, QStringLiteral("Faktura_#FAKTURA#.xml"), QString(), QStringLiteral("127.0.0.1:%1").arg(ftp.port()));
    // The export knows nothing of the transfer but this function: it passes on the host, the user,
    // the sealed password, the folder and the file, and gets back true for success. The error flag
    // starts as true, so a transfer that never sets it counts as failed.
    const auto nahraj = [](const QString& host, const QString& user, const QString& heslo, const QString& slozka, const QString& soubor) {
        bool chyba = true;
        PosliNaFtp(host, user, secrets::open(heslo), slozka, QString(), soubor, QString(), chyba);
        return !chyba;
    };
    edocs::VysledekEdi v = edocs::ExportujEdiXml(data(), {401}, firma, ted, nahraj);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // On success the message says nothing about FTP; only a failed upload is mentioned.
    EXPECT_FALSE(v.zprava.contains(QStringLiteral("FTP"))) << v.zprava.toStdString();
    // the remote name says "FV" for "Faktura"
    const QByteArray b = netservers::Server::read(ftp.file(QStringLiteral("edi/FV_401.xml")));
    EXPECT_TRUE(QString::fromUtf8(b).contains(QStringLiteral("<party_name>A&amp;B s.r.o.</party_name>"))) << b.left(300).toStdString();

    // Port 1 stands for a server that does not answer. The second invoice is used because the
    // first already has its mark.
    definice(1, QStringLiteral("Faktura_#FAKTURA#.xml"), QString(), QStringLiteral("127.0.0.1:1"));
    v = edocs::ExportujEdiXml(data(), {402}, firma, ted, nahraj);
    // The run still counts as done: a failed upload does not take the mark back, it only adds a
    // sentence naming the server.
    EXPECT_TRUE(v.hotovo);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("se nepodařilo odeslat na FTP server 127.0.0.1:1"))) << v.zprava.toStdString();
    EXPECT_EQ(znacky(), (QStringList{"401|EDI", "402|EDI"}));
}

// The book's command on a fresh first start: asked, the messages written, the mark in the list.
TEST_F(EdiXmlTest, TheBooksCommandAsksExportsAndTheInvoiceIsMarked)
{
    definice(0, QStringLiteral("invoice_#FAKTURA#.xml"), dir.path());
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(401));
    kniha()->DBGrid1->setFocus();
    klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    // The command is looked up by its object name, mnuF8_5; the similar mnuF8_5a is the
    // fixed-width export. The pointer stays null when it is not found, and the check below stops
    // the test before it is used.
    QAction* a = nullptr;
    for (QAction* x : kniha()->MenuF8->actions())
        if (x->objectName() == QLatin1String("mnuF8_5")) a = x;
    kniha()->MenuF8->close();
    zpracuj();
    ASSERT_TRUE(a && a->isEnabled());
    program->odpovedi().clear();
    // The answer must be waiting before the trigger, since the question is asked while the command
    // runs. No file name is asked for, as the folder and the pattern come from the definition.
    program->odpovedi().answer(ui::Yes);
    a->trigger();
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Bude proveden export pro EDI - faktura č. 401"))) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Pro EDI byly zapsány vybrané faktury (1)\rdo souboru \"") +
                                        dir.filePath("invoice_401.xml") + QLatin1Char('"')))
        << zpravy().join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("invoice_401.xml"))));
    // Only the invoice under the cursor is exported; 402 stays without a mark although the same
    // definition fits it.
    EXPECT_EQ(znacky(), (QStringList{"401|EDI", "402|"}));
}

} // namespace edixmltest
