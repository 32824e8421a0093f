// The marking views of "Sklady → Přijaté objednávky" and its state note as a
// user works them from the action menu: the newly received orders marked and
// shown (their mark cleared only on Yes), the open orders by a typed term of
// each kind (the address book marking their customers), what the menu
// offers as it opens, and a state text chosen or typed for an order.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QInputDialog>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include "addresses/formh32.h"
#include "books/seznamknihy.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_pohledy_test {

using namespace cesta;

// Opens the book through its menu command and gives its grid the focus, so that a key sent later,
// such as Space, reaches the list. A missing menu entry or window is only recorded as a failure
// here and the pointer may come back null, so callers assert it before use.
TFormS31* kniha(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS31>();
    if (k) k->DBGrid1->setFocus();
    return k;
}

// Writes one order header straight into S041, always in KNIHA 1 and without any lines in S042. A
// null pointer for a date, term, confirmation or settlement leaves that column null, which is how
// the tests make an order open, unconfirmed or undated.
void objednavka(int cislo, const char* nazev, const char* datum, const char* termin, const char* potvrz = nullptr,
                const char* vyriz = nullptr, int tiskObj = 0)
{
    // The quotes are added only around a present value: "2026-12-14" becomes '2026-12-14', while a
    // null pointer becomes the bare SQL word null and not a quoted text.
    const auto hodnota = [](const char* v) { return v ? u("'%1'").arg(QLatin1String(v)) : u("null"); };
    // The arguments fill the places from the lowest number up: the order number takes %1, the call
    // with five strings takes %2 to %6 in one go, and the mark takes %7. The name stands twice as
    // %3 and lands in both NAZEVDO and NAZEV1.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA, TERMIN, DATPOTVRZ, DATVYRIZ, TISKOBJ)"
             " values (%1, 1, %2, '%3', '%3', 'CZK', %4, %5, %6, %7)")
                .arg(cislo)
                .arg(hodnota(datum), u(nazev), hodnota(termin), hodnota(potvrz), hodnota(vyriz))
                .arg(tiskObj));
}

// Collects the order numbers in the list by making each grid row current and reading EVIDCIS from
// the dataset, so it relies on the dataset following the grid. It moves the user's position and
// ends on the last row; a test that needs a certain order afterwards must find it again.
QStringList seznam(TFormS31* k)
{
    QStringList v;
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        v << k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed();
    }
    // Sorted as text, so the result doesn't depend on the list's own order. Expected lists must be
    // written in ascending order, and the numbers within a test should have equal length.
    v.sort();
    return v;
}

// Of the three orders, 701 and 702 carry the marks 2 and 3 in TISKOBJ and count as newly received,
// while 703 with 0 does not. 702 is also settled, which lets the test see whether the state filter
// is lifted.
TEST(UzivatelPohledyObjednavek, NewlyReceivedOrdersAreMarkedAndShownAndTheirMarkGoesOnlyOnYes)
{
    UzivatelskyProgram p;
    objednavka(701, "Alfa s.r.o.", "2026-12-14", nullptr, nullptr, nullptr, 2);
    objednavka(702, "Beta a.s.", "2026-12-14", nullptr, nullptr, "2026-12-15", 3);
    objednavka(703, "Alfa s.r.o.", "2026-12-14", nullptr, nullptr, nullptr, 0);
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // A state filter the user chose goes back to all, so that the settled one shows too.
    QTest::mouseClick(k->RadioGroupS31A->button(1), Qt::LeftButton);
    zpracuj();
    // The chosen filter hides the settled 702. Without this check the later return to button 0
    // would prove nothing.
    ASSERT_EQ(seznam(k), (QStringList{u("701"), u("703")}));
    // No has to come first: it leaves the marks at 2 and 3, so the second pass finds the same two
    // orders again. Yes then turns both into 4, which is why the third trigger below finds
    // nothing.
    for (const ui::Answer a : {ui::No, ui::Yes}) {
        SCOPED_TRACE(a == ui::No ? "No" : "Yes");
        p.odpovedi().clear();
        p.odpovedi().answer(a);
        k->mnuF8A21->trigger();
        zpracuj();
        EXPECT_EQ(zpravy(p), u("Byly nalezeny a označeny nově přijaté objednávky (2) ! / Vynulovat příznak nově přijatých objednávek ?"));
        EXPECT_EQ(k->f5key, (QStringList{u("701"), u("702")}));
        EXPECT_TRUE(k->rbOznacene->isChecked());
        EXPECT_EQ(k->RadioGroupS31A->checkedId(), 0);
        EXPECT_EQ(seznam(k), (QStringList{u("701"), u("702")}));
        EXPECT_EQ(radky(u("select TISKOBJ from S041 order by EVIDCIS")),
                  a == ui::No ? (QStringList{u("2"), u("3"), u("0")}) : (QStringList{u("4"), u("4"), u("0")}));
    }
    // Nothing new: told, no question, the marks cleared.
    p.odpovedi().clear();
    k->mnuF8A21->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(p), u("Nebyly nalezeny žádné nově přijaté objednávky !"));
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_TRUE(k->rbVsechny->isChecked());
}

