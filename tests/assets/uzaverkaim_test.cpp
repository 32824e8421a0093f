// The register's month driven without its window: the depreciation run with
// its document and posting, the posting rules' amounts and dates, re-posting,
// the snapshots, the closing and the return to an archived month, and what a
// second workstation or a failing row leaves.
#include "assets/ti001.h"
#include "assets/uzaverkaim.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include <QFile>
#include <QTemporaryDir>
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

QString uM(const char* t) { return QString::fromUtf8(t); }

struct MesicMajetku : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TH002.Rok = "2026";
        TI001 = TI001Rec{};
        TI001.Rok = 2026;
        TI001.Mes = 1;
        TI001.Obdobi = 202601;
        proved("delete from I001");
        proved("insert into I001 (MES, ROK, KNIHADOK, KNIHAINV, VYSTUPUCTA, DATUMZAUCT) values (1, 2026, 1, 2, 'A', 0)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL) "
               "values ('IM', 1, 'Doklady IM', '395000', 1, 999999, 1, 1)");
    }
    QStringList radkyM(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    // A card of kind 22 depreciated by its own plan, with its plan amount of one period.
    void karta(qint64 inv, int obdobi, int odpisy, const char* zpus = "1", const char* datVyr = nullptr)
    {
        proved(QStringLiteral("insert into I020 (INVCIS, DOKLAD, NAZEV, DRUH, ZPUSUODP, PORIZCENA, RUODPIS, DATVYR, STRED) "
                              "values (%1, 1, 'Lis %1', '22', '%2', 100000, 0, %3, 'S1')")
                   .arg(inv)
                   .arg(QLatin1String(zpus))
                   .arg(datVyr ? QStringLiteral("'%1'").arg(QLatin1String(datVyr)) : QStringLiteral("null")));
        proved(QStringLiteral("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (%1, %2, %3, 0, 0, 0)")
                   .arg(inv)
                   .arg(obdobi)
                   .arg(odpisy));
    }
    BehOdpisu beh(int obdobi)
    {
        BehOdpisu b;
        b.obdobi = obdobi;
        b.kniha = 1;
        b.uctovat = true;
        b.cu = 3;
        return b;
    }
    // The run as the window's piece of work does it: committed, or rolled back on a throw.
    VysledekOdpisu spust(const BehOdpisu& b)
    {
        db::Transaction t(dm.pFIBDBData);
        t.start();
        QStringList log;
        try {
            VysledekOdpisu v = uzaverkaim::MesOdpisy(t, b, log);
            t.commit();
            return v;
        } catch (...) {
            t.rollback();
            throw;
        }
    }
    template <typename F> void vTransakci(F&& f)
    {
        db::Transaction t(dm.pFIBDBData);
        t.start();
        f(t);
        t.commit();
    }
    QString chybaBehu(const BehOdpisu& b)
    {
        try {
            spust(b);
        } catch (const TChybaKnihy& e) {
            return e.zprava;
        } catch (const std::exception& e) {
            return QStringLiteral("db: ") + QString::fromUtf8(e.what());
        }
        return {};
    }
};

} // namespace

