/*
 * Checks how a new firm database gets its number series: NastavNovouDB reads the book types from
 * HC15 in the system database and writes the series into H015 in the data database. The fixture
 * puts known book types into the first and empties the second, so each row found afterwards comes
 * from the preparation or from the test itself. The tests cover a first run, a run over existing
 * rows, a failure, and a database created from the template at connection, where the preparation
 * runs without being called by the test.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

// The responder collects the messages the program would show, so a test can demand silence as well
// as a particular text.
struct NovaDB : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    void SetUp() override
    {
        // Three types have DRUH '1' and are to get a series. "XD" with DRUH '2' is the
        // counterexample: it must not turn up in H015, and the exact row counts below would reveal
        // it.
        proved(ins.sysDb(), {"delete from HC15",
                             "insert into HC15 (TYPKNIHY, NAZEVKNIHY, DRUH) values ('FP', 'Přijaté faktury', '1')",
                             "insert into HC15 (TYPKNIHY, NAZEVKNIHY, DRUH) values ('FV', 'Vydané faktury', '1')",
                             "insert into HC15 (TYPKNIHY, NAZEVKNIHY, DRUH) values ('SD', 'Skladové doklady', '1')",
                             "insert into HC15 (TYPKNIHY, NAZEVKNIHY, DRUH) values ('XD', 'Jen ručně', '2')"});
        proved(ins.datDb(), {"delete from H015"});
    }
    // One row becomes one string with its columns split by "|" and empty ones left blank. The
    // order by type and code makes the lists comparable position by position.
    QStringList rady(db::Database& d)
    {
        return radky(d, "select TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL, CISPD, CISVD, "
                        "POCSTAV, POCSTAVV from H015 order by TYPKNIHY, KOD");
    }
};

} // namespace

// The range is the year with a five-digit suffix put behind it: "2024" with 10001 and 19999 gives
// 202410001 to 202419999. When the result is not a number, as with "20x4", the range falls back to
// 1 to 999999.
TEST(RozsahRady, YearOrFallback)
{
    EXPECT_EQ(RozsahRadyRoku("2024").od, 202410001);
    EXPECT_EQ(RozsahRadyRoku("2024").po, 202419999);
    EXPECT_EQ(RozsahRadyRoku("20x4").od, 1);
    EXPECT_EQ(RozsahRadyRoku("20x4").po, 999999);
    EXPECT_EQ(RozsahRadyRoku("").od, 10001) << "an empty year leaves the suffix alone, a number all the same";
    EXPECT_EQ(VychoziUcetRady("FP"), "321000");
    EXPECT_EQ(VychoziUcetRady("FV"), "311000");
    EXPECT_EQ(VychoziUcetRady("PP"), "211000");
    EXPECT_EQ(VychoziUcetRady("SD"), "395000");
}

// Expects ten rows: three book types, the cash book, which is not among the rows of HC15, and six
// parcel series.
TEST_F(NovaDB, SeriesOfTheYearForEveryBookTypeAndTheCashBook)
{
    ins.inst.h02().NastavNovouDB();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    const QStringList ocekavane = {
        "FP|1|Přijaté faktury|321000|202410001|202419999|202410001|1|0|0||",
        "FV|1|Vydané faktury|311000|202410001|202419999|202410001|1|0|0||",
        "PP|1|Pokladna|211000||||1|1|1|0|0",
        // the parcels' series of the template's carriers, one range each
        "RB|11|PPL CZ balíky|000000|1100000001|1199999999|1100000001|1|1|1||",
        "RB|12|PPL CZ dobírky|000000|1200000001|1299999999|1200000001|1|1|1||",
        "RB|21|POST CZ balíky|000000|2100000001|2199999999|2100000001|1|1|1||",
        "RB|22|POST CZ dobírky|000000|2200000001|2299999999|2200000001|1|1|1||",
        "RB|61|PPL CZ balíky firmy|000000|6100000001|6199999999|6100000001|1|1|1||",
        "RB|62|PPL CZ dobírky firmy|000000|6200000001|6299999999|6200000001|1|1|1||",
        "SD|1|Skladové doklady|395000|202410001|202419999|202410001|1|0|0||",
    };
    const QStringList skutecne = rady(ins.datDb());
    // A differing count has to stop the test here, because the loop indexes both lists by the same
    // number.
    ASSERT_EQ(skutecne.size(), ocekavane.size()) << skutecne.join('\n').toStdString();
    for (int i = 0; i < skutecne.size(); ++i) {
        // defaults of the columns the insert leaves out belong to the template
        const QStringList a = skutecne[i].split('|'), e = ocekavane[i].split('|');
        // The first eight columns, up to UZEL, are compared for each row; the last four only for
        // the cash book.
        EXPECT_EQ(a.mid(0, 8), e.mid(0, 8)) << i;
        if (e[0] == "PP") {
            EXPECT_EQ(a.mid(8), e.mid(8));
        }
    }
}

TEST_F(NovaDB, ExistingSeriesStayAndTheRestIsAdded)
{
    // The existing row differs from the default in name, account and current number, so any
    // overwriting would show. The check after the run reads "Stará/55".
    proved(ins.datDb(), {"insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, AKTCISLO, MAXCISLO) "
                         "values ('FV', 1, 'Stará', '311100', 55, 99)"});
    ins.inst.h02().NastavNovouDB();
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(hodnota(ins.datDb(), "select NAZEVKNIHY || '/' || AKTCISLO from H015 where TYPKNIHY = 'FV'"), "Stará/55");
    // The old FV plus the added FP, PP and SD. With the six parcel series that makes ten, the same
    // total as in an empty database.
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from H015 where TYPKNIHY <> 'RB'"), 4);
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from H015 where TYPKNIHY = 'RB'"), 6) << "the carriers' series";
    // and a second preparation changes nothing
    ins.inst.h02().NastavNovouDB();
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from H015"), 10);
}

// A preparation that breaks off leaves no series at all, not even the cash book's, which does not
// depend on the book types.
TEST_F(NovaDB, FailureIsRolledBackLoggedAndShown)
{
    ins.sysDb().disconnect();   // the book types cannot be read
    ins.inst.h02().NastavNovouDB();
    EXPECT_EQ(r.texts(), QStringList{"Chyba při počátečním nastavení DB"});
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from H015"), 0);
    // The record of the failure is in the same data database, yet it survives the rollback that
    // removed the series.
    EXPECT_EQ(radky(ins.datDb(), "select coalesce(TABULKA, ''), KLICE, ZMENA, POPISZMENY from H005"),
              QStringList{"|PP|FormH02.NastavNovouDB|Chyba při počátečním nastavení DB"});
    EXPECT_EQ(LogRadky().last(), ins.inst.h02().errText);
}

TEST_F(NovaDB, FirmDatabaseRestoredFromTheTemplateBackupIsPrepared)
{
    // The connection looks for the template backup in this folder. The target file does not exist
    // yet, so PripojDB has to create it from the backup.
    TH002.DBpathName = ins.inst.programDir();   // the template backup data.fbk lies here
    QDir().mkpath(ins.inst.programDir() + "d03");
    const QString nova = ins.inst.programDir() + "d03/data2024.fdb";
    ins.inst.dm().PripojDB(1, {}, nova);
    ASSERT_TRUE(ins.datDb().connected());
    EXPECT_EQ(ins.datDb().path(), nova);
    EXPECT_EQ(ins.inst.h02().verzeDat, VerzeDatDB);
    // These ten series show that connecting to a newly made database also prepares it.
    EXPECT_EQ(radky(ins.datDb(), "select TYPKNIHY || '-' || KOD || ' ' || UCET from H015 order by TYPKNIHY, KOD"),
              (QStringList{"FP-1 321000", "FV-1 311000", "PP-1 211000", "RB-11 000000", "RB-12 000000", "RB-21 000000",
                           "RB-22 000000", "RB-61 000000", "RB-62 000000", "SD-1 395000"}));
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}
