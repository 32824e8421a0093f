// The bill-of-materials book "Výroba → Kusovník" as a user works it on a fresh
// installation: the items typed into "Sklady → Položky", a bill typed after
// F9 and written, lines marked and deleted, a quantity changed, a line added,
// the change log read back; bad input said and nothing written; a group
// copied into another item's bill; a component replaced in three marked
// bills; an item that other rows name kept on deletion; the costing page.
#include <gtest/gtest.h>
#include "shared/context/globaly.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "production/formv12.h"
#include "production/formv11.h"
#include "production/formv13.h"
#include "production/formvd2.h"
#include "production/formvd3.h"
#include "production/formvd4.h"
#include "production/ukoncenivyroby.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputDialog>
#include <QRadioButton>
#include "stock/nastaveni/dialogs01.h"
#include "stock/polozky/forms02.h"
#include "stock/karty/forms04.h"
#include "stock/polozky/formsdk.h"
#include "shared/dialogs/formhdi.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "stock/pohyb/forms21.h"
#include "stock/uzaverka/forms61.h"
#include "uzivatel/radkypohybu.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"
#include "production/uzivatel_kusovnik.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace kusovnikyprikazy;

// A bill typed and written; three lines marked and "Smazat", a quantity 1 → 2 and a new line
// written: V023 holds the lines of the memory table, V073 a text for each change. An empty
// bill deletes every line and writes no text.
TEST(UzivatelKusovnik, TheLinesAreTypedMarkedDeletedChangedAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M1", "10"}, {"M2", "10"}, {"M3", "10"}, {"M4", "10"}, {"M5", "10"}, {"M6", "10"}, {"VYR", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "VYR");
    f9K(k);
    ASSERT_EQ(k->GridRadky->rowCount(), 1);
    napisRadkyK(k, {{"M1", "1", ""}, {"M2", "1", ""}, {"M3", "1", ""}, {"M4", "1", ""}, {"M5", "1", ""}});
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), u("M1|1|/M2|1|/M3|1|/M4|1|/M5|1|"));
    EXPECT_EQ(radky(u("select count(*) from V073 where CISLO = 'VYR' and TEXT starting 'nová položka: '")), QStringList{"5"});
    proved(u("delete from V073"));

    // browsing: three lines marked with Space, "Smazat" starts the correction and takes them out
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    ASSERT_EQ(k->GridRadky->rowCount(), 5);
    k->GridRadky->setFocus();
    k->GridRadky->setCurrentCell(2, kCislo);
    for (int i = 0; i < 3; ++i) QTest::keyClick(k->GridRadky, Qt::Key_Space);
    zpracuj();
    EXPECT_EQ(k->Oznacene().size(), 3);
    EXPECT_TRUE(k->btnSmazat->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnSmazat);
    EXPECT_TRUE(p.odpovedi().saw(u("Položka: VYR - VYR \rOpravdu smazat označené položky kusovníku ?"))) << zpravy(p).toStdString();
    ASSERT_TRUE(k->bF9);
    ASSERT_EQ(k->GridRadky->rowCount(), 3);   // M1, M2 and the empty line
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("2"));
    napisRadkyK(k, {{"M6", "1", ""}});
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), u("M1|2|/M2|1|/M6|1|"));
    // the bill printed (TKUSOV13) reads back its lines
    const QString tisk = tiskniK(p, k, "TKUSOV13");
    for (const char* t : {"Kusovník položky", "VYR", "M1", "M2", "M6"}) EXPECT_TRUE(tisk.contains(u(t))) << t << "\n" << tisk.toStdString();
    EXPECT_FALSE(tisk.contains(u("M3"))) << tisk.toStdString();
    QStringList texty = radky(u("select TEXT from V073 where CISLO = 'VYR'"));
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("Zrušena položka: M3 množství: 1 ks"), u("Zrušena položka: M4 množství: 1 ks"),
                                  u("Zrušena položka: M5 množství: 1 ks"), u("nová položka: M6 množství: 1 ks"),
                                  u("změna množství položky M1: 1 -> 2")}));
    EXPECT_EQ(radky(u("select distinct CU from V073")).size(), 1);

    // bad input: letters and an absurd quantity, a group "J", the item itself as its component
    f9K(k);
    p.odpovedi().clear();
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("abc"));
    EXPECT_TRUE(p.odpovedi().saw(u("„abc“ není množství !"))) << zpravy(p).toStdString();
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("10000000000000"));
    EXPECT_TRUE(p.odpovedi().saw(u("„10000000000000“ není množství !"))) << zpravy(p).toStdString();
    cesta::bunkaTabulky(k->GridRadky, 0, kSkup, u("J"));
    EXPECT_TRUE(p.odpovedi().saw(u("Skupina „J“ není povolena (1, 3, 9, A–I, K) !"))) << zpravy(p).toStdString();
    cesta::bunkaTabulky(k->GridRadky, k->GridRadky->rowCount() - 1, kCislo, u("VYR"));
    EXPECT_TRUE(p.odpovedi().saw(u("Položka VYR nemůže být součástí vlastního kusovníku !"))) << zpravy(p).toStdString();
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), u("M1|2|/M2|1|/M6|1|"));
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"5"});

    // "Smazat" without marks empties the bill: every line goes, no text is written
    f9K(k);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnSmazat);
    EXPECT_TRUE(p.odpovedi().saw(u("Položka: VYR - VYR \rOpravdu smazat všechny položky kusovníku ?"))) << zpravy(p).toStdString();
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), QString());
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"5"});
}

