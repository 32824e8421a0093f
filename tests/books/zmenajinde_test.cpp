// Two workstations on one firm database (two attachments of their own): the
// second reads a row for a correction, the first changes it and commits, and
// the second's write through the runner is refused naming the first's user
// and workstation; the first change stands. A row that nobody changed, or a
// new record, is written as before.
#include <QDateTime>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "support/modalni.h"

namespace {

const QString kRadek = QStringLiteral("select ID, NAZEV, CASTKA, POZN from ZTEST order by ID");

class ZmenaJindeTest : public firmatest::FirmaTest {
protected:
    // The other workstation: its own attachment to the same database.
    std::unique_ptr<db::Database> druha;
    std::unique_ptr<testsupport::ModalniSkript> dialogy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(dm.pFIBDBData, QStringLiteral("create table ZTEST (ID integer not null primary key, NAZEV varchar(20),"
                                             " CASTKA numeric(18,4), POZN varchar(20), DATUM timestamp)"));
        proved(dm.pFIBDBData, QStringLiteral("insert into ZTEST (ID, NAZEV, CASTKA, POZN) values (7, 'Hřebík', 10, null)"));
        proved(dm.pFIBDBData, QStringLiteral("insert into H011 (CU, UZIVATEL) values (4, 'NOVAK')"));
        druha = std::make_unique<db::Database>();
        druha->connect({}, dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
        dialogy = std::make_unique<testsupport::ModalniSkript>();
    }
    void TearDown() override
    {
        dialogy.reset();
        druha.reset();
        FirmaTest::TearDown();
    }

    // A correction of row 7 through the runner of workstation `pracoviste`
    // (user `cu`) in `d`, checked against `stav` when given.
    static TVysledekUkonu oprav(db::Database& d, int cu, int pracoviste, const QString& sql,
                                const TStavRadku* stav = nullptr)
    {
        TH002.CU = int16_t(cu);
        TH002.LanCisloPC = int16_t(pracoviste);
        db::Transaction tr(d);
        TProvadecUkonu provadec(tr);
        TUkonKnihy u;
        u.zmena = QStringLiteral("Oprava položky");
        u.klice = QStringLiteral("7");
        u.rutina = QStringLiteral("TFormZT.ZapisData");
        if (stav) u.hlidaneRadky.push_back(*stav);
        u.prace = [sql](TTransakceKnihy& t) {
            db::Query q(t.rok, sql);
            q.ExecQuery();
        };
        return provadec.Proved(u, QStringLiteral("ZTEST"));
    }
    TStavRadku precti(db::Database& d)
    {
        db::Transaction tr(d, db::Transaction::ReadOnly);
        TStavRadku s = PrectiStavRadku(tr, QStringLiteral("ZTEST"), {QStringLiteral("ID")}, {7});
        tr.rollbackQuietly();
        return s;
    }
};

} // namespace

