// The daily production book "Výroba → Denní výroba" as a user works it on a
// fresh installation: a day typed after F2 and written, a receipt from
// production of "Sklady → Pohyb zásob" for that day taking part of it into
// stock, the day edited after F9 (a line added, what stock took kept), bad
// quantities said and nothing written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "production/formv14.h"
#include "stock/objednavky/forms31.h"
#include "stock/pohyb/forms21.h"
#include <QAction>
#include <QMenu>
#include "stock/polozky/forms02.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include "production/formvd9.h"
#include "production/formvda.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/dialogs/formhdi.h"
#include "stock/karty/forms04.h"
#include "books/formc01.h"
#include <QListWidget>
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;

namespace {

// The items typed into "Sklady → Položky" (F2): number and name, pieces, the basic VAT band and price.
void polozkyDV(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> seznam)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* s11 = p.okno<TFormS11>();
    ASSERT_TRUE(s11);
    for (const auto& [cislo, cena] : seznam) {
        s11->DBGrid1->setFocus();
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", cislo}, {"NAZEV", cislo}, {"MJ", "ks"}, {"TYPD", "2"},
                                             {"TYPDPH", "210"}, {"CENA", cena}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                if (!e) e = d->FrameSF1->poleCen(QLatin1String(pole));
                napis(e, u(text), Qt::Key_Tab);
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    klikni(s11->btnZavrit);
}

// The day's line `r`: the item typed into its number and Enter, the quantity and Enter.
void radekDV(TFormV14* k, int r, const char* cislo, const char* mnoz)
{
    QTableWidget* g = k->GridRadky;
    g->setFocus();
    g->setCurrentCell(r, TFormV14::sCislo);
    zpracuj();
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(g->currentColumn(), int(TFormV14::sMnoz)) << cislo;
    UzivatelskyProgram::pis(u(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

void naDenDV(TFormV14* k, const QDate& d)
{
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldValue(QStringLiteral("DATUM")).toDate() == d) return;
    }
    ADD_FAILURE() << "no day " << d.toString().toStdString();
}

// A print of the book's print list (F6) previewed and saved; its text. `dialog` answers the
// print's own dialog when it has one.
QString tiskniDV(UzivatelskyProgram& p, TFormV14* k, const char* sablona, std::function<void(QWidget*)> dialog = {})
{
    QTemporaryDir vystup;
    ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
    if (dialog) s.pak(dialog);
    s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
    k->PageControl1->setCurrentIndex(0);
    QTest::mouseClick(k->btnF6, Qt::LeftButton);
    zpracuj();
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << sablona << " " << zpravy(p).toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
}

QStringList denDV(const QDate& d)
{
    return radky(u("select RADEK, CISLO, NAZEV, MJ, MNOZ, MNOZPREV, coalesce(DOKLADVYR, 0), SKLAD, PRUMCS, ZPUSOBSM"
                   " from V038 where DATUM = '%1' order by RADEK").arg(d.toString(u("yyyy-MM-dd"))));
}

} // namespace

// A day of 10 of P and 3 of Q typed after F2 and written: its lines numbered, priced from the
// items; a receipt from production "20" of 4 of P for that day takes 4 into stock; F9 brings the
// day back, a line of R added and written keeps what stock took; a quantity of letters and one
// of 10^13 are said and nothing is written; a day cannot be deleted from the list.
TEST(UzivatelDenniVyroba, ADayIsTypedWrittenReceivedAndEdited)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyDV(p, {{"P", "120"}, {"Q", "30"}, {"R", "5"}});
    const QDate den = programtime::today().addDays(-1);

