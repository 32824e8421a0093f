// "Výpočet slev" of "Sklady → Skladové karty" as a user works it from a fresh
// first start: an item typed with its sale price, received at 60,00 a piece;
// on its card the calculator shows the average purchase price and the
// mark-up, a discount of 10 % typed as the ladder's range gives 90,00 and a
// mark-up of 50 %; the mark-up ladder goes the other way. A card without any
// purchase price is told, not divided by.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "stock/ceniky/formse1.h"
#include "stock/karty/forms12.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace karty_rabaty_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QStringList radkyZebricku(QTableWidget* g)
{
    QStringList v;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList s;
        for (int c = 0; c < g->columnCount(); ++c) s << (g->item(r, c) ? g->item(r, c)->text() : QString());
        v << s.join(QLatin1Char('|'));
    }
    return v;
}

TFormS12* kartaPolozky(UzivatelskyProgram& p, const char* cislo)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    if (!k) return nullptr;
    k->pFIBDataSet1->FetchAll();
    EXPECT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u(cislo)})) << cislo;
    return k;
}

TEST(UzivatelRabaty, TheDiscountOfTenPercentLeavesAMarkUpOfFiftyOverTheAveragePrice)
{
    UzivatelskyProgram p;
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "KOLO", "Kolo");
    ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"kolo", "5", "60"}}), 0) << zpravy(p).toStdString();
    o->close();
    zpracuj();
    // The card's sale price as the card's editor keeps it.
    proved(u("update S011 set PCENA = 100, PCENAD = 121 where CISLO = 'KOLO'"));
    TFormS12* k = kartaPolozky(p, "KOLO");
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            EXPECT_EQ(d->pole.value(u("PRUMCENA"))->text(), u("60,000"));
            EXPECT_EQ(d->pole.value(u("PCENA"))->text(), u("100,000"));
            EXPECT_EQ(d->pole.value(u("RABAT"))->text(), u("66,67"));
            EXPECT_EQ(d->pole.value(u("CENA"))->text(), u("60,000"));
            EXPECT_EQ(d->pole.value(u("SAZBADPH"))->text(), u("21"));
            // The default ladder, 20 % down to 2 % by 0,5.
            EXPECT_EQ(d->DBGrid1->rowCount(), 37);
            testsupport::prepis(d->EditMinR, u("10"));
            testsupport::prepis(d->EditMaxR, u("10"));
            klikni(d->btnSlevy);
            EXPECT_EQ(radkyZebricku(d->DBGrid1), QStringList{u("50,00|90,00|108,90|30,00|10,00|3,60|4,36")});
            testsupport::prepis(d->EditMaxR, u("20"));
            testsupport::prepis(d->EditKrok, u("10"));
            klikni(d->btnRabaty);
            EXPECT_EQ(radkyZebricku(d->DBGrid1),
                      (QStringList{u("10,00|66,00|79,86|6,00|34,00|2,64|3,19"), u("20,00|72,00|87,12|12,00|28,00|2,88|3,48")}));
            klikni(d->btnKonec);
        });
        klikni(k->btnVypSlev);
    }
    ASSERT_TRUE(videno);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The settings typed stay the user's.
    EXPECT_EQ(VratParam(TH002.CU, u("RABATYKROK")), u("10"));
}

TEST(UzivatelRabaty, ACardWithoutAnyPurchasePriceIsToldAndNotDividedBy)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA) values ('NULA', 'Nula', 'ks', '1', '01', '2', 10)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, PCENA, PCENAD) values (1, 'NULA', 'Nula', 'ks', 10, 12.1)"));
    TFormS12* k = kartaPolozky(p, "NULA");
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            EXPECT_EQ(d->pole.value(u("RABAT"))->text(), QString());
            ASSERT_GT(d->DBGrid1->rowCount(), 0);
            EXPECT_EQ(d->DBGrid1->item(0, 0)->text(), QString());
            EXPECT_EQ(d->DBGrid1->item(0, 1)->text(), u("8,00"));
            klikni(d->btnRabaty);
            EXPECT_EQ(d->DBGrid1->item(0, 1)->text(), u("0,00"));
            klikni(d->btnKonec);
        });
        klikni(k->btnVypSlev);
    }
    ASSERT_TRUE(videno);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Průměrná pořizovací cena položky je nulová !\nRabat z ní nelze spočítat.")});
}

} // namespace karty_rabaty_test