// Cards planned 84 and 0 in January: one document of kind 70 with one line,
// the plan row claimed, the card's claimed amount raised, the state before
// the run archived under mark 2, the document posted; a second run is
// refused and writes nothing.
TEST_F(MesicMajetku, TheMonthlyRunWritesOneDocumentClaimsThePlanAndPostsIt)
{
    karta(1, 202601, 84);
    karta(2, 202601, 0);
    karta(3, 202601, 50, "1", "2025-12-31");   // disposed
    karta(4, 202601, 70, "3");                  // not depreciated in the books
    const VysledekOdpisu v = spust(beh(202601));
    EXPECT_EQ(v.doklad, 1);
    ASSERT_EQ(v.radky.size(), 1u);
    EXPECT_EQ(radkyM("select DOKLAD, RADEK, DP, INVCIS, OBDOBI, DATZAPIS, cast(ODPISY as integer), NAZEV, DRUH, STRED, BS, CU, OPRAVKYU from I042"),
              QStringList{uM("1|1|70|1|202601|31.01.2026|84|Lis 1|22|S1|N|3|")});
    EXPECT_EQ(radkyM("select INVCIS, cast(UPLATNENO as integer), OBDOBIUC, DOKLADUC from I023 order by INVCIS"),
              (QStringList{"1|84|202601|1", "2|0|0|0", "3|0|0|0", "4|0|0|0"}));
    EXPECT_EQ(radkyM("select INVCIS, cast(RUODPIS as integer) from I020 order by INVCIS"), (QStringList{"1|84", "2|0", "3|0", "4|0"}));
    // the snapshot holds the state before the run
    EXPECT_EQ(radkyM("select count(*), sum(RUODPIS) from IA20 where OBDOBIA = 202601 and ZNAKA = 2"), QStringList{"4|0"});
    EXPECT_EQ(radkyM("select MES, ROK from IA01 where OBDOBIA = 202601 and ZNAKA = 2"), QStringList{"1|2026"});
    EXPECT_EQ(radkyM("select CISDOK from H016 where TYP = 'IM' and KOD = 1"), QStringList{"1"});
    EXPECT_EQ(radkyM("select ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, cast(KC as integer), POZNAMKA, FAKTURAM, FAKTURAD, "
                    "STREDM, STREDD, MENA, CU from H052"),
              QStringList{uM("IM|1|1|31.01.2026|202601|70|551000|082000|84|Odpisy Lis 1|1|1|S1|S1|CZK|3")});
    EXPECT_EQ(radkyM("select ZDROJ, DOKLAD, TEXT, OBDOBI, cast(KC as integer), CU from H079"),
              QStringList{uM("IM|1|Zápis zaúčtování IM|202601|84|3")});

    EXPECT_EQ(chybaBehu(beh(202601)), uM("!! Odpisy za období 202601 již byly zaúčtovány !!"));
    EXPECT_EQ(radkyM("select count(*) from I042"), QStringList{"1"});
    EXPECT_EQ(radkyM("select count(*) from H052"), QStringList{"1"});
    EXPECT_EQ(radkyM("select cast(RUODPIS as integer) from I020 where INVCIS = 1"), QStringList{"84"});
}

// No card to depreciate: no document, no number taken, nothing posted; the
// snapshot is written all the same.
TEST_F(MesicMajetku, ARunWithoutCardsTakesNoNumberButKeepsItsSnapshot)
{
    karta(2, 202601, 0);
    const VysledekOdpisu v = spust(beh(202601));
    EXPECT_EQ(v.doklad, 0);
    EXPECT_TRUE(radkyM("select * from I042").isEmpty());
    EXPECT_TRUE(radkyM("select * from H016").isEmpty());
    EXPECT_TRUE(radkyM("select * from H052").isEmpty());
    EXPECT_EQ(radkyM("select AKTCISLO from H015 where TYPKNIHY = 'IM'"), QStringList{"1"});
    EXPECT_EQ(radkyM("select count(*) from IA01 where OBDOBIA = 202601 and ZNAKA = 2"), QStringList{"1"});
}

// The amount of each rule type from a line of price 1 000, accumulated 400 and depreciation 84.
TEST(CastkaPravidlaIM, EveryTypeOfAmount)
{
    const Currency c = Currency::fromInt(1000), o = Currency::fromInt(400), d = Currency::fromInt(84);
    const struct { int typ; std::optional<int> kc; } pripady[] = {
        {1, 1000}, {2, 400}, {3, 600}, {4, 84}, {5, -1000}, {6, -400}, {7, -600}, {8, -84}, {0, {}}, {9, {}}};
    for (const auto& p : pripady) {
        const auto kc = CastkaTypu(p.typ, c, o, d);
        ASSERT_EQ(kc.has_value(), p.kc.has_value()) << p.typ;
        if (kc) EXPECT_EQ(*kc, Currency::fromInt(*p.kc)) << p.typ;
    }
    EXPECT_EQ(TextPohybuIM(12), uM("Zařazení"));
    EXPECT_EQ(TextPohybuIM(56), uM("Vyřazení"));
    EXPECT_EQ(TextPohybuIM(33), uM("Část.vyř."));
    EXPECT_TRUE(TextPohybuIM(60).isEmpty());
}

