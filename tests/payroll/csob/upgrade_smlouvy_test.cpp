// A firm database of an earlier version gets the employee's pension contract
// number in the employee table and in its monthly archive as the template has
// it; a second run, and a database that has the column already in one of the
// tables, end the same, and a contract number already typed is kept.
#include "shared/firmatest.h"

namespace {

QStringList popisZamestnancu(db::Database& d)
{
    return firmatest::popisTabulek(d, "in ('M020','MA20')");
}

struct UpgradeSmlouvy : firmatest::FirmaTest {};

TEST_F(UpgradeSmlouvy, TheUpgradeBringsTheContractNumberToTheEmployeesAndTheirArchive)
{
    const QStringList ocekavane = popisZamestnancu(dm.pFIBDBData);
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("M020|")));
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("|CSMLOUVY|")));
    overUpgradZ533({{"neither table", {"ALTER TABLE M020 DROP CSMLOUVY", "ALTER TABLE MA20 DROP CSMLOUVY"}},
                    {"the employees only", {"ALTER TABLE MA20 DROP CSMLOUVY"}},
                    {"no archive", {"DROP TABLE MA20"}},
                    {"both tables", {}}},
                   popisZamestnancu, ocekavane);
}

TEST_F(UpgradeSmlouvy, ATypedContractNumberSurvivesTheUpgrade)
{
    testsupport::vloz(dm.pFIBDBData, "M020", {{"CPRACOV", 7}, {"PRIJMENI", QStringLiteral("Dvořák")},
                                              {"CSMLOUVY", QStringLiteral("PP-7788")}});
    overUpgradZ533({{"typed number", {}}}, [](db::Database& d) {
        return testsupport::radky(d, QStringLiteral("select CPRACOV, CSMLOUVY from M020"));
    }, {QStringLiteral("7|PP-7788")});
}

}   // namespace
