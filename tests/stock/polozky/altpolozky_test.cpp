// The page "Alternativní položky" of the items book as a user works it: the
// rows of the current item, "Opravit" with an item found by its number and
// taken from the list, "Zapsat" and "Zrušit", copying the rows and pasting
// them into one item by kinds or into all marked items.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"

using testsupport::UzivatelskyProgram;

namespace {

int apSloupec(QTableView* g, const char* pole)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->columnOf(QLatin1String(pole)) : -1;
}

QStringList apRadky(QTableView* g)
{
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i)
        r << g->model()->index(i, apSloupec(g, "POLOZKA")).data().toString() + QLatin1Char('|')
                 + g->model()->index(i, apSloupec(g, "TYP")).data().toString();
    return r;
}

void apPolozky()
{
    pdt::uloz({pdt::polozka(QStringLiteral("A1")), pdt::polozka(QStringLiteral("B2")), pdt::polozka(QStringLiteral("C3")),
               pdt::polozka(QStringLiteral("M1")), pdt::polozka(QStringLiteral("M2")), pdt::polozka(QStringLiteral("M3")),
               QStringLiteral("update S010 set NAZEV = 'Matice' where CISLO = 'B2'"),
               QStringLiteral("update S010 set NAZEV = 'Šroub' where CISLO = 'C3'"),
               QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A1', 'B2', '3', 2)"),
               QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A1', 'C3', '5', 1)"),
               QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('M3', 'A1', '1', 1)")});
}

void apStranka(TFormS11* k)
{
    QTabBar* t = k->PageControl1->tabBar();
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(TFormS11::StrAltPol).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS11::StrAltPol);
}

}   // namespace

TEST(AlternativniPolozky, AnItemFoundByItsNumberIsTakenIntoANewRowAndWritten)
{
    UzivatelskyProgram p;
    apPolozky();
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::naPolozku(k, QStringLiteral("A1"));
    apStranka(k);
    QTableView* g = k->DBGridS012;
    EXPECT_EQ(apRadky(g), QStringList({QStringLiteral("B2|3"), QStringLiteral("C3|5")}));
    EXPECT_EQ(g->model()->index(0, apSloupec(g, "NAZEV")).data().toString(), QStringLiteral("Matice"));
    EXPECT_TRUE(k->LabelAltPolozka->text().startsWith(QStringLiteral("A1")));
    EXPECT_FALSE(k->btn5zapsat->isEnabled());

    pdt::klikni(k->btn5opravit);
    ASSERT_TRUE(k->altUpravy);
    EXPECT_FALSE(k->PageControl1->tabBar()->isEnabled());
    // A new row at the end, its item typed by the start of its number.
    g->setCurrentIndex(g->model()->index(1, apSloupec(g, "POLOZKA")));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(g->currentIndex().row(), 2);
    UzivatelskyProgram::pis(QStringLiteral("b"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    // The found items in the left grid; Enter takes the current one.
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGridAltSeznam);
    ASSERT_EQ(k->DBGridAltSeznam->model()->rowCount(), 1);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(UzivatelskyProgram::fokus(), g);
    EXPECT_EQ(g->model()->rowCount(), 4);
    EXPECT_EQ(g->model()->index(2, apSloupec(g, "NAZEV")).data().toString(), QStringLiteral("Matice"));
    EXPECT_EQ(g->currentIndex().column(), apSloupec(g, "TYP"));
    pdt::klikni(k->btn5zapsat);
    EXPECT_FALSE(k->altUpravy);
    EXPECT_TRUE(k->PageControl1->tabBar()->isEnabled());
    EXPECT_EQ(pdt::radky(QStringLiteral("select POLOZKA, TYP, KOEF from S012 where CISLO = 'A1' order by ID")),
              QStringList({QStringLiteral("B2|3|2"), QStringLiteral("C3|5|1"), QStringLiteral("B2|1|1")}));
    EXPECT_EQ(apRadky(g), QStringList({QStringLiteral("B2|3"), QStringLiteral("C3|5"), QStringLiteral("B2|1")}));

    // A kind changed and dropped with "Zrušit": the stored rows again.
    pdt::klikni(k->btn5opravit);
    g->setCurrentIndex(g->model()->index(0, apSloupec(g, "TYP")));
    g->setFocus();
    UzivatelskyProgram::pis(QStringLiteral("7"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    pdt::klikni(k->btn5zrusit);
    EXPECT_EQ(apRadky(g).value(0), QStringLiteral("B2|3"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select TYP from S012 where CISLO = 'A1' and KOEF = 2")), QStringLiteral("3"));
    EXPECT_TRUE(pdt::zpravy(p).isEmpty()) << pdt::zpravy(p).toStdString();
}

TEST(AlternativniPolozky, CopiedRowsArePastedByKindIntoOneItemAndAppendedToTheMarkedItems)
{
    UzivatelskyProgram p;
    apPolozky();
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::naPolozku(k, QStringLiteral("A1"));
    apStranka(k);
    EXPECT_FALSE(k->btn5vloz->isEnabled());
    pdt::klikni(k->btn5kopi);
    EXPECT_TRUE(k->btn5vloz->isEnabled());
    // The copy edited in its own window: the C3 row's kind changed to 3.
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), pdt::u("Kopie alternativních položek"));
            auto* g = w->findChild<QTableView*>(QStringLiteral("DBGridKopie"));
            ASSERT_TRUE(g);
            ASSERT_EQ(g->model()->rowCount(), 2);
            g->setFocus();
            g->setCurrentIndex(g->model()->index(1, apSloupec(g, "TYP")));
            testsupport::UzivatelskyProgram::pis(QStringLiteral("3"));
            testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnKonec")), Qt::LeftButton);
        });
        pdt::klikni(k->btn5EditKopie);
    }

    // Into M1 only the kinds "35" would take; "3" takes the B2 row alone.
    QTableView* l = k->DBGridAltSeznam;
    l->setFocus();
    k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {QStringLiteral("M1")});
    QTest::qWait(400);   // the rows follow once the list has stopped
    EXPECT_TRUE(k->LabelAltPolozka->text().startsWith(QStringLiteral("M1"))) << k->LabelAltPolozka->text().toStdString();
    EXPECT_EQ(k->DBGridS012->model()->rowCount(), 0);
    k->EditVkladatTyp->setText(QStringLiteral("3"));
    pdt::klikni(k->btn5vloz);
    EXPECT_TRUE(k->altUpravy);
    EXPECT_EQ(apRadky(k->DBGridS012), QStringList({QStringLiteral("B2|3"), QStringLiteral("C3|3")}));
    pdt::klikni(k->btn5zapsat);
    EXPECT_EQ(pdt::radky(QStringLiteral("select POLOZKA, TYP, KOEF from S012 where CISLO = 'M1' order by ID")),
              QStringList({QStringLiteral("B2|3|2"), QStringLiteral("C3|3|1")}));

    // M2 and M3 marked with Space in the left grid; "NE" appends to their rows.
    for (const char* c : {"M2", "M3"}) {
        k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {QLatin1String(c)});
        l->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
    }
    EXPECT_EQ(k->f5key, QStringList({QStringLiteral("M2"), QStringLiteral("M3")}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    pdt::klikni(k->btn5vloz);
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Zapsat alt.položky označeným (2) položkám ?"))) << pdt::zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Přepsat rozpis položek ?\r(NE -> doplní položky do rozpisu)")));
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Kopie alternativních položek byla zapsána označeným položkám !")));
    EXPECT_EQ(pdt::radky(QStringLiteral("select CISLO, POLOZKA, TYP from S012 where CISLO in ('M2', 'M3') order by CISLO, ID")),
              QStringList({QStringLiteral("M2|B2|3"), QStringLiteral("M2|C3|3"), QStringLiteral("M3|A1|1"),
                           QStringLiteral("M3|B2|3"), QStringLiteral("M3|C3|3")}));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S012 where CISLO = 'A1'")), QStringLiteral("2"));
}