// A rule of type 7 posts the residual value with the opposite sign, dated on
// the period's last day when asked; a re-posting replaces the document's rows
// and says so; a movement without a rule posts nothing and keeps what the
// document had.
TEST_F(MesicMajetku, PostingByTheRulesReplacesADocumentsRows)
{
    proved("insert into IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) values ('55', '22', '082000', '022000', '2', '541000', '022000', '7')");
    proved("insert into I042 (DOKLAD, RADEK, DP, OBDOBI, INVCIS, NAZEV, DRUH, DATZAPIS, PORIZCENA, OPRAVKYU) "
           "values (7, 1, '55', 202403, 5, 'Lis', '22', '12.03.2024', 1000, 400)");
    auto zauctuj = [this](int obdobi, qint64 doklad, int datumZauct) {
        int n = 0;
        vTransakci([&](db::Transaction& t) {
            auto d = uzaverkaim::PripravZauctovani(t, obdobi, doklad, datumZauct, 3);
            n = uzaverkaim::ZapisZauctovani(t, d);
        });
        return n;
    };
    EXPECT_EQ(zauctuj(0, 7, 1), 2);
    EXPECT_EQ(radkyM("select RADEK, DATUM, UCETM, UCETD, cast(KC as integer), POZNAMKA from H052 order by RADEK"),
              (QStringList{uM("1|31.03.2024|082000|022000|400|Vyřazení Lis"), uM("2|31.03.2024|541000|022000|-600|Vyřazení Lis")}));
    const QString guidy = radkyM("select GUID from H052 order by RADEK").join(',');

    EXPECT_EQ(zauctuj(202403, 0, 0), 2);
    EXPECT_EQ(radkyM("select RADEK, DATUM, cast(KC as integer) from H052 order by RADEK"),
              (QStringList{"1|12.03.2024|400", "2|12.03.2024|-600"}));
    EXPECT_NE(radkyM("select GUID from H052 order by RADEK").join(','), guidy);
    EXPECT_EQ(radkyM("select TEXT, cast(KC as integer), DATUM from H079 order by ID"),
              (QStringList{uM("Zápis zaúčtování IM|-200|31.03.2024"), uM("Oprava zaúčtování IM|-200|12.03.2024")}));

    const auto bezPravidla = [this](int obdobi, qint64 doklad) {
        QStringList out;
        vTransakci([&](db::Transaction& t) {
            for (const PohybBezPravidla& p : uzaverkaim::PohybyBezPravidla(t, obdobi, doklad))
                out << QStringLiteral("%1|%2|%3|%4|%5").arg(p.doklad).arg(p.radek).arg(p.dp, p.druh).arg(p.invCis);
        });
        return out;
    };
    EXPECT_TRUE(bezPravidla(0, 7).isEmpty());
    // a rule without an amount type covers nothing
    proved("update IC03 set TYPKC1 = '0', TYPKC2 = '' where DP = '55' and DRUH = '22'");
    EXPECT_EQ(bezPravidla(0, 7), QStringList{"7|1|55|22|5"});
    proved("delete from IC03 where DP = '55' and DRUH = '22'");
    EXPECT_EQ(zauctuj(0, 7, 0), 0);
    EXPECT_EQ(radkyM("select count(*) from H052"), QStringList{"2"});
    EXPECT_EQ(radkyM("select count(*) from H079"), QStringList{"2"});
    // named, by the document and by its period
    EXPECT_EQ(bezPravidla(0, 7), QStringList{"7|1|55|22|5"});
    EXPECT_EQ(bezPravidla(202403, 0), QStringList{"7|1|55|22|5"});
    EXPECT_TRUE(bezPravidla(202404, 0).isEmpty());
}

