// Printer output: copies as jobs, the options window's choices, the text
// export of the character grid, and writes that fail.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QBuffer>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "reports/formvelorreportzoom.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/souborstran.h"
#include "reports/tiskarna.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "support/modalni.h"
#include "stranky.h"

namespace {

// Refuses each write with -1. It opens itself in the constructor, since QIODevice passes writes on
// to writeData only while the device is open for writing.
class NezapisovatelnyProud : public QIODevice {
public:
    NezapisovatelnyProud() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

struct Tiskarna : ::testing::Test {
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    TSestVystup v;
    QTemporaryDir dir;

    void SetUp() override
    {
        // A4 portrait in hundredths of an inch. It is set explicitly because Print compares the
        // page with the printer's sheet, and a setup left by another test could bring up the
        // options window.
        NastaveniStrany.SirkaPapiru = 826;
        NastaveniStrany.VyskaPapiru = 1169;
        NastaveniStrany.Orientace = 0;
        NastaveniStrany.ZmenaOrientace = false;
        s.setPredloha({R"~(T,1,0,0,0,400,20,Arial,10,0,0,0,0,238,"x",0,0,0,"",0,"")~"});
        const TSiReportElement* e = s.Oddily.Oddil(2)->PrvekOddilu(0);
        // The second text stands 100 units, one inch, lower than the first. The text export test
        // relies on this when it looks for the line on page 2.
        for (int i = 0; i < 2; ++i)
            reporttest::pridejText(v, e, QStringLiteral("Žluťoučký kůň %1").arg(i + 1), i, {0, 100 * i, 400, 20}, false);
    }
    void TearDown() override { NastaveniStrany = puvodni; }

