// The upgrade of a firm database of the version before the production tables.
#include "shared/firmatest.h"
#include "shared/context/th002.h"

namespace {

struct UpgradeVyroby : firmatest::FirmaTest {};

} // namespace

// A database without the production tables and the service-job columns of V021 gets them from
// the upgrade exactly as the template has them, with the costing items and formula 1; a second
// run changes nothing, and a costing list already filled keeps its rows.
TEST_F(UpgradeVyroby, TheUpgradeBringsTheProductionTablesAsTheTemplateHasThem)
{
    db::Database& d = dm.pFIBDBData;
    const QString tabulky = QStringLiteral("in ('V021','V023','V024','V051','VC01','VC02','VC03','VC04','VC05',"
                                           "'VC06','VC07','VC08','VC09','VC10')");
    const QStringList ocekavane = firmatest::popisTabulek(d, tabulky);
    const QStringList vc02 = testsupport::radky(d, QStringLiteral("select * from VC02 order by CISKP"));
    const QStringList vc04 = testsupport::radky(d, QStringLiteral("select * from VC04 order by ID"));
    ASSERT_EQ(vc02.size(), 99);
    ASSERT_EQ(vc04.size(), 3);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 599;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', pred));
    for (const char* t : {"V023", "V024", "V051", "VC01", "VC02", "VC03", "VC04", "VC05", "VC06", "VC07", "VC08", "VC09", "VC10"})
        proved(QStringLiteral("drop table %1").arg(QLatin1String(t)));
    proved("drop generator V051_ID");
    proved("drop generator VC04_ID");
    for (const char* c : {"UZEL", "CU1", "EMAIL", "KCZAK", "ZALOHAKC", "CISLOOP", "TECHNIK", "CISKV", "ZNACKA", "VIN",
                          "ROKVYR", "RZ", "TYPVOZ", "DRUHVOZ", "STAVKM", "STAVPHM", "VCISMOTORU", "TYPMOTORU", "PALIVO",
                          "OBJEMMOT", "VYKONMOT", "STK", "EMISE", "KAPALINA", "STAVPNEU", "POHON", "KLIMA", "P1", "P2",
                          "P3", "P4", "P5", "P6", "P7", "P8", "UMISTENI"})
        proved(QStringLiteral("alter table V021 drop %1").arg(QLatin1String(c)));
    ASSERT_NE(firmatest::popisTabulek(d, tabulky), ocekavane);
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, tabulky), ocekavane) << beh;
        EXPECT_EQ(testsupport::radky(d, QStringLiteral("select * from VC02 order by CISKP")), vc02) << beh;
        EXPECT_EQ(testsupport::radky(d, QStringLiteral("select * from VC04 order by ID")), vc04) << beh;
    }
    // a new formula line takes the next number
    proved("insert into VC04 (CISKV, KPZ, KPO, PROC) values (1, '03', '30', 5)");
    EXPECT_EQ(cislo("select max(ID) from VC04"), 4);
}

namespace {

struct UpgradeKnihyZakazek : firmatest::FirmaTest {
    UpgradeKnihyZakazek() { sSystemem = true; }
};

} // namespace

// A system database without the job order book's definition gets it from the upgrade as the
// template has it; a second run adds nothing.
TEST_F(UpgradeKnihyZakazek, TheUpgradeBringsTheJobBooksDefinition)
{
    db::Database& sys = dm.pFIBDBSys;
    const QStringList dotazy = {
        QStringLiteral("select TABULKA, KODNAZ, DOTAZ, TRIDENI, KLIC1A, POPIS, PORADI from HCQ1 where TABULKA = 'V021'"),
        QStringLiteral("select PORADI, NAZEV, POPIS from HCF3 where TABULKA = 'V021' order by PORADI"),
        QStringLiteral("select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'V021' order by PORADI"),
        QStringLiteral("select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1 where TABULKA = 'V021' and CISLOPC = 0 order by PORADI")};
    QStringList ocekavane;
    for (const QString& q : dotazy) ocekavane << testsupport::radky(sys, q);
    ASSERT_EQ(ocekavane.size(), 1 + 3 + 3 + 9);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 633;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    for (const char* t : {"HCQ1", "HCF3", "HCF4", "HCD1"})
        proved(sys, QStringLiteral("delete from %1 where TABULKA = 'V021'").arg(QLatin1String(t)));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        QStringList po;
        for (const QString& q : dotazy) po << testsupport::radky(sys, q);
        EXPECT_EQ(po, ocekavane) << beh;
    }
}

