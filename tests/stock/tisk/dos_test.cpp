// The dot-matrix print route's files and program, and the mail body
// templates: real files in the program folder of a test installation.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "stock/tisk/dos.h"
#include "stock/tisk/zprava.h"
#include "support/qtprint.h"
#include "support/soubory.h"

namespace {

// The tables are members, so gtest's fresh fixture object gives each test empty ones.
// naplnTabulky() gives them two heads (7 and 8) and three lines (7, 8, 8), and radky() reads a
// written file back as a list of lines.
struct TiskDosTest : firmatest::FirmaTest {
    MemTable hlavy{QStringLiteral("S021")}, polozky{QStringLiteral("S022")};
    void TearDown() override
    {
        // PrikazTiskuDOS() hands out a reference to a setting that outlives the fixture object.
        // Left set, it would make a later test start the program.
        stock::PrikazTiskuDOS().clear();
        FirmaTest::TearDown();
    }
    static QStringList radky(const QString& soubor)
    {
        const QString t = codepage::decode(testsupport::obsahSouboru(soubor), "CP1250");
        // The file ends its last line with CRLF too, so the split gives one empty string too many:
        // "A\r\nB\r\n" becomes A, B and "". Only that last one is dropped; an empty line elsewhere
        // stays and would show in a comparison.
        QStringList r = t.split(QStringLiteral("\r\n"));
        if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }
    void naplnTabulky()
    {
        hlavy.addField(QStringLiteral("DOKLAD"), MemFieldType::Integer);
        hlavy.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
        hlavy.Open();
        for (int d : {7, 8}) {
            hlavy.Append();
            hlavy.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(d);
            hlavy.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Žluťoučký kůň %1").arg(d));
            hlavy.Post();
        }
        polozky.addField(QStringLiteral("DOKLAD"), MemFieldType::Integer);
        polozky.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
        polozky.Open();
        for (int d : {7, 8, 8}) {
            polozky.Append();
            polozky.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(d);
            polozky.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(2));
            polozky.Post();
        }
        // the route prints every line, whatever the report showed
        polozky.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("DOKLAD")).AsInteger() == 8; });
    }
};

} // namespace

