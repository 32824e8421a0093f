// Payroll parameters (M001) and the workstation's payroll settings (M002).
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/text/dates.h"
#include "shared/firmatest.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "support/castky.h"

namespace {

struct MzdyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
    }
};

using testsupport::kc;

} // namespace

TEST_F(MzdyTest, EmptyTableGetsTheDefaultRowAndTheNextLoadReadsTheRowBack)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_EQ(cislo("select count(*) from M001"), 1);
    EXPECT_TRUE(zpravy().isEmpty());

    // period and derived values
    EXPECT_EQ(TM001.Mes, 1);
    EXPECT_EQ(TM001.Rok, 2024);
    EXPECT_EQ(TM001.ObdobiMzdy, 202401);
    EXPECT_EQ(TM001.ObdobiArchivu, 202401);
    EXPECT_EQ(TM001.PrumB, 1);
    // the employee's sickness insurance of 2024: 0.6 + 6.5
    EXPECT_EQ(TM001.SazbaSocZam, kc("7.1"));
    EXPECT_EQ(TM001.SazbaSocFir, kc("24.8"));
    EXPECT_EQ(TM001.SZD1A, kc("3.5"));
    // the firm's data of the filings
    EXPECT_EQ(TM001.NAM, QStringLiteral("Stavební huť Žďár s.r.o."));
    EXPECT_EQ(TM001.STR, QStringLiteral("Dlouhá"));
    EXPECT_EQ(TM001.NUM, QStringLiteral("12"));
    EXPECT_EQ(TM001.CIT, QStringLiteral("Žďár nad Sázavou"));
    EXPECT_EQ(TM001.PNU, QStringLiteral("59101"));
    for (const QString* vs : {&TM001.VS3, &TM001.VS4, &TM001.VS5, &TM001.VS6}) EXPECT_EQ(*vs, "12345678");
    EXPECT_TRUE(TM001.VS1.isEmpty());
    // a sample of every kind of default
    EXPECT_EQ(TM001.uctoinstal, "1");
    EXPECT_EQ(TM001.VypVyk, "N");
    EXPECT_EQ(TM001.SpravceMzdy, 0);
    EXPECT_EQ(TM001.KnihaCisOsob, 0);
    EXPECT_EQ(TM001.ZpusVyr, 0);
    EXPECT_EQ(TM001.NahrProc, 100);
    EXPECT_EQ(TM001.PracDen, kc("8"));
    EXPECT_EQ(TM001.ZP1, kc("4.5"));
    EXPECT_EQ(TM001.SZN2, kc("2.1"));
    EXPECT_EQ(TM001.MaxDenSaz, kc("270"));
    EXPECT_EQ(TM001.CUctu1, "21012-7927861");
    EXPECT_EQ(TM001.KS1, "7618");
    EXPECT_EQ(TM001.UcetMzdy, "521000");
    EXPECT_EQ(TM001.ucet5s, "366500");
    EXPECT_EQ(TM001.UcetDohody, "000000");
    EXPECT_EQ(TM001.Uz10Pr, "A");
    EXPECT_EQ(TM001.Prum3, "N");
    EXPECT_EQ(TM001.EVLpocZnaku, 4);
    EXPECT_EQ(TM001.TextP2, QStringLiteral("So+Ne"));
    EXPECT_EQ(TM001.TextP9, QStringLiteral("Mimořádný příplatek"));
    EXPECT_EQ(TM001.Pripl1Proc, 25);
    EXPECT_EQ(TM001.Pripl3Proc, 100);
    EXPECT_TRUE(TM001.EVLpouceni.isEmpty());

    // Another workstation changes the row; the next load takes it, the firm's
    // data do not overwrite an existing row.
    proved("update M001 set ZpusVyr = 6, SpravceMzdy = 1, VypVyk = 'A', KnihaCisOsob = 3, Mes = 7,"
           " SZN2 = 2.3, EVLpouceni = 'Souhlasím se zasíláním výplatních lístků.'");
    TH002.Ulice = QStringLiteral("Krátká 1");
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_EQ(cislo("select count(*) from M001"), 1);
    EXPECT_EQ(TM001.ZpusVyr, 6);
    EXPECT_EQ(TM001.SpravceMzdy, 1);
    EXPECT_EQ(TM001.VypVyk, "A");
    EXPECT_EQ(TM001.KnihaCisOsob, 3);
    EXPECT_EQ(TM001.ObdobiMzdy, 202407);
    // the rate stored for July 2024 is not the law's: 2.1 is written back
    EXPECT_EQ(TM001.SazbaSocFir, kc("24.8"));
    EXPECT_EQ(cislo("select cast(SZN2 * 10 as integer) from M001"), 21);
    EXPECT_EQ(TM001.STR, QStringLiteral("Dlouhá"));
    EXPECT_EQ(TM001.EVLpouceni, QStringLiteral("Souhlasím se zasíláním výplatních lístků."));
}

