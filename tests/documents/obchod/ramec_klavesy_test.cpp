// The frame's keys and side commands in the host window: rounding of an
// invoice total, the picker height by document table, entering the lines,
// the picker kinds, sorting the lines by their titles, copying the previous
// line, and the item card of the current line.
#include "reports/nahled.h"
#include <QButtonGroup>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "stock/forms01.h"
#include "support/castky.h"
#include "support/modalni.h"

using namespace obchodtest;
using testsupport::kc;

namespace {

// The input box of the rounding: checks what it offers and answers `odpoved` (empty: cancel).
testsupport::ModalniSkript::Krok odpovezZaokrouhleni(const QString& nabidka, const QString& odpoved)
{
    // Captures by copy, because the step runs later, when the box is open and the arguments of
    // this call are gone. A failed ASSERT_TRUE leaves just this lambda, so the test itself goes
    // on.
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zaokrouhlení"));
        EXPECT_EQ(d->labelText(), QStringLiteral("Zadej celkovou částku"));
        EXPECT_EQ(d->textValue(), nabidka);
        // An empty answer means cancel, so an emptied field confirmed with OK can't be expressed
        // with this helper.
        if (odpoved.isEmpty()) return d->reject();
        d->setTextValue(odpoved);
        d->accept();
    };
}

// Puts a known total into the head: no rounding yet, and KCCELC equal to the total whatever the
// rate. KCCELC is not multiplied by the rate here, so a converted value found later must come from
// the rounding.
void nastavHlavu(OknoDokladu& o, const char* celkem, const char* kurz)
{
    o.hlava.Edit();
    o.hlava.FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(kc(celkem));
    o.hlava.FieldByName(QStringLiteral("KCZAOK")).setAsCurrency(Currency());
    o.hlava.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kc(kurz));
    o.hlava.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(kc(celkem));
    o.hlava.Post();
}

// Gives a head amount as text with two decimals and a point, the form in which the tables of
// expected values are written.
QString hlava(OknoDokladu& o, const char* pole)
{
    return o.hlava.FieldByName(QLatin1String(pole)).AsCurrency().toString(2);
}

} // namespace

// Runs Shift+F10 over an accepted, a questioned, an unreadable and a cancelled amount. The total
// starts at 1234.56, so typing 1235 gives a rounding of 0.44 and passes without a question, while
// 1240 gives 5.44 and has to be confirmed.
TEST_F(RamecTest, ShiftF10RoundsTheInvoiceTotal)
{
    struct Pripad {
        const char* tab;
        const char* kurz;
        const char* odpoved;   // "" cancels
        ui::Answer otazka;
        QStringList zpravy;
        const char *celkem, *zaok, *kc;
    };
    // In the H022 case the rate is 25, so the rounded total of 1235.00 gives 1235 * 25 = 30875.00
    // in KCCELC. Amounts are read with a comma or a point and with a space between thousands;
    // "12,3,4" is refused with a message. After a refusal, a No or a cancel the three head values
    // stay as they were set.
    const Pripad pripady[] = {
        {"H024", "1", "1235,00", ui::No, {}, "1235.00", "0.44", "1235.00"},
        {"H022", "25", "1235.00", ui::No, {}, "1235.00", "0.44", "30875.00"},
        {"H024", "1", "1 240", ui::No, {"POZOR ! Zaokrouhlení = 5,44 !!!\r\rOpravdu zaokrouhlit ?"}, "1234.56", "0.00", "1234.56"},
        {"H024", "1", "1240", ui::Yes, {"POZOR ! Zaokrouhlení = 5,44 !!!\r\rOpravdu zaokrouhlit ?"}, "1240.00", "5.44", "1240.00"},
        {"H024", "1", "12,3,4", ui::No, {"Zadaná hodnota je nesprávná !"}, "1234.56", "0.00", "1234.56"},
        {"H024", "1", "", ui::No, {}, "1234.56", "0.00", "1234.56"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.tab) + " " + p.odpoved);
        OknoDokladu& o = otevri(QLatin1String(p.tab));
        nastavHlavu(o, "1234.56", p.kurz);
        program->odpovedi().clear();
        // An answer is queued just for the cases that ask, so that none is left over for the next
        // case. value(0) gives an empty string for an empty list, which makes the test valid for
        // the cases without messages.
        if (p.zpravy.value(0).startsWith(QStringLiteral("POZOR"))) program->odpovedi().answer(p.otazka);
        testsupport::ModalniSkript skript;
        // The step has to be queued before the key press, since the box opens inside it. The offer
        // is 1234.56 rounded to whole units and written with a comma.
        skript.pak(odpovezZaokrouhleni(QStringLiteral("1235,00"), QString::fromUtf8(p.odpoved)));
        QTest::keyClick(o.frame->DBGridA2, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(zpravy(), p.zpravy);
        EXPECT_EQ(hlava(o, "FAKTCELK"), QLatin1String(p.celkem));
        EXPECT_EQ(hlava(o, "KCZAOK"), QLatin1String(p.zaok));
        EXPECT_EQ(hlava(o, "KCCELC"), QLatin1String(p.kc));
    }
    // orders have no rounding: no input box shows
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    // The same total that an invoice would offer to round, so the order's unchanged FAKTCELK is
    // due to the table and not to the amount.
    nastavHlavu(o, "1234.56", "1");
    testsupport::ModalniSkript skript;
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(hlava(o, "FAKTCELK"), QStringLiteral("1234.56"));
}

