// Korvantis over a Firebird server as a new user sets it up: the server's
// folders prepared by scripts/server-setup, korvan.ini naming the server, and
// the first start on an empty data folder making the program's account and
// the system and firm databases there; then two workstations at once, each
// writing an invoice. A server that cannot be used ends the start-up with a
// message naming the cause, leaves nothing half made and korvan.ini as it was.
// Each program is this test program run once more as a process of its own.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QThread>
#include <functional>
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/zapisfv.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shell/program.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prihlaseni.h"
#include "support/procestestu.h"
#include "support/serverfb.h"
#include "support/soubory.h"
#include "platform/programtime.h"

// The program on a server, run by the tests below: starts on the installation
// KORVAN_TEST_SERVER_PROGRAM names and logs in as the administrator, printing
// the messages it showed and whether it ended. With KORVAN_TEST_SERVER_START
// it then says "PRIPRAVEN", waits for that file and writes one invoice
// through the piece-of-work runner, printing "FAKTURA=<number>".
TEST(ProgramNaServeru, Start)
{
    const QString dir = qEnvironmentVariable("KORVAN_TEST_SERVER_PROGRAM");
    if (dir.isEmpty()) GTEST_SKIP() << "run by the server tests as a program of its own";
    TH002 = TH002Rec();
    ZrusPozadavekKonce();
    Program program(dir, {});
    ui::Responder r;
    testsupport::Prihlaseni login({"pelmik"});
    program.h02().H02_Init();
    QStringList out;
    for (const auto& m : r.messages()) out << "ZPRAVA=" + QString(m.text).replace("\r", "\\r");
    out << QString("KONEC=%1").arg(AplikaceKonci() ? 1 : 0);
    if (!AplikaceKonci()) out << "SYS=" + TH002.Sys_DBName << "DATA=" + TH002.DataDBName;
    else {
        // what the start-up wrote into its log, for the test's message
        QFile log(QDir(program.h02().workDir).filePath(QStringLiteral("log.txt")));
        if (log.open(QIODevice::ReadOnly))
            for (const QString& l : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) out << "LOG=" + l;
    }
    std::fputs((out.join("\n") + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
    const QString start = qEnvironmentVariable("KORVAN_TEST_SERVER_START");
    if (!AplikaceKonci() && !start.isEmpty()) {
        std::fputs("PRIPRAVEN\n", stdout);
        std::fflush(stdout);
        for (int i = 0; i < 6000 && !QFile::exists(start); ++i) QThread::msleep(10);
        MemTable u223, u224;
        r.clear();
        ASSERT_TRUE(fv::DefinujU223(u223)) << r.texts().join(" | ").toStdString();
        fv::DefinujU224(u224);
        u223.Open();
        u224.Open();
        u223.Append();
        u223.FieldByName("NAZEV").setAsString(QStringLiteral("Odběratel %1").arg(QCoreApplication::applicationPid()));
        for (const char* pole : {"DATVYST", "DATDPH", "DATSPLAT"}) u223.FieldByName(pole).setAsDate(TH002.DatumZapis);
        u223.FieldByName("MENA").setAsString("CZK");
        u223.FieldByName("KURZ").setAsCurrency(Currency::fromDouble(1.0));
        u223.Post();
        fv::StavZapisu s;
        fv::ParametryZapisu p;
        p.cu = TH002.CU;
        qint64 cislo = 0;
        TUkonKnihy u;
        u.zmena = QStringLiteral("Nová položka");
        u.rutina = QStringLiteral("ZapisFaktury");
        u.zprava = QStringLiteral("Fakturu se nepodařilo zapsat !");
        u.klicePoPraci = [&cislo] { return QString::number(cislo); };
        u.prace = [&](TTransakceKnihy& t) { cislo = fv::ZapisFakturu(t, u223, u224, s, p, {}).faktura; };
        db::Transaction rok(program.dm().pFIBDBData);
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"));
        if (v.hotovo()) std::printf("FAKTURA=%lld\n", static_cast<long long>(cislo));
        else std::printf("CHYBA=%s %s\n", v.zprava.toUtf8().constData(), v.chyba.toUtf8().constData());
        std::fflush(stdout);
    }
    UzavriLog();
}

namespace {

// What a program reported.
struct Vysledek {
    bool konec = true;
    QStringList zpravy, radky, faktury, chyby;
    QString chybovyVystup;   // what the program wrote to its standard error
    QString posledni() const { return zpravy.isEmpty() ? QString() : zpravy.last(); }
    std::string popis() const { return (zpravy + radky + chyby + QStringList{chybovyVystup}).join(" | ").toStdString(); }
};

class BeziciProgram : public testsupport::ProcesTestu {
public:
    explicit BeziciProgram(const QString& programDir, const QString& start = {})
        : ProcesTestu("ProgramNaServeru.Start", prostredi(programDir, start))
    {
    }
    Vysledek dokonci()
    {
        Vysledek v;
        if (!p.waitForFinished(600000)) {
            v.radky << "program did not finish";
            return v;
        }
        vystup += p.readAllStandardOutput();
        const QString chyby = QString::fromUtf8(p.readAllStandardError().right(2000));
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            v.radky << QString("exit %1/%2: %3").arg(int(p.exitStatus())).arg(p.exitCode()).arg(chyby);
        else
            v.chybovyVystup = chyby;
        for (const QString& l : QString::fromUtf8(vystup).split('\n')) {
            if (l.startsWith("ZPRAVA=")) v.zpravy << l.mid(7).replace("\\r", "\r");
            else if (l == "KONEC=0") v.konec = false;
            else if (l.startsWith("FAKTURA=")) v.faktury << l.mid(8);
            else if (l.startsWith("CHYBA=")) v.chyby << l.mid(6);
            else if (!l.isEmpty() && l != "KONEC=1") v.radky << l;
        }
        return v;
    }

private:
    static QProcessEnvironment prostredi(const QString& programDir, const QString& start)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KORVAN_TEST_SERVER_PROGRAM", programDir);
        if (!start.isEmpty()) e.insert("KORVAN_TEST_SERVER_START", start);
        return e;
    }
};

// A workstation: a program folder with the templates, and korvan.ini naming the server.
struct Pracoviste {
    testsupport::ZkusebniInstalace inst{{.program = false, .kopieDatabazi = false}};
    QString programDir() const { return inst.programDir(); }
    QString iniSoubor() const { return programDir() + "korvan.ini"; }
    void ini(const QStringList& lines) const
    {
        QFile f(iniSoubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[DATABASE]\n" + lines.join("\n") + "\n").toUtf8());
    }
};

// The server prepared as the README has it: scripts/server-setup makes the
// folders and, given the administrator's password, the program's account with
// its right (without it the program makes its account itself). Its output on failure.
QString pripravSlozky(const testsupport::ServerFirebirdu& server, const QString& slozka,
                      const QString& hesloSpravce = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    QStringList args = {"--server", server.adresa, "--owner", ""};
    if (hesloSpravce.isEmpty()) args << "--no-account";
    else e.insert("ISC_PASSWORD", hesloSpravce);
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(KORVAN_SOURCE_DIR "/scripts/server-setup"), args << slozka);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    return {};
}

// The number of user tables of a database on the server as the program's account sees it; -1 when it does not open.
int tabulekNaServeru(const QString& server, const QString& path)
{
    try {
        db::Database d;
        d.connect(server, path, testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::Query q(t, "select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0");
        q.ExecQuery();
        return q.field(0).AsInteger();
    } catch (const db::DbError&) {
        return -1;
    }
}

// Every database file under a folder.
QStringList databaze(const QString& dir)
{
    QStringList r;
    QDir d(dir);
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (f.isDir()) r << databaze(f.absoluteFilePath());
        else if (f.fileName().endsWith(".fdb", Qt::CaseInsensitive) || f.fileName().endsWith(".tmp")) r << f.absoluteFilePath();
    }
    return r;
}

int volnyPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

} // namespace

TEST(NaServeru, FirstStartMakesTheAccountAndTheDatabasesThenTwoWorkstationsWriteInvoicesAtOnce)
{
    testsupport::ServerFirebirdu server(testsupport::ServerFirebirdu::Ucet::BezUctuProgramu);
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    const QString slozka = server.koren.filePath("korvan");
    const QString chyba = pripravSlozky(server, slozka);
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString rok = QString::number(programtime::today().year());
    const QString sys = slozka + "/sys/syst.fdb";
    const QString firma = slozka + "/d00/data" + rok + ".fdb";

    // The first workstation knows the server administrator's password; the second does not need it.
    Pracoviste a, b;
    a.ini({"ServerName=" + server.adresa, "DBpathName=" + slozka + "/", "SysPasword=" + server.sysdbaHeslo,
           "LanCisloPC=1", "CisloFirmy=0", "CUzivatele=0"});
    b.ini({"ServerName=" + server.adresa, "DBpathName=" + slozka + "/", "LanCisloPC=2", "CisloFirmy=0"});
    {
        BeziciProgram prvni(a.programDir());
        const Vysledek v = prvni.dokonci();
        ASSERT_FALSE(v.konec) << v.popis();
        // the first login replaced the initial password; nothing else is told
        EXPECT_EQ(v.zpravy, QStringList{QString::fromUtf8("Změna hesla byla uložena !")}) << v.popis();
        EXPECT_TRUE(v.radky.contains("SYS=" + sys)) << v.popis();
        EXPECT_TRUE(v.radky.contains("DATA=" + firma)) << v.popis();
    }
    // Made on the server, whole, and opened by the program's account the first start made.
    EXPECT_GT(tabulekNaServeru(server.adresa, sys), 0);
    EXPECT_GT(tabulekNaServeru(server.adresa, firma), 0);

    // Two workstations log in at once, then each writes an invoice at the same moment.
    const QString start = server.koren.filePath("start");
    BeziciProgram pa(a.programDir(), start), pb(b.programDir(), start);
    ASSERT_TRUE(pa.cekej("PRIPRAVEN")) << pa.vystup.constData() << pa.p.readAllStandardError().right(2000).constData();
    ASSERT_TRUE(pb.cekej("PRIPRAVEN")) << pb.vystup.constData() << pb.p.readAllStandardError().right(2000).constData();
    QFile(start).open(QIODevice::WriteOnly);
    QStringList cisla;
    for (BeziciProgram* p : {&pa, &pb}) {
        const Vysledek v = p->dokonci();
        EXPECT_FALSE(v.konec) << v.popis();
        EXPECT_TRUE(v.chyby.isEmpty()) << v.popis();
        EXPECT_EQ(v.faktury.size(), 1) << v.popis();
        cisla << v.faktury;
    }
    ASSERT_EQ(cisla.size(), 2);
    EXPECT_NE(cisla[0], cisla[1]);
    db::Database d;
    d.connect(server.adresa, firma, testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, "select count(*) from H023 where FAKTURA in (" + cisla.join(",") + ")");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 2) << "each invoice is on the server";
}

