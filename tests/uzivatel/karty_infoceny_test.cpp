// "Informace o cenách položky" of "Sklady → Skladové karty" as a tyre dealer
// works it: on a card the action menu's command shows the item's wholesale and retail prices
// in crowns and in euros at the rate of the currency list, with the Slovak
// VAT of the user's setting; without a zloty rate the zloty prices stay empty.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "stock/ceniky/formse5.h"
#include "stock/karty/forms12.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace karty_infoceny_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QString bunka(QTableWidget* t, int r, int s) { return t->item(r, s) ? t->item(r, s)->text() : QString(); }

TEST(UzivatelInfoCen, TheKeyCShowsTheShopPricesInCrownsAndEurosWithTheSlovakVat)
{
    UzivatelskyProgram p;
    Volby.ObchodPneu = true;
    struct Vrat {
        ~Vrat() { Volby.ObchodPneu = false; }
    } vrat;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) "
             "values ('PNA', 'PNEU A', '205/55 R16', 'ks', '1', '01', '2', 100, 121)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, PCENA, PCENAD) values (1, 'PNA', 'PNEU A', 'ks', 100, 121)"));
    // The euro's rate as the rate list downloads it.
    proved(u("insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25, 1)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u("PNA")}));
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    p.odpovedi().clear();
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE5*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            EXPECT_EQ(d->PanelHlava->text(), u("  PNEU A  205/55 R16"));
            EXPECT_EQ(d->GridSDPH->horizontalHeaderItem(3)->text(), u("EUR - SK(23%)"));
            // VO prodejna: 121 / 25, and 100 with 23 % / 25; no zloty rate.
            EXPECT_EQ(bunka(d->GridSDPH, 0, 0), u("121,00"));
            EXPECT_EQ(bunka(d->GridSDPH, 0, 1), u("4,84"));
            EXPECT_EQ(bunka(d->GridSDPH, 0, 2), QString());
            EXPECT_EQ(bunka(d->GridSDPH, 0, 3), u("4,92"));
            EXPECT_EQ(bunka(d->GridSDPH, 0, 4), QString());
            EXPECT_EQ(bunka(d->GridBezDPH, 0, 0), u("100,00"));
            EXPECT_EQ(bunka(d->GridBezDPH, 0, 1), u("4,00"));
            // Another rate typed: the Slovak prices follow it.
            testsupport::prepis(d->EditSazbaSK, u("20"));
            QTest::keyClick(d->EditSazbaSK, Qt::Key_Return);
            zpracuj();
            EXPECT_EQ(bunka(d->GridSDPH, 0, 3), u("4,80"));
            EXPECT_EQ(d->GridSDPH->horizontalHeaderItem(3)->text(), u("EUR - SK(20%)"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        ASSERT_TRUE(k->MenuF8->isVisible());
        QAction* a = nullptr;
        for (QAction* x : k->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuInfoCen")) a = x;
        ASSERT_TRUE(a && a->isEnabled());
        k->MenuF8->close();
        a->trigger();
        zpracuj();
    }
    ASSERT_TRUE(videno);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace karty_infoceny_test
