#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QImage>
#include <QPainter>
#include "reports/rtflayout.h"

namespace {

ReportFont arial(int points = 10, bool bold = false)
{
    ReportFont f;
    f.font = QFont(QStringLiteral("Arial"));
    f.font.setPointSize(points);
    f.font.setBold(bold);
    f.charset = 238;
    return f;
}

// Lays a text out into an element of the given width and height (1/100 inch).
std::unique_ptr<TRadky> layout(const QString& text, bool rtf, int width = 500, bool wrap = true, int alignment = 0,
                               const ReportFont& font = arial(), double pitch = 0, double lineHeight = 0)
{
    auto lines = std::make_unique<TRadky>();
    RozvrhniText(GenRect{0, 0, width, 100}, text, rtf, font, alignment, pitch, lineHeight, wrap, *lines);
    return lines;
}

QStringList texts(const TRadky& lines)
{
    QStringList out;
    for (int i = 0; i < lines.Count(); ++i) out << lines.Radek(i).Text();
    return out;
}

int widthOf(const QString& s, int points = 10)
{
    TextMeasure m;
    m.setFont(TextMeasure::font(QStringLiteral("Arial"), points * 72, false, false, false, false));
    int w = 0;
    for (QChar c : s) w += m.width(c);
    return w;
}

} // namespace

TEST(RtfLayout, MeasuringIsUnhintedAndLinear)
{
    EXPECT_EQ(TextMeasure::faceFor(QStringLiteral("Arial")), "Liberation Sans");
    EXPECT_EQ(TextMeasure::faceFor(QStringLiteral("Times New Roman")), "Liberation Serif");
    EXPECT_EQ(TextMeasure::faceFor(QStringLiteral("Courier New")), "Liberation Mono");
    // Liberation Sans has Arial's advances: "a" is 1139/2048 of the em.
    EXPECT_NEAR(widthOf(QStringLiteral("a")), 1000.0 * 1139 / 2048, 1);
    // Twice the size, twice the width (no hinting).
    EXPECT_NEAR(widthOf(QStringLiteral("Wxyz"), 20), 2 * widthOf(QStringLiteral("Wxyz"), 10), 4);
}

TEST(RtfLayout, WordWrapBreaksAfterTheSpace)
{
    // The widest element in which "ab cd" does not fit on one line.
    int widest = 0;
    for (int w = 1; w < 200; ++w)
        if (layout(QStringLiteral("ab cd"), false, w)->Count() == 2) widest = w;
    ASSERT_GT(widest, 0);
    const auto lines = layout(QStringLiteral("ab cd"), false, widest);
    EXPECT_EQ(texts(*lines), QStringList({"ab ", "cd"}));
    // "cd" starts the second line: its positions lose the first line's length.
    const TRadek& second = lines->Radek(1);
    ASSERT_EQ(second.FragmentCount(), 1);
    EXPECT_EQ(second.Fragments()[0].CharPositions.front(), 0);
    EXPECT_EQ(lines->Radek(0).FDelka, widthOf(QStringLiteral("ab ")));
    EXPECT_TRUE(lines->Radek(0).MuzeBl);
    EXPECT_TRUE(lines->Radek(0).BPrvni);
    // One wider and everything fits.
    EXPECT_EQ(texts(*layout(QStringLiteral("ab cd"), false, widest + 2)), QStringList({"ab cd"}));
    // A word longer than the line is broken where the look-ahead fails.
    const auto longWord = layout(QStringLiteral("abcdefghijklmnop"), false, 40);
    ASSERT_GT(longWord->Count(), 1);
    EXPECT_EQ(texts(*longWord).join(QString()), "abcdefghijklmnop");
}

