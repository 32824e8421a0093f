// Lines of a trade document entered by item in the frame's host window: an
// item number or barcode typed into a line and Enter, a barcode nobody knew
// stored with the item entered, VAT rates by VAT type, line bases and VAT of
// invoices, and what a user may type wrongly into a cell.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/ciselniky.h"
#include "shared/records/ts001.h"
#include "documents/obchod/dphradku.h"
#include "support/prostredi.h"

using namespace obchodtest;

namespace {

// Amounts in these tests are compared as Currency, parsed from a literal with a decimal point. The
// result is dereferenced without a check, so the literal has to be one that Currency::parse
// accepts. The tests themselves follow one pattern: open the lines of a document table, move to a
// column, type and press Enter, then read the line, the cursor's column and the messages shown.
Currency kcR(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

using RadkyTest = RadkyRamceTest;

} // namespace

TEST_F(RadkyTest, ItemNumberAndEnterFillTheInvoiceLine)
{
    // The table's name selects the kind of document, and with it the columns of the line and the
    // rules applied to them.
    otevriRadky(QStringLiteral("H024"));
    naSloupec(QStringLiteral("CISLO"));
    napisAEnter(QStringLiteral("A1"));
    EXPECT_EQ(pole("CISLO"), QStringLiteral("A1"));
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Šroub"));
    EXPECT_EQ(pole("MJ"), QStringLiteral("ks"));
    EXPECT_EQ(castka("PCENA"), kcR("80"));
    EXPECT_EQ(pole("TYPDPH"), QStringLiteral("210"));
    EXPECT_EQ(castka("SAZBADPH"), kcR("21"));
    // After the item is filled in, the cursor skips the columns already completed and waits in the
    // quantity.
    EXPECT_EQ(sloupec(), QStringLiteral("MNOZ"));
    EXPECT_TRUE(frame->StatusPanel(2)->text().startsWith(QStringLiteral(" Cena/MJ: 80")));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

TEST_F(RadkyTest, ItemWithoutVatTypeTakesItFromItsClass)
{
    // With TYPDPH empty the type has to come from TYPD: class 1 gives type 215, whose rate is 12.
    testsupport::proved(data(), QStringLiteral("update S010 set TYPDPH = null, TYPD = '1' where CISLO = 'B2'"));
    otevriRadky(QStringLiteral("H024"));
    naSloupec(QStringLiteral("CISLO"));
    // Typed in lower case on purpose; the item B2 is found all the same.
    napisAEnter(QStringLiteral("b2"));
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Matice"));
    EXPECT_EQ(pole("TYPDPH"), QStringLiteral("215"));
    EXPECT_EQ(castka("SAZBADPH"), kcR("12"));
}

TEST_F(RadkyTest, UnknownBarcodeIsToldAndStoredWithTheItemEntered)
{
    otevriRadky(QStringLiteral("H024"));
    naSloupec(QStringLiteral("CARKOD"));
    napisAEnter(QStringLiteral("4006381333931"));
    ASSERT_EQ(zpravy(), QStringList{QStringLiteral("Neznámý čárový kód !\rPo zadání položky bude zapsán !")});
    // The flag and carKod1 carry the unknown code over to the moment an item is known. Until then
    // nothing is stored, and the cursor moves to the item number to ask for one.
    EXPECT_TRUE(frame->zapCarKod);
    EXPECT_EQ(frame->carKod1, QStringLiteral("4006381333931"));
    EXPECT_EQ(sloupec(), QStringLiteral("CISLO"));
    // Called directly in place of typing an item; it writes the code kept in carKod1 to the item
    // named.
    frame->ZapisCarKod(QStringLiteral("C3"));
    // Read in a transaction of its own, so the code is seen only if the storing one was committed.
    db::Transaction t(data(), db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select CARKOD from S010 where CISLO = 'C3'"));
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsString(), QStringLiteral("4006381333931"));
}

TEST_F(RadkyTest, KnownBarcodeFillsTheLineAndGoesToQuantity)
{
    otevriRadky(QStringLiteral("H024"));
    naSloupec(QStringLiteral("CARKOD"));
    napisAEnter(QStringLiteral("8594001234567"));
    EXPECT_EQ(pole("CISLO"), QStringLiteral("A1"));
    EXPECT_EQ(sloupec(), QStringLiteral("MNOZ"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

TEST_F(RadkyTest, BarcodeThatCannotBeStoredIsReportedNotLost)
{
    otevriRadky(QStringLiteral("H024"));
    // Forty digits do not fit the barcode, which the cell check below limits to 15 characters. The
    // code is set directly, past that check, so that the write itself fails.
    frame->carKod1 = QString(40, QLatin1Char('7'));
    frame->ZapisCarKod(QStringLiteral("C3"));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Čárový kód se nepodařilo zapsat !")});
    // The same text stays in msgText, where it can be read after the message is closed.
    EXPECT_EQ(frame->msgText, QStringLiteral("Čárový kód se nepodařilo zapsat !"));
}

TEST_F(RadkyTest, VatRateFollowsTheVatTypeOfTheLine)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    testsupport::proved(data(), QStringLiteral("update HC06 set S_1 = '2' where TYPDPH = '425'"));
    // The code list is refreshed after its table was changed, so the rate look-up works with the
    // new row.
    ObnovCis(QStringLiteral("HC06"));
    struct Pripad {
        const char* typ;
        const char* sazba;
    } const pripady[] = {
        {"210", "21"}, {"215", "12"}, {"218", "10"},   // the document's three rates by class
        {"425", "12"},                                  // the override wins over class 2
        {"420", "21"}, {"710", "20"}, {"725", "10"},   // fixed rates of special types
        {"999", "0"},  {"", "0"},   {"009", "0"},      // missing, empty, outside VAT
    };
    // One line serves all the cases, so each rate has to replace the one before it. Type 999
    // follows a rate of 10 and must bring it down to 0, not leave it standing.
    o.radky.Append();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        o.radky.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(p.typ));
        frame->NaplnSazbuDPH(o.radky);
        EXPECT_EQ(o.radky.FieldByName(QStringLiteral("SAZBADPH")).AsCurrency(), kcR(p.sazba));
    }
    TS003Rec s;
    // Three different rates, so a mix-up of the document's classes 1 to 3 would show.
    s.DPH1 = 12, s.DPH2 = 21, s.DPH3 = 10;
    // Indexed by class: 1 to 3 come from the document's record, 4 to 8 are fixed, 0 and 9 have no
    // rate.
    const char* tridy[] = {"0", "12", "21", "10", "19", "9", "10", "14", "20", "0"};
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(obchod::SazbaTridyDPH(i, s), kcR(tridy[i])) << i;
}

TEST_F(RadkyTest, PercentLineHasItsBaseInHundredths)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    o.radky.Append();
    // The unit is set before the amounts, because it decides how the base is computed when the
    // cells are left.
    o.radky.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("%"));
    naSloupec(QStringLiteral("MNOZ"));
    napisAEnter(QStringLiteral("10"));
    naSloupec(QStringLiteral("PCENA"));
    napisAEnter(QStringLiteral("250"));
    // 10 % of 250: 10 × 250 / 100 = 25. With the unit "ks" below, the same numbers give 2500.
    EXPECT_EQ(castka("KCBD"), kcR("25"));
    EXPECT_EQ(obchod::ZakladRadku(kcR("10"), kcR("250"), QStringLiteral("ks")), kcR("2500"));
    // 3 × 0.335 = 1.005, rounded half up to 1.01.
    EXPECT_EQ(obchod::ZakladRadku(kcR("3"), kcR("0.335"), QStringLiteral("ks")), kcR("1.01"));
}

