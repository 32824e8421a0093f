// The stock's states and turnovers as the stock-card book evaluates them: by
// warehouse between two dates of the year and month by month, by accounting
// group, per card, per statistical group 1; the state of each card at a past
// day; the items whose free stock over several warehouses reaches a minimum;
// and the page worked as a user works it after a receipt and an issue written
// through "Pohyb zásob".
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/karty/formsda.h"
#include "stock/karty/forms12.h"
#include "stock/karty/stavyzasob.h"
#include "stock/karty/strankastavu.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace stavyzasob_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
// Dates follow the stock year in TS001, so the tests hold in any year; a fixed year would fall
// outside the range the evaluations accept.
QDate den(int mesic, int d) { return QDate(TS001.Rok, mesic, d); }
// In a Qt date format two quotes stand for one literal quote, so the result already carries its
// SQL quotes. The statement in radek() therefore leaves its date marker unquoted.
QString sqlDen(int mesic, int d) { return den(mesic, d).toString(QStringLiteral("''yyyy-MM-dd''")); }

// Item A in warehouse 1: opening 10 pcs worth 1 000.00; a receipt of 5 for
// 600.00 on 10 March, an issue of 3 valued 300.00 on 20 March.
void karta(const QString& cislo = QStringLiteral("A"), int sklad = 1, const char* sk = "01")
{
    // The item is updated when it exists, so one item can be given cards in several warehouses by
    // repeated calls. The card below is a plain insert, one for each warehouse and item.
    proved(QStringLiteral("update or insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
                          " values ('%1', 'Zboží %1', 'Popis', 'ks', '%2', '1', '2', 100, 150, 181.5) matching (CISLO)")
               .arg(cislo, QLatin1String(sk)));
    proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                          " values (%1, '%2', 'Zboží %2', 'Popis', 'ks', 10, 1000, 100, 150, 181.5)")
               .arg(sklad)
               .arg(cislo));
}

// Keeps counting across the tests, so no two lines share a document number.
int64_t g_doklad = 900000;
// Kind 1 is a receipt and 2 an issue; the quantity is positive for both. The value kc is given
// apart from the quantity, which lets a test issue pieces at a price difference. With bz "N" the
// line is not valued yet.
void radek(const QString& cislo, int sklad, int mesic, int d, int druhdp, const char* typdp, const char* mnoz, const char* kc,
           const char* bz = "A", const char* sk = "01")
{
    ++g_doklad;
    // Each arg() fills the lowest markers still left, so the order of the calls below must follow
    // the marker numbers. The selling price is fixed at 150, on which the expected sales figures
    // rest.
    proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, DRUH, SK,"
                          " MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD)"
                          " values (%1, 1, %2, '01', '%3', %4, '%5', 'N', %6, '%7', 'Zboží %7', '1', '%8', %9, 0, %10, 0, 150, 181.5)")
               .arg(g_doklad)
               .arg(sqlDen(mesic, d), QLatin1String(typdp))
               .arg(druhdp)
               .arg(QLatin1String(bz))
               .arg(sklad)
               .arg(cislo, QLatin1String(sk), QLatin1String(mnoz), QLatin1String(kc)));
}

// Leaves A at 10 + 5 - 3 = 12 pieces worth 1000 + 600 - 300 = 1300.00, the closing state most of
// the tests expect.
void pohybyA()
{
    karta();
    radek(QStringLiteral("A"), 1, 3, 10, 1, "NA", "5", "600");
    radek(QStringLiteral("A"), 1, 3, 20, 2, "PR", "3", "300");
}

QString kc(const MemTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsCurrency().toString(2); }

// The month row of the period table.
bool naMesic(MemTable& t, int mesic)
{
    // Stops on the row found, and the caller then reads the fields of that row. The period is year
    // * 100 + month, 202403 for March 2024. Without a match the table is left at its end, so
    // callers assert the result first.
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("OBDOBI")).AsInteger() == TS001.Rok * 100 + mesic) return true;
    return false;
}

