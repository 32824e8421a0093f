// Finer points of entering lines by item: the number already on a described
// line, customs-code and designation look-ups, items marked not to be used,
// overwriting a stored line, the partner's prices, the description marker,
// a new line after the last column, taking a picker row, the columns shown,
// and the checks and recomputations when a column is left.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "documents/obchod/radekpolozky.h"
#include "documents/obchod/sluzbyskladu.h"
#include "support/prostredi.h"

using namespace obchodtest;

namespace {

// Expected amounts are written as literals with a decimal point and must be ones Currency::parse
// accepts, since the result is dereferenced unchecked. Most tests below prepare the items in the
// database, open the lines of a document, type a number or a value and leave the cell with Enter,
// then check the line, the cursor and the messages. Several also change program-wide settings and
// put them back at the end.
Currency kcZ(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class ZadaniRadkuTest : public RadkyRamceTest {
protected:
    // Stands in for the fixture's function of the same name and selects item kind 1 in the picker.
    // Tests about another kind set it again after this call; set earlier, it would be overwritten
    // here.
    OknoDokladu& otevriRadky(const QString& tab)
    {
        OknoDokladu& o = RadkyRamceTest::otevriRadky(tab);
        frame->NastavDruhVyberu(1);
        return o;
    }
    // Types an item number and confirms it. The Enter is what starts the look-up and the filling
    // of the line.
    void radekSCislem(const char* cislo)
    {
        naSloupec(QStringLiteral("CISLO"));
        napisAEnter(QLatin1String(cislo));
    }
};

} // namespace

TEST_F(ZadaniRadkuTest, SameNumberOnADescribedLineIsNotRefilledUnlessShiftIsHeld)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    radekSCislem("A1");
    // A name of the user's own, which a second filling would overwrite; it shows whether the item
    // was read again.
    o.radky.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Vlastní"));
    naSloupec(QStringLiteral("CISLO"));
    // The number is unchanged, so a plain Enter keeps the user's texts; with Shift below the item
    // is filled in afresh.
    enter();
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Vlastní"));
    naSloupec(QStringLiteral("CISLO"));
    enter(Qt::ShiftModifier);
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Šroub"));
}

TEST_F(ZadaniRadkuTest, PlusSearchesCustomsCodeAndSlashTheDesignation)
{
    testsupport::proved(data(), QStringLiteral("update S010 set JK = '7318', OZNACENI = 'DIN 934' where CISLO = 'B2'"));
    struct Pripad {
        const char* napsano;
        // The item expected in the line; an empty string means that nothing is found. "+C3"
        // matches no customs code set up here, yet it still finds the item with that number.
        const char* cislo;
    } const pripady[] = {{"+7318", "B2"}, {"/DIN 934", "B2"}, {"+C3", "C3"}, {"+'x--", ""}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        // Reopened for each case, so that every one starts on a line without an item.
        OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
        (void)o;
        radekSCislem(p.napsano);
        // When nothing is found, the typed text stays as the number without its leading plus. The
        // quote and the dashes in it must be taken as plain text by the search.
        EXPECT_EQ(pole("CISLO"), QLatin1String(p.cislo[0] ? p.cislo : "'x--"));
        if (p.cislo[0]) {
            EXPECT_EQ(pole("NAZEV").isEmpty(), false);
        }
        for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(QStringLiteral("SQL"))) << z.toStdString();
    }
}

TEST_F(ZadaniRadkuTest, ItemMarkedNotToBeUsedAsksAndARefusalLeavesNoNumber)
{
    testsupport::proved(data(), QStringLiteral("update S010 set POZNAMKA1 = 'nepoužívat' where CISLO = 'C3'"));
    otevriRadky(QStringLiteral("H024"));
    // The answer is prepared before the Enter, because the question is asked and answered while
    // the key is being processed.
    program->odpovedi().answer(ui::No);
    radekSCislem("C3");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rOpravdu chcete použít tuto položku ?")});
    // The typed number must go as well, otherwise the line would name an item the user has just
    // refused.
    EXPECT_EQ(pole("CISLO"), QString());
    EXPECT_EQ(pole("NAZEV"), QString());
    program->odpovedi().answer(ui::Yes);
    // After the refusal the same number can be typed again, and with the other answer it fills the
    // line.
    radekSCislem("C3");
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Zařízení"));
}

