// The payroll ledger built from wage records in a real firm database made
// from the template: the lines of a record, the rows of a workstation, the
// courses of the year and the summary a ledger card prints.
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/mzdovelisty.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

using namespace MzdoveListy;

namespace {

// Writes wage records into M030, has the ledger code read them and compares what comes back. Three
// stages are checked: NactiPraci turns a record into numbered lines, PostavListy stores those
// lines in M078 under a workstation number, and Souhrn adds them up per employee and line. The
// fixture wraps each stage in a helper, so a test inserts records first, builds second and reads
// last. Each helper opens its own transaction, so a test that writes through one of its own has to
// commit before it reads.
QString u(const char* t) { return QString::fromUtf8(t); }

// Raw values count ten-thousandths, so 45000 is 4.5. Added up, the rates give the 29.3 % behind
// the "estimated base" case below.
const Sazby kSazby{Currency::fromRaw(45000), Currency::fromRaw(248000)};   // 4.5 % and 24.8 %

// Two employees and no wages to start with; a test adds the months it needs. The employees' names
// matter, as the lines read back carry surname and first name joined.
struct Listy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        for (const auto& [c, p, j] : {std::tuple{1, "Nováková", "Jana"}, std::tuple{2, "Dvořák", "Petr"}})
            proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, Uvazek) values (:C, :P, :J, '101', 8)"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(c);
                       q.ParamByName(QStringLiteral("P")).setString(QString::fromUtf8(p));
                       q.ParamByName(QStringLiteral("J")).setString(QString::fromUtf8(j));
                   });
    }

    // A wage record of `cPracov` and `obdobi` with the columns given ("HRMZDA=30000,DANX='N'").
    void mzda(int cPracov, int obdobi, const QString& sloupce)
    {
        // Names and values are collected in step, so the n-th name keeps the n-th value. Values go
        // into the SQL as written: text needs its own quotes, and a comma inside a value would
        // split it.
        QStringList jmena{QStringLiteral("CPracov"), QStringLiteral("Obdobi")}, hodnoty{QString::number(cPracov), QString::number(obdobi)};
        for (const QString& s : sloupce.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            jmena << s.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first equals sign, so a value may contain another one.
            hodnoty << s.section(QLatin1Char('='), 1);
        }
        proved(QStringLiteral("insert into M030 (%1) values (%2)").arg(jmena.join(QLatin1Char(',')), hodnoty.join(QLatin1Char(','))));
    }

    // Reads a single month for all employees (the 0), so the month must hold exactly one wage
    // record. With none, the test is marked failed and an empty line set is returned, because
    // front() on an empty vector is undefined.
    RadekPrace jedinyRadek(int obdobi)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        const std::vector<RadekPrace> p = NactiPraci(t, obdobi, obdobi, 0, kSazby);
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? RadekPrace{} : p.front();
    }

    // "CPracov|Radek|the value in whole units|its month (of the first three)|CU" of M078.
    QStringList radkyM078()
    {
        // The twelve months are added up, so a value is seen whichever month it was put in, and
        // the iif chain then tells which. A month after March shows as 0.
        return testsupport::radky(dm.pFIBDBData, QStringLiteral(
            "select CPracov, Radek, cast(M1 + M2 + M3 + M4 + M5 + M6 + M7 + M8 + M9 + M10 + M11 + M12 as integer),"
            " iif(M1 <> 0, 1, iif(M2 <> 0, 2, iif(M3 <> 0, 3, 0))), CU from M078 order by CU, CPracov, Radek"));
    }

    // The summary of workstation `cu` as "CPracov|Radek|M0|Nazev".
    QStringList souhrn(int cu)
    {
        MemTable t;
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        Souhrn(tr, cu, t);
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << QStringList{t.TextPole(QStringLiteral("CPRACOV")), t.TextPole(QStringLiteral("RADEK")),
                               t.CastkaPole(QStringLiteral("M0")).toString(2), t.TextPole(QStringLiteral("NAZEVRADKU")).trimmed()}
                       .join(QLatin1Char('|'));
        return out;
    }

    // The assertion leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well. Without `prubehy` the courses of the year are not handed back.
    void postav(int obd1, int obd2, int cu, Prubehy* prubehy = nullptr)
    {
        const TVysledekUkonu v = PostavListy(dm.pFIBDBData, obd1, obd2, 0, cu, kSazby, prubehy);
        ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    }
};

}   // namespace

