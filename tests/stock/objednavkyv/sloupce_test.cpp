// The line grid of the order entry as a user sees it: where the firm orders
// by the replenishment proposal the unit's column shows the line's supplier
// under "Dodavatel"; the quantity is bold blue; the partial order's framework
// quantities show only when "Druh objednávky" is "Dílčí".
#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QFont>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace objednavkyv_sloupce_test {

using namespace cesta;

// The line goes straight into the form's memory table, and the result is read back through the
// model and the grid. This covers how a line is displayed, not how it is typed in.
TEST(SloupceRadkuV, TheLineGridShowsTheSupplierAndTheColumnsOfTheOrdersKind)
{
    UzivatelskyProgram p;
    // The option is global, so a local object switches it on before the book is opened. Its
    // destructor switches it off again even when a failed ASSERT leaves the test early.
    struct Volba {
        Volba() { Volby.NavrhZasob = true; }
        ~Volba() { Volby.NavrhZasob = false; }
    } volba;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    // F2 is sent without naming a widget, so the focus set here decides who receives it. The lines
    // below count on the entry mode that bF2 reports.
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    MemTable& l = k->pamet.S244;
    l.Append();
    l.FieldByName(QStringLiteral("CISLO")).setAsString(u("KOLO"));
    // With the unit filled in as well, row 0 of the MJ column would read "ks" if the column still
    // showed its own field.
    l.FieldByName(QStringLiteral("MJ")).setAsString(u("ks"));
    l.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(u("Delta s.r.o."));
    l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(3));
    l.Post();
    zpracuj();
    MemTableModel* m = k->FrameSF5->DataSourceA2;
    QTableView* g = k->FrameSF5->DBGridA2;
    // The column keeps the field name MJ and changes just its heading and text, so it is looked up
    // by the field and not by "Dodavatel".
    const int mj = m->columnOf(u("MJ"));
    const int mnoz = m->columnOf(u("MNOZ"));
    ASSERT_GE(mj, 0);
    ASSERT_GE(mnoz, 0);
    EXPECT_EQ(m->headerData(mj, Qt::Horizontal).toString(), u("Dodavatel"));
    EXPECT_EQ(m->data(m->index(0, mj)).toString(), u("Delta s.r.o."));
    EXPECT_TRUE(m->data(m->index(0, mnoz), Qt::FontRole).value<QFont>().bold());
    const int obj = m->columnOf(u("MNOZOBJ"));
    // A grid without this column skips the block instead of failing.
    if (obj >= 0) {
        EXPECT_TRUE(g->isColumnHidden(obj));
        // Index 2 must show the column and index 0 hide it again. No events are processed in
        // between, so the grid has to follow the combo box at once.
        k->ComboBoxDruhObj->setCurrentIndex(2);
        EXPECT_FALSE(g->isColumnHidden(obj));
        k->ComboBoxDruhObj->setCurrentIndex(0);
        EXPECT_TRUE(g->isColumnHidden(obj));
    }
    const int carkod = m->columnOf(u("CARKOD"));
    if (carkod >= 0) EXPECT_TRUE(g->isColumnHidden(carkod));
}

// "Oprava dodav.cen" of the supplier-choice mode: the suppliers' data of the
// current line's item in their dialog.
TEST(SloupceRadkuV, TheSuppliersDataOfTheLinesItemAreCorrectedFromTheEntry)
{
    UzivatelskyProgram p;
    struct Volba {
        Volba() { Volby.NavrhZasob = true; }
        ~Volba() { Volby.NavrhZasob = false; }
    } volba;
    // The item is stored before the book opens, under the same number the line will carry.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('KOLO', 'Kolo', 'horské', 'ks', '2')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    MemTable& l = k->pamet.S244;
    l.Append();
    l.FieldByName(QStringLiteral("CISLO")).setAsString(u("KOLO"));
    l.FieldByName(QStringLiteral("NAZEV")).setAsString(u("Kolo"));
    l.Post();
    // The same button is checked through the whole test: disabled in line entry, enabled once
    // btnB2 has switched to the supplier choice.
    QPushButton* oprava = k->FrameSF5->btnB3;
    ASSERT_TRUE(oprava);
    EXPECT_EQ(oprava->text(), u("Oprava dodav.cen"));
    EXPECT_FALSE(oprava->isEnabled());
    klikni(k->FrameSF5->btnB2);
    zpracuj();
    // A disabled Qt button ignores clicks, so going on without this check would leave the dialog
    // step below waiting for nothing.
    ASSERT_TRUE(oprava->isEnabled());
    // Stays empty when no dialog opens, and then the title check fails.
    QString titulek;
    {
        // The script has to be ready before the click, because a modal dialog holds up the click
        // until it is closed. Escape closes it after the title has been noted.
        ModalniSkript s;
        s.pak([&titulek](QWidget* w) {
            titulek = w->windowTitle();
            UzivatelskyProgram::klavesa(Qt::Key_Escape);
        });
        klikni(oprava);
        zpracuj();
    }
    EXPECT_TRUE(titulek.startsWith(u("Opravy dodavatelských údajů - položka: KOLO"))) << titulek.toStdString();
    // the next entry starts in the line entry again
    klikni(k->btnZrusit);
    zpracuj();
    // The entry must really have ended here, otherwise the next F2 would not show how a fresh
    // entry starts.
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    // The button's text names the mode the next click leads to, so "Výběr dodavatele" means the
    // form is back in line entry.
    EXPECT_EQ(k->FrameSF5->btnB2->text(), u("Výběr dodavatele"));
    EXPECT_FALSE(oprava->isEnabled());
    klikni(k->FrameSF5->btnB2);
    EXPECT_TRUE(oprava->isEnabled());
}

