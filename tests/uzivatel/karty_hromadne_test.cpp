// The commands on many cards as a user works them from a fresh first start:
// in "Sklady → Skladové karty" cards marked with Space, then from the action
// menu hidden (asked once about the cards with stock) and shown again with
// their limits kept, "Aktualizace údajů" of the marked cards, and the
// synchronisation with the items showing the card whose name differs.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formse8.h"
#include "stock/karty/formsgj.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace karty_hromadne_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Writes an item and its card in warehouse 1 with the same name, description and price, so the two
// agree until a test changes one side. For example karta("A", "5", "12") gives item A named NA,
// described PA, with 5 in stock and MAX_1 of 12.
void karta(const char* cislo, const char* mnoz, const char* max)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA) values ('%1', 'N%1', 'P%1', 'ks', '1', '01', '2', 10)")
               .arg(u(cislo)));
    // The quantity and the limit go into the statement unquoted, so they must be valid SQL
    // numbers; "-3" works as well as "5".
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, PCENA, MNOZ, MAX_1) values (1, '%1', 'N%1', 'P%1', 'ks', 10, %2, %3)")
               .arg(u(cislo), u(mnoz), u(max)));
}

// Returns null when the window did not open, so callers test the result before using it. The menu
// is checked with EXPECT because a fatal ASSERT cannot stand in a function that returns a value.
TFormS12* knihaKaret(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    if (k) k->pFIBDataSet1->FetchAll();
    return k;
}

// Space on the list's row of the item marks its card.
void oznac(TFormS12* k, const char* cislo)
{
    // Locate makes the card the current row, which is the one Space acts on. A failed ASSERT
    // leaves only this helper, hence the ASSERT_NO_FATAL_FAILURE around its calls.
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u(cislo)})) << cislo;
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
}

// The action menu's command, run as Ctrl+F8 over the list offers it.
void akce(TFormS12* k, const char* jmeno)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(k->MenuF8->isVisible());
    QAction* a = nullptr;
    for (QAction* x : k->MenuF8->actions())
        if (x->objectName() == QLatin1String(jmeno)) a = x;
    ASSERT_TRUE(a) << jmeno;
    // Triggering a disabled action does nothing and reports nothing, so without this check a test
    // could fail later for an unclear reason.
    ASSERT_TRUE(a->isEnabled());
    // The menu is closed first, so that a dialog opened by the command does not meet a popup still
    // standing.
    k->MenuF8->close();
    a->trigger();
    zpracuj();
}

// Stocks of 5, 0 and 2 split the marked cards into two that need the second question and one that
// does not. The limits 12, 8 and 4 all differ, so a limit lost or swapped on the way would show.
TEST(UzivatelKartyHromadne, MarkedCardsAreHiddenAfterOneQuestionAndShownWithTheirLimits)
{
    UzivatelskyProgram p;
    karta("A", "5", "12");
    karta("B", "0", "8");
    karta("C", "2", "4");
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    for (const char* c : {"A", "B", "C"}) ASSERT_NO_FATAL_FAILURE(oznac(k, c));
    // A mark is the warehouse and the number joined by "++", kept here in the order of marking.
    ASSERT_EQ(k->f5key, (QStringList{u("1++A"), u("1++B"), u("1++C")}));

    // No to the cards with stock: only the empty one goes.
    p.odpovedi().clear();
    // The answers are used in the order given: Yes to hiding the marked cards, No to those with
    // stock.
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A11"));
    EXPECT_EQ(radky(u("select CISLO from S011 where SKRYTA = 'A'")), QStringList{u("B")}) << zpravy(p).toStdString();

    // The marks outlast the first run, so the question still counts 3 cards although B is already
    // hidden. The second question names just A and C, whose stock is not zero.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A11"));
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu skrýt označené skladové karty (3) ?"),
                           u("Skladové karty 1++A, 1++C mají nenulový zůstatek !\nOpravdu skrýt skladovou kartu(y) ?"),
                           u("Skladové karty byly skryty !")}));
    EXPECT_EQ(radky(u("select CISLO, SKRYTA, MAX_1 from S011 order by CISLO")),
              (QStringList{u("A|A|12"), u("B|A|8"), u("C|A|4")}));

    p.odpovedi().clear();
    // One answer is enough here: showing a card again does not ask about its stock.
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A12"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu odkrýt označené skladové karty (3) ?"), u("Skladové karty byly odkryty !")}));
    EXPECT_EQ(radky(u("select CISLO, SKRYTA, MAX_1 from S011 order by CISLO")),
              (QStringList{u("A|N|12"), u("B|N|8"), u("C|N|4")}));
}

