// The stock limits as a user works them from a fresh first start: two
// receipts and a sale through "Pohyb zásob", then in "Sklady → Skladové
// karty" the page "Limity", F9, "Výpočet limitů" from the sales of the last
// days, "Zapsat" (or "Zrušit", which keeps the old limits), "Smazat limity",
// and the printout "Limity zásob" from F6 read back from the PDF of the preview;
// the turnover rate "Obrátkovost zásob" of the same sales from F6, its chosen
// items marked in the items book.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsen.h"
#include "stock/karty/formsex.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace karty_limity_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// One document through "Pohyb zásob" dated today: its type, the hammer with its quantity, "Zapsat".
void doklad(UzivatelskyProgram& p, const QString& dp, const QString& mnoz)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), dp);
    napis(o->pole.value(QStringLiteral("DATUM")), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    radkypohybu::vezmiPolozku(o, u("kla"), mnoz);
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    o->close();
    zpracuj();
}

// The hammer of the items book with its card in warehouse 1 and limits 3 / 7
// that a user typed once; 40 received in two receipts and 31 sold.
void prodanaKarta(UzivatelskyProgram& p)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', 'Ocel', 'ks', '1', '01', '2', 120, 150, 181.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD, MIN_1, MAX_1)"
             " values (1, 'KLA', 'KLADIVO', 'Ocel', 'ks', 120, 150, 181.5, 3, 7)"));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("25")));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("15")));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("51"), u("31")));
    ASSERT_EQ(radky(u("select TYPDP, MNOZ from S022 where CISLO = 'KLA' order by DRUHDP, MNOZ")),
              (QStringList{u("NA|15"), u("NA|25"), u("PR|31")}))
        << zpravy(p).toStdString();
}

TFormS12* stranaLimitu(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    if (!k) return nullptr;
    QTabWidget* t = k->PageControl1;
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(TFormS12::StrLimity).center());
    zpracuj();
    EXPECT_EQ(t->currentIndex(), int(TFormS12::StrLimity));
    return k;
}

// A click on the grid's first row, then F9.
void opravy(TFormS12* k)
{
    QTableView* g = k->DBGridLimity;
    ASSERT_GT(g->model()->rowCount(), 0);
    UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(0, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
}

QString limity() { return radky(u("select cast(MIN_1 as integer) || '/' || cast(MAX_1 as integer) from S011 where CISLO = 'KLA'")).value(0); }

TEST(UzivatelKartyLimity, TheLimitsComeFromTheSalesOfTheLastDaysAndAreWrittenWithTheEdit)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prodanaKarta(p));
    TFormS12* k = stranaLimitu(p);
    ASSERT_TRUE(k);
    // The settings as a fresh installation has them.
    EXPECT_EQ(k->DBEditA41->text(), u("30"));
    EXPECT_EQ(k->DBEditA42->text(), u("10"));
    EXPECT_EQ(k->DBEditA43->text(), u("20"));
    EXPECT_EQ(k->DBEditA44->text(), u("0"));
    // Outside the edit the commands are off.
    EXPECT_FALSE(k->btnVypocetLimitu->isEnabled());
    EXPECT_FALSE(k->btnSmazatLimity->isEnabled());
    ASSERT_NO_FATAL_FAILURE(opravy(k));
    ASSERT_TRUE(k->btnVypocetLimitu->isEnabled());

    // "Zrušit" after a computation keeps the old limits.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVypocetLimitu);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Není označena žádná skladová karta !\nProvést výpočet pro všechny karty ?"),
                           u("Byly aktualizovány limity na skladových kartách (1) podle obratu")}));
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(limity(), u("3/7"));

    // 31 sold in 30 days: a minimum of 10 days is 10.33 -> 11 pieces, a maximum of 20 days 20.67 -> 20.
    ASSERT_NO_FATAL_FAILURE(opravy(k));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVypocetLimitu);
    EXPECT_TRUE(p.odpovedi().saw(u("Byly aktualizovány limity na skladových kartách (1) podle obratu"))) << zpravy(p).toStdString();
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(limity(), u("11/20"));
    // The settings stay with the user.
    for (const auto& [klic, hodnota] : {std::pair{"SKLADLIMD1", "30"}, {"SKLADLIMD2", "10"}, {"SKLADLIMD3", "20"},
                                        {"SKLADLIMD4", "0"}, {"SKLADLIMPV", "N"}})
        EXPECT_EQ(VratParam(TH002.CU, QLatin1String(klic)), QLatin1String(hodnota)) << klic;

    // No minimum days: the maximum alone, the minimum as it was; the days typed are kept.
    ASSERT_NO_FATAL_FAILURE(opravy(k));
    napis(k->DBEditA42, u("0"));
    napis(k->DBEditA43, u("60"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVypocetLimitu);
    klikni(k->btnZapsat);
    EXPECT_EQ(limity(), u("11/62"));
    EXPECT_EQ(VratParam(TH002.CU, u("SKLADLIMD3")), u("60"));

    // Settings that are none: said, nothing computed, nothing stored.
    struct Spatne {
        QLineEdit* edit;
        const char* text;
        const char* zprava;
    };
    const Spatne spatne[] = {
        {k->DBEditA41, "0", "Musí být zadán platný počet dnů pro vyhodnocení obratu !"},
        {k->DBEditA41, "abc", "\"Vyhodnocení obratu [dny]\" musí být celé číslo od 0 do 9999 (zadáno \"abc\") !"},
        {k->DBEditA43, "99999", "\"Maximální zásoba [dny]\" musí být celé číslo od 0 do 9999 (zadáno \"99999\") !"},
    };
    ASSERT_NO_FATAL_FAILURE(opravy(k));
    for (const Spatne& s : spatne) {
        napis(s.edit, u(s.text));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnVypocetLimitu);
        EXPECT_TRUE(p.odpovedi().saw(u(s.zprava))) << s.text << ": " << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Byly aktualizovány limity na skladových kartách (1) podle obratu")));
        napis(s.edit, s.edit == k->DBEditA41 ? u("30") : u("60"));
    }
    EXPECT_EQ(VratParam(TH002.CU, u("SKLADLIMD1")), u("30"));
    EXPECT_EQ(VratParam(TH002.CU, u("SKLADLIMD3")), u("60"));

    // "Smazat limity" for every card after Yes.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnSmazatLimity);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Není označena žádná skladová karta !\nProvést výmaz limitů pro všechny karty ?"),
                                                 u("Limity označených karet byly vynulovány !")}));
    klikni(k->btnZapsat);
    EXPECT_EQ(limity(), u("0/0"));
}

