// The control reports of a month from a real firm database: the employees
// still employed without a wage record, the salaries from the limit up (the
// limit itself included), the health-insurance bases below the month's
// minimum wage for the days counted (the agreements to perform work left
// out) with the minimum wage of the year checked, the marked employees only.
#include "payroll/kontrolnisestavy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace {

// Tests fill the employees (M020) and the wage records (M030) through pracovnik and mzda, then
// compare the employee numbers that cisla reads back from a report. The two tables are filled
// separately, so an employee without a wage can be set up simply by leaving mzda out.
struct KontrolniSestavyMezd : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    // Without vystup the leaving date stays null, which stands for someone still employed. The
    // starting date in 2020 lies before every month tested.
    void pracovnik(int cislo, const char* prijmeni, const char* druh, const QVariant& vystup = QVariant())
    {
        testsupport::vloz(data(), "M020", {{"CPRACOV", cislo}, {"PRIJMENI", QString::fromUtf8(prijmeni)}, {"JMENO", "Jan"},
                                           {"DATNAST", QDate(2020, 1, 1)}, {"DATUKON", vystup}, {"DRPRACPOM", druh}});
    }
    // a wage of `obdobi` whose health base is `zpz` over 31 counted days
    void mzda(int cislo, int obdobi, double hrMzda, double zpz, const char* druh = "101")
    {
        // 21 worked days, 1 holiday and 9 free days make the 31 counted days. The sum is fixed, so
        // the record fits only months of 31 days; both months used here are March.
        testsupport::vloz(data(), "M030", {{"CPRACOV", cislo}, {"OBDOBI", obdobi}, {"PRIJMENI", "X"}, {"DRPRACPOM", druh},
                                           {"HRMZDA", hrMzda}, {"ZPZ", zpz}, {"ODPRACDNY", 21}, {"SVATKYDNY", 1}, {"VOLNEDNY", 9}});
    }
    // Returns the employee numbers in the order the report delivers them, so the comparisons check
    // the sorting as well as the selection.
    QStringList cisla(int druh, KontrolniSestavy::Zadani z)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        MemTable radky(QStringLiteral("DatTisk")), deti(QStringLiteral("DatTisk1"));
        // An empty string means success; otherwise it is the message for the user. The expectation
        // below does not stop the test, so a refused report shows up both as its message and as a
        // wrong list.
        const QString m = KontrolniSestavy::Nacti(tr, druh, z, radky, deti);
        EXPECT_TRUE(m.isEmpty()) << m.toStdString();
        QStringList r;
        for (radky.First(); !radky.Eof(); radky.Next()) r << radky.FieldByName(QStringLiteral("CPRACOV")).AsString();
        return r;
    }
};

// The period asked for and the current payroll period are set to the same month. The limit matters
// to the high salaries; the other reports simply carry it along.
KontrolniSestavy::Zadani zadani(int obdobi, int limit = 20000)
{
    KontrolniSestavy::Zadani z;
    z.obdobi = obdobi;
    z.obdobiMzdy = obdobi;
    z.limit = Currency::fromInt(limit);
    return z;
}

}   // namespace

TEST(KontrolniSestavyMinimum, TheDailyMinimumIsTheMonthsMinimumWageOverItsDaysToTheHundredth)
{
    struct Pripad {
        int minMzda, dnu;
        double den;
    };
    // Rounding goes both ways: 18900 / 31 = 609.677 becomes 609.68, while 17300 / 31 = 558.065
    // becomes 558.06. Zero days must give zero instead of a division by zero.
    for (const Pripad& p : {Pripad{18900, 31, 609.68}, Pripad{22400, 31, 722.58}, Pripad{17300, 31, 558.06}, Pripad{20800, 28, 742.86},
                            Pripad{18900, 0, 0}})
        EXPECT_EQ(KontrolniSestavy::MinimumDne(Currency::fromInt(p.minMzda), p.dnu), Currency::fromDouble(p.den)) << p.minMzda << "/" << p.dnu;
}

