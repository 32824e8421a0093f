// The templates of the orders issued as a user keeps and uses them: an
// order typed in "Sklady → Vystavené objednávky" kept with "Uložit šablonu"
// under the first template number, never among the orders, the entry going
// on under its own; a new order takes the template's supplier and lines
// with "Načíst šablonu" from the template picker and is written as an
// ordinary order, the template left as it was. "Připojit dokument" of the
// list attaches a file to the current order or the marked ones.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "books/formc01.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_uzivatel_sablony_test {

using namespace cesta;

// Seeds one supplier and two stock items. Each array string holds two SQL values with the quotes
// between them, so a single %1 fills both CISLO and NAZEV: "SROUB', 'Šroub" placed inside '%1'
// becomes 'SROUB', 'Šroub'. Changing the column order of either insert breaks that pairing.
void udajeSB()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    for (const char* c : {"SROUB', 'Šroub", "MATICE', 'Matice"}) {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, CENA, MJ, TYPD) values ('%1', 'M6', 10, 'ks', '2')").arg(u(c)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, '%1', 'ks', 0, 1)").arg(u(c)));
    }
}

// Upper-cased field name of the grid's current column, which lets the typing helper check where
// the cursor landed. A grid with another kind of model gives an empty string, so the comparisons
// against it fail instead of crashing.
QString sloupecSB(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

// F2 is sent as a key press, so the order grid needs the focus first. Nothing is checked here;
// callers assert bF2 afterwards to know that the entry really opened.
void novaSB(TFormS32* k)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
}