TEST_F(RadkyTest, ReceivedInvoiceWarnsOfVatTypedOffByMoreThanTenHellers)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H022"));
    o.radky.Append();
    // Base 1000 at 21 % makes a VAT of 210.00. The typed values differ from it by 0.09, 0.10, 0.11
    // and 0.11, so a difference of exactly ten hellers is still accepted without a word.
    o.radky.FieldByName(QStringLiteral("KCBD")).setAsCurrency(kcR("1000"));
    o.radky.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kcR("21"));
    for (const char* dph : {"210.09", "209.90", "210.11", "209.89"}) {
        SCOPED_TRACE(dph);
        // Messages pile up in the list, so it is emptied before each value.
        program->odpovedi().clear();
        naSloupec(QStringLiteral("KCDPH"));
        // Typed with a decimal comma, as a Czech user would.
        napisAEnter(QString::fromLatin1(dph).replace('.', ','));
        const bool varuje = QByteArray(dph) == "210.11" || QByteArray(dph) == "209.89";
        EXPECT_EQ(zpravy(), varuje ? QStringList{obchod::textLisiciSeDPH} : QStringList());
        // The warning does not correct anything: the typed VAT stays in the line.
        EXPECT_EQ(castka("KCDPH"), kcR(dph));
    }
}

TEST_F(RadkyTest, BadInputIsToldAtTheCellAndTheLineIsNotPosted)
{
    struct Pripad {
        const char* popis;
        const char* pole;
        QString text;
        // A part of the expected message, enough to tell which check spoke.
        const char* zprava;
    } const pripady[] = {
        {"a quantity with an exponent", "MNOZ", QStringLiteral("1e9"), "není platné číslo"},
        {"a price with three commas", "PCENA", QStringLiteral("1,2,3,4"), "není platné číslo"},
        {"a date-like price", "PCENA", QStringLiteral("30.2."), "není platné číslo"},
        {"a huge quantity", "MNOZ", QStringLiteral("99999999999"), "příliš velká"},
        {"a long description", "POPIS", QString(500, QLatin1Char('x')), "delší než 300 znaků"},
        {"a long barcode", "CARKOD", QString(40, QLatin1Char('9')), "delší než 15 znaků"},
    };
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        program->odpovedi().clear();
        // The count and the zeroed recomputation counter are taken before typing, to show that a
        // refused text neither posts the line nor sets off a recomputation.
        const int pred = o.radky.RecordCount();
        o.prepocty = 0;
        naSloupec(QLatin1String(p.pole));
        napisAEnter(p.text);
        // Stops the test unless there is exactly one message, since the checks below read the
        // first one.
        ASSERT_EQ(zpravy().size(), 1) << zpravy().join('\n').toStdString();
        EXPECT_TRUE(zpravy().first().contains(QString::fromUtf8(p.zprava))) << zpravy().first().toStdString();
        // The refusal must come from the cell's own check in the user's words, not as an error of
        // the database.
        EXPECT_FALSE(zpravy().first().contains(QStringLiteral("SQL")));
        EXPECT_EQ(o.radky.RecordCount(), pred);
        EXPECT_EQ(o.prepocty, 0);
        EXPECT_EQ(sloupec(), QString::fromLatin1(p.pole));
        // Drops the line with the refused cell, so the next case begins without it.
        o.radky.Cancel();
    }
}