// Group "B" copied from one item and pasted into another's bill with overwrite: only the
// target's "B" lines go. Then "Záměny položek" over three marked parents, one lacking the old
// line: two deleted, three inserted, five texts; "Ponechat původní" changes nothing. An item that
// other bills name is kept on deletion, a free one goes.
TEST(UzivatelKusovnik, AGroupIsCopiedAComponentReplacedAndItemsDeleted)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M1", "10"}, {"M2", "10"}, {"M3", "10"}, {"M4", "10"}, {"M5", "10"}, {"NOVY", "10"}, {"P1", "0"}, {"P2", "0"},
                {"P3", "0"}, {"VOLNA", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "P1");
    f9K(k);
    napisRadkyK(k, {{"M1", "1", "A"}, {"M2", "2", "B"}, {"M3", "3", "B"}});
    zapsatK(p, k);
    naPolozkuK(k, "P2");
    f9K(k);
    napisRadkyK(k, {{"M4", "1", "B"}, {"M5", "1", "A"}});
    zapsatK(p, k);
    ASSERT_EQ(bomK("P2"), u("M4|1|B/M5|1|A"));

    naPolozkuK(k, "P1");
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    napis(k->EditSkupina, u("b"));
    klikni(k->btnKopirovat);
    EXPECT_EQ(k->LabelPocetKopii->text(), "2");
    EXPECT_TRUE(k->LabelKopie->text().startsWith(u("P1")));
    naPolozkuK(k, "P2");
    f9K(k);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVlozit);
    EXPECT_TRUE(p.odpovedi().saw(u("Přepsat skupinu položek \"B\" kusovníku ?"))) << zpravy(p).toStdString();
    zapsatK(p, k);
    EXPECT_EQ(bomK("P2"), u("M2|2|B/M3|3|B/M5|1|A"));
    EXPECT_EQ(bomK("P1"), u("M1|1|A/M2|2|B/M3|3|B"));
    QStringList texty = radky(u("select TEXT from V073 where CISLO = 'P2' and not TEXT starting 'nová položka: M4'"
                                " and not TEXT starting 'nová položka: M5'"));
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("Zrušena položka: M4 množství: 1 ks"), u("nová položka: M2 množství: 2 ks"),
                                  u("nová položka: M3 množství: 3 ks")}));

    // P3 has no M2; P1, P2, P3 marked on the list
    naPolozkuK(k, "P3");
    f9K(k);
    napisRadkyK(k, {{"M1", "1", ""}});
    zapsatK(p, k);
    proved(u("delete from V073"));
    for (const char* c : {"P1", "P2", "P3"}) {
        naPolozkuK(k, c);
        k->DBGrid1->setFocus();
        QTest::keyClick(k->DBGrid1, Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 3);
    naPolozkuK(k, "P1");
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    k->GridRadky->setCurrentCell(1, kCislo);   // M2 of group B
    // "Ponechat původní" changes nothing
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->Cislo1->text(), "M2");
            klikni(d->btnPonechat);
        });
        klikni(k->btnZameny);
    }
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"0"});
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->btnZamenit->isEnabled());
            napis(d->Cislo2, u("NOVY"));
            EXPECT_EQ(d->Skup2->text(), "B");
            napis(d->Mnoz2, u("4"));
            ASSERT_TRUE(d->btnZamenit->isEnabled());
            klikni(d->btnZamenit);
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnZameny);
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete provést záměnu položek kusovníku ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena záměnu položek kusovníku !"))) << zpravy(p).toStdString();
    EXPECT_EQ(bomK("P1"), u("M1|1|A/M3|3|B/NOVY|4|B"));
    EXPECT_EQ(bomK("P2"), u("M3|3|B/M5|1|A/NOVY|4|B"));
    EXPECT_EQ(bomK("P3"), u("M1|1|/NOVY|4|B"));
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"5"});

    // deleting: M1 is named by the bills and stays, VOLNA goes with its card
    for (const char* c : {"P1", "P2", "P3"}) {   // the marks off
        naPolozkuK(k, c);
        QTest::keyClick(k->DBGrid1, Qt::Key_Space);
        zpracuj();
    }
    ASSERT_TRUE(k->f5key.isEmpty());
    naPolozkuK(k, "M1");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chete vymazat položku M1 z kusovníku ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Některé položky (1) se nepodařilo z kusovníku vymazat !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = 'M1'")), QStringList{"1"});
    naPolozkuK(k, "VOLNA");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Byly vymazány položky (1) kusovníku !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = 'VOLNA'")), QStringList{"0"});
}

