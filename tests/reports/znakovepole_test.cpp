#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "reports/znakovepole.h"

namespace {

QByteArray cp1250(const char* utf8) { return codepage::encode(QString::fromUtf8(utf8), codepage::CP1250); }

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the text ends with a line end";
    lines.removeLast();
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
        while (l.endsWith(' ')) l.chop(1);   // rows are padded to their last rectangle's end
    }
    return lines;
}

} // namespace

TEST(ZnakovePole, RowsByLineSpacing)
{
    TZnakovePole grid;
    struct C { int spacing; int rows; } cases[] = {{0, 70}, {-1, 70}, {1, 46}, {2, 35}, {7, 70}};
    for (const C& c : cases) {
        grid.SetRadkovani(1169, c.spacing);
        EXPECT_EQ(grid.PocetRadku(), c.rows) << c.spacing;
        EXPECT_EQ(grid.Obsazeno(), 0);
    }
    // Nonsense page lengths give an empty grid, not a crash.
    grid.SetRadkovani(-500, 0);
    EXPECT_EQ(grid.PocetRadku(), 0);
    grid.DrawText(QRect(0, 0, 100, 20), "abc", 0, 12, 0, gridLeft);
    EXPECT_EQ(grid.Obsazeno(), 0);
}

TEST(ZnakovePole, PositionsAndPitch)
{
    TZnakovePole grid;
    grid.SetRadkovani(1169, 0);
    EXPECT_EQ(grid.RadekPozice(1165), 70);   // 69.9 rounds up beyond the last row
    EXPECT_EQ(grid.RadekPozice(25), 2);      // 1.5 to the even neighbour
    EXPECT_EQ(grid.RadekPozice(42), 3);      // 2.52
    EXPECT_EQ(TZnakovePole::Sloupec(95, 0), 9);
    EXPECT_EQ(TZnakovePole::Sloupec(100, 2), 17);
    EXPECT_EQ(TZnakovePole::RoztecVelikosti(8), 2);
    EXPECT_EQ(TZnakovePole::RoztecVelikosti(9), 1);
    EXPECT_EQ(TZnakovePole::RoztecVelikosti(10), 1);
    EXPECT_EQ(TZnakovePole::RoztecVelikosti(11), 0);
}

TEST(ZnakovePole, AlignmentInCells)
{
    TZnakovePole grid;
    grid.SetRadkovani(1169, 0);
    // 80/100 inch at 10 cpi = 8 columns from column 2.
    const QRect r(20, 0, 80, 17);
    struct C { QByteArray text; int align; QByteArray row; } cases[] = {
        {"abcdefghijkl", gridRight, "  efghijkl"},
        {"abc", gridCenter, "    abc   "},
        {"abcdefghijkl", gridCenter, "  cdefghij"},
        {"abcdefghijkl", gridLeft, "  abcdefgh"},
        {"ab", gridLeft, "  ab      "},
    };
    for (const C& c : cases) {
        grid.Vymaz();
        grid.DrawText(r, c.text, 0, 12, 0, c.align);
        EXPECT_EQ(grid.GetRadek(0, 0, 0), c.row) << c.text.constData() << " " << c.align;
    }
    // Text that would start left of the page loses its left part only.
    grid.Vymaz();
    grid.DrawText(QRect(-20, 0, 60, 17), "abcdef", 0, 12, 0, gridLeft);
    EXPECT_EQ(grid.GetRadek(0, 0, 0), "cdef");
    // Beyond the last column or the last row: dropped, nothing else changes.
    grid.Vymaz();
    grid.DrawText(QRect(10300, 0, 100, 17), "far", 0, 12, 0, gridLeft);
    grid.DrawText(QRect(0, 1165, 100, 17), "low", 0, 12, 0, gridLeft);
    for (int row = 0; row < grid.PocetRadku(); ++row)
        for (int layer = 0; layer < 24; ++layer) EXPECT_TRUE(grid.GetRadek(row, layer / 8, layer % 8).isEmpty());
    EXPECT_EQ(grid.Obsazeno(), 1);
}

