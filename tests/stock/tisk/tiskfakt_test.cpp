// The tax document of stock sales, printed from documents written into a firm
// database made from the template through the print hub and the report
// runner into PDF files: mailed with the ISDOC file to an SMTP server on
// 127.0.0.1 and noted in the invoice history, zipped onto an FTPS server into
// the folder of the document's date, handed to the receipt printer (never
// mailed), quiet for mass mailing, the receipt's EET block, bad input, the EET
// book's upgrade, and the hand-over from the accounting invoice print.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "accounting/formu01.h"
#include "platform/memtable/memtable.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/zip.h"
#include "reports/spoustectisku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/printing/tisk.h"
#include "shared/transfer/ftpprenos.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/forms01.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/tiskfakt.h"
#include "shell/modulovyformy.h"
#include "support/fixtures.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "reports/ptssoubor.h"
#include "shared/startup/skripty.h"
#include "books/provadecukonu.h"
#include "stock/tisk/odeslanidokladu.h"
#include "support/prostredi.h"

namespace {

using netservers::Server;
using TfSloupce = testsupport::SloupceRadku;

const QString tfFik = QStringLiteral("b3a09b52-7c87-4014-a496-4c7a53cf9120-03");        // 39 characters
const QString tfBkp = QStringLiteral("01234567-89ABCDEF-01234567-89ABCDEF-01234567");   // 44 characters

struct DanovyDokladTest : netservers::SAutoritou<firmatest::FirmaTest> {
    DanovyDokladTest() { sSystemem = true; }
    QTemporaryDir dir;
    std::unique_ptr<TFormU01> u01;
    SpoustecTisku sp;
    stock::RamecTisku ramec;
    std::unique_ptr<Server> smtp;
    int behu = 0;                    // runs handed to the print hub
    QStringList paragony;            // line 0 of each receipt-printer run
    QStringList parametry;           // the parameter lines of the last run

    void SetUp() override
    {
        SAutoritou::SetUp();
        testsupport::nakopirujPredlohy(inst.programDir());
        u01 = std::make_unique<TFormU01>();
        u01->NastavStrojSestav(&sp);
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TU002 = TU002Rec{};
        Volby = InstallOptions{};
        TS001.TiskProdFa = 9;
        TS001.TiskPoznPolD = 0;
        TH002.CU = 3;
        TH002.Uzivatel = QStringLiteral("Novák");
        TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
        TH002.SMTP_charset = QStringLiteral("windows-1250");
        ramec.Predej = [this](TiskovaUloha& u, int zpus) {
            ++behu;
            parametry = u.parametry;
            SpustSestavu(u, zpus);
        };
        ramec.TiskParagon = [this](stock::RamecTisku& r) {
            parametry = r.Sestava.parametry;
            paragony << r.parametr(0);
        };
        proved("delete from SC02");   // the test's own movement types only
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej na fakturu', 'PR', '1')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('52', 'Prodej za hotové', 'PR', '2')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('31', 'Převod', 'PV', '0')");
        proved("update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kus') matching (MJ)");
        for (const char* c : {"CEMENT", "PISEK"}) vloz("S010", {{"CISLO", c}, {"NAZEV", c}, {"MJ", "ks"}, {"DRUH", "1"}});
    }
    void TearDown() override
    {
        smtp.reset();
        stock::NastavZapisIsdoc({});
        secrets::remove(QStringLiteral("FTP1_pasw"));
        Volby = InstallOptions{};
        MailHistTabulka.clear();
        u01.reset();
        SAutoritou::TearDown();
    }
    void vloz(const char* tabulka, const TfSloupce& s)
    {
        testsupport::vloz(dm.pFIBDBData, tabulka, s);
    }
    // A sale of two valued lines with its invoice (or receipt) number.
    void prodej(qlonglong doklad, const char* dp, qlonglong faktura, const TfSloupce& dalsi = {})
    {
        TfSloupce s = {{"DOKLAD", doklad}, {"DP", dp}, {"TYPDP", "PR"}, {"DATUM", QDate(2024, 3, 5)},
                       {"NAZEVDO", QStringLiteral("Odběratel s.r.o.")}, {"NAZEV1", QStringLiteral("Odběratel s.r.o.")},
                       {"DPH1", 12}, {"DPH2", 21}, {"DPH3", 0}, {"MENA", QStringLiteral("CZK")}, {"FAKTURA", faktura},
                       {"KODOZ", 0}, {"CU", 3}};
        for (const auto& d : dalsi) {
            bool nahrazen = false;
            for (auto& p : s)
                if (qstrcmp(p.first, d.first) == 0) p.second = d.second, nahrazen = true;
            if (!nahrazen) s.push_back(d);
        }
        vloz("S021", s);
        int radek = 0;
        for (const char* c : {"CEMENT", "PISEK"}) {
            const Currency cena = Currency::fromInt(radek == 0 ? 471 : 582);
            vloz("S022", {{"DOKLAD", doklad}, {"RADEK", ++radek}, {"DATUM", QDate(2024, 3, 5)}, {"DP", dp}, {"TYPDP", "PR"},
                          {"DRUHDP", 2}, {"BZ", "A"}, {"BS", "N"}, {"SKLAD", 1}, {"CISLO", c}, {"NAZEV", c}, {"MJ", "ks"},
                          {"DRUH", "1"}, {"MNOZ", QVariant::fromValue(Currency::fromInt(1))}, {"CENA", QVariant::fromValue(cena)},
                          {"PCENA", QVariant::fromValue(cena)}, {"SAZBADPH", 21}});
        }
        if (faktura > 0 && qstrcmp(dp, "51") == 0)
            vloz("H023", {{"FAKTURA", faktura}, {"NAZEV", QStringLiteral("Odběratel s.r.o.")}, {"PUVOD", "S"}, {"DOKLAD", doklad}});
    }
    void spustSmtp()
    {
        smtp = std::make_unique<Server>(QStringLiteral("smtp"),
                                        QStringList{"--cert", certs->cert(), "--key", certs->key(), "--starttls", "--user",
                                                    "jan", "--password", "Tajne-42"});
        TH002.SMTP_host = QStringLiteral("127.0.0.1");
        TH002.SMTP_port = QString::number(smtp->port());
        TH002.SMTP_user = QStringLiteral("jan");
        TH002.SMTP_pasw = QStringLiteral("Tajne-42");
    }
    QStringList tfLogin() const
    {
        return {"--cert", certs->cert(), "--key", certs->key(), "--user", "jan", "--password", "Tajne-42"};
    }
    void tisk(const QString& cis, int zpus, int pocet = 1, bool pp = false)
    {
        stock::TiskFakt(ramec, cis, zpus, pocet, pp, false, QString());
    }
};

} // namespace