TEST(StavyZasob, TheWarehouseSummaryBetweenTwoDatesAndItsMonths)
{
    UzivatelskyProgram p;
    pohybyA();
    // Handed over without a call of start() and used again for each evaluation of the test.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const stock::RokZasob rok = stock::AktualniRokZasob();
    // The same tables serve every case, so an evaluation has to replace the rows of the one
    // before; the count of 1 in each pass checks that.
    MemTable a61, a62;
    struct Pripad {
        QDate od, do_;
        const char *ps, *pr, *vy, *zu;
    };
    // From 15 March the receipt of the 10th lies before the range and moves into the opening
    // state: 1000 + 600 = 1600, with no receipts left to show.
    for (const Pripad& c : {Pripad{den(1, 1), den(3, 31), "1000.00", "600.00", "300.00", "1300.00"},
                            Pripad{den(3, 15), den(3, 31), "1600.00", "0.00", "300.00", "1300.00"},
                            // a receipt dated on the first day counts among the receipts, an issue on the last among the issues
                            Pripad{den(3, 10), den(3, 20), "1000.00", "600.00", "300.00", "1300.00"}}) {
        stock::ZadaniObratu z;
        z.datum1 = c.od;
        z.datum2 = c.do_;
        // An empty string means the evaluation ran; otherwise it is the message for the user. The
        // assertion ends the test there, since the reads below need a filled table.
        ASSERT_EQ(stock::VypocetObratuSkladu(tr, z, rok, false, false, a61, a62), QString());
        ASSERT_EQ(a61.RecordCount(), 1);
        // The warehouse is text padded from the left to three characters, so a comparison with "1"
        // would fail.
        EXPECT_EQ(a61.FieldByName(QStringLiteral("SKLAD")).AsString(), QStringLiteral("  1"));
        EXPECT_EQ(kc(a61, "PSKC"), QLatin1String(c.ps)) << c.od.toString().toStdString();
        EXPECT_EQ(kc(a61, "PRKC"), QLatin1String(c.pr));
        EXPECT_EQ(kc(a61, "VYKC"), QLatin1String(c.vy));
        EXPECT_EQ(kc(a61, "ZUKC"), QLatin1String(c.zu));
        // The change is the closing less the opening state and may be negative: 300.00 in the
        // first case, 1300 - 1600 = -300.00 in the second.
        EXPECT_EQ(kc(a61, "ZMSTACELK"), (Currency::parse(QLatin1String(c.zu)).value() - Currency::parse(QLatin1String(c.ps)).value()).toString(2));
    }
    // The receipt is a purchase, the issue a sale at the line's selling price: 3 × 150.00.
    EXPECT_EQ(kc(a61, "NAKUPCELK"), QStringLiteral("600.00"));
    // The totals after the loop belong to its last case, which covers both movements. With the
    // range from 15 March in last place the purchase would be missing.
    EXPECT_EQ(kc(a61, "PRODECELK"), QStringLiteral("300.00"));
    EXPECT_EQ(kc(a61, "PRODPKC"), QStringLiteral("450.00"));
    // Twelve months; March moves, the months after carry its end.
    EXPECT_EQ(a62.RecordCount(), 12);
    // The month table covers the whole year although the last range was 10 to 20 March. February
    // still shows the opening 1000.00.
    ASSERT_TRUE(naMesic(a62, 2));
    EXPECT_EQ(kc(a62, "ZUKC"), QStringLiteral("1000.00"));
    ASSERT_TRUE(naMesic(a62, 3));
    EXPECT_EQ(kc(a62, "PSKC"), QStringLiteral("1000.00"));
    EXPECT_EQ(kc(a62, "PRKC"), QStringLiteral("600.00"));
    EXPECT_EQ(kc(a62, "VYKC"), QStringLiteral("300.00"));
    EXPECT_EQ(kc(a62, "ZUKC"), QStringLiteral("1300.00"));
    // April is the first month after the movements and December the last of the year; both must
    // open and close at March's end.
    for (int m : {4, 12}) {
        ASSERT_TRUE(naMesic(a62, m));
        EXPECT_EQ(kc(a62, "PSKC"), QStringLiteral("1300.00"));
        EXPECT_EQ(kc(a62, "ZUKC"), QStringLiteral("1300.00"));
    }
}

