#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "reports/carovekody.h"

namespace {

// Draws a symbol with a quiet zone around it and reads it back with zbarimg.
QString decode(int kind, const QString& text, bool checksum, double angle = 0, bool showText = false)
{
    QImage image(1400, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRect rect = angle == 90 ? QRect(100, 650, 300, 1000) : QRect(100, 100, 1200, 300);
    const QString error = KresliCarovyKod(p, rect, kind, text, false, showText, checksum, angle, kind == ckQR ? 10 : 3);
    p.end();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kod.png"));
    EXPECT_TRUE(image.save(file));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                          QStringLiteral("-Si25.min-length=2"), file});
    EXPECT_TRUE(zbar.waitForFinished(60000));
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(CaroveKody, KindsAndModuleWidths)
{
    QStringList kinds;
    NaplnTypyCarKodu(kinds);
    ASSERT_EQ(kinds.size(), 21);
    EXPECT_EQ(kinds.first(), "2/5 interleaved");
    EXPECT_EQ(kinds[12], "Codebar");
    EXPECT_EQ(kinds.last(), "EAN 8/13");
    QStringList widths;
    NaplnSirkyModulu(widths);
    ASSERT_EQ(widths.size(), 36);
    EXPECT_EQ(widths[4], "1,00");
    struct C { int index; int value; } values[] = {{0, 4}, {1, 5}, {4, 8}, {12, 16}, {35, 128}, {-1, 8}, {36, 8}};
    for (const C& c : values) EXPECT_EQ(VratSirkuModulu(c.index), c.value) << c.index;
    EXPECT_EQ(VratTextSirkyModulu(8), "1,00");
    EXPECT_EQ(VratTextSirkyModulu(9), "1,13");
    EXPECT_EQ(VratTextSirkyModulu(0), "0,50");
    EXPECT_EQ(VratTextSirkyModulu(500), "1,00");
}

TEST(CaroveKody, ScannedBack)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg (zbar-tools) is installed by scripts/install-deps";
    struct C { int kind; const char* text; bool checksum; const char* read; } cases[] = {
        {ckEAN13, "590123412345", false, "5901234123457"},
        {ckEAN13, "590123412345", true, "5901234123457"},
        {ckEAN13, "5901234123457", false, "5901234123457"},
        {ckEAN13, "95901234123457", true, "5901234123457"},   // the rightmost 13 stay
        {ckEAN8nebo13, "123456789", true, "0001234567895"},
        {ckEAN8, "9638507", true, "96385074"},
        {ckEAN8nebo13, "1234567", false, "12345670"},
        {ckUPCA, "03600029145", true, "0036000291452"},   // zbar reads UPC-A as EAN-13
        {ckCode128B, "Abc-12", false, "Abc-12"},
        {ckCode128B, "a,b", false, "a,b"},                       // the comma of the standard table
        {ckCode128A, "abc", false, "ABC"},
        {ckCode128C, "123", false, "0123"},
        {ckCode39, "AB-12", false, "AB-12"},
        {ckCode39Full, "Ab-1", false, "A+B-1"},                 // zbar shows the full-ASCII pairs
        {ckCode93, "AB-12", false, "AB-12"},
        {ckInterleaved25, "12345", false, "1234"},
        {ckInterleaved25, "1234567", false, "123456"},
        {ckCodabar, "123-45", false, "A123-45B"},
    };
    for (const C& c : cases)
        EXPECT_EQ(decode(c.kind, QString::fromUtf8(c.text), c.checksum), QString::fromUtf8(c.read))
            << c.kind << " " << c.text;
}

TEST(CaroveKody, QrCodeKeepsCzechText)
{
    const QString text = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(decode(ckQR, text, false), text);
}

TEST(CaroveKody, RotatedAndWithText)
{
    // At 90 degrees the symbol reads upwards from the rectangle's top-left corner.
    EXPECT_EQ(decode(ckCode128B, QStringLiteral("Rot-90"), false, 90), "Rot-90");
    EXPECT_EQ(decode(ckEAN13, QStringLiteral("590123412345"), true, 0, true), "5901234123457");
}

