// The statutory payroll values of a period, read from the dated table of the
// firm database, and the sickness-insurance rates written back into M001.
// The expected figures are those of the law (the regulations on the minimum
// wage, the average wage the maximum bases and the tax threshold follow, the
// non-seizable amounts of a distraint), not of the program.
#include <QDir>
#include <QFile>
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "payroll/zakonnehodnoty.h"
#include "shared/firmatest.h"
#include "support/castky.h"

namespace {

struct ZakonneHodnoty : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
    }
    // The values of `obdobi` as the payroll form sets them.
    void nastav(TFormM01& f, int obdobi)
    {
        TM001.Rok = obdobi / 100;
        TM001.Mes = obdobi % 100;
        TM001.ObdobiMzdy = obdobi;
        f.NaplnPodleObdobi();
    }
};

using testsupport::kc;

} // namespace

TEST_F(ZakonneHodnoty, EachPeriodTakesTheValuesTheLawGivesIt)
{
    TFormM01 f;
    struct Pripad {
        int obdobi;
        Currency TM001Rec::*pole;
        const char* nazev;
        const char* ocekavano;
    };
    const Pripad pripady[] = {
        // the minimum wage rose in August 2013 and then every January
        {201307, &TM001Rec::MinMzda, "MinMzda", "8000"},
        {201308, &TM001Rec::MinMzda, "MinMzda", "8500"},
        {202401, &TM001Rec::MinMzda, "MinMzda", "18900"},
        {202512, &TM001Rec::MinMzda, "MinMzda", "20800"},
        {202601, &TM001Rec::MinMzda, "MinMzda", "22400"},
        // the firm's sickness rate fell in July 2019; the employee's came back in 2024
        {201906, &TM001Rec::SZN2, "SZN2", "2.3"},
        {201907, &TM001Rec::SZN2, "SZN2", "2.1"},
        {202312, &TM001Rec::SZN1, "SZN1", "0"},
        {202601, &TM001Rec::SZN1, "SZN1", "0.6"},
        // the distraint limit doubled in June 2019
        {201905, &TM001Rec::HraniceSrazek, "HraniceSrazek", "9643"},
        {201906, &TM001Rec::HraniceSrazek, "HraniceSrazek", "19286"},
        {202301, &TM001Rec::NezabCastkaZakl, "NezabCastkaZakl", "13638"},
        // the base of the state-insured fell in September 2022
        {202208, &TM001Rec::VZStatPoj, "VZStatPoj", "14570"},
        {202209, &TM001Rec::VZStatPoj, "VZStatPoj", "11014"},
        // in 2012 the health base still had its cap, from 2013 none
        {201206, &TM001Rec::MaxSoc, "MaxSoc", "1206576"},
        {201206, &TM001Rec::MaxZdr, "MaxZdr", "1809864"},
        {201301, &TM001Rec::MaxZdr, "MaxZdr", "999999999"},
        // the social cap is 48 average wages
        {202306, &TM001Rec::MaxSoc, "MaxSoc", "1935552"},
        {202406, &TM001Rec::MaxSoc, "MaxSoc", "2110416"},
        {202606, &TM001Rec::MaxSoc, "MaxSoc", "2350416"},
        // the higher tax rate: four average wages a month to 2023, three from 2024
        {202106, &TM001Rec::HraniceSolDan, "HraniceSolDan", "141764"},
        {202206, &TM001Rec::HraniceSolDan, "HraniceSolDan", "155644"},
        {202306, &TM001Rec::HraniceSolDan, "HraniceSolDan", "161296"},
        {202406, &TM001Rec::HraniceSolDan, "HraniceSolDan", "131901"},
        {202606, &TM001Rec::HraniceSolDan, "HraniceSolDan", "146901"},
        // the basic credit was lower in 2011 only
        {201006, &TM001Rec::SlevaPoplatnikMes, "SlevaPoplatnikMes", "2070"},
        {201106, &TM001Rec::SlevaPoplatnikMes, "SlevaPoplatnikMes", "1970"},
        {201206, &TM001Rec::SlevaPoplatnikMes, "SlevaPoplatnikMes", "2070"},
        // the student's credit ended with 2023
        {202312, &TM001Rec::SlevaStudentMes, "SlevaStudentMes", "335"},
        {202401, &TM001Rec::SlevaStudentMes, "SlevaStudentMes", "0"},
        // the agreement to perform work had 150 hours a year before 2012
        {201112, &TM001Rec::MaxHodDPP, "MaxHodDPP", "150"},
        {201201, &TM001Rec::MaxHodDPP, "MaxHodDPP", "300"},
        // sick-pay reduction limits an hour: 7/40 of the daily limits, a
        // thirtieth of the average wage once, 1.5 and 3 times, each up to whole crowns
        {201106, &TM001Rec::RedHranice1, "RedHranice1", "0"},
        {202206, &TM001Rec::RedHranice1, "RedHranice1", "227.15"},
        {202306, &TM001Rec::RedHranice1, "RedHranice1", "235.38"},
        {202406, &TM001Rec::RedHranice1, "RedHranice1", "256.55"},
        {202406, &TM001Rec::RedHranice2, "RedHranice2", "384.83"},
        {202406, &TM001Rec::RedHranice3, "RedHranice3", "769.48"},
        {202506, &TM001Rec::RedHranice1, "RedHranice1", "271.60"},
        {202606, &TM001Rec::RedHranice1, "RedHranice1", "285.78"},
        {202606, &TM001Rec::RedHranice3, "RedHranice3", "856.98"},
        {202612, &TM001Rec::SazbaRizPrace, "SazbaRizPrace", "5"},
        // an agreement to perform work: the insurance and the withholding
        // limit 10 000 to 2024, then a quarter of the average wage down to
        // whole 500 (11 500 in 2025, 12 000 in 2026); the small-extent limit
        // a tenth of it (4 500 in 2025 and 2026)
        {202412, &TM001Rec::LimitDPP, "LimitDPP", "10000"},
        {202501, &TM001Rec::LimitDPP, "LimitDPP", "11500"},
        {202512, &TM001Rec::LimitDPP, "LimitDPP", "11500"},
        {202601, &TM001Rec::LimitDPP, "LimitDPP", "12000"},
        {202612, &TM001Rec::LimitDPP, "LimitDPP", "12000"},
        {202412, &TM001Rec::LimitSrazDane, "LimitSrazDane", "10000"},
        {202501, &TM001Rec::LimitSrazDane, "LimitSrazDane", "11500"},
        {202606, &TM001Rec::LimitSrazDane, "LimitSrazDane", "12000"},
        {202412, &TM001Rec::LimitNemPoj, "LimitNemPoj", "4000"},
        {202501, &TM001Rec::LimitNemPoj, "LimitNemPoj", "4500"},
        {202612, &TM001Rec::LimitNemPoj, "LimitNemPoj", "4500"},
    };
    for (const Pripad& p : pripady) {
        nastav(f, p.obdobi);
        EXPECT_EQ(TM001.*p.pole, kc(p.ocekavano)) << p.obdobi << " " << p.nazev;
    }
}

