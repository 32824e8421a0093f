// Repricing a document: the choices of "Přepočet cen" over in-memory lines,
// and the dialog worked through the frame's button as a user does.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "documents/obchod/forms03.h"
#include "documents/obchod/prepocetcen.h"
#include "support/castky.h"
#include "support/modalni.h"

using namespace obchodtest;
using testsupport::kc;

namespace {

// One line of a document, with amounts as text so that kc converts them. The defaults describe an
// ordinary 21 % line; a case names just the leading fields it needs.
struct Radek {
    const char* cislo;
    const char* mnoz;
    const char* pcena;
    // A text beginning with "##" makes the line a note that repricing leaves alone.
    const char* poznamka2 = "";
    const char* typd = "2";
    const char* typdph = "210";
    const char* sazba = "21";
    const char* mj = "ks";
};

void napln(MemTable& t, std::initializer_list<Radek> radky)
{
    for (const Radek& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(r.cislo));
        t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(r.mnoz));
        t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc(r.pcena));
        // The original price starts equal to the price, which gives the restoring choice something
        // to return to.
        t.FieldByName(QStringLiteral("PUVPCENA")).setAsCurrency(kc(r.pcena));
        t.FieldByName(QStringLiteral("POZNAMKA2")).setAsString(QString::fromUtf8(r.poznamka2));
        t.FieldByName(QStringLiteral("TYPD")).setAsString(QLatin1String(r.typd));
        t.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(r.typdph));
        t.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kc(r.sazba));
        t.FieldByName(QStringLiteral("MJ")).setAsString(QLatin1String(r.mj));
        t.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("1"));
        t.FieldByName(QStringLiteral("TYP1")).setAsString(QStringLiteral("1"));
        // CENA 40 and MPRUMCENA 50 differ from each other and from the prices used in the cases,
        // so a result shows which column it was computed from.
        t.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("40"));
        t.FieldByName(QStringLiteral("MPRUMCENA")).setAsCurrency(kc("50"));
        t.Post();
    }
}

// Every line's column as text, in order.
QStringList sloupec(MemTable& t, const char* pole)
{
    QStringList out;
    // Record numbers start at 1. Walking the table moves its cursor and leaves it on the last
    // line, so a test that needs a certain line must go there again.
    for (int i = 1; i <= t.RecordCount(); ++i) {
        t.setRecNo(i);
        const MemField f = t.FieldByName(QLatin1String(pole));
        // Amounts are cut to two decimals for comparing; a check of finer prices has to read the
        // field itself.
        out << (f.type() == MemFieldType::Currency ? f.AsCurrency().toString(2) : f.AsString());
    }
    return out;
}

// Adds quantity times price over the whole table, "##" notes included, so a note's amount is in
// the sum both before and after.
Currency soucet(MemTable& t)
{
    Currency s;
    for (int i = 1; i <= t.RecordCount(); ++i) {
        t.setRecNo(i);
        s += t.FieldByName(QStringLiteral("MNOZ")).AsCurrency() * t.FieldByName(QStringLiteral("PCENA")).AsCurrency();
    }
    return s;
}

// Works on a line table of its own, without a window or a dialog, so the repricing is tested apart
// from the frame.
struct Preceneni : RamecTest {
    MemTable radky{QStringLiteral("H024")};
    void SetUp() override
    {
        // The base prepares the installation first; the table is then defined before it is opened.
        RamecTest::SetUp();
        DefinujRadky(radky, QStringLiteral("H024"));
        radky.Open();
    }
    void preceni(int vysledek, const char* v, bool faktura = false, bool nakupni = false)
    {
        stock::NastaveniPrepoctu n;
        n.vysledek = vysledek;
        // The typed text is turned into a number according to the choice, so cases can pass texts
        // such as "1,5" or "x" just as a user would type them.
        n.v = stock::HodnotaVolby(vysledek, QLatin1String(v));
        n.sloupecCeny = QStringLiteral("PCENA");
        n.faktura = faktura;
        n.nakupni = nakupni;
        // Differs from the 210 of the ordinary lines, so a line that takes over the document's VAT
        // type can be told apart.
        n.typDPHDokladu = QStringLiteral("410");
        n.dph1 = kc("12");
        n.dph2 = kc("21");
        stock::PreceneniRadku(radky, n);
    }
};

} // namespace

