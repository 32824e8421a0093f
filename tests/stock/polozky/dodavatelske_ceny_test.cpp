// "Dodav. ceny" of "Sklady → Položky" as a user works it: one supplier's
// prices of the marked items typed and written into their supplier data, the
// average purchase price updated from the price at the rate (an item on
// stock only when asked and only downwards, a price of 1 never), one
// change-log row; a rate of 0 and an absurd price refused with nothing
// written; a foreign supplier's rate is the rate of its own currency.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/dodavatelskeceny.h"
#include "stock/polozky/formsdb.h"
#include "support/modalni.h"

using testsupport::UzivatelskyProgram;

namespace polozky_dodceny_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

// The price typed into the row of item `cislo`.
void cena(TFormSDB* d, const QString& cislo, const QString& text)
{
    int radek = -1;
    for (int r = 0; r < d->Model->rowCount(); ++r)
        if (d->Model->index(r, d->Model->columnOf(u("CISLO"))).data().toString() == cislo) radek = r;
    ASSERT_GE(radek, 0) << cislo.toStdString();
    d->DBGrid1->setFocus();
    d->DBGrid1->setCurrentIndex(d->Model->index(radek, d->Model->columnOf(u("CENA"))));
    zpracuj();
    QTest::keyClick(d->DBGrid1, Qt::Key_F2);
    zpracuj();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e) << "no cell editor";
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
}

// The rate typed into the input of "Zapsat".
testsupport::ModalniSkript::Krok kurz(const QString& text, QString* nabidnuto = nullptr)
{
    return [text, nabidnuto](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Aktualizace průměrných cen"));
        if (nabidnuto) *nabidnuto = d->textValue();
        d->setTextValue(text);
        d->accept();
    };
}

// The window opened from "Dodav. ceny" with the supplier typed; `krok` works in it.
void okno(UzivatelskyProgram& p, TFormS11* k, const std::function<void(TFormSDB*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDB*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_FALSE(d->btnZapis->isEnabled());
        d->EditDodavatel->setFocus();
        UzivatelskyProgram::pis(u("alfa"));
        QTest::keyClick(d->EditDodavatel, Qt::Key_Return);
        zpracuj();
        ASSERT_TRUE(d->naplneno) << pdt::zpravy(p).toStdString();
        EXPECT_EQ(d->EditDodavatel->text(), u("Alfa Dodávky s.r.o."));
        EXPECT_TRUE(d->btnZapis->isEnabled());
        krok(d);
        if (d->isVisible()) {
            p.odpovedi().answer(ui::No);   // "Zapsat změny …?" after changes left
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        }
    });
    pdt::klikni(k->btnDodC);
}

