/*
 * Builds output pages by hand and checks what becomes of them: drawing order, page range, text
 * lines, character grid and pixels. A template element from Elements is wrapped in a TVystPrvek,
 * given its text by setText and handed to a page with PridejPrvek, which takes ownership. The
 * output element keeps a pointer to its template element, so Elements is declared first and
 * outlives the pages. The rendering tests paint on a white image and measure the dark pixels with
 * inkBox. Positions and sizes are in hundredths of an inch, multiplied by the scale when drawn.
 */
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include "reports/carovekody.h"
#include "reports/tpicture.h"
#include "reports/znakovepole.h"
#include "stranky.h"

namespace {

using Elements = reporttest::Prvky;

// The template element is passed as a plain pointer and must outlive the result. Ownership of the
// result goes to the caller, who usually moves it into a page.
std::unique_ptr<TVystPrvek> element(const TSiReportElement* e, int left = 0, int top = 0, int width = 100, int height = 20)
{
    return std::make_unique<TVystPrvek>(e, left, top, width, height);
}

// The text is laid out for the element's present size, font and alignment, so these must be set
// before the call.
void setText(TVystPrvek& p, const QString& text)
{
    TRadky lines;
    RozvrhniText(GenRect{0, 0, p.FWidth, p.FHeight}, text, false, p.FPrv->OFnt, p.FPrv->FormAlignment(), 0, 0, true, lines);
    p.SetRadky(&lines);
}

// Returns the smallest rectangle around pixels darker than mid-grey, so faint smoothed edges do
// not count. The search area is clipped to the image, and without ink the result is an empty
// rectangle. Since QRect includes its last pixel, right() is the last dark column.
QRect inkBox(const QImage& image, const QRect& within)
{
    QRect box;
    for (int y = std::max(0, within.top()); y <= std::min(image.height() - 1, within.bottom()); ++y)
        for (int x = std::max(0, within.left()); x <= std::min(image.width() - 1, within.right()); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

using SestVystup = reporttest::StrankaTest;

} // namespace

TEST_F(SestVystup, DrawingOrderOnAPage)
{
    Elements el;
    // Shapes only: all compare equal, so each new one goes first and the last added is drawn first.
    {
        TStranaPrvku page;
        TSiReportElement* shapes[] = {el.make(8), el.make(7), el.make(12), el.make(10)};
        for (TSiReportElement* s : shapes) page.PridejPrvek(element(s));
        ASSERT_EQ(page.PocetPrvku(), 4);
        // The shape added last, type 10, is at index 0 and the first, type 8, at index 3.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page.GetPrvek(i)->FPrv, shapes[3 - i]) << i;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page.GetPrvek(i)->FVlastnosti, 0);
        page.VymazPrvky();
        EXPECT_EQ(page.PocetPrvku(), 0);
        EXPECT_EQ(page.FVla, 0);
    }
    // Mixed: paint boxes first, then shapes and pictures, then texts by ascending flags.
    {
        TStranaPrvku page;
        const struct { int typ; int zarovn; } added[] = {{1, 16}, {7, 0}, {2, 0}, {13, 0}, {5, 8}, {11, 0}, {1, 0}};
        for (const auto& a : added) page.PridejPrvek(element(el.make(a.typ, a.zarovn)));
        std::vector<std::pair<int, int>> order;
        for (int i = 0; i < page.PocetPrvku(); ++i)
            order.emplace_back(page.GetPrvek(i)->Typ(), page.GetPrvek(i)->FPrv->FZarovn);
        // Equal elements again end up with the newest first: the picture (11) comes before the
        // line (7), and the text {1, 0}, added last of all, comes before {2, 0}.
        const std::vector<std::pair<int, int>> expected = {{13, 0}, {11, 0}, {7, 0}, {1, 0}, {2, 0}, {5, 8}, {1, 16}};
        EXPECT_EQ(order, expected);
        // Texts of equal flags share their group number; others got new ones.
        EXPECT_EQ(page.GetPrvek(3)->FVlastnosti, page.GetPrvek(4)->FVlastnosti);
        EXPECT_NE(page.GetPrvek(5)->FVlastnosti, page.GetPrvek(6)->FVlastnosti);
    }
}

TEST_F(SestVystup, PagesRangeAndLines)
{
    Elements el;
    TSestVystup out;
    EXPECT_EQ(out.PocetStran(), 0);
    EXPECT_EQ(out.StartPg(), 1);
    EXPECT_EQ(out.EndPg(), 9999);
    EXPECT_EQ(out.PrintCopies(), 1);
    EXPECT_EQ(out.Radkovani(), -1);
    EXPECT_EQ(out.OWidth, VratSirkuTisku());
    // An empty output: selecting page 0 leaves the page picture empty.
    out.setVybranaStrana(0);
    EXPECT_TRUE(out.PageMetafile().isNull());

    TSiReportElement* text = el.make(1);
    // A negative page index is refused: the result is null and no page is created.
    EXPECT_EQ(out.PridejPrvek(element(text), -1), nullptr);
    EXPECT_EQ(out.PocetStran(), 0);
    for (int page = 0; page < 5; ++page) out.PridejPrvek(element(text), page);
    EXPECT_EQ(out.PocetStran(), 5);
    // Page numbers here count from 1, while VybranaStrana counts from 0. Of the five pages only
    // those after page 3 are removed; page 1 stays, which leaves three, and the selected page
    // becomes index 1, that is page 2.
    out.NastavRozsah(2, 3, 2, slCp852Language, QStringLiteral("Faktura"));
    EXPECT_EQ(out.PocetStran(), 3);
    EXPECT_EQ(out.EndPg(), 3);
    EXPECT_EQ(out.VybranaStrana(), 1);
    EXPECT_EQ(out.PrintCopies(), 2);
    EXPECT_EQ(out.ExportLanguage(), int(slCp852Language));
    out.NastavRozsah(1, 9999, 1, 0, QString());
    EXPECT_EQ(out.PocetStran(), 3) << "removed pages do not come back";
    EXPECT_EQ(out.Popis(), "Faktura") << "an empty description keeps the old one";
    // An index past the last page is ignored.
    out.VymazStranu(7);
    EXPECT_EQ(out.PocetStran(), 3);
    out.VymazStranu(0);
    EXPECT_EQ(out.PocetStran(), 2);
    out.VyskaTisku = 1000;
    // What is left of the page after the position and the height are taken off: 1000 - 900 - 150 =
    // -50. A negative result means that the element does not fit.
    EXPECT_EQ(out.ZbytekStranky(900, 150), -50);
    out.VymazStrany();
    EXPECT_EQ(out.PocetStran(), 0);

    // Lines: none, all, a range; a rotated text shows only its single line.
    TVystPrvek p(text, 0, 0, 300, 50);
    p.SetRadky(nullptr);
    EXPECT_EQ(p.DoRa(), -1);
    EXPECT_EQ(p.Text(), QString());
    TRadky lines;
    RozvrhniText(GenRect{0, 0, 300, 50}, QStringLiteral("one\ntwo\nthree"), false, text->OFnt, 0, 0, 0, true, lines);
    p.SetRadky(&lines);
    EXPECT_EQ(p.OdRa(), 0);
    EXPECT_EQ(p.DoRa(), 2);
    EXPECT_EQ(p.Text(), "one");
    // The end of the range is not included: 1 and 2 select the single line with index 1.
    p.SetRadkyOdDo(lines, 1, 2);
    EXPECT_EQ(p.DoRa(), 1);
    EXPECT_EQ(p.Text(), "two");
    TSiReportElement* rotated = el.make(1);
    rotated->FAngleT = 90;
    TVystPrvek r(rotated, 0, 0, 50, 300);
    r.SetRadky(&lines);
    r.setTextLine(QString::fromUtf8("svisle č"));
    EXPECT_EQ(r.Text(), QString::fromUtf8("svisle č"));
    // The result has one byte per character, not UTF-8, where "č" would take two.
    EXPECT_EQ(r.AnsiText(), QByteArray("svisle \xE8"));

    // Pictures: a copy makes the element graphic, a name frees the copy.
    TPicture pic;
    pic.Bitmap = QImage(4, 4, QImage::Format_RGB32);
    p.setPicture(pic);
    EXPECT_TRUE(p.JeGraphic());
    ASSERT_NE(p.Picture(), nullptr);
    p.setObrazFile(QStringLiteral("logo.png"));
    EXPECT_EQ(p.Picture(), nullptr);
    EXPECT_EQ(p.ObrazFile(), "logo.png");
}

TEST_F(SestVystup, LineWidthsAtScale)
{
    Elements el;
    TSiReportElement* line = el.make(7);
    line->FOkraj = 2;   // the top side
    // The top edge lies at 10 units, so the line is expected around 60 at scale 6 and 20 at scale
    // 2. Width 1 stays one dot thick at both scales, and width 3 at scale 6 gives 13 dots, not 18.
    struct C { int width; float scale; int thickness; int top; } cases[] = {{1, 6, 1, 60}, {3, 6, 13, 61}, {1, 2, 1, 20}};
    for (const C& c : cases) {
        line->setSirkaCary(c.width);
        TVystPrvek p(line, 10, 10, 100, 50);
        QImage image(800, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        int svla = -1;
        p.VykresliPrevPrvek(painter, 0, 0, c.scale, c.scale, c.scale, 0, 0, svla);
        painter.end();
        // Only the top side is switched on, so all ink in the image belongs to that one line and
        // the height of the box is its thickness.
        const QRect box = inkBox(image, image.rect());
        EXPECT_NEAR(box.height(), c.thickness, 1) << c.width << "@" << c.scale;
        EXPECT_NEAR(box.center().y(), c.top, 1) << c.width << "@" << c.scale;
    }
}

TEST_F(SestVystup, TextIntoCharacterGrid)
{
    Elements el;
    TSiReportElement* text = el.make(1);
    text->FAlignment = 1;   // right
    TVystPrvek p(text, 100, 17, 200, 40);
    setText(p, QString::fromUtf8("první\ndruhý"));
    TSiReportElement* pictureItem = el.make(2);
    TVystPrvek picture(pictureItem, 0, 0, 100, 17);
    setText(picture, QStringLiteral("hidden"));
    // With a picture name the element no longer counts as text, so "hidden" must not reach the
    // grid. It would have stood in the first row, which is checked to be empty below.
    picture.setObrazFile(QStringLiteral("x.png"));

    TZnakovePole grid;
    grid.SetRadkovani(1169, 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    grid.BeginStream(&buffer);
    p.ZapisPrevPrvek(grid, 0, 0);
    picture.ZapisPrevPrvek(grid, 0, 0);
    // The ASCII language drops the accents: "první" is written as "prvni".
    grid.WriteTo(slAsciiLanguage, true);
    const QList<QByteArray> lines = buffer.data().split('\n');
    // 12 pt is the 10 cpi pitch: columns 10..29, the text ends at the last one.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "\r");
    // Right alignment puts the five letters into columns 25 to 29, so 25 spaces come before them.
    EXPECT_EQ(lines[1], QByteArray(25, ' ') + "prvni\r");
    EXPECT_EQ(lines[2], QByteArray(25, ' ') + "druhy\r");
}

TEST_F(SestVystup, PageRenderedToPng)
{
    Elements el;
    TSestVystup out;
    TSiReportElement* title = el.make(1);
    title->OFnt.font.setPointSize(20);
    title->FOkraj = 1 | 2 | 4 | 8;   // framed on all sides
    TSiReportElement* frame = el.make(8);
    frame->setSirkaCary(2);
    frame->FBarvaVypl = 0xFFFFFF;
    frame->FStylVypl = 1;
    TSiReportElement* barcode = el.make(12);
    barcode->setStylCary(ckEAN13);
    barcode->setSirkaCary(8);
    // The same field holds the sides of the frame for the title and the options of the code for a
    // barcode.
    barcode->FOkraj = 16 | 32;   // check digit and readable text
    TSiReportElement* bad = el.make(12);
    bad->setStylCary(ckCode93);

    auto* t = out.PridejPrvek(element(title, 50, 40, 300, 50), 0);
    setText(*t, QStringLiteral("FAKTURA"));
    out.PridejPrvek(element(frame, 20, 20, 600, 500), 0);
    auto* b = out.PridejPrvek(element(barcode, 100, 200, 300, 150), 0);
    // Twelve digits only. The check digit 7 is computed by the drawing code, and the reader below
    // must return all thirteen.
    setText(*b, QStringLiteral("590123412345"));
    auto* refused = out.PridejPrvek(element(bad, 400, 200, 100, 50), 0);
    setText(*refused, QStringLiteral("abc"));

    const float scale = 2;   // 200 dots per inch
    QImage image(out.OWidth * 2, out.OHeight * 2, QImage::Format_RGB32);
    // 200 dots per inch divided by 0.0254 metres gives 7874 dots per metre. It has to agree with
    // the scale of 2.
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(7874);
    image.fill(Qt::white);
    QPainter painter(&image);
    out.KresliStranu(painter, 0, scale, false);
    painter.end();
    // The Code 93 element holds a text that cannot be encoded. It is left out with one warning,
    // and the rest of the page is still drawn.
    ASSERT_EQ(out.Upozorneni().size(), 1);
    EXPECT_TRUE(out.Upozorneni().first().contains(QStringLiteral("Code 93")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("strana.png"));
    ASSERT_TRUE(image.save(file));
    QImage png(file);
    ASSERT_FALSE(png.isNull());

    // The frame: its outer edges where the element lies (2 units wide pen, moved inwards).
    const QRect frameBox = inkBox(png, QRect(0, 0, png.width(), png.height()));
    EXPECT_NEAR(frameBox.left(), 40 + 2, 3);
    EXPECT_NEAR(frameBox.top(), 40 + 2, 3);
    EXPECT_NEAR(frameBox.right(), 1240 - 2, 3);
    EXPECT_NEAR(frameBox.bottom(), 1040 - 2, 3);
    // The title's text inside its frame: starts about one unit in, cap height of 20 pt.
    const QRect titleInner = inkBox(png, QRect(104, 82, 596, 96));
    ASSERT_FALSE(titleInner.isEmpty());
    EXPECT_NEAR(titleInner.left(), 100 + 2 * 2, 6);
    // The word is all capitals, so the height of its ink is the cap height, about 40 dots here.
    const double capHeight = 20.0 / 72 * 200 * 0.716;   // Arial's cap height is 0.716 em
    EXPECT_NEAR(titleInner.height(), capHeight, 6);
    // The barcode within its rectangle, starting 8 modules in (room for the first digit), and readable.
    const QRect codeBox = inkBox(png, QRect(200, 400, 600, 300));
    EXPECT_NEAR(codeBox.top(), 400, 2);
    EXPECT_LE(codeBox.bottom(), 700);
    // Only the top 40 rows, where there are bars but no digits. The digit to the left of the bars
    // would otherwise widen the box. An EAN-13 code is 95 modules wide, at 2 dots each 190.
    const QRect bars = inkBox(png, QRect(200, 400, 600, 40));
    // The module: Trunc(2 × 8 / 6) = 2 device units.
    EXPECT_EQ(bars.left(), 200 + 8 * 2);
    EXPECT_EQ(bars.width(), 95 * 2);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // Also false when zbarimg cannot be started, so the program has to be installed where the
    // tests run.
    ASSERT_TRUE(zbar.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), "5901234123457");
    // Nothing where the refused barcode would be.
    EXPECT_TRUE(inkBox(png, QRect(800, 400, 200, 100)).isEmpty());
}

TEST_F(SestVystup, PagePictureStretched)
{
    Elements el;
    TSestVystup out;
    TSiReportElement* frame = el.make(8);
    frame->setSirkaCary(1);
    out.PridejPrvek(element(frame, 100, 100, 200, 100), 0);
    out.PripravVykreslovani(3, false);
    EXPECT_TRUE(out.PageMetafile().isNull()) << "an invalid page leaves the picture";
    out.setVybranaStrana(0);
    ASSERT_FALSE(out.PageMetafile().isNull());
    // The page picture is recorded at 6 units per hundredth of an inch, whatever the size it is
    // later stretched to.
    EXPECT_EQ(out.PageMetafile().boundingRect().size(), QSize(out.OWidth * 6, out.OHeight * 6));
    // Stretched at one device unit per 1/100 inch.
    QImage image(out.OWidth + 1, out.OHeight + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    out.bKreslim = true;
    out.VykresliVystup(painter, QRect(0, 0, out.OWidth, out.OHeight));
    painter.end();
    // VykresliVystup clears the flag itself when it is done.
    EXPECT_FALSE(out.bKreslim);
    const QRect box = inkBox(image, image.rect());
    // The frame is recorded at 600 and shrunk by 6 when stretched, so it comes back at 100. Its
    // right edge is 100 + 200 = 300.
    EXPECT_NEAR(box.left(), 100, 2);
    EXPECT_NEAR(box.top(), 100, 2);
    EXPECT_NEAR(box.right(), 300, 2);
    EXPECT_NEAR(box.bottom(), 200, 2);
    // An abort request stops rendering after the element in hand.
    out.bAbort = true;
    out.setVybranaStrana(0);
    QImage none(out.OWidth + 1, out.OHeight + 1, QImage::Format_RGB32);
    none.fill(Qt::white);
    QPainter p2(&none);
    out.VykresliVystup(p2, QRect(0, 0, out.OWidth, out.OHeight));
    p2.end();
    EXPECT_TRUE(inkBox(none, none.rect()).isEmpty());
}
