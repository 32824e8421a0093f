// The liability insurance overview's quarter offered by the payroll month and
// its rows from the wage records of a real firm database: the months of the
// range summed per employee, agreements by their social-insurance base and
// left out without one, kinds from 900 never.
#include "payroll/zakpojodp.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

namespace {

// The quarter offered changes in a quarter's last month: March already gives 1 to 3, while April
// and May would still give it and June moves on to 4 to 6. January and February fall back to
// months 10 to 12 of the year before, so the year has to come back together with the months.
TEST(ZakPojOdpMesice, TheQuarterOfferedFollowsThePayrollMonth)
{
    const struct { int mes; int mes1, mes2, rok; } pripady[] = {
        {1, 10, 12, 2023}, {2, 10, 12, 2023}, {3, 1, 3, 2024}, {5, 1, 3, 2024}, {6, 4, 6, 2024},
        {7, 4, 6, 2024},   {8, 4, 6, 2024},   {9, 7, 9, 2024}, {11, 7, 9, 2024}, {12, 10, 12, 2024},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mes);
        const ZakPojOdp::Mesice m = ZakPojOdp::VychoziMesice(p.mes, 2024);
        EXPECT_EQ(m.mes1, p.mes1);
        EXPECT_EQ(m.mes2, p.mes2);
        EXPECT_EQ(m.rok, p.rok);
    }
    // The argument is a month, not a quarter: 7 and 10 open the third and fourth quarters, while 2
    // opens none and gives a single space rather than an empty string.
    EXPECT_EQ(ZakPojOdp::Ctvrtleti(7), QStringLiteral("3"));
    EXPECT_EQ(ZakPojOdp::Ctvrtleti(10), QStringLiteral("4"));
    EXPECT_EQ(ZakPojOdp::Ctvrtleti(2), QStringLiteral(" "));
    // the quarter number stands last among the report's lines
    EXPECT_EQ(ZakPojOdp::Radky({7, 9, 2024}, {QStringLiteral("4,2")}).constLast(), QStringLiteral("3"));
    // The first four lines keep a fixed order: from, to, year, then the caller's text with its
    // decimal comma unchanged.
    EXPECT_EQ(ZakPojOdp::Radky({7, 9, 2024}, {QStringLiteral("4,2")}).mid(0, 4),
              (QStringList{QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("2024"), QStringLiteral("4,2")}));
    // An empty result means the period is accepted. The refused rows cover months above 12, a
    // start after the end, a year that is not a number and a missing month.
    const struct { const char* m1; const char* m2; const char* rok; bool dobre; } zadani[] = {
        {"7", "9", "2024", true}, {"13", "14", "2024", false}, {"5", "4", "2024", false}, {"1", "3", "abcd", false}, {"", "3", "2024", false},
    };
    for (const auto& z : zadani)
        EXPECT_EQ(ZakPojOdp::ProcNeniObdobi(QLatin1String(z.m1), QLatin1String(z.m2), QLatin1String(z.rok)).isEmpty(), z.dobre) << z.m1 << z.rok;
}

struct ZakPojOdpZDatabaze : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    // Writes one wage record for one employee and month. The multiplication comes before the
    // integer division, so 30000 gives a CIMZDA of 22500.
    void mzda(int cpracov, int obdobi, int druh, int hruba, int zps, int ostp1 = 0)
    {
        // OSTP2 stays zero, so a difference between ZAKLAD1 and ZAKLAD can come only from OSTP1.
        testsupport::vloz(data(), "M030", {{"CPRACOV", cpracov}, {"OBDOBI", obdobi}, {"DRPRACPOM", druh}, {"HRMZDA", hruba},
                                           {"CIMZDA", hruba * 3 / 4}, {"ZPS", zps}, {"OSTP1", ostp1}, {"OSTP2", 0}});
    }
};

TEST_F(ZakPojOdpZDatabaze, TheMonthsOfTheRangeAreSummedPerEmployee)
{
    // The surnames sort differently from the numbers (2, 3, 1 against 1, 2, 3), so the two orders
    // can be told apart.
    const struct { int c; const char* prijmeni; } lide[] = {{1, "Zelená"}, {2, "Adámek"}, {3, "Dohodová"}, {4, "Bezbázový"}, {5, "Zvláštní"}};
    for (const auto& l : lide)
        testsupport::vloz(data(), "M020", {{"CPRACOV", l.c}, {"PRIJMENI", QString::fromUtf8(l.prijmeni)}, {"JMENO", "Jan"}});
    // Three months give 3 × 30000 = 90000 in HRMZDA and ZAKLAD1; the 3 × 1000 of OSTP1 raises
    // ZAKLAD alone to 93000.
    for (int obdobi : {202407, 202408, 202409}) mzda(1, obdobi, 100, 30000, 30000, 1000);
    mzda(1, 202406, 100, 99999, 99999);   // outside the quarter
    mzda(2, 202408, 110, 20000, 20000);
    mzda(3, 202409, 700, 12000, 12000);   // an agreement with a base: its base
    mzda(4, 202409, 700, 9000, 0);        // without one: left out
    mzda(5, 202409, 900, 5000, 5000);     // never listed
    // One table serves both passes, so the second matches only if loading replaces the earlier
    // rows instead of adding to them.
    MemTable radky(QStringLiteral("DatTisk"));
    for (bool podleJmena : {true, false}) {
        SCOPED_TRACE(podleJmena);
        {
            // The transaction ends with this block; the rows are read afterwards from the memory
            // table alone.
            db::Transaction tr(data(), db::Transaction::ReadOnly);
            ZakPojOdp::Nacti(tr, 202407, 202409, podleJmena, radky);
        }
        QStringList r;
        for (radky.First(); !radky.Eof(); radky.Next())
            r << QStringLiteral("%1|%2|%3|%4|%5").arg(radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                     .arg(radky.FieldByName(QStringLiteral("PRIJMENI")).AsString())
                     .arg(radky.FieldByName(QStringLiteral("HRMZDA")).AsCurrency().toString(0, QLatin1Char(',')))
                     .arg(radky.FieldByName(QStringLiteral("ZAKLAD1")).AsCurrency().toString(0, QLatin1Char(',')))
                     .arg(radky.FieldByName(QStringLiteral("ZAKLAD")).AsCurrency().toString(0, QLatin1Char(',')));
        QStringList cekam{QString::fromUtf8("2|Adámek|20000|20000|20000"), QString::fromUtf8("3|Dohodová|12000|12000|12000"),
                          QString::fromUtf8("1|Zelená|90000|90000|93000")};
        // The expected rows are written in surname order; picking 2, 0, 1 turns them into
        // employees 1, 2, 3.
        if (!podleJmena) cekam = QStringList{cekam[2], cekam[0], cekam[1]};
        EXPECT_EQ(r, cekam);
    }
}

}   // namespace