TEST(UzivatelKartyLimity, WithMarkedCardsOnlyTheirLimitsAreComputedOrCleared)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prodanaKarta(p));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD) values ('PIL', 'PILA', 'Ruční', 'ks', '1', '01', '2')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MIN_1, MAX_1) values (1, 'PIL', 'PILA', 'Ruční', 'ks', 5, 5, 9)"));
    TFormS12* k = stranaLimitu(p);
    ASSERT_TRUE(k);
    QTableView* g = k->DBGridLimity;
    ASSERT_EQ(g->model()->rowCount(), 2);
    // Space on the saw's row marks its card.
    const int pila = g->model()->index(0, 1).data().toString().trimmed() == u("PIL") ? 0 : 1;
    UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(pila, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    ASSERT_EQ(k->f5key, QStringList{u("1++PIL")});
    const auto pilaLimity = [] {
        return radky(u("select cast(MIN_1 as integer) || '/' || cast(MAX_1 as integer) from S011 where CISLO = 'PIL'")).value(0);
    };
    // The saw sold nothing: no card is computed, and the hammer's sales are not its.
    ASSERT_NO_FATAL_FAILURE(opravy(k));
    p.odpovedi().clear();
    klikni(k->btnVypocetLimitu);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byly aktualizovány limity na skladových kartách (0) podle obratu")});
    // Clearing asks nothing and clears the saw alone.
    p.odpovedi().clear();
    klikni(k->btnSmazatLimity);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Limity označených karet byly vynulovány !")});
    klikni(k->btnZapsat);
    EXPECT_EQ(pilaLimity(), u("0/0"));
    EXPECT_EQ(limity(), u("3/7"));
}

