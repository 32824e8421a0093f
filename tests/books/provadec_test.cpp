// The piece-of-work runner on its own, without a window, on real firm
// databases of this year and the next: a work that is done leaves its rows and
// its change-log row; a refused or failed one leaves nothing of itself on
// either year, records the error row and the log line once, and shows
// nothing: the outcome carries the message for the caller.
#include <algorithm>
#include <stdexcept>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "shared/journal/log.h"
#include "support/modalni.h"

namespace {

const QString kVloz = QStringLiteral("insert into PTEST (ID, NAZEV) values (:ID, :NAZEV)");
const QString kDenik = QStringLiteral("select TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN from H005 where TABULKA = 'PTEST' order by DAT_ZAPIS, ZMENA");

class ProvadecTest : public firmatest::FirmaTest {
protected:
    testsupport::TempDatabase dalsi{"DATA.FDB", "dalsi.fdb"};
    // Every dialog that would show fails the test.
    std::unique_ptr<testsupport::ModalniSkript> dialogy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        dm.DBDalsiRok.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
        for (db::Database* d : {&dm.pFIBDBData, &dm.DBDalsiRok})
            proved(*d, QStringLiteral("create table PTEST (ID integer not null primary key, NAZEV varchar(20))"));
        dialogy = std::make_unique<testsupport::ModalniSkript>();
    }
    void TearDown() override
    {
        dialogy.reset();
        dm.TransDalsiRok.rollbackQuietly();
        dm.DBDalsiRok.disconnect();
        FirmaTest::TearDown();
    }

    static void vloz(db::Transaction& tr, int id, const QString& nazev)
    {
        db::Query q(tr, kVloz);
        q.ParamByName(QStringLiteral("ID")).setInteger(id);
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        q.ExecQuery();
    }
    // A work that writes row `id` into this year and, when it mirrors, into the next.
    static std::function<void(TTransakceKnihy&)> zapis(int id, const QString& nazev)
    {
        return [id, nazev](TTransakceKnihy& t) {
            db::Query q(t.rok, kVloz);
            q.ParamByName(QStringLiteral("ID")).setInteger(id);
            q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
            t.Proved(q);
        };
    }
    static TUkonKnihy ukon(std::function<void(TTransakceKnihy&)> prace, bool dalsiRok = false)
    {
        TUkonKnihy u;
        u.prace = std::move(prace);
        u.zmena = QStringLiteral("Nová položka");
        u.klice = QStringLiteral("7");
        u.popis = QStringLiteral("Hřebík");
        u.rutina = QStringLiteral("TFormPT.ZapisData");
        u.dalsiRok = dalsiRok;
        return u;
    }
    QStringList radky(db::Database& d) { return testsupport::radky(d, QStringLiteral("select ID, NAZEV from PTEST order by ID")); }
    QStringList denik() { return testsupport::radky(dm.pFIBDBData, kDenik); }
};

} // namespace