TEST_F(ZadaniRadkuTest, StoredLineIsOverwrittenOnlyWhenTheUserAgrees)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    // The line already holds an item, which is what makes the picker ask before writing over it.
    o.pridejRadek({{QStringLiteral("CISLO"), QStringLiteral("B2")}, {QStringLiteral("NAZEV"), QStringLiteral("Matice")}});
    frame->NaplnPol();   // picker closed: nothing happens
    frame->EditCislo->setText(QStringLiteral("C3"));
    // hledej tells OpenPol which search box to use: 0 goes with EditCislo here, 1 with EditNazev
    // and 2 with EditPopis in the tests below. It has to be set before OpenPol runs.
    frame->hledej = 0;
    frame->OpenPol();
    // The picker must have a row, or the call below would have nothing to take and the question
    // would not be tested.
    ASSERT_GT(frame->DatPol->RecordCount(), 0);
    program->odpovedi().answer(ui::No);
    frame->NaplnPol();
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Opravdu přepsat položku ?")});
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Matice"));
    program->odpovedi().answer(ui::Yes);
    // The picker still stands on the same row after the refusal, so the second call needs no new
    // search.
    frame->NaplnPol();
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Zařízení"));
}

TEST_F(ZadaniRadkuTest, PartnersPriceAndDiscountSetTheSellingPrice)
{
    // Only B2 gets a level 2 price. The same level on A1, which has none, is the case that blanks
    // the price to 0 instead of keeping the item's own 80.
    testsupport::proved(data(), QStringLiteral("update S010 set PCENA2 = 70 where CISLO = 'B2'"));
    struct Pripad {
        const char* popis;
        const char* cislo;
        const char* dealer;
        const char* sleva;   // the payment form's discount
        const char* pcena;
        const char* proc;
    } const pripady[] = {
        {"no partner price", "A1", "", "0", "80", "0"},
        {"a level price", "B2", "2", "0", "70", "0"},
        {"a level price of nothing blanks the price", "A1", "2", "0", "0", "0"},
        {"the payment form's discount", "A1", "", "10", "72", "10"},
    };
    // TS001 is shared by the whole program, so it is copied here and put back at the end for the
    // tests that follow.
    const TS001Rec puvodni = TS001;
    TS001.NaplnDPCena = 1;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
        // The level and the discount belong to the document's record and must be there before the
        // item is typed, as the price is worked out while the line is filled. Ten percent off 80
        // gives 72.
        o.s003.Dealer = QLatin1String(p.dealer);
        o.s003.FUhrSleva = kcZ(p.sleva);
        radekSCislem(p.cislo);
        EXPECT_EQ(castka("PCENA"), kcZ(p.pcena));
        EXPECT_EQ(castka("PROC"), kcZ(p.proc));
    }
    TS001 = puvodni;
}

TEST_F(ZadaniRadkuTest, DescriptionMarkerAsksTheUserToCompleteIt)
{
    testsupport::proved(data(), QStringLiteral("update S010 set POPIS = 'Kabel ** m' where CISLO = 'C3'"));
    otevriRadky(QStringLiteral("H024"));
    radekSCislem("C3");
    // Just the two stars are removed; the blanks on both sides stay, hence two in a row.
    EXPECT_EQ(pole("POPIS"), QStringLiteral("Kabel  m"));
    EXPECT_EQ(sloupec(), QStringLiteral("POPIS"));
    // The focus is in a line edit, so the description is open for typing and not merely selected.
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
}

TEST_F(ZadaniRadkuTest, FractionOnAPieceLineWarnsAndEnterOnTheLastColumnStartsANewLine)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    radekSCislem("A1");
    ASSERT_EQ(sloupec(), QStringLiteral("MNOZ"));
    napisAEnter(QStringLiteral("1,5"));
    // A warning, not a refusal: the quantity of 1.5 stays in the line.
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("POZOR ! Položka je evidována v kusech\ra zadané množství není celé číslo !!!")});
    EXPECT_EQ(castka("MNOZ"), kcZ("1.5"));
    // 1.5 × 80 = 120.
    EXPECT_EQ(castka("KCBD"), kcZ("120"));   // leaving the quantity recomputes the base
    // the last visible column: Enter posts the line and starts the next one
    int posledni = -1;
    // Hidden columns are passed over, because the cursor cannot end on one; the last visible
    // column depends on the document and the settings.
    for (int c = 0; c < frame->DataSourceA2->columnCount(); ++c)
        if (!frame->DBGridA2->isColumnHidden(c)) posledni = c;
    naSloupec(frame->DataSourceA2->fieldName(posledni));
    enter();
    // The new line is being inserted and is not counted until posted, so there is one record while
    // the cursor is already on the second row.
    EXPECT_EQ(o.radky.RecordCount(), 1);
    EXPECT_EQ(o.radky.state(), MemTable::State::Insert);
    EXPECT_EQ(frame->DBGridA2->currentIndex().row(), 1);
}

