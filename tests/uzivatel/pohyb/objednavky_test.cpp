// Filling a sale from the customer's open orders as a user works it in
// "Sklady → Pohyb zásob" from a fresh first start: the order number typed in
// the head opens "Výběr objednávky" on the customer's open orders, the user
// marks two with Space and takes them with F9; the lines carry the open
// quantities and the link to their order lines, one transport charge only;
// the write delivers the order lines, completes the order delivered in full
// and logs both.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/dialogs/formhdi.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd2.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_pohyb_objednavky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book and the order book.
void udaje()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'Šroub', 'M6', 'ks', '1', '30', '1', '2', 2, 4, 4.84)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('MATICE', 'Matice', 'M6', 'ks', '1', '30', '1', '2', 1, 2, 2.42)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, INFO1)"
             " values ('DOPRAVA', 'Doprava', 'Rozvoz', 'ks', '3', '30', '3', '2', 0, 100, 121, 'DOPRAVA')"));
    for (const char* c : {"SROUB", "MATICE", "DOPRAVA"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 100 * CENA, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
    struct Obj {
        int cislo;
        const char* nazevDO;
        const char* misto;
        const char* cisloObj;
    };
    for (const Obj& o : {Obj{101, "Novák Jan", "Brno", "N-1"}, Obj{102, "Novák Jan", "Olomouc", "N-2"},
                         Obj{103, "Dvořák Petr", "Praha", "D-1"}})
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, DODMISTO, CISLOOBJ, EMAIL)"
                 " values (%1, 1, '2026-03-01', '%2', '%2', 'Tišnov', '%3', '%4', 'jan@novak.cz')")
                   .arg(o.cislo)
                   .arg(u(o.nazevDO), u(o.misto), u(o.cisloObj)));
    struct Radek {
        int obj, radek;
        const char* cislo;
        int objednano, dodano;
    };
    for (const Radek& r : {Radek{101, 1, "SROUB", 8, 3}, Radek{101, 2, "DOPRAVA", 1, 0}, Radek{102, 1, "MATICE", 4, 0},
                           Radek{102, 2, "SROUB", 2, 2}, Radek{102, 3, "DOPRAVA", 1, 0}, Radek{103, 1, "SROUB", 1, 0}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD)"
                 " select %1, %2, 1, CISLO, NAZEV, POPIS, MJ, %3, %4, PCENA, PCENAD from S010 where CISLO = '%5'")
                   .arg(r.obj)
                   .arg(r.radek)
                   .arg(r.objednano)
                   .arg(r.dodano)
                   .arg(QLatin1String(r.cislo)));
}

QStringList seznam(const TFormSD2* d)
{
    QStringList s;
    const QAbstractItemModel* m = d->DBGrid1->model();
    for (int i = 0; i < m->rowCount(); ++i) s << m->index(i, 0).data().toString().trimmed();
    return s;
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + r.TextPole(QStringLiteral("CISLOOBJ")).trimmed() + u("|") + r.TextPole(QStringLiteral("RADEKOBJ")).trimmed();
    return s;
}

TFormS21* prodej(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));
    p.odpovedi().clear();
    return o;
}

QString id(int obj, int radek)
{
    return radky(u("select ID from S042 where EVIDCIS = %1 and RADEK = %2").arg(obj).arg(radek)).value(0);
}

