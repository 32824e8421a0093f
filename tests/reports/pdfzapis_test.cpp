/*
 * Feeds hand-built print output to the PDF writer and checks the bytes that come back, first the
 * font, text and number helpers alone, then whole documents. A test fills a TSestVystup through
 * pridejText, and pdfOf turns it into bytes in memory, so object numbers, offsets and operators
 * can be searched for literally. Two tests also write the same output to a temporary file for the
 * external qpdf tool to judge, and skip that last part where the tool is missing. Expected strings
 * depend on exact CR LF breaks and blanks, so a change of layout in the writer shows up here.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "reports/pdfzapis.h"
#include "stranky.h"

namespace {

// Elements in 10-point Arial.
struct Prvky : reporttest::Prvky {
    Prvky() { velikost = 10; }
};

void pridejText(TSestVystup& v, const TSiReportElement* e, const QString& text, int page, int left = 100, int top = 200)
{
    reporttest::pridejText(v, e, text, page, {left, top, 300, 40}, false);
}

QByteArray pdfOf(const TSestVystup& v)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WritePdfPages(v, b));
    return b.data();
}

// Passes on a normal exit with code 0, since the exit code means nothing after a crash. The wait
// has no time limit, and callers look the tool up with findExecutable before they get here.
bool qpdfCheck(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

using PdfZapis = reporttest::StrankaTest;

} // namespace

TEST(PdfZapisKodovani, BaseFontsAndTextEncoding)
{
    // In these rows the second number picks bold and the fourth italic, while the first and third
    // change nothing. "238 1 0 1 Arial" gives BoldOblique, Symbol ignores both styles, and Tahoma
    // falls back to Helvetica.
    struct {
        const char* popis;
        const char* base;
    } fonts[] = {
        {"238 0 0 0 Arial", "Helvetica"},           {"238 1 0 1 Arial", "Helvetica-BoldOblique"},
        {"238 1 0 0 Courier New", "Courier-Bold"}, {"0 0 0 1 Courier New", "Courier-Oblique"},
        {"0 0 0 0 Times New Roman", "Times-Roman"}, {"0 1 1 1 Times New Roman", "Times-BoldItalic"},
        {"2 1 0 1 Symbol", "Symbol"},              {"238 0 1 0 Tahoma", "Helvetica"},
    };
    for (const auto& f : fonts) EXPECT_EQ(PdfBaseFont(QString::fromUtf8(f.popis)), QString::fromLatin1(f.base)) << f.popis;

    // An accent that can be composed becomes letter, step back, accent code, step on: á is written
    // as a)417(\302)-84(. Letters such as č or ů are dropped. The result has no outer parentheses,
    // so the last row ends in an open one that the caller's closing parenthesis completes.
    struct {
        const char* text;
        const char* kod;
    } texts[] = {
        {"(a)", "\\(a\\)"},
        {"a\\b", "a\\\\b"},
        {"Žluťoučký kůň", "luouk k"},
        {"Pár řádků", "Pa)417(\\302)-84(r r)417(\\317)-84(a)417(\\302)-84(dk"},
        {"ÁŘ", "A)417(\\302)-84(R)417(\\317)-84("},
    };
    for (const auto& t : texts) EXPECT_EQ(PdfKodujText(QString::fromUtf8(t.text)), QByteArray(t.kod)) << t.text;
    // Hundredths of an inch become points with one decimal: 826 * 0.72 = 594.72, written as 594.7.
    EXPECT_EQ(PdfCislo(826), QByteArray("594.7"));
    EXPECT_EQ(PdfCislo(1169), QByteArray("841.7"));
}

TEST_F(PdfZapis, EmptyOutputIsACompleteZeroPageFile)
{
    TSestVystup v;
    QByteArray pdf = pdfOf(v);
    EXPECT_TRUE(pdf.startsWith("%PDF-1.3\r\n"));
    EXPECT_TRUE(pdf.endsWith("startxref\r\n" + QByteArray::number(pdf.indexOf("xref\r\n0 5")) + "\r\n%%EOF"));
    EXPECT_TRUE(pdf.contains("/Count 0\r\n"));
    EXPECT_TRUE(pdf.contains("/Kids []\r\n"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 594.7 841.7]"));
    EXPECT_TRUE(pdf.contains("/Font <<\r\n>>\r\n/ProcSet [/PDF /Text /ImageC]"));
    // Object 1 starts at byte 10, right behind the eight header characters and their CR LF.
    EXPECT_TRUE(pdf.contains("xref\r\n0 5\r\n0000000000 65535 f\r\n0000000010 00000 n\r\n"));
    EXPECT_TRUE(pdf.contains("/Root 3 0 R\r\n/Info 1 0 R\r\n/Size 5\r\n"));

    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) GTEST_SKIP() << "qpdf is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prazdny.pdf"));
    WritePdf(v, file);
    EXPECT_TRUE(qpdfCheck(file));
}

TEST_F(PdfZapis, PagesFontsAndOffsetsCheckOut)
{
    Prvky el;
    TSestVystup v;
    TSiReportElement* times = el.make(1);
    times->OFnt.font = QFont(QStringLiteral("Times New Roman"), 10, QFont::Bold);
    pridejText(v, el.make(1), QStringLiteral("(Párty)"), 0);
    pridejText(v, times, QStringLiteral("Druhá"), 1, 0, 0);
    pridejText(v, el.make(1), QStringLiteral("č"), 1, 0, 100);
    QByteArray pdf = pdfOf(v);
    // Two base fonts sorted: Helvetica F0 (object 3), Times-Bold F1 (object 4); catalog 5, tree 6.
    EXPECT_TRUE(pdf.contains("/F0 3 0 R\r\n/F1 4 0 R\r\n>>"));
    EXPECT_TRUE(pdf.contains("3 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Name /F0\r\n/BaseFont /Helvetica\r\n"));
    EXPECT_TRUE(pdf.contains("/BaseFont /Times-Bold\r\n"));
    EXPECT_TRUE(pdf.contains("5 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 6 0 R\r\n"));
    EXPECT_TRUE(pdf.contains("/Count 2\r\n"));
    EXPECT_TRUE(pdf.contains("/Kids [7 0 R 9 0 R ]\r\n"));
    EXPECT_TRUE(pdf.contains("/Parent 6 0 R\r\n/Contents 10 0 R\r\n"));
    // The element at 100 + margin 50 → 108.0 points; two blanks after Tf and after Td.
    EXPECT_TRUE(pdf.contains("BT /F0 10 Tf  108.0 "));
    EXPECT_TRUE(pdf.contains("[(\\(Pa)417(\\302)-84(rty\\))] TJ ET"));
    EXPECT_TRUE(pdf.contains("BT /F1 10 Tf  36.0 "));
    // "č" leaves an empty text, and the content length matches the stream.
    EXPECT_TRUE(pdf.contains("[()] TJ ET"));
    // The 11 skips "<< /Length " and the 8 skips "stream" with its CR LF, so body + len must land
    // exactly on "endstream".
    int s = pdf.indexOf("<< /Length ");
    int len = pdf.mid(s + 11, pdf.indexOf(' ', s + 11) - s - 11).toInt();
    int body = pdf.indexOf("stream\r\n", s) + 8;
    EXPECT_EQ(pdf.mid(body + len, 9), QByteArray("endstream"));
    // Every cross-reference offset points at its object.
    int x = pdf.lastIndexOf("xref\r\n0 ");
    // Entries 0 and 1 are the xref keyword and the range, entry 2 is the free object 0, so object
    // n stands at 2 + n.
    QList<QByteArray> entries = pdf.mid(x).split('\n');
    for (int n = 1; n <= 10; ++n) {
        int off = entries[2 + n].left(10).toInt();
        EXPECT_TRUE(pdf.mid(off).startsWith(QByteArray::number(n) + " 0 obj\r\n")) << n;
    }

    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) GTEST_SKIP() << "qpdf is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zprava.pdf"));
    WritePdf(v, file);
    EXPECT_TRUE(qpdfCheck(file));
}

TEST_F(PdfZapis, AbortKeepsOnlyTheFirstElementOfLaterPages)
{
    Prvky el;
    TSestVystup v;
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 3; ++i) pridejText(v, el.make(1), QStringLiteral("S%1E%2").arg(p).arg(i), p, 0, i * 50);
    v.bAbort = true;
    QByteArray pdf = pdfOf(v);
    // Six texts go in and two come out, yet both pages stay in the page tree.
    EXPECT_EQ(pdf.count("TJ ET"), 2);
    EXPECT_TRUE(pdf.contains("/Count 2\r\n"));
}

TEST_F(PdfZapis, UnwritableFileIsAnError)
{
    TSestVystup v;
    EXPECT_THROW(WritePdf(v, QStringLiteral("/nonexistent-folder/x.pdf")), std::runtime_error);
}