// A value the table has no row of for the period is named and left at 0,
// never taken from another period; a period the table does not reach has
// none of them.
TEST_F(ZakonneHodnoty, APeriodWithoutRowsIsRefusedNotFilledFromAnother)
{
    TFormM01 f;
    const QStringList distraint{"NezabCastkaZakl", "NezabCastkaOsoba", "HraniceSrazek"};
    const QStringList redukce{"RedHranice1", "RedHranice2", "RedHranice3"};
    struct Pripad {
        int obdobi;
        QStringList chybi;
    };
    const Pripad pripady[] = {
        {202401, {}},
        {202512, {}},
        {201501, {}},
        {201412, distraint},
        {201106, distraint + redukce},
        {202606, {}},
    };
    for (const Pripad& p : pripady) {
        nastav(f, 202001);   // every value of 2020 first
        ASSERT_TRUE(f.ChybiZakonneHodnoty.isEmpty());
        nastav(f, p.obdobi);
        EXPECT_EQ(f.ChybiZakonneHodnoty, p.chybi) << p.obdobi;
        if (p.chybi.contains(QStringLiteral("HraniceSrazek"))) {
            EXPECT_EQ(TM001.HraniceSrazek, Currency()) << p.obdobi;
        }
    }
    // 2027: nothing known, every value 0 and named; the firm's rates stay
    nastav(f, 202601);
    const Currency szn2 = TM001.SZN2;
    nastav(f, 202701);
    // the distraint amounts of 2023 hold to the end of 2029
    EXPECT_EQ(f.ChybiZakonneHodnoty.size(), 26);
    EXPECT_FALSE(f.ChybiZakonneHodnoty.contains(QStringLiteral("HraniceSrazek")));
    EXPECT_TRUE(f.ChybiZakonneHodnoty.contains(QStringLiteral("MinMzda")));
    EXPECT_EQ(TM001.MinMzda, Currency());
    EXPECT_EQ(TM001.MaxSoc, Currency());
    EXPECT_EQ(TM001.SZN2, szn2);
    EXPECT_EQ(ZpravaChybejicichHodnot(202701, {"MinMzda", "MaxSoc"}),
              QStringLiteral("Pro období 1/2027 nejsou v tabulce zákonných hodnot mezd (MS05) hodnoty: MinMzda, MaxSoc !\r"
                             "Doplňte je v číselnících mezd, jinak mzdy tohoto období nelze počítat."));
}

