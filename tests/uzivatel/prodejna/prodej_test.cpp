// Two sales at the desk as the cashier makes them from a fresh first start:
// "Sklady → Pokladní prodej", three rolls for cash (the total rounded to the
// crown, the customer pays 20 crowns), then one roll by card, each written
// with Ctrl+Enter and its receipt's preview saved as PDF. The card is charged
// to the heller and stored as paid by card; after each sale the lines grid
// waits with an empty line for the next one.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "support/modalni.h"
#include "support/qtprint.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prodejna/prodej.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_prodej_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The roll the shop entered earlier through the items book: 4,00 without
// VAT, 4,84 with the standard rate, a hundred on stock in the desk's warehouse.
void rohliky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENA1, PCENAD)"
             " values ('ROHLIK', 'Rohlík', 'Tukový', 'ks', '1', '30', '2', 2, 4, 4, 4.84)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'ROHLIK', 'Rohlík', 'ks', 100, 200, 2, 4, 4.84)"));
}

// The lines grid as the cashier meets it after a sale: one line, empty,
// being entered and shown; a click into the grid, Down and Insert keep that
// one line for the next sale.
void prazdnyRadek(TFormS22* o)
{
    MemTable& r = o->pamet.S092;
    QTableView* g = o->DBGrid1;
    auto jedenPrazdny = [&](const char* po) {
        SCOPED_TRACE(po);
        EXPECT_TRUE(r.isActive());
        EXPECT_EQ(r.state(), MemTable::State::Insert);
        EXPECT_EQ(g->model()->rowCount(), 1);
        EXPECT_EQ(g->verticalHeader()->count(), 1);
        EXPECT_TRUE(g->isEnabled());
        if (r.isActive()) EXPECT_TRUE(r.FieldByName(QStringLiteral("CISLO")).AsString().trimmed().isEmpty());
    };
    jedenPrazdny("after the sale");
    UzivatelskyProgram::klikni(g->viewport(), g->viewport()->rect().center());
    zpracuj();
    jedenPrazdny("a click");
    g->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    jedenPrazdny("Down");
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    jedenPrazdny("Insert");
}

// A sale of rolls: the shared step with the roll's number.
void prodej(TFormS22* o, const QString& mnoz, const QString& zaplaceno, const QString& slozka, const QString& pdf,
            bool tlacitkem = false)
{
    prodejna::prodej(o, u("rohlik"), mnoz, zaplaceno, slozka, pdf, tlacitkem);
}