// Done: the work's row in each year it writes to, its change-log row in this
// year only, both transactions ended, nothing shown.
TEST_F(ProvadecTest, DoneWorkIsCommittedInOneOrBothYearsWithItsChangeLogRow)
{
    for (const bool obaRoky : {false, true}) {
        SCOPED_TRACE(obaRoky ? "both years" : "this year");
        proved(QStringLiteral("delete from PTEST"));
        proved(QStringLiteral("delete from H005"));
        proved(dm.DBDalsiRok, QStringLiteral("delete from PTEST"));
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok, &dm.TransDalsiRok);
        const TVysledekUkonu v = provadec.Proved(ukon(zapis(7, QStringLiteral("Hřebík")), obaRoky), QStringLiteral("PTEST"));
        EXPECT_TRUE(v.hotovo()) << v.chyba.toStdString();
        EXPECT_TRUE(v.zprava.isEmpty());
        EXPECT_FALSE(rok.active());
        EXPECT_FALSE(dm.TransDalsiRok.active());
        EXPECT_EQ(radky(dm.pFIBDBData), QStringList{"7|Hřebík"});
        EXPECT_EQ(radky(dm.DBDalsiRok), obaRoky ? QStringList{"7|Hřebík"} : QStringList{});
        EXPECT_EQ(denik(), QStringList{"PTEST|7|Nová položka|Hřebík|"});
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// A new document learns its number in the work: its change-log row follows
// the work and carries the keys the work gave it.
TEST_F(ProvadecTest, KeysKnownOnlyAfterTheWorkGoToTheChangeLogRow)
{
    db::Transaction rok(dm.pFIBDBData);
    int cislo = 0;
    TUkonKnihy u = ukon([&cislo](TTransakceKnihy& t) {
        cislo = 42;
        vloz(t.rok, cislo, QStringLiteral("Nový"));
    });
    u.klicePoPraci = [&cislo] { return QString::number(cislo); };
    ASSERT_TRUE(TProvadecUkonu(rok).Proved(u, QStringLiteral("PTEST")).hotovo());
    EXPECT_EQ(denik(), QStringList{"PTEST|42|Nová položka|Hřebík|"});
}

// Whatever an earlier failure left pending in the transaction the runner is
// given is discarded before the work starts, never committed with it.
TEST_F(ProvadecTest, WorkLeftPendingBeforeIsNotCommittedWithTheNext)
{
    db::Transaction rok(dm.pFIBDBData);
    rok.start();
    vloz(rok, 1, QStringLiteral("Zbytek"));
    ASSERT_TRUE(TProvadecUkonu(rok).Proved(ukon(zapis(2, QStringLiteral("Nový"))), QStringLiteral("PTEST")).hotovo());
    EXPECT_EQ(radky(dm.pFIBDBData), QStringList{"2|Nový"});
}

// Refused or failed, in one year or both: neither year keeps anything of the
// work, the change-log row of the work is gone with it, the error row (table,
// keys, routine, message, reason) and the log line are written once, and no
// message box or dialog shows: the outcome carries the message.
TEST_F(ProvadecTest, RefusedOrFailedWorkLeavesNothingAndShowsNothing)
{
    struct Pripad {
        const char* nazev;
        std::function<void()> selhani;
        TVysledekUkonu::Stav stav;
        QString zprava, chyba;
    };
    const QString obecna = QStringLiteral("Zápis změn se nepovedl !");
    const Pripad pripady[] = {
        {"refused by the rules", [] { throw TOdmitnutiUkonu(QStringLiteral("Doklad je již stornován !")); },
         TVysledekUkonu::Stav::Odmitnuto, QStringLiteral("Doklad je již stornován !"), QStringLiteral("Doklad je již stornován !")},
        {"failed with the user's message",
         [] { throw TChybaKnihy(QStringLiteral("Doklad nelze zapsat !"), QStringLiteral("chybí řada")); },
         TVysledekUkonu::Stav::Selhalo, QStringLiteral("Doklad nelze zapsat !"), QStringLiteral("chybí řada")},
        {"failed in the database", [] { throw std::runtime_error("disk full"); }, TVysledekUkonu::Stav::Selhalo, obecna,
         QStringLiteral("disk full")},
    };
    for (const Pripad& p : pripady) {
        for (const bool obaRoky : {false, true}) {
            SCOPED_TRACE(std::string(p.nazev) + (obaRoky ? ", both years" : ", this year"));
            proved(QStringLiteral("delete from H005"));
            db::Transaction rok(dm.pFIBDBData);
            TProvadecUkonu provadec(rok, &dm.TransDalsiRok);
            TUkonKnihy u = ukon(
                [&p](TTransakceKnihy& t) {
                    zapis(7, QStringLiteral("Hřebík"))(t);
                    p.selhani();
                },
                obaRoky);
            const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("PTEST"), QStringLiteral("7"));
            EXPECT_EQ(v.stav, p.stav);
            EXPECT_FALSE(v.hotovo());
            EXPECT_EQ(v.zprava, p.zprava);
            EXPECT_EQ(v.chyba, p.chyba);
            EXPECT_FALSE(rok.active());
            EXPECT_FALSE(dm.TransDalsiRok.active());
            EXPECT_EQ(radky(dm.pFIBDBData), QStringList{});
            EXPECT_EQ(radky(dm.DBDalsiRok), QStringList{});
            EXPECT_EQ(denik(), QStringList{"PTEST|7|TFormPT.ZapisData|" + p.zprava + "|" + p.chyba});
            EXPECT_EQ(LogRadky().value(LogRadky().size() - 1), p.chyba);
        }
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// A work that asks the user goes through the questions its caller gives: run
// headless, every question takes its default answer and is kept.
TEST_F(ProvadecTest, QuestionsOfAHeadlessRunTakeTheirDefaults)
{
    TDotazyBezObsluhy dotazy;
    db::Transaction rok(dm.pFIBDBData);
    TUkonKnihy u = ukon([&dotazy](TTransakceKnihy& t) {
        if (!dotazy.Otazka(QStringLiteral("Zapsat i do ceníku ?"), false)) vloz(t.rok, 1, QStringLiteral("Bez ceníku"));
        dotazy.Oznameni(QStringLiteral("Položka je zapsána."));
    });
    ASSERT_TRUE(TProvadecUkonu(rok).Proved(u, QStringLiteral("PTEST")).hotovo());
    EXPECT_EQ(radky(dm.pFIBDBData), QStringList{"1|Bez ceníku"});
    EXPECT_EQ(dotazy.texty, (QStringList{"Zapsat i do ceníku ?", "Položka je zapsána."}));
    EXPECT_TRUE(zpravy().isEmpty());
}

// The work's own further transaction may not stay pending: the work fails,
// and that transaction is rolled back with it.
TEST_F(ProvadecTest, AFurtherTransactionLeftPendingFailsTheWork)
{
    db::Transaction rok(dm.pFIBDBData);
    db::Transaction jina(dm.pFIBDBData);
    TProvadecUkonu provadec(rok);
    provadec.dalsiTransakce = {&jina};
    const TVysledekUkonu v = provadec.Proved(ukon([&jina](TTransakceKnihy&) {
                                                 jina.start();
                                                 vloz(jina, 3, QStringLiteral("Jinde"));
                                             }),
                                             QStringLiteral("PTEST"));
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.chyba, QStringLiteral("ZapisData nechal nepotvrzený zápis v další transakci"));
    EXPECT_FALSE(jina.active());
    EXPECT_EQ(radky(dm.pFIBDBData), QStringList{});
}

// A work held up by another workstation is repeated: each attempt in
// transactions of both years started afresh, a failed one rolled back on both
// before the next, the caller's callbacks in their order around each attempt,
// the log line of each repeated failure, and one change-log row naming the
// attempt that did the work.
TEST_F(ProvadecTest, AFailedAttemptIsRepeatedInFreshTransactionsOfBothYears)
{
    // Another workstation's row stands where the work writes, until it is removed after the first attempt.
    proved(QStringLiteral("insert into PTEST (ID, NAZEV) values (1, 'Cizí')"));
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok, &dm.TransDalsiRok);
    provadec.pokusy.pocet = 5;
    QStringList poradi;
    QList<qint64> transakce;
    provadec.pokusy.predPokusem = [&](int n) {
        poradi << QStringLiteral("před %1").arg(n);
        EXPECT_FALSE(rok.active());
        EXPECT_FALSE(dm.TransDalsiRok.active());
    };
    provadec.pokusy.popis = [](int n) { return QStringLiteral("%1. pokus").arg(n); };
    provadec.pokusy.poNezdaru = [&](int n, const TVysledekUkonu& v) {
        poradi << QStringLiteral("nezdar %1: %2").arg(n).arg(v.stav == TVysledekUkonu::Stav::Selhalo ? "selhal" : "jiný");
        EXPECT_FALSE(rok.active());
        EXPECT_FALSE(dm.TransDalsiRok.active());
        proved(QStringLiteral("delete from PTEST where ID = 1"));
    };
    int pokus = 0;
    TUkonKnihy u = ukon(
        [&](TTransakceKnihy& t) {
            ++pokus;
            poradi << QStringLiteral("práce %1").arg(pokus);
            transakce << t.rok.id() << t.dalsiRok->id();
            // Nothing of an earlier attempt is there to be seen.
            for (db::Transaction* tr : {&t.rok, t.dalsiRok}) {
                db::Query q(*tr, QStringLiteral("select count(*) from PTEST where ID > 1"));
                q.ExecQuery();
                EXPECT_EQ(q.field(0).AsInteger(), 0) << pokus;
            }
            zapis(10 + pokus, QStringLiteral("Pokus %1").arg(pokus))(t);
            vloz(t.rok, 1, QStringLiteral("Náš"));
        },
        true);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("PTEST"));
    EXPECT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(v.pokus, 2);
    EXPECT_EQ(poradi, (QStringList{"před 1", "práce 1", "nezdar 1: selhal", "před 2", "práce 2"}));
    // Each year's transaction of the second attempt is another than the first's.
    ASSERT_EQ(transakce.size(), 4);
    EXPECT_NE(transakce[0], transakce[2]);
    EXPECT_NE(transakce[1], transakce[3]);
    EXPECT_FALSE(rok.active());
    EXPECT_FALSE(dm.TransDalsiRok.active());
    EXPECT_EQ(radky(dm.pFIBDBData), (QStringList{"1|Náš", "12|Pokus 2"}));
    EXPECT_EQ(radky(dm.DBDalsiRok), QStringList{"12|Pokus 2"});
    EXPECT_EQ(denik(), QStringList{"PTEST|7|Nová položka|2. pokus|"});
    const QStringList log = LogRadky();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& r) {
        return r.startsWith(QStringLiteral("TFormPT.ZapisData, 1. pokus: ")) && r.contains(QStringLiteral("PTEST"), Qt::CaseInsensitive);
    })) << log.join('\n').toStdString();
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// How the attempts end: a refusal stops them at once; every attempt failed
// ends with the last failure recorded once (the error row, or the caller's own
// record instead); each attempt refused or failed is given back to the caller.
TEST_F(ProvadecTest, TheAttemptsEndAtARefusalOrAfterTheLastFailureRecordedOnce)
{
    struct Pripad {
        const char* nazev;
        QList<int> selhani;   // per attempt: 0 done, 1 failed, 2 refused, 3 refused without a record
        bool vlastniZaznam;
        TVysledekUkonu::Stav stav;
        int pokus;
        QStringList poradi, denik;
    };
    const Pripad pripady[] = {
        {"a refusal after a failure", {1, 2, 0}, false, TVysledekUkonu::Stav::Odmitnuto, 2,
         {"před 1", "nezdar 1", "před 2", "nezdar 2"}, {"PTEST|7|TFormPT.ZapisData|Doklad je uzamčen !|Doklad je uzamčen !"}},
        {"a refusal with nothing to record", {3, 0}, false, TVysledekUkonu::Stav::Odmitnuto, 1, {"před 1", "nezdar 1"}, {}},
        {"every attempt failed", {1, 1, 1}, false, TVysledekUkonu::Stav::Selhalo, 3,
         {"před 1", "nezdar 1", "před 2", "nezdar 2", "před 3", "nezdar 3"},
         {"PTEST|7|TFormPT.ZapisData|Zápis změn se nepovedl !|zámek 3"}},
        {"every attempt failed, the caller's record", {1, 1, 1}, true, TVysledekUkonu::Stav::Selhalo, 3,
         {"před 1", "nezdar 1", "před 2", "nezdar 2", "před 3", "nezdar 3", "záznam 3: zámek 3"}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved(QStringLiteral("delete from H005"));
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok, &dm.TransDalsiRok);
        provadec.pokusy.pocet = 3;
        QStringList poradi;
        provadec.pokusy.predPokusem = [&](int n) { poradi << QStringLiteral("před %1").arg(n); };
        provadec.pokusy.poNezdaru = [&](int n, const TVysledekUkonu&) { poradi << QStringLiteral("nezdar %1").arg(n); };
        if (p.vlastniZaznam)
            provadec.pokusy.zaznamChyby = [&](const TVysledekUkonu& v) {
                poradi << QStringLiteral("záznam %1: %2").arg(v.pokus).arg(v.chyba);
            };
        int pokus = 0;
        TUkonKnihy u = ukon(
            [&](TTransakceKnihy& t) {
                ++pokus;
                zapis(pokus, QStringLiteral("Pokus"))(t);
                switch (p.selhani.value(pokus - 1)) {
                case 1: throw std::runtime_error("zámek " + std::to_string(pokus));
                case 2: throw TOdmitnutiUkonu(QStringLiteral("Doklad je uzamčen !"));
                case 3: throw TOdmitnutiUkonu(QStringLiteral("Nic k zápisu"), false);
                default: break;
                }
            },
            true);
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("PTEST"), QStringLiteral("7"));
        EXPECT_EQ(v.stav, p.stav);
        EXPECT_EQ(v.pokus, p.pokus);
        EXPECT_EQ(pokus, p.pokus);
        EXPECT_EQ(poradi, p.poradi);
        EXPECT_EQ(denik(), p.denik);
        EXPECT_EQ(radky(dm.pFIBDBData), QStringList{});
        EXPECT_EQ(radky(dm.DBDalsiRok), QStringList{});
        EXPECT_FALSE(rok.active());
        EXPECT_FALSE(dm.TransDalsiRok.active());
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
