// The handheld terminal's count file: what the export writes (the lines,
// "ean.txt", the backup of the old file) and what the read-back takes, and
// the files a user or another program may hand it instead.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "stock/inventura/inventura.h"
#include "support/soubory.h"
#include "platform/programtime.h"

using stock::inventura::RadekInventury;

namespace pda_test {

// Checks the count file in both directions, on lists in memory (RadkyExportu, NactiStavyZDat) and
// on real files in a temporary folder (ZapisExport, NactiStavy). A line holds the item number,
// description and count separated by "|". The read-back finds records by item number and updates
// them in place, so the tests look at the same vector before and after. Failures come back as text
// in chyba. The time is passed in by the caller, which lets the tests expect exact backup names
// and stamps.
QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced without a check, so pass only text that is a valid number.
Currency c(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// DatumZmeny is left at its default. A preset Stav alone does not make zadano() true, which is how
// the tests recognise a record the read-back skipped.
RadekInventury radek(const char* cislo, const char* popis, const char* stav)
{
    RadekInventury r;
    r.Sklad = 1;
    r.Cislo = u(cislo);
    r.Popis = u(popis);
    r.Stav = c(stav);
    return r;
}

TEST(ExportPda, EachLineIsItemDescriptionAndCountInItemOrder)
{
    const std::vector<RadekInventury> v{radek("B200", "Šroub žlutý", "0"), radek("A100", "Šroub M8", "12.5"),
                                        radek("C300", "Matka | M8", "3.25")};
    // Accents are stripped and the count gets three decimals. A "|" inside a description is
    // removed because it would split the line into an extra field; the spaces around it stay,
    // hence the two in "Matka  M8".
    EXPECT_EQ(stock::inventura::RadkyExportu(v),
              (QStringList{u("A100|Sroub M8|12.500"), u("B200|Sroub zluty|0.000"), u("C300|Matka  M8|3.250")}));
}

TEST(ExportPda, TheFileIsCp1250WithCrLfBesideItsBarcodesAndTheOldOneIsKept)
{
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("Data001.txt"));
    const QString zal = d.filePath(QStringLiteral("zal"));
    // The backup folder has to exist beforehand: ZapisExport does not create it and fails without
    // it.
    ASSERT_TRUE(QDir().mkpath(zal));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "stary\r\n"));
    const QDateTime cas(QDate(2026, 5, 4), QTime(13, 7, 9));
    const stock::inventura::VysledekExportu v = stock::inventura::ZapisExport(
        soubor, zal, {u("A100|Sroub M8|12.500"), u("B|Žluť|1.000")}, {u("A100|8590000000017")}, cas);
    EXPECT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
    // The stamp is year, month, day, hour, minute and second, padded with zeros: 4 May 2026,
    // 13:07:09 gives 20260504130709.
    EXPECT_EQ(v.zaloha, QDir(zal).filePath(QStringLiteral("Data001_20260504130709.txt")));
    EXPECT_EQ(testsupport::obsahSouboru(v.zaloha), QByteArray("stary\r\n"));
    // ZapisExport writes the lines as given, accents included; stripping them is done earlier, in
    // RadkyExportu. In CP1250 each letter of "Žluť" takes one byte, where UTF-8 would need two for
    // the first and the last.
    EXPECT_EQ(testsupport::obsahSouboru(soubor), QByteArray("A100|Sroub M8|12.500\r\nB|\x8E\x6C\x75\x9D|1.000\r\n"));
    EXPECT_EQ(testsupport::obsahSouboru(d.filePath(QStringLiteral("ean.txt"))), QByteArray("A100|8590000000017\r\n"));
}

TEST(ExportPda, ABackupPathPutsTheStampBeforeTheFirstDot)
{
    const QDateTime cas(QDate(2026, 1, 2), QTime(3, 4, 5));
    // Everything from the first dot of the file name on is kept as the ending, so "stav.pda.txt"
    // splits into "stav" and ".pda.txt". A name without a dot gets the stamp at its end.
    EXPECT_EQ(stock::inventura::CestaZalohy(QStringLiteral("/p/zal"), QStringLiteral("/x/stav.pda.txt"), cas),
              QStringLiteral("/p/zal/stav_20260102030405.pda.txt"));
    EXPECT_EQ(stock::inventura::CestaZalohy(QStringLiteral("/p/zal"), QStringLiteral("/x/STAVY"), cas),
              QStringLiteral("/p/zal/STAVY_20260102030405"));
}