TEST_F(ZadaniRadkuTest, EnterInThePickerTakesItsRowIntoTheLine)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    // The star lets the text match from the given letters on, and the capitals find "Zařízení".
    frame->EditNazev->setText(QStringLiteral("*ZAŘ"));
    frame->hledej = 1;
    frame->OpenPol();
    ASSERT_EQ(frame->DatPol->RecordCount(), 1);
    // The key is meant for the picker, so its grid needs the focus first.
    frame->DBGridA3->setFocus();
    zpracuj();
    QTest::keyClick(frame->DBGridA3, Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(o.radky.RecordCount(), 1);
    o.radky.First();
    EXPECT_EQ(pole("CISLO"), QStringLiteral("C3"));
    EXPECT_EQ(castka("SAZBADPH"), kcZ("21"));
    // Taking the row also returns the user from the picker's page to the lines, with the cursor in
    // the quantity.
    EXPECT_EQ(frame->PageControlA1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), frame->DBGridA2);
    EXPECT_EQ(sloupec(), QStringLiteral("MNOZ"));
}

TEST_F(ZadaniRadkuTest, ReverseChargeItemShowsTheCodeColumn)
{
    // Type 420 is one of the reverse-charge types, for which the line needs a code.
    testsupport::proved(data(), QStringLiteral("update S010 set TYPDPH = '420' where CISLO = 'C3'"));
    otevriRadky(QStringLiteral("H024"));
    const int kodpp = frame->DataSourceA2->columnOf(QStringLiteral("KODPP"));
    // Hidden at first, so its appearance below is due to the item.
    EXPECT_TRUE(frame->DBGridA2->isColumnHidden(kodpp));
    radekSCislem("C3");
    EXPECT_TRUE(frame->ukazPDP);
    EXPECT_FALSE(frame->DBGridA2->isColumnHidden(kodpp));
    EXPECT_EQ(pole("TYPDPH"), QStringLiteral("420"));
    EXPECT_EQ(castka("SAZBADPH"), kcZ("21"));
    // The cursor goes to the code before the quantity, since the code is now the value to be
    // filled in.
    EXPECT_EQ(sloupec(), QStringLiteral("KODPP"));
}

TEST_F(ZadaniRadkuTest, GridLayoutFollowsTheSwitchesAndKeepsTheDescriptionWithinBounds)
{
    otevriRadky(QStringLiteral("H024"));
    QTableView* g = frame->DBGridA2;
    const int popis = frame->DataSourceA2->columnOf(QStringLiteral("POPIS"));
    const int mnoz = frame->DataSourceA2->columnOf(QStringLiteral("MNOZ"));
    // The layout reads the switch when it is set up, so DBGridA2Init has to run again after each
    // change.
    frame->ukazMnoz = false;
    frame->DBGridA2Init(g, QStringLiteral("H024"));
    EXPECT_TRUE(g->isColumnHidden(mnoz));
    frame->ukazMnoz = true;
    // With two columns left there is plenty of free room, and the description, set to 250, would
    // grow past the limit of 400.
    for (int c = 0; c < frame->DataSourceA2->columnCount(); ++c) g->setColumnHidden(c, c != popis && c != mnoz);
    g->setColumnWidth(popis, 250);
    frame->DBGridA2Init(g, QStringLiteral("H024"));   // a wide grid: the description grows to 400 at most
    EXPECT_EQ(g->columnWidth(popis), 400);
    // Now every column takes its share and no room is left, which pushes the description down to
    // its lower limit of 200.
    for (int c = 0; c < frame->DataSourceA2->columnCount(); ++c) g->setColumnHidden(c, false);
    frame->DBGridA2Init(g, QStringLiteral("H024"));   // too many columns: it shrinks to 200 at least
    EXPECT_EQ(g->columnWidth(popis), 200);
    EXPECT_FALSE(g->isColumnHidden(mnoz));
}

