// A firm database of an earlier version gets the absences, the wage entry and
// the kinds of absence from the upgrade as the template has them; a second
// run, and a database that has some of them already, end the same.
#include "shared/firmatest.h"

namespace {

QStringList popisVstupu(db::Database& d)
{
    QStringList out = firmatest::popisTabulek(d, "in ('M061','M140','MS04')");
    out << testsupport::radky(d, QStringLiteral("select DRUH, TYP, TEXT, KOEF from MS04 order by DRUH"));
    return out;
}

struct UpgradeVstupu : firmatest::FirmaTest {};

TEST_F(UpgradeVstupu, TheUpgradeBringsTheTablesAndKindsAsTheTemplateHasThem)
{
    const QStringList ocekavane = popisVstupu(dm.pFIBDBData);
    overUpgradZ533({{"none of them", {"DROP TABLE M061", "DROP TABLE M140", "DELETE FROM MS04"}},
                    {"some of them", {"DROP TABLE M140", "DELETE FROM MS04 WHERE DRUH IN ('E', 'X')"}},
                    {"all of them", {}}},
                   popisVstupu, ocekavane);
}

}   // namespace
