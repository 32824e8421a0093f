// The item data files without their window: the three data packets written
// by one firm and read back into a firm that holds one of the items (only the
// other one added, with its own related and supplier rows), damaged packets
// and an item the item dialog would refuse (nothing written), the file for
// another program's import field by field, and the name-group CSV.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "books/sluzbaknihy.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/polozky/datapolozek.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace datapolozek_test {

// Sends items out as bytes and back in, and compares the stored rows, the exact output text and
// the error messages. For a round trip, polozky fills the tables, an export inside Cteni makes
// three packets, the tables are emptied, NactiDatPol parses the packets into a DataPolozek and
// importuj writes that in one transaction. Parsing and writing fail in different ways: the parser
// returns false with a message, the write throws TChybaKnihy. The CSV exports are checked on their
// bytes decoded from CP1250.
QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// Stores two items that differ where the exports branch: group, VAT type, discount, and a barcode
// and weight that only A-1 has.
void polozky()
{
    // The note holds a line break, quotes, angle brackets and an ampersand, which XML must escape
    // in an attribute; the dash in POPIS is not ASCII but exists in CP1250.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, RABAT, VAHA, CARKOD, POZNAMKA2)"
             " values ('A-1', 'Šroub', 'M6 – ocel', 'ks', '30', '1', '8', 10.5, 20, 24.2, 20, 0.25, '8590001', 'Řádek 1' || ascii_char(13) || ascii_char(10) || 'Řádek \"2\" <&>')"));
    // The semicolon in POPIS is the separator of the CSV file, so this item tests the quoting.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, RABAT)"
             " values ('B-2', 'Matka', 'M6; mosaz', 'kg', '01', '1', '5', 3, 4, 4, 0)"));
    // The two S012 rows point at each other's item, so rows picked by POLOZKA instead of CISLO
    // would show up as the wrong ones.
    proved(u("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A-1', 'B-2', 'A', 2)"));
    proved(u("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('B-2', 'A-1', 'P', 1)"));
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG, CENA1) values ('A-1', 7, 'K-77', 9.5)"));
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG) values ('B-2', 7, 'K-88')"));
}

// A read of the exports, as the window's own.
struct Cteni {
    db::Transaction tr{DataModule1->pFIBDBData, db::Transaction::ReadOnly};
    Cteni() { tr.start(); }
};

// The import as the window's piece of work runs it: one transaction, committed after the last item.
int importuj(const stock::DataPolozek& data)
{
    // When ZapisDatPol throws, the commit is never reached, so items handled before the failing
    // one are not kept either.
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    const int n = stock::ZapisDatPol(tr, data);
    tr.commit();
    return n;
}

TEST(DataPolozek, ThePacketsOfTwoItemsAddTheOneTheFirmLacksWithItsOwnRows)
{
    testsupport::UzivatelskyProgram p;
    polozky();
    QList<QByteArray> soubory;
    {
        // The inner block ends this read before the tables are emptied below.
        Cteni c;
        soubory = stock::ExportDatPol(c.tr, {u("B-2"), u("A-1")});
    }
    ASSERT_EQ(soubory.size(), 3);
    EXPECT_TRUE(soubory[0].startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\""));
    // Czech letters in the code page, null columns left out.
    EXPECT_TRUE(soubory[0].contains(codepage::encode(u("Šroub"), "CP1250")));
    EXPECT_TRUE(soubory[0].contains("fieldtype=\"money\""));
    EXPECT_FALSE(soubory[0].contains("URL1=\""));
    // The packets keep the order in which the numbers were passed, unlike the CSV export further
    // down, which sorts them.
    EXPECT_LT(soubory[0].indexOf("CISLO=\"B-2\""), soubory[0].indexOf("CISLO=\"A-1\""));

    // The other firm holds B-2 (in lower case) already: A-1 comes with its own rows only.
    proved(u("delete from S013"));
    proved(u("delete from S012"));
    proved(u("delete from S010"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH) values ('b-2', 'Jiná', 'ks', '01', '1')"));
    stock::DataPolozek data;
    QString chyba;
    ASSERT_TRUE(stock::NactiDatPol(soubory, data, chyba)) << chyba.toStdString();
    // One of the two items is added: "b-2" counts as the packet's "B-2" although the case differs.
    EXPECT_EQ(importuj(data), 1);
    // The casts give the amounts a fixed text with four decimals. The firm's own b-2 keeps its
    // name and is not filled from the packet.
    EXPECT_EQ(radky(u("select CISLO, NAZEV, POPIS, cast(CENA as varchar(20)), cast(RABAT as varchar(20)), cast(VAHA as varchar(20)), TYPD"
                " from S010 order by CISLO")),
              (QStringList{u("A-1|Šroub|M6 – ocel|10.5000|20.0000|0.2500|8"), u("b-2|Jiná||0.0000|0.0000|0.0000|")}));
    // The line break must come back as CR LF; written raw into an XML attribute, it would be read
    // as spaces.
    EXPECT_EQ(radky(u("select POZNAMKA2 from S010 where CISLO = 'A-1'")), QStringList{u("Řádek 1\r\nŘádek \"2\" <&>")});
    // The packets also carry the S012 row of B-2, but that item was skipped and its row with it.
    EXPECT_EQ(radky(u("select CISLO, POLOZKA, TYP, cast(KOEF as varchar(20)) from S012")), QStringList{u("A-1|B-2|A|2.0000")});
    EXPECT_EQ(radky(u("select CISLO, CISDOD, KATALOG, cast(CENA1 as varchar(20)) from S013")), QStringList{u("A-1|7|K-77|9.5000")});
    // Again: nothing more.
    EXPECT_EQ(importuj(data), 0);
}

