/*
 * Exercises opening a firm's year database through NastavData on a test installation. The fixture
 * runs the start-up as far as the login; its tests add a firm row to H003 in the system database,
 * call NastavData and compare the global TH002, the database connections and the recorded
 * messages. A refused opening shows up as a pending request to end the program, so the tests ask
 * AplikaceKonci. One test without the fixture checks the VAT rates and the database path as plain
 * functions.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "payroll/tm001.h"
#include "production/tv001.h"
#include "assets/ti001.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "shell/modulovyformy.h"
#include "shared/context/th002.h"
#include "support/instalace.h"
#include "support/prostredi.h"

using testsupport::ZkusebniInstalace;
using testsupport::pocet;

namespace {

struct NastavDataTest : ::testing::Test {
    ZkusebniInstalace inst;
    ui::Responder r;
    void SetUp() override
    {
        inst.h02().H02_Init();   // settings, log, system database; stops at the login
        // A request to end left over from the start-up would be taken for a failed NastavData,
        // since the tests judge the opening by AplikaceKonci.
        ZrusPozadavekKonce();
        // Start-up messages must go too, because a test below expects no message at all from the
        // opening.
        r.clear();
        TH002.CU = 0;
        TH002.Kod = 0;
        VytvorModuloveFormy(&inst.h02());
    }
    // The rates 1, 2 and 3 are recognisable on purpose: a test can tell which of them the opening
    // replaced. Without cesta the row names no database, and the path is built from the firm
    // number and the year.
    void firma(int cislo, const QString& nazev, const QString& rok, const QVariant& cesta = {})
    {
        testsupport::proved(inst.dm().pFIBDBSys,
                            "insert into H003 (CisloFirmy, Nazev, Rok, DPH1, DPH2, DPH3, JU, DataDBName) "
                            "values (:P1, :P2, :P3, 1, 2, 3, 'N', :P4)",
                            {cislo, nazev, rok, cesta});
    }
};

} // namespace

TEST_F(NastavDataTest, CurrentYearOfAFirmIsCreatedFromTheTemplateAndPrepared)
{
    firma(7, "Sedmá s.r.o.", "2024");
    inst.h02().NastavData(7, "");
    ASSERT_FALSE(AplikaceKonci()) << r.texts().join("|").toStdString();
    const QString file = inst.dataDir() + "d07/data2024.fdb";
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(TH002.DataDBName, file);
    EXPECT_TRUE(inst.dm().pFIBDBData.connected());
    EXPECT_EQ(TH002.CisloFirmy, 7);
    EXPECT_EQ(TH002.Rok.str(), "2024");
    // The row's 1 and 2 give way to the rates of the year, while its 3 stays.
    EXPECT_FLOAT_EQ(TH002.DPH1, 12);   // from 2024 one reduced rate
    EXPECT_FLOAT_EQ(TH002.DPH2, 21);
    EXPECT_FLOAT_EQ(TH002.DPH3, 3);    // the firm's own value
    EXPECT_EQ(inst.h01().windowTitle(), QStringLiteral("Korvantis - Sedmá s.r.o. - Rok: 2024"));
    EXPECT_EQ(TextPanelu(2), file + QStringLiteral(" (D%1/S%2)").arg(VerzeDatDB).arg(VerzeSysDB));
    // the number series were filled from the book types, one per type, and the
    // template's carriers got the series of their parcels
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from H015 where KOD = 1"), pocet(inst.dm().pFIBDBSys, "select count(*) from HC15"));
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from H015 where KOD <> 1"), 6);
    // Together with the count above, this shows that the six rows with another KOD are exactly
    // these RB rows.
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from H015 where TYPKNIHY = 'RB' and KOD in (11, 12, 21, 22, 61, 62)"), 6);
    // The range is the year times 10000 plus 1 to 9999, and the current number starts at its lower
    // end.
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from H015 where MINCISLO = 20240001 and MAXCISLO = 20249999 "
                                          "and AKTCISLO = 20240001 and KOD = 1"),
              pocet(inst.dm().pFIBDBSys, "select count(*) from HC15"));
    // every module's parameter row exists, the payroll's, the production's and
    // the assets' from their first use
    EXPECT_EQ(TM001.Rok, 2024);
    EXPECT_EQ(TV001.Zak_Kniha, 1);
    EXPECT_EQ(TI001.Rok, 2024);
    EXPECT_EQ(TD001.ROK, 2024);
    for (const char* t : {"U001", "S001", "V001", "M001", "I001", "D001", "K001"})
        EXPECT_EQ(pocet(inst.dm().pFIBDBData, QString("select count(*) from ") + t), 1) << t;
    EXPECT_EQ(pocet(inst.dm().pFIBDBData, "select count(*) from U002 where CU = 1"), 1);
    EXPECT_TRUE(r.messages().empty()) << r.texts().join("|").toStdString();
    // the entry date lies in the stock year
    EXPECT_GE(TH002.DatumZapis, TS001.Datum0101);
    // The stock year is fixed at 2024, so an entry date simply taken from the clock would fail
    // here in later years.
    EXPECT_LE(TH002.DatumZapis, TS001.Datum3112);
}

TEST_F(NastavDataTest, EarlierYearOpensWithTheNextYearConnected)
{
    firma(7, "Sedmá", "2024");
    inst.h02().NastavData(7, "2022");
    ASSERT_FALSE(AplikaceKonci());
    EXPECT_EQ(TH002.Rok.str(), "2022");
    EXPECT_EQ(inst.dm().pFIBDBData.path(), inst.dataDir() + "d07/data2022.fdb");
    EXPECT_EQ(inst.dm().DBDalsiRok.path(), inst.dataDir() + "d07/data2023.fdb");
    EXPECT_TRUE(inst.dm().DBDalsiRok.connected());
    // The rates follow the opened year 2022, not the 2024 in the firm's row.
    EXPECT_FLOAT_EQ(TH002.DPH1, 15);
    EXPECT_FLOAT_EQ(TH002.DPH2, 21);
    // the year equal to the current one counts as no year
    inst.h02().NastavData(7, "2022");
    // Asking again for the open year must not fall back to the firm's 2024.
    EXPECT_EQ(TH002.Rok.str(), "2022");
}

TEST(VatRatesOfAYear, AsTheFirmOpeningSetsThem)
{
    struct Case { int year; float reduced, basic; };
    // Neighbouring years such as 2007 and 2008, or 2023 and 2024, pin the years in which a rate
    // changes. Year 0 gets the oldest rates.
    for (const Case& c : {Case{2007, 5, 19}, Case{2008, 9, 19}, Case{2010, 10, 20}, Case{2012, 14, 20},
                          Case{2013, 15, 21}, Case{2023, 15, 21}, Case{2024, 12, 21}, Case{0, 5, 19}}) {
        float a = 0, b = 0;
        SazbyDphRoku(c.year, a, b);
        EXPECT_FLOAT_EQ(a, c.reduced) << c.year;
        EXPECT_FLOAT_EQ(b, c.basic) << c.year;
    }
    // The firm number is padded to at least two digits: 7 gives d07, 123 stays d123.
    EXPECT_EQ(CestaDatabazeFirmy("/db/", 123, QLatin1Char('/'), "2024"), "/db/d123/data2024.fdb");
    EXPECT_EQ(CestaDatabazeFirmy("D:\\db\\", 7, QLatin1Char('\\'), "2024"), "D:\\db\\d07\\data2024.fdb");
}

TEST_F(NastavDataTest, ExplicitPathAndMissingFirm)
{
    QDir().mkpath(inst.dataDir() + "jinde");
    firma(3, "Trojka", "2024", inst.dataDir() + "jinde/firma3.fdb");
    inst.h02().NastavData(3, "2023");
    ASSERT_FALSE(AplikaceKonci());
    EXPECT_EQ(TH002.DataDBName, inst.dataDir() + "jinde/firma3.fdb");   // an explicit path ignores the year
    EXPECT_TRUE(inst.dm().pFIBDBData.connected());
    // a firm without a row keeps the previous firm's values
    inst.h02().NastavData(9, "");
    // H003 has no row for firm 9, so TH002 still describes firm 3.
    EXPECT_EQ(TH002.CisloFirmy, 3);
    EXPECT_EQ(TH002.Nazev.str(), "Trojka");
}

TEST_F(NastavDataTest, FirmFolderThatCannotBeMadeEndsTheProgram)
{
    firma(5, "Pětka", "2024");
    // A plain file occupying the name d05 makes creating the folder fail.
    QFile blok(inst.dataDir() + "d05");
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    inst.h02().NastavData(5, "");
    EXPECT_TRUE(AplikaceKonci());
    ASSERT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages().back().text, "Nelze založit adresář:\r" + inst.dataDir() + "d05");
}
