// A firm database of the version before the access cards had one holder per
// code: the shipped script makes the code's index unique, unless two rows
// already share a code (the plain index stays and the rows as they are), and
// the next run, once they differ, makes it unique after all.
#include <gtest/gtest.h>
#include <QDir>
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "sysdb_support.h"

namespace upgrade_karty {

using namespace sysdbtest;

TEST(UpgradeKarty, TheCardCodesBecomeUniqueWhereNoTwoHoldersShareOne)
{
    const QString unikatni = "select coalesce(RDB$UNIQUE_FLAG, 0) from RDB$INDICES where RDB$INDEX_NAME = 'H010_KARTA2'";
    struct Pripad {
        const char* nazev;
        QStringList karty;      // CU|KARTA2 of the rows before the upgrade
        const char* poBehu;     // the index afterwards: "1" unique, "0" plain
    };
    const std::vector<Pripad> pripady = {
        {"every code once, an employee's card without a code", {"0|", "0|", "3|1234", "4|5678"}, "1"},
        {"one code twice", {"3|1234", "4|1234", "5|9999"}, "0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Instalace ins;
        ui::Responder r;
        db::Database& d = ins.datDb();
        proved(d, {"DROP INDEX H010_KARTA2"});
        proved(d, {"CREATE INDEX H010_KARTA2 ON H010 (KARTA2)"});
        for (const QString& k : p.karty) {
            const QString kod = k.section('|', 1);
            proved(d, {"insert into H010 (CU, KARTA2) values (" + k.section('|', 0, 0) + ", "
                       + (kod.isEmpty() ? QStringLiteral("null") : "'" + kod + "'") + ")"});
        }
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), 'd', 617));
        proved(d, {"update HVER set VERZE = 617"});
        ins.inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(d, "select VERZE from HVER"), QString::number(VerzeDatDB));
        EXPECT_EQ(hodnota(d, unikatni), p.poBehu);
        EXPECT_EQ(hodnota(d, "select count(*) from H010"), QString::number(p.karty.size()));
        if (QString(p.poBehu) == "1") continue;
        // the administrator gives the second holder another card; the next run makes the index unique
        proved(d, {"update H010 set KARTA2 = '4321' where CU = 4"});
        proved(d, {"update HVER set VERZE = 617"});
        ins.inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(d, unikatni), "1");
    }
}

} // namespace upgrade_karty
