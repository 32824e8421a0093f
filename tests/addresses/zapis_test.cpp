// The address book's write runs through the book base's write routine: every
// way a write can end (books/pripadyzapisu.h) leaves the firm with its
// change-log row committed, or nothing of it and one report.
#include <QPushButton>
#include "adresar.h"
#include "books/pripadyzapisu.h"
#include "shared/journal/log.h"

TEST_F(AdresarTest, EveryEndOfAWriteIsCommittedWholeOrReportedOnce)
{
    using namespace pripadyzapisu;
    db::Transaction dalsi(datDb());
    const QString jinde = QStringLiteral("insert into H031 (NAZEV, MISTO) values ('Jinde', 'Brno')");
    TFormH32* k = otevri();
    int n = 0;
    for (const Pripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        if (k->bF2) k->btnZrusit->click();
        k->btnNova->click();
        ASSERT_TRUE(k->bF2);
        const QString nazev = QStringLiteral("Firma %1").arg(++n);
        napis(k, "NAZEV", nazev);
        const QString novych = hodnota("select count(*) from H005 where ZMENA = 'Nová položka'");
        const QString chyb = hodnota("select count(*) from H005 where ZMENA = 'TFormH32.ZapisData'");
        const int logPred = LogRadky().filter(p.duvod.isEmpty() ? QStringLiteral("ZapisData") : p.duvod).size();
        {
            Zpusobi z(*k, p.zpusob, dalsi, jinde);
            ui::Responder r;
            k->btnZapsat->click();
            // The address book names its failures as it always has.
            EXPECT_EQ(r.texts(), p.duvod.isEmpty() ? QStringList() : QStringList({QStringLiteral("Chyba při zápisu změn")}));
        }
        EXPECT_EQ(hodnota(QStringLiteral("select count(*) from H031 where NAZEV = '%1'").arg(nazev)), p.zapsano ? "1" : "0");
        EXPECT_EQ(hodnota("select count(*) from H005 where ZMENA = 'Nová položka'").toInt() - novych.toInt(), p.zapsano ? 1 : 0);
        EXPECT_EQ(hodnota("select count(*) from H031 where NAZEV = 'Jinde'"), "0");
        EXPECT_FALSE(k->pFIBTransactionU1->active());
        EXPECT_FALSE(dalsi.active());
        EXPECT_EQ(hodnota("select count(*) from H005 where ZMENA = 'TFormH32.ZapisData'").toInt() - chyb.toInt(),
                  p.duvod.isEmpty() ? 0 : 1);
        if (!p.duvod.isEmpty()) EXPECT_EQ(LogRadky().filter(p.duvod).size() - logPred, 1);
    }
    delete k;
}
