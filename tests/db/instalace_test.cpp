// The installation every test fixture builds on: what each option of
// attaching it sets, and that taking it back leaves the process as it was.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "support/instalace.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::Pripojeni;
using testsupport::VolbyInstalace;
using testsupport::ZkusebniInstalace;

TEST(ZkusebniInstalace, HoldsFreshCopiesOfTheTemplatesInOneDatabaseFolder)
{
    VolbyInstalace v;
    v.ini = QStringList{QStringLiteral("ServerName="), QStringLiteral("DBpathName=/x/")};
    v.dataSoubor = QStringLiteral("data2024.fdb");
    v.druhaFirmaSoubor = QStringLiteral("data1.fdb");
    v.realitySoubor = QStringLiteral("real.fdb");
    QString slozka;
    {
        ZkusebniInstalace i(v);
        slozka = i.databazeDir();
        for (const QString& f : {i.sys.path(), i.data.path(), i.druhaFirma->path(), i.reality->path()})
            EXPECT_EQ(QFileInfo(f).absolutePath() + QLatin1Char('/'), slozka) << f.toStdString();
        EXPECT_EQ(QFileInfo(i.data.path()).fileName(), QStringLiteral("data2024.fdb"));
        EXPECT_EQ(testsupport::readLines(i.programDir() + QStringLiteral("korvan.ini")),
                  QStringList({QStringLiteral("ServerName="), QStringLiteral("DBpathName=/x/")}));
        EXPECT_TRUE(QFileInfo(i.pracovniDir()).isDir());
        // the copies are the templates: a firm database and a system database
        auto d = i.data.connect();
        EXPECT_EQ(testsupport::pocet(*d, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'H005'")), 1);
        auto s = i.sys.connect();
        EXPECT_EQ(testsupport::pocet(*s, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'H011'")), 1);
    }
    EXPECT_FALSE(QDir(slozka).exists());
}

// The program folder holds the templates and the code-list scripts either way;
// the program's objects are made over it unless the program runs elsewhere
// (a process of its own), and everything goes with the installation.
TEST(ZkusebniInstalace, ProgramFolderWithOrWithoutTheProgramsObjects)
{
    for (const bool program : {true, false}) {
        SCOPED_TRACE(program);
        VolbyInstalace v;
        v.program = program;
        QString slozka;
        {
            ZkusebniInstalace i(v);
            slozka = i.programDir();
            for (const char* f : {"SYST.FDB", "DATA.FDB", "REAL.FDB", "syst.fbk", "data.fbk", "real.fbk"})
                EXPECT_TRUE(QFileInfo::exists(slozka + QLatin1String(f))) << f;
            EXPECT_FALSE(QDir(slozka + QStringLiteral("updatedb")).entryList({QStringLiteral("HC01*.sql")}, QDir::Files).isEmpty());
            EXPECT_FALSE(QFileInfo::exists(slozka + QStringLiteral("korvan.ini")));
            EXPECT_EQ(i.inst.maProgram(), program);
            if (program) {
                EXPECT_EQ(DataModule1, &i.dm());
                EXPECT_EQ(i.dataDir(), slozka + QStringLiteral("data/"));
            }
        }
        EXPECT_FALSE(QDir(slozka).exists());
    }
}

// What each option of attaching sets while attached, and that detaching takes it back.
TEST(ZkusebniInstalace, AttachingSetsWhatItsOptionsNameAndDetachingTakesItBack)
{
    struct Pripad {
        const char* nazev;
        std::function<void(Pripojeni&)> volby;
        bool sys, nastaveni, log, vPraci;
        int uzivatel;
    };
    const std::vector<Pripad> pripady = {
        {"everything, user 3", [](Pripojeni&) {}, true, true, true, false, 3},
        {"the firm database alone, user 0", [](Pripojeni& p) { p.system = false; p.dotazy = false; p.uzivatel = 0; }, false, true, true, false, 0},
        {"the program's own settings, the log in the work folder, nobody logged in",
         [](Pripojeni& p) { p.nastaveni = false; p.logVPraci = true; p.uzivatel = -1; }, true, false, true, true, -1},
        {"no log", [](Pripojeni& p) { p.log = false; p.uzivatel = 5; }, true, true, false, false, 5},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QString predtim = settings::location();
        ZkusebniInstalace i;
        Pripojeni p;
        c.volby(p);
        p.firma = 2;
        p.rok = QStringLiteral("2023");
        i.pripoj(p);
        EXPECT_TRUE(i.pripojeno());
        EXPECT_TRUE(i.datDb().connected());
        EXPECT_EQ(i.sysDb().connected(), c.sys);
        EXPECT_EQ(settings::location() == i.reg.path(), c.nastaveni);
        EXPECT_EQ(LogOtevren(), c.log);
        if (c.log) ZapisLog(QStringLiteral("zkouška"));
        const QString log = (c.vPraci ? i.pracovniDir() : i.logDir.path()) + QStringLiteral("/log.txt");
        if (c.uzivatel >= 0) {
            EXPECT_EQ(TH002.CU, c.uzivatel);
        }
        EXPECT_EQ(TH002.CisloFirmy, 2);
        EXPECT_EQ(TH002.Rok.str(), QStringLiteral("2023"));

        i.odpoj();
        EXPECT_FALSE(i.pripojeno());
        EXPECT_FALSE(LogOtevren());
        EXPECT_EQ(settings::location(), predtim);
        EXPECT_EQ(QFileInfo::exists(log), c.log) << log.toStdString();
        if (c.uzivatel >= 0) {
            EXPECT_EQ(TH002.CU, TH002Rec{}.CU);
        }
        TH002 = TH002Rec{};
    }
}

// The program folders of installations share their test program's copies of
// the templates; what one test does to its templates (writes them, cuts them
// short, takes their rights) is never what the next one finds, nor what an
// installation made beside it finds.
TEST(ZkusebniInstalace, ATemplateOneInstallationChangesIsTheBuildsOwnAgainInTheNext)
{
    const auto obsah = [](const QString& f) {
        QFile s(f);
        return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray("(missing)");
    };
    const QStringList vzory{QStringLiteral("SYST.FDB"), QStringLiteral("DATA.FDB"), QStringLiteral("syst.fbk"),
                            QStringLiteral("data.fbk")};
    VolbyInstalace v;
    v.program = false;
    {
        ZkusebniInstalace a(v);
        {
            ZkusebniInstalace vedle(v);
            QFile::setPermissions(vedle.programDir() + QStringLiteral("DATA.FDB"), QFile::ReadOwner);
        }
        QFile f(a.programDir() + QStringLiteral("SYST.FDB"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(1024);
        f.write("poškozeno");
        f.close();
        QFile(a.programDir() + QStringLiteral("syst.fbk")).resize(60);
        QFile::setPermissions(a.programDir() + QStringLiteral("data.fbk"), QFile::ReadOwner);
        ZkusebniInstalace b(v);
        for (const QString& n : vzory) EXPECT_EQ(obsah(b.programDir() + n), obsah(testsupport::templatePath(n))) << n.toStdString();
    }
    ZkusebniInstalace c(v);
    for (const QString& n : vzory) {
        EXPECT_EQ(obsah(c.programDir() + n), obsah(testsupport::templatePath(n))) << n.toStdString();
        EXPECT_EQ(QFileInfo(c.programDir() + n).permissions(), QFileInfo(testsupport::templatePath(n)).permissions())
            << n.toStdString();
    }
}

// Programs of user tests start on copies of one first start: each on the
// databases in its own folder, and what one wrote is not in the next.
TEST(UzivatelskyProgram, EachStartsOnDatabasesOfItsOwnFolder)
{
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        testsupport::UzivatelskyProgram p;
        const QString slozka = p.instalace().programDir();
        EXPECT_TRUE(TH002.Sys_DBName.startsWith(slozka)) << TH002.Sys_DBName.toStdString();
        EXPECT_TRUE(TH002.DataDBName.startsWith(slozka)) << TH002.DataDBName.toStdString();
        db::Database& data = p.instalace().datDb();
        EXPECT_EQ(testsupport::pocet(data, QStringLiteral("select count(*) from H031 where NAZEV = 'ZE STARTU'")), 0);
        db::Transaction t(data);
        db::Query q(t, QStringLiteral("insert into H031 (CISLO, NAZEV, NAZEVASCII) values (999, 'ZE STARTU', 'ZE STARTU')"));
        q.ExecQuery();
        t.commit();
    }
}

} // namespace
