// A firm database of an earlier version gets the employee archive, the
// attendance and its wage basis from the upgrade as the template has them; a
// second run, and a database that has some of them already, end the same.
#include "shared/firmatest.h"

namespace {

QStringList popisDochazky(db::Database& d)
{
    return firmatest::popisTabulek(d, "in ('MA20','MA21','M121','M123')");
}

struct UpgradeDochazky : firmatest::FirmaTest {};

TEST_F(UpgradeDochazky, TheUpgradeBringsTheArchiveAndAttendanceTablesAsTheTemplateHasThem)
{
    const QStringList ocekavane = popisDochazky(dm.pFIBDBData);
    ASSERT_FALSE(ocekavane.isEmpty());
    overUpgradZ533({{"none of them", {"DROP TABLE MA20", "DROP TABLE MA21", "DROP TABLE M121", "DROP TABLE M123"}},
                    {"some of them", {"DROP TABLE M123", "DROP INDEX MA21_OBDOBIA"}},
                    {"all of them", {}}},
                   popisDochazky, ocekavane);
}

}   // namespace
