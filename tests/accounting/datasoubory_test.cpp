// Dataset files: CSV, XML data packet and .xlsx written and read back; files
// a careless user or a failing disk gives are refused whole.
#include <gtest/gtest.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "accounting/datasoubory.h"
#include "books/dotazyoknem.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"

namespace {

// GoogleTest builds a new fixture for each test, so the temporary folder, the collected messages
// and the three rows of polozky start afresh every time, and a test may edit the rows without
// touching the others. The folder and whatever was written into it go when the fixture is
// destroyed.
struct DataSouboryTest : ::testing::Test {
    QTemporaryDir tmp;
    ui::Responder odpovedi;
    TDotazyOknem okno;   // its notices are the message boxes odpovedi answers
    MemTable polozky{QStringLiteral("S011T")};

    void SetUp() override
    {
        polozky.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
        polozky.addField(QStringLiteral("NAZEV"), MemFieldType::String, 50);
        polozky.addField(QStringLiteral("CENA"), MemFieldType::Currency);
        polozky.addField(QStringLiteral("DATUM"), MemFieldType::Date);
        polozky.addField(QStringLiteral("POZNAMKA"), MemFieldType::Memo);
        polozky.Open();
        // The raw value counts ten-thousandths: 12345000 is 1234.5, and the -5000 of the next row
        // is -0.5. Each row brings its own difficulty: this one a quote, the semicolon and a line
        // feed inside values, the second outer spaces, XML markup characters and no date, the
        // third an empty name and a zero amount.
        pridej(1, QStringLiteral("Šroub \"M6\"; pozink"), Currency::fromRaw(12345000), QDate(2024, 3, 5),
               QStringLiteral("řádek 1\nřádek 2"));
        pridej(2, QStringLiteral("  Matice <&> "), Currency::fromRaw(-5000), QDate(), QString());
        pridej(3, QString(), Currency{}, QDate(2024, 12, 31), QStringLiteral("x"));
    }
    void pridej(int c, const QString& n, Currency k, const QDate& d, const QString& p)
    {
        polozky.Append();
        polozky.FieldByName(QStringLiteral("CISLO")).setAsInteger(c);
        polozky.FieldByName(QStringLiteral("NAZEV")).setAsString(n);
        polozky.FieldByName(QStringLiteral("CENA")).setAsCurrency(k);
        // An invalid QDate leaves DATUM unset, so the row holds a null date; the tests expect it
        // as an empty CSV value and as an invalid variant after the XML round trip.
        if (d.isValid()) polozky.FieldByName(QStringLiteral("DATUM")).setAsDate(d);
        polozky.FieldByName(QStringLiteral("POZNAMKA")).setAsString(p);
        polozky.Post();
    }
    QString soubor(const char* n) const { return tmp.filePath(QLatin1String(n)); }
    // Returns void because ASSERT_TRUE needs that; a failed open ends only this helper and the
    // calling test runs on. The QFile closes, and so flushes, on return, before a loader opens the
    // same path.
    static void zapis(const QString& f, const QByteArray& data)
    {
        QFile s(f);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(data);
    }
    // Walks the table's own cursor and leaves it at the end, so a caller that reads single fields
    // afterwards must call First again. Null values come out as empty strings.
    static QStringList hodnoty(MemTable& t, const QString& pole)
    {
        QStringList v;
        for (t.First(); !t.Eof(); t.Next()) v << t.FieldByName(pole).AsString();
        return v;
    }
    // A table that was there before a refused load.
    static void predchozi(MemTable& t)
    {
        // The table is closed while its field list is replaced, then opened with a single field.
        // That name occurs in none of the test files, so a load that had begun to replace the
        // structure would show.
        t.Close();
        t.clearFields();
        t.addField(QStringLiteral("PUVODNI"), MemFieldType::String, 10);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("PUVODNI")).setAsString(QStringLiteral("zůstává"));
        t.Post();
    }
    static void jePredchozi(MemTable& t)
    {
        // Fatal checks guard the read that follows: without a field, fieldDef(0) would have
        // nothing to return.
        ASSERT_EQ(t.fieldCount(), 1);
        EXPECT_EQ(t.fieldDef(0).name, QStringLiteral("PUVODNI"));
        ASSERT_EQ(t.RecordCount(), 1);
    }
};

} // namespace

