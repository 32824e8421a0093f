// A received order as a user types it line by line: a further line opened
// by Down on the last line, Insert or Ctrl+Insert; an item picked from the
// item list below the lines going into a line of its own instead of over the
// line before; the payment form's name shown again when a written order is
// opened; and "Zapsat" asking who sells when the firm works with sellers.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace radky_test {

using namespace cesta;

// The settings a test changes go back as they were.
struct Nastaveni {
    int16_t kodProd = TS001.PPKodProd;
    ~Nastaveni() { TS001.PPKodProd = kodProd; }
};

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

// The customer and the items the orders are typed with, in stock in warehouse 1.
void firma()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc')"));
    for (const char* c : {"SROUB", "MATICE", "PODLOZKA"}) {
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD) values (:P1, :P2, 'ks', '2', 10, 12.1)"),
                            {QLatin1String(c), QLatin1String(c)});
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA, PCENAD) values (1, :P1, :P2, 'ks', 50, 10, 12.1)"),
                            {QLatin1String(c), QLatin1String(c)});
    }
}

// The book from its menu, a new order (F2) for the customer, the lines grid entered.
TFormS31* novaObjednavka(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS31>();
    EXPECT_TRUE(kniha);
    if (!kniha) return nullptr;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    EXPECT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(kniha->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    klikni(kniha->FrameSF5->DBGridA2->viewport());
    return kniha;
}

// The item number typed into the line, Enter on to the quantity, the quantity
// typed (its cell left open, as a user leaves it before the next key).
void napisPolozku(UzivatelskyProgram& p, TFormS31* kniha, const char* cislo, const char* mnoz)
{
    QTableView* g = kniha->FrameSF5->DBGridA2;
    if (sloupec(g) == QLatin1String("SKLAD")) {
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
    UzivatelskyProgram::pis(u(mnoz));
    zpracuj();
}

// "Zapsat"; the lines of the order written, in their order.
QStringList zapis(UzivatelskyProgram& p, TFormS31* kniha)
{
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());   // the order written, in the preview
        klikni(kniha->btnZapsat);
        zpracuj();
    }
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    return radky(u("select CISLO, MNOZOBJ from S042 where EVIDCIS = (select max(EVIDCIS) from S041) order by RADEK"));
}

// Down on the last line, Insert and Ctrl+Insert each finish the line typed
// and open a new one (Insert above the line it stands on, the other two below
// the last); on a new line nothing is typed into, a second key opens no further one.
TEST(ObjednavkyRadky, DownInsertAndCtrlInsertOpenANewLine)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    firma();
    const struct {
        const char* nazev;
        Qt::Key klavesa;
        Qt::KeyboardModifiers prepinace;
        QStringList zapsano;
    } pripady[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, {u("SROUB|2"), u("MATICE|3")}},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, {u("MATICE|3"), u("SROUB|2")}},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, {u("SROUB|2"), u("MATICE|3")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TFormS31* kniha = novaObjednavka(p);
        ASSERT_TRUE(kniha);
        QTableView* g = kniha->FrameSF5->DBGridA2;
        MemTable& r = kniha->pamet.S242;
        ASSERT_NO_FATAL_FAILURE(napisPolozku(p, kniha, "SROUB", "2"));
        for (int i = 0; i < 2; ++i) {
            UzivatelskyProgram::klavesa(c.klavesa, c.prepinace);
            zpracuj();
            ASSERT_EQ(r.RecordCount(), 1) << zpravy(p).toStdString();
            ASSERT_EQ(r.state(), MemTable::State::Insert) << i;
            EXPECT_EQ(g->model()->rowCount(), 2);
            EXPECT_EQ(g->currentIndex().row(), r.shownCurrentRow());
        }
        ASSERT_NO_FATAL_FAILURE(napisPolozku(p, kniha, "MATICE", "3"));
        EXPECT_EQ(zapis(p, kniha), c.zapsano);
        p.odpovedi().clear();
    }
}

