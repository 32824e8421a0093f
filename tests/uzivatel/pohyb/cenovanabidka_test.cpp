// "Cenová nabídka" of the tyre trade as a user meets it in "Sklady → Pohyb
// zásob": SF1 on an item of the picker lists the tyres of its size and
// category in stock, the small stocks only on "Vybrat i zůstatky 2 ks", the
// SUV tyres on "Osobní + SUV", the XL ones alone on "Jen zesílené pneu XL";
// a bad discount is told and leaves the list; keypad "+" puts the row into
// the document with the quantity typed, a quantity that is no number as 0.
#include <gtest/gtest.h>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "platform/db/database.h"
#include <QDir>
#include <vector>
#include "shared/records/fields.h"
#include "stock/nabidka/formsd6.h"
#include "stock/pohyb/forms21.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include <QHeaderView>
#include <QTemporaryDir>
#include <QFileInfo>
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_cenovanabidka_uzivatel_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

void sqlN(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// A tyre of size 205/55 R16 with `mnoz` pieces on warehouse 1.
void pneu(const char* cislo, const char* popis, const char* stat1, int mnoz)
{
    sqlN(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, STAT1, KATSLEV, CENA, PCENA, PCENAD)"
           " values ('%1', '205/55 R16', '%2', 'ks', '1', '30', '2', '%3', 'PL', 1500, 2000, 2420)")
             .arg(QLatin1String(cislo), u(popis), QLatin1String(stat1)));
    sqlN(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
           " values (1, '%1', '205/55 R16', '%2', 'ks', %3, %4, 1500, 2000, 2420)")
             .arg(QLatin1String(cislo), u(popis))
             .arg(mnoz)
             .arg(mnoz * 1500));
}

// The text of a cell of the list as the grid shows it.
QString bunka(TFormSD6* d, int radek, int sloupec) { return d->model1->index(radek, sloupec).data().toString(); }

QStringList cislaRadku(TFormSD6* d)
{
    QStringList c;
    for (const auto& r : d->Cenik().radky) c << r.cislo;
    return c;
}