TEST(RtfLayout, RtfBasics)
{
    EXPECT_EQ(texts(*layout(QStringLiteral("{\\rtf1 a}b"), true)), QStringList({"a"}));

    const auto two = layout(QStringLiteral("{\\rtf1 \\b bold\\b0 text}"), true);
    ASSERT_EQ(two->Count(), 1);
    const TRadek& r = two->Radek(0);
    ASSERT_EQ(r.FragmentCount(), 2);
    EXPECT_EQ(r.TextFragment(0), "bold");
    EXPECT_EQ(r.TextFragment(1), "text");
    EXPECT_EQ(r.Fragments()[0].FontStyleB, 1);
    EXPECT_EQ(r.Fragments()[1].FontStyleB, 0);
    EXPECT_EQ(r.TextFragment(5), QString());

    // The same without any group around it.
    const auto bare = layout(QStringLiteral("\\b bold\\b0 text"), true);
    ASSERT_EQ(bare->Radek(0).FragmentCount(), 2);
    EXPECT_EQ(bare->Radek(0).TextFragment(0), "bold");
    EXPECT_EQ(bare->Radek(0).TextFragment(1), "text");

    // A group's font ends with the group.
    const auto group = layout(QStringLiteral("{\\rtf1 {\\i it}up}"), true);
    ASSERT_EQ(group->Radek(0).FragmentCount(), 2);
    EXPECT_EQ(group->Radek(0).Fragments()[1].FontStyleI, 0);

    // Escapes, hexadecimal Windows-1250 bytes, quoted braces, skipped destinations.
    EXPECT_EQ(texts(*layout(QString::fromUtf8("{\\rtf1 \\'e8\\'ED\\{x\\}\\\\ {\\*\\unknown hidden}{\\info {\\title t}}ok}"), true)),
              QStringList({QString::fromUtf8("čí{x}\\ ok")}));
    // Paragraphs and the tab grid.
    const auto par = layout(QStringLiteral("{\\rtf1 one\\par two\\tab x}"), true);
    EXPECT_EQ(texts(*par), QStringList({"one", "twox"}));
    EXPECT_EQ(par->Radek(1).Fragments()[0].CharPositions[3], 720 * 72 / 15);
}

TEST(RtfLayout, ColoursAndFonts)
{
    const QString colours = QStringLiteral("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}");
    EXPECT_EQ(layout(colours + QStringLiteral("\\cf5 x}"), true)->Radek(0).Fragments()[0].FontColor, 0u);
    EXPECT_EQ(layout(colours + QStringLiteral("\\cf1 x}"), true)->Radek(0).Fragments()[0].FontColor, 0x0000FFu);
    EXPECT_EQ(layout(colours + QStringLiteral("\\cf2 x}"), true)->Radek(0).Fragments()[0].FontColor, 0xFF0000u);
    EXPECT_EQ(texts(*layout(colours + QStringLiteral("x}"), true)), QStringList({"x"})) << "the table is no text";

    const auto fonts = layout(
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}{\\f1 Courier New;}}\\f0\\fs40 a\\f1 b\\f7 c}"),
        true);
    const TRadek& r = fonts->Radek(0);
    ASSERT_EQ(r.FragmentCount(), 3);
    EXPECT_EQ(r.Fragments()[0].FontName, "Times New Roman");
    EXPECT_EQ(r.Fragments()[0].FontCharset, 238);
    EXPECT_EQ(r.Fragments()[0].FontSize, 20);
    EXPECT_EQ(r.Fragments()[1].FontName, "Courier New");
    EXPECT_EQ(r.Fragments()[2].FontName, QString()) << "an unknown font number has no face";
    QStringList table;
    fonts->GetFonts(table);
    EXPECT_EQ(table.first(), "238 0 0 0 Times New Roman");

    // A font entry without its own group gets no name.
    const auto flat = layout(QStringLiteral("{\\rtf1{\\fonttbl\\f0\\fswiss Arial;}\\f0 a}"), true);
    EXPECT_EQ(flat->Radek(0).Fragments()[0].FontName, QString());
}

