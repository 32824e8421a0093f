// The list of the issued-invoice book as a bookkeeper uses it: the payment and
// currency filters, the colours of unpaid, paid, partly paid and overpaid
// invoices, and the totals of marked invoices (marked by Space, unmarked the
// same way, saved and loaded as a marks file).
#include <QAbstractButton>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "support/fakturytest.h"
#include "platform/programtime.h"

namespace {

using fakturytest::FakturyTest;

// Read when a test runs, after the test program has set its clock.
QDate dnes() { return programtime::today(); }

// The payment choice and the currency choice are combined, and a row has to pass both. Payment 0
// takes everything, 1 the unpaid, 2 the unpaid past their due date; currency 0 takes everything, 1
// Czech crowns, 2 foreign.
TEST_F(FakturyTest, OverdueAndForeignListsOnlyUnpaidForeignInvoicesDueBeforeToday)
{
    vlozFakturu({1, {{"KCCELC", 1210}, {"FAKTCELK", 1210}, {"DATSPLAT", dnes().addDays(-10)}}});   // CZK, overdue
    vlozFakturu({2, {{"MENA", "EUR"}, {"KURZ", 25}, {"FAKTCELK", 100}, {"KCCELC", 2500}, {"DATSPLAT", dnes().addDays(-3)}}});
    vlozFakturu({3, {{"MENA", "EUR"}, {"KURZ", 25}, {"FAKTCELK", 100}, {"KCCELC", 2500}, {"DATSPLAT", dnes().addDays(5)}}});
    vlozFakturu({4, {{"MENA", "EUR"}, {"KURZ", 25}, {"FAKTCELK", 100}, {"KCCELC", 2500}, {"KCZAPL", 2500},
                     {"DATSPLAT", dnes().addDays(-3)}}});                                                   // paid
    vlozFakturu({5, {{"MENA", "EUR"}, {"KURZ", 25}, {"FAKTCELK", 100}, {"KCCELC", 2500}, {"DATSPLAT", dnes()}}});   // due today
    // The odd spelling must count as Czech crowns: the cases expect invoice 6 under currency 1 and
    // never under currency 2.
    vlozFakturu({6, {{"MENA", "kč"}, {"KCCELC", 50}, {"FAKTCELK", 50}, {"DATSPLAT", dnes().addDays(-3)}}});   // CZK by another spelling
    ASSERT_TRUE(otevriKnihu());
    ASSERT_EQ(radkuSeznamu(), 6);
    struct Pripad { int uhrada, mena; QList<qint64> cisla; };
    // In the first case invoice 4 drops out as paid, 3 is due in five days and 5 is due today,
    // which is not yet overdue, so 2 alone remains. The second case adds the overdue crown
    // invoices 1 and 6.
    const Pripad pripady[] = {
        {2, 2, {2}},
        {2, 0, {1, 2, 6}},
        {1, 2, {2, 3, 5}},
        {0, 1, {1, 6}},
        {0, 2, {2, 3, 4, 5}},
        {0, 0, {1, 2, 3, 4, 5, 6}},
    };
    for (const Pripad& p : pripady) {
        // Both groups are clicked in every case, so no choice is carried over from the case
        // before.
        klikni(najdi<QAbstractButton>(QStringLiteral("RadioGroup2_%1").arg(p.uhrada)));
        klikni(najdi<QAbstractButton>(QStringLiteral("RadioGroup3_%1").arg(p.mena)));
        EXPECT_EQ(cislaSeznamu(), p.cisla) << "úhrada " << p.uhrada << " měna " << p.mena;
    }
}

// Follows the running totals through marking, saving, unmarking and loading. Invoice 11 adds 2500
// in crowns with 2500 - 500 = 2000 open, and 100 in euros with 100 - 20 = 80 open.
TEST_F(FakturyTest, MarkingAddsTheCurrencyTotalOnlyForForeignInvoicesAndUnmarkingAllHidesThePanel)
{
    vlozFakturu({11, {{"MENA", "EUR"}, {"KURZ", 25}, {"FAKTCELK", 100}, {"KCCELC", 2500}, {"KCZAPL", 500}, {"CMZAPL", 20}}});
    vlozFakturu({12, {{"FAKTCELK", 1210}, {"KCCELC", 1210}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    // Space toggles the mark on the current row, so the same helper marks an invoice the first
    // time and unmarks it the second.
    auto oznac = [&](qint64 cislo) {
        ASSERT_TRUE(naFakturu(cislo));
        k->DBGrid1->setFocus();
        klavesa(Qt::Key_Space);
    };
    EXPECT_FALSE(k->PanelU13A->isVisible());
    oznac(11);
    EXPECT_TRUE(k->PanelU13A->isVisible());
    EXPECT_EQ(k->celkKC, Currency::fromInt(2500));
    EXPECT_EQ(k->prikKC, Currency::fromInt(2000));
    EXPECT_EQ(k->celkCM, Currency::fromInt(100));
    EXPECT_EQ(k->prikCM, Currency::fromInt(80));
    EXPECT_EQ(k->Edit3->text(), fv::Castka(Currency::fromInt(100)));
    EXPECT_EQ(k->menaZn, QStringLiteral("EUR"));
    oznac(12);
    // 2500 + 1210 = 3710 in crowns. Invoice 12 has no foreign currency, so the euro total below
    // stays at 100.
    EXPECT_EQ(k->celkKC, Currency::fromInt(3710));
    EXPECT_EQ(k->celkCM, Currency::fromInt(100));
    EXPECT_EQ(k->Edit1->text(), fv::Castka(Currency::fromInt(3710)));

    // The marks saved to a file, all unmarked by single clicks, then loaded again.
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("faktury.zna"));
    // The file name has to be queued before ProvedF5, which asks for it while it runs. Code 42
    // saves the marks and 43 loads them.
    program->odpovedi().answerFile(soubor);
    k->ProvedF5(42, false, k->f5zak, k->f5editW1);
    oznac(11);
    oznac(12);
    // With the last mark gone, the keys, totals and currency must all be cleared along with the
    // panel, or the next marking would add to old sums.
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_EQ(k->celkKC, Currency());
    EXPECT_FALSE(k->PanelU13A->isVisible());
    EXPECT_TRUE(k->menaZn.isEmpty());
    program->odpovedi().answerFile(soubor);
    k->ProvedF5(43, false, k->f5zak, k->f5editW1);
    zpracuj();
    EXPECT_EQ(k->f5key.size(), 2);
    EXPECT_EQ(k->celkKC, Currency::fromInt(3710));
    // Loading has to rebuild the totals as well as the marks: 2000 open on invoice 11 and 1210 on
    // invoice 12 make 3210.
    EXPECT_EQ(k->prikKC, Currency::fromInt(3210));
    EXPECT_EQ(k->celkCM, Currency::fromInt(100));
    EXPECT_TRUE(k->PanelU13A->isVisible());
}

// Asks the list's delegate for the style of single cells instead of comparing painted pixels. The
// four invoices differ just in the sum paid and the due date.
TEST_F(FakturyTest, UnpaidRowsAreGreenWithTheDueDateRedAndThePaidSumWhiteOnBlueOrRed)
{
    vlozFakturu({21, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"DATSPLAT", dnes().addDays(-5)}}});   // unpaid, overdue
    vlozFakturu({22, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"KCZAPL", 1000}}});                  // paid exactly
    vlozFakturu({23, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"KCZAPL", 1200}}});                  // overpaid
    vlozFakturu({24, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"KCZAPL", 400}, {"DATSPLAT", dnes().addDays(5)}}});   // partly paid
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    auto* d = dynamic_cast<TKresleniSeznamu*>(k->DBGrid1->itemDelegate());
    ASSERT_TRUE(d);
    // Moves to the invoice, finds the column by its field name and returns the style the delegate
    // would paint with. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value; qMax then keeps the column index valid when the field was not found.
    auto bunka = [&](qint64 cislo, const char* pole) {
        QStyleOptionViewItem o;
        EXPECT_TRUE(naFakturu(cislo));
        const int r = k->pFIBDataSet1->current();
        int sloupec = -1;
        for (int c = 0; c < k->DataSource1->columnCount(); ++c)
            if (d->pole(k->DataSource1->index(r, c)) == QLatin1String(pole)) sloupec = c;
        EXPECT_GE(sloupec, 0) << pole;
        d->initStyleOption(&o, k->DataSource1->index(r, qMax(sloupec, 0)));
        return o;
    };
    const QColor zelena(0xC0, 0xDC, 0xC0);
    EXPECT_EQ(bunka(21, "NAZEV").backgroundBrush.color(), zelena);
    const QStyleOptionViewItem splat = bunka(21, "DATSPLAT");
    EXPECT_EQ(splat.palette.color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(splat.font.bold());
    // Invoice 24 still has 600 open but is due in five days, so its due date is not stressed.
    EXPECT_FALSE(bunka(24, "DATSPLAT").font.bold());
    EXPECT_NE(bunka(22, "NAZEV").backgroundBrush.color(), zelena);
    EXPECT_NE(bunka(22, "KCZAPL").backgroundBrush.color(), QColor(Qt::red));
    const QStyleOptionViewItem preplacena = bunka(23, "KCZAPL");
    // 1200 paid on 1000 is too much and gives red; 400 paid on 1000, checked below, gives blue.
    EXPECT_EQ(preplacena.backgroundBrush.color(), QColor(Qt::red));
    EXPECT_EQ(preplacena.palette.color(QPalette::Text), QColor(Qt::white));
    const QStyleOptionViewItem castecne = bunka(24, "KCZAPL");
    EXPECT_EQ(castecne.backgroundBrush.color(), QColor(Qt::blue));
    EXPECT_EQ(castecne.palette.color(QPalette::Text), QColor(Qt::white));
}

} // namespace