TEST_F(TiskDosTest, DataFileHoldsModeVariantParametersHeadsAndLines)
{
    naplnTabulky();
    // This is global state, not part of the job passed in. It comes out as the BEZNAPCENA line
    // right after the parameters, and is set back to 0 at the end of the test.
    TS001.BeznaPCena = 1;
    TiskovaUloha sestava;
    sestava.parametry << QStringLiteral("TSKLFAK21");
    // With the template name as parameter 0 this makes 30 parameters, PAR0 to PAR29.
    for (int i = 1; i < 30; ++i) sestava.parametry << QStringLiteral("hodnota %1").arg(i);
    // A line break inside a value has to become one space. Written as it is, it would split the
    // record and shift every index checked below.
    sestava.parametry[5] = QStringLiteral("dva\r\nřádky");
    stock::TiskDOS1(22, 2, &hlavy, &polozky, &sestava);
    const QString slozka = inst.programDir() + QStringLiteral("tiskdos/");
    const QStringList r = radky(slozka + QStringLiteral("tiskdata.txt"));
    // An ASSERT, because r is indexed directly below: 3 opening lines, 30 parameters and
    // BEZNAPCENA take indexes 0 to 33, and at least one table row must follow.
    ASSERT_GE(r.size(), 35);
    EXPECT_EQ(r.mid(0, 4), (QStringList{"'PAR1','ZPUS','22'", "'PAR1','DRUHTISKU','21'", "'PAR1','POCETTISK','2'",
                                         "'PAR1','PAR0','TSKLFAK21'"}));
    // PAR0 is the fourth line, so PARi stands at index 3 + i, up to PAR29 at 32.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(r[3 + i].startsWith(QStringLiteral("'PAR1','PAR%1','").arg(i))) << r[3 + i].toStdString();
    EXPECT_EQ(r[3 + 5], QStringLiteral("'PAR1','PAR5','dva řádky'"));
    EXPECT_EQ(r[33], QStringLiteral("'PAR1','BEZNAPCENA','1'"));
    // Each record is a '#1' line, one line a field and a '#2' line. With two fields that is 4
    // lines, so 2 heads and 3 lines give 20 rows, in table order, heads first.
    const QStringList zbytek = r.mid(34);
    const QStringList ocekavane = {"'S021','#1',''", "'S021','DOKLAD','7'", "'S021','NAZEV','Žluťoučký kůň 7'", "'S021','#2',''",
                                   "'S021','#1',''", "'S021','DOKLAD','8'", "'S021','NAZEV','Žluťoučký kůň 8'", "'S021','#2',''",
                                   "'S022','#1',''", "'S022','DOKLAD','7'", "'S022','MNOZ','2'", "'S022','#2',''",
                                   "'S022','#1',''", "'S022','DOKLAD','8'", "'S022','MNOZ','2'", "'S022','#2',''",
                                   "'S022','#1',''", "'S022','DOKLAD','8'", "'S022','MNOZ','2'", "'S022','#2',''"};
    EXPECT_EQ(zbytek, ocekavane);
    // Mode 22 leaves TISK in the mode file, while mode 1 in the next test leaves A.
    EXPECT_EQ(radky(slozka + QStringLiteral("zpus.txt")), QStringList{QStringLiteral("TISK")});
    // The route takes the filter off and does not put it back, and it leaves the heads at their
    // end. A caller that goes on using the tables has to set both again.
    EXPECT_FALSE(polozky.filtered());
    EXPECT_TRUE(hlavy.Eof());
    // written whole: nothing but the two files is left in the folder
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), (QStringList{"tiskdata.txt", "zpus.txt"}));
    TS001.BeznaPCena = 0;

    // a variant number of the template name: characters 8 and 9
    const struct {
        const char* nazev;
        const char* druh;
    } druhy[] = {{"TSKLDOK1", "1"}, {"TSKLFAK21", "21"}, {"TSK", ""}, {"", ""}};
    // The lines are built here without any file, and with null tables. Index 1 is the DRUHTISKU
    // line; value() gives an empty string instead of failing if it is absent. "TSKLDOK1" has only
    // 8 characters and gives "1", "TSK" ends before the number and gives an empty value.
    for (const auto& d : druhy) {
        TiskovaUloha s;
        s.parametry << QLatin1String(d.nazev);
        EXPECT_EQ(stock::RadkyTiskuDOS(25, 1, nullptr, nullptr, &s).value(1),
                  QStringLiteral("'PAR1','DRUHTISKU','%1'").arg(QLatin1String(d.druh)));
    }
}