// A journal row the database refuses fails the whole run: no line, no claim,
// no snapshot, no number, no posting of the other cards.
TEST_F(MesicMajetku, ARefusedJournalRowRollsTheWholeRunBack)
{
    karta(1, 202601, 84);
    karta(2, 202601, 90);
    proved("create exception E_TEST_H052 'refused'");
    proved("create trigger T_TEST_H052 for H052 before insert as begin if (new.FAKTURAM = 2) then exception E_TEST_H052; end");
    EXPECT_TRUE(chybaBehu(beh(202601)).startsWith(QStringLiteral("db: ")));
    for (const char* s : {"select * from I042", "select * from H052", "select * from H079", "select * from H016",
                          "select * from IA20", "select * from I023 where OBDOBIUC > 0"})
        EXPECT_TRUE(radkyM(QLatin1String(s)).isEmpty()) << s;
    EXPECT_EQ(radkyM("select sum(RUODPIS) from I020"), QStringList{"0"});
}

// A series with no number left refuses the run instead of writing a document
// numbered -1.
TEST_F(MesicMajetku, AnExhaustedSeriesRefusesTheRun)
{
    karta(1, 202601, 84);
    proved("update H015 set MAXCISLO = 5, AKTCISLO = 6 where TYPKNIHY = 'IM'");
    odpovedi.fallback = ui::Yes;
    EXPECT_EQ(chybaBehu(beh(202601)), uM("Číselná řada dokladů IM je vyčerpána, odpisy nebyly zapsány !"));
    EXPECT_TRUE(radkyM("select * from I042").isEmpty());
    EXPECT_TRUE(radkyM("select * from H052").isEmpty());
    EXPECT_TRUE(radkyM("select * from I023 where OBDOBIUC > 0").isEmpty());
}

// Two workstations running the same month: the second meets the first's
// locked register and writes nothing; the month is run once.
TEST_F(MesicMajetku, TwoWorkstationsRunTheMonthOnce)
{
    karta(1, 202601, 84);
    db::Transaction prvni(dm.pFIBDBData), druha(dm.pFIBDBData);
    prvni.start();
    druha.start();
    QStringList log;
    uzaverkaim::MesOdpisy(prvni, beh(202601), log);
    EXPECT_ANY_THROW(uzaverkaim::MesOdpisy(druha, beh(202601), log));
    druha.rollback();
    prvni.commit();
    EXPECT_EQ(radkyM("select count(*) from I042"), QStringList{"1"});
    EXPECT_EQ(chybaBehu(beh(202601)), uM("!! Odpisy za období 202601 již byly zaúčtovány !!"));
}