TEST(StavyZasob, EntriesOutsideTheYearOrInReverseComputeNothing)
{
    UzivatelskyProgram p;
    pohybyA();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const stock::RokZasob rok = stock::AktualniRokZasob();
    MemTable a61, a62;
    stock::ZadaniObratu dobre;
    dobre.datum1 = den(1, 1);
    dobre.datum2 = den(3, 31);
    // A valid run first, so that the tables hold a result which the refused runs could spoil.
    ASSERT_EQ(stock::VypocetObratuSkladu(tr, dobre, rok, false, false, a61, a62), QString());
    struct Pripad {
        QDate od, do_;
        const char *s1, *s2;
        QString zprava;
    };
    // The last day before the stock year, the nearest date that must be refused. The message
    // repeats it, so the expected text is built from the same value.
    const QDate predRokem = rok.prvniDen.addDays(-1);
    // The ranges are refused for their order alone: 999 is a number, but higher than 1. "1a" is
    // refused as no number, not cut down to 1.
    const Pripad pripady[] = {
        {predRokem, den(3, 31), "", "", u("Výpočet pro datum ") + predRokem.toString(QStringLiteral("dd.MM.yyyy")) + u(" musíte provést v archivu !")},
        {den(3, 31), den(3, 1), "", "", u("Chybně zadaný rozsah datumu !")},
        {den(1, 1), den(3, 31), "999", "1", u("Chybně zadaný rozsah skladů !")},
        {den(1, 1), den(3, 31), "1a", "", u("Chybně zadané číslo skladu !")},
    };
    for (const Pripad& c : pripady) {
        stock::ZadaniObratu z;
        z.datum1 = c.od;
        z.datum2 = c.do_;
        z.sklad1 = QLatin1String(c.s1);
        z.sklad2 = QLatin1String(c.s2);
        EXPECT_EQ(stock::VypocetObratuSkladu(tr, z, rok, false, false, a61, a62), c.zprava);
        // the earlier results stay
        EXPECT_EQ(a61.RecordCount(), 1);
        EXPECT_EQ(kc(a61, "ZUKC"), QStringLiteral("1300.00"));
    }
    // A list of 500 statistical groups is refused before anything is read.
    stock::ZadaniObratu z = dobre;
    QStringList mnoho;
    for (int i = 0; i < 500; ++i) mnoho << QString::number(i);
    z.stat3 = mnoho.join(QLatin1Char(','));
    // Only the start of the message is compared; the wording after it may change without breaking
    // the test.
    EXPECT_TRUE(stock::VypocetObratuSkladu(tr, z, rok, true, false, a61, a62).startsWith(u("Seznam statistických skupin")));
    // A code with a quote is bound as a value and matches nothing.
    z.stat3 = QStringLiteral("X') OR ('1'='1");
    EXPECT_FALSE(stock::VypocetObratuSkladu(tr, z, rok, true, false, a61, a62).isEmpty());
    z.stat3 = QStringLiteral("'1'");
    // This text is accepted, while the one before was answered with a message. No item has such a
    // code, so the table ends up empty: a run that succeeds clears the earlier row, a refused one
    // leaves it.
    EXPECT_EQ(stock::VypocetObratuSkladu(tr, z, rok, true, false, a61, a62), QString());
    EXPECT_EQ(a61.RecordCount(), 0);
}

