// The order data files on a fresh firm: the lines file beside the heads
// file, two orders saved and read in again as new orders (new numbers of the
// user's series, new line IDs, the order's own columns only), and files of
// another kind refused with nothing written.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "support/castky.h"
#include "stock/objednavky/souboryobjednavek.h"
#include "zapis_fixture.h"

namespace soubory_test {

using namespace stock::objednavky;

// Whatever follows the last dot of the heads file's name gives way to "_pol.dat", so "/d/a.b.dat"
// keeps its inner dot and becomes "/d/a.b_pol.dat". The new ending is ".dat" even where the old
// one was ".data", and a name without an extension simply gets "_pol.dat" added.
TEST(SouboryObjednavek, TheLinesFileLosesOnlyTheLastExtension)
{
    for (const auto& [hlavy, radky] : std::vector<std::pair<const char*, const char*>>{
             {"/d/orders.dat", "/d/orders_pol.dat"}, {"/d/a.b.dat", "/d/a.b_pol.dat"}, {"/d/obj.data", "/d/obj_pol.dat"},
             {"/d/obj", "/d/obj_pol.dat"}})
        EXPECT_EQ(SouborRadkuObjednavek(QString::fromUtf8(hlavy)), QString::fromUtf8(radky)) << hlavy;
}

// Each test starts with two heads, 7001 with two lines and 7002 with one. The counts of 2, 3 and 6
// in the tests below rest on these rows, so a row added here changes them too.
class SouboryTest : public zapis_test::ZapisObjednavkyTest {
protected:
    // A new directory for each test, deleted with its files when the fixture goes, so no test
    // finds the files of another.
    QTemporaryDir dir;
    // The rows hold values that reading in has to change: book 5, an invoice number on 7001 and 99
    // in ZALFA on every line. 7002 has neither an invoice nor a DATVYRIZ, which covers the null
    // columns.
    void SetUp() override
    {
        ZapisObjednavkyTest::SetUp();
        proved("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, CISLOOBJ, FAKTURA, DATVYRIZ, MENA)"
               " values (7001, 5, '2024-03-01', 'Gama', 'Gama s.r.o.', 'G-1', 2400012, '2024-03-09', 'CZK')");
        proved("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, CISLOOBJ, MENA)"
               " values (7002, 5, '2024-03-02', 'Delta', 'Delta a.s.', 'D-1', 'CZK')");
        // The first two arg calls fill %1 and %2; the last takes two texts at once, so the item
        // number goes into both places of %3 (CISLO and NAZEV) and the quantity into %4.
        for (const auto& [obj, r, c, m] : std::vector<std::tuple<int, int, const char*, const char*>>{
                 {7001, 1, "A1", "2"}, {7001, 2, "B2", "3"}, {7002, 1, "A1", "5"}})
            proved(QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, ZALFA)"
                                  " values (%1, %2, 1, '%3', '%3', 'ks', %4, 10, 99)")
                       .arg(obj)
                       .arg(r)
                       .arg(QLatin1String(c), QLatin1String(m)));
    }
    QString soubor() const { return dir.filePath("obj.dat"); }
    // The orders are loaded inside a read transaction, but the files are written after it from the
    // two memory tables alone. It returns void because ASSERT_TRUE needs that; a failed save ends
    // this method and not the test that called it.
    void uloz()
    {
        MemTable h(QStringLiteral("S041")), r(QStringLiteral("S042"));
        // 7002 is asked for first on purpose: the test that reads the files in expects the copy of
        // 7001 to come first, so the order of this list must not decide the order of the new
        // numbers.
        VCteniFirmy([&](db::Transaction& tr) { NactiObjednavkyKUlozeni(tr, {7002, 7001}, h, r); });
        QString chyba;
        ASSERT_TRUE(UlozSouboryObjednavek(soubor(), h, r, chyba)) << chyba.toStdString();
    }
    // Reads both files into memory tables and then runs the writing operation on them. The file
    // check is an EXPECT because an ASSERT cannot stand in a method that returns a value.
    TVysledekUkonu nacti(QList<int64_t>& cisla)
    {
        auto h = std::make_shared<MemTable>(QStringLiteral("S041"));
        auto r = std::make_shared<MemTable>(QStringLiteral("S042"));
        QString chyba;
        EXPECT_TRUE(NactiSouboryObjednavek(soubor(), *h, *r, chyba)) << chyba.toStdString();
        // The operation shares this list and puts the new order numbers into it while it runs, so
        // it is copied to the caller only after Proved has returned.
        auto c = std::make_shared<QList<int64_t>>();
        db::Transaction tr(dm.pFIBDBData);
        const TVysledekUkonu v = TProvadecUkonu(tr).Proved(UkonNacteniObjednavek(h, r, 1, c, soubor()), QStringLiteral("S041"));
        cisla = *c;
        return v;
    }
};

