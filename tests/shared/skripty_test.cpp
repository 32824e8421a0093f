/*
 * Checks how a script is split into classified statements and what running one leaves behind. The
 * splitting test works on text alone. The tests of the fixture write a script into the program
 * folder of an installation, run it through the form or through the isql-style call, and compare
 * table rows, log lines and the messages caught by the responder. Log checks note the length of
 * the log first and read what was added after it. The last test feeds single database errors
 * straight to the logging function.
 */
#include <gtest/gtest.h>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/startup/skripty.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

// What one returned statement must look like; radek is the script line, counted from 1, on which
// its own text starts, after any comments and blank lines before it.
struct Ocekavany {
    PrikazSkriptu::Druh druh;
    QString text;
    int radek;
};

struct Pripad {
    const char* nazev;
    QString skript;
    std::vector<Ocekavany> prikazy;
};

// Log lines added after `od`.
QStringList noveRadky(qsizetype od) { return LogRadky().mid(od); }

} // namespace

TEST(RozdelSkript, StatementsTerminatorsCommentsAndLines)
{
    using P = PrikazSkriptu;
    const std::vector<Pripad> pripady = {
        {"plain", "a;b;", {{P::Sql, "a", 1}, {P::Sql, "b", 1}}},
        {"literals and quoted names keep their terminators",
         "select 'x;y', \"a;b\" from t;\ninsert into t values ('it''s; ok');",
         {{P::Sql, "select 'x;y', \"a;b\" from t", 1}, {P::Sql, "insert into t values ('it''s; ok')", 2}}},
        {"comments between statements belong to none; inside they stay",
         "-- first; comment\n\n/* block;\n comment */ select 1\nfrom t -- tail;\n;\nselect 2 from t;",
         {{P::Sql, "select 1\nfrom t -- tail;", 4}, {P::Sql, "select 2 from t", 7}}},
        {"SET TERM around a procedure body",
         "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  x = 1;\nEND^\nSET TERM ; ^\nselect 1 from t;",
         {{P::Ignorovat, "SET TERM ^", 1},
          {P::Sql, "CREATE PROCEDURE P AS\nBEGIN\n  x = 1;\nEND", 2},
          {P::Ignorovat, "SET TERM ;", 6},
          {P::Sql, "select 1 from t", 7}}},
        {"last statement without terminator", "a;\n  b  ", {{P::Sql, "a", 1}, {P::Sql, "b", 2}}},
        {"empty statements are no statements", ";;\n ; -- x\n", {}},
        {"client commands",
         "COMMIT WORK; rollback; ROLLBACK TO SAVEPOINT S1; SET AUTODDL OFF; set autoddl on; SET NAMES UTF8;"
         "SET GENERATOR G TO 1; SET TRANSACTION; CONNECT 'x.fdb'; CREATE DATABASE 'y.fdb'; INPUT z.sql;",
         {{P::Commit, "COMMIT WORK", 1}, {P::Rollback, "rollback", 1}, {P::Sql, "ROLLBACK TO SAVEPOINT S1", 1},
          {P::AutoDdlVyp, "SET AUTODDL OFF", 1}, {P::AutoDdlZap, "set autoddl on", 1}, {P::Ignorovat, "SET NAMES UTF8", 1},
          {P::Sql, "SET GENERATOR G TO 1", 1}, {P::Nepodporovan, "SET TRANSACTION", 1},
          {P::Nepodporovan, "CONNECT 'x.fdb'", 1}, {P::Nepodporovan, "CREATE DATABASE 'y.fdb'", 1},
          {P::Nepodporovan, "INPUT z.sql", 1}}},
        {"an unterminated comment swallows the rest", "a;\n/* never closed; b;", {{P::Sql, "a", 1}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::vector<PrikazSkriptu> r = RozdelSkript(p.skript);
        // The loop below indexes both lists with the same i, so a difference in length has to end
        // the test here.
        ASSERT_EQ(r.size(), p.prikazy.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].druh, p.prikazy[i].druh) << i;
            EXPECT_EQ(r[i].text, p.prikazy[i].text) << i;
            EXPECT_EQ(r[i].radek, p.prikazy[i].radek) << i;
            // Numbers count ignored commands too: in the SET TERM case the procedure is number 2
            // and the last select number 4.
            EXPECT_EQ(r[i].cislo, int(i) + 1);
        }
    }
}