    ASSERT_TRUE(p.menu({u("Výroba"), u("Denní výroba")}));
    TFormV14* k = p.okno<TFormV14>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    EXPECT_FALSE(k->EditDatum->isReadOnly());
    napis(k->EditDatum, den.toString(u("dd.MM.yyyy")));
    EXPECT_TRUE(k->EditDatum->isReadOnly()) << "one day at a time";
    ASSERT_NO_FATAL_FAILURE(radekDV(k, 0, "p", "10"));
    ASSERT_NO_FATAL_FAILURE(radekDV(k, 1, "Q", "3"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(denDV(den), (QStringList{u("1|P|P|ks|10|0|0|1|120|1"), u("2|Q|Q|ks|3|0|0|1|30|1")}));

    // the receipt from production for the day
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("20"));
    zpracuj();
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("VY"));
    auto* denVyroby = o->findChild<QLineEdit*>(QStringLiteral("DBEdit3A"));
    ASSERT_TRUE(denVyroby);
    ASSERT_TRUE(denVyroby->isVisible());
    // a line typed first: the production date then fills no more (on an
    // empty receipt it would fill the day's whole production)
    radkypohybu::vezmiPolozku(o, u("p"), u("4"));
    napis(denVyroby, den.toString(u("dd.MM.yyyy")));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    klikni(o->btnZapsat);
    zpracuj();
    const QString prijemka = radky(u("select max(DOKLAD) from S021 where DP = '20'")).value(0);
    ASSERT_FALSE(prijemka.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(denDV(den), (QStringList{u("1|P|P|ks|10|4|%1|1|120|1").arg(prijemka), u("2|Q|Q|ks|3|0|0|1|30|1")}))
        << zpravy(p).toStdString();
    p.odpovedi().fallback = ui::Answer{};
    klikni(o->btnZavrit);
    zpracuj();

    // the day edited: a line added
    naDenDV(k, den);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    ASSERT_EQ(k->GridRadky->rowCount(), 3) << "the day's lines and an empty one";
    EXPECT_EQ(k->GridRadky->item(0, TFormV14::sMnozPrev)->text(), u("4"));
    EXPECT_FALSE(k->GridRadky->item(0, TFormV14::sMnozPrev)->flags() & Qt::ItemIsEditable);
    ASSERT_NO_FATAL_FAILURE(radekDV(k, 2, "R", "7"));

    // bad quantities: said, nothing written
    const QStringList pred = denDV(den);
    for (const char* spatne : {"abc", "10000000000000"}) {
        k->GridRadky->setCurrentCell(1, TFormV14::sMnoz);
        k->GridRadky->item(1, TFormV14::sMnoz)->setText(u(spatne));
        p.odpovedi().clear();
        klikni(k->btnZapsat);
        EXPECT_TRUE(k->bF9) << spatne;
        EXPECT_FALSE(p.odpovedi().texts().isEmpty()) << spatne;
        EXPECT_EQ(denDV(den), pred);
    }
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("příliš velké"))) << zpravy(p).toStdString();
    k->GridRadky->item(1, TFormV14::sMnoz)->setText(u("3"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(denDV(den), (QStringList{u("1|P|P|ks|10|4|%1|1|120|1").arg(prijemka), u("2|Q|Q|ks|3|0|0|1|30|1"),
                                       u("3|R|R|ks|7|0|0|1|5|1")}));
    // a line whose item number is cleared leaves the day, the others are numbered anew
    naDenDV(k, den);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    k->GridRadky->item(1, TFormV14::sCislo)->setText(QString());
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(denDV(den), (QStringList{u("1|P|P|ks|10|4|%1|1|120|1").arg(prijemka), u("2|R|R|ks|7|0|0|1|5|1")}));
    EXPECT_EQ(radky(u("select count(distinct DATUM) from V038")), QStringList{u("1")});

    // the prints: the day, what stock has not taken yet, the overview of one job
    naDenDV(k, den);
    const QString hlaseni = tiskniDV(p, k, "TDENVYR1");
    EXPECT_TRUE(hlaseni.contains(u("Denní hlášení výroby"))) << hlaseni.toStdString();
    EXPECT_TRUE(hlaseni.contains(u("Den výroby %1").arg(den.toString(u("dd.MM.yyyy"))))) << hlaseni.toStdString();
    // the text as the PDF gives it, column by column
    EXPECT_TRUE(hlaseni.contains(u("1 P 2 R"))) << hlaseni.toStdString();
    EXPECT_TRUE(hlaseni.contains(u("10 7 4 0 1 1"))) << hlaseni.toStdString();
    const QString neprevedene = tiskniDV(p, k, "TDENVYR2");
    const QString d = den.toString(u("dd.MM.yyyy"));
    EXPECT_TRUE(neprevedene.contains(u("%1 P %1 R").arg(d))) << neprevedene.toStdString();
    EXPECT_TRUE(neprevedene.contains(u("10 7 4 0"))) << neprevedene.toStdString();
    // the job of a line, as a firm entering jobs gives it
    proved(u("update V038 set ZAKAZKA = 77 where CISLO = 'R'"));
    const QString prehled = tiskniDV(p, k, "TDENVYR3", [&](QWidget* w) {
        auto* d = qobject_cast<TFormVD9*>(w);
        ASSERT_TRUE(d);
        napis(d->Datum1, den.addDays(-5).toString(u("dd.MM.yyyy")));
        napis(d->Zakazka1, u("x7"));
        p.odpovedi().clear();
        d->accept();
        EXPECT_TRUE(p.odpovedi().saw(u("„x7“ není číslo !"))) << zpravy(p).toStdString();
        napis(d->Zakazka1, u("77"));
        d->accept();
    });
    EXPECT_TRUE(prehled.contains(u("zakázka 77"))) << prehled.toStdString();
    EXPECT_TRUE(prehled.contains(u("77 1 R"))) << prehled.toStdString();
    EXPECT_FALSE(prehled.contains(u(" P "))) << "only the one job: " << prehled.toStdString();
    // by items: the variant that starts with the item
    const QString poPolozkach = tiskniDV(p, k, "TDENVYR3", [&](QWidget* w) {
        auto* d = qobject_cast<TFormVD9*>(w);
        ASSERT_TRUE(d);
        napis(d->Datum1, den.addDays(-5).toString(u("dd.MM.yyyy")));
        d->rbPoPolozkach->setChecked(true);
        d->accept();
    });
    // the text as the PDF gives it, column by column: the items before the days
    EXPECT_TRUE(poPolozkach.contains(u("Položka Název P R P R Popis Den %1 %1").arg(d))) << poPolozkach.toStdString();
    EXPECT_TRUE(prehled.startsWith(poPolozkach.left(10)) && !prehled.contains(u("Položka Název"))) << prehled.toStdString();
}

// The lines of a day found by the item's name or description through the picker, the routing
// chosen of those of the item's bill of materials, the stock card (F8) and the item card
// (Shift+F9) of the current line; under the installation's option the lines sorted by their
// items' volume while the day keeps the order they were entered in; the material of the day
// printed from the bills of materials.
TEST(UzivatelDenniVyroba, LinesAreFoundByNameAndRoutingAndTheDayPrintsItsMaterial)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyDV(p, {{"KOLO", "100"}, {"RAM", "300"}, {"TRUBKA", "10"}, {"LAK", "5"}});
    proved(u("update S010 set NAZEV = 'Kolo', POPIS = 'Kolo 28 palců', OBJEM = 2 where CISLO = 'KOLO'"));
    proved(u("update S010 set NAZEV = 'Kolo', POPIS = 'Kolo 20 palců', OBJEM = 2.5 where CISLO = 'RAM'"));
    proved(u("update S010 set TYP1 = '2' where CISLO in ('KOLO', 'RAM')"));   // made, not bought
    // the bills of materials: the wheel by two routings, the frame of tube and paint
    proved(u("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY, VYRPOSTUP) values ('KOLO', '1', 'TRUBKA', 1, 1, 0, 'LIS')"));
    proved(u("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY, VYRPOSTUP) values ('KOLO', '1', 'TRUBKA', 2, 1, 0, 'SVAR')"));
    proved(u("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('RAM', '1', 'TRUBKA', 3, 1, 0)"));
    proved(u("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('RAM', '1', 'LAK', 0.5, 1, 0)"));
    proved(u("insert into V021 (ZAKAZKA, NAZEV, NAZEVZAK, DATPRI) values (120, 'Novák', 'Kola', current_date)"));
    const int postup = TV001.DVyr_Postup, zakazky = TV001.DVyr_Zak;
    TV001.DVyr_Postup = 1;   // "Výrobní postup" entered with the line
    TV001.DVyr_Zak = 1;      // the line's job checked against the job book
    Volby.DenVyrobaPodleObjemu = true;
    struct Obnova {
        int postup, zakazky;
        ~Obnova()
        {
            TV001.DVyr_Postup = postup;
            TV001.DVyr_Zak = zakazky;
            Volby.DenVyrobaPodleObjemu = false;
        }
    } obnova{postup, zakazky};
    const QDate den = programtime::today();

    ASSERT_TRUE(p.menu({u("Výroba"), u("Denní výroba")}));
    TFormV14* k = p.okno<TFormV14>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    napis(k->EditDatum, den.toString(u("dd.MM.yyyy")));
    EXPECT_TRUE(k->CheckObjem->isVisible());
    QTableWidget* g = k->GridRadky;
    // the frame by a word inside its description: the picker offers the one item
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            ASSERT_EQ(c01->pFIBDataSetC.RecordCount(), 1);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        g->setCurrentCell(0, TFormV14::sPopis);
        g->item(0, TFormV14::sPopis)->setText(u("20 pal"));
        zpracuj();
    }
    EXPECT_EQ(g->item(0, TFormV14::sCislo)->text(), u("RAM"));
    EXPECT_EQ(g->item(0, TFormV14::sPopis)->text(), u("Kolo 20 palců"));
    g->item(0, TFormV14::sMnoz)->setText(u("2"));
    zpracuj();
    EXPECT_EQ(g->item(0, TFormV14::sVyrPostup)->text(), QString()) << "no routing in its bill";
    // the wheel by the start of its name: two items, the first of them chosen
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            ASSERT_EQ(c01->pFIBDataSetC.RecordCount(), 2);
            QAbstractItemModel* m = c01->DBGridC->model();
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 0).data().toString().trimmed() == u("KOLO")) c01->DBGridC->setCurrentIndex(m->index(r, 0));
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        g->setCurrentCell(1, TFormV14::sNazev);
        g->item(1, TFormV14::sNazev)->setText(u("kol"));
        zpracuj();
    }
    ASSERT_EQ(g->item(1, TFormV14::sCislo)->text(), u("KOLO"));
    EXPECT_FALSE(p.odpovedi().saw(u("Položka KOLO už je v denním hlášení !")));
    // its quantity: the routing chosen of the two
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVDA*>(w);
            ASSERT_TRUE(d);
            ASSERT_EQ(d->ListPostupy->count(), 2);
            EXPECT_EQ(d->ListPostupy->currentItem()->text(), u("LIS"));
            d->ListPostupy->setCurrentRow(1);
            QTest::keyClick(d->ListPostupy, Qt::Key_Return);
        });
        g->item(1, TFormV14::sMnoz)->setText(u("3"));
        zpracuj();
    }
    EXPECT_EQ(g->item(1, TFormV14::sVyrPostup)->text(), u("SVAR"));
    // the line's job: one the book does not have offers the open jobs, left without a choice it is cleared
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        g->item(1, TFormV14::sZakazka)->setText(u("999"));
        zpracuj();
    }
    EXPECT_EQ(g->item(1, TFormV14::sZakazka)->text(), QString());
    g->item(1, TFormV14::sZakazka)->setText(u("120"));
    zpracuj();
    EXPECT_EQ(g->item(1, TFormV14::sZakazka)->text(), u("120"));
    // a name no item has: the line stays empty
    p.odpovedi().clear();
    g->item(2, TFormV14::sNazev)->setText(u("Neznámé"));
    zpracuj();
    EXPECT_EQ(g->item(2, TFormV14::sCislo)->text(), QString());
    EXPECT_EQ(k->Zadavany().radky.size(), 2u);

    // the volume sort: both named Kolo, the smaller (the wheel) first; unticked back as entered
    k->CheckObjem->setChecked(true);
    EXPECT_EQ(g->item(0, TFormV14::sCislo)->text(), u("KOLO"));
    EXPECT_EQ(g->item(1, TFormV14::sCislo)->text(), u("RAM"));
    EXPECT_EQ(g->item(1, TFormV14::sMnoz)->text(), u("2")) << "the quantities go with their lines";
    k->CheckObjem->setChecked(false);
    EXPECT_EQ(g->item(0, TFormV14::sCislo)->text(), u("RAM"));
    k->CheckObjem->setChecked(true);

    // the cards of the current line
    g->setFocus();
    g->setCurrentCell(0, TFormV14::sMnoz);
    {
        ModalniSkript s;
        bool karta = false;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS04*>(w);
            ASSERT_TRUE(d);
            karta = true;
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        EXPECT_TRUE(karta) << zpravy(p).toStdString();
    }
    {
        ModalniSkript s;
        QString polozka;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            polozka = d->FrameSF1->pole(QStringLiteral("CISLO"))->text();
            d->reject();
        });
        UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::ShiftModifier);
        zpracuj();
        EXPECT_EQ(polozka, u("KOLO")) << zpravy(p).toStdString();
    }

    p.odpovedi().clear();
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_FALSE(k->CheckObjem->isChecked());
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZ, coalesce(VYRPOSTUP, '-'), ZAKAZKA from V038 where DATUM = '%1' order by RADEK")
                        .arg(den.toString(u("yyyy-MM-dd")))),
              (QStringList{u("1|RAM|2|-|0"), u("2|KOLO|3|SVAR|120")}));

    // the material of the day: 3 tubes a frame and 2 a wheel, paint for the frames
    naDenDV(k, den);
    const QString material = tiskniDV(p, k, "TDENVYR4");
    EXPECT_TRUE(material.contains(u("Materiál denní výroby"))) << material.toStdString();
    EXPECT_TRUE(material.contains(u("LAK"))) << material.toStdString();
    EXPECT_TRUE(material.contains(u("TRUBKA"))) << material.toStdString();
}

