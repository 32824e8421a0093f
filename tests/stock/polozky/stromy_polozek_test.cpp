// The items book's search trees: a tree typed into the stock code lists, its
// nodes entered in the tree panel of "Sklady → Položky" and the marked items
// added to a node, the list narrowed to the node; a tree built from the
// items' key columns numbered by its tree number; the memberships of an
// item added twice, to a second node and out of "NEZA".
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include <QComboBox>
#include "stock/ciselniky/formsc1.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/stromypolozek.h"
#include "stock/sluzby/stromyokno.h"
#include "support/modalni.h"

using testsupport::UzivatelskyProgram;

namespace polozky_stromy_test {

QString u(const char* t) { return QString::fromUtf8(t); }

void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

// Clicks into the editor's edit of the column, replaces its text and leaves it with Tab.
void napis(TFrameSF1* f, const char* sloupec, const char* text)
{
    QLineEdit* e = f->pole(QLatin1String(sloupec));
    ASSERT_TRUE(e) << sloupec;
    e->setFocus();
    zpracuj();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(QString::fromUtf8(text));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
}

void novaPolozka(TFormS11* k, const char* cislo, const char* nazev)
{
    k->DBGrid1->setFocus();
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS02*>(w);
        ASSERT_TRUE(d);
        napis(d->FrameSF1, "CISLO", cislo);
        napis(d->FrameSF1, "NAZEV", nazev);
        napis(d->FrameSF1, "MJ", "ks");
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
    });
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
}

// The name typed into the input of a new node.
testsupport::ModalniSkript::Krok nazevUzlu(const QString& nazev)
{
    return [nazev](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->findChild<QLineEdit*>()->setFocus();
        QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(nazev);
        QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return);
    };
}

QAction* akce(TFormS11* k, const char* jmeno)
{
    return k->MenuF8 ? k->MenuF8->findChild<QAction*>(QLatin1String(jmeno)) : nullptr;
}

TVysledekUkonu proved(const TUkonKnihy& ukon)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    return TProvadecUkonu(tr).Proved(ukon, u("S053"));
}