// A firm database without the production order tables, the change log of bills of materials and
// the group captions gets them from the upgrade as the template has them; a second run changes
// nothing and keeps captions a firm renamed; a new order line takes its numbers from the database.
TEST_F(UpgradeVyroby, TheUpgradeBringsTheProductionOrderTablesAsTheTemplateHasThem)
{
    db::Database& d = dm.pFIBDBData;
    const QString tabulky = QStringLiteral("in ('V046','V047','V048','V049','V073','VC11')");
    const QStringList ocekavane = firmatest::popisTabulek(d, tabulky);
    const QStringList vc11 = testsupport::radky(d, QStringLiteral("select * from VC11 order by SKUP"));
    ASSERT_EQ(vc11.size(), 10);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 602;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', pred));
    for (const char* t : {"V046", "V047", "V048", "V049", "V073", "VC11"}) proved(QStringLiteral("drop table %1").arg(QLatin1String(t)));
    proved("drop generator V047_ID");
    proved("drop generator V047_ID2");
    ASSERT_NE(firmatest::popisTabulek(d, tabulky), ocekavane);
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, tabulky), ocekavane) << beh;
        if (beh == 1) {
            EXPECT_EQ(testsupport::radky(d, QStringLiteral("select * from VC11 order by SKUP")), vc11);
            proved("update VC11 set NAZEV = 'Plechy' where SKUP = 'A'");
        }
    }
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select NAZEV from VC11 where SKUP = 'A'")), QStringList{"Plechy"});
    proved("insert into V047 (CISLOVP, CISLO, MNOZ) values ('P', 'M', 2)");
    EXPECT_EQ(cislo("select count(*) from V047 where ID > 0 and ID2 > 0"), 1);
}

// A system database without the books of bills of materials and production orders gets them.
TEST_F(UpgradeKnihyZakazek, TheUpgradeBringsTheBillOfMaterialsAndProductionOrderBooks)
{
    db::Database& sys = dm.pFIBDBSys;
    QStringList dotazy;
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4"})
        dotazy << QStringLiteral("select * from %1 where TABULKA in ('V010','V046') order by TABULKA, PORADI").arg(QLatin1String(t));
    dotazy << QStringLiteral("select * from HCF6 where TABULKA in ('V010','V046') order by TABULKA, PORADI");
    for (const char* t : {"HCD1", "HCD2"})
        dotazy << QStringLiteral("select TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH from %1 where TABULKA in ('V010','V046')"
                                 " and CISLOPC = 0 order by TABULKA, PORADI")
                      .arg(QLatin1String(t));
    QStringList ocekavane;
    for (const QString& q : dotazy) ocekavane << testsupport::radky(sys, q);
    ASSERT_GT(ocekavane.size(), 30);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 638;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF6", "HCD1", "HCD2"})
        proved(sys, QStringLiteral("delete from %1 where TABULKA in ('V010','V046')").arg(QLatin1String(t)));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        QStringList po;
        for (const QString& q : dotazy) po << testsupport::radky(sys, q);
        EXPECT_EQ(po, ocekavane) << beh;
    }
}

namespace {

struct UpgradeDenniVyroby : firmatest::FirmaTest {};

} // namespace

