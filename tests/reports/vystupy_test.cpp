// The report's output operations: print without printers, a print started
// while another prints, the numbered page files, RTF into a folder, page
// files that do not open, the hidden preview.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsestava.h"
#include "reports/vystupy.h"
#include "stranky.h"

namespace {

class Vystupy : public reporttest::StrankaTest {
protected:
    void SetUp() override
    {
        StrankaTest::SetUp();
        s.OnGetData = [](TSestavaD&) {};
        s.FIsStored = true;
        s.setPredloha({QStringLiteral("I,0,\"Zkouška\"")});
        e.Typ = 1;
        e.OFnt.font = QFont(QStringLiteral("Arial"));
        e.OFnt.charset = 238;
        // The layout run lays out `strany` pages of one text each.
        VystupySestavy().PripravPreview = [this](TSestava&, TSestVystup& v) {
            ++pripraveno;
            v.VymazStrany();
            for (int i = 0; i < strany; ++i)
                reporttest::pridejText(v, &e, QStringLiteral("Strana %1 č").arg(i + 1), i, {0, 0, 300, 40}, true);
            return seOK;
        };
        VystupySestavy().Emf = [](TSestVystup&, int page, QIODevice& d, bool, bool) {
            return d.write(QByteArray("EMF ") + QByteArray::number(page)) > 0;
        };
    }
    void TearDown() override
    {
        VystupySestavy() = TVystupySestavy{};
        StrankaTest::TearDown();
        TiskBezi = false;
    }
    TSestava s;
    TSiReportElement e{nullptr};
    TSestVystup v;
    int strany = 3;
    int pripraveno = 0;
    ui::Responder odpovedi;
    QTemporaryDir dir;
};

} // namespace

TEST_F(Vystupy, PrintWithoutPrinters)
{
    if (currentPrinterIndex() >= 0) GTEST_SKIP() << "this machine has printers";
    int pred = 0, po = 0;
    s.BeforePrint = [&](TSestava&) { ++pred; };
    s.AfterPrint = [&](TSestava&) { ++po; };
    // Print: the warning at once, nothing prepared, no events.
    EXPECT_EQ(Print(s, v), seNeniTiskarna);
    EXPECT_EQ(odpovedi.texts(), QStringList{QStringLiteral("V systému není nainstalovaná žádná tiskárna.")});
    EXPECT_EQ(odpovedi.messages()[0].caption, QStringLiteral("Varování"));
    EXPECT_EQ(pripraveno, 0);
    EXPECT_EQ(pred + po, 0);
    // PrintToFile: events, the report laid out, then the warning.
    odpovedi.clear();
    EXPECT_EQ(PrintToFile(s, v, -1, dir.filePath(QStringLiteral("x.prn"))), seNeniTiskarna);
    EXPECT_EQ(pripraveno, 1);
    EXPECT_EQ(pred, 1);
    EXPECT_EQ(po, 1);
    EXPECT_EQ(odpovedi.texts().size(), 1);
    EXPECT_FALSE(TiskBezi);
}

TEST_F(Vystupy, PrintStartedWhileAnotherPrintsIsBusy)
{
    TSestava druha;
    std::vector<TSestError> vnitrni;
    s.BeforePrint = [&](TSestava&) {
        vnitrni.push_back(Print(druha, v));
        vnitrni.push_back(PrintToFile(druha, v, -1, QString()));
    };
    PrintToFile(s, v, -1, QString());
    EXPECT_EQ(vnitrni, (std::vector<TSestError>{seBusy, seBusy}));
    EXPECT_FALSE(TiskBezi);
}

TEST_F(Vystupy, NumberedPageFiles)
{
    EXPECT_EQ(CislovanySoubor(QStringLiteral("/x/tisk.emf"), 3, QStringLiteral(".emf")), QStringLiteral("/x/tisk3.emf"));
    EXPECT_EQ(CislovanySoubor(QStringLiteral("obr.bmp"), 1, QStringLiteral("_.bmp")), QStringLiteral("obr1_.bmp"));
    EXPECT_EQ(CislovanySoubor(QStringLiteral("a.htm"), 2, QStringLiteral(".html")), QStringLiteral("a2.html"));
    const QString f = dir.filePath(QStringLiteral("tisk.emf"));
    EXPECT_EQ(WritePagesToEmf(s, v, f, false), seOK);
    for (int i = 1; i <= 3; ++i) {
        QFile page(dir.filePath(QStringLiteral("tisk%1.emf").arg(i)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(page.readAll(), QByteArray("EMF ") + QByteArray::number(i - 1));
    }
    strany = 0;
    QTemporaryDir empty;
    EXPECT_EQ(WritePagesToEmf(s, v, empty.filePath(QStringLiteral("tisk.emf")), false), seJina);
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::Files).isEmpty());
    // The stream variant writes the one page.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(WritePageToEmfStream(v, b, 1, false), seOK);
    EXPECT_EQ(b.data(), QByteArray("EMF 1"));
    // A file that cannot be created.
    EXPECT_EQ(WritePageToEmf(v, dir.filePath(QStringLiteral("neni/tisk.emf")), 0, false), seWriteFile);
}

TEST_F(Vystupy, RtfIntoAFolderAndPageFilesThatDoNotOpen)
{
    EXPECT_EQ(WritePagesToRtf(s, v, dir.path(), QStringLiteral("zprava.rtf")), seOK);
    QFile f(dir.filePath(QStringLiteral("zprava.rtf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_EQ(rtf.count("\\par\\page}"), 2);
    EXPECT_TRUE(rtf.contains("Strana 3 \\'e8"));
    EXPECT_EQ(WritePagesToRtf(s, v, dir.filePath(QStringLiteral("neni")), QStringLiteral("z.rtf")), seWriteFile);
    EXPECT_EQ(PreviewFromSpl(s, v, dir.filePath(QStringLiteral("neni.spl"))), seCteniSpl);
    EXPECT_EQ(PrintFromSplTo(v, dir.filePath(QStringLiteral("neni.spl")), -1), seCteniSpl);
}

TEST_F(Vystupy, HiddenPreviewLaysOutWithoutShowing)
{
    int pred = 0, po = 0;
    s.BeforePreview = [&](TSestava&) { ++pred; };
    s.AfterPreview = [&](TSestava&) { ++po; };
    EXPECT_EQ(PreviewWhere(s, v, QRect(QPoint(-1, 0), QPoint(0, 0)), 100), seOK);
    EXPECT_FALSE(s.ShowInfo);
    EXPECT_EQ(pripraveno, 1);
    EXPECT_EQ(v.PocetStran(), 3);
    EXPECT_EQ(pred, 1);
    EXPECT_EQ(po, 1);
    EXPECT_FALSE(s.FPrepared);
}

TEST_F(Vystupy, WithoutTheLayoutRunNothingIsWritten)
{
    VystupySestavy().PripravPreview = nullptr;
    std::vector<TSestError> chyby;
    s.OnError = [&](TSestava&, TSestError e) {
        chyby.push_back(e);
        return true;
    };
    EXPECT_EQ(WritePagesToRtf(s, v, dir.path(), QStringLiteral("z.rtf")), seJina);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("z.rtf"))));
    EXPECT_EQ(chyby, std::vector<TSestError>{seJina});
}
