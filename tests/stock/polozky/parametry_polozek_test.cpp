// The page "Parametry" of "Sklady → Položky" as a user works it: a parameter
// and its value typed in with F9 and written, the value given to the marked
// items (those holding it already left alone), and a parameter whose values
// hang on items deleted only after two questions.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "stock/polozky/dalsipolozky.h"
#include "support/modalni.h"

using testsupport::UzivatelskyProgram;

namespace polozky_parametry_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

void naStranku(TFormS11* k, int s)
{
    QTabBar* b = k->PageControl1->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(s).center());
    zpracuj();
    ASSERT_EQ(k->PageControl1->currentIndex(), s);
}

// Text typed into cell `pole` of row `radek`, ended by Enter.
void napisDoBunky(QTableView* g, int radek, const QString& pole, const QString& text)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    const int c = m->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    g->setFocus();
    g->setCurrentIndex(m->index(radek, c));
    zpracuj();
    QTest::keyClick(g, Qt::Key_F2);
    zpracuj();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e) << "no cell editor";
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
}

TEST(PolozkyParametry, AParameterAndItsValueAreTypedAndTheValueGoesToTheMarkedItems)
{
    UzivatelskyProgram p;
    pdt::uloz({pdt::polozka(u("KLA")), pdt::polozka(u("PIL")), pdt::polozka(u("SRB"))});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->PageControl1->isTabEnabled(TFormS11::StrParametry));
    ASSERT_NO_FATAL_FAILURE(naStranku(k, TFormS11::StrParametry));
    ASSERT_TRUE(k->DBGridA91);
    EXPECT_TRUE(k->rbA91Parametr->isChecked());

    // The parameter: F9 in its grid, Insert, the name and unit typed, "Zapsat".
    pdt::klikni(k->DBGridA91);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    EXPECT_FALSE(k->DBGridA92->isEnabled());
    QTest::keyClick(k->DBGridA91, Qt::Key_Insert);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridA91, 0, u("PARAMETR"), u("Barva")));
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridA91, 0, u("MJ"), u("-")));
    pdt::klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(u("select PARAMETR, MJ, POR from S151")), QStringList{u("Barva|-|1")});
    const QString id = pdt::hodnota(u("select ID from S151"));
    EXPECT_TRUE(k->DBGridA92->isEnabled());

    // Its value, the same way in the value grid.
    pdt::klikni(k->DBGridA92);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    QTest::keyClick(k->DBGridA92, Qt::Key_Insert);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridA92, 0, u("HODNOTA"), u("Červená")));
    pdt::klikni(k->btnZapsat);
    EXPECT_EQ(pdt::radky(u("select PARAM_ID, HODNOTA from S152")), QStringList{id + u("|Červená")});
    ASSERT_EQ(k->S152.RecordCount(), 1);

    // Nothing marked: said, nothing written.
    p.odpovedi().clear();
    pdt::klikni(k->btnZapisHodnoty);
    EXPECT_TRUE(p.odpovedi().saw(u("Nejsou označeny žádné položky !"))) << pdt::zpravy(p).toStdString();
    // PIL holds it first; then the three marked items: two new links, the message names 2.
    ASSERT_NO_FATAL_FAILURE(naStranku(k, TFormS11::StrSeznam));
    pdt::oznac(k, {u("PIL")});
    ASSERT_NO_FATAL_FAILURE(naStranku(k, TFormS11::StrParametry));
    p.odpovedi().answer(ui::Yes);
    pdt::klikni(k->btnZapisHodnoty);
    EXPECT_TRUE(p.odpovedi().saw(u("Hodnota byla zapsána vybraným položkám (1) !"))) << pdt::zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(naStranku(k, TFormS11::StrSeznam));
    pdt::oznac(k, {u("KLA"), u("SRB")});
    ASSERT_EQ(k->f5key.size(), 3);
    ASSERT_NO_FATAL_FAILURE(naStranku(k, TFormS11::StrParametry));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    pdt::klikni(k->btnZapisHodnoty);
    EXPECT_TRUE(p.odpovedi().saw(u("Zapsat \"Barva - Červená\"\roznačeným (3) položkám ?"))) << pdt::zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Hodnota byla zapsána vybraným položkám (2) !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(u("select CISLO from S153 order by CISLO")), (QStringList{u("KLA"), u("PIL"), u("SRB")}));
    EXPECT_EQ(k->PolozkyA93.RecordCount(), 3);

    // Delete outside a correction: nothing.
    pdt::klikni(k->DBGridA91);
    QTest::keyClick(k->DBGridA91, Qt::Key_Delete);
    zpracuj();
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S151")), u("1"));
    // In a correction: two questions; No to the second keeps everything.
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    QTest::keyClick(k->DBGridA91, Qt::Key_Delete);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Zrušit parametr \"Barva\" včetně hodnot (1) ?"),
                                                 u("Parametr je použit u položek (3)\rOpravdu zrušit parametr \"Barva\"\r"
                                                   "(včetně hodnot u položek) ?")}));
    EXPECT_EQ(pdt::hodnota(u("select (select count(*) from S151) || '/' || (select count(*) from S152) || '/' || "
                             "(select count(*) from S153) from RDB$DATABASE")),
              u("1/1/3"));
    EXPECT_EQ(k->S151.RecordCount(), 1);
    // Yes to both: the parameter goes with its value and links.
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::Yes);
    QTest::keyClick(k->DBGridA91, Qt::Key_Delete);
    zpracuj();
    EXPECT_EQ(pdt::hodnota(u("select (select count(*) from S151) || '/' || (select count(*) from S152) || '/' || "
                             "(select count(*) from S153) from RDB$DATABASE")),
              u("0/0/0"));
    EXPECT_EQ(k->S151.RecordCount(), 0);
}

} // namespace polozky_parametry_test