// "Výběr dodavatele": under the lines the suppliers' prices of the current
// line's item, the supplier whose contract names the item's group first; a
// click takes that supplier and its price into the line; "Zadání položek"
// brings the item list back. The supplier list of the picker names whose
// catalogue data new lines take.
TEST(SloupceRadkuV, ASupplierPriceChosenUnderTheLinesGoesIntoTheLine)
{
    UzivatelskyProgram p;
    struct Volba {
        Volba() { Volby.NavrhZasob = true; }
        ~Volba() { Volby.NavrhZasob = false; }
    } volba;
    // Delta alone has a contract, while Omega is cheaper in S013 (90 against 120). Delta in the
    // first row therefore cannot come from sorting by lowest price.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, STAV, SMLOUVA) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'DOD', 'KO-2026')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, STAV) values (32, 'Omega a.s.', 'Omega a.s.', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('KOLO', 'Kolo', 'horské', 'ks', '2')"));
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG, CENA3) values ('KOLO', 31, 'D-1', 120)"));
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG, CENA3) values ('KOLO', 32, 'O-7', 90)"));
    // A second price for Omega, 88, differs from its 90 in S013, so the check of CENACM tells
    // which of the two went into the line.
    proved(u("insert into S123 (CISDOD, CISLO, STAV, CENA) values (32, 'KOLO', 5, 88)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    MemTable& l = k->pamet.S244;
    // SROUB gets no row in S013, which makes it the item without suppliers needed further down.
    for (const char* c : {"KOLO", "SROUB"}) {
        l.Append();
        l.FieldByName(QStringLiteral("CISLO")).setAsString(QString::fromUtf8(c));
        l.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::fromUtf8(c));
        l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(2));
        l.Post();
    }
    // After the appends SROUB is current, and its price list would be empty. Going back to KOLO
    // gives the two rows expected below.
    l.First();
    zpracuj();
    // The price grid does not exist until the supplier choice is first opened, so it is searched
    // for by object name after the click. Later it is hidden, not destroyed, and the pointer stays
    // usable.
    EXPECT_EQ(k->FrameSF5->findChild<QTableView*>(u("DBGridDatCen")), nullptr);
    klikni(k->FrameSF5->btnB2);
    zpracuj();
    auto* ceny = k->FrameSF5->findChild<QTableView*>(u("DBGridDatCen"));
    ASSERT_TRUE(ceny);
    EXPECT_TRUE(ceny->isVisible());
    EXPECT_FALSE(k->FrameSF5->DBGridA3->isVisible());
    auto* m = qobject_cast<MemTableModel*>(ceny->model());
    ASSERT_TRUE(m);
    ASSERT_EQ(m->rowCount(), 2);
    const int nazev = m->columnOf(u("NAZEVDO"));
    EXPECT_EQ(m->index(0, nazev).data().toString().trimmed(), u("Delta s.r.o."));
    EXPECT_EQ(m->index(1, nazev).data().toString().trimmed(), u("Omega a.s."));
    // visualRect is given in viewport coordinates, so the click goes to the viewport and not to
    // the table itself.
    UzivatelskyProgram::klikni(ceny->viewport(), ceny->visualRect(m->index(1, nazev)).center());
    zpracuj();
    // Fields are read from the current record, so the table is put on the KOLO line first.
    l.First();
    EXPECT_EQ(l.FieldByName(u("POZNAMKA3")).AsString().trimmed(), u("Omega a.s."));
    EXPECT_EQ(l.FieldByName(u("CENACM")).AsCurrency(), Currency::fromInt(90));
    // the next line is current, an item no supplier has
    l.setRecNo(2);
    zpracuj();
    // The price list follows the current line without another click: the same model that held two
    // rows for KOLO is now empty for SROUB.
    EXPECT_EQ(m->rowCount(), 0);
    klikni(k->FrameSF5->btnB2);
    zpracuj();
    EXPECT_FALSE(ceny->isVisible());
    EXPECT_TRUE(k->FrameSF5->DBGridA3->isVisible());

    auto* dodavatel = k->FrameSF5->findChild<QComboBox*>(u("ComboBoxDodavatel2"));
    ASSERT_TRUE(dodavatel);
    // Three entries: "Aktuální dodavatel" and the two suppliers inserted into H031.
    ASSERT_EQ(dodavatel->count(), 3);
    EXPECT_EQ(dodavatel->itemText(0), u("Aktuální dodavatel"));
    // If the name were missing, findText would return -1 and nothing would be selected. The
    // message of the next check prints the index and the list to show that.
    dodavatel->setCurrentIndex(dodavatel->findText(u("Omega a.s.")));
    EXPECT_EQ(k->S003.CisDod2, 32) << dodavatel->currentIndex() << " " << dodavatel->property("seznamDod").toStringList().join(u(",")).toStdString();
    dodavatel->setCurrentIndex(0);
    // The first entry stands for the order's own supplier, so CisDod2 falls back to CisDod.
    EXPECT_EQ(k->S003.CisDod2, k->S003.CisDod);
}

} // namespace objednavkyv_sloupce_test
