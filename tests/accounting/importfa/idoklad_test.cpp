// The iDoklad invoice lists prepared as the dialog prepares them on a fresh
// installation: month-first dates, the band told by the totals, the
// currency and its rate, the numbers, the customer from the address book,
// and a value that does not read keeping its invoice out of the book.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/sluzbauda.h"
#include "books/provadecukonu.h"
#include "importtest.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace importfaidoklad {

using namespace importfa;
using namespace importtest;
using testsupport::UzivatelskyProgram;

// The list has no variable symbol and no payment form, and HadejFormat must still recognise a file
// headed by these titles. A test row may leave a title out; the field is then written empty, not
// dropped, so the later columns keep their places.
const QStringList SloupceIDokladu1{u("Číslo dokladu"), u("Popis"), u("Název/Jméno"), u("IČ"), u("DIČ/IČ DPH"), u("DUZP"),
                                   u("Vystaveno"), u("Splatnost"), u("Měna"), u("Celkem bez DPH"), u("Celkem s DPH")};

// Fixture for the path from a file to prepared invoices: rows are read into a1, Priprav turns them
// into heads in a2 and lines in a4, and the tests compare those tables as text. The firm's
// settings live in the global TH002, so they are changed and put back around each test.
class IDokladTest : public ::testing::Test {
protected:
    // A pointer, so that SetUp decides when the program starts and TearDown can end it before
    // TH002 is put back.
    std::unique_ptr<UzivatelskyProgram> program;
    // The settings as they stood before the test changed them. TH002 is global, and a change such
    // as PlatceDPH "N" would otherwise carry over into later tests.
    TH002Rec th002;
    QTemporaryDir dir;
    // One set of tables serves repeated preparations within a test: a second call of priprav
    // replaces the rows, it does not add to them.
    MemTable a1{QStringLiteral("DatA1")}, a2{QStringLiteral("DatA2")}, a4{QStringLiteral("DatA4")};

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        // Copied after the program has started and before the next line changes it, so TearDown
        // restores what the start left here and not the test's own value.
        th002 = TH002;
        TH002.PlatceDPH = "M";
        // Lays out a2 and a4 and needs the database for it, so it follows the start of the
        // program. a1 is left to the readers.
        DefinujTabulky(data(), a2, a4);
    }
    void TearDown() override
    {
        // The program ends first, while the test's settings still hold; whatever its end does to
        // TH002 is then overwritten by the saved copy.
        program.reset();
        TH002 = th002;
    }
    static db::Database& data() { return DataModule1->pFIBDBData; }

    // Takes the rows through the whole chain: file, reader, guess of the format, preparation. The
    // expected format is also the one prepared with. The checks inside are EXPECTs, because a
    // gtest ASSERT returns without a value and cannot stand in a function that returns one; the
    // caller therefore has to assert hotovo itself.
    VysledekPripravy priprav(const QStringList& sloupce, std::initializer_list<Pole> radky, int format = FormatIDokladCSV,
                             ParametryPripravy p = {})
    {
        // The name is the same at each call and Soubor truncates, so a second call in one test
        // replaces the first file. Should the writing fail, s is empty and the open below reports
        // it.
        const QString s = Soubor(dir.filePath(u("idoklad.csv")), Pohoda(sloupce), radky);
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        VolbyCteni v;
        // Soubor writes UTF-8, and titles such as "Číslo dokladu" must come through intact to be
        // recognised by name.
        v.utf8 = true;
        VysledekCteni r = NactiSoubor(f.readAll(), v, a1);
        EXPECT_TRUE(r.precteno) << r.zprava.toStdString();
        // The guess gets the table just read and nothing about the expected format, so it must
        // tell the layout from the content.
        EXPECT_EQ(HadejFormat(a1, false), format);
        ZadaniPripravy z;
        z.format = format;
        z.soubor = s;
        z.p = p;
        // Set after p is copied, so cu and the three rates replace whatever the caller put there,
        // while options such as sluzbyJCS stay.
        z.p.cu = TH002.CU;
        z.p.dph1 = Currency::fromInt(12);
        z.p.dph2 = Currency::fromInt(21);
        z.p.dph3 = Currency::fromInt(12);
        QString ucet;
        return Priprav(data(), z, a1, r.vady, a2, a4, ucet);
    }
    // Walks a2 from its first row to its last and joins the named fields with a bar, so that an
    // invoice compares as one string. An empty field shows as two bars in a row. The rows come in
    // the order of the table, which the expected lists rely on, and the cursor is left past the
    // last one.
    QStringList hlavy(std::initializer_list<const char*> pole)
    {
        QStringList h;
        for (a2.First(); !a2.Eof(); a2.Next()) {
            QStringList r;
            for (const char* f : pole) r << a2.FieldByName(QLatin1String(f)).AsString();
            h << r.join(QLatin1Char('|'));
        }
        return h;
    }
};

