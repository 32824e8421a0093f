#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/datamodule1.h"
#include "shared/th002.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

struct Upgrade : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    void verzeDat(int v) { proved(ins.datDb(), {"update HVER set VERZE = " + QString::number(v)}); }
    void verzeSys(int v) { proved(ins.sysDb(), {"update HVER set VERZE = " + QString::number(v)}); }
    void skript(const QString& name, const QString& text) { zapisSoubor(ins.updatedb() + name, text); }
    void ukazkovy(const QString& name)
    {
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(QFile::copy(ukazkovySkript(name), ins.updatedb() + name));
    }
    // A script the program ships (build/bin/updatedb).
    void dodany(const QString& name)
    {
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(QFile::copy(testsupport::templatePath("updatedb/" + name), ins.updatedb() + name));
    }
    // Log lines of the upgrade runs, the date and time cut off.
    QStringList behy() const
    {
        QStringList out;
        for (const QString& l : LogRadky()) {
            const int i = l.indexOf(" - ");
            if (i > 0 && l.contains("upgrade ")) out << l.mid(i);
        }
        return out;
    }
    const QString doporuceni = "Doporučujeme doplnit chybějící soubor\rpřed dalším použitím programu !";
};

} // namespace

TEST_F(Upgrade, FirmDatabaseFrom530ReachesTheCurrentVersionScriptByScript)
{
    ukazkovy("d530.isq");
    ukazkovy("d531.isq");
    dodany("d532.isq");
    verzeDat(530);
    const QDateTime pred = QDateTime::currentDateTime().addSecs(-2);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, 533);
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade DatDB verze 530", " - proveden upgrade DatDB verze 531",
                                   " - proveden upgrade DatDB verze 532"}));
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), "533");
    db::Transaction t(ins.datDb());
    db::Query q(t, "select DATZMENY from HVER");
    q.ExecQuery();
    EXPECT_GE(q.field(0).AsDateTime(), pred);
    // what the scripts made belongs to the program's account
    EXPECT_EQ(radky(ins.datDb(), "select ID, NAZEV, POZN from TESTUPG1"), QStringList{"1|první; řádek|ok"});
    EXPECT_EQ(hodnota(ins.datDb(), "select N from TESTUPG_POCET"), "1");

    // a current database is only read
    const qsizetype od = LogRadky().size();
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(LogRadky().size(), od);
}

TEST_F(Upgrade, PasswordColumnsOfOlderDatabasesGrowForTheSealedFormKeepingTheirValues)
{
    struct Sloupec {
        bool firemni;
        const char* tabulka;
        const char* sloupec;
        int puvodni;   // the width before the upgrade
    };
    const Sloupec sloupce[] = {
        {true, "K001", "SMTP_PASW", 40}, {true, "H031", "HESLOPDF", 30}, {true, "HP06", "HESLO", 30},
        {true, "U002", "EET_HESLO", 50}, {false, "H002", "SMTP_PASW", 20}, {false, "H002", "FTP1_PASW", 30},
        {false, "HP06", "HESLO", 30},
    };
    const auto popis = [](db::Database& d, const Sloupec& c) {
        return hodnota(d, QStringLiteral("select f.RDB$CHARACTER_LENGTH || '|' || f.RDB$CHARACTER_SET_ID || '|' || "
                                         "r.RDB$COLLATION_ID from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                         "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = '%1' and "
                                         "r.RDB$FIELD_NAME = '%2'")
                              .arg(QLatin1String(c.tabulka), QLatin1String(c.sloupec)));
    };
    // the columns as the previous versions had them, clear values in two of them
    QStringList ocekavane;
    for (const Sloupec& c : sloupce) {
        db::Database& d = c.firemni ? ins.datDb() : ins.sysDb();
        const QString sablona = popis(d, c);   // the template's column: character set and collation to keep
        ocekavane << sablona;
        const QString t = QLatin1String(c.tabulka), n = QLatin1String(c.sloupec);
        proved(d, {"alter table " + t + " drop " + n});
        proved(d, {"alter table " + t + " add " + n + " varchar(" + QString::number(c.puvodni) + ") collate PXW_CSY"});
        ASSERT_EQ(popis(d, c).section('|', 0, 0), QString::number(c.puvodni));
    }
    proved(ins.datDb(), {"insert into K001 (SMTP_PASW) values ('Stare-heslo-z-K001')"});
    proved(ins.sysDb(), {"insert into H002 (CU, SMTP_PASW, FTP1_PASW) values (7, 'Stare-SMTP', 'Stare-FTP')"});
    dodany("d532.isq");
    dodany("s564.isq");
    verzeDat(532);
    verzeSys(564);
    ins.inst.h02().UpgradeDatDB();
    ins.inst.h02().UpgradeSysDB();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(ins.inst.h02().verzeDat, 533);
    EXPECT_EQ(ins.inst.h02().verzeSys, 565);
    for (qsizetype i = 0; i < qsizetype(std::size(sloupce)); ++i) {
        const Sloupec& c = sloupce[i];
        SCOPED_TRACE(std::string(c.tabulka) + "." + c.sloupec);
        EXPECT_EQ(popis(c.firemni ? ins.datDb() : ins.sysDb(), c), ocekavane.at(i));
        EXPECT_EQ(ocekavane.at(i).section('|', 0, 0), "200");
    }
    // the clear values are still there to be read until they are written anew
    EXPECT_EQ(hodnota(ins.datDb(), "select SMTP_PASW from K001"), "Stare-heslo-z-K001");
    EXPECT_EQ(radky(ins.sysDb(), "select SMTP_PASW, FTP1_PASW from H002 where CU = 7"),
              QStringList{"Stare-SMTP|Stare-FTP"});
}

