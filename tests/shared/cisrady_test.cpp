/*
 * Runs the numbering of documents against a database and reads the tables back afterwards. H015
 * holds the current and the highest number of a series, H016 the numbers reserved from it, and
 * H021, H023 and S021 the documents already written. Most calls work in a transaction the test
 * opens and closes, and it is closed before the reservations are read, so that the outcome the
 * caller chose is what gets compared. Warnings and questions go to the responder, which needs its
 * answer before the call that asks.
 */
#include <gtest/gtest.h>
#include <QThread>
#include <optional>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

struct CisRady : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    // The tests that loop over cases call this again by hand, so that each case starts without
    // series and reservations. The document tables are not cleared here; a test that depends on
    // them empties them itself.
    void SetUp() override { proved(ins.datDb(), {"delete from H015", "delete from H016"}); }
    // akt is the next number to be given and not the last one given: a series at 10 without
    // reservations gives 10. max is itself still a valid number.
    void rada(const QString& typ, int kod, qint64 akt, qint64 max)
    {
        proved(ins.datDb(), {QString("insert into H015 (TYPKNIHY, KOD, AKTCISLO, MAXCISLO) values ('%1', %2, %3, %4)")
                                 .arg(typ).arg(kod).arg(akt).arg(max)});
    }
    // These reservations belong to user 1. The tests that check the user set TH002.CU to 7, which
    // tells the numbers taken by the called code from those prepared here.
    void vzato(const QString& typ, int kod, std::initializer_list<qint64> cisla)
    {
        QStringList sql;
        for (qint64 c : cisla)
            sql << QString("insert into H016 (TYP, KOD, CISDOK, CU) values ('%1', %2, %3, 1)").arg(typ).arg(kod).arg(c);
        proved(ins.datDb(), sql);
    }
    // Selects by the type alone, so the reservations of every code of that type come back
    // together.
    QStringList rezervace(const QString& typ)
    {
        return radky(ins.datDb(), "select CISDOK from H016 where TYP = '" + typ + "' order by CISDOK");
    }
    QString aktualni(const QString& typ)
    {
        // The two adjacent literals join into the one column name TYPKNIHY.
        return hodnota(ins.datDb(), "select AKTCISLO from H015 where TYP" "KNIHY = '" + typ + "'");
    }
    // The warning ends with the type and the code of the series, as in "FV-1", which the tests
    // append.
    const QString pozor = "POZOR ! Překročen rozsah nastavení číselné řady !\rProveďte nastavení nové číselné řady ";
};

} // namespace

TEST_F(CisRady, NextNumberFromReservationsOrTheCurrentNumber)
{
    struct Pripad {
        const char* nazev;
        qint64 akt, max;   // max < 0: no H015 row
        std::vector<qint64> vzata;
        bool rezervuj;
        qint64 ocekavane;
        QStringList rezervaceP;   // H016 afterwards
    };
    // The highest reservation plus one wins over the current number: with 41, 42 and 45 taken the
    // answer is 46, and the gap at 43 is not filled. Without reservations the current number
    // itself is given. A series that does not exist gives a silent 0, but reservations without
    // their series give -1 with the same warning as a passed maximum.
    const std::vector<Pripad> pripady = {
        {"after the highest reservation", 10, 999, {41, 42, 45}, false, 46, {"41", "42", "45"}},
        {"current number itself when nothing is reserved", 100, 999, {}, false, 100, {}},
        {"reserved with the user", 100, 999, {}, true, 100, {"100"}},
        {"ten-digit numbers", 2024100001LL, 2024199999LL, {2024100007LL}, true, 2024100008LL, {"2024100007", "2024100008"}},
        {"past the maximum: warning, -1, nothing reserved", 10, 999, {999}, true, -1, {"999"}},
        {"unknown series", 0, -1, {}, true, 0, {}},
        {"reservations without a series are refused", 0, -1, {5}, true, -1, {"5"}},
        {"a look at an unknown series", 0, -1, {}, false, 0, {}},
        {"a look at reservations without a series", 0, -1, {5}, false, -1, {"5"}},
        {"a look past the maximum", 10, 999, {999}, false, -1, {"999"}},
    };
    TH002.CU = 7;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SetUp();
        r.clear();
        if (p.max >= 0) rada("FV", 1, p.akt, p.max);
        QStringList sql;
        for (qint64 c : p.vzata) sql << QString("insert into H016 (TYP, KOD, CISDOK, CU) values ('FV', 1, %1, 1)").arg(c);
        if (!sql.isEmpty()) proved(ins.datDb(), sql);
        // DalsiCislo works through the caller's query and leaves the commit to the caller, so the
        // reservations are compared only after t.commit().
        db::Transaction t(ins.datDb());
        db::Query q(t);
        EXPECT_EQ(DalsiCislo("FV", 1, p.rezervuj, q), p.ocekavane);
        t.commit();
        EXPECT_EQ(rezervace("FV"), p.rezervaceP);
        EXPECT_EQ(r.texts(), p.ocekavane < 0 ? QStringList{pozor + "FV-1"} : QStringList{});
        // The user is checked only where a number was really reserved; after 0, -1 or a mere look
        // there is no new row.
        if (p.rezervuj && p.ocekavane > 0) {
            EXPECT_EQ(hodnota(ins.datDb(), "select CU from H016 where CISDOK = " + QString::number(p.ocekavane)), "7");
        }
    }
}