TEST(CaroveKody, PreparedText)
{
    struct C { int kind; const char* text; bool checksum; int typ; const char* shown; } cases[] = {
        {ckEAN13, "590123412345", true, ckEAN13, "5901234123457"},
        {ckEAN13, " 590123412345\t", false, ckEAN13, "5901234123457"},
        {ckEAN8nebo13, "1234567", true, ckEAN8, "12345670"},
        {ckEAN8nebo13, "123456789", true, ckEAN13, "0001234567895"},
        {ckInterleaved25, "12345", false, ckInterleaved25, "1234"},
        {ckCode128C, "123", false, ckCode128C, "0123"},
        {ckCode128A, "abc", false, ckCode128A, "ABC"},
        // The UPC-E check digit is that of the expanded UPC-A number 0421000052(6) → 4.
        {ckUPCE0, "425261", true, ckUPCE0, "4252614"},
        {ckUPCSupp2, "34", true, ckUPCSupp2, "345"},
        {ckUPCSupp5, "52495", true, ckUPCSupp5, "524951"},
    };
    for (const C& c : cases) {
        const SymbolCarovehoKodu s = PripravCarovyKod(c.kind, QString::fromUtf8(c.text), c.checksum);
        EXPECT_TRUE(s.ok) << c.text << " " << s.chyba.toStdString();
        EXPECT_EQ(s.typ, c.typ) << c.text;
        EXPECT_EQ(s.zobrazenyText, QString::fromUtf8(c.shown)) << c.text;
    }
    // EAN-13: 95 modules starting with the guard 101.
    const SymbolCarovehoKodu ean = PripravCarovyKod(ckEAN13, QStringLiteral("590123412345"), true);
    ASSERT_EQ(ean.sloupcu, 95);
    EXPECT_TRUE(ean.radky[0][0] && !ean.radky[0][1] && ean.radky[0][2]);
}

TEST(CaroveKody, RefusedTexts)
{
    struct C { int kind; const char* text; bool checksum; const char* inMessage; } cases[] = {
        {ckCode93, "ab", false, "„a“"},
        {ckCode39, "ab-1", false, "„a“"},
        {ckCode39, "A*B", false, "„*“"},
        {ckCode39Full, "č", false, "„č“"},
        {ckCode128B, "čaj", false, "„č“"},
        {ckCode128A, "a{", false, "„{“"},
        {ckEAN13, "12A45", true, "„A“"},
        {ckCodabar, "12A3", false, "„A“"},
        {ckEAN13, "5901234123450", false, "Kontrolní číslice"},
        {ckInterleaved25, "7", false, "nemá co zobrazit"},
        {99, "1", false, "Neznámý typ"},
        {-1, "1", false, "Neznámý typ"},
    };
    QImage image(400, 200, QImage::Format_RGB32);
    for (const C& c : cases) {
        image.fill(Qt::white);
        QPainter p(&image);
        const QString error = KresliCarovyKod(p, QRect(0, 0, 400, 200), c.kind, QString::fromUtf8(c.text), true, true,
                                              c.checksum, 0, 2);
        p.end();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.inMessage))) << c.text << ": " << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral(" !")));
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y)
            for (int x = 0; x < image.width() && blank; ++x) blank = image.pixel(x, y) == qRgb(255, 255, 255);
        EXPECT_TRUE(blank) << "a refused symbol draws nothing: " << c.text;
    }
    // A very long text: refused with libzint's reason, no crash.
    QImage big(100, 100, QImage::Format_RGB32);
    QPainter p(&big);
    EXPECT_FALSE(KresliCarovyKodPrvku(p, QRect(0, 0, 100, 100), ckCode128B, QString(5000, QLatin1Char('x')), 0, 0, 8,
                                      false, false, false, 6).isEmpty());
}

TEST(CaroveKody, ModuleAndPainterState)
{
    // "1,00" at 6 device units per 1/100 inch: an 8-unit module; outside 1..128 the module is 8.
    auto firstBarWidth = [](int moduleSetting, double scale) {
        QImage image(2000, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 3));
        p.setBrush(Qt::green);
        KresliCarovyKodPrvku(p, QRect(0, 0, 2000, 100), ckEAN13, QStringLiteral("590123412345"), 0, 0, moduleSetting,
                             false, false, true, scale);
        EXPECT_EQ(p.pen().color(), QColor(Qt::red));
        EXPECT_EQ(p.brush().color(), QColor(Qt::green));
        p.end();
        int w = 0;
        while (w < image.width() && image.pixel(w, 50) == qRgb(0, 0, 0)) ++w;
        return w;
    };
    EXPECT_EQ(firstBarWidth(8, 6), 8);
    EXPECT_EQ(firstBarWidth(8, 1), 1);
    EXPECT_EQ(firstBarWidth(0, 6), 8);
    EXPECT_EQ(firstBarWidth(200, 6), 8);
}
