// "Cenová nabídka" of the tyre trade as a user meets it in "Sklady → Pohyb
// zásob": SF1 on an item of the picker lists the tyres of its size and
// category in stock, the small stocks only on "Vybrat i zůstatky 2 ks", the
// SUV tyres on "Osobní + SUV", the XL ones alone on "Jen zesílené pneu XL";
// a bad discount is told and leaves the list; keypad "+" puts the row into
// the document with the quantity typed, a quantity that is no number as 0.
#include <gtest/gtest.h>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/nabidka/formsd6.h"
#include "stock/pohyb/forms21.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_cenovanabidka_uzivatel_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

void sqlN(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// A tyre of size 205/55 R16 with `mnoz` pieces on warehouse 1.
void pneu(const char* cislo, const char* popis, const char* stat1, int mnoz)
{
    sqlN(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, STAT1, KATSLEV, CENA, PCENA, PCENAD)"
           " values ('%1', '205/55 R16', '%2', 'ks', '1', '30', '2', '%3', 'PL', 1500, 2000, 2420)")
             .arg(QLatin1String(cislo), u(popis), QLatin1String(stat1)));
    sqlN(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
           " values (1, '%1', '205/55 R16', '%2', 'ks', %3, %4, 1500, 2000, 2420)")
             .arg(QLatin1String(cislo), u(popis))
             .arg(mnoz)
             .arg(mnoz * 1500));
}

QStringList cislaRadku(TFormSD6* d)
{
    QStringList c;
    for (const auto& r : d->Cenik().radky) c << r.cislo;
    return c;
}