TEST_F(ZadaniRadkuTest, LeavingAColumnRecomputesTheLine)
{
    testsupport::proved(data(), QStringLiteral("update HC06 set DRUH = 'P1' where TYPDPH in ('210', '215')"));
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    // The global settings are copied before the change and restored once the price is checked.
    const TU001Rec tu = TU001;
    TU001.FVZapisCelk = 1;
    o.radky.Append();
    // The quantity must be there before the base is typed: the price is worked back from both, 100
    // / 3 = 33.33.
    o.radky.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kcZ("3"));
    naSloupec(QStringLiteral("KCBD"));
    napisAEnter(QStringLiteral("100"));
    EXPECT_EQ(castka("PCENA"), kcZ("33.33"));
    TU001 = tu;
    // a VAT type typed: its rate, and the reverse-charge code only for its own types
    o.radky.FieldByName(QStringLiteral("KODPP")).setAsInteger(5);
    naSloupec(QStringLiteral("TYPDPH"));
    napisAEnter(QStringLiteral("215"));
    EXPECT_EQ(castka("SAZBADPH"), kcZ("12"));
    EXPECT_TRUE(o.radky.FieldByName(QStringLiteral("KODPP")).isNull());
    // a firm that is no VAT payer is warned of a rate
    const TH002Rec th = TH002;
    // Makes the firm a non-payer for this one entry; the rate of 21 in the message comes from type
    // 210.
    TH002.PlatceDPH = QStringLiteral("N");
    program->odpovedi().clear();
    naSloupec(QStringLiteral("TYPDPH"));
    napisAEnter(QStringLiteral("210"));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("POZOR ! Neplátce DPH <-> sazba DPH = 21%")});
    TH002 = th;
}

TEST_F(ZadaniRadkuTest, LoanLineSplitsItsInstalment)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H022"));
    // The table is closed while columns are added to it. After it is opened again, the sources and
    // the grid are set up anew, so that the new columns can be reached.
    o.radky.Close();
    o.radky.addField(QStringLiteral("SPLATKAUVERU"), MemFieldType::Currency);
    o.radky.addField(QStringLiteral("JISTINA"), MemFieldType::Currency);
    o.radky.addField(QStringLiteral("UROKY"), MemFieldType::Currency);
    o.radky.Open();
    frame->NastavZdroje();
    frame->DBGridA2Init(frame->DBGridA2, QStringLiteral("H022"));
    o.radky.Append();
    o.radky.FieldByName(QStringLiteral("SPLATKAUVERU")).setAsCurrency(kcZ("1000"));
    naSloupec(QStringLiteral("JISTINA"));
    napisAEnter(QStringLiteral("800"));
    // The interest is the rest of the instalment: 1000 − 800 = 200.
    EXPECT_EQ(castka("UROKY"), kcZ("200"));
    naSloupec(QStringLiteral("UROKY"));
    // Typing the interest works the other way round: 1000 − 150 leaves a principal of 850.
    napisAEnter(QStringLiteral("150"));   // the last column: the line is posted, a new one started
    // The cursor is on the new line by now, so it goes back to the posted one.
    o.radky.First();
    EXPECT_EQ(castka("JISTINA"), kcZ("850"));
}

TEST(SkladyRadku, WarehouseListsEnterQueriesAsNumbersOnly)
{
    // The list is split at commas and a part counts if the whole of it is a number. So "x" and "4)
    // or (1=1" are dropped, the 4 included, and the second 2 is not repeated.
    EXPECT_EQ(obchod::TextSkladu(obchod::SkladyZeSeznamu(QStringLiteral("1, 2,x,3,4) or (1=1,2"))), QStringLiteral("1,2,3"));
    EXPECT_EQ(obchod::TextSkladu(obchod::SkladyZeSeznamu(QString())), QString());
}

TEST_F(ZadaniRadkuTest, CustomerOrderLineTakesTheDealerPriceAndItsDiscount)
{
    otevriRadky(QStringLiteral("S042"));
    radekSCislem("C3");
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Zařízení"));
    EXPECT_EQ(castka("DCENA"), kcZ("1000"));
    EXPECT_EQ(castka("MPCENA"), kcZ("1000"));
    EXPECT_EQ(castka("PCENA"), kcZ("1000"));
    // No column is chosen first: the number goes to the cell where the cursor stopped after the
    // item was filled in.
    napisAEnter(QStringLiteral("2"));
    naSloupec(QStringLiteral("PROC"));
    napisAEnter(QStringLiteral("15"));
    // 1000 less 15 % is 850, and two pieces at that price make the 1700 below.
    EXPECT_EQ(castka("PCENA"), kcZ("850"));
    EXPECT_EQ(castka("CENACELK"), kcZ("1700"));
}

