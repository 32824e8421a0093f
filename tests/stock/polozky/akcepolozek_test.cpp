// The items book's commands on many items as a user works them from
// "Sklady → Položky": stock cards made in a warehouse for all or the marked
// items, the bulk update of chosen columns, marking by supplier and by stock
// cards; then the dialogs' screens and the rows of the firm database.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QStyleOptionViewItem>
#include "books/kresleniseznamu.h"
#include "stock/polozky/forms11_sek.h"
#include "stock/polozky/formsd1.h"
#include "stock/polozky/formsdr.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"
#include "stock/polozky/dalsipolozky.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "support/modalni.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

// The action-menu command of the book, run as a click on it runs it.
void akPrikaz(TFormS11* k, const QString& text)
{
    for (QAction* a : k->MenuS11->actions())
        if (a->text() == text) {
            ASSERT_TRUE(a->isEnabled()) << text.toStdString();
            a->trigger();
            UzivatelskyProgram::zpracujUdalosti();
            return;
        }
    FAIL() << "no command " << text.toStdString();
}

void akRadekMrizky(QTableView* g, int radek)
{
    const QRect r = g->visualRect(g->model()->index(radek, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

QStringList akSloupec(QTableView* g, int sloupec)
{
    QStringList s;
    for (int r = 0; r < g->model()->rowCount(); ++r) s << g->model()->index(r, sloupec).data().toString().trimmed();
    return s;
}

}   // namespace

TEST(AkcePolozek, CardsForAllItemsSkipAWarehouseOutsideTheGroupAndShowAHiddenCardAgain)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("A")), pdt::polozka(QStringLiteral("B"), QStringLiteral("02")),
               pdt::polozka(QStringLiteral("C")), pdt::polozka(QStringLiteral("D")),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MAX_1, SKRYTA) values (2, 'C', 'Skrytá', 8, 'A')"),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, SKRYTA) values (2, 'D', 'Viditelná', 'N')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);

    // Item B's group allows warehouses 1 and 3: the dialog offers those only.
    pdt::naPolozku(k, QStringLiteral("B"));
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD1*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), pdt::u("Tvorba skladový karet"));
            EXPECT_EQ(akSloupec(d->DBGrid1, 0), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
            EXPECT_EQ(d->btnPolozku->text(), pdt::u("Položku B"));
            EXPECT_FALSE(d->btnOznacene->isEnabled());
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        akPrikaz(k, pdt::u("S&kladové karty"));
    }
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S011")), QStringLiteral("2"));

    // From item A (every warehouse) all items into warehouse 2.
    pdt::naPolozku(k, QStringLiteral("A"));
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD1*>(w);
            ASSERT_TRUE(d);
            ASSERT_EQ(akSloupec(d->DBGrid1, 0), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
            akRadekMrizky(d->DBGrid1, 1);
            QTest::mouseClick(d->btnVsechny, Qt::LeftButton);
        });
        akPrikaz(k, pdt::u("S&kladové karty"));
    }
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Bylo vytvořeno 2 skladových karet !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(QStringLiteral("select SKLAD, CISLO, NAZEV, PCENA, SKRYTA, MAX_1 from S011 order by CISLO")),
              QStringList({pdt::u("2|A|Zboží|10|N|0"), pdt::u("2|C|Skrytá|0|N|8"), pdt::u("2|D|Viditelná|0|N|0")}));
    EXPECT_EQ(pdt::hodnota(pdt::u("select count(*) from H005 where TABULKA = 'S010' and ZMENA = 'Tvorba skladových karet'")),
              QStringLiteral("1"));
}

TEST(AkcePolozek, CardsForTheMarkedItemsOnlyAndTheListShowsAllAgain)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("M1")), pdt::polozka(QStringLiteral("M2")), pdt::polozka(QStringLiteral("M3"))});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::oznac(k, {QStringLiteral("M1"), QStringLiteral("M3")});
    pdt::naPolozku(k, QStringLiteral("M2"));
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD1*>(w);
            ASSERT_TRUE(d);
            ASSERT_TRUE(d->btnOznacene->isEnabled());
            akRadekMrizky(d->DBGrid1, 2);
            QTest::mouseClick(d->btnOznacene, Qt::LeftButton);
        });
        akPrikaz(k, pdt::u("S&kladové karty"));
    }
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Bylo vytvořeno 2 skladových karet !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(QStringLiteral("select SKLAD, CISLO from S011 order by CISLO")),
              QStringList({QStringLiteral("3|M1"), QStringLiteral("3|M3")}));
    EXPECT_TRUE(k->rbVsechny->isChecked());
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")), QStringLiteral("M2"));
}

