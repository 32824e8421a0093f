// The payroll closing driven without its window: the period that follows a
// closing, the monthly closing's rows (archive, parameters of every
// workstation, the children claimed in the new month), a closing that fails
// halfway or meets another workstation's, and the year-end transfer into the
// next year's database with what it refuses and what it asks.
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>
#include "books/provadecukonu.h"
#include "payroll/uzaverkamezd.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"
#include "support/procestestu.h"
#include "support/prostredi.h"

namespace {

QString tz(const char* t) { return QString::fromUtf8(t); }
QVariant kc(int v) { return QVariant::fromValue(Currency::fromInt(v)); }

TEST(PosunObdobiMezd, TheMonthMovesOnUntilTheLastMonthOfTheBusinessYear)
{
    struct Pripad {
        int obdobi, posledni;
        int rok, mes, uzav12, prumB;
    };
    const Pripad pripady[] = {
        {202601, 202612, 2026, 2, 0, 1},
        {202603, 202612, 2026, 4, 0, 0},    // a quarter begins: its averages are still to compute
        {202611, 202612, 2026, 12, 0, 1},
        {202612, 202612, 2026, 12, 1, 1},   // the last month closes the year and the period stays
        {202606, 202606, 2026, 6, 1, 1},    // a business year ending in June
        {202512, 202606, 2026, 1, 0, 0},    // ... crosses the calendar year
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obdobi);
        const uzaverkamezd::NoveObdobi n = uzaverkamezd::PosunObdobi(p.obdobi, p.posledni);
        EXPECT_EQ(n.rok, p.rok);
        EXPECT_EQ(n.mes, p.mes);
        EXPECT_EQ(n.uzav12, p.uzav12);
        EXPECT_EQ(n.prumB, p.prumB);
    }
}

struct UzaverkaMezd : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TH002.Rok = "2026";
        proved("delete from M001");
        testsupport::vloz(dm.pFIBDBData, "M001", {{"ROK", 2026}, {"MES", 1}, {"UZAV12", 0}, {"PRUMB", 0}, {"UCTOINSTAL", "1"}});
        proved("delete from M002");
        for (int cu : {1, 2}) testsupport::vloz(dm.pFIBDBData, "M002", {{"CU", cu}, {"ROKP", 2026}, {"MESP", 1}});
        pracovnik(dm.pFIBDBData, 1, tz("Nováková"));
        pracovnik(dm.pFIBDBData, 2, tz("Dvořák"));
        // a child claimed from February, another one no longer claimed
        testsupport::vloz(dm.pFIBDBData, "M021", {{"CPRACOV", 1}, {"PORADI", 1}, {"JMENO", "Eva"}, {"NAROZEN", QDate(2020, 3, 1)},
                                                  {"UPLATNUJEOD", QDate(2026, 2, 1)}, {"SLEVAKC", kc(1267)}});
        testsupport::vloz(dm.pFIBDBData, "M021", {{"CPRACOV", 1}, {"PORADI", 2}, {"JMENO", "Jan"}, {"NAROZEN", QDate(2004, 3, 1)},
                                                  {"UPLATNUJEOD", QDate(2022, 1, 1)}, {"UPLATNUJEDO", QDate(2026, 1, 31)},
                                                  {"SLEVAKC", kc(1860)}});
    }
    static void pracovnik(db::Database& d, int cpracov, const QString& prijmeni)
    {
        testsupport::vloz(d, "M020", {{"CPRACOV", cpracov}, {"PRIJMENI", prijmeni}, {"JMENO", "Jana"},
                                      {"UVAZEK", kc(8)}, {"DOVNAROK", kc(20)},
                                      {"DOVCERP", kc(15)}, {"DOVNAROKHOD", kc(160)},
                                      {"DOVCERPHOD", kc(120)}, {"DOVZUSTMRHOD", kc(8)}});
    }
    uzaverkamezd::ParametryMesicni parametry(int obdobi = 202601)
    {
        uzaverkamezd::ParametryMesicni p;
        p.obdobi = obdobi;
        p.posledniObdobi = 202612;
        p.podvojne = true;
        p.uctoinstal = QStringLiteral("1");
        return p;
    }
    TVysledekUkonu uzavri(const uzaverkamezd::ParametryMesicni& p, db::Database* d = nullptr)
    {
        db::Transaction rok(d ? *d : dm.pFIBDBData);
        QStringList log;
        return uzaverkamezd::ProvedMesicniUzaverku(rok, p, log);
    }
    QStringList r(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    QStringList stav()
    {
        return r("select ROK, MES, UZAV12, PRUMB from M001") + r("select CU, ROKP, MESP from M002 order by CU") +
               r("select OBDOBIA, CPRACOV from MA20 order by 1, 2") + r("select OBDOBIA, CPRACOV, JMENO from MA21 order by 1, 2, 3") +
               r("select CPRACOV, coalesce(DETIDAN, -1), cast(coalesce(DETISLEVA, -1) as integer) from M020 order by 1");
    }
};