TEST_F(ZadaniRadkuTest, TextItemFillsTheHeadTexts)
{
    // The item's long text is in POZNAMKA2, which is the one expected in the document's head;
    // POPIS serves only to find it.
    testsupport::proved(data(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, POZNAMKA2) values "
                                               "('T1', 'Dolní text', 'Poděkování', 'ks', '7', 'Děkujeme za nákup.')"));
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    // Replaces the kind set by otevriRadky, so that the picker offers text items.
    frame->NastavDruhVyberu(3);
    frame->EditPopis->setText(QStringLiteral("*"));
    frame->hledej = 2;
    frame->OpenPol();
    ASSERT_EQ(frame->DatPol->RecordCount(), 1);
    frame->NaplnPol1();
    o.hlava.First();
    EXPECT_EQ(o.hlava.FieldByName(QStringLiteral("TEXT2")).AsString(), QStringLiteral("Děkujeme za nákup."));
    EXPECT_TRUE(o.hlava.FieldByName(QStringLiteral("TEXT1")).AsString().isEmpty());
    // The text belongs to the head, so no line may be added for it.
    EXPECT_EQ(o.radky.RecordCount(), 0);
}

TEST_F(ZadaniRadkuTest, ReceivedInvoiceLineComputesItsBaseAndVat)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H022"));
    o.radky.Append();
    // The rate is set directly because no item or VAT type is entered, and without it the VAT
    // would be zero.
    o.radky.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kcZ("21"));
    naSloupec(QStringLiteral("MNOZ"));
    napisAEnter(QStringLiteral("4"));
    naSloupec(QStringLiteral("CENA"));
    napisAEnter(QStringLiteral("12,5"));
    EXPECT_EQ(castka("KCBD"), kcZ("50"));
    // The base is 4 × 12.5 = 50, and 21 % of it is 10.5.
    EXPECT_EQ(castka("KCDPH"), kcZ("10.5"));
}

TEST_F(ZadaniRadkuTest, CostCentreOfALineIsCheckedOnlyWhenTheFirmKeepsCentres)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("H024"));
    // The steps build on one another: the list of centres is empty at first and gets its one row
    // below, and from then on the values are checked.
    naSloupec(QStringLiteral("STRED"));
    napisAEnter(QStringLiteral("99"));
    EXPECT_EQ(pole("STRED"), QStringLiteral("99"));   // no list of centres: anything goes
    testsupport::proved(data(), QStringLiteral("insert into HC51 (STRED, NAZEV) values ('10', 'Dílna')"));
    (void)o;
    naSloupec(QStringLiteral("STRED"));
    napisAEnter(QStringLiteral("10"));   // a centre of the list stays
    EXPECT_EQ(pole("STRED"), QStringLiteral("10"));
    naSloupec(QStringLiteral("STRED"));
    // The messages are answered without a choice from the list, so the unknown value must not
    // remain in the cell.
    napisAEnter(QStringLiteral("77"));   // unknown: the list opens and, left without a choice, the value does not stay
    EXPECT_NE(pole("STRED"), QStringLiteral("77"));
    for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(QStringLiteral("SQL"))) << z.toStdString();
}

TEST_F(ZadaniRadkuTest, BarcodeReaderOnACzechKeyboardIsReadAsDigits)
{
    otevriRadky(QStringLiteral("H024"));
    naSloupec(QStringLiteral("CARKOD"));
    // The first key opens the cell's editor, which then has the focus and receives the keys that
    // follow.
    QTest::keyClick(frame->DBGridA2, '8');   // opens the cell
    zpracuj();
    for (const QString& z : {QStringLiteral("ě"), QStringLiteral("š"), QStringLiteral("č")}) {
        // Asked anew for each key, in case the focus has moved.
        QWidget* w = QApplication::focusWidget();
        // On the Czech layout the unshifted digit row gives ě, š and č for 2, 3 and 4. The key is
        // sent as unknown, so the letter in the event's text is all there is to read the digit
        // from.
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, z, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, z, Qt::NoModifier);
    }
    zpracuj();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("8234"));
}