TEST(AkcePolozek, BulkUpdateOfAllItemsSetsTheDiscountCategoryOfHiddenItemsTooAndLeavesTheSharedScratchTable)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("U1")), pdt::polozka(QStringLiteral("U2")),
               QStringLiteral("insert into S010 (CISLO, NAZEV, SK, KOEFMJ, KATSLEV, MINMNOZ) values ('SKRYTA', 'Skrytá', '01', -1, 'X', 3)"),
               // Another user's selection in the shared scratch table.
               QStringLiteral("insert into H007 (DOKLAD, CISLO, NAZEVDO) values (7, 'CIZI', 'CIZI')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->DBGrid1->model()->rowCount(), 2);
    ModalniSkript s;
    s.pak([&p](QWidget* w) {
        auto* d = qobject_cast<TFormSDR*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), pdt::u("Aktualizace údajů označených položek"));
        EXPECT_TRUE(d->rbVsechny->isChecked());
        EXPECT_EQ(UzivatelskyProgram::fokus(), d->edit(QStringLiteral("NAZEV")));
        // A value typed and emptied again leaves its box clear.
        auto* nazev = static_cast<QLineEdit*>(d->edit(QStringLiteral("NAZEV")));
        testsupport::pis(nazev, QStringLiteral("X"));
        EXPECT_TRUE(d->box(QStringLiteral("NAZEV"))->isChecked());
        QTest::keyClick(nazev, Qt::Key_Backspace);
        EXPECT_FALSE(d->box(QStringLiteral("NAZEV"))->isChecked());
        // A quantity the column cannot hold: refused, the dialog stays.
        auto* minMnoz = static_cast<QLineEdit*>(d->edit(QStringLiteral("MINMNOZ")));
        testsupport::pis(minMnoz, QStringLiteral("12x"));
        EXPECT_TRUE(d->box(QStringLiteral("MINMNOZ"))->isChecked());
        QTest::mouseClick(d->btnAktualizovat, Qt::LeftButton);
        EXPECT_TRUE(p.odpovedi().saw(pdt::u("Hodnotu \"12x\" nelze zapsat do údaje \"Min. dodací množství\" !\rAktualizace nebyla provedena.")))
            << pdt::zpravy(p).toStdString();
        EXPECT_TRUE(d->isVisible());
        minMnoz->selectAll();
        QTest::keyClick(minMnoz, Qt::Key_Delete);
        EXPECT_FALSE(d->box(QStringLiteral("MINMNOZ"))->isChecked());
        testsupport::pis(static_cast<QLineEdit*>(d->edit(QStringLiteral("KATSLEV"))), QStringLiteral("B2"));
        EXPECT_TRUE(d->box(QStringLiteral("KATSLEV"))->isChecked());
        QTest::mouseClick(d->btnAktualizovat, Qt::LeftButton);
    });
    akPrikaz(k, pdt::u("Aktualizace údajů"));
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Aktualizace údajů byla úspěšně provedena !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(QStringLiteral("select CISLO, KATSLEV, NAZEV, MINMNOZ from S010 order by CISLO")),
              QStringList({pdt::u("SKRYTA|B2|Skrytá|3"), pdt::u("U1|B2|Zboží|0"), pdt::u("U2|B2|Zboží|0")}));
    EXPECT_EQ(pdt::radky(QStringLiteral("select DOKLAD, CISLO from H007")), QStringList({QStringLiteral("7|CIZI")}));
    EXPECT_EQ(pdt::hodnota(pdt::u("select count(*) from H005 where TABULKA = 'S010' and ZMENA = 'Aktualizace údajů'")),
              QStringLiteral("1"));
}

