// "Účetnictví → DPH", the tab "Záznamní povinnost", when the computation
// breaks halfway: the error is shown, the records do not count as computed
// and the window does not say they were, so the search computes them again.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include "accounting/dph/formu51.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelZaznamyDPH, ARunThatBreaksHalfwayIsNotTakenForComputed)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    UzivatelskyProgram::klikni(w->DBEdit1);
    napis(w->DBEdit1, u("202612"));
    // the general VAT documents lose a column the records read, as a damaged database would
    proved(u("alter table H027 alter column TEXT to TEXT_X"));
    w->PageControl1->setCurrentIndex(1);
    zpracuj();
    p.odpovedi().clear();
    klikni(w->btnVypocet);
    EXPECT_FALSE(p.odpovedi().texts().isEmpty()) << "the error is shown";
    EXPECT_FALSE(w->vypPrehledu);
    EXPECT_NE(w->StatusPanel1->text(), u("Výpočet přehledu DPH proveden !"));

    // repaired, the search computes the records first
    proved(u("alter table H027 alter column TEXT_X to TEXT"));
    w->PageControl12->setCurrentIndex(2);
    zpracuj();
    napis(w->DBEdit3, u("210"));
    p.odpovedi().clear();
    klikni(w->btnVyhledatDoklady);
    EXPECT_TRUE(w->vypPrehledu) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Podle zadání nebyl nalezen žádný doklad !"))) << zpravy(p).toStdString();
}
