// The average hourly earnings of a range in a real firm database made from
// the template: the proposed range, the merge of the months, the take-over
// into the employee records with its history, and the overtime rates.
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/prumery.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"

using namespace Prumery;

namespace {

// Computes average hourly earnings from three months of wages and follows them into the employee
// records. Spocitej merges the M030 months of a range into one row per employee, without writing;
// Aktualizuj takes those rows and updates M020, the history in M028 and the mark in M001.
// PrumeryPrescasu works separately, from the monthly pay in M020. The pure functions for the
// proposed range, its check and the bonus correction are tested without a database.
QString tp(const char* t) { return QString::fromUtf8(t); }

// Both employees start with an average of 150, an hourly rate of 100 and 8 hours a day, and the
// expected differences and daily amounts rest on these figures.
struct PrumeryFirmy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The %1 stands twice, and arg() replaces both, giving the number and a distinct first
        // name.
        for (int c : {1, 2})
            proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, Uvazek, PrumPP, HodSazba, MesMzda, Osobni, MimPripl)"
                                  " values (%1, 'Novák', 'Jan%1', '101', 8, 150, 100, 30000, 1000, 500)").arg(c));
        // October to December: employee 1 works 7 + 7 + 7 days, employee 2 only 20
        const struct { int c, obdobi, dny, hod, prescas; int kc, uz2; } mzdy[] = {
            {1, 202310, 7, 56, 2, 10000, 300}, {1, 202311, 7, 56, 0, 10000, 0}, {1, 202312, 7, 56, 0, 10000, 0},
            {2, 202310, 10, 80, 0, 15000, 0},  {2, 202312, 10, 80, 0, 15000, 0}};
        // The %6 also fills two columns, so the gross wage equals the pay for hours worked and
        // leaves out Uz2. The 300 of Uz2 can thus be told apart in the base.
        for (const auto& m : mzdy)
            proved(QStringLiteral("insert into M030 (CPracov, Obdobi, OdpracDny, Odprac_Hod, Presc_Hod, OdpracKc, Uz2, HrMzda)"
                                  " values (%1, %2, %3, %4, %5, %6, %7, %6)")
                       .arg(m.c).arg(m.obdobi).arg(m.dny).arg(m.hod).arg(m.prescas).arg(m.kc).arg(m.uz2));
    }
    Nastaveni nastaveni(bool uz2Mimo = false)
    {
        Nastaveni n;
        // The array counts from 0, so index 1 is the item Uz2.
        n.uzMimoPrumer[1] = uz2Mimo;
        return n;
    }
    std::vector<RadekPrumeru> spocitej(const Nastaveni& n)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        return Spocitej(t, 202310, 202312, n);
    }
};

}   // namespace

TEST(Prumery, TheRangeThePayrollMonthProposesAndTheRangesRefused)
{
    // A quarter's last month and the month after it both propose that quarter; January reaches
    // back into the previous year. The remaining months, 2, 5, 8 and 11, propose the whole year.
    const struct { int mes, rok; Rozsah r; } pripady[] = {
        {1, 2024, {10, 12, 2023}}, {12, 2024, {10, 12, 2024}}, {3, 2024, {1, 3, 2024}}, {4, 2024, {1, 3, 2024}},
        {6, 2024, {4, 6, 2024}},   {7, 2024, {4, 6, 2024}},    {9, 2024, {7, 9, 2024}}, {10, 2024, {7, 9, 2024}},
        {2, 2024, {1, 12, 2024}},  {5, 2024, {1, 12, 2024}},   {8, 2024, {1, 12, 2024}}, {11, 2024, {1, 12, 2024}},
    };
    for (const auto& p : pripady) {
        const Rozsah r = VychoziRozsah(p.mes, p.rok);
        EXPECT_EQ(r.obdobi1(), p.r.obdobi1()) << p.mes;
        EXPECT_EQ(r.obdobi2(), p.r.obdobi2()) << p.mes;
    }
    // An empty text means the range is accepted, and a single month is a valid range.
    EXPECT_TRUE(KontrolaRozsahu(QStringLiteral("10"), QStringLiteral("12")).isEmpty());
    EXPECT_TRUE(KontrolaRozsahu(QStringLiteral("5"), QStringLiteral("5")).isEmpty());
    // Refused are a reversed pair, months outside 1 to 12, text that is no number and empty
    // fields. The message repeats the entries as typed, not as converted numbers.
    for (const auto& [a, b] : {std::pair{"7", "6"}, std::pair{"0", "3"}, std::pair{"1", "13"}, std::pair{"ab", "3"}, std::pair{"", ""}})
        EXPECT_EQ(KontrolaRozsahu(QLatin1String(a), QLatin1String(b)),
                  tp("Chybně zadané období - měsíc (1-12): ") + QLatin1String(a) + QStringLiteral(" - ") + QLatin1String(b) + QStringLiteral(" !"));
}

