// The data outputs of the stock cards without their window: the stock CSV
// byte for byte (Windows-1250, CR LF, quotes doubled, a line per alternative
// barcode, only the marked cards when asked) and the availability XML (UTF-8
// with a byte-order mark, "Vyprodáno" and 0 for a negative balance, cards
// without a shop code left out).
#include <gtest/gtest.h>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/memtable/memtable.h"
#include "stock/karty/exportykaret.h"
#include "stock/karty/tiskstavu.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace exportykaret_test {

// Test sources are UTF-8, so a literal with Czech letters has to pass through here. Comparing
// against a plain const char* would depend on how that type is converted.
QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// Four cards of three items: A, B and C in warehouse 1 and C again in warehouse 2. The expected
// counts below all follow from these rows, so a row added here changes them.
void data()
{
    // TYPD picks the rate in the SAZBADPH column: '2' gives DPH2 (21 in the CSV test), '1' gives
    // DPH1 (12) and '0' gives 0. The inch marks in the name are there for the doubling of quotes.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CARKOD, JK, OZNACENI) values ('A', 'Šroub \"M6\"', 'Ocel', 'ks', '01', '1', '2', '111', 'J-A', 'OZ')"));
    // JK holds two blanks, not null: the availability export has to treat a blank code as no code
    // and pass over this item.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, JK) values ('B', 'Matka', 'Mosaz', 'ks', '01', '1', '1', '  ')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, JK) values ('C', 'Podložka', '', 'ks', '01', '1', '0', 'J-C')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD) values (1, 'A', 'Šroub \"M6\"', 'Ocel', 'ks', 2.5, 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD) values (1, 'B', 'Matka', 'Mosaz', 'ks', 1, 3, 3.36)"));
    // A balance of -3 is written as it is in the CSV, while the XML turns it into an amount of 0.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD) values (1, 'C', 'Podložka', '', 'ks', -3, 1, 1)"));
    // This card has no prices; the CSV shows them as 0,00 instead of leaving the cells empty.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ) values (2, 'C', 'Podložka', '', 'ks', 4)"));
    // Two alternative barcodes of one item: its single card turns into two CSV lines that differ
    // only in ALTCARKOD.
    proved(u("insert into S015 (CK, CARKOD, CISLO) values ('1', '222', 'A')"));
    proved(u("insert into S015 (CK, CARKOD, CISLO) values ('2', '333', 'A')"));
}

TEST(ExportyKaret, TheStockCsvHasALinePerAlternativeBarcode)
{
    testsupport::UzivatelskyProgram p;
    // The rates are set before the export because the last CSV column is compared with them as 12
    // and 21.
    TH002.DPH1 = 12;
    TH002.DPH2 = 21;
    data();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    int radku = 0;
    const QByteArray vse = stock::ExportSkladCSV(tr, {}, false, radku);
    // The count leaves out the heading: two lines for A, one for B and two for the cards of C make
    // 5.
    EXPECT_EQ(radku, 5);
    // Texts are quoted and numbers are not. A quantity drops its trailing zeros (2,5 and 1), a
    // price keeps two places (10,00). Data lines end with a semicolon, the heading does not.
    const QString ocekavane = u(
        "\"CISLO\";\"NAZEV\";\"POPIS\";\"OZNACENI\";\"CARKOD\";\"ALTCARKOD\";\"STAV\";\"MJ\";\"PCENA\";\"PCENAD\";\"SAZBADPH\"\r\n"
        "\"A\";\"Šroub \"\"M6\"\"\";\"Ocel\";\"OZ\";\"111\";\"222\";2,5;\"ks\";10,00;12,10;21;\r\n"
        "\"A\";\"Šroub \"\"M6\"\"\";\"Ocel\";\"OZ\";\"111\";\"333\";2,5;\"ks\";10,00;12,10;21;\r\n"
        "\"B\";\"Matka\";\"Mosaz\";\"\";\"\";\"\";1;\"ks\";3,00;3,36;12;\r\n"
        "\"C\";\"Podložka\";\"\";\"\";\"\";\"\";-3;\"ks\";1,00;1,00;0;\r\n"
        "\"C\";\"Podložka\";\"\";\"\";\"\";\"\";4;\"ks\";0,00;0,00;0;\r\n");
    EXPECT_EQ(vse, codepage::encode(ocekavane, "CP1250"));
    // The one marked card of the item with two alternative barcodes: two lines.
    stock::ExportSkladCSV(tr, {u("1++A")}, false, radku);
    // The counter is set anew by each call, not added to: after 5 it is 2, not 7.
    EXPECT_EQ(radku, 2);
    // With the flag set the export has other columns, ends its heading with a semicolon and
    // ignores the alternative barcodes, so four cards give four lines. Only the heading and the
    // first cell are compared.
    const QByteArray bezCen = stock::ExportSkladCSV(tr, {}, true, radku);
    EXPECT_EQ(radku, 4);
    EXPECT_TRUE(bezCen.startsWith("\"CISLO\";\"NAZEV\";\"POPIS\";\"NAZEVFOTO\";\"POLOHA\";\r\n\"A\";"));
}