// Two orders marked with Space and taken with F9: the head says "***" and
// takes the delivery place and reference of the last; the lines are the
// open quantities (the delivered line of 102 gives none) with one transport
// charge; the write delivers them, completes 101 and logs both orders.
TEST(UzivatelPohybObjednavky, TwoMarkedOrdersFillTheSaleAndItsWriteDeliversThem)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = prodej(p);
    ASSERT_TRUE(o);
    const QStringList objednavky = radky(u("select * from S041 order by EVIDCIS"));
    const QStringList radkyObj = radky(u("select * from S042 order by ID"));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Výběr objednávek"));
            EXPECT_EQ(d->LabelPartner->text(), u("Odběratel"));
            EXPECT_EQ(seznam(d), (QStringList{u("101"), u("102")})) << "the other customer's order is not offered";
            EXPECT_EQ(QApplication::focusWidget(), d->DBGrid1);
            // typing filters by the customer's name, Backspace widens again
            QTest::keyClicks(d->DBGrid1, u("xy"));
            EXPECT_EQ(d->EditFiltr->text(), u("xy"));
            EXPECT_EQ(seznam(d), QStringList());
            QTest::keyClick(d->DBGrid1, Qt::Key_Backspace);
            QTest::keyClick(d->DBGrid1, Qt::Key_Backspace);
            EXPECT_EQ(seznam(d), (QStringList{u("101"), u("102")}));
            // the lines of the current order below
            EXPECT_EQ(d->DBGrid2->model()->rowCount(), 2);
            QTest::keyClick(d->DBGrid1, Qt::Key_Space);
            QTest::keyClick(d->DBGrid1, Qt::Key_Space);
            EXPECT_EQ(d->Memo1->toPlainText(), u("101\n102"));
            EXPECT_EQ(d->DBGrid1->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
            QTest::keyClick(d->DBGrid1, Qt::Key_F9);
        });
        napis(o->pole.value(QStringLiteral("OBJEDNAVKA")), u("1"));
    }
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), u("***"));
    EXPECT_EQ(h.TextPole(QStringLiteral("DODMISTO")).trimmed(), u("Olomouc"));
    EXPECT_EQ(h.TextPole(QStringLiteral("CISLOOBJ")).trimmed(), u("N-2"));
    EXPECT_EQ(h.TextPole(QStringLiteral("EMAIL")).trimmed(), u("jan@novak.cz"));
    EXPECT_EQ(radky(u("select * from S041 order by EVIDCIS")), objednavky) << "the fill writes no order";
    EXPECT_EQ(radky(u("select * from S042 order by ID")), radkyObj);
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|5|101|") + id(101, 1), u("DOPRAVA|1|101|") + id(101, 2),
                                            u("MATICE|4|102|") + id(102, 1)}))
        << zpravy(p).toStdString();

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    ASSERT_FALSE(doklad.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, CISLOOBJ from S022 where DOKLAD = %1 order by RADEK").arg(doklad)),
              (QStringList{u("SROUB|5|101"), u("DOPRAVA|1|101"), u("MATICE|4|102")}));
    EXPECT_EQ(radky(u("select EVIDCIS, RADEK, MNOZDOD from S042 order by EVIDCIS, RADEK")),
              (QStringList{u("101|1|8"), u("101|2|1"), u("102|1|4"), u("102|2|2"), u("102|3|0"), u("103|1|0")}));
    EXPECT_EQ(radky(u("select EVIDCIS, iif(DATVYRIZ is null, 'otevřená', 'vyřízená') from S041 order by EVIDCIS")),
              (QStringList{u("101|vyřízená"), u("102|otevřená"), u("103|otevřená")}));
    const QString text = u("Výdejka ") + doklad + u(" materiálu (zboží) podle objednávky ze dne ")
                         + radky(u("select DATUM from S021")).value(0) + u(", Dp = 52");
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S072 order by ID")),
              (QStringList{u("101|") + text, u("102|") + text}));
}

// F9 with nothing marked takes no line; F8 takes the current order alone;
// Esc keeps the typed number as the order's reference; a customer without
// an open order gets no dialog and the typed number goes to the reference.
TEST(UzivatelPohybObjednavky, EachWayOutOfTheChoiceLeavesTheHeadAsItShould)
{
    struct Pripad {
        const char* nazev;
        Qt::Key klavesa;          // Qt::Key_unknown: no dialog expected
        const char* zakaznik;
        const char* objednavka;   // the head's OBJEDNAVKA afterwards
        const char* cisloObj;     // the head's CISLOOBJ afterwards
        int radku;
    };
    const Pripad pripady[] = {
        {"F9 with nothing marked", Qt::Key_F9, "Novák Jan", "***", "", 0},
        {"F8 on the second order", Qt::Key_F8, "Novák Jan", "102", "N-2", 2},
        {"Esc", Qt::Key_Escape, "Novák Jan", "77", "77", 0},
        {"no open order", Qt::Key_unknown, "Svoboda", "77", "77", 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        UzivatelskyProgram p;
        udaje();
        if (!p.menu({u("Sklady"), u("Pohyb zásob")})) FAIL();
        auto* o = p.okno<TFormS21>();
        ASSERT_TRUE(o);
        napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u(c.zakaznik));
        p.odpovedi().clear();
        {
            testsupport::ModalniSkript s;
            if (c.klavesa != Qt::Key_unknown)
                s.pak([&c](QWidget* w) {
                    auto* d = qobject_cast<TFormSD2*>(w);
                    ASSERT_TRUE(d);
                    if (c.klavesa == Qt::Key_F8) QTest::keyClick(d->DBGrid1, Qt::Key_Down);
                    QTest::keyClick(d->DBGrid1, c.klavesa);
                });
            napis(o->pole.value(QStringLiteral("OBJEDNAVKA")), u(c.klavesa == Qt::Key_F8 ? "1" : "77"));
        }
        EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), u(c.objednavka));
        EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("CISLOOBJ")).trimmed(), u(c.cisloObj));
        EXPECT_EQ(o->pamet.S092.RecordCount(), c.radku) << zpravy(p).toStdString();
    }
}

// The titles of a grid's shown columns.
QStringList titulky(const QTableView* g)
{
    QStringList s;
    const QAbstractItemModel* m = g->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g->isColumnHidden(c)) s << m->headerData(c, Qt::Horizontal).toString();
    return s;
}