TEST(DataPolozek, DamagedPacketsAndItemsTheDialogRefusesWriteNothing)
{
    testsupport::UzivatelskyProgram p;
    polozky();
    QList<QByteArray> soubory;
    {
        Cteni c;
        soubory = stock::ExportDatPol(c.tr, {u("A-1"), u("B-2")});
    }
    proved(u("delete from S013"));
    proved(u("delete from S012"));
    proved(u("delete from S010"));
    stock::DataPolozek data;
    QString chyba;
    // Each case builds its damaged packets from a fresh copy of the good ones, so the damage does
    // not add up. The number after \r in a message is the position of the faulty packet, counted
    // from 1. Swapping the second and third packets reports 2: both are still well-formed, so the
    // reader also checks which packet stands where. A number made of a single space counts as
    // empty.
    struct Pripad {
        const char* co;
        std::function<QList<QByteArray>()> soubory;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"a file cut short", [&] { auto s = soubory; s[1] = s[1].left(s[1].size() / 2); return s; },
         "Soubor importu dat položek je poškozený nebo neúplný !\r2"},
        {"the packets swapped", [&] { auto s = soubory; std::swap(s[1], s[2]); return s; },
         "Soubor importu dat položek je poškozený nebo neúplný !\r2"},
        {"not XML at all", [&] { auto s = soubory; s[0] = "CISLO;NAZEV\r\nA;B\r\n"; return s; },
         "Soubor importu dat položek je poškozený nebo neúplný !\r1"},
        {"an empty item number", [&] { auto s = soubory; s[0].replace("CISLO=\"A-1\"", "CISLO=\" \""); return s; },
         "V souboru importu dat položek je řádek bez čísla položky !"},
    };
    for (const Pripad& c : pripady) {
        EXPECT_FALSE(stock::NactiDatPol(c.soubory(), data, chyba)) << c.co;
        EXPECT_EQ(chyba, u(c.zprava)) << c.co;
        // Also when the first packet was good and the second is damaged, none of its rows may stay
        // in data.
        EXPECT_TRUE(data.polozky.radky.isEmpty()) << c.co;
    }

    // A unit the firm's list lacks, a price of letters: refused with the item named, nothing written.
    const std::pair<QByteArray, const char*> odmitnute[] = {
        {"MJ=\"kg\"", "Měrná jednotka (xx) nenalezena"},
        {"CENA=\"10.5000\"", "Hodnota CENA (abc) je poškozená."},
    };
    for (const auto& [hledane, zprava] : odmitnute) {
        auto s = soubory;
        // Both values are spoiled first, then the one not under test is put back, so each pass has
        // a single fault: B-2 with the unit xx, then A-1 with the price abc.
        s[0].replace("MJ=\"kg\"", "MJ=\"xx\"").replace("CENA=\"10.5000\"", "CENA=\"abc\"");
        if (hledane == "MJ=\"kg\"") s[0].replace("CENA=\"abc\"", "CENA=\"10.5000\"");
        else s[0].replace("MJ=\"xx\"", "MJ=\"kg\"");
        // The reader accepts both files, because units and prices are checked only at the write.
        ASSERT_TRUE(stock::NactiDatPol(s, data, chyba)) << chyba.toStdString();
        try {
            importuj(data);
            // Reached only when the import did not throw.
            ADD_FAILURE() << zprava;
        } catch (const TChybaKnihy& e) {
            EXPECT_TRUE(e.zprava.contains(u(zprava))) << e.zprava.toStdString();
        }
        // The other item of the pair is good, yet it must not be stored either: the import is all
        // or nothing.
        EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select count(*) from S012")), QStringList{u("0")});
    }
}