TEST(ZnakovePole, CodePages)
{
    const QByteArray text = cp1250("Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(PrevedKodovani(4, 1, cp1250("Příliš žluťoučký kůň")), "Prilis zlutoucky kun");
    EXPECT_EQ(PrevedKodovani(4, 3, cp1250("č")), QByteArray("\x9F"));
    EXPECT_EQ(PrevedKodovani(3, 4, QByteArray("\x9F")), cp1250("č"));
    EXPECT_EQ(PrevedKodovani(4, 2, cp1250("čĆć")), QByteArray("\x87" "Cc"));
    // The two signs of the table: acute accent and no-break space.
    EXPECT_EQ(PrevedKodovani(4, 1, QByteArray("a\xB4\xA0z")), "a  z");
    EXPECT_EQ(PrevedKodovani(4, 3, QByteArray("\xB4\xA0")), QByteArray("\xEF "));
    // Every conversion keeps the length, and CP852 goes back to the same text.
    for (int to = 1; to <= 5; ++to) EXPECT_EQ(PrevedKodovani(4, to, text).size(), text.size()) << to;
    EXPECT_EQ(PrevedKodovani(3, 4, PrevedKodovani(4, 3, text)), text);
    EXPECT_EQ(codepage::decode(PrevedKodovani(4, 5, text), "ISO-8859-2"), QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy"));
    EXPECT_EQ(PrevedKodovani(4, 4, text), text);
    EXPECT_EQ(PrevedKodovani(4, 0, text), text);
}

TEST(ZnakovePole, WritesPagesToStream)
{
    TZnakovePole grid;
    grid.SetRadkovani(1169, 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    grid.BeginStream(&buffer);
    // Page 1: a 10 cpi and a 12 cpi text in the same cells: the 10 cpi one shows.
    grid.DrawText(QRect(0, 0, 100, 17), "TEN", 0, 12, 0, gridLeft);
    grid.DrawText(QRect(0, 0, 100, 17), "twelve", 0, 10, 0, gridLeft);
    grid.DrawText(QRect(0, 100, 200, 17), cp1250("Příliš žluťoučký kůň"), 0, 12, 1, gridLeft);
    grid.WriteTo(slAsciiLanguage, false);
    grid.Vymaz();
    // Page 2, the last: only up to its highest occupied row of the run (row 6).
    grid.DrawText(QRect(0, 17, 100, 17), "end", 0, 12, 0, gridLeft);
    grid.WriteTo(slAsciiLanguage, true);
    grid.EndStream();

    const QList<QByteArray> lines = linesOf(buffer.data());
    ASSERT_EQ(lines.size(), 70 + 7);
    EXPECT_EQ(lines[0], "TENlve");
    EXPECT_EQ(lines[6], "Prilis zlutoucky kun");
    EXPECT_EQ(lines[71], "end");
    EXPECT_TRUE(lines[76].isEmpty());
}

TEST(ZnakovePole, FileOutputAndFailures)
{
    QTemporaryDir dir;
    TZnakovePole grid;
    grid.SetRadkovani(100, 0);   // six rows
    const QString path = dir.filePath(QStringLiteral("tisk.txt"));
    grid.BeginFile(path);
    grid.DrawText(QRect(0, 0, 200, 17), cp1250("čárka"), 0, 12, 0, gridLeft);
    grid.WriteTo(slCp852Language, true);
    EXPECT_FALSE(QFile::exists(path)) << "the file appears only when it is complete";
    grid.EndFile();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x9F\xA0rka") + QByteArray(15, ' ') + "\r\n");

    // A folder that cannot be written: the error reaches the caller.
    grid.BeginFile(dir.filePath(QStringLiteral("missing/folder/tisk.txt")));
    grid.WriteTo(0, true);
    EXPECT_THROW(grid.EndFile(), std::runtime_error);
    // A stream that refuses writing.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    grid.BeginStream(&readOnly);
    EXPECT_THROW(grid.WriteTo(0, true), std::runtime_error);
}

TEST(ZnakovePole, PrintsLayersOnCanvas)
{
    TZnakovePole grid;
    grid.SetRadkovani(300, 0);
    grid.DrawText(QRect(0, 0, 300, 17), "XXXX", 0, 12, 1, gridLeft);
    grid.DrawText(QRect(0, 0, 300, 17), "yyyyyyyy", 0, 8, 0, gridLeft);
    QImage image(300, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    QPainter p(&image);
    grid.PrintTo(p, slAsciiLanguage, true);
    p.end();
    // Both layers reach the printer: ink in the first row only, none below it.
    auto inkIn = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(inkIn(0, 17), 0);
    EXPECT_EQ(inkIn(20, 300), 0);
    // The 17 cpi layer runs past the 10 cpi one: ink right of four 10 cpi cells.
    int right = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 41; x < 300; ++x) right += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(right, 0);
}
