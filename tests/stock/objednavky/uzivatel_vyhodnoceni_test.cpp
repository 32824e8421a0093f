// The evaluations of "Sklady → Přijaté objednávky" (F6) as a user meets
// them: what must be ordered, typed into its options dialog; the open orders
// of the marked order with the choice of the settled ones kept for the next
// time; the sales of an order against its receipts.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "shared/records/parametry.h"
#include "stock/objednavky/formsei.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_vyhodnoceni_test {

using namespace cesta;
using Krok = testsupport::ModalniSkript::Krok;

// Screws: 5 in stock, 3 + 4 ordered; nails: 2 in stock, 1 ordered; a
// cable without a card: 6 ordered. Order 402 is settled.
void udaje()
{
    // The names are the same as in the orders below; the tests tell the two orders apart by them
    // in the printed text.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (42, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (43, 'Omega a.s.', 'Omega a.s.', 'Brno')"));
    // KABEL is left out on purpose of the data: it gets neither a card in S010 nor stock in S011,
    // so nothing can cover the 6 ordered.
    for (const char* c : {"SROUB", "HREBIK"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
                 "('%1', '%1', 'ks', '2', 5, 10, 12.1, '30', '1', '1')")
                   .arg(QLatin1String(c)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, POLOHA) values (1, 'SROUB', 'SROUB', 'ks', 5, 'A-12')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, POLOHA) values (1, 'HREBIK', 'HREBIK', 'ks', 2, 'B-03')"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, CISLOOBJ, MENA)"
             " values (401, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'D-1', 'CZK')"));
    // DATVYRIZ is what makes this order settled; 401 leaves it empty and stays open.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, CISLOOBJ, MENA, DATVYRIZ)"
             " values (402, 1, '2026-12-15', 'Omega a.s.', 'Omega a.s.', 'Brno', 'O-1', 'CZK', '2026-12-15')"));
    struct Radek {
        int obj, radek;
        const char *cislo, *mnoz;
    };
    // The quantities make a wrongly counted settled order visible: the open 3 screws fit into the
    // 5 in stock, but 3 + 4 = 7 would not, and SROUB would then appear among the items to order.
    // Nails are covered either way, 1 of 2.
    for (const Radek& r : {Radek{401, 1, "SROUB", "3"}, Radek{401, 2, "HREBIK", "1"}, Radek{401, 3, "KABEL", "6"},
                           Radek{402, 1, "SROUB", "4"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TYPD)"
                 " values (%1, %2, 1, '%3', '%3', 'ks', %4, 0, 10, 12.1, '2')")
                   .arg(r.obj)
                   .arg(r.radek)
                   .arg(QLatin1String(r.cislo), QLatin1String(r.mnoz)));
}

TFormS31* kniha(UzivatelskyProgram& p)
{
    // A failure here does not stop the test, hence the null check before the focus is set and the
    // assertion in the callers.
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    if (k) k->DBGrid1->setFocus();
    return k;
}