TEST_F(UzaverkaMezd, TheClosingArchivesTheMonthAndMovesEveryWorkstationOn)
{
    ASSERT_TRUE(uzavri(parametry()).hotovo());
    EXPECT_EQ(stav(), (QStringList{"2026|2|0|1", "1|2026|2", "2|2026|2", "202601|1", "202601|2", "202601|1|Eva", "202601|1|Jan",
                                   // February claims Eva alone; the second employee has no children
                                   "1|1|1267", "2|0|-1"}));
    // the same month again, as a window that still shows it would send it
    const TVysledekUkonu v = uzavri(parametry());
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, tz("Měsíční uzávěrka období 202601 již byla provedena (mzdy jsou v období 202602) !"));
    EXPECT_EQ(r("select ROK, MES from M001"), QStringList{"2026|2"});
    // a month closed again after a return keeps one archive of it
    proved("update M001 set MES = 1");
    ASSERT_TRUE(uzavri(parametry()).hotovo());
    EXPECT_EQ(r("select count(*) from MA20"), QStringList{"2"});
}

// A failure after the archive was written: nothing of the closing stays
// (neither the archive nor a moved period), the failure is in the change log.
TEST_F(UzaverkaMezd, AClosingThatFailsHalfwayLeavesNothing)
{
    const QStringList pred = stav();
    proved("create exception E_TEST_M002 'odmitnuto'");
    proved("create trigger T_TEST_M002 for M002 before update as begin exception E_TEST_M002; end");
    const TVysledekUkonu v = uzavri(parametry());
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, tz("Chyba při výpočtu zaúčtování mezd za 202601"));
    EXPECT_EQ(stav(), pred);
    EXPECT_EQ(r("select TABULKA, KLICE, ZMENA from H005 where ZMENA starting 'TFormM61'"),
              QStringList{"H052|MZ202601|TFormM61.ZauctovaniMezd"});
}

// Two programs closing the same month: the one that comes second while the
// other is still writing fails at once and writes nothing; once the other has
// committed, the second finds the month closed. One closing, never two.
TEST_F(UzaverkaMezd, TwoProgramsCloseTheMonthOnce)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_UZAVERKA_DRZI")) {
        // the other workstation: its closing written, held until told to commit
        db::Database d;
        d.connect({}, qEnvironmentVariable("KORVAN_TEST_UZAVERKA_DRZI"), testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction t(d);
        t.start();
        QStringList log;
        uzaverkamezd::MesicniUzaverka(t, parametry(), log);
        std::printf("UZAVRENO\n");
        std::fflush(stdout);
        std::string radek;
        std::getline(std::cin, radek);
        t.commit();
        std::printf("POTVRZENO\n");
        std::fflush(stdout);
        return;
    }
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_UZAVERKA_DRZI", data.path());
    testsupport::ProcesTestu druhy(QStringLiteral("UzaverkaMezd.TwoProgramsCloseTheMonthOnce"), e);
    ASSERT_TRUE(druhy.cekej("UZAVRENO")) << druhy.vystup.toStdString();
    const TVysledekUkonu soubezna = uzavri(parametry());
    EXPECT_EQ(soubezna.stav, TVysledekUkonu::Stav::Selhalo);
    druhy.p.write("\n");
    druhy.p.closeWriteChannel();
    ASSERT_TRUE(druhy.cekej("POTVRZENO")) << druhy.vystup.toStdString();
    // the other program ends by itself: killed inside the engine it would
    // leave the engines' shared lock table held
    ASSERT_TRUE(druhy.p.waitForFinished(120000));
    const TVysledekUkonu pozdejsi = uzavri(parametry());
    EXPECT_EQ(pozdejsi.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(r("select ROK, MES from M001"), QStringList{"2026|2"});
    EXPECT_EQ(r("select count(*) from MA20"), QStringList{"2"});
}