TEST(AkcePolozek, BulkUpdateOfTheMarkedItemsTouchesOnlyThem)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("O1")), pdt::polozka(QStringLiteral("O2")), pdt::polozka(QStringLiteral("O3"))});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::oznac(k, {QStringLiteral("O1"), QStringLiteral("O3")});
    // Another program marks O2 in the same firm at the same time: its marks are its own.
    db::Database jiny;
    jiny.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    ZapisZnacky(jiny, QStringLiteral("S010"), DruhZnacky, {QStringLiteral("O2")});
    ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSDR*>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->rbOznacene->isChecked());
        testsupport::pis(static_cast<QLineEdit*>(d->edit(QStringLiteral("MINMNOZ"))), QStringLiteral("2,5"));
        QTest::mouseClick(d->btnAktualizovat, Qt::LeftButton);
    });
    akPrikaz(k, pdt::u("Aktualizace údajů"));
    EXPECT_EQ(pdt::radky(QStringLiteral("select CISLO, MINMNOZ from S010 order by CISLO")),
              QStringList({QStringLiteral("O1|2.5"), QStringLiteral("O2|0"), QStringLiteral("O3|2.5")}));
}

TEST(AkcePolozek, MarkingBySupplierAndByStockCards)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("P1")), pdt::polozka(QStringLiteral("P2")), pdt::polozka(QStringLiteral("P3")),
               QStringLiteral("update S010 set CISDOD = 501 where CISLO in ('P1', 'P3')"),
               QStringLiteral("insert into H031 (CISLO, NAZEV, TYP) values (501, 'DODAVATEL', '1')"),
               QStringLiteral("insert into H031 (CISLO, NAZEV, TYP) values (502, 'NIKDO', '1')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    const auto vyber = [&](const QString& firma) {
        ModalniSkript s;
        s.pak([firma](QWidget* w) {
            auto* d = qobject_cast<TFormSEK*>(w);
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->EditSeznamSkl->isVisibleTo(d));
            testsupport::napisAOdesli(d->EditNazevDO, firma);
            QTest::mouseClick(d->btnVybrat, Qt::LeftButton);
        });
        s.jinak([](QWidget* w) { FAIL() << "unexpected dialog " << w->metaObject()->className(); });
        akPrikaz(k, pdt::u("Výběr položek podle dodavatele"));
    };
    vyber(QStringLiteral("DODAVATEL"));
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Podle zadání byly označeny položky (2) !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(k->f5key, QStringList({QStringLiteral("P1"), QStringLiteral("P3")}));
    p.odpovedi().clear();
    vyber(QStringLiteral("NIKDO"));
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Nebyly nalezeny žádné položky podle zadání !"))) << pdt::zpravy(p).toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());

    // The cards of item P2 in warehouses 1 and 2 and of P3 in warehouse 3: each item once.
    OznacPolozkyKaret({QStringLiteral("1++P2"), QStringLiteral("2++P2"), QStringLiteral("3++P3")});
    ASSERT_EQ(p.okno<TFormS11>(), k);
    EXPECT_EQ(k->f5key, QStringList({QStringLiteral("P2"), QStringLiteral("P3")}));
    EXPECT_TRUE(k->rbOznacene->isChecked());
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 2);
}

