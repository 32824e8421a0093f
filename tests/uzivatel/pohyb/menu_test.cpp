// The lines grid's popup menu of "Sklady → Pohyb zásob" as a user works it: a
// line typed in, the menu opened with the mouse over the line and its
// commands clicked; then what the grid shows, the lines table and the rows
// the written document leaves in the database.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "stock/karty/forms12.h"
#include "stock/pohyb/forms21.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace pohyb_menu_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book and the cards.
void zboziMenu()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7, 10, 12.1)"));
}

// The item typed into the picker, taken with Enter, its quantity typed into the line.
void radekMenu(TFormS21* o, const QString& mnoz, const char* cislo = "sroub")
{
    radkypohybu::vezmiPolozku(o, u(cislo), mnoz);
}

// The right mouse button over the line `radek` of the lines grid (anywhere in
// the grid when there is no such line): the popup menu that opens.
QMenu* otevriMenu(TFormS21* o, int radek = 0)
{
    QTableView* g = o->DBGrid1;
    QPoint kde(5, 5);
    if (radek < g->model()->rowCount()) {
        int c = 0;
        while (c < g->model()->columnCount() && g->isColumnHidden(c)) ++c;
        kde = g->visualRect(g->model()->index(radek, c)).center();
    }
    QContextMenuEvent e(QContextMenuEvent::Mouse, kde, g->viewport()->mapToGlobal(kde));
    QApplication::sendEvent(g->viewport(), &e);
    zpracuj();
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return m ? m : (o->mnuS092 && o->mnuS092->isVisible() ? o->mnuS092 : nullptr);
}