TEST(UzivatelKartyLimity, AWarehouseNotInTheListPutsTheOldOneBack)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prodanaKarta(p));
    TFormS12* k = stranaLimitu(p);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->DBGridLimity->model()->rowCount(), 1);
    p.odpovedi().clear();
    napis(k->DBEditA44, u("77"));
    EXPECT_TRUE(p.odpovedi().saw(u("Sklad \"77\" není v číselníku skladů !"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->DBEditA44->text(), u("0"));
    EXPECT_EQ(k->DBGridLimity->model()->rowCount(), 1);
    // A warehouse of the list without cards: an empty grid.
    proved(u("update or insert into SC04 (SKLAD, NAZEV) values (2, 'Druhý') matching (SKLAD)"));
    napis(k->DBEditA44, u("2"));
    EXPECT_EQ(k->DBGridLimity->model()->rowCount(), 0);
    napis(k->DBEditA44, u("1"));
    EXPECT_EQ(k->DBGridLimity->model()->rowCount(), 1);
}

// F6 with `sablona` chosen in the list, the dialog answered by `volby`, the preview saved as a PDF: its text.
QString tiskLimitu(UzivatelskyProgram& p, TFormS12* k, const testsupport::ModalniSkript::Krok& volby, bool nahled = true,
                   const QString& sablona = QStringLiteral("TSKLIM01"), const QString& popis = QStringLiteral("Limity zásob"),
                   const testsupport::ModalniSkript::Krok& potom = {})
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            int i = 0;
            for (; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed() == sablona) break;
            ASSERT_LT(i, d->ListBox1->count()) << "no " << sablona.toStdString() << " among the prints of the book";
            EXPECT_EQ(d->f6param[size_t(i)].POPIS.str().trimmed(), popis);
            d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(volby);
        if (potom) s.pak(potom);
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("limity")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("limity.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

TEST(UzivatelKartyLimity, TheLimitsPrintoutShowsTheCardsBelowTheirMinimum)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prodanaKarta(p));
    // 9 left of a minimum of 11 after the computation; a second card at its minimum.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD) values ('PIL', 'PILA', 'Ruční', 'ks', '1', '01', '2')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MIN_1) values (1, 'PIL', 'PILA', 'Ruční', 'ks', 5, 5)"));
    TFormS12* k = stranaLimitu(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(opravy(k));
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVypocetLimitu);
    klikni(k->btnZapsat);
    ASSERT_EQ(limity(), u("11/20"));
    const QString text = tiskLimitu(p, k, [&](QWidget* w) {
        auto* d = qobject_cast<TFormSEX*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Tisk limitů"));
        EXPECT_EQ(d->RadioGroup1->itemIndex(), 0);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {u("Podlimitní stavy zásob"), u("KLA"), u("KLADIVO"), u("Ocel"), u("9,00"), u("11,00"), u("31,00"),
                              TH002.Nazev.str().trimmed()})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("PILA"))) << text.toStdString();

    // A warehouse range that ends before it starts: said, nothing printed.
    proved(u("update or insert into SC04 (SKLAD, NAZEV) values (2, 'Druhý') matching (SKLAD)"));
    const QString nic = tiskLimitu(p, k, [&](QWidget* w) {
        auto* d = qobject_cast<TFormSEX*>(w);
        ASSERT_TRUE(d);
        napis(d->EditSklad1, u("2"));
        napis(d->EditSklad2, u("1"));
        klikni(d->btnTisk);
    }, false);
    EXPECT_TRUE(nic.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Rozsah skladů 2 - 1 končí dřív, než začíná !")});
}

TEST(UzivatelKartyLimity, TheTurnoverRateIsTheSalesOfThePeriodAsAPercentageOfTheStock)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prodanaKarta(p));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    // A band that is none first: said, the dialog again; then a band that keeps the hammer.
    int kolikrat = 0;
    const QString text = tiskLimitu(p, k, [&](QWidget* w) {
        auto* d = qobject_cast<TFormSEN*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->EditPocetDnu->text(), u("30"));
        EXPECT_EQ(d->EditTypDP2->text(), u("PR"));
        EXPECT_FALSE(d->CheckBox2->isEnabled());
        napis(d->EditObratPmin, u("-5"));
        ++kolikrat;
        klikni(d->btnTisk);
    }, false, u("TSKOBRZ1"), u("Obrátkovost zásob"), [&](QWidget* w) {
        // shown again with what was typed: "Konec" prints nothing
        auto* d = qobject_cast<TFormSEN*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->EditObratPmin->text(), u("-5"));
        ++kolikrat;
        klikni(d->btnKonec);
    });
    EXPECT_EQ(kolikrat, 2);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Minimální a maximální obrat % nesmí být záporný !"))) << zpravy(p).toStdString();

    const QString pdf = tiskLimitu(p, k, [&](QWidget* w) {
        auto* d = qobject_cast<TFormSEN*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        napis(d->EditObratPmin, u("300"));
        d->CheckBox1->setChecked(true);
        klikni(d->btnTisk);
    }, true, u("TSKOBRZ1"), u("Obrátkovost zásob"));
    ASSERT_FALSE(pdf.isEmpty()) << zpravy(p).toStdString();
    // 31 sold of 9 left: 344.44 %.
    for (const QString& co : {u("Obrátkovost zásob"), u("KLA"), u("KLADIVO"), u("9,00"), u("40,00"), u("31,00"), u("344,44")})
        EXPECT_TRUE(pdf.contains(co)) << co.toStdString() << " in\n" << pdf.toStdString();
    // The chosen item is marked in the items book, which shows the marked ones.
    TFormS11* s11 = p.okno<TFormS11>();
    ASSERT_TRUE(s11);
    EXPECT_EQ(s11->f5key, QStringList{u("KLA")});
}

}   // namespace karty_limity_test
