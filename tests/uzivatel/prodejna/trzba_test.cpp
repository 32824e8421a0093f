// The sales desk as its cashier works it: the sale type chosen in "Typ
// prodeje" with the desk's settings behind it, and the payment dialog after
// Ctrl+Enter with the change in crowns and in a currency.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_trzba_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

Currency kc(double d) { return Currency::fromDouble(d); }
QString text(double d) { return format::currToStrF(kc(d), format::FloatFormat::Number, 18, 2); }

// What the firm entered before: an item sold at 473.50 with VAT, on stock
// in the desk's warehouse, and the euro's rate shown at the desk.
void zbozi()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KOLO', 'Kolo', 'Dětské', 'ks', '1', '30', '2', 300, 391.322, 473.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'KOLO', 'Kolo', 'ks', 10, 3000, 300, 391.322, 473.5)"));
    proved(u("insert into HS03 (KOD, NAZEVMENY, KURZ, KURZ2, MNOZSTVI, UKAZAT) values ('EUR', 'Euro', 25, 25, 1, 11)"));
    // A currency whose desk rate was never entered.
    proved(u("insert into HS03 (KOD, NAZEVMENY, KURZ, KURZ2, MNOZSTVI, UKAZAT) values ('USD', 'Dolar', 22, 0, 1, 12)"));
}