// Closings from January to April with a run in each month, then the return to
// March: the register as it was at the start of March, the postings of March
// and later gone, the series continuing after the highest restored document.
TEST_F(MesicMajetku, TheReturnToAnArchivedMonthRestoresItsStartAndTheSeries)
{
    karta(1, 202601, 100);
    for (int m = 2; m <= 4; ++m)
        proved(QStringLiteral("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, %1, 100, 0, 0, 0)").arg(202600 + m));
    for (int m = 1; m <= 4; ++m) {
        spust(beh(202600 + m));
        vTransakci([&](db::Transaction& t) {
            QStringList log;
            EXPECT_EQ(uzaverkaim::MesUzaverka(t, 202600 + m, 12, log), m + 1);
        });
    }
    EXPECT_EQ(radkyM("select MES from I001"), QStringList{"5"});
    EXPECT_EQ(radkyM("select ZNAKA, count(*) from IA01 group by ZNAKA"), (QStringList{"1|4", "2|4"}));
    EXPECT_EQ(radkyM("select DOKLAD, OBDOBI from H052 order by DOKLAD"), (QStringList{"1|202601", "2|202602", "3|202603", "4|202604"}));
    // another workstation closed the month meanwhile
    vTransakci([&](db::Transaction& t) {
        QStringList log;
        EXPECT_THROW(uzaverkaim::MesUzaverka(t, 202604, 12, log), TChybaKnihy);
    });

    qint64 akt = 0;
    vTransakci([&](db::Transaction& t) {
        QStringList log;
        akt = uzaverkaim::NavratArchivu(t, 202603, false, 1, log);
    });
    EXPECT_EQ(akt, 3);
    EXPECT_EQ(radkyM("select MES from I001"), QStringList{"3"});
    EXPECT_EQ(radkyM("select cast(RUODPIS as integer) from I020"), QStringList{"200"});
    EXPECT_EQ(radkyM("select DOKLAD from I042 order by DOKLAD"), (QStringList{"1", "2"}));
    EXPECT_EQ(radkyM("select OBDOBI from I023 where OBDOBIUC > 0 order by OBDOBI"), (QStringList{"202601", "202602"}));
    EXPECT_EQ(radkyM("select DOKLAD from H052 where ZDROJ = 'IM' order by DOKLAD"), (QStringList{"1", "2"}));
    EXPECT_EQ(radkyM("select AKTCISLO from H015 where TYPKNIHY = 'IM'"), QStringList{"3"});
    EXPECT_TRUE(radkyM("select * from H016 where TYP = 'IM'").isEmpty());

    // a month without its snapshot is refused and leaves the register as it is
    proved("delete from IA01 where OBDOBIA = 202602 and ZNAKA = 1");
    vTransakci([&](db::Transaction& t) {
        QStringList log;
        EXPECT_THROW(uzaverkaim::NavratArchivu(t, 202602, false, 1, log), TChybaKnihy);
    });
    EXPECT_EQ(radkyM("select MES from I001"), QStringList{"3"});
    EXPECT_EQ(radkyM("select count(*) from I042"), QStringList{"2"});
}

namespace {

struct UpgradeMesice : firmatest::FirmaTest {
    UpgradeMesice() { sSystemem = true; }
};

} // namespace

// A firm database of the version before the snapshots gets their tables from
// the upgrade exactly as the template has them; a second run changes nothing.
// A system database gets the named right of the return, refused by default,
// and the register's print list, and keeps a grant already made.
TEST_F(UpgradeMesice, TheUpgradesBringTheSnapshotsAndTheRightOfTheReturn)
{
    db::Database& d = dm.pFIBDBData;
    const QString archivy = QStringLiteral("in ('IA01','IA20','IA21','IA23','IA24','IA42')");
    const QStringList ocekavane = firmatest::popisTabulek(d, archivy);
    ASSERT_GT(ocekavane.size(), 100);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int predDat = 561;   // the firm version before the register's snapshots
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', predDat));
    for (const char* t : {"IA01", "IA20", "IA21", "IA23", "IA24", "IA42"}) proved(QStringLiteral("drop table %1").arg(QLatin1String(t)));
    ASSERT_NE(firmatest::popisTabulek(d, archivy), ocekavane);
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, archivy), ocekavane) << beh;
    }

    db::Database& sys = dm.pFIBDBSys;
    const QString pravo = QStringLiteral("select CU, PRAVO from H012 where TABULKA = 'I020' and KOD = 'NA'");
    EXPECT_EQ(testsupport::radky(sys, pravo), QStringList{QStringLiteral("0|N")});
    const QString seznam = QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'I020' order by PORADI");
    const QStringList tisky = testsupport::radky(sys, seznam);
    ASSERT_EQ(tisky.size(), 5);
    proved(sys, "delete from HCF6 where TABULKA = 'I020'");
    const int predSys = 589;   // the system version before the right of the return
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', predSys));
    proved(sys, "delete from H012 where TABULKA = 'I020' and KOD = 'NA'");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(predSys));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(testsupport::radky(sys, pravo), QStringList{QStringLiteral("0|N")}) << beh;
        EXPECT_EQ(testsupport::radky(sys, seznam), tisky) << beh;
    }
    proved(sys, "update H012 set PRAVO = 'A' where TABULKA = 'I020' and KOD = 'NA'");
    proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(predSys));
    inst.h02().UpgradeSysDB();
    EXPECT_EQ(testsupport::radky(sys, pravo), QStringList{QStringLiteral("0|A")});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

