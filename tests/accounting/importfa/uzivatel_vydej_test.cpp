// The stock issue after the invoice import, as its user meets it on a fresh
// first start: goods received in "Sklady → Pohyb zásob", an own CSV pair of
// issued invoices naming them imported from "Účetnictví → Faktury vystavené"
// with "Provést výdej ze skladu" ticked: each invoice gets its issue, tied to
// it, and the cards go down; without the tick nothing leaves the stock; a
// card another program holds stops every issue of the run, the invoices
// staying written.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "accounting/faktury/formu13.h"
#include "accounting/importfa/formuda.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "importtest.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace importfavydej {

using namespace importtest;
using testsupport::UzivatelskyProgram;
using cesta::klikni;
using cesta::radky;
using cesta::zpracuj;

// Two invoices of goods on stock: 260900041 four coffees,
// 260900042 two coffees and three cups.
QString dveFaktury(const QTemporaryDir& dir)
{
    Soubor(dir.filePath(u("vydej2.csv")), RadkyVlastni(),
           {{{"Faktura", "260900041"}, {"Radek", "1"}, {"Druh", "1"}, {"Cislo", "KAVA"}, {"Text", "Káva zrnková"},
             {"Mnoz", "4"}, {"CenaJednZ", "300"}, {"KcBD", "1200"}},
            {{"Faktura", "260900042"}, {"Radek", "1"}, {"Druh", "1"}, {"Cislo", "KAVA"}, {"Text", "Káva zrnková"},
             {"Mnoz", "2"}, {"CenaJednZ", "300"}, {"KcBD", "600"}},
            {{"Faktura", "260900042"}, {"Radek", "2"}, {"Druh", "1"}, {"Cislo", "HRNEK"}, {"Text", "Hrnek"},
             {"Mnoz", "3"}, {"CenaJednZ", "100"}, {"KcBD", "300"}}});
    return Soubor(dir.filePath(u("vydej1.csv")), HlavyVlastni(),
                  {{{"Faktura", "260900041"}, {"KcBD2", "1200"}, {"KcDPH2", "252"}, {"KcCelC", "1452"}, {"FaktCelk", "1452"}},
                   {{"Faktura", "260900042"}, {"KcBD2", "900"}, {"KcDPH2", "189"}, {"KcCelC", "1089"}, {"FaktCelk", "1089"}}});
}

// Ten coffees at 200 and five cups at 80 received in "Pohyb zásob".
void zboziNaSklade(UzivatelskyProgram& p)
{
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "KAVA", "Káva zrnková");
    skladcesta::novaPolozka(p, o, "HRNEK", "Hrnek");
    ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"kava", "10", "200"}, {"hrnek", "5", "80"}}), 0) << cesta::zpravy(p).toStdString();
    ASSERT_EQ(skladcesta::karta("KAVA"), u("10|2000"));
    ASSERT_EQ(skladcesta::karta("HRNEK"), u("5|400"));
    o->close();
    zpracuj();
}

// The import of the file from the issued-invoice book, the box as `vydej`
// says; the messages shown from the question on.
QStringList importuj(UzivatelskyProgram& p, const QString& soubor, bool vydej)
{
    EXPECT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* k = p.okno<TFormU13>();
    if (!k) {
        ADD_FAILURE() << "no invoice book";
        return {};
    }
    p.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDA*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        p.odpovedi().answerFile(soubor);
        klikni(d->btnImport);
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        klikni(d->btnPriprav);
        EXPECT_TRUE(d->CheckBoxVydejky->isEnabled());
        EXPECT_EQ(d->CheckBoxVydejky->text(), u("Provést výdej ze skladu"));
        if (vydej) UzivatelskyProgram::klikni(d->CheckBoxVydejky, QPoint(6, d->CheckBoxVydejky->height() / 2));
        zpracuj();
        EXPECT_EQ(d->CheckBoxVydejky->isChecked(), vydej);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << cesta::zpravy(p).toStdString();
    });
    klikni(k->btnImport);
    zpracuj();
    return p.odpovedi().texts();
}

const QStringList kZapsano{QString::fromUtf8("Opravdu zapsat načtené faktury (2) ?"), QString::fromUtf8("Byly zapsány načtené faktury !")};

