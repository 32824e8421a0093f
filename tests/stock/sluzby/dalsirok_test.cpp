// The stock cards carried into the next year's database from the queue of
// changed cards (only the queue rows worked off are marked, also while
// another writer queues a card meanwhile), and the second firm's stock copied
// into SK11, with an unreachable or broken second firm leaving SK11 alone.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "stock/sluzby/dalsirok.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

struct DalsiRokSkladu : firmatest::FirmaTest {
    testsupport::TempDatabase dalsi{"DATA.FDB", "dalsi.fdb"};
    db::Database& d2() { return dm.DBDalsiRok; }
    db::Database& d1() { return dm.pFIBDBData; }

    void SetUp() override
    {
        FirmaTest::SetUp();
        d2().connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
        for (const char* s :
             {"insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, CENA, PCENA, UCETPOL) values ('A1', 'Hřebík', 'Hřebík 80 mm', 'ks', '1', 7, 10, '604000')",
              "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, CENA, PCENA, UCETPOL) values ('B2', 'Šroub', 'Šroub M8', 'ks', '1', 3, 5, '604100')",
              "insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('C3', 'Matice', 'ks', '1', 1)",
              "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PRIJEM, VYDEJ, KMNOZ, KPRIJEM, KVYDEJ, PNMNOZ, NPRIJEM, CENA, PCENA, PCENAD,"
              " POSLPRUMC, MIN_1, MAX_1, DATPOH, POLOHA, ZKR)"
              " values (1, 'A1', 'Hřebík', 'ks', 10, 5, 3, 100, 50, 30, 4, 1, 7, 10, 12.1, 7.5, 2, 40, '2023-11-30', 'R1-03', 'HR')",
              "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PRIJEM, KMNOZ, KPRIJEM, PNMNOZ, CENA, POSLPRUMC, MIN_1, MAX_1,"
              " DATPOH, POLOHA, ZKR) values (1, 'B2', 'Šroub', 'Šroub M8', 'ks', 0, 20, 0, 60, 2, 3, 3.1, 5, 50, '2023-12-01', 'R2-01', 'SR')"})
            proved(QString::fromUtf8(s));
        // The next year knows the nail under its own name and has its card with last year's opening state.
        proved(d2(), "insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('A1', 'Hřebík 2024', 'ks', '1', 8)");
        proved(d2(), "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PRIJEM, KMNOZ, KPRIJEM, CENA) values (1, 'A1', 'Hřebík', 'ks', 9, 4, 90, 44, 8)");
        // The queue as the database filled it, and one row for a card that is gone; one row processed long ago.
        proved("delete from S081");
        for (const char* s : {"insert into S081 (ID, SKLAD, CISLO, ZPRAC) values (11, 1, 'A1', 0)",
                              "insert into S081 (ID, SKLAD, CISLO, ZPRAC) values (12, 1, 'C3', 0)",
                              "insert into S081 (ID, SKLAD, CISLO, ZPRAC) values (13, 1, 'B2', 0)",
                              "insert into S081 (ID, SKLAD, CISLO, ZPRAC) values (14, 1, 'A1', 0)",
                              "insert into S081 (ID, SKLAD, CISLO, ZPRAC) values (5, 1, 'B2', 1)"})
            proved(QString::fromLatin1(s));
        proved("set generator S081_ID to 100");
    }
    void TearDown() override
    {
        d2().disconnect();
        FirmaTest::TearDown();
    }
    // The carry-over as its callers run it: this year's and the next year's transaction committed as one.
    void prenes()
    {
        db::Transaction tr(d1());
        db::TransactionGuard g(tr);
        db::TransactionGuard g2(dm.TransDalsiRok, db::TransactionGuard::Fresh);
        stock::ZapisDalsiRokZust(tr, dm.TransDalsiRok);
        db::commitTwoPhase(tr, dm.TransDalsiRok);
    }
    QStringList r(db::Database& d, const QString& sql) { return testsupport::orezaneRadky(d, sql); }
};

const QString kDrKarty = QStringLiteral(
    "select SKLAD, CISLO, NAZEV, coalesce(POPIS, '-'), MJ, MNOZ, PRIJEM, VYDEJ, KMNOZ, KPRIJEM, KVYDEJ, PNMNOZ, PNPRIJEM, PNVYDEJ,"
    " NPRIJEM, NVYDEJ, CENA, POSLPRUMC, MIN_1, MAX_1, DATPOH, POLOHA, ZKR from S011 order by SKLAD, CISLO");

} // namespace