// With a PanelA2 that is 800 high, for instance, H024 gives the picker 800 - 320 = 480 and S042
// gives it (800 - 20) / 2 = 390. H022 leaves the height alone.
TEST_F(RamecTest, PickerHeightFollowsTheDocumentTable)
{
    for (const char* tab : {"H024", "S042", "H022"}) {
        SCOPED_TRACE(tab);
        OknoDokladu& o = otevri(QLatin1String(tab), 1000);
        // Read before the call, as it is what H022 is compared with.
        const int pred = o.frame->PanelA22->height();
        o.frame->NastavVyskuPanelu();
        // Lets the layout take the new sizes in; the heights read below depend on it.
        zpracuj();
        const int a2 = o.frame->PanelA2->height();
        if (QLatin1String(tab) == QLatin1String("H024")) EXPECT_EQ(o.frame->PanelA22->height(), a2 - 320);
        else if (QLatin1String(tab) == QLatin1String("S042")) EXPECT_EQ(o.frame->PanelA22->height(), (a2 - 20) / 2);
        else EXPECT_EQ(o.frame->PanelA22->height(), pred);
    }
}

TEST_F(RamecTest, EnteringAnEmptyLineListAppendsOneLineAndShrinksTheHeadOnASmallScreen)
{
    for (int vyska : {500, 1000}) {
        SCOPED_TRACE(vyska);
        OknoDokladu& o = otevri(QStringLiteral("H024"), vyska);
        // The head starts at its full height, so that the small window has something to shrink and
        // the large one shows that nothing happened.
        o.frame->PanelA1->setFixedHeight(o.frame->panelA1max);
        testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(50, 10));
        zpracuj();
        EXPECT_EQ(o.frame->ukazPolx, 1);
        // The line is still being entered and not posted, yet it counts among the shown rows.
        EXPECT_EQ(o.radky.state(), MemTable::State::Insert);
        EXPECT_EQ(o.radky.shownRowCount(), 1);
        EXPECT_EQ(o.frame->DBGridA2->currentIndex().row(), 0);
        EXPECT_EQ(o.frame->DBGridA2->currentIndex().column(), 0);
        // The limit is 800 here: the window of 500 gets the low head and the window of 1000 keeps
        // the high one.
        EXPECT_EQ(o.frame->PanelA1->height(), vyska < 700 + 100 ? o.frame->panelA1min : o.frame->panelA1max);
        // entering again adds nothing
        testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA3->viewport(), QPoint(50, 10));
        // ukazPolx tells which grid was entered last: 1 after a click in the lines, 2 after a
        // click in the picker. Coming back from the picker finds the line already there and
        // appends no second one.
        EXPECT_EQ(o.frame->ukazPolx, 2);
        testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(50, 10));
        EXPECT_EQ(o.radky.shownRowCount(), 1);
    }
}

// Four presses have to name four different kinds in this order. The kind is read from the checked
// radio button after each press, so the key and the buttons must stay in step.
TEST_F(RamecTest, F5TurnsThePickerKindsRound)
{
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    QStringList druhy;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(o.frame->DBGridA3, Qt::Key_F5);
        druhy << o.frame->RadioGroupA->checkedButton()->text();
    }
    EXPECT_EQ(druhy, (QStringList{"Sklad. položky", "Faktur. položky", "Textové položky", "Skladové karty"}));
    // Esc in the picker goes back to the lines
    o.frame->PageControlA1->setCurrentIndex(0);
    // The picker has to hold the focus first, otherwise finding it in the lines after Esc would
    // prove nothing.
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA3->viewport(), QPoint(20, 10));
    QTest::keyClick(o.frame->DBGridA3, Qt::Key_Escape);
    EXPECT_TRUE(o.frame->DBGridA2->hasFocus());
}