// Mode 42 of a customer who takes "ISDOC,PDF": one mail with the PDF and the
// ISDOC writer's file to the one address the document's note names, the
// invoice history noted, the PDF holding the invoice and its lines.
TEST_F(DanovyDokladTest, MailedInvoiceCarriesThePdfAndTheIsdocFileAndIsNoted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    spustSmtp();
    prodej(240015, "51", 2024015, {{"POZNAMKA", QStringLiteral("fakturu posílat na e-mail: Fakturace@Odberatel.cz")}});
    vloz("H031", {{"CISLO", 1}, {"NAZEV", QStringLiteral("Odběratel s.r.o.")}, {"FORMATFAKT", "ISDOC,PDF"}});
    QStringList zapsane;
    stock::NastavZapisIsdoc([&zapsane](int64_t faktura, const QString& slozka) {
        QDir().mkpath(slozka);
        const QString soubor = slozka + QStringLiteral("/FA_%1.isdoc").arg(faktura);
        EXPECT_TRUE(testsupport::zapisSoubor(soubor, "<Invoice><ID>" + QByteArray::number(qlonglong(faktura)) + "</ID></Invoice>"));
        zapsane << soubor;
        return soubor;
    });
    tisk(QStringLiteral("240015"), 42);
    ASSERT_EQ(smtp->mails().size(), 1) << zpravy().join('|').toStdString();
    EXPECT_EQ(zapsane.size(), 1);
    const QByteArray mail = Server::read(smtp->mails()[0]);
    EXPECT_TRUE(mail.contains("Content-Type: application/pdf")) << mail.left(2000).toStdString();
    EXPECT_TRUE(mail.contains("FA_2024015.isdoc"));
    EXPECT_TRUE(Server::read(smtp->file(QStringLiteral("mail_1.env"))).contains("Fakturace@Odberatel.cz"));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Faktura byla odeslána mailem\rna adresu: Fakturace@Odberatel.cz")});
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H074 where FAKTURA = 2024015")), 1);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from K031 where PREDMET = 'Faktura: 2024015'")), 1);
    ASSERT_FALSE(u01->posledniPdf.isEmpty());
    const QString text = testsupport::textPdf(u01->posledniPdf);
    for (const char* t : {"Faktura č.", "2024015", "CEMENT", "PISEK", "FAKTURA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << " in " << text.toStdString();
    EXPECT_EQ(parametry.value(0), QStringLiteral("TSKLFAK9"));
    EXPECT_EQ(behu, 1);

    // The installation's body template with its placeholders; without an ISDOC
    // writer the mail goes with the PDF alone.
    stock::NastavZapisIsdoc({});
    QDir().mkpath(inst.programDir() + QStringLiteral("texty"));
    ASSERT_TRUE(testsupport::zapisSoubor(inst.programDir() + QStringLiteral("texty/textemail2.htm"),
                                         "<HTML>Pro ##ODBERATEL##: faktura ##FAKTURA## k ##OBJEDNAVKA##, ##ZPUSDOPR##. ##DOBIRKA##</HTML>\r\n"));
    prodej(240024, "51", 2024024,
           {{"POZNAMKA", QStringLiteral("jan@odberatel.cz")}, {"FORMAUHR", "D"}, {"ZPUSDOPR", "PPL"}, {"CISLOOBJ", "OBJ-7"},
            {"ULICE", QStringLiteral("Dlouhá 5")}, {"PSC", "11000"}, {"MISTO", "Praha"}});
    odpovedi.clear();
    tisk(QStringLiteral("240024"), 42);
    ASSERT_EQ(smtp->mails().size(), 2) << zpravy().join('|').toStdString();
    const QByteArray druhy = Server::read(smtp->mails()[1]);
    EXPECT_TRUE(druhy.contains("Content-Type: application/pdf"));
    EXPECT_FALSE(druhy.contains(".isdoc"));
    db::Transaction t(dm.pFIBDBData);
    db::Query q(t, QStringLiteral("select TEXT from K031 where PREDMET = 'Faktura: 2024024'"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.field(0).AsString(),
              QStringLiteral("<HTML>Pro Odběratel s.r.o., Dlouhá 5, 11000  Praha: faktura 2024024 k OBJ-7, PPL. "
                             "Přepravce od Vás převezme hotovost při předání zásilky.</HTML>\r\n"));
}

// Mode 43: the PDF zipped on the first FTPS server in the folder of the
// document's date, with the password from the secrets store (one the INI
// still gives moves there); a server that does not answer is said and leaves
// nothing behind, locally or remotely.
TEST_F(DanovyDokladTest, UploadPutsTheZippedPdfIntoTheFolderOfTheDocumentsDate)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Server ftp(QStringLiteral("ftp"), tfLogin());
    QDir().mkpath(ftp.file(QStringLiteral("faktury")));
    prodej(240016, "51", 2024016);
    TH002.FTP1_host = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    TH002.FTP1_user = QStringLiteral("jan");
    TH002.FTP1_dire = QStringLiteral("faktury");
    TH002.FTP1_pasw = QString();
    secrets::setValue(QStringLiteral("FTP1_pasw"), QStringLiteral("Tajne-42"));
    const QDir slozka(ftp.file(QStringLiteral("faktury/2024-03-05")));
    const struct {
        const char* nazev;
        bool ulozene;        // the password in the store, else in the INI only
        bool server;         // the server answers
        bool heslo = true;   // a password anywhere
    } pripady[] = {{"stored password", true, true},
                   {"INI password moves to the store", false, true},
                   {"no server", true, false},
                   {"no password: never without TLS", false, true, false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        odpovedi.clear();
        QDir(slozka).removeRecursively();
        if (!c.ulozene) {
            secrets::remove(QStringLiteral("FTP1_pasw"));
            TH002.FTP1_pasw = c.heslo ? QStringLiteral("Tajne-42") : QString();
        }
        TH002.FTP1_host = c.server ? QStringLiteral("127.0.0.1:%1").arg(ftp.port()) : QStringLiteral("127.0.0.1:1");
        tisk(QStringLiteral("240016"), 43);
        const QString pdf = u01->posledniPdf;
        ASSERT_FALSE(pdf.isEmpty());
        QString zip = pdf;
        zip.replace(QRegularExpression(QStringLiteral("\\.pdf$"), QRegularExpression::CaseInsensitiveOption), QStringLiteral(".zip"));
        EXPECT_FALSE(QFileInfo::exists(zip));
        TH002.FTP1_pasw = QString();
        if (!c.server || !c.heslo) {
            EXPECT_FALSE(slozka.exists());
            ASSERT_EQ(zpravy().size(), 1);
            EXPECT_TRUE(zpravy()[0].startsWith(c.heslo ? QStringLiteral("Fakturu 2024016 se nepodařilo odeslat na FTP server")
                                                       : QStringLiteral("FTP server 127.0.0.1:")))
                << zpravy()[0].toStdString();
            continue;
        }
        EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
        EXPECT_EQ(secrets::value(QStringLiteral("FTP1_pasw")), QStringLiteral("Tajne-42"));
        const QStringList soubory = slozka.entryList(QDir::Files);
        ASSERT_EQ(soubory.size(), 1) << soubory.join(',').toStdString();
        EXPECT_TRUE(soubory[0].endsWith(QLatin1String(".zip")));
        EXPECT_TRUE(soubory[0].contains(QLatin1String("2024016")));
        QTemporaryDir rozbaleno;
        TDataModule2 z;
        ASSERT_TRUE(z.Rozbal(slozka.filePath(soubory[0]), rozbaleno.path())) << z.chyba.toStdString();
        const QStringList obsah = QDir(rozbaleno.path()).entryList(QDir::Files);
        ASSERT_EQ(obsah, QStringList{QFileInfo(pdf).fileName()});
        EXPECT_TRUE(testsupport::textPdf(rozbaleno.filePath(obsah[0])).contains(QStringLiteral("2024016")));
    }
    // a file to pack that is not there: no zip is made and nothing goes up
    const QString zip = dir.filePath(QStringLiteral("Faktura_9.zip"));
    bool chyba = false;
    PosliNaFtp(QStringLiteral("127.0.0.1:%1").arg(ftp.port()), QStringLiteral("jan"), QStringLiteral("Tajne-42"),
               QStringLiteral("faktury"), QStringLiteral("chybi"), dir.filePath(QStringLiteral("Faktura_9.pdf")), zip, chyba);
    EXPECT_TRUE(chyba);
    EXPECT_FALSE(QFileInfo::exists(zip));
    EXPECT_FALSE(QDir(ftp.file(QStringLiteral("faktury/chybi"))).exists());
}

// The upload of a list of sales: each invoice zipped onto the firm's FTPS
// server and queued for the outside programs in one write; what did not go
// up (the server gone, a sale that is none, a line of letters) is not
// queued; no server set up is said before anything is printed.
TEST_F(DanovyDokladTest, TheUploadOfAListQueuesOnlyTheInvoicesThatWentUp)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Server ftp(QStringLiteral("ftp"), tfLogin());
    QDir().mkpath(ftp.file(QStringLiteral("faktury")));
    prodej(240016, "51", 2024016);
    prodej(240018, "51", 2024018);
    TH002.FTP1_user = QStringLiteral("jan");
    TH002.FTP1_dire = QStringLiteral("faktury");
    TH002.FTP1_pasw = QString();
    secrets::setValue(QStringLiteral("FTP1_pasw"), QStringLiteral("Tajne-42"));
    const auto fronta = [&] {
        return testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select TABULKA, TYPZM, IDKOD1 from HP11 order by ID"));
    };
    const QDir slozka(ftp.file(QStringLiteral("faktury/2024-03-05")));

    TH002.FTP1_host = QString();
    TDotazyBezObsluhy bezServeru;
    EXPECT_FALSE(stock::FakturyNaFTP(ramec, QStringLiteral("240016"), bezServeru).nastaveno);
    EXPECT_EQ(bezServeru.texty, QStringList{QStringLiteral("Není nastaven FTP server pro zápis faktur !")});
    EXPECT_EQ(behu, 0);
    EXPECT_TRUE(fronta().isEmpty());

    TH002.FTP1_host = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    TDotazyBezObsluhy dotazy;
    odpovedi.clear();
    const stock::VysledekNahrani v =
        stock::FakturyNaFTP(ramec, QStringLiteral("240016\r\n240018\nabc\n240099\n240016\n"), dotazy);
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join('|').toStdString();
    EXPECT_EQ(v.nahrane, (QList<int64_t>{240016, 240018}));
    EXPECT_EQ(v.nezdarilo, 1);   // 240099 is no document
    const QStringList soubory = slozka.entryList(QDir::Files);
    EXPECT_EQ(soubory.size(), 2) << soubory.join(',').toStdString();
    EXPECT_EQ(fronta(), (QStringList{QStringLiteral("H023|I|240016"), QStringLiteral("H023|I|240018")}));

    // The server gone: each failure said by the print, nothing queued.
    TH002.FTP1_host = QStringLiteral("127.0.0.1:1");
    odpovedi.clear();
    TDotazyBezObsluhy druhe;
    const stock::VysledekNahrani w = stock::FakturyNaFTP(ramec, QStringLiteral("240016\n240018"), druhe);
    EXPECT_TRUE(w.nahrane.isEmpty());
    EXPECT_EQ(w.nezdarilo, 2);
    EXPECT_EQ(zpravy().size(), 2) << zpravy().join('|').toStdString();
    EXPECT_TRUE(zpravy().value(0).startsWith(QStringLiteral("Fakturu 2024016 se nepodařilo odeslat na FTP server")));
    EXPECT_EQ(fronta().size(), 2);
    TH002.FTP1_host = QString();
}

// Mode 31 goes to the receipt printer's slot and never mails; from 10 copies
// on (mass mailing) nothing is said, below they are; a list with anything but
// numbers is refused by name and prints nothing.
TEST_F(DanovyDokladTest, ReceiptPrinterNeverMailsMassMailingIsQuietAndBadListsPrintNothing)
{
    spustSmtp();
    const TfSloupce adresa = {{"POZNAMKA", QStringLiteral("jan@odberatel.cz")}};
    prodej(240017, "51", 2024017, adresa);
    prodej(240018, "51", 2024018);
    vloz("S021", {{"DOKLAD", 240019}, {"DP", "31"}, {"TYPDP", "PV"}, {"DATUM", QDate(2024, 3, 5)}});
    tisk(QStringLiteral("240017"), 31, 1, true);
    EXPECT_EQ(paragony, QStringList{QStringLiteral("TSKLPAR3")});
    EXPECT_EQ(parametry.value(19), QStringLiteral("** K zaplacení celkem"));
    EXPECT_EQ(behu, 0);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    const struct {
        const char* cis;
        int zpus;
        QString zprava;
        int behu;
    } pripady[] = {
        {"999", 42, QStringLiteral("Doklad 999 nenalezen !"), 0},
        {"240018", 42, QStringLiteral("Fakturu nelze odeslat mailem - není zadán email !"), 1},
        {"240019", 44, QStringLiteral("Doklad není typ PRODEJ !"), 0},
        {"12,abc", 42, QStringLiteral("Seznam dokladů \"12,abc\" obsahuje neplatné číslo dokladu, nic nebylo vytištěno."), 0},
        {"240017) or (1=1", 42, QStringLiteral("Doklad 240017) or (1=1 nenalezen !"), 0},
    };
    for (const auto& c : pripady) {
        for (const int pocet : {1, 10}) {
            SCOPED_TRACE(std::string(c.cis) + " / " + std::to_string(pocet));
            odpovedi.clear();
            behu = 0;
            tisk(QLatin1String(c.cis), c.zpus, pocet);
            EXPECT_EQ(behu, c.behu);
            EXPECT_EQ(zpravy(), pocet < 10 ? QStringList{c.zprava} : QStringList());
        }
    }
    EXPECT_TRUE(smtp->mails().isEmpty());
    EXPECT_EQ(paragony.size(), 1);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H074")), 0);
}

// A cash sale at the point of sale: the EET block of its latest registration
// (the narrow receipt splits the codes after character 27), the registration's
// premises and till; without a registration the workstation's, and no block.
TEST_F(DanovyDokladTest, ReceiptEetBlockAndIdentifiers)
{
    TU002.EET_IDprov = QStringLiteral("11");
    TU002.EET_IDpokl = QStringLiteral("POKL1");
    prodej(240020, "52", 77);
    prodej(240021, "52", 78);
    vloz("U161", {{"ZDROJ", "PH"}, {"DOKLAD", 240020}, {"EET_FIK", QStringLiteral("starší")}, {"EET_BKP", "X"}});
    vloz("U161", {{"ZDROJ", "PH"}, {"DOKLAD", 240020}, {"EET_FIK", tfFik}, {"EET_BKP", tfBkp}, {"EET_IDPROV", 12},
                  {"EET_IDPOKL", "P2"}});
    const QString crlf = QStringLiteral("\r\n");
    const QString uzky = QStringLiteral("Běžný režim") + crlf + QStringLiteral("č.prov: 11  č.pokl: POKL1") + crlf +
                         QStringLiteral("FIK: ") + tfFik.left(27) + crlf + tfFik.mid(27) + crlf + QStringLiteral("BKP: ") +
                         tfBkp.left(27) + crlf + tfBkp.mid(27) + crlf;
    const struct {
        const char* cis;
        int polPar;
        QString nazev, eet, prov, pokl;
    } pripady[] = {
        {"240020", 3, QStringLiteral("TSKLPAR32"), uzky, QStringLiteral("12"), QStringLiteral("P2")},
        {"240021", 3, QStringLiteral("TSKLPAR32"), QString(), QStringLiteral("11"), QStringLiteral("POKL1")},
        {"240020", 1, QStringLiteral("TSKLPAR2"),
         QStringLiteral("Běžný režim") + crlf + QStringLiteral("EET č.prov: 11  č.pokl: POKL1") + crlf + QStringLiteral("FIK: ") +
             tfFik + crlf + QStringLiteral("BKP:_") + tfBkp + crlf,
         QStringLiteral("12"), QStringLiteral("P2")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.cis) + " " + std::to_string(c.polPar));
        TS001.TiskPolPar = int16_t(c.polPar);
        parametry.clear();
        tisk(QLatin1String(c.cis), 31, 1, true);
        ASSERT_GE(parametry.size(), 25) << zpravy().join('|').toStdString();
        EXPECT_EQ(parametry[0], c.nazev);
        EXPECT_EQ(parametry[21], c.eet);
        EXPECT_EQ(parametry[23], c.prov);
        EXPECT_EQ(parametry[24], c.pokl);
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    // without a FIK the PKP follows in lines of 32 or 40 characters
    const QString pkp(70, QLatin1Char('P'));
    const QString blok = stock::BlokEET({QString(), tfBkp, pkp}, true, 1, QStringLiteral("1"), QStringLiteral("A"));
    EXPECT_TRUE(blok.startsWith(QStringLiteral("Zjednodušený režim\r\n")));
    EXPECT_TRUE(blok.endsWith(QStringLiteral("PKP: ") + pkp.left(27) + crlf + pkp.mid(27, 32) + crlf + pkp.mid(59) + crlf))
        << blok.toStdString();
    const QString siroky = stock::BlokEET({QString(), tfBkp, pkp}, false, 0, QStringLiteral("1"), QStringLiteral("A"));
    EXPECT_TRUE(siroky.endsWith(QStringLiteral("PKP: ") + pkp.left(35) + crlf + pkp.mid(35) + crlf)) << siroky.toStdString();
    EXPECT_TRUE(stock::BlokEET({tfFik, QString(), pkp}, true, 0, QStringLiteral("1"), QStringLiteral("A")).isEmpty());
}

// The template by document kind, place, settings and language, the
// point-of-sale captions, and the dot-matrix route only below the PDF modes.
TEST_F(DanovyDokladTest, TemplateByKindPlaceSettingsAndLanguage)
{
    struct TfStroj : SpoustecSestav {
        int behu = 0;
        void TiskSestavy(TiskovaUloha&, int) override { ++behu; }
    } stroj;
    u01->NastavStrojSestav(&stroj);
    QStringList dos;
    ramec.TiskDOS = [&dos](int zpus, int, MemTable*, MemTable*, TiskovaUloha* u) {
        dos << u->parametry.value(0) + QStringLiteral("|") + QString::number(zpus);
    };
    TFormS01 s01;
    s01.RadekS001.addColumn(QStringLiteral("TISKPRODFA"), 9);
    prodej(240030, "51", 2024030, {{"ZEME", QStringLiteral("Slovensko")}});
    prodej(240031, "52", 31, {{"KODOZ", 901}});
    prodej(240032, "51", 2024032, {{"KODOZ", 901}});
    const struct {
        const char* nazev;
        const char* cis;
        int zpus;
        bool pp;
        const char* jazyk;
        std::function<void()> nastav;
        QString sablona;
        bool dos;
        QString radek19;
    } pripady[] = {
        {"default", "240030", 21, false, "?", [] {}, QStringLiteral("TSKLFAK9"), false, QStringLiteral("Rezerva2")},
        {"language by country", "240030", 21, false, "?", [] { Volby.JazykDleZeme = true; }, QStringLiteral("TSKLFAK9#SK"), false, QString()},
        {"language given", "240030", 21, false, "EN", [] {}, QStringLiteral("TSKLFAK9#EN"), false, QString()},
        {"dot-matrix below the PDF modes", "240030", 22, false, "", [] { TS001.TiskProdFa = 21; }, QStringLiteral("TSKLFAK21"), true, QString()},
        {"PDF with the firm's number", "240030", 44, false, "", [] { TS001.TiskProdFa = 21; }, QStringLiteral("TSKLFAK9"), false, QString()},
        {"receipt off the point of sale", "240031", 21, false, "", [] { TS001.TiskProdHo = 2; }, QStringLiteral("TSKLPRO2"), false, QString()},
        {"receipt-printer form", "240031", 21, false, "", [] { TS001.TiskProdHo1 = 3; }, QStringLiteral("TSKLPRO3"), false, QString()},
        {"receipt at the point of sale", "240031", 31, true, "", [] { TS001.ZadaniTrzby2 = 1; TS002.TypProdPP = 85; },
         QStringLiteral("TSKLPAR2AG"), false, QStringLiteral(">>> PLATEBNÍ KARTA")},
        {"receipt without its customer", "240031", 31, true, "", [] { Volby.ParagonBezOdberatele = true; }, QStringLiteral("TSKLPAR1"), false,
         QString()},
        {"card invoice at the point of sale", "240032", 31, true, "", [] {}, QStringLiteral("TSKLPAR2"), false,
         QStringLiteral(">>> PLATEBNÍ KARTA")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Volby = InstallOptions{};
        TS001.TiskProdFa = 9;
        TS001.TiskProdHo = 1;
        TS001.TiskProdHo1 = 0;
        TS001.ZadaniTrzby2 = 0;
        TS002.TypProdPP = 1;
        c.nastav();
        parametry.clear();
        dos.clear();
        paragony.clear();
        TS002.Predmet = QStringLiteral("#") + dir.filePath(QStringLiteral("sablona.pdf"));
        stock::TiskFakt(ramec, QLatin1String(c.cis), c.zpus, 1, c.pp, false, QLatin1String(c.jazyk));
        if (c.dos) {
            EXPECT_EQ(dos, QStringList{c.sablona + QStringLiteral("|22")});
            continue;
        }
        EXPECT_TRUE(dos.isEmpty());
        EXPECT_EQ(parametry.value(0), c.sablona);
        EXPECT_EQ(paragony.size(), c.zpus == 31 ? 1 : 0);
        if (!c.radek19.isEmpty()) EXPECT_EQ(parametry.value(19), c.radek19);
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    // an invoice off the point of sale (as handed over, before the run's head-row
    // hook titles it): its title placeholders, the payment
    // note of a paid invoice and the workstation's EET lines after the bank lines
    Volby = InstallOptions{};
    TS001.TiskProdFa = 9;
    TU002.EET_IDprov = QStringLiteral("11");
    TU002.EET_IDpokl = QStringLiteral("POKL1");
    proved("update H023 set ZNAK = 'NEP' where FAKTURA = 2024030");
    stock::TiskFakt(ramec, QStringLiteral("240030"), 21, 1, false, false, QString());
    ASSERT_GE(parametry.size(), 31);
    EXPECT_EQ(parametry.mid(26, 5), (QStringList{QStringLiteral("FAKTURA-DOBROPIS"), QStringLiteral("ZALOHOVA-DAN.DOKLAD"),
                                                 QStringLiteral("NEPLAŤTE, JIŽ UHRAZENO"), QStringLiteral("11"),
                                                 QStringLiteral("POKL1")}));
    u01->NastavStrojSestav(&sp);
}

// A note names one address the mail can go to, or none.
TEST(DanovyDoklad, OneValidAddressFromTheNoteOrNone)
{
    const struct {
        const char* poznamka;
        const char* adresa;
    } pripady[] = {
        {"e-mail: jan@firma.cz", "jan@firma.cz"},
        {"<mailto:Jan.Novak@firma.co.uk>.", "Jan.Novak@firma.co.uk"},
        {"jan@firma.cz, eva@firma.cz", ""},
        {"volat po 10 @ kanceláři", ""},
        {"jan@firma", ""},
        {"a@b@firma.cz", ""},
        {"jan@firma.cz\r\nbcc: x@y.cz", ""},
        {"bez adresy", ""},
        {"", ""},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(stock::AdresaZPoznamky(QString::fromUtf8(c.poznamka)), QString::fromUtf8(c.adresa)) << c.poznamka;
}

// A firm database of the previous version gets the EET book from its upgrade
// as the template has it, also when it has part of it, and a second run
// changes nothing; new rows get their keys.
TEST_F(DanovyDokladTest, AnOlderFirmDatabaseGetsTheEetBookFromItsUpgrade)
{
    const auto popis = [](db::Database& d) { return firmatest::popisTabulek(d, QStringLiteral("= 'U161'")); };
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor("DATA.FDB");
        ocekavane = popis(*vzor.connect());
    }
    ASSERT_FALSE(ocekavane.isEmpty());
    overUpgradZ533({
        {"no EET book", {"DROP TABLE U161", "DROP GENERATOR U161_ID"}},
        {"without its index and trigger", {"DROP INDEX U161_DOKLAD", "DROP TRIGGER U161_BI"}},
        {"the whole book", {}},
    }, popis, ocekavane);
    vloz("U161", {{"ZDROJ", "PH"}, {"DOKLAD", 5}});
    vloz("U161", {{"ZDROJ", "PH"}, {"DOKLAD", 5}});
    EXPECT_EQ(cislo(QStringLiteral("select count(distinct ID) from U161 where ID is not null")), 2);
}

// The accounting invoice print hands an invoice made from a stock sale to the
// stock printout; the stock printout hands an accounting invoice back.
TEST_F(DanovyDokladTest, InvoicesGoToThePrintoutOfWhereTheyWereMade)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    TFormS01 s01;
    s01.Ramec().Predej = ramec.Predej;
    prodej(240022, "51", 2024022);
    const auto predtim = u01->tiskFaktSkladu;
    PropojTiskFakturSkladu(*u01);
    TS002.Predmet = QStringLiteral("#") + dir.filePath(QStringLiteral("predano.pdf"));
    u01->TiskFakt(QStringLiteral("2024022"), 44, QString(), 1);
    u01->tiskFaktSkladu = predtim;
    EXPECT_EQ(behu, 1) << zpravy().join('|').toStdString();
    EXPECT_EQ(parametry.value(0), QStringLiteral("TSKLFAK9"));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("predano.pdf"))));
    EXPECT_TRUE(testsupport::textPdf(dir.filePath(QStringLiteral("predano.pdf"))).contains(QStringLiteral("2024022")));

    // an invoice the accounting made goes back there with the mode and copies, without a language
    struct TfZaznam : SpoustecSestav {
        QStringList behy;
        void TiskSestavy(TiskovaUloha& u, int zpus) override
        {
            behy << QStringLiteral("%1|%2|%3").arg(u.parametry.value(0)).arg(zpus).arg(u.kopie);
        }
    } zaznam;
    proved("update H023 set PUVOD = 'F' where FAKTURA = 2024022");
    u01->NastavStrojSestav(&zaznam);
    behu = 0;
    stock::TiskFakt(ramec, QStringLiteral("240022"), 21, 2, false, false, QStringLiteral("EN"));
    EXPECT_EQ(behu, 0);
    EXPECT_EQ(zaznam.behy, QStringList{QStringLiteral("TKNPOH01|21|2")});
    // a list is never handed over
    prodej(240023, "51", 2024023);
    stock::TiskFakt(ramec, QStringLiteral("240022, 240023"), 21, 1, false, false, QString());
    EXPECT_EQ(behu, 1);
    EXPECT_EQ(zaznam.behy.size(), 2);
    u01->NastavStrojSestav(&sp);
}

