// The rights pages of the users window as the administrator works them from a
// fresh first start: a menu command and book actions refused for a new user
// with a condition on one book, and that user, logged in, finds the command
// disabled and the book's action refused; the checks of a condition; the
// firms and workstation lists.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "addresses/formh32.h"
#include "admin/formh07.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shell/formh01.h"
#include "shell/formhd1.h"
#include "support/modalni.h"
#include "support/prihlaseni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

// Czech literals are decoded as UTF-8 here, because the tests compare them with texts shown in
// widgets and accented letters must match exactly.
QString h07p(const char* t) { return QString::fromUtf8(t); }

// The tests read H012 and H019, the rights and conditions, through this helper; H011, H013 and
// H008 are read from the system database through the next one.
QString firmaH07p(const char* sql) { return testsupport::hodnota(DataModule1->pFIBDBData, h07p(sql)); }
QString systemH07p(const char* sql) { return testsupport::hodnota(DataModule1->pFIBDBSys, h07p(sql)); }

// The step is queued before the menu command, since the command opens a modal window and the step
// has to run while it is open. A failed ASSERT inside `krok` leaves only `krok`, so control still
// comes back here and the window gets closed.
void oknoH07p(UzivatelskyProgram& p, const std::function<void(TFormH07*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormH07*>(w);
        ASSERT_TRUE(f);
        krok(f);
        // The step may have closed the window itself, so the button is clicked only while the
        // window is still visible.
        if (f->isVisible()) cesta::klikni(f->btnKonec);
    });
    ASSERT_TRUE(p.menu({h07p("Správce"), h07p("Uživatelé")}));
}

// Selecting all first makes the typed text replace what the field held instead of being added to
// it.
void napisH07p(QLineEdit* e, const QString& text)
{
    UzivatelskyProgram::klikni(e);
    e->selectAll();
    UzivatelskyProgram::pis(text);
}

// Adds a user through the form: F2 starts the new record, which bF2 marks, and the password has to
// be typed a second time into EditKontrola. The fatal checks leave only this helper, so callers
// wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void novyH07p(TFormH07* f, const char* jmeno)
{
    UzivatelskyProgram::klikni(f->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(f->bF2);
    napisH07p(f->pole.value(QStringLiteral("UZIVATEL")), h07p(jmeno));
    napisH07p(f->pole.value(QStringLiteral("HESLO")), QStringLiteral("Tajne1"));
    napisH07p(f->EditKontrola, QStringLiteral("Tajne1"));
    cesta::klikni(f->btnZapsat);
    // bF2 back at false is the sign that the record was taken; the callers go on to look for the
    // new name in the grid.
    ASSERT_FALSE(f->bF2);
}

// The row of grid `g` whose column `sloupec` reads `text`; -1 when none.
int radekH07p(QTableWidget* g, int sloupec, const QString& text)
{
    // A cell without an item is skipped, and the first matching row wins.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, sloupec) && g->item(r, sloupec)->text() == text) return r;
    return -1;
}

// Takes the result of radekH07p directly: a -1 for a missing row fails at the first check, before
// any item is used. The scroll has to come before the click, because visualItemRect gives viewport
// coordinates and a row out of view has no clickable point there.
void klikniBunkuH07p(QTableWidget* g, int r, int c)
{
    ASSERT_GE(r, 0);
    g->scrollToItem(g->item(r, c));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(g->currentRow(), r);
}

// Makes `jmeno` the user whose rights the other pages show. Finding the row isn't enough, so the
// result also depends on the window's own current record carrying that name. A missing row gives
// false and leaves the selection alone.
bool naUzivateleH07p(TFormH07* f, const QString& jmeno)
{
    const int r = radekH07p(f->DBGrid1, 1, jmeno);
    if (r < 0) return false;
    UzivatelskyProgram::klikni(f->DBGrid1->viewport(), f->DBGrid1->visualItemRect(f->DBGrid1->item(r, 1)).center());
    UzivatelskyProgram::zpracujUdalosti();
    return f->aktualni() && f->aktualni()->uzivatel == jmeno;
}

// Changes the user through the real login dialog, with the answer queued before the menu command
// opens it. Callers check TH002.CU afterwards, because this helper only proves that the dialog
// came up and was filled in.
void prihlasH07p(UzivatelskyProgram& p, const char* jmeno, const char* heslo)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD1*>(w);
        ASSERT_TRUE(d);
        d->ComboBox1->setCurrentText(h07p(jmeno));
        testsupport::napisAOdesli(d->EditHeslo, h07p(heslo));
    });
    ASSERT_TRUE(p.menu({h07p("Správce"), h07p("Změna uživatele")}));
}