// A title written as a column is (capitals only, "EVIDCIS"), not as a word.
QStringList jakoSloupce(const QStringList& titulky)
{
    QStringList s;
    static const QRegularExpression sloupec(QStringLiteral("^[A-Z][A-Z0-9_]{2,}$"));
    for (const QString& t : titulky)
        if (sloupec.match(t).hasMatch() && t != QLatin1String("DPH")) s << t;
    return s;
}

// The order choice titles its columns as the order book does: the order,
// the customer and the customer's reference in Czech, and no column of the
// orders or of their lines under its name; the lines of the order it opens on
// are shown at once.
TEST(UzivatelPohybObjednavky, TheChoiceTitlesItsColumnsInCzech)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = prodej(p);
    ASSERT_TRUE(o);
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&videno](QWidget* w) {
            auto* d = qobject_cast<TFormSD2*>(w);
            ASSERT_TRUE(d);
            videno = true;
            const QStringList hlavy = titulky(d->DBGrid1);
            for (const char* t : {"Číslo obj.", "Odběratel", "Obj. zákazníka"})
                EXPECT_TRUE(hlavy.contains(u(t))) << t << ": " << hlavy.join(u(", ")).toStdString();
            EXPECT_EQ(jakoSloupce(hlavy), QStringList());
            // the lines of the first order at once (the number typed is no order of the list)
            EXPECT_EQ(d->DBGrid2->model()->rowCount(), 2);
            const QStringList radky = titulky(d->DBGrid2);
            EXPECT_TRUE(radky.contains(u("Objednáno"))) << radky.join(u(", ")).toStdString();
            EXPECT_EQ(jakoSloupce(radky), QStringList());
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        });
        napis(o->pole.value(QStringLiteral("OBJEDNAVKA")), u("1"));
    }
    EXPECT_TRUE(videno);
}

// The rows of a list's grid as shown: the titles, then each row's texts.
QStringList mrizka(QTableView* g)
{
    QStringList s;
    QAbstractItemModel* m = g->model();
    QStringList titulky;
    for (int c = 0; c < m->columnCount(); ++c) titulky << m->headerData(c, Qt::Horizontal).toString();
    s << titulky.join(QLatin1Char('|'));
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList b;
        for (int c = 0; c < m->columnCount(); ++c) b << m->index(r, c).data().toString().trimmed();
        s << b.join(QLatin1Char('|'));
    }
    return s;
}

// An order of more screws than the stock holds: the sale takes the three
// there are, and the screws are listed in the grid of the items not in
// stock, with the order they came from, printable — no message.
TEST(UzivatelPohybObjednavky, TheItemsTheStockDoesNotCoverAreListedInAGrid)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("update S011 set MNOZ = 3, KMNOZ = 6 where CISLO = 'SROUB'"));
    TFormS21* o = prodej(p);
    ASSERT_TRUE(o);
    QString titulek;
    QStringList seznamRadku;
    bool tisk = false, videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::keyClick(d->DBGrid1, Qt::Key_F8);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            titulek = d->windowTitle();
            EXPECT_EQ(d->PageControl1->currentWidget(), d->DBGrid1);
            EXPECT_TRUE(d->btnOK->isHidden());
            tisk = !d->btnTisk->isHidden() && d->btnTisk->isEnabled();
            seznamRadku = mrizka(d->DBGrid1);
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        });
        napis(o->pole.value(QStringLiteral("OBJEDNAVKA")), u("1"));
    }
    ASSERT_TRUE(videno) << zpravy(p).toStdString();
    EXPECT_EQ(titulek, u("Seznam položek, které nejsou skladem"));
    EXPECT_TRUE(tisk);
    EXPECT_EQ(seznamRadku, (QStringList{u("Sklad|Číslo položky|Název|Popis|MJ|Požadováno|Skladem|Objednávka"),
                                        u("1|SROUB|Šroub|M6|ks|5,00|3,00|101")}))
        << seznamRadku.join(u("\n")).toStdString();
    EXPECT_FALSE(zpravy(p).contains(u("nejsou skladem"))) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|3|101|") + id(101, 1), u("DOPRAVA|1|101|") + id(101, 2)}));
}

// Where orders are invoiced by choice (the order-invoicing setting 10 to 19)
// the button "SF1" offers the customer's open orders too.
TEST(UzivatelPohybObjednavky, TheJobInvoicingButtonOffersTheOrdersUnderTheOrderInvoicingSetting)
{
    UzivatelskyProgram p;
    udaje();
    TS001.ObjPZpusFakt = 10;
    TFormS21* o = prodej(p);
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->btnSF1->isEnabled());
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD2*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(seznam(d), (QStringList{u("101"), u("102")}));
            QTest::keyClick(d->DBGrid1, Qt::Key_F8);
        });
        klikni(o->btnSF1);
        zpracuj();
    }
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), u("101"));
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|5|101|") + id(101, 1), u("DOPRAVA|1|101|") + id(101, 2)}));
    TS001.ObjPZpusFakt = 0;
}

} // namespace uzivatel_pohyb_objednavky_test