// An item picked from the item list (Enter or a double click on its row)
// never goes over a line that holds its item: with a line typed before, the
// picked item opens a line of its own below it and the line typed stays as it
// was; a number typed into a new line to search for its item is replaced by
// the row picked, in that line. The grid then stands on the quantity of the
// line filled.
TEST(ObjednavkyRadky, AnItemPickedFromTheListTakesALineOfItsOwn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    firma();
    for (const bool dvojklik : {false, true}) {
        SCOPED_TRACE(dvojklik ? "double click" : "Enter");
        TFormS31* kniha = novaObjednavka(p);
        ASSERT_TRUE(kniha);
        TFrameSF5* f = kniha->FrameSF5;
        QTableView* g = f->DBGridA2;
        MemTable& r = kniha->pamet.S242;
        ASSERT_NO_FATAL_FAILURE(napisPolozku(p, kniha, "SROUB", "2"));
        // on along the line, which stays open for the next column
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        // the item list searched by number, its row taken
        napis(f->EditCislo, u("MATICE"));
        zpracuj();
        ASSERT_TRUE(f->DatPol && f->DatPol->isActive() && !f->DatPol->IsEmpty()) << zpravy(p).toStdString();
        ASSERT_EQ(f->DatPol->TextPole(QStringLiteral("CISLO")).trimmed(), u("MATICE"));
        QTableView* vyber = f->DBGridA3;
        vyber->setFocus();
        zpracuj();
        if (dvojklik) {
            const QModelIndex i = vyber->currentIndex();
            ASSERT_TRUE(i.isValid() && !vyber->visualRect(i).isEmpty());
            const QPoint bod = vyber->visualRect(i).center();
            // a double click as the window system gives it: a click, then the second press
            QTest::mouseClick(vyber->viewport(), Qt::LeftButton, {}, bod);
            QTest::mouseDClick(vyber->viewport(), Qt::LeftButton, {}, bod);
        } else {
            QTest::keyClick(vyber, Qt::Key_Return);
        }
        zpracuj();
        ASSERT_EQ(r.RecordCount() + (r.state() == MemTable::State::Insert ? 1 : 0), 2) << zpravy(p).toStdString();
        EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("MATICE"));
        EXPECT_EQ(sloupec(g), QStringLiteral("MNOZ"));
        UzivatelskyProgram::pis(u("3"));
        EXPECT_EQ(zapis(p, kniha), QStringList({u("SROUB|2"), u("MATICE|3")}));
        p.odpovedi().clear();
    }

    // A number typed into a new line searches for its item: the row picked
    // then fills that line, no further one.
    TFormS31* kniha = novaObjednavka(p);
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    QTableView* g = f->DBGridA2;
    MemTable& r = kniha->pamet.S242;
    if (sloupec(g) == QLatin1String("SKLAD")) {
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u("MAT"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_TRUE(f->DatPol && f->DatPol->isActive() && !f->DatPol->IsEmpty()) << zpravy(p).toStdString();
    ASSERT_EQ(f->DatPol->TextPole(QStringLiteral("CISLO")).trimmed(), u("MATICE"));
    f->DBGridA3->setFocus();
    zpracuj();
    QTest::keyClick(f->DBGridA3, Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(r.RecordCount() + (r.state() == MemTable::State::Insert ? 1 : 0), 1);
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("MATICE"));
    EXPECT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u("4"));
    EXPECT_EQ(zapis(p, kniha), QStringList{u("MATICE|4")});
}

