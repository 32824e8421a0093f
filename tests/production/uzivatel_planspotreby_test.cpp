// The page "Plán spotřeby" of "Výroba → Výrobní příkazy" as a user works it
// on a fresh firm: boards received, a table's bill of materials, an order for
// tables and the production preparation's announced tables; the plan computed
// for ten working days, the items still to procure, the orders needing one,
// the stock card, the print; absurd days refused.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include "stock/karty/forms04.h"
#include "uzivatel/skladcesta.h"

using namespace skladcesta;
using testsupport::ModalniSkript;

namespace {

void stranaPlanu(TFormV13* k)
{
    QTabBar* t = k->PageControl1->tabBar();
    const int i = k->PageControl1->indexOf(k->TabPlan);
    ASSERT_GE(i, 0);
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
    zpracuj();
    ASSERT_EQ(k->PageControl1->currentWidget(), k->TabPlan);
}

QStringList radkyMrizky(QTableWidget* g, std::initializer_list<int> sloupce)
{
    QStringList v;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->isRowHidden(r)) continue;
        QStringList b;
        for (int c : sloupce) b << (g->item(r, c) ? g->item(r, c)->text() : QString());
        v << b.join(QLatin1Char('|'));
    }
    return v;
}

void dny(QLineEdit* e, const char* text)
{
    e->setFocus();
    zpracuj();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, QLatin1String(text));
    zpracuj();
}

} // namespace

TEST(UzivatelPlanSpotreby, TheOrdersAndThePreparationsNeedAreSetAgainstTheStock)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "LAK", "Lak");
    novaPolozka(p, o, "STUL", "Stůl");
    ASSERT_GT(novyDoklad(p, o, "10", {{"prkno", "5", "312,5"}, {"lak", "12", "189,9"}}), 0) << zpravy(p).toStdString();
    klikni(o->btnZavrit);
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "STUL", {{"PRKNO", "3", "A"}, {"LAK", "0,5", "A"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    const QString termin = programtime::today().addDays(3).toString(u("dd.MM.yyyy"));
    TFormV13* k = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")}, {"MENA", u("CZK")},
                                    {"KURZ", u("1")}, {"CENA", u("3500")}, {"TERMIN", termin}});
    ASSERT_TRUE(k);
    // the production preparation's own system announces two tables for tomorrow and fifty for next month
    proved(u("insert into V804 (VYRCISLO, CISLOPOL, MNOZSTVI, DATVYROBY) values (1, 'STUL', 2, '%1')")
               .arg(programtime::today().addDays(1).toString(Qt::ISODate)));
    proved(u("insert into V804 (VYRCISLO, CISLOPOL, MNOZSTVI, DATVYROBY) values (2, 'STUL', 50, '%1')")
               .arg(programtime::today().addDays(40).toString(Qt::ISODate)));

    ASSERT_NO_FATAL_FAILURE(stranaPlanu(k));
    EXPECT_EQ(k->EditPlanDny->text(), u("40"));
    EXPECT_EQ(k->EditSpotrDny->text(), u("10"));
    EXPECT_EQ(k->LabelStavPlanu->text(), u("Proveďte výpočet !"));
    // letters do not go into the days
    dny(k->EditPlanDny, "1x0");
    EXPECT_EQ(k->EditPlanDny->text(), u("10"));
    klikni(k->btnVypocetPlanu);
    EXPECT_EQ(k->LabelStavPlanu->text(), u("HOTOVO !"));
    // 3 boards of the order's line and 2 × 3 of the preparation's tables against 5 in stock: 4 to procure
    EXPECT_EQ(radkyMrizky(k->GridPlan, {0, 1, 6, 7, 8, 10, 11}),
              (QStringList{u("LAK|Lak|12,000|0,500|1,000|0,000|-10,500"), u("PRKNO|Prkno smrk|5,000|3,000|6,000|0,000|4,000")}));
    EXPECT_EQ(k->GridPlan->item(1, 11)->foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(k->GridPlan->item(1, 11)->font().bold());
    EXPECT_NE(k->GridPlan->item(0, 11)->foreground().color(), QColor(Qt::red));
    klikni(k->CheckPozadovane);
    EXPECT_EQ(radkyMrizky(k->GridPlan, {0, 11}), QStringList{u("PRKNO|4,000")});
    // the orders needing the boards
    QTabBar* dole = k->ZalozkyPlanu->tabBar();
    QTest::mouseClick(dole, Qt::LeftButton, {}, dole->tabRect(k->ZalozkyPlanu->indexOf(k->GridVyrobky)).center());
    zpracuj();
    EXPECT_EQ(radkyMrizky(k->GridVyrobky, {0, 1, 4, 8}), QStringList{u("STUL|") + zak + u("|") + termin + u("|3,000")});
    // the order counts on the day a week before its deadline
    EXPECT_EQ(radkyMrizky(k->GridPlanVyroby, {0, 1, 2}),
              QStringList{programtime::today().addDays(-4).toString(u("dd.MM.yyyy")) + u("|1|1")});

    // the boards' stock card from the plan's row
    {
        bool karta = false;
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS04*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            karta = true;
            klikni(d->btnKonec);
        });
        klikni(k->btnSklKarta);
        EXPECT_TRUE(karta);
    }

    // F6: the plan printed as the filter shows it
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TVPRIK31")));
        s.pak(cesta::ulozNahled(vystup.path(), u("plan")));
        ASSERT_TRUE(k->btnF6->isEnabled());
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("plan.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf).simplified();
    EXPECT_TRUE(text.contains(u("Plán spotřeby materiálu"))) << text.toStdString();
    // the need up to the tenth working day
    const QString potreba = programtime::today().addDays(planspotreby::Horizont(programtime::today(), 10) - 1).toString(u("dd.MM.yyyy"));
    for (const QString& t : {u("PRKNO"), u("Prkno smrk"), u("Potřeba do: ") + potreba, u("5,000 3,000 6,000"), u("4,000")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u("LAK"))) << text.toStdString();
}

// Absurd days: a message, the plan left as it was.
TEST(UzivatelPlanSpotreby, AbsurdDaysAreRefused)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Výroba"), u("Výrobní příkazy")}));
    auto* k = p.okno<TFormV13>();
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(stranaPlanu(k));
    // F6 before any computation says so
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TVPRIK31")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Plán spotřeby dosud nebyl vypočten !"))) << zpravy(p).toStdString();
    const struct { QLineEdit* e; const char* text; } pripady[] = {
        {k->EditPlanDny, "100000"}, {k->EditSpotrDny, "5000"}};
    for (const auto& c : pripady) {
        p.odpovedi().clear();
        dny(k->EditPlanDny, "10");
        dny(k->EditSpotrDny, "10");
        dny(c.e, c.text);
        klikni(k->btnVypocetPlanu);
        EXPECT_TRUE(p.odpovedi().saw(u("Počet dnů musí být celé číslo od 0 do 999 !"))) << c.text << zpravy(p).toStdString();
        EXPECT_EQ(k->LabelStavPlanu->text(), u("Proveďte výpočet !"));
    }
    // pasted letters
    p.odpovedi().clear();
    k->EditPlanDny->setText(u("abc"));
    klikni(k->btnVypocetPlanu);
    EXPECT_TRUE(p.odpovedi().saw(u("Počet dnů musí být celé číslo od 0 do 999 !"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->LabelStavPlanu->text(), u("Proveďte výpočet !"));
}
