// The journal's write runs through the book base's write routine: every way
// a write can end (books/pripadyzapisu.h) leaves the document with its
// change-log row committed, or nothing of it and one report.
#include "books/pripadyzapisu.h"
#include "deniktest.h"
#include "shared/journal/log.h"

TEST_F(DenikTest, EveryEndOfAWriteIsCommittedWholeOrReportedOnce)
{
    using namespace pripadyzapisu;
    inst.dm().workDir = logDir.path();
    db::Transaction dalsi(firma());
    const QString jinde = QStringLiteral("insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('999000', 'Jinde', '0')");
    for (const Pripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        TFormU11* k = otevri();
        // Each case starts a document of its own; the vouchers of the written ones are not printed.
        u01->seznamDok.clear();
        if (k->bF2) k->btnZrusitClick();
        k = novyDoklad(TypObecny2);
        vlozRadky(k, {{"501000", "395000", "100.00"}, {"501000", "395000", "20.00"}});
        const int dokladuPred = cisloSql(firma(), "select count(distinct DOKLAD) from H052");
        const int novychPred = cisloSql(firma(), "select count(*) from H005 where ZMENA = 'Nová položka'");
        const int chybPred = cisloSql(firma(), "select count(*) from H005 where ZMENA = 'TFormU11.ZapisData'");
        const int logPred = LogRadky().filter(p.duvod.isEmpty() ? QStringLiteral("ZapisData") : p.duvod).size();
        {
            Zpusobi z(*k, p.zpusob, dalsi, jinde);
            ui::Responder r;
            k->btnZapsatClick();
            EXPECT_EQ(r.texts(), p.duvod.isEmpty() ? QStringList() : QStringList({kChyba}));
        }
        EXPECT_EQ(cisloSql(firma(), "select count(distinct DOKLAD) from H052") - dokladuPred, p.zapsano ? 1 : 0);
        EXPECT_EQ(cisloSql(firma(), "select count(*) from H005 where ZMENA = 'Nová položka'") - novychPred, p.zapsano ? 1 : 0);
        EXPECT_EQ(cisloSql(firma(), "select count(*) from HC01 where UCET = '999000'"), 0);
        EXPECT_FALSE(k->pFIBTransactionU1->active());
        EXPECT_FALSE(dalsi.active());
        // The entry stays open: the next document after a write, the same one after a failure.
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(cisloSql(firma(), "select count(*) from H005 where ZMENA = 'TFormU11.ZapisData'") - chybPred,
                  p.duvod.isEmpty() ? 0 : 1);
        if (!p.duvod.isEmpty()) EXPECT_EQ(LogRadky().filter(p.duvod).size() - logPred, 1);
    }
    u01->seznamDok.clear();
    OtevreneOkno<TFormU11>()->btnZrusitClick();
    delete OtevreneOkno<TFormU11>();
}
