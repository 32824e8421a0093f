/*
 * Checks the report generator's helper functions one group at a time: reading fields from template
 * lines, rounding and unit conversion, colours, fonts, pick lists, element codes and picture
 * placement. Most tests run a table of inputs and expected results through a single function. The
 * field readers work in sequence, each cutting its field off the front of the line, so the order
 * of the calls follows the order of the fields. The tests need no shared fixture.
 */
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"

TEST(GeneratorUtils, FieldReader)
{
    // Q stands for one double quote, as the lines are written in the table.
    struct C {
        // A doubled quote inside a quoted field stands for one. Text between the closing quote and
        // the comma is still added to the field, a quote that is not at the start is an ordinary
        // character, and a missing closing quote lets the field run to the end of the line.
        const char* before;
        const char* field;
        const char* after;
    } cases[] = {
        {"abc,def", "abc", "def"},     {"Qa,bQ,c", "a,b", "c"}, {"Qsay QQhiQQQ,x", "say QhiQ", "x"},
        {"QabQcd,e", "abcd", "e"},     {"abQc,d", "abQc", "d"}, {",x", "", "x"},
        {"abc", "abc", ""},            {"Qabc", "abc", ""},     {"", "", ""},
    };
    auto q = [](const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('Q'), QLatin1Char('"')); };
    for (const C& c : cases) {
        QString line = q(c.before);
        EXPECT_EQ(VezmiPolozkuRadku(line), q(c.field)) << c.before;
        EXPECT_EQ(line, q(c.after)) << c.before;
    }
    const QString text = q("aQbQQc");
    EXPECT_EQ(ZdvojUvozovky(text), q("aQQbQQQQc"));
    // Doubling the quotes on writing is what lets the reader return the same text. The fields
    // after it are 12, x, an empty one and 1.
    QString written = QLatin1Char('"') + ZdvojUvozovky(text) + QStringLiteral("\",12,x,,1");
    EXPECT_EQ(VezmiPolozkuRadku(written), text);
    EXPECT_EQ(VezmiCisloRadku(written, 5), 12);
    // The field is x, no number, so the default 5 is returned, but the field is still consumed.
    // The empty flag after it likewise takes its default.
    EXPECT_EQ(VezmiCisloRadku(written, 5), 5);
    EXPECT_EQ(VezmiPriznakRadku(written, true), true);
    EXPECT_EQ(VezmiPriznakRadku(written, false), true);
    // Nothing is left in the line by now, and an exhausted line also gives the default.
    EXPECT_EQ(VezmiCisloRadku(written, -1), -1);
    EXPECT_TRUE(written.isEmpty());
}

TEST(GeneratorUtils, RoundingAndUnits)
{
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The quotients
    // below follow the same rule, and a divisor of 0 gives 0.
    EXPECT_EQ(ZaokrouhliSoucin(0.5f, 1), 0);
    EXPECT_EQ(ZaokrouhliSoucin(1.5f, 1), 2);
    EXPECT_EQ(ZaokrouhliSoucin(2.5f, 1), 2);
    EXPECT_EQ(ZaokrouhliPodil(5, 2), 2);
    EXPECT_EQ(ZaokrouhliPodil(7, 2), 4);
    EXPECT_EQ(ZaokrouhliPodil(7, 0), 0);
    EXPECT_EQ(ZaokrouhliNaRastr(123, 10), 120);
    // 126 / 12.5 is 10.08, which rounds to 10 steps of 12.5, or 125.
    EXPECT_EQ(ZaokrouhliNaRastr(126, 12.5), 125);
    EXPECT_EQ(PorovnejCisla(1, 2), -1);
    EXPECT_EQ(PorovnejCisla(2, 2), 0);
    EXPECT_EQ(PorovnejCisla(3, 2), 1);

    // Lengths are whole numbers in both directions, so a short one can drift: 1 is shown as "1" in
    // this unit but read back as 2.
    EXPECT_EQ(PrevedDelkuNaText(1, 2), "1");
    EXPECT_EQ(PrevedTextNaDelku("1", 0, 2), 2);
    // A hundredth of an inch is 2.54 tenths of a millimetre: 826 x 2.54 = 2098.04. Back again,
    // 2100 / 2.54 = 826.77 gives 827.
    EXPECT_EQ(PrevedNaJednotky(826, 1), 2098);
    EXPECT_EQ(PrevedZJednotek(2100, 1), 827);
    EXPECT_EQ(PrevedNaJednotky(100, 3), 72);
    EXPECT_EQ(PrevedNaJednotky(100, 4), 144);
    // A unit number that is not known leaves the length unconverted.
    EXPECT_EQ(PrevedNaJednotky(100, 9), 100);
    // A text that is no integer keeps the old length up to the two roundings.
    EXPECT_EQ(PrevedTextNaDelku("abc", 826, 1), 826);
    EXPECT_EQ(PrevedTextNaDelku("abc", 1, 2), 2);
    EXPECT_EQ(measuringUnitLabel(1), "0,1 mm");
}

