// The number-series helper: the number composed of its parts, and as a user
// works it from a fresh first start, "Číselníky → Knihy - číselné řady",
// "Pomocník" renumbering the issued-invoice book into this year and creating
// the books of a type that has none.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include "admin/formh05.h"
#include "admin/formhda.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

// Decodes the literal as UTF-8, so that Czech captions compare equal with what the widgets show.
QString hda(const char* t) { return QString::fromUtf8(t); }

// Each row comes back as one string with its columns joined by '|', the form in which the expected
// lists below are written.
QStringList radkyHDA(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// Picks the type by a mouse click on its row, as a user would. The text must match column 0
// exactly, and each row is expected to have an item there.
void naTypHDA(TFormH05* f, const char* nazev)
{
    for (int r = 0; r < f->DBGridTypy->rowCount(); ++r)
        if (f->DBGridTypy->item(r, 0)->text() == hda(nazev)) {
            // visualItemRect gives viewport coordinates, so the click goes to the viewport and not
            // to the table itself.
            UzivatelskyProgram::klikni(f->DBGridTypy->viewport(),
                                       f->DBGridTypy->visualItemRect(f->DBGridTypy->item(r, 0)).center());
            // Pending events are handled before returning, because the callers read the books of
            // the chosen type straight away.
            UzivatelskyProgram::zpracujUdalosti();
            return;
        }
    // ADD_FAILURE does not stop the caller: it goes on with whatever type was selected before, so
    // later failures may only follow from this one.
    ADD_FAILURE() << "no type " << nazev;
}

// The books window from its menu item; `krok` works it, a wizard it opens
// goes to `pomocnik`.
void knihyHDA(UzivatelskyProgram& p, const std::function<void(TFormH05*)>& krok)
{
    // The step has to be queued before the menu is opened, since the window is worked and closed
    // while the menu call is still running.
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormH05*>(w);
        ASSERT_TRUE(f);
        krok(f);
        // A failed ASSERT inside `krok` leaves only `krok`, so this line is still reached and the
        // window gets closed. A step that closed the window itself is not clicked again.
        if (f->isVisible()) cesta::klikni(f->btnZavrit);
    });
    ASSERT_TRUE(p.menu({hda("Číselníky"), hda("Knihy - číselné řady")}));
}

// Runs inside a step of knihyHDA, so a second script is nested in the first one. A step that
// stores the numbers closes the helper itself; otherwise "Konec" closes it here.
void pomocnikHDA(TFormH05* f, const std::function<void(TFormHDA*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHDA*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        krok(d);
        if (d->isVisible()) cesta::klikni(d->btnKonec);
    });
    cesta::klikni(f->btnPomocnik);
}

// QTableWidget::item returns null for a cell that was never filled; such a cell reads as empty
// text.
QString bunkaHDA(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

} // namespace