// The responder lives as long as the test, so it collects the messages of several runs until it is
// cleared.
struct Skripty : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    QString soubor(const QString& name, const QString& text)
    {
        // The name is appended without a separator, so programDir() has to end with one.
        const QString path = ins.inst.programDir() + name;
        zapisSoubor(path, text);
        return path;
    }
};

TEST_F(Skripty, FailingStatementIsLoggedWithNumberAndLineAndTheRestRuns)
{
    const QString path = soubor("a.sql",
                                "CREATE TABLE TSK1 (A INTEGER);\n"
                                "INSERT INTO TSK1 VALUES (1);\n"
                                "\n"
                                "INSERT INTO NEEXISTUJE\n  VALUES (1);\n"
                                "INSERT INTO TSK1 VALUES (2);\n");
    const qsizetype od = LogRadky().size();
    // Starts as the opposite of the expected result, so a run that never sets it fails the test.
    bool chyba = false;
    // The second argument picks the database: 1 is the firm database, 0 the system one.
    ins.inst.h02().ProvedSkript1(path, 1, chyba);
    const QStringList all = noveRadky(od);
    // the database error's own four lines come first, as it is raised
    ASSERT_GE(all.size(), 7);
    EXPECT_TRUE(all[0].startsWith("SQL:-204"));
    EXPECT_TRUE(all[1].startsWith("IB :335544") && all[1].contains("NEEXISTUJE")) << all[1].toStdString();
    EXPECT_TRUE(all[2].startsWith("RN :INSERT INTO NEEXISTUJE"));
    EXPECT_EQ(all[3], "CUS:");
    const QStringList log = all.mid(4);
    EXPECT_EQ(log[0], "Příkaz číslo: 3,  řádek číslo: 4");
    EXPECT_TRUE(log[1].contains("NEEXISTUJE")) << log[1].toStdString();
    EXPECT_EQ(log[2], "Příkaz: INSERT INTO NEEXISTUJE\n  VALUES (1)");
    // the rest ran and was committed, on the firm database, usable by the program
    EXPECT_EQ(radky(ins.datDb(), "select A from TSK1 order by A"), (QStringList{"1", "2"}));
    // a script that did not do all it says is no success
    EXPECT_TRUE(chyba);
    EXPECT_EQ(r.texts(), QStringList{"Chyba při zpracování skriptu"});
}

TEST_F(Skripty, WholeScriptOnTheSystemDatabaseWithProcedureBody)
{
    const QString path = soubor("b.sql",
                                "SET SQL DIALECT 3;\n"
                                "CREATE TABLE TSK2 (A INTEGER);\n"
                                "INSERT INTO TSK2 VALUES (41);\n"
                                "SET TERM ^ ;\n"
                                "CREATE PROCEDURE TSK2_MAX RETURNS (M INTEGER) AS\n"
                                "BEGIN\n  SELECT MAX(A) FROM TSK2 INTO :M;\n  SUSPEND;\nEND^\n"
                                "SET TERM ; ^\n");
    bool chyba = true;
    ins.inst.h02().ProvedSkript1(path, 0, chyba);
    EXPECT_FALSE(chyba);
    EXPECT_TRUE(r.messages().empty());
    // The script has no COMMIT of its own. Getting 41 through the procedure shows that the table,
    // the row and the procedure were all kept by the run.
    EXPECT_EQ(hodnota(ins.sysDb(), "select M from TSK2_MAX"), "41");
    EXPECT_FALSE(ins.inst.h02().DBScript1->connected()) << "the script connection is closed after the run";
}