// A1 rises by 9.10 and B2 by 18.20 after rounding. C3 takes what is left of the hundred, 72.70,
// and not its own share of about 63.64, which keeps the sum exact. The note N1 stays at 33.33 and
// gets no KCBD.
TEST_F(Preceneni, SpreadingAnAmountRaisesTheSumByExactlyItAndSkipsInvoicedNotes)
{
    napln(radky, {{"A1", "1", "100"}, {"B2", "1", "200"}, {"N1", "3", "33.33", "##1234"}, {"C3", "1", "700"}});
    const Currency pred = soucet(radky);
    preceni(stock::prepocet::Castka, "100", true);
    // the sum of 1 099.99 puts about 9.09 % on each line, the prices round to tenths and whole units
    EXPECT_EQ(sloupec(radky, "PCENA"), (QStringList{"109.10", "218.20", "33.33", "772.70"}));
    EXPECT_EQ(soucet(radky) - pred, kc("100"));
    EXPECT_EQ(sloupec(radky, "KCBD"), (QStringList{"109.10", "218.20", "0.00", "772.70"}));
    radky.EmptyTable();
    // Without the note the sum is 1000, so the share is exactly 10 % and no remainder is left for
    // the last line.
    napln(radky, {{"A1", "1", "100"}, {"B2", "1", "200"}, {"C3", "1", "700"}});
    preceni(stock::prepocet::Castka, "100", true);
    EXPECT_EQ(sloupec(radky, "PCENA"), (QStringList{"110.00", "220.00", "770.00"}));
}

TEST_F(Preceneni, EachChoiceReprices)
{
    struct Pripad {
        int vysledek;
        const char* v;
        bool nakupni;
        QStringList ceny, typy;
    };
    // Choice 24 with rate 25 divides for a sale (100 / 25 = 4) and multiplies for a purchase (100
    // * 25 = 2500). Choice 27 takes the VAT out: 100 / 1.21 = 82.64 becomes 82.60 and 50 / 1.12 =
    // 44.64 becomes 44.60. Choice 56 adds 10 % to MPRUMCENA (55) and 57 adds it to CENA (44). The
    // unreadable "x" leaves the prices as they are.
    const Pripad pripady[] = {
        {21, "1,5", false, {"150.00", "75.00", "20.00"}, {"210", "215", "210"}},
        {22, "10", false, {"90.00", "45.00", "20.00"}, {"210", "215", "210"}},
        {22, "x", false, {"100.00", "50.00", "20.00"}, {"210", "215", "210"}},
        {24, "25", false, {"4.00", "2.00", "20.00"}, {"210", "215", "210"}},
        {24, "25", true, {"2500.00", "1250.00", "20.00"}, {"210", "215", "210"}},
        {27, "", false, {"82.60", "44.60", "20.00"}, {"210", "215", "210"}},
        {28, "", false, {"100.00", "50.00", "20.00"}, {"215", "215", "210"}},
        {29, "", false, {"100.00", "50.00", "20.00"}, {"420", "425", "210"}},
        {31, "", false, {"100.00", "50.00", "20.00"}, {"410", "410", "210"}},
        {39, "", false, {"100.00", "50.00", "20.00"}, {"210", "210", "210"}},
        {56, "10", false, {"55.00", "55.00", "20.00"}, {"210", "215", "210"}},
        {57, "10", false, {"44.00", "44.00", "20.00"}, {"210", "215", "210"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.vysledek) + " " + p.v);
        radky.EmptyTable();
        // B2 differs in its VAT type and rate, which tells choices that map the type line by line
        // from those that set one type for both. The note N1 must keep its price and type
        // throughout.
        napln(radky, {{"A1", "2", "100"}, {"B2", "1", "50", "", "1", "215", "12"}, {"N1", "1", "20", "##77"}});
        preceni(p.vysledek, p.v, false, p.nakupni);
        EXPECT_EQ(sloupec(radky, "PCENA"), p.ceny);
        EXPECT_EQ(sloupec(radky, "TYPDPH"), p.typy);
    }
}

TEST_F(Preceneni, VatRegimeChoicesLeaveTypedPricesAlone)
{
    napln(radky, {{"A1", "1", "123.4567"}, {"B2", "2", "0.3333", "", "1", "215", "12"}});
    preceni(stock::prepocet::Paragraf92a, "");
    EXPECT_EQ(radky.RecordCount(), 2);
    radky.First();
    // Compared as Currency, because text with two decimals would show 123.46 and hide a lost third
    // or fourth decimal.
    EXPECT_EQ(radky.FieldByName(QStringLiteral("PCENA")).AsCurrency(), kc("123.4567"));
    radky.Next();
    EXPECT_EQ(radky.FieldByName(QStringLiteral("PCENA")).AsCurrency(), kc("0.3333"));
    EXPECT_EQ(sloupec(radky, "TYPDPH"), (QStringList{"420", "425"}));
}

