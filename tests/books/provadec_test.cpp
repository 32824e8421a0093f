// The piece-of-work runner on its own, without a window, on real firm
// databases of this year and the next: a work that is done leaves its rows and
// its change-log row; a refused or failed one leaves nothing of itself on
// either year, records the error row and the log line once, and shows
// nothing: the outcome carries the message for the caller.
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