// The page "Kalkulace položky" costs the current item by the template's formula 1: a material
// line of 2 × 50,00 gives 100,00, its 10 % overhead 10,00, the own costs 110,00, the 20 % profit
// 22,00 and the price 132,00.
TEST(UzivatelKusovnik, TheCostingPageCostsTheCurrentItem)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"MAT", "50"}, {"VYR", "0", "1"}});
    ASSERT_EQ(radky(u("select CISKV from S010 where CISLO = 'VYR'")), QStringList{"1"});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "VYR");
    f9K(k);
    napisRadkyK(k, {{"MAT", "2", ""}});
    zapsatK(p, k);
    naPolozkuK(k, "VYR");
    k->PageControl1->setCurrentWidget(k->TabKalkulace);
    zpracuj();
    EXPECT_EQ(k->EditKalkCislo->text(), "VYR");
    EXPECT_EQ(k->EditKalkCisKV->text(), "1");
    EXPECT_EQ(k->LabelKalkPopisKV->text(), u("Základní kalkulace"));
    klikni(k->btnKalkulacePol);
    QStringList r;
    for (int i = 0; i < k->GridKalkulace->rowCount(); ++i)
        if (k->GridKalkulace->item(i, 2)->text() != u("0,00"))
            r << k->GridKalkulace->item(i, 0)->text() + ' ' + k->GridKalkulace->item(i, 2)->text();
    EXPECT_EQ(r, (QStringList{"1 100,00", "10 10,00", "80 100,00", "81 10,00", "88 10,00", "89 110,00", "90 22,00", "99 132,00"}))
        << zpravy(p).toStdString();
    // the costing printed (TKUSOV41, which the costing page preselects) reads back its figures
    {
        QTemporaryDir vystup;
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            ASSERT_GE(testsupport::radekSestavy(d, u("TKUSOV41")), 1);
            EXPECT_EQ(d->ListBox1->currentRow(), testsupport::radekSestavy(d, u("TKUSOV41")));
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        zpracuj();
        const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf).simplified();
        for (const char* t : {"Kalkulace položky", "VYR", "Základní kalkulace", "100,00", "10,00", "110,00", "132,00", "Prodejní cena"})
            EXPECT_TRUE(text.contains(u(t))) << t << "\n" << text.toStdString();
    }
    // the detail page keeps the book's first report
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    {
        ModalniSkript s;
        int vybrana = -1;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            vybrana = d->ListBox1->currentRow();
            d->reject();
        });
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        zpracuj();
        EXPECT_EQ(vybrana, 0);
    }
    k->PageControl1->setCurrentWidget(k->TabKalkulace);
    zpracuj();
    // a quantity of letters is said, nothing computed
    p.odpovedi().clear();
    napis(k->EditKalkMnoz, u("abc"));
    klikni(k->btnKalkulacePol);
    EXPECT_TRUE(p.odpovedi().saw(u("„abc“ není množství !"))) << zpravy(p).toStdString();
}