// Orders 711 to 713 are open with terms on the 10th, 15th and 20th. 714 is settled and 715 is
// cancelled by its name and has no date; both have the early term of 1 December, so they would
// turn up in every case if only the term were compared.
TEST(UzivatelPohledyObjednavek, OpenOrdersDueByATypedTermOfEachKind)
{
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, POZNAMKA) values (41, 'Alfa s.r.o.', 'Alfa s.r.o.', 'platí předem')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (42, 'Beta a.s.', 'Beta a.s.')"));
    objednavka(711, "Alfa s.r.o.", "2026-12-01", "2026-12-10 00:00");
    objednavka(712, "Beta a.s.", "2026-12-01", "2026-12-15 10:00", "2026-12-02");
    objednavka(713, "Alfa s.r.o.", "2026-12-01", "2026-12-20 00:00");
    objednavka(714, "Beta a.s.", "2026-12-01", "2026-12-01 00:00", nullptr, "2026-12-05");
    objednavka(715, "*STORNO* Beta a.s.", nullptr, "2026-12-01 00:00");
    // The address book is open beside the orders.
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Adresář firem")}));
    zpracuj();
    auto* adresar = p.okno<TFormH32>();
    ASSERT_TRUE(adresar);
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // Taken before anything is marked, to compare with the list after the last, fruitless search.
    const QStringList vsechny = seznam(k);
    struct Pripad {
        QAction* akce;
        const char* termin;
        ui::Answer sPoznamkou;
        QStringList cisla, firmy;
    };
    // The first case takes commas for dots and includes 712, due at 10:00 on the very day typed.
    // The next two split that pair: 711 has no confirmation date, 712 has one. In the last, Yes
    // keeps only firms with a note in H031, so 711 and 713 of Alfa stay and 712 of Beta drops out
    // although its term fits.
    const Pripad pripady[] = {
        {k->mnuF8A22, "15,12,2026", ui::No, {u("711"), u("712")}, {u("Alfa s.r.o."), u("Beta a.s.")}},
        {k->mnuF8A23, "15.12.2026", ui::No, {u("711")}, {u("Alfa s.r.o.")}},
        {k->mnuF8A24, "15.12.2026", ui::No, {u("712")}, {u("Beta a.s.")}},
        {k->mnuF8A22, "20.12.2026", ui::Yes, {u("711"), u("713")}, {u("Alfa s.r.o.")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.termin);
        ASSERT_TRUE(c.akce->isEnabled());
        p.odpovedi().clear();
        p.odpovedi().answer(c.sPoznamkou);
        {
            // The handler must be registered before the action is triggered, because the dialog is
            // modal and is worked while trigger() is still running.
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->windowTitle(), u("Výběr objednávek podle termínu"));
                // The same term is proposed in every pass, also after the first one was typed with
                // commas.
                EXPECT_EQ(d->textValue(), u("15.12.2026"));
                d->setTextValue(u(c.termin));
                d->accept();
            });
            c.akce->trigger();
            zpracuj();
        }
        EXPECT_EQ(zpravy(p), u("Pouze firmy s poznámkou ? / Byly nalezeny a označeny nevyřízené objednávky (%1) !").arg(c.cisla.size()));
        EXPECT_EQ(k->f5key, c.cisla);
        EXPECT_EQ(seznam(k), c.cisla);
        // A firm is marked once however many of its orders match: the last case has two orders but
        // one name.
        EXPECT_EQ(adresar->f5key, c.firmy);
    }
    // A term before every order: told, the list back to all rows.
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(u("1.1.2026"));
            d->accept();
        });
        k->mnuF8A22->trigger();
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Podle zadání nebyly nalezeny žádné objednávky !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_EQ(seznam(k), vsechny);
}