TEST(PolozkyStromy, ANodeTypedInThePanelTakesTheMarkedItemsAndNarrowsTheList)
{
    UzivatelskyProgram p;
    // No item tree yet: the panel says so and stays closed.
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnUkazStrom && k->btnUkazStrom->isVisible());
    pdt::klikni(k->btnUkazStrom);
    EXPECT_TRUE(p.odpovedi().saw(u("Pro položky není definován žádný strom !"))) << pdt::zpravy(p).toStdString();
    EXPECT_FALSE(k->PanelH32 && k->PanelH32->isVisible());
    k->close();
    zpracuj();

    // The tree typed into "Číselníky → Sklady", "Stromy vyhledávání".
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Sklady")}));
    auto* c = p.okno<TFormSC1>();
    ASSERT_TRUE(c);
    QPushButton* stromy = nullptr;
    for (QPushButton* b : c->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == u("Stromy vyhledávání")) stromy = b;
    ASSERT_TRUE(stromy);
    p.klikni(stromy);
    p.klikni(c->CRDBGrid1);
    p.klavesa(Qt::Key_F9);
    p.pis(u("1"));
    p.klavesa(Qt::Key_Return);
    p.pis(u("Sortiment"));
    p.klavesa(Qt::Key_Return);
    p.pis(u("S010"));
    p.klavesa(Qt::Key_Return);
    p.klikni(c->btnUloz);
    ASSERT_EQ(pdt::radky(u("select STROM, NAZEV, TABULKA from SC14")), QStringList{u("1|Sortiment|S010")});
    c->close();
    zpracuj();

    k = pdt::otevri(p);
    ASSERT_TRUE(k);
    novaPolozka(k, "KLA", "Kladivo");
    novaPolozka(k, "PIL", "Pila");
    novaPolozka(k, "SRB", "Šroub");
    ASSERT_EQ(pdt::radky(u("select CISLO from S010 order by CISLO")), (QStringList{u("KLA"), u("PIL"), u("SRB")}));

    // The empty tree opens for editing; two nodes typed and saved.
    p.odpovedi().clear();
    pdt::klikni(k->btnUkazStrom);
    ASSERT_TRUE(k->PanelH32 && k->PanelH32->isVisible()) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(k->ComboBoxStrom->currentText(), u("1 Sortiment"));
    ASSERT_TRUE(k->btnNovyUzel->isVisible() && k->btnNovyUzel->isEnabled());
    {
        testsupport::ModalniSkript s;
        s.pak(nazevUzlu(u("Nářadí")));
        pdt::klikni(k->btnNovyUzel);
    }
    {
        testsupport::ModalniSkript s;
        s.pak(nazevUzlu(u("Spojovací materiál")));
        pdt::klikni(k->btnNovyUzel);
    }
    EXPECT_TRUE(k->btnUlozStrom->isEnabled());
    pdt::klikni(k->btnUlozStrom);
    const QStringList ulozene = pdt::radky(u("select UROVEN, NAZEVUZLU, PORADI from SC15 where STROM = 1 order by PORADI"));
    EXPECT_EQ(ulozene, (QStringList{u("0|Nářadí|110"), u("0|Spojovací materiál|120")}));
    EXPECT_FALSE(k->btnUlozStrom->isEnabled());
    EXPECT_TRUE(k->CheckBoxVyhledavat->isChecked());
    const QString naradi = pdt::hodnota(u("select UZEL from SC15 where NAZEVUZLU = 'Nářadí'"));

    // Two items marked and added to "Nářadí" from the action menu.
    QTreeWidgetItem* prvni = k->TreeView1->topLevelItem(0);
    ASSERT_TRUE(prvni);
    k->TreeView1->setCurrentItem(prvni);
    zpracuj();
    QTest::qWait(150);
    // The node filters the list: "Vyhledávat položky" off shows every item to be marked.
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 0);
    pdt::klikni(k->CheckBoxVyhledavat);
    ASSERT_FALSE(k->CheckBoxVyhledavat->isChecked());
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    pdt::oznac(k, {u("KLA"), u("PIL")});
    ASSERT_EQ(k->f5key, (QStringList{u("KLA"), u("PIL")}));
    QAction* pridat = akce(k, "mnuF8A01");
    ASSERT_TRUE(pridat);
    emit k->MenuF8->aboutToShow();
    EXPECT_TRUE(pridat->isVisible());
    EXPECT_EQ(pridat->text(), u("Přidat označené k uzlu \"Nářadí\""));
    EXPECT_FALSE(akce(k, "mnuF8A03")->isVisible());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Zrušit označení vybraných položek ?"
    pridat->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Zrušit označení vybraných položek ?"))) << pdt::zpravy(p).toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_EQ(pdt::radky(u("select CISLO, STROM, UZEL, UROVEN, PORADI from S053 order by CISLO")),
              (QStringList{u("KLA|1|") + naradi + u("|0|1"), u("PIL|1|") + naradi + u("|0|1")}));

    // The list shows the node's items only; the other node none.
    pdt::klikni(k->CheckBoxVyhledavat);
    ASSERT_TRUE(k->CheckBoxVyhledavat->isChecked());
    QTest::qWait(150);
    zpracuj();
    k->pFIBDataSet1->FetchAll();
    QStringList seznam;
    for (int r = 0; r < k->pFIBDataSet1->RecordCount(); ++r) {
        k->pFIBDataSet1->setCurrent(r);
        seznam << k->pFIBDataSet1->FieldText(u("CISLO"));
    }
    EXPECT_EQ(seznam, (QStringList{u("KLA"), u("PIL")}));
    k->TreeView1->setCurrentItem(k->TreeView1->topLevelItem(1));
    QTest::qWait(150);
    zpracuj();
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 0);
}