TEST_F(IDokladTest, TheBandComesFromTheRatioOfTheTotalsAndDatesReadMonthFirst)
{
    // The ratio picks the band: 121 / 100 is 21 % and goes to KCBD2, 115 / 100 and 112 / 100 go to
    // KCBD1, and -110 / -100 with a tax date before 2024 goes to KCBD3 with its minus kept. Equal
    // totals carry no VAT: 800 goes to KCBD11, while 0.50 lands in KCND.
    const VysledekPripravy v = priprav(
        SloupceIDokladu1,
        {{{"Číslo dokladu", "2024001"}, {"Popis", "Montáž"}, {"Název/Jméno", "Alfa s.r.o."}, {"IČ", "270824401234"},
          {"Vystaveno", "02/03/2024 00:00"}, {"DUZP", "02/01/2024"}, {"Splatnost", "17.02.2024"}, {"Měna", "Kč"},
          {"Celkem bez DPH", "100,00"}, {"Celkem s DPH", "121,00"}},
         {{"Číslo dokladu", "2024002"}, {"Popis", "Káva"}, {"Název/Jméno", "12345"}, {"Vystaveno", "2024-02-03"},
          {"DUZP", "2024-02-03"}, {"Splatnost", "02/17/2024"}, {"Celkem bez DPH", "100"}, {"Celkem s DPH", "115"}},
         {{"Číslo dokladu", "2024003"}, {"Vystaveno", "02/03/2024"}, {"DUZP", "12/28/2023"}, {"Splatnost", "02/17/2024"},
          {"Měna", "USD"}, {"Celkem bez DPH", "-100"}, {"Celkem s DPH", "-110"}},
         // since 2024 the reduced rate is one: 12 % is reduced
         {{"Číslo dokladu", "2024006"}, {"Vystaveno", "02/03/2024"}, {"DUZP", "02/03/2024"}, {"Splatnost", "02/17/2024"},
          {"Celkem bez DPH", "100"}, {"Celkem s DPH", "112"}},
         // the sum line of the list is no invoice
         {{"Celkem bez DPH", "100"}, {"Celkem s DPH", "346"}},
         {{"Číslo dokladu", "2024004"}, {"Vystaveno", "02/03/2024"}, {"DUZP", "02/03/2024"}, {"Splatnost", "02/17/2024"},
          {"Celkem bez DPH", "0,50"}, {"Celkem s DPH", "0,50"}},
         {{"Číslo dokladu", "2024005"}, {"Vystaveno", "02/03/2024"}, {"DUZP", "02/03/2024"}, {"Splatnost", "02/17/2024"},
          {"Celkem bez DPH", "800"}, {"Celkem s DPH", "800"}}});
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // The row without a number is passed over in silence. It is neither an invoice nor a fault, so
    // seven rows give six new invoices and an empty list of faults.
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    EXPECT_EQ(v.nove, 6);
    // no symbol column: the symbol stays open whatever the numbering
    EXPECT_EQ(hlavy({"FAKTURA", "VARSYM", "NAZEV", "ICO", "DATDPH", "DATVYST", "DATSPLAT", "MENA", "KURZ", "KCND", "KCBD11",
                     "KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "KCBD3", "KCDPH3", "FAKTCELK", "KCCELC", "FORMAUHR", "OBDOBI", "TEXT1"}),
              (QStringList{u("2024001||Alfa s.r.o.|2708244012|01.02.2024|03.02.2024|17.02.2024|CZK|1|0|0|0|0|100|21|0|0|121|121|F|202402|Montáž"),
                           u("2024002||||03.02.2024|03.02.2024|17.02.2024|CZK|1|0|0|100|15|0|0|0|0|115|115|F|202402|Káva"),
                           u("2024003||||28.12.2023|03.02.2024|17.02.2024|USD|1|0|0|0|0|0|0|-100|-10|-110|-110|F|202402|"),
                           u("2024006||||03.02.2024|03.02.2024|17.02.2024|CZK|1|0|0|100|12|0|0|0|0|112|112|F|202402|"),
                           u("2024004||||03.02.2024|03.02.2024|17.02.2024|CZK|1|0.5|0|0|0|0|0|0|0|0.5|0.5|F|202402|"),
                           u("2024005||||03.02.2024|03.02.2024|17.02.2024|CZK|1|0|800|0|0|0|0|0|0|800|800|F|202402|")}));
}

// The same two invoices are prepared twice, first for a firm that pays VAT, then for one that does
// not, so the differences between the two expected lists come from that switch alone.
TEST_F(IDokladTest, TheSecondLayoutWithItsSymbolAServiceWithinTheUnionAndAFirmWithoutVAT)
{
    // This layout gives the VAT as an amount beside the base and has no tax date, so DATDPH below
    // is the issue date: 12/01/2024 becomes 01.12.2024.
    const QStringList s2{u("Číslo dokladu"), u("Variabilní symbol"), u("Obchodní partner"), u("Datum vydání"),
                         u("Datum splatnosti"), u("Měna"), u("Cena celkem"), u("Hodnota daně"), u("Cena celkem s DPH")};
    ParametryPripravy p;
    // With this on, the invoice of 1000 with a tax of 0 counts as a service: it goes to KCBD12 and
    // gets VYVOZ_TYP 05.
    p.sluzbyJCS = true;
    const std::initializer_list<Pole> radky{
        {{"Číslo dokladu", "24010"}, {"Variabilní symbol", "777"}, {"Obchodní partner", "Beta"}, {"Datum vydání", "12/01/2024"},
         {"Datum splatnosti", "12/15/2024"}, {"Cena celkem", "1000"}, {"Hodnota daně", "0"}, {"Cena celkem s DPH", "1000"}},
        {{"Číslo dokladu", "24011"}, {"Variabilní symbol", "778"}, {"Obchodní partner", "Gama"}, {"Datum vydání", "12/01/2024"},
         {"Datum splatnosti", "12/15/2024"}, {"Cena celkem", "1000"}, {"Hodnota daně", "100"}, {"Cena celkem s DPH", "1100"}}};
    ASSERT_TRUE(priprav(s2, radky, FormatIDoklad2CSV, p).hotovo);
    const auto pole = {"FAKTURA", "VARSYM", "NAZEV", "DATDPH", "KCBD12", "VYVOZ_TYP", "KCBD2", "KCDPH2", "KCBD1", "KCDPH1", "TEXT1"};
    // The second invoice has 100 of VAT on 1000, which is 10 %, and goes to KCBD1; its VYVOZ_TYP
    // stays 0.
    EXPECT_EQ(hlavy(pole), (QStringList{u("24010|777|Beta|01.12.2024|1000|05|0|0|0|0|"),
                                        u("24011|778|Gama|01.12.2024|0|0|0|0|1000|100|")}));
    // a firm that is no VAT payer keeps the whole base and the file's VAT in the basic band
    p.platceDPH = false;
    // The parameter and the global setting are switched together, so the firm is no payer
    // whichever of the two is asked. TearDown restores the global one.
    TH002.PlatceDPH = "N";
    ASSERT_TRUE(priprav(s2, radky, FormatIDoklad2CSV, p).hotovo);
    // Both bases now stand in KCBD2, the second with its 100 of VAT. sluzbyJCS is still on, yet
    // KCBD12 and VYVOZ_TYP stay 0 for a firm outside VAT.
    EXPECT_EQ(hlavy(pole), (QStringList{u("24010|777|Beta|01.12.2024|0|0|1000|0|0|0|"),
                                        u("24011|778|Gama|01.12.2024|0|0|1000|100|0|0|")}));
}

// A euro invoice takes the firm's rate of its issue day; without that rate,
// or with a date that is no date, the invoice is listed and never written.
TEST_F(IDokladTest, AEuroInvoiceTakesTheDaysRateAndWhatDoesNotReadIsNotWritten)
{
    {
        // Committed in a block of its own before the list is prepared, so that other transactions
        // can see the rate and the address. The rate is entered for the issue day of the first
        // invoice alone.
        db::Transaction t(data());
        db::Query q(t, u("insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2024-02-03', 25.125)"));
        q.ExecQuery();
        // The address is found by its name whatever the case, as the list says "delta a.s.". The
        // invoice keeps the spelling of the list in NAZEV and takes NAZEV1, NAZEV2, MISTO and ICO
        // from here.
        db::Query a(t, u("insert into H031 (CISLO, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC) values "
                         "(1, 'Delta a.s.', 'Delta akciová společnost', 'Závod Brno', 'Dlouhá 1', 'Brno', '60200', 'CZ', "
                         "'27082440', 'CZ27082440')"));
        a.ExecQuery();
        t.commit();
    }
    // One row falls on the day with a rate, one on the day after it, and one has a date with month
    // 13. None fills in a tax date, so DATDPH falls back to the issue date.
    const VysledekPripravy v = priprav(
        SloupceIDokladu1,
        {{{"Číslo dokladu", "2024101"}, {"Název/Jméno", "delta a.s."}, {"Vystaveno", "02/03/2024"}, {"Splatnost", "02/17/2024"},
          {"Měna", "EUR"}, {"Celkem bez DPH", "100"}, {"Celkem s DPH", "121"}},
         {{"Číslo dokladu", "2024102"}, {"Vystaveno", "02/04/2024"}, {"Splatnost", "02/17/2024"}, {"Měna", "EUR"},
          {"Celkem bez DPH", "100"}, {"Celkem s DPH", "121"}},
         {{"Číslo dokladu", "2024103"}, {"Vystaveno", "2024-13-45"}, {"Splatnost", "02/17/2024"}, {"Celkem bez DPH", "100"},
          {"Celkem s DPH", "121"}}});
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // FAKTCELK stays at 121 in euros, and KCCELC is 121 × 25.125 = 3040.125, rounded to 3040.13.
    // Taking the first row leaves the two faulty invoices out of the comparison.
    EXPECT_EQ(hlavy({"FAKTURA", "NAZEV", "NAZEV1", "NAZEV2", "MISTO", "ICO", "DATDPH", "KURZ", "FAKTCELK", "KCCELC"}).first(),
              u("2024101|delta a.s.|Delta akciová společnost|Závod Brno|Brno|27082440|03.02.2024|25.125|121|3040.13"));
    // Asserted because the next lines index both entries. The faults stand in the order of the
    // file.
    ASSERT_EQ(v.vadne.size(), 2) << v.vadne.join('\n').toStdString();
    // The fault has to name the invoice, the currency and the day without a rate, not merely
    // report a failed conversion.
    EXPECT_TRUE(v.vadne[0].contains(u("2024102")) && v.vadne[0].contains(u("kurz EUR ke dni 4.2.2024"))) << v.vadne[0].toStdString();
    EXPECT_TRUE(v.vadne[1].contains(u("2024103")) && v.vadne[1].contains(u("„2024-13-45“"))) << v.vadne[1].toStdString();
    // The write is tried in spite of the faults and must refuse the import as a whole: invoice
    // 2024101 is sound, yet the count of H023 stays 0.
    ParametryZapisu p;
    p.format = FormatIDokladCSV;
    p.cu = TH002.CU;
    VysledekZapisu w;
    db::Transaction rok(data());
    TProvadecUkonu provadec(rok, nullptr);
    EXPECT_FALSE(provadec.Proved(UkonZapisuImportu(a2, a4, p, w), u("H023")).hotovo());
    EXPECT_EQ(testsupport::hodnota(data(), u("select count(*) from H023")), u("0"));
}

} // namespace importfaidoklad

namespace importfaidoklad {

// The web shop's list: the person stands in for an empty firm, the amounts
// rounded to hellers each on its own, the payment form by its first letter.
TEST_F(IDokladTest, TheShopsListPutsItAllInTheBasicBandRoundedToHellers)
{
    // Firm and person are separate columns here. With an empty firm the person becomes NAZEV; with
    // both filled and different the person moves to NAZEV2.
    const QStringList s{u("Číslo faktury"), u("Variabilní symbol"), u("Firma"), u("Jméno a příjmení"), u("Ulice"), u("Město"),
                        u("PSČ"), u("DUZP"), u("Datum vystavení"), u("Datum splatnosti"), u("Forma úhrady"), u("Cena bez DPH"),
                        u("Cena s DPH"), u("Zboží")};
    const VysledekPripravy v = priprav(
        s,
        {{{"Číslo faktury", "2026001"}, {"Variabilní symbol", "5001"}, {"Jméno a příjmení", "Eva Malá"}, {"PSČ", "602 00"},
          {"Datum vystavení", "10.12.2026"}, {"Datum splatnosti", "24.12.2026"}, {"Forma úhrady", "bankovní převod"},
          {"Cena bez DPH", "100.004"}, {"Cena s DPH", "121.005"}, {"Zboží", "Hrnek"}},
         {{"Číslo faktury", "2026002"}, {"Variabilní symbol", "5002"}, {"Firma", "Alfa s.r.o."}, {"Jméno a příjmení", "Jan Novák"},
          {"DUZP", "9.12.2026"}, {"Datum vystavení", "10.12.2026"}, {"Datum splatnosti", "24.12.2026"}, {"Forma úhrady", "dobírka"},
          {"Cena bez DPH", "100"}, {"Cena s DPH", "112"}},
         {{"Číslo faktury", "2026003"}, {"Variabilní symbol", "5003"}, {"Firma", "Beta"}, {"Jméno a příjmení", "Beta"},
          {"Datum vystavení", "2024-13-45"}, {"Datum splatnosti", "24.12.2026"}, {"Cena bez DPH", "10"}, {"Cena s DPH", "12,10"}}},
        FormatEshopCSV);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // The rounding shows in the first row: 100.004 becomes 100.00 and 121.005 becomes 121.01, so
    // the VAT is 21.01, whereas the raw difference of 21.001 would give 21.00. The totals keep
    // 121.005. The second row has 12 % by its amounts and still stays in KCBD2. The faulty third
    // row is cut off by mid.
    EXPECT_EQ(hlavy({"FAKTURA", "VARSYM", "PUVDOKLAD", "NAZEV", "NAZEV2", "PSC", "DATDPH", "FORMAUHR", "KCBD1", "KCBD2", "KCDPH2",
                     "FAKTCELK", "KCCELC", "TEXT1"})
                  .mid(0, 2),
              (QStringList{u("2026001|5001|2026001|Eva Malá||60200|10.12.2026|P|0|100|21.01|121.005|121.005|Hrnek"),
                           u("2026002|5002|2026002|Alfa s.r.o.|Jan Novák||09.12.2026|D|0|100|12|112|112|")}));
    ASSERT_EQ(v.vadne.size(), 1);
    EXPECT_TRUE(v.vadne[0].contains(u("2026003")) && v.vadne[0].contains(u("„2024-13-45“"))) << v.vadne[0].toStdString();
}

// A list kept in a spreadsheet: the payment text, the warehouse as the
// cost centre, the bands as the columns give them at the firm's rates.
TEST_F(IDokladTest, ASpreadsheetListKeepsItsBandsAndTellsThePaymentByItsText)
{
    // The titles zaklad_5 and zaklad_19 name bands, not the rates in force: their amounts go to
    // KCBD1 and KCBD2, shown at the 12 and 21 that priprav sets. zaklad_0 goes to KCBD11.
    const QStringList s{u("faktura"), u("nazev"), u("odb_DIC"), u("sklad"), u("duzp"), u("vystavena"), u("splatno"),
                        u("platba_text"), u("zaklad_0"), u("zaklad_5"), u("zaklad_19"), u("dph_5"), u("dph_19"), u("castka")};
    const VysledekPripravy v = priprav(
        s,
        {{{"faktura", "801"}, {"nazev", "Alfa"}, {"odb_DIC", "CZ27082440"}, {"sklad", "007"}, {"duzp", "10.12.2026"},
          {"vystavena", "10.12.2026"}, {"splatno", "24.12.2026"}, {"platba_text", "Prevodem"}, {"zaklad_5", "100"},
          {"dph_5", "12"}, {"zaklad_19", "200"}, {"dph_19", "42"}, {"castka", "354"}},
         {{"faktura", "802"}, {"nazev", "Beta"}, {"duzp", "10.12.2026"}, {"vystavena", "10.12.2026"}, {"splatno", "24.12.2026"},
          {"platba_text", "na dobirku"}, {"zaklad_0", "500"}, {"castka", "500"}},
         {{"faktura", "803"}, {"nazev", "Gama"}, {"sklad", "A"}, {"duzp", "10.12.2026"}, {"vystavena", "10.12.2026"},
          {"splatno", "24.12.2026"}, {"platba_text", "Převodem"}, {"zaklad_19", "100"}, {"dph_19", "21"}, {"castka", "121"}}},
        FormatTabulkaCSV);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    // "Prevodem" gives F and "na dobirku" gives D, while the text with the háček falls to H. STRED
    // is a number, so "007" becomes 7 and "A" or nothing becomes 0. The first total checks as 100
    // + 12 + 200 + 42 = 354.
    EXPECT_EQ(hlavy({"FAKTURA", "NAZEV", "DIC", "STRED", "FORMAUHR", "KSYM", "KCBD11", "KCBD1", "KCDPH1", "KCBD2", "KCDPH2",
                     "FAKTCELK", "KCCELC", "DPH1", "DPH2", "UCETUC"}),
              (QStringList{u("801|Alfa|CZ27082440|7|F|0008|0|100|12|200|42|354|354|12|21|311000"),
                           u("802|Beta||0|D|0008|500|0|0|0|0|500|500|12|21|311000"),
                           // a háček in the first six letters is no transfer
                           u("803|Gama||0|H|0008|0|0|0|100|21|121|121|12|21|311000")}));
}

} // namespace importfaidoklad

namespace importfaidoklad {

// MRP's data export: no header, a row a line, the head repeated on every row.
TEST_F(IDokladTest, MRPDataRowsMakeOneHeadAnInvoiceWithItsLinesAndTheBandsOverTheRate)
{
    // Builds a row of 55 fields from pairs of position and value, with positions counted from 1.
    // The values common to the rows go in first, so a row may override them.
    const auto radek = [](std::initializer_list<std::pair<int, const char*>> pole) {
        QStringList r;
        // The fields must exist before they are set by index, and the empty ones keep the later
        // positions in their places.
        for (int i = 0; i < 55; ++i) r << QString();
        const std::pair<int, const char*> spolecne[] = {{9, "10.12.2026"}, {10, "24.12.2026"}, {11, "10.12.2026"},
                                                        {12, "Odběratel s.r.o."}, {36, "602 00"}};
        for (const auto& [k, v] : spolecne) r[k - 1] = u(v);
        for (const auto& [k, v] : pole) r[k - 1] = u(v);
        return r.join(QLatin1Char(';'));
    };
    // Invoice 5 is in euros at a rate of 25, with field 24 holding its total of 121 euros. Invoice
    // 6 has 0 there and takes its total from field 6. The last row returns to number 5 after
    // invoice 6 has begun.
    const QStringList text{
        radek({{1, "5"}, {4, "2500.00"}, {5, "525.00"}, {6, "3025.00"}, {15, "25.00"}, {17, "EUR"}, {24, "121"}, {51, "Montáž"},
               {53, "2"}, {54, "50"}, {55, "21"}}),
        radek({{1, "5"}, {4, "2500.00"}, {5, "525.00"}, {6, "3025.00"}, {15, "25.00"}, {17, "EUR"}, {24, "121"}, {51, "Káva"},
               {53, "1.5"}, {54, "0.333"}, {55, "12"}}),
        radek({{1, "6"}, {4, "100"}, {5, "21"}, {6, "121"}, {24, "0"}, {51, "Servis"}, {53, "1"}, {54, "100"}, {55, "0"}}),
        radek({{1, "5"}, {4, "10"}, {6, "10"}, {51, "Znovu"}, {53, "1"}, {54, "10"}})};
    QFile f(dir.filePath(u("mrp.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // There is no line end after the last row, so the reader must also accept a row closed by the
    // end of the file.
    f.write(text.join(u("\r\n")).toUtf8());
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    VolbyCteni c;
    c.utf8 = true;
    // Without this the first row would be taken for the column titles.
    c.bezZahlavi = true;
    VysledekCteni r = NactiSoubor(f.readAll(), c, a1);
    ASSERT_TRUE(r.precteno) << r.zprava.toStdString();
    ZadaniPripravy z;
    z.format = FormatMRPData;
    z.p.dph1 = Currency::fromInt(12);
    z.p.dph2 = Currency::fromInt(21);
    QString ucet;
    const VysledekPripravy v = Priprav(data(), z, a1, r.vady, a2, a4, ucet);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // The bands are in the invoice's currency, 2500 / 25 = 100 and 525 / 25 = 21, while KCCELC
    // keeps the 3025 crowns. They come from the head fields and not from the lines, which add up
    // to 100.5. The returning row makes a third head.
    EXPECT_EQ(hlavy({"FAKTURA", "NAZEV", "ADRPSC", "MENA", "KURZ", "KCBD2", "KCDPH2", "KCCELC", "FAKTCELK", "UCETUC", "FORMAUHR"}),
              (QStringList{u("5|Odběratel s.r.o.|60200|EUR|25|100|21|3025|121|311000|F"),
                           u("6|Odběratel s.r.o.|60200|CZK|1|100|21|121|121|311000|F"),
                           u("5|Odběratel s.r.o.|60200|CZK|1|10|0|10|10|311000|F")}));
    // an invoice whose rows come apart in the file is not written twice
    ASSERT_EQ(v.vadne.size(), 1) << v.vadne.join('\n').toStdString();
    EXPECT_TRUE(v.vadne[0].contains(u("řádky faktury nejsou v souboru pohromadě"))) << v.vadne[0].toStdString();
    QStringList l;
    for (a4.First(); !a4.Eof(); a4.Next()) {
        QStringList x;
        for (const char* p : {"FAKTURA", "RADEK", "POPIS", "MJ", "TYPDPH", "SAZBADPH", "MNOZ", "PCENA", "PCENAD", "KCBD"})
            x << a4.FieldByName(QLatin1String(p)).AsString();
        l << x.join(QLatin1Char('|'));
    }
    // KCBD is quantity times price, rounded: 2 × 50 = 100, and 1.5 × 0.333 = 0.4995 gives 0.5.
    // PCENAD adds the rate: 50 × 1.21 = 60.5, and 0.333 × 1.12 gives 0.37. TYPDPH is 210 for 21 %,
    // 215 for 12 % and 009 without VAT. RADEK starts again from 1 with a new head.
    EXPECT_EQ(l, (QStringList{u("5|1|Montáž|Kč|210|21|2|50|60.5|100"), u("5|2|Káva|Kč|215|12|1.5|0.333|0.37|0.5"),
                              u("6|1|Servis|Kč|009|0|1|100|100|100"), u("5|1|Znovu|Kč|009|0|1|10|10|10")}));
}

} // namespace importfaidoklad

namespace importfaidoklad {

// POH12.DBF with ADR12.DBF beside it: the names and addresses filled in,
// a deposit outside VAT and as paid; a table cut short is refused.
TEST_F(IDokladTest, ADBaseInvoiceTableGetsItsAddressesFromTheTableBesideIt)
{
    const QList<QPair<QByteArray, int>> poh{{"Doklad", 10}, {"Firma", 6}, {"ICO", 10}, {"DatumDPH", 8}, {"DatumVyst", 8},
                                            {"DatumSpl", 8}, {"Plat", 10}, {"Zaloha", 12}, {"BezDane0", 12}, {"BezDaneS", 12},
                                            {"BezDaneZ", 12}, {"DPHS", 12}, {"DPHZ", 12}, {"Celkem", 12}, {"Text", 30},
                                            {"Vykon", 4}};
    QFile p(dir.filePath(u("POH12.DBF")));
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    // Of the four records two count: one is marked deleted and one has the number 0. A record
    // shorter than the field list is filled up with spaces.
    p.write(TabulkaDBFTestu(
        poh, {{u(" "), u("2612001"), u("F1"), u("1"), u("20261210"), u("20261210"), u("20261224"), u("b"), u("500.00"), u("0"),
               u("100"), u("1000"), u("12"), u("210"), u("1822"), u("Dodávka zboží"), u("V1")},
              {u("*"), u("2612002"), u("F1")},
              {u(" "), u("0"), u("F1")},
              {u(" "), u("2612003"), u("F9"), u("123"), u("20261211"), u("20261211"), u("20261225"), u("h"), u("0"), u("0"),
               u("0"), u("100"), u("0"), u("21"), u("121")}}));
    p.close();
    // Must be on disk before the invoice table is read, and it carries the same 12 in its name.
    // Its key "f1" has to match the invoice's "F1", so case must not matter.
    QFile a(dir.filePath(u("ADR12.DBF")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(TabulkaDBFTestu({{"CISLO", 6}, {"Firma", 40}, {"Oddeleni", 40}, {"Jmeno", 30}, {"Ulice", 30}, {"Misto", 30},
                             {"PSC", 6}, {"Stat", 20}, {"ICO10", 10}, {"DIC", 14}, {"Tlf", 15}},
                            {{u(" "), u("f1"), u("Odběratel s.r.o."), u("Obchod"), u("Jan Novák"), u("Dlouhá 12"), u("Brno"),
                              u("60200"), u("Česko"), u("27082440"), u("CZ27082440"), u("545 123 456")}}));
    a.close();
    // This reader takes a path and not bytes, since it also looks for the address table in the
    // same folder.
    VysledekCteni c = NactiSouborDBF(p.fileName(), a1);
    ASSERT_TRUE(c.precteno) << c.zprava.toStdString();
    EXPECT_EQ(a1.RecordCount(), 2);
    EXPECT_EQ(HadejFormat(a1, false), FormatDBF);
    ZadaniPripravy z;
    z.format = FormatDBF;
    z.p.ksym = u("0308");
    QString ucet;
    const VysledekPripravy v = Priprav(data(), z, a1, c.vady, a2, a4, ucet);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    // the receivables account of the book the invoices go into
    EXPECT_FALSE(ucet.isEmpty());
    // The total adds up as 500 + 100 + 12 + 1000 + 210 = 1822, with the deposit in KCND and again
    // in KCZAL. The address table overrides the invoice's ICO of 1, while the unmatched customer
    // keeps its own 123. The account in the expected text is replaced by ucet, so the test holds
    // whatever account the book has.
    EXPECT_EQ(hlavy({"FAKTURA", "NAZEV", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC", "JMENO1", "TEL1", "DRUHDOD",
                     "DATDPH", "FORMAUHR", "KSYM", "KCND", "KCZAL", "KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "FAKTCELK", "UCETUC",
                     "TEXT1"}).join('\n').toStdString(),
              (QStringList{u("2612001|Odběratel s.r.o.|Obchod|Dlouhá 12|Brno|60200|Česko|27082440|CZ27082440|Jan Novák|545 123 456|V1|"
                             "10.12.2026|P|0308|500|500|100|12|1000|210|1822|311000|Dodávka zboží"),
                           // a customer missing from the address table keeps its name empty and is still prepared
                           u("2612003|||||||123|||||11.12.2026|H|0308|0|0|0|0|100|21|121|311000|")}).join('\n').replace(u("311000"), ucet).toStdString());
    // a header that claims more records than the file holds
    QFile k(dir.filePath(u("POH13.DBF")));
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(TabulkaDBFTestu(poh, {{u(" "), u("2613001")}}, 50));
    k.close();
    // The reading must fail as a whole instead of returning the one record that is there.
    const VysledekCteni r = NactiSouborDBF(k.fileName(), a1);
    EXPECT_FALSE(r.precteno);
    EXPECT_TRUE(r.zprava.contains(u("POH13.DBF")) && r.zprava.contains(u("záhlaví uvádí 50 záznamů"))) << r.zprava.toStdString();
}

} // namespace importfaidoklad

namespace importfaidoklad {

// An XML invoice list: the values by their names whatever their order or
// gaps, the total the sum of the bands; a cut, typed or foreign file refused.
TEST_F(IDokladTest, AnXMLInvoiceListIsReadByNamesAndItsTotalIsTheSumOfItsBands)
{
    // The first invoice nests its customer in a partner element; the second does not, is named in
    // capitals and starts with priceRound. Values must therefore be found whatever the prefix,
    // depth, case or order.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<x:list xmlns:x=\"urn:faktury\"><x:invoice>"
        "<x:numberRequested>2026901</x:numberRequested><x:partner><x:name>Alfa s.r.o.</x:name><x:street>Dlouhá 12</x:street>"
        "<x:city>Brno</x:city><x:zip>602 00</x:zip></x:partner><x:symVar>777</x:symVar><x:dateTax>2026-12-09</x:dateTax>"
        "<x:date>2026-12-10</x:date><x:priceNone>10.00</x:priceNone><x:priceLow>100.00</x:priceLow>"
        "<x:priceLowVAT>15.00</x:priceLowVAT><x:priceHigh>200.00</x:priceHigh><x:priceHighVAT>42.00</x:priceHighVAT>"
        "<x:priceRound>0.00</x:priceRound></x:invoice>"
        "<x:INVOICE><x:priceRound>0.40</x:priceRound><x:name></x:name><x:numberRequested>2026902</x:numberRequested>"
        "<x:street/><x:city>Praha</x:city><x:zip/><x:symVar/><x:dateTax>2026-12-11</x:dateTax><x:date>2026-12-11</x:date>"
        "<x:priceNone>0</x:priceNone><x:priceLow>0</x:priceLow><x:priceHigh>99.60</x:priceHigh></x:INVOICE></x:list>";
    QFile f(dir.filePath(u("faktury.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    VysledekCteni c = NactiSouborXMLObecne(f.fileName(), a1);
    ASSERT_TRUE(c.precteno) << c.zprava.toStdString();
    EXPECT_EQ(HadejFormat(a1, false), FormatXMLFaktury1);
    ZadaniPripravy z;
    z.format = FormatXMLFaktury1;
    QString ucet;
    const VysledekPripravy v = Priprav(data(), z, a1, c.vady, a2, a4, ucet);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    // 10 + 100 + 15 + 200 + 42 = 367 for the first invoice, and 99.60 with the rounding of 0.40
    // gives 100 for the second. The file has no due date, so DATSPLAT is the issue date. The
    // symbol also fills CISLOOBJ, and an empty one gives VARSYM 0.
    EXPECT_EQ(hlavy({"FAKTURA", "NAZEV", "ULICE", "MISTO", "PSC", "VARSYM", "CISLOOBJ", "DATDPH", "DATVYST", "DATSPLAT", "KSYM",
                     "FORMAUHR", "KCND", "KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "KCCELC", "FAKTCELK"})
                  .join('\n')
                  .toStdString(),
              (QStringList{u("2026901|Alfa s.r.o.|Dlouhá 12|Brno|60200|777|777|09.12.2026|10.12.2026|10.12.2026|0008|P|10|100|15|200|42|367|367"),
                           // an empty leaf moves no value of a later invoice
                           u("2026902|||Praha||0||11.12.2026|11.12.2026|11.12.2026|0008|P|0|0|0|99.6|0|100|100")})
                  .join('\n')
                  .toStdString());
    // Three causes of refusal: a document cut in half, one that declares a document type with an
    // entity, and well-formed XML that holds no invoice.
    const std::pair<const char*, QByteArray> vadne[] = {
        {"cut", xml.left(xml.size() / 2)},
        {"typ", "<?xml version=\"1.0\"?><!DOCTYPE list [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><list><invoice>"
                "<name>&x;</name></invoice></list>"},
        {"prazdny", "<?xml version=\"1.0\"?><list><item/></list>"}};
    for (const auto& [jmeno, obsah] : vadne) {
        QFile s(dir.filePath(QLatin1String(jmeno) + u(".xml")));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(obsah);
        s.close();
        const VysledekCteni r = NactiSouborXMLObecne(s.fileName(), a1);
        EXPECT_FALSE(r.precteno) << jmeno;
        EXPECT_TRUE(r.zprava.contains(s.fileName())) << r.zprava.toStdString();
    }
}

} // namespace importfaidoklad
