// "Nová položka (SF2)" of "Sklady → Pohyb zásob" in a program started for the
// first time: Shift+F2 while the picker lists items opens the item entry on
// the picker's item, the item typed there is written, the picker stands on
// it and the user takes it into a line; a cancelled entry writes nothing.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/instalace.h"
#include "stock/pohyb/forms21.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_novapolozka_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Seeds one item and its stock row under the same CISLO. The later counts of "1" in S010 rest on
// this being the only item there, so a second insert here would break them.
void sroub()
{
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB', 'ks', '1', '30', '2', 7, 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB', 'ks', 5, 7, 10, 12.1)"));
}

TEST(UzivatelPohybNovaPolozka, ShiftF2WritesANewItemAndThePickerStandsOnIt)
{
    UzivatelskyProgram p;
    sroub();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // DP 10 must have set the movement type to NA before an item is searched for, hence the
    // assertion straight after it.
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), u("NA"));
    ASSERT_TRUE(o->btnF2->isEnabled()) << "the first user may write items";
    // One lower-case letter is enough to open the picker on SROUB; the picker has to be active
    // before Shift+F2 for its item to be proposed.
    napis(o->EditCislo, u("s"));
    ASSERT_TRUE(o->vyber.isActive());
    // Filled inside the dialog step and compared after the block, when the item entry is already
    // closed.
    QString nabidnuto;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // The step is queued before the key press because it has to run while the modal entry is
        // open.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QLineEdit* c = d->FrameSF1->pole(QStringLiteral("CISLO"));
            ASSERT_TRUE(c);
            nabidnuto = c->text();
            // The first pair is spelled out so that the bare braces after it take its type.
            for (const auto& [sloupec, text] : {std::pair{"CISLO", "SPONA"}, {"NAZEV", "Spona"}, {"MJ", "ks"}, {"TYPD", "2"}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(sloupec));
                ASSERT_TRUE(e) << sloupec;
                e->setFocus();
                zpracuj();
                // Ctrl+A selects what the field already holds, so the typed text replaces it:
                // SROUB becomes SPONA instead of the two being joined.
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                UzivatelskyProgram::pis(u(text));
                UzivatelskyProgram::klavesa(Qt::Key_Tab);
                zpracuj();
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            // An entry still open after the write button is cancelled, so a refused write ends in
            // the failed checks below and not in a window waiting for input.
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        o->DBGrid2->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(nabidnuto, u("SROUB")) << "the picker's item proposed";
    EXPECT_EQ(radky(u("select CISLO, NAZEV from S010 where CISLO = 'SPONA'")), QStringList{u("SPONA|Spona")})
        << zpravy(p).toStdString();
    // The new number is kept with a comma on both sides; after a cancelled entry the same text is
    // empty.
    EXPECT_EQ(o->stav.zapisDokladu.novePol, u(",SPONA,"));
    ASSERT_TRUE(o->vyber.isActive());
    EXPECT_EQ(o->vyber.TextPole(QStringLiteral("CISLO")).trimmed(), u("SPONA"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->DBGrid2);
    // Enter takes it into the line.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed(), u("SPONA"));
}

TEST(UzivatelPohybNovaPolozka, ACancelledEntryWritesNothing)
{
    UzivatelskyProgram p;
    sroub();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            QLineEdit* e = d->FrameSF1->pole(QStringLiteral("CISLO"));
            ASSERT_TRUE(e);
            // Something is typed first so that the cancel has an entry to discard.
            testsupport::pis(e, u("NIC"));
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        klikni(o->btnF2);
    }
    // The one row is the item from sroub(), so NIC was not written.
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{u("1")});
    EXPECT_TRUE(o->stav.zapisDokladu.novePol.isEmpty());
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->DBGrid1);
}

// A user who may not write items has the button disabled; Shift+F2 tells
// so and opens nothing.
TEST(UzivatelPohybNovaPolozka, WithoutTheRightToWriteItemsShiftF2OnlyTellsSo)
{
    UzivatelskyProgram p;
    sroub();
    // The user number has to match the CU of the H012 row inserted next, which refuses F2 on S010
    // with 'N'.
    TH002.CU = 5;
    // a user's own rights are kept in the firm's database
    proved(u("insert into H012 (CU, TABULKA, KOD, PRAVO) values (5, 'S010', 'F2', 'N')"));
    // The rights are loaded after the insert, so that the row is seen, and before the window
    // opens, whose button state is checked below.
    p.instalace().h02().NactiVzorPrav();
    p.instalace().h02().NactiPravaUziv();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->btnF2->isEnabled());
    // Cleared so that the whole list can be compared: exactly one message may come from the key
    // press.
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nemáte oprávnění pro zápis !")});
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{u("1")});
}

} // namespace pohyb_novapolozka_uzivatel_test