TEST(UzivatelPohybCenovaNabidka, SF1ListsTheSizeInStockAndKeypadPlusTakesTheRowWithItsQuantity)
{
    UzivatelskyProgram p;
    // the firm's tyres and the retail discount of their category, as the stock keeps them
    pneu("P8", "Letní 91V", "OL", 8);
    pneu("P3", "Letní 94V XL", "OL", 3);
    pneu("P6", "SUV letní 95H", "4L", 6);
    pneu("Z9", "Zimní 91H", "OZ", 9);
    pneu("R5", "Letní RFT 91W", "OL", 5);
    sqlN(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'PL', 10)"));
    // five more on the branch's warehouse, none here
    sqlN(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (4, 'Pobočka', 2)"));
    pneu("B5", "Letní pobočka 91V", "OL", 0);
    sqlN(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
           " values (4, 'B5', '205/55 R16', 'Letní pobočka 91V', 'ks', 5, 7500, 1500, 2000, 2420)"));
    Volby.ProdejPLN = true;
    struct Uklid {
        ~Uklid() { Volby.ProdejPLN = false; }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->EditCislo, u("P8"));
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    ASSERT_TRUE(o->btnSF1->isEnabled()) << "the offer's dialog is there";
    p.odpovedi().clear();

    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        // four pieces at least, of the size and category; largest stock first
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "R5"}));
        EXPECT_EQ(d->windowTitle(), u("Ceník - 205/55 R16 - OL"));
        ASSERT_EQ(d->model1->rowCount(), 2) << "node " << TH002.Uzel;
        EXPECT_EQ(bunka(d, 0, 0), u("P8"));
        EXPECT_EQ(bunka(d, 0, 2), u("8"));
        EXPECT_EQ(bunka(d, 0, 6), QStringLiteral("2\u00A0420,00"));
        EXPECT_EQ(d->Cenik().radky[0].cena, kc("1500"));
        EXPECT_EQ(d->Cenik().radky[0].sazbaDph, Currency::fromDouble(TH002.DPH2));
        EXPECT_EQ(d->Cenik().radky[0].mnozX, 999991);
        EXPECT_TRUE(d->Cenik().radky[0].stav4ks.isEmpty());
        // the retail price: the price with VAT less the category's 10 %, whole units
        EXPECT_EQ(d->Cenik().radky[0].pcenaX, kc("2178"));
        EXPECT_EQ(d->Cenik().radky[0].sleva, kc("10"));
        EXPECT_EQ(bunka(d, 0, 7), QStringLiteral("2\u00A0178,00"));
        // every warehouse: the branch's five count, marked as not here
        klikni(d->RadioGroup1->button(1));
        klikni(d->btnVypoc);
        ASSERT_EQ(cislaRadku(d), (QStringList{"P8", "B5", "R5"}));
        EXPECT_EQ(d->Cenik().radky[1].stav4ks, u("*"));
        EXPECT_EQ(d->Cenik().radky[1].cena, kc("1500")) << "the cost of warehouse 1's card, none there";
        EXPECT_TRUE(d->Cenik().radky[0].stav4ks.isEmpty());
        klikni(d->RadioGroup1->button(0));
        klikni(d->btnVypoc);
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "R5"}));
        EXPECT_TRUE(d->btnTisk->isEnabled()) << "a list to print";

        klikni(d->CheckBox3);   // "Vybrat i zůstatky 2 ks"
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "R5", "P3"}));
        klikni(d->CheckBox4);   // "Osobní + SUV"
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "P6", "R5", "P3"}));
        EXPECT_EQ(d->windowTitle(), u("Ceník - 205/55 R16 - OL + 4L"));
        klikni(d->CheckBox2);   // only the reinforced ones
        EXPECT_EQ(cislaRadku(d), QStringList{"P3"});
        klikni(d->CheckBox2);
        klikni(d->CheckBox1);   // run-flat only: the small stocks go
        EXPECT_FALSE(d->CheckBox3->isEnabled());
        EXPECT_EQ(cislaRadku(d), QStringList{"R5"});
        klikni(d->CheckBox1);

        // a discount that is no number tells so and keeps the list
        const QStringList pred = cislaRadku(d);
        klikni(d->RadioGroup2->button(3));
        ASSERT_TRUE(d->Edit1->isEnabled());
        testsupport::pis(d->Edit1, u("abc"));
        klikni(d->btnVypoc);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná sleva !")});
        EXPECT_EQ(cislaRadku(d), pred);
        // the wholesale level has no discount of the category: nothing is offered
        klikni(d->RadioGroup2->button(1));
        klikni(d->btnVypoc);
        EXPECT_TRUE(cislaRadku(d).isEmpty());
        EXPECT_FALSE(d->btnTisk->isEnabled()) << "nothing to print";
        klikni(d->RadioGroup2->button(0));
        klikni(d->btnVypoc);
        ASSERT_EQ(cislaRadku(d), (QStringList{"P8", "P6", "R5"}));

        // the second row into the document, 4 pieces
        d->DBGrid1->setFocus();
        d->DBGrid1->setCurrentIndex(d->model1->index(1, 1));
        testsupport::ModalniSkript mnozstvi;
        mnozstvi.pak([](QWidget* w) {
            auto* q = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->windowTitle(), u("Přidá položku do dokladu"));
            EXPECT_EQ(q->labelText(), u("Zadej množství"));
            q->setTextValue(u("4"));
            q->accept();
        });
        QTest::keyClick(d->DBGrid1, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(d->result(), 21);
    });
    klikni(o->btnSF1);
    MemTable& r = o->pamet.S092;
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("P6"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(4));

    // a quantity that is no number gives 0 pieces; Esc in the list takes nothing
    napis(o->EditCislo, u("P8"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        ASSERT_FALSE(d->Cenik().radky.empty());
        d->DBGrid1->setFocus();
        testsupport::ModalniSkript mnozstvi;
        mnozstvi.pak([](QWidget* w) {
            auto* q = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(q);
            q->setTextValue(u("abc"));
            q->accept();
        });
        QTest::keyClick(d->DBGrid1, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(d->Vysledek().cisloP, QStringLiteral("P8"));
        EXPECT_EQ(d->Vysledek().mnozP, Currency());
    });
    klikni(o->btnSF1);
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("P8"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency());

    const int radku = r.RecordCount();
    napis(o->EditCislo, u("P8"));
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        EXPECT_EQ(d->result(), 99);
    });
    klikni(o->btnSF1);
    EXPECT_EQ(r.RecordCount(), radku);

    // prices shown in euros at the rate the stock cards chose: divided, to hundredths
    stock::menaPolozek().SklPolMena = QStringLiteral("EUR");
    stock::menaPolozek().SklPolKurz = kc("25");
    struct UklidMeny {
        ~UklidMeny() { stock::menaPolozek() = stock::MenaPolozek{}; }
    } uklidMeny;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("EUR"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("  25,0000"));
        ASSERT_FALSE(d->Cenik().radky.empty());
        EXPECT_EQ(d->Cenik().radky[0].pcena, kc("80"));
        EXPECT_EQ(d->Cenik().radky[0].pcenaD, kc("96.8"));
        EXPECT_EQ(bunka(d, 0, 6), u("96,80"));
        klikni(d->btnKonec);
        EXPECT_EQ(d->result(), 2);
    });
    klikni(o->btnSF1);
    EXPECT_EQ(r.RecordCount(), radku);
}

