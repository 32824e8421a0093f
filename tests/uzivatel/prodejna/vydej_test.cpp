// The issue desk as its operator works it: goods taken by an employee who
// shows their access card; the operator issues, the card names the receiver,
// and the document and the desk's caption carry the receiver's name.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formses.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_vydej_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the firm entered before: a pair of gloves on stock in the desk's
// warehouse, and the card of the fitter Novák, a user of the program.
void vydejna()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('RUKAVICE', 'Rukavice', 'Pracovní', 'pár', '1', '30', '2', 40, 50, 60.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'RUKAVICE', 'Rukavice', 'pár', 20, 800, 40, 50, 60.5)"));
    proved(u("insert into H011 (CU, UZIVATEL, KOD) values (17, 'Novák Petr', 3)"));
    proved(u("insert into H010 (CU, CPRACOV, CISOSOBY, KARTA2) values (17, 0, 4711, '0012345678')"));
    // The desk issues to persons by card.
    TS001.PPKodProd = 12;
    TS002.ProdDp = "63";
    TS002.PPDotazTisk = 1;
}

TEST(UzivatelProdejnaVydej, TheReceiversCardNamesThePersonOfTheIssueAndGarbageOrAStrangersCardIsRefused)
{
    UzivatelskyProgram p;
    vydejna();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("rukavice"), QStringLiteral("2"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?" where the desk asks it
    p.odpovedi().answer(ui::No);    // no print
    testsupport::ModalniSkript s;
    bool otevren = false;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSES*>(w);
        ASSERT_TRUE(d) << w->windowTitle().toStdString();
        otevren = true;
        EXPECT_EQ(d->windowTitle(), u("Zadání osoby - vydal, převzal"));
        // The operator issues: the logged user, and only the receiver is asked.
        EXPECT_EQ(d->Jmeno1->text(), TH002.Uzivatel.str().trimmed());
        EXPECT_FALSE(d->Karta1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), d->Karta2);
        EXPECT_TRUE(d->CheckBoxDoplnAut->isVisible());
        EXPECT_FALSE(d->btnOK->isEnabled());

        UzivatelskyProgram::pis(u("%%%%%%%%%%"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        EXPECT_TRUE(d->isVisible());
        d->Karta2->setFocus();
        zpracuj();
        UzivatelskyProgram::pis(u("éé99999999"));   // a card nobody owns
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        EXPECT_TRUE(d->isVisible()) << "a stranger's card is no receiver";
        EXPECT_FALSE(d->btnOK->isEnabled());

        d->Karta2->setFocus();
        zpracuj();
        QTest::keyClick(d->Karta2, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(u("éé+ěščřžýá"));   // 0012345678 from the reader on the Czech layout
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(otevren);
    EXPECT_EQ(p.odpovedi().texts().mid(0, 2),
              (QStringList{u("Neplatný kód přístupové karty !"), u("K tomuto kódu není přiřazen žádný pracovník !")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DP, CISODB, NAZEVDO, FAKTCELK from S021")), QStringList{u("63|4711|Novák Petr|80")})
        << zpravy(p).toStdString();
    EXPECT_EQ(o->LabelA102->text(), u("Novák Petr"));
}

// Goods taken to refill the vending machines are not consumed: the issue
// becomes a transfer to the machines' warehouse. A refill to a point whose
// warehouse the firm does not keep is refused and the issue stays.
TEST(UzivatelProdejnaVydej, ARefillOfTheVendingMachinesIsATransferToTheirWarehouse)
{
    UzivatelskyProgram p;
    vydejna();
    proved(u("insert into SC04 (SKLAD, NAZEV) values (15, 'Automaty')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("rukavice"), QStringLiteral("3"));
    // the refill box ticked, then the receiver's card: the dialog closes on the card
    auto doplneni = [&](bool frezky) {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSES*>(w);
            ASSERT_TRUE(d) << w->windowTitle().toStdString();
            QCheckBox* box = frezky ? d->CheckBoxFrezky : d->CheckBoxDoplnAut;
            ASSERT_TRUE(box->isEnabled());
            klikni(box);
            EXPECT_TRUE(box->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), d->Karta2);
            UzivatelskyProgram::pis(u("0012345678"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
        });
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    };

    p.odpovedi().clear();
    doplneni(true);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Převodka - není zadán cílový sklad !\rDoklad nelze zapsat !")})
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1) << "the issue stays to be written";

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?" where the desk asks it
    p.odpovedi().answer(ui::No);    // no print
    doplneni(false);
    EXPECT_EQ(radky(u("select H.DP, L.SKLAD, H.CISODB from S021 H join S022 L on L.DOKLAD = H.DOKLAD order by H.DP")),
              (QStringList{u("41|15|4711"), u("81|1|4711")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select SKLAD, ZUSTSKUT from S011 where CISLO = 'RUKAVICE' order by SKLAD")),
              (QStringList{u("1|17"), u("15|3")}));
}

TEST(UzivatelProdejnaVydej, WithoutAReceiverNothingIsWritten)
{
    UzivatelskyProgram p;
    vydejna();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("rukavice"), QStringLiteral("1"));
    p.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSES*>(w);
        ASSERT_TRUE(d) << w->windowTitle().toStdString();
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl zadán neplatný kód vydávajícího !")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1) << "the issue stays to be written";
}

} // namespace prodejna_vydej_test