TEST(PolozkyStromy, ANodeNameOverFortyCharactersIsRefusedAndNothingAdded)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into SC14 (STROM, NAZEV, TABULKA) values (1, 'Sortiment', 'S010')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::klikni(k->btnUkazStrom);
    ASSERT_TRUE(k->btnNovyUzel->isEnabled());
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(nazevUzlu(QString(300, QLatin1Char('x'))));
        pdt::klikni(k->btnNovyUzel);
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Název uzlu může mít nejvýše 40 znaků !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(k->TreeView1->topLevelItemCount(), 0);
    pdt::klikni(k->btnUlozStrom);
    EXPECT_EQ(pdt::hodnota(u("select count(*) from SC15")), u("0"));
}

// A tree of key columns built by tree number: tree 3 numbers from 3001, a
// rebuild keeps the order of unchanged nodes, a tree of 10 or more is
// refused, names are values (an apostrophe is a letter) and a key column
// must be a column of the items.
TEST(PolozkyStromy, ATreeBuiltFromTheKeyColumnsIsNumberedByItsTreeNumber)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into SC14 (STROM, NAZEV, TABULKA) values (3, 'Značky', 'S010')"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO1, INFO2) values ('A1', 'a', 'ks', 'Bosch', 'Vrtačky')"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO1, INFO2) values ('A2', 'b', 'ks', 'Bosch', 'Pily')"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO1, INFO2) values ('A3', 'c', 'ks', 'O''Neil', 'Pily')"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO1, INFO2) values ('A4', 'd', 'ks', '  ', 'Nic')")});
    const QStringList klice = stock::polozky::KlicoveUdaje(u(" Info1 , Info2 "));
    ASSERT_EQ(klice, (QStringList{u("Info1"), u("Info2")}));
    auto pocet = std::make_shared<int>(0);
    TVysledekUkonu v = proved(stock::polozky::UkonVytvorStrom(3, klice, pocet));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString() << v.zprava.toStdString();
    EXPECT_EQ(*pocet, 5);
    const QString dotaz = u("select UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI from SC15 where STROM = 3 order by UZEL");
    EXPECT_EQ(pdt::radky(dotaz), (QStringList{u("0|0|3001|Bosch|110"), u("1|3001|3002|Pily|120"), u("1|3001|3003|Vrtačky|130"),
                                               u("0|0|3004|O'Neil|140"), u("1|3004|3005|Pily|150")}));
    // The user moved "O'Neil" first; a rebuild with a new maker keeps that order.
    pdt::uloz({u("update SC15 set PORADI = 50 where NAZEVUZLU = 'O''Neil'"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO1, INFO2) values ('A5', 'e', 'ks', 'Makita', 'Pily')")});
    v = proved(stock::polozky::UkonVytvorStrom(3, klice, pocet));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(pdt::radky(u("select NAZEVUZLU, PORADI from SC15 where STROM = 3 and UROVEN = 0 order by PORADI")),
              (QStringList{u("O'Neil|50"), u("Bosch|110"), u("Makita|160")}));
    EXPECT_EQ(pdt::hodnota(u("select min(UZEL) from SC15 where STROM = 3")), u("3001"));

    // Tree 10 would number from 10001: refused, nothing written.
    v = proved(stock::polozky::UkonVytvorStrom(10, klice, pocet));
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, u("Strom číslo 10 nelze vytvořit podle nastavení !\rPodle nastavení lze vytvořit jen stromy číslo 1 až 9."));
    EXPECT_EQ(pdt::hodnota(u("select count(*) from SC15 where STROM = 10 or UZEL >= 10000")), u("0"));
    // A key column that is no column of the items: refused, the stored tree stays.
    const QStringList pred = pdt::radky(dotaz);
    v = proved(stock::polozky::UkonVytvorStrom(3, {u("Info1) or (1=1")}, pocet));
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, u("Klíčový údaj \"INFO1) OR (1=1\" není údajem položek !"));
    EXPECT_EQ(pdt::radky(dotaz), pred);

    // Turned into memberships: every item once under its path.
    v = proved(stock::polozky::UkonPrevodNaClenstvi(
        3, klice, {{{3001, 0, u("Bosch")}}, {{3001, 0, u("Bosch")}, {3002, 1, u("Pily")}}, {{3004, 0, u("O'Neil")}}}, pocet));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(pdt::radky(u("select CISLO, UZEL, UROVEN, PORADI from S053 where STROM = 3 order by CISLO, UZEL")),
              (QStringList{u("A1|3001|0|1"), u("A2|3001|0|1"), u("A2|3002|1|1"), u("A3|3004|0|1")}));
}