TEST_F(RamecTest, TitleClicksSortTheLinesByOneOrSeveralColumns)
{
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    // Title clicks sort under this switch, so it is turned on before the first click.
    o.frame->tridPol = true;
    // Two lines share the number A1, so the second key decides their order and the descending sort
    // by name can be seen.
    o.pridejRadek({{"CISLO", "B2"}, {"NAZEV", "Matice"}});
    o.pridejRadek({{"CISLO", "A1"}, {"NAZEV", "Zámek"}});
    o.pridejRadek({{"CISLO", "A1"}, {"NAZEV", "Šroub"}});
    QHeaderView* h = o.frame->DBGridA2->horizontalHeader();
    auto klikni = [&](const char* pole, Qt::KeyboardModifiers m = Qt::NoModifier) {
        const int c = o.frame->DataSourceA2->columnOf(QLatin1String(pole));
        // A failed check ends just this lambda; the comparison of the sort keys after the call
        // then reports the missing click.
        ASSERT_GE(c, 0);
        // A column scrolled out of view has its title outside the viewport, where the click would
        // miss it. Five pixels from the left edge is still inside the title.
        o.frame->DBGridA2->scrollTo(o.frame->DataSourceA2->index(0, c));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, m, QPoint(h->sectionViewportPosition(c) + 5, 5));
    };
    klikni("CISLO");
    EXPECT_EQ(o.radky.indexFieldNames(), QStringLiteral("CISLO"));
    // Ctrl adds the column as a further descending key. The two A1 lines come first by number and
    // among them "Zámek" stands before "Šroub", which is why the first line is "Zámek".
    klikni("NAZEV", Qt::ControlModifier);
    EXPECT_EQ(o.radky.indexFieldNames(), QStringLiteral("CISLO;NAZEV desc"));
    o.radky.First();
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Zámek"));
    klikni("CISLO");   // already sorted by: the only key again
    EXPECT_EQ(o.radky.indexFieldNames(), QStringLiteral("CISLO"));
    o.frame->TimerSF0->stop();   // the interval has passed
    klikni("NAZEV");
    EXPECT_EQ(o.radky.indexFieldNames(), QStringLiteral("NAZEV"));
    o.frame->TimerSF0->stop();
    // Shift adds the column as a further key too, but ascending: NAZEV stays first and CISLO
    // follows without "desc".
    klikni("CISLO", Qt::ShiftModifier);
    EXPECT_EQ(o.radky.indexFieldNames(), QStringLiteral("NAZEV;CISLO"));
    // invoices keep their order
    OknoDokladu& f = otevri(QStringLiteral("H024"));
    // Sorting is switched on here as well, so it is the table H024 that keeps the order and not
    // the switch.
    f.frame->tridPol = true;
    f.pridejRadek({{"CISLO", "B2"}});
    QHeaderView* hf = f.frame->DBGridA2->horizontalHeader();
    const int c = f.frame->DataSourceA2->columnOf(QStringLiteral("CISLO"));
    ASSERT_GE(c, 0);
    f.frame->DBGridA2->scrollTo(f.frame->DataSourceA2->index(0, c));
    QTest::mouseClick(hf->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(hf->sectionViewportPosition(c) + 5, 5));
    EXPECT_TRUE(f.radky.indexFieldNames().isEmpty());
}

TEST_F(RamecTest, InsertCopiesThePreviousLineAsTheF4Source)
{
    OknoDokladu& o = otevri(QStringLiteral("H024"));
    o.pridejRadek({{"CISLO", "A1"}, {"NAZEV", "Šroub"}, {"MNOZ", QVariant::fromValue(kc("3"))}});
    o.pridejRadek({{"CISLO", "B2"}, {"NAZEV", "Matice"}});
    // The cursor must stand on B2, because the copy is taken from the line before the current one,
    // here A1 with the quantity 3.
    o.radky.Last();
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_Insert);
    // The copy is left in an open insert and not posted, so the values below are read from a
    // record still being entered. ASSERT stops here, as they would mean nothing without it.
    ASSERT_EQ(o.radkyF4.state(), MemTable::State::Insert);
    EXPECT_EQ(o.radkyF4.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("A1"));
    EXPECT_EQ(o.radkyF4.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), kc("3"));
    // outside entry the key copies nothing
    o.radkyF4.Cancel();
    o.frame->bF2a = false;
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_Insert);
    EXPECT_EQ(o.radkyF4.state(), MemTable::State::Browse);
}