TEST(ExportyKaret, TheAvailabilityXmlOfOneWarehouse)
{
    testsupport::UzivatelskyProgram p;
    data();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    int polozek = 0;
    const QByteArray x = stock::ExportDostupnostXML(tr, 1, polozek);
    // A and C are counted; B is missing because of its blank code, although it has 1 piece in
    // stock.
    EXPECT_EQ(polozek, 2);
    const QString ocekavane = u("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SHOP>\r\n"
                                "  <SHOPITEM>\r\n    <CODE>\r\n      <![CDATA[J-A]]>\r\n    </CODE>\r\n"
                                "    <AVAILABILITY>\r\n      <![CDATA[Skladem]]>\r\n    </AVAILABILITY>\r\n"
                                "    <STOCK>\r\n      <AMOUNT>\r\n        <![CDATA[2,5]]>\r\n      </AMOUNT>\r\n    </STOCK>\r\n  </SHOPITEM>\r\n"
                                "  <SHOPITEM>\r\n    <CODE>\r\n      <![CDATA[J-C]]>\r\n    </CODE>\r\n"
                                "    <AVAILABILITY>\r\n      <![CDATA[Vyprodáno]]>\r\n    </AVAILABILITY>\r\n"
                                "    <STOCK>\r\n      <AMOUNT>\r\n        <![CDATA[0]]>\r\n      </AMOUNT>\r\n    </STOCK>\r\n  </SHOPITEM>\r\n"
                                "</SHOP>\r\n");
    EXPECT_EQ(x, QByteArray("\xEF\xBB\xBF") + ocekavane.toUtf8());
    stock::ExportDostupnostXML(tr, 2, polozek);
    // Warehouse 2 holds only the card of C, so its positive balance there is exported apart from
    // the -3 in warehouse 1.
    EXPECT_EQ(polozek, 1);
    stock::ExportDostupnostXML(tr, 9, polozek);
    // A warehouse with no cards is not an error; the count drops from the previous 1 to 0.
    EXPECT_EQ(polozek, 0);
}

TEST(ExportyKaret, TheTurnoverRowsCarryTheirCostsAndTheGroupsAccount)
{
    // The group has to match as a whole: 12 has an account but 13 has none, so there is no
    // rounding to the nearest ten. An empty or non-numeric group gives an empty account.
    const std::pair<const char*, const char*> ucty[] = {{"10", "112000"}, {"12", "112000"}, {"20", "123000"}, {"21", "122100"},
                                                        {"25", "122500"}, {"30", "132000"}, {"13", ""},       {"", ""},
                                                        {"x", ""}};
    for (const auto& [sk, ucet] : ucty) EXPECT_EQ(stock::UcetSkupinyZasob(u(sk)), u(ucet)) << sk;

    MemTable stav(u("DatA11"));
    const MemFieldSpec pole[] = {{"SKLAD", MemFieldType::SmallInt, 0}, {"CISLO", MemFieldType::String, 15},
                                 {"SK", MemFieldType::String, 2},      {"MNOZ", MemFieldType::Currency, 0},
                                 {"KMNOZ", MemFieldType::Currency, 0}, {"PNMNOZ", MemFieldType::Currency, 0},
                                 {"PNZUST", MemFieldType::Currency, 0}, {"KZUST", MemFieldType::Currency, 0}};
    // The fields have to be defined before the table is opened, and the rows can be appended only
    // after that.
    stav.addFields(pole);
    stav.Open();
    const auto radek = [&](const char* cislo, const char* sk, int mnoz, int kmnoz, int pnmnoz) {
        stav.Append();
        stav.FieldByName(u("SKLAD")).setAsInteger(1);
        stav.FieldByName(u("CISLO")).setAsString(u(cislo));
        stav.FieldByName(u("SK")).setAsString(u(sk));
        // All amounts start at zero so that none stays null. PNZUST and KZUST are not set again,
        // which means that only the three quantities passed in decide whether a row is made.
        for (const char* f : {"MNOZ", "KMNOZ", "PNMNOZ", "PNZUST", "KZUST"}) stav.FieldByName(u(f)).setAsCurrency(Currency());
        stav.FieldByName(u("MNOZ")).setAsCurrency(Currency::fromInt(mnoz));
        stav.FieldByName(u("KMNOZ")).setAsCurrency(Currency::fromInt(kmnoz));
        stav.FieldByName(u("PNMNOZ")).setAsCurrency(Currency::fromInt(pnmnoz));
        stav.Post();
    };
    radek("A", "30", 2, 100, 5);
    radek("B", "10", 0, 0, 0);   // nothing at all: no row
    radek("C", "99", 0, 0, 1);   // acquisition costs alone count
    // The target gets no fields here and is not opened; NaplnObratZasob has to give it its
    // structure as well as its rows.
    MemTable cil(u("DatP11"));
    stock::NaplnObratZasob(stav, cil);
    ASSERT_EQ(cil.RecordCount(), 2);
    cil.First();
    EXPECT_EQ(cil.FieldByName(u("CISLO")).AsString(), u("A"));
    EXPECT_EQ(cil.FieldByName(u("UCET")).AsString(), u("132000"));
    // The turnover contains the acquisition costs: KMNOZ 100 plus PNMNOZ 5 gives 105.
    EXPECT_EQ(cil.FieldByName(u("KMNOZ")).AsCurrency(), Currency::fromInt(105));
    cil.Next();
    EXPECT_EQ(cil.FieldByName(u("CISLO")).AsString(), u("C"));
    // Group 99 has no account, yet the row is kept with an empty UCET and not dropped.
    EXPECT_EQ(cil.FieldByName(u("UCET")).AsString(), u(""));
}

}   // namespace exportykaret_test