TEST(UzivatelProdejnaProdej, ACashSaleRoundsToTheCrownACardSaleIsChargedToTheHellerAndBothReceiptsShowTheSale)
{
    UzivatelskyProgram p;
    rohliky();
    QTemporaryDir vystup;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    const QList<QRadioButton*> typy = o->RadioGroup2->findChildren<QRadioButton*>();
    ASSERT_EQ(typy.size(), 4);

    // ---- cash: 3 × 4,84 = 14,52, paid as 15,00 with 20 handed over
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(prodej(o, QStringLiteral("3"), u("20"), vystup.path(), u("hotove"), true));
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The rounding is a line of its own in the standard band.
    EXPECT_EQ(radky(u("select FAKTCELK, KCBD2, KCDPH2, PLACENO, FORMAUHR, KODOZ from S021")),
              QStringList{u("15|12.4|2.6|20|H|0")});
    EXPECT_EQ(radky(u("select CISLO, MNOZ, PCENAD from S022 order by RADEK")),
              (QStringList{u("ROHLIK|3|4.84"), u("ZAOK|1|0.48")}));
    prazdnyRadek(o);

    // ---- card: one roll, 4,84 charged as it is
    klikni(typy[1]);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Úhrada PLATEBNÍ KARTOU / Opravdu zapsat doklad ?"
    ASSERT_NO_FATAL_FAILURE(prodej(o, QStringLiteral("1"), QString(), vystup.path(), u("kartou")));
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("2")}) << zpravy(p).toStdString();
    const QString karta = u(" from S021 where DOKLAD = (select max(DOKLAD) from S021)");
    EXPECT_EQ(radky(u("select FAKTCELK, KCBD2, KCDPH2, FORMAUHR, KODOZ") + karta),
              QStringList{u("4.84|4|0.84|K|901")});
    EXPECT_EQ(radky(u("select count(*) from S022 where CISLO = 'ZAOK' and DOKLAD = (select max(DOKLAD) from S021)")),
              QStringList{u("0")});
    // "K" is the card in the payment forms a fresh firm has.
    EXPECT_EQ(radky(u("select F.NAZEV from HC07 F join S021 D on D.FORMAUHR = F.FORMAUHR"
                      " where D.DOKLAD = (select max(DOKLAD) from S021)")),
              QStringList{u("Kartou")});
    prazdnyRadek(o);
    // The next customer starts as a cash sale again, the type and the head alike.
    EXPECT_TRUE(typy[0]->isChecked());
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("FORMAUHR")).AsString().trimmed(), u("H"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("KODOZ")).AsInteger(), 0);
    // The desk's cash journal: the cash takings and the card's apart.
    EXPECT_EQ(radky(u("select TYP, TRZBY, TRZBYK from S017 order by ID")), (QStringList{u("PR|15|0"), u("PR|0|4.84")}));

    // ---- the receipts: lines, totals, VAT recapitulation and payment
    const QString hotove = testsupport::textPdf(vystup.filePath(u("hotove.pdf")), true);
    ASSERT_FALSE(hotove.isEmpty()) << "no cash receipt";
    for (const char* vzor : {"Rohlík\\s+Tukový\\s+3,00\\s+ks\\s+4,00\\s+21\\s+4,84\\s+14,52\\s*\\n",
                             "aut\\.zaokrouhlení\\s+1,00\\s+ks\\s+0,40\\s+21\\s+0,48\\s+0,48\\s*\\n",
                             "DPH základní sazba\\s+12,40\\s+2,60\\s+15,00", "Celkem k úhradě:\\s+15,00 CZK",
                             "Forma úhrady:\\s+Hotově", "Zaplaceno:\\s+20,00", "Vráceno:\\s+5,00"})
        EXPECT_TRUE(hotove.contains(QRegularExpression(u(vzor)))) << vzor << " in\n" << hotove.toStdString();
    EXPECT_FALSE(hotove.contains(u("Odběratel"))) << "no customer on a cash sale\n" << hotove.toStdString();
    const QString kartou = testsupport::textPdf(vystup.filePath(u("kartou.pdf")), true);
    ASSERT_FALSE(kartou.isEmpty()) << "no card receipt";
    for (const char* vzor : {"Rohlík\\s+Tukový\\s+1,00\\s+ks\\s+4,00\\s+21\\s+4,84\\s+4,84\\s*\\n",
                             "DPH základní sazba\\s+4,00\\s+0,84\\s+4,84", "Celkem k úhradě:\\s+4,84 CZK",
                             "Forma úhrady:\\s+Platební kartou"})
        EXPECT_TRUE(kartou.contains(QRegularExpression(u(vzor)))) << vzor << " in\n" << kartou.toStdString();
    for (const char* ne : {"zaokrouhlení", "5,00", "Zaplaceno"})
        EXPECT_FALSE(kartou.contains(u(ne))) << ne << " in\n" << kartou.toStdString();
}

// The cashier types the quantity into the line and ends the sale with
// Ctrl+Enter at once, the quantity still in the grid's editor: the sale is
// written with its line and the next one waits. A grid left empty takes a
// new line with Down or Insert.
TEST(UzivatelProdejnaProdej, CtrlEnterStraightFromTheQuantityWritesTheLineAndAnEmptyGridTakesANewLine)
{
    UzivatelskyProgram p;
    rohliky();
    QTemporaryDir vystup;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    napis(o->EditCislo, u("rohlik"));
    o->DBGrid2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("2"));
    ASSERT_NE(UzivatelskyProgram::fokus(), o->DBGrid1) << "the quantity is in the grid's editor";
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            napis(d->Zaplaceno, u("10"));
            d->VratitKc->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
        s.pak(ulozNahled(vystup.path(), u("prodejka")));
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 order by RADEK")), (QStringList{u("ROHLIK|2"), u("ZAOK|1")}));
    EXPECT_EQ(radky(u("select FAKTCELK, PLACENO from S021")), QStringList{u("10|10")});
    prazdnyRadek(o);

    // The new line given up (Esc): the grid is empty; Down brings a line back, and so does Insert.
    MemTable& r = o->pamet.S092;
    r.Cancel();
    zpracuj();
    ASSERT_EQ(o->DBGrid1->model()->rowCount(), 0);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Insert}) {
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(k);
        EXPECT_EQ(r.state(), MemTable::State::Insert) << k;
        EXPECT_EQ(o->DBGrid1->model()->rowCount(), 1) << k;
        r.Cancel();
        zpracuj();
    }
}

} // namespace prodejna_prodej_test
