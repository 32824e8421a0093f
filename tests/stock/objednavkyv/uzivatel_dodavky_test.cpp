// The deliveries as a user follows them in "Sklady → Vystavené objednávky"
// from a fresh first start: an order typed and written, its delivery date
// entered, "Dodávky zásob", the day and the delivery on screen, "Nastavit
// dodáno !"; then the supplier's confirmation of the order's line typed
// into "Potvzení dodání položky objednávky".
#include <gtest/gtest.h>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/formsgb.h"
#include "stock/objednavkyv/formsgc.h"
#include "stock/objednavkyv/formdodanov.h"
#include "shared/dialogs/formsem.h"
#include <QPlainTextEdit>
#include <QApplication>
#include <QTemporaryDir>
#include <QFileInfo>
#include "books/dokumenty.h"
#include "shared/records/ts001.h"
#include "stock/tisk/formsds.h"
#include "stock/karty/forms12.h"
#include "support/hodiny.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_dodavky_okno_test {

using namespace cesta;

// A Wednesday morning.
const QDate kStreda(2026, 3, 4);

// Gives the field name under the grid's cursor in upper case, so a caller can compare it whatever
// the case used in the data set. A grid whose model is no MemTableModel gives an empty string,
// which matches no column name.
QString sloupecDO(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

// The order typed: the supplier, one line of three screws, written.
TFormS32* objednavkaDO(UzivatelskyProgram& p)
{
    // The supplier has to be in H031 before its name is typed into the order. The number 31 is
    // fixed because the print test updates this same row later.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, STAV) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', 'DOD')"));
    // The item needs its card in S010 as well as a stock row in S011 for warehouse 1. The stock
    // starts at 0, and the test of the stock cards finds its row by the same SROUB.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, CENA, MJ, TYPD, VAHA) values ('SROUB', 'Šroub', 'M6', 10, 'ks', '2', 0.25)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, 'SROUB', 'Šroub', 'ks', 0, 1)"));
    TFormS32* k = otevriKnihuV(p);
    // Without the book there is nothing to type into. The null goes back to the test, where
    // ASSERT_TRUE(k) stops it before the first use of the pointer.
    if (!k) return nullptr;
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    {
        // Leaving the supplier's edit with Tab may open a dialog, which would block the test
        // inside that key press. The script confirms it with Return, sent to the focused widget
        // or, when nothing has the focus, to the dialog itself. It has to exist before the Tab is
        // sent, and the block keeps it to this one step.
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    QTableView* g = k->FrameSF5->DBGridA2;
    klikni(g->viewport());
    // The cursor may stand in the warehouse column after the click. Return then moves it on, since
    // otherwise SROUB would be typed as the warehouse. When the cursor is elsewhere, an extra
    // Return would skip the item's column.
    if (sloupecDO(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    // Three pieces is the quantity the later tests rest on: they confirm it as 1 + 2, deliver 3 to
    // settle the order, and expect 3 labels.
    UzivatelskyProgram::pis(u("3"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("12"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    zpracuj();
    // The edit mode has to be over after the write; if it is not, the messages shown say why. A
    // fatal assertion cannot stand in a function that returns a value, so the window is returned
    // anyway and each test checks for itself that it has an order.
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    return k;
}

// An action-menu command of the list run as the user runs it: Ctrl+F8, the item.
void prikazDO(TFormS32* k, const char* jmeno)
{
    // The click gives the list the focus, because the key press that follows names no target
    // widget and goes wherever the focus is.
    klikni(k->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    QAction* a = k->MenuF8->findChild<QAction*>(QLatin1String(jmeno));
    // The menu is closed before the command runs, so that a dialog opened by the command does not
    // come up while the pop-up is still open. The action stays valid because it belongs to MenuF8
    // and not to its visible state.
    k->MenuF8->close();
    zpracuj();
    // A fatal assertion leaves only this function. Callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE, which carries the stop over to the test itself.
    ASSERT_TRUE(a && a->isEnabled()) << jmeno;
    a->trigger();
    zpracuj();
}

TEST(UzivatelDodavkyV, TheDeliveryOfTodayIsMarkedDelivered)
{
    // The clock is fixed before the program starts, so "today" is 4 March 2026 throughout. At
    // 14:31 a delivery entered for the same day gets ZADANIDOD 1, which is checked at the end.
    testsupport::PevnyCas cas(kStreda, QTime(14, 31));
    UzivatelskyProgram p;
    TFormS32* k = objednavkaDO(p);
    ASSERT_TRUE(k);
    // An empty result makes value(0) an empty string, so an order that was not written is reported
    // by the next assertion with the program's messages and causes no access outside the list.
    const QString cislo = radky(u("select EVIDCIS from S043")).value(0);
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(p).toStdString();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));

    // "Datum dodání": today.
    p.odpovedi().clear();
    {
        // The script must be prepared before the command is triggered: the command waits in its
        // modal dialog, so nothing after the trigger would run until the dialog is answered.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(kStreda.toString(u("d.M.yyyy")));
            d->accept();
        });
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuF8A20"));
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl zapsán zadaný datum dodání !")});

    // "Dodávky zásob": today's row, the order's delivery, "Nastavit dodáno !".
    p.odpovedi().clear();
    // "Nastavit dodáno !" asks before it writes, and this Yes is the answer. The exact question is
    // compared after the window has closed.
    p.odpovedi().fallback = ui::Yes;
    QStringList den, dodavka;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGB*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Přehled potvrzených dodávek zásob"));
            ASSERT_TRUE(d->btnDodano->isEnabled());
            const QAbstractItemModel* m1 = d->DBGridA1->model();
            ASSERT_EQ(m1->rowCount(), 1);
            for (int c = 0; c < m1->columnCount(); ++c) den << m1->index(0, c).data().toString().trimmed();
            // The order of clicks follows the window: the day decides which deliveries the second
            // grid lists, and the delivery decides which lines the third one lists. The model of
            // the second grid is therefore taken only after the day has been clicked.
            UzivatelskyProgram::klikni(d->DBGridA1->viewport(), d->DBGridA1->visualRect(m1->index(0, 0)).center());
            const QAbstractItemModel* m2 = d->DBGridA2->model();
            ASSERT_EQ(m2->rowCount(), 1);
            for (int c = 0; c < 7; ++c) dodavka << m2->index(0, c).data().toString().trimmed();
            UzivatelskyProgram::klikni(d->DBGridA2->viewport(), d->DBGridA2->visualRect(m2->index(0, 0)).center());
            EXPECT_EQ(d->DBGridA3->model()->rowCount(), 1);
            klikni(d->btnDodano);
            // still there until the day ends, now with its mark
            ASSERT_EQ(d->DBGridA2->model()->rowCount(), 1);
            EXPECT_FALSE(d->DatA2->FieldByName(u("DODANO")).isNull());
            klikni(d->btnKonec);
        });
        klikni(k->btnDodavky);
    }
    // Only the first five columns of the day are compared, here "04.03.2026|Středa|1|1|1". The row
    // was copied before the delivery was marked, so these are the values from before the button
    // was pressed.
    EXPECT_EQ(den.mid(0, 5).join(u("|")), kStreda.toString(u("dd.MM.yyyy")) + u("|Středa|1|1|1"));
    EXPECT_EQ(dodavka.mid(0, 3).join(u("|")), u("Delta s.r.o.|") + cislo + u("|") + cislo);
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Opravdu nastavit dodání u objednávky č.") + cislo + u("\rdodavatele: Delta s.r.o. ?")});
    // DODANO is cast to a date to drop its time of day. A date column comes out of radky as
    // 04.03.2026, while the tests that cast to varchar(10) get 2026-03-04, so the expected text
    // depends on the cast.
    EXPECT_EQ(radky(u("select cast(DODANO as date), ZADANIDOD from S043")),
              QStringList{kStreda.toString(u("dd.MM.yyyy")) + u("|1")});
    EXPECT_TRUE(radky(u("select TEXT from S074")).contains(u("Zapsána informace o dodání objednávky")));
}

// The input box of a command answered with `text`.
void odpovedDO(testsupport::ModalniSkript& s, const QString& text, QString* titulek = nullptr)
{
    // The lambda runs only when the dialog opens, after this function has returned, so the text is
    // captured by value. The title goes through a pointer whose string must outlive the script. If
    // another kind of dialog comes, the assertion leaves the lambda without accepting anything.
    s.pak([text, titulek](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        if (titulek) *titulek = d->windowTitle();
        d->setTextValue(text);
        d->accept();
    });
}

// "Potvrzení objednávky" with the date typed with commas, then a date that
// is none; "Zadat poznámku" with a typed state text: the head, the history.
TEST(UzivatelDodavkyV, TheConfirmationDateAndTheStateTextOfAnOrder)
{
    testsupport::PevnyCas cas(kStreda, QTime(9, 0));
    UzivatelskyProgram p;
    TFormS32* k = objednavkaDO(p);
    ASSERT_TRUE(k);
    const QString cislo = radky(u("select EVIDCIS from S043")).value(0);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));

    p.odpovedi().clear();
    QString titulek;
    {
        testsupport::ModalniSkript s;
        odpovedDO(s, u("5,3,2026"), &titulek);
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuF8A3"));
    }
    EXPECT_EQ(titulek, u("Datum potvrzení objednávky"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl zapsán zadaný datum potvrzení !")});
    EXPECT_EQ(radky(u("select cast(DATPOTVRZ as varchar(10)) from S043")), QStringList{u("2026-03-05")});
    // The history keeps the date as it was typed, "5,3,2026", while the order's head holds it
    // converted to 2026-03-05. Both forms are checked because they come from the same input.
    EXPECT_TRUE(radky(u("select TEXT from S074")).contains(u("Zapsán datum potvrzení objednávky - 5,3,2026")));

    // 31 February: asked to correct, the message, nothing written
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        odpovedDO(s, u("31.2.2026"));
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuF8A3"));
    }
    // The first text is the question whether to correct the date, so the message is the second
    // one, at index 1. A missing message gives an empty string here and fails the comparison.
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Zadaný datum potvrzení \"31.2.2026\" není platné datum !"));
    EXPECT_EQ(radky(u("select cast(DATPOTVRZ as varchar(10)) from S043")), QStringList{u("2026-03-05")});
    // The one row is that of the valid date entered before. A second one would mean that the
    // refused 31 February still left a trace in the history.
    EXPECT_EQ(radky(u("select count(*) from S074 where TEXT containing 'potvrzen'")), QStringList{u("1")});

    // no state texts in a fresh installation: the typed one
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        odpovedDO(s, u("čeká na sklad"), &titulek);
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuZ2_0"));
    }
    EXPECT_EQ(titulek, u("Poznámka - stav objednávky"));
    EXPECT_EQ(radky(u("select STAV from S043")), QStringList{u("čeká na sklad")});
    EXPECT_TRUE(radky(u("select TEXT from S074")).contains(u("Zapsán stav objednávky - čeká na sklad")));

    // "Zadat interní poznámku": the note typed into its memo, "Zapsat"
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSEM*>(w);
            ASSERT_TRUE(d);
            // The typing helper names no widget, so the memo must have the focus first or the note
            // would be typed elsewhere in the dialog.
            d->Memo1->setFocus();
            UzivatelskyProgram::pis(u("volat p. Dvořáka"));
            klikni(d->btnZapsat);
        });
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuF8A14"));
    }
    EXPECT_EQ(radky(u("select POZNAMKAI from S043")), QStringList{u("volat p. Dvořáka")});
}