// A click on the box's square, where a user clicks it.
void zaskrtni(QCheckBox* c)
{
    // Without a position QTest clicks the middle of the widget, which in a box wider than its text
    // can miss the part that reacts.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

// F6, the report of the list, the options dialog worked by `volby`, the
// preview saved (`nahled`: one is expected); its text.
QString tisk(TFormS31* k, const QString& sablona, const Krok& volby, bool nahled = true)
{
    // Each print gets a fresh directory, so a PDF of an earlier print cannot be taken for the
    // result of this one.
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sablona));
        s.pak(volby);
        // A print that ends with a message opens no preview, so no step may be queued for it; the
        // result is then the empty string.
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("vyh")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("vyh.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

TEST(UzivatelVyhodnoceniObjednavek, WhatMustBeOrderedListsOnlyWhatTheStockDoesNotCover)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    const QString text = tisk(k, u("TPROBJ31"), [](QWidget* w) {
        auto* d = qobject_cast<TFormSEI*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // The same dialog class serves all the evaluations tested here; the title shows that it
        // was opened for the right one.
        EXPECT_EQ(d->windowTitle(), u("Přehled co je nutno objednat"));
        // The box depends on the marks in the book: disabled here without any, enabled and ticked
        // in the next test where one order is marked.
        EXPECT_FALSE(d->CheckBox1->isEnabled()) << "nothing is marked";
        EXPECT_TRUE(d->DBEdit1->text().isEmpty());
        EXPECT_TRUE(d->Sklad1->isVisibleTo(d));
        d->Sklad1->setFocus();
        // Both stock rows of the data are in warehouse 1, so this choice keeps them in the
        // calculation.
        QTest::keyClicks(d->Sklad1, u("1"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    // the settled order's screws do not count: 3 of 5 covered; the cable has no card
    EXPECT_TRUE(text.contains(u("KABEL"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("SROUB"))) << text.toStdString();
    // 1 nail ordered against 2 in stock, so nothing is missing.
    EXPECT_FALSE(text.contains(u("HREBIK"))) << text.toStdString();
}

TEST(UzivatelVyhodnoceniObjednavek, OpenOrdersOfTheMarkedOrderAndTheSettledChoiceKept)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // Order 402 marked.
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        // Stops with order 402 current, ready for the Space below. If it were not found, the last
        // row would be marked instead.
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == u("402")) break;
    }
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    // The list itself is compared, not its size, so a mark on the wrong order fails here and not
    // later in the printed text.
    ASSERT_EQ(k->f5key, QStringList{u("402")});
    p.odpovedi().clear();
    const QString text = tisk(k, u("TPROBJ41"), [](QWidget* w) {
        auto* d = qobject_cast<TFormSEI*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Přehled nevyřízených objednávek"));
        EXPECT_TRUE(d->CheckBox1->isEnabled());
        EXPECT_TRUE(d->CheckBox1->isChecked());
        // On the first run no choice has been stored yet, and the settled orders are not asked
        // for.
        EXPECT_FALSE(d->CheckBox2->isChecked());
        // isVisibleTo() asks whether the field is hidden within the dialog, whatever the state of
        // the dialog itself; this report does not offer the warehouse.
        EXPECT_FALSE(d->Sklad1->isVisibleTo(d));
        // The marked order is settled, so without this tick the report would have nothing to
        // print, as the second run below shows.
        zaskrtni(d->CheckBox2);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    // 4,00 is the whole quantity of the one line of 402, as nothing has been delivered. Delta must
    // be missing although its order 401 is open, because that order is not marked.
    for (const QString& co : {u("Přehled nevyřízených objednávek"), u("Omega a.s."), u("SROUB"), u("4,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Delta"))) << text.toStdString();
    // The tick is stored as A and its absence as N; the dialog of the second run starts from this
    // value.
    EXPECT_EQ(VratParam(VlastnikInstalace, u("OBJPNEVYR1")), u("A"));

    // The next time the settled ones are asked for already; without them the marked order has nothing open.
    bool zaskrtnuto = false;
    // The mark on 402 is still in place, so the tick is the one thing that differs from the first
    // run. The last argument says that no preview is expected.
    const QString znovu = tisk(k, u("TPROBJ41"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSEI*>(w);
        ASSERT_TRUE(d);
        // The state is read before the click and checked after the print; it starts as false, so a
        // dialog that never opened fails the check too.
        zaskrtnuto = d->CheckBox2->isChecked();
        // The box is already ticked from the stored A, so the same click now clears it.
        zaskrtni(d->CheckBox2);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    }, false);
    EXPECT_TRUE(zaskrtnuto);
    EXPECT_TRUE(znovu.isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Podle zadání nebyly nalezeny žádné objednávky"))) << zpravy(p).toStdString();
    // The cleared choice is stored even though the print found no orders.
    EXPECT_EQ(VratParam(VlastnikInstalace, u("OBJPNEVYR1")), u("N"));
}

TEST(UzivatelVyhodnoceniObjednavek, TheSalesOfAnOrderAgainstItsReceipts)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    // The sale carries both the number of the order in the book, 401, and the customer's number
    // D-1.
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, CISLOOBJ, OBJEDNAVKA) values "
             "(9001, '01', 'PR', '2026-12-15', 'Delta s.r.o.', 'D-1', '401')"));
    // The sale counts at PCENA: 3 × 10 = 30. Its CENA of 5 would give a cost of 15, so the
    // expected 18 shows that the cost is taken from the receipt.
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, TYPDP, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, PCENA) values "
             "(9001, 1, '2026-12-15', 'PR', 'N', 1, 'SROUB', 'SROUB', 'ks', '1', 3, 5, 10)"));
    // The receipt names no order of the book; D-1 in CISLOOBJ is its one link to the order.
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, CISLOOBJ) values "
             "(9002, '01', 'NA', '2026-12-15', 'Dodavatel', 'D-1')"));
    // The cost comes from CENA here: 3 × 6 = 18, and 30 - 18 leaves the 12 expected as the gain.
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, TYPDP, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, PCENA) values "
             "(9002, 1, '2026-12-15', 'NA', 'N', 1, 'SROUB', 'SROUB', 'ks', '1', 3, 6, 0)"));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    const QString text = tisk(k, u("TPROBJ61"), [](QWidget* w) {
        auto* d = qobject_cast<TFormSEI*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Vyhodnocení prodeje objednávek"));
        // The label of the date changes with the report; here it asks for the date of sale.
        EXPECT_EQ(d->Label1->text(), u("Datum prodeje"));
        // Confirmed with nothing filled in, so the report has to find the order from the dialog's
        // initial values.
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    // sold for 30, bought for 18: 12 gained
    for (const QString& co : {u("Vyhodnocení prodeje"), u("Delta s.r.o."), u("D-1"), u("30,00"), u("18,00"), u("12,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

} // namespace objednavky_uzivatel_vyhodnoceni_test
