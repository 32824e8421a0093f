// Template text from files and the catalogue: decoding, line ends and the
// refusal of truncated, binary and hostile templates with the line at fault.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QFile>
#include <QTemporaryDir>
#include "reports/ptssoubor.h"
#include "reports/tsestava.h"

namespace {

// A whole element line with no break at its end; parseTemplateText accepts it as the last line of
// a file because nothing in it is cut off.
const QByteArray kPrvek = "T,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"a\",0,0,0,\"\",0,\"\"";

} // namespace

TEST(TemplateText, SoundTextsInEveryForm)
{
    struct Pripad {
        const char* nazev;
        QByteArray text;
        QStringList radky;
    };
    // A last break ends its line and starts no new one, while empty lines in front are kept. Bytes
    // that are not valid UTF-8, such as F8, are read as Windows-1250; that literal is split after
    // \x9A because the e that follows would be taken as another hex digit. Fields come through as
    // text, so $3 stays $3, and an unknown setting such as 8 gets no range check.
    const Pripad pripady[] = {
        {"CR LF", "I,0,\"a\"\r\nT,1\r\n", {"I,0,\"a\"", "T,1"}},
        {"LF", "I,0,\"a\"\nT,1\n", {"I,0,\"a\"", "T,1"}},
        {"CR", "I,0,\"a\"\rT,1\r", {"I,0,\"a\"", "T,1"}},
        {"no break after a whole last line", "I,0,\"a\"\r\n" + kPrvek, {"I,0,\"a\"", QString(kPrvek)}},
        {"empty lines", "\r\n\r\nT\r\n", {"", "", "T"}},
        {"UTF-8 with BOM", "\xEF\xBB\xBFI,0,\"Příliš\"\r\n", {"I,0,\"Příliš\""}},
        {"Windows-1250", "I,0,\"P\xF8\xED\x9A" "ern\xEC\"\r\n", {"I,0,\"Příšerně\""}},
        {"tabs and hexadecimal numbers", "I,2,$3,\t826\r\n", {"I,2,$3,\t826"}},
        {"a setting number above 7", "I,8,999999999\r\n", {"I,8,999999999"}},
        {"details nested", "D0,D1,T,1\r\nD0\r\n", {"D0,D1,T,1", "D0"}},
        {"nothing", "", {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TemplateText t = parseTemplateText(p.text);
        EXPECT_TRUE(t.ok()) << t.problem.toStdString();
        EXPECT_EQ(t.lines, p.radky);
    }
}

TEST(TemplateText, TruncatedBinaryAndHostileTextsNameTheirLine)
{
    struct Pripad {
        const char* nazev;
        QByteArray text;
        int radek;
        const char* problem;
    };
    const Pripad pripady[] = {
        {"cut inside a quoted field", "I,0,\"a\"\r\nT,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"Fakt", 2,
         "předloha končí uprostřed řádku (je zkrácená)"},
        {"cut between fields", "I,1,15,62,0\r\nI,0,\"a\"\r\nT,2,CISLO,10,0,100", 3,
         "předloha končí uprostřed řádku (je zkrácená)"},
        {"cut inside a character", "I,0,\"a\"\r\nI,0,\"P\xC5", 2, "předloha končí uprostřed znaku (je zkrácená)"},
        {"zero bytes", QByteArray("I,0,\"a\"\r\nT,1\0\0\0\r\n", 17), 2, "obsahuje binární data (znak 0)"},
        {"control characters", "\x01\x02\x03\x04", 1, "obsahuje binární data (znak 1)"},
        {"unknown kind", "I,0,\"a\"\r\nQ,1,0\r\n", 2, "neznámý druh řádku \"Q\""},
        {"section code with letters", "S1x,1,0\r\n", 1, "neznámý druh řádku \"S1x\""},
        {"unknown element type", "T,14,0\r\n", 1, "neznámý typ prvku 14"},
        {"negative element type", "K,-1,0\r\n", 1, "neznámý typ prvku -1"},
        {"unknown type in a detail", "D0,T,99,0\r\n", 1, "neznámý typ prvku 99"},
        {"huge group number", "I,4,2000000000,\"A\",1,10,1,10,0\r\n", 1, "číslo skupiny 2000000000 je mimo rozsah 0 až 999"},
        {"huge group section", "S5000,1,0\r\n", 1, "číslo skupiny 5000 je mimo rozsah 0 až 999"},
        {"huge detail", "D99999999999,T,1\r\n", 1, "číslo podsestavy 99999999999 je mimo rozsah 0 až 999"},
        {"detail beyond any number", "D999999999999999,T,1\r\n", 1, "neznámý druh řádku \"D999999999999999\""},
        {"many details", "D1000,T,1\r\n", 1, "číslo podsestavy 1000 je mimo rozsah 0 až 999"},
        {"detail area number", "T,15,5000,0,0,10,10\r\n", 1, "číslo podsestavy 5000 je mimo rozsah 0 až 999"},
        {"columns", "I,2,0,826,1169,50,50,70,70,1000000,0\r\n", 1, "počet sloupců 1000000 je mimo rozsah -100000 až 100"},
        {"columns of an old template", "I,1,0,0,0\r\nI,2,0,50,50,70,70,500\r\n", 2,
         "počet sloupců 500 je mimo rozsah -100000 až 100"},
        {"paper", "I,2,0,99999999999,1169\r\n", 1, "šířka papíru 99999999999 je mimo rozsah -100000 až 100000"},
        {"section height", "I,3,2,1,2000000\r\n", 1, "výška oddílu 2000000 je mimo rozsah -100000 až 100000"},
        {"element size", "T,1,0,0,0,1000000000,10\r\n", 1, "šířka prvku 1000000000 je mimo rozsah -100000 až 100000"},
        {"font size", "T,1,0,0,0,10,10,Arial,50000\r\n", 1, "velikost písma 50000 je mimo rozsah -1388 až 1000"},
        {"line width", "T,7,0,0,0,10,10,,99999\r\n", 1, "šířka čáry 99999 je mimo rozsah -100000 až 1000"},
        {"nested details", QByteArray("D0,").repeated(20) + "T,1\r\n", 1, "příliš mnoho vnořených podsestav"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TemplateText t = parseTemplateText(p.text);
        EXPECT_EQ(t.badLine, p.radek);
        EXPECT_EQ(t.problem, QString::fromUtf8(p.problem));
        EXPECT_TRUE(t.lines.isEmpty()) << "nothing of a refused text is read";
    }
    // the same rules for the catalogue's text
    EXPECT_EQ(checkTemplateText("T,1\r\nX\r\n").badLine, 2);
    EXPECT_EQ(templateProblemMessage("TFAKT", checkTemplateText("T,1\r\nX\r\n")),
              "Chybná předloha tiskové sestavy \"TFAKT\", řádek 2: neznámý druh řádku \"X\" !");
}

TEST(TemplateText, SizesAreBounded)
{
    // a line of megabytes
    QByteArray longLine = "I,0,\"a\"\r\nT,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"" +
                          QByteArray(TemplateLimits::maxLineChars + 10, 'x') + "\"\r\n";
    TemplateText t = parseTemplateText(longLine);
    // The short first line shows that the length is measured per line and not over the whole text.
    EXPECT_EQ(t.badLine, 2);
    EXPECT_EQ(t.problem, "řádek je delší než 1048576 znaků");
    // too many lines
    QByteArray many = QByteArray("T\n").repeated(TemplateLimits::maxLines + 1);
    t = parseTemplateText(many);
    EXPECT_EQ(t.badLine, TemplateLimits::maxLines + 1);
    // a file far too large is not read whole: one byte past the limit is enough to refuse it
    QTemporaryDir dir;
    QFile huge(dir.filePath("obri.pts"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(4) * 1024 * 1024 * 1024));   // sparse: costs no disk
    huge.close();
    // missing starts as true so that the call itself has to clear it; further down it goes in as
    // false and has to come back true for a file that is not there.
    bool missing = true;
    t = readTemplateFile(huge.fileName(), &missing);
    EXPECT_FALSE(missing);
    EXPECT_EQ(t.problem, "předloha je větší než 16777216 bajtů");
    // devices and folders are no template files
    EXPECT_FALSE(readTemplateFile("/dev/zero").ok());
    EXPECT_FALSE(readTemplateFile(dir.path()).ok());
    t = readTemplateFile(dir.filePath("chybi.pts"), &missing);
    EXPECT_TRUE(missing);
}

TEST(TemplateText, WritingLeavesTheOldFileWhenTheFolderFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.pts");
    // The first save has no older file to back up; the second would have to put the old text into
    // a.BAK.
    ASSERT_TRUE(writeTemplateFile(path, {"I,0,\"1\""}));
    // a backup that cannot be removed (a folder of that name) stops the save; the template stays
    QDir(dir.path()).mkdir("a.BAK");
    // The file inside keeps the folder from being removed, as an empty one could be; the temporary
    // QFile closes at the end of the statement.
    QFile(dir.filePath("a.BAK/x")).open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(writeTemplateFile(path, {"I,0,\"2\""}, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "I,0,\"1\"\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.pts"}) << "no temporary file is left";
}

TEST(TemplateText, HostileLinesReadLenientlyIntoAReport)
{
    // what reaches a report by other ways than a file is read as the format says, without harm
    TSestava s;
    TSestDetail d;
    d.setMasterSestava(&s);
    // setPredloha gets these lines without checkTemplateText in between, so the limits tested
    // above do not apply and the reader must cope with extreme numbers, missing fields and
    // unclosed quotes on its own.
    s.setPredloha({"I,4,2147483647,\"A\",1,-5,1,2147483647,1", "I,2,2147483647,-2147483648,0,0,0,0,0,2147483647",
                   "I,1,-2147483648,0,-5", "T,5,2147483647,0,0,0,0,Arial,-2147483648,0,0,0,0,0",
                   "T,2,-1,0,0,0,0", "T,13,0,0,0,2147483647,2147483647,,-2147483648,0,0,0,0,2147483647",
                   "D0,D0,D0,T,1", "S0,1", "U0,,,,,,", "F", "F,1", "T,", "T,\"", "T,1,\"0\"\"", "I,6,1,0,0,9,9"});
    // One more than 2147483647, so the number in the name is not computed in a 32-bit int.
    EXPECT_EQ(s.Skupiny.Strings(0), "Skupina 2147483648");
    EXPECT_EQ(s.FiktPocetSloup, 2147483647);
    // The T lines of types 5, 2 and 13, the empty one, the one with an unclosed quote and the last
    // one make six; the D0 line went to the detail.
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 6);
    // Element 2 is the type 13 drawing area of extreme size. This call and the Text() loop check
    // no value; they pass by returning at all.
    s.Oddily.Oddil(2)->PrvekOddilu(2)->DoPaintBox();
    for (int i = 0; i < s.Oddily.Oddil(2)->PocetPrvku(); ++i) s.Oddily.Oddil(2)->PrvekOddilu(i)->Text();
    // What the writer makes of those values must be readable again, with the one group neither
    // lost nor doubled.
    s.setPredloha(s.writeTemplate());
    EXPECT_EQ(s.Skupiny.Count(), 1);
}

TEST(TemplateText, AnInterruptedSaveLeavesAWholeTemplate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.pts");
    ASSERT_TRUE(writeTemplateFile(path, {"I,0,\"1\""}));
    // a save killed before it finished left its temporary file behind: the next save is not hindered
    QFile left(dir.filePath(".a.pts.tmp-zbytek"));
    // The leftover holds half a line under a temporary name beside the template, and neither the
    // next save nor the reading after it picks that text up.
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("I,0,\"polo");
    left.close();
    ASSERT_TRUE(writeTemplateFile(path, {"I,0,\"2\""}));
    const TemplateText t = readTemplateFile(path);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.lines, QStringList{"I,0,\"2\""});
    // The second save kept the text it replaced, whole, as a.BAK.
    EXPECT_EQ(readTemplateFile(dir.filePath("a.BAK")).lines, QStringList{"I,0,\"1\""});
}

TEST(TemplateText, CatalogueTextNeedsNoBreakAfterItsLastLine)
{
    // the catalogue keeps lines joined by CR LF, the last one without a break; an old short
    // element line there is no cut-off file
    const TemplateText t = checkTemplateText("I,1,1,0,2\r\nT,2,0,10,0,100");
    EXPECT_TRUE(t.ok()) << t.problem.toStdString();
    EXPECT_EQ(t.lines.size(), 2);
    // A file must end in a break or in a whole last line. This element stops after its width, so
    // parseTemplateText refuses what checkTemplateText lets through.
    EXPECT_FALSE(parseTemplateText("I,1,1,0,2\r\nT,2,0,10,0,100").ok()) << "the same as a file is cut off";
}