TEST(NaServeru, AServerThatCannotBeUsedEndsTheStartWithItsCauseAndLeavesNothingMade)
{
    testsupport::ServerFirebirdu server(testsupport::ServerFirebirdu::Ucet::BezUctuProgramu);
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    const QString slozka = server.koren.filePath("korvan");
    ASSERT_TRUE(pripravSlozky(server, slozka).isEmpty());
    const QString neniZde = "127.0.0.1/" + QString::number(volnyPort());
    const QString rok = QString::number(programtime::today().year());
    struct Pripad {
        const char* nazev;
        QString serverName, dbPath, heslo;
        std::function<void()> priprav;
        QStringList zprava;   // texts the message holds
        QString zacatek = "Nelze otevřít systémovou databázi !\r";
        QString zustane;      // a database the start-up made whole before it stopped
    };
    // In this order: the account is made (with its right) only once the
    // administrator's password is right, and the folders the server cannot
    // use come after it.
    const std::vector<Pripad> pripady = {
        {"a server that does not answer", neniZde, slozka + "/", server.sysdbaHeslo, {},
         {"Server Firebird " + neniZde + " neodpovídá", "ServerName"}},
        {"a wrong administrator password on a server without the program's account", server.adresa, slozka + "/",
         "spatne-heslo", {},
         {"odmítl přihlášení účtu programu \"" + testsupport::dbUser() + "\"", "SysPasword",
          "sudo scripts/server-setup " + slozka}},
        {"a port that is not a number", "127.0.0.1/30x50", slozka + "/", server.sysdbaHeslo, {},
         {"ServerName", "127.0.0.1/30x50", "chybný port"}},
        {"a port beyond the last", "127.0.0.1/70000", slozka + "/", server.sysdbaHeslo, {}, {"chybný port"}},
        {"a data path the server cannot write (a file where its folder belongs)", server.adresa, slozka + "/jina/",
         server.sysdbaHeslo,
         [&] {
             ASSERT_TRUE(pripravSlozky(server, slozka + "/jina").isEmpty());
             QDir(slozka + "/jina/sys").removeRecursively();
             ASSERT_TRUE(testsupport::zapisSoubor(slozka + "/jina/sys", "x"));
         },
         {slozka + "/jina/sys/syst.fdb", "nesmí zapisovat", "sudo scripts/server-setup " + slozka + "/jina"}},
        {"a data folder the server has not got", server.adresa, slozka + "/chybi/", server.sysdbaHeslo, {},
         {slozka + "/chybi/sys/syst.fdb", "chybí a server ji nemůže vytvořit", slozka + "/chybi/sys",
          "sudo scripts/server-setup " + slozka + "/chybi"}},
        {"a firm folder the server has not got", server.adresa, slozka + "/bezfirmy/", server.sysdbaHeslo,
         [&] {
             ASSERT_TRUE(pripravSlozky(server, slozka + "/bezfirmy").isEmpty());
             ASSERT_TRUE(QDir(slozka + "/bezfirmy/d00").removeRecursively());
         },
         {slozka + "/bezfirmy/d00/data" + rok + ".fdb", "chybí a server ji nemůže vytvořit",
          "sudo scripts/server-setup " + slozka + "/bezfirmy\r"},
         "Nelze otevřít datovou databázi\r", slozka + "/bezfirmy/sys/syst.fdb"},
    };
    QStringList zustava;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        if (p.priprav) p.priprav();
        Pracoviste w;
        w.ini({"ServerName=" + p.serverName, "DBpathName=" + p.dbPath, "SysPasword=" + p.heslo, "LanCisloPC=1",
               "CisloFirmy=0"});
        const QByteArray ini = testsupport::obsahSouboru(w.iniSoubor());
        BeziciProgram program(w.programDir());
        const Vysledek v = program.dokonci();
        EXPECT_TRUE(v.konec) << v.popis();
        ASSERT_FALSE(v.zpravy.isEmpty()) << v.popis();
        EXPECT_TRUE(v.posledni().startsWith(p.zacatek)) << v.popis();
        for (const QString& text : p.zprava) EXPECT_TRUE(v.posledni().contains(text)) << text.toStdString() << "\n" << v.popis();
        for (const char* windows : {"fbclient", "msvc"}) EXPECT_FALSE(v.posledni().contains(windows)) << v.popis();
        EXPECT_EQ(testsupport::obsahSouboru(w.iniSoubor()), ini) << "korvan.ini stays as it was";
        if (!p.zustane.isEmpty()) {
            EXPECT_GT(tabulekNaServeru(server.adresa, p.zustane), 0);
            zustava << p.zustane;
        }
        EXPECT_EQ(databaze(slozka), zustava) << "nothing half made on the server";
    }
}

