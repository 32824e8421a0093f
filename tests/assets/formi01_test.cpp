// Fixed-asset (I001) and small-asset (D001) parameters.
#include "assets/formi01.h"
#include "assets/ti001.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"
#include "shared/context/globaly.h"
#include "shared/records/tu001.h"
#include <QScopeGuard>

namespace {
// Fixture for the asset parameter tests, run on the firm database that FirmaTest prepares. TI001
// and TD001 are globals that outlive a test, so they are reset before each one.
struct MajetekTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // Reset after the base set-up, so that the values a test reads come from its own loads and
        // not from an earlier test.
        TI001 = TI001Rec{};
        TD001 = TD001Rec{};
    }
};
} // namespace

TEST_F(MajetekTest, EmptyTablesGetTheDefaultRowsAndTheNextLoadReadsThemBack)
{
    TFormI01 f;
    ASSERT_TRUE(f.NactiI001(true));
    ASSERT_TRUE(f.NactiD001(true));
    EXPECT_TRUE(zpravy().isEmpty());
    // The load also stores the default row, so the table holds exactly one row afterwards.
    EXPECT_EQ(cislo("select count(*) from I001"), 1);
    EXPECT_EQ(cislo("select count(*) from D001"), 1);

    EXPECT_EQ(TI001.Mes, 1);
    EXPECT_EQ(TI001.Rok, 2024);
    // Obdobi is the year times 100 plus the month: 2024 * 100 + 1 = 202401.
    EXPECT_EQ(TI001.Obdobi, 202401);
    EXPECT_EQ(TI001.KnihaDok, 1);
    EXPECT_EQ(TI001.KnihaInv, 2);
    EXPECT_FALSE(TI001.EditDokl);
    EXPECT_TRUE(TI001.VystupUcta);
    EXPECT_EQ(TI001.DatumZauct, 0);
    EXPECT_EQ(TI001.ZpusDOdp, "R");
    EXPECT_EQ(TI001.ZpusUOdp, "1");
    EXPECT_FALSE(TI001.VypOdpisy);
    EXPECT_EQ(TI001.PosledniMes, 12);

    EXPECT_EQ(TD001.MES, 1);
    EXPECT_EQ(TD001.ROK, 2024);
    EXPECT_EQ(TD001.Obdobi, 202401);
    EXPECT_TRUE(TD001.UCTOVAT);
    EXPECT_EQ(TD001.KNIHADOK, 1);
    EXPECT_EQ(TD001.KNIHAINV, 2);
    EXPECT_EQ(TD001.SEZNAM, "1");
    EXPECT_EQ(TD001.ZAPISSTRED, 1);
    EXPECT_EQ(TD001.ZAPISANAL + TD001.ZAPISVYKON + TD001.ZAPISZAK, 0);

    // Each value set here differs from its default, so a load that wrote the defaults again would
    // show. The flags are stored as 'A' and 'N' and read back as booleans.
    proved("update I001 set ZpusDOdp = 'Z', VystupUcta = 'N', EditDokl = 'A', Mes = 11,"
           " IK_Jmeno1 = 'Ing. Šťastná'");
    proved("update D001 set Uctovat = 'N', KnihaInv = 0, Seznam = '3', Mes = 13");
    ASSERT_TRUE(f.NactiI001(true));
    ASSERT_TRUE(f.NactiD001(true));
    EXPECT_EQ(cislo("select count(*) from I001"), 1);
    EXPECT_EQ(TI001.ZpusDOdp, "Z");
    EXPECT_FALSE(TI001.VystupUcta);
    EXPECT_TRUE(TI001.EditDokl);
    EXPECT_EQ(TI001.Obdobi, 202411);
    EXPECT_EQ(f.DatI001.text("IK_JMENO1"), QStringLiteral("Ing. Šťastná"));
    EXPECT_FALSE(TD001.UCTOVAT);
    // A stored zero is kept; the default 2 belongs to a new row only.
    EXPECT_EQ(TD001.KNIHAINV, 0);
    EXPECT_EQ(TD001.SEZNAM, "3");
    // Month 13 passes through unchanged: 2024 * 100 + 13 = 202413.
    EXPECT_EQ(TD001.Obdobi, 202413);
}

