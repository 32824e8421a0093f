/*
 * Runs the data module against real database files and checks what each call leaves behind:
 * connection state, files on disk, status panel texts, change log rows and log lines. Apart from
 * the test that works without a firm database, each test goes through PripojDB first, and where it
 * succeeds the restored database is the ground for the later steps. The global TH002 outlives a
 * single test; SetUp resets only its DBpathName, so a test that depends on the year, firm or user
 * sets them itself.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QThread>
#include <QCoreApplication>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"

using testsupport::ZkusebniInstalace;
using testsupport::pocet;

namespace {

struct PripojTest : ::testing::Test {
    ZkusebniInstalace inst{{.ini = {"ServerName=", "DBpathName=/x/"}}};
    QTemporaryDir logDir;
    void SetUp() override
    {
        OtevriLog(logDir.path());
        TH002.DBpathName = inst.programDir();   // the template backups lie here
        // Makes the folder only. The tests count on firmDb() not existing yet, so that PripojDB
        // has to restore it.
        QDir().mkpath(inst.programDir() + "d07");
    }
    // Runs before the members are destroyed, so the log is closed while logDir still exists.
    void TearDown() override { if (LogOtevren()) UzavriLog(); }
    QString firmDb() const { return inst.programDir() + "d07/data2024.fdb"; }
};

} // namespace

TEST_F(PripojTest, MissingFirmDatabaseIsRestoredFromTheTemplateBackup)
{
    ui::Responder r;
    inst.dm().PripojDB(1, {}, firmDb());
    EXPECT_TRUE(inst.dm().pFIBDBData.connected());
    EXPECT_TRUE(QFileInfo::exists(firmDb()));
    EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB);
    // the connection is the program's account, and the database is a data template
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from HVER"), 1);
}

// The firm file is missing here as in the test above and only the server differs, so a server that
// can't be reached must not be taken for a missing database.
TEST_F(PripojTest, UnreachableServerIsTriedOnceAndRestoresNothing)
{
    ui::Responder r;
    inst.dm().PripojDB(1, "127.0.0.1/1", firmDb());
    EXPECT_FALSE(inst.dm().pFIBDBData.connected());
    EXPECT_FALSE(QFileInfo::exists(firmDb()));
    EXPECT_EQ(TextPanelu(2), "Nelze se připojit k Korvantis 127.0.0.1/1:" + firmDb());
    EXPECT_FALSE(TextPanelu(6).isEmpty());
}

TEST_F(PripojTest, CorruptTemplateBackupLeavesNothingBehind)
{
    QFile f(inst.programDir() + "data.fbk");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(8192, 'x'));
    // QFile buffers its writes; closing puts the 8192 bytes on disk before PripojDB reads the
    // backup.
    f.close();
    ui::Responder r;
    inst.dm().PripojDB(1, {}, firmDb());
    EXPECT_FALSE(inst.dm().pFIBDBData.connected());
    EXPECT_FALSE(QFileInfo::exists(firmDb()));
    EXPECT_TRUE(TextPanelu(2).startsWith("Nelze se připojit k Korvantis "));
}

TEST_F(PripojTest, OtherYearsAndSecondFirmPaths)
{
    ui::Responder r;
    inst.dm().PripojDB(1, {}, firmDb());
    ASSERT_TRUE(inst.dm().pFIBDBData.connected());
    // The expected paths derive from these two values: the folder of DataDBName stays and the year
    // changes, so 2022 gives d07/data2022.fdb and the year after 2024 gives d07/data2025.fdb.
    TH002.DataDBName = firmDb();
    TH002.Rok = "2024";
    QDir().mkpath(inst.programDir() + "d01");
    inst.dm().OtevriArchiv(2022);
    EXPECT_EQ(inst.dm().DBArchiv.path(), inst.programDir() + "d07/data2022.fdb");
    EXPECT_TRUE(inst.dm().DBArchiv.connected());
    inst.dm().OtevriDalsiRok();
    EXPECT_EQ(inst.dm().DBDalsiRok.path(), inst.programDir() + "d07/data2025.fdb");
    // Equal numbers lead to another folder: 7 with 7 is expected to open d01, with the year still
    // 2024.
    TH002.CisloFirmy = 7;
    TH002.CisloFirmy2 = 7;
    inst.dm().OtevriFirmu2();
    EXPECT_EQ(inst.dm().DBFirma2.path(), inst.programDir() + "d01/data2024.fdb");
    EXPECT_TRUE(inst.dm().DBFirma2.connected());
    TH002.CisloFirmy2 = 5;   // from firm 7, a second firm 5 does not pair: the own database opens
    // DBFirma2 is still connected to the d01 file, so this call also has to move an open
    // connection to another path.
    inst.dm().OtevriFirmu2();
    EXPECT_EQ(inst.dm().DBFirma2.path(), firmDb());
}

TEST_F(PripojTest, ChangeLogRowsGoWithTheirTransactions)
{
    ui::Responder r;
    inst.dm().PripojDB(1, {}, firmDb());
    ASSERT_TRUE(inst.dm().pFIBDBData.connected());
    TH002.CU = 3;
    TH002.LanCisloPC = 2;
    db::Database& d = inst.dm().pFIBDBData;
    // Later checks are relative to this count, so rows already in H005 after connecting don't
    // matter.
    const int before = pocet(d, "select count(*) from H005");

    {   // with the caller's query: rolled back together with the caller's work
        db::Transaction t(d);
        db::Query q(t, SqlZapisDeniku);
        ZapisDenikQry(&q, "H023", "K1", "Nová položka", "popis", "seznam");
        t.rollback();
    }
    EXPECT_EQ(pocet(d, "select count(*) from H005"), before);
    {   // ... and committed together with it
        db::Transaction t(d);
        db::Query q(t, SqlZapisDeniku);
        // Each text but the last is longer than what is kept: 60 characters become 50, 45 become
        // 40 and 100 become 80, while all 5000 of the list stay.
        ZapisDenikQry(&q, "H023", QString(60, 'k'), QString(45, 'z'), QString(100, 'p'), QString(5000, 's'));
        t.commit();
    }
    {   // the data module's writer commits on its own, whatever the caller does
        db::Transaction t(d);
        db::Query q(t, "insert into H005 (TABULKA, KLICE) values ('X', 'rollback')");
        q.ExecQuery();
        inst.dm().ZapisDenik1("VANQ", "", QString(35, 'c'), "d", "e");
        t.rollback();
    }
    ZapisDenikQry(nullptr, "VANQ", "", "Spuštění aplikace", "správce", "");

    db::Transaction t(d);
    db::Query q(t, "select TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VerProg, VerDatDB, VerSysDB, "
                   "Dat_Zapis from H005 order by Dat_Zapis, ZMENA");
    q.ExecQuery();
    QList<QStringList> rows;
    for (; !q.Eof(); q.Next()) {
        // Field 4 is stored as its length, not its text, so the check below compares with "5000".
        // Field 10, the time of writing, is only tested for null.
        rows << QStringList{q.field(0).AsString(), q.field(1).AsString(), q.field(2).AsString(), q.field(3).AsString(),
                            QString::number(q.field(4).AsString().size()), q.field(5).AsString(), q.field(6).AsString(),
                            q.field(7).AsString(), q.field(8).AsString(), q.field(9).AsString()};
        EXPECT_FALSE(q.field(10).isNull());
    }
    // The three new rows are the committed H023 one, the one from ZapisDenik1 and the one written
    // without a query. Both rolled back inserts add nothing.
    ASSERT_EQ(rows.size(), before + 3);
    // Tells rows apart by table and length of the change text: 40 is the cut H023 row, 30 the cut
    // VANQ row and 17 the uncut "Spuštění aplikace". It returns an empty list when nothing
    // matches, so the result must be checked before it is indexed.
    auto find = [&](const QString& table, int zmenaLen) {
        for (const QStringList& r : rows) if (r[0] == table && r[2].size() == zmenaLen) return r;
        return QStringList();
    };
    const QStringList h023 = find("H023", 40);
    ASSERT_FALSE(h023.isEmpty());
    EXPECT_EQ(h023[1].size(), 50);
    EXPECT_EQ(h023[3].size(), 80);
    EXPECT_EQ(h023[4], "5000");
    EXPECT_EQ(h023[5], "3");
    EXPECT_EQ(h023[6], "2");
    EXPECT_EQ(h023.mid(7), (QStringList{"2.1.60.9", QString::number(VerzeDatDB), QString::number(VerzeSysDB)}));
    EXPECT_FALSE(find("VANQ", 30).isEmpty()) << "the data module's writer keeps 30 characters of the change";
    EXPECT_FALSE(find("VANQ", QString("Spuštění aplikace").size()).isEmpty());
}

TEST_F(PripojTest, ChangeLogWithoutFirmDatabaseOnlyLogs)
{
    ui::Responder r;
    ZapisDenikQry(nullptr, "VANQ", "", "Spuštění aplikace", "", "");
    inst.dm().ZapisDenik1("VANQ", "", "x", "", "");   // returns at once
    EXPECT_TRUE(r.messages().empty());
    const QStringList log = LogRadky();
    ASSERT_FALSE(log.isEmpty());
    // One log entry can hold a line break. As this is the last entry, nothing different was logged
    // after the failed write.
    EXPECT_TRUE(log.last().startsWith("Chyba zápisu do provozního deníku:\n"));
}

TEST_F(PripojTest, BackupWithLogWritesItAndWithoutKeepsTheOldOne)
{
    ui::Responder r;
    inst.dm().PripojDB(1, {}, firmDb());
    inst.dm().pFIBDBData.disconnect();
    QTemporaryDir work;
    inst.dm().workDir = work.path();
    const QString log = work.path() + "/backup.log";
    inst.dm().BackUpDB({}, firmDb(), testsupport::dbUser(), testsupport::dbPassword(), work.path() + "/z.fbk", true);
    const int lines = testsupport::readLines(log).size();
    EXPECT_GT(lines, 5);
    EXPECT_TRUE(inst.dm().SL.isEmpty());
    inst.dm().BackUpDB({}, firmDb(), testsupport::dbUser(), testsupport::dbPassword(), work.path() + "/z2.fbk", false);
    // An equal count rules out both appending to the first backup's log and overwriting it with a
    // shorter or longer one.
    EXPECT_EQ(testsupport::readLines(log).size(), lines);
    EXPECT_TRUE(QFileInfo::exists(work.path() + "/z2.fbk"));
    // Restores to a new path, so the firm database itself stays untouched.
    inst.dm().RestorDB({}, inst.programDir() + "d07/obnova.fdb", testsupport::dbUser(), testsupport::dbPassword(),
                       work.path() + "/z2.fbk", true, false);
    EXPECT_GT(testsupport::readLines(work.path() + "/restore.log").size(), 5);
}

TEST_F(PripojTest, LostConnectionIsRestoredWhenTheDatabaseComesBack)
{
    ui::Responder r;
    inst.dm().PripojDB(1, {}, firmDb());
    ASSERT_TRUE(inst.dm().pFIBDBData.connected());
    inst.dm().cekaniObnovyData = 20;
    inst.dm().ShutdownDB1({}, firmDb());
    // The statement that meets the shut down database still fails to its caller; reconnecting
    // doesn't hide the error.
    EXPECT_THROW(pocet(inst.dm().pFIBDBData, "select count(*) from HVER"), db::DbError);
    // Recovery is awaited by pumping the event loop on this thread, since timers and queued calls
    // would not run during a plain sleep. Each pass searches the whole log by prefix, so a line
    // written before the call counts too; after 10 seconds it gives up and returns false.
    auto waitFor = [](const QString& line) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            QCoreApplication::processEvents();
            for (const QString& l : LogRadky()) if (l.startsWith(line)) return true;
            QThread::msleep(5);
        }
        return false;
    };
    EXPECT_TRUE(waitFor("Data.LostConnect "));
    EXPECT_EQ(TextPanelu(2), "Databáze odpojena !");
    // Waiting for a failed attempt before OnlineDB1 proves that the retries go on after a failure,
    // not just that the first one succeeds.
    EXPECT_TRUE(waitFor("Data.ErrorRestoreConnect "));
    inst.dm().OnlineDB1({}, firmDb());
    EXPECT_TRUE(waitFor("Data.AfterRestoreConnect"));
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from HVER"), 1);
    EXPECT_EQ(TextPanelu(2), "");
}
