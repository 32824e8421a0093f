// The commands of "Sklady → Vystavené objednávky" as a user meets them: no
// button shown enabled answers nothing, on the list or in the entry of an
// order; "Nastavení" of the list opens the book's settings; "Stav položky
// (AF8)" of the entry, Alt+F8 and the list's "Stav položky" show the item
// state of the line's item, and nothing without an item.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/tlacitka.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_uzivatel_prikazy_test {

using namespace cesta;

void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA) values ('SROUB', 'Šroub', 'M6', 'ks', '2', 10)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, 'SROUB', 'Šroub', 'ks', 4, 10)"));
}

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

void nova(TFormH90* k)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
}

// The titles of the windows `krok` opened, each closed at once.
QStringList okna(const std::function<void()>& krok)
{
    QStringList v;
    testsupport::ModalniSkript s;
    s.jinak([&v](QWidget* w) {
        v << w->windowTitle();
        w->close();
    });
    krok();
    zpracuj();
    return v;
}

// The check itself: a shown, enabled button nothing is connected to is
// named; one with a handler, a disabled one and a hidden one are not.
TEST(UzivatelPrikazyObjednavekV, TheCheckNamesAButtonWiredToNothing)
{
    QWidget okno;
    auto* nic = new QPushButton(u("Nic"), &okno);
    nic->setObjectName(u("btnNic"));
    auto* neco = new QPushButton(u("Něco"), &okno);
    QObject::connect(neco, &QPushButton::clicked, &okno, [] {});
    auto* vypnute = new QPushButton(u("Vypnuté"), &okno);
    vypnute->setEnabled(false);
    auto* skryte = new QPushButton(u("Skryté"), &okno);
    skryte->hide();
    EXPECT_EQ(testsupport::TlacitkaBezPrace(&okno), QStringList{u("btnNic \"Nic\"")});
}

// Every shown, enabled button of the book and of its entry does something;
// the list's "Nastavení" opens the book's settings. The book of
// received orders shares the order frame and is held to the same.
TEST(UzivatelPrikazyObjednavekV, NoEnabledButtonAnswersNothing)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(testsupport::TlacitkaBezPrace(k), QStringList{}) << "list";
    EXPECT_TRUE(k->btnCF10->isEnabled());
    nova(k);
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(testsupport::TlacitkaBezPrace(k), QStringList{}) << "entry";
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZrusit);

    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* s31 = p.okno<TFormS31>();
    ASSERT_TRUE(s31);
    EXPECT_EQ(testsupport::TlacitkaBezPrace(s31), QStringList{}) << "received orders, list";
    nova(s31);
    ASSERT_TRUE(s31->bF2);
    EXPECT_EQ(testsupport::TlacitkaBezPrace(s31), QStringList{}) << "received orders, entry";
    klikni(s31->btnZrusit);
}

// "Stav položky (AF8)" and Alt+F8 on a line holding SROUB show its state;
// on a new line without an item nothing opens.
TEST(UzivatelPrikazyObjednavekV, ItemStateOfTheLineInTheEntry)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    nova(k);
    ASSERT_TRUE(k->bF2);
    TFrameSF5* f = k->FrameSF5;
    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    if (sloupec(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(k->pamet.S244.TextPole(QStringLiteral("CISLO")).trimmed(), u("SROUB"));
    ASSERT_TRUE(f->btnB10->isVisible());
    ASSERT_EQ(f->btnB10->text(), u("Stav položky (AF8)"));
    EXPECT_EQ(okna([&] { klikni(f->btnB10); }), QStringList{u("Stav položky SROUB")});
    g->setFocus();
    zpracuj();
    EXPECT_EQ(okna([] { UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::AltModifier); }), QStringList{u("Stav položky SROUB")});

    // A new line, nothing typed into it: no item, no window.
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(k->pamet.S244.state(), MemTable::State::Insert);
    EXPECT_EQ(okna([&] { klikni(f->btnB10); }), QStringList{});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZrusit);
}

// The list's "Stav položky" shows the state of the item of the order's line
// the list's lines stand on.
TEST(UzivatelPrikazyObjednavekV, ItemStateOfTheListsLine)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    nova(k);
    ASSERT_TRUE(k->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    QTableView* g = k->FrameSF5->DBGridA2;
    klikni(g->viewport());
    if (sloupec(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });   // the preview of the order written
        klikni(k->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    k->activateWindow();
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    ASSERT_TRUE(k->pFIBDataSet2 && k->pFIBDataSet2->Active()) << "the lines under the list";
    ASSERT_EQ(k->pFIBDataSet2->FieldText(QStringLiteral("CISLO")).trimmed(), u("SROUB"));
    ASSERT_TRUE(k->btnStavPol->isEnabled());
    EXPECT_EQ(okna([&] { klikni(k->btnStavPol); }), QStringList{u("Stav položky SROUB")});
}

} // namespace objednavkyv_uzivatel_prikazy_test