// Mode 3 memberships: twice to the same node stays one; a second node asks;
// a first membership in "NEZA" goes when added outside it, stays inside it.
TEST(PolozkyStromy, MembershipsOfAnItemAddedTwiceToASecondNodeAndOutOfNeza)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into SC14 (STROM, NAZEV, TABULKA) values (1, 'Sortiment', 'S010')"),
               u("insert into S010 (CISLO, NAZEV, MJ) values ('KLA', 'Kladivo', 'ks')"),
               u("insert into S010 (CISLO, NAZEV, MJ) values ('PIL', 'Pila', 'ks')")});
    for (const char* r : {"0, 0, 1, 'Nářadí', 10", "1, 1, 3, 'Kladiva', 10", "0, 0, 2, 'Spojovací', 20", "0, 0, 8, 'Neza', 30",
                          "1, 8, 9, 'Nové', 10"})
        pdt::uloz({u("insert into SC15 (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI) values (1, %1)").arg(u(r))});
    using stock::polozky::Odpoved;
    using stock::polozky::UzelStromu;
    QStringList otazky;
    Odpoved odpoved = Odpoved::Ne;
    const auto pridej = [&](const QList<UzelStromu>& cesta, const QStringList& polozky) {
        stock::polozky::PridaniKUzlu a;
        a.strom = 1;
        a.zpusob = 3;
        a.cesta = cesta;
        a.polozky = polozky;
        a.zeptej = [&](const QString& t) {
            otazky << t;
            return odpoved;
        };
        const TVysledekUkonu v = proved(stock::polozky::UkonPridejKUzlu(a));
        EXPECT_TRUE(v.hotovo()) << v.chyba.toStdString();
    };
    const QString clenstvi = u("select CISLO, UZEL, UROVEN, PORADI from S053 order by CISLO, PORADI, UZEL");
    const QList<UzelStromu> kladiva{{1, 0, u("Nářadí")}, {3, 1, u("Kladiva")}};
    pridej(kladiva, {u("KLA")});
    pridej(kladiva, {u("KLA")});
    EXPECT_EQ(pdt::radky(clenstvi), (QStringList{u("KLA|1|0|1"), u("KLA|3|1|1")}));
    EXPECT_TRUE(otazky.isEmpty());
    // a second node: asked; No keeps the first membership, the new one is the second
    pridej({{2, 0, u("Spojovací")}}, {u("KLA")});
    EXPECT_EQ(otazky, QStringList{u("Položka KLA již je zařazena v jiném uzlu !\rZrušit původní zařazení položky ?")});
    EXPECT_EQ(pdt::radky(clenstvi), (QStringList{u("KLA|1|0|1"), u("KLA|3|1|1"), u("KLA|2|0|2")}));

    // In NEZA first: added under NEZA it stays, added outside it goes without a question.
    otazky.clear();
    pridej({{8, 0, u("Neza")}}, {u("PIL")});
    pridej({{8, 0, u("Neza")}, {9, 1, u("Nové")}}, {u("PIL")});
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_EQ(pdt::radky(u("select CISLO, UZEL, PORADI from S053 where CISLO = 'PIL' order by UZEL")),
              (QStringList{u("PIL|8|1"), u("PIL|9|1")}));
    pdt::uloz({u("delete from S053 where CISLO = 'PIL'")});
    pridej({{8, 0, u("Neza")}}, {u("PIL")});
    otazky.clear();
    pridej({{2, 0, u("Spojovací")}}, {u("PIL")});
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_EQ(pdt::radky(u("select CISLO, UZEL, PORADI from S053 where CISLO = 'PIL' order by UZEL")), QStringList{u("PIL|2|1")});

    // Yes to all drops the earlier memberships of every item that follows, without asking again.
    otazky.clear();
    odpoved = Odpoved::AnoVsem;
    pridej({{1, 0, u("Nářadí")}}, {u("PIL"), u("KLA")});
    EXPECT_EQ(otazky.size(), 1);
    EXPECT_EQ(pdt::radky(u("select CISLO, UZEL from S053 order by CISLO, UZEL")), (QStringList{u("KLA|1"), u("PIL|1")}));

    // Removing from a node takes the whole membership with its ancestors.
    pridej(kladiva, {u("PIL")});
    ASSERT_TRUE(proved(stock::polozky::UkonOdeberZUzlu(1, 3, {u("PIL")})).hotovo());
    EXPECT_EQ(pdt::radky(u("select CISLO, UZEL from S053 where CISLO = 'PIL'")), QStringList{});

    // An index item of a node: its row of order number 0 for that node only, set twice still once.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(proved(stock::polozky::UkonIndexPolozky(1, 3, 1, u("PIL"))).hotovo());
    EXPECT_EQ(pdt::radky(u("select CISLO, UZEL, UROVEN, PORADI from S053 where CISLO = 'PIL'")), QStringList{u("PIL|3|1|0")});
}

} // namespace polozky_stromy_test