TEST(PomocnikCislovani, TheNumberIsComposedOfItsSwitchedOnParts)
{
    // One row of the table. `c` lists the switches for year, book, node and PC, then their widths
    // in the same order and last the width of the counter.
    struct Pripad {
        const char* typ;
        TCastiCisla c;
        int rok, kniha, uzel, pc;
        int64_t rada;
        const char* cislo;
        int sirkaRady;   // the counter's width shown afterwards
    };
    // The first row traced: 2024 in two digits is 24, the book is 1 and the counter 1 fills four
    // digits, giving 24 1 0001. Three digits of the year give 224, one digit gives 4; but U1 with
    // one digit starts with 1, not 4.
    const Pripad pripady[] = {
        {"FV", {true, true, false, false, 2, 1, 1, 1, 4}, 2024, 1, 1, 1, 1, "2410001", 4},
        {"FV", {true, true, false, false, 3, 1, 1, 1, 4}, 2024, 1, 1, 1, 1, "22410001", 4},
        {"FV", {true, true, false, false, 1, 1, 1, 1, 4}, 2024, 1, 1, 1, 1, "410001", 4},
        {"U1", {true, false, false, false, 1, 1, 1, 1, 4}, 2024, 1, 1, 1, 7, "10007", 4},
        {"U2", {true, false, false, false, 2, 1, 1, 1, 4}, 2024, 1, 1, 1, 7, "240007", 4},
        // A value longer than its width keeps its digits.
        {"FP", {true, true, true, true, 2, 1, 1, 1, 4}, 2025, 12, 3, 4, 5, "2512340005", 4},
        // Ten digits at most: the counter gets what is left, shown as its least width.
        {"FP", {true, true, true, true, 4, 2, 2, 2, 4}, 2024, 1, 1, 1, 1, "20240101011", 1},
        {"FP", {false, false, false, false, 4, 2, 2, 2, 10}, 2024, 1, 1, 1, 42, "0000000042", 10},
    };
    for (const Pripad& p : pripady) {
        // NoveCislo writes the counter's width back into the parts, so each case works on its own
        // copy of the constant row.
        TCastiCisla c = p.c;
        EXPECT_EQ(TSluzbaPomocnika::NoveCislo(c, QLatin1String(p.typ), 1, p.rok, p.kniha, p.uzel, p.pc, p.rada),
                  QLatin1String(p.cislo))
            << p.typ << " " << p.cislo;
        // Differs from the requested width only in the seventh case: year, book, node and PC take
        // 4+2+2+2 = 10 digits, nothing is left for the counter, and the 4 asked for becomes 1. The
        // number then has eleven digits.
        EXPECT_EQ(c.sRada, p.sirkaRady) << p.cislo;
    }
    // The greatest counter that fits the given number of digits: one digit ends at 9, four at
    // 9999.
    EXPECT_EQ(TSluzbaPomocnika::MaxRada(1), 9);
    EXPECT_EQ(TSluzbaPomocnika::MaxRada(4), 9999);
    // The second asset book has no year mark.
    TCastiCisla c{true, false, false, false, 4, 1, 1, 1, 4};
    // The year is switched on with four digits, yet only the counter 0001 comes out and not
    // 20240001.
    EXPECT_EQ(TSluzbaPomocnika::NoveCislo(c, QStringLiteral("IM"), 2, 2024, 2, 1, 1, 1), QStringLiteral("0001"));
}

TEST(PomocnikCislovani, TheParts_AreReadOffTheBooksAndTheRangesChecked)
{
    TCastiCisla c;
    TKnihaPomocnika k;
    k.kod = 1;
    k.akt = 20240001;
    // The current number 20240001 is split into the year 2024 and the counter 0001, which leaves
    // no digits for book, node or PC. The year passed is 2025, so a book still on last year's
    // numbers is recognised too.
    ASSERT_TRUE(TSluzbaPomocnika::NastavPomocnika(c, QStringLiteral("FV"), 2025, {k}));
    EXPECT_TRUE(c.rok);
    EXPECT_EQ(c.sRok, 4);
    EXPECT_FALSE(c.kniha);
    EXPECT_FALSE(c.uzel);
    EXPECT_FALSE(c.pc);
    EXPECT_EQ(c.sRada, 4);
    TCastiCisla prazdne;
    // Without a book there is no number to read the parts from, and the result is false.
    EXPECT_FALSE(TSluzbaPomocnika::NastavPomocnika(prazdne, QStringLiteral("FV"), 2025, {}));

    // Both start as copies of `k`, then get ranges that share 20255000 to 20259999. Each range is
    // in order by itself, so only the overlap can be the reason for refusing the pair.
    TKnihaPomocnika a = k, b = k;
    a.min = 20250001, a.max = 20259999, a.akt = 20250001;
    b.kod = 2, b.min = 20255000, b.max = 20265000, b.akt = 20255000;
    // Kontrola answers with the message of what is wrong; an empty text means the books passed.
    EXPECT_TRUE(TSluzbaPomocnika::Kontrola({a}).isEmpty());
    EXPECT_FALSE(TSluzbaPomocnika::Kontrola({a, b}).isEmpty());   // overlapping ranges
    TKnihaPomocnika obraceny = a;
    obraceny.max = 20240001;
    EXPECT_EQ(TSluzbaPomocnika::Kontrola({obraceny}), hda("Kniha 1: maximum 20240001 je menší než minimum 20250001 !"));
    TKnihaPomocnika siroky = a;
    siroky.max = 0;   // a composed number that does not fit the series
    EXPECT_FALSE(TSluzbaPomocnika::Kontrola({siroky}).isEmpty());
}