TEST(StavyZasob, SummedByStatisticalGroup3ItemsWithoutOneAreTheirOwnKey)
{
    UzivatelskyProgram p;
    pohybyA();
    karta(QStringLiteral("B"));
    proved(QStringLiteral("insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'RYC', 'Rychloobrátkové')"));
    // B gets a code and A stays without one, which makes one row of each sort.
    proved(QStringLiteral("update S010 set STAT3 = 'RYC' where CISLO = 'B'"));
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    MemTable a61, a62;
    stock::ZadaniObratu z;
    z.datum1 = den(1, 1);
    z.datum2 = den(3, 31);
    // With the first flag set the rows are summed by statistical group 3, and the SKLAD column
    // carries the group's code instead of a warehouse. Items without a code come under "---" with
    // no name: A with 1300.00, next to B's untouched 1000.00.
    ASSERT_EQ(stock::VypocetObratuSkladu(tr, z, stock::AktualniRokZasob(), true, false, a61, a62), QString());
    QStringList klice;
    for (a61.First(); !a61.Eof(); a61.Next())
        klice << a61.FieldByName(QStringLiteral("SKLAD")).AsString() + QLatin1Char('|') + a61.FieldByName(QStringLiteral("NAZEVSKLADU")).AsString()
                     + QLatin1Char('|') + kc(a61, "ZUKC");
    EXPECT_EQ(klice, (QStringList{u("---||1300.00"), u("RYC|Rychloobrátkové|1000.00")}));
}

TEST(StavyZasob, AccountingGroupsRunInWholeMonthsFromTheYearsStart)
{
    UzivatelskyProgram p;
    pohybyA();
    proved(QStringLiteral("update or insert into SC01 (SK, NAZEV) values ('01', 'Zboží') matching (SK)"));
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const stock::RokZasob rok = stock::AktualniRokZasob();
    MemTable a65;
    stock::ZadaniObratu z;
    // Both dates lie inside a month on purpose, so that the rounding to whole months shows at
    // either end.
    z.datum1 = den(2, 10);
    z.datum2 = den(3, 15);
    // The entry is changed by the call: 10 February becomes 1 January and 15 March becomes 31
    // March. The filter below is built from the changed end date, so it has to come after.
    ASSERT_EQ(stock::VypocetObratuSkupin(tr, z, rok, a65), QString());
    EXPECT_EQ(z.datum1, den(1, 1));
    EXPECT_EQ(z.datum2, den(3, 31));
    // Without the months, only March and its totals.
    a65.setFilter(stock::FiltrObratuSkupin(false, true, z.datum2));
    // Setting the text alone hides nothing; the filter works once it is switched on.
    a65.setFiltered(true);
    QStringList r;
    for (a65.First(); !a65.Eof(); a65.Next())
        if (a65.FieldByName(QStringLiteral("SK")).AsString() == QLatin1String("01"))
            r << a65.FieldByName(QStringLiteral("OBDOBI")).AsString() + QLatin1Char('|') + a65.FieldByName(QStringLiteral("TYPCENY")).AsString()
                     + QLatin1Char('|') + kc(a65, "POCS") + QLatin1Char('|') + kc(a65, "PRIR") + QLatin1Char('|') + kc(a65, "UBYT")
                     + QLatin1Char('|') + kc(a65, "ZUST");
    // The row opens with 1000.00, the state at the start of March, and the receipt and issue of
    // that month lead to 1300.00.
    EXPECT_EQ(r, QStringList{QString::number(TS001.Rok) + u("03|CE|1000.00|600.00|300.00|1300.00")});
    // An end after the year becomes the year's last day.
    z.datum2 = rok.posledniDen.addDays(20);
    // The filter is still on here, but only the date written back is tested.
    ASSERT_EQ(stock::VypocetObratuSkupin(tr, z, rok, a65), QString());
    EXPECT_EQ(z.datum2, rok.posledniDen);
}