QAction* akce(QMenu* m, const QString& text)
{
    for (QAction* a : m->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// The visible texts of the open menu, separators as "-".
QStringList textyMenu(QMenu* m)
{
    QStringList t;
    for (QAction* a : m->actions())
        if (a->isVisible()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// The menu opened over the line and its command clicked.
void klikniVMenu(TFormS21* o, const QString& text, int radek = 0)
{
    QMenu* m = otevriMenu(o, radek);
    ASSERT_TRUE(m) << "no popup menu";
    QAction* a = akce(m, text);
    ASSERT_TRUE(a) << text.toStdString() << " in " << textyMenu(m).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(a->isEnabled()) << text.toStdString();
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    zpracuj();
    if (m->isVisible()) {
        // The offscreen platform may not lay the menu out: the action as the click would run it.
        a->trigger();
        m->close();
        zpracuj();
    }
}

QString sazba(double s)
{
    return u("Položku vyúčtovat se sazbou ") + Currency::fromDouble(s).toString(0) + u("% DPH");
}

QString pole(MemTable& r, const char* f) { return r.TextPole(QLatin1String(f)).trimmed(); }

TEST(UzivatelPohybMenu, TheLineMenuChargesReverseChargeHidesTheLineKeepingItsPriceAndMarksLines)
{
    UzivatelskyProgram p;
    zboziMenu();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
    radekMenu(o, QStringLiteral("3"));
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
    ASSERT_EQ(r.RecordCount(), 1);
    p.odpovedi().clear();

    // The menu as it opens on a sale: the document's own rates in the VAT commands.
    QMenu* m = otevriMenu(o);
    ASSERT_TRUE(m);
    const QDate dnes = programtime::today();
    // the second reduced rate only where it is a rate of its own (not from 2024)
    QStringList ocekavane{u("Naplnit do dokladu označené karty"), u("Naplnit položky pro vyrovnání výdeje do mínusu"),
                           u("Naplnit položky pro vyrovnání záporných stavů"), u("Načíst seznam výrobků"), u("-"),
                           u("Vyhledat a pokrýt objednávku"), sazba(VratSazbuDPH1(dnes)), sazba(VratSazbuDPH2(dnes)),
                           sazba(VratSazbuDPH3(dnes)), u("Položku vyúčtovat v režimu §92"),
                           u("Odečet zálohy, daň.dokladu k přijaté platbě"), u("-"), u("Zrušit třídění položek dokladu"),
                           u("Zobrazit (skrýt) číslo objednávky"), u("Zobrazit (skrýt) poznámku"),
                           u("Zobrazit (skrýt) alternativní množství"), u("Povolit označení více řádků"),
                           u("Povolit třídění položek"), u("Skrýt položku na prodejním dokladu"),
                           u("Zapnout označování řádků (Insert)"), u("Označit všechny položky"),
                           u("Zrušit všechny značky")};
    if (VratSazbuDPH3(dnes) == VratSazbuDPH2(dnes)) ocekavane.removeAt(8);
    EXPECT_EQ(textyMenu(m), ocekavane);
    EXPECT_EQ(sazba(VratSazbuDPH1(dnes)), u("Položku vyúčtovat se sazbou 21% DPH"));
    EXPECT_TRUE(akce(m, u("Načíst seznam výrobků"))->isEnabled());
    EXPECT_TRUE(akce(m, u("Odečet zálohy, daň.dokladu k přijaté platbě"))->isEnabled());
    EXPECT_TRUE(akce(m, u("Vyhledat a pokrýt objednávku"))->isEnabled());
    m->close();
    zpracuj();

    // A line of the basic band reverse-charged: "420", the document in that regime.
    klikniVMenu(o, u("Položku vyúčtovat v režimu §92"));
    EXPECT_EQ(pole(r, "TYPDPH"), u("420"));
    EXPECT_EQ(pole(r, "TYPD"), u("2"));
    EXPECT_TRUE(o->stav.faktPar92);
    r.Post();

    // Hidden on the sales document: the flag and the coloured price, the price kept.
    klikniVMenu(o, u("Skrýt položku na prodejním dokladu"));
    EXPECT_EQ(pole(r, "TISKPARAM"), u("0000100000"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), Currency::fromInt(10));
    r.Post();
    const int cena = o->ModelS092->columnOf(QStringLiteral("PCENA"));
    ASSERT_GE(cena, 0);
    EXPECT_EQ(o->ModelS092->index(0, cena).data(Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0xFF, 0x80));
    m = otevriMenu(o);
    ASSERT_TRUE(m);
    EXPECT_TRUE(akce(m, u("Zobrazit položku na prodejním dokladu")));
    m->close();
    zpracuj();
    klikniVMenu(o, u("Zobrazit položku na prodejním dokladu"));
    EXPECT_EQ(pole(r, "TISKPARAM"), u("0000000000"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), Currency::fromInt(10));
    r.Post();

    // Every line marked, shown red, then every mark cleared.
    klikniVMenu(o, u("Označit všechny položky"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("ZNACKA")).AsInteger(), 1);
    const int nazev = o->ModelS092->columnOf(QStringLiteral("NAZEV"));
    EXPECT_EQ(o->ModelS092->index(0, nazev).data(Qt::ForegroundRole).value<QColor>().name(),
              o->DBGrid1->currentIndex() == o->ModelS092->index(0, nazev) ? QColor(Qt::cyan).name() : QColor(Qt::red).name());
    klikniVMenu(o, u("Zrušit všechny značky"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("ZNACKA")).AsInteger(), 0);

    // Hidden again and written: the line goes to the database with its flag and its price.
    klikniVMenu(o, u("Skrýt položku na prodejním dokladu"));
    r.Post();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPohybMenu, AHiddenLineIsWrittenWithItsPriceAndItsFlag)
{
    UzivatelskyProgram p;
    zboziMenu();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radekMenu(o, QStringLiteral("2"));
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
    klikniVMenu(o, u("Skrýt položku na prodejním dokladu"));
    r.Post();
    p.odpovedi().clear();
    // The receipt is not printed: the desk asks and the user says no.
    TS002.PPDotazTisk = 1;
    p.odpovedi().answer(ui::No);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, PCENA, TISKPARAM from S022 where CISLO = 'SROUB'")), QStringList{u("SROUB|2|10|0000100000")})
        << zpravy(p).toStdString();
}

TEST(UzivatelPohybMenu, VatPerLineOnAnEmptyDocumentAddsALineCarryingOnlyTheVatColumns)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 0);
    const QDate dnes = programtime::today();
    klikniVMenu(o, sazba(VratSazbuDPH2(dnes)));
    EXPECT_EQ(r.state(), MemTable::State::Insert);
    EXPECT_EQ(pole(r, "TYPD"), u("1"));
    EXPECT_EQ(pole(r, "TYPDPH"), u("215"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("SAZBADPH")), Currency::fromDouble(VratSazbuDPH2(dnes)));
    EXPECT_EQ(pole(r, "CISLO"), QString());
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency());
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), Currency());
    // §92 on that reduced-band line: "425".
    klikniVMenu(o, u("Položku vyúčtovat v režimu §92"));
    EXPECT_EQ(pole(r, "TYPDPH"), u("425"));
}

