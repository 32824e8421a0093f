// The entry of a free reservation in "Rezervace zboží" as a user meets it from
// a fresh first start (Shift+F8 on an item in "Sklady → Pohyb zásob"): the
// seller's code that signs the write, the customer's card (F7), the
// calculator (Ctrl+F5), the customer's discount, the prices and stores of the
// tyre trade, and input a reservation must not take. In "Rezervace" the stock
// and item cards of a line, and the customer's own price in a sale.
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include "documents/formhd9.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shell/formhd1.h"
#include "stock/pohyb/forms21.h"
#include "stock/rezervace/formsd3.h"
#include "stock/rezervace/formsd9.h"
#include "stock/sluzby/rezervace.h"
#include "support/modalni.h"
#include "support/qtprint.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_pohyb_rezervace_zadani_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void udaje()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, KATSLEV, STAT1)"
             " values ('ZBOZI', 'Zboží', 'A', 'ks', '1', '30', '1', '1', 500, 1000, 1210, 'K1', 'OL')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('JINE', 'Jiné', 'B', 'ks', '1', '30', '1', '2', 10, 20, 24.2)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " select 1, CISLO, NAZEV, MJ, 10, 10 * CENA, CENA, PCENA, PCENAD from S010"));
}

TFormS21* okno(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    napis(o->EditCislo, u("zbozi"));
    p.odpovedi().clear();
    return o;
}

// Shift+F8 with the item in the picker, the dialog worked by `krok`; a
// dialog beyond it (the address book's picker) takes its current row.
void rezervace(TFormS21* o, const testsupport::ModalniSkript::Krok& krok)
{
    testsupport::ModalniSkript s;
    s.pak(krok);
    o->DBGrid2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ShiftModifier);
    zpracuj();
}

TFormSD3* sd3(QWidget* w)
{
    auto* d = qobject_cast<TFormSD3*>(w);
    EXPECT_TRUE(d) << (w ? w->metaObject()->className() : "none");
    return d;
}

// The seller's question answered with `odpoved` while Ctrl+Enter writes.
void zapisSKodem(TFormSD3* d, const QString& odpoved)
{
    testsupport::ModalniSkript s;
    s.pak([odpoved](QWidget* w) {
        auto* i = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(i) << w->metaObject()->className();
        EXPECT_EQ(i->windowTitle(), u("Zadání kódu prodávajícího"));
        i->setTextValue(odpoved);
        i->accept();
    });
    QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
}

template <typename T>
struct Obnov {
    T& co;
    T puvodni;
    explicit Obnov(T& c) : co(c), puvodni(c) {}
    ~Obnov() { co = puvodni; }
};

// Where the firm's sellers sign with their codes, a code that is no number
// is refused and nothing is written; the seller's code then signs the row.
TEST(UzivatelPohybRezervaceZadani, TheSellersCodeSignsTheReservationAndABadCodeWritesNothing)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    Obnov<int16_t> kod(TS001.PPKodProd);
    TS001.PPKodProd = 3;   // the code as typed
    p.odpovedi().fallback = ui::Yes;
    int psano = -1;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        QTest::keyClicks(d->EditMnoz, u("2"));
        zapisSKodem(d, u("abc"));
        EXPECT_TRUE(p.odpovedi().saw(u("Byl zadán neplatný kód prodávajícího !"))) << zpravy(p).toStdString();
        psano = radky(u("select count(*) from S042")).value(0).toInt();
        // the entry stays open for a right code
        EXPECT_TRUE(d->btnZapsat->isEnabled());
        zapisSKodem(d, u("7"));
    });
    EXPECT_EQ(psano, 0);
    EXPECT_EQ(radky(u("select MNOZOBJ, CU from S042")), QStringList{u("2|7")}) << zpravy(p).toStdString();
}

// A workstation that signs each entry asks who enters a reservation; a
// cancelled login opens no entry, and no login is asked where the seller's
// code signs the write.
TEST(UzivatelPohybRezervaceZadani, AnEntryAsksForTheUserWhereTheWorkstationSignsEachEntry)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    Obnov<int16_t> heslo(TS002.Heslo_PZ);
    Obnov<int16_t> kod(TS001.PPKodProd);
    TS002.Heslo_PZ = 1;
    TS001.PPKodProd = 0;
    QStringList dialogy;
    const auto zrusPrihlaseni = [&](QWidget* w) {
        dialogy << QString::fromLatin1(w->metaObject()->className());
        auto* d = qobject_cast<TFormHD1*>(w);
        ASSERT_TRUE(d);
        d->btnStorno->click();
    };
    bool zadani = true, nova = false;
    {
        testsupport::ModalniSkript s;
        s.pak(zrusPrihlaseni);   // the entry the empty list starts
        s.pak([&](QWidget* w) {
            TFormSD3* d = sd3(w);
            ASSERT_TRUE(d);
            testsupport::ModalniSkript znovu;
            znovu.pak(zrusPrihlaseni);   // F2
            QTest::keyClick(d->DBGrid1, Qt::Key_F2);
            zadani = d->btnZapsat->isEnabled();
            nova = d->btnNova->isEnabled();
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        });
        o->DBGrid2->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(dialogy, (QStringList{u("TFormHD1"), u("TFormHD1")}));
    EXPECT_FALSE(zadani);
    EXPECT_TRUE(nova);

    TS001.PPKodProd = 1;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->btnZapsat->isEnabled()) << "the seller's code signs: no login";
        QTest::keyClick(d->EditMnoz, Qt::Key_Escape);
    });
}