TEST_F(MzdyTest, DefaultsFollowTheFirm)
{
    const struct {
        const char* rok;
        QString ulice;
        const char* typOrg;
        int ocekRok;
        QString str, num;
        QString textP2, textP7;
        int pripl2, pripl4, pripl5;
    } cases[] = {
        {"2024", QStringLiteral("Náměstí"), "1", 2024, QStringLiteral("Náměstí"), QString(), "So+Ne",
         QStringLiteral("Jiné příplatky 1"), 10, 10, 10},
        {"abc", QStringLiteral("  Na Příkopě 3/12 "), "", 2019, "Na", QStringLiteral("Příkopě 3/12"), "So+Ne",
         QStringLiteral("Jiné příplatky 1"), 10, 10, 10},
        // an organisation type from "2" on pays two overtime rates
        {"2023", QStringLiteral("Dlouhá 12"), "2", 2023, QStringLiteral("Dlouhá"), "12", QStringLiteral("Přesčasy"),
         QStringLiteral("Dělená směna"), 50, 20, 25},
        // a house number longer than its column is cut, not refused
        {"2024", QStringLiteral("Nábřeží Kapitána Jaroše 1000/7"), "1", 2024, QStringLiteral("Nábřeží"),
         QStringLiteral("Kapitána Jaroše"), "So+Ne", QStringLiteral("Jiné příplatky 1"), 10, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ulice.toStdString());
        testsupport::TempDatabase db{QStringLiteral("DATA.FDB")};
        dm.pFIBDBData.disconnect();
        dm.pFIBDBData.connect({}, db.path(), testsupport::dbUser(), testsupport::dbPassword());
        TH002.Rok = c.rok;
        TH002.Ulice = c.ulice;
        TH002.TypOrg = c.typOrg;
        TFormM01 f;
        ASSERT_TRUE(f.NactiM001(true));
        EXPECT_EQ(TM001.Rok, c.ocekRok);
        EXPECT_EQ(TM001.STR, c.str);
        EXPECT_EQ(TM001.NUM, c.num);
        EXPECT_EQ(TM001.TextP2, c.textP2);
        EXPECT_EQ(TM001.TextP7, c.textP7);
        EXPECT_EQ(TM001.Pripl2Proc, c.pripl2);
        EXPECT_EQ(TM001.Pripl4Proc, c.pripl4);
        EXPECT_EQ(TM001.Pripl5Proc, c.pripl5);
        EXPECT_EQ(TM001.Pripl6Proc, 0);
        dm.pFIBDBData.disconnect();
    }
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(MzdyTest, LoadedValuesCorrectedInMemoryOnly)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    const struct { int mes, prumB, evl; int ocekPrumB, ocekEvl; } cases[] = {
        {5, 0, 2, 1, 4},    // averages are due only in the first month of a quarter
        {4, 0, 12, 0, 9},
        {10, 0, 6, 0, 6},
        {12, 1, 4, 1, 4},
    };
    for (const auto& c : cases) {
        proved("update M001 set Mes = :M, PrumB = :P, EVLpocZnaku = :E", [&](db::Query& q) {
            q.ParamByName("M").setInteger(c.mes);
            q.ParamByName("P").setInteger(c.prumB);
            q.ParamByName("E").setInteger(c.evl);
        });
        ASSERT_TRUE(f.NactiM001(true));
        EXPECT_EQ(TM001.PrumB, c.ocekPrumB) << c.mes;
        EXPECT_EQ(TM001.EVLpocZnaku, c.ocekEvl) << c.evl;
        EXPECT_EQ(cislo("select PrumB from M001"), c.prumB);
        EXPECT_EQ(cislo("select EVLpocZnaku from M001"), c.evl);
    }
}

TEST_F(MzdyTest, ReloadWithoutReopeningCopiesTheHeldRow)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    proved("update M001 set ZpusVyr = 9");
    // the held row is what the parameter window edits
    f.DatM001.set("ZAOK", 2);
    TM001.ObdobiArchivu = 202312;
    ASSERT_TRUE(f.NactiM001(false));
    EXPECT_EQ(TM001.ZpusVyr, 0);
    EXPECT_EQ(TM001.Zaok, 2);
    EXPECT_EQ(TM001.ObdobiArchivu, 202401);
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_EQ(TM001.ZpusVyr, 9);
    EXPECT_EQ(TM001.Zaok, 0);
}