TEST(PomocnikCislovani, RenumberingMovesTheInvoiceBookIntoTheYearAndForgetsTheNumbersHandedOut)
{
    UzivatelskyProgram p;
    // Read only after the program has started, as the year comes from its context. The expected
    // numbers are built from it, so they hold in whatever year the test runs.
    const int rok = TH002.Rok.str().trimmed().toInt();
    const QString loni = QString::number(rok - 1), letos = QString::number(rok);
    // The book first put onto last year's numbers in the books window.
    ASSERT_NO_FATAL_FAILURE(knihyHDA(p, [&](TFormH05* f) {
        naTypHDA(f, "Vystavené faktury");
        ASSERT_EQ(f->DBGrid1->rowCount(), 1);
        // The F9 key is sent without naming a widget, so the grid must have the focus first for
        // the book to open for editing.
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_EQ(f->rezim(), TFormH05::Rezim::Oprava);
        // Only the minimum is typed. With 2025 as this year it is 20240001, and the query below
        // expects the maximum 20249999 and the current number 20240001 beside it.
        cesta::napis(f->pole.value(QStringLiteral("MINCISLO")), loni + QStringLiteral("0001"));
        cesta::klikni(f->btnZapsat);
        EXPECT_EQ(f->rezim(), TFormH05::Rezim::Prohlizeni) << cesta::zpravy(p).toStdString();
    }));
    ASSERT_EQ(radkyHDA(QStringLiteral("select MINCISLO, MAXCISLO, AKTCISLO from H015 where TYPKNIHY = 'FV'")),
              QStringList{loni + QStringLiteral("0001|") + loni + QStringLiteral("9999|") + loni + QStringLiteral("0001")});
    // Numbers handed out must exist at this point, otherwise finding none after the renumbering
    // would prove nothing.
    ASSERT_FALSE(radkyHDA(QStringLiteral("select CISDOK from H016 where TYP = 'FV'")).isEmpty());
    p.odpovedi().clear();

    ASSERT_NO_FATAL_FAILURE(knihyHDA(p, [&](TFormH05* f) {
        naTypHDA(f, "Vystavené faktury");
        ASSERT_TRUE(f->btnPomocnik->isEnabled());
        ASSERT_NO_FATAL_FAILURE(pomocnikHDA(f, [&](TFormHDA* d) {
            EXPECT_EQ(d->windowTitle(), hda("Pomocník - nastavení číselných řad"));
            EXPECT_EQ(d->edNazev->text(), hda("Vystavené faktury"));
            // The type has a book, so only renumbering is offered; for a type without books the
            // next test finds the two buttons the other way round.
            EXPECT_FALSE(d->btnVytvorit->isEnabled());
            ASSERT_TRUE(d->btnNoveCislovani->isEnabled());
            EXPECT_TRUE(d->cbRok->isChecked());
            EXPECT_EQ(d->seRok->value(), 4);
            EXPECT_FALSE(d->cbKniha->isChecked());
            EXPECT_FALSE(d->cbUzel->isChecked());
            EXPECT_FALSE(d->cbPC->isChecked());
            EXPECT_EQ(d->seRada->value(), 4);
            EXPECT_EQ(d->edVzor->text(), letos + QStringLiteral("0001"));
            // The sample follows the parts as they are switched.
            cesta::klikni(d->cbKniha);
            // The book's digit goes between the year and the counter: 20250001 becomes 202510001.
            EXPECT_EQ(d->edVzor->text(), letos + QStringLiteral("10001"));
            // Switched off again, because the renumbering that follows uses the parts as they
            // stand.
            cesta::klikni(d->cbKniha);
            cesta::klikni(d->btnNoveCislovani);
            ASSERT_EQ(d->DBGrid1->rowCount(), 1);
            // Columns 4 to 6 hold the new minimum, maximum and current number, column 7 the
            // current number the book still has. The new values are only proposed in the grid
            // until "Zápis" is clicked.
            EXPECT_EQ(bunkaHDA(d->DBGrid1, 0, 4), letos + QStringLiteral("0001"));
            EXPECT_EQ(bunkaHDA(d->DBGrid1, 0, 5), letos + QStringLiteral("9999"));
            EXPECT_EQ(bunkaHDA(d->DBGrid1, 0, 6), letos + QStringLiteral("0001"));
            EXPECT_EQ(bunkaHDA(d->DBGrid1, 0, 7), loni + QStringLiteral("0001"));
            cesta::klikni(d->btnZapis);
            EXPECT_FALSE(d->isVisible()) << cesta::zpravy(p).toStdString();
            EXPECT_EQ(d->result(), QDialog::Accepted);
        }));
    }));
    EXPECT_EQ(radkyHDA(QStringLiteral("select MINCISLO, MAXCISLO, AKTCISLO from H015 where TYPKNIHY = 'FV'")),
              QStringList{letos + QStringLiteral("0001|") + letos + QStringLiteral("9999|") + letos + QStringLiteral("0001")});
    EXPECT_TRUE(radkyHDA(QStringLiteral("select CISDOK from H016 where TYP = 'FV'")).isEmpty());
}