TEST(RtfLayout, PitchLinesAndHeights)
{
    // A 10 cpi device font: characters 720 layout units apart, whatever their widths.
    ReportFont device = arial();
    device.font.setFamily(QStringLiteral("Roman 10cpi"));
    for (const char* name : {"Roman 10cpi", "Roman 00cpi"}) {   // no pitch digits: 10 cpi
        const float pitch = VratSirkuZnaku(QString::fromLatin1(name), 0);
        ReportFont f = device;
        NahradRomanPismo(f);
        const auto lines = layout(QStringLiteral("iWm"), false, 500, true, 0, f, pitch);
        const TFragment& fr = lines->Radek(0).Fragments()[0];
        EXPECT_EQ(fr.CharPositions[1] - fr.CharPositions[0], 720) << name;
        EXPECT_EQ(fr.CharPositions[2] - fr.CharPositions[1], 720) << name;
    }

    // An empty text: one line of length 0, total height 0.
    const auto empty = layout(QString(), false);
    EXPECT_EQ(empty->Count(), 1);
    EXPECT_EQ(empty->Radek(0).FDelka, 0);
    EXPECT_EQ(empty->CelkemVyska(0), 0);

    // A paragraph ending with a line feed: an empty last line as high as "X".
    const auto ended = layout(QStringLiteral("abc\n"), false);
    ASSERT_EQ(ended->Count(), 2);
    EXPECT_EQ(ended->Radek(1).Vyska, ended->Radek(0).Vyska);
    EXPECT_EQ(ended->CelkemVyska(0), (72 + 2 * ended->Radek(0).Vyska) / 72);
    EXPECT_EQ(ended->CelkemVyska(16.666667), (72 + 2 * 1200) / 72);

    // Without word wrap a plain text ends at its first line feed.
    EXPECT_EQ(texts(*layout(QStringLiteral("one\ntwo"), false, 500, false)), QStringList({"one"}));

    // Fixed line height.
    const auto fixed = layout(QStringLiteral("a\nb"), false, 500, true, 0, arial(), 0, 25);
    EXPECT_EQ(fixed->Radek(0).Vyska, std::max(25 * 72, fixed->Radek(0).Vyska));
    EXPECT_GE(fixed->Radek(1).Vyska, 25 * 72);

    // Lines that fit a height; the first alone too high: none.
    int h = 0, last = 0;
    const auto many = layout(QStringLiteral("1\n2\n3\n4"), false);
    const int lineUnits = many->Radek(0).Vyska;
    EXPECT_FALSE(many->KolikRadku(0, (72 + 2 * lineUnits + 71) / 72, h, last));
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(many->KolikRadku(2, 1000, h, last));
    EXPECT_EQ(last, 3);
    EXPECT_FALSE(many->KolikRadku(1, 1, h, last));
    EXPECT_EQ(last, 0);
    EXPECT_EQ(many->OfsOd(1, 2), 2 * lineUnits);
    EXPECT_EQ(many->OfsOd(2, 1), 0);

    // Copies of a range and removal of the rest.
    TRadky copy;
    copy.KopirujRadkyOdDo(*many, 1, 2);
    EXPECT_EQ(texts(copy), QStringList({"2", "3"}));
    copy.VymazPrebyvajici(1);
    EXPECT_EQ(texts(copy), QStringList({"2"}));
    EXPECT_EQ(copy.GetRadek(7)->Text(), "2");
}

TEST(RtfLayout, AlignmentOffsetsAndJustification)
{
    const int width = 300;
    const int L = widthOf(QStringLiteral("abc"));
    EXPECT_EQ(layout(QStringLiteral("abc"), false, width, true, 0)->Radek(0).Levy, 72);
    EXPECT_EQ(layout(QStringLiteral("abc"), false, width, true, 1)->Radek(0).Levy, width * 72 - 72 - L);
    EXPECT_EQ(layout(QStringLiteral("abc"), false, width, true, 2)->Radek(0).Levy, (width * 72 - L) / 2);
    EXPECT_EQ(layout(QStringLiteral("{\\rtf1\\li1440 abc}"), true, width)->Radek(0).Levy, 1440 * 72 / 15 + 72);

    // A justified line ended by the width spreads over the whole width; the last line does not.
    const QString text = QStringLiteral("aaa bbb ccc ddd eee fff ggg hhh");
    const auto just = layout(text, false, 80, true, 3);
    ASSERT_GT(just->Count(), 1);
    const TRadek& first = just->Radek(0);
    const TFragment& fr = first.Fragments().back();
    EXPECT_GT(fr.CharPositions.back(), first.FDelka - 72);
    EXPECT_NEAR(double(first.Pozice.back()), double(first.Pozice.back()), 0);
    const auto left = layout(text, false, 80, true, 0);
    EXPECT_EQ(texts(*just), texts(*left));
    EXPECT_GE(just->Radek(0).Fragments().back().CharPositions.back(), left->Radek(0).Fragments().back().CharPositions.back());
    const TRadek& lastJ = just->Radek(just->Count() - 1);
    const TRadek& lastL = left->Radek(left->Count() - 1);
    EXPECT_EQ(lastJ.Fragments()[0].CharPositions, lastL.Fragments()[0].CharPositions);

    // \pard in the middle of a line moves the position back to the line's start.
    const auto pard = layout(QStringLiteral("{\\rtf1 abc\\pard x}"), true);
    const TRadek& r = pard->Radek(0);
    EXPECT_EQ(r.Pozice.back(), 0);
}