// The line typed from its item number on; the next line opened with Down.
void radekSB(TFormS32* k, const char* cislo, const char* mnoz)
{
    QTableView* g = k->FrameSF5->DBGridA2;
    // Puts the cursor on the item number of the current row, whatever column it was left in by the
    // previous line.
    if (auto* m = qobject_cast<MemTableModel*>(g->model()))
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->fieldName(c).toUpper() == QLatin1String("CISLO")) g->setCurrentIndex(m->index(g->currentIndex().row(), c));
    if (sloupecSB(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    // A failed ASSERT leaves only this helper, not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(sloupecSB(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    // Return on the item number has to land directly on the quantity; otherwise the digits typed
    // next would go into another column.
    ASSERT_EQ(sloupecSB(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    // Goes into whichever column Return reaches after the quantity. That column is not checked,
    // and the queries below do not read this value.
    UzivatelskyProgram::pis(u("12"));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
}

// Item numbers in the order the grid shows them, not the order they were typed. Rows with a blank
// number are skipped, so a line opened with Down but never filled in does not count.
QStringList radkyMrizkySB(TFormS32* k)
{
    QStringList v;
    const MemTable& t = k->pamet.S244;
    for (int r = 0; r < t.shownRowCount(); ++r) {
        const QString c = t.shownValueAt(r, t.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed();
        if (!c.isEmpty()) v << c;
    }
    return v;
}

// "Uložit šablonu" with `nazev` typed into its box.
void ulozSB(TFormS32* k, const QString& nazev)
{
    // The script must exist before the click, because the name box is answered while the click is
    // still being handled. It lives until the end of the function, past the zpracuj() call.
    testsupport::ModalniSkript s;
    s.pak([nazev](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Zápis šablony objednávky"));
        EXPECT_EQ(d->labelText(), u("Název šablony:"));
        d->setTextValue(nazev);
        d->accept();
    });
    ASSERT_TRUE(k->FrameSF5->btnB22->isVisible());
    klikni(k->FrameSF5->btnB22);
    zpracuj();
}

TEST(UzivatelSablonyV, ATemplateIsKeptAndANewOrderTakesItsSupplierAndLines)
{
    UzivatelskyProgram p;
    udajeSB();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    novaSB(k);
    ASSERT_TRUE(k->bF2);
    {
        // Leaving the supplier field with Tab may raise windows; each is answered with Return on
        // its focused widget, or on the window itself when nothing has the focus. The block ends
        // the script before the lines are typed.
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    klikni(k->FrameSF5->DBGridA2->viewport());
    ASSERT_NO_FATAL_FAILURE(radekSB(k, "SROUB", "3"));
    ASSERT_NO_FATAL_FAILURE(radekSB(k, "MATICE", "5"));
    // Drops messages collected during typing, so that the list compared below holds only what the
    // save reported.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(ulozSB(k, u("Spojovací materiál")));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Šablona byla zapsána !")});
    // A template shares table S043 with the orders. It is told apart by its number, by its name
    // kept in STAV and by the fixed DATVYRIZ of 1 January 2000.
    EXPECT_EQ(radky(u("select EVIDCIS, NAZEVDO, STAV, DATVYRIZ from S043")),
              QStringList{u("9990000001|Delta s.r.o.|Spojovací materiál|01.01.2000")});
    EXPECT_EQ(radky(u("select RADEK, CISLO, cast(MNOZOBJ as integer) from S044 where EVIDCIS = 9990000001 order by RADEK")),
              (QStringList{u("1|SROUB|3"), u("2|MATICE|5")}));
    EXPECT_EQ(radky(u("select count(*) from S074")), QStringList{u("0")});
    // the entry goes on as the new order it was
    EXPECT_TRUE(k->bF2);
    // The number given to the template must not stay in the entry, which has no number of its own
    // yet.
    EXPECT_TRUE(k->pamet.S243.FieldByName(QStringLiteral("EVIDCIS")).isNull());
    // the next template takes the next number
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(ulozSB(k, u("Druhá")));
    EXPECT_EQ(radky(u("select EVIDCIS from S043 order by EVIDCIS")), (QStringList{u("9990000001"), u("9990000002")}));
    // Answers Yes to whatever cancelling the unsaved entry asks.
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZrusit);
    zpracuj();
    ASSERT_FALSE(k->bF2);
    // The template is in S043 at this point, yet the book's own data set must not find it.
    EXPECT_FALSE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {u("9990000001")}));

    // A new order without a supplier: the picker offers the templates.
    novaSB(k);
    ASSERT_TRUE(k->bF2);
    // Remembered before the template is loaded, to show later that loading leaves the new order's
    // own date alone.
    const QString datum = k->pamet.S243.TextPole(QStringLiteral("DATUM"));
    {
        testsupport::ModalniSkript s;
        // Return takes the row the picker stands on. Both templates were kept from the same entry
        // with nothing typed in between, so the checks that follow do not depend on which one is
        // current.
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01) << w->metaObject()->className();
            c01->DBGridC->setFocus();
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        klikni(k->FrameSF5->btnB21);
        zpracuj();
    }
    MemTable& h = k->pamet.S243;
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));
    EXPECT_TRUE(h.FieldByName(QStringLiteral("EVIDCIS")).isNull());
    // The date that marks a template must not be carried into the order.
    EXPECT_TRUE(h.FieldByName(QStringLiteral("DATVYRIZ")).isNull());
    EXPECT_EQ(h.TextPole(QStringLiteral("DATUM")), datum);
    EXPECT_EQ(k->FrameSF5->DBEditA02->text().trimmed(), u("Delta s.r.o."));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        klikni(k->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    // The bound leaves out the templates, since 9990000001 is not below 9990000000. The coalesce
    // makes a null STAV read as empty, giving "Delta s.r.o.||1|SROUB|3"; a template name carried
    // over would show between the bars.
    EXPECT_EQ(radky(u("select A.NAZEVDO, coalesce(A.STAV, ''), B.RADEK, B.CISLO, cast(B.MNOZOBJ as integer) from S044 B"
                      " join S043 A on A.EVIDCIS = B.EVIDCIS where A.EVIDCIS < 9990000000 order by B.RADEK")),
              (QStringList{u("Delta s.r.o.||1|SROUB|3"), u("Delta s.r.o.||2|MATICE|5")}));
    EXPECT_EQ(radky(u("select count(*) from S044 where EVIDCIS = 9990000001")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select count(*) from S043 where EVIDCIS = 9990000001 and DATVYRIZ = '2000-01-01'")), QStringList{u("1")});
}

// "Připojit dokument" of the action menu (Ctrl+F8): a file attached to the
// current order, then to the two marked ones; the links, the stored
// document and each order's history.
TEST(UzivatelSablonyV, ADocumentIsAttachedToTheOrderAndToTheMarkedOnes)
{
    UzivatelskyProgram p;
    for (const char* c : {"20260021", "20260022", "20260023"})
        proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (%1, 1, '2026-03-02', 'Delta s.r.o.')").arg(QLatin1String(c)));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u("nabidka.pdf"));
    {
        // The block closes the file, so its content is on disk before the program reads it.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 nabidka");
    }
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    // Looks the action up while the menu is open, closes the menu, and only then triggers the
    // action. The two script steps run in order: the file choice first, then the description.
    const auto pripoj = [&](const QString& popis) {
        klikni(k->DBGrid1->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = k->MenuF8->findChild<QAction*>(u("mnuF8A15"));
        k->MenuF8->close();
        zpracuj();
        ASSERT_TRUE(a && a->isEnabled());
        testsupport::ModalniSkript s;
        s.pak(testsupport::vyberSoubor(soubor));
        s.pak([popis](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->setTextValue(popis);
            d->accept();
        });
        a->trigger();
        zpracuj();
    };
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {u("20260021")}));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    ASSERT_NO_FATAL_FAILURE(pripoj(u("Nabídka dodavatele")));
    EXPECT_EQ(radky(u("select L.EVIDCIS, D.NAZEVDOK, D.POPISDOK from S038 L join H017 D on D.ID = L.DOKID")),
              QStringList{u("20260021|nabidka.pdf|Nabídka dodavatele")}) << zpravy(p).toStdString();
    // With orders marked, the link goes to those two; the query by "Ceník" would also show
    // 20260021 if it had received one.
    k->f5key = QStringList{u("20260022"), u("20260023")};
    ASSERT_NO_FATAL_FAILURE(pripoj(u("Ceník")));
    EXPECT_EQ(radky(u("select L.EVIDCIS from S038 L join H017 D on D.ID = L.DOKID where D.POPISDOK = 'Ceník' order by 1")),
              (QStringList{u("20260022"), u("20260023")})) << zpravy(p).toStdString();
    // Counts distinct orders, so it proves that all three have a history row, not how many rows
    // each has.
    EXPECT_EQ(radky(u("select count(distinct EVIDCIS) from S074")), QStringList{u("3")});
}

// The line grid's pop-up in the entry: a cell copied, the lines sorted by
// a click on the item number's title, that order fixed: numbered, kept, and
// a further title click no longer reorders them.
TEST(UzivatelSablonyV, TheLinesSortedByTitleAreFixedInThatOrder)
{
    UzivatelskyProgram p;
    udajeSB();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    novaSB(k);
    ASSERT_TRUE(k->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    QTableView* g = k->FrameSF5->DBGridA2;
    klikni(g->viewport());
    ASSERT_NO_FATAL_FAILURE(radekSB(k, "SROUB", "3"));
    ASSERT_NO_FATAL_FAILURE(radekSB(k, "MATICE", "5"));
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    int cislo = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->fieldName(c).toUpper() == QLatin1String("CISLO")) cislo = c;
    ASSERT_GE(cislo, 0);
    QMenu* menu = g->findChild<QMenu*>(u("PopupMenuS244"));
    ASSERT_TRUE(menu);
    // Asks for the pop-up at the centre of the item number cell in the given row, then triggers
    // the named action after the menu is closed. The column index found above must be valid for
    // this.
    const auto prikaz = [&](const char* jmeno, int radek) {
        const QPoint bod = g->visualRect(m->index(radek, cislo)).center();
        emit g->customContextMenuRequested(bod);
        zpracuj();
        QAction* a = menu->findChild<QAction*>(QLatin1String(jmeno));
        menu->close();
        zpracuj();
        ASSERT_TRUE(a && a->isEnabled()) << jmeno;
        a->trigger();
        zpracuj();
    };
    ASSERT_NO_FATAL_FAILURE(prikaz("mnuS244_Kopirovat", 0));
    // Row 0 is still SROUB here, because the lines stand in typing order until the title is
    // clicked.
    EXPECT_EQ(QApplication::clipboard()->text(), u("SROUB"));
    g->horizontalHeader()->sectionClicked(cislo);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(prikaz("mnuS244_Fixovat", 0));
    EXPECT_FALSE(k->FrameSF5->tridPol);
    // a title click no longer reorders them
    g->horizontalHeader()->sectionClicked(cislo);
    zpracuj();
    EXPECT_EQ(radkyMrizkySB(k), (QStringList{u("MATICE"), u("SROUB")}));
    MemTable& r = k->pamet.S244;
    QStringList poradi;
    // Walks the table itself rather than the shown rows, so the new numbers are checked as stored:
    // MATICE was typed second but now carries 1.
    for (r.First(); !r.Eof(); r.Next())
        poradi << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.TextPole(QStringLiteral("POR2")).trimmed();
    EXPECT_EQ(poradi, (QStringList{u("MATICE|1"), u("SROUB|2")}));
    // The fixed order rests on the table's index over POR2, the column just numbered.
    EXPECT_EQ(r.indexFieldNames(), u("POR2"));
}

} // namespace objednavkyv_uzivatel_sablony_test