// The next number not held by a written document: numbers passed over stay
// reserved, the series' range and an unknown series answer as DalsiCislo
// does, and the same query serves one document table after another.
TEST_F(CisRady, NextUnusedNumberPassesOverWrittenDocumentsAndKeepsThemReserved)
{
    // Differs from the previous table of cases by the written documents, which can hold a number
    // without any reservation for it.
    struct Pripad {
        const char* nazev;
        qint64 akt, max;   // max < 0: no H015 row
        std::vector<qint64> vzata;
        std::vector<qint64> faktury;   // H023 rows already written
        qint64 ocekavane;
        QStringList rezervaceP;   // H016 afterwards
    };
    // In the third case 41 is reserved, so the search starts at 42. Documents hold 42 and 43, both
    // are reserved in passing, and 44 is the result; the document 45 is never reached. When 997 to
    // 999 are all written, the answer is -1, yet those three stay reserved.
    const std::vector<Pripad> pripady = {
        {"a free current number", 100, 999, {}, {}, 100, {"100"}},
        {"a free number after the reservations", 10, 999, {41}, {10, 43}, 42, {"41", "42"}},
        {"written documents passed over", 10, 999, {41}, {42, 43, 45}, 44, {"41", "42", "43", "44"}},
        {"the current number written", 100, 999, {}, {100, 101}, 102, {"100", "101", "102"}},
        {"the range ends among written documents", 10, 999, {996}, {997, 998, 999}, -1, {"996", "997", "998", "999"}},
        {"past the maximum", 10, 999, {999}, {}, -1, {"999"}},
        {"unknown series", 0, -1, {}, {}, 0, {}},
    };
    TH002.CU = 7;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SetUp();
        proved(ins.datDb(), {"delete from H024", "delete from H023"});
        r.clear();
        if (p.max >= 0) rada("FV", 1, p.akt, p.max);
        QStringList sql;
        for (qint64 c : p.vzata) sql << QString("insert into H016 (TYP, KOD, CISDOK, CU) values ('FV', 1, %1, 1)").arg(c);
        for (qint64 c : p.faktury) sql << QString("insert into H023 (FAKTURA, KNIHA, NAZEV) values (%1, 1, 'Odběratel')").arg(c);
        if (!sql.isEmpty()) proved(ins.datDb(), sql);
        db::Transaction t(ins.datDb());
        db::Query q(t);
        EXPECT_EQ(DalsiNepouziteCislo("FV", 1, q, "H023", "FAKTURA"), p.ocekavane);
        t.commit();
        EXPECT_EQ(rezervace("FV"), p.rezervaceP);
        EXPECT_EQ(r.texts(), p.ocekavane < 0 ? QStringList{pozor + "FV-1"} : QStringList{});
        if (p.ocekavane > 0)
            EXPECT_EQ(hodnota(ins.datDb(), "select CU from H016 where CISDOK = " + QString::number(p.ocekavane)), "7");
    }
    // One query numbering documents of two tables in turn, and a name that is no plain name refused.
    SetUp();
    // The last case above left H023 empty, so FV starts at its current number 10. FP starts at 20,
    // which the document inserted below holds, so its first free number is 21.
    rada("FV", 1, 10, 999);
    rada("FP", 1, 20, 999);
    proved(ins.datDb(), {"delete from H021", "insert into H021 (FAKTURA, KNIHA, NAZEV) values (20, 1, 'Dodavatel')"});
    db::Transaction t(ins.datDb());
    db::Query q(t);
    EXPECT_EQ(DalsiNepouziteCislo("FV", 1, q, "H023", "FAKTURA"), 10);
    EXPECT_EQ(DalsiNepouziteCislo("FP", 1, q, "H021", "FAKTURA"), 21);
    // The 10 reserved two calls earlier in this open transaction already counts, so 11 follows.
    EXPECT_EQ(DalsiNepouziteCislo("FV", 1, q, "H023", "FAKTURA"), 11);
    // The refusal comes before a number is taken: the next good call gives 12 and not 13.
    EXPECT_THROW(DalsiNepouziteCislo("FV", 1, q, "H023; delete from H016", "FAKTURA"), db::DbError);
    // The text made for the last table is no pass for a name beside it.
    EXPECT_EQ(DalsiNepouziteCislo("FV", 1, q, "H023", "FAKTURA"), 12);
    EXPECT_THROW(DalsiNepouziteCislo("FV", 1, q, "H023", "FAKTURA or 1 = 1"), db::DbError);
    // Even a trailing blank makes the name no plain name; it is not trimmed.
    EXPECT_THROW(DalsiNepouziteCislo("FV", 1, q, "H023 ", "FAKTURA"), db::DbError);
    EXPECT_EQ(DalsiNepouziteCislo("FP", 1, q, "H021", "FAKTURA"), 22);
    t.rollback();
}