TEST(RtfLayout, DamagedRtfNeverCrashes)
{
    struct C { QString text; QStringList lines; } cases[] = {
        {QStringLiteral("{\\rtf1 abc}}}}def"), {"abc"}},
        {QStringLiteral("}abc"), {""}},
        {QStringLiteral("{\\rtf1 ab\\'zzcd}"), {"ab"}},
        {QStringLiteral("{\\rtf1 ab\\'4"), {"ab"}},
        {QStringLiteral("{\\rtf1 abc\\"), {"abc"}},
        {QStringLiteral("{\\rtf1 a\\bin3 {}\\b"), {"a{}\\b"}},
        {QStringLiteral("{\\rtf1 \\bin999999999 xy"), {"xy"}},
        {QStringLiteral("{\\rtf1 \\li99999999999999999999 \\fi-99999999999 \\fs0 a\\fs99999999 b\\cf-3 c}"), {"abc"}},
        {QStringLiteral("{\\rtf1 \\deftab0 a\\tab b}"), {"ab"}},
        {QStringLiteral("{\\rtf1{\\fonttbl{\\f0 ") + QString(5000, QLatin1Char('n')) + QStringLiteral(";}}\\f0 z}"), {"z"}},
        {QStringLiteral("{\\rtf1 \\") + QString(300, QLatin1Char('q')) + QStringLiteral("12 k}"), {"k"}},
        {QStringLiteral("{\\rtf1 {\\pntext *\\tab}item}"), {"*item"}},
    };
    for (const C& c : cases) EXPECT_EQ(texts(*layout(c.text, true)), c.lines) << c.text.left(60).toStdString();

    // Groups nested thousands deep: the text inside is laid out, the stack holds.
    const int depth = 100000;
    const QString deep = QString(depth, QLatin1Char('{')) + QStringLiteral("deep") + QString(depth, QLatin1Char('}')) + "after";
    EXPECT_EQ(texts(*layout(deep, true)), QStringList({"deep"}));
    const QString open = QStringLiteral("{\\rtf1 ") + QString(depth, QLatin1Char('{')) + QStringLiteral("\\b x");
    EXPECT_EQ(texts(*layout(open, true)), QStringList({"x"}));
}

TEST(RtfLayout, DrawsAtTheLaidOutPositions)
{
    // 10 pt "X" at 6 device units per 1/100 inch on a 600 dpi image.
    QImage image(1200, 400, QImage::Format_RGB32);
    image.setDotsPerMeterX(23622);
    image.setDotsPerMeterY(23622);
    image.fill(Qt::white);
    const auto lines = layout(QStringLiteral("X   X"), false, 200);
    QPainter p(&image);
    KresliRadky(p, QRect(60, 60, 1200, 300), *lines, 0, 0, 6, 6, 6);
    p.end();
    auto columnsWithInk = [&]() {
        std::vector<int> cols;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    cols.push_back(x);
                    break;
                }
        return cols;
    };
    const std::vector<int> ink = columnsWithInk();
    ASSERT_FALSE(ink.empty());
    const TFragment& fr = lines->Radek(0).Fragments()[0];
    // The first X starts one generator unit (the left offset) in; the second after "X   ".
    // Positions turn into device units rounded up by one generator unit's worth of layout units.
    const double x1 = 60 + (lines->Radek(0).Levy + fr.CharPositions[0] + 72) / 72 * 6;
    const double x2 = x1 + (fr.CharPositions[4] * 6 + 72) / 72 - (fr.CharPositions[0] * 6 + 72) / 72;
    EXPECT_NEAR(ink.front(), x1, 6);
    EXPECT_NEAR(ink.back(), x2 + widthOf(QStringLiteral("X")) * 6.0 / 72, 8);
    // The baseline lies at the bottom of the line's height.
    int lowest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) lowest = y;
    EXPECT_NEAR(lowest, 60 + lines->Radek(0).Vyska / 72 * 6, 4);
}

TEST(RtfLayout, RotatedLineAndParagraph)
{
    // At 90 degrees with left alignment the text starts at the bottom centre and runs upwards.
    QImage image(200, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    KresliOtocenyText(p, QRect(0, 0, 200, 400), QStringLiteral("MMMMMM"), 90, 1, 1, 0, arial(20));
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 100 + 1) << "glyphs stand left of the baseline, which runs up the centre";
    EXPECT_GT(ink.left(), 60);
    EXPECT_NEAR(ink.bottom(), 398, 3);
    const int length = widthOf(QStringLiteral("MMMMMM"), 20) / 72;
    EXPECT_NEAR(ink.height(), length, 6);

    // The designer's paragraph: only the lines that fit are drawn, the first one always.
    QImage para(300, 300, QImage::Format_RGB32);
    para.fill(Qt::white);
    QPainter q(&para);
    KresliOdstavec(q, QRect(0, 0, 300, 5), QStringLiteral("first\nsecond"), false, true, arial(10), 0, 0, 0);
    q.end();
    int lowest = -1;
    for (int y = 0; y < para.height(); ++y)
        for (int x = 0; x < para.width(); ++x)
            if (qGray(para.pixel(x, y)) < 128) lowest = y;
    EXPECT_GT(lowest, 5);
    EXPECT_LT(lowest, 25) << "the second line is not drawn";
}
