// An existing firm's chart gets the synthetic VAT account 343000 that the
// statements fold the VAT analytics into: a chart of the templates as they
// were becomes the chart a new firm gets now, a firm's own chart takes the
// account with the links of its own VAT analytics, and what has the account or
// no VAT account at all stays as it is.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"
#include "platform/ui.h"

using testsupport::proved;

namespace {

struct UpgradeUctuDPH : testsupport::PripojenaInstalace {
    const int predDat = 572;   // the firm version before the chart took 343000

    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(inst.programDir() + QStringLiteral("updatedb/"), 'd', predDat));
    }
    void upgrade()
    {
        proved(datDb(), QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB);
    }
    QStringList osnova()
    {
        return testsupport::orezaneRadky(datDb(), QStringLiteral(
            "select UCET, NAZEVUCTU, TYP, SALDO, DAN, SKUP, ROAK, ROPAK, ROS, ROPA, ROPPA, VY, VYP, VYS from HC01 order by UCET"));
    }
};

}  // namespace

// Each shipped chart without 343000, as the templates had it, upgraded: the
// chart a new firm takes from the template now, row for row; a second run
// changes nothing.
TEST_F(UpgradeUctuDPH, TheOldTemplatesChartPlusTheScriptIsTheNewTemplatesChart)
{
    ui::Responder odpovedi;
    for (const char* jmeno : {"HC012015_vzor1.sql", "HC012015_vzor2.sql", "HC012016_vzor1.sql", "HC012016_vzor2.sql",
                              "HC012016_vzor3.sql"}) {
        SCOPED_TRACE(jmeno);
        ASSERT_TRUE(NactiVzorCiselniku(QStringLiteral("HC01"), testsupport::templatePath(QStringLiteral("updatedb/") +
                                                                                          QLatin1String(jmeno))));
        const QStringList nova = osnova();
        ASSERT_EQ(testsupport::orezaneRadky(datDb(), "select count(*) from HC01 where UCET = '343000'"), QStringList{"1"});
        proved(datDb(), "delete from HC01 where UCET = '343000'");
        for (int beh = 1; beh <= 2; ++beh) {
            upgrade();
            EXPECT_EQ(osnova(), nova) << beh;
        }
    }
    EXPECT_TRUE(odpovedi.messages().empty()) << odpovedi.texts().join('\n').toStdString();
}

// A firm's own chart: 343000 takes the type and the links of the first VAT
// analytic (by number) that has a statement link; a firm that has its 343000 keeps it as
// it is, and a chart without a VAT account gets none.
TEST_F(UpgradeUctuDPH, AFirmsOwnChartTakesTheLinksOfItsVatAnalytics)
{
    struct Pripad {
        const char* nazev;
        QStringList ucty;   // inserts into HC01
        QStringList po;     // 343000 after the upgrade, or nothing
        int pridano;        // accounts the upgrade added
    };
    const Pripad pripady[] = {
        {"analytics, the first without links",
         {"insert into HC01 (UCET, NAZEVUCTU, TYP) values ('343001', 'DPH bez vazeb', '5')",
          "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS, ROPA, ROPPA) values ('343121', 'DPH 21', '5', 61, '5', '1', 120, '6')",
          "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS, ROPA, ROPPA) values ('343112', 'DPH 12', '5', 62, '5', '1', 121, '6')"},
         {"343000|Daň z přidané hodnoty|5||||62|5|1|121|6|||"}, 1},
        {"the firm's own 343000",
         {"insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS) values ('343000', 'Naše DPH', '5', 70, '2', '1')",
          "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS, ROPA, ROPPA) values ('343021', 'DPH 21', '5', 64, '5', '1', 138, '6')"},
         // the later scripts add the self-assessment counter accounts beside its
         // 343021: three of domestic reverse charge, three of acquisitions
         {"343000|Naše DPH|5||||70|2|1|||||"}, 6},
        {"no VAT account", {"insert into HC01 (UCET, NAZEVUCTU, TYP) values ('221000', 'Banka', '5')"}, {}, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved(datDb(), "delete from HC01");
        for (const QString& sql : p.ucty) proved(datDb(), sql);
        const int pred = testsupport::orezaneRadky(datDb(), "select count(*) from HC01").value(0).toInt();
        for (int beh = 1; beh <= 2; ++beh) upgrade();
        EXPECT_EQ(testsupport::orezaneRadky(
                      datDb(), "select UCET, NAZEVUCTU, TYP, SALDO, DAN, SKUP, ROAK, ROPAK, ROS, ROPA, ROPPA, VY, VYP, VYS"
                               " from HC01 where UCET = '343000'"),
                  p.po);
        EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select count(*) from HC01").value(0).toInt(),
                  pred + p.pridano);
    }
}