// The program ended while its closing was writing (the archive and the new
// period written, nothing committed): the month is still open afterwards and
// no archive of it is left.
TEST_F(UzaverkaMezd, AClosingKilledMidWriteLeavesTheMonthOpen)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_UZAVERKA_ZABIJ")) {
        db::Database d;
        d.connect({}, qEnvironmentVariable("KORVAN_TEST_UZAVERKA_ZABIJ"), testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction t(d);
        t.start();
        QStringList log;
        uzaverkamezd::MesicniUzaverka(t, parametry(), log);
        ::_exit(0);
    }
    const QStringList pred = stav();
    QProcess zapis;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_UZAVERKA_ZABIJ", data.path());
    zapis.setProcessEnvironment(e);
    zapis.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=UzaverkaMezd.AClosingKilledMidWriteLeavesTheMonthOpen"});
    ASSERT_TRUE(zapis.waitForFinished(120000));
    ASSERT_EQ(zapis.exitCode(), 0) << zapis.readAllStandardOutput().toStdString();
    EXPECT_EQ(stav(), pred);
    // and the month closes normally afterwards
    EXPECT_TRUE(uzavri(parametry()).hotovo());
    EXPECT_EQ(r("select ROK, MES from M001"), QStringList{"2026|2"});
}

// ---------------------------------------------------------------- year-end transfer