// A customer of the address book: its discount of the item's category lowers
// the prices written (rounded by the firm's price steps), with the item's VAT
// band and rate; "Zákazník (F7)" shows its card, which needs a customer.
TEST(UzivatelPohybRezervaceZadani, TheCustomersDiscountIsWrittenAndF7ShowsItsCard)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, DEALER) values (31, 'Novák Jan', 'Jan Novák', 'Brno', 'A')"));
    proved(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('A', 'K1', 12.5)"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->btnInfo->isEnabled()) << "no customer, no card";
        QTest::keyClicks(d->EditMnoz, u("3"));
        testsupport::ModalniSkript vyber;
        vyber.jinak([](QWidget* v) { QTest::keyClick(v, Qt::Key_Return); });
        testsupport::pis(d->EditZakaznik, u("Novák Jan"));
        EXPECT_TRUE(d->btnInfo->isEnabled());
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
    });
    // 1000 and 1210 less 12.5 %: 875 and 1058.75, whole crowns above 500
    EXPECT_EQ(radky(u("select MNOZOBJ, PCENA, PCENAD, TYPD, SAZBADPH, POZNAMKA2 from S042")),
              QStringList{u("3|875|1059|1|12|Novák Jan")})
        << zpravy(p).toStdString();

    int karet = 0;
    QString uzivatel;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->DBGrid1->model()->rowCount(), 1);
        QAbstractItemModel* m = d->DBGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == u("Uživatel")) uzivatel = m->index(0, c).data().toString();
        EXPECT_TRUE(d->btnInfo->isEnabled());
        testsupport::ModalniSkript karta;
        karta.pak([&](QWidget* k) {
            ++karet;
            EXPECT_STREQ(k->metaObject()->className(), "TFormH30");
            if (auto* l = k->findChild<QLineEdit*>(QStringLiteral("NAZEV1"))) EXPECT_EQ(l->text().trimmed(), u("Jan Novák"));
            qobject_cast<QDialog*>(k)->reject();
        });
        QTest::keyClick(d->DBGrid1, Qt::Key_F7);
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    });
    EXPECT_EQ(karet, 1) << zpravy(p).toStdString();
    EXPECT_FALSE(TH002.Uzivatel.str().trimmed().isEmpty());
    EXPECT_EQ(uzivatel.trimmed(), TH002.Uzivatel.str().trimmed()) << "the user who wrote it";
}

// Ctrl+F5 in the quantity: the calculator counts 2 × 3 + 1 and "Převzít (F4)"
// puts 7 into the field, which the reservation then takes. Over the read-only
// list's quantity the result cannot be taken.
TEST(UzivatelPohybRezervaceZadani, TheCalculatorFillsTheQuantity)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    QStringList pasek;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        d->EditMnoz->setFocus();
        testsupport::ModalniSkript k;
        k.pak([&](QWidget* kw) {
            auto* c = qobject_cast<TFormHD9*>(kw);
            ASSERT_TRUE(c) << kw->metaObject()->className();
            EXPECT_EQ(QApplication::focusWidget(), c->Edit1);
            QTest::keyClicks(c->Edit1, u("2*3+1"));
            QTest::keyClick(c->Edit1, Qt::Key_Return);
            EXPECT_EQ(c->DBEdit1->text(), u("7,00"));
            pasek = c->Memo1->toPlainText().split(QLatin1Char('\n')).mid(0);
            QTest::keyClick(c->Edit1, Qt::Key_F4);
        });
        QTest::keyClick(d->EditMnoz, Qt::Key_F5, Qt::ControlModifier);
        EXPECT_EQ(d->EditMnoz->text(), u("7"));
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
    });
    ASSERT_GE(pasek.size(), 4);
    EXPECT_EQ(pasek.mid(pasek.size() - 4),
              (QStringList{u("          2,00 *"), u("          3,00 +"), u("          1,00 ="), u("          7,00 #")}));
    EXPECT_EQ(radky(u("select MNOZOBJ from S042")), QStringList{u("7")}) << zpravy(p).toStdString();

    p.odpovedi().clear();
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        d->EditMnoz->setFocus();
        testsupport::ModalniSkript k;
        k.pak([](QWidget* kw) {
            auto* c = qobject_cast<TFormHD9*>(kw);
            ASSERT_TRUE(c);
            QTest::keyClicks(c->Edit1, u("5"));
            QTest::keyClick(c->Edit1, Qt::Key_Return);
            QTest::keyClick(c->Edit1, Qt::Key_F4);
        });
        QTest::keyClick(d->EditMnoz, Qt::Key_F5, Qt::ControlModifier);
        EXPECT_EQ(d->EditMnoz->text(), u("7"));
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Nelze převzít hodnotu !"))) << zpravy(p).toStdString();
}