// README's step 2 on the server, as its administrator runs it: the script
// makes the program's account and its right, so that a workstation that does
// not know the administrator's password makes the databases at its first start.
TEST(NaServeru, TheSetupScriptMakesTheAccountForWorkstationsWithoutTheAdministratorsPassword)
{
    testsupport::ServerFirebirdu server(testsupport::ServerFirebirdu::Ucet::BezUctuProgramu);
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    const QString slozka = server.koren.filePath("korvan");
    // a wrong administrator's password is refused and named
    const QString odmitnuto = pripravSlozky(server, slozka, "spatne-heslo");
    EXPECT_TRUE(odmitnuto.contains("refused")) << odmitnuto.toStdString();
    const QString chyba = pripravSlozky(server, slozka, server.sysdbaHeslo);
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_EQ(databaze(slozka), QStringList()) << "the script leaves no database of its own";

    Pracoviste w;
    w.ini({"ServerName=" + server.adresa, "DBpathName=" + slozka + "/", "LanCisloPC=1", "CisloFirmy=0"});
    BeziciProgram program(w.programDir());
    const Vysledek v = program.dokonci();
    ASSERT_FALSE(v.konec) << v.popis();
    EXPECT_GT(tabulekNaServeru(server.adresa, slozka + "/sys/syst.fdb"), 0);
    EXPECT_GT(tabulekNaServeru(server.adresa, slozka + "/d00/data" + QString::number(programtime::today().year()) + ".fdb"), 0);
}