    // A printer that writes to a file in the temporary folder. The default A4 sheet matches the
    // page set in SetUp, so printing to it asks nothing.
    std::unique_ptr<QPrinter> pdf(const QString& name, QPageSize::PageSizeId size = QPageSize::A4)
    {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(dir.filePath(name));
        p->setPageSize(QPageSize(size));
        return p;
    }
    // Counts the page dictionaries in the raw bytes of a PDF. The character after /Page is part of
    // each pattern, because /Type /Pages, the node of the page tree, would otherwise be counted
    // too. A file that cannot be opened gives -1.
    static int stran(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray b = f.readAll();
        return int(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ") +
                   b.count("/Type /Page/") + b.count("/Type /Page>"));
    }
};

} // namespace

TEST_F(Tiskarna, CopiesOnAPrinterWithoutCopySupportAreSeparateJobs)
{
    auto p = pdf("kopie.pdf");
    // The rest holds only for a printer that cannot repeat a job itself, so the test stops here if
    // that changes.
    ASSERT_FALSE(p->supportsMultipleCopies());
    std::vector<int> ulohy;
    // Starts as true, so that the check below proves that Print clears it.
    bool abort = true;
    EXPECT_TRUE(Print(v, 1, 2, 3, "Faktura", abort, p.get(), [&](QPrinter& pr) {
        EXPECT_EQ(pr.docName(), "Faktura");
        EXPECT_EQ(pr.copyCount(), 1);
        // The pages are counted inside the callback because all three jobs write to the same file
        // name, and later only the last one could be read.
        ulohy.push_back(stran(pr.outputFileName()));
    }));
    EXPECT_FALSE(abort) << "the abort flag starts false";
    EXPECT_EQ(ulohy, (std::vector<int>{2, 2, 2})) << "three jobs of both pages";

    // a range beyond the pages is cut to them; no pages prints nothing
    ulohy.clear();
    // Pages 0 to 99 of a two-page output come out as one job of 2 pages.
    EXPECT_TRUE(Print(v, 0, 99, 1, "Faktura", abort, p.get(), [&](QPrinter& pr) { ulohy.push_back(stran(pr.outputFileName())); }));
    EXPECT_EQ(ulohy, std::vector<int>{2});
    TSestVystup prazdny;
    ulohy.clear();
    // An empty output is a success without a job: the callback never runs.
    EXPECT_TRUE(Print(prazdny, 1, 9999, 1, "x", abort, p.get(), [&](QPrinter&) { ulohy.push_back(0); }));
    EXPECT_TRUE(ulohy.empty());
}

TEST_F(Tiskarna, APageLargerThanTheSheetAsksAndScalesOrCancels)
{
    auto p = pdf("a5.pdf", QPageSize::A5);
    int ulohy = 0;
    bool abort = false;
    {
        testsupport::ModalniSkript skript;
        // The reaction has to be given before Print is called, since Print does not return until
        // its modal window is closed.
        skript.pak([](QWidget* w) {
            auto* d = static_cast<TFormVelorReportZoom*>(w);
            EXPECT_EQ(d->windowTitle(), "Velor - možnosti tisku");
            EXPECT_EQ(d->InfoReport->text(), "826 x 1169");
            d->reject();
        });
        EXPECT_FALSE(Print(v, 1, 2, 1, "x", abort, p.get(), [&](QPrinter&) { ++ulohy; })) << "cancelled";
        EXPECT_EQ(ulohy, 0) << "nothing is sent";
        skript.pak([](QWidget* w) {
            auto* d = static_cast<TFormVelorReportZoom*>(w);
            // The choice must be made before accept, which closes the window and lets Print go on.
            d->RadioButtonZoom->click();
            d->accept();
        });
        EXPECT_TRUE(Print(v, 1, 2, 1, "x", abort, p.get(), [&](QPrinter& pr) {
            ++ulohy;
            EXPECT_EQ(stran(pr.outputFileName()), 2);
        }));
        EXPECT_EQ(ulohy, 1);
    }
}

TEST_F(Tiskarna, OptionsWindowScalesCutsAndSpreads)
{
    auto p = pdf("x.pdf");   // a portrait A4 sheet, 826 x 1169
    TFormVelorReportZoom okno(*p);
    okno.SetPaperFormat(1169, 826, 50, 70, 50, 70);   // a landscape A4 page
    EXPECT_EQ(okno.InfoPrinter->text(), "826 x 1169");
    okno.RadioButtonZoom->click();
    // The width decides: 826 of 1169 is 70.66 percent, cut down to 70. The height alone would fit
    // at full size.
    EXPECT_EQ(okno.FZoom, 70);
    EXPECT_EQ(okno.LabelZoom->text(), "70 %");
    okno.CheckBox1->click();   // turn the medium
    EXPECT_EQ(okno.InfoPrinter->text(), "1169 x 826");
    EXPECT_EQ(okno.FZoom, 100);
    EXPECT_EQ(okno.FPrinterOrientation, 1);
    // Carries the orientation chosen in the window over to the printer p, whose own layout is
    // checked next.
    okno.PouzijOrientaci();
    EXPECT_EQ(p->pageLayout().orientation(), QPageLayout::Landscape);
    // The second click turns the medium back to portrait, where the page is again too wide.
    // Cutting still leaves it at 100 percent on one sheet.
    okno.CheckBox1->click();
    okno.RadioButtonCut->click();
    EXPECT_EQ(okno.FZoom, 100);
    EXPECT_EQ(okno.FCols, 1);

    // a page twice as wide as the sheet with margins of 50: three columns
    okno.SetPaperFormat(1652, 1169, 50, 0, 50, 0);
    okno.RadioButtonMulti->click();
    // A sheet carries 826 - 50 - 50 = 726 of the width. Two sheets cover 1452 of the 1652, so a
    // third is needed, while the height of 1169 without margins fits in one row.
    EXPECT_EQ(okno.FCols, 3);
    EXPECT_EQ(okno.FRows, 1);
    okno.PaintBox->grab();   // the drawing paints without trouble

    // a sheet smaller than its own margins counts as one unit larger
    okno.SetPaperFormat(826, 1169, 500, 700, 500, 700);
    // The margins take 500 + 500 = 1000 of 826 and 700 + 700 = 1400 of 1169. Sizes of 1001 and
    // 1401 leave one unit inside them instead of zero or less.
    EXPECT_EQ(okno.FPrinterWidth, 1001);
    EXPECT_EQ(okno.FPrinterHeight, 1401);
}

TEST_F(Tiskarna, TextExportOfTheGridInCp852)
{
    v.setExportLanguage(slCP852);
    const QString soubor = dir.filePath("tisk.txt");
    ASSERT_TRUE(WriteTxt(v, soubor));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray t = f.readAll();
    // Splitting at LF leaves the CR at the end of each line, which the loop below checks.
    const QList<QByteArray> radky = t.split('\n');
    // page 1 is the whole page: 1169 / 100 × 6 lines, each ended by CR LF
    int i = 0;
    // 11.69 inches at 6 lines an inch is 70.14, cut to 70 lines, so page 2 begins at index 70. Its
    // text, one inch down, is 6 lines further, at index 76.
    for (; i < 70; ++i) ASSERT_TRUE(radky[i].endsWith('\r')) << i;
    EXPECT_TRUE(radky[0].startsWith(codepage::encode(QStringLiteral("Žluťoučký kůň 1"), codepage::CP852)));
    // page 2's text stands one inch down: its seventh line, and the page ends there
    EXPECT_TRUE(radky[76].startsWith(codepage::encode(QStringLiteral("Žluťoučký kůň 2"), codepage::CP852)));
    // 70 lines of page 1 and 7 of page 2.
    EXPECT_EQ(t.count("\r\n"), 77) << "the last page ends after its last written line";

    // a stream that cannot be written, a folder that is not there
    bool abort = false;
    NezapisovatelnyProud d;
    EXPECT_FALSE(WriteStream(v, d, 1, 2, 1, "x", abort));
    EXPECT_FALSE(Write(v, dir.filePath("chybi/tisk.txt"), 1, 2, 1, "x", abort));
    EXPECT_FALSE(QFile::exists(dir.filePath("chybi/tisk.txt")));

    // pages loaded from a page file have no text
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteSplPages(v, b, "x"));
    // Reopening puts the buffer back at its beginning; without it the load would start behind the
    // data just written.
    b.close();
    b.open(QIODevice::ReadOnly);
    TSestVystup nactene;
    ASSERT_TRUE(LoadPagesFromSpl(nactene, b));
    ASSERT_TRUE(WriteTxt(nactene, soubor));
    // The file still held the text written earlier in this test, so a size of 0 shows that the
    // export replaced it.
    EXPECT_EQ(QFileInfo(soubor).size(), 0);
}