TEST(StavyZasob, CardsInUnitsAndTheBalancePerStatisticalGroup1)
{
    UzivatelskyProgram p;
    pohybyA();
    karta(QStringLiteral("B"));   // no movement in the range
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    MemTable a63;
    stock::ZadaniObratu z;
    z.sklad1 = QStringLiteral("1");
    z.sklad2 = QStringLiteral("1");
    z.datum1 = den(3, 15);
    z.datum2 = den(3, 31);
    ASSERT_EQ(stock::VypocetObratuPolozek(tr, z, stock::AktualniRokZasob(), nullptr, true, a63), QString());
    // Both A and B have a card in warehouse 1; B is missing because nothing moved on it between 15
    // and 31 March.
    ASSERT_EQ(a63.RecordCount(), 1);
    EXPECT_EQ(a63.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("A"));
    // The opening state at 15 March includes the receipt of the 10th: 10 + 5 = 15, and the issue
    // of 3 leaves 12. In value this is 1600 - 300 = 1300.
    EXPECT_EQ(a63.FieldByName(QStringLiteral("POCSTAV")).AsDouble(), 15);
    EXPECT_EQ(a63.FieldByName(QStringLiteral("VYDEJ")).AsDouble(), 3);
    EXPECT_EQ(a63.FieldByName(QStringLiteral("ZUST")).AsDouble(), 12);
    EXPECT_EQ(kc(a63, "KPOCSTAV"), QStringLiteral("1600.00"));
    EXPECT_EQ(kc(a63, "KZUST"), QStringLiteral("1300.00"));
    // Only the marked card B: no change, but its opening state shows it.
    const QSet<QString> oznacene{QStringLiteral("1++B")};
    ASSERT_EQ(stock::VypocetObratuPolozek(tr, z, stock::AktualniRokZasob(), &oznacene, false, a63), QString());
    ASSERT_EQ(a63.RecordCount(), 1);
    EXPECT_EQ(a63.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("B"));
    // An empty second warehouse gives no cards.
    z.sklad2.clear();
    // An empty end is not taken as "the first warehouse alone": the run succeeds with no message
    // and replaces the earlier row with nothing.
    ASSERT_EQ(stock::VypocetObratuPolozek(tr, z, stock::AktualniRokZasob(), nullptr, false, a63), QString());
    EXPECT_EQ(a63.RecordCount(), 0);

    // Has no condition, so A and B fall into one group and their sum can be tested in a single
    // row.
    proved(QStringLiteral("update S010 set STAT1 = 'OL'"));
    // The end of the range was cleared above and has to be filled again before the next
    // evaluation.
    z.sklad2 = QStringLiteral("9");
    ASSERT_EQ(stock::VypocetStavuStat1(tr, z, false, a63), QString());
    ASSERT_EQ(a63.RecordCount(), 1);
    // A's 12 pieces and B's 10, worth 1300 + 1000.
    EXPECT_EQ(a63.FieldByName(QStringLiteral("ZUST")).AsDouble(), 22);
    EXPECT_EQ(kc(a63, "KZUST"), QStringLiteral("2300.00"));
}