// Two workstations started at once on an empty server: each database is made
// once, by one of them, and the other opens it.
TEST(NaServeru, TwoFirstStartsAtOnceMakeEachDatabaseOnceAndBothWork)
{
    testsupport::ServerFirebirdu server;
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    const QString slozka = server.koren.filePath("korvan");
    ASSERT_TRUE(pripravSlozky(server, slozka).isEmpty());
    Pracoviste a, b;
    a.ini({"ServerName=" + server.adresa, "DBpathName=" + slozka + "/", "LanCisloPC=1", "CisloFirmy=0"});
    b.ini({"ServerName=" + server.adresa, "DBpathName=" + slozka + "/", "LanCisloPC=2", "CisloFirmy=0"});
    BeziciProgram pa(a.programDir()), pb(b.programDir());
    for (BeziciProgram* p : {&pa, &pb}) {
        const Vysledek v = p->dokonci();
        EXPECT_FALSE(v.konec) << v.popis();
    }
    const QString firma = slozka + "/d00/data" + QString::number(programtime::today().year()) + ".fdb";
    EXPECT_EQ(databaze(slozka), QStringList({firma, slozka + "/sys/syst.fdb"}));
    EXPECT_GT(tabulekNaServeru(server.adresa, slozka + "/sys/syst.fdb"), 0);
    EXPECT_GT(tabulekNaServeru(server.adresa, firma), 0);
}
