// The column access and the access cards of a user as the administrator sets
// them in the users window from a fresh first start: all columns of the stock
// items allowed, then refused, an empty choice refused; a card typed by a
// reader on the Czech layout, the same card for another user refused.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include "admin/formh07.h"
#include "admin/formhdm.h"
#include "admin/formhdz.h"
#include "platform/programtime.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

QString hdm(const char* t) { return QString::fromUtf8(t); }
// The single value comes back as text, which is why counts are compared with strings below.
QString firmaHdm(const QString& sql) { return testsupport::hodnota(DataModule1->pFIBDBData, sql); }

void oknoHdm(UzivatelskyProgram& p, const std::function<void(TFormH07*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormH07*>(w);
        ASSERT_TRUE(f);
        krok(f);
        // Reached even when an ASSERT in `krok` failed, since that leaves only `krok`; the window
        // is then still closed and the menu call can return.
        if (f->isVisible()) cesta::klikni(f->btnKonec);
    });
    ASSERT_TRUE(p.menu({hdm("Správce"), hdm("Uživatelé")}));
}

// Types as a user does: the click gives the field the focus, and the selected old text is replaced
// by the first key.
void napisHdm(QLineEdit* e, const QString& text)
{
    UzivatelskyProgram::klikni(e);
    e->selectAll();
    UzivatelskyProgram::pis(text);
}

// Creates a user through the form: F2 on the focused grid starts a new record, and the password is
// typed twice, the second time into the check field.
void novyHdm(TFormH07* f, const char* jmeno)
{
    UzivatelskyProgram::klikni(f->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    napisHdm(f->pole.value(QStringLiteral("UZIVATEL")), hdm(jmeno));
    napisHdm(f->pole.value(QStringLiteral("HESLO")), QStringLiteral("Tajne1"));
    napisHdm(f->EditKontrola, QStringLiteral("Tajne1"));
    cesta::klikni(f->btnZapsat);
    // bF2 still set would mean the new record was not stored. The ASSERT leaves only this
    // function, so the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_FALSE(f->bF2);
}

void naRadekHdm(QTableWidget* g, int sloupec, const QString& text)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, sloupec)->text() == text) {
            // The row is scrolled into view first; the rectangle of a hidden row lies outside the
            // viewport and the click would miss it.
            g->scrollToItem(g->item(r, sloupec));
            UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, sloupec)).center());
            UzivatelskyProgram::zpracujUdalosti();
            ASSERT_EQ(g->currentRow(), r);
            return;
        }
    FAIL() << text.toStdString();
}

// The column dialog from the book page: `krok` works it.
void udajeHdm(TFormH07* f, const std::function<void(TFormHDM*)>& krok)
{
    // Nothing closes the dialog here, unlike in oknoHdm, so `krok` must end with the button that
    // finishes it.
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHDM*>(w);
        ASSERT_TRUE(d);
        krok(d);
    });
    cesta::klikni(f->btnPravaUdaju);
}

void kartaHdm(TFormH07* f, const QString& kod)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHDZ*>(w);
        ASSERT_TRUE(d);
        // A card reader types wherever the focus is, so the field must have it on opening, without
        // a click.
        EXPECT_EQ(UzivatelskyProgram::fokus(), d->EditKarta2);
        UzivatelskyProgram::pis(kod);
        cesta::klikni(d->btnZapis);
    });
    cesta::klikni(f->btnKarta);
}

// Reads as count/least/greatest right: equal values after the count prove that all rows carry the
// same right. No rows at all would give 0/0/0. CU 1 is the first user the test creates.
const char* kPravaS010 = "select count(*) || '/' || coalesce(min(PRAVO), 0) || '/' || coalesce(max(PRAVO), 0) "
                         "from H009 where CU = 1 and TABULKA = 'S010'";

} // namespace