// A database without the daily production and the issue's work rows gets them from the upgrade
// as the template has them, the work rows kept per connection; a second run changes nothing.
TEST_F(UpgradeDenniVyroby, TheUpgradeBringsTheDailyProductionAndTheIssueRows)
{
    db::Database& d = dm.pFIBDBData;
    const QString tabulky = QStringLiteral("in ('V038','V061')");
    const QStringList ocekavane = firmatest::popisTabulek(d, tabulky);
    const QString druh = QStringLiteral("select RDB$RELATION_NAME, RDB$RELATION_TYPE from RDB$RELATIONS where RDB$RELATION_NAME %1 order by 1");
    const QStringList druhy = testsupport::radky(d, druh.arg(tabulky));
    ASSERT_EQ(druhy.size(), 2);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 603;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', pred));
    proved("drop table V038");
    proved("drop table V061");
    proved("drop generator V038_ID");
    ASSERT_NE(firmatest::popisTabulek(d, tabulky), ocekavane);
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, tabulky), ocekavane) << beh;
        EXPECT_EQ(testsupport::radky(d, druh.arg(tabulky)), druhy) << beh;
    }
    // the database numbers the rows
    proved("insert into V038 (DATUM, CISLO, MNOZ) values ('2026-01-05', 'A', 1)");
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from V038 where ID > 0")), QStringList{QStringLiteral("1")});
}

// A system database whose job book lists the prints of before gets the
// uninvoiced delivery notes, the material breakdown and the service overview
// after them; a second run adds nothing, and a print the installation moved keeps its place.
TEST_F(UpgradeKnihyZakazek, TheUpgradeAddsTheJobBooksLaterPrints)
{
    db::Database& sys = dm.pFIBDBSys;
    const QString nove = QStringLiteral("('TZAKNDL1','TZAKNDL2','TZAKROZ1','TZAKSER1')");
    const QString dotaz = QStringLiteral("select NAZEV, POPIS from HCF6 where TABULKA = 'V021' and NAZEV in %1 order by PORADI").arg(nove);
    const QStringList ocekavane = testsupport::radky(sys, dotaz);
    ASSERT_EQ(ocekavane.size(), 4);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 646;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'V021' and NAZEV in %1").arg(nove));
    proved(sys, QStringLiteral("update HCF6 set PORADI = 40 where TABULKA = 'V021' and NAZEV = 'TZAKFAK1'"));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(testsupport::radky(sys, dotaz), ocekavane) << beh;
        EXPECT_EQ(testsupport::radky(sys, QStringLiteral("select min(PORADI) from HCF6 where TABULKA = 'V021' and NAZEV in %1").arg(nove)),
                  QStringList{QStringLiteral("41")})
            << beh;
        EXPECT_EQ(testsupport::radky(sys, QStringLiteral("select PORADI from HCF6 where NAZEV = 'TZAKFAK1'")), QStringList{QStringLiteral("40")});
    }
}

// A database of the version before the production preparation's import and the per-user
// comparison rows gets their tables from the upgrade as the template has them; a second run
// changes nothing, and the import's numbering goes on.
TEST_F(UpgradeVyroby, TheUpgradeBringsTheImportTablesAndTheComparisonRows)
{
    db::Database& d = dm.pFIBDBData;
    const QString tabulky = QStringLiteral("in ('P072','V801','V802','V803')");
    const QStringList ocekavane = firmatest::popisTabulek(d, tabulky);
    ASSERT_FALSE(ocekavane.isEmpty());
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 616;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', pred));
    for (const char* t : {"P072", "V801", "V802", "V803"}) proved(QStringLiteral("drop table %1").arg(QLatin1String(t)));
    for (const char* g : {"V801_ID", "V802_ID", "V803_ID"}) proved(QStringLiteral("drop generator %1").arg(QLatin1String(g)));
    ASSERT_NE(firmatest::popisTabulek(d, tabulky), ocekavane);
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, tabulky), ocekavane) << beh;
    }
    proved("insert into V803 (DRUH, PROTOKOL) values ('1', 'beh')");
    EXPECT_EQ(cislo("select max(ID) from V803"), 1);
    proved("insert into P072 (CISLO, MNOZ) values ('M', 1)");
}