TEST_F(Preceneni, DiscountAndRestoreOfTheOriginalPrices)
{
    napln(radky, {{"A1", "1", "100"}, {"B2", "1", "50"}});
    preceni(stock::prepocet::Sleva, "10");
    EXPECT_EQ(sloupec(radky, "PCENA"), (QStringList{"90.00", "45.00"}));
    EXPECT_EQ(sloupec(radky, "PROC"), (QStringList{"10.00", "10.00"}));
    // Restoring follows the discount on purpose: the prices come back from PUVPCENA, which the
    // discount must have left at 100 and 50.
    preceni(stock::prepocet::PuvodniCeny, "");
    EXPECT_EQ(sloupec(radky, "PCENA"), (QStringList{"100.00", "50.00"}));
}

TEST(PrepocetVolby, RegimeChoicesSetTheDocumentVatTypeAndATypedRateConverts)
{
    struct Pripad {
        int volba;
        const char* kurz;
        int vysledek;
        const char* typ;
    };
    // A typed rate of 25,10 turns choice 31 into conversion 24, yet the document still gets type
    // 410. A rate of 1 converts nothing, choice 29 stays itself even with a rate, and choice 21
    // leaves the type at 210.
    const Pripad pripady[] = {
        {31, "", 31, "410"}, {32, "1", 32, "430"}, {33, "", 33, "415"}, {34, "", 34, "440"},
        {31, "25,10", 24, "410"}, {29, "25", 29, "420"}, {39, "", 39, "000"}, {21, "25", 21, "210"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volba);
        TS003Rec s;
        s.TypDPH = QStringLiteral("210");
        EXPECT_EQ(stock::UpravDokladPodleVolby(p.volba, s, QLatin1String(p.kurz), Currency::fromInt(1)), p.vysledek);
        EXPECT_EQ(s.TypDPH.str(), QLatin1String(p.typ));
    }
    // These choices leave the lines alone. The 0 is also what a rejected QDialog returns, so a
    // cancelled dialog must not lead to repricing.
    for (int v : {35, 36, 52, 68, 93, 94, 0}) EXPECT_FALSE(stock::MeniRadky(v)) << v;
    for (int v : {21, 23, 27, 29, 31, 34, 39, 41, 51, 56, 57}) EXPECT_TRUE(stock::MeniRadky(v)) << v;
}

// The user clicks "Přepočet cen", types the amount and spreads it.
TEST_F(RamecTest, RecalculationDialogSpreadsAnAmountOverTheInvoiceLines)
{
    OknoDokladu& o = otevri(QStringLiteral("H024"));
    for (const char* c : {"100", "200", "700"})
        o.pridejRadek({{"CISLO", "A1"}, {"MNOZ", QVariant::fromValue(kc("1"))}, {"PCENA", QVariant::fromValue(kc(c))}});
    // Posting the three lines runs the after-post handler too, so the count starts again before
    // the dialog.
    o.prepocty = 0;
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormS03*>(w);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->btnSlevaCelk->isVisible());
        // The button has to wake up on typing; the step checks it before and after the amount is
        // entered.
        EXPECT_FALSE(d->btnCastka->isEnabled());
        testsupport::pis(d->EditCastka, QStringLiteral("100"));
        EXPECT_TRUE(d->btnCastka->isEnabled());
        QTest::mouseClick(d->btnCastka, Qt::LeftButton);
    });
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(20, 10));
    QTest::mouseClick(o.frame->btnB4, Qt::LeftButton);
    EXPECT_EQ(sloupec(o.radky, "PCENA"), (QStringList{"110.00", "220.00", "770.00"}));
    EXPECT_EQ(sloupec(o.radky, "KCBD"), (QStringList{"110.00", "220.00", "770.00"}));
    // Three lines are changed, but the handler must not run for each of them.
    EXPECT_EQ(o.prepocty, 1);   // the totals recomputed once
    EXPECT_TRUE(o.frame->DBGridA2->hasFocus());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(RamecTest, RecalculationOfAnEmptyDocumentIsRefusedAndCancelChangesNothing)
{
    OknoDokladu& o = otevri(QStringLiteral("S046"));
    // With no lines the button answers with the message, and no dialog has to be closed.
    QTest::mouseClick(o.frame->btnB4, Qt::LeftButton);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Musí být zadána aspoň jedna položka !")});
    o.pridejRadek({{"CISLO", "A1"}, {"MNOZ", QVariant::fromValue(kc("2"))}, {"PCENA", QVariant::fromValue(kc("80"))}});
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormS03*>(w);
        ASSERT_TRUE(d);
        // A coefficient is typed before Esc, so a cancel that still repriced would show as 160.00.
        testsupport::pis(d->EditKoef, QStringLiteral("2"));
        QTest::keyClick(d->EditKoef, Qt::Key_Escape);
    });
    QTest::mouseClick(o.frame->btnB4, Qt::LeftButton);
    EXPECT_EQ(sloupec(o.radky, "PCENA"), QStringList{"80.00"});
}