TEST(ExportPda, AMissingFolderOrBackupFolderWritesNothing)
{
    QTemporaryDir d;
    const QDateTime cas = programtime::now();
    stock::inventura::VysledekExportu v = stock::inventura::ZapisExport(
        d.filePath(QStringLiteral("neni/Data001.txt")), d.filePath(QStringLiteral("zal")), {u("A|B|1.000")}, {}, cas);
    EXPECT_FALSE(v.chyba.isEmpty());
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("neni"))));
    // an old file that cannot be backed up (no "zal") stays as it was
    const QString soubor = d.filePath(QStringLiteral("Data001.txt"));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "stary\r\n"));
    // The backup comes before any writing, so its failure must leave the old count file intact and
    // must not produce a new "ean.txt" that no longer belongs to it.
    v = stock::inventura::ZapisExport(soubor, d.filePath(QStringLiteral("zal")), {u("A|B|1.000")}, {u("A|1")}, cas);
    EXPECT_FALSE(v.chyba.isEmpty());
    EXPECT_EQ(testsupport::obsahSouboru(soubor), QByteArray("stary\r\n"));
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("ean.txt"))));
}

TEST(NacteniStavu, CountsReadBackAreStampedAndAZeroIsACount)
{
    std::vector<RadekInventury> v{radek("A100", "Sroub", "12.5"), radek("B200", "Matka", "4"),
                                  radek("C300", "Podlozka", "9"), radek("D400", "Hrebik", "1")};
    const QDateTime ted(QDate(2026, 6, 1), QTime(8, 0));
    // Two of the seven lines count, A100 and B200. The others have too few fields, a count in
    // letters, an unknown item, an item in the wrong case or no item, and they are skipped without
    // setting chyba.
    const stock::inventura::VysledekNacteni n = stock::inventura::NactiStavyZDat(
        "A100|X|7.25\r\nB200|X|0\r\nC300|7.25\r\nD400|X|abc\r\nZ999|X|5\r\nd400|X|6\r\n|X|3\r\n", v, ted);
    EXPECT_TRUE(n.chyba.isEmpty());
    EXPECT_EQ(n.pocet, 2);
    EXPECT_EQ(v[0].Stav, c("7.25"));
    EXPECT_EQ(v[0].DatumZmeny, ted);
    EXPECT_EQ(v[1].Stav, Currency());   // a counted zero is kept
    // The stamp is what tells a counted zero from an item nobody counted.
    EXPECT_EQ(v[1].DatumZmeny, ted);
    EXPECT_EQ(v[2].Stav, c("9"));       // one separator: no count
    EXPECT_FALSE(v[2].zadano());
    EXPECT_EQ(v[3].Stav, c("1"));       // letters, and the item matched exactly only
    EXPECT_FALSE(v[3].zadano());
}

TEST(NacteniStavu, AbsurdCountsAreSkipped)
{
    std::vector<RadekInventury> v{radek("A", "", "1"), radek("B", "", "2")};
    const stock::inventura::VysledekNacteni n =
        stock::inventura::NactiStavyZDat("A|X|10000000000000\r\nB|X|-4\r\n", v, programtime::now());
    EXPECT_EQ(n.pocet, 0);
    EXPECT_EQ(v[0].Stav, c("1"));
    EXPECT_EQ(v[1].Stav, c("2"));
}

TEST(NacteniStavu, AHugeOrUtf16FileIsRefusedWhole)
{
    QTemporaryDir d;
    std::vector<RadekInventury> v{radek("A100", "", "1")};
    const QString velky = d.filePath(QStringLiteral("velky.txt"));
    QByteArray obsah("A100|X|5\r\n");
    // The file begins with a valid line for A100, so an unchanged count of 1 shows that nothing is
    // taken from a refused file, not even its readable start.
    obsah += QByteArray(20 * 1024 * 1024, 'x');
    ASSERT_TRUE(testsupport::zapisSoubor(velky, obsah));
    stock::inventura::VysledekNacteni n = stock::inventura::NactiStavy(velky, v, programtime::now());
    EXPECT_FALSE(n.chyba.isEmpty());
    EXPECT_EQ(v[0].Stav, c("1"));

    const QString u16 = d.filePath(QStringLiteral("u16.txt"));
    QByteArray b("\xFF\xFE");
    // A zero byte after each ASCII character, following the byte order mark FF FE, makes this
    // little-endian UTF-16.
    for (char ch : QByteArray("A100|X|5\r\n")) b.append(ch).append('\0');
    ASSERT_TRUE(testsupport::zapisSoubor(u16, b));
    n = stock::inventura::NactiStavy(u16, v, programtime::now());
    EXPECT_FALSE(n.chyba.isEmpty());
    EXPECT_EQ(v[0].Stav, c("1"));

    // A file that does not exist is reported through chyba as well, not treated as an empty count.
    n = stock::inventura::NactiStavy(d.filePath(QStringLiteral("neni.txt")), v, programtime::now());
    EXPECT_FALSE(n.chyba.isEmpty());
}

}   // namespace pda_test