TEST_F(PrumeryFirmy, TheMonthsOfAnEmployeeAreMergedIntoOneAverage)
{
    const std::vector<RadekPrumeru> r = spocitej(nastaveni());
    ASSERT_EQ(r.size(), 2u);
    // 30 300 for 168 + 2 hours
    EXPECT_EQ(r[0].r1, Currency::fromInt(21));
    // The base is 3 * 10000 + 300. The two overtime hours count in the divisor here, so it is 170
    // and not 168.
    EXPECT_EQ(r[0].odpracHod, Currency::fromInt(170));
    EXPECT_EQ(r[0].zakladPP, Currency::fromInt(30300));
    EXPECT_EQ(r[0].prumPP, Currency::fromRaw(1782400));   // 178.235… to hundredths
    EXPECT_EQ(r[0].prumPP1, Currency::fromInt(150));
    EXPECT_EQ(r[0].prumRoz, Currency::fromRaw(282400));
    // The daily amount comes from the rounded average: 178.24 * 8 = 1425.92. The unrounded
    // quotient would give 1425.88.
    EXPECT_EQ(r[0].prumPPden, Currency::fromRaw(14259200));
    // Employee 2 has no November record; the two months present give 30000 / 160 = 187.5.
    EXPECT_EQ(r[1].prumPP, Currency::fromRaw(1875000));
    // a user item kept out of the average
    EXPECT_EQ(spocitej(nastaveni(true))[0].zakladPP, Currency::fromInt(30000));
    // the second rate set keeps the overtime hours apart
    Nastaveni druha = nastaveni();
    druha.druhaSada = true;
    EXPECT_EQ(spocitej(druha)[0].odpracHod, Currency::fromInt(168));
}

TEST(Prumery, TheBonusCorrectionIsThatOfTheQuarterTheRangeStarts)
{
    KorekcePremii k;
    k.pricist = {Currency::fromInt(100), Currency::fromInt(200), Currency::fromInt(300), Currency::fromInt(400)};
    k.odecist = {Currency::fromInt(10), Currency::fromInt(20), Currency::fromInt(30), Currency::fromInt(500)};
    const struct { int mesic; int kc; } pripady[] = {{1, 90}, {4, 180}, {7, 270}, {10, -100}, {2, 0}, {3, 0}, {12, 0}, {0, 0}, {13, 0}};
    // The correction is the addition less the deduction of the quarter beginning in that month.
    // For October 400 - 500 = -100, so a negative result is kept. Months inside a quarter, and 0
    // and 13, give 0.
    for (const auto& p : pripady) EXPECT_EQ(Korekce(k, p.mesic), Currency::fromInt(p.kc)) << p.mesic;
}

// The employee record's bonuses of the fourth quarter go into its base; a
// range starting inside the quarter takes none.
TEST_F(PrumeryFirmy, TheQuartersBonusesCorrectTheBase)
{
    // P01 belongs to the first quarter and must not enter; for October the correction is P04 - O04
    // = 1700 - 300 = 1400, which raises the base from 30300 to 31700.
    proved(QStringLiteral("update M020 set P01 = 5000, P04 = 1700, O04 = 300 where CPracov = 1"));
    const std::vector<RadekPrumeru> r = spocitej(nastaveni());
    EXPECT_EQ(r[0].r53, Currency::fromInt(1400));
    EXPECT_EQ(r[0].zakladPP, Currency::fromInt(31700));
    EXPECT_EQ(r[0].prumPP, Currency::fromRaw(1864700));   // 31 700 / 170 = 186.4705…
    EXPECT_EQ(r[1].r53, Currency());
    db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
    // Starting in November leaves two wages of 10000 and no correction, although the range still
    // ends with the quarter.
    const std::vector<RadekPrumeru> listopad = Spocitej(t, 202311, 202312, nastaveni());
    EXPECT_EQ(listopad[0].r53, Currency());
    EXPECT_EQ(listopad[0].zakladPP, Currency::fromInt(20000));
}