TEST(PolozkyDodavatelskeCeny, PricesAreWrittenAndTheAverageFollowsThemAsAsked)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (51, 'Alfa Dodávky s.r.o.', 'Alfa Dodávky s.r.o.', 'Brno')"),
               pdt::polozka(u("A1")), pdt::polozka(u("A2")), pdt::polozka(u("A3")),
               u("update S010 set PRUMCENA1 = 100 where CISLO = 'A1'"), u("update S010 set PRUMCENA1 = 50 where CISLO in ('A2', 'A3')"),
               u("insert into SC04 (SKLAD, NAZEV) values (7, 'Sklad')"),
               u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (7, 'A1', 'Zboží', 'ks', 5, 500, 100)")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnDodC->isEnabled());
    pdt::klikni(k->btnDodC);
    EXPECT_TRUE(p.odpovedi().saw(u("Nejsou vybrány žádné položky !"))) << pdt::zpravy(p).toStdString();
    pdt::oznac(k, {u("A1"), u("A2"), u("A3")});
    const QString h005 = u("select count(*) from H005 where TABULKA = 'S013' and ZMENA = 'Změny'");
    const QString pred = pdt::hodnota(h005);

    // 110.00 for the item on stock: never taken, even with the box ticked.
    okno(p, k, [&](TFormSDB* d) {
        EXPECT_EQ(d->MTCeny.RecordCount(), 3);
        ASSERT_NO_FATAL_FAILURE(cena(d, u("A1"), u("110")));
        d->CheckBoxZust->setChecked(true);
        testsupport::ModalniSkript s;
        QString nabidnuto;
        s.pak(kurz(u("1"), &nabidnuto));
        p.odpovedi().answer(ui::Yes);   // "Aktualizovat průměrné ceny ?"
        QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        zpracuj();
        EXPECT_EQ(nabidnuto, u("1"));
        EXPECT_FALSE(d->zmeny);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Zadané dodavatelské ceny byly zapsány do položek !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(u("select CISLO, CISDOD, CENA3 from S013 order by CISLO")), QStringList{u("A1|51|110")});
    EXPECT_EQ(pdt::hodnota(u("select PRUMCENA1 from S010 where CISLO = 'A1'")), u("100"));

    // 90.00 lower with the box ticked: taken; 1.00 only into S013; the item without a price left out.
    okno(p, k, [&](TFormSDB* d) {
        ASSERT_NO_FATAL_FAILURE(cena(d, u("A1"), u("90")));
        ASSERT_NO_FATAL_FAILURE(cena(d, u("A2"), u("1")));
        d->CheckBoxZust->setChecked(true);
        testsupport::ModalniSkript s;
        s.pak(kurz(u("1")));
        p.odpovedi().answer(ui::Yes);
        QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    EXPECT_EQ(pdt::radky(u("select CISLO, CENA3 from S013 order by CISLO")), (QStringList{u("A1|90"), u("A2|1")}));
    EXPECT_EQ(pdt::radky(u("select CISLO, PRUMCENA1 from S010 order by CISLO")),
              (QStringList{u("A1|90"), u("A2|50"), u("A3|50")}));
    // One change-log row per write, with the changes of the prices.
    EXPECT_EQ(pdt::hodnota(h005).toInt(), pred.toInt() + 2);
    EXPECT_TRUE(pdt::hodnota(u("select first 1 SEZNAMZMEN from H005 where TABULKA = 'S013' and SEZNAMZMEN containing '90,00'"))
                    .contains(u("A1                110,00 ->     90,00")));

    // A rate of 0, then a price of 10^13: each refused with its message, nothing written.
    okno(p, k, [&](TFormSDB* d) {
        ASSERT_NO_FATAL_FAILURE(cena(d, u("A3"), u("20")));
        {
            testsupport::ModalniSkript s;
            s.pak(kurz(u("0")));
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
            zpracuj();
        }
        EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadaný kurz !"))) << pdt::zpravy(p).toStdString();
        EXPECT_TRUE(d->zmeny);
        ASSERT_NO_FATAL_FAILURE(cena(d, u("A3"), u("10000000000000")));
        {
            testsupport::ModalniSkript s;
            s.pak(kurz(u("1")));
            p.odpovedi().answer(ui::No);
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
            zpracuj();
        }
        EXPECT_TRUE(p.odpovedi().saw(u("Chybná cena položky A3 !"))) << pdt::zpravy(p).toStdString();
    });
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S013 where CISLO = 'A3'")), u("0"));
    EXPECT_EQ(pdt::hodnota(h005).toInt(), pred.toInt() + 2);

    // "Zadání ceny (F8)" into the second price of every row; a text that is no amount said and left out.
    okno(p, k, [&](TFormSDB* d) {
        d->CheckBoxCena2->setChecked(true);
        {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                auto* i = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(i);
                EXPECT_EQ(i->labelText(), u("Zadej cenu:"));
                i->setTextValue(u("dvanáct"));
                i->accept();
            });
            QTest::keyClick(d->DBGrid1, Qt::Key_F8);
            zpracuj();
        }
        EXPECT_TRUE(p.odpovedi().saw(u("Chybné zadání ceny !"))) << pdt::zpravy(p).toStdString();
        {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                auto* i = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(i);
                i->setTextValue(u("12,50"));
                i->accept();
            });
            QTest::mouseClick(d->btnNaplnit, Qt::LeftButton);
            zpracuj();
        }
        testsupport::ModalniSkript s;
        s.pak(kurz(u("1")));
        p.odpovedi().answer(ui::No);
        QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    EXPECT_EQ(pdt::radky(u("select CISLO, CENA3, CENA2 from S013 order by CISLO")),
              (QStringList{u("A1|90|12.5"), u("A2|1|12.5"), u("A3|0|12.5")}));
}

// A supplier in dollars: the rate proposed and the price in CZK are the dollar's, not the euro's.
TEST(PolozkyDodavatelskeCeny, AForeignSupplierTakesTheRateOfItsOwnCurrency)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, MENA) values (52, 'Beta Inc.', 'Beta Inc.', 'Boston', 'USD')"),
               u("update or insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25, 1) matching (KOD)"),
               u("update or insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('USD', 'Dolar', 22.5, 1) matching (KOD)")});
    const auto m = VCteniFirmy([](db::Transaction& tr) { return stock::polozky::NactiMenuDodavatele(tr, 52); });
    EXPECT_EQ(m.mena, u("USD"));
    EXPECT_EQ(m.kurz, Currency::fromDouble(22.5));
    const auto czk = VCteniFirmy([](db::Transaction& tr) { return stock::polozky::NactiMenuDodavatele(tr, 999); });
    EXPECT_EQ(czk.mena, u("CZK"));
    EXPECT_EQ(czk.kurz, Currency::fromInt(1));
}

} // namespace polozky_dodceny_test