TEST_F(ZadaniRadkuTest, SupplierOrderLineTakesTheSuppliersCatalogue)
{
    testsupport::proved(data(), QStringLiteral("update S010 set JK = '7318' where CISLO = 'B2'"));
    // The catalogue row belongs to supplier 2, the number set as CisDod2 below; with another
    // supplier it would not apply to this order.
    testsupport::proved(data(), QStringLiteral("insert into S013 (CISLO, CISDOD, KATALOG, TYPOZN, CENA1, CENA2) "
                                               "values ('B2', 2, 'K-8', 'MAT-8', 1.9, 0.08)"));
    OknoDokladu& o = otevriRadky(QStringLiteral("S044"));
    o.s003.CisDod2 = 2;
    radekSCislem("B2");
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Matice"));
    EXPECT_EQ(pole("JK"), QStringLiteral("7318"));
    EXPECT_EQ(pole("POZNAMKA3"), QStringLiteral("MAT-8"));
    // CENA comes from the catalogue's CENA1, while the selling price stays the item's own.
    EXPECT_EQ(castka("CENA"), kcZ("1.9"));
    EXPECT_EQ(castka("PCENA"), kcZ("3"));   // no partner prices on the supplier side
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

TEST_F(ZadaniRadkuTest, BarcodeOfAnItemAnotherWorkstationHoldsIsReported)
{
    otevriRadky(QStringLiteral("H024"));
    // This second transaction stays open after its update and so holds the item's row, just as
    // another workstation would.
    db::Transaction jina(data());
    db::Query q(jina, QStringLiteral("update S010 set NAZEV = 'Zámek' where CISLO = 'C3'"));
    q.ExecQuery();
    frame->carKod1 = QStringLiteral("4006381333931");
    frame->ZapisCarKod(QStringLiteral("C3"));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Čárový kód se nepodařilo zapsat !")});
    EXPECT_FALSE(frame->errText.isEmpty());
    // Releases the row, so that the second attempt below can succeed.
    jina.rollback();
    // The failed write also leaves a record with the item and the barcode, so the code is not lost
    // with the message.
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H005 where ZMENA = 'TFrameSF0.ZapisCarKod' "
                                                        "and TABULKA = 'C3' and KLICE = '4006381333931'")),
              1);
    // The code is put in again before the second attempt, which is expected to store it.
    frame->carKod1 = QStringLiteral("4006381333931");
    frame->ZapisCarKod(QStringLiteral("C3"));
    db::Transaction t(data(), db::Transaction::ReadOnly);
    db::Query c(t, QStringLiteral("select CARKOD from S010 where CISLO = 'C3'"));
    c.ExecQuery();
    EXPECT_EQ(c.field(0).AsString(), QStringLiteral("4006381333931"));
}

TEST_F(ZadaniRadkuTest, StockCardOfTheTypedNumberFillsTheLineWithItsWarehouse)
{
    otevriRadky(QStringLiteral("S042"));
    // Goes back to stock cards, as otevriRadky has just selected kind 1.
    frame->NastavDruhVyberu(0);
    radekSCislem("A1");
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Šroub"));
    // The warehouse comes from the stock card; the test types nothing but the number.
    EXPECT_EQ(pole("SKLAD"), QStringLiteral("1"));
    EXPECT_EQ(frame->DruhVyberu(), 0);
    for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(QStringLiteral("SQL"))) << z.toStdString();
}

TEST_F(ZadaniRadkuTest, InvoicingItemIsTakenFromItsKindAndThePickerReturnsToStockCards)
{
    // DRUH 9 makes this an invoicing item, which has no stock card. The picker stands on stock
    // cards when the number is typed, so the item must be found through its own kind.
    testsupport::proved(data(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, TYPD, TYPDPH, PCENA, PCENAD) "
                                               "values ('DOPR', 'Doprava', 'Dopravné', 'ks', '9', '2', '210', 150, 181.5)"));
    otevriRadky(QStringLiteral("H024"));
    frame->NastavDruhVyberu(0);
    radekSCislem("DOPR");
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Doprava"));
    EXPECT_EQ(castka("PCENA"), kcZ("150"));
    // The change of kind is meant for this one look-up; the next number typed is searched among
    // stock cards again.
    EXPECT_EQ(frame->DruhVyberu(), 0);
    EXPECT_EQ(sloupec(), QStringLiteral("MNOZ"));
}

