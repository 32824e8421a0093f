// "Stavy a obraty zásob" as a user works it: a receipt and an issue written
// through "Pohyb zásob", then the stock-card book's page, the range typed and
// the computation asked for; the grids show what the cards and lines hold.
// "Podle součtu" of the tyre trade marks the cards whose items reach a
// minimum of free stock over the warehouses.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsda.h"
#include "stock/karty/strankastavu.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace karty_stavy_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QString datum(int mesic, int den) { return QDate(TS001.Rok, mesic, den).toString(QStringLiteral("dd.MM.yyyy")); }

// One document through "Pohyb zásob": its type, its date, the item with its quantity, "Zapsat".
void doklad(UzivatelskyProgram& p, const QString& dp, const QString& den, const QString& mnoz)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), dp);
    napis(o->pole.value(QStringLiteral("DATUM")), den);
    radkypohybu::vezmiPolozku(o, u("kla"), mnoz);
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    o->close();
    zpracuj();
}

QString bunka(QTableView* g, int radek, const QString& titulek)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == titulek)
            return g->model()->index(radek, c).data().toString().trimmed();
    ADD_FAILURE() << "no column " << titulek.toStdString();
    return {};
}

QString castka(const QString& sql)
{
    return format::formatFloat(QStringLiteral("#,##0.00"), testsupport::hodnota(DataModule1->pFIBDBData, sql).toDouble());
}

TEST(UzivatelStavyZasob, AReceiptAndAnIssueShowInTheWarehouseSummaryAndItsMonths)
{
    UzivatelskyProgram p;
    // What the user wrote earlier through the items book and the cards: the
    // hammer with an opening state of 10 pieces worth 1 000.00.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', 'Ocel', 'ks', '1', '01', '2', 120, 150, 181.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'KLA', 'KLADIVO', 'ks', 10, 1000, 100, 150, 181.5)"));
    // A receipt of 5 on 10 March, an issue of 3 on 20 March.
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), datum(3, 10), u("5")));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("51"), datum(3, 20), u("3")));
    // (the sale writes its rounding line beside it)
    ASSERT_EQ(radky(u("select DRUHDP, MNOZ from S022 where CISLO = 'KLA' order by DATUM")), (QStringList{u("1|5"), u("2|3")}))
        << zpravy(p).toStdString();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    QTabWidget* t = k->PageControl1;
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(TFormS12::StrStavy).center());
    zpracuj();
    TStrankaStavu* s = k->StrankaStavu;
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->DBEditA63->text(), u("1"));
    EXPECT_EQ(s->DBEditA64->text(), u("999"));
    napis(s->DBEditA61, u("1.1.") + QString::number(TS001.Rok));
    napis(s->DBEditA62, u("31.3.") + QString::number(TS001.Rok));
    p.odpovedi().clear();
    klikni(s->btnVypocetStavu);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    QTableView* g = s->CRDBGridA61;
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(bunka(g, 0, u("Sklad")), u("1"));
    const QString prijem = castka(u("select sum(KC) from S022 where DRUHDP = 1 and SKLAD = 1"));
    const QString vydej = castka(u("select sum(KC) from S022 where DRUHDP = 2 and SKLAD = 1"));
    EXPECT_EQ(bunka(g, 0, u("Poč.stav")), format::formatFloat(QStringLiteral("#,##0.00"), 1000));
    EXPECT_EQ(bunka(g, 0, u("Zůstatek")), castka(u("select sum(KZUST) from S011 where SKLAD = 1")));
    // "Obraty": the receipts and issues of the range.
    klikni(s->RadioGroupA61->findChildren<QRadioButton*>().at(1));
    EXPECT_EQ(bunka(g, 0, u("Příjem")), prijem);
    EXPECT_EQ(bunka(g, 0, u("Výdej")), vydej);
    // The months of the warehouse: March moves, April carries its end.
    QTableView* m = s->CRDBGridA62;
    ASSERT_EQ(m->model()->rowCount(), 12);
    EXPECT_EQ(bunka(m, 2, u("Příjem")), prijem);
    EXPECT_EQ(bunka(m, 2, u("Výdej")), vydej);
    EXPECT_EQ(bunka(m, 3, u("Poč.stav")), castka(u("select sum(KZUST) from S011 where SKLAD = 1")));
    // The entries are kept for the user's next time.
    EXPECT_EQ(VratParam(TH002.CU, u("SZ") + TH002.Rok.str() + u("DAT2")), u("31.03.") + QString::number(TS001.Rok));

    // A date that is no date is refused and nothing is computed again.
    napis(s->DBEditA62, u("31.2.") + QString::number(TS001.Rok));
    EXPECT_EQ(p.odpovedi().texts().value(0), u("Chybné zadání datumu !"));
}

TEST(UzivatelStavyZasob, PodleSouctuMarksTheCardsOfItemsWithEnoughFreeStock)
{
    UzivatelskyProgram p;
    Volby.ObchodPneu = true;
    struct Vrat {
        ~Vrat() { Volby.ObchodPneu = false; }
    } vrat;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD) values ('PNA', 'PNEU A', 'ks', '1', '01', '2')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD) values ('PNB', 'PNEU B', 'ks', '1', '01', '2')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'PNA', 'PNEU A', 'ks', 3)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MNOZREZ) values (2, 'PNA', 'PNEU A', 'ks', 2, 1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'PNB', 'PNEU B', 'ks', 3)"));
    TS001.S011_Mistni = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnF5S->isVisible());
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSDA*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->EditSklad1->text(), u("1"));
        EXPECT_EQ(d->EditSklad2->text(), u("2"));
        EXPECT_EQ(d->EditMinZust->text(), u("4"));
        QTest::keyClick(d->EditMinZust, Qt::Key_Return, Qt::ControlModifier);
    });
    klikni(k->btnF5S);
    EXPECT_EQ(k->f5key, QStringList{u("1++PNA")});
}

}   // namespace karty_stavy_test