// The firm's tax document (TSKLFAK1) of a sale whose head keeps no variable
// symbol shows its invoice's, and the recapitulation's total row its amount
// alone in the total column.
TEST_F(DanovyDokladTest, TheInvoiceShowsItsVariableSymbolAndTheTotalRowItsAmountAlone)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    TS001.TiskProdFa = 1;
    prodej(240031, "51", 2024031, {{"KCBD2", QVariant::fromValue(Currency::fromInt(1053))},
                                   {"KCDPH2", QVariant::fromValue(*Currency::parse(QStringLiteral("221.13")))},
                                   {"FAKTCELK", QVariant::fromValue(Currency::fromInt(1274))}});
    proved("update H023 set VARSYM = 7700031 where FAKTURA = 2024031");
    ASSERT_EQ(cislo(QStringLiteral("select count(*) from S021 where DOKLAD = 240031 and VARSYM is null")), 1);
    const QString pdf = dir.filePath(QStringLiteral("faktura.pdf"));
    TS002.Predmet = QStringLiteral("#") + pdf;
    tisk(QStringLiteral("240031"), 44);
    ASSERT_EQ(parametry.value(0), QStringLiteral("TSKLFAK1")) << zpravy().join('|').toStdString();
    const QString text = testsupport::textPdf(pdf, true);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Variabilní symbol:\\s+7700031\\b")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Zaokrouhlení\\s+-0,13\\s*\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Celkem k úhradě\\s+1 274,00\\s*\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1 053,00\\s+221,13\\s+1 274,13")))) << text.toStdString();
}