TEST_F(ZadaniRadkuTest, WarehouseOfTheItemsGroupGoesIntoTheLine)
{
    struct Pripad {
        const char* popis;
        const char* sklady;
        int vnitro;
        const char* sklad;   // the line's warehouse after the item
    } const pripady[] = {
        {"one warehouse of the group", "3", 0, "3"},
        {"internal orders drop warehouses 5 and 15", "5,15", 9, ""},
        {"several warehouses: a pick, left without a choice", "1,2", 0, ""},
        {"a damaged list: only whole numbers count", "4;drop,x,6", 0, "6"},
    };
    // Copied once before the loop, since the cases change the setting one after another.
    const TS001Rec puvodni = TS001;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The row of the group is updated if it is there and inserted if not, so every case can
        // set its own list. The list is passed as a parameter, which keeps its odd characters out
        // of the statement's text.
        testsupport::proved(data(), QStringLiteral("update or insert into SC01 (SK, NAZEV, SKLADY) values ('30', 'Spojovací', :P1) matching (SK)"),
                            QVariantList{QString::fromLatin1(p.sklady)});
        // Set before the lines are opened. With the value 9 both 5 and 15 are dropped and no
        // warehouse is left for the line.
        TS001.ObjPVnitro = int16_t(p.vnitro);
        otevriRadky(QStringLiteral("S042"));
        radekSCislem("A1");
        EXPECT_EQ(pole("NAZEV"), QStringLiteral("Šroub"));
        // In "4;drop,x,6" the part "4;drop" is no whole number, so 6 is the single warehouse left
        // and goes into the line.
        EXPECT_EQ(pole("SKLAD"), QLatin1String(p.sklad));
        for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(QStringLiteral("SQL"))) << z.toStdString();
    }
    TS001 = puvodni;
}

TEST_F(ZadaniRadkuTest, CashDocumentLineGoesToItsBaseAfterTheItem)
{
    otevriRadky(QStringLiteral("H026"));
    radekSCislem("B2");
    EXPECT_EQ(pole("NAZEV"), QStringLiteral("Matice"));
    // Cash documents continue at the base amount, not at the quantity as the invoices above do.
    EXPECT_EQ(sloupec(), QStringLiteral("KCBD"));
}

TEST_F(ZadaniRadkuTest, CustomersOwnPriceSetsTheReferencePrices)
{
    const TS001Rec puvodni = TS001;
    TS001.UkazCenaJedn = 1;
    OknoDokladu& o = otevriRadky(QStringLiteral("S042"));
    o.radky.Append();
    // The rate has to be in the line before the price is typed, because the price with VAT is
    // computed from it: 100 × 1.21 = 121.
    o.radky.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kcZ("21"));
    naSloupec(QStringLiteral("DCENA"));
    napisAEnter(QStringLiteral("100"));
    EXPECT_EQ(castka("MPCENA"), kcZ("100"));
    EXPECT_EQ(castka("MPCENAD"), kcZ("121"));
    // With this setting the typed price is taken as one with VAT, so 121 goes to MPCENAD and 121 /
    // 1.21 = 100 to MPCENA.
    TS001.ObjPPCena = 1;
    naSloupec(QStringLiteral("DCENA"));
    napisAEnter(QStringLiteral("121"));
    EXPECT_EQ(castka("MPCENAD"), kcZ("121"));
    EXPECT_EQ(castka("MPCENA"), kcZ("100"));
    TS001 = puvodni;
}

TEST_F(ZadaniRadkuTest, WeightTypedWithShiftSlashBecomesTheQuantity)
{
    OknoDokladu& o = otevriRadky(QStringLiteral("S042"));
    struct Pripad {
        const char* mj;
        const char* napsano;
        // Half a kilogram a piece: "/" divides the typed weight, 10 / 0.5 = 20, and "*"
        // multiplies, 3 × 0.5 = 1.5.
        const char* mnoz;
    } const pripady[] = {{"KG", "10/", "20"}, {"ks", "3*", "1.5"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.mj);
        // A new line is started unless one is already being edited; the Cancel at the end of the
        // loop drops it again.
        if (o.radky.state() == MemTable::State::Browse) o.radky.Append();
        o.radky.FieldByName(QStringLiteral("MJ")).setAsString(QLatin1String(p.mj));
        o.radky.FieldByName(QStringLiteral("VAHA")).setAsCurrency(kcZ("0.5"));
        naSloupec(QStringLiteral("MNOZ"));
        // The flag is set by hand in place of holding the key down. It has to be cleared once
        // used, or the next "/" would be taken as a weight too.
        frame->shiftKey = true;
        napis(QLatin1String(p.napsano));
        EXPECT_EQ(castka("MNOZ"), kcZ(p.mnoz));
        EXPECT_FALSE(frame->shiftKey);
        o.radky.Cancel();
    }
}