TEST_F(SouboryTest, TwoOrdersSavedAndReadInBecomeNewOrdersOfTheUsersBook)
{
    uloz();
    EXPECT_TRUE(QFile::exists(dir.filePath("obj_pol.dat")));
    QList<int64_t> cisla;
    ASSERT_TRUE(nacti(cisla).hotovo()) << zpravy().join('|').toStdString();
    ASSERT_EQ(cisla.size(), 2);
    // The saved orders are still in the same database, so the copies have to get numbers of their
    // own beside them.
    for (int64_t c : cisla) EXPECT_TRUE(c != 7001 && c != 7002) << c;
    // The copies move from book 5 to book 1 and lose invoice 2400012, read here as 0, but keep
    // their DATVYRIZ: 09.03.2024 for the first and nothing for the second. Sorting by EVIDCIS
    // while expecting cisla[0] first also checks that the new numbers rise in the order they were
    // given out.
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select EVIDCIS, KNIHA, CISLOOBJ, coalesce(FAKTURA, 0), DATVYRIZ from S041 where EVIDCIS in (%1, %2)"
                                   " order by EVIDCIS")
                        .arg(cisla[0])
                        .arg(cisla[1])),
              (QStringList{QStringLiteral("%1|1|G-1|0|09.03.2024").arg(cisla[0]), QStringLiteral("%1|1|D-1|0|").arg(cisla[1])}));
    // the lines follow their heads with IDs of this database, no foreign advance invoice
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, QStringLiteral("select EVIDCIS, RADEK, CISLO, MNOZOBJ, coalesce(ZALFA, 0) from S042 where EVIDCIS in (%1, %2)"
                                   " order by EVIDCIS, RADEK")
                        .arg(cisla[0])
                        .arg(cisla[1])),
              (QStringList{QStringLiteral("%1|1|A1|2|0").arg(cisla[0]), QStringLiteral("%1|2|B2|3|0").arg(cisla[0]),
                           QStringLiteral("%1|1|A1|5|0").arg(cisla[1])}));
    // Three lines from SetUp and three read in. A line ID taken over from the file would repeat
    // one already there and bring the distinct count below 6.
    EXPECT_EQ(cislo("select count(distinct ID) from S042"), 6);
}