TEST_F(PrumeryFirmy, AnEmployeeWithoutHoursHasNoAverage)
{
    // Overtime has to be cleared along with the normal hours, as both make up the divisor.
    proved(QStringLiteral("update M030 set Odprac_Hod = 0, Presc_Hod = 0 where CPracov = 2"));
    const std::vector<RadekPrumeru> r = spocitej(nastaveni());
    EXPECT_EQ(r[1].prumPP, Currency());
    // With no hours there is nothing to divide by, so the average is 0 and the difference is the
    // whole old average, negative.
    EXPECT_EQ(r[1].prumRoz, -Currency::fromInt(150));
}

TEST_F(PrumeryFirmy, TheTakeOverSetsTheAverageOnlyAboveTwentyDaysAndKeepsEveryRowInTheHistory)
{
    // the payroll month's row as the first start writes it, the quarter's averages not computed
    proved(QStringLiteral("insert into M001 (Mes, Rok, PrumB) values (1, 2024, 0)"));
    // The rows are computed once and used for both take-overs, so the second does not depend on
    // what the first wrote to M020.
    const std::vector<RadekPrumeru> r = spocitej(nastaveni());
    const TVysledekUkonu v = Aktualizuj(dm.pFIBDBData, r, 202310, 202312, false, 4);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    // Employee 1 has 21 days and gets the new average, in Priplatky too. Employee 2 has exactly
    // 20, which is not above the limit, and keeps 150.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select CPracov, PrumPP, Priplatky, HodSazba from M020 order by CPracov")),
              (QStringList{QStringLiteral("1|178.24|178.24|100"), QStringLiteral("2|150||100")}));
    // The history holds the computed 187.5 of employee 2 even though the employee record did not
    // take it.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select CPracov, Obdobi1, Obdobi2, R1, PrumPP, Odprac_Hod, CU from M028 order by CPracov")),
              (QStringList{QStringLiteral("1|202310|202312|21|178.24|170|4"), QStringLiteral("2|202310|202312|20|187.5|160|4")}));
    EXPECT_EQ(cislo(QStringLiteral("select PrumB from M001")), 1);
    // with the hourly rate taken over too
    ASSERT_TRUE(Aktualizuj(dm.pFIBDBData, r, 202310, 202312, true, 4).hotovo());
    // The day limit applies to the hourly rate as well, so employee 2 stays at 100.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select HodSazba from M020 order by CPracov")),
              (QStringList{QStringLiteral("178.24"), QStringLiteral("100")}));
}

TEST_F(PrumeryFirmy, TheOvertimeRateOfMonthlyWagesAndAnEmployeeWithoutHoursRefusesAll)
{
    ASSERT_TRUE(PrumeryPrescasu(dm.pFIBDBData, Currency::fromInt(21), 202401).hotovo());
    // (1 000 + 500 + 30 000) / 21 / 8
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select HodSazbPres from M020 where CPracov = 1")),
              QStringList{QStringLiteral("187.5")});
    // Clears the rates of the first run; otherwise the count at the end could not show that the
    // refused run wrote nothing.
    proved(QStringLiteral("update M020 set HodSazbPres = 0"));
    // Zero daily hours would be a divisor of zero. One such employee refuses the whole run, so
    // employee 1, whose rate could be computed, must stay at 0 too.
    proved(QStringLiteral("update M020 set Uvazek = 0 where CPracov = 2"));
    const TVysledekUkonu v = PrumeryPrescasu(dm.pFIBDBData, Currency::fromInt(21), 202401);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("2"))) << v.zprava.toStdString();
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select count(*) from M020 where HodSazbPres <> 0")), QStringList{QStringLiteral("0")});
}