TEST_F(Skripty, UnreachableDatabaseAndMissingFile)
{
    const QString path = soubor("c.sql", "INSERT INTO HVER (VERZE) VALUES (1);\n");
    const QString nikde = ins.inst.programDir() + "nikde/data2024.fdb";
    // The run takes the path of the firm database from this global record, so changing it here is
    // enough to make opening fail.
    TH002.DataDBName = nikde;
    bool chyba = false;
    ins.inst.h02().ProvedSkript1(path, 1, chyba);
    EXPECT_TRUE(chyba);
    EXPECT_EQ(r.texts(), (QStringList{"Nelze otevřít databázi " + nikde, "Chyba při zpracování skriptu"}));

    r.clear();
    // With the real path back, the missing script is the one thing wrong in the second run.
    TH002.DataDBName = ins.dat.path();
    ins.inst.h02().ProvedSkript1(ins.inst.programDir() + "chybi.sql", 1, chyba);
    EXPECT_TRUE(chyba) << "a missing script did nothing";
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Skripty, IsqlStyleRunIsQuietAndLogsFailures)
{
    const QString path = soubor("d.sql",
                                "CREATE TABLE TSK3 (A INTEGER);\n"
                                "INSERT INTO TSK3 VALUES (1);\n"
                                "INSERT INTO TSK3 VALUES ('x');\n"
                                "COMMIT;\n");
    const qsizetype od = LogRadky().size();
    // The result does not tell of failed statements: this run gives false although its third
    // statement fails, while the missing script below gives true. Failures have to be looked up in
    // the log.
    EXPECT_FALSE(ProvedSkriptIsql(path, true));
    EXPECT_TRUE(r.messages().empty());
    EXPECT_TRUE(noveRadky(od).contains("Příkaz číslo: 3,  řádek číslo: 3"));
    // The text 'x' cannot become an INTEGER, so that insert adds nothing, and the row inserted
    // before it survives.
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from TSK3"), 1);
    EXPECT_TRUE(ProvedSkriptIsql(ins.inst.programDir() + "chybi.sql", true));
}

TEST_F(Skripty, EveryDatabaseErrorLeavesFourLogLines)
{
    struct Chyba {
        const char* sql;
        int sqlCode;
        long fbCode;
    };
    ins.inst.h02();
    proved(ins.datDb(), {"CREATE TABLE TSK4 (A INTEGER NOT NULL PRIMARY KEY)", "INSERT INTO TSK4 VALUES (1)"});
    // A missing table, a second row with key 1, and a null in a NOT NULL column; the last two
    // depend on the table and row made above.
    const std::vector<Chyba> chyby = {
        {"select * from NEEXISTUJE", -204, 335544569L},
        {"insert into TSK4 values (1)", -803, 335544665L},
        {"insert into TSK4 values (null)", -625, 335544347L},
    };
    for (const Chyba& c : chyby) {
        SCOPED_TRACE(c.sql);
        // A new transaction for each case keeps one failure from affecting the next.
        db::Transaction t(ins.datDb());
        db::Query q(t, c.sql);
        try {
            q.ExecQuery();
            FAIL() << "no error";
        } catch (const db::DbError& e) {
            // Measured after the error has been raised, so lines logged by the raising itself are
            // not counted among the four.
            const qsizetype od = LogRadky().size();
            ZapisChybuDB(e, "QryD3", "vlastní zpráva");
            // The form keeps the details of the last logged error in its fields, and the next case
            // overwrites them.
            TFormH02& f = ins.inst.h02();
            EXPECT_EQ(f.aSQLCode, c.sqlCode);
            EXPECT_EQ(f.aIBErrorCode, c.fbCode);
            EXPECT_FALSE(f.aSQLMessage.isEmpty());
            EXPECT_EQ(f.aIBMessage, e.text());
            const QStringList log = noveRadky(od);
            ASSERT_EQ(log.size(), 4);
            EXPECT_EQ(log[0], "SQL:" + QString::number(c.sqlCode) + " - " + f.aSQLMessage);
            EXPECT_EQ(log[1], "IB :" + QString::number(c.fbCode) + " - " + e.text());
            EXPECT_EQ(log[2], "RN :QryD3");
            EXPECT_EQ(log[3], "CUS:vlastní zpráva");
        }
    }
}