TEST_F(KontrolniSestavyMezd, TheHealthBaseIsComparedWithTheMinimumWageOfTheMonthChecked)
{
    pracovnik(1, "Malá", "101");
    pracovnik(2, "Velký", "101");
    pracovnik(3, "Dohodář", "708");
    // March 2024: 609.68 * 31 = 18 900.08
    mzda(1, 202403, 18900, 18900);
    // 18901 is above 18900.08 and stays out, while employee 1 with exactly the monthly minimum of
    // 18900 is listed, because the rounded daily amount lifts the threshold by 8 hundredths.
    mzda(2, 202403, 18901, 18901);
    // Far below the minimum, yet not expected in the list: the kind 708 is an agreement.
    mzda(3, 202403, 1000, 1000, "708");
    // March 2026: 722.58 * 31 = 22 399.98
    mzda(1, 202603, 22399, 22399);
    // Here rounding lowers the threshold to 22399.98, so a base of exactly 22400 passes and only
    // 22399 is listed.
    mzda(2, 202603, 22400, 22400);
    EXPECT_EQ(cisla(KontrolniSestavy::MinimalniMzda, zadani(202403)), QStringList{"1"});
    EXPECT_EQ(cisla(KontrolniSestavy::MinimalniMzda, zadani(202603)), QStringList{"1"});
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        MemTable radky(QStringLiteral("DatTisk")), deti(QStringLiteral("DatTisk1"));
        // Read directly instead of through cisla, because the computed columns of the row are
        // wanted, not just the employee number.
        ASSERT_TRUE(KontrolniSestavy::Nacti(tr, KontrolniSestavy::MinimalniMzda, zadani(202603), radky, deti).isEmpty());
        EXPECT_EQ(radky.FieldByName(QStringLiteral("MINMZDA")).AsCurrency(), Currency::fromInt(22400));
        EXPECT_EQ(radky.FieldByName(QStringLiteral("DNU")).AsInteger(), 31);
        EXPECT_EQ(radky.FieldByName(QStringLiteral("MINZPZ")).AsCurrency(), Currency::fromDouble(22399.98));
    }
    // the day counts list every wage but the agreements
    EXPECT_EQ(cisla(KontrolniSestavy::PocetDni, zadani(202403)), (QStringList{"1", "2"}));
    // a month the statutory table has no minimum wage for is named, nothing read
    testsupport::proved(data(), QStringLiteral("delete from MS05 where NAZEV = 'MinMzda' and OBDOBIOD = 202401"));
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    MemTable radky(QStringLiteral("DatTisk")), deti(QStringLiteral("DatTisk1"));
    const QString m = KontrolniSestavy::Nacti(tr, KontrolniSestavy::MinimalniMzda, zadani(202403), radky, deti);
    EXPECT_TRUE(m.contains(QStringLiteral("3/2024")) && m.contains(QStringLiteral("MinMzda"))) << m.toStdString();
    // The table may never have been opened when the report is refused, so it is asked whether it
    // is active before its records are counted.
    EXPECT_FALSE(radky.isActive() && radky.RecordCount() > 0);
}

TEST_F(KontrolniSestavyMezd, HighSalariesFromTheLimitUpAndEmployeesWithoutAWage)
{
    pracovnik(1, "Přesně", "101");
    pracovnik(2, "Méně", "101");
    pracovnik(3, "Bez mzdy", "101");
    pracovnik(4, "Odešel", "101", QDate(2024, 2, 29));
    // Leaving on the first day of March still counts as employed in March, whereas employee 4,
    // gone on 29 February, does not.
    pracovnik(5, "Odchází", "101", QDate(2024, 3, 1));
    mzda(1, 202403, 20000, 20000);
    // One hundredth below the limit is enough to stay out; with the limit lowered to 19999 the
    // same wage comes in.
    mzda(2, 202403, 19999.99, 19999.99);
    EXPECT_EQ(cisla(KontrolniSestavy::VysokePlaty, zadani(202403)), QStringList{"1"});
    EXPECT_EQ(cisla(KontrolniSestavy::VysokePlaty, zadani(202403, 19999)), (QStringList{"1", "2"}));
    EXPECT_EQ(cisla(KontrolniSestavy::VypocetMezd, zadani(202403)), (QStringList{"1", "2"}));
    // Employees 1 and 2 have a wage and 4 has left, which leaves 3 and 5.
    EXPECT_EQ(cisla(KontrolniSestavy::BezMzdy, zadani(202403)), (QStringList{"3", "5"}));
    // the marked employees restrict every report
    KontrolniSestavy::Zadani z = zadani(202403);
    z.vyber.vsichni = false;
    // The marking is intersected with what each report finds: of {1, 2} with a wage remains 2, of
    // {3, 5} without one remains 5.
    z.vyber.oznaceni = {2, 5};
    EXPECT_EQ(cisla(KontrolniSestavy::VypocetMezd, z), QStringList{"2"});
    EXPECT_EQ(cisla(KontrolniSestavy::BezMzdy, z), QStringList{"5"});
    // The order is fixed: report name, firm name, month, year, the rest of the firm's details and
    // the limit last. The period is thus placed between the first and second item of the firm
    // list.
    const QStringList p = KontrolniSestavy::Parametry(KontrolniSestavy::VysokePlaty, z, {"Firma", "s.r.o.", "Dlouhá 1", "60200", "Brno", "12345678"});
    EXPECT_EQ(p, (QStringList{"TMZKONT3", "Firma", "3", "2024", "s.r.o.", "Dlouhá 1", "60200", "Brno", "12345678", "20000"}));
    EXPECT_EQ(KontrolniSestavy::Sestava(KontrolniSestavy::DetiNaDani), QStringLiteral("TMZPSLE1"));
}