// Letters, an absurd quantity, a price of letters: each is told and nothing
// is written; an overlong customer is cut to what the column holds.
TEST(UzivatelPohybRezervaceZadani, BadInputIsToldAndNotWritten)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    QStringList zpravyZadani;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        for (const QString& m : {u("abc"), u("10000000000000"), u("-5"), u("1,23456")}) {
            d->EditMnoz->clear();
            QTest::keyClicks(d->EditMnoz, m);
            p.odpovedi().clear();
            QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
            zpravyZadani << zpravy(p);
        }
        d->EditMnoz->clear();
        QTest::keyClicks(d->EditMnoz, u("1"));
        d->EditSklad->setText(u("abc"));
        p.odpovedi().clear();
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
        zpravyZadani << zpravy(p);
        d->EditSklad->setText(u("1"));
        testsupport::pis(d->EditZakaznik, QString(80, QLatin1Char('X')));
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
    });
    const QString mnozstvi = u("Opravdu zapsat rezervaci ? / Zadejte rezervované množství !");
    EXPECT_EQ(zpravyZadani, (QStringList{mnozstvi, mnozstvi, mnozstvi, mnozstvi, u("Opravdu zapsat rezervaci ? / Neplatný sklad !")}));
    EXPECT_EQ(radky(u("select MNOZOBJ, char_length(POZNAMKA2) from S042")), QStringList{u("1|50")}) << zpravy(p).toStdString();
}

// The tyre trade: a new reservation starts in the node's store (4 off node 1)
// at the retail price; a wholesale customer gets the wholesale price, which
// is written with its price without VAT; the reserved counts of stores 1 and
// 4 are shown in whole pieces.
TEST(UzivatelPohybRezervaceZadani, TheTyreTradeOffersTheCustomersLevelPrice)
{
    UzivatelskyProgram p;
    udaje();
    Obnov<bool> pneu(Volby.ObchodPneu);
    Volby.ObchodPneu = true;
    Obnov<int16_t> uzel(TH002.Uzel);
    TH002.Uzel = 2;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, DEALER) values (32, 'Pneuservis', 'Pneuservis s.r.o.', 'Brno', 'V')"));
    proved(u("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('V', 'K1', 10)"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->EditPCenaD->isVisibleTo(d));
        EXPECT_EQ(d->EditSklad->text(), u("4"));
        EXPECT_EQ(d->EditPCenaD->text(), u("1210"));
        QTest::keyClicks(d->EditMnoz, u("2"));
        testsupport::ModalniSkript vyber;
        vyber.jinak([](QWidget* v) { QTest::keyClick(v, Qt::Key_Return); });
        testsupport::pis(d->EditZakaznik, u("Pneuservis"));
        QTest::keyClick(d->EditZakaznik, Qt::Key_Return);
        // 1210 less the wholesale 10 %
        EXPECT_EQ(d->EditPCenaD->text(), u("1089"));
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
    });
    // 1089 without the item's 12 % VAT: 972.32, whole crowns above 500
    EXPECT_EQ(radky(u("select SKLAD, MNOZOBJ, PCENA, PCENAD, POZNAMKA2 from S042")), QStringList{u("4|2|972|1089|Pneuservis")})
        << zpravy(p).toStdString();
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->LabelRez4->isVisibleTo(d));
        EXPECT_EQ(d->LabelRez1->text(), u("Sklad 1: 0"));
        EXPECT_EQ(d->LabelRez4->text(), u("Sklad 4: 2"));
        EXPECT_EQ(d->LabelVolnych->text(), u("Volných: 8"));
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    });
}