TEST_F(Listy, AMonthWithOnlyDaysAndGrossWageWritesTwoRowsOfTheWorkstation)
{
    // the tax base wholly deducted and no estimate of the insurance: only R1 and R59 are not 0
    mzda(1, 202403, QStringLiteral("OdpracDny=20,HrMzda=30000,ZakladDane=30000,OdpocPol=30000,DanX='N',CPracovX=0"));
    ASSERT_NO_FATAL_FAILURE(postav(202401, 202412, 3));
    EXPECT_EQ(radkyM078(), (QStringList{QStringLiteral("1|1|20|3|3"), QStringLiteral("1|59|30000|3|3")}));
    EXPECT_EQ(souhrn(3), (QStringList{u("1|1|20.00|Odpracované dny"), u("1|59|30000.00|Hrubá mzda")}));
    // The rows were written for workstation 3, so workstation 1 must see nothing of them.
    EXPECT_TRUE(souhrn(1).isEmpty());
}

TEST_F(Listy, TheLinesOfOneRecord)
{
    const struct {
        const char* nazev;
        int obdobi;
        const char* sloupce;
        std::vector<std::pair<int, int64_t>> radky;   // line, value in hundredths
    } pripady[] = {
        // the credit above the advance: the advance used up, the rest a bonus
        {"credit", 202405, "ZalohaDan=500,SlevaDan=2570,SolDan=0,KorDP=0", {{27, 0}, {28, 50000}, {29, 207000}, {71, 257000}}},
        {"advance", 202405, "ZalohaDan=3000,SlevaDan=2570,SolDan=100,KorDP=10", {{27, 54000}, {28, 257000}, {29, 0}, {74, 10000}}},
        // the insurance estimated from the gross wage, rounded up from a hundredth
        {"34 %", 201906, "HrMzda=30000", {{37, 1020000}, {59, 3000000}}},
        {"34 % up", 201906, "HrMzda=30000.03", {{37, 1020100}}},
        {"33.8 %", 201907, "HrMzda=30000", {{37, 1014000}}},
        {"super-gross", 202405, "HrMzda=30000,ZakladDane=40140,OstP1=100,DanX='N',CPracovX=0", {{37, 1004000}, {26, 4014000}}},
        // deductions above the tax base: the gross wage with the insurance, whole crowns
        {"estimated base", 202405, "HrMzda=1000.40,ZakladDane=1000,OdpocPol=2000", {{26, 129400}}},
        {"earnings", 202405, "OdpracKc=20000,PrescKc=1000,PriplCKc=500,OdmenyKc=300,Osobni=200,Uz3=7,DovolKc=2000,OdstupKc=9000,JPN='A'",
         {{15, 50700}, {61, 2200700}, {39, 3300700}, {20, 900000}}},
        {"payout and deductions", 202405, "Doplatek=15000,DoplSpor='A',Srazka1=100,Srazka10=50,DnuMD=1,DnuNS=2,DnuVS=3",
         {{50, 1500000}, {49, 15000}, {5, 600}}},
        {"payout in cash", 202405, "Doplatek=15000,DoplSpor='N'", {{50, 0}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Cases share months, so a record left from the previous case would break the one-record
        // rule of jedinyRadek.
        proved(QStringLiteral("delete from M030"));
        mzda(2, p.obdobi, QString::fromUtf8(p.sloupce));
        const RadekPrace r = jedinyRadek(p.obdobi);
        EXPECT_EQ(r.mes, p.obdobi % 100);
        EXPECT_EQ(r.jmenPrac, u("Dvořák Petr"));
        // Hundredths times 100 give the ten-thousandths fromRaw takes: 54000 becomes 5400000,
        // which is 540.
        for (const auto& [n, kc] : p.radky) EXPECT_EQ(r.r[size_t(n)], Currency::fromRaw(kc * 100)) << "R" << n;
    }
}

TEST_F(Listy, TheStandingAdvanceOfTheMonthIsLine58)
{
    mzda(1, 202402, QStringLiteral("HrMzda=1000"));
    proved(QStringLiteral("insert into M052 (Obdobi, CPracov, StZal) values (202402, 1, 2500)"));
    EXPECT_EQ(jedinyRadek(202402).r[58], Currency::fromInt(2500));
}

TEST_F(Listy, ARebuildReplacesTheWorkstationsRowsAndLeavesTheOthers)
{
    mzda(1, 202401, QStringLiteral("OdpracDny=20,HrMzda=30000,SrazDan=0"));
    mzda(1, 202402, QStringLiteral("OdpracDny=18,HrMzda=28000,SrazDan=4200"));
    mzda(2, 202402, QStringLiteral("OdpracDny=10,HrMzda=9000"));
    // Workstation 2 is built first and not touched again, so its rows show whether either later
    // build for workstation 1 reached beyond its own.
    ASSERT_NO_FATAL_FAILURE(postav(202401, 202412, 2));
    ASSERT_NO_FATAL_FAILURE(postav(202401, 202412, 1));
    const QStringList prvni = souhrn(1);
    EXPECT_TRUE(prvni.contains(u("1|59|58000.00|Hrubá mzda"))) << prvni.join(QLatin1Char('\n')).toStdString();
    Prubehy prubehy;
    ASSERT_NO_FATAL_FAILURE(postav(202401, 202412, 1, &prubehy));
    EXPECT_EQ(souhrn(1), prvni);
    EXPECT_EQ(souhrn(2), prvni);
    // the wage without withholding tax counts in its month only
    EXPECT_EQ(prubehy.at(1).kcD[1], Currency::fromInt(30000));
    // February has 4200 of tax withheld, so its wage stays out of kcD, while the tax goes to kc.
    // Months index these arrays from 1.
    EXPECT_EQ(prubehy.at(1).kcD[2], Currency());
    EXPECT_EQ(prubehy.at(1).kc[2], Currency::fromInt(4200));
    EXPECT_EQ(prubehy.at(1).celkDny[2], Currency::fromInt(18));

    // written again without deleting, the sums double
    {
        db::Transaction t(dm.pFIBDBData);
        Prubehy p;
        // The false leaves the rows of the previous build in place, so the new ones are added
        // beside them.
        ZapisRadky(t, NactiPraci(t, 202401, 202412, 0, kSazby), false, 1, p);
        t.commit();
    }
    const QStringList dvakrat = souhrn(1);
    ASSERT_EQ(dvakrat.size(), prvni.size());
    for (int i = 0; i < prvni.size(); ++i) {
        // Field 2 is the M0 sum, printed by toString, so parse gets a number and the dereference
        // holds a value.
        const Currency jednou = *Currency::parse(prvni[i].section(QLatin1Char('|'), 2, 2));
        EXPECT_EQ(dvakrat[i].section(QLatin1Char('|'), 2, 2), (jednou + jednou).toString(2)) << prvni[i].toStdString();
    }
}

TEST_F(Listy, AnEmployeeWithoutWagesInTheRangeHasNoRows)
{
    // December 2023 lies one month before the range. The build must still finish successfully,
    // with nothing to write.
    mzda(1, 202312, QStringLiteral("OdpracDny=20,HrMzda=30000"));
    ASSERT_NO_FATAL_FAILURE(postav(202401, 202412, 1));
    EXPECT_TRUE(radkyM078().isEmpty());
    db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_TRUE(NactiPraci(t, 202401, 202412, 1, kSazby).empty());
}