namespace {

// The closed year in the firm's database, the next year in a database of its
// own made from the template, both written together or not at all.
struct RocniUzaverkaIM : MesicMajetku {
    QTemporaryDir adresar;
    db::Database dalsi;
    void SetUp() override
    {
        MesicMajetku::SetUp();
        const QString cesta = adresar.path() + QStringLiteral("/data2027.fdb");
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), cesta));
        QFile(cesta).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        dalsi.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
        proved(dalsi, "delete from I001");
    }
    void TearDown() override
    {
        dalsi.disconnect();
        MesicMajetku::TearDown();
    }
    QStringList radkyDalsi(const QString& sql) { return testsupport::orezaneRadky(dalsi, sql); }
    uzaverkaim::VysledekRocniUzaverky uzavri(const std::function<bool(int)>& prepsat = {})
    {
        db::Transaction stary(dm.pFIBDBData), novy(dalsi);
        stary.start();
        novy.start();
        QStringList log;
        try {
            const uzaverkaim::VysledekRocniUzaverky v = uzaverkaim::RocniUzaverka(stary, novy, 2026, log, prepsat);
            db::commitTwoPhase(stary, novy);
            return v;
        } catch (...) {
            novy.rollback();
            stary.rollback();
            throw;
        }
    }
};

} // namespace

