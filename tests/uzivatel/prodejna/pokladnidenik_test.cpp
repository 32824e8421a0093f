// The print options of the stock cash journal, worked with the mouse and
// keys into the real dialogs: the statements' overview, whose groups follow
// the kind of totals, and the takings overview, whose kinds of sale each user
// finds as they left them.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/pohyb/formsdm.h"
#include "stock/pohyb/formsee.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace prodejna_pokladnidenik_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QRadioButton* polozka(TRadioGroup* g, int i) { return g->findChildren<QRadioButton*>().value(i); }
// A click on the box of a check box or radio button (a wide one is no button right of its text).
void zaskrtni(QAbstractButton* b)
{
    ASSERT_TRUE(b);
    UzivatelskyProgram::klikni(b, QPoint(7, b->height() / 2));
    zpracuj();
}
QStringList h006(const char* predpona)
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                     u("select KOD, TEXT from H006 where CU = %1 and KOD starting with '%2' order by KOD")
                                         .arg(TH002.CU)
                                         .arg(QLatin1String(predpona)));
}

TEST(UzivatelPokladniDenik, TheStatementsOverviewShowsDailyTotalsOnlyByDateAndReadsTheRangesTyped)
{
    UzivatelskyProgram p;
    TFormSDM d;
    d.NastavDatumy(QDate(2026, 5, 20));
    d.show();
    zpracuj();
    EXPECT_EQ(d.windowTitle(), u("Tisk přehledu pokladních výpisů"));
    EXPECT_EQ(d.DBEdit1->text(), u("01.01.2026"));
    EXPECT_EQ(d.DBEdit2->text(), u("20.05.2026"));
    EXPECT_TRUE(d.RadioGroup2->isEnabled());
    EXPECT_FALSE(d.CheckBox2->isVisible());
    EXPECT_TRUE(d.CheckBox3->isChecked());

    // By date: the order is the date's, the daily totals may be asked for.
    zaskrtni(polozka(d.RadioGroup1, 1));
    EXPECT_FALSE(d.RadioGroup2->isEnabled());
    EXPECT_TRUE(d.CheckBox2->isVisible());
    zaskrtni(d.CheckBox2);
    zaskrtni(d.CheckBox3);
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_FALSE(d.CheckBox3->isChecked());
    // Back to totals by statement: the daily totals go, the breakdown comes back.
    zaskrtni(polozka(d.RadioGroup1, 0));
    EXPECT_FALSE(d.CheckBox2->isVisible());
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.CheckBox3->isChecked());
    EXPECT_TRUE(d.RadioGroup2->isEnabled());

    napis(d.Obdobi1, u("202601"), Qt::Key_Tab);
    napis(d.Obdobi2, u("202605"), Qt::Key_Tab);
    napis(d.Zakazka1, u("2026000001"), Qt::Key_Tab);
    // Letters are no statement number: told, and the dialog stays.
    napis(d.Zakazka2, u("abc"), Qt::Key_Tab);
    klikni(d.btnTisk);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadané číslo !")});
    EXPECT_EQ(QApplication::focusWidget(), d.Zakazka2);
    napis(d.Zakazka2, u("2026000150"), Qt::Key_Tab);
    zaskrtni(polozka(d.RadioGroup2, 1));
    zaskrtni(d.CheckBox1);
    klikni(d.btnTisk);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    const TFormSDM::Zadani z = d.zadani();
    EXPECT_EQ(z.tisk, 0);
    EXPECT_EQ(z.trideni, 1);
    EXPECT_EQ(z.datum1, QDate(2026, 1, 1));
    EXPECT_EQ(z.datum2, QDate(2026, 5, 20));
    EXPECT_EQ(z.obdobi1, 202601);
    EXPECT_EQ(z.obdobi2, 202605);
    EXPECT_EQ(z.vypis1, 2026000001LL);
    EXPECT_EQ(z.vypis2, 2026000150LL);
    EXPECT_TRUE(z.jenOznacene);
    EXPECT_FALSE(z.souctyPoDnech);
    EXPECT_TRUE(z.rozuctovani);
}

TEST(UzivatelPokladniDenik, TheTakingsOverviewTicksEveryKindForANewUserAndRemembersTheUsersChoice)
{
    UzivatelskyProgram p;
    {
        TFormSEE d;
        d.NastavDatumy(QDate(2026, 3, 1), QDate(2026, 3, 31));
        d.show();
        zpracuj();
        EXPECT_EQ(d.windowTitle(), u("Přehled tržeb"));
        for (QCheckBox* c : {d.CheckBoxHotove, d.CheckBoxKarta, d.CheckBoxFaktura, d.CheckBoxDodList, d.CheckBoxUzel})
            EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
        EXPECT_EQ(d.CheckBoxUzel->text(), u("Tržby za místní uzel (%1)").arg(TH002.Uzel));
        EXPECT_EQ(d.RadioGroup1->items(), (QStringList{u("Přehled dokladů"), u("Přehled DPH"), u("Přehled DPH - součty")}));
        EXPECT_EQ(d.RadioGroup2->items(), (QStringList{u("Faktur"), u("Sklad.dokladů"), u("Data vystavení")}));

        // The VAT totals have no order of their own.
        zaskrtni(polozka(d.RadioGroup1, 2));
        EXPECT_FALSE(d.RadioGroup2->isEnabled());
        zaskrtni(polozka(d.RadioGroup1, 1));
        EXPECT_TRUE(d.RadioGroup2->isEnabled());

        zaskrtni(d.CheckBoxKarta);
        zaskrtni(d.CheckBoxUzel);
        EXPECT_EQ(h006("TSKPOKD7"), QStringList()) << "nothing stored before OK";
        klikni(d.btnTisk);
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(h006("TSKPOKD7"), (QStringList{u("TSKPOKD7TD|A"), u("TSKPOKD7TF|A"), u("TSKPOKD7TH|A"), u("TSKPOKD7TK|N"),
                                             u("TSKPOKD7UZ|N")}));
    // The next time the user finds them so; a dialog left with Konec stores nothing.
    TFormSEE d;
    d.show();
    zpracuj();
    EXPECT_TRUE(d.CheckBoxHotove->isChecked());
    EXPECT_FALSE(d.CheckBoxKarta->isChecked());
    EXPECT_FALSE(d.CheckBoxUzel->isChecked());
    zaskrtni(d.CheckBoxHotove);
    klikni(d.btnKonec);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(h006("TSKPOKD7TH"), QStringList{u("TSKPOKD7TH|A")});
}

} // namespace prodejna_pokladnidenik_test