TEST(UzivatelPohledyObjednavek, TheActionMenuOffersWhatTheCurrentOrderAllows)
{
    UzivatelskyProgram p;
    objednavka(721, "Alfa s.r.o.", "2026-12-14", nullptr, nullptr, nullptr, 0);
    objednavka(722, "Alfa s.r.o.", "2026-12-14", nullptr, nullptr, nullptr, 3);
    // Written directly because 9999999999 doesn't fit the int parameter of objednavka().
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, MENA) values (9999999999, 1, '2026-12-01', 'Volné rezervace', 'CZK')"));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // Emitting aboutToShow runs the menu's preparation for the current order without a popup that
    // would have to be closed. The ASSERT inside leaves only this lambda, so each call is wrapped
    // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto otevri = [&](const char* cislo) {
        ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u(cislo)}));
        zpracuj();
        emit k->MenuF8->aboutToShow();
    };
    ASSERT_NO_FATAL_FAILURE(otevri("721"));
    EXPECT_FALSE(k->mnuF8A17->isVisible()) << "nothing new, nothing marked";
    EXPECT_TRUE(k->mnuF8A2->isEnabled());
    EXPECT_EQ(k->mnuF8A16->text(), u("Zadat datum potvrzení"));
    for (QAction* a : {k->mnuF8A21, k->mnuF8A22, k->mnuF8A23, k->mnuF8A24, k->mnuF8A3}) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(otevri("722"));
    EXPECT_TRUE(k->mnuF8A17->isVisible()) << "a newly received order";
    ASSERT_NO_FATAL_FAILURE(otevri("9999999999"));
    EXPECT_FALSE(k->mnuF8A2->isEnabled()) << "the free reservations are not settled";
    EXPECT_FALSE(k->mnuF8A3->isEnabled());
    // Space marks the row that is current, here 9999999999. Going back to 721, which hid the entry
    // at first, then shows that a mark on another row is enough to offer it.
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(otevri("721"));
    EXPECT_TRUE(k->mnuF8A17->isVisible()) << "something marked";
}

TEST(UzivatelPohledyObjednavek, AStateNoteChosenOrTypedReplacesTheOrdersAndIsKeptInItsHistory)
{
    UzivatelskyProgram p;
    objednavka(731, "Alfa s.r.o.", "2026-12-14", nullptr);
    proved(u("update S041 set ZPUSODBERU = 'osobně' where EVIDCIS = 731"));
    // Only the two rows of DRUH 'P' are expected in the menu; the 'X' row is there to be left out.
    proved(u("insert into SC12 (DRUH, PORADI, TEXT) values ('P', 1, 'Čeká na zboží')"));
    proved(u("insert into SC12 (DRUH, PORADI, TEXT) values ('P', 2, '*')"));
    proved(u("insert into SC12 (DRUH, PORADI, TEXT) values ('X', 1, 'jiný druh')"));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("731")}));
    // Triggers the action and returns the popup it opened, or null when no menu is up, which the
    // callers assert.
    const auto nabidka = [&]() -> QMenu* {
        k->mnuF8A3->trigger();
        zpracuj();
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(m, k->PopupMenuZD);
        return m;
    };
    QMenu* m = nabidka();
    ASSERT_TRUE(m);
    QStringList texty;
    for (QAction* a : m->actions()) texty << a->text();
    EXPECT_EQ(texty, (QStringList{u("Čeká na zboží"), u("*")}));
    // The entries' object names count from zero, so PORADI 1 is mnuZ1_0 and the "*" row is
    // mnuZ1_1.
    m->setActiveAction(m->findChild<QAction*>(u("mnuZ1_0")));
    QTest::keyClick(m, Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(radky(u("select ZPUSODBERU from S041 where EVIDCIS = 731")), QStringList{u("Čeká na zboží")});
    // "*" asks for the text; cancelled, nothing is written.
    for (const bool potvrdit : {false, true}) {
        m = nabidka();
        ASSERT_TRUE(m);
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Poznámka - stav objednávky"));
            EXPECT_EQ(d->labelText(), u("Zadej text:"));
            d->setTextValue(u("Vyzvedne si v pondělí odpoledne"));
            if (potvrdit) d->accept();
            else d->reject();
        });
        m->setActiveAction(m->findChild<QAction*>(u("mnuZ1_1")));
        QTest::keyClick(m, Qt::Key_Return);
        zpracuj();
    }
    // The order's column holds its first twenty characters; the history the whole note.
    EXPECT_EQ(radky(u("select ZPUSODBERU from S041 where EVIDCIS = 731")), QStringList{u("Vyzvedne si v ponděl")});
    // Two rows for three choices: the cancelled dialog left no trace in the history either.
    EXPECT_EQ(radky(u("select TEXT from S072 where EVIDCIS = 731 order by ID")),
              (QStringList{u("Zapsán stav objednávky - Čeká na zboží"), u("Zapsán stav objednávky - Vyzvedne si v pondělí odpoledne")}));
}

} // namespace objednavky_uzivatel_pohledy_test