TEST_F(RadkyTest, BarcodeOfSeveralItemsOpensThePickerInstead)
{
    // Gives B2 the barcode that A1 already has, so the code no longer names a single item.
    testsupport::proved(data(), QStringLiteral("update S010 set CARKOD = '8594001234567' where CISLO = 'B2'"));
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    naSloupec(QStringLiteral("CARKOD"));
    napisAEnter(QStringLiteral("8594001234567"));
    EXPECT_EQ(frame->DatPol->RecordCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), frame->DBGridA3);
    // As long as nothing is picked the line stays empty, and the code does not count as unknown,
    // so it will not be stored with an item.
    EXPECT_TRUE(pole("CISLO").isEmpty());
    EXPECT_TRUE(frame->carKod.isEmpty());
    EXPECT_FALSE(frame->zapCarKod);
    // the user moves to the other item's row and takes it with Enter
    const int prvni = frame->DBGridA3->currentIndex().row();
    ASSERT_EQ(prvni, 0);
    QTest::keyClick(frame->DBGridA3, Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(frame->DBGridA3->currentIndex().row(), 1);
    // The number is read from the picker before Enter, so the test does not depend on the order in
    // which the two items are listed.
    const QString druhe = frame->HodnotaVyberu(QStringLiteral("CISLO")).toString();
    QTest::keyClick(frame->DBGridA3, Qt::Key_Return);
    zpracuj();
    o.radky.First();
    EXPECT_EQ(pole("CISLO"), druhe);
    // Without this, an empty number on both sides would satisfy the comparison above.
    EXPECT_FALSE(druhe.isEmpty());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
