// A firm database of an earlier version gets the room for the sealed payslip
// password in the employees and their monthly archive as the template has
// it; a second run ends the same, and a password already kept survives.
#include "shared/firmatest.h"

namespace {

QStringList sloupecHesla(db::Database& d)
{
    return testsupport::radky(d, QStringLiteral(
        "select r.RDB$RELATION_NAME, f.RDB$CHARACTER_LENGTH, f.RDB$CHARACTER_SET_ID,"
        " coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID)"
        " from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
        " where r.RDB$FIELD_NAME = 'EVLHESLO' and r.RDB$RELATION_NAME in ('M020', 'MA20') order by 1"))
        + testsupport::radky(d, QStringLiteral("select CPRACOV, EVLHESLO from M020 order by CPRACOV"));
}

struct UpgradeHeslaEVL : firmatest::FirmaTest {};

TEST_F(UpgradeHeslaEVL, ThePasswordColumnGrowsAndKeepsItsValues)
{
    testsupport::vloz(dm.pFIBDBData, "M020", {{"CPRACOV", 7}, {"EVLHESLO", QStringLiteral("Stare-heslo")}});
    const QStringList ocekavane = sloupecHesla(dm.pFIBDBData);
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("M020|200|"))) << ocekavane.join('\n').toStdString();
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("MA20|200|"))) << ocekavane.join('\n').toStdString();
    // the columns of the version before: 30 characters (a column cannot be narrowed, so it is made anew)
    const auto uzky = [](const char* t) {
        return QStringList{QStringLiteral("ALTER TABLE %1 DROP EVLHESLO").arg(QLatin1String(t)),
                           QStringLiteral("ALTER TABLE %1 ADD EVLHESLO VARCHAR(30) COLLATE PXW_CSY").arg(QLatin1String(t))};
    };
    overUpgradZ533({{"both narrow, a password kept",
                     uzky("M020") + uzky("MA20") + QStringList{"update M020 set EVLHESLO = 'Stare-heslo' where CPRACOV = 7"}},
                    {"the archive narrow", uzky("MA20")},
                    {"both wide", {}}},
                   sloupecHesla, ocekavane);
}

}   // namespace