TEST_F(CisRady, ReservationStandsOrFallsWithTheCallersTransaction)
{
    rada("FV", 1, 10, 999);
    {
        db::Transaction t(ins.datDb());
        db::Query q(t);
        EXPECT_EQ(DalsiCislo("FV", 1, true, q), 10);
        t.rollback();
    }
    // The reservation was written in the caller's transaction and vanished with it. A caller must
    // therefore save the document in the same transaction as its number, or 10 may be given again.
    EXPECT_TRUE(rezervace("FV").isEmpty());
}

// Two workstations reserving from one series at the same moment.
TEST_F(CisRady, ConcurrentReservationsNeverShareANumber)
{
    rada("FV", 1, 10, 999);
    struct Pripad {
        const char* nazev;
        bool prvniPotvrdi;
        // The first transaction holds its number for about 400 ms. A wait of 10000 outlasts that,
        // a wait of 150 runs out before it.
        int cekaniMs;
        std::optional<qint64> druhe;   // empty: the second gives up with a lock conflict
    };
    const std::vector<Pripad> pripady = {
        {"the first commits: the second gets the following number", true, 10000, 11},
        {"the first rolls back: the second gets its number", false, 10000, 10},
        {"the first holds too long: the second gives up", true, 150, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved(ins.datDb(), {"delete from H016"});
        // The waiting time is a setting shared by both sides, so it is set before the second
        // thread starts.
        NastavCekaniNaCislo(p.cekaniMs);
        db::Transaction ta(ins.datDb());
        db::Query qa(ta);
        // The first side now holds 10 uncommitted, and the second has to meet exactly this state.
        ASSERT_EQ(DalsiCislo("FV", 1, true, qa), 10);

        std::optional<qint64> druhe;
        bool konflikt = false;
        QString chyba;
        // The path is copied out beforehand, so the thread does not touch the fixture's database
        // object.
        const QString path = ins.dat.path();
        QThread* b = QThread::create([&] {
            try {
                // An attachment of its own makes the two transactions compete as those of two
                // workstations would.
                db::Database d;   // the other workstation's own attachment
                d.connect({}, path, testsupport::dbUser(), testsupport::dbPassword());
                db::Transaction tb(d);
                db::Query qb(tb);
                druhe = DalsiCislo("FV", 1, true, qb);
                tb.commit();
            } catch (const db::DbError& e) {
                // The exception must not leave the thread's function, so its kind and text are
                // carried out in variables that the test compares later.
                konflikt = e.isLockConflict();
                chyba = e.text();
            }
        });
        b->start();
        // Gives the second thread time to connect and run into the first one's reservation before
        // that is settled. With no pause the second might come too late to wait at all.
        QThread::msleep(400);
        if (p.prvniPotvrdi) ta.commit();
        else ta.rollback();
        // The variables captured by reference may be read only after the thread has ended, and it
        // must have ended before it is deleted.
        b->wait();
        delete b;
        EXPECT_EQ(druhe, p.druhe) << chyba.toStdString();
        if (!p.druhe) {
            EXPECT_TRUE(konflikt) << chyba.toStdString();
        }
        // Commit and a second number give 10 and 11; a rollback leaves only the 10 of the second
        // side; when the second gives up, only the 10 of the first remains.
        QStringList ocekavane;
        if (p.prvniPotvrdi) ocekavane << "10";
        if (p.druhe && *p.druhe != 10) ocekavane << QString::number(*p.druhe);
        if (p.druhe && *p.druhe == 10) ocekavane = {"10"};
        EXPECT_EQ(rezervace("FV"), ocekavane);
    }
    // The setting outlives this test, so the long wait is put back for the tests that follow.
    NastavCekaniNaCislo(10000);
}

TEST_F(CisRady, FreeNumberAfterDocumentsAlreadyWritten)
{
    struct Pripad {
        const char* nazev;
        bool vTransakci;
        ui::Answer odpoved;
        bool volajiciPotvrdi;
        qint64 ocekavane;
        QString aktPak;
        QStringList rezervacePak;
        bool otazka;
    };
    // The proposal is 5 and documents hold 5, 6, 7 and 9, so Yes leads to 8, the first gap, and
    // the series moves there. Without the caller's transaction no reservation is left; within it 8
    // replaces 4. When the caller abandons that transaction, the series is back at 5 and 4,
    // although the call returned 8. After No the caller receives 5, a number some document already
    // has.
    const std::vector<Pripad> pripady = {
        {"Yes: moved past 5,6,7 and every reservation gone", false, ui::Yes, true, 8, "8", {}, true},
        {"No: the proposal stays", false, ui::No, true, 5, "5", {"4"}, true},
        {"within the caller's transaction, committed", true, ui::Yes, true, 8, "8", {"8"}, true},
        {"within the caller's transaction, abandoned", true, ui::Yes, false, 8, "5", {"4"}, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SetUp();
        r.clear();
        proved(ins.datDb(), {"delete from H021", "insert into H021 (FAKTURA) values (5)", "insert into H021 (FAKTURA) values (6)",
                             "insert into H021 (FAKTURA) values (7)", "insert into H021 (FAKTURA) values (9)"});
        rada("FP", 1, 5, 999);
        vzato("FP", 1, {4});
        // The answer is laid ready before VolneCislo asks; the outcome of the case depends on it.
        r.answer(p.odpoved);
        db::Transaction t(ins.datDb());
        db::Query q(t);
        EXPECT_EQ(VolneCislo("FP", 1, p.vTransakci, q, "H021", "Faktura"), p.ocekavane);
        if (p.volajiciPotvrdi) t.commit();
        else t.rollback();
        EXPECT_EQ(r.texts(), QStringList{"Doklad s číslem 5 již existuje !\rChcete nastavit další volné číslo ?"});
        EXPECT_EQ(aktualni("FP"), p.aktPak);
        EXPECT_EQ(rezervace("FP"), p.rezervacePak);
    }

    // a proposal no document holds is given without a question
    SetUp();
    r.clear();
    rada("FP", 1, 10, 999);
    db::Transaction t(ins.datDb());
    db::Query q(t);
    EXPECT_EQ(VolneCislo("FP", 1, false, q, "H021", "Faktura"), 10);
    EXPECT_TRUE(r.messages().empty());

    // names that are no plain names never reach the statement
    EXPECT_EQ(VolneCislo("FP", 1, false, q, "H021 where 1=1 --", "Faktura"), 10);
    // Here a bad name does not throw, as it does in DalsiNepouziteCislo: the proposal 10 is still
    // returned, a message is shown and the failure is entered in H005.
    EXPECT_EQ(r.texts(), QStringList{"Nelze nastavit volné číslo dokladu"});
    EXPECT_EQ(hodnota(ins.datDb(), "select ZMENA from H005"), "H02.VolneCislo");
}

TEST_F(CisRady, CheckMovesCurrentNumbersPastWrittenDocuments)
{
    proved(ins.datDb(), {"delete from S021", "insert into S021 (DOKLAD) values (100)", "insert into S021 (DOKLAD) values (101)",
                         "insert into S021 (DOKLAD) values (102)", "delete from H023"});
    // Documents in S021 hold 100 to 102, so only SD has to move. PP and XD also stand at 100 and
    // must stay there, as the stock documents do not count for them.
    rada("SD", 1, 100, 999999);
    rada("FV", 1, 50, 999);
    rada("PP", 1, 100, 999);
    rada("XD", 1, 100, 999);

    KontrolaCisRad("FV");
    EXPECT_EQ(aktualni("SD"), "100") << "only the named types";
    EXPECT_TRUE(rezervace("SD").isEmpty());

    KontrolaCisRad("");
    // The numbers passed over are left reserved, while 103, the new current number, is not: it is
    // the next to be given.
    EXPECT_EQ(rezervace("SD"), (QStringList{"100", "101", "102"}));
    EXPECT_EQ(aktualni("SD"), "103");
    EXPECT_EQ(aktualni("FV"), "50") << "a free next number stays";
    EXPECT_TRUE(rezervace("FV").isEmpty());
    EXPECT_EQ(aktualni("PP"), "100");
    EXPECT_EQ(aktualni("XD"), "100");
    EXPECT_EQ(TextPanelu(6), "Kontrola číselných řad provedena ");
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(CisRady, CheckFailingHalfwayUndoesEverythingOfTheRun)
{
    proved(ins.datDb(), {"delete from H023", "insert into H023 (FAKTURA) values (50)", "DROP TABLE S025"});
    // The written document 50 would move FV to 51 and leave 50 reserved. Neither may remain once
    // RE fails, as the whole run is one unit.
    rada("FV", 1, 50, 999);
    rada("RE", 1, 1, 999);   // its document table is gone
    KontrolaCisRad("");
    EXPECT_EQ(r.texts(), QStringList{"Chyba při kontrole číselných řad !"});
    EXPECT_EQ(aktualni("FV"), "50");
    EXPECT_TRUE(rezervace("FV").isEmpty());
    // The entry in H005 survives although the changes to the series were undone, so it does not
    // share their fate.
    EXPECT_EQ(radky(ins.datDb(), "select TABULKA, ZMENA, POPISZMENY from H005"),
              QStringList{"H02|KontrolaCisRad|Chyba při kontrole číselných řad !"});
    EXPECT_EQ(TextPanelu(6), "Kontrola číselných řad provedena ");
}

TEST_F(CisRady, CheckLeavesASeriesPastItsMaximumAlone)
{
    proved(ins.datDb(), {"delete from S021", "insert into S021 (DOKLAD) values (998)", "insert into S021 (DOKLAD) values (999)",
                         "insert into S021 (DOKLAD) values (1000)"});
    // Documents hold 998 and 999, and the next number, 1000, lies past the maximum. The search
    // ends with the warning, and the current number is left where it was.
    rada("SD", 1, 998, 999);
    KontrolaCisRad("SD");
    EXPECT_EQ(r.texts(), QStringList{pozor + "SD-1"});
    EXPECT_EQ(aktualni("SD"), "998") << "no valid number to move to";
    EXPECT_EQ(rezervace("SD"), (QStringList{"998", "999"})) << "the numbers taken on the way are taken";
}