TEST(UzivatelKartyHromadne, TheUpdateWritesTheTickedValuesIntoTheMarkedCards)
{
    UzivatelskyProgram p;
    karta("A", "0", "1");
    karta("B", "0", "2");
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    // Only B is marked; A stays as the control that must come out unchanged.
    ASSERT_NO_FATAL_FAILURE(oznac(k, "B"));
    // A limit of letters first: said, the dialog stays; then a location typed ticks its box.
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->rbOznacene->isChecked());
            napis(d->DBEditMin_1, u("abc"));
            EXPECT_TRUE(d->CheckBoxMin_1->isChecked());
            klikni(d->btnAktualizovat);
            EXPECT_TRUE(d->isVisible());
            // Emptying the limit and confirming with Return takes its tick away again, as checked
            // below. The second click then has no limit to refuse and writes the location alone.
            testsupport::prepis(d->DBEditMin_1, u(""));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            napis(d->DBEditPoloha, u("R7"));
            EXPECT_TRUE(d->CheckBoxPoloha->isChecked());
            EXPECT_FALSE(d->CheckBoxMin_1->isChecked());
            klikni(d->btnAktualizovat);
        });
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A31"));
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Limit \"abc\" musí být číslo od 0 !"),
                                                 u("Aktualizace údajů byla úspěšně provedena !")}));
    // A location never filled in is read as '-', so the untouched A gives "A|-|0" while B has R7
    // and its old limit of 0.
    EXPECT_EQ(radky(u("select CISLO, coalesce(POLOHA, '-'), MIN_1 from S011 order by CISLO")),
              (QStringList{u("A|-|0"), u("B|R7|0")}));
}

TEST(UzivatelKartyHromadne, TheSynchronisationShowsTheCardWhoseNameDiffersOnceAndMendsIt)
{
    UzivatelskyProgram p;
    karta("A", "0", "0");
    karta("B", "0", "0");
    // The item changes after its card was written: NOVY against NA and 12 against 10. B still
    // agrees on both sides, so exactly one difference is to be found.
    proved(u("update S010 set NAZEV = 'NOVY', PCENA = 12 where CISLO = 'A'"));
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE8*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // With no card marked the dialog offers all cards, and showing the differences rather
            // than writing them.
            EXPECT_TRUE(d->rbVsechny->isChecked());
            EXPECT_TRUE(d->rbUkazat->isChecked());
            EXPECT_FALSE(d->CheckBox[5]->isChecked());
            klikni(d->btnAkce);
        });
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A5"));
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byly nalezeny rozdíly (1) !")});
    // The card found becomes the mark, which is why the dialog opened next starts with the marked
    // cards chosen.
    EXPECT_EQ(k->f5key, QStringList{u("1++A")});
    EXPECT_EQ(k->zobrazit(), 1);

    // Synchronised: the card takes the item's name and price.
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE8*>(w);
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->rbOznacene->isChecked());
            klikni(d->rbSynchronizovat);
            EXPECT_EQ(d->btnAkce->text(), u("Synchronizovat"));
            klikni(d->btnAkce);
        });
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A5"));
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byla provedena synchronizace vybraných\núdajů skladových karet s položkama !")});
    // A takes both values from its item; B keeps NB and 10.
    EXPECT_EQ(radky(u("select CISLO, NAZEV, PCENA from S011 order by CISLO")), (QStringList{u("A|NOVY|12"), u("B|NB|10")}));
}