// The values a column of the items can hold, and the warehouses a group's
// list allows, on a firm database of its own.
TEST(AkcePolozek, ValuesAreCheckedAgainstTheirColumnsAndGroupListsAreNumbers)
{
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = data.connect();
    const std::vector<std::tuple<const char*, const char*, bool>> pripady = {
        {"KATSLEV", "AB", true},         {"KATSLEV", "ABCD", false},   {"MINMNOZ", "1 234,5", true},
        {"MINMNOZ", "1e5", false},       {"MINMNOZ", "", true},        {"CISDOD", "12", true},
        {"CISDOD", "99999999999", false}, {"CISDOD", "1,5", false},     {"NEEXISTUJE", "x", false},
        {"NAZEV", "", true}};
    db::Transaction tr(*d, db::Transaction::ReadOnly);
    tr.start();
    for (const auto& [sloupec, text, platne] : pripady) {
        QString chyba;
        EXPECT_EQ(stock::KontrolaHodnot(tr, {{QLatin1String(sloupec), QLatin1String(text)}}, {}, chyba), platne)
            << sloupec << " " << text;
        EXPECT_EQ(chyba.isEmpty(), platne) << sloupec << " " << text;
    }
    tr.commit();
    testsupport::proved(*d, "insert into SC01 (SK, NAZEV, SKLADY) values ('03', 'Mezery', '1, 2')");
    testsupport::proved(*d, "insert into SC01 (SK, NAZEV, SKLADY) values ('04', 'Chybný', '1;x')");
    db::Transaction w(*d);
    w.start();
    EXPECT_EQ(stock::SkladySkupiny(w, QStringLiteral("03")), QList<int>({1, 2}));
    EXPECT_EQ(stock::SkladySkupiny(w, QStringLiteral("04")), QList<int>({-1}));
    EXPECT_EQ(stock::SkladySkupiny(w, QStringLiteral("XX")), QList<int>());
    EXPECT_TRUE(stock::VytvorKartu(w, {QStringLiteral("G"), QStringLiteral("G"), {}, QStringLiteral("ks"), QStringLiteral("03")}, 2));
    EXPECT_FALSE(stock::VytvorKartu(w, {QStringLiteral("H"), QStringLiteral("H"), {}, QStringLiteral("ks"), QStringLiteral("04")}, 1));
    w.commit();
    EXPECT_EQ(testsupport::radky(*d, "select SKLAD, CISLO from S011"), QStringList({QStringLiteral("2|G")}));
}

TEST(AkcePolozek, AFailedCardRunLeavesNoCardOfTheRun)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("F1")), pdt::polozka(QStringLiteral("F2"))});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    // The run fails after its cards were inserted.
    k->poPraciUkonu = [](TTransakceKnihy&) { throw std::runtime_error("disk full"); };
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD1*>(w);
            ASSERT_TRUE(d);
            QTest::mouseClick(d->btnVsechny, Qt::LeftButton);
        });
        akPrikaz(k, pdt::u("S&kladové karty"));
    }
    k->poPraciUkonu = nullptr;
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Zápis skladových karet se nepodařil !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S011")), QStringLiteral("0"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from H005 where ZMENA = 'TFormS11.mnuF8A1Click'")), QStringLiteral("1"));
}

// With the basic filter off the list shows hidden items (a negative number of
// units per package): every cell of such a row is drawn struck out, no cell
// of another row, and so again after the list has been opened anew.
TEST(AkcePolozek, AHiddenItemIsDrawnStruckOutInEveryCellOfItsRow)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("V1")), pdt::polozka(QStringLiteral("V2")),
               QStringLiteral("update S010 set KOEFMJ = -2.5 where CISLO = 'V2'")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    auto* kresleni = dynamic_cast<TKresleniSeznamu*>(k->DBGrid1->itemDelegate());
    ASSERT_TRUE(kresleni);
    const auto preskrtnute = [&] {
        QStringList vysledek;
        QAbstractItemModel* m = k->DBGrid1->model();
        const int cislo = k->pFIBDataSet1->fieldIndex(QStringLiteral("CISLO"));
        for (int r = 0; r < m->rowCount(); ++r) {
            int pocet = 0;
            for (int c = 0; c < m->columnCount(); ++c) {
                QStyleOptionViewItem o;
                kresleni->initStyleOption(&o, m->index(r, c));
                pocet += o.font.strikeOut() ? 1 : 0;
            }
            vysledek << k->pFIBDataSet1->text(r, cislo).trimmed() + QLatin1Char(':')
                            + (pocet == 0 ? QStringLiteral("none") : pocet == m->columnCount() ? QStringLiteral("all") : QString::number(pocet));
        }
        vysledek.sort();
        return vysledek;
    };
    EXPECT_EQ(preskrtnute(), QStringList{QStringLiteral("V1:none")});
    k->f5editW1.clear();
    k->OpenDS1();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(preskrtnute(), QStringList({QStringLiteral("V1:none"), QStringLiteral("V2:all")}));
    k->OpenDS1();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(preskrtnute(), QStringList({QStringLiteral("V1:none"), QStringLiteral("V2:all")}));
}
