// The start-up on damaged, locked, unreadable or missing databases and odd
// settings: every case ends with a clear message, and nothing that was there
// is lost. Each case starts the program as a separate process (this test
// program, run once more) on its own temporary installation, as a user would.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/ui.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "shell/program.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prihlaseni.h"
#include "support/soubory.h"
#include "platform/programtime.h"

namespace {

QByteArray obsah(const QString& path) { return testsupport::obsahSouboru(path); }

void zapis(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(testsupport::zapisSoubor(path, data));
}

void zkrat(const QString& path, int procent)
{
    const QByteArray b = obsah(path);
    zapis(path, b.left(b.size() * procent / 100));
}

// Relations of a database as the program's account sees them; -1 when it does not open.
int pocetTabulek(const QString& path)
{
    try {
        db::Database d;
        d.connect({}, path, testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::Query q(t, "select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0");
        q.ExecQuery();
        return q.field(0).AsInteger();
    } catch (const db::DbError&) {
        return -1;
    }
}

int tabulekVzoru(const QString& vzor)
{
    testsupport::TempDatabase t(vzor);
    return pocetTabulek(t.path());
}

// Every file under a folder, hidden ones included (left-over temporary copies).
QStringList soubory(const QString& dir)
{
    QStringList r;
    const QDir d(dir);
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (f.isDir() && !f.isSymLink()) {
            for (const QString& s : soubory(f.absoluteFilePath())) r << f.fileName() + "/" + s;
        } else {
            r << f.fileName();
        }
    }
    return r;
}

// What a program started on an installation reported.
struct Vysledek {
    bool konec = true;          // the program ended at the start-up
    QStringList zpravy;         // the messages it showed, in order
    QStringList radky;          // every other line it printed
    QString posledni() const { return zpravy.isEmpty() ? QString() : zpravy.last(); }
};

QString programTestu() { return QCoreApplication::applicationFilePath(); }

// True when users other than the owner can reach a file: every folder on its
// way lets them pass, and the file itself lets them read it.
bool ostatniDosahnou(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !(st.st_mode & S_IROTH)) return false;
    for (QString d = QFileInfo(path).absolutePath(); ; d = QFileInfo(d).absolutePath()) {
        if (::stat(QFile::encodeName(d).constData(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
        if (d == "/") return true;
    }
}

// Starts this test program once more as the program on `programDir` (see
// DruhyProgram.Start below); standard input stays open.
std::unique_ptr<QProcess> startProgram(const QString& programDir, const QStringList& env = {},
                                       const QStringList& predpona = {})
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_PROGRAM", programDir);
    for (const QString& v : env) {
        const int i = v.indexOf('=');
        e.insert(v.left(i), v.mid(i + 1));
    }
    p->setProcessEnvironment(e);
    QStringList args = predpona;
    args << programTestu() << "--gtest_filter=DruhyProgram.Start" << "--gtest_brief=1";
    const QString cmd = args.takeFirst();
    p->start(cmd, args);
    return p;
}

Vysledek cekej(QProcess& p)
{
    Vysledek v;
    if (!p.waitForStarted(30000) || !p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        v.radky << "program did not finish";
        return v;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        v.radky << QString("exit %1/%2: %3").arg(int(p.exitStatus())).arg(p.exitCode())
                       .arg(QString::fromUtf8(p.readAllStandardError().right(2000)));
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (l.startsWith("ZPRAVA=")) v.zpravy << l.mid(7).replace("\\r", "\r");
        else if (l == "KONEC=0") v.konec = false;
        else if (!l.isEmpty()) v.radky << l;
    }
    return v;
}

Vysledek spustProgram(const QString& programDir, const QStringList& env = {}, const QStringList& predpona = {})
{
    return cekej(*startProgram(programDir, env, predpona));
}

// A program folder with the templates, as the build lays it out; the program
// runs on it in a process of its own.
struct Instalace {
    testsupport::ZkusebniInstalace inst{{.program = false}};
    QString programDir() const { return inst.programDir(); }
    QString dataDir() const { return programDir() + "data/"; }
    QString sysDb() const { return dataDir() + "sys/syst.fdb"; }
    QString firmDb() const { return dataDir() + "d00/data" + QString::number(programtime::today().year()) + ".fdb"; }
    void ini(const QStringList& lines) const
    {
        QFile f(programDir() + "korvan.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[DATABASE]\n" + lines.join("\n") + "\n").toUtf8());
    }
};

} // namespace