// Each queued card starts the next year with its balance: a card the next
// year has gets only its opening state, a new one comes with its item and no
// turnovers, a card gone from this year is skipped; every queue row read is
// marked, none other; a second run changes nothing.
TEST_F(DalsiRokSkladu, QueuedCardsStartTheNextYearWithTheirBalance)
{
    const QStringList polozkaA1 = r(d2(), "select * from S010 where CISLO = 'A1'");
    prenes();
    EXPECT_EQ(r(d2(), kDrKarty),
              (QStringList{"1|A1|Hřebík|-|ks|12|4|0|120|44|0|4|0|0|0|0|8|0|0|0|||",
                           "1|B2|Šroub|Šroub M8|ks|20|0|0|60|0|0|2|0|0|0|0|3|3.1|5|50|01.12.2023|R2-01|SR"}));
    // the item the next year had stays its own; the new one comes whole
    EXPECT_EQ(r(d2(), "select * from S010 where CISLO = 'A1'"), polozkaA1);
    EXPECT_EQ(r(d2(), "select * from S010 where CISLO = 'B2'"), r(d1(), "select * from S010 where CISLO = 'B2'"));
    EXPECT_EQ(r(d2(), "select count(*) from S010 where CISLO = 'C3'"), QStringList{"0"});
    EXPECT_EQ(r(d1(), "select ID, ZPRAC, iif(DATZPRAC is null, '-', 'd') from S081 order by ID"),
              (QStringList{"5|1|-", "11|1|d", "12|1|d", "13|1|d", "14|1|d"}));

    // Nothing queued: nothing changes in either year.
    const QStringList karty = r(d2(), kDrKarty);
    prenes();
    EXPECT_EQ(r(d2(), kDrKarty), karty);
    EXPECT_EQ(r(d1(), "select count(*) from S081 where ZPRAC = 0"), QStringList{"0"});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// Another writer queues a card (and commits) while the carry-over works in the
// next year: its queue row is not marked, so the card waits for the next run
// instead of being lost.
TEST_F(DalsiRokSkladu, ACardQueuedMeanwhileWaitsForTheNextRun)
{
    // The next year's database, as it takes over the nail's opening state,
    // lets a writer of this year queue the screw once more, committed at once.
    proved(d2(), "CREATE TRIGGER T_DR_SOUBEH FOR S011 ACTIVE AFTER UPDATE POSITION 50 AS BEGIN "
                 "EXECUTE STATEMENT 'insert into S081 (ID, SKLAD, CISLO, ZPRAC) values (200, 1, ''B2'', 0)' "
                 "WITH AUTONOMOUS TRANSACTION ON EXTERNAL '" + d1().path() + "' AS USER '" + testsupport::dbUser() +
                 "' PASSWORD '" + testsupport::dbPassword() + "'; END");
    prenes();
    EXPECT_EQ(r(d1(), "select ID, ZPRAC from S081 where ID >= 11 order by ID"),
              (QStringList{"11|1", "12|1", "13|1", "14|1", "200|0"}));
}

// SK11 gets the second firm's cards with their actual quantity; a second firm
// that cannot be opened, or whose cards cannot be read, leaves SK11 as it was.
TEST_F(DalsiRokSkladu, TheSecondFirmsStockFillsSK11OrLeavesItAlone)
{
    QTemporaryDir slozka;
    const QString cesta2 = slozka.path() + "/d02/data2024.fdb";
    QDir().mkpath(slozka.path() + "/d02");
    testsupport::TempDatabase firma2{"DATA.FDB", "firma2.fdb"};
    proved(*firma2.connect(), "insert into S010 (CISLO, NAZEV, DRUH, CENA) values ('K9', 'Kleště', '1', 100)");
    proved(*firma2.connect(), "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MNOZ, PRIJEM, VYDEJ, NPRIJEM, NVYDEJ, KMNOZ, KPRIJEM, PNMNOZ)"
                              " values (3, 'K9', 'Kleště', 'Kleště kombinované', 10, 5, 2, 4, 1, 1000, 500, 6)");
    proved("insert into SK11 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'STARE', 'Staré', 1)");
    const QString sk11 = QStringLiteral("select SKLAD, CISLO, NAZEV, coalesce(POPIS, '-'), MNOZ, KMNOZ, PNMNOZ from SK11 order by 1, 2");

    struct Pripad {
        const char* nazev;
        std::function<void()> priprava;
        bool naplneno;
        QStringList zpravy;
        QStringList sk11;
    };
    const QStringList stare{"1|STARE|Staré|-|1|0|0"};
    const std::vector<Pripad> pripady = {
        {"damaged file",
         [&] {
             QFile f(cesta2);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(8192, 'x'));
         },
         false, {QStringLiteral("Nepodařilo se otevřít DB 2.firmy")}, stare},
        {"card refused",
         [&] {
             dm.DBFirma2.connect({}, firma2.path(), testsupport::dbUser(), testsupport::dbPassword());
             // this firm refuses the copied card
             proved("CREATE EXCEPTION E_DR_SK11 'odmítnuto'");
             proved("CREATE TRIGGER T_DR_SK11 FOR SK11 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                    "IF (NEW.CISLO = 'K9') THEN EXCEPTION E_DR_SK11; END");
         },
         false, {QStringLiteral("Chyba při naplnění stavu 2.firmy !")}, stare},
        {"reachable",
         [&] {
             proved("DROP TRIGGER T_DR_SK11");
         },
         true, {}, {"3|K9|Kleště|Kleště kombinované|16|1500|6"}},
    };
    TH002.CisloFirmy = 1;
    TH002.CisloFirmy2 = 2;
    TH002.DataDBName = slozka.path() + "/d01/data2024.fdb";
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.priprava();
        ui::Responder odp;
        bool firma2 = !p.naplneno;
        // The routine shows nothing; the message it gives is the window's to show.
        const QString zprava = stock::NaplnStav2F(firma2);
        EXPECT_EQ(firma2, p.naplneno);
        EXPECT_TRUE(odp.texts().isEmpty());
        EXPECT_EQ(zprava.isEmpty() ? QStringList{} : QStringList{zprava}, p.zpravy);
        EXPECT_EQ(r(d1(), sk11), p.sk11);
    }
    EXPECT_EQ(r(d1(), "select TABULKA, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormS01.NaplnStav2F'"),
              QStringList{QStringLiteral("S011|TFormS01.NaplnStav2F|Chyba při naplnění stavu 2.firmy !")});
    dm.DBFirma2.disconnect();
}