TEST(UzivatelKartyHromadne, TheMarkedCardsGoIntoTheOrderBeingEntered)
{
    UzivatelskyProgram p;
    karta("A", "5", "0");
    karta("B", "0", "0");
    karta("C", "2", "0");
    // One item differs from the others in TYPD, and its card is still expected in the order.
    proved(u("update S010 set TYPD = '1' where CISLO = 'B'"));
    // A new order started in "Vystavené objednávky".
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* obj = p.okno<TFormS32>();
    ASSERT_TRUE(obj);
    p.odpovedi().clear();
    obj->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    // The order must really be in entry here, as the later checks expect the cards in this same
    // unsaved one.
    ASSERT_TRUE(obj->bF2) << zpravy(p).toStdString();
    // Reads the lines from the order's memory table as number and quantity without decimals, such
    // as "A|0". Rows with a blank number are skipped, so an order just started counts as empty.
    // The table's cursor is left at the end.
    const auto cislaRadku = [&] {
        QStringList v;
        MemTable& r = obj->pamet.S244;
        for (r.First(); !r.Eof(); r.Next())
            if (!r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty())
                v << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0);
        return v;
    };
    ASSERT_TRUE(cislaRadku().isEmpty());

    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    // Nothing marked: said, nothing added.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A4"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejsou označeny žádné položky !")});
    for (const char* c : {"A", "B", "C"}) ASSERT_NO_FATAL_FAILURE(oznac(k, c));
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A4"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The same order, still being entered, holds the three cards at quantity 0.
    EXPECT_EQ(p.okno<TFormS32>(), obj);
    EXPECT_TRUE(obj->bF2);
    // The stocks of 5, 0 and 2 do not carry over as quantities to order.
    EXPECT_EQ(cislaRadku(), (QStringList{u("A|0"), u("B|0"), u("C|0")}));
}

TEST(UzivatelKartyHromadne, TheMarkedCardsAndTheAvailabilityAreWrittenIntoChosenFiles)
{
    UzivatelskyProgram p;
    karta("A", "5", "0");
    karta("B", "-3", "0");
    proved(u("update S010 set JK = 'J' || CISLO"));
    TFormS12* k = knihaKaret(p);
    ASSERT_TRUE(k);
    // The mark on B limits the first export to one card, while the availability below still covers
    // both.
    ASSERT_NO_FATAL_FAILURE(oznac(k, "B"));
    QTemporaryDir dir;
    const QString csv = dir.filePath(u("karty.csv")), xml = dir.filePath(u("dostupnost.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(csv);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A52"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Export skladových položek"), u("Vyexportováno 1 vybraných položek \ndo souboru \"") + csv + u("\"")}));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Three pieces for one exported card: the first line, the line of B, and the empty rest after
    // the last line break. From here on the name hides the helper radky(), so the tables cannot be
    // read through it in this test.
    const QList<QByteArray> radky = f.readAll().split('\n');
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[1].startsWith("\"B\";\"NB\";\"PB\";")) << radky[1].toStdString();
    // The chosen path is remembered as a parameter under TH002.CU; the XML export below keeps its
    // own under another name.
    EXPECT_EQ(VratParam(TH002.CU, u("EXPCSVS010")), csv);

    // The warehouse asked first; letters count as warehouse 1.
    p.odpovedi().clear();
    p.odpovedi().answerFile(xml);
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* e = w->findChild<QLineEdit*>(u("EditSklad"));
            ASSERT_TRUE(e) << w->metaObject()->className();
            EXPECT_EQ(w->windowTitle(), u("Export skladové dostupnosti"));
            napis(e, u("xy"));
            static_cast<QDialog*>(w)->accept();
        });
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A53"));
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Export skladové dostupnosti"), u("Vyexportováno 2 vybraných položek\ndo souboru \"") + xml + u("\"")}));
    QFile x(xml);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QByteArray obsah = x.readAll();
    // The file has to open with the three bytes of the UTF-8 byte order mark, directly followed by
    // the XML declaration.
    EXPECT_TRUE(obsah.startsWith("\xEF\xBB\xBF<?xml")) << obsah.left(20).toStdString();
    // The text is turned into UTF-8 to be compared with the raw bytes of the file. It has to occur
    // at least once; the check does not tie it to a card.
    EXPECT_TRUE(obsah.contains(QStringLiteral("<![CDATA[Vyprodáno]]>").toUtf8()));
    EXPECT_EQ(VratParam(TH002.CU, u("EXPXMLS011")), xml);
}

}   // namespace karty_hromadne_test
