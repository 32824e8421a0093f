// Existing firms get their statement rows in the shape the sums need: a sum
// row that is added into a higher row moves to the second step.
#include <gtest/gtest.h>
#include "accounting/vykazy.h"
#include "platform/db/database.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;

struct UpgradeVykazu : testsupport::PripojenaInstalace {};

TEST_F(UpgradeVykazu, SumRowsOfTheOldShapeMoveToTheSecondStepOnce)
{
    const int predDat = 563;   // the firm version before the statement rows' second step
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', predDat));
    db::Database& d = datDb();
    proved(d, "delete from UC10");
    // 1 total; 3 a sum row of the old shape (its leaf 4 adds into it, it adds into 1 in step 1);
    // 5 a leaf; 7 a sum row a firm already moved to step 3; 8 its leaf.
    for (const char* sql : {
             "insert into UC10 (TYP, RADEK, KROK1, ZN1) values (1, 1, NULL, NULL)",
             "insert into UC10 (TYP, RADEK, KROK1, ZN1) values (1, 3, '1', '-')",
             "insert into UC10 (TYP, RADEK, KROK1, ZN1) values (1, 4, '3', NULL)",
             "insert into UC10 (TYP, RADEK, KROK1, ZN1) values (1, 5, '1', NULL)",
             "insert into UC10 (TYP, RADEK, KROK1, KROK2, KROK3) values (1, 7, '0', '', '1')",
             "insert into UC10 (TYP, RADEK, KROK1) values (1, 8, '7')",
         })
        proved(d, QLatin1String(sql));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(d, QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(testsupport::orezaneRadky(d, "select RADEK, KROK1, ZN1, KROK2, ZN2, KROK3 from UC10 order by RADEK"),
                  (QStringList{"1|||||", "3|||1|-|", "4|3||||", "5|1||||", "7|0||||1", "8|7||||"}))
            << beh;
    }
    db::Transaction t(d, db::Transaction::ReadOnly);
    const std::vector<vykazy::Radek> radky = vykazy::NactiRadky(t, 1);
    ASSERT_EQ(radky.size(), 6u);
    EXPECT_EQ(radky[1].krok[0], 0);
    EXPECT_EQ(radky[1].krok[1], 1);
    EXPECT_EQ(radky[1].zn[1], QStringLiteral("-"));
}