TEST_F(Upgrade, MissingScriptStopsWithItsPathAndTheRecommendation)
{
    ukazkovy("d530.isq");
    verzeDat(530);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, 531);
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), "531");
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade DatDB verze 530", " - nenalezen upgrade DatDB verze 531"}));
    EXPECT_EQ(r.texts(), (QStringList{"Nenalezen změnový skript " + ins.updatedb() + "d531.isq", doporuceni}));
}

TEST_F(Upgrade, FailingScriptLeavesNothingAndIsTriedAgainNextTime)
{
    ukazkovy("d530.isq");
    skript("d531.isq",
           "ALTER TABLE TESTUPG1 ADD POZN VARCHAR(20);\n"
           "-- the author forgot that a new table needs creating first\n"
           "INSERT INTO TESTUPG2 (ID) VALUES (1);\n");
    dodany("d532.isq");
    verzeDat(530);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, 531);
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), "531") << "the version stays at the last whole script";
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'TESTUPG1' "
                                 "and RDB$FIELD_NAME = 'POZN'"),
              0)
        << "nothing of the failed script stays";
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade DatDB verze 530", " - chyba při provádění upgrade DatDB verze 531"}));
    EXPECT_TRUE(LogRadky().contains("Příkaz číslo: 2,  řádek číslo: 3"));
    EXPECT_TRUE(LogRadky().contains("Příkaz: INSERT INTO TESTUPG2 (ID) VALUES (1)"));
    EXPECT_EQ(r.texts(), (QStringList{"Chyba při zpracování skriptu", doporuceni}));

    // mended script, next start
    QFile::remove(ins.updatedb() + "d531.isq");
    ukazkovy("d531.isq");
    r.clear();
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, 533);
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), "533");
    EXPECT_EQ(behy().mid(behy().size() - 2),
              (QStringList{" - proveden upgrade DatDB verze 531", " - proveden upgrade DatDB verze 532"}));
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Upgrade, VersionsAtOrAboveTheTargetAndAnEmptyVersionTable)
{
    struct Pripad {
        const char* nazev;
        bool firemni;
        int verze;   // 0: no HVER row
        int ocekavana;
        QStringList zpravy;
    };
    const QString s1 = "Nenalezen změnový skript " + ins.updatedb() + "s1.isq";
    const std::vector<Pripad> pripady = {
        {"newer firm database untouched", true, 534, 534, {}},
        {"current system database", false, 565, 565, {}},
        {"newer system database untouched", false, 600, 600, {}},
        {"empty version table counts as 1", false, 0, 1, {s1, doporuceni}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        r.clear();
        db::Database& d = p.firemni ? ins.datDb() : ins.sysDb();
        if (p.verze) proved(d, {"delete from HVER", "insert into HVER (VERZE) values (" + QString::number(p.verze) + ")"});
        else proved(d, {"delete from HVER"});
        if (p.firemni) ins.inst.h02().UpgradeDatDB();
        else ins.inst.h02().UpgradeSysDB();
        EXPECT_EQ(p.firemni ? ins.inst.h02().verzeDat : ins.inst.h02().verzeSys, p.ocekavana);
        EXPECT_EQ(radky(d, "select VERZE from HVER"), QStringList{QString::number(p.ocekavana)});
        EXPECT_EQ(r.texts(), p.zpravy);
    }
}

TEST_F(Upgrade, SystemDatabaseRunsWhatItHasAndNamesWhatIsMissing)
{
    ukazkovy("s562.isq");
    verzeSys(562);
    ins.inst.h02().UpgradeSysDB();
    EXPECT_EQ(ins.inst.h02().verzeSys, 563);
    EXPECT_EQ(hodnota(ins.sysDb(), "select VERZE from HVER"), "563");
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from TESTSYS1"), 0);
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade SysDB verze 562", " - nenalezen upgrade SysDB verze 563"}));
    EXPECT_EQ(r.texts(), (QStringList{"Nenalezen změnový skript " + ins.updatedb() + "s563.isq", doporuceni}));
}

// ---------------------------------------------------------------- system database opening

TEST(OtevreniSys, EmptyDatabaseFolderGetsTheTemplateAndItsUpgrade)
{
    testsupport::TempInstallation inst{{"ServerName=", "DBpathName=/x/"}};
    QTemporaryDir logDir;
    OtevriLog(logDir.path());
    ui::Responder r;
    // The program folder's template, one version behind, with the script to catch up.
    {
        db::Database d;
        d.connect({}, inst.programDir() + "SYST.FDB", testsupport::dbUser(), testsupport::dbPassword());
        proved(d, {"update HVER set VERZE = 563"});
    }
    zapisSoubor(inst.programDir() + "updatedb/s563.isq", "CREATE TABLE TESTSYS2 (A INTEGER);\n");
    ASSERT_TRUE(QFile::copy(testsupport::templatePath("updatedb/s564.isq"), inst.programDir() + "updatedb/s564.isq"));
    const QString dbDir = inst.programDir() + "db/";
    TH002.ServerName = QString();
    TH002.ServerPath = dbDir;
    TH002.DBpathName = dbDir;
    TH002.Sys_DBName = dbDir + "sys/syst.fdb";

    inst.h02().H02_OpenSys();

    EXPECT_FALSE(AplikaceKonci());
    EXPECT_TRUE(QFileInfo(dbDir + "sys").isDir());
    EXPECT_TRUE(QFileInfo::exists(dbDir + "sys/syst.fdb"));
    ASSERT_TRUE(inst.dm().pFIBDBSys.connected());
    EXPECT_EQ(inst.dm().pFIBDBSys.path(), dbDir + "sys/syst.fdb");
    EXPECT_EQ(inst.h02().verzeSys, 565);
    EXPECT_EQ(pocet(inst.dm().pFIBDBSys, "select count(*) from TESTSYS2"), 0);
    const QString memo = inst.h02().panel()->findChild<QPlainTextEdit*>()->toPlainText();
    EXPECT_TRUE(memo.contains("Založení SYS databáze - kopie vzoru SYST.FDB"));
    EXPECT_TRUE(memo.contains("Provádím změnový skript " + inst.programDir() + "updatedb/s563.isq"));
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();

    // a second opening (after a restore) finds everything in place
    inst.h02().H02_OpenSys();
    EXPECT_TRUE(inst.dm().pFIBDBSys.connected());
    EXPECT_EQ(inst.h02().verzeSys, 565);
    EXPECT_EQ(inst.h02().panel()->findChild<QPlainTextEdit*>()->toPlainText().count("Založení SYS databáze"), 1);
    UzavriLog();
}

TEST(OtevreniSys, UnusableFolderOrDatabaseEndsTheApplicationWithItsMessage)
{
    const QString kontrola = "Nelze otevřít systémovou databázi !\r"
                             "Zkontrolujte zda:\r"
                             "  - je spuštěn SQL server Firebird\r"
                             "  - na serveru je zřízen účet uživatele \"MERVAL\"\r"
                             "  - ve firewallu serveru je povolen port 3050\r"
                             "  - na tomto PC je dostupná knihovna fbclient.dll\r"
                             "  - na tomto PC je nainstalována knihovna msvc runtime";
    struct Pripad {
        const char* nazev;
        QString serverPath;   // relative to the program folder; "-" none
        QString zprava;
    };
    QTemporaryDir jinde;
    const QString blokovano = jinde.path() + "/soubor";   // a file where the folder should be
    zapisSoubor(blokovano, "x");
    const std::vector<Pripad> pripady = {
        {"folder cannot be created", blokovano + "/", "Nelze založit adresář:\r" + blokovano + "/sys"},
        {"no local folder, nothing on the server to restore from", "-", kontrola},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::TempInstallation inst{{"ServerName=", "DBpathName=/x/"}};
        ui::Responder r;
        const QString dbDir = inst.programDir() + "db/";
        TH002.ServerName = QString();
        TH002.ServerPath = p.serverPath == "-" ? QString() : p.serverPath;
        TH002.DBpathName = dbDir;   // holds no template backup
        TH002.Sys_DBName = dbDir + "sys/syst.fdb";
        ASSERT_EQ(DataModule1, &inst.dm());
        inst.h02().H02_OpenSys();
        EXPECT_TRUE(AplikaceKonci());
        EXPECT_FALSE(inst.dm().pFIBDBSys.connected());
        // the message, then why the database could not be made
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].startsWith(p.zprava)) << r.texts()[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(dbDir + "sys/syst.fdb"));
    }
}