// A card that claimed 12 000 of accounting depreciation in the year, with an
// accumulated 50 000 and a correction of -2 000, starts the next year with
// 60 000 accumulated; its plan row of the next year is claimed in full; a card
// disposed in the year is not carried but its movements are; the next year's
// register opens in January with its snapshot, the closed year unchanged.
TEST_F(RocniUzaverkaIM, TheNextYearStartsFromTheClosedYearsState)
{
    proved("insert into I020 (INVCIS, NAZEV, DRUH, ZPUSUODP, PORIZCENA, RUODPIS, OPRAVKYUPS, OPRAVKYUKOR, OPRAVKYDPS, OPRAVKYDKOR, "
           "RDODPIS, ROCDODPIS, ODPROK, ROCUODPIS) values (1, 'Lis', '22', '1', 100000, 12000, 50000, -2000, 30000, 0, 11000, 11000, 2, 12000)");
    proved("insert into I020 (INVCIS, NAZEV, DRUH, ZPUSUODP, PORIZCENA, DATVYR, RUODPIS) values (2, 'Vrak', '22', '1', 5000, '2026-06-30', 300)");
    proved("insert into I021 (INVCIS, ROK, ODPROK, ODPISY, UPLATNENO) values (1, 2026, 2, 11000, 11000)");
    proved("insert into I021 (INVCIS, ROK, ODPROK, ODPISY, UPLATNENO) values (1, 2027, 3, 22250, 0)");
    proved("insert into I021 (INVCIS, ROK, ODPROK, ODPISY, UPLATNENO) values (2, 2026, 1, 1000, 500)");
    for (int m = 1; m <= 3; ++m)
        proved(QStringLiteral("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, %1, 1000, 0, 0, 0)").arg(202700 + m));
    proved("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, 202612, 1000, 1000, 202612, 5)");
    proved("insert into I024 (INVCIS, ROK, ZVYSENIVC) values (1, 2026, 700)");
    proved("insert into I024 (INVCIS, ROK, ZVYSENIVC) values (2, 2026, 80)");
    proved("insert into I042 (DOKLAD, RADEK, DP, INVCIS) values (1, 1, '10', 1)");
    proved("insert into I042 (DOKLAD, RADEK, DP, INVCIS) values (2, 1, '51', 2)");
    proved("update I001 set MES = 13");
    proved(dalsi, "insert into I020 (INVCIS, NAZEV) values (77, 'Zkusmo')");
    const QStringList staryStav = radkyM("select INVCIS, RUODPIS, OPRAVKYUPS from I020 order by INVCIS");

    // the next year has cards already: asked, and a No writes nothing
    int dotazu = 0;
    EXPECT_THROW(uzavri([&](int r) { ++dotazu; EXPECT_EQ(r, 2027); return false; }), TChybaKnihy);
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(radkyDalsi("select INVCIS from I020"), QStringList{"77"});
    EXPECT_TRUE(radkyDalsi("select * from I001").isEmpty());

    const uzaverkaim::VysledekRocniUzaverky v = uzavri([](int) { return true; });
    EXPECT_EQ(v.karet, 1);
    EXPECT_EQ(v.pohybu, 2);
    EXPECT_EQ(radkyDalsi("select INVCIS, cast(OPRAVKYUPS as integer), cast(OPRAVKYUKOR as integer), cast(RUODPIS as integer), "
                         "cast(OPRAVKYDPS as integer), cast(ROCDODPIS as integer), cast(RDODPIS as integer), ODPROK, "
                         "cast(ROCUODPIS as integer), NAZEV from I020"),
              QStringList{QStringLiteral("1|60000|0|0|41000|22250|22250|3|3000|Lis")});
    EXPECT_EQ(radkyDalsi("select INVCIS, ROK, cast(UPLATNENO as integer) from I021 order by ROK"),
              (QStringList{"1|2026|11000", "1|2027|22250"}));
    EXPECT_EQ(radkyDalsi("select count(*) from I023"), QStringList{"4"});
    EXPECT_EQ(radkyDalsi("select INVCIS, cast(ZVYSENIVC as integer) from I024"), QStringList{"1|700"});
    EXPECT_EQ(radkyDalsi("select DOKLAD, INVCIS from I042 order by DOKLAD"), (QStringList{"1|1", "2|2"}));
    EXPECT_EQ(radkyDalsi("select MES, ROK, VYPODPISY from I001"), QStringList{"1|2027|N"});
    EXPECT_EQ(radkyDalsi("select OBDOBIA, ZNAKA, count(*) from IA20 group by OBDOBIA, ZNAKA"), QStringList{"202701|1|1"});
    EXPECT_EQ(radkyM("select INVCIS, RUODPIS, OPRAVKYUPS from I020 order by INVCIS"), staryStav);
}

// A row the next year's database refuses fails the closing: neither database
// changes.
TEST_F(RocniUzaverkaIM, AFailedWriteLeavesBothYearsAsTheyWere)
{
    proved("insert into I020 (INVCIS, NAZEV, ZPUSUODP, RUODPIS) values (1, 'Lis', '1', 100)");
    proved("insert into I023 (INVCIS, OBDOBI, ODPISY) values (1, 202701, 1000)");
    proved(dalsi, "insert into I020 (INVCIS, NAZEV) values (77, 'Zkusmo')");
    proved(dalsi, "create exception E_TEST_I023 'refused'");
    proved(dalsi, "create trigger T_TEST_I023 for I023 before insert as begin exception E_TEST_I023; end");
    EXPECT_ANY_THROW(uzavri());
    EXPECT_EQ(radkyDalsi("select INVCIS from I020"), QStringList{"77"});
    EXPECT_TRUE(radkyDalsi("select * from I001").isEmpty());
    EXPECT_TRUE(radkyDalsi("select * from IA01").isEmpty());
    EXPECT_EQ(radkyM("select INVCIS, cast(RUODPIS as integer) from I020"), QStringList{"1|100"});
}
