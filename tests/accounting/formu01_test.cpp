// Accounting parameters (U001) and the workstation's accounting settings (U002).
#include "accounting/formu01.h"
#include "shared/records/tu001.h"
#include "platform/db/dberror.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"

namespace {

// Checks that NactiU001 and NactiU002 create a missing settings row with its defaults, then load
// it into the global records TU001 and TU002. Those records outlive a single test, so the fixture
// clears them before each one. The tests steer the loader through the global TH002, change rows
// directly with SQL and load again to see what arrives in the records.
struct UcetnictviTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TU001 = TU001Rec{};
        TU002 = TU002Rec{};
    }
};

} // namespace

TEST_F(UcetnictviTest, NewRowAndTheConversionsOfTheLoad)
{
    TFormU01 f;
    ASSERT_TRUE(f.NactiU001(true));
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(cislo("select count(*) from U001"), 1);
    // A reference, so the reloads further down show through u; a copy would keep the values of the
    // first load.
    const TU001Rec& u = TU001;
    EXPECT_EQ(u.Rok, 2024);
    EXPECT_EQ(u.Mes, 1);
    // The period is year * 100 + month: 2024 and 1 give 202401, and MES = 7 below gives 202407.
    EXPECT_EQ(u.Obdobi, 202401);
    EXPECT_EQ(u.PomUcet.str(), QStringLiteral("395000"));
    EXPECT_EQ(u.FPFUhr.str(), QStringLiteral("P"));
    EXPECT_EQ(u.VyslNazev3.str(), QStringLiteral("Mimořádný"));
    EXPECT_EQ(u.UpomTextPrvni.str(), QStringLiteral("První upomínka"));
    EXPECT_EQ(u.DPH_Koef, Currency::fromInt(100));
    EXPECT_EQ(u.SRezieZakR1, 901);
    EXPECT_EQ(u.MRezieZakV2, 999999);
    EXPECT_EQ(u.FPZakZaok, 0);
    EXPECT_EQ(u.FVExportXML, 0);          // the column default
    EXPECT_TRUE(u.OsobaIdent.isEmpty());
    EXPECT_TRUE(u.PRCestaZn.str().endsWith(QStringLiteral("prace/")));
    EXPECT_TRUE(u.Zast_DatNar.isEmpty());
    EXPECT_TRUE(u.Upominka1.isEmpty());

    // Conversions of the loader: job orders read as text, the birth date as text.
    proved("update U001 set FPZakZaok = 'A12', FVZakZaok = ' 42 ', Zast_DatNar = '1970-05-03', MES = 7");
    ASSERT_TRUE(f.NactiU001(true));
    // Text that is no number loads as 0 and does not fail the load, while ' 42 ' loads as 42
    // despite its spaces.
    EXPECT_EQ(u.FPZakZaok, 0);
    EXPECT_EQ(u.FVZakZaok, 42);
    EXPECT_EQ(u.Zast_DatNar.str(), QStringLiteral("03.05.1970"));
    EXPECT_EQ(u.Obdobi, 202407);
    EXPECT_EQ(cislo("select count(*) from U001"), 1);

    // Without reopening the record stays as loaded.
    proved("update U001 set MES = 8");
    // With false the call still succeeds, but the period stays 202407 although the row now holds
    // month 8.
    ASSERT_TRUE(f.NactiU001(false));
    EXPECT_EQ(u.Obdobi, 202407);
}

TEST_F(UcetnictviTest, NewRowFollowsTheFirm)
{
    const struct {
        const char* rok;
        bool ju;            // single-entry books
        const char* typOrg;
        // A year that is not a number, "nic" below, falls back to 2007.
        int ocekRok;
        int uctPoZap;       // FPUctPoZap, FVUctPoZap and PKUctPoZap
        const char* pkZapisPol;
        int sazbaDP;
        // Follows typOrg alone in these cases: "2" gives 105 and "1" gives 129, whatever the year.
        int korRoz;
    } cases[] = {
        // the income-tax rate of the act: 21 % from 2024, 19 % before
        {"2024", false, "2", 2024, 1, "0", 21, 105},
        {"2024", false, "1", 2024, 1, "0", 21, 129},
        {"2023", false, "2", 2023, 1, "0", 19, 105},
        {"nic", true, "1", 2007, 0, "2", 15, 129},
    };
    TFormU01 f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rok + std::string(c.ju ? " JU " : " PU ") + c.typOrg);
        TH002.Rok = c.rok;
        TH002.JU = c.ju;
        TH002.TypOrg = c.typOrg;
        ASSERT_TRUE(f.NactiU001(true));
        EXPECT_EQ(TU001.Rok, c.ocekRok);
        EXPECT_EQ(TU001.FPUctPoZap, c.uctPoZap);
        EXPECT_EQ(TU001.FVUctPoZap, c.uctPoZap);
        EXPECT_EQ(TU001.PKUctPoZap, c.uctPoZap);
        EXPECT_EQ(TU001.PKZapisPol.str(), QLatin1String(c.pkZapisPol));
        EXPECT_EQ(TU001.SazbaDP, Currency::fromInt(c.sazbaDP));
        EXPECT_EQ(TU001.UcVykKorRoz, c.korRoz);
        // The defaults are set only when the row is created, so a row left here would carry this
        // case's values into the next.
        proved("delete from U001");
    }
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(UcetnictviTest, EachWorkstationGetsItsOwnRow)
{
    TFormU01 f;
    // The workstation number picks the row; it is stored in the key column CU.
    TH002.LanCisloPC = 3;
    ASSERT_TRUE(f.NactiU002(true));
    TH002.LanCisloPC = 4;
    ASSERT_TRUE(f.NactiU002(true));
    EXPECT_EQ(cislo("select count(*) from U002"), 2);

    TH002.LanCisloPC = 3;
    ASSERT_TRUE(f.NactiU002(true));
    // Coming back to workstation 3 finds its row and adds none.
    EXPECT_EQ(cislo("select count(*) from U002"), 2);
    const TU002Rec& u = TU002;
    EXPECT_EQ(u.FVTiskFa, 1);
    EXPECT_EQ(u.FPKniha, 0);              // null in a new row
    EXPECT_EQ(u.Web_Prohlizec, 0);
    EXPECT_EQ(u.EET_ZapisPH, 1);          // column default: off
    EXPECT_FALSE(u.EET_DatumOd.isValid());
    proved("update U002 set EET_DatumOd = '2017-03-01', EET_IDpokl = 'POKL-1' where CU = 3");
    ASSERT_TRUE(f.NactiU002(true));
    EXPECT_EQ(u.EET_DatumOd, QDate(2017, 3, 1));
    EXPECT_EQ(u.EET_IDpokl, QStringLiteral("POKL-1"));
    TH002.LanCisloPC = 4;
    ASSERT_TRUE(f.NactiU002(true));
    // TU002 still held the date of workstation 3, so a null column must clear the field, not leave
    // it alone.
    EXPECT_FALSE(u.EET_DatumOd.isValid());
    // One row per workstation.
    EXPECT_THROW(proved("insert into U002 (CU) values (3)"), db::DbError);
    EXPECT_TRUE(zpravy().isEmpty());
}
