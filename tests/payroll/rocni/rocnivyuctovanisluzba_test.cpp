// The annual settlements computed from the workstation's payroll ledger by the
// tax year of the data (the year's law, not the brackets a fresh firm lacks),
// and written as one piece of work that replaces only that employee's row of
// that year; the settlement prints' form edition by the year.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/rocnivyuctovanisluzba.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace rocnivyuctovanisluzbatest {

Currency K(int64_t kc) { return Currency::fromInt(kc); }

db::Database& data() { return DataModule1->pFIBDBData; }

// The ledger of one employee as the rebuild leaves it: line `radek` with the year's sum in January.
void radek(int cPracov, int radek, int64_t kc)
{
    testsupport::proved(data(), QStringLiteral("insert into M078 (CPRACOV, RADEK, M1, CU) values (:P1, :P2, :P3, :P4)"),
                        {cPracov, radek, qlonglong(kc), TH002.LanCisloPC});
}

std::vector<RocniVyuctovaniDane::Vyuctovani> zLedgeru(int rok)
{
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    return RocniVyuctovaniDane::ZLedgeru(tr, TH002.LanCisloPC, rok, 0, QDate(2027, 2, 10));
}

TVysledekUkonu proved(const TUkonKnihy& u)
{
    db::Transaction rok(data());
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M051"));
}

TEST(RocniVyuctovaniSluzba, TheLedgerGivesTheSettlementByTheTaxYearsLaw)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, RODCIS, ZSD) values (7, 'Horák', 'Jan', '7501011234', 'A')"));
    radek(7, 59, 300000);
    radek(7, 27, 40000);
    struct Pripad { int rok; int64_t dan, danPoSl, preplatek; };
    // from 2021 the two rates of the law: no brackets of the firm are needed
    for (const Pripad& c : {Pripad{2023, 45000, 14160, 25840}, Pripad{2024, 45000, 14160, 25840}}) {
        SCOPED_TRACE(c.rok);
        const auto v = zLedgeru(c.rok);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].cPracov, 7);
        EXPECT_EQ(v[0].prijmeni, QString::fromUtf8("Horák"));
        EXPECT_EQ(v[0].r.zdanObd, c.rok);
        EXPECT_EQ(v[0].r.zaklad1, K(300000));
        EXPECT_EQ(v[0].r.zaloha1, K(40000));
        EXPECT_EQ(v[0].r.slevaPopl, K(30840));
        EXPECT_EQ(v[0].r.dan, K(c.dan));
        EXPECT_EQ(v[0].r.danPoSl, K(c.danPoSl));
        EXPECT_EQ(v[0].r.preplatek, K(c.preplatek));
        EXPECT_EQ(v[0].r.preplZ, QStringLiteral("+"));
    }
    testsupport::proved(data(), QStringLiteral("update M078 set M1 = 2000000 where CPRACOV = 7 and RADEK = 59"));
    // 15 % of 1 935 552 and 23 % of 64 448 in 2023; of 1 762 812 and 237 188 in 2026
    EXPECT_EQ(zLedgeru(2023).at(0).r.dan, K(305156));
    EXPECT_EQ(zLedgeru(2026).at(0).r.dan, K(318976));
}

TEST(RocniVyuctovaniSluzba, TheWriteReplacesOnlyThatEmployeesRowOfTheYear)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, ZSD) values (7, 'Horák', 'Jan', 'A')"));
    radek(7, 59, 300000);
    for (const char* sql : {"insert into M051 (CPRACOV, ZDANOBD, PRIJMENI, ZAKLAD1) values (7, 2024, 'Horák', 1)",
                            "insert into M051 (CPRACOV, ZDANOBD, PRIJMENI, ZAKLAD1) values (7, 2023, 'Horák', 2)",
                            "insert into M051 (CPRACOV, ZDANOBD, PRIJMENI, ZAKLAD1) values (8, 2023, 'Malá', 3)"})
        testsupport::proved(data(), QString::fromUtf8(sql));
    const auto v = zLedgeru(2023);
    ASSERT_EQ(v.size(), 1u);
    ASSERT_TRUE(proved(RocniVyuctovaniDane::UkonZapisu(2023, 7, v)));
    const auto radky = [] {
        return testsupport::radky(data(), QStringLiteral("select CPRACOV, ZDANOBD, cast(ZAKLAD1 as integer), cast(DAN as integer), STAV, DATUM"
                                                         " from M051 order by CPRACOV, ZDANOBD"));
    };
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("7|2023|300000|45000|A|10.02.2027"), QStringLiteral("7|2024|1|||"),
                                    QStringLiteral("8|2023|3|||")}));
    // a row of another year in the write is refused, nothing changes
    auto jinyRok = v;
    jinyRok[0].r.zdanObd = 2024;
    const TVysledekUkonu o = proved(RocniVyuctovaniDane::UkonZapisu(2023, 7, jinyRok));
    EXPECT_FALSE(o);
    EXPECT_EQ(radky().size(), 3);
    EXPECT_EQ(radky().at(0), QStringLiteral("7|2023|300000|45000|A|10.02.2027"));
    // the delete of the marked employees takes their rows of that year only
    ASSERT_TRUE(proved(RocniVyuctovaniDane::UkonVymazu(2023, {7, 8})));
    EXPECT_EQ(radky(), QStringList{QStringLiteral("7|2024|1|||")});
}

TEST(RocniVyuctovaniSluzba, TheFormEditionOfThePrintsByTheYear)
{
    const std::pair<int, const char*> pripady[] = {{2012, "25"}, {2014, "19"}, {2015, "20"}, {2019, "24"},
                                                  {2020, "25"}, {2021, "26"}, {2022, "26"}, {2026, "26"}};
    for (const auto& [rok, verze] : pripady) EXPECT_EQ(RocniVyuctovaniDane::VerzeFormulare(rok), QLatin1String(verze)) << rok;
}

}   // namespace rocnivyuctovanisluzbatest
