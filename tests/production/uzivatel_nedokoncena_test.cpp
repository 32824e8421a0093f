// The print "Nedokončená výroba" of "Výroba → Výrobní příkazy" as a user
// works it on a fresh firm: boards received, a table's bill, an order put
// into production today and its material issued; F6, the standard valuation
// at the end of the stock period read back from the PDF; a valuation day
// 31.2. refused.
#include <gtest/gtest.h>
#include <QInputDialog>
#include "uzivatel/skladcesta.h"

using namespace skladcesta;
using testsupport::ModalniSkript;


TEST(UzivatelNedokoncenaVyroba, TheOrderInProductionIsValuedAtItsIssuedMaterial)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "STUL", "Stůl");
    ASSERT_GT(novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}}), 0) << zpravy(p).toStdString();
    klikni(o->btnZavrit);
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "STUL", {{"PRKNO", "3", "A"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    TFormV13* k = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")}, {"MENA", u("CZK")},
                                    {"KURZ", u("1")}, {"CENA", u("3500")}, {"DATZARDOV", dnes()},
                                    {"TERMIN", programtime::today().addDays(10).toString(u("dd.MM.yyyy"))}});
    ASSERT_TRUE(k);
    ASSERT_GT(vydejMaterialu(p, k), 0) << zpravy(p).toStdString();   // 6 boards at 312,50

    // the standard valuation (No to the adjusted one) at the end of the stock period's month, without
    // wages and coefficients
    const QDate dnesD = programtime::today();
    const QString konec = QDate(dnesD.year(), dnesD.month(), dnesD.daysInMonth()).toString(u("dd.MM.yyyy"));
    QString predvoleno;
    const QString text = nedokoncenaVyroba(p, k, {}, {ui::No, ui::No, ui::No}, &predvoleno);
    EXPECT_EQ(predvoleno, konec);
    EXPECT_TRUE(p.odpovedi().saw(u("Provést upravený výpočet nedokončené výroby"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Včetně výpočtu mzdových nákladů ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Včetně výpočtu mezd a režie koeficientem ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(text.contains(u("Nedokončená výroba"))) << text.toStdString();
    EXPECT_TRUE(text.contains(konec)) << text.toStdString();
    EXPECT_TRUE(text.contains(u("STUL"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("1 875,00"))) << text.toStdString();
    ASSERT_EQ(k->Oceneni().size(), 1u);
    EXPECT_EQ(k->Oceneni()[0].kc, Currency::fromInt(1875));
    // nothing of the valuation stays in the database
    EXPECT_EQ(radky(u("select count(*) from P022")), QStringList{u("0")});

    // a day of 31.2.: said, nothing valued, the last valuation kept
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TVPRIK61")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(u("31.02.") + QString::number(programtime::today().year()));
            d->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::No);
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Chybné zadání datumu !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(p.odpovedi().saw(u("Včetně výpočtu mzdových nákladů ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->Oceneni().size(), 1u);
}