TEST(UzivatelPohybMenu, TheGridsSwitchesSortMarkAndShowColumns)
{
    UzivatelskyProgram p;
    zboziMenu();
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('MATICE', 'MATICE M6', 'Pozink', 'ks', '1', '30', '2', 2, 3, 3.63)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'MATICE', 'MATICE M6', 'ks', 50, 100, 2, 3, 3.63)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    radekMenu(o, QStringLiteral("3"));
    MemTable& r = o->pamet.S092;
    // A new line below the last one.
    if (r.state() != MemTable::State::Browse) r.Post();
    radkypohybu::novyRadek(o);
    radekMenu(o, QStringLiteral("2"), "matice");
    if (r.state() != MemTable::State::Browse) r.Post();
    ASSERT_EQ(r.RecordCount(), 2);
    p.odpovedi().clear();
    const auto poradi = [o] {
        QStringList s;
        const int c = o->ModelS092->columnOf(QStringLiteral("CISLO"));
        for (int i = 0; i < o->ModelS092->rowCount(); ++i) s << o->ModelS092->index(i, c).data().toString().trimmed();
        return s;
    };
    EXPECT_EQ(poradi(), (QStringList{u("SROUB"), u("MATICE")}));

    // A title click sorts only once sorting is allowed; cancelling goes back to the order of entry.
    const int cislo = o->ModelS092->columnOf(QStringLiteral("CISLO"));
    emit o->DBGrid1->horizontalHeader()->sectionClicked(cislo);
    EXPECT_EQ(poradi(), (QStringList{u("SROUB"), u("MATICE")}));
    klikniVMenu(o, u("Povolit třídění položek"));
    EXPECT_TRUE(o->tridPol);
    const QRect titul(o->DBGrid1->horizontalHeader()->sectionViewportPosition(cislo) + 3, 3, 5, 5);
    QTest::mouseClick(o->DBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {}, titul.center());
    zpracuj();
    EXPECT_EQ(poradi(), (QStringList{u("MATICE"), u("SROUB")}));
    QMenu* m = otevriMenu(o);
    ASSERT_TRUE(m);
    EXPECT_TRUE(akce(m, u("Zakázat třídění položek")));
    m->close();
    zpracuj();
    klikniVMenu(o, u("Zrušit třídění položek dokladu"));
    EXPECT_EQ(poradi(), (QStringList{u("SROUB"), u("MATICE")}));

    // The row-marking mode: Insert marks the line, the menu offers to switch it off.
    const auto spoustece = o->DBGrid1->editTriggers();
    klikniVMenu(o, u("Zapnout označování řádků (Insert)"));
    EXPECT_EQ(o->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(o->DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->DBGrid1);
    EXPECT_EQ(o->DBGrid1->currentIndex().column(), o->ModelS092->columnOf(QStringLiteral("MNOZ")));
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    zpracuj();
    r.First();
    EXPECT_EQ(r.FieldByName(QStringLiteral("ZNACKA")).AsInteger(), 1);
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    zpracuj();
    EXPECT_EQ(r.FieldByName(QStringLiteral("ZNACKA")).AsInteger(), 0);
    klikniVMenu(o, u("Vypnout označování řádků (Insert)"));
    EXPECT_EQ(o->DBGrid1->editTriggers(), spoustece);
    EXPECT_EQ(o->DBGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
    // Outside that mode Insert keeps a copy of the line above for F4.
    o->DBGrid1->setFocus();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(1, o->ModelS092->columnOf(QStringLiteral("MNOZ"))));
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    zpracuj();
    EXPECT_EQ(pole(o->pamet.S092F4, "CISLO"), u("SROUB"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("ZNACKA")).AsInteger(), 0);

    // The menu opened over the second line acts on that line only.
    klikniVMenu(o, u("Skrýt položku na prodejním dokladu"), 1);
    if (r.state() != MemTable::State::Browse) r.Post();
    EXPECT_EQ(pole(r, "CISLO"), u("MATICE"));
    EXPECT_EQ(pole(r, "TISKPARAM"), u("0000100000"));
    r.First();
    EXPECT_NE(pole(r, "TISKPARAM"), u("0000100000"));

    // Multi-selection on and off.
    klikniVMenu(o, u("Povolit označení více řádků"));
    EXPECT_NE(o->DBGrid1->selectionMode(), QAbstractItemView::SingleSelection);
    klikniVMenu(o, u("Zakázat označení více řádků"));
    EXPECT_EQ(o->DBGrid1->selectionMode(), QAbstractItemView::SingleSelection);

    // The note column shown and hidden again: titled by whether the document's
    // warehouse is the complaints warehouse.
    const int poz = o->ModelS092->columnOf(QStringLiteral("POZNAMKA2"));
    ASSERT_GE(poz, 0);
    ASSERT_EQ(o->pamet.S091.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 1);
    TS001.SkladRekl = 5;
    const bool skryta = o->DBGrid1->isColumnHidden(poz);
    klikniVMenu(o, u("Zobrazit (skrýt) poznámku"));
    EXPECT_EQ(o->DBGrid1->isColumnHidden(poz), !skryta);
    EXPECT_EQ(o->ModelS092->headerData(poz, Qt::Horizontal).toString(), u("Poznámka"));
    TS001.SkladRekl = 1;
    klikniVMenu(o, u("Zobrazit (skrýt) poznámku"));
    EXPECT_EQ(o->DBGrid1->isColumnHidden(poz), skryta);
    EXPECT_EQ(o->ModelS092->headerData(poz, Qt::Horizontal).toString(), u("Číslo reklamace"));

    // The order-link columns take the opposite of the order number's visibility.
    const int obj = o->ModelS092->columnOf(QStringLiteral("CISLOOBJ"));
    ASSERT_GE(obj, 0);
    const bool objSkryta = o->DBGrid1->isColumnHidden(obj);
    klikniVMenu(o, u("Zobrazit (skrýt) číslo objednávky"));
    for (const char* f : {"CISLOOBJ", "RADEKOBJ", "VARSYMOBJ"})
        EXPECT_EQ(o->DBGrid1->isColumnHidden(o->ModelS092->columnOf(QLatin1String(f))), !objSkryta) << f;

    // The alternative quantity: ticked and shown, for this run of the program.
    ASSERT_EQ(TS001.ZpusAltMJ, 0);
    klikniVMenu(o, u("Zobrazit (skrýt) alternativní množství"));
    EXPECT_EQ(TS001.ZpusAltMJ, 1);
    const int zmnoz = o->ModelS092->columnOf(QStringLiteral("ZMNOZ"));
    ASSERT_GE(zmnoz, 0);
    EXPECT_FALSE(o->DBGrid1->isColumnHidden(zmnoz));
    m = otevriMenu(o);
    ASSERT_TRUE(m);
    EXPECT_TRUE(akce(m, u("Zobrazit (skrýt) alternativní množství"))->isChecked());
    m->close();
    zpracuj();
    klikniVMenu(o, u("Zobrazit (skrýt) alternativní množství"));
    EXPECT_EQ(TS001.ZpusAltMJ, 0);
    EXPECT_TRUE(o->DBGrid1->isColumnHidden(zmnoz));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// The note column under a title of its own, as the order pairing and the
// desk show it, and hidden again.
TEST(UzivatelPohybMenu, TheNoteColumnShowsUnderAGivenTitleReadOnly)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    o->UkazSloupecPoznamky(u("Objednávka"));
    const int poz = o->ModelS092->columnOf(QStringLiteral("POZNAMKA2"));
    ASSERT_GE(poz, 0);
    EXPECT_FALSE(o->DBGrid1->isColumnHidden(poz));
    EXPECT_EQ(o->DBGrid1->columnWidth(poz), 150);
    EXPECT_EQ(o->ModelS092->headerData(poz, Qt::Horizontal).toString(), u("Objednávka"));
    EXPECT_EQ(o->ModelS092->headerData(poz, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_TRUE(o->pamet.S092.FieldByName(QStringLiteral("POZNAMKA2")).def().readOnly);
    o->ZobrazPoznamku(2);
    EXPECT_TRUE(o->DBGrid1->isColumnHidden(poz));
    o->ZobrazPoznamku(1);
    EXPECT_FALSE(o->DBGrid1->isColumnHidden(poz));
    EXPECT_FALSE(o->pamet.S092.FieldByName(QStringLiteral("POZNAMKA2")).def().readOnly);
}

TEST(UzivatelPohybMenu, TheFillFromMarkedCardsAsksForTheBookAndItsMarks)
{
    UzivatelskyProgram p;
    zboziMenu();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    klikniVMenu(o, u("Naplnit do dokladu označené karty"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Otevřete skladové karty a označte požadované položky !")});

    TS001.S011_Mistni = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    zpracuj();
    ASSERT_TRUE(p.okno<TFormS12>());
    p.odpovedi().clear();
    klikniVMenu(o, u("Naplnit do dokladu označené karty"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není označena žádná skladová karta !")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
}

// The lines from three marked cards: only the card with stock becomes a
// line, its quantity the card's balance. The fill of a line from a card is
// the picker helpers' work; this runs once it is in the program.
TEST(UzivatelPohybMenu, TheFillFromMarkedCardsAddsOnlyCardsWithStock)
{
    UzivatelskyProgram p;
    zboziMenu();
    for (const char* c : {"MATICE", "KOLIK"}) {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('%1', '%1', 'Pozink', 'ks', '1', '30', '2', 2, 3, 3.63)")
                   .arg(QLatin1String(c)));
    }
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, PCENA, PCENAD) values (1, 'MATICE', 'MATICE', 'ks', 0, 2, 3, 3.63)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, VYDEJ, CENA, PCENA, PCENAD)"
             " values (1, 'KOLIK', 'KOLIK', 'ks', 0, 4, 2, 3, 3.63)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    TS001.S011_Mistni = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    zpracuj();
    TFormS12* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_EQ(k->DBGrid1->model()->rowCount(), 3);
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    for (int i = 0; i < 3; ++i) UzivatelskyProgram::klavesa(Qt::Key_Space);
    ASSERT_EQ(k->f5key.size(), 3);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikniVMenu(o, u("Naplnit do dokladu označené karty"));
    EXPECT_TRUE(p.odpovedi().saw(u("Do položek dokladu budou zapsány označené (3) položky\r"
                                   "ze skladových karet, množství se nastaví podle zůstatku.\r"
                                   "Opravdu chcete naplnit doklad ?")))
        << zpravy(p).toStdString();
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 1);
    r.First();
    EXPECT_EQ(pole(r, "CISLO"), u("SROUB"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(50));
}

} // namespace pohyb_menu_uzivatel_test