TEST_F(RamecTest, RecalculationByRateSetsTheInvoiceCurrency)
{
    OknoDokladu& o = otevri(QStringLiteral("H024"));
    o.pridejRadek({{"CISLO", "A1"}, {"MNOZ", QVariant::fromValue(kc("1"))}, {"PCENA", QVariant::fromValue(kc("250"))},
                   {"TYPDPH", "210"}});
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormS03*>(w);
        ASSERT_TRUE(d);
        testsupport::pis(d->EditKurz, QStringLiteral("25.00"));
        // The decimal point typed by the user appears as a comma in the edit.
        EXPECT_EQ(d->EditKurz->text(), QStringLiteral("25,00"));
        // setEditText has an effect only in an editable combo box, and this way the currency need
        // not be in the list.
        d->ComboBoxMena->setEditable(true);
        d->ComboBoxMena->setEditText(QStringLiteral("EUR"));
        QTest::mouseClick(d->btnDodEU, Qt::LeftButton);
    });
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(20, 10));
    QTest::mouseClick(o.frame->btnB4, Qt::LeftButton);
    // 250 / 25 = 10. The typed rate makes this a conversion, so the new VAT type 410 goes to the
    // document alone.
    EXPECT_EQ(sloupec(o.radky, "PCENA"), QStringList{"10.00"});
    EXPECT_EQ(sloupec(o.radky, "TYPDPH"), QStringList{"210"});   // the lines keep their VAT types
    EXPECT_EQ(o.s003.TypDPH.str(), QStringLiteral("410"));
    EXPECT_EQ(o.s003.Kurz, kc("25"));
    EXPECT_EQ(o.s003.Mena.str(), QStringLiteral("EUR"));
    EXPECT_EQ(o.hlava.FieldByName(QStringLiteral("MENA")).AsString(), QStringLiteral("EUR"));
    EXPECT_EQ(o.hlava.FieldByName(QStringLiteral("KURZ")).AsCurrency(), kc("25"));
}

TEST_F(RamecTest, DiscountKindFollowsTheListAndEnterInTheDiscountCloses)
{
    struct Pripad {
        int polozka;
        int vysledek;
    };
    // The dialog's result is the number of the choice: the first entry of the list gives 26, the
    // second 56 and the third 57.
    for (const Pripad p : {Pripad{0, 26}, Pripad{1, 56}, Pripad{2, 57}}) {
        TFormS03 d;
        // Shown without a modal loop, so the test can type into the dialog directly and needs no
        // script.
        d.show();
        d.ComboBox1->setCurrentIndex(p.polozka);
        testsupport::pis(d.EditSleva, QStringLiteral("5"));
        QTest::keyClick(d.EditSleva, Qt::Key_Return);
        EXPECT_EQ(d.result(), p.vysledek);
    }
    TFormS03 d;
    d.P003.Typ = QStringLiteral("NA");
    d.P003.TypDPH = QStringLiteral("000");
    d.show();
    // Prices are divided or multiplied by the rate, so zero must not enable the conversion.
    testsupport::pis(d.EditKurz, QStringLiteral("0"));
    EXPECT_FALSE(d.btnKurz->isEnabled());
    EXPECT_FALSE(d.btnZrusOsvob->isEnabled());
    // Emptied first, as the 2 would otherwise be added to the 0 already typed.
    d.EditKurz->clear();
    testsupport::pis(d.EditKurz, QStringLiteral("2"));
    EXPECT_TRUE(d.btnKurz->isEnabled());
    EXPECT_TRUE(d.btn1x->isEnabled());
    EXPECT_FALSE(d.btnCM->isEnabled());   // a purchase document sells in no currency
    QTest::keyClick(d.EditSleva, Qt::Key_Return);   // no discount typed: Enter only moves on
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Preceneni, ALineThatCannotBePostedKeepsItsPricesAndTheOthersGoOn)
{
    napln(radky, {{"A1", "1", "100"}, {"B2", "1", "50"}, {"C3", "1", "10"}});
    // the price being typed on the last line is taken first
    radky.Last();
    radky.Edit();
    radky.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("20"));
    // Refuses just B2. Its new price of 100 is dropped and it stays at 50.00, while the lines
    // before and after it are doubled and the table ends outside any edit.
    radky.BeforePost = [](MemTable& t) {
        if (t.FieldByName(QStringLiteral("CISLO")).AsString() == QLatin1String("B2")) MemTable::Abort();
    };
    preceni(stock::prepocet::Koeficient, "2");
    EXPECT_EQ(radky.state(), MemTable::State::Browse);
    EXPECT_EQ(sloupec(radky, "PCENA"), (QStringList{"200.00", "50.00", "40.00"}));
}
