// The report catalogue keeps one row per report and variant, also when two
// programs store one new report at the same moment.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QThread>
#include <thread>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/printing/predlohy.h"
#include "support/fixtures.h"
#include "sysdb_support.h"

using namespace sysdbtest;

TEST(Katalog, TwoProgramsStoringOneNewReportMakeOneRow)
{
    Instalace ins;
    ui::Responder r;
    // The other program has just written its row of the new report and commits
    // it a moment later, while this program stores the same report.
    db::Database druhy;
    druhy.connect({}, ins.sysDb().path(), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t(druhy);
    t.start();
    {
        db::Query q(t, "insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('NOVA', :V, 'I,0,\"druhý\"')");
        q.ParamByName("V").setNull();
        q.ExecQuery();
    }
    std::thread pozdeji([&t] {
        QThread::msleep(500);
        t.commit();
    });
    PredlohaSestavy s("NOVA");
    s.radky = {"I,0,\"první\""};
    UlozPredlohu(s);
    pozdeji.join();
    druhy.disconnect();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(radky(ins.sysDb(), "select NAZEVSESTAVY, coalesce(VARIANTA, '-'), PREDLOHA from HS07 where NAZEVSESTAVY = 'NOVA'"),
              QStringList{"NOVA||I,0,\"první\""});

    // The key itself: a second row of a report and variant is refused, the
    // base report's written as null too.
    struct Pripad { const char* varianta; bool prijat; };
    const Pripad pripady[] = {{"'EN'", true}, {"'EN'", false}, {"null", false}, {"''", false}, {"'DE'", true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.varianta);
        const QString sql = QStringLiteral("insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('NOVA', %1)").arg(p.varianta);
        if (p.prijat) EXPECT_NO_THROW(proved(ins.sysDb(), {sql}));
        else EXPECT_THROW(proved(ins.sysDb(), {sql}), db::DbError);
    }
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from HS07 where NAZEVSESTAVY = 'NOVA'"), 3);
}

// A catalogue of an older version, with a report stored twice and the base
// report's variant as null, gets its key from the upgrade: the row stored
// last stays, the null becomes ''.
TEST(Katalog, TheUpgradeGivesAnOlderCatalogueItsKey)
{
    Instalace ins;
    ui::Responder r;
    db::Database& d = ins.sysDb();
    proved(d, {"ALTER TABLE HS07 DROP CONSTRAINT UQ_HS07_NAZEV", "DROP TRIGGER HS07_VARIANTA"});
    proved(d, {"CREATE INDEX HS07_NAZEV ON HS07 (NAZEVSESTAVY, VARIANTA)",
               "insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, PREDLOHA) values (901, 'DVAKRAT', '', 'první')",
               "insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, PREDLOHA) values (902, 'DVAKRAT', null, 'druhý')",
               "insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, PREDLOHA) values (903, 'DVAKRAT', 'EN', 'anglický')",
               "insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, PREDLOHA) values (904, 'JEDNOU', null, 'jediný')",
               "update HVER set VERZE = 565"});
    QDir().mkpath(ins.updatedb());
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), 's', 565));
    ins.inst.h02().UpgradeSysDB();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(ins.inst.h02().verzeSys, VerzeSysDB);
    EXPECT_EQ(radky(d, "select ID, NAZEVSESTAVY, coalesce(VARIANTA, '-'), PREDLOHA from HS07 where ID > 900 order by ID"),
              QStringList({"902|DVAKRAT||druhý", "903|DVAKRAT|EN|anglický", "904|JEDNOU||jediný"}));
    EXPECT_THROW(proved(d, {"insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('JEDNOU', null)"}), db::DbError);
    // Run again (a start after a stop midway), it changes nothing.
    proved(d, {"update HVER set VERZE = 565"});
    ins.inst.h02().UpgradeSysDB();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(pocet(d, "select count(*) from HS07 where ID > 900"), 3);
}
