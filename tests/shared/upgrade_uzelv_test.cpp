// A firm database of the version before the items kept their search-tree
// node gets the column S010.UZELV from the shipped script, keeps its items,
// and a second run of the script changes nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "sysdb_support.h"

namespace upgrade_uzelv {

using namespace sysdbtest;

TEST(UpgradeUzelPolozky, TheItemsOfAnOlderFirmGetTheirTreeNodeColumnOnce)
{
    Instalace ins;
    ui::Responder r;
    db::Database& d = ins.datDb();
    proved(d, {"ALTER TABLE S010 DROP UZELV"});
    proved(d, {"insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('KLA', 'Kladivo', 'ks', '1')"});
    const QString sloupec = "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'S010' and RDB$FIELD_NAME = 'UZELV'";
    ASSERT_EQ(hodnota(d, sloupec), "0");
    QDir().mkpath(ins.updatedb());
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), 'd', 598));
    for (int beh = 0; beh < 2; ++beh) {
        SCOPED_TRACE(beh);
        proved(d, {"update HVER set VERZE = 598"});
        ins.inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(d, "select VERZE from HVER"), QString::number(VerzeDatDB));
        EXPECT_EQ(hodnota(d, sloupec), "1");
        EXPECT_EQ(radky(d, "select CISLO from S010"), QStringList{"KLA"});
    }
    proved(d, {"insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('PIL', 'Pila', 'ks', '1')"});
    EXPECT_EQ(hodnota(d, "select UZELV from S010 where CISLO = 'PIL'"), "0");
}

} // namespace upgrade_uzelv