// The item editor's own page of alternative items inside the items book: its
// "Zapsat" is a piece of work of the book, written or reported as the
// alternative items' change with nothing of it left behind.
TEST(AlternativniPolozky, TheEditorsPageInTheBookWritesThroughTheBooksWriteRoutine)
{
    UzivatelskyProgram p;
    apPolozky();
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::naPolozku(k, QStringLiteral("C3"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS11::StrDetail);
    TFrameSF1* f = k->FrameSF1;
    ASSERT_TRUE(f);
    QTabBar* taby = f->PageControlSF1->tabBar();
    QTest::mouseClick(taby, Qt::LeftButton, {}, taby->tabRect(2).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(f->PageControlSF1->currentIndex(), 2);
    QTableView* g = f->CRDBGrid31;

    pdt::klikni(f->btnOpravyAP);
    ASSERT_TRUE(f->bF9AP);
    g->setFocus();
    UzivatelskyProgram::pis(QStringLiteral("B2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    QTest::qWait(20);
    UzivatelskyProgram::zpracujUdalosti();
    pdt::klikni(f->btnZapsatAP);
    EXPECT_EQ(pdt::radky(QStringLiteral("select POLOZKA, TYP from S012 where CISLO = 'C3'")), QStringList{QStringLiteral("B2|1")});
    EXPECT_TRUE(pdt::zpravy(p).isEmpty()) << pdt::zpravy(p).toStdString();

    // An item number longer than the table holds: the message, the change-log
    // error row of the alternative items, and the stored row as it was.
    pdt::klikni(f->btnOpravyAP);
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    g->setCurrentIndex(m->index(0, m->columnOf(QStringLiteral("POLOZKA"))));
    g->setFocus();
    UzivatelskyProgram::pis(QStringLiteral("DLOUHECISLO12345678"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    QTest::qWait(20);
    UzivatelskyProgram::zpracujUdalosti();
    pdt::klikni(f->btnZapsatAP);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{pdt::u("Změnu alternativních položek se nepodařilo zapsat !")});
    EXPECT_EQ(pdt::radky(QStringLiteral("select TABULKA, KLICE from H005 where ZMENA = 'TFormSF1.btnZapsatAPClick'")),
              QStringList{QStringLiteral("S012|C3")});
    EXPECT_EQ(pdt::radky(QStringLiteral("select POLOZKA, TYP from S012 where CISLO = 'C3'")), QStringList{QStringLiteral("B2|1")});
}