// A written order shows its payment form with the form's name when it is
// opened again: on the detail page and in its correction (F9).
TEST(ObjednavkyRadky, TheNameOfThePaymentFormShowsWhenTheOrderIsOpenedAgain)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    firma();
    const QStringList forma = radky(u("select first 1 FORMAUHR, NAZEV from HC07 where NAZEV <> '' order by FORMAUHR"));
    ASSERT_EQ(forma.size(), 1);
    const QString kod = forma.first().section(QLatin1Char('|'), 0, 0);
    const QString nazev = forma.first().section(QLatin1Char('|'), 1);
    const QString drive = TS002.ForUhrF.str();
    TS002.ForUhrF = kod;
    TFormS31* kniha = novaObjednavka(p);
    TS002.ForUhrF = drive;
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    EXPECT_EQ(f->DBEditA15B->text().trimmed(), nazev);
    ASSERT_NO_FATAL_FAILURE(napisPolozku(p, kniha, "SROUB", "2"));
    ASSERT_EQ(zapis(p, kniha), QStringList{u("SROUB|2")});
    EXPECT_EQ(radky(u("select FORMAUHR from S041")), QStringList{kod});

    kniha->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_EQ(f->DBEditA15->text().trimmed(), kod);
    EXPECT_EQ(f->DBEditA15B->text().trimmed(), nazev);
    kniha->PageControl1->setCurrentIndex(0);
    zpracuj();
    klikni(kniha->btnOpravit);
    ASSERT_TRUE(kniha->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(f->DBEditA15->text().trimmed(), kod);
    EXPECT_EQ(f->DBEditA15B->text().trimmed(), nazev);
    klikni(kniha->btnZrusit);
}

// Under the seller-code modes 1 and 2 "Zapsat" asks the seller's code
// first: a code of nobody is refused with a message and the order stays
// typed; a seller's code writes it, under mode 1 in the seller's name.
// Other modes ask nothing and write in the name of the user logged in.
TEST(ObjednavkyRadky, ZapsatAsksTheSellerUnderTheSellerCodeModes)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    Nastaveni n;
    firma();
    // a seller of the users' list (mode 1) and of the sales representatives (mode 2)
    testsupport::proved(DataModule1->pFIBDBSys, u("insert into H011 (CU, UZIVATEL, KODPROD) values (7, 'Novák', 17)"));
    proved(u("insert into SC08 (KOD, NAZEV) values (17, 'Novák')"));
    const QString prihlaseny = QString::number(TH002.CU);
    const struct {
        int rezim;
        const char* kod;   // the answer to the question; nullptr: no question
        bool zapsano;
        QString cu;
    } pripady[] = {
        {0, nullptr, true, prihlaseny}, {1, "99", false, {}}, {1, "17", true, u("7")},
        {2, "17", true, prihlaseny},    {3, nullptr, true, prihlaseny},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(c.rezim) + " " + (c.kod ? c.kod : "-"));
        TS001.PPKodProd = int16_t(c.rezim);
        proved(u("delete from S042"));
        proved(u("delete from S041"));
        TFormS31* kniha = novaObjednavka(p);
        ASSERT_TRUE(kniha);
        ASSERT_NO_FATAL_FAILURE(napisPolozku(p, kniha, "SROUB", "2"));
        int otazek = 0;
        {
            testsupport::ModalniSkript s;
            if (c.kod)
                s.pak([&](QWidget* w) {
                    ++otazek;
                    auto* d = qobject_cast<QInputDialog*>(w);
                    ASSERT_TRUE(d) << w->metaObject()->className();
                    EXPECT_EQ(d->windowTitle(), u("Zadání kódu prodávajícího"));
                    d->setTextValue(u(c.kod));
                    d->accept();
                });
            if (c.zapsano) s.pak(zavriNahled());
            p.odpovedi().fallback = ui::Yes;
            klikni(kniha->btnZapsat);
            zpracuj();
        }
        EXPECT_EQ(otazek, c.kod ? 1 : 0);
        if (!c.zapsano) {
            EXPECT_TRUE(kniha->bF2);
            EXPECT_TRUE(zpravy(p).contains(u("Byl zadán neplatný kód prodávajícího !"))) << zpravy(p).toStdString();
            EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("0")});
            EXPECT_EQ(kniha->pamet.S242.RecordCount(), 1);
            p.odpovedi().answer(ui::Yes);
            klikni(kniha->btnZrusit);
            zpracuj();
            ASSERT_FALSE(kniha->bF2);
        } else {
            EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
            EXPECT_EQ(radky(u("select CU from S041")), QStringList{c.cu});
        }
        p.odpovedi().clear();
    }
}

} // namespace radky_test
