// The page "Čárové kódy" of "Sklady → Položky" as a user works it: the wrong
// EAN-13 codes found, one corrected in place, a lettered code refused, and
// the alternative barcodes typed, written twice and each stored once.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "stock/polozky/carkodypolozek.h"
#include "stock/polozky/dalsipolozky.h"

using testsupport::UzivatelskyProgram;

namespace polozky_carkody_test {

// Works the barcode page with mouse clicks and typed keys, then compares what the grid shows with
// what the database holds. Each test stores its items by SQL before the book is opened, switches
// editing on with F9, types into cells and writes with btnZapsat. A successful write ends the
// editing, so the next change needs F9 again, while a refused one leaves it on. The page and cell
// helpers stop themselves with fatal assertions, which do not stop the caller; that is why the
// tests wrap them in ASSERT_NO_FATAL_FAILURE.
QString u(const char* t) { return QString::fromUtf8(t); }
void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

// The tab is clicked rather than set by index, so a disabled tab leaves the index as it was and
// the assertion fails.
void naStranku(QTabWidget* t, int s)
{
    QTabBar* b = t->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(s).center());
    zpracuj();
    ASSERT_EQ(t->currentIndex(), s);
}

// The row counts within the rows now shown, so a filter on the grid changes which item it means.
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
    // F2 opens the editor and moves the focus into it, so the editor is found as the focused
    // widget; a cell that refuses editing fails here.
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e) << "no cell editor";
    // Selects the old text so that the typed one replaces it instead of being added to it.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
}

// One "CISLO=CARKOD" string per shown row, in grid order; an item without a code ends with the
// equals sign, as in "A4=".
QStringList kody(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, m->columnOf(u("CISLO"))).data().toString() + u("=") + m->index(i, m->columnOf(u("CARKOD"))).data().toString();
    return r;
}

TEST(PolozkyCarKody, WrongEanCodesAreFoundAndCorrectedInPlace)
{
    // 8590000000015 is right (the check digit of 859000000001 is 5).
    EXPECT_FALSE(stock::polozky::ChybnyEAN13(u("8590000000015")));
    // In turn: 12 digits only, check digit 6 where 5 belongs (8 + 3×5 + 9 + 3×1 = 35, and 5 is
    // missing to 40), 14 digits, and a letter in the last place.
    for (const char* k : {"123456789012", "8590000000016", "85900000000150", "859000000001A"})
        EXPECT_TRUE(stock::polozky::ChybnyEAN13(u(k))) << k;
    // An empty code does not count as wrong, so items without a barcode stay out of the list of
    // wrong ones.
    EXPECT_FALSE(stock::polozky::ChybnyEAN13(QString()));

    UzivatelskyProgram p;
    pdt::uloz({pdt::polozka(u("A1")), pdt::polozka(u("A2")), pdt::polozka(u("A3")), pdt::polozka(u("A4")),
               u("update S010 set CARKOD = '123456789012' where CISLO = 'A1'"),
               u("update S010 set CARKOD = '8590000000016' where CISLO = 'A2'"),
               u("update S010 set CARKOD = '8590000000015' where CISLO = 'A3'")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->PageControl1->isTabEnabled(TFormS11::StrCarKody));
    ASSERT_NO_FATAL_FAILURE(naStranku(k->PageControl1, TFormS11::StrCarKody));
    ASSERT_TRUE(k->DBGridCK);
    EXPECT_EQ(kody(k->DBGridCK).size(), 4);
    pdt::klikni(k->rbCK[3]);
    // A3 has a right code and A4 none, so neither is listed.
    EXPECT_EQ(kody(k->DBGridCK), (QStringList{u("A1=123456789012"), u("A2=8590000000016")}));
    pdt::klikni(k->rbCK[1]);
    EXPECT_EQ(kody(k->DBGridCK), QStringList{u("A4=")});

    // A lettered code: refused with a message, nothing written.
    pdt::klikni(k->rbCK[3]);
    // The click gives the grid the focus, which F9 needs to reach it.
    pdt::klikni(k->DBGridCK);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    // Row 1 is A2, because the filter leaves only A1 and A2.
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridCK, 1, u("CARKOD"), u("85900A")));
    p.odpovedi().clear();
    pdt::klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Čárový kód \"85900A\" položky A2 smí obsahovat jen číslice !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::hodnota(u("select CARKOD from S010 where CISLO = 'A2'")), u("8590000000016"));
    // Corrected to the right code: written, and the filter no longer shows it.
    ASSERT_TRUE(k->bF9);
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridCK, 1, u("CARKOD"), u("8590000000015")));
    pdt::klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();
    // A2 now has the same code as A3 and is still written, and the wrong code left on A1 does not
    // hold the write back.
    EXPECT_EQ(pdt::radky(u("select CISLO, CARKOD from S010 where CARKOD is not null order by CISLO")),
              (QStringList{u("A1|123456789012"), u("A2|8590000000015"), u("A3|8590000000015")}));
    EXPECT_EQ(kody(k->DBGridCK), QStringList{u("A1=123456789012")});
}

TEST(PolozkyCarKody, AlternativeBarcodesWrittenTwiceAreStoredOnce)
{
    UzivatelskyProgram p;
    pdt::uloz({pdt::polozka(u("A1"))});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(naStranku(k->PageControl1, TFormS11::StrCarKody));
    ASSERT_NO_FATAL_FAILURE(naStranku(k->PageControlCK, 1));
    ASSERT_TRUE(k->DBGridS015->model());
    pdt::klikni(k->DBGridS015);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    // Adds the empty row that the following cell edits address as row 0.
    QTest::keyClick(k->DBGridS015, Qt::Key_Insert);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridS015, 0, u("CK"), u("BAL6")));
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridS015, 0, u("CARKOD"), u("8590000000022")));
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridS015, 0, u("CISLO"), u("A1")));
    pdt::klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();
    // Without a condition in the query, a duplicate or leftover row would lengthen the result.
    const QString radek = u("select CK, CARKOD, CISLO from S015");
    EXPECT_EQ(pdt::radky(radek), QStringList{u("BAL6|8590000000022|A1")});
    // Written again: no second row; a correction of the stored row updates it.
    pdt::klikni(k->DBGridS015);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    pdt::klikni(k->btnZapsat);
    EXPECT_EQ(pdt::radky(radek), QStringList{u("BAL6|8590000000022|A1")});
    pdt::klikni(k->DBGridS015);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    // Only CK changes; a single row with the new value shows that the stored row was updated, not
    // joined by another.
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(k->DBGridS015, 0, u("CK"), u("BAL12")));
    pdt::klikni(k->btnZapsat);
    EXPECT_EQ(pdt::radky(radek), QStringList{u("BAL12|8590000000022|A1")});
    // Deleted in a correction: gone at the write.
    pdt::klikni(k->DBGridS015);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    QTest::keyClick(k->DBGridS015, Qt::Key_Delete);
    zpracuj();
    pdt::klikni(k->btnZapsat);
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S015")), u("0"));
}

} // namespace polozky_carkody_test