QString bezMezerN(QString s)
{
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0xA0));
    s.remove(QChar(0x202F));
    return s;
}

// A click on a title sorts the list by its column; a second title clicked
// within a second joins the sort, one clicked later sorts alone. "Tisk
// nabídky (F6)" prints the list as it is sorted: the offer with the firm,
// the size, the tyres and the customer's prices, read back from the PDF.
TEST(UzivatelPohybCenovaNabidka, TitlesSortByOneOrTwoColumnsAndTheOfferPrintsAsSorted)
{
    UzivatelskyProgram p;
    pneu("P8", "Letní 91V", "OL", 8);
    pneu("R5", "Letní RFT 91W", "OL", 5);
    pneu("A5", "Alfa 91V", "OL", 5);
    pneu("C6", "Celoroční 94V", "OL", 6);
    sqlN(u("update S010 set PCENAD = 2000 where CISLO = 'C6'"));
    sqlN(u("update S010 set INFOJ = '2325' where CISLO = 'A5'"));
    sqlN(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'PL', 10)"));
    Volby.ProdejPLN = true;
    struct Uklid {
        ~Uklid() { Volby.ProdejPLN = false; }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->EditCislo, u("P8"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    p.odpovedi().clear();
    QString text;
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        // largest stock first, equal stocks by their description
        ASSERT_EQ(cislaRadku(d), (QStringList{"P8", "C6", "A5", "R5"}));
        QHeaderView* h = d->DBGrid1->horizontalHeader();
        const auto sloupec = [&](const QString& titulek) {
            for (int i = 0; i < d->model1->columnCount(); ++i)
                if (d->model1->headerData(i, Qt::Horizontal).toString() == titulek) return i;
            return -1;
        };
        const int popis = sloupec(u("Popis")), mnoz = sloupec(u("Množství")), cenaD = sloupec(u("Cena s DPH"));
        ASSERT_GE(popis, 0);
        ASSERT_GE(mnoz, 0);
        ASSERT_GE(cenaD, 0);
        const auto titul = [&](int s) { return QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(s) + 5, 5)); };
        titul(popis);
        EXPECT_EQ(d->Trideni(), u("POPIS"));
        EXPECT_EQ(cislaRadku(d), (QStringList{"A5", "C6", "P8", "R5"}));
        EXPECT_EQ(bunka(d, 0, 0), u("A5")) << "the grid shows the order";
        // within a second: the quantity joins the description
        titul(mnoz);
        EXPECT_EQ(d->Trideni(), u("POPIS;MNOZ"));
        QTest::qWait(1100);
        // later: the quantity alone, then the description joins it
        titul(mnoz);
        EXPECT_EQ(d->Trideni(), u("MNOZ"));
        titul(popis);
        EXPECT_EQ(d->Trideni(), u("MNOZ;POPIS"));
        EXPECT_EQ(cislaRadku(d), (QStringList{"A5", "R5", "C6", "P8"}));
        // the sort's columns are coloured, the others not
        const auto barva = [&](int s) { return d->model1->headerData(s, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(); };
        EXPECT_EQ(barva(mnoz), BarvaTitulku(u("MNOZ"), d->Trideni()));
        EXPECT_NE(barva(mnoz), barva(cenaD));
        // the row with a date code is marked, its description white on red
        EXPECT_EQ(d->model1->index(0, popis).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
        EXPECT_EQ(d->model1->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xAA, 0xFF, 0xAA));
        EXPECT_FALSE(d->model1->index(1, 0).data(Qt::BackgroundRole).isValid());
        // a title twice in a row is no second key
        titul(popis);
        EXPECT_EQ(d->Trideni(), u("MNOZ;POPIS"));

        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript tisk;
            tisk.pak(testsupport::nahledSestavy(QStringLiteral("TSKCENK1")));
            tisk.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("nabidka")));
            d->DBGrid1->setFocus();
            QTest::keyClick(d, Qt::Key_F6);
            UzivatelskyProgram::zpracujUdalosti();
        }
        const QString pdf = vystup.filePath(QStringLiteral("nabidka.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << p.odpovedi().texts().join('|').toStdString();
        text = testsupport::textPdf(pdf).simplified();
        klikni(d->btnKonec);
    });
    klikni(o->btnSF1);
    ASSERT_FALSE(text.isEmpty());
    for (const QString& t : {u("Nabídkový ceník"), TH002.Nazev.str().trimmed(), u("205/55 R16"), u("Alfa 91V"), u("Letní RFT 91W"),
                             u("Celoroční 94V"), u("Vaše cena"), u("2325")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    // printed as sorted: the five pieces first, then six, then eight
    EXPECT_LT(text.indexOf(u("Alfa 91V")), text.indexOf(u("Letní RFT 91W")));
    EXPECT_LT(text.indexOf(u("Letní RFT 91W")), text.indexOf(u("Celoroční 94V")));
    EXPECT_LT(text.indexOf(u("Celoroční 94V")), text.indexOf(u("Letní 91V")));
    // the customer's price: 2 420 less 10 % → 2 178; 2 000 less 10 % → 1 800
    EXPECT_TRUE(bezMezerN(text).contains(u("2178,00"))) << text.toStdString();
    EXPECT_TRUE(bezMezerN(text).contains(u("1800,00"))) << text.toStdString();
}

// The list shows the grid layout of the system database: the columns, their
// order and titles as the installation laid them out (here one without the
// purchase price, the shop turning the screen to the customer); a system
// database of the version before gets the layout from the upgrade, one with
// its own keeps it, and a second run adds nothing.
TEST(UzivatelPohybCenovaNabidka, TheListTakesItsGridLayoutAndTheUpgradeBringsIt)
{
    UzivatelskyProgram p;
    db::Database& sys = DataModule1->pFIBDBSys;
    const QString rozvrh = QStringLiteral("select CISLOPC, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD2"
                                          " where TABULKA = 'S011' and TABULKA2 = 'S011' and VARIANTA = 'SD6A' order by CISLOPC, PORADI");
    const QStringList sablona = testsupport::radky(sys, rozvrh);
    ASSERT_EQ(sablona.size(), 16);
    EXPECT_EQ(sablona[0], u("0|10|CISLO|Číslo|90"));
    const QString updatedb = FormH02->programDir + QStringLiteral("updatedb/");
    QDir().mkpath(updatedb);
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', 648));
    testsupport::proved(sys, QStringLiteral("delete from HCD2 where TABULKA = 'S011' and VARIANTA = 'SD6A'"));
    for (int beh = 1; beh <= 2; ++beh) {
        testsupport::proved(sys, QStringLiteral("update HVER set VERZE = 648"));
        FormH02->UpgradeSysDB();
        EXPECT_EQ(FormH02->verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(testsupport::radky(sys, rozvrh), sablona) << beh;
    }
    // the installation's own layout: no purchase price, the description first and wider
    testsupport::proved(sys, QStringLiteral("delete from HCD2 where TABULKA = 'S011' and VARIANTA = 'SD6A' and FIELDNAME = 'CENA'"));
    testsupport::proved(sys, QStringLiteral("update HCD2 set PORADI = 5, TITLECAPTION = 'Dezén', WIDTH = 300"
                                            " where TABULKA = 'S011' and VARIANTA = 'SD6A' and FIELDNAME = 'POPIS'"));
    testsupport::proved(sys, QStringLiteral("update HVER set VERZE = 648"));
    FormH02->UpgradeSysDB();
    EXPECT_EQ(testsupport::radky(sys, rozvrh).size(), 15) << "an installation's own layout stays";

    pneu("P8", "Letní 91V", "OL", 8);
    sqlN(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'PL', 10)"));
    Volby.ProdejPLN = true;
    struct Uklid {
        ~Uklid() { Volby.ProdejPLN = false; }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->EditCislo, u("P8"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->model1->rowCount(), 1);
        EXPECT_EQ(d->model1->fieldName(0), u("POPIS"));
        EXPECT_EQ(d->model1->headerData(0, Qt::Horizontal).toString(), u("Dezén"));
        EXPECT_EQ(d->DBGrid1->columnWidth(0), 300);
        EXPECT_EQ(bunka(d, 0, 0), u("Letní 91V"));
        EXPECT_EQ(d->model1->columnOf(u("CENA")), -1) << "no purchase price on the screen";
        EXPECT_EQ(d->model1->columnCount(), 15);
        klikni(d->btnKonec);
    });
    klikni(o->btnSF1);
}

// The thresholds are the installation's settings: values out of range keep
// the defaults; an installation offering from three pieces lists a tyre of
// three without "Vybrat i zůstatky 2 ks".
TEST(UzivatelPohybCenovaNabidka, TheThresholdsAreSettings)
{
    using stock::nabidka::NastavNabidku;
    using stock::nabidka::NastaveniNabidkyPneu;
    struct Pripad {
        const char *ks, *zustatky, *hlavni, *pobocka;
        int minKs, minZust, hOd, hDo, pOd, pDo;
    };
    for (const Pripad& c : {Pripad{"", "", "", "", 4, 2, 1, 2, 4, 5}, Pripad{"6", "3", "1-3", "10-12", 6, 3, 1, 3, 10, 12},
                            Pripad{"abc", "0", "2-1", "5", 4, 2, 1, 2, 4, 5}, Pripad{"1", "2", "0-2", "4-1000", 1, 1, 1, 2, 4, 5},
                            Pripad{"1000", "-1", " 3 - 4 ", "x-y", 4, 2, 3, 4, 4, 5}}) {
        NastavNabidku(QLatin1String(c.ks), QLatin1String(c.zustatky), QLatin1String(c.hlavni), QLatin1String(c.pobocka));
        const auto& n = NastaveniNabidkyPneu();
        EXPECT_EQ((std::vector<int>{n.minKs, n.minZustatky, n.hlavniOd, n.hlavniDo, n.pobockaOd, n.pobockaDo}),
                  (std::vector<int>{c.minKs, c.minZust, c.hOd, c.hDo, c.pOd, c.pDo}))
            << c.ks << "/" << c.zustatky << "/" << c.hlavni << "/" << c.pobocka;
    }
    struct Uklid {
        ~Uklid()
        {
            Volby.ProdejPLN = false;
            stock::nabidka::NastavNabidku({}, {}, {}, {});
        }
    } uklid;
    UzivatelskyProgram p;
    // as the start-up takes it from the installation's settings
    NastavNabidku(u("3"), {}, {}, {});
    pneu("P8", "Letní 91V", "OL", 8);
    pneu("P3", "Letní 94V XL", "OL", 3);
    pneu("P2", "Letní 95V", "OL", 2);
    sqlN(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'PL', 10)"));
    Volby.ProdejPLN = true;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->EditCislo, u("P8"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSD6*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "P3"}));
        klikni(d->CheckBox3);
        EXPECT_EQ(cislaRadku(d), (QStringList{"P8", "P3", "P2"}));
        klikni(d->btnKonec);
    });
    klikni(o->btnSF1);
}

} // namespace pohyb_cenovanabidka_uzivatel_test