// The first workstation's change, and what the second's correction of the row
// as it read it before then gets: a change of a text, of an amount in its last
// place, of a null into an empty text and back, of a timestamp, a deleted row;
// and nothing changed.
TEST_F(ZmenaJindeTest, CorrectionOfARowChangedElsewhereIsRefusedAndTheFirstChangeStands)
{
    struct Pripad {
        const char* nazev;
        const char* vychozi;   // the row before both read it ("" none)
        const char* prvni;     // the first workstation's change ("" none)
        bool odmitnuto;
        const char* text;      // what the refusal says
        const char* zustava;   // the row afterwards ("-" a null)
    };
    const Pripad pripady[] = {
        {"text", "", "update ZTEST set NAZEV = 'Šroub' where ID = 7", true, "Záznam byl mezitím změněn (uživatel NOVAK, pracoviště č. 2",
         "7|Šroub|10|-"},
        {"amount in its last place", "", "update ZTEST set CASTKA = 10.0001 where ID = 7", true, "pracoviště č. 2",
         "7|Hřebík|10.0001|-"},
        {"null into an empty text", "", "update ZTEST set POZN = '' where ID = 7", true, "pracoviště č. 2", "7|Hřebík|10|"},
        {"empty text into a null", "update ZTEST set POZN = '' where ID = 7", "update ZTEST set POZN = null where ID = 7",
         true, "pracoviště č. 2", "7|Hřebík|10|-"},
        {"timestamp by a millisecond", "update ZTEST set DATUM = '2026-12-17 10:00:00.0000' where ID = 7",
         "update ZTEST set DATUM = '2026-12-17 10:00:00.0010' where ID = 7", true, "pracoviště č. 2", "7|Hřebík|10|-"},
        {"deleted", "", "delete from ZTEST where ID = 7", true, "Záznam byl mezitím zrušen (uživatel NOVAK, pracoviště č. 2", ""},
        {"nothing changed", "", "", false, "", "7|Hřebík|10|Druhá"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved(dm.pFIBDBData, QStringLiteral("delete from ZTEST"));
        proved(dm.pFIBDBData, QStringLiteral("insert into ZTEST (ID, NAZEV, CASTKA, POZN) values (7, 'Hřebík', 10, null)"));
        if (*p.vychozi) proved(dm.pFIBDBData, QString::fromUtf8(p.vychozi));
        // Both workstations read the row for their corrections.
        const TStavRadku stavDruhe = precti(*druha);
        ASSERT_EQ(stavDruhe.radky.size(), 1);
        if (*p.prvni) {
            const TVysledekUkonu prvni = oprav(dm.pFIBDBData, 4, 2, QString::fromUtf8(p.prvni));
            ASSERT_TRUE(prvni.hotovo()) << prvni.chyba.toStdString();
        }
        const TVysledekUkonu v = oprav(*druha, 1, 1, QStringLiteral("update ZTEST set POZN = 'Druhá' where ID = 7"), &stavDruhe);
        EXPECT_EQ(v.hotovo(), !p.odmitnuto) << v.chyba.toStdString();
        EXPECT_EQ(v.zmenenoJinde, p.odmitnuto);
        if (p.odmitnuto) {
            EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
            EXPECT_TRUE(v.zprava.contains(QString::fromUtf8(p.text))) << v.zprava.toStdString();
            EXPECT_TRUE(v.zprava.contains(QStringLiteral("Vaše změny nelze zapsat"))) << v.zprava.toStdString();
        }
        const QStringList radek = testsupport::radky(dm.pFIBDBData, QStringLiteral("select ID, NAZEV, CASTKA, coalesce(POZN, '-') from ZTEST"));
        EXPECT_EQ(radek.join(QLatin1Char('/')), QString::fromUtf8(p.zustava));
    }
}

// The first workstation's write is not committed yet: the second's correction
// waits for nothing and is refused; after the first commits, its change stands.
TEST_F(ZmenaJindeTest, CorrectionOfARowAnotherWorkstationIsWritingIsRefused)
{
    const TStavRadku stav = precti(*druha);
    db::Transaction prvni(dm.pFIBDBData);
    prvni.start();
    {
        db::Query q(prvni, QStringLiteral("update ZTEST set NAZEV = 'Šroub' where ID = 7"));
        q.ExecQuery();
    }
    const TVysledekUkonu v = oprav(*druha, 1, 1, QStringLiteral("update ZTEST set POZN = 'Druhá' where ID = 7"), &stav);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << v.chyba.toStdString();
    EXPECT_TRUE(v.zmenenoJinde);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("právě zapisuje jiné pracoviště"))) << v.zprava.toStdString();
    prvni.commit();
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, kRadek), QStringList{QStringLiteral("7|Šroub|10|")});
}

// A new record has nothing read to compare: the state of a row that was not
// there, and no state at all, let the write through.
TEST_F(ZmenaJindeTest, NewRecordIsWrittenWithoutACheck)
{
    db::Transaction tr(*druha, db::Transaction::ReadOnly);
    const TStavRadku chybi = PrectiStavRadku(tr, QStringLiteral("ZTEST"), {QStringLiteral("ID")}, {8});
    tr.rollbackQuietly();
    EXPECT_TRUE(chybi.radky.isEmpty());
    const TVysledekUkonu v = oprav(*druha, 1, 1, QStringLiteral("insert into ZTEST (ID, NAZEV) values (8, 'Matka')"), &chybi);
    EXPECT_TRUE(v.hotovo()) << v.chyba.toStdString();
    const TVysledekUkonu bez = oprav(*druha, 1, 1, QStringLiteral("insert into ZTEST (ID, NAZEV) values (9, 'Podložka')"));
    EXPECT_TRUE(bez.hotovo()) << bez.chyba.toStdString();
}