// The desk opened, one piece sold, the print question answered no, and Ctrl+Enter.
TFormS22* prodej(UzivatelskyProgram& p, const std::function<void(TFormSD7*)>& platba)
{
    // The firm keeps its cash sales to hellers.
    TS001.ZaProdH = 2;
    TS002.PPDotazTisk = 1;
    if (!p.menu({u("Sklady"), u("Pokladní prodej")})) return nullptr;
    auto* o = p.okno<TFormS22>();
    if (!o) return nullptr;
    radkypohybu::vezmiPolozku(o, u("kolo"), QStringLiteral("1"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSD7*>(w);
        ASSERT_TRUE(d) << w->windowTitle().toStdString();
        EXPECT_EQ(d->windowTitle(), u("Zadání tržby"));
        platba(d);
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    return o;
}

TEST(UzivatelProdejnaTrzba, ThePaymentShowsTheChangeInCrownsAndInEurosAndTheDocumentKeepsWhatWasPaid)
{
    UzivatelskyProgram p;
    zbozi();
    TS001.ZadaniTrzby = 1;
    auto* o = prodej(p, [](TFormSD7* d) {
        EXPECT_EQ(d->TrzbaKc->text(), text(473.5));
        ASSERT_EQ(d->meny.size(), 2);
        EXPECT_EQ(d->meny[0]->text(), u("EUR   25.0000"));
        EXPECT_TRUE(d->meny[0]->isChecked());
        EXPECT_EQ(d->TrzbaCM->text(), text(18.94));
        EXPECT_FALSE(d->btnKonec->isEnabled()) << "nothing paid yet";

        // Too little first: the cashier is warned and cannot close.
        napis(d->Zaplaceno, u("400"));
        EXPECT_EQ(d->VratitKc->text(), text(-73.5));
        EXPECT_TRUE(d->LabelPozor->isVisible());
        EXPECT_FALSE(d->btnKonec->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), d->VratitKc);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_TRUE(d->isVisible()) << "Enter on a negative change goes back to the amount";
        EXPECT_EQ(QApplication::focusWidget(), d->Zaplaceno);

        // Letters are no amount: refused, the amount stays.
        napis(d->Zaplaceno, u("pět set"));
        EXPECT_EQ(d->trzba.zaplaceno, kc(400));

        napis(d->Zaplaceno, u("500"));
        EXPECT_EQ(d->VratitKc->text(), text(26.5));
        EXPECT_EQ(d->ZaplacenoCM->text(), text(500));
        EXPECT_EQ(d->VratitCM->text(), text(481.06));
        EXPECT_FALSE(d->LabelPozor->isVisible());
        EXPECT_TRUE(d->btnKonec->isEnabled());

        // Thirty euros handed over: the change in euros is of those, 30 − 18.94.
        napis(d->ZaplacenoCM, u("30"));
        EXPECT_EQ(d->VratitCM->text(), text(11.06));
        EXPECT_EQ(d->VratitKc->text(), text(26.5));

        // F5 to the dollar without a desk rate: counted at 1, then back to the euro.
        UzivatelskyProgram::klavesa(Qt::Key_F5);
        EXPECT_TRUE(d->meny[1]->isChecked());
        EXPECT_EQ(d->TrzbaCM->text(), text(473.5));
        EXPECT_EQ(d->Kurz->text(), u("1.0000"));
        UzivatelskyProgram::klavesa(Qt::Key_F5);
        EXPECT_TRUE(d->meny[0]->isChecked());
        EXPECT_EQ(d->TrzbaCM->text(), text(18.94));

        d->VratitKc->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    ASSERT_TRUE(o);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Vytisknout doklad ?"), u("Chybně zadaná částka !")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select FAKTCELK, PLACENO from S021")), QStringList{u("473.5|500")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
}

TEST(UzivatelProdejnaTrzba, WhereThePaymentMayBeLeftOutNothingPaidClosesTheDialogAndStoresNothingPaid)
{
    UzivatelskyProgram p;
    zbozi();
    TS001.ZadaniTrzby = 0;
    auto* o = prodej(p, [](TFormSD7* d) {
        napis(d->Zaplaceno, u("0"));
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_TRUE(o);
    EXPECT_EQ(radky(u("select PLACENO from S021")), QStringList{u("0")});
}

TEST(UzivatelProdejnaTrzba, TheSaleTypeTakesTheDeskSettingsAndATypeWithoutItsBookBlocksTheWrite)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    const QList<QRadioButton*> typy = o->RadioGroup2->findChildren<QRadioButton*>();
    ASSERT_EQ(typy.size(), 4);
    EXPECT_EQ(typy[0]->text(), u("Prodej za hotové"));
    EXPECT_EQ(typy[1]->text(), u("Prodej na kartu"));
    EXPECT_EQ(typy[2]->text(), u("Dodací list"));
    EXPECT_EQ(typy[3]->text(), u("Faktura"));
    radkypohybu::vezmiPolozku(o, u("kolo"), QStringLiteral("1"));
    // The desk has no book of simplified tax documents.
    TS002.KnihaProd = 0;
    TS002.PPForUhrDL = "P";
    auto hlava = [o](const char* pole) { return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed(); };
    const QString bezKnihy = u("Není nastavena kniha daňových dokladů\rpro zvolený typ prodeje !");

    p.odpovedi().clear();
    klikni(typy[2]);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(hlava("DP"), u("52"));
    EXPECT_EQ(hlava("KNIHAFA"), u("0"));
    EXPECT_EQ(hlava("FORMAUHR"), u("P"));
    EXPECT_TRUE(o->btnZapsat->isEnabled());

    p.odpovedi().clear();
    klikni(typy[0]);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{bezKnihy}) << zpravy(p).toStdString();
    EXPECT_EQ(hlava("DP"), u("56"));
    EXPECT_FALSE(o->btnZapsat->isEnabled());
    // Ctrl+Enter writes nothing either.
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});

    // A card sale on a movement type the desk never set: both messages.
    TS002.ProdDpPKar = "00";
    p.odpovedi().clear();
    klikni(typy[1]);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Není nastaven druh pohybu pro zvolený typ prodeje !"), bezKnihy}))
        << zpravy(p).toStdString();
    EXPECT_FALSE(o->btnZapsat->isEnabled());

    // A valid type lets the document be written again.
    p.odpovedi().clear();
    klikni(typy[2]);
    EXPECT_TRUE(o->btnZapsat->isEnabled()) << zpravy(p).toStdString();
    EXPECT_EQ(hlava("DP"), u("52"));
}

TEST(UzivatelProdejnaTrzba, OpenTheDrawerSendsTheKickToTheDesksReceiptPrinter)
{
    UzivatelskyProgram p;
    QTemporaryDir slozka;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    // The receipt printer picks its jobs up from a folder.
    TS002.Suplik = 5;
    TS002.TypProdPP = 95;
    TS002.ParagonName = slozka.path();
    ASSERT_TRUE(o->btnSuplik);
    EXPECT_EQ(o->btnSuplik->text(), u("Otevřít kasu (Ctrl-O)"));
    klikni(o->btnSuplik);
    EXPECT_EQ(QDir(slozka.path()).entryList({QStringLiteral("$kasa*")}, QDir::Files).size(), 1);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_O, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(QDir(slozka.path()).entryList({QStringLiteral("$kasa*")}, QDir::Files).size(), 2);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace prodejna_trzba_test