TEST(PomocnikCislovani, BooksAreCreatedForATypeThatHasNoneAndBadRowsAreRefused)
{
    UzivatelskyProgram p;
    const int uzel = TH002.Uzel;
    ASSERT_NO_FATAL_FAILURE(knihyHDA(p, [&](TFormH05* f) {
        naTypHDA(f, "Vystavené faktury");
        ASSERT_EQ(f->DBGrid1->rowCount(), 1);
        // The answer is queued before the click, as the question is asked while the click is being
        // handled.
        p.odpovedi().answer(ui::Yes);
        cesta::klikni(f->btnZrusit);
        ASSERT_EQ(f->DBGrid1->rowCount(), 0) << cesta::zpravy(p).toStdString();
        ASSERT_NO_FATAL_FAILURE(pomocnikHDA(f, [&](TFormHDA* d) {
            ASSERT_TRUE(d->btnVytvorit->isEnabled());
            EXPECT_FALSE(d->btnNoveCislovani->isEnabled());
            testsupport::prepis(d->edPocetPC, QStringLiteral("3"));
            d->rgCislovani->setCurrentIndex(d->rgCislovani->findText(hda("Uzel + číslo PC")));
            cesta::klikni(d->btnVytvorit);
            ASSERT_EQ(d->DBGrid1->rowCount(), 3);
            for (int i = 0; i < 3; ++i) {
                // The book's code is the node times ten plus the PC's number: node 1 with three
                // PCs gives 11, 12 and 13.
                EXPECT_EQ(bunkaHDA(d->DBGrid1, i, 0), QString::number(uzel * 10 + i + 1));
                EXPECT_EQ(bunkaHDA(d->DBGrid1, i, 1), hda("Vystavené faktury ") + QString::number(i + 1));
                EXPECT_EQ(bunkaHDA(d->DBGrid1, i, 2), QStringLiteral("311000"));
            }
            // A number of letters typed into the grid: named, nothing written.
            d->DBGrid1->item(1, 5)->setText(QStringLiteral("abc"));
            cesta::klikni(d->btnZapis);
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(cesta::zpravy(p).contains(hda("není celé číslo"))) << cesta::zpravy(p).toStdString();
            // Rows 0 and 2 were good, yet they are not written either: one bad row holds back the
            // whole set.
            EXPECT_TRUE(radkyHDA(QStringLiteral("select KOD from H015 where TYPKNIHY = 'FV'")).isEmpty());
            // Messages pile up until cleared; without this the next check could be met by an older
            // text.
            p.odpovedi().clear();
            // A maximum below the minimum: refused, nothing written.
            d->DBGrid1->item(1, 5)->setText(QStringLiteral("5"));
            cesta::klikni(d->btnZapis);
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(cesta::zpravy(p).contains(hda("je menší než minimum"))) << cesta::zpravy(p).toStdString();
            EXPECT_TRUE(radkyHDA(QStringLiteral("select KOD from H015 where TYPKNIHY = 'FV'")).isEmpty());
            p.odpovedi().clear();
            // Creating the books again fills the grid afresh and so replaces the maximum 5 typed
            // above; the same store button then succeeds.
            cesta::klikni(d->btnVytvorit);
            cesta::klikni(d->btnZapis);
            EXPECT_FALSE(d->isVisible()) << cesta::zpravy(p).toStdString();
        }));
        EXPECT_EQ(f->DBGrid1->rowCount(), 3);
    }));
    // For node 1 the first row reads 11|311000|1.
    EXPECT_EQ(radkyHDA(QStringLiteral("select KOD, UCET, UZEL from H015 where TYPKNIHY = 'FV' order by KOD")),
              QStringList({QStringLiteral("%1|311000|%2").arg(uzel * 10 + 1).arg(uzel),
                           QStringLiteral("%1|311000|%2").arg(uzel * 10 + 2).arg(uzel),
                           QStringLiteral("%1|311000|%2").arg(uzel * 10 + 3).arg(uzel)}));
}