TEST_F(SouboryTest, FilesOfAnotherKindAreRefusedWithNothingWritten)
{
    MemTable h(QStringLiteral("S041")), r(QStringLiteral("S042"));
    QString chyba;
    // no files at all
    EXPECT_FALSE(NactiSouboryObjednavek(soubor(), h, r, chyba));
    EXPECT_TRUE(chyba.contains("nebyl nalezen")) << chyba.toStdString();
    // a text, and a saved table that holds no orders
    for (const QByteArray& obsah : {QByteArray("Cislo;Pocet\nA;1\n"), QByteArray()}) {
        QFile f(soubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The empty array stands for the second case: a file in the program's own table format,
        // with a single NAZEV column. It can be read as a table, so the refusal must come from
        // what the table holds.
        if (obsah.isEmpty()) {
            MemTable jina(QStringLiteral("X"));
            jina.addField(QStringLiteral("NAZEV"), MemFieldType::String, 10);
            jina.Open();
            f.write(jina.saveData());
        } else {
            f.write(obsah);
        }
        // Closed before the copy, so that all the bytes written are on disk when the file is
        // copied by name.
        f.close();
        // The lines file gets the same content, so the refusal cannot be due to a missing second
        // file. QFile::copy does not overwrite, which is why the copy is removed at the end of
        // each round.
        QFile::copy(soubor(), dir.filePath("obj_pol.dat"));
        chyba.clear();
        EXPECT_FALSE(NactiSouboryObjednavek(soubor(), h, r, chyba));
        EXPECT_TRUE(chyba.contains("neobsahuje uložené objednávky")) << chyba.toStdString();
        QFile::remove(dir.filePath("obj_pol.dat"));
    }
    EXPECT_EQ(cislo("select count(*) from S041"), 2);
}

// The check lets the existing B2 line pass, as 7001 is below 9000, and stops its copy once that
// has a number of 9000 or more. A1 passes under any number, so the failure comes in the middle of
// an order, and the counts show that the rows written before it are gone too.
TEST_F(SouboryTest, AFailedReadLeavesNoOrderOfTheFile)
{
    uloz();
    // The second line of 7001 cannot be written in this firm.
    proved("alter table S042 add constraint S042_ZKOUSKA check (CISLO <> 'B2' or EVIDCIS < 9000)");
    auto h = std::make_shared<MemTable>(QStringLiteral("S041"));
    auto r = std::make_shared<MemTable>(QStringLiteral("S042"));
    QString chyba;
    // Reading the files still succeeds; the failure belongs to the database write that follows.
    ASSERT_TRUE(NactiSouboryObjednavek(soubor(), *h, *r, chyba));
    auto c = std::make_shared<QList<int64_t>>();
    db::Transaction tr(dm.pFIBDBData);
    EXPECT_FALSE(TProvadecUkonu(tr).Proved(UkonNacteniObjednavek(h, r, 1, c, soubor()), QStringLiteral("S041")).hotovo());
    EXPECT_EQ(cislo("select count(*) from S041"), 2);
    EXPECT_EQ(cislo("select count(*) from S042"), 3);
}

TEST_F(SouboryTest, TheCsvExportGivesARowPerLineWithItsHeadsColumns)
{
    // A quote and a semicolon in one name test both rules of the export: the text stands in
    // quotes, so its semicolon does not split the column, and each inner quote is doubled.
    proved("update S041 set NAZEV1 = 'Gama \"Velkoobchod\"; s.r.o.' where EVIDCIS = 7001");
    proved("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA) values (7001, 3, 1, 'C3', 'C3', 'ks', 1.5, 10)");
    const QString soubor = dir.filePath("obj.csv");
    int radku = 0;
    QString chyba;
    ASSERT_TRUE(VCteniFirmy([&](db::Transaction& tr) { return ExportujObjednavkyCSV(tr, {7001}, soubor, radku, chyba); }))
        << chyba.toStdString();
    // Counts the order lines without the header, hence 3 here and 4 rows in the file.
    EXPECT_EQ(radku, 3);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The part after the final line end is empty and is skipped; otherwise it would count as a
    // fifth row.
    const QStringList radky = codepage::decode(f.readAll(), QByteArrayLiteral("CP1250")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 4);
    EXPECT_TRUE(radky[0].startsWith("\"EVIDCIS\";\"KNIHA\";")) << radky[0].toStdString();
    EXPECT_TRUE(radky[0].contains("\"RADEK\"")) << radky[0].toStdString();
    for (int i = 1; i <= 3; ++i) {
        // Numbers and dates stand without quotes, the date as day.month.year, and the head's
        // columns are repeated on each line's row.
        EXPECT_TRUE(radky[i].startsWith("7001;5;01.03.2024;")) << radky[i].toStdString();
        EXPECT_TRUE(radky[i].contains(QString::fromUtf8("\"Gama \"\"Velkoobchod\"\"; s.r.o.\""))) << radky[i].toStdString();
    }
    EXPECT_TRUE(radky[3].contains(";\"C3\";")) << radky[3].toStdString();
    EXPECT_TRUE(radky[3].contains(";1,5")) << radky[3].toStdString();
}

// From order h on, the first word is the surname and the rest the first name; below h it is the
// other way round, and h itself belongs to the new way. A single word goes to jmeno whole, with
// prijmeni empty. With a real ICO the contact is split from jmeno2 instead of nazev, but an ICO of
// "0" counts as none. The split is at the first gap only, so a surname of two words stays
// together.
TEST(KontaktyObjednavek, TheNameIsSplitByTheOrdersNumber)
{
    struct Pripad {
        const char *nazev, *ico, *jmeno2;
        int64_t cislo;
        const char *jmeno, *prijmeni;
    };
    const int64_t h = PrvniObjednavkaPrijmeniPredJmenem;
    for (const Pripad& c : std::vector<Pripad>{
             {"Novák Jan", "", "", h + 1, "Jan", "Novák"},
             {"Novák Jan", "", "", h, "Jan", "Novák"},
             {"Novák Jan", "", "", h - 1, "Novák", "Jan"},
             {"  Kovář ", "", "", h + 1, "Kovář", ""},
             {"Jan  de Vries", "", "", h - 1, "Jan", "de Vries"},
             {"Alfa s.r.o.", "25596641", "Svoboda Petr", h + 1, "Petr", "Svoboda"},
             {"Alfa s.r.o.", "25596641", "Svoboda Petr", h - 1, "Svoboda", "Petr"},
             {"Alfa s.r.o.", "0", "Svoboda Petr", h + 1, "s.r.o.", "Alfa"},
             {"Alfa s.r.o.", "", "Svoboda Petr", h + 1, "s.r.o.", "Alfa"},
             {"Beta", "25596641", " Beta ", h + 1, "Beta", ""},
             {"Beta", "25596641", "", h + 1, "Beta", ""},
         }) {
        const JmenoKontaktu j = RozdelJmenoKontaktu(QString::fromUtf8(c.nazev), QString::fromUtf8(c.ico),
                                                    QString::fromUtf8(c.jmeno2), c.cislo);
        EXPECT_EQ(j.jmeno, QString::fromUtf8(c.jmeno)) << c.nazev << " " << c.cislo;
        EXPECT_EQ(j.prijmeni, QString::fromUtf8(c.prijmeni)) << c.nazev << " " << c.cislo;
    }
}

// The contacts of the web customers: one row per name and e-mail, the
// first of their orders deciding the split, whatever orders are marked.
TEST_F(SouboryTest, TheContactsCsvHasARowPerCustomerAndEmail)
{
    const int64_t h = PrvniObjednavkaPrijmeniPredJmenem;
    struct Obj {
        int64_t cislo;
        const char *datum, *nazev, *email, *zeme, *ico, *jmeno, *telefon;
        int oz;
    };
    // Besides the plain cases, the Slovak order, the one without a date and the one with KODOZ 97
    // are expected to be left out, while 98 and 99 stay. Orders h + 5 and h - 9 share name and
    // e-mail and give one row: the earlier one wins although it is inserted later, which shows in
    // phone 222 and in the split used below h.
    for (const Obj& o : std::vector<Obj>{
             {h + 1, "2026-12-01", "Novák Jan", "jan@novak.cz", "CZ", nullptr, nullptr, "777111222", 99},
             {h - 5, "2026-01-10", "Novák Jan", "stary@novak.cz", "Česko", nullptr, nullptr, nullptr, 98},
             {h + 2, "2026-12-02", "Horváth Peter", "peter@horvath.sk", "Slovenská republika", nullptr, nullptr, nullptr, 99},
             {h + 3, "2026-12-03", "Alfa s.r.o.", "nakup@alfa.cz", "CZ", "25596641", "Svoboda Petr", nullptr, 99},
             {h + 4, "2026-12-04", "Kovář", "kovar@post.cz", nullptr, nullptr, nullptr, "+420 123 456 789 000 111", 99},
             {h + 5, "2026-12-05", "Dvořák Petr", "petr@dvorak.cz", "CZ", nullptr, nullptr, "111", 99},
             {h - 9, "2026-02-05", "Dvořák Petr", "petr@dvorak.cz", "CZ", nullptr, nullptr, "222", 99},
             {h + 6, nullptr, "Bez Data", "bez@data.cz", "CZ", nullptr, nullptr, nullptr, 99},
             {h + 7, "2026-12-07", "Jiný Zástupce", "jiny@zastupce.cz", "CZ", nullptr, nullptr, nullptr, 97},
             {h + 8, "2026-12-08", "Bez Mailu", "", "CZ", nullptr, nullptr, nullptr, 99},
         }) {
        // Makes a quoted SQL text, or null for a nullptr. Apostrophes are not escaped, so the
        // values above must not contain one.
        auto t = [](const char* v) { return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("null"); };
        proved(QStringLiteral("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, EMAIL, ZEME, ICO, JMENO, TELEFON, KODOZ, MENA)"
                              " values (%1, 5, %2, %3, %4, %5, %6, %7, %8, %9, 'CZK')")
                   .arg(o.cislo)
                   .arg(t(o.datum), t(o.nazev), t(o.email), t(o.zeme), t(o.ico), t(o.jmeno), t(o.telefon))
                   .arg(o.oz));
    }
    const QString soubor = dir.filePath("kontakty.csv");
    int radku = 0;
    QString chyba;
    ASSERT_TRUE(VCteniFirmy([&](db::Transaction& tr) { return ExportujKontaktyCSV(tr, soubor, radku, chyba); }))
        << chyba.toStdString();
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList radky = codepage::decode(f.readAll(), QByteArrayLiteral("CP1250")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(radky.isEmpty());
    EXPECT_EQ(radky.takeFirst(), QStringLiteral("\"JMENO\";\"PRIJMENI\";\"EMAIL\";\"TELEFON\";\"ZEME\";\"PSC\";\"ICO\";\"NAZEV\";\"JMENO2\""));
    // Sorted after the header is taken off, so the test does not depend on the order of the rows
    // in the file.
    radky.sort();
    // The long phone number is cut to its first 20 characters, "+420 123 456 789 000", and a null
    // country comes out as an empty text.
    EXPECT_EQ(radky, (QStringList{
                         QString::fromUtf8("\"Dvořák\";\"Petr\";\"petr@dvorak.cz\";\"222\";\"CZ\";\"\";\"\";\"Dvořák Petr\";\"\""),
                         QString::fromUtf8("\"Jan\";\"Novák\";\"jan@novak.cz\";\"777111222\";\"CZ\";\"\";\"\";\"Novák Jan\";\"\""),
                         QString::fromUtf8("\"Kovář\";\"\";\"kovar@post.cz\";\"+420 123 456 789 000\";\"\";\"\";\"\";\"Kovář\";\"\""),
                         QString::fromUtf8("\"Novák\";\"Jan\";\"stary@novak.cz\";\"\";\"Česko\";\"\";\"\";\"Novák Jan\";\"\""),
                         QString::fromUtf8("\"Petr\";\"Svoboda\";\"nakup@alfa.cz\";\"\";\"CZ\";\"\";\"25596641\";\"Alfa s.r.o.\";\"Svoboda Petr\""),
                     }));
    EXPECT_EQ(radku, 5);
}

TEST_F(SouboryTest, AContactsFileThatCannotBeWrittenIsNotThere)
{
    // The folder "chybi" is never made, so the file cannot be opened for writing. The export has
    // to return false with a message.
    const QString soubor = dir.filePath("chybi/kontakty.csv");
    int radku = 0;
    QString chyba;
    EXPECT_FALSE(VCteniFirmy([&](db::Transaction& tr) { return ExportujKontaktyCSV(tr, soubor, radku, chyba); }));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_FALSE(QFile::exists(soubor));
}

} // namespace soubory_test