// Columns count from 0: Číslo 0, Tabulka 1, Kniha 2, F2 3, F6 4, F9 5. The plain 1, 2 and 3 used
// with GridKnihy below follow the same order.
constexpr int kF9 = 5;   // Číslo, Tabulka, Kniha, F2, F6, F9, Fx

} // namespace

TEST(UzivatelPravaUzivatelu, RefusedCommandAndBookActionsReachTheUserAtHisLogin)
{
    // a first start of its own: the administrator, in with the initial
    // password, has set one of his own before the program opened
    UzivatelskyProgram p{UzivatelskyProgram::VlastniPrvniStart{}};
    ui::Responder& r = p.odpovedi();
    // CU 0 is the administrator; the first user added below gets CU 1, which the queries rely on.
    ASSERT_EQ(TH002.CU, 0);
    // The stored value is checked through HesloSouhlasi with the plain password rather than
    // compared as text.
    EXPECT_TRUE(HesloSouhlasi(testsupport::kNoveHesloSpravce,
                              testsupport::hodnota(DataModule1->pFIBDBSys, h07p("select HESLO from H011 where CU = 0"))));
    ASSERT_NO_FATAL_FAILURE(oknoH07p(p, [&](TFormH07* f) {
        ASSERT_NO_FATAL_FAILURE(novyH07p(f, "Novák"));
        ASSERT_TRUE(naUzivateleH07p(f, h07p("Novák")));
        // the menu commands: all allowed, one refused with F9 and "N"
        testsupport::zalozka(f->PageControl1, h07p("Práva přístupu - menu"));
        EXPECT_TRUE(f->LabelyUzivatele.at(0)->text().contains(h07p("Novák")));
        // The grid shows this command as 423, while its row in H012 is stored under SKLA with the
        // code 23, as the query after the write shows.
        const int skla23 = radekH07p(f->GridMenu, 0, QStringLiteral("423"));
        ASSERT_GE(skla23, 0);
        EXPECT_EQ(f->GridMenu->item(skla23, 1)->text(), h07p("Sklady"));
        EXPECT_EQ(f->GridMenu->item(skla23, 2)->text(), h07p("Příjemky, výdejky"));
        for (int i = 0; i < f->GridMenu->rowCount(); ++i) ASSERT_EQ(f->GridMenu->item(i, 3)->text(), QStringLiteral("A"));
        // outside an edit the letter changes nothing
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07p(f->GridMenu, skla23, 3));
        // bF9 is still false here, so the key must leave the cell as it was.
        UzivatelskyProgram::klavesa(Qt::Key_N);
        EXPECT_EQ(f->GridMenu->item(skla23, 3)->text(), QStringLiteral("A"));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(f->bF9);
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07p(f->GridMenu, skla23, 3));
        UzivatelskyProgram::klavesa(Qt::Key_N);
        EXPECT_EQ(f->GridMenu->item(skla23, 3)->text(), QStringLiteral("N"));
        // An accepted letter moves the selection on: one row down in this grid, one column to the
        // right in the books grid. A test that sets a second right must therefore click its cell
        // again.
        EXPECT_EQ(f->GridMenu->currentRow(), skla23 + 1);
        // another page only once the edit is written
        r.clear();
        // The tab is clicked directly because the switch is expected to be refused: the message
        // has to appear and the menu page has to stay current.
        QTabBar* listy = f->PageControl1->tabBar();
        UzivatelskyProgram::klikni(listy, listy->tabRect(TFormH07::StrKnihy).center());
        EXPECT_EQ(r.texts(), QStringList{h07p("Musíte dokončit zápis !")});
        EXPECT_EQ(f->PageControl1->currentIndex(), int(TFormH07::StrMenu));
        cesta::klikni(f->btnZapsat);
        EXPECT_FALSE(f->bF9);
        // Only the refusal is stored. Every command showed "A" before, yet the user has this
        // single row, so a missing row means the right is allowed.
        EXPECT_EQ(firmaH07p("select list(TABULKA || '|' || KOD || '|' || PRAVO) from H012 where CU = 1"),
                  QStringLiteral("SKLA|23|N"));

        // the books: F9 of the receipts refused with a condition, a new address refused
        testsupport::zalozka(f->PageControl1, h07p("Práva přístupu - knihy"));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(f->bF9);
        const int s021 = radekH07p(f->GridKnihy, 1, QStringLiteral("S021"));
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07p(f->GridKnihy, s021, kF9));
        UzivatelskyProgram::klavesa(Qt::Key_N);
        EXPECT_EQ(f->GridKnihy->item(s021, kF9)->text(), QStringLiteral("N"));
        EXPECT_EQ(f->GridKnihy->currentColumn(), kF9 + 1);
        // The condition belongs to the book whose row is current, so it is typed while S021 is
        // still selected and before the click on H031 moves away.
        napisH07p(f->EditPodminka, QStringLiteral("DP = 'PR'"));
        const int h031 = radekH07p(f->GridKnihy, 1, QStringLiteral("H031"));
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07p(f->GridKnihy, h031, 3));
        UzivatelskyProgram::klavesa(Qt::Key_N);
        r.clear();
        cesta::klikni(f->btnZapsat);
        // A refused write would leave a message here, so the empty list is checked and any text
        // found is printed with the failure.
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(f->bF9);
        // Coming back to S021 must bring its condition into the edit again, although H031 was the
        // last row worked on.
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07p(f->GridKnihy, s021, 2));
        EXPECT_EQ(f->EditPodminka->text(), QStringLiteral("DP = 'PR'"));
    }));
    // the book rows beside the menu row, which stays
    EXPECT_EQ(firmaH07p("select list(TABULKA || '|' || KOD || '|' || PRAVO, ' ') from (select * from H012 where CU = 1 "
                        "order by TABULKA, KOD)"),
              QStringLiteral("H031|F2|N S021|F9|N SKLA|23|N"));
    // The condition is kept apart from the letters, in H019 under the book's table name; H031 was
    // refused without a condition and so has no row here.
    EXPECT_EQ(firmaH07p("select list(TABULKA || '|' || PODMINKA) from H019 where CU = 1"), QStringLiteral("S021|DP = 'PR'"));

    // Novák logs in: the receipts' command is disabled, a new address refused
    ASSERT_NO_FATAL_FAILURE(prihlasH07p(p, "NOVÁK", "TAJNE1"));
    ASSERT_EQ(TH002.CU, 1);
    QAction* prijemky = p.h01().polozkaMenu(QStringLiteral("mnuSklDok"));
    ASSERT_TRUE(prijemky);
    EXPECT_FALSE(prijemky->isEnabled());
    // A second command that was not refused must stay enabled, which shows that the refusal hit
    // one command and not the whole menu.
    EXPECT_TRUE(p.h01().polozkaMenu(QStringLiteral("mnuSklPol"))->isEnabled());
    // The refusal holds for one action of the book: F9 on S021 is refused, F2 on the same book is
    // still allowed.
    EXPECT_FALSE(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F9")));
    EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2")));
    ASSERT_TRUE(p.menu({h07p("Číselníky"), h07p("Adresář firem")}));
    auto* adresar = p.okno<TFormH32>();
    ASSERT_TRUE(adresar);
    // Earlier messages are dropped so that the exact comparison below sees just the one caused by
    // the click.
    r.clear();
    cesta::klikni(adresar->btnNova);
    EXPECT_EQ(r.texts(), QStringList{h07p("Nemáte oprávnění pro zápis !")});
}