struct PrevodMezd : UzaverkaMezd {
    std::unique_ptr<testsupport::TempDatabase> dalsiSoubor;
    std::unique_ptr<db::Database> dalsi;
    void SetUp() override
    {
        UzaverkaMezd::SetUp();
        proved("update M001 set MES = 12, UZAV12 = 1");
        testsupport::vloz(dm.pFIBDBData, "M030", {{"CPRACOV", 1}, {"OBDOBI", 202612}, {"PRIJMENI", tz("Nováková")}});
        testsupport::vloz(dm.pFIBDBData, "M030", {{"CPRACOV", 1}, {"OBDOBI", 202511}, {"PRIJMENI", tz("Nováková")}});
        testsupport::vloz(dm.pFIBDBData, "MA20", {{"OBDOBIA", 202611}, {"CPRACOV", 1}});
        dalsiSoubor = std::make_unique<testsupport::TempDatabase>(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
        dalsi = dalsiSoubor->connect();
        // the next year's payroll as a database made for it holds it: empty
        testsupport::proved(*dalsi, "delete from MC03");
        testsupport::vloz(*dalsi, "M001", {{"ROK", 2026}, {"MES", 12}, {"UZAV12", 1}, {"PRUMB", 1}});
        testsupport::vloz(*dalsi, "M002", {{"CU", 1}, {"ROKP", 2026}, {"MESP", 12}});
    }
    void TearDown() override
    {
        dalsi.reset();
        dalsiSoubor.reset();
        UzaverkaMezd::TearDown();
    }
    static uzaverkamezd::ParametryPrevodu prevod()
    {
        uzaverkamezd::ParametryPrevodu p;
        p.rok = 2026;
        p.datum0101 = QDate(2026, 1, 1);
        p.datum3112 = QDate(2026, 12, 31);
        return p;
    }
    TVysledekUkonu preved(TDotazyUkonu& dotazy)
    {
        db::Transaction rok(dm.pFIBDBData);
        db::Transaction novy(*dalsi);
        QStringList log;
        return uzaverkamezd::ProvedRocniPrevod(rok, novy, prevod(), dotazy, log);
    }
    QStringList rd(const QString& sql) { return testsupport::orezaneRadky(*dalsi, sql); }
    QStringList stavDalsi()
    {
        return rd("select ROK, MES, UZAV12, PRUMB from M001") + rd("select CU, ROKP, MESP from M002") +
               rd("select CPRACOV, cast(DOVZUSTMR as integer), cast(DOVCERP as integer), cast(DOVZUSTMRHOD as integer),"
                  " cast(DOVCERPHOD as integer) from M020 order by 1") +
               rd("select CPRACOV, OBDOBI from M030 order by 1, 2") + rd("select OBDOBIA, CPRACOV from MA20 order by 1, 2") +
               rd("select CPRACOV, JMENO from M021 order by 1, 2") + rd("select count(*) from MC03");
    }
};

TEST_F(PrevodMezd, TheClosedYearBecomesTheNextYearsStart)
{
    const QStringList stary = stav() + r("select CPRACOV, OBDOBI from M030 order by 1, 2");
    TDotazyBezObsluhy dotazy;
    ASSERT_TRUE(preved(dotazy).hotovo());
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(" / ").toStdString();
    EXPECT_EQ(stavDalsi(), (QStringList{"2027|1|0|0", "1|2027|1",
                                        // 20 days + 0 left − 15 taken; 160 h + 8 h − 120 h; what was taken starts at 0
                                        "1|5|0|48|0", "2|5|0|48|0",
                                        // only the closed year's wage records and archives
                                        "1|202612", "202611|1", "1|Eva", "1|Jan", r("select count(*) from MC03").value(0)}));
    // the closed year is only read
    EXPECT_EQ(stav() + r("select CPRACOV, OBDOBI from M030 order by 1, 2"), stary);
}

// What the employees carry into the next year by the closed year: the leave
// left over in days and hours (the year the leave turned into hours converts
// the days, rounding up from a hundredth of an hour), nothing carried into a
// business year that does not start in January, and the children's tax credit
// of 2022 set anew.
TEST_F(PrevodMezd, TheLeaveAndCreditsCarriedFollowTheClosedYear)
{
    proved("update M020 set UVAZEK = 7.5 where CPRACOV = 2");
    proved("update M021 set ZTP = 'A' where JMENO = 'Jan'");
    struct Pripad {
        int rok;
        QDate od, doDne;
        QStringList ocekavano;   // next year's M001; per employee: days left, claimed, taken; hours the same; children, credit;
                                 // the children's credits
    };
    const Pripad pripady[] = {
        {2026, QDate(2026, 1, 1), QDate(2026, 12, 31),
         {"2027|1|0|0", "1|5|20|0|48|160|0|-1|-1", "2|5|20|0|48|160|0|-1|-1", "Eva|1267", "Jan|1860"}},
        {2020, QDate(2020, 1, 1), QDate(2020, 12, 31),
         {"2021|1|0|0", "1|5|0|0|40|160|0|-1|-1", "2|5|0|0|38|150|0|-1|-1", "Eva|1267", "Jan|1860"}},
        {2019, QDate(2019, 1, 1), QDate(2019, 12, 31),
         {"2020|1|0|0", "1|5|20|0|8|160|0|-1|-1", "2|5|20|0|8|160|0|-1|-1", "Eva|1267", "Jan|1860"}},
        {2021, QDate(2021, 1, 1), QDate(2021, 12, 31),
         // the child holding the ZTP/P card counts twice
         {"2022|1|0|0", "1|5|20|0|48|160|0|1|3720", "2|5|20|0|48|160|0|-1|-1", "Eva|1267", "Jan|3720"}},
        {2026, QDate(2025, 7, 1), QDate(2026, 6, 30),
         {"2026|7|0|0", "1|-1|20|15|8|160|120|-1|-1", "2|-1|20|15|8|160|120|-1|-1", "Eva|1267", "Jan|1860"}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.doDne.toString(Qt::ISODate).toStdString());
        uzaverkamezd::ParametryPrevodu p;
        p.rok = c.rok;
        p.datum0101 = c.od;
        p.datum3112 = c.doDne;
        db::Transaction stary(dm.pFIBDBData, db::Transaction::ReadOnly), novy(*dalsi);
        stary.start();
        novy.start();
        QStringList log;
        uzaverkamezd::RocniPrevod(stary, novy, p, log);
        novy.commit();
        stary.rollback();
        EXPECT_EQ(rd("select ROK, MES, UZAV12, PRUMB from M001") +
                      rd("select CPRACOV, coalesce(cast(DOVZUSTMR as integer), -1), cast(DOVNAROK as integer),"
                         " cast(DOVCERP as integer), cast(DOVZUSTMRHOD as integer), cast(DOVNAROKHOD as integer),"
                         " cast(DOVCERPHOD as integer), coalesce(DETIDAN, -1), cast(coalesce(DETISLEVA, -1) as integer)"
                         " from M020 order by 1") +
                      rd("select JMENO, cast(SLEVAKC as integer) from M021 order by PORADI"),
                  c.ocekavano);
    }
}

// A table the next year refuses after the first ones were copied: neither
// database keeps anything of the transfer.
TEST_F(PrevodMezd, AFailedTransferChangesNeitherYear)
{
    const QStringList pred = stavDalsi();
    const QStringList stary = stav();
    testsupport::proved(*dalsi, "create exception E_TEST_M021 'odmitnuto'");
    testsupport::proved(*dalsi, "create trigger T_TEST_M021 for M021 before insert as begin exception E_TEST_M021; end");
    TDotazyBezObsluhy dotazy;
    const TVysledekUkonu v = preved(dotazy);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, tz("Během převodu dat mezd do dalšího roku došlo k chybě !"));
    EXPECT_EQ(stavDalsi(), pred);
    EXPECT_EQ(stav(), stary);
    // the change log names the table that failed
    EXPECT_EQ(r("select TABULKA, coalesce(KLICE, ''), ZMENA from H005 where ZMENA starting 'TFormM61'"),
              QStringList{"M021||TFormM61.RocUzaverka"});
}