TEST_F(MzdyTest, EachWorkstationGetsItsOwnRow)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    proved("update M001 set Mes = 3");
    ASSERT_TRUE(f.NactiM001(true));

    TH002.LanCisloPC = 1;
    ASSERT_TRUE(f.NactiM002(true));
    EXPECT_EQ(TM002.CU, 1);
    EXPECT_EQ(TM002.MesP, 3);
    EXPECT_EQ(TM002.RokP, 2024);
    EXPECT_EQ(TM002.ObdobiP, 202403);
    EXPECT_EQ(TM002.ACD, 1);
    EXPECT_EQ(TM002.Stred, 1);
    EXPECT_EQ(TM002.Anal, 1);
    EXPECT_EQ(TM002.Vykon, 0);
    EXPECT_EQ(TM002.Trideni, 0);
    EXPECT_EQ(TM002.MesA, 3);
    EXPECT_EQ(TM002.RokA, 2024);

    TH002.LanCisloPC = 7;
    ASSERT_TRUE(f.NactiM002(true));
    EXPECT_EQ(TM002.CU, 7);
    EXPECT_EQ(cislo("select count(*) from M002"), 2);
    EXPECT_EQ(cislo("select count(*) from M002 where CU in (1, 7) and MesP = 3 and RokP = 2024"), 2);

    // each workstation reads its own settings back; the rate is taken in whole crowns
    proved("update M002 set Trideni = 1, VnSazba = 123.6, MesP = 4, StrediskaDoch = '10,20' where CU = 7");
    ASSERT_TRUE(f.NactiM002(true));
    EXPECT_EQ(TM002.Trideni, 1);
    EXPECT_EQ(TM002.VnSazba, Currency::fromInt(124));
    EXPECT_EQ(TM002.ObdobiP, 202404);
    EXPECT_EQ(TM002.StrediskaDoch, "10,20");
    TH002.LanCisloPC = 1;
    ASSERT_TRUE(f.NactiM002(true));
    EXPECT_EQ(TM002.Trideni, 0);
    EXPECT_EQ(TM002.ObdobiP, 202403);
    EXPECT_EQ(cislo("select count(*) from M002"), 2);

    // the archive period is a pending change of the row, not written by a load
    proved("update M002 set MesA = 1, RokA = 2023");
    ASSERT_TRUE(f.NactiM002(true));
    EXPECT_EQ(TM002.MesA, 3);
    EXPECT_EQ(cislo("select MesA from M002 where CU = 1"), 1);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(MzdyTest, AttendanceCentresOfALoggedInUser)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    const struct { int cu; const char* ulozeno; const char* ocekavano; } cases[] = {
        {0, "", ""}, {3, "", "9999"}, {3, "  ", "9999"}, {3, "5", "5"},
    };
    for (const auto& c : cases) {
        proved("update M002 set StrediskaDoch = :S",
               [&](db::Query& q) { q.ParamByName("S").setString(QString::fromLatin1(c.ulozeno)); });
        TH002.CU = c.cu;
        ASSERT_TRUE(f.NactiM002(true));
        EXPECT_EQ(TM002.StrediskaDoch, QLatin1String(c.ocekavano)) << c.cu << " '" << c.ulozeno << "'";
    }
}

// The public holidays are the payroll form's cached MC02: working-day counts
// and the main window's timer see them, and an edit of the list reaches them
// once the list is reloaded.
TEST_F(MzdyTest, HolidaysComeFromThePayrollCache)
{
    TFormM01 f;
    RegistrujModulovouFormu(&f);
    const QDate svatek(2031, 5, 1), dalsi(2031, 5, 8);   // both Thursdays
    proved("insert into MC02 (DATUM, NAZEV) values ('2031-05-01', 'Svátek práce')");
    EXPECT_TRUE(NactiSvatky().contains(svatek));
    EXPECT_EQ(SpoctiDny(3, svatek, dalsi), 1);
    EXPECT_EQ(SpoctiDny(0, svatek, dalsi), 5);   // Thu, Fri, Mon, Tue, Wed, Thu less the holiday

    proved("insert into MC02 (DATUM, NAZEV) values ('2031-05-08', 'Den vítězství')");
    EXPECT_EQ(SpoctiDny(3, svatek, dalsi), 1);   // the cached copy until it is reloaded
    ObnovCis(QStringLiteral("MC02"));
    EXPECT_EQ(SpoctiDny(3, svatek, dalsi), 2);
    EXPECT_GE(VratPocetCis(QStringLiteral("MS01")), 0);   // held, even when empty
}