TEST(UzivatelImportVydej, EachImportedInvoiceIssuesItsGoodsFromStock)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(zboziNaSklade(p));
    QTemporaryDir dir;
    ASSERT_EQ(importuj(p, dveFaktury(dir), true), kZapsano);
    // each invoice tied to its own issue of movement type 51, dated as the invoice
    const QStringList vazby = radky(u("select F.FAKTURA, S.DP, S.DATUM, S.FAKTURA from H023 F join S021 S on S.DOKLAD = F.DOKLAD"
                                      " order by F.FAKTURA"));
    ASSERT_EQ(vazby, (QStringList{u("260900041|51|10.12.2026|260900041"), u("260900042|51|10.12.2026|260900042")}));
    const QStringList doklady = radky(u("select DOKLAD from H023 order by FAKTURA"));
    ASSERT_EQ(doklady.size(), 2);
    EXPECT_NE(doklady[0], doklady[1]);
    // the goods go out at their cards' averages, not at the invoices' prices
    EXPECT_EQ(skladcesta::radkyDokladu(doklady[0].toLongLong()), QStringList{u("KAVA|4|800|A")});
    EXPECT_EQ(skladcesta::radkyDokladu(doklady[1].toLongLong()), (QStringList{u("KAVA|2|400|A"), u("HRNEK|3|240|A")}));
    EXPECT_EQ(skladcesta::karta("KAVA"), u("4|800"));
    EXPECT_EQ(skladcesta::karta("HRNEK"), u("2|160"));
    EXPECT_EQ(radky(u("select TEXT from H074 where FAKTURA = 260900041 order by TEXT")),
              (QStringList{u("Import faktur z jiného SW"), u("Zápis výdejky %1 podle faktury").arg(doklady[0])}));
}

TEST(UzivatelImportVydej, WithoutTheTickTheStockStaysAsItWas)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(zboziNaSklade(p));
    const QString predtim = radky(u("select count(*) from S021")).value(0);
    QTemporaryDir dir;
    ASSERT_EQ(importuj(p, dveFaktury(dir), false), kZapsano);
    EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{predtim});
    EXPECT_EQ(skladcesta::karta("KAVA"), u("10|2000"));
    EXPECT_EQ(skladcesta::karta("HRNEK"), u("5|400"));
}

TEST(UzivatelImportVydej, ACardAnotherProgramHoldsLeavesTheInvoicesWithoutIssues)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(zboziNaSklade(p));
    const QString doklady = radky(u("select count(*) from S021")).value(0);
    // another program holds the cups' card locked, its work not committed yet
    db::Database jina;
    jina.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction tr(jina);
    tr.start();
    db::Query zamek(tr, u("select CISLO from S011 where SKLAD = 1 and CISLO = 'HRNEK' with lock"));
    zamek.ExecQuery();
    ASSERT_FALSE(zamek.Eof());
    QTemporaryDir dir;
    const QStringList zpravy = importuj(p, dveFaktury(dir), true);
    tr.rollback();
    jina.disconnect();
    // the refusal names the line and its card, then the invoices are written all the same
    ASSERT_EQ(zpravy.size(), 3) << zpravy.join('\n').toStdString();
    EXPECT_EQ(zpravy.first(), kZapsano.first());
    // (the writer waits its half minute for the card first)
    EXPECT_TRUE(zpravy[1].contains(u("(položka HRNEK): skladovou kartu 1/HRNEK déle než 30 sekund mění jiný zápis")))
        << zpravy[1].toStdString();
    EXPECT_EQ(zpravy.last(), kZapsano.last());
    EXPECT_EQ(radky(u("select FAKTURA, DOKLAD from H023 order by FAKTURA")), (QStringList{u("260900041|0"), u("260900042|0")}));
    // the first invoice's issue, whose card was free, went back with the second's
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{doklady});
    EXPECT_EQ(radky(u("select count(*) from S022 where DP = '51'")), QStringList{u("0")});
    EXPECT_EQ(skladcesta::karta("KAVA"), u("10|2000"));
    EXPECT_EQ(skladcesta::karta("HRNEK"), u("5|400"));
    EXPECT_EQ(radky(u("select count(*) from H074 where TEXT starting with 'Zápis výdejky'")), QStringList{u("0")});
}

}   // namespace importfavydej
