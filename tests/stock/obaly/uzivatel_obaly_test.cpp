// "Sklady → Vratné obaly" as a user works it on a fresh installation:
// "Vytvořit saldo" rebuilds the packaging movements from the stock document
// lines (only the packaging items' lines of purchases and sales), the
// purchases or the sales alone, the balance of a partner printed; without the
// right the rebuild is not offered.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "stock/obaly/forms44.h"
#include "stock/obaly/obaly.h"
#include "platform/memtable/memtable.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_obaly_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// A customer who took 10 crates and returned 4 and was sold 3 more on
// another line, a supplier who delivered 5 and took 2 back, and lines that
// do not count: goods that are no packaging, a line not in stock ('A'),
// another movement kind, a document kind 9, a line without its head.
void doklady()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, TYP1) values ('BEDNA', 'Bedna', 'Bedna na pivo', 'ks', '01', '1', '2', '3')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, TYP1) values ('PIVO', 'Pivo', 'Pivo 12', 'ks', '01', '1', '2', '1')"));
    proved(u("insert into H031 (CISLO, NAZEV, MISTO, ULICE) values (81, 'HOSPODA', 'Brno', 'Nádražní 1')"));
    for (const char* h : {"(1, 'HOSPODA')", "(2, 'PIVOVAR')"})
        proved(u("insert into S021 (DOKLAD, NAZEVDO) values %1").arg(u(h)));
    const char* radky[] = {"(1, 1, 'BEDNA', 10, 'PR', 'N', 2)", "(1, 2, 'BEDNA', -4, 'PR', 'N', 2)", "(1, 3, 'PIVO', 20, 'PR', 'N', 2)",
                           "(1, 4, 'BEDNA', 1, 'PR', 'A', 2)",  "(1, 5, 'BEDNA', 7, 'DL', 'N', 2)",  "(1, 6, 'BEDNA', 8, 'PR', 'N', 9)",
                           "(2, 1, 'BEDNA', 5, 'NA', 'N', 1)",  "(2, 2, 'BEDNA', -2, 'NA', 'N', 1)", "(3, 1, 'BEDNA', 3, 'PR', 'N', 2)"};
    for (const char* r : radky)
        proved(u("execute block as begin rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
                 " insert into S022 (DOKLAD, RADEK, CISLO, MNOZ, TYPDP, BS, DRUHDP, SKLAD, CENA, DATUM, DP, DRUH, BZ)"
                 " values %1; end")
                     .arg(u(r).replace(u(")"), u(", 1, 10, '2026-12-10', '01', '1', 'A')"))));
}

TEST(UzivatelObaly, TheBalanceIsRebuiltFilteredAndPrinted)
{
    UzivatelskyProgram p;
    doklady();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vratné obaly")}));
    TFormS44* f = p.okno<TFormS44>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnNova->isEnabled());
    EXPECT_FALSE(f->btnOpravit->isEnabled());
    ASSERT_TRUE(f->btnVytvorSaldo->isVisible());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnVytvorSaldo);
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Saldokonto vratných obalů bylo naplněno !")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select NAZEVDO, DOKLAD, RADEK, DRUHDP, PRIJAL, VRATIL from S051 order by DOKLAD, RADEK")),
              (QStringList{u("HOSPODA|1|1|2|10|0"), u("HOSPODA|1|2|2|0|4"), u("PIVOVAR|2|1|1|5|0"), u("PIVOVAR|2|2|1|0|2"),
                           u("|3|1|2|3|0")}));
    // a line without its head is the partner of one blank
    EXPECT_EQ(radky(u("select count(*) from S051 where NAZEVDO = ' '")), QStringList{u("1")});
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 5);
    // a second rebuild gives the same rows, not twice as many
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnVytvorSaldo);
    EXPECT_EQ(radky(u("select count(*) from S051")), QStringList{u("5")});

    // the sales alone, the partner kept
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("NAZEVDO;CISLO"), {u("HOSPODA"), u("BEDNA")}));
    f->RadioGroupNP->button(2)->click();
    zpracuj();
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 3);
    EXPECT_EQ(f->pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).trimmed(), u("HOSPODA"));

    // the partner's balance: took 10, returned 4
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TSKOBAL2")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("saldo")));
        klikni(f->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("saldo.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    // the row: partner, item, purchases 0 and 0, sales 10 and 4, the balance 6
    for (const char* t : {"Saldo obalů podle firem", "Prodej", "HOSPODA BEDNA 0 0 10 4 6"})
        EXPECT_TRUE(text.simplified().contains(u(t))) << t << "\n" << text.toStdString();
    // the supplier's balance is the other way round
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    MemTable saldo(QStringLiteral("Saldo"));
    stock::obaly::NactiSaldo(tr, false, u("PIVOVAR"), {}, saldo);
    ASSERT_EQ(saldo.RecordCount(), 1);
    EXPECT_EQ(saldo.FieldByName(QStringLiteral("SALDO")).AsCurrency(), Currency::fromInt(-3));
}

TEST(UzivatelObaly, WithoutTheRightTheRebuildIsNotOffered)
{
    UzivatelskyProgram p;
    // the rights template refuses new entries of the packaging book to those the firm does not allow them
    testsupport::proved(DataModule1->pFIBDBSys, u("update H012 set PRAVO = 'N' where CU = 0 and TABULKA = 'S051' and KOD = 'F2'"));
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vratné obaly")}));
    TFormS44* f = p.okno<TFormS44>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnVytvorSaldo->isVisible());
    p.odpovedi().clear();
    f->btnVytvorSaldoClick();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nemáte oprávnění k vytvoření salda vratných obalů !")});
}

} // namespace uzivatel_obaly_test
