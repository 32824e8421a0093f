// The wage analyses' report names by months and boxes, their statements (the
// marked employees bound, a box the variant does not show filtering nothing)
// and every variant read from the wage records of a real firm database.
#include "payroll/rozborymezd.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

using ZadaniRozboru = RozboryMezd::Zadani;

namespace {

TEST(RozboryMezdNazvy, TheReportFollowsTheMonthsAndTheBoxes)
{
    // Variant 0 shows the rule: one month gives TMZCEP01, several months TMZCEP11, and several
    // months with totals per employee TMZCEP01 again.
    const struct { int varianta, mes1, mes2; bool soucty, strediska; const char* nazev; } pripady[] = {
        {0, 3, 3, false, false, "TMZCEP01"},  {0, 1, 3, false, false, "TMZCEP11"}, {0, 1, 3, true, false, "TMZCEP01"},
        {3, 1, 3, false, false, "TMZCEP04"},  {8, 1, 3, true, false, "TMZCEP19"},  {8, 1, 3, false, false, "TMZCEP09"},
        {9, 1, 12, false, false, "TMZCEP010"}, {11, 1, 12, false, false, "TMZCEP112"}, {11, 5, 5, false, true, "TMZCEP012S"},
    };
    for (const auto& p : pripady) {
        ZadaniRozboru z;
        z.varianta = p.varianta, z.mes1 = p.mes1, z.mes2 = p.mes2, z.rok = 2024, z.jenSouctyPrac = p.soucty, z.jenSouctyStred = p.strediska;
        EXPECT_EQ(RozboryMezd::NazevSestavy(z), QLatin1String(p.nazev)) << p.varianta << " " << p.mes1 << "-" << p.mes2;
    }
    // The loop over variants 0 to 11 in the database test relies on this count; a new choice has
    // to be added to both.
    EXPECT_EQ(RozboryMezd::Volby().size(), 12);
    // The fields are passed as typed texts, and the answer is the message for the user, empty when
    // the period is accepted.
    EXPECT_EQ(RozboryMezd::ProcNeniObdobi(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("abcd")), QString::fromUtf8("Chybně zadaný rok !"));
    EXPECT_EQ(RozboryMezd::ProcNeniObdobi(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("2024")), QString::fromUtf8("Chybně zadané měsíce !"));
    EXPECT_EQ(RozboryMezd::ProcNeniObdobi(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2024")), QString());
}

TEST(RozboryMezdDotazy, MarkedEmployeesAreBoundAndAHiddenBoxFiltersNothing)
{
    ZadaniRozboru z;
    // January keeps the text clear for the search below: a period such as 202401 holds no 12, so
    // finding one would mean an employee number written into the statement.
    z.mes1 = z.mes2 = 1, z.rok = 2024;
    z.vyber.vsichni = false;
    z.vyber.oznaceni = {12, 7};
    z.bezDohod = true;   // ticked while another variant was chosen
    const QString sql = RozboryMezd::Dotaz(z, {});
    // Two marked employees give two parameters, P0 and P1; the space after the comma is left open.
    EXPECT_TRUE(sql.contains(QLatin1String("A.CPracov in (:P0,:P1)")) || sql.contains(QLatin1String("A.CPracov in (:P0, :P1)"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QLatin1String("12"))) << sql.toStdString();
    // The same ticked box adds no condition here and excludes 708 once the variant is ZaRok
    // further down, so the variant decides whether it applies.
    EXPECT_FALSE(sql.contains(QLatin1String("708"))) << sql.toStdString();
    z.varianta = RozboryMezd::Uzivatelsky;
    EXPECT_TRUE(RozboryMezd::Dotaz(z, {}).contains(QLatin1String("(A.UzKc <> 0)")));
    z.varianta = RozboryMezd::ZaRok;
    EXPECT_TRUE(RozboryMezd::Dotaz(z, {}).contains(QLatin1String("(A.DrPracPom <> 708)")));
    // the yearly overview tests the employee's centre, the others the wage record's
    z.stred1 = QStringLiteral("10");
    EXPECT_TRUE(RozboryMezd::Dotaz(z, {}).contains(QLatin1String("and B.Stred = :Stred1")));
    z.varianta = 0;
    EXPECT_TRUE(RozboryMezd::Dotaz(z, {}).contains(QLatin1String("and A.Stred = :Stred1")));
}

struct RozboryMezdZDatabaze : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    // The net wage is three quarters of the gross in whole numbers, so 30000 gives 22500 and a
    // remainder is dropped.
    void mzda(int c, int obdobi, const char* stred, int hruba, int druh = 100)
    {
        testsupport::vloz(data(), "M030", {{"CPRACOV", c}, {"OBDOBI", obdobi}, {"STRED", QLatin1String(stred)}, {"DRPRACPOM", druh},
                                           {"PRIJMENI", QStringLiteral("Zkouška%1").arg(c)}, {"JMENO", "Jan"}, {"HRMZDA", hruba},
                                           {"CIMZDA", hruba * 3 / 4}, {"ODPRACDNY", 20}, {"ODPRAC_HOD", 160}});
    }
    // Reads one variant and returns each row as employee number and whole amount, for example
    // 1|61000. The rows keep the order of the table, so the comparisons in the tests check the
    // sorting too.
    QStringList nacti(const ZadaniRozboru& z)
    {
        MemTable radky(QStringLiteral("DatTisk"));
        db::Transaction t(data(), db::Transaction::ReadOnly);
        RozboryMezd::Nacti(t, z, {QStringLiteral("25")}, radky);
        QStringList r;
        // The yearly overview has its amount in another column than the remaining variants.
        const QString kc = z.varianta == RozboryMezd::ZaRok ? QStringLiteral("HMCELKEM") : QStringLiteral("HRMZDA");
        for (radky.First(); !radky.Eof(); radky.Next())
            r << QStringLiteral("%1|%2").arg(radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                     .arg(radky.FieldByName(kc).AsCurrency().toString(0));
        return r;
    }
};

TEST_F(RozboryMezdZDatabaze, EveryVariantReadsTheMonthsOfTheRange)
{
    for (int c : {1, 2}) testsupport::vloz(data(), "M020", {{"CPRACOV", c}, {"PRIJMENI", QStringLiteral("Zkouška%1").arg(c)}, {"JMENO", "Jan"},
                                                            {"STRED", c == 1 ? "10" : "20"}, {"UVAZEK", 8}});
    mzda(1, 202401, "10", 30000);
    mzda(1, 202402, "10", 31000);
    mzda(2, 202402, "20", 20000);
    // If the end of the range were ignored, employee 2 would total 119999 instead of 20000.
    mzda(2, 202405, "20", 99999);   // outside the range
    // Each variant runs with the employee totals off and on; the trace names the pair when a check
    // fails inside the loop.
    for (int v = 0; v < 12; ++v)
        for (bool soucty : {false, true}) {
            SCOPED_TRACE(testing::Message() << v << " " << soucty);
            ZadaniRozboru z;
            z.varianta = v, z.mes1 = 1, z.mes2 = 3, z.rok = 2024, z.jenSouctyPrac = soucty;
            const QStringList r = nacti(z);
            // The overall overview adds everyone into one row, 30000 + 31000 + 20000 = 81000, with
            // 1 in the employee column. Totals per employee give 61000 and 20000, and without them
            // each of the three wage records in the range is a row.
            if (v == RozboryMezd::CelkovyPrehled) EXPECT_EQ(r, QStringList{QStringLiteral("1|81000")});
            else if (soucty || v == RozboryMezd::ZaRok) EXPECT_EQ(r, (QStringList{QStringLiteral("1|61000"), QStringLiteral("2|20000")}));
            else EXPECT_EQ(r.size(), 3);
        }
    ZadaniRozboru z;
    // Employee 1 has centre 10 in both wage records, so centre 20 leaves employee 2 alone.
    z.mes1 = 1, z.mes2 = 3, z.rok = 2024, z.jenSouctyPrac = true, z.stred1 = QStringLiteral("20");
    EXPECT_EQ(nacti(z), QStringList{QStringLiteral("2|20000")});
    // The centre must be cleared before employee 1 is marked, because both conditions together
    // would match no record.
    z.stred1.clear();
    z.vyber.vsichni = false;
    z.vyber.oznaceni = {1};
    EXPECT_EQ(nacti(z), QStringList{QStringLiteral("1|61000")});
}

}   // namespace
