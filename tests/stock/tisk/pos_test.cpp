// The sales desk's devices on real device files: receipts of the print frame
// run through the print hub and the report engine's text output to a folder
// drop, a serial port (a pseudo terminal) and a printer queue (a stand-in
// `lp`); the drawer kinds and the customer display read back from the ports;
// the remote drawer heard as a database event of the system database.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/db/events.h"
#include "platform/zarizeni.h"
#include "support/pty.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/firmatest.h"
#include "stock/tisk/paragon.h"
#include "stock/tisk/pokladna.h"
#include "shell/modulovyformy.h"
#include "stock/tisk/ramec.h"
#include "support/fixtures.h"

namespace {

QList<QByteArray> posRadky(const QByteArray& data)
{
    QList<QByteArray> r = data.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& x : r)
        if (x.endsWith('\r')) x.chop(1);
    return r;
}

QByteArray posObsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct PokladnaTest : firmatest::FirmaTest {
    PokladnaTest() { sSystemem = true; }
    QTemporaryDir dir;
    std::unique_ptr<TFormU01> u01;
    SpoustecTisku sp;
    stock::RamecTisku ramec;
    std::map<QString, std::unique_ptr<testsupport::Pty>> porty;
    QString slozka, ulohy;
    QByteArray path;

    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby.SuplikEscP1 = false;
        u01 = std::make_unique<TFormU01>();
        u01->NastavStrojSestav(&sp);
        PropojZarizeniSkladu(*u01);
        // the receipt: one text line a row, wide enough for 45 characters
        sp.NactiPredlohu = [](TSestava& s) {
            s.setPredloha({"I,3,2,1,20,0", R"~(T,2,NAZEV,0,0,800,20,Courier New,10,0,0,0,0,238,"",0,0,0,"",0,"")~"});
            return true;
        };
        zarizeni::nastavProdlevy(false);
        for (const char* p : {"COM1", "COM2", "COM3", "COM4", "LPT1"}) {
            porty[QLatin1String(p)] = std::make_unique<testsupport::Pty>();
            zarizeni::nastavCestuPortu(QLatin1String(p), porty[QLatin1String(p)]->slave);
        }
        slozka = dir.filePath(QStringLiteral("paragony"));
        ulohy = dir.filePath(QStringLiteral("ulohy"));
        QDir().mkpath(slozka);
        QDir().mkpath(ulohy);
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // a printer queue: lp keeps the last job (the queue "Vadna" refuses it), lpstat lists the queues
        skript(bin + QStringLiteral("/lp"), "#!/bin/sh\ncase \"$*\" in *Vadna*) echo 'Vadna: offline' >&2; exit 1;; esac\n"
                                            "cat > '" + QFile::encodeName(ulohy) + "/job'\n");
        skript(bin + QStringLiteral("/lpstat"), "#!/bin/sh\necho Pokladna_USB\necho Vadna\n");
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ":" + path);
    }
    void TearDown() override
    {
        qputenv("PATH", path);
        for (const auto& [p, pty] : porty) zarizeni::nastavCestuPortu(p, QString());
        zarizeni::nastavProdlevy(true);
        stock::NastavHlaseniZarizeni({});
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby.SuplikEscP1 = false;
        u01.reset();
        FirmaTest::TearDown();
    }
    static void skript(const QString& cesta, const QByteArray& obsah)
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // What every port got since the last call, by port.
    std::map<QString, QByteArray> prectiPorty()
    {
        std::map<QString, QByteArray> out;
        for (const auto& [p, pty] : porty) {
            const QByteArray d = pty->precti(50);
            if (!d.isEmpty()) out[p] = d;
        }
        return out;
    }
    // Prints a receipt of three lines through the frame in the receipt mode.
    void tiskni(int pocet)
    {
        stock::PrubehTisku p;
        p.popis = QStringLiteral("Tisk paragonu");
        p.nazevSestavy = QStringLiteral("TSKLPAR1");
        p.zpus = 31;
        p.pocet = pocet;
        p.naplnData = [this] {
            MemTable& h = ramec.pFIBDataSet1;
            h.Close();
            h.clearFields();
            h.addField(QStringLiteral("NAZEV"), MemFieldType::String, 60);
            h.Open();
            for (const char* n : {"Chléb Šumava", "Rohlík tukový 43 g, balení po stu kusech v krabici", "Celkem 123,45"}) {
                h.Append();
                h.FieldByName("NAZEV").setAsString(QString::fromUtf8(n));
                h.Post();
            }
            return true;
        };
        ramec.Tiskni(p);
    }
    QStringList dropy() const { return QDir(slozka).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

TEST_F(PokladnaTest, ReceiptLinesByDrawerKindWidthAndCodePage)
{
    const QByteArray logo("\x1B\x74\x12\x1D\x28\x4C\x06\x00\x30\x45\x20\x20\x01\x01", 14);
    const struct {
        const char* nazev;
        int suplik;
        const char* font;
        int polPar;
        const char* kodCS;
        int pocet;
        QByteArray prvni;      // the first line starts so
        QByteArray posledni;   // the last line, or empty for the receipt's own last line
        int sirka;             // the widest line
    } pripady[] = {
        {"logo and cut in three files", 7, "32,32,1,1", 1, "", 3, logo, QByteArray("\x1D\x56\x01", 3), 40},
        {"no logo keys, no logo and no cut", 8, " ", 1, "", 0, QByteArray("\x1B\x74\x12", 3), {}, 43},
        {"narrow receipt without diacritics and a feed", 31, "", 3, "N", 1, QByteArray("Chleb Sumava"),
         QByteArray("\x1B\x64\x01", 3), 32},
        {"keys that are no numbers", 7, "a,300,-1", 1, "W", 1,
         QByteArray("\x1B\x74\x12\x1D\x28\x4C\x06\x00\x30\x45\x00\x2C\xFF", 13), QByteArray("\x1D\x56\x01", 3), 40},
    };
    TS002.TypProdPP = 91;
    TS002.ParagonName = slozka;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (const QString& f : dropy()) QFile::remove(slozka + QLatin1Char('/') + f);
        TS002.Suplik = c.suplik;
        TS002.ParagonFont = QString::fromUtf8(c.font);
        TS001.TiskPolPar = c.polPar;
        TS002.PPkodCS = c.kodCS;
        u01->tiskNaPapir = false;
        tiskni(c.pocet);
        const QStringList soubory = dropy();
        const int kopii = std::max(1, c.pocet);
        ASSERT_EQ(soubory.size(), kopii) << soubory.join(' ').toStdString() << zpravy().join('|').toStdString();
        // one temporary number, the copies numbered 1, 2, 3 before the extension
        const QRegularExpression jmeno(QStringLiteral("^\\$par(\\d+)(\\d)\\.txt$"));
        for (int k = 0; k < kopii; ++k) {
            const auto m = jmeno.match(soubory[k]);
            ASSERT_TRUE(m.hasMatch()) << soubory[k].toStdString();
            EXPECT_EQ(m.captured(2), QString::number(k + 1));
            EXPECT_EQ(m.captured(1), jmeno.match(soubory[0]).captured(1));
            EXPECT_EQ(posObsah(slozka + QLatin1Char('/') + soubory[k]), posObsah(slozka + QLatin1Char('/') + soubory[0]));
        }
        const QByteArray data = posObsah(slozka + QLatin1Char('/') + soubory[0]);
        EXPECT_TRUE(data.endsWith("\r\n"));
        const QList<QByteArray> radky = posRadky(data);
        ASSERT_GE(radky.size(), 3);
        EXPECT_TRUE(radky[0].startsWith(c.prvni)) << radky[0].toHex(' ').toStdString();
        if (QByteArray(c.font).trimmed().size() > 0) EXPECT_TRUE(radky[1].isEmpty()) << "the empty line after the logo";
        if (!c.posledni.isEmpty()) EXPECT_EQ(radky.last(), c.posledni);
        else EXPECT_FALSE(radky.last().startsWith("\x1D") || radky.last().startsWith("\x1B"));
        int nejdelsi = 0;
        for (const QByteArray& r : radky) nejdelsi = std::max(nejdelsi, int(r.size()));
        EXPECT_EQ(nejdelsi, c.sirka);
        const QByteArray chleb = c.kodCS == QByteArray("N") ? QByteArray("Chleb Sumava") : QByteArray("Chl\xE9" "b \x8Aumava");
        EXPECT_TRUE(data.contains(chleb)) << data.toStdString();
        EXPECT_TRUE(data.contains("Celkem 123,45"));
        EXPECT_TRUE(u01->tiskNaPapir) << "the receipt counts as printed";
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    EXPECT_TRUE(QDir(VratPracovniSlozku()).entryList({QStringLiteral("$par*")}, QDir::Files).isEmpty())
        << "no work file stays behind";
}

TEST_F(PokladnaTest, ReceiptOnASerialPortAndAsARawJob)
{
    TS002.Suplik = 5;
    TS002.TypProdPP = 52;
    tiskni(2);
    const std::map<QString, QByteArray> com = prectiPorty();
    ASSERT_EQ(com.size(), 1u);
    const QByteArray data = com.at(QStringLiteral("COM2"));
    const QList<QByteArray> radky = posRadky(data);
    ASSERT_GE(radky.size(), 4);
    EXPECT_TRUE(radky[0].startsWith("\x1B\x74\x12"));
    EXPECT_EQ(data.count("\x1D\x56\x01\r\n"), 2) << "two copies, each cut";
    EXPECT_EQ(data.left(data.size() / 2), data.mid(data.size() / 2));

    // connection 71: the whole receipt as one raw job, the Latin 2 table first
    TS002.Suplik = 0;
    TS002.TypProdPP = 71;
    TS002.ParagonName = QStringLiteral("pokladna_usb");
    tiskni(1);
    const QByteArray job = posObsah(ulohy + QStringLiteral("/job"));
    EXPECT_TRUE(job.startsWith("\x1B\x74\x12")) << job.toHex(' ').toStdString();
    EXPECT_TRUE(job.contains("Celkem 123,45") && job.endsWith("\r\n")) << job.toHex(' ').toStdString();
    EXPECT_TRUE(prectiPorty().empty());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(PokladnaTest, MissingFolderFullDeviceAndUnknownPrinterAreSaidAndLeaveNothing)
{
    const QString chybi = dir.filePath(QStringLiteral("chybi"));
    TS002.TypProdPP = 91;
    TS002.ParagonName = chybi;
    tiskni(3);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Složka ") + chybi + QStringLiteral(" neexistuje.")});
    EXPECT_FALSE(QFileInfo::exists(chybi));

    odpovedi.clear();
    zarizeni::nastavCestuPortu(QStringLiteral("COM1"), QStringLiteral("/dev/full"));
    TS002.TypProdPP = 51;
    tiskni(2);
    ASSERT_EQ(zpravy().size(), 1) << zpravy().join('|').toStdString();
    EXPECT_TRUE(zpravy()[0].startsWith(QStringLiteral("Do zařízení COM1 (/dev/full) se nepodařilo zapsat: ")));

    // a queue that refuses the job: the print's failure names it, the receipt does not count as printed
    odpovedi.clear();
    u01->tiskNaPapir = false;
    TS002.TypProdPP = 71;
    TS002.ParagonName = QStringLiteral("vadna");
    tiskni(1);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Tisk dokladu se nezdařil.\rError opening printer \"vadna\"\r"
                                                   "Tiskárna Vadna nepřijala tisk: Vadna: offline")});
    EXPECT_FALSE(u01->tiskNaPapir);

    odpovedi.clear();
    stock::TiskUSB1(QStringLiteral("Neni"), "x");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Chybný název tiskárny \"Neni\" !")});
    EXPECT_TRUE(QDir(VratPracovniSlozku()).entryList({QStringLiteral("$par*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(stock::NastavTiskarnu(QStringLiteral("POKLADNA_usb")));
    EXPECT_EQ(AktualniTiskarna(), QStringLiteral("Pokladna_USB"));
    EXPECT_FALSE(stock::NastavTiskarnu(QStringLiteral("Neni")));
    EXPECT_EQ(AktualniTiskarna(), QStringLiteral("Pokladna_USB"));
    AktualniTiskarna().clear();
}

// A device that cannot be opened (its port names a file in a missing folder):
// the routines hand the message back, and only the place the shell set says
// it. With no place, or with the hub's answerer of a run without a user, no
// message box opens; the window's answerer shows the same text.
TEST_F(PokladnaTest, DeviceFailureComesBackAndOnlyTheWindowShowsIt)
{
    const QString cesta = dir.filePath(QStringLiteral("chybi/com1"));
    zarizeni::nastavCestuPortu(QStringLiteral("COM1"), cesta);
    const QString zacatek = QStringLiteral("Zařízení COM1 (") + cesta + QStringLiteral(") nelze otevřít: ");
    TS002.Suplik = 0;
    TS002.TypProdPP = 51;
    TS002.Displej = 1;
    TiskovaUloha uloha;
    uloha.kopie = 2;
    const auto radek = [](TiskovaUloha& u) {
        QFile f(u.soubor);
        if (f.open(QIODevice::WriteOnly)) f.write("Celkem 1,00\r\n");
    };

    // no place to say it: the receipt, the raw job and the customer display hand it back
    stock::NastavHlaseniZarizeni({});
    const QString zprava = stock::TiskParagon(uloha, radek);
    EXPECT_TRUE(zprava.startsWith(zacatek)) << zprava.toStdString();
    EXPECT_EQ(stock::PosliNaPort(QStringLiteral("COM1"), "x"), zprava);
    EXPECT_EQ(stock::TiskUSB1(QStringLiteral("Neni"), "x"), QStringLiteral("Chybný název tiskárny \"Neni\" !"));
    stock::DispLCD(false, QStringLiteral("a"), QStringLiteral("b"), {});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    // the shell's place with the hub's answerer of a run without a user: it keeps the texts, one per failed receipt
    PropojZarizeniSkladu(*u01);
    TDotazyUkonu* okno = u01->Dotazy;
    TDotazyBezObsluhy bezObsluhy;
    u01->Dotazy = &bezObsluhy;
    tiskni(2);
    stock::DispLCD(false, QStringLiteral("a"), QStringLiteral("b"), {});
    EXPECT_EQ(bezObsluhy.texty, QStringList(2, zprava));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    // the window's answerer: a message box with the same text
    u01->Dotazy = okno;
    tiskni(1);
    EXPECT_EQ(zpravy(), QStringList{zprava});
    EXPECT_TRUE(prectiPorty().empty());
}

TEST_F(PokladnaTest, DrawerKindsDisplayAndTd025)
{
    const QByteArray prefix("\x1C\x01\x04\x03\x02\x17", 6), suffix("\x1C\x01\x04\x03\x02\x18", 6);
    const struct {
        const char* nazev;
        int suplik, typ, displej;
        const char* kod;
        bool escP1;
        std::function<void()> akce;
        std::map<QString, QByteArray> porty;
    } pripady[] = {
        {"kind 0 STAR", 0, 51, 0, "STAR", false, [] { stock::Suplik(false, false); }, {{"COM1", QByteArray("\x07", 1)}}},
        {"kind 0 own code", 0, 11, 0, "AB", false, [] { stock::Suplik(false, false); }, {{"LPT1", "AB"}}},
        {"kind 0 without a receipt printer", 0, 1, 0, "STAR", false, [] { stock::Suplik(false, false); }, {}},
        {"kind 3", 3, 1, 0, "", false, [] { stock::Suplik(false, false); }, {{"COM3", "U"}}},
        {"kind 6", 6, 52, 0, "", false, [] { stock::Suplik(false, false); }, {{"COM2", QByteArray("\x1B\x70\x30\x0A\x0A", 5)}}},
        {"kind 6 ESC p 1", 6, 52, 0, "", true, [] { stock::Suplik(false, false); }, {{"COM2", QByteArray("\x1B\x70\x31\x0A\x0A", 5)}}},
        {"kind 31", 31, 53, 0, "", false, [] { stock::Suplik(false, false); }, {{"COM3", QByteArray("\x07", 1)}}},
        {"kind 12 TD025", 12, 1, 0, "", false, [] { stock::Suplik(false, false); },
         {{"COM2", prefix + QByteArray("\x04\x01\x5A\x17", 4) + suffix}}},
        {"drawer set-up sends nothing", 3, 1, 0, "", false, [] { stock::Suplik(true, false); }, {}},
        {"display 3", 0, 1, 3, "", false,
         [] { stock::DispLCD(true, QStringLiteral("***  Vítáme Vás  ***"), QStringLiteral("Čaj 12,50"), {}); },
         {{"COM3", QByteArray("\x1B\x51\x41***  Vitame Vas  ***\r\n\x1B\x51\x42" "Caj 12,50\r\n")}}},
        {"display 23 in code page 852", 0, 1, 23, "", false,
         [] { stock::DispLCD(false, QStringLiteral("Vítáme"), QStringLiteral("Čaj"), {}); },
         {{"COM3", QByteArray("\x1B\x51\x41V\xA1t\xA0me\r\n\x1B\x51\x42\xAC" "aj\r\n")}}},
        {"display 0", 0, 1, 0, "", false, [] { stock::DispLCD(true, QStringLiteral("x"), QStringLiteral("y"), {}); }, {}},
        {"display 12 only the amount", 12, 1, 12, "", false,
         [] { stock::DispLCD(false, QStringLiteral("x"), QStringLiteral("y"), Currency::fromDouble(123.45)); },
         {{"COM2", prefix + QByteArray("\x0A   12345") + suffix}}},
        {"TD025 zero", 14, 1, 0, "", false, [] { stock::TD025_Disp({}); }, {{"COM4", prefix + QByteArray("\x0A") + suffix}}},
        {"TD025 without its drawer kind", 5, 1, 0, "", false, [] { stock::TD025_Disp(Currency::fromInt(5)); }, {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TS002.Suplik = c.suplik;
        TS002.TypProdPP = c.typ;
        TS002.Displej = c.displej;
        TS002.KodKasa = c.kod;
        Volby.SuplikEscP1 = c.escP1;
        c.akce();
        EXPECT_EQ(prectiPorty(), c.porty);
    }
    EXPECT_EQ(stock::TD025_Castka(Currency::fromDouble(-0.005)), QByteArray("\x0A       1"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(PokladnaTest, DrawerKickInTheDropFolderAndTheRemoteDrawerEvent)
{
    TS002.Suplik = 5;
    TS002.TypProdPP = 95;
    TS002.ParagonName = slozka;
    stock::Suplik(false, false);
    const QStringList soubory = dropy();
    ASSERT_EQ(soubory.size(), 1);
    EXPECT_TRUE(soubory[0].startsWith(QStringLiteral("$kasa")));
    EXPECT_EQ(posObsah(slozka + QLatin1Char('/') + soubory[0]), QByteArray("\x1B\x70\x30\x0A\x0A", 5));

    // the listening station: its own attachment to the system database
    db::Database stanice;
    stanice.connect({}, dm.pFIBDBSys.path(), testsupport::dbUser(), testsupport::dbPassword());
    db::EventListener posluchac(stanice);
    QSignalSpy slyseno(&posluchac, &db::EventListener::eventFired);
    posluchac.registerEvent(QStringLiteral("POKLSUPLIK5"));
    TS002.Suplik = 105;
    for (int i = 0; i < 2; ++i) {
        stock::Suplik(false, false);
        QElapsedTimer t;
        t.start();
        while (slyseno.size() <= i && t.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        ASSERT_EQ(slyseno.size(), i + 1) << "every opening is heard, also with the same text";
    }
    EXPECT_EQ(slyseno[0][0].toString(), QStringLiteral("POKLSUPLIK5"));
    EXPECT_EQ(cislo(dm.pFIBDBSys, QStringLiteral("select count(*) from H006 where CU = 999 and KOD = 'POST_EVENT' and TEXT = 'POKLSUPLIK5'")), 1);
    EXPECT_TRUE(prectiPorty().empty());
    EXPECT_EQ(dropy().size(), 1);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    posluchac.unregisterAll();
}

TEST_F(PokladnaTest, HubSendsTheReportAsTextToTheReceiptQueueAndSaysWhatIsMissing)
{
    MemTable radky(QStringLiteral("RADKY"));
    radky.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
    radky.Open();
    radky.Append();
    radky.FieldByName("NAZEV").setAsString(QStringLiteral("Štítek 40x30"));
    radky.Post();
    TiskovaUloha u;
    u.nazev = QStringLiteral("TSKLPAR1");
    u.parametry = {u.nazev};
    u.radky = &radky;
    TS002.ParagonName = QStringLiteral("POKLADNA_USB");
    u01->TiskSestavy(u, 25);
    const QByteArray job = posObsah(ulohy + QStringLiteral("/job"));
    EXPECT_TRUE(job.startsWith("\x8At\xEDtek 40x30")) << job.toHex(' ').toStdString();
    EXPECT_TRUE(job.endsWith("\r\n"));
    EXPECT_TRUE(QDir(VratPracovniSlozku()).entryList({QStringLiteral("$sest1_*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();

    // without the stock services the hub's receipt modes say so and print nothing
    u01->tiskParagon = nullptr;
    u01->tiskTextuUSB1 = nullptr;
    QFile::remove(ulohy + QStringLiteral("/job"));
    for (int zpus : {25, 31}) {
        u.parametry = {u.nazev};
        u01->TiskSestavy(u, zpus);
    }
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Tisk na pokladní tiskárnu zatím není k dispozici."),
                                     QStringLiteral("Tisk paragonu zatím není k dispozici.")}));
    EXPECT_FALSE(QFileInfo::exists(ulohy + QStringLiteral("/job")));
}