TEST(DataPolozek, TheFilesOfTheImportAreFoundByTheFirstOneOfTheNameOnly)
{
    // The number goes before the extension, and the "_1" of the folder name is left alone.
    EXPECT_EQ(stock::SouboryDatPolozek(u("/data/x_1/polozky.xml")),
              (QStringList{u("/data/x_1/polozky_1.xml"), u("/data/x_1/polozky_2.xml"), u("/data/x_1/polozky_3.xml")}));
    // Without an extension the number is simply put at the end.
    EXPECT_EQ(stock::SouboryDatPolozek(u("/data/polozky")).value(2), u("/data/polozky_3.xml"));
    // Here the given name is already the first file: only the first "_1" of the file name changes,
    // so pol_1_1 leads to pol_2_1 and pol_3_1.
    EXPECT_EQ(stock::SouboryImportuPolozek(u("/data/x_1/pol_1_1.xml")),
              (QStringList{u("/data/x_1/pol_1_1.xml"), u("/data/x_1/pol_2_1.xml"), u("/data/x_1/pol_3_1.xml")}));
}

TEST(DataPolozek, TheFileForAnotherProgramHas118FieldsOnEveryLine)
{
    testsupport::UzivatelskyProgram p;
    TH002.DPH1 = 12;
    TH002.DPH2 = 21;
    // The rate used for VAT type 8, that of A-1; the fraction shows that it is printed with a
    // decimal comma, as 10,5%.
    TH002.DPH3 = 10.5;
    polozky();
    int polozek = 0;
    Cteni c;
    const QByteArray bajty = stock::ExportDatPolCSV(c.tr, {u("B-2"), u("A-1")}, QDate(2024, 3, 5), polozek);
    EXPECT_EQ(polozek, 2);
    EXPECT_TRUE(bajty.endsWith("\r\n"));
    EXPECT_FALSE(bajty.contains("\n\n"));
    const QString text = codepage::decode(bajty, "CP1250");
    // Skips the empty piece after the final line end, leaving the header and two items.
    const QStringList r = text.split(u("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(r.size(), 3);
    const QStringList h = r[0].split(QLatin1Char(';'));
    EXPECT_EQ(h.size(), 118);
    // Names checked at both ends and in between would reveal a shifted column.
    EXPECT_EQ(h.value(0), u("UsrOrder"));
    EXPECT_EQ(h.value(32), u("Kód"));
    EXPECT_EQ(h.value(69), u("Marže"));
    EXPECT_EQ(h.value(117), u("Sleva 1"));
    // Two values are computed: the price with VAT, 10.5 × 1.105 = 11.6025, and the margin from the
    // discount of 20, 100 × 20 / (100 − 20) = 25. NAZEV and POPIS are joined by a space into one
    // field.
    const QString a =
        u(";NEPRAVDA;;;1;Karta;1;01;1;01/001;1;SK;8;10,5%;8;10,5%;2;Zboží;NEPRAVDA;PRAVDA;NEPRAVDA;0;;;;;0;;0;;NEPRAVDA;;"
          "A-1;8590001;Šroub M6 – ocel;;;;;;ks;;;;;1;;;0,2500;0,0000;;1;PRZEURO;0;0;0;0;0;"
          "10,5000;11,6025;;CZK;10,5000;20,0000;24,2000;;CZK;2;Fix. marže;25;20,0000;0;;;;;NEPRAVDA;NEPRAVDA;;;;;;;NEPRAVDA;NEPRAVDA;"
          ";;;;;;;;PRAVDA;0;;;;;;05.03.2024;05.03.2024;;@;@;NEPRAVDA;NEPRAVDA;NEPRAVDA;NEPRAVDA;NEPRAVDA;NEPRAVDA;;;;NEPRAVDA;0;0");
    // Item-number order, whatever the order of the marks.
    EXPECT_EQ(r[1], a);
    // A plain split counts correctly here because no value of A-1 contains a semicolon.
    EXPECT_EQ(r[1].split(QLatin1Char(';')).size(), 118);
    // A ";" inside a value is quoted, else it would make a 119th field; "1;Materiál" and "0%" for VAT type 5.
    EXPECT_TRUE(r[2].contains(u(";B-2;;\"Matka M6; mosaz\";;;;;;kg;"))) << r[2].toStdString();
    EXPECT_TRUE(r[2].contains(u(";5;0%;5;0%;1;Materiál;"))) << r[2].toStdString();
    EXPECT_TRUE(r[2].contains(u(";Fix. marže;0;0,0000;0;"))) << r[2].toStdString();

    // A discount of 100 has no margin: refused, not divided.
    proved(u("update S010 set RABAT = 100 where CISLO = 'B-2'"));
    // A new read, started after the update, so that it sees the discount of 100.
    Cteni c2;
    EXPECT_THROW(stock::ExportDatPolCSV(c2.tr, {u("B-2")}, QDate(2024, 3, 5), polozek), TChybaKnihy);
    // Unmarked items are left out.
    EXPECT_NO_THROW(stock::ExportDatPolCSV(c2.tr, {u("A-1")}, QDate(2024, 3, 5), polozek));
    // The count is that of the last export, not a running total with the earlier 2.
    EXPECT_EQ(polozek, 1);
}

TEST(DataPolozek, TheNameGroupCsvQuotesEveryFieldAndDoublesTheQuotesOfTheTexts)
{
    testsupport::UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, PCENA, PCENAD, OZNACENI, INFO1, NAZEVFOTO, POZNAMKA2, INFOA)"
             " values ('X2', 'Kolo \"R\"', 'Zadní \"L\"', 'ks', '01', '1', 100, 121, 'O\"1', 'V\"Z', 'f\"1.jpg', 'T\"P', '')"));
    // A filled INFOA replaces the name in the output, while the empty one of X2 leaves NAZEV in
    // place.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, INFOA) values ('X1', 'Kolo \"R\"', 'Přední', 'ks', '01', '1', 'Jiný název')"));
    // Its name only begins like the group's, so it must stay out: the whole name has to match.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH) values ('Y', 'Kolo', 'A', 'ks', '01', '1')"));
    int radku = 0;
    Cteni c;
    const QByteArray b = stock::ExportCSVS010(c.tr, u("Kolo \"R\""), radku);
    EXPECT_EQ(radku, 2);
    // X1 comes first although it was stored second. VYROBCE is taken from INFO1 and TECHPOPIS from
    // POZNAMKA2, and amounts have a decimal point here, not the comma of the other export.
    EXPECT_EQ(codepage::decode(b, "CP1250"),
              u("\"CISLO\";\"NAZEV\";\"POPIS\";\"MJ\";\"PCENA\";\"PCENAD\";\"OZNACENI\";\"VYROBCE\";\"NAZEVFOTO\";\"TECHPOPIS\"\r\n"
                "\"X1\";\"Jiný název\";\"Přední\";\"ks\";\"0.0000\";\"0.0000\";\"\";\"\";\"\";\"\";\r\n"
                "\"X2\";\"Kolo \"\"R\"\"\";\"Zadní \"\"L\"\"\";\"ks\";\"100.0000\";\"121.0000\";\"O\"\"1\";\"V\"Z\";\"f\"1.jpg\";\"T\"\"P\";\r\n"));
    // Quotes and the slash are dropped from the file name.
    EXPECT_EQ(stock::SouborCSVS010(u("Kolo \"R\"/x")), u("Kolo Rx"));
    // When nothing is left of the name, a fixed one is used.
    EXPECT_EQ(stock::SouborCSVS010(u("\"\"")), u("polweb"));
}

}   // namespace datapolozek_test
