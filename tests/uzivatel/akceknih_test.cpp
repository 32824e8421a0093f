// Two things of the book windows as their user meets them: "Akce (Ctrl-F8)"
// opens the book's action menu in the items book and in the bank statement
// book, from the key and from the side bar's button; and the stock documents
// book shows under "Bez DPH" the document's amount without VAT.
#include <gtest/gtest.h>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTabBar>
#include <QLineEdit>
#include <QTabWidget>
#include "accounting/banky/formu15.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/polozky/forms11.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"

using testsupport::UzivatelskyProgram;

namespace akceknih_test {

using namespace cesta;

template <class Kniha>
void akceSeOtevrou(UzivatelskyProgram& p, const char* modul, const char* prikaz)
{
    SCOPED_TRACE(prikaz);
    ASSERT_TRUE(p.menu({u(modul), u(prikaz)}));
    zpracuj();
    Kniha* k = p.okno<Kniha>();
    ASSERT_TRUE(k);
    // Where the book put the focus as it opened, and on its list.
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    EXPECT_TRUE(k->MenuF8->isVisible()) << "focus on opening";
    k->MenuF8->close();
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    EXPECT_TRUE(k->MenuF8->isVisible());
    EXPECT_FALSE(k->MenuF8->actions().isEmpty());
    k->MenuF8->close();
    zpracuj();
    // Every page of the book: Ctrl+F8 where the page puts the focus.
    for (int s = 0; s < k->PageControl1->count(); ++s) {
        if (!k->PageControl1->isTabEnabled(s) || !k->PageControl1->isTabVisible(s)) continue;
        k->PageControl1->setCurrentIndex(s);
        zpracuj();
        QWidget* w = k->PageControl1->widget(s);
        QWidget* cil = nullptr;
        for (QWidget* c : w->findChildren<QLineEdit*>())
            if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) { cil = c; break; }
        if (!cil)
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() && !qobject_cast<QTabBar*>(c) && (c->focusPolicy() & Qt::TabFocus)) { cil = c; break; }
        if (cil) cil->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        EXPECT_TRUE(k->MenuF8->isVisible()) << k->PageControl1->tabText(s).toStdString();
        k->MenuF8->close();
        zpracuj();
    }
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    ASSERT_TRUE(k->btnCF8->isVisible() && k->btnCF8->isEnabled());
    klikni(k->btnCF8);
    zpracuj();
    EXPECT_TRUE(k->MenuF8->isVisible());
    k->MenuF8->close();
    zpracuj();
}

TEST(UzivatelAkceKnih, CtrlF8OpensTheActionMenuOfTheItemsAndOfTheBankStatements)
{
    UzivatelskyProgram p;
    akceSeOtevrou<TFormS11>(p, "Sklady", "Položky");
    akceSeOtevrou<TFormU15>(p, "Účetnictví", "Banky");
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// A sale of 100.00 at the basic rate with 21.00 VAT and a receipt of 50.00
// at the reduced rate beside 8.00 outside VAT, as the movement window writes
// their bands; the list shows each one's amount without VAT.
TEST(UzivatelAkceKnih, TheStockDocumentsBookShowsTheAmountWithoutVat)
{
    UzivatelskyProgram p;
    // The documents of this workstation's node and book, as the window writes them.
    const QString kde = QStringLiteral("%1, %2").arg(TH002.Uzel).arg(TS002.KnihaSDok);
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, KCBD2, KCDPH2, FAKTCELK, MENA, KURZ, UZEL, KNIHA)"
             " values (260001, '51', 'PR', current_date, 'Novák', 100, 21, 121, 'CZK', 1, ") + kde + u(")"));
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, KCND, KCBD1, KCDPH1, FAKTCELK, MENA, KURZ, UZEL, KNIHA)"
             " values (260002, '10', 'NA', current_date, 'Delta', 8, 50, 6, 64, 'CZK', 1, ") + kde + u(")"));
    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    auto* m = k->DBGrid1->model();
    int sloupec = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == u("Bez DPH")) sloupec = c;
    ASSERT_GE(sloupec, 0);
    for (const auto& [doklad, bezDph] : {std::pair{260001, "100,00"}, std::pair{260002, "58,00"}}) {
        ASSERT_NO_FATAL_FAILURE(knihadokladu::naDoklad(k, doklad));
        const int r = k->DBGrid1->currentIndex().isValid() ? k->DBGrid1->currentIndex().row() : k->pFIBDataSet1->current();
        EXPECT_EQ(m->data(m->index(r, sloupec)).toString(), u(bezDph)) << doklad;
    }
}

} // namespace akceknih_test
