// The item import of an order: a delimited file's header as column names,
// a workbook's first 100 records in either layout, quantities and prices as
// customers write them, item numbers as typed, items matched with the item
// table and prices with VAT; a wrong number or a missing column prepares
// nothing.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/firmatest.h"
#include "stock/objednavky/importpolozek.h"
#include "platform/sesitzapis.h"
#include "support/castky.h"

namespace importpolozek_test {

using namespace stock::objednavky;
using testsupport::kc;

// Each case pairs a typed text with the amount it must give. A refusal shows as an empty optional,
// which never equals an amount, so a wrongly refused number fails the equality check as well.
TEST(ImportPolozek, NumbersAndItemNumbersAsCustomersWriteThem)
{
    struct Pripad {
        const char* text;
        const char* cislo;   // nullptr: no number
    };
    // One comma or one point serves as the decimal mark and spaces inside are dropped, so "1
    // 250,75" gives 1250.75. A second mark of either kind refuses the text, as in "1.2,3", and so
    // does a trailing unit. Empty text counts as zero, not as a wrong number.
    for (const Pripad& p : {Pripad{"2,5", "2.5"}, Pripad{"2.5", "2.5"}, Pripad{"", "0"}, Pripad{"1 250,75", "1250.75"},
                            Pripad{"-3", "-3"}, Pripad{"1,2,3", nullptr}, Pripad{"1.2,3", nullptr}, Pripad{"abc", nullptr},
                            Pripad{"5 ks", nullptr}}) {
        const std::optional<Currency> c = CisloImportu(QString::fromUtf8(p.text));
        if (!p.cislo) EXPECT_FALSE(c) << p.text;
        else EXPECT_EQ(c, kc(p.cislo)) << p.text;
    }
    // Spaces go from inside the code too, so " ab 12 " becomes AB12. Only plain Latin letters are
    // raised: the š in the next case stays small.
    EXPECT_EQ(KodImportu(QStringLiteral(" ab 12 ")), QStringLiteral("AB12"));
    EXPECT_EQ(KodImportu(QString::fromUtf8("šroub-x")), QString::fromUtf8("šROUB-X"));
}

class ImportPolozekTest : public firmatest::FirmaTest {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The stored prices differ from those in the test file, so a result shows which source was
        // used. TYPD picks the VAT rate, and only this item has an SK.
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, PCENA, PCENAD, SK) values ('AB12', 'Kolík', 'dub', 'ks', '2', 5, 6.05, '01')");
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, PCENA, PCENAD) values ('CD7', 'Kniha', '', 'ks', '1', 50, 56)");
    }
    // Every call writes the same file name, so a second call in one test replaces the first file.
    // The local QFile closes on return, which puts the content on disk before the caller reads it.
    QString csv(const char* obsah)
    {
        const QString s = dir.filePath("polozky.csv");
        QFile f(s);
        f.open(QIODevice::WriteOnly);
        f.write(QString::fromUtf8(obsah).toUtf8());
        return s;
    }
    bool priprav(const VstupPolozek& v, const VolbaSloupcu& volba, MemTable& t, QString& chyba)
    {
        return VCteniFirmy([&](db::Transaction& tr) {
            // The results tie the first rate, 12, to class 1 and the second, 21, to class 2: 10.5
            // becomes 11.76 and 100 becomes 121.
            return PripravPolozkyImportu(tr, v, volba, true, kc("12"), kc("21"), kc("10"), t, chyba);
        });
    }
};

TEST_F(ImportPolozekTest, ACsvFileGivesPreparedItemsMatchedWithTheItemTable)
{
    VstupPolozek v;
    QString chyba;
    ASSERT_TRUE(NactiVstupPolozek(csv("Číslo;Popis;Počet;MJ;Cena;Cena\n"
                                      "ab 12;kolíky;2.5;bal;100;x\n"
                                      "CD7;;3;ks;10,5;\n"
                                      "ZZ9;neznámé zboží;1;m;8;\n"
                                      "AB12;nula;0;ks;1;\n"
                                      "AB12;prázdné;;ks;1;\n"),
                                  false, v, chyba))
        << chyba.toStdString();
    EXPECT_EQ(v.sloupce, (QStringList{"Cislo", "Popis", "Pocet", "MJ", "Cena", "Cena1"}));
    // Reading keeps the rows with a zero or empty quantity; they drop out only in the preparation.
    ASSERT_EQ(v.radky.size(), 5);
    MemTable t(QStringLiteral("DatA2"));
    // The positions stand for item number, description, quantity, unit and price. The sixth column
    // is not chosen, so its "x" does not stop the import.
    ASSERT_TRUE(priprav(v, {0, 1, 2, 3, 4}, t, chyba)) << chyba.toStdString();
    // Three of the five rows remain. AB12 takes unit ks and text "dub" from the item table over
    // the file's "bal" and "kolíky". The unknown ZZ9 gets dashes as its name and 21 %: 8 becomes
    // 9.68.
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList b;
        for (const char* p : {"Cislo", "Nazev", "Popis", "MJ"}) b << t.FieldByName(p).AsString().trimmed();
        for (const char* p : {"Mnoz", "PCena", "PCenaD"}) b << QString::number(t.FieldByName(p).AsCurrency().toDouble());
        b << t.FieldByName("Sk").AsString().trimmed();
        r << b.join('|');
    }
    // the file's price; with VAT by the item's class (2: 21 %, 1: 12 %); an unknown item with the file's texts
    EXPECT_EQ(r, (QStringList{QString::fromUtf8("AB12|Kolík|dub|ks|2.5|100|121|01"),
                              QString::fromUtf8("CD7|Kniha||ks|3|10.5|11.76|"),
                              QString::fromUtf8("ZZ9|-----|neznámé zboží|m|1|8|9.68|")}));
}