TEST_F(DataSouboryTest, CsvWrittenByRfc4180InCp1250)
{
    ASSERT_TRUE(UlozSouborCSV(soubor("p.csv"), polozky, okno));
    QFile f(soubor("p.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_FALSE(data.startsWith("\xEF\xBB\xBF"));
    // The bytes are decoded before comparing, so the expected text can be written with its
    // accents. Values with a quote, a semicolon, a line feed or outer spaces are quoted and inner
    // quotes doubled. Rows end in CR LF, while the line feed inside the memo stays a bare one. Row
    // 2 ends in two semicolons for its null date and empty memo; no separator follows the last
    // column.
    EXPECT_EQ(codepage::decode(data, "CP1250"),
              QStringLiteral("CISLO;NAZEV;CENA;DATUM;POZNAMKA\r\n"
                             "1;\"Šroub \"\"M6\"\"; pozink\";1234.5;05.03.2024;\"řádek 1\nřádek 2\"\r\n"
                             "2;\"  Matice <&> \";-0.5;;\r\n"
                             "3;;0;31.12.2024;x\r\n"));
}

TEST_F(DataSouboryTest, CsvReadBackKeepsEveryValue)
{
    ASSERT_TRUE(UlozSouborCSV(soubor("p.csv"), polozky, okno));
    MemTable t(QStringLiteral("IMPORT"));
    ASSERT_TRUE(NactiSouborCSV(soubor("p.csv"), t, okno));
    EXPECT_TRUE(odpovedi.texts().isEmpty());
    ASSERT_EQ(t.fieldCount(), 5);
    // A CSV file carries names but no types or sizes, so NAZEV returns with 300 characters instead
    // of its original 50.
    EXPECT_EQ(t.fieldDef(1).size, 300);
    // The outer spaces of the second name survive because the writer quoted it; unquoted values
    // are trimmed, as the tab case of the next test shows.
    EXPECT_EQ(hodnoty(t, QStringLiteral("NAZEV")),
              QStringList({QStringLiteral("Šroub \"M6\"; pozink"), QStringLiteral("  Matice <&> "), QString()}));
    EXPECT_EQ(hodnoty(t, QStringLiteral("POZNAMKA")),
              QStringList({QStringLiteral("řádek 1\nřádek 2"), QString(), QStringLiteral("x")}));
    EXPECT_EQ(hodnoty(t, QStringLiteral("CENA")), QStringList({"1234.5", "-0.5", "0"}));
}

TEST_F(DataSouboryTest, CsvOfOtherProgramsDelimitersAndHeads)
{
    // Heads become field names without accents and with underscores for spaces: "Název položky"
    // gives Nazev_polozky. A delimiter ending both head and row adds no third column, and a comma
    // inside quotes does not split "1,5". The UTF-8 literal is broken before the "d" because C++
    // would otherwise read that letter as one more digit of the hex escape.
    const struct {
        const char* co;
        // Raw bytes, not a QString, so that each case fixes its own encoding.
        QByteArray text;
        QStringList pole;
        QStringList prvni;   // values of the first row
    } pripady[] = {
        {"semicolons with the old trailing one, CP1250",
         codepage::encode(QStringLiteral("Číslo;Název položky;\r\n1;\"Šroub\";\r\n"), "CP1250"), {"Cislo", "Nazev_polozky"},
         {"1", "Šroub"}},
        {"tabs", "A\tB\n x \t y \n", {"A", "B"}, {"x", "y"}},
        {"bars", "A|B\n1|2\n", {"A", "B"}, {"1", "2"}},
        {"commas", "A,B\n\"1,5\",2\n", {"A", "B"}, {"1,5", "2"}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFK\xC3\xB3""d;N\nA;\xC5\xBElut\xC3\xA1\n", {"Kod", "N"}, {"A", "žlutá"}},
        {"fewer values than heads", "A;B;C\n1\n", {"A", "B", "C"}, {"1", "", ""}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Every case reuses the same name; opening with WriteOnly truncates the file, so nothing
        // of a longer earlier case remains behind.
        zapis(soubor("x.csv"), p.text);
        MemTable t(QStringLiteral("IMPORT"));
        ASSERT_TRUE(NactiSouborCSV(soubor("x.csv"), t, okno));
        QStringList pole;
        for (int i = 0; i < t.fieldCount(); ++i) pole << t.fieldDef(i).name;
        EXPECT_EQ(pole, p.pole);
        t.First();
        QStringList prvni;
        // Read by position up to the field count, so values missing from a short row must appear
        // as empty strings: "1" under A;B;C gives "1", "", "".
        for (int i = 0; i < t.fieldCount(); ++i) prvni << t.field(i).AsString();
        EXPECT_EQ(prvni, p.prvni);
    }
    EXPECT_TRUE(odpovedi.texts().isEmpty());
}

TEST_F(DataSouboryTest, MalformedFilesAreRefusedWhole)
{
    // The head counts as record 1, so the three values "3;4;5" are record 3, the number the
    // message must give. The good record before it must not reach the table either.
    zapis(soubor("dlouhy.csv"), "A;B\n1;2\n3;4;5\n");
    zapis(soubor("uvozovky.csv"), "A;B\n1;\"neuzavřeno\n");
    zapis(soubor("zauvozovkami.csv"), "A;B\n\"1\"x;2\n");
    zapis(soubor("prazdny.csv"), "");
    zapis(soubor("hlavicka.csv"), "A;A\n1;2\n");
    // The first row is valid and the second is not a number, so the loader meets the error only
    // after it has read a usable row.
    zapis(soubor("paket.xml"), "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS>"
                               "</METADATA><ROWDATA><ROW N=\"12\"/><ROW N=\"dvanáct\"/></ROWDATA></DATAPACKET>");
    zapis(soubor("nedopsany.xml"), "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"string\"");
    zapis(soubor("jiny.xml"), "<html><body/></html>");
    // Starts with the signature bytes of a ZIP archive but has no archive behind them, so a look
    // at the first bytes would not be enough to refuse it.
    zapis(soubor("nezip.xlsx"), "PK\x03\x04 to není sešit");
    const struct {
        const char* soubor;
        // The three loaders share this signature, which lets one loop run them all; okno is passed
        // as the TDotazyUkonu they expect.
        bool (*nacti)(const QString&, MemTable&, TDotazyUkonu&);
        const char* chyba;   // part of the message
    } pripady[] = {
        {"dlouhy.csv", NactiSouborCSV, "záznam 3 má více hodnot (3) než je sloupců (2)"},
        {"uvozovky.csv", NactiSouborCSV, "neuzavřené uvozovky"},
        {"zauvozovkami.csv", NactiSouborCSV, "text za uvozovkami na řádku 2"},
        {"prazdny.csv", NactiSouborCSV, "nemá řádek s názvy sloupců"},
        {"hlavicka.csv", NactiSouborCSV, "opakovaný název sloupce"},
        {"chybi.csv", NactiSouborCSV, "soubor neexistuje"},
        {"paket.xml", NactiSouborXML, "neodpovídá jeho typu"},
        {"nedopsany.xml", NactiSouborXML, "nelze zpracovat"},
        {"jiny.xml", NactiSouborXML, "není datový paket XML"},
        {"nezip.xlsx", NactiSouborXLS, "není sešit .xlsx"},
        {"chybi.xlsx", NactiSouborXLS, "soubor neexistuje"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        // Cleared for each case, so that exactly one message per refused file can be required. The
        // two names starting with "chybi" are never written and stand for absent files.
        odpovedi.clear();
        MemTable t(QStringLiteral("IMPORT"));
        predchozi(t);
        EXPECT_FALSE(p.nacti(soubor(p.soubor), t, okno));
        ASSERT_EQ(odpovedi.texts().size(), 1);
        EXPECT_TRUE(odpovedi.texts()[0].contains(QString::fromUtf8(p.chyba))) << odpovedi.texts()[0].toStdString();
        // The message must name the full path besides the reason.
        EXPECT_TRUE(odpovedi.texts()[0].contains(soubor(p.soubor)));
        jePredchozi(t);
    }
}

TEST_F(DataSouboryTest, XmlPacketKeepsTypesAndValues)
{
    ASSERT_TRUE(UlozSouborXML(soubor("p.xml"), polozky, okno));
    MemTable t(QStringLiteral("IMPORT"));
    ASSERT_TRUE(NactiSouborXML(soubor("p.xml"), t, okno));
    ASSERT_EQ(t.fieldCount(), 5);
    EXPECT_EQ(t.fieldDef(0).type, MemFieldType::Integer);
    EXPECT_EQ(t.fieldDef(1).type, MemFieldType::String);
    // Unlike CSV, the packet stores the field definitions, so the size stays 50 and the types need
    // no guessing.
    EXPECT_EQ(t.fieldDef(1).size, 50);
    EXPECT_EQ(t.fieldDef(2).type, MemFieldType::Currency);
    EXPECT_EQ(t.fieldDef(3).type, MemFieldType::Date);
    EXPECT_EQ(t.fieldDef(4).type, MemFieldType::Memo);
    ASSERT_EQ(t.RecordCount(), 3);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Šroub \"M6\"; pozink"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("CENA")).AsCurrency(), Currency::fromRaw(12345000));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(2024, 3, 5));
    EXPECT_EQ(t.FieldByName(QStringLiteral("POZNAMKA")).AsString(), QStringLiteral("řádek 1\nřádek 2"));
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("  Matice <&> "));
    // The date left out of row 2 must come back as null, not as some default date.
    EXPECT_FALSE(t.FieldByName(QStringLiteral("DATUM")).AsVariant().isValid());
}

TEST_F(DataSouboryTest, WorkbookHeadsAndRowsReadBack)
{
    ASSERT_TRUE(UlozSouborXLS(soubor("p.xlsx"), polozky, okno));
    // The working file beside the target must be gone once the save has succeeded.
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral(".p.xlsx.tmp"))));
    MemTable t(QStringLiteral("IMPORT"));
    ASSERT_TRUE(NactiSouborXLS(soubor("p.xlsx"), t, okno));
    EXPECT_TRUE(odpovedi.texts().isEmpty());
    // The heads carry the kinds of the fields: CISLO_Int, NAZEV_50, CENA_Float, DATUM_0, POZNAMKA_Memo.
    ASSERT_EQ(t.fieldCount(), 5);
    EXPECT_EQ(t.fieldDef(0).name, QStringLiteral("CISLO"));
    EXPECT_EQ(t.fieldDef(0).displayLabel, QStringLiteral("Číslo položky"));
    EXPECT_TRUE(t.fieldDef(0).readOnly);
    EXPECT_EQ(t.fieldDef(1).name, QStringLiteral("NAZEV"));
    EXPECT_EQ(t.fieldDef(1).size, 50);
    EXPECT_EQ(t.fieldDef(1).displayLabel, QStringLiteral("Název položky"));
    EXPECT_EQ(t.fieldDef(4).type, MemFieldType::Memo);
    EXPECT_EQ(hodnoty(t, QStringLiteral("CISLO")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(hodnoty(t, QStringLiteral("NAZEV")),
              QStringList({QStringLiteral("Šroub \"M6\"; pozink"), QStringLiteral("  Matice <&> "), QString()}));
    EXPECT_EQ(hodnoty(t, QStringLiteral("CENA")), QStringList({"1234.5", "-0.5", "0"}));
    EXPECT_EQ(hodnoty(t, QStringLiteral("DATUM")), QStringList({"05.03.2024", "", "31.12.2024"}));

    // Rows end at the first empty cell of column 1.
    polozky.First();
    polozky.Next();
    polozky.Edit();
    polozky.FieldByName(QStringLiteral("CISLO")).setAsString(QString());
    polozky.Post();
    ASSERT_TRUE(UlozSouborXLS(soubor("p.xlsx"), polozky, okno));
    ASSERT_TRUE(NactiSouborXLS(soubor("p.xlsx"), t, okno));
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(DataSouboryTest, WorkbookColumnHeads)
{
    // The head is split at its last underscore: A_B_20 gives A_B and 20. The suffix Memo in either
    // letter case gives -1; a head without a suffix, or with one that is neither Memo nor a
    // number, gets 100, and the suffix is still cut off, as KOD_x shows.
    const struct {
        const char* hlavicka;
        const char* nazev;
        int velikost;
    } pripady[] = {
        {"NAZEV_50", "NAZEV", 50}, {"POZNAMKA_MEMO", "POZNAMKA", -1}, {"poznamka_Memo", "poznamka", -1},
        {"A_B_20", "A_B", 20},     {"KOD", "KOD", 100},               {"KOD_x", "KOD", 100},
        {"CENA_Float", "CENA", 100},
    };
    for (const auto& p : pripady) {
        QString n;
        // Zero is no expected size, so a call that left v unset would fail.
        int v = 0;
        RozdelHlavickuXLS(QLatin1String(p.hlavicka), n, v);
        EXPECT_EQ(n, QLatin1String(p.nazev)) << p.hlavicka;
        EXPECT_EQ(v, p.velikost) << p.hlavicka;
    }
}

TEST_F(DataSouboryTest, SaveIntoAFolderThatIsNotThereLeavesNothing)
{
    const QString f = tmp.filePath(QStringLiteral("neni/p.csv"));
    EXPECT_FALSE(UlozSouborCSV(f, polozky, okno));
    EXPECT_FALSE(UlozSouborXLS(tmp.filePath(QStringLiteral("neni/p.xlsx")), polozky, okno));
    EXPECT_FALSE(UlozSouborXML(tmp.filePath(QStringLiteral("neni/p.xml")), polozky, okno));
    // One message for each refused save. They are not cleared here, so the refusal below brings
    // the count to four.
    EXPECT_EQ(odpovedi.texts().size(), 3);
    // A name that is a folder is not overwritten.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("slozka.csv")));
    EXPECT_FALSE(UlozSouborCSV(soubor("slozka.csv"), polozky, okno));
    EXPECT_TRUE(QFileInfo(soubor("slozka.csv")).isDir());
    EXPECT_EQ(odpovedi.texts().size(), 4);
}