// "Naplnit denní výrobu" of an order received of 10 of P and 5 of Q, of which 6 of P were reported
// on an earlier day: the new day takes the 4 of P left; Q, of which the stock holds 2 (and no bill
// of materials), is cut to 2 and said; the written day tells the order lines what it reported.
// A settled order is refused.
TEST(UzivatelDenniVyroba, ADayIsFilledFromTheOpenLinesOfAnOrder)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyDV(p, {{"P", "120"}, {"Q", "30"}});
    // the stock: a receipt from production of 50 of P and 2 of Q
    {
        ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
        auto* o = p.okno<TFormS21>();
        ASSERT_TRUE(o);
        napis(o->pole.value(QStringLiteral("DP")), u("20"));
        zpracuj();
        radkypohybu::vezmiPolozku(o, u("p"), u("50"));
        radkypohybu::novyRadek(o);
        radkypohybu::vezmiPolozku(o, u("q"), u("2"));
        p.odpovedi().fallback = ui::No;
        klikni(o->btnZapsat);
        zpracuj();
        klikni(o->btnZavrit);
        zpracuj();
        p.odpovedi().fallback = ui::Answer{};
        ASSERT_EQ(radky(u("select CISLO, ZUSTSKUT from S011 order by CISLO")), (QStringList{u("P|50"), u("Q|2")})) << zpravy(p).toStdString();
    }
    // the customer's orders as the order book wrote them, and what an earlier day reported of the first
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (1001, 1, current_date, 'Novák')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (1001, 1, 1, 'Q', 'Q', 'ks', 5, 0)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (1001, 2, 1, 'P', 'P', 'ks', 10, 0)"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATVYRIZ) values (1002, 1, current_date, 'Novák', current_date)"));
    const QDate den = programtime::today();
    proved(u("insert into V038 (RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, ZAKAZKA, ZPUSOBSM) values (1, '%1', 1, 'P', 6, 0, 1001, 1)")
               .arg(den.addDays(-3).toString(u("yyyy-MM-dd"))));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* s31 = p.okno<TFormS31>();
    ASSERT_TRUE(s31);
    ASSERT_TRUE(s31->mnuF8DenVyr && s31->MenuF8->actions().contains(s31->mnuF8DenVyr));
    auto naObjednavku = [&](qlonglong c) {
        s31->PageControl1->setCurrentIndex(0);
        QAbstractItemModel* m = s31->DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            s31->DBGrid1->setCurrentIndex(m->index(r, 0));
            zpracuj();
            if (s31->pFIBDataSet1->FieldValue(QStringLiteral("EVIDCIS")).toLongLong() == c) return;
        }
        ADD_FAILURE() << "no order " << c;
    };
    naObjednavku(1002);
    p.odpovedi().clear();
    s31->mnuF8DenVyr->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka již byla vyřízena !\rNelze naplnit denní výrobu !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(p.okno<TFormV14>());

    naObjednavku(1001);
    p.odpovedi().clear();
    s31->mnuF8DenVyr->trigger();
    zpracuj();
    TFormV14* k = p.okno<TFormV14>();
    ASSERT_TRUE(k) << zpravy(p).toStdString();
    ASSERT_TRUE(k->bF2) << zpravy(p).toStdString();
    {
        // the lines the stock cut down, in the list of items not in stock
        ModalniSkript s;
        QStringList seznam;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Seznam redukovaných položek objednávky 1001"));
            QAbstractItemModel* m = d->DBGrid1->model();
            QStringList titulky;
            for (int c = 0; c < m->columnCount(); ++c) titulky << m->headerData(c, Qt::Horizontal).toString();
            EXPECT_TRUE(titulky.contains(u("Požadováno")) && titulky.contains(u("Skladem"))) << titulky.join('|').toStdString();
            MemTable* t = d->polozky();
            ASSERT_TRUE(t);
            for (t->First(); !t->Eof(); t->Next())
                seznam << t->FieldByName(QStringLiteral("DOKLAD")).AsString() + u'|' + t->FieldByName(QStringLiteral("RADEK")).AsString()
                              + u'|' + t->FieldByName(QStringLiteral("CISLO")).AsString().trimmed() + u'|'
                              + t->FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0) + u'|'
                              + t->FieldByName(QStringLiteral("ZUSTSKUT")).AsCurrency().toString(0);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        napis(k->EditDatum, den.toString(u("dd.MM.yyyy")));
        EXPECT_EQ(seznam, (QStringList{u("1|1|Q|5|2"), u("1|2|Q|5|2")})) << zpravy(p).toStdString();
    }
    ASSERT_EQ(k->Zadavany().radky.size(), 2u);
    EXPECT_EQ(k->GridRadky->item(0, TFormV14::sCislo)->text(), u("P"));
    EXPECT_EQ(k->GridRadky->item(0, TFormV14::sMnoz)->text(), u("4"));
    EXPECT_EQ(k->GridRadky->item(1, TFormV14::sCislo)->text(), u("Q"));
    EXPECT_EQ(k->GridRadky->item(1, TFormV14::sMnoz)->text(), u("2"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZ, ZAKAZKA from V038 where DATUM = '%1' order by RADEK").arg(den.toString(u("yyyy-MM-dd")))),
              (QStringList{u("1|P|4|1001"), u("2|Q|2|1001")}));
    EXPECT_EQ(radky(u("select CISLO, MNOZVYR, DATVYR from S042 where EVIDCIS = 1001 order by CISLO")),
              (QStringList{u("P|4|%1").arg(den.toString(u("dd.MM.yyyy"))), u("Q|2|%1").arg(den.toString(u("dd.MM.yyyy")))}));
}

// The book has no actions: "Akce (Ctrl-F8)" is no button that does nothing,
// it is disabled and says why; Ctrl+F8 opens no empty menu.
TEST(UzivatelDenniVyroba, TheBookWithoutActionsHasItsActionButtonDisabled)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Výroba"), u("Denní výroba")}));
    auto* k = p.okno<TFormV14>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnCF8->isVisible());
    EXPECT_TRUE(k->MenuF8->isEmpty());
    EXPECT_FALSE(k->btnCF8->isEnabled());
    EXPECT_EQ(k->btnCF8->toolTip(), u("Kniha nemá žádné akce"));
    // an action added to the menu enables it again
    QAction* a = k->MenuF8->addAction(u("Zkouška"));
    EXPECT_TRUE(k->btnCF8->isEnabled());
    k->MenuF8->removeAction(a);
    EXPECT_FALSE(k->btnCF8->isEnabled());
}