TEST_F(Tiskarna, TextOnlyPrinterGetsOneRawJobPerCopy)
{
    // a stand-in for the CUPS client: each job's arguments and bytes go to files
    const QString bin = dir.filePath("bin");
    QDir().mkpath(bin);
    QFile lp(bin + "/lp");
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    // n is the number of files already in the folder. The first job finds none and writes args0
    // and job0; the second finds those two and writes args2 and job2.
    lp.write(QStringLiteral("#!/bin/sh\nn=$(ls %1 | wc -l)\necho \"$@\" > %1/args$n\ncat > %1/job$n\n")
                 .arg(dir.filePath("jobs"))
                 .toUtf8());
    lp.close();
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(dir.filePath("jobs"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + path);

    bool abort = false;
    const bool ok = PrintGeneric(v, 1, 2, 2, "Faktura", abort, "Textova");
    // Restored before the ASSERT, which would leave the test at once and keep the changed PATH for
    // the tests after it.
    qputenv("PATH", path);
    ASSERT_TRUE(ok);
    QBuffer grid;
    grid.open(QIODevice::WriteOnly);
    // One copy written to memory is the reference: both jobs must carry these bytes, not a doubled
    // grid.
    ASSERT_TRUE(WriteStream(v, grid, 1, 2, 1, "Faktura", abort));
    const QStringList jobs = QDir(dir.filePath("jobs")).entryList({"job*"}, QDir::Files, QDir::Name);
    ASSERT_EQ(jobs.size(), 2) << "one job a copy";
    for (const QString& j : jobs) {
        QFile f(dir.filePath("jobs/" + j));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), grid.data()) << "the grid's bytes exactly";
    }
    QFile a(dir.filePath("jobs/args0"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll().trimmed(), "-d Textova -o raw -t Faktura");

    // a queue that refuses the job
    lp.open(QIODevice::WriteOnly);
    // The script reads its whole input before it fails, so the exit status is what reports the
    // refusal, not a broken pipe. Rewriting the file keeps its execute permission.
    lp.write("#!/bin/sh\ncat > /dev/null\nexit 1\n");
    lp.close();
    qputenv("PATH", bin.toUtf8() + ":" + path);
    EXPECT_FALSE(PrintGeneric(v, 1, 2, 1, "Faktura", abort, "Textova"));
    qputenv("PATH", path);
}