namespace polozky_stromy_test {

// Mode 2: the path's names go into the key columns in their column order
// (level 0 named by Info3, level 1 by Info1: Info1 takes the top name), the
// node into UzelV.
TEST(PolozkyStromy, AddingInTheKeyColumnsWayWritesThePathInColumnOrder)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into S010 (CISLO, NAZEV, MJ, INFO1, INFO3) values ('KLA', 'Kladivo', 'ks', 'x', 'y')")});
    stock::polozky::PridaniKUzlu a;
    a.strom = 2;
    a.zpusob = 2;
    a.cesta = {{2001, 0, u("Bosch")}, {2002, 1, u("Pily")}};
    a.polozky = {u("KLA"), u("NENI")};
    a.klicV = stock::polozky::KlicoveUdaje(u("Info3;Info1"));
    const TVysledekUkonu v = proved(stock::polozky::UkonPridejKUzlu(a));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(pdt::radky(u("select INFO1, INFO3, UZELV from S010 where CISLO = 'KLA'")), QStringList{u("Bosch|Pily|2002")});
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S053")), u("0"));
}

// A tree with a price code switches the item editor's prices to it while it is open; one without switches back.
TEST(PolozkyStromy, TheTreesPriceCodeGoesToTheWorkstationWhileItIsOpen)
{
    UzivatelskyProgram p;
    pdt::uloz({u("insert into SC14 (STROM, NAZEV, TABULKA, KODNAZ, KODCEN) values (1, 'Export', 'S010', 'DE', 'EUR')"),
               u("insert into SC14 (STROM, NAZEV, TABULKA) values (2, 'Domácí', 'S010')"),
               u("insert into SC15 (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI) values (1, 0, 0, 1, 'Vše', 10)")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::klikni(k->btnUkazStrom);
    ASSERT_EQ(k->ComboBoxStrom->count(), 2);
    EXPECT_EQ(TS002.KodNaz.str(), u("DE"));
    EXPECT_EQ(TS002.KodCen.str(), u("EUR"));
    // The tree with nodes is browsed, not edited.
    EXPECT_FALSE(k->btnNovyUzel->isVisible());
    k->ComboBoxStrom->setCurrentIndex(1);
    emit k->ComboBoxStrom->activated(1);
    zpracuj();
    EXPECT_EQ(k->stromID, 2);
    EXPECT_EQ(TS002.KodCen.str(), QString());
    EXPECT_EQ(TS002.KodNaz.str(), QString());
}

} // namespace polozky_stromy_test
