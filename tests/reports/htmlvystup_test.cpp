// The HTML writer and the page pictures: blocks and their styles, escaping,
// picture files, failing folders; a page as PDF.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "reports/htmlvystup.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsestava.h"

namespace {

// The report s supplies the template elements, v collects the placed output, and the folder
// receives the picture files. The tests place elements by hand, so no layout run is involved.
struct HtmlVystup : ::testing::Test {
    TSestava s;
    TSestVystup v;
    QTemporaryDir dir;

    // Appends one line to the current template and loads the result, so a second call adds to the
    // elements already there. The element returned is the last one in section 2, which means the
    // line has to land in that section.
    TSiReportElement* prvek(const QString& radek)
    {
        s.setPredloha(s.writeTemplate() << radek);
        TOddilSestavy* o = s.Oddily.Oddil(2);
        return o->PrvekOddilu(o->PocetPrvku() - 1);
    }
    QString html(int page = 0)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteHtmlPage(v, b, dir.path(), "obr.htm", page));
        // The page is written in Windows-1250; decoding it here lets the tests compare Czech
        // letters directly.
        return codepage::decode(b.data(), codepage::CP1250);
    }
};

} // namespace

TEST_F(HtmlVystup, TextBlocksAreEscapedAndSizedInPixelsOfOneHundredthInch)
{
    const TSiReportElement* e =
        prvek(R"~(T,1,0,0,0,400,200,Arial,10,0,1,2,15,238,"x",0,0,0,"",0,"")~");   // bold, centred, framed
    auto o = std::make_unique<TVystPrvek>(e, 10, 20, 400, 200);
    TRadky r;
    // The lines must be laid out and attached before the element is moved into the output, because
    // o is empty afterwards.
    RozvrhniText(GenRect{0, 0, 400, 200}, QStringLiteral("A & <b> \"č\""), false, e->OFnt, 2, 0, 0, false, r);
    o->SetRadky(&r);
    v.PridejPrvek(std::move(o), 0);
    // The whole block is compared, so the order and spelling of the style entries matter too. One
    // hundredth of an inch becomes one pixel, and č is written as itself because the page's code
    // page contains it.
    EXPECT_EQ(html().toStdString(), "<DIV STYLE=\"position: absolute; top: 20px; left: 10px; width: 400px; height: 200px;"
                      " border-top: 1px solid #000000; border-right: 1px solid #000000; border-bottom: 1px solid "
                      "#000000; border-Left: 1px solid #000000; font: 10pt Arial; color: #000000\">"
                      "<p align=\"center\"><b>A &amp; &lt;b&gt; &quot;č&quot;</b></DIV>\n");

    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteHtmlBegin(b));
    ASSERT_TRUE(WriteHtmlEnd(b));
    EXPECT_TRUE(b.data().contains("charset=windows-1250"));
    EXPECT_TRUE(b.data().startsWith("<HTML> <HEAD> <TITLE> </TITLE>\n"));
    EXPECT_TRUE(b.data().endsWith("</PRE></BODY> </HTML>\n"));
}

TEST_F(HtmlVystup, MultiLineTextKeepsTheFirstBlankOfEachLine)
{
    TSiReportElement* e = prvek(R"~(T,1,0,0,0,400,200,Arial,10,0,0,16,0,238,"x",0,0,0,"",0,"")~");
    TRadky r;
    // The line break in the text splits it into two rows, and each is written as a block of its
    // own.
    RozvrhniText(GenRect{0, 0, 400, 200}, "jedna  dva   tři\r\ndruhý řádek", false, e->OFnt, 0, 0, 0, true, r);
    ASSERT_EQ(r.Count(), 2);
    auto o = std::make_unique<TVystPrvek>(e, 0, 100, 400, 200);
    o->SetRadky(&r);
    v.PridejPrvek(std::move(o), 0);
    const QString h = html();
    // Only the first blank of a line stays an ordinary one. The later ones become no-break spaces,
    // so runs of blanks do not collapse in a browser.
    EXPECT_TRUE(h.contains(">jedna &nbsp;dva&nbsp;&nbsp;&nbsp;tři</DIV>")) << h.toStdString();
    // Row heights are kept 72 times finer than the pixels of the page, so the second row starts at
    // 100 plus the first height divided by 72.
    EXPECT_TRUE(h.contains(QStringLiteral("top: %1px;").arg(100 + r.Radek(0).Vyska / 72))) << "the second line below the first";
    EXPECT_FALSE(h.contains("border")) << "no frame";
}

TEST_F(HtmlVystup, ShapesLinesBarcodesAndFailingFolders)
{
    TSiReportElement* car = prvek(R"~(T,7,0,0,22,500,0,,1,9,2,0,15,0,,,,,"",0,"")~");
    car->FOkraj = 2;   // the top side only
    car->setStylCary(2);
    v.PridejPrvek(std::make_unique<TVystPrvek>(car, 0, 22, 500, 2), 0);
    TSiReportElement* kod = prvek(R"~(T,12,0,10,40,200,50,,1,0,0,0,15,0,"'12345678'",3,90,0,"",0,"")~");
    // No data is read in this test, so the value to encode is set by hand.
    kod->Hodnota.S = "12345678";
    auto o = std::make_unique<TVystPrvek>(kod, 10, 40, 200, 50);
    o->setTextLine("12345678");
    v.PridejPrvek(std::move(o), 0);
    const QString h = html();
    EXPECT_TRUE(h.contains("<DIV STYLE=\"font: 0pt; position: absolute; top: 22px; left: 0px; width: 500px;"));
    EXPECT_TRUE(h.contains(" border-top: 1px dotted ")) << h.toStdString();
    // The picture's name is the page's file name without its extension plus a running number. Its
    // size below equals the element's 200 x 50, one pixel per hundredth of an inch.
    EXPECT_TRUE(h.contains("<IMG SRC=\"obr1.bmp\" ALT=\"\">")) << "the barcode is drawn first" << h.toStdString();
    EXPECT_FALSE(h.contains("border-right"));
    const QImage bmp(dir.filePath("obr1.bmp"));
    EXPECT_EQ(bmp.size(), QSize(200, 50));

    QBuffer b;
    b.open(QIODevice::WriteOnly);
    // A page number outside the output counts as success with nothing written, below the first
    // page as well as past the last.
    EXPECT_TRUE(WriteHtmlPage(v, b, dir.path(), "obr.htm", -1));
    EXPECT_TRUE(WriteHtmlPage(v, b, dir.path(), "obr.htm", 1));
    EXPECT_TRUE(b.data().isEmpty()) << "a page outside the pages writes nothing";
    // The folder does not exist, so saving the barcode picture fails and the failure reaches the
    // caller.
    EXPECT_FALSE(WriteHtmlPage(v, b, dir.filePath("chybi"), "obr.htm", 0)) << "a picture that cannot be saved";

    // a page as a vector picture
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // With the last argument true the page comes out as PDF, recognised by its opening signature.
    // A page that does not exist again succeeds and leaves the buffer empty.
    EXPECT_TRUE(WriteEmfPage(v, pdf, 0, true));
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));
    QBuffer zadna;
    zadna.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteEmfPage(v, zadna, 5, true));
    EXPECT_TRUE(zadna.data().isEmpty());
}