TEST(UzivatelPravaUzivatelu, ConditionsAreCheckedAgainstTheColumnsAndOnlyTheAdministratorWrites)
{
    UzivatelskyProgram p;
    TSluzbaPravUzivatelu sluzba(DataModule1->pFIBDBSys, DataModule1->pFIBDBData);
    // The service is called directly, without the window. No user is added in this test; the
    // rights are read and written by the number alone.
    QList<TPravoKnihy> knihy = sluzba.NactiPravaKnih(1);
    ASSERT_FALSE(knihy.isEmpty());
    int s021 = -1;
    for (int i = 0; i < knihy.size(); ++i)
        if (knihy[i].tabulka == QLatin1String("S021")) s021 = i;
    ASSERT_GE(s021, 0);
    // Each message starts with the book's name, so the user knows which row to correct. "DP = =
    // 'PR'" has a known column, closed text and no brackets, so it is refused only for its form.
    // In the last case the word select is reported in capitals as an unknown column, which keeps
    // subqueries out.
    const struct { const char* podminka; const char* zprava; } pripady[] = {
        {"NEZNAMY = 1", "Příjemky, výdejky: Podmínka obsahuje neznámý údaj NEZNAMY !"},
        {"DP = 'PR'; delete from H011", "Příjemky, výdejky: Podmínka obsahuje nepovolený znak ; !"},
        {"DP = 'PR' -- konec", "Příjemky, výdejky: Podmínka nesmí obsahovat poznámku !"},
        {"DP = 'PR", "Příjemky, výdejky: Podmínka obsahuje neukončený text !"},
        {"(DP = 'PR'", "Příjemky, výdejky: Podmínka nemá správně párové závorky !"},
        {"DP = = 'PR'", "Příjemky, výdejky: Podmínka není správně zapsána !"},
        {"DOKLAD in (select CU from H011)", "Příjemky, výdejky: Podmínka obsahuje neznámý údaj SELECT !"},
    };
    for (const auto& c : pripady) {
        knihy[s021].podminka = h07p(c.podminka);
        // F2 is refused along with the bad condition, so there is a letter to store in each round.
        // The empty H012 after the loop shows that a bad condition stops the whole write, not just
        // its own part.
        knihy[s021].f2 = QStringLiteral("N");
        const TVysledekUkonu v = sluzba.ZapisPravaKnihy(1, knihy);
        EXPECT_EQ(v.zprava, h07p(c.zprava)) << c.podminka;
    }
    EXPECT_EQ(firmaH07p("select count(*) from H012 where CU = 1"), QStringLiteral("0"));
    EXPECT_EQ(firmaH07p("select count(*) from H019"), QStringLiteral("0"));
    // one put aside with "#" is kept as it is
    knihy[s021].podminka = QStringLiteral("#NEZNAMY = 1");
    // The same NEZNAMY = 1 was refused in the first case above; the leading "#" exempts it from
    // the check and is stored with it.
    EXPECT_TRUE(sluzba.ZapisPravaKnihy(1, knihy).hotovo());
    EXPECT_EQ(firmaH07p("select PODMINKA from H019 where CU = 1"), QStringLiteral("#NEZNAMY = 1"));
    // the menu rows written afterwards leave the book's row and its condition
    QList<TPravoMenu> menu1 = sluzba.NactiPravaMenu(1);
    ASSERT_FALSE(menu1.isEmpty());
    // The expected text is built from whatever command comes first, and it holds only while that
    // command's code sorts before F2.
    menu1[0].pravo = QStringLiteral("N");
    ASSERT_TRUE(sluzba.ZapisPravaMenu(1, menu1).hotovo());
    EXPECT_EQ(firmaH07p("select list(TABULKA || '|' || KOD, ' ') from (select * from H012 where CU = 1 order by KOD)"),
              menu1[0].tabulka + QLatin1Char('|') + menu1[0].kod + QStringLiteral(" S021|F2"));
    EXPECT_EQ(firmaH07p("select count(*) from H019 where CU = 1"), QStringLiteral("1"));
    // Back at "A" the command's row must disappear from H012; the count of 1 for this user at the
    // end of the test is the book's row alone.
    menu1[0].pravo = QStringLiteral("A");
    ASSERT_TRUE(sluzba.ZapisPravaMenu(1, menu1).hotovo());

    // a user that is not the administrator changes no rights
    const int cu = TH002.CU, kod = TH002.Kod;
    // TH002 is shared by the whole program, so the old values are kept and put back below. The
    // checks in between are EXPECT and not ASSERT, since a fatal one would leave the test before
    // the values are restored.
    TH002.CU = 7;
    TH002.Kod = 1;
    const QString odmitnuti = h07p("Nemáte oprávnění pro správu uživatelů !");
    QList<TPravoMenu> menu = sluzba.NactiPravaMenu(7);
    for (TPravoMenu& m : menu) m.pravo = QStringLiteral("N");
    EXPECT_EQ(sluzba.ZapisPravaMenu(7, menu).zprava, odmitnuti);
    // Even an empty list is refused, so the permission is checked whatever the list holds, and the
    // row of user 1 written above survives.
    EXPECT_EQ(sluzba.ZapisPravaKnihy(1, {}).zprava, odmitnuti);
    EXPECT_EQ(sluzba.ZapisPravaFirmy(7, {TPravoFirmy{1, {}, QStringLiteral("N")}}).zprava, odmitnuti);
    EXPECT_EQ(sluzba.ZapisPravaPC({TSeznamPC{1, QStringLiteral("7")}}).zprava, odmitnuti);
    TH002.CU = cu;
    TH002.Kod = kod;
    EXPECT_EQ(firmaH07p("select count(*) from H012 where CU = 7"), QStringLiteral("0"));
    EXPECT_EQ(firmaH07p("select count(*) from H012 where CU = 1"), QStringLiteral("1"));
    EXPECT_EQ(systemH07p("select count(*) from H013"), QStringLiteral("0"));
    EXPECT_EQ(systemH07p("select count(*) from H008"), QStringLiteral("0"));
}