TEST(GeneratorUtils, ColoursStylesCharsets)
{
    // Small values are palette indices and larger ones are colours with red in the lowest byte, so
    // 0x0000FF is red and 0xFF0000 is blue.
    EXPECT_EQ(VratBarvu(9), 0x0000FFu);
    EXPECT_EQ(VratBarvu(0x123456), 0x123456u);
    EXPECT_EQ(VratBarvu(-1), 0xFFFFFFFFu);
    EXPECT_EQ(VratIndexBarvy(0xFF0000), 12);
    // A dark red of value 5 is written as 5 and read back as purple.
    EXPECT_EQ(VratIndexBarvy(5), 5);
    EXPECT_EQ(VratBarvu(VratIndexBarvy(5)), 0x800080u);
    EXPECT_EQ(colourToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(qColorToColour(QColor(0, 0, 255)), 0xFF0000u);

    QFont f;
    // Bit 1 is bold, 2 italic and 4 underline. The 16 has no style and is dropped, so 5 is read
    // back.
    NastavStylPisma(f, 1 | 4 | 16);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_EQ(VratStylPisma(f), 5);
    // Setting a style replaces the old one: bold and underline are gone when 10 is read back.
    NastavStylPisma(f, 10);
    EXPECT_EQ(VratStylPisma(f), 10);

    EXPECT_EQ(VratIndexZnakoveSady(238), 4);
    // A character set missing from the list maps to index 7, and an index outside the list gives
    // character set 1.
    EXPECT_EQ(VratIndexZnakoveSady(77), 7);
    EXPECT_EQ(VratZnakovouSadu(5), 204);
    EXPECT_EQ(VratZnakovouSadu(8), 1);
    EXPECT_EQ(VratZnakovouSadu(-1), 1);
}

TEST(GeneratorUtils, FontsFromTemplateFields)
{
    ReportFont f;
    // The CE suffix is removed from the name and sets character set 238, overriding the 0 passed
    // in. Colour 9 is looked up in the palette.
    NastavPismo(f, "Arial CE", 10, 9, 3, 0);
    EXPECT_EQ(f.font.family(), "Arial");
    EXPECT_EQ(f.charset, 238);
    EXPECT_EQ(f.color, 0x0000FFu);
    EXPECT_EQ(f.font.pointSize(), 10);
    EXPECT_TRUE(f.font.bold() && f.font.italic());
    // A negative size is a height in hundredths of an inch: 50 x 72 / 100 = 36 points. Colour 0x10
    // lies beyond the palette and is used as it stands.
    NastavPismo(f, "Times New Roman CYR", -50, 0x10, 0, 0);
    EXPECT_EQ(f.font.family(), "Times New Roman");
    EXPECT_EQ(f.charset, 204);
    EXPECT_EQ(f.font.pointSize(), 36);
    EXPECT_EQ(f.color, 0x10u);
    // A name the font list holds keeps its suffix.
    const QString listed = SeznamPisem().value(0);
    ASSERT_FALSE(listed.isEmpty());
    NastavPismo(f, "Roman 12cpi", 10, 0, 0, 238);
    EXPECT_EQ(f.font.family(), "Roman 12cpi");
}

TEST(GeneratorUtils, DeviceFonts)
{
    struct C {
        const char* name;
        int size;
        float width;
    } cases[] = {{"Roman 10cpi", 11, 10.0f}, {"Roman 12cpi", 10, 100.0f / 12}, {"Roman 17cpi", 8, 100.0f / 17},
                 {"Roman 00cpi", 11, 10.0f}, {"Roman xx", 11, 10.0f}};
    for (const C& c : cases) {
        ReportFont f;
        f.font.setFamily(c.name);
        // The 20 set here must not matter: for these fonts the size follows from the characters
        // per inch in the name. An unreadable or zero count falls back to 10 per inch.
        f.font.setPointSize(20);
        EXPECT_TRUE(JeRomanPismo(f.font));
        EXPECT_EQ(VratVelikostPisma(f.font), c.size) << c.name;
        EXPECT_FLOAT_EQ(VratSirkuZnaku(c.name, 3), c.width) << c.name;
        // The line height is 100 / 6, six lines per inch, whatever height is passed in.
        EXPECT_FLOAT_EQ(VratVyskuRadku(c.name, 3), 16.666667f);
        NahradRomanPismo(f);
        EXPECT_EQ(f.font.family(), "Courier New");
        EXPECT_EQ(f.font.pointSize(), c.size);
        EXPECT_EQ(f.charset, 238);
    }
    // The name has to begin with "Roman" in that case and continue after it. Other fonts keep the
    // width or size they were given.
    EXPECT_FALSE(JeRomanPismo(QStringLiteral("Roman")));
    EXPECT_FALSE(JeRomanPismo(QStringLiteral("roman 10cpi")));
    EXPECT_FLOAT_EQ(VratSirkuZnaku("Arial", 3.5f), 3.5f);
    ReportFont arial;
    arial.font.setFamily("Arial");
    arial.font.setPointSize(9);
    NahradRomanPismo(arial);
    EXPECT_EQ(arial.font.family(), "Arial");
    EXPECT_EQ(VratVelikostPisma(arial.font), 9);
    EXPECT_TRUE(SeznamPisem().contains("Roman 17cpi"));
}

TEST(GeneratorUtils, ListsAndPalette)
{
    QStringList zoom;
    NaplnMeritka(zoom);
    ASSERT_EQ(zoom.size(), 11);
    EXPECT_EQ(zoom[6], "100 %");
    QStringList sizes;
    NaplnVelikostiPisma(sizes);
    EXPECT_EQ(sizes.size(), 16);
    EXPECT_EQ(sizes.last(), "72");
    // Percentages between two entries go to one of them: 91 still picks the entry for 90, while 92
    // already picks 100 %. Values beyond either end stay at the first or last index.
    const int percents[][2] = {{100, 6}, {90, 5}, {91, 5}, {92, 6}, {249, 9}, {250, 10}, {1000, 10}, {0, 0}, {-5, 0}, {32, 0}, {37, 1}};
    for (const auto& p : percents) EXPECT_EQ(VratIndexMeritka(p[0]), p[1]) << p[0];

    struct C {
        int code, type, index;
    } codes[] = {{1, 1, 0}, {2, 7, 0}, {3, 8, 0}, {5, 10, 0}, {8, 13, 0}, {2000, 2, 0}, {3999, 2, 1999},
                 {4005, 3, 5}, {6001, 4, 1}, {8002, 5, 2}, {10003, 6, 3}, {12004, 15, 4}, {9, -1, -1},
                 {1999, -1, -1}, {14000, -1, -1}, {0, -1, -1}};
    for (const C& c : codes) {
        // Codes from 2000 up to 13999 fall into blocks of 2000, and the index is the distance from
        // the start of the block: 3999 gives 1999. Codes in no block and with no type of their
        // own, such as 9 or 14000, end with -1 in both.
        int type = -1, index = -1;
        DekodujTypPrvku(c.code, type, index);
        EXPECT_EQ(type, c.type) << c.code;
        EXPECT_EQ(index, c.index) << c.code;
    }
    EXPECT_EQ(elementTypeName(12), "Čárový kód");
    EXPECT_EQ(VratVerziGeneratoru(), "Verze 15.62.0 ze dne 09.10.2011");
    NactiKurzory();
    EXPECT_EQ(VratKurzor(13).shape(), Qt::IBeamCursor);
    EXPECT_EQ(VratKurzor(99).shape(), Qt::ArrowCursor);
}

TEST(GeneratorUtils, PictureRectangles)
{
    const QSize pic(200, 100);
    struct C {
        // Alignment 0 keeps the left edge, 1 the right edge and 2 the centre. The picture is twice
        // as wide as high: a width of 100 needs a height of 50, while a rectangle 400 x 50 is
        // limited by its height and gets a width of 100. A rectangle of zero width is left alone.
        bool stretched, keep;
        int align;
        GenRect in, out;
    } cases[] = {
        {true, false, 0, {10, 10, 110, 110}, {10, 10, 110, 110}},
        // Wider picture: the bottom moves up.
        {true, true, 0, {10, 10, 110, 110}, {10, 10, 110, 60}},
        {true, true, 0, {0, 0, 0, 50}, {0, 0, 0, 50}},
        // Taller than the rectangle allows: the width shrinks by the alignment.
        {true, true, 0, {0, 0, 400, 50}, {0, 0, 100, 50}},
        {true, true, 1, {0, 0, 400, 50}, {300, 0, 400, 50}},
        {true, true, 2, {0, 0, 400, 50}, {150, 0, 250, 50}},
        // Natural size at the top edge.
        {false, false, 0, {10, 10, 20, 20}, {10, 10, 210, 110}},
        {false, true, 1, {10, 10, 20, 20}, {-180, 10, 20, 110}},
        {false, false, 2, {0, 0, 101, 20}, {-49, 0, 151, 100}},
    };
    for (const C& c : cases) {
        GenRect r = c.in;
        UpravObdelnikObrazu(r, c.stretched, c.keep, pic, c.align, 1.0, 1.0);
        EXPECT_EQ(r.Left, c.out.Left);
        EXPECT_EQ(r.Top, c.out.Top);
        EXPECT_EQ(r.Right, c.out.Right);
        EXPECT_EQ(r.Bottom, c.out.Bottom);
    }
    GenRect scaled{0, 0, 0, 0};
    // The first factor scales the height and the second the width: 100 x 0.5 and 200 x 0.25 both
    // give 50.
    UpravObdelnikObrazu(scaled, false, false, pic, 0, 0.5, 0.25);
    EXPECT_EQ(scaled.Right, 50);
    EXPECT_EQ(scaled.Bottom, 50);
}

TEST(GeneratorUtils, TextShortenedToWidthAndPicturesDrawn)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    const QString text = QStringLiteral("Faktura – daňový doklad");
    const QString cut = OrizniTextNaSirku(text, font, 100);
    EXPECT_TRUE(text.startsWith(cut));
    EXPECT_LT(cut.size(), text.size());
    EXPECT_FALSE(cut.isEmpty());
    EXPECT_EQ(OrizniTextNaSirku(text, font, 100000), text);
    // A width of 0 leaves no room for even one character, so the result is empty.
    EXPECT_EQ(OrizniTextNaSirku(text, font, 0), "");

    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    {
        // The inner block ends the painter before the pixels are read. The 2 x 2 picture is
        // stretched over its rectangle, while the null picture draws nothing and leaves its corner
        // white.
        QPainter p(&canvas);
        KresliObraz(p, GenRect{5, 5, 15, 15}, red);
        KresliObraz(p, GenRect{0, 0, 5, 5}, QImage());
    }
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(2, 2), QColor(Qt::white));
}