TEST(PomocnikCislovani, WithCtrlEveryTypeButTheCashBooksIsRenumberedWithoutTheWindow)
{
    UzivatelskyProgram p;
    const QString dotazPP = QStringLiteral("select KOD, MINCISLO, MAXCISLO, AKTCISLO, CISPD, CISVD from H015 where TYPKNIHY = 'PP'");
    // Taken before the renumbering, to be compared with the same query afterwards.
    const QStringList pokladny = radkyHDA(dotazPP);
    const int rok = TH002.Rok.str().trimmed().toInt();
    ASSERT_NO_FATAL_FAILURE(knihyHDA(p, [&](TFormH05* f) {
        p.odpovedi().answer(ui::Yes);
        // No helper window shows: a dialog would fail the books window's script.
        QTest::mouseClick(f->btnPomocnik, Qt::LeftButton, Qt::ControlModifier);
        UzivatelskyProgram::zpracujUdalosti();
        // The whole list is compared, so one more question or message, or another order, fails the
        // test too.
        EXPECT_EQ(p.odpovedi().texts(),
                  QStringList({hda("Opravdu chcete provést nastavení všech číselných řad ?"),
                               hda("Bylo provedeno nastavení číselných řad !\rProveďte kontrolu správnosti nastavení !")}));
    }));
    EXPECT_EQ(radkyHDA(dotazPP), pokladny);
    // The issued invoices: this year's three-digit mark and a counter of five digits.
    TCastiCisla c{true, false, false, false, 3, 1, 1, 1, 5};
    // With 2024 as the year the range runs from 22400001 to 22499999; the current number starts at
    // the minimum.
    const QString od = TSluzbaPomocnika::NoveCislo(c, QStringLiteral("FV"), 1, rok, 1, 1, 1, 1);
    const QString po = TSluzbaPomocnika::NoveCislo(c, QStringLiteral("FV"), 1, rok, 1, 1, 1, 99999);
    EXPECT_EQ(radkyHDA(QStringLiteral("select MINCISLO, MAXCISLO, AKTCISLO from H015 where TYPKNIHY = 'FV'")),
              QStringList{od + QLatin1Char('|') + po + QLatin1Char('|') + od});
    // Numbers handed out may remain for the cash books only. The query does not ask whether there
    // are any.
    EXPECT_TRUE(radkyHDA(QStringLiteral("select TYP from H016 where TYP <> 'PP'")).isEmpty());
}