// A line of an order kept in pieces of an item kept in kilograms shows its
// weight beside it: 5 pieces of 2.5 kg are 12.50 KG. The list titles its
// columns and shows the reservation's date and time.
TEST(UzivatelPohybRezervaceZadani, ALineInPiecesOfAnItemInKilogramsShowsItsWeight)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, VAHA)"
             " values ('HREBIKY', 'Hřebíky', 'C', 'KG', '1', '30', '1', '2', 50, 100, 121, 2.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'HREBIKY', 'Hřebíky', 'KG', 100, 5000, 50)"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, DATREZER, NAZEVDO) values (403, 1, '2026-03-01', '2026-03-02 10:15', 'Dvořák Petr')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (403, 1, 1, 'HREBIKY', 'Hřebíky', 'ks', 5, 0)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    napis(o->EditCislo, u("hrebiky"));
    QString evid, datum;
    QStringList titulky;
    rezervace(o, [&](QWidget* w) {
        TFormSD3* d = sd3(w);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->DBGrid1->model()->rowCount(), 1);
        evid = d->LabelEvid->text();
        for (int c = 0; c < d->DBGrid1->model()->columnCount(); ++c)
            titulky << d->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        const int sloupec = titulky.indexOf(u("Rezervováno"));
        if (sloupec >= 0) datum = d->DBGrid1->model()->index(0, sloupec).data().toString();
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    });
    EXPECT_EQ(evid, u("12,50 KG"));
    // the installation's layout of the list
    EXPECT_EQ(titulky, (QStringList{u("Objednávka"), u("Řádek"), u("Sklad"), u("Zákazník"), u("Rezervováno"), u("Rezervace"),
                                    u("Objednáno"), u("Dodáno"), u("Cena s DPH"), u("Poznámka"), u("Uživatel")}));
    EXPECT_EQ(datum, u("02.03.2026 10:15"));
}

// Where the free quantity counts only stores 1 to 3, a card of store 5 adds nothing.
TEST(UzivatelPohybRezervaceZadani, TheFreeQuantityCanCountStoresOneToThreeOnly)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (5, 'ZBOZI', 'Zboží', 'ks', 6, 3000, 500)"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    Obnov<bool> volne(Volby.VolneJenSklady1az3);
    QStringList volnych;
    for (const bool jen : {false, true}) {
        Volby.VolneJenSklady1az3 = jen;
        rezervace(o, [&](QWidget* w) {
            TFormSD3* d = sd3(w);
            ASSERT_TRUE(d);
            volnych << d->LabelVolnych->text();
            QTest::keyClick(d->EditMnoz, Qt::Key_Escape);
        });
    }
    EXPECT_EQ(volnych, (QStringList{u("Volných: 16,00"), u("Volných: 10,00")}));
}

// "Rezervace": F8 shows the line's stock card, Shift+F9 its item; in a sale
// the customer's own price of the item replaces the level's price, and an
// item without one keeps that price.
TEST(UzivatelPohybRezervaceZadani, TheCustomersLinesShowTheirCardsAndTakeItsOwnPrice)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (401, 1, '2026-03-01', 'Novák Jan')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ)"
             " values (401, 1, 1, 'ZBOZI', 'Zboží', 'ks', 2, 0, 2)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ)"
             " values (401, 2, 1, 'JINE', 'Jiné', 'ks', 1, 0, 1)"));
    proved(u("insert into SC07 (NAZEVDO, CISLO, CENA, CENAD) values ('Novák Jan', 'ZBOZI', 800, 968)"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR"));
    TS003Rec s3 = o->stav.S003;
    s3.NazevDO = u("Novák Jan");
    s3.Dealer = u("D");
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.EmptyTable();
    QStringList karty;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSD9*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->DBGrid1->model()->rowCount(), 2);
            EXPECT_TRUE(d->btnKarta->isEnabled());
            EXPECT_TRUE(d->btnPolozka->isEnabled());
            d->DBGrid1->setFocus();
            testsupport::ModalniSkript k;
            k.jinak([&](QWidget* kw) {
                karty << QString::fromLatin1(kw->metaObject()->className());
                if (auto* dlg = qobject_cast<QDialog*>(kw)) dlg->reject();
            });
            QTest::keyClick(d->DBGrid1, Qt::Key_F8);
            QTest::keyClick(d->DBGrid1, Qt::Key_F9, Qt::ShiftModifier);
            QTest::keyClick(d->DBGrid1, Qt::Key_Return, Qt::ControlModifier);
        });
        stock::UkazRezervaci(s3, true, r, 0, o->dotazy);
    }
    EXPECT_EQ(karty.size(), 2) << karty.join(u(",")).toStdString();
    QStringList s;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.TextPole(QStringLiteral("PCENA")).trimmed();
    s.sort();
    EXPECT_EQ(s, (QStringList{u("JINE|20"), u("ZBOZI|800")})) << zpravy(p).toStdString();
}

} // namespace uzivatel_pohyb_rezervace_zadani_test
