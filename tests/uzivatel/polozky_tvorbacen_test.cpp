// "Tvorba cen" as a user works it from a fresh first start: an item typed in
// "Sklady → Pohyb zásob" with its purchase price and received onto its card;
// in "Sklady → Položky" the action menu's "Tvorba cen" over all items (the
// warning that nothing is marked answered) makes its selling prices 1,2 times
// the purchase price, without and with VAT; in "Sklady → Skladové karty" the
// same over the marked card writes the card and, the stock parameters
// synchronising, its item. A coefficient of letters and a mark without a
// range chosen are told and write nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "shared/context/datamodule1.h"
#include "stock/ceniky/formsdi.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace polozky_tvorbacen_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The action menu's command, run as Ctrl+F8 over the book's list offers it.
template <class Kniha>
void akceTvorby(Kniha* k, const char* jmeno)
{
    k->activateWindow();
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(k->MenuF8->isVisible());
    QAction* a = nullptr;
    for (QAction* x : k->MenuF8->actions())
        if (x->objectName() == QLatin1String(jmeno)) a = x;
    ASSERT_TRUE(a) << jmeno;
    ASSERT_TRUE(a->isEnabled());
    k->MenuF8->close();
    a->trigger();
    zpracuj();
}

// A level ticked, its base and coefficient typed as a user types them.
void uroven(TFormSDI* d, const char* kod, const char* zaklad, const char* koeficient)
{
    TFormSDI::RadekUrovne* r = d->radek(u(kod));
    ASSERT_TRUE(r) << kod;
    if (!r->zapnout->isChecked()) klikni(r->zapnout);
    testsupport::prepis(r->zaklad, u(zaklad));
    testsupport::prepis(r->koeficient, u(koeficient));
}

TEST(UzivatelTvorbaCen, ItemAndCardPricesFromThePurchasePriceTimesACoefficient)
{
    UzivatelskyProgram p;
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "KOLO", "Kolo", {{"CENA", "10,55"}});
    ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"kolo", "4", "10,55"}}), 0) << zpravy(p).toStdString();
    o->close();
    zpracuj();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    polozky->pFIBDataSet1->FetchAll();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDI*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Tvorba cen - označeno 0 položek"));
            EXPECT_TRUE(d->rbVsechny->isChecked());
            EXPECT_FALSE(d->RadioGroupRozsah->isEnabled());
            EXPECT_FALSE(d->btnVypocet->isEnabled());
            EXPECT_EQ(d->EditZA0->text(), u("500,00"));
            // Letters for a coefficient: told, nothing written, the dialog stays.
            ASSERT_NO_FATAL_FAILURE(uroven(d, "C0", "", "ab"));
            EXPECT_TRUE(d->btnVypocet->isEnabled());
            klikni(d->btnVypocet);
            EXPECT_TRUE(d->isVisible());
            ASSERT_NO_FATAL_FAILURE(uroven(d, "C0", "", "1,2"));
            ASSERT_NO_FATAL_FAILURE(uroven(d, "C8", "NC", "1,2"));
            klikni(d->btnVypocet);
        });
        ASSERT_NO_FATAL_FAILURE(akceTvorby(polozky, "mnuTvorbaCen"));
    }
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Není označena žádná položka !!!\nPřepočet cen bude proveden u všech položek !"),
                           u("Chybně zadaný koeficient \"ab\" u ceny C0 !"), u("Přepočet cen byl proveden !")}));
    // 10,55 × 1,2 = 12,66; with 21 % VAT 15,3186, hundredths between 5 and 50.
    EXPECT_EQ(radky(u("select CISLO, CENA, PCENA, PCENAD from S010")), QStringList{u("KOLO|10.55|12.66|15.32")});
    // The settings were kept for the next opening, the ticks not.
    {
        TFormSDI d({}, nullptr);
        EXPECT_EQ(d.radek(u("C8"))->zaklad->text(), u("NC"));
        EXPECT_EQ(d.radek(u("C0"))->koeficient->text(), u("1,2"));
        EXPECT_FALSE(d.radek(u("C0"))->zapnout->isChecked());
    }
    polozky->close();
    zpracuj();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* karty = p.okno<TFormS12>();
    ASSERT_TRUE(karty);
    karty->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(karty->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u("KOLO")}));
    karty->activateWindow();
    zpracuj();
    karty->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(karty->f5key, QStringList{u("1++KOLO")});
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDU*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->RadioGroupRozsah->isEnabled());
            ASSERT_NO_FATAL_FAILURE(uroven(d, "CA", "", "1,2"));
            ASSERT_NO_FATAL_FAILURE(uroven(d, "C9", "", "1,2"));
            // Marks and no range chosen: told, nothing written.
            klikni(d->btnVypocet);
            EXPECT_TRUE(d->isVisible());
            klikni(d->rbOznacene);
            klikni(d->btnVypocet);
        });
        ASSERT_NO_FATAL_FAILURE(akceTvorby(karty, "mnuF8A3"));
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Není vybrán rozsah přepočtu cen !"), u("Přepočet cen byl proveden !")}));
    EXPECT_EQ(radky(u("select SKLAD, CISLO, PCENA, PCENAD from S011")), QStringList{u("1|KOLO|12.66|15.32")});
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010")), QStringList{u("12.66|15.32")});
    EXPECT_EQ(radky(u("select count(*) from H005 where ZMENA = 'Tvorba cen skladových karet'")), QStringList{u("1")});
}

} // namespace polozky_tvorbacen_test