TEST_F(TiskDosTest, LowModeWritesOnlyTheModeFileAndTheProgramRunsWithoutAShell)
{
    const QString slozka = inst.programDir() + QStringLiteral("tiskdos/");
    QDir().mkpath(slozka);
    // Seeded so that the unchanged bytes checked below prove that mode 1 does not write the data
    // file.
    ASSERT_TRUE(testsupport::zapisSoubor(slozka + QStringLiteral("tiskdata.txt"), "'PAR1','ZPUS','22'\r\n"));
    // This file is the witness against a shell: there the semicolon in the command below would
    // start "rm zustane.txt" and the file would be gone.
    ASSERT_TRUE(testsupport::zapisSoubor(slozka + QStringLiteral("zustane.txt"), "x"));
    // off by default: the files are written and no program runs
    stock::TiskDOS1(1, 1, nullptr, nullptr, nullptr);
    EXPECT_EQ(testsupport::obsahSouboru(slozka + QStringLiteral("zpus.txt")), QByteArray("A\r\n"));
    EXPECT_EQ(testsupport::obsahSouboru(slozka + QStringLiteral("tiskdata.txt")), QByteArray("'PAR1','ZPUS','22'\r\n"));
    // GTEST_SKIP returns from the test, so without cp the check of a missing program at the end is
    // skipped as well.
    if (!testsupport::maProgram(QStringLiteral("cp"))) GTEST_SKIP() << "no cp";
    // the configured program in the folder of the files, its arguments as they are: nothing runs in a shell
    stock::PrikazTiskuDOS() = QStringLiteral("cp zpus.txt \"kopie;rm zustane.txt\"");
    stock::TiskDOS1(1, 1, nullptr, nullptr, nullptr);
    // The quotes keep the blank and the semicolon inside one argument, so cp gets exactly two: the
    // source and this odd file name. Both are relative, so the copy also proves which folder the
    // program ran in.
    EXPECT_EQ(testsupport::obsahSouboru(slozka + QStringLiteral("kopie;rm zustane.txt")), QByteArray("A\r\n"));
    EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("zustane.txt")));
    // a program that is not there: logged, the print goes on
    stock::PrikazTiskuDOS() = QStringLiteral("/nikde/neni/tiskdos");
    EXPECT_NO_THROW(stock::TiskDOS1(1, 1, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(TiskDosTest, AFileThatCannotBeWrittenGoesToTheCallerAndLeavesNoHalfFile)
{
    const QString slozka = inst.programDir() + QStringLiteral("tiskdos/");
    QDir().mkpath(slozka + QStringLiteral("tiskdata.txt"));   // a folder where the file should be
    ASSERT_TRUE(testsupport::zapisSoubor(slozka + QStringLiteral("zpus.txt"), "A\r\n"));
    TiskovaUloha s;
    s.parametry << QStringLiteral("TSKLDOD21");
    // Mode 22 is needed here, as mode 1 writes no data file and would not meet the obstacle.
    EXPECT_THROW(stock::TiskDOS1(22, 1, nullptr, nullptr, &s), std::runtime_error);
    // the mode file was not touched before the data file failed, and no temporary file stays
    EXPECT_EQ(testsupport::obsahSouboru(slozka + QStringLiteral("zpus.txt")), QByteArray("A\r\n"));
    // QDir::Files leaves folders out, so the blocking tiskdata.txt folder is not listed, while a
    // leftover temporary file would be.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("zpus.txt")});
}

TEST_F(TiskDosTest, MailBodyTemplates)
{
    const QString slozka = inst.programDir() + QStringLiteral("texty/");
    QDir().mkpath(slozka);
    // The ##ODBERATEL## mark must come back as it is: NaplnZpravu only loads the text and does not
    // fill the marks in.
    const QString text = QStringLiteral("Dobrý den, ##ODBERATEL## – žluťoučký kůň");
    // Each line read ends with CRLF in the result, whether the file had LF, CRLF or no line end at
    // all: "<p>jeden</p>" without one gains it, and "konec\n" becomes "konec\r\n".
    const struct {
        const char* nazev;
        QByteArray obsah;       // empty: no file
        const char* charset;
        QString zprava;
    } pripady[] = {
        {"chybi.htm", {}, "UTF-8", QString()},
        {"jeden.htm", "<p>jeden</p>", "", QStringLiteral("<p>jeden</p>\r\n")},
        {"utf8.htm", text.toUtf8() + "\n" + "konec\n", "utf-8", text + QStringLiteral("\r\nkonec\r\n")},
        {"ansi.htm", codepage::encode(QStringLiteral("Dobrý den, žluťoučký kůň"), "CP1250") + "\r\n", "",
         QStringLiteral("Dobrý den, žluťoučký kůň\r\n")},
        // any other character set is the code page of the templates
        {"jiny.htm", codepage::encode(QStringLiteral("Příliš"), "CP1250"), "koi8-x", QStringLiteral("Příliš\r\n")},
        // bytes that are no UTF-8 although the setting says so: read, never a crash
        {"vadny.htm", QByteArray("\xff\xfe\xc3", 3), "UTF-8", QString()},
        {"prazdny.htm", QByteArray(" ", 1), "", QStringLiteral(" \r\n")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QString soubor = slozka + QLatin1String(c.nazev);
        if (!c.obsah.isEmpty()) {
            ASSERT_TRUE(testsupport::zapisSoubor(soubor, c.obsah));
        }
        TH002.SMTP_charset = QLatin1String(c.charset);
        // The old text shows that the message is replaced and not appended to. For the missing
        // file it must end up empty.
        QString zprava = QStringLiteral("stará");
        stock::NaplnZpravu(zprava, soubor);
        // What the broken bytes decode to is left open, so only the line end is checked and the
        // expected text in that row is not compared.
        if (QLatin1String(c.nazev) == QLatin1String("vadny.htm")) {
            EXPECT_TRUE(zprava.endsWith(QStringLiteral("\r\n")));
            continue;
        }
        EXPECT_EQ(zprava, c.zprava);
    }
    // The character set is global, so it is emptied again for the tests that follow.
    TH002.SMTP_charset = QString();
}