// "Potvrzení položky objednávky" of the order's line: two partial deliveries
// typed into "Potvzení dodání položky objednávky", "Zapsat potvrzení"; the
// rows, one change-queue row per date, the late-entered mark after 14:30.
TEST(UzivatelDodavkyV, TheSupplierConfirmsALineInTwoDeliveries)
{
    // One minute past 14:30 shows that the mark depends on the delivery date too: the delivery of
    // the next day gets ZADANIDOD 1, the one eight days ahead gets 0.
    testsupport::PevnyCas cas(kStreda, QTime(14, 31));
    UzivatelskyProgram p;
    TFormS32* k = objednavkaDO(p);
    ASSERT_TRUE(k);
    const QString cislo = radky(u("select EVIDCIS from S043")).value(0);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));
    zpracuj();
    // The second data set holds the lines of the order found above. It has to be loaded, with its
    // single line, before the confirmation is opened, because the dialog is about that line.
    ASSERT_TRUE(k->pFIBDataSet2 && k->pFIBDataSet2->Active() && k->pFIBDataSet2->RecordCount() == 1);
    p.odpovedi().clear();
    QString titulek, polozka;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGC*>(w);
            ASSERT_TRUE(d);
            titulek = d->windowTitle();
            polozka = d->LabelPolozka->text();
            // Types one partial delivery from the cursor's place: the date, two Tabs that pass
            // over the column between, the quantity, and a Tab to leave the cell. It selects no
            // cell itself, so the cursor must already stand in the date column.
            const auto radek = [&](const QString& datum, const QString& mnoz) {
                UzivatelskyProgram::pis(datum);
                UzivatelskyProgram::klavesa(Qt::Key_Tab);
                UzivatelskyProgram::klavesa(Qt::Key_Tab);
                UzivatelskyProgram::pis(mnoz);
                UzivatelskyProgram::klavesa(Qt::Key_Tab);
                zpracuj();
            };
            d->DBGrid1->setFocus();
            radek(kStreda.addDays(1).toString(u("d.M.yyyy")), u("1"));
            // Return in column 6 of the first row takes the cursor on to the second row, where the
            // next call starts typing at once. Without this step the second date would not land in
            // a row of its own.
            d->DBGrid1->setCurrentIndex(d->DBGrid1->model()->index(0, 6));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
            radek(kStreda.addDays(8).toString(u("d.M.yyyy")), u("2"));
            klikni(d->btnZapsat);
        });
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuTab2_21"));
    }
    EXPECT_EQ(titulek, u("Potvzení dodání položky objednávky"));
    EXPECT_TRUE(polozka.startsWith(u("SROUB"))) << polozka.toStdString();
    // Sorting by date makes the comparison independent of the order of writing. The expected rows
    // are "2026-03-05|1|1" and "2026-03-12|2|0", and their quantities add up to the three pieces
    // ordered.
    EXPECT_EQ(radky(u("select cast(DATDODANI as varchar(10)), MNOZPOT, ZADANIDOD from S049 order by DATDODANI")),
              (QStringList{kStreda.addDays(1).toString(Qt::ISODate) + u("|1|1"),
                           kStreda.addDays(8).toString(Qt::ISODate) + u("|2|0")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select IDKOD2 from HP21 where TABULKA = 'S049' order by IDKOD2")).size(), 2);
    EXPECT_TRUE(radky(u("select TEXT from S074")).contains(u("Zápis potvrzení objednávky - položka SROUB, řádek 1")));
}

// "Dodáno-oprav": "ab" typed into the delivered quantity is not taken, the
// other columns take no typing; the three screws delivered settle the order.
TEST(UzivatelDodavkyV, TheDeliveredQuantityCorrectedSettlesTheOrder)
{
    testsupport::PevnyCas cas(kStreda, QTime(10, 0));
    UzivatelskyProgram p;
    TFormS32* k = objednavkaDO(p);
    ASSERT_TRUE(k);
    const QString cislo = radky(u("select EVIDCIS from S043")).value(0);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QString poAb;
    bool nazevEditovatelny = true;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormDodanoV*>(w);
            ASSERT_TRUE(d);
            QAbstractItemModel* m = d->DBGrid1->model();
            auto* mm = qobject_cast<MemTableModel*>(m);
            ASSERT_TRUE(mm);
            // Columns are found by field name, so rearranging the grid does not break the test.
            // The result is only stored here and compared after the dialog has closed.
            nazevEditovatelny = m->flags(m->index(0, mm->columnOf(u("NAZEV")))).testFlag(Qt::ItemIsEditable);
            const QModelIndex dod = m->index(0, mm->columnOf(u("MNOZDOD")));
            d->DBGrid1->setFocus();
            d->DBGrid1->setCurrentIndex(dod);
            UzivatelskyProgram::pis(u("ab"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
            // The value is read from the data set and not from the cell's text, so it shows what
            // was really taken over from "ab": the quantity is still 0.
            poAb = d->Radky->FieldByName(u("MNOZDOD")).AsCurrency().toString(0);
            // Return may have moved the cursor, so the quantity cell is selected again before the
            // valid number is typed.
            d->DBGrid1->setCurrentIndex(dod);
            UzivatelskyProgram::pis(u("3"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
            klikni(d->btnZapsat);
        });
        klikni(k->btnMnozDod);
    }
    EXPECT_FALSE(nazevEditovatelny);
    EXPECT_EQ(poAb, u("0"));
    EXPECT_TRUE(p.odpovedi().saw(u("Zapsat změny ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka je tímto vyřízena"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MNOZDOD from S044")), QStringList{u("3")});
    // Three delivered of three ordered settles the order, and the settlement date is the fixed
    // day.
    EXPECT_EQ(radky(u("select cast(DATVYRIZ as varchar(10)) from S043")), QStringList{kStreda.toString(Qt::ISODate)});
}

// An item of the deliveries' pop-up menu on the current delivery, as it stands when the menu opens.
void menuA2DO(TFormSGB* d, const char* jmeno)
{
    // The signal is sent by hand so that whatever prepares the menu runs for the current delivery,
    // without showing a pop-up that would wait for the mouse. The check of isEnabled() below
    // relies on this having happened first.
    emit d->PopupA2->aboutToShow();
    QAction* a = d->PopupA2->findChild<QAction*>(QLatin1String(jmeno));
    ASSERT_TRUE(a && a->isEnabled()) << jmeno;
    a->trigger();
    zpracuj();
}

// A delivery of today from "Dodávky zásob": its note from the pop-up menu, a
// transport document attached and opened by a double click, the day printed
// ("Tisk denního přehledu (F6)", also with the truck box) and the labels of
// its lines, one a piece.
TEST(UzivatelDodavkyV, TheDayIsPrintedWithItsTransportDocumentAndLabels)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::PevnyCas cas(kStreda, QTime(8, 0));
    UzivatelskyProgram p;
    QTemporaryDir dokumenty, zdroj, vystup;
    const QString cmr = zdroj.filePath(u("cmr.pdf"));
    ASSERT_TRUE(testsupport::zapisSoubor(cmr, "%PDF-1.4 cmr"));
    TS001.CestaDok = dokumenty.path();
    TS001.VymazDok = 0;
    TFormS32* k = objednavkaDO(p);
    ASSERT_TRUE(k);
    proved(u("update H031 set TRASA = 1 where CISLO = 31"));
    const QString cislo = radky(u("select EVIDCIS from S043")).value(0);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));
    {
        testsupport::ModalniSkript s;
        odpovedDO(s, kStreda.toString(u("d.M.yyyy")));
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuF8A20"));
    }
    QStringList otevrene;
    const auto puvodni = OtevriSouborPlochou;
    // Opening a document goes through this replaceable function. The recorder notes the path and
    // reports success, so no viewer starts on the desktop. It refers to a local list and must be
    // put back before the test ends; a fatal assertion placed at the test's own level before that
    // point would skip the restoring.
    OtevriSouborPlochou = [&otevrene](const QString& f) {
        otevrene << f;
        return true;
    };
    p.odpovedi().clear();
    int etiket = 0, pocet = 0;
    QString tlPred, tlPo, poznamka;
    int listu = 0;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGB*>(w);
            ASSERT_TRUE(d);
            ASSERT_EQ(d->DBGridA2->model()->rowCount(), 1);
            UzivatelskyProgram::klikni(d->DBGridA2->viewport(), d->DBGridA2->visualRect(d->DBGridA2->model()->index(0, 0)).center());
            // no transport document yet
            QTest::mouseDClick(d->DBGridA2->viewport(), Qt::LeftButton, {},
                               d->DBGridA2->visualRect(d->DBGridA2->model()->index(0, 0)).center());
            zpracuj();
            {
                // The deliveries window is itself modal and still open, so each dialog it opens
                // gets a script of its own, nested in the running one and ended with its block.
                testsupport::ModalniSkript m;
                odpovedDO(m, u("rampa 2"));
                ASSERT_NO_FATAL_FAILURE(menuA2DO(d, "mnuA2_5"));
            }
            poznamka = d->DatA2->FieldByName(u("POZNAMKAD")).AsString();
            tlPred = d->DatA2->FieldByName(u("TL")).AsString();
            {
                testsupport::ModalniSkript m;
                // The steps are consumed in the order the dialogs come: first the choice of the
                // file, then the box for its description.
                m.pak(testsupport::vyberSoubor(cmr));
                odpovedDO(m, u("CMR 77"));
                ASSERT_NO_FATAL_FAILURE(menuA2DO(d, "mnuA2_4"));
            }
            tlPo = d->DatA2->FieldByName(u("TL")).AsString();
            listu = d->DBGridA4->model()->rowCount();
            // the newest transport document of the delivery, then the one of the documents' grid
            for (QTableView* g : {d->DBGridA2, d->DBGridA4}) {
                const QPoint bod = g->visualRect(g->model()->index(0, 0)).center();
                // The pause outlasts the double-click interval by 50 ms, so the clicks on one grid
                // are not joined with those before them. It is real waiting time, which the fixed
                // clock does not shorten.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bod);
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, bod);
                zpracuj();
            }
            // the day's print: F6, then with the truck box ticked
            {
                testsupport::ModalniSkript m;
                m.pak(ulozNahled(vystup.path(), u("den")));
                d->DBGridA1->setFocus();
                UzivatelskyProgram::klavesa(Qt::Key_F6);
                zpracuj();
            }
            // The click goes near the left edge, at half the height, where the box itself is
            // drawn. The centre of a wide widget could lie beyond its text and leave the box
            // unticked.
            UzivatelskyProgram::klikni(d->CheckBoxKamion, QPoint(6, d->CheckBoxKamion->height() / 2));
            zpracuj();
            EXPECT_TRUE(d->CheckBoxKamion->isChecked());
            {
                testsupport::ModalniSkript m;
                m.pak(ulozNahled(vystup.path(), u("kamiony")));
                klikni(d->btnTiskDne);
            }
            // The printing moved the focus to the days and the box, so the delivery is selected
            // again before its labels are asked for.
            UzivatelskyProgram::klikni(d->DBGridA2->viewport(), d->DBGridA2->visualRect(d->DBGridA2->model()->index(0, 0)).center());
            {
                testsupport::ModalniSkript m;
                m.pak([&](QWidget* x) {
                    auto* e = qobject_cast<TFormSDS*>(x);
                    ASSERT_TRUE(e) << x->metaObject()->className();
                    // The label rows are read while the dialog exists, and rejecting it then
                    // closes it without going on to print. The values go to variables outside the
                    // script and are compared at the end.
                    etiket = e->DatE1.RecordCount();
                    e->DatE1.First();
                    pocet = e->DatE1.FieldByName(u("POCET")).AsInteger();
                    e->reject();
                });
                klikni(d->btnEtikety);
            }
            klikni(d->btnKonec);
        });
        klikni(k->btnDodavky);
    }
    OtevriSouborPlochou = puvodni;
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka ") + cislo + u(" nemá připojen žádný transportní list !"))) << zpravy(p).toStdString();
    EXPECT_EQ(poznamka, u("rampa 2")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select POZNAMKAD from S043")), QStringList{u("rampa 2")});
    EXPECT_EQ(tlPred, QString());
    EXPECT_EQ(tlPo, u("**"));
    EXPECT_EQ(listu, 1);
    const QStringList dok = radky(u("select L.EVIDCIS, L.KOD, D.NAZEVDOK, D.POPISDOK, L.DOKID from S038 L join H017 D on D.ID = L.DOKID"));
    ASSERT_EQ(dok.size(), 1) << zpravy(p).toStdString();
    // The fifth field, the document's ID, is left out of the comparison because it is generated.
    // It is used next to build the name of the stored copy, dok_ followed by the ID and .pdf.
    EXPECT_EQ(dok[0].section(u("|"), 0, 3), cislo + u("|Transportní list|cmr.pdf|CMR 77"));
    const QString kopie = dokumenty.filePath(u("dok_") + dok[0].section(u("|"), 4) + u(".pdf"));
    EXPECT_TRUE(QFileInfo::exists(kopie));
    // Two openings, one from each grid, and both of the stored copy, not of the file it was made
    // from. The double click made before anything was attached must not have added a third.
    EXPECT_EQ(otevrene, (QStringList{kopie, kopie})) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S074 where EVIDCIS = ") + cislo + u(" and coalesce(TEXT, '') = ''")), QStringList{u("1")});
    const QString den = testsupport::textPdf(vystup.filePath(u("den.pdf")));
    for (const QString& t : {u("Denní přehled dodávek zásob"), kStreda.toString(u("dd.MM.yyyy")), u("Delta s.r.o."), cislo, u("rampa 2")})
        EXPECT_TRUE(den.contains(t)) << t.toStdString() << "\n" << den.toStdString();
    // The heading for trucks is absent from the first print and present in the second, which shows
    // that the box changes the print and that the two files were not mixed up.
    EXPECT_FALSE(den.contains(u("Jen kamionové dodávky materiálu")));
    const QString kamiony = testsupport::textPdf(vystup.filePath(u("kamiony.pdf")));
    EXPECT_TRUE(kamiony.contains(u("Jen kamionové dodávky materiálu"))) << kamiony.toStdString();
    EXPECT_TRUE(kamiony.contains(u("Delta s.r.o."))) << kamiony.toStdString();
    // three screws in pieces: one row, three labels
    EXPECT_EQ(etiket, 1);
    EXPECT_EQ(pocet, 3);
}