// The program ended in the middle of the transfer, the employees already
// copied into the next year: neither year keeps anything of it.
TEST_F(PrevodMezd, ATransferKilledAfterTheFirstTableLeavesBothYears)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_PREVOD_ZABIJ")) {
        const QStringList cesty = qEnvironmentVariable("KORVAN_TEST_PREVOD_ZABIJ").split(QLatin1Char('|'));
        db::Database d1, d2;
        d1.connect({}, cesty[0], testsupport::dbUser(), testsupport::dbPassword());
        d2.connect({}, cesty[1], testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction rok(d1), novy(d2);
        TDotazyBezObsluhy dotazy;
        QStringList log;
        uzaverkamezd::ProvedRocniPrevod(rok, novy, prevod(), dotazy, log, [](const QString& tabulka, int) {
            if (tabulka == QLatin1String("M020")) ::_exit(0);
        });
        ::_exit(3);   // the first table was never reached
    }
    const QStringList pred = stavDalsi();
    const QStringList stary = stav();
    QProcess zapis;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_PREVOD_ZABIJ", data.path() + QLatin1Char('|') + dalsiSoubor->path());
    zapis.setProcessEnvironment(e);
    zapis.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=PrevodMezd.ATransferKilledAfterTheFirstTableLeavesBothYears"});
    ASSERT_TRUE(zapis.waitForFinished(120000));
    ASSERT_EQ(zapis.exitCode(), 0) << zapis.readAllStandardOutput().toStdString();
    EXPECT_EQ(stavDalsi(), pred);
    EXPECT_EQ(stav(), stary);
}

// A next year that already holds payroll: with wage records of its own months
// the transfer is refused and says what it would overwrite; with none it asks,
// naming the tables, and a No writes nothing.
TEST_F(PrevodMezd, ANextYearWithPayrollIsRefusedOrAskedFirst)
{
    pracovnik(*dalsi, 7, QStringLiteral("Svoboda"));
    testsupport::vloz(*dalsi, "M030", {{"CPRACOV", 7}, {"OBDOBI", 202701}});
    const QStringList pred = stavDalsi();
    TDotazyBezObsluhy dotazy;
    TVysledekUkonu v = preved(dotazy);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, tz("Převod dat mezd nelze provést: v roce 2027 již jsou zpracované mzdy (1 záznamů) !\r"
                           "Převod by přepsal:\rM020: 1"));
    EXPECT_EQ(stavDalsi(), pred);

    testsupport::proved(*dalsi, "delete from M030");
    v = preved(dotazy);   // answered with its default, No
    EXPECT_TRUE(v.hotovo());
    EXPECT_EQ(dotazy.texty, QStringList{tz("POZOR ! Převod dat mezd již byl proveden !\rData mezd 2027 budou přepsána daty 2026 !\rM020: 1")});
    EXPECT_EQ(rd("select CPRACOV from M020"), QStringList{"7"});
}

} // namespace