// An installation that printed the tax document or the issued invoice before
// keeps the template in the report catalogue: the system upgrade gives a stored template the
// recapitulation lines of this version where they stand as shipped, leaves a
// line the users changed as it is, and may run again.
TEST_F(DanovyDokladTest, TheUpgradeGivesAStoredTemplateTheRecapitulationOfThisVersion)
{
    const TemplateText nova = readTemplateFile(inst.programDir() + QStringLiteral("tisksest/TSKLFAK1.pts"));
    ASSERT_TRUE(nova.ok()) << nova.problem.toStdString();
    const QString novyText = joinTemplateLines(nova.lines);
    QString staryText = novyText;
    staryText.replace(QStringLiteral(",\"#BD<>0\","), QStringLiteral(",\"\","));
    ASSERT_NE(staryText, novyText);
    // the users moved the base of the shipped template a little to the left
    const auto posunuty = [](QString t) { return t.replace(QStringLiteral("D1,T,2,BD,505,"), QStringLiteral("D1,T,2,BD,500,")); };
    db::Database& sys = dm.pFIBDBSys;
    proved(sys, QStringLiteral("delete from HS07 where NAZEVSESTAVY = 'TSKLFAK1'"));
    const auto vloz = [&](int id, const char* varianta, const QString& text) {
        proved(sys, QStringLiteral("insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, PREDLOHA) values (:ID, 'TSKLFAK1', :V, :P)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("ID")).setInteger(id);
                   q.ParamByName(QStringLiteral("V")).setString(QLatin1String(varianta));
                   q.ParamByName(QStringLiteral("P")).setString(text);
               });
    };
    vloz(9001, "", staryText);
    vloz(9002, "EN", posunuty(staryText));
    // the issued invoice's template of the accounting, stored as shipped before
    const TemplateText faktura = readTemplateFile(inst.programDir() + QStringLiteral("tisksest/TKNPOH01.pts"));
    ASSERT_TRUE(faktura.ok()) << faktura.problem.toStdString();
    const QString novaFaktura = joinTemplateLines(faktura.lines);
    QString staraFaktura = novaFaktura;
    staraFaktura.replace(QStringLiteral(",\"#BD<>0\","), QStringLiteral(",\"\","));
    ASSERT_NE(staraFaktura, novaFaktura);
    proved(sys, QStringLiteral("delete from HS07 where NAZEVSESTAVY = 'TKNPOH01'"));
    proved(sys, QStringLiteral("insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, PREDLOHA) values (9003, 'TKNPOH01', '', :P)"),
           [&](db::Query& q) { q.ParamByName(QStringLiteral("P")).setString(staraFaktura); });
    const auto predloha = [&](int id) {
        db::Transaction t(sys);
        db::Query q(t, QStringLiteral("select PREDLOHA from HS07 where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInteger(id);
        q.ExecQuery();
        return q.field(0).AsString();
    };
    const std::vector<PrikazSkriptu> prikazy =
        RozdelSkript(NactiSkript(testsupport::templatePath(QStringLiteral("updatedb/s602.isq"))));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        db::Transaction tr(sys);
        tr.start();
        EXPECT_EQ(ProvedPrikazy(tr, prikazy, RezimSkriptu::Cely, {}), 0);
        if (tr.active()) tr.commit();
        EXPECT_EQ(predloha(9001), novyText);
        QString vlastni = posunuty(staryText);
        vlastni.replace(QStringLiteral("D1,T,2,DPH,585,0,70,16,Arial,9,0,0,1,0,238,\"\",0,0,0,\"\","),
                        QStringLiteral("D1,T,2,DPH,585,0,70,16,Arial,9,0,0,1,0,238,\"\",0,0,0,\"#BD<>0\","));
        EXPECT_EQ(predloha(9002), vlastni);
        EXPECT_EQ(predloha(9003), novaFaktura);
    }
}

// The dispatch of a written sale's invoice by the customer's definitions:
// "ISDOC,PDF" by FTP puts both files on the server and notes the upload with
// its formats; by e-mail the mail carries both files and the fixed text; a
// server that does not answer is said and nothing is noted; a customer
// without a definition of the kind gets nothing.
TEST_F(DanovyDokladTest, TheInvoiceGoesToTheCustomerByItsDispatchDefinitions)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Server ftp(QStringLiteral("ftp"), tfLogin());
    QDir().mkpath(ftp.file(QStringLiteral("prijem")));
    spustSmtp();
    prodej(240017, "51", 2024017);
    proved("update S021 set FAKTCELK = 1053 where DOKLAD = 240017");
    stock::NastavZapisIsdoc([](int64_t faktura, const QString& slozka) {
        QDir().mkpath(slozka);
        const QString soubor = slozka + QStringLiteral("/FA_%1.isdoc").arg(faktura);
        EXPECT_TRUE(testsupport::zapisSoubor(soubor, "<Invoice><ID>" + QByteArray::number(qlonglong(faktura)) + "</ID></Invoice>"));
        return soubor;
    });
    const QString slozka = dir.filePath(QStringLiteral("isdoc"));
    const auto definice = [&](int cislo, int zdroj, const QString& host) {
        vloz("S125", {{"CISDEF", cislo}, {"NAZEVDO", QStringLiteral("Odběratel s.r.o.")}, {"TYP", 6}, {"ZDROJ", zdroj},
                      {"FTP_HOST", host}, {"FTP_USER", "jan"}, {"FTP_PASS", "Tajne-42"}, {"FTP_DDIR", "prijem"},
                      {"SLOZKA", slozka}, {"PARTYID", "isdoc,pdf"}});
    };
    definice(1, 1, QStringLiteral("127.0.0.1:%1").arg(ftp.port()));
    definice(2, 0, QStringLiteral("fakturace@odberatel.cz"));
    // another customer's and another kind's definitions are not used
    vloz("S125", {{"CISDEF", 3}, {"NAZEVDO", QStringLiteral("Jiný s.r.o.")}, {"TYP", 6}, {"ZDROJ", 0},
                  {"FTP_HOST", "jiny@firma.cz"}, {"PARTYID", "PDF"}});
    vloz("S125", {{"CISDEF", 4}, {"NAZEVDO", QStringLiteral("Odběratel s.r.o.")}, {"TYP", 7}, {"ZDROJ", 0},
                  {"FTP_HOST", "sklad@odberatel.cz"}, {"PARTYID", "PDF"}});

    TDotazyBezObsluhy dotazy;
    const stock::VysledekOdeslani v =
        stock::ZapisDokladNaFTP(ramec, 6, QStringLiteral("240017"), QStringLiteral("2024017"), QStringLiteral("Odběratel s.r.o."), dotazy);
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join('|').toStdString();
    EXPECT_EQ(v.odeslano, 2);
    const QStringList nahrane = QDir(ftp.file(QStringLiteral("prijem"))).entryList(QDir::Files);
    EXPECT_TRUE(nahrane.contains(QStringLiteral("FA_2024017.isdoc"))) << nahrane.join(',').toStdString();
    QString pdf;
    for (const QString& n : nahrane)
        if (n.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pdf = ftp.file(QStringLiteral("prijem/") + n);
    ASSERT_FALSE(pdf.isEmpty()) << nahrane.join(',').toStdString();
    EXPECT_TRUE(testsupport::textPdf(pdf).contains(QStringLiteral("2024017")));
    ASSERT_EQ(smtp->mails().size(), 1);
    const QByteArray mail = Server::read(smtp->mails()[0]);
    EXPECT_TRUE(mail.contains("FA_2024017.isdoc")) << mail.left(2000).toStdString();
    EXPECT_TRUE(mail.contains(".pdf")) << mail.left(2000).toStdString();
    EXPECT_TRUE(Server::read(smtp->file(QStringLiteral("mail_1.env"))).contains("fakturace@odberatel.cz"));
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select TEXT, DP, NAZEVDO, FAKTCELK, CU from S071 where DOKLAD = 240017 order by ID")),
              (QStringList{QStringLiteral("Faktura (ISDOC, PDF) byla odeslána na ftp 127.0.0.1:%1|51|Odběratel s.r.o.|1053|3").arg(ftp.port()),
                           QStringLiteral("Faktura (ISDOC, PDF) byla odeslána mailem na fakturace@odberatel.cz|51|Odběratel s.r.o.|1053|3")}));

    // A server that does not answer: said, nothing noted; the mail still goes.
    proved("delete from S071");
    proved("update S125 set FTP_HOST = '127.0.0.1:1' where CISDEF = 1");
    TDotazyBezObsluhy druhe;
    const stock::VysledekOdeslani w =
        stock::ZapisDokladNaFTP(ramec, 6, QStringLiteral("240017"), QStringLiteral("2024017"), QStringLiteral("Odběratel s.r.o."), druhe);
    EXPECT_EQ(w.odeslano, 1);
    EXPECT_TRUE(druhe.texty.contains(QStringLiteral("Při zápisu souborů ISDOC na ftp došlo k chybě !"))) << druhe.texty.join('|').toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select count(*) from S071 where TEXT containing 'ftp'")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select count(*) from S071")), QStringList{QStringLiteral("1")});

    // A customer without any definition of the kind: nothing sent, nothing noted.
    proved("delete from S071");
    TDotazyBezObsluhy treti;
    EXPECT_EQ(stock::ZapisDokladNaFTP(ramec, 6, QStringLiteral("240017"), QStringLiteral("2024017"), QStringLiteral("Nikdo s.r.o."), treti).odeslano, 0);
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select count(*) from S071")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(smtp->mails().size(), 2);
}