// Loading M001 sets the rates of its period and writes a different one back
// into the row: 2.3 stored for July 2019 becomes 2.1, 2.1 for June 2019 2.3;
// 2024 brings the employee's 0.6.
TEST_F(ZakonneHodnoty, LoadingTheRowWritesTheSicknessRatesOfItsPeriodBack)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    // a new row of 2024 already holds the rates of its first period
    EXPECT_EQ(cislo("select cast(SZN1 * 10 as integer) from M001"), 6);
    EXPECT_EQ(cislo("select cast(SZN2 * 10 as integer) from M001"), 21);
    struct Pripad {
        int rok, mes;
        const char *szn1, *szn2;   // stored before the load
        int ocek1, ocek2;          // tenths after it
    };
    const Pripad pripady[] = {
        {2019, 7, "0", "2.3", 0, 21},
        {2019, 6, "0", "2.1", 0, 23},
        {2024, 3, "0", "2.1", 6, 21},
        {2023, 12, "0.6", "2.1", 0, 21},
    };
    for (const Pripad& p : pripady) {
        proved("update M001 set Rok = :R, Mes = :M, SZN1 = :S1, SZN2 = :S2", [&](db::Query& q) {
            q.ParamByName("R").setInteger(p.rok);
            q.ParamByName("M").setInteger(p.mes);
            q.ParamByName("S1").setCurrency(kc(p.szn1));
            q.ParamByName("S2").setCurrency(kc(p.szn2));
        });
        ASSERT_TRUE(f.NactiM001(true));
        EXPECT_EQ(cislo("select cast(SZN1 * 10 as integer) from M001"), p.ocek1) << p.rok << p.mes;
        EXPECT_EQ(cislo("select cast(SZN2 * 10 as integer) from M001"), p.ocek2) << p.rok << p.mes;
        EXPECT_EQ(TM001.SZN2, Currency::fromRaw(p.ocek2 * 1000)) << p.rok << p.mes;
        // the firm's social rate follows the rate written
        EXPECT_EQ(TM001.SazbaSocFir, TM001.SZN2 + TM001.SZD2 + TM001.SZZ2);
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