TEST(UzivatelPohybCenovaNabidka, SF1ListsTheSizeInStockAndKeypadPlusTakesTheRowWithItsQuantity)
{
    UzivatelskyProgram p;
    // the firm's tyres and the retail discount of their category, as the stock keeps them
    pneu("P8", "Letní 91V", "OL", 8);
    pneu("P3", "Letní 94V XL", "OL", 3);
    pneu("P6", "SUV letní 95H", "4L", 6);
    pneu("Z9", "Zimní 91H", "OZ", 9);
    pneu("R5", "Letní RFT 91W", "OL", 5);
    sqlN(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'PL', 10)"));
    // five more on the branch's warehouse, none here
    sqlN(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (4, 'Pobočka', 2)"));
    pneu("B5", "Letní pobočka 91V", "OL", 0);
    sqlN(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
           " values (4, 'B5', '205/55 R16', 'Letní pobočka 91V', 'ks', 5, 7500, 1500, 2000, 2420)"));
    Volby.ProdejPLN = true;
    struct Uklid {
        ~Uklid() { Volby.ProdejPLN = false; }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->EditCislo, u("P8"));
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    ASSERT_TRUE(o->btnSF1->isEnabled()) << "the offer's dialog is there";
    p.odpovedi().clear();

    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        // four pieces at least, of the size and category; largest stock first
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "R5"}));
        EXPECT_EQ(d->windowTitle(), u("Ceník - 205/55 R16 - OL"));
        ASSERT_EQ(d->DBGrid1->rowCount(), 2) << "node " << TH002.Uzel;
        EXPECT_EQ(d->DBGrid1->item(0, 2)->text(), u("8"));
        EXPECT_EQ(d->DBGrid1->item(0, 6)->text(), QStringLiteral("2\u00A0420,00"));
        EXPECT_EQ(d->Cenik().radky[0].cena, kc("1500"));
        EXPECT_EQ(d->Cenik().radky[0].sazbaDph, Currency::fromDouble(TH002.DPH2));
        EXPECT_EQ(d->Cenik().radky[0].mnozX, 999991);
        EXPECT_TRUE(d->Cenik().radky[0].stav4ks.isEmpty());
        // the retail price: the price with VAT less the category's 10 %, whole units
        EXPECT_EQ(d->Cenik().radky[0].pcenaX, kc("2178"));
        EXPECT_EQ(d->Cenik().radky[0].sleva, kc("10"));
        EXPECT_EQ(d->DBGrid1->item(0, 7)->text(), QStringLiteral("2\u00A0178,00"));
        // every warehouse: the branch's five count, marked as not here
        klikni(d->RadioGroup1->button(1));
        klikni(d->btnVypoc);
        ASSERT_EQ(cislaRadku(d), (QStringList{"P8", "B5", "R5"}));
        EXPECT_EQ(d->Cenik().radky[1].stav4ks, u("*"));
        EXPECT_EQ(d->Cenik().radky[1].cena, kc("1500")) << "the cost of warehouse 1's card, none there";
        EXPECT_TRUE(d->Cenik().radky[0].stav4ks.isEmpty());
        klikni(d->RadioGroup1->button(0));
        klikni(d->btnVypoc);
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "R5"}));
        EXPECT_FALSE(d->btnTisk->isEnabled());
        EXPECT_FALSE(d->btnTisk->toolTip().isEmpty());

        klikni(d->CheckBox3);   // "Vybrat i zůstatky 2 ks"
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "R5", "P3"}));
        klikni(d->CheckBox4);   // "Osobní + SUV"
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "P6", "R5", "P3"}));
        EXPECT_EQ(d->windowTitle(), u("Ceník - 205/55 R16 - OL + 4L"));
        klikni(d->CheckBox2);   // only the reinforced ones
        EXPECT_EQ(cislaRadku(d), QStringList{"P3"});
        klikni(d->CheckBox2);
        klikni(d->CheckBox1);   // run-flat only: the small stocks go
        EXPECT_FALSE(d->CheckBox3->isEnabled());
        EXPECT_EQ(cislaRadku(d), QStringList{"R5"});
        klikni(d->CheckBox1);

        // a discount that is no number tells so and keeps the list
        const QStringList pred = cislaRadku(d);
        klikni(d->RadioGroup2->button(3));
        ASSERT_TRUE(d->Edit1->isEnabled());
        testsupport::pis(d->Edit1, u("abc"));
        klikni(d->btnVypoc);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná sleva !")});
        EXPECT_EQ(cislaRadku(d), pred);
        // the wholesale level has no discount of the category: nothing is offered
        klikni(d->RadioGroup2->button(1));
        klikni(d->btnVypoc);
        EXPECT_TRUE(cislaRadku(d).isEmpty());
        klikni(d->RadioGroup2->button(0));
        klikni(d->btnVypoc);
        ASSERT_EQ(cislaRadku(d), (QStringList{"P8", "P6", "R5"}));

        // the second row into the document, 4 pieces
        d->DBGrid1->setFocus();
        d->DBGrid1->setCurrentCell(1, 1);
        testsupport::ModalniSkript mnozstvi;
        mnozstvi.pak([](QWidget* w) {
            auto* q = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->windowTitle(), u("Přidá položku do dokladu"));
            EXPECT_EQ(q->labelText(), u("Zadej množství"));
            q->setTextValue(u("4"));
            q->accept();
        });
        QTest::keyClick(d->DBGrid1, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(d->result(), 21);
    });
    klikni(o->btnSF1);
    MemTable& r = o->pamet.S092;
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("P6"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(4));

    // a quantity that is no number gives 0 pieces; Esc in the list takes nothing
    napis(o->EditCislo, u("P8"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        ASSERT_FALSE(d->Cenik().radky.empty());
        d->DBGrid1->setFocus();
        testsupport::ModalniSkript mnozstvi;
        mnozstvi.pak([](QWidget* w) {
            auto* q = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(q);
            q->setTextValue(u("abc"));
            q->accept();
        });
        QTest::keyClick(d->DBGrid1, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(d->Vysledek().cisloP, QStringLiteral("P8"));
        EXPECT_EQ(d->Vysledek().mnozP, Currency());
    });
    klikni(o->btnSF1);
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("P8"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency());

    const int radku = r.RecordCount();
    napis(o->EditCislo, u("P8"));
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        EXPECT_EQ(d->result(), 99);
    });
    klikni(o->btnSF1);
    EXPECT_EQ(r.RecordCount(), radku);

    // prices shown in euros at the rate the stock cards chose: divided, to hundredths
    stock::menaPolozek().SklPolMena = QStringLiteral("EUR");
    stock::menaPolozek().SklPolKurz = kc("25");
    struct UklidMeny {
        ~UklidMeny() { stock::menaPolozek() = stock::MenaPolozek{}; }
    } uklidMeny;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("EUR"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("  25,0000"));
        ASSERT_FALSE(d->Cenik().radky.empty());
        EXPECT_EQ(d->Cenik().radky[0].pcena, kc("80"));
        EXPECT_EQ(d->Cenik().radky[0].pcenaD, kc("96.8"));
        EXPECT_EQ(d->DBGrid1->item(0, 6)->text(), u("96,80"));
        klikni(d->btnKonec);
        EXPECT_EQ(d->result(), 2);
    });
    klikni(o->btnSF1);
    EXPECT_EQ(r.RecordCount(), radku);
}

} // namespace pohyb_cenovanabidka_uzivatel_test