TEST(UzivatelPravaUdaju, AllColumnsAllowedThenRefusedAndAnEmptyChoiceWritesNothing)
{
    UzivatelskyProgram p;
    ui::Responder& r = p.odpovedi();
    // RDB$RELATION_FIELDS is Firebird's own list of table columns, so the expected count follows
    // the table when columns are added.
    const QString sloupce = firmaHdm(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'S010'"));
    // With a count of 0 the empty lists in the dialog would match and the test would prove
    // nothing.
    ASSERT_NE(sloupce, QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(oknoHdm(p, [&](TFormH07* f) {
        ASSERT_NO_FATAL_FAILURE(novyHdm(f, "Novák"));
        testsupport::zalozka(f->PageControl1, hdm("Práva přístupu - knihy"));
        ASSERT_NO_FATAL_FAILURE(naRadekHdm(f->GridKnihy, 1, QStringLiteral("S010")));
        // Drops what was said while the user was being created, so that only the dialog's message
        // is compared.
        r.clear();
        ASSERT_NO_FATAL_FAILURE(udajeHdm(f, [&](TFormHDM* d) {
            EXPECT_EQ(QString::number(d->ListBox1->count()), sloupce);
            EXPECT_EQ(d->ListBox2->count(), 0);
            EXPECT_FALSE(d->btnOdeberVse->isEnabled());
            cesta::klikni(d->btnPridejVse);
            EXPECT_EQ(d->ListBox1->count(), 0);
            EXPECT_FALSE(d->btnPridej->isEnabled());
            cesta::klikni(d->btnPovolit);
        }));
        EXPECT_EQ(r.texts(), QStringList{hdm("Oprávnění na vybrané údaje tabulky S010 byly zapsány !")});
        // One row for each column, all with the right 1, which stands for allowed; refusing turns
        // it into 2.
        EXPECT_EQ(firmaHdm(hdm(kPravaS010)), sloupce + QStringLiteral("/1/1"));
        ASSERT_NO_FATAL_FAILURE(udajeHdm(f, [&](TFormHDM* d) {
            EXPECT_EQ(d->LabelVybrane->text(), hdm("Vybrané údaje (povoleny)"));
            EXPECT_EQ(QString::number(d->ListBox2->count()), sloupce);
            cesta::klikni(d->btnZakazat);
        }));
        // The count has not grown: storing again replaces the earlier rights and does not add a
        // second set.
        EXPECT_EQ(firmaHdm(hdm(kPravaS010)), sloupce + QStringLiteral("/2/2"));
        // one column back out, then none at all
        r.clear();
        ASSERT_NO_FATAL_FAILURE(udajeHdm(f, [&](TFormHDM* d) {
            EXPECT_EQ(d->LabelVybrane->text(), hdm("Vybrané údaje (zakázány)"));
            cesta::klikni(d->btnOdeberVse);
            cesta::klikni(d->btnZakazat);
        }));
        EXPECT_EQ(r.texts(), QStringList{hdm("Pro zápis oprávnění nejsou vybrány žádné údaje !")});
        EXPECT_EQ(firmaHdm(hdm(kPravaS010)), sloupce + QStringLiteral("/2/2"));
        // "Konec" writes nothing
        ASSERT_NO_FATAL_FAILURE(udajeHdm(f, [&](TFormHDM* d) {
            // One column is moved back in the lists only; leaving by "Konec" must keep the stored
            // rows as they were.
            d->ListBox2->item(0)->setSelected(true);
            cesta::klikni(d->btnOdeber);
            EXPECT_EQ(d->ListBox1->count(), 1);
            cesta::klikni(d->btnKonec);
        }));
        EXPECT_EQ(firmaHdm(hdm(kPravaS010)), sloupce + QStringLiteral("/2/2"));
    }));
    // a column the table lacks, and anybody but the administrator, write nothing
    TSluzbaPravUdaju sluzba(DataModule1->pFIBDBSys, DataModule1->pFIBDBData);
    EXPECT_EQ(sluzba.ZapisOpravneni(1, QStringLiteral("S010"), {QStringLiteral("NEZNAMY")}, 1).zprava,
              hdm("Tabulka S010 nemá údaj NEZNAMY !"));
    const int kod = TH002.Kod;
    // Puts another user in the administrator's place for the next two calls. They are checked with
    // EXPECT and not ASSERT, so the line restoring the code is reached even when one of them
    // fails.
    TH002.Kod = 1;
    EXPECT_EQ(sluzba.ZapisOpravneni(1, QStringLiteral("S010"), {QStringLiteral("CISLO")}, 1).zprava,
              hdm("Nemáte oprávnění pro správu uživatelů !"));
    EXPECT_EQ(sluzba.ZapisKarty(1, QStringLiteral("999")).zprava, hdm("Nemáte oprávnění pro správu uživatelů !"));
    TH002.Kod = kod;
    EXPECT_EQ(firmaHdm(hdm(kPravaS010)), sloupce + QStringLiteral("/2/2"));
}

TEST(UzivatelPravaUdaju, ACardTypedOnTheCzechLayoutIsStoredAsDigitsAndGivenOnlyOnce)
{
    UzivatelskyProgram p;
    ui::Responder& r = p.odpovedi();
    ASSERT_NO_FATAL_FAILURE(oknoHdm(p, [&](TFormH07* f) {
        ASSERT_NO_FATAL_FAILURE(novyHdm(f, "Novák"));
        ASSERT_NO_FATAL_FAILURE(novyHdm(f, "Dvořák"));
        ASSERT_NO_FATAL_FAILURE(naRadekHdm(f->DBGrid1, 1, hdm("Novák")));
        r.clear();
        // On the Czech layout the unshifted digit keys give + ě š č ř for 1 2 3 4 5, so a reader
        // sending 12345 types these characters.
        ASSERT_NO_FATAL_FAILURE(kartaHdm(f, hdm("+ěščř")));
        EXPECT_EQ(r.texts(), QStringList{hdm("Karta 12345 byla zapsána - OK !")});
        // his own card again, and the same card for Dvořák
        r.clear();
        ASSERT_NO_FATAL_FAILURE(kartaHdm(f, QStringLiteral("12345")));
        ASSERT_NO_FATAL_FAILURE(naRadekHdm(f->DBGrid1, 1, hdm("Dvořák")));
        ASSERT_NO_FATAL_FAILURE(kartaHdm(f, QStringLiteral("12345")));
        // Both attempts end with the same message: a card is refused even when its present holder
        // is the one asking for it again.
        EXPECT_EQ(r.texts(), QStringList(2, hdm("Nelze - karta 12345 již je zapsána !")));
        // the dialog lists the cards he holds
        testsupport::ModalniSkript s;
        // The refused card must have left no row with Dvořák, so his list is empty.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHDZ*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->EditJmeno->text(), hdm("Dvořák"));
            EXPECT_EQ(d->DBGrid1->rowCount(), 0);
            cesta::klikni(d->btnKonec);
        });
        cesta::klikni(f->btnKarta);
    }));
    // list() joins all rows into one text, so a second card stored by mistake would show here as
    // well.
    EXPECT_EQ(firmaHdm(QStringLiteral("select list(CU || '|' || KARTA2 || '|' || CPRACOV || '|' || BLOKACE) from H010")),
              QStringLiteral("1|12345|0|0"));
    // stamped by the program's clock
    EXPECT_EQ(firmaHdm(QStringLiteral("select extract(day from DATZAPIS) || '.' || extract(month from DATZAPIS) || '.' "
                                      "|| extract(year from DATZAPIS) from H010")),
              programtime::today().toString(QStringLiteral("d.M.yyyy")));
    TSluzbaPravUdaju sluzba(DataModule1->pFIBDBSys, DataModule1->pFIBDBData);
    // 21 digits are one over the limit of 20; two blanks count as no card at all.
    const struct { QString karta; const char* zprava; } pripady[] = {
        {QString(21, QLatin1Char('7')), "Kód karty může mít nejvýše 20 znaků !"},
        {QStringLiteral("  "), "Kód karty musí být zadán !"},
    };
    for (const auto& c : pripady) EXPECT_EQ(sluzba.ZapisKarty(1, c.karta).zprava, hdm(c.zprava));
    // Still the one card from the window: neither refused call wrote a row.
    EXPECT_EQ(firmaHdm(QStringLiteral("select count(*) from H010")), QStringLiteral("1"));
}
