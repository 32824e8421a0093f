// The statement book's reports of the line check in the system database: a
// fresh installation offers them, an older one gets them by its upgrade, once
// however often it runs, and a print list the installation changed itself
// keeps its own rows.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace sestavy_upgrade_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

// The number of the system script that brings the reports (found by its
// content, so that a renumbering of the scripts leaves the test as it is).
int CisloSkriptu(const QStringList& skripty)
{
    for (const QString& s : skripty) {
        QFile f(testsupport::templatePath(QStringLiteral("updatedb/") + s));
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("TBANKA02"))
            return QRegularExpression(QStringLiteral("\\d+")).match(s).captured().toInt();
    }
    return 0;
}

TEST(SestavyVypisu, TheUpgradeOffersTheReportsOnceAndKeepsTheInstallationsOwnRows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const QString dotaz = QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'H043' order by PORADI, NAZEV");
    const QStringList vzor = testsupport::radky(sys, dotaz);
    EXPECT_EQ(vzor, (QStringList{u("1|TBANKA01|Výpis z účtu"), u("2|TBANKA02|Nespárované a rozdílné položky výpisu"),
                                 u("3|TBANKA03|Výpis se zaúčtováním")}));

    const QStringList skripty = testsupport::skriptyOd('s', 570);
    const int od = CisloSkriptu(skripty);
    ASSERT_GT(od, 0);
    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', od))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    // An older database without the two; the installation renamed its own
    // TBANKA03 row, which stays as it is.
    testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'H043' and NAZEV = 'TBANKA02'"));
    testsupport::proved(sys, u("update HCF6 set POPIS = 'Můj výpis', PORADI = 9 where TABULKA = 'H043' and NAZEV = 'TBANKA03'"));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {od});
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(testsupport::radky(sys, dotaz),
                  (QStringList{u("1|TBANKA01|Výpis z účtu"), u("2|TBANKA02|Nespárované a rozdílné položky výpisu"),
                               u("9|TBANKA03|Můj výpis")}));
    }
}

} // namespace sestavy_upgrade_test