TEST(UzivatelPravaUzivatelu, AFirmRefusedAndAWorkstationListReachTheLogin)
{
    UzivatelskyProgram p;
    ui::Responder& r = p.odpovedi();
    // The firm and workstation numbers come from the running program and are turned into text,
    // because both the grids and the queries are compared as text.
    const QString firma = QString::number(TH002.CisloFirmy), pc = QString::number(TH002.LanCisloPC);
    ASSERT_NO_FATAL_FAILURE(oknoH07p(p, [&](TFormH07* f) {
        // The order matters: Novák is added first and gets CU 1, Dvořák gets CU 2, and both
        // numbers are used further down.
        ASSERT_NO_FATAL_FAILURE(novyH07p(f, "Novák"));
        ASSERT_NO_FATAL_FAILURE(novyH07p(f, "Dvořák"));
        // Dvořák may not open the firm
        ASSERT_TRUE(naUzivateleH07p(f, h07p("Dvořák")));
        testsupport::zalozka(f->PageControl1, h07p("Práva přístupu - firmy"));
        const int radek = radekH07p(f->GridFirmy, 0, firma);
        ASSERT_GE(radek, 0);
        EXPECT_EQ(f->GridFirmy->item(radek, 2)->text(), QStringLiteral("A"));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07p(f->GridFirmy, radek, 2));
        UzivatelskyProgram::klavesa(Qt::Key_N);
        cesta::klikni(f->btnZapsat);
        EXPECT_FALSE(f->bF9);
        EXPECT_EQ(f->GridFirmy->item(radek, 2)->text(), QStringLiteral("N"));

        // this workstation offers Novák only (and the administrator)
        testsupport::zalozka(f->PageControl1, h07p("Práva přístupu - PC"));
        // Three rows: the administrator, Novák and Dvořák.
        EXPECT_EQ(f->GridPCUzivatele->rowCount(), 3);
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(f->bF9);
        UzivatelskyProgram::klavesa(Qt::Key_Insert);
        ASSERT_EQ(f->GridPC->rowCount(), 1);
        // The new row takes the typing at once, the workstation number first, and Tab goes on to
        // the list.
        UzivatelskyProgram::pis(pc);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::pis(QStringLiteral("1;0"));
        r.clear();
        cesta::klikni(f->btnZapsat);
        // a list that is not numbers and commas stays open for a correction
        EXPECT_EQ(r.texts(), QStringList{h07p("Seznam uživatelů pracoviště %1 smí obsahovat jen čísla uživatelů "
                                              "oddělená čárkou !").arg(pc)});
        EXPECT_TRUE(f->bF9);
        // the list's cell typed anew: a double click opens it
        QTest::mouseDClick(f->GridPC->viewport(), Qt::LeftButton, {}, f->GridPC->visualItemRect(f->GridPC->item(0, 1)).center());
        UzivatelskyProgram::zpracujUdalosti();
        // The old "1;0" is selected so that "1" replaces it.
        UzivatelskyProgram::klavesa(Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(QStringLiteral("1"));
        r.clear();
        cesta::klikni(f->btnZapsat);
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(f->bF9);
    }));
    EXPECT_EQ(systemH07p("select list(CU || '|' || CISFIR || '|' || PRAVO) from H013"), QStringLiteral("2|") + firma + QStringLiteral("|N"));
    EXPECT_EQ(systemH07p("select list(CISLOPC || '|' || SEZNAM) from H008"), pc + QStringLiteral("|1"));

    // the login offers the administrator and Novák; Novák opens the firm, Dvořák may not
    QStringList nabidka;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD1*>(w);
            ASSERT_TRUE(d);
            for (int i = 0; i < d->ComboBox1->count(); ++i) nabidka << d->ComboBox1->itemText(i);
            d->ComboBox1->setCurrentText(h07p("NOVÁK"));
            testsupport::napisAOdesli(d->EditHeslo, QStringLiteral("TAJNE1"));
        });
        ASSERT_TRUE(p.menu({h07p("Správce"), h07p("Změna uživatele")}));
    }
    // Dvořák is missing because the stored list holds only 1. The administrator is offered
    // although 0 isn't in that list.
    EXPECT_EQ(nabidka, QStringList({h07p("NOVÁK"), h07p("SPRÁVCE")}));
    EXPECT_EQ(TH002.CU, 1);
    // Starting at false, the value can become true only through the call; the second call then has
    // to turn that true back to false.
    bool pravo = false;
    FormH02->PravoFirmy(TH002.CisloFirmy, pravo);
    EXPECT_TRUE(pravo);
    // Dvořák can't be picked at the login of this workstation, so his number is set by hand for
    // the second question and Novák's is put back right after it.
    TH002.CU = 2;
    FormH02->PravoFirmy(TH002.CisloFirmy, pravo);
    TH002.CU = 1;
    EXPECT_FALSE(pravo);
}