TEST_F(MajetekTest, RowsOfAnotherYearMoveToTheFirmsYear)
{
    TFormI01 f;
    ASSERT_TRUE(f.NactiI001(true));
    ASSERT_TRUE(f.NactiD001(true));
    // The null books must be filled in along with the year change, while month 7 and the chosen
    // 'Z' must survive it.
    proved("update I001 set Rok = 2023, Mes = 7, KnihaDok = null, KnihaInv = null, ZpusDOdp = 'Z'");
    proved("update D001 set Rok = 2023, Mes = 5, KnihaDok = null");

    ASSERT_TRUE(f.NactiI001(true));
    ASSERT_TRUE(f.NactiD001(true));
    EXPECT_EQ(TI001.Obdobi, 202407);
    EXPECT_EQ(TI001.KnihaDok, 1);
    EXPECT_EQ(TI001.KnihaInv, 2);
    EXPECT_EQ(TI001.ZpusDOdp, "Z");
    // Querying the table shows that the move was written to the database and not just to TI001.
    EXPECT_EQ(cislo("select count(*) from I001 where Rok = 2024 and Mes = 7 and KnihaDok = 1 and KnihaInv = 2"), 1);
    // the small assets move only their year
    EXPECT_EQ(TD001.Obdobi, 202405);
    // The null book reads as 0 in the record and stays null in the table, unlike the books of
    // I001.
    EXPECT_EQ(TD001.KNIHADOK, 0);
    EXPECT_EQ(cislo("select count(*) from D001 where Rok = 2024 and Mes = 5 and KnihaDok is null"), 1);

    // a firm year that is no number
    TH002.Rok = "";
    ASSERT_TRUE(f.NactiI001(true));
    // The year falls back to 2007 and the month stays 7, with no message shown.
    EXPECT_EQ(TI001.Rok, 2007);
    EXPECT_EQ(TI001.Mes, 7);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(MajetekTest, ReloadWithoutReopeningCopiesTheHeldRow)
{
    TFormI01 f;
    ASSERT_TRUE(f.NactiI001(true));
    // This changes only the database and the next line only the row held in DatI001, so the two
    // loads below can be told apart.
    proved("update I001 set DatumZauct = 1");
    f.DatI001.set("KNIHADOK", 5);
    ASSERT_TRUE(f.NactiI001(false));
    EXPECT_EQ(TI001.DatumZauct, 0);
    EXPECT_EQ(TI001.KnihaDok, 5);
    // Reopening reads the stored row again: DatumZauct becomes 1 and the unsaved 5 gives way to
    // the stored 1.
    ASSERT_TRUE(f.NactiI001(true));
    EXPECT_EQ(TI001.DatumZauct, 1);
    EXPECT_EQ(TI001.KnihaDok, 1);
}

// The asset year ends with the accounting year: a firm whose accounting year
// runs longer keeps its periods in the accounting period list.
TEST_F(MajetekTest, TheLastMonthOfTheYearComesFromTheAccountingPeriodList)
{
    TFormI01 f;
    // an older firm database, which has no period list yet
    proved("drop table UC31");
    ASSERT_TRUE(f.NactiI001(true));
    EXPECT_EQ(TI001.PosledniMes, 12) << "no period list";

    proved("create table UC31 (OBDOBIUC integer not null primary key, OBDOBI integer)");
    ASSERT_TRUE(f.NactiI001(true));
    EXPECT_EQ(TI001.PosledniMes, 12) << "an empty period list";

    // the accounting year 2020, running to March 2021
    const int16_t puvodni = TU001.Rok;
    // TU001 is shared between tests, and a failed ASSERT leaves the function early, so a guard
    // restores the year.
    const auto vrat = qScopeGuard([puvodni] { TU001.Rok = puvodni; });
    TU001.Rok = 2020;
    const int rok = 2020;
    // periods of another year do not count
    proved(QStringLiteral("insert into UC31 (OBDOBIUC, OBDOBI) values (%1, %2)").arg((rok - 1) * 100 + 14).arg(rok * 100 + 2));
    // The row just inserted is 201914 with calendar month 202002. Its accounting year is 2019, so
    // matching on the calendar column would wrongly count it for 2020.
    ASSERT_TRUE(f.NactiI001(true));
    EXPECT_EQ(TI001.PosledniMes, 12);
    for (int m = 1; m <= 15; ++m) {
        // Months past 12 fall in the next calendar year: m = 15 gives period 202015 with calendar
        // month 202103.
        const int kalendarni = m <= 12 ? rok * 100 + m : (rok + 1) * 100 + m - 12;
        proved(QStringLiteral("insert into UC31 (OBDOBIUC, OBDOBI) values (%1, %2)").arg(rok * 100 + m).arg(kalendarni));
    }
    // The last month is worked out again even when the I001 row is not reopened.
    ASSERT_TRUE(f.NactiI001(false));
    EXPECT_EQ(TI001.PosledniMes, 15);
    EXPECT_TRUE(zpravy().isEmpty());
}