TEST_F(ImportPolozekTest, AWrongNumberOrAMissingColumnPreparesNothing)
{
    VstupPolozek v;
    QString chyba;
    // The good row stands before the wrong one, so the zero count below proves that no partial
    // result is left behind.
    ASSERT_TRUE(NactiVstupPolozek(csv("Cislo;Pocet\nAB12;1\nCD7;1,2,3\n"), false, v, chyba));
    MemTable t(QStringLiteral("DatA2"));
    // -1 marks a column that is not chosen; quantity is the third position.
    EXPECT_FALSE(priprav(v, {0, -1, 1, -1, -1}, t, chyba));
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("1,2,3"))) << chyba.toStdString();
    EXPECT_EQ(t.RecordCount(), 0);
    chyba.clear();
    // Column 5 does not exist in this two-column file.
    EXPECT_FALSE(priprav(v, {0, -1, 5, -1, -1}, t, chyba));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_EQ(t.RecordCount(), 0);
    // files of another kind
    for (const char* jmeno : {"stary.xls", "obrazek.png"}) {
        QFile f(dir.filePath(jmeno));
        f.open(QIODevice::WriteOnly);
        f.write("\xD0\xCF\x11\xE0");
        // Closing flushes the bytes, so the reader opens a complete file.
        f.close();
        chyba.clear();
        EXPECT_FALSE(NactiVstupPolozek(dir.filePath(jmeno), false, v, chyba)) << jmeno;
        EXPECT_FALSE(chyba.isEmpty());
    }
    // Here the extension fits and only the content is wrong.
    QFile f(dir.filePath("poskozeny.xlsx"));
    f.open(QIODevice::WriteOnly);
    f.write("PK not a workbook");
    f.close();
    chyba.clear();
    EXPECT_FALSE(NactiVstupPolozek(dir.filePath("poskozeny.xlsx"), false, v, chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(ImportPolozekTest, AWorkbookGivesItsFirstHundredRecordsInEitherLayout)
{
    // 150 filled rows under the head row, row 10 empty.
    MemTable d(QStringLiteral("D"));
    d.addField(QStringLiteral("CISLO"), MemFieldType::String, 10);
    d.addField(QStringLiteral("POCET"), MemFieldType::String, 10);
    d.Open();
    for (int i = 1; i <= 150; ++i) {
        d.Append();
        if (i != 9) {
            d.FieldByName("CISLO").setAsString(QStringLiteral("P%1").arg(i));
            d.FieldByName("POCET").setAsString(QString::number(i));
        }
        // The blank record is posted as well, so it holds its place as sheet row 10: the head is
        // row 1 and record 9 follows eight others.
        d.Post();
    }
    const QString soubor = dir.filePath("polozky.xlsx");
    {
        sesit::ZapisSesitu s(soubor);
        s.pridejList(QStringLiteral("List1"));
        sesit::ZapisTabulku(s, d);
        QString chyba;
        ASSERT_TRUE(s.uloz(&chyba)) << chyba.toStdString();
    }
    VstupPolozek v;
    QString chyba;
    ASSERT_TRUE(NactiVstupPolozek(soubor, false, v, chyba)) << chyba.toStdString();
    // A workbook's columns are named by cell and its head row stays among the data, unlike the
    // delimited file's header.
    EXPECT_EQ(v.sloupce.size(), 20);
    EXPECT_EQ(v.sloupce.first(), "A1");
    ASSERT_EQ(v.radky.size(), 99) << "rows 1-100 less the empty one";
    EXPECT_EQ(v.radky.first().mid(0, 2), (QStringList{"CISLO", "POCET"}));
    // Sheet row 100 holds record 99, because the head takes row 1.
    EXPECT_EQ(v.radky.last().mid(0, 2), (QStringList{"P99", "99"}));
    // "Do řádků": the sheet's first column is the first record.
    ASSERT_TRUE(NactiVstupPolozek(soubor, true, v, chyba)) << chyba.toStdString();
    // The second read replaces the rows of the first. Only the two filled columns become records.
    ASSERT_EQ(v.radky.size(), 2);
    EXPECT_EQ(v.radky[0].mid(0, 3), (QStringList{"CISLO", "P1", "P2"}));
    EXPECT_EQ(v.radky[1].mid(0, 3), (QStringList{"POCET", "1", "2"}));
}

} // namespace importpolozek_test