// A line edited twice with another line reached in between gives two texts, each against the
// quantity the line had when its edit began; two changes in one edit give one text. "?" shows the
// copy buffer in the information window ("Zásobník je prázdný" before a copy), "Kusovník pol."
// the list item's bill exploded through its levels; the item, card and state buttons open the
// stock windows of the current line's component, "Opravit položku" the list item's item dialog.
TEST(UzivatelKusovnik, EachPostOfALineIsToldAndTheItemButtonsOpenTheStockWindows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // SEMI a produced semi-product (its item type 2), exploded further
    polozkyK(p, {{"M1", "10"}, {"M2", "10"}, {"SEMI", "0", "", "2", "2"}, {"VYR", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "SEMI");
    f9K(k);
    napisRadkyK(k, {{"M2", "4", ""}});
    zapsatK(p, k);
    naPolozkuK(k, "VYR");
    f9K(k);
    napisRadkyK(k, {{"M1", "1", ""}, {"SEMI", "2", ""}});
    zapsatK(p, k);
    proved(u("delete from V073"));

    f9K(k);
    ASSERT_GE(k->GridRadky->rowCount(), 2);
    ASSERT_EQ(k->GridRadky->item(0, kCislo)->text(), u("M1"));
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("2"));
    cesta::bunkaTabulky(k->GridRadky, 1, kMnoz, u("3"));   // SEMI 2 -> 3, twice in one edit: one text
    cesta::bunkaTabulky(k->GridRadky, 1, kMnoz, u("5"));
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("7"));   // M1 again: told against 2
    zapsatK(p, k);
    QStringList texty = radky(u("select TEXT from V073 where CISLO = 'VYR'"));
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("změna množství položky M1: 1 -> 2"), u("změna množství položky M1: 2 -> 7"),
                                  u("změna množství položky SEMI: 2 -> 5")}));
    EXPECT_EQ(bomK("VYR"), u("M1|7|/SEMI|5|"));

    // "?" before any copy, then the buffer of VYR's lines
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    p.odpovedi().clear();
    klikni(k->btnZasobnik);
    EXPECT_TRUE(p.odpovedi().saw(u("Zásobník je prázdný"))) << zpravy(p).toStdString();
    klikni(k->btnKopirovat);
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Seznam položek v zásobníku (kopie)"));
            QAbstractItemModel* m = d->DBGrid1->model();
            ASSERT_EQ(m->rowCount(), 2);
            QStringList cisla;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == u("Číslo"))
                    for (int r = 0; r < m->rowCount(); ++r) cisla << m->index(r, c).data().toString().trimmed();
            EXPECT_EQ(cisla, (QStringList{u("M1"), u("SEMI")}));
            klikni(d->btnKonec);
        });
        klikni(k->btnZasobnik);
    }

    // "Kusovník pol." on the list: VYR exploded, SEMI giving its M2 (5 × 4)
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    naPolozkuK(k, "VYR");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Kusovník položky VYR VYR  - 1 ks"));
            QAbstractItemModel* m = d->DBGrid1->model();
            QStringList radkyInfo;
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList bunky;
                for (int c = 0; c < m->columnCount(); ++c) bunky << m->index(r, c).data().toString().trimmed();
                radkyInfo << bunky.join('|');
            }
            radkyInfo.sort();
            EXPECT_EQ(radkyInfo.size(), 2) << radkyInfo.join(" / ").toStdString();
            EXPECT_TRUE(radkyInfo.join('/').contains(u("M1"))) << radkyInfo.join(" / ").toStdString();
            EXPECT_TRUE(radkyInfo.join('/').contains(u("M2"))) << radkyInfo.join(" / ").toStdString();
            EXPECT_TRUE(radkyInfo.join('/').contains(u("20"))) << radkyInfo.join(" / ").toStdString();
            klikni(d->btnKonec);
        });
        klikni(k->btnKusovnikPol);
    }

    // on the list with the item's lines shown under it: the line's component
    {
        ASSERT_TRUE(k->TabControlH1);
        int tab = -1;
        for (int i = 0; i < k->TabControlH1->count(); ++i)
            if (k->TabControlH1->tabText(i).remove(QLatin1Char('&')) == u("Kusovník položky")) tab = i;
        ASSERT_GT(tab, 0);
        k->TabControlH1->setCurrentIndex(tab);
        zpracuj();
        naPolozkuK(k, "VYR");
        // the lines under the list follow the list's row after a short pause, as a user sees them
        ASSERT_TRUE(k->DBGrid2 && k->pFIBDataSet2);
        for (int i = 0; i < 20 && k->pFIBDataSet2->RecordCount() != 2; ++i) QTest::qWait(50);
        ASSERT_EQ(k->pFIBDataSet2->RecordCount(), 2);
        QAbstractItemModel* m = k->DBGrid2->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            k->DBGrid2->setCurrentIndex(m->index(r, 0));
            zpracuj();
            if (k->pFIBDataSet2->FieldText(QStringLiteral("POLNIZ")).trimmed() == u("SEMI")) break;
        }
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("SEMI"));
            d->reject();
        });
        // "Vybrat podle podřízené položky" offers that component: the items whose bills have it are marked
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->textValue(), u("SEMI"));
            d->accept();
        });
        klikni(k->btnSF9);
        k->mnuPodlePodrizene->trigger();
        zpracuj();
        EXPECT_EQ(k->f5key, QStringList{u("VYR")});
        k->TabControlH1->setCurrentIndex(0);
        zpracuj();
    }

    // the item buttons on the detail page: the current line's component
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    k->GridRadky->setFocus();
    k->GridRadky->setCurrentCell(1, kCislo);
    zpracuj();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("SEMI"));
            d->reject();
        });
        klikni(k->btnSF9);
    }
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TFormS04*>(w)) << w->metaObject()->className();
            qobject_cast<QDialog*>(w)->reject();
        });
        klikni(k->btnSF8);
    }
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TFormSDK*>(w)) << w->metaObject()->className();
            qobject_cast<QDialog*>(w)->reject();
        });
        klikni(k->btnStavPolozky);
    }
    // "Opravit položku": the list item's dialog, a name changed and written, the header shows it
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("VYR"));
            napis(d->FrameSF1->pole(QStringLiteral("NAZEV")), u("Vyrobek"), Qt::Key_Tab);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) d->reject();
        });
        klikni(k->btnOpravPol);
    }
    EXPECT_EQ(radky(u("select NAZEV from S010 where CISLO = 'VYR'")), QStringList{u("Vyrobek")}) << zpravy(p).toStdString();
    EXPECT_EQ(k->LabelNazev->text(), u("Vyrobek"));

    // "Nová (F2)" belongs to the list and the detail page
    k->PageControl1->setCurrentWidget(k->TabKalkulace);
    zpracuj();
    EXPECT_FALSE(k->btnNova->isEnabled());
    // on the list: a new item typed into the item dialog, the list stands on it
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    EXPECT_TRUE(k->btnNova->isEnabled());
    zpracuj();
    k->DBGrid1->setFocus();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", "NOVA"}, {"NAZEV", "Nova"}, {"MJ", "ks"}, {"TYPD", "2"},
                                             {"TYPDPH", "210"}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                napis(e, u(text), Qt::Key_Tab);
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select NAZEV from S010 where CISLO = 'NOVA'")), QStringList{u("Nova")}) << zpravy(p).toStdString();
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed(), u("NOVA"));

    // Enter moves on: a component found goes past its unit to the quantity, the last column to the next line
    f9K(k);
    ASSERT_EQ(k->GridRadky->rowCount(), 1);
    cesta::bunkaTabulky(k->GridRadky, 0, kCislo, u("M1"));
    EXPECT_EQ(k->GridRadky->currentRow(), 0);
    EXPECT_EQ(k->GridRadky->currentColumn(), int(kMnoz));
    cesta::bunkaTabulky(k->GridRadky, 0, kSkup, u("a"));
    EXPECT_EQ(k->GridRadky->currentRow(), 1);
    // a fresh workstation searches items by their name: the new line begins in the name column
    EXPECT_EQ(k->GridRadky->currentColumn(), int(kNazev));
    EXPECT_EQ(k->TextyZapisu(), QStringList{u("nová položka: M1 množství: 1 ks")});
    // the name typed there finds the item
    cesta::bunkaTabulky(k->GridRadky, 1, kNazev, u("M2"));
    EXPECT_EQ(k->GridRadky->item(1, kCislo)->text(), u("M2"));
    zapsatK(p, k);
    EXPECT_EQ(bomK("NOVA"), u("M1|1|A/M2|1|"));

    // the workstation set to search by description, then by number: the new line follows it
    for (const auto& [hledej, sloupec] : {std::pair{"2", int(kPopis)}, {"0", int(kCislo)}}) {
        SCOPED_TRACE(hledej);
        hledejPolK(p, hledej);
        naPolozkuK(k, "NOVA");
        f9K(k);
        ASSERT_EQ(k->GridRadky->rowCount(), 3);
        cesta::bunkaTabulky(k->GridRadky, 1, kSkup, u("b"));
        EXPECT_EQ(k->GridRadky->currentRow(), 2);
        EXPECT_EQ(k->GridRadky->currentColumn(), sloupec);
        klikni(k->btnZrusit);
    }
}