TEST_F(RamecTest, CommandsOpenTheCardsOfTheCurrentLine)
{
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    o.pridejRadek({{"CISLO", "A1"}, {"NAZEV", "Šroub"}, {"SKLAD", 1}});
    // The click enters the lines grid with the one line current, which the commands below take
    // their item from.
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(50, 10));
    QString cislo;
    testsupport::ModalniSkript skript;
    // Captures by reference because the step runs within the key press below, while cislo still
    // exists. FormS01 is read while the window is open, and reject() ends its modal loop; without
    // that the key press would not return.
    skript.pak([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Zápis položky"));
        cislo = FormS01->SklPolCislo;
        EXPECT_EQ(FormS01->SklPolZpusob, 3);
        EXPECT_EQ(FormS01->SklPolSklad, 1);
        static_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(cislo, QStringLiteral("A1"));
    EXPECT_TRUE(o.frame->DBGridA2->hasFocus());
    // Ctrl+F2: a new item after the line's one; the line is marked as no work done
    skript.pak([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Zápis položky"));
        EXPECT_EQ(FormS01->SklPolCislo, QStringLiteral("A1"));
        static_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F2, Qt::ControlModifier);
    // The mark is set although the item window was cancelled, while cisloNovePol stays empty
    // because no new item came out of it.
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("VYKON")).AsString(), QStringLiteral("N"));
    EXPECT_TRUE(o.frame->cisloNovePol.isEmpty());
    // the firm's information card is off and says what comes; F7 answers nothing
    EXPECT_FALSE(o.frame->btnB7->isEnabled());
    EXPECT_EQ(o.frame->btnB7->toolTip(), QStringLiteral("Informační karta firmy přijde s dalším vydáním"));
    // Forgets the messages so far, so the check at the end covers F7 in the grid, F7 in the head
    // edit and the transcript.
    program->odpovedi().clear();
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F7);
    QTest::keyClick(o.frame->DBEditA01, Qt::Key_F7);
    // Shift+F6: the transcript of the line's stock card in the preview
    bool nahled = false;
    // The flag is checked again after the key press: if no window opened, this step would not run
    // and its own expectation could not fail.
    skript.pak([&](QWidget* w) {
        nahled = qobject_cast<TFormSestP*>(w) != nullptr;
        EXPECT_TRUE(nahled) << w->metaObject()->className();
        static_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(nahled);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(" | ").toStdString();
}

TEST_F(RamecTest, F4TakesTheColumnOverFromThePreviousLine)
{
    OknoDokladu& o = otevri(QStringLiteral("S046"));
    // The first line has the text to take over and the second has none, so the first F4 has
    // nothing to overwrite and asks no question.
    o.pridejRadek({{"CISLO", "A1"}, {"POPIS", "Montáž na místě"}});
    o.pridejRadek({{"CISLO", "B2"}});
    const int c = o.frame->DataSourceA2->columnOf(QStringLiteral("POPIS"));
    ASSERT_GE(c, 0);
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(20, 10));
    // Picks both the receiving line and the column: row 1 is B2, and F4 works on the current
    // column alone. That is why CISLO stays B2 while POPIS changes.
    o.frame->DBGridA2->setCurrentIndex(o.frame->DataSourceA2->index(1, c));
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_Insert);   // the previous line becomes the source
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F4);
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("B2"));
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("POPIS")).AsString(), QStringLiteral("Montáž na místě"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    // a value of its own is overwritten only when the user agrees
    o.radky.Post();
    o.radky.Edit();
    o.radky.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("Vlastní"));
    o.radky.Post();
    o.frame->DBGridA2->setCurrentIndex(o.frame->DataSourceA2->index(1, c));
    // Queued before the key, since the question is asked within the key press. The question quotes
    // the present value, and after No that value stays.
    program->odpovedi().answer(ui::No);
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F4);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Přepsat hodnotu \"Vlastní\" ?")});
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("POPIS")).AsString(), QStringLiteral("Vlastní"));
}