TEST(StavyZasob, TheStateOfEachCardAtTheEndOfADay)
{
    UzivatelskyProgram p;
    pohybyA();
    karta(QStringLiteral("C"));
    // C: an unvalued issue before the date, a valued issue after it.
    radek(QStringLiteral("C"), 1, 2, 5, 2, "VY", "4", "0", "N");
    radek(QStringLiteral("C"), 1, 6, 5, 2, "VY", "1", "100");
    // D: sold out at a price difference: no pieces but a value left.
    karta(QStringLiteral("D"));
    // Ten pieces worth 1000.00 go out for 990, so the quantity reaches zero while 10.00 of value
    // stays on the card.
    radek(QStringLiteral("D"), 1, 3, 1, 2, "PR", "10", "990");
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const stock::RokZasob rok = stock::AktualniRokZasob();
    MemTable a11;
    stock::ZadaniStavuKeDni z;
    z.keDni = den(3, 15);
    ASSERT_EQ(stock::VypocetStavuKeDni(tr, z, rok, nullptr, a11), QString());
    ASSERT_EQ(a11.RecordCount(), 3);
    ASSERT_TRUE(a11.Locate(QStringLiteral("CISLO"), QStringLiteral("A")));
    // On 15 March the receipt of the 10th is in and the issue of the 20th is not: 10 + 5 pieces
    // worth 1000 + 600, and the last movement is the receipt.
    EXPECT_EQ(a11.FieldByName(QStringLiteral("ZUST")).AsCurrency().toString(0), QStringLiteral("15"));
    EXPECT_EQ(kc(a11, "KZUST"), QStringLiteral("1600.00"));
    EXPECT_EQ(a11.FieldByName(QStringLiteral("DATPOH")).AsDate(), den(3, 10));
    ASSERT_TRUE(a11.Locate(QStringLiteral("CISLO"), QStringLiteral("C")));
    EXPECT_EQ(a11.FieldByName(QStringLiteral("ZUST")).AsCurrency().toString(0), QStringLiteral("10"));
    // ZUST leaves the unvalued issue out and stays at 10, ZUSTSKUT takes it in: 10 - 4 = 6. The
    // piece issued in June is in neither.
    EXPECT_EQ(a11.FieldByName(QStringLiteral("ZUSTSKUT")).AsCurrency().toString(0), QStringLiteral("6"));
    // Its last movement is after the date; before it, the unvalued issue of 5 February.
    EXPECT_EQ(a11.FieldByName(QStringLiteral("DATPOH")).AsDate(), den(2, 5));

    // Non-zero only keeps D: no pieces, but 10.00 left.
    z.jenNenulove = true;
    ASSERT_EQ(stock::VypocetStavuKeDni(tr, z, rok, nullptr, a11), QString());
    // A test of the quantity alone would lose this card; the value is what keeps it.
    ASSERT_TRUE(a11.Locate(QStringLiteral("CISLO"), QStringLiteral("D")));
    EXPECT_EQ(a11.FieldByName(QStringLiteral("ZUST")).AsCurrency().toString(0), QStringLiteral("0"));
    EXPECT_EQ(kc(a11, "KZUST"), QStringLiteral("10.00"));
    // Negative only: none of them.
    z.jenNenulove = false;
    z.jenMinusove = true;
    ASSERT_EQ(stock::VypocetStavuKeDni(tr, z, rok, nullptr, a11), QString());
    EXPECT_EQ(a11.RecordCount(), 0);
    // Before the year: the opening states; the markup over the average price.
    z.jenMinusove = false;
    // The day before the stock year is accepted here, unlike in the warehouse summary, and no
    // movement of the year counts yet: A is back at its 10 pieces.
    z.keDni = rok.prvniDen.addDays(-1);
    z.prirazka = true;
    z.sklad1 = 1;
    z.cislo1 = QStringLiteral("A");
    ASSERT_EQ(stock::VypocetStavuKeDni(tr, z, rok, nullptr, a11), QString());
    ASSERT_EQ(a11.RecordCount(), 1);
    EXPECT_EQ(a11.FieldByName(QStringLiteral("ZUST")).AsCurrency().toString(0), QStringLiteral("10"));
    // The average price is 1000 / 10 = 100 and the selling price 150, which makes a markup of 50
    // %.
    EXPECT_EQ(kc(a11, "PROCPRIR"), QStringLiteral("50.00"));
    EXPECT_EQ(kc(a11, "PROCPRIRCN"), QStringLiteral("50.00"));
    // A statistical group "#": the items without one.
    z.cislo1.clear();
    z.stat3 = QStringLiteral("#");
    // Written while tr still exists; the next evaluation through tr has to see the change, or A
    // would still count as an item without a group.
    proved(QStringLiteral("update S010 set STAT3 = 'X' where CISLO = 'A'"));
    ASSERT_EQ(stock::VypocetStavuKeDni(tr, z, rok, nullptr, a11), QString());
    EXPECT_FALSE(a11.Locate(QStringLiteral("CISLO"), QStringLiteral("A")));
    EXPECT_EQ(a11.RecordCount(), 2);
}