// The mass mailing of invoices by their numbers: the sale's tax document
// mailed quietly to the customer's address of its note, the count said.
TEST_F(DanovyDokladTest, TheInvoicesOfAListAreMailedOneAfterTheOther)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    spustSmtp();
    prodej(240018, "51", 2024018, {{"POZNAMKA", QStringLiteral("e-mail: fakturace@odberatel.cz")}});
    prodej(240019, "51", 2024019, {{"POZNAMKA", QStringLiteral("e-mail: fakturace@odberatel.cz")}});
    TDotazyBezObsluhy dotazy;
    const int n = stock::PosliMailFaktury(ramec, 2, true, {QStringLiteral("2024018"), QStringLiteral("x"), QStringLiteral("2024019")}, dotazy);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(smtp->mails().size(), 2);
    EXPECT_EQ(dotazy.texty, QStringList{QStringLiteral("Vybrané faktury (2) byly odeslány mailem !")});
}

// The printed mark of a sale: set once, a sale marked already or of no mark changes nothing.
TEST_F(DanovyDokladTest, ThePrintedMarkIsSetOnce)
{
    prodej(240020, "51", 2024020, {{"TISKPROD", "N"}, {"BH", "N"}, {"BP", "A"}});
    prodej(240021, "51", 2024021, {{"TISKPROD", "A"}, {"BH", "N"}, {"BP", "A"}});
    TDotazyBezObsluhy d;
    EXPECT_TRUE(stock::ZapisTiskProd(QStringLiteral("240020"), d));
    EXPECT_FALSE(stock::ZapisTiskProd(QStringLiteral("240020"), d));
    EXPECT_FALSE(stock::ZapisTiskProd(QStringLiteral("240021"), d));
    EXPECT_FALSE(stock::ZapisTiskProd(QStringLiteral("x"), d));
    EXPECT_TRUE(d.texty.isEmpty());
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select DOKLAD, TISKPROD, BH, BP from S021 where DOKLAD in (240020, 240021) order by DOKLAD")),
              (QStringList{QStringLiteral("240020|A|A|N"), QStringLiteral("240021|A|N|A")}));
}