// "/" and "*" in the quantity hand the line to the stock's package and
// other-unit dialogs, the packages typed so far with "/"; a quantity
// confirmed there goes on as one typed with Enter, a cancelled dialog leaves
// the line and the cell as they were, a line without an item opens none.
TEST_F(ZadaniRadkuTest, SlashAndStarInTheQuantityGoToTheStocksDialogs)
{
    // The services are registered for the whole program, so the ones in force are kept for
    // restoring.
    const obchod::TSluzbySkladu puvodni = obchod::SluzbySkladu();
    struct Volani {
        bool baleni;
        QString napsano, cislo;
    };
    std::vector<Volani> volani;
    bool potvrdit = true;
    obchod::TSluzbySkladu s = puvodni;
    // Takes the place of the dialogs. It refers to the variables of this test, so it must not stay
    // registered once the test has ended.
    s.zadejMnozstvi = [&](bool baleni, const QString& napsano, MemTable& r, QString& zprava) {
        // Recorded before the answer, so that cancelled calls are counted as well.
        volani.push_back({baleni, napsano, r.FieldByName(QStringLiteral("CISLO")).AsString().trimmed()});
        if (!potvrdit) {
            zprava = QStringLiteral("Zrušeno");
            return false;
        }
        // A line that is only being viewed must be switched to editing before a field is set.
        if (r.state() == MemTable::State::Browse) r.Edit();
        // Two different quantities tell in the line which of the dialogs was opened.
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kcZ(baleni ? "24" : "120"));
        return true;
    };
    obchod::RegistrujSluzbySkladu(s);
    struct Obnova {
        obchod::TSluzbySkladu s;
        // Restores the services in the destructor, because a failed ASSERT leaves the test early.
        // Declared after the variables the callback uses, the object is destroyed before them.
        ~Obnova() { obchod::RegistrujSluzbySkladu(s); }
    } obnova{puvodni};

    OknoDokladu& o = otevriRadky(QStringLiteral("S042"));
    radekSCislem("A1");
    naSloupec(QStringLiteral("MNOZ"));
    napis(QStringLiteral("2/"));
    ASSERT_EQ(volani.size(), 1u);
    EXPECT_TRUE(volani[0].baleni);
    // The packages typed are handed over without the slash itself.
    EXPECT_EQ(volani[0].napsano, QStringLiteral("2"));
    EXPECT_EQ(volani[0].cislo, QStringLiteral("A1"));
    EXPECT_EQ(castka("MNOZ"), kcZ("24"));
    // Confirming the dialog works like Enter: the cursor moves on from the quantity.
    EXPECT_NE(sloupec(), QStringLiteral("MNOZ"));

    naSloupec(QStringLiteral("MNOZ"));
    napis(QStringLiteral("*"));
    ASSERT_EQ(volani.size(), 2u);
    EXPECT_FALSE(volani[1].baleni);
    EXPECT_EQ(volani[1].napsano, QString());
    EXPECT_EQ(castka("MNOZ"), kcZ("120"));

    potvrdit = false;
    naSloupec(QStringLiteral("MNOZ"));
    napis(QStringLiteral("5/"));
    ASSERT_EQ(volani.size(), 3u);
    // The cancelled dialog leaves the 120 from the call before; the typed 5 must not get into the
    // line.
    EXPECT_EQ(castka("MNOZ"), kcZ("120"));
    EXPECT_EQ(sloupec(), QStringLiteral("MNOZ"));
    // No stock check may follow a cancelled entry, while the dialog's own message is still shown.
    EXPECT_EQ(zpravy().filter(QStringLiteral("k dispozici")), QStringList());
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Zrušeno")));

    // The line with A1 is posted first, so that the appended one is really without an item.
    if (o.radky.state() != MemTable::State::Browse) o.radky.Post();
    o.radky.Append();
    naSloupec(QStringLiteral("MNOZ"));
    napis(QStringLiteral("/"));
    // Still three calls: without an item there is nothing to open a dialog for.
    EXPECT_EQ(volani.size(), 3u);
}
