// An installation of an earlier version gets the deduction overviews and the
// pension-saving list in the wage book's print list from the system upgrade,
// once, and print-list rows the installation changed stay its own.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

const int predPrehledySrazek = 597;   // before the deduction overviews in the wage book's print list

// Gives each row as PORADI|NAZEV|POPIS, lowest place first. The filter on three names keeps the
// other print-list rows of M030 out of the comparison.
QStringList prehledySrazek(db::Database& sys)
{
    return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M030'"
                                                  " and NAZEV in ('TMZSRA01', 'TMZDUCH1', 'TMZXXX01') order by PORADI"));
}

}   // namespace

TEST(UpgradePrehleduSrazek, TheUpgradeBringsTheOverviewsOnceAndKeepsTheInstallationsOwnRows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const QStringList sablona = {QString::fromUtf8("10|TMZSRA01|Přehled srážek"), QString::fromUtf8("11|TMZDUCH1|Důchodové spoření")};
    // The installation starts with both rows in place, so the list the upgrade has to restore in
    // the first case is the one found here.
    ASSERT_EQ(prehledySrazek(sys), sablona);

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    // QFile::copy does not overwrite and returns false when the target exists, so a script already
    // in the folder is skipped instead of failing the test.
    for (const QString& s : testsupport::skriptyOd('s', predPrehledySrazek))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    const struct { const char* pripad; const char* vlastni; QStringList po; } pripady[] = {
        {"without the rows", nullptr, sablona},
        {"with a row of its own in the place", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 10, 'TMZXXX01', 'Vlastní')",
         {QString::fromUtf8("10|TMZXXX01|Vlastní"), QString::fromUtf8("11|TMZDUCH1|Důchodové spoření")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // Emptying places 10 and 11 whatever stands there also removes what the previous case
        // left. In the second case TMZXXX01 then takes place 10, so TMZSRA01 must stay out while
        // TMZDUCH1 still comes to 11.
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M030' and PORADI in (10, 11)"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        // The second run meets the rows of the first. The same list expected after both shows that
        // nothing is doubled or overwritten.
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            // The version goes back before both runs; otherwise the second would start from a
            // database already marked as upgraded.
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predPrehledySrazek});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(prehledySrazek(sys), c.po);
        }
    }
}