// "Dodávky zásob" of the stock cards: the deliveries of two weeks either side
// of today; with Shift those of the current card's item, two months ahead.
TEST(UzivatelDodavkyV, TheStockCardsOpenTheDeliveriesOfTheirItem)
{
    testsupport::PevnyCas cas(kStreda, QTime(9, 0));
    UzivatelskyProgram p;
    TFormS32* k = objednavkaDO(p);
    ASSERT_TRUE(k);
    const QString cislo = radky(u("select EVIDCIS from S043")).value(0);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));
    {
        testsupport::ModalniSkript s;
        // Thirty days ahead is 3 April 2026, chosen to lie outside the two-week view and inside
        // the two-month one, so that one delivery tells the two ways of opening apart.
        odpovedDO(s, kStreda.addDays(30).toString(u("d.M.yyyy")));
        ASSERT_NO_FATAL_FAILURE(prikazDO(k, "mnuF8A20"));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    zpracuj();
    auto* karty = p.okno<TFormS12>();
    ASSERT_TRUE(karty);
    ASSERT_TRUE(karty->pFIBDataSet1->Locate(u("CISLO"), {u("SROUB")}));
    ASSERT_EQ(karty->btnSF1->text(), u("Dodávky zásob"));
    struct Videno {
        QDate od, doDne;
        QString polozka;
        int dnu = -1;
    };
    // Opens the deliveries with the given keys held, copies what the window was asked to show and
    // closes it. The copy is needed because the window's data is read only while it is open. A
    // count still at -1 means the window never came, unlike 0 for an empty list.
    const auto otevri = [&](Qt::KeyboardModifiers m) {
        Videno v;
        testsupport::ModalniSkript s;
        s.pak([&v](QWidget* w) {
            auto* d = qobject_cast<TFormSGB*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            v.od = d->vyber.datum1;
            v.doDne = d->vyber.datum2;
            v.polozka = d->vyber.cislo;
            v.dnu = d->DBGridA1->model()->rowCount();
            klikni(d->btnKonec);
        });
        QTest::mouseClick(karty->btnSF1, Qt::LeftButton, m);
        zpracuj();
        return v;
    };
    const Videno vse = otevri(Qt::NoModifier);
    // Without Shift the range runs from 18 February to 18 March 2026, so the delivery of 3 April
    // is not listed and no day is shown.
    EXPECT_EQ(vse.od, kStreda.addDays(-14));
    EXPECT_EQ(vse.doDne, kStreda.addDays(14));
    EXPECT_EQ(vse.polozka, QString());
    EXPECT_EQ(vse.dnu, 0) << "the delivery a month ahead is outside";
    const Videno jedna = otevri(Qt::ShiftModifier);
    // With Shift the range reaches 3 May 2026 and is narrowed to SROUB, so the same delivery now
    // appears as the single day.
    EXPECT_EQ(jedna.doDne, kStreda.addDays(60));
    EXPECT_EQ(jedna.polozka, u("SROUB"));
    EXPECT_EQ(jedna.dnu, 1);
}

} // namespace objednavkyv_dodavky_okno_test
