// Delivery, issue and stock-document printouts of documents written by the
// stock document composer into a firm database from the template, run
// through the print hub and the program's report runner into PDF files read
// back with pdftotext, the DOS print route's files, and the mail of the PDF
// to an SMTP server on 127.0.0.1.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include "accounting/formu01.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/netservers.h"
#include "reports/spoustectisku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/doklady/sestavovac.h"
#include "stock/karty/kontext.h"
#include "stock/pravidla.h"
#include "stock/tisk/dodl.h"
#include "stock/tisk/dos.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/tiskdokl.h"
#include "shared/dialogs/formtd1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/qtprint.h"
#include "support/soubory.h"
#include "support/zaznamtisku.h"

namespace {

using netservers::Server;

Currency dodlK(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct DodlTisk : netservers::SAutoritou<firmatest::FirmaTest> {
    DodlTisk() { sSystemem = true; }
    std::unique_ptr<TFormU01> u01;
    SpoustecTisku sp;
    stock::RamecTisku ramec;
    std::unique_ptr<Server> smtp;
    QStringList predloh;   // the template of each run handed to the print hub

    void SetUp() override
    {
        SAutoritou::SetUp();
        testsupport::nakopirujPredlohy(inst.programDir());
        u01 = std::make_unique<TFormU01>();
        u01->NastavStrojSestav(&sp);
        ramec.Predej = [this](TiskovaUloha& u, int zpus) {
            predloh << u.parametry.value(0);
            u01->TiskSestavy(u, zpus);
        };
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby = InstallOptions{};
        TS002.KnihaSDok = 3;
        TH002.CU = 5;
        TH002.Uzel = 1;
        TH002.Uzivatel = QStringLiteral("Novák");
        TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
        TH002.SMTP_charset = QStringLiteral("UTF-8");
        RegistrujPravidlaSkladu();
        proved("delete from SC02");   // the test's own movement types only
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST) values ('51', 'Prodej', 'PR', '0', '1')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST) values ('52', 'Prodej bez DL', 'PR', '0', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('61', 'Převod', 'PV', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('71', 'Spotřeba', 'SP', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('21', 'Příjem', 'NA', '0')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL, MAILADRESA) values (1, 'Hlavní', 1, 'hlavni@firma.cz') matching (SKLAD)");
        proved("insert into SC04 (SKLAD, NAZEV, UZEL, MAILADRESA) values (2, 'Pobočka', 4, 'pobocka@firma.cz')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('B200', 'Matice', 'ks', '1', '10')");
    }
    void TearDown() override
    {
        smtp.reset();
        u01.reset();
        stock::PrikazTiskuDOS().clear();
        TS002.MailAdr.clear();
        Volby = InstallOptions{};
        SAutoritou::TearDown();
    }

    void spustPostu()
    {
        smtp = std::make_unique<Server>(QStringLiteral("smtp"),
                                        QStringList{"--cert", certs->cert(), "--key", certs->key(), "--starttls"});
        TH002.SMTP_host = QStringLiteral("127.0.0.1");
        TH002.SMTP_port = QString::number(smtp->port());
    }

    // A document of movement type `dp` written by the composer: two lines of warehouse 1.
    void doklad(int64_t cislo, const char* dp, const char* typ, const char* dodList = "", int pskl = 0)
    {
        using namespace stock::doklady;
        TS003Rec s003;
        s003.Typ = typ;
        s003.DanDokl = "0";
        s003.DPH1 = 12;
        s003.DPH2 = 21;
        OknoDokladu okno;
        okno.DokladPP = pskl ? cislo + 1 : 0;
        okno.nazevSkladu = QStringLiteral("Hlavní");
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(cislo);
        p.S091.FieldByName("DP").setAsString(dp);
        p.S091.FieldByName("DATUM").setAsDate(QDate(2024, 3, 15));
        p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Železářství Novák"));
        p.S091.FieldByName("DODLIST").setAsString(dodList);
        p.S091.FieldByName("FAKTCELK").setAsCurrency(dodlK("1210"));
        p.S091.FieldByName("KURZ").setAsCurrency(dodlK("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(1);
        p.S091.FieldByName("PSKL").setAsInteger(pskl);
        p.S091.Post();
        for (const auto& [polozka, nazev, mnoz] : {std::tuple{"A100", "Šroub", "2"}, std::tuple{"B200", "Matice", "3"}}) {
            p.S092.Append();
            p.S092.FieldByName("SKLAD").setAsInteger(1);
            p.S092.FieldByName("CISLO").setAsString(polozka);
            p.S092.FieldByName("NAZEV").setAsString(QString::fromUtf8(nazev));
            p.S092.FieldByName("MJ").setAsString("ks");
            p.S092.FieldByName("DRUH").setAsString("1");
            p.S092.FieldByName("MNOZ").setAsCurrency(dodlK(mnoz));
            p.S092.FieldByName("CENA").setAsCurrency(dodlK("50"));
            p.S092.FieldByName("PCENA").setAsCurrency(dodlK("100"));
            p.S092.FieldByName("PCENAD").setAsCurrency(dodlK("121"));
            p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
            p.S092.FieldByName("TYP2").setAsString("1");
            p.S092.Post();
        }
        SestavovacDokladu(tr, p, s003, okno).Zapis();
        tr.commit();
    }
    QString pdf() const { return u01->posledniPdf; }
    QString dosData() const
    {
        return codepage::decode(testsupport::obsahSouboru(inst.programDir() + QStringLiteral("tiskdos/tiskdata.txt")), "CP1250");
    }
};

} // namespace

// A sale saved as a PDF: its delivery-note number, lines and total; the bank
// lines of the firm's account, and empty lines (never the columns' names)
// when the firm has none, for the delivery note and the issue note alike.
TEST_F(DodlTisk, DeliveryAndIssueNotesAsPdfWithOrWithoutBankAccount)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    doklad(1001, "51", "PR", "DL-2024-17");
    const struct {
        bool ucet;
        bool vydejka;
        QString nadpis;
    } pripady[] = {{false, false, "Dodací list"}, {false, true, "Výdejní list"}, {true, false, "Dodací list"},
                   {true, true, "Výdejní list"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(c.ucet) + " " + std::to_string(c.vydejka));
        proved("delete from HC03");
        if (c.ucet)
            proved("insert into HC03 (KOD, SIDLOBANKY, CISLOUCTU, SMER, ADRESABA, SWIFTCODE, IBAN) values "
                   "(3, 'Komerční banka', '19-2000145399', '0800', 'Praha 1', 'KOMBCZPP', 'CZ6508000000192000145399')");
        u01->posledniPdf.clear();
        if (c.vydejka) stock::TiskVydL(ramec, QStringLiteral("1001"), 44, 1, false, false);
        else stock::TiskDodL(ramec, QStringLiteral("1001"), 44, 1, false, false, QString());
        ASSERT_TRUE(QFileInfo::exists(pdf())) << zpravy().join('|').toStdString();
        const QString text = testsupport::textPdf(pdf());
        for (const QString& t : {c.nadpis, QStringLiteral("DL-2024-17"), QStringLiteral("Železářství Novák"), QStringLiteral("Šroub"),
                                 QStringLiteral("Matice"), QStringLiteral("CELKEM"), QStringLiteral("Stavební huť Žďár s.r.o.")})
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\s?210,00")))) << text.toStdString();
        const QStringList banka = {"Komerční banka", "19-2000145399", "0800", "Praha 1", "KOMBCZPP", "CZ6508000000192000145399"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(ramec.parametr(20 + i), c.ucet ? banka[i] : QString()) << i;
        EXPECT_EQ(text.contains(QStringLiteral("CZ6508000000192000145399")), c.ucet);
        for (const char* nazev : {"SidloBanky", "CisloUctu", "AdresaBanky", "IBAN"}) EXPECT_FALSE(text.contains(QLatin1String(nazev)));
    }
    EXPECT_EQ(predloh, (QStringList{"TSKLDOD1", "TSKLVYD1", "TSKLDOD1", "TSKLVYD1"}));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

// A transfer prints on the transfer template ("TSKLDOD" and the setting's
// last digit) whatever the delivery-note setting says, and its PDF goes by
// mail to the receiving warehouse when it was issued here, with the
// document's number in the subject; a warehouse of another node is told itself.
TEST_F(DodlTisk, TransferTakesTransferTemplateAndMailsTheReceivingWarehouse)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    spustPostu();
    doklad(2001, "61", "PV", "", 2);
    TS001.TiskPrevDL = 12;
    TS001.TiskProdDL = 7;   // no such template: a sale would fall back to the first one
    const struct {
        int uzel;
        const char* adresa;
    } pripady[] = {{1, "pobocka@firma.cz"}, {4, "hlavni@firma.cz"}};
    int poslano = 0;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.uzel);
        TH002.Uzel = int16_t(c.uzel);
        odpovedi.clear();
        stock::TiskDodL(ramec, QStringLiteral("2001"), 42, 1, false, false, QString());
        ASSERT_EQ(smtp->mails().size(), ++poslano) << zpravy().join('|').toStdString();
        const QByteArray mail = Server::read(smtp->mails().last());
        const QByteArray obalka = Server::read(smtp->file(QStringLiteral("mail_%1.env").arg(poslano)));
        EXPECT_TRUE(obalka.contains(c.adresa)) << obalka.toStdString();
        EXPECT_TRUE(mail.contains("Prevodka - dodaci list: 2001")) << mail.left(2000).toStdString();
        EXPECT_TRUE(mail.contains("Content-Type: application/pdf"));
        EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Dodací list byl odeslán mailem\rna adresu: ") + QLatin1String(c.adresa)});
        const QString text = testsupport::textPdf(pdf());
        EXPECT_TRUE(text.contains(QStringLiteral("Převodka - dodací list"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Šroub")));
    }
    EXPECT_EQ(predloh, (QStringList{"TSKLDOD2", "TSKLDOD2"}));
    // the mailed documents' history
    EXPECT_EQ(cislo("select count(*) from S071 where DOKLAD = 2001"), 3);

    // the stock document of the transfer goes to the receiving warehouse too;
    // a range gets the first and last number in its subject and no history line
    TH002.Uzel = 1;
    const struct {
        const char *cis1, *cis2;
        QByteArray predmet;
        int historie;
    } doklady[] = {{"2001", "2001", "PREVODKA: 2001", 4}, {"2001", "2002", "PREVODKA: 2001 - 2002", 4}};
    for (const auto& c : doklady) {
        SCOPED_TRACE(c.cis2);
        odpovedi.clear();
        stock::TiskDokl(ramec, QLatin1String(c.cis1), QLatin1String(c.cis2), 42, 1, false);
        ASSERT_EQ(smtp->mails().size(), ++poslano) << zpravy().join('|').toStdString();
        EXPECT_TRUE(Server::read(smtp->file(QStringLiteral("mail_%1.env").arg(poslano))).contains("pobocka@firma.cz"));
        const QByteArray mail = Server::read(smtp->mails().last());
        EXPECT_TRUE(mail.contains(c.predmet)) << mail.left(1500).toStdString();
        EXPECT_TRUE(mail.contains("Content-Type: application/pdf"));
        EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Skladový doklad byl odeslán mailem\rna adresu: pobocka@firma.cz")});
        EXPECT_EQ(cislo("select count(*) from S071 where DOKLAD = 2001"), c.historie);
    }

    // a sale: no address, nothing mailed and the PDF stays; an address the caller set is taken
    doklad(1001, "51", "PR", "DL-1");
    odpovedi.clear();
    stock::TiskDodL(ramec, QStringLiteral("1001"), 42, 1, false, false, QString());
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Dodací list nelze odeslat mailem - není zadán email !")});
    EXPECT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_EQ(smtp->mails().size(), poslano);
    odpovedi.clear();
    TS002.MailAdr = QStringLiteral("nakup@novak.cz");
    stock::TiskDodL(ramec, QStringLiteral("1001"), 42, 1, false, false, QString());
    ASSERT_EQ(smtp->mails().size(), ++poslano) << zpravy().join('|').toStdString();
    EXPECT_TRUE(Server::read(smtp->file(QStringLiteral("mail_%1.env").arg(poslano))).contains("nakup@novak.cz"));
    EXPECT_TRUE(Server::read(smtp->mails().last()).contains("Dodaci list: DL-1"));
    EXPECT_TRUE(TS002.MailAdr.isEmpty()) << "the print's end clears the recipient";
}

// A sale whose movement type prints no delivery notes is refused (an issue
// note of it prints); a consumption prints its own number as the delivery-note
// number; an unknown number or a list that is no list of numbers is said and
// nothing is printed.
TEST_F(DodlTisk, KindsNumbersAndBadInput)
{
    doklad(1002, "52", "PR", "DL-9");
    doklad(3001, "71", "SP", "X-9");
    const struct {
        int tisk;   // 0 TiskDodL, 1 TiskVydL, 2 TiskDodLX
        const char* cis;
        QString zprava;
        QString predmet;
    } pripady[] = {
        {0, "1002", QStringLiteral("Pro DP=\"52\" není nastaven tisk dodacích listů !"), {}},
        {2, "1002", QStringLiteral("Pro DP=\"52\" není nastaven tisk dodacích listů !"), {}},
        {1, "1002", {}, QStringLiteral("Výdejní list: DL-9")},
        {0, "3001", {}, QStringLiteral("Dodaci list: 3001")},
        {2, "3001", {}, QStringLiteral("Dodaci list: 3001")},
        {0, "123", QStringLiteral("Doklad 123 nenalezen !"), {}},
        {1, "12,abc", QStringLiteral("Seznam dokladů \"12,abc\" obsahuje neplatné číslo \"abc\" !"), {}},
        {0, "1002 or 1=1", QStringLiteral("Doklad 1002 or 1=1 nenalezen !"), {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.cis);
        odpovedi.clear();
        predloh.clear();
        QString predmet;
        ramec.Predej = [&](TiskovaUloha& u, int) {
            predloh << u.parametry.value(0);
            predmet = TS002.Predmet;
        };
        const QString cis = QLatin1String(c.cis);
        if (c.tisk == 0) stock::TiskDodL(ramec, cis, 21, 1, false, false, QString());
        else if (c.tisk == 1) stock::TiskVydL(ramec, cis, 21, 1, false, false);
        else stock::TiskDodLX(ramec, cis, 21, 1, false, false);
        EXPECT_EQ(zpravy(), c.zprava.isEmpty() ? QStringList() : QStringList{c.zprava});
        EXPECT_EQ(predloh.size(), c.zprava.isEmpty() ? 1 : 0);
        EXPECT_EQ(predmet, c.predmet);
        EXPECT_FALSE(ramec.transakceBezi());
    }
}

// Stock documents of a range print in number order, a list exactly its
// documents; an unknown number is said.
TEST_F(DodlTisk, StockDocumentsRangeAndListInNumberOrder)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    for (const int64_t d : {119, 99, 105, 130, 101}) doklad(d, "21", "NA");
    const struct {
        const char *cis1, *cis2;
        QStringList cisla;
        QString predmet;
    } pripady[] = {
        {"100", "120", {"101", "105", "119"}, QStringLiteral("PRIJEMKA: 100 - 120")},
        {"119,101", "119,101", {"101", "119"}, QStringLiteral("PRIJEMKA: 119,101")},
        {"105", "105", {"105"}, QStringLiteral("PRIJEMKA: 105")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.cis1);
        u01->posledniPdf.clear();
        stock::TiskDokl(ramec, QLatin1String(c.cis1), QLatin1String(c.cis2), 44, 1, false);
        ASSERT_TRUE(QFileInfo::exists(pdf())) << zpravy().join('|').toStdString();
        const QString text = testsupport::textPdf(pdf());
        QStringList nalezeno;
        const QRegularExpression cislo(QStringLiteral("PŘÍJEMKA\\s+(\\d+)"));
        for (auto i = cislo.globalMatch(text); i.hasNext();) nalezeno << i.next().captured(1);
        EXPECT_EQ(nalezeno, c.cisla) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Příjem"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Šroub")));
        EXPECT_TRUE(QFileInfo(pdf()).fileName().startsWith(c.predmet.section(':', 0, 0))) << pdf().toStdString();
    }
    EXPECT_EQ(predloh, (QStringList{"TSKLDOK1", "TSKLDOK1", "TSKLDOK1"}));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    stock::TiskDokl(ramec, QStringLiteral("123"), QStringLiteral("123"), 44, 1, false);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Doklad 123 nenalezen !")});
    EXPECT_EQ(predloh.size(), 3);
}

// From print variant 21 on, stock documents and delivery notes go the DOS
// route in every mode; nothing is mailed after it, neither the PDF an earlier
// print wrote; the issue note of collected goods hands the route its own lines.
TEST_F(DodlTisk, DosRouteMailsNothingAndTakesTheCallersLines)
{
    spustPostu();
    doklad(2001, "61", "PV", "", 2);
    doklad(1001, "51", "PR", "DL-1");
    // an earlier PDF lies there
    stock::TiskDodL(ramec, QStringLiteral("1001"), 44, 1, false, false, QString());
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    predloh.clear();
    TS001.TiskSklDok = 21;
    TS001.TiskProdDL = 21;
    stock::TiskDokl(ramec, QStringLiteral("2001"), QStringLiteral("2001"), 42, 1, false);
    QString data = dosData();
    EXPECT_TRUE(data.contains(QStringLiteral("'PAR1','DRUHTISKU','1'"))) << data.toStdString();
    EXPECT_TRUE(data.contains(QStringLiteral("'S021','DOKLAD','2001'")));
    EXPECT_TRUE(data.contains(QStringLiteral("'PAR1','PAR1','Stavební huť Žďár s.r.o.'")));
    stock::TiskDodL(ramec, QStringLiteral("1001"), 42, 1, false, false, QString());
    data = dosData();
    EXPECT_TRUE(data.contains(QStringLiteral("'PAR1','PAR0','TSKLDOD21'"))) << data.toStdString();
    EXPECT_TRUE(data.contains(QStringLiteral("'S022','NAZEV','Šroub'")));
    EXPECT_TRUE(predloh.isEmpty());
    EXPECT_TRUE(smtp->mails().isEmpty());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    // the stock cards' collected goods: their own head and lines, not the last printout's
    MemTable hlava{QStringLiteral("VL1")}, radky{QStringLiteral("VL2")};
    for (const char* n : {"NAZEVDO", "DODNAZEV1", "FORMAUHR", "DP", "POZNAMKA", "TYPDP"})
        hlava.addField(QLatin1String(n), MemFieldType::String, 40);
    hlava.addField(QStringLiteral("CU"), MemFieldType::Integer);
    hlava.Open();
    hlava.Append();
    hlava.FieldByName("NAZEVDO").setAsString(QStringLiteral("Stavba Jihlava"));
    hlava.FieldByName("DP").setAsString(QStringLiteral("51"));
    hlava.FieldByName("POZNAMKA").setAsString(QStringLiteral("Výdej na stavbu"));
    hlava.FieldByName("CU").setAsInteger(5);
    hlava.Post();
    radky.addField(QStringLiteral("CISLO"), MemFieldType::String, 30);
    radky.addField(QStringLiteral("NAZEV"), MemFieldType::String, 30);
    radky.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    radky.Open();
    radky.Append();
    radky.FieldByName("CISLO").setAsString(QStringLiteral("H7"));
    radky.FieldByName("NAZEV").setAsString(QStringLiteral("Hřebík"));
    radky.FieldByName("MNOZ").setAsCurrency(dodlK("40"));
    radky.Post();
    stock::TiskVydL2(ramec, hlava, radky, 42, 1, false);
    data = dosData();
    EXPECT_TRUE(data.contains(QStringLiteral("'S022','NAZEV','Hřebík'"))) << data.toStdString();
    EXPECT_FALSE(data.contains(QStringLiteral("Šroub"))) << data.toStdString();
    EXPECT_TRUE(data.contains(QStringLiteral("'PAR1','PAR0','TSKLVYD21'")));
    EXPECT_TRUE(data.contains(QStringLiteral("'PAR1','PAR27','Výdej na stavbu'")));
    EXPECT_TRUE(smtp->mails().isEmpty());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

// The dispatcher of a caller's document list refuses a list that is not open,
// an empty one and one without document numbers, and prints nothing then.
TEST_F(DodlTisk, DispatcherRefusesListsWithoutDocuments)
{
    MemTable zavrena{QStringLiteral("A")}, prazdna{QStringLiteral("B")}, jina{QStringLiteral("C")};
    prazdna.addField(QStringLiteral("DOKLAD"), MemFieldType::Integer);
    prazdna.Open();
    jina.addField(QStringLiteral("CISLO"), MemFieldType::String, 10);
    jina.Open();
    jina.Append();
    jina.FieldByName("CISLO").setAsString(QStringLiteral("A100"));
    jina.Post();
    const struct {
        const MemTable* t;
        QString zprava;
    } pripady[] = {{nullptr, QStringLiteral("Není otevřen soubor skladových dokladů !")},
                   {&zavrena, QStringLiteral("Není otevřen soubor skladových dokladů !")},
                   {&prazdna, QStringLiteral("Nejsou zobrazeny žádné doklady !")},
                   {&jina, QStringLiteral("Není zvoleno prohlížení skladových dokladů !")}};
    for (const auto& c : pripady) {
        odpovedi.clear();
        TPoleTisku pole;
        int pocet = 0;
        stock::TiskDokl2(ramec, pole, pocet, c.t, nullptr, false);
        EXPECT_EQ(zpravy(), QStringList{c.zprava});
        EXPECT_EQ(pocet, 0);
    }
    EXPECT_TRUE(predloh.isEmpty());
}

// The dispatcher offers the documents' print list and sends the chosen report
// to its family's printout: stock documents, delivery notes, the tax document
// (a receipt-printer report chosen for printing goes to the receipt printer
// when the workstation sells at a receipt printer) and any other report to
// the print run of the list.
TEST_F(DodlTisk, DispatcherSendsTheChosenReportToItsFamily)
{
    doklad(1001, "51", "PR", "DL-1");
    proved(dm.pFIBDBSys, "delete from HCF6 where TABULKA = 'S021'");
    int poradi = 0;
    for (const char* n : {"TSKLDOK1", "TSKLDOD1", "TSKLPAR5", "TCIZI1"})
        proved(dm.pFIBDBSys, QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S021', %1, '%2', 'Sestava')")
                                 .arg(++poradi)
                                 .arg(QLatin1String(n)));
    testsupport::ZaznamTisku jine;
    NastavSpoustecSestav(&jine);
    QStringList videno;
    ramec.Predej = [&videno](TiskovaUloha& u, int zpus) { videno << u.parametry.value(0) + QLatin1Char('/') + QString::number(zpus); };
    stock::NastavTiskFaktDokl2([&videno](stock::RamecTisku&, const QString& cis, int zpus, int pocet, bool pp, bool, const QString&) {
        videno << QStringLiteral("faktura %1/%2/%3/%4").arg(cis).arg(zpus).arg(pocet).arg(pp);
    });
    MemTable doklady{QStringLiteral("S021")};
    doklady.addField(QStringLiteral("DOKLAD"), MemFieldType::String, 20);
    doklady.Open();
    doklady.Append();
    doklady.FieldByName("DOKLAD").setAsString(QStringLiteral(" 1001 "));
    doklady.Post();
    TS002.TypProdPP = 11;
    const struct {
        int radek;
        bool tisk;   // the print button, else the preview
        QString vysledek;
    } pripady[] = {{0, true, "TSKLDOK1/22"}, {1, false, "TSKLDOD1/21"}, {2, true, "faktura 1001/31/1/1"},
                   {2, false, "faktura 1001/21/1/1"}, {3, true, {}}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.radek);
        videno.clear();
        jine.behy.clear();
        testsupport::ModalniSkript skript;
        skript.pak([&c](QWidget* w) {
            auto* d = static_cast<TFormTD1*>(w);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Tisk dokladu"));
            d->ListBox1->setCurrentRow(c.radek);
            // as on a workstation with a printer (the test machine has none)
            d->btnPrint->setEnabled(true);
            (c.tisk ? d->btnPrint : d->btnPreview)->click();
        });
        TPoleTisku pole{};
        int pocet = 0;
        stock::TiskDokl2(ramec, pole, pocet, &doklady, nullptr, false);
        EXPECT_EQ(pocet, 4);
        EXPECT_EQ(videno, c.vysledek.isEmpty() ? QStringList() : QStringList{c.vysledek});
        ASSERT_EQ(jine.behy.size(), c.vysledek.isEmpty() ? 1u : 0u);
        if (!jine.behy.empty()) EXPECT_EQ(jine.behy[0].second.parametry.value(0), QStringLiteral("TCIZI1"));
    }
    stock::NastavTiskFaktDokl2({});
    NastavSpoustecSestav(nullptr);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

// At the point of sale the notes go to the receipt printer on the receipt
// templates, with the workstation's receipt text as line 20.
TEST_F(DodlTisk, PointOfSaleUsesReceiptTemplatesAndText)
{
    doklad(1001, "51", "PR", "DL-1");
    TS002.PPTEXT1 = QStringLiteral("Děkujeme za nákup");
    QStringList videno;
    ramec.TiskParagon = [&videno](stock::RamecTisku& r) { videno << r.parametr(0) + QLatin1Char('|') + r.parametr(20); };
    ramec.Predej = [&videno](TiskovaUloha& u, int zpus) { videno << QStringLiteral("hub ") + u.parametry.value(0) + QString::number(zpus); };
    const struct {
        int tisk;   // 0 TiskDodL, 1 TiskVydL, 2 TiskDodLX
        const char* odberatel;
        QString vysledek;
    } pripady[] = {{0, "Železářství Novák", "TSKLPAR6|Děkujeme za nákup"}, {0, "", "TSKLPAR5|Děkujeme za nákup"},
                   {1, "Železářství Novák", "TSKLPAR8|Děkujeme za nákup"}, {1, "", "TSKLPAR7|Děkujeme za nákup"},
                   {2, "", "TSKLPAR5|Děkujeme za nákup"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(c.tisk) + c.odberatel);
        proved(QStringLiteral("update S021 set NAZEVDO = '%1' where DOKLAD = 1001").arg(QString::fromUtf8(c.odberatel)));
        videno.clear();
        if (c.tisk == 0) stock::TiskDodL(ramec, QStringLiteral("1001"), 31, 1, true, false, QStringLiteral("?"));
        else if (c.tisk == 1) stock::TiskVydL(ramec, QStringLiteral("1001"), 31, 1, true, false);
        else stock::TiskDodLX(ramec, QStringLiteral("1001"), 31, 1, true, false);
        EXPECT_EQ(videno, QStringList{c.vysledek});
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

// A delivery note in the language "?" takes its template's variant from the
// customer's country when the installation asks for it, none otherwise.
TEST_F(DodlTisk, LanguageVariantByCustomersCountry)
{
    doklad(1001, "51", "PR", "DL-1");
    ramec.Predej = [this](TiskovaUloha& u, int) { predloh << u.parametry.value(0); };
    const struct {
        bool dleZeme;
        const char* zeme;
        const char* jazyk;
        const char* predloha;
    } pripady[] = {{true, "Polsko", "?", "TSKLDOD1#PL"}, {true, "SLOVENSKO", "?", "TSKLDOD1#SK"},
                   {true, "Rakousko", "?", "TSKLDOD1#CZ"}, {false, "Polsko", "?", "TSKLDOD1"},
                   {false, "Polsko", "EN", "TSKLDOD1#EN"}, {true, "Polsko", "", "TSKLDOD1"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.zeme) + c.jazyk);
        Volby.JazykDleZeme = c.dleZeme;
        proved(QStringLiteral("update S021 set ZEME = '%1' where DOKLAD = 1001").arg(QLatin1String(c.zeme)));
        predloh.clear();
        stock::TiskDodL(ramec, QStringLiteral("1001"), 21, 1, false, false, QLatin1String(c.jazyk));
        EXPECT_EQ(predloh, QStringList{QLatin1String(c.predloha)});
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

// The DOS route's folder that cannot be made is named to the user; nothing is mailed.
TEST_F(DodlTisk, BlockedDosFolderIsNamed)
{
    spustPostu();
    doklad(1001, "51", "PR", "DL-1");
    QDir(inst.programDir() + QStringLiteral("tiskdos")).removeRecursively();
    ASSERT_TRUE(testsupport::zapisSoubor(inst.programDir() + QStringLiteral("tiskdos"), "soubor místo složky"));
    TS001.TiskProdDL = 21;
    TS002.MailAdr = QStringLiteral("nakup@novak.cz");
    stock::TiskDodL(ramec, QStringLiteral("1001"), 42, 1, false, false, QString());
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy()[0].contains(QStringLiteral("tiskdos"))) << zpravy()[0].toStdString();
    EXPECT_TRUE(smtp->mails().isEmpty());
    EXPECT_FALSE(ramec.transakceBezi());
}