// The program itself, run by the tests below in a process of its own: starts
// on the installation KORVAN_TEST_PROGRAM names, logs in as the administrator,
// and prints what it showed and whether it ended.
TEST(DruhyProgram, Start)
{
    const QString dir = qEnvironmentVariable("KORVAN_TEST_PROGRAM");
    if (dir.isEmpty()) GTEST_SKIP() << "run by the start-up tests as a program of its own";
    TH002 = TH002Rec();
    ZrusPozadavekKonce();
    Program program(dir, {});
    TDataModule1& dm = program.dm();
    TFormH02& h02 = program.h02();
    ui::Responder r;
    testsupport::Prihlaseni login({"pelmik"});
    h02.H02_Init();
    QStringList out;
    for (const auto& m : r.messages()) out << "ZPRAVA=" + QString(m.text).replace("\r", "\\r");
    out << QString("KONEC=%1").arg(AplikaceKonci() ? 1 : 0);
    if (!AplikaceKonci()) {
        out << "SYS=" + TH002.Sys_DBName << "DATA=" + TH002.DataDBName
            << "ZAMKY=" + QString::fromLocal8Bit(qgetenv("FIREBIRD_LOCK"));
        // the program works: a change-log row is written and read back
        const QString znacka = "druhy-" + QString::number(::getpid());
        ZapisDenikQry(nullptr, "TEST", znacka, "zapis", "", "");
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, "select count(*) from H005 where KLICE = :K");
        q.ParamByName("K").setString(znacka);
        q.ExecQuery();
        out << QString("ZAPSANO=%1").arg(q.field(0).AsInteger());
    }
    std::fputs((out.join("\n") + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
    UzavriLog();
}

TEST(StartSafety, EveryCaseEndsWithAMessageAndKeepsWhatWasThere)
{
    const int tabulekSys = tabulekVzoru("SYST.FDB");
    ASSERT_GT(tabulekSys, 0);
    struct Pripad {
        const char* nazev;
        std::function<void(Instalace&)> priprav;
        QString soubor;          // the file whose bytes must stay ("sys", "firm" or empty)
        QString zprava;          // a text of the last message; empty: the program starts
        bool celaSys = false;    // afterwards the system database is whole (as its template)
    };
    const std::vector<Pripad> pripady = {
        {"a database truncated to 60 %", [](Instalace& i) {
             QDir().mkpath(i.dataDir() + "sys");
             QFile::copy(i.programDir() + "SYST.FDB", i.sysDb());
             zkrat(i.sysDb(), 60);
         }, "sys", "je poškozená"},
        {"random bytes", [](Instalace& i) {
             QByteArray b(3 << 20, 0);
             for (char& c : b) c = char(QRandomGenerator::global()->generate());
             zapis(i.sysDb(), b);
         }, "sys", "je poškozená"},
        {"a zero-length file", [](Instalace& i) {
             zapis(i.sysDb(), {});
             QFile::remove(i.programDir() + "SYST.FDB");   // made by the restore, not by the copy
         }, "", "", true},
        {"a database that is not there", [](Instalace& i) { QFile::remove(i.programDir() + "SYST.FDB"); }, "", "", true},
        {"a truncated template backup beside the template database",
         [](Instalace& i) { zkrat(i.programDir() + "syst.fbk", 60); }, "", "", true},
        {"a truncated template backup without the template database", [](Instalace& i) {
             zkrat(i.programDir() + "syst.fbk", 60);
             QFile::remove(i.programDir() + "SYST.FDB");
         }, "", "nelze vytvořit ze vzoru"},
        {"a firm database truncated to 50 %", [](Instalace& i) {
             const Vysledek prvni = spustProgram(i.programDir());
             ASSERT_FALSE(prvni.konec) << prvni.zpravy.join(" | ").toStdString();
             zkrat(i.firmDb(), 50);
         }, "firm", "Nelze otevřít datovou databázi"},
        {"an empty DBpathName", [](Instalace& i) { i.ini({"ServerName=", "DBpathName="}); }, "",
         "klíč DBpathName neobsahuje úplnou cestu"},
        {"a relative DBpathName", [](Instalace& i) { i.ini({"ServerName=", "DBpathName=data"}); }, "",
         "klíč DBpathName neobsahuje úplnou cestu"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Instalace inst;
        p.priprav(inst);
        if (::testing::Test::HasFatalFailure()) return;
        const QString soubor = p.soubor == "sys" ? inst.sysDb() : p.soubor == "firm" ? inst.firmDb() : QString();
        const QByteArray puvodni = soubor.isEmpty() ? QByteArray() : obsah(soubor);
        const QStringList predtim = soubory(inst.dataDir());

        const Vysledek v = spustProgram(inst.programDir());

        if (p.zprava.isEmpty()) {
            EXPECT_FALSE(v.konec) << v.zpravy.join(" | ").toStdString() << v.radky.join(" | ").toStdString();
        } else {
            EXPECT_TRUE(v.konec);
            EXPECT_TRUE(v.posledni().contains(p.zprava)) << v.posledni().toStdString();
        }
        if (!soubor.isEmpty()) {
            EXPECT_EQ(obsah(soubor), puvodni) << "the file stays byte for byte";
            EXPECT_TRUE(v.posledni().contains(soubor)) << "the message says where the file is";
        }
        if (p.celaSys) {
            EXPECT_EQ(pocetTabulek(inst.sysDb()), tabulekSys);
        }
        // no half-made database and no temporary copy is left anywhere
        const QStringList potom = soubory(inst.dataDir());
        for (const QString& f : potom) {
            EXPECT_FALSE(f.endsWith(".tmp")) << f.toStdString();
            if (!p.zprava.isEmpty() && f.endsWith(".fdb") && !predtim.contains(f))
                ADD_FAILURE() << "made by a start-up that failed: " << f.toStdString();
        }
        if (p.zprava.contains("DBpathName")) {
            EXPECT_TRUE(v.posledni().contains(inst.programDir() + "korvan.ini"));
            EXPECT_FALSE(QFileInfo::exists(inst.dataDir()));
            EXPECT_FALSE(QFileInfo::exists(inst.programDir() + "sys"));
            EXPECT_FALSE(QFileInfo::exists(inst.programDir() + "\\sys\\syst.fdb"));
        }
    }
}

TEST(StartSafety, LongDataFolderKeepsEveryPathWhole)
{
    Instalace inst;
    // a data folder of 200 characters and more: the years of a firm must not share a file
    const QString slozka = inst.programDir() + QString("dlouha-slozka-dat-").repeated(12) + "/";
    ASSERT_GT(slozka.size(), 200);
    inst.ini({"ServerName=", "DBpathName=" + slozka});
    const Vysledek v = spustProgram(inst.programDir());
    ASSERT_FALSE(v.konec) << v.zpravy.join(" | ").toStdString();
    const QString rok = QString::number(programtime::today().year());
    EXPECT_TRUE(v.radky.contains("SYS=" + slozka + "sys/syst.fdb")) << v.radky.join(" | ").toStdString();
    EXPECT_TRUE(v.radky.contains("DATA=" + slozka + "d00/data" + rok + ".fdb"));
    EXPECT_TRUE(QFileInfo::exists(slozka + "sys/syst.fdb"));
    EXPECT_TRUE(QFileInfo::exists(slozka + "d00/data" + rok + ".fdb"));
    EXPECT_TRUE(v.radky.contains("ZAPSANO=1"));
}

TEST(StartSafety, DatabaseHeldByAProgramThatDoesNotShareIsLeftAlone)
{
    const QString isql = QStandardPaths::findExecutable("isql-fb");
    if (isql.isEmpty()) GTEST_SKIP() << "isql-fb is not installed";
    Instalace inst;
    ASSERT_FALSE(spustProgram(inst.programDir()).konec);
    // a program of the engine's default mode holds the system database alone
    QProcess drzi;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove("FIREBIRD");
    e.remove("FIREBIRD_LOCK");
    drzi.setProcessEnvironment(e);
    drzi.start(isql, {"-user", "SYSDBA", "-q", inst.sysDb()});
    ASSERT_TRUE(drzi.waitForStarted());
    drzi.write("select 'drzim' from RDB$DATABASE;\n");
    QByteArray odpoved;
    while (!odpoved.contains("drzim") && drzi.waitForReadyRead(30000)) odpoved += drzi.readAllStandardOutput();
    ASSERT_TRUE(odpoved.contains("drzim")) << odpoved.toStdString();
    const QByteArray puvodni = obsah(inst.sysDb());

    const Vysledek v = spustProgram(inst.programDir());
    EXPECT_TRUE(v.konec);
    EXPECT_TRUE(v.posledni().contains("je otevřena v jiném programu")) << v.posledni().toStdString();
    EXPECT_EQ(obsah(inst.sysDb()), puvodni);
    drzi.write("quit;\n");
    drzi.closeWriteChannel();
    drzi.waitForFinished();
    // once the other program is gone, the database opens as before
    EXPECT_FALSE(spustProgram(inst.programDir()).konec);
}

TEST(StartSafety, DatabaseWithoutReadRightIsLeftAlone)
{
    Instalace inst;
    ASSERT_FALSE(spustProgram(inst.programDir()).konec);
    QStringList predpona;
    QStringList env;
    QTemporaryDir zamky;
    if (::geteuid() == 0) {
        // the superuser reads everything: the program runs as another user,
        // with the folders open to it but the database its owner's alone
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv is not installed";
        if (!ostatniDosahnou(programTestu()) || !ostatniDosahnou(qEnvironmentVariable("FIREBIRD") + "/firebird.conf"))
            GTEST_SKIP() << "the test program lies where other users cannot reach it";
        predpona = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        for (const QString& d : {inst.programDir(), inst.dataDir(), inst.dataDir() + "sys/", inst.dataDir() + "d00/",
                                 inst.programDir() + "work/", zamky.path()})
            QFile::setPermissions(d, QFileDevice::Permissions(0x7777));
        env << "FIREBIRD_LOCK=" + zamky.path() + "/";
        QFile::setPermissions(inst.programDir() + "work/log.txt", QFileDevice::Permissions(0x6666));
        QFile::setPermissions(inst.programDir() + "work/log.zal", QFileDevice::Permissions(0x6666));
    }
    QFile::setPermissions(inst.sysDb(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (::geteuid() != 0) QFile::setPermissions(inst.sysDb(), {});
    const QByteArray puvodni = obsah(inst.sysDb());

    const Vysledek v = spustProgram(inst.programDir(), env, predpona);
    EXPECT_TRUE(v.konec);
    EXPECT_TRUE(v.posledni().contains("nemáte přístupová práva")) << v.posledni().toStdString()
                                                                   << v.radky.join(" | ").toStdString();
    QFile::setPermissions(inst.sysDb(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(obsah(inst.sysDb()), puvodni);
    EXPECT_EQ(pocetTabulek(inst.sysDb()), tabulekVzoru("SYST.FDB"));
}

TEST(StartSafety, SecondProgramOnTheSameDataWorksAlongsideTheFirst)
{
    // the first program: started here, logged in, in its main window
    testsupport::ZkusebniInstalace inst;
    ui::Responder r;
    testsupport::Prihlaseni login({"pelmik"});
    inst.h02().H02_Init();
    ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
    const QString sys = TH002.Sys_DBName, firma = TH002.DataDBName;
    struct stat s1 {}, f1 {};
    ::stat(QFile::encodeName(sys).constData(), &s1);
    ::stat(QFile::encodeName(firma).constData(), &f1);

    // a second program on the same data, at the same time
    const Vysledek v = spustProgram(inst.programDir());
    EXPECT_FALSE(v.konec) << v.zpravy.join(" | ").toStdString() << v.radky.join(" | ").toStdString();
    EXPECT_TRUE(v.radky.contains("ZAPSANO=1"));

    // the first program's databases are the same files, and it goes on working
    struct stat s2 {}, f2 {};
    ::stat(QFile::encodeName(sys).constData(), &s2);
    ::stat(QFile::encodeName(firma).constData(), &f2);
    EXPECT_EQ(s1.st_ino, s2.st_ino);
    EXPECT_EQ(f1.st_ino, f2.st_ino);
    ZapisDenikQry(nullptr, "TEST", "prvni", "zapis", "", "");
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select count(*) from H005 where KLICE = 'prvni' or KLICE starting with 'druhy-'");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 2) << "each program sees the other's row";
    db::Transaction ts(inst.dm().pFIBDBSys);
    db::Query qs(ts, "select count(*) from H011");
    qs.ExecQuery();
    EXPECT_EQ(qs.field(0).AsInteger(), 1);
}

TEST(StartSafety, RestoreWithStandardInputOpenEndsWithoutWaiting)
{
    // run as a program with standard input open and never written to: a
    // truncated backup would make the restore ask there for the next volume
    if (qEnvironmentVariableIsSet("KORVAN_TEST_OBNOVA")) {
        const QStringList a = qEnvironmentVariable("KORVAN_TEST_OBNOVA").split('|');
        try {
            db::restoreDatabaseSafely({{}, testsupport::dbUser(), testsupport::dbPassword()}, a[0], a[1],
                                      db::RestoreTarget::KeepExisting, false);
            std::puts("OBNOVA=ok");
        } catch (const db::DbError& e) {
            std::puts(("OBNOVA=chyba " + e.text()).toUtf8().constData());
        }
        std::fflush(stdout);
        return;
    }
    QTemporaryDir dir;
    const QString fbk = dir.filePath("syst.fbk");
    QFile::copy(testsupport::templatePath("syst.fbk"), fbk);
    zkrat(fbk, 60);
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_OBNOVA", fbk + "|" + dir.filePath("obnova.fdb"));
    p.setProcessEnvironment(e);
    p.start(programTestu(), {"--gtest_filter=StartSafety.RestoreWithStandardInputOpenEndsWithoutWaiting"});
    ASSERT_TRUE(p.waitForStarted());
    // standard input stays open; a restore that waited would never end
    const bool skoncil = p.waitForFinished(300000);
    if (!skoncil) p.kill();
    ASSERT_TRUE(skoncil) << "the restore waited for input";
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains("OBNOVA=chyba Obnova databáze")) << out.toStdString();
    EXPECT_EQ(soubory(dir.path()), QStringList{"syst.fbk"}) << "no half-made database";
}

TEST(StartSafety, TwoFirstStartsAtOnceMakeEachDatabaseOnce)
{
    Instalace inst;
    inst.ini({"ServerName=", "DBpathName=" + inst.dataDir(), "CisloFirmy=0"});
    auto a = startProgram(inst.programDir());
    auto b = startProgram(inst.programDir());
    const Vysledek va = cekej(*a), vb = cekej(*b);
    EXPECT_FALSE(va.konec) << (va.zpravy + va.radky).join(" | ").toStdString();
    EXPECT_FALSE(vb.konec) << (vb.zpravy + vb.radky).join(" | ").toStdString();
    EXPECT_TRUE(va.radky.contains("ZAPSANO=1"));
    EXPECT_TRUE(vb.radky.contains("ZAPSANO=1"));
    for (const QString& f : soubory(inst.dataDir())) EXPECT_FALSE(f.endsWith(".tmp")) << f.toStdString();
    EXPECT_EQ(pocetTabulek(inst.sysDb()), tabulekVzoru("SYST.FDB"));
}

TEST(StartSafety, UnusableLockFolderIsNamedWithItsCause)
{
    Instalace inst;
    const QString zamky = inst.programDir() + "zamky";
    zapis(zamky, "not a folder");
    const Vysledek v = spustProgram(inst.programDir(), {"FIREBIRD_LOCK=" + zamky});
    EXPECT_TRUE(v.konec);
    EXPECT_TRUE(v.posledni().startsWith("Složku zámků databáze " + zamky + " nelze použít")) << v.posledni().toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.sysDb()));
}

TEST(StartSafety, TheProgramSetsItsEngineUpFromItsOwnFolders)
{
    // As korvan starts: no engine settings in the environment; the program
    // folder holds the engine's configuration, the data folder the locks.
    Instalace inst;
    // (a copy, as the build lays it out: a link to it would lead the engine
    // out of its folder, and it refuses character sets reached that way)
    ASSERT_EQ(QProcess::execute("cp", {"-a", qEnvironmentVariable("FIREBIRD"), inst.programDir() + "firebird"}), 0);
    inst.ini({"ServerName=", "DBpathName=" + inst.dataDir(), "CisloFirmy=0"});
    auto a = startProgram(inst.programDir(), {"KORVAN_TEST_VLASTNI_STROJ=1"});
    auto b = startProgram(inst.programDir(), {"KORVAN_TEST_VLASTNI_STROJ=1"});
    const Vysledek va = cekej(*a), vb = cekej(*b);
    for (const Vysledek* v : {&va, &vb}) {
        EXPECT_FALSE(v->konec) << (v->zpravy + v->radky).join(" | ").toStdString();
        EXPECT_TRUE(v->radky.contains("ZAMKY=" + inst.dataDir() + "fblock/")) << v->radky.join(" | ").toStdString();
        EXPECT_TRUE(v->radky.contains("ZAPSANO=1"));
    }
    EXPECT_TRUE(QFileInfo(inst.dataDir() + "fblock").isDir());
}