TEST(StavyZasob, TranscriptPeriodsRunIntoTheNextYear)
{
    // Month 13 of 2024 is January 2025, and February 2024 ends on the 29th. A text of five or
    // seven digits gives no date at all, whereas six characters that are no number fall back to
    // the default period passed in, 202603.
    const struct {
        const char* text;
        QDate prvni, posledni;
    } pripady[] = {
        {"202413", QDate(2025, 1, 1), QDate(2025, 1, 31)},
        {"202402", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"20241", QDate(), QDate()},
        {"2024011", QDate(), QDate()},
        {"abcdef", QDate(2026, 3, 1), QDate(2026, 3, 31)},
    };
    for (const auto& c : pripady) {
        EXPECT_EQ(stock::PrvniDenObdobi(QLatin1String(c.text), 202603), c.prvni) << c.text;
        EXPECT_EQ(stock::PosledniDenObdobi(QLatin1String(c.text), 202603), c.posledni) << c.text;
    }
}

TEST(StavyZasob, TheSummedStockSelectionMarksItemsReachingTheMinimum)
{
    UzivatelskyProgram p;
    karta(QStringLiteral("A"), 1);
    karta(QStringLiteral("A"), 2);
    karta(QStringLiteral("A"), 3);
    karta(QStringLiteral("B"), 1);
    // A: 3 in warehouse 1, 2 in warehouse 2 of which 1 is reserved, 9 in
    // warehouse 3 outside the range: 4 free. B: 3 in all.
    proved(QStringLiteral("update S011 set MNOZ = 3 where CISLO = 'A' and SKLAD = 1"));
    proved(QStringLiteral("update S011 set MNOZ = 2, MNOZREZ = 1 where CISLO = 'A' and SKLAD = 2"));
    proved(QStringLiteral("update S011 set MNOZ = 9 where CISLO = 'A' and SKLAD = 3"));
    proved(QStringLiteral("update S011 set MNOZ = 3 where CISLO = 'B'"));
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // The default for 1 covers warehouses 1 to 2 with a minimum of 4, so A's card in warehouse 3
    // stays outside and its 9 pieces must not help.
    stock::ZadaniVyberuSouctu z = stock::ZadaniVyberuSouctu::Vychozi(1);
    EXPECT_EQ(z.sklad1, 1);
    EXPECT_EQ(z.sklad2, 2);
    EXPECT_EQ(z.minZust, 4);
    // A has 3 + (2 - 1) = 4 free and just reaches the minimum, so the limit itself passes. The
    // item is marked once, by its card in warehouse 1, not by both cards in the range.
    EXPECT_EQ(stock::VyberPodleSouctu(tr, z), QStringList{QStringLiteral("1++A")});
    // One more than the free stock. Had the reserved piece been counted, A would have 5 and still
    // pass.
    z.minZust = 5;
    EXPECT_TRUE(stock::VyberPodleSouctu(tr, z).isEmpty());
    // A one-letter group 1 is a prefix, a longer one exact; the second alone filters nothing.
    z.minZust = 3;
    proved(QStringLiteral("update S010 set STAT1 = 'OL' where CISLO = 'A'"));
    z.stat1a = QStringLiteral("O");
    EXPECT_EQ(stock::VyberPodleSouctu(tr, z), QStringList{QStringLiteral("1++A")});
    // Shares its first letter with OL; as a longer code it has to match whole, so A is not taken.
    z.stat1a = QStringLiteral("OZ");
    EXPECT_TRUE(stock::VyberPodleSouctu(tr, z).isEmpty());
    // The three asterisks restrict nothing, and B, which has no group 1, comes back as well. The
    // code in the second entry would exclude both items if it were applied.
    z.stat1a = QStringLiteral("***");
    z.stat1b = QStringLiteral("OZ");
    EXPECT_EQ(stock::VyberPodleSouctu(tr, z).size(), 2);
    // The argument chooses among preset ranges: 1 starts at warehouse 1, 2 at warehouse 4.
    EXPECT_EQ(stock::ZadaniVyberuSouctu::Vychozi(2).sklad1, 4);
}

}   // namespace stavyzasob_test
