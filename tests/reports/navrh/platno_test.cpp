// The design sheet with a designer stand-in: dragging, snapping, handles,
// block selection, section heights, the stacking of the bands, and the
// elements drawn where and as the engine prints them.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <QApplication>
#include <QLabel>
#include "reports/nahledpdf.h"
#include "reports/navrhar.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/platno.h"
#include "reports/navrh/pravitko.h"
#include "reports/sestvystup.h"
#include "reports/tsestava.h"
#include "reports/tsireportelement.h"
#include "reports/zdrojdb.h"
#include "support/soubory.h"

namespace {

// What the designer window does with the sheet's reports, kept for the test:
// codes 5, 7 and 8 change the selection; every other report is noted.
struct NavrharPlatna : TVlastnikNavrhu {
    // The armed tool, handed to the sheet whenever it asks with code 16; 0 means none.
    int nastroj = 0;
    // Reports as code, x and y, in the order they came. Tests clear the list before the step they
    // want to check.
    std::vector<std::array<int, 3>> sou;
    std::vector<int> prv;
    // The current selection in the order it was made. The pointers are not owned, so an element
    // deleted by a test must not be used through this list.
    std::vector<TSesPrvek*> vybrane;
    // Plays the window's part in selecting. Code 5 makes the element the only selection unless it
    // is already a member of a multiple one, 8 adds it and 7 takes it out. Only these three codes
    // touch p. Code 16 is a question about the tool and is not noted.
    int SestEEventPrv(int t, TSesPrvek* p) override
    {
        if (t == 16) return nastroj;
        prv.push_back(t);
        if (t == 5 && p->FViceVybr) {
            p->FVybranA = true;   // a press on a member keeps the multiple selection, to drag it
        } else if (t == 5) {
            // The flags live in the elements, so those of the old selection must be cleared before
            // the list is replaced.
            for (TSesPrvek* v : vybrane) v->FVybranA = v->FViceVybr = false;
            vybrane = {p};
            p->FVybranA = true;
        } else if (t == 8) {
            vybrane.push_back(p);
            p->FViceVybr = true;
        } else if (t == 7) {
            std::erase(vybrane, p);
            p->FViceVybr = p->FVybranA = false;
        }
        return 0;
    }
    int SestEEventSou(int t, int x, int y) override
    {
        // Codes 13 and 22 are answered but left out of the log, so tests see only the other
        // reports.
        if (t != 13 && t != 22) sou.push_back({t, x, y});
        return 0;
    }
    // True if the report came at any time since the list was last cleared, not only as the latest
    // one.
    bool bylo(int t, int x, int y) const
    {
        return std::find(sou.begin(), sou.end(), std::array<int, 3>{t, x, y}) != sou.end();
    }
};

// A sheet with the five fixed sections, the body 100 units high and the others 43, on a grid of 8.
// The sheet keeps working with n, so n is declared before it and outlives it.
struct Platno : ::testing::Test {
    TNastaveniStrany puvodni = NastaveniStrany;
    NavrharPlatna n;
    TSestava s;
    std::unique_ptr<TPapir> papir;
    void SetUp() override
    {
        NastaveniStrany = TNastaveniStrany{};
        Konfigurace() = TKonfigurace{};
        papir = std::make_unique<TPapir>(n);
        for (int i = 0; i < 5; ++i) papir->PridejOddilIndex(i)->OHeight = i == 2 ? 100 : 43;
        // The width is computed from the shared page settings, so it depends on the reset at the
        // top of SetUp.
        papir->NastavSirku(VratSirkuTisku());
        papir->NastavMeritko(1.0f);
        for (int i = 0; i < 5; ++i) papir->GetOddil(i)->NastavRastr(0, 8, 8, true, true, false);
        papir->show();
    }
    void TearDown() override
    {
        // The sheet goes first, while the settings it was built with are still in force.
        papir.reset();
        NastaveniStrany = puvodni;
        Konfigurace() = TKonfigurace{};
    }
    TOddil* telo() { return papir->GetOddil(2); }
    // Puts a text element on a band. The numbers are in design units and go in through a template
    // line, as in a real template. NastavMeritko then turns them into the widget's pixel geometry.
    TSesPrvek* prvek(TOddil* o, int l, int t, int w, int h)
    {
        auto* e = new TSesPrvek(n, o);
        e->SetSestava(&s);
        e->Ps()->SetPTS(QStringLiteral("T,1,0,%1,%2,%3,%4,Arial,10,0,0,0,0,238,\"Text\",0,0,0,\"\",0,\"\"")
                            .arg(l)
                            .arg(t)
                            .arg(w)
                            .arg(h));
        papir->PridejPrvek(o, e);
        e->NastavMeritko(1.0f);
        e->show();
        return e;
    }
    // Presses, moves and releases with the left button. Both points are in the coordinates of w,
    // so the target may be negative or lie far outside it.
    static void tahni(QWidget* w, QPoint od, QPoint kam, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(w, Qt::LeftButton, m, od);
        QTest::mouseMove(w, kam);
        QTest::mouseRelease(w, Qt::LeftButton, m, kam);
    }
};

} // namespace

TEST_F(Platno, DragSnapsToTheGridAndHandlesStopAtThreeUnits)
{
    TSesPrvek* e = prvek(telo(), 100, 10, 50, 20);
    EXPECT_EQ(e->geometry(), QRect(100, 10, 50, 20));
    tahni(e, {25, 10}, {38, 10});   // 13 units to the right on a grid of 8
    // The distance is rounded to the grid, not the position: 13 becomes 16, and 100 + 16 = 116
    // although 116 is not a multiple of 8.
    EXPECT_EQ(e->OLeft(), 116);
    EXPECT_EQ(e->x(), 116);
    // Code 1 reports the new position to the window.
    EXPECT_TRUE(n.bylo(1, 116, 10));
    EXPECT_TRUE(n.bylo(10, 7, 0));
    EXPECT_TRUE(e->FVybranA);   // the press made it the only selection
    // 4 is the left edge. The handles answer here because the element is the only selection.
    EXPECT_EQ(e->PolohaMysi({2, 10}), 4);

    // the left handle dragged past the right edge: width 3, the right edge stays
    n.sou.clear();
    // The right edge is at 116 + 50 = 166. Moving the left one by 80 would put it at 196, past the
    // right one, so the width stops at 3 and the left edge ends at 163.
    tahni(e, {2, 10}, {82, 10});
    EXPECT_EQ(e->OWidth(), 3);
    EXPECT_EQ(e->OLeft() + e->OWidth(), 166);
    // Code 2 reports the new size, 3 by 20.
    EXPECT_TRUE(n.bylo(2, 3, 20));

    // the top-left corner dragged off the band stops at 0, 0 with the opposite edges kept
    telo()->FRastrZar = false;
    TSesPrvek* f = prvek(telo(), 20, 10, 50, 20);
    // The element has to be selected before a press at its corner takes a handle instead of moving
    // it.
    QTest::mouseClick(f, Qt::LeftButton, {}, {25, 10});
    tahni(f, {1, 1}, {-99, -99});
    // The right and bottom edges stay at 20 + 50 = 70 and 10 + 20 = 30, so with the corner at 0, 0
    // the size grows to 70 by 30.
    EXPECT_EQ(f->geometry(), QRect(0, 0, 70, 30));

    // a move past the band's right edge keeps the element flush with it; with PosunMimo it follows
    tahni(f, {30, 10}, {2000, 10});
    EXPECT_EQ(f->OLeft() + f->OWidth(), telo()->OWidth);
    Konfigurace().PosunMimo = true;
    // The element was flush with the edge, so a move by 100 puts it exactly 100 beyond it.
    tahni(f, {30, 10}, {130, 10});
    EXPECT_EQ(f->OLeft(), telo()->OWidth - f->OWidth() + 100);
    // resizing still stops at the band's edge
    tahni(f, {f->width() - 2, f->height() - 2}, {f->width() + 500, f->height() + 500});
    EXPECT_LE(f->OTop() + f->OHeight(), telo()->OHeight);
}

TEST_F(Platno, AMemberOfAMultipleSelectionMovesTheOthersWithIt)
{
    TSesPrvek* e = prvek(telo(), 100, 10, 50, 20);
    TSesPrvek* f = prvek(telo(), 300, 40, 50, 20);
    QTest::mouseClick(e, Qt::LeftButton, Qt::ControlModifier, {10, 10});
    QTest::mouseClick(f, Qt::LeftButton, Qt::ControlModifier, {10, 10});
    ASSERT_TRUE(e->FViceVybr && f->FViceVybr);
    EXPECT_EQ(e->PolohaMysi({1, 1}), 0);   // no handles on a member: it only moves
    n.sou.clear();
    tahni(e, {1, 1}, {17, 9});
    EXPECT_EQ(e->geometry(), QRect(116, 18, 50, 20));
    EXPECT_TRUE(n.bylo(9, 16, 8));
    f->ViceMove(16, 8);
    EXPECT_EQ(f->geometry(), QRect(316, 48, 50, 20));
    f->ViceMove(1000, 1000);   // kept inside the band
    EXPECT_EQ(f->OLeft() + f->OWidth(), telo()->OWidth);
    EXPECT_EQ(f->OTop() + f->OHeight(), telo()->OHeight);
    // The same limits as with the handles: a width of at least 3, and a height that ends at the
    // band's lower edge.
    f->ViceSize(-1000, 5000);
    EXPECT_EQ(f->OWidth(), 3);
    EXPECT_EQ(f->OTop() + f->OHeight(), telo()->OHeight);
}

TEST(PravitkoNavrhu, BackgroundTicksAndTheMouseMark)
{
    TPravitko levy;
    levy.SetParam(nullptr, TPravitko::Vlevo);
    levy.resize(16, 200);
    const QImage prazdny = levy.grab().toImage();
    const QRgb pozadi = prazdny.pixel(0, 0);
    // Stays true only if each pixel has the colour of the corner, so one stray tick is enough to
    // fail.
    bool jen = true;
    for (int y = 0; y < prazdny.height(); ++y)
        for (int x = 0; x < prazdny.width(); ++x) jen = jen && prazdny.pixel(x, y) == pozadi;
    EXPECT_TRUE(jen);   // no bands: only the background

    TPravitko horni;
    horni.SetParam(nullptr, TPravitko::Nahore);
    horni.resize(400, 16);
    // 1 selects centimetres, which the tick positions below rely on.
    horni.setJednotky(1);
    horni.SetPaperWidth(300);
    // Puts the mouse mark at 100. The scale starts 2 pixels from the ruler's edge, hence the 2 +
    // in the checks.
    horni.DrawLine(2, 100, 0);
    const QImage obraz = horni.grab().toImage();
    EXPECT_EQ(obraz.pixelColor(2 + 100, 1), QColor(Qt::red));
    // centimetres: major ticks at 0 and at 1 cm (39 units), a minor one at 5 mm (20 units)
    EXPECT_EQ(obraz.pixelColor(2 + 39, 14), QColor(Qt::black));
    // The minor tick is black at row 8 but not at row 14, where the major one still is. This
    // difference in length is what tells them apart.
    EXPECT_EQ(obraz.pixelColor(2 + 20, 8), QColor(Qt::black));
    EXPECT_NE(obraz.pixelColor(2 + 20, 14), QColor(Qt::black));
}

TEST(LogoNavrhu, ShownWhileTheDesignerOpensAndGoneAfter)
{
    // Collects the visible top-level windows with the logo's object name, so the check finds a
    // second logo as well as a missing one.
    auto loga = [] {
        std::vector<QWidget*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FormLogo" && w->isVisible()) v.push_back(w);
        return v;
    };
    QWidget pracovni;
    pracovni.show();
    pracovni.activateWindow();
    ZobrazLogo();
    ZobrazLogo();   // one window however often it is asked for
    ASSERT_EQ(loga().size(), 1u);
    QWidget* logo = loga().front();
    EXPECT_EQ(logo->size(), QSize(250, 96));
    QStringList texty;
    // Labels without text are skipped, so only the two lines of the message are compared, in their
    // order.
    for (const QLabel* l : logo->findChildren<QLabel*>())
        if (!l->text().isEmpty()) texty << l->text();
    EXPECT_EQ(texty, (QStringList{"Čekejte prosím,", "připravuji editační modul..."}));
    SkryjLogo();
    EXPECT_TRUE(loga().empty());
    SkryjLogo();   // a second call after the window is gone does nothing
    EXPECT_TRUE(loga().empty());
}

TEST(PosuvnikNavrhu, TellsItsScrolling)
{
    TScrollBoxVelor box;
    auto* velky = new QWidget;
    velky->resize(3000, 3000);
    box.setWidget(velky);
    box.resize(300, 300);
    box.show();
    std::vector<int> svisle, vodorovne;
    // The handler gets the position by reference. Setting it to 0 must have no effect: the bar
    // stays where it went, as checked against the recorded value.
    box.OnScrollV = [&](TScrollBoxVelor* b, int, int& pozice) {
        EXPECT_EQ(b, &box);
        svisle.push_back(pozice);
        pozice = 0;   // not taken
    };
    box.OnScrollH = [&](TScrollBoxVelor*, int, int& pozice) { vodorovne.push_back(pozice); };
    QTest::keyClick(box.verticalScrollBar(), Qt::Key_PageDown);
    // A value set from code is reported just as a key press is.
    box.horizontalScrollBar()->setValue(120);
    // One key press gives exactly one report.
    ASSERT_EQ(svisle.size(), 1u);
    EXPECT_GT(svisle[0], 0);
    EXPECT_EQ(box.verticalScrollBar()->value(), svisle[0]);
    EXPECT_EQ(vodorovne, std::vector<int>{120});
}

TEST_F(Platno, TinyNegativeAndAbsurdElementsStillPaint)
{
    // Sizes of one unit, zero, negative, and so large that multiplying by the zoom no longer fits
    // in an int.
    const int rozmery[][2] = {{1, 1}, {0, 0}, {-50, -20}, {1'000'000'000, 20}, {30, 2'000'000'000}};
    for (const auto& r : rozmery) {
        TSesPrvek* e = prvek(telo(), 10, 10, r[0], r[1]);
        for (float z : {0.32f, 1.0f, 3.0f}) {
            e->NastavMeritko(z);
            // A width of 1 at zoom 0.32 would round to 0, so the widget's size has to be held at 1
            // at least.
            EXPECT_GE(e->width(), 1);
            EXPECT_GE(e->height(), 1);
            // The picture is capped at 2000 pixels a side, since one as large as the widget could
            // not be allocated.
            QImage obraz(std::min(e->width(), 2000), std::min(e->height(), 2000), QImage::Format_RGB32);
            obraz.fill(Qt::white);
            e->render(&obraz);
        }
        // Taken out of the sheet before it is deleted, so the sheet isn't left with a dangling
        // pointer.
        papir->VynechPrvek(e);
        delete e;
    }
}

TEST_F(Platno, BlocksToolsAndClicks)
{
    TSesPrvek* e = prvek(telo(), 100, 10, 50, 20);
    // a block that only touches the element's corner selects nothing
    tahni(telo(), {150, 30}, {200, 60});
    // Code 130 with 0, 0 comes from the press itself, before any block is drawn.
    EXPECT_TRUE(n.bylo(130, 0, 0));   // a plain press clears the selection first
    EXPECT_EQ(std::count(n.prv.begin(), n.prv.end(), 8), 0);
    // The element reaches from 100, 10 to 150, 30. A block starting at 149, 29 overlaps it by one
    // unit, and that is enough.
    tahni(telo(), {149, 29}, {200, 60});
    EXPECT_EQ(n.vybrane, std::vector<TSesPrvek*>{e});
    EXPECT_TRUE(e->FViceVybr);
    // Ctrl+block over it takes it out again
    tahni(telo(), {200, 60}, {120, 20}, Qt::ControlModifier);
    // The block was drawn from the lower right to the upper left, so the direction of the drag
    // must not matter.
    EXPECT_TRUE(n.vybrane.empty());

    // Shift+click without moving changes nothing: it is an empty block on the band
    n.prv.clear();
    // The press falls on the element, but with Shift it starts a block on the band under it, so
    // the element gets no report at all.
    QTest::mouseClick(e, Qt::LeftButton, Qt::ShiftModifier, {10, 10});
    EXPECT_TRUE(n.prv.empty());
    // Ctrl+click adds, a second Ctrl+click removes
    QTest::mouseClick(e, Qt::LeftButton, Qt::ControlModifier, {10, 10});
    EXPECT_TRUE(e->FViceVybr);
    QTest::mouseClick(e, Qt::LeftButton, Qt::ControlModifier, {10, 10});
    EXPECT_FALSE(e->FViceVybr);

    // with a tool armed a press on the element places the new one on the band, snapped
    n.nastroj = 1;
    n.sou.clear();
    // The click at 13, 5 inside the element is 113, 15 on the band, and the nearest grid point is
    // 112, 16.
    QTest::mouseClick(e, Qt::LeftButton, {}, {13, 5});
    EXPECT_TRUE(n.bylo(130, 112, 16));
    EXPECT_EQ(n.prv.back(), 4);
    // The same armed tool with Ctrl on the bare band is reported with code 20 instead of 4.
    QTest::mouseClick(telo(), Qt::LeftButton, Qt::ControlModifier, {300, 40});
    EXPECT_EQ(n.prv.back(), 20);

    // Put away again, as an armed tool would turn the coming double clicks into placing.
    n.nastroj = 0;
    n.sou.clear();
    QTest::mouseDClick(telo(), Qt::LeftButton, {}, {300, 40});
    // Code 11 carries the band's section number, 2 for the body. A double click on an element
    // comes as code 12 instead.
    EXPECT_TRUE(n.bylo(11, 2, 0));
    QTest::mouseDClick(e, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(n.prv.back(), 12);
}

TEST_F(Platno, SectionHeightsAndTheOrderOfTheBands)
{
    TOddil* t = telo();
    // The body is 100 units plus a 16 pixel bar, so this is 108, the middle of the bar.
    const int y = t->height() - 8;
    tahni(t, {50, y}, {50, y - 90});   // to 10 units: at least 14, then 16 on the grid
    EXPECT_EQ(t->OHeight, 16);
    EXPECT_EQ(t->height(), 32);
    // Code 14 reports the section number and the height it ended with.
    EXPECT_TRUE(n.bylo(14, 2, 16));
    // The band below must move up when the body shrinks; the bands touch without a gap.
    EXPECT_EQ(papir->GetOddil(3)->y(), t->y() + t->height());

    TPolSkupE g1, g2;
    // IdSku decides the section numbers: the group with 1 gets 7 for its head and 8 for its foot.
    g1.IdSku = 0;
    g2.IdSku = 1;
    g1.JeS = g1.JeU = g2.JeS = g2.JeU = true;
    papir->PridejOddilySkupiny(g1);
    papir->PridejOddilySkupiny(g2);
    // Lists the captions of the bands that aren't hidden, from top to bottom. The map sorts by y,
    // and two bands at the same y would fall into one entry, so bands lying over each other also
    // fail the comparison.
    auto poradi = [&] {
        std::map<int, QString> podleVysky;
        for (int i = 0; i < papir->PocetOddilu(); ++i)
            if (!papir->GetOddil(i)->isHidden()) podleVysky[papir->GetOddil(i)->y()] = papir->GetOddil(i)->Caption();
        QStringList out;
        for (const auto& [y, c] : podleVysky) out << c;
        return out;
    };
    EXPECT_EQ(poradi(), (QStringList{"Začátek sestavy", "Hlava stránky", "Začátek skupiny 1", "Začátek skupiny 2",
                                     "Tělo sestavy", "Konec skupiny 2", "Konec skupiny 1", "Konec sestavy",
                                     "Pata stránky"}));
    EXPECT_EQ(g2.OddU->IndexOdd(), 8);
    g1.OddS->hide();
    g2.OddS->hide();
    // Stacks the bands again after the heads were hidden. A hidden band takes no room, so the body
    // follows the page head directly.
    papir->Presun();
    EXPECT_EQ(t->y(), papir->GetOddil(1)->y() + papir->GetOddil(1)->height());
    // The sheet ends one pixel below its lowest band.
    EXPECT_EQ(papir->height(), papir->GetOddil(4)->y() + papir->GetOddil(4)->height() + 1);
    EXPECT_EQ(papir->OddCaption(8), "Konec skupiny 2");
    // 9 would be the head of a third group, and with no such band the caption is empty.
    EXPECT_EQ(papir->OddCaption(9), "");

    TSesPrvek* e = prvek(g2.OddU, 10, 10, 40, 10);
    EXPECT_EQ(papir->OddilPrvku(e), g2.OddU);
    papir->VynechOddilySkupiny(g2);
    // The group's element goes from the sheet together with its bands. Of the nine bands, 5 + 2 *
    // 2, seven remain.
    EXPECT_EQ(papir->PocetPrvku(), 0);
    EXPECT_EQ(papir->PocetOddilu(), 7);

    // rulers: the side ones list the visible bands, a top one beside them starts 18 pixels in
    TPravitko levy, horni;
    levy.SetParam(nullptr, TPravitko::Vlevo);
    horni.SetParam(nullptr, TPravitko::Nahore);
    horni.SetVisible(true, true);
    EXPECT_EQ(horni.OffsetX(), 18);
    levy.AddOdd(0, 43);
    levy.AddOdd(1, 43);
    levy.setMeritko(2.0f);
    // The second band starts after the offset of 2, the first band's 43 units at 200 %, which is
    // 86, and its bar of 16. The bar is not scaled.
    EXPECT_EQ(levy.Oddily()[1].OddPositionM, 2 + 86 + 16);
}

TEST_F(Platno, ElementsStandWhereAndAsTheEnginePrintsThem)
{
    // A real table feeds the report, so the value on the sheet can be compared with one that went
    // through the whole print.
    reporttest::ZdrojDb db;
    db.exec(QStringLiteral("CREATE TABLE RPLA (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(20) CHARACTER SET WIN1250)"));
    db.exec(QStringLiteral("insert into RPLA values (1, 'Žluťoučký')"));
    db.otevriRadky(QStringLiteral("select * from RPLA"));
    s.setDataSource(&db.source);
    s.Bridge().Open();
    ASSERT_TRUE(s.NastavSestavu());
    // Builds an element line in which only the section, type, name, position and text vary; the
    // font and the rest stay fixed.
    auto radek = [](const char* odd, int typ, const char* ident, int l, int t, int w, int h, const char* text) {
        return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,Arial,10,0,0,0,0,238,\"%8\",0,0,0,\"\",0,\"\"")
            .arg(QLatin1String(odd))
            .arg(typ)
            .arg(QLatin1String(ident))
            .arg(l)
            .arg(t)
            .arg(w)
            .arg(h)
            .arg(QString::fromUtf8(text));
    };
    // Texts in the report start, page head, body and report end, plus a type 8 element without
    // text in the body. The page foot is switched off and has no element.
    s.setPredloha({"I,2,0,826,1169,50,50,70,70", "I,3,0,1,50,0", "I,3,1,1,40,0", "I,3,2,1,30,0", "I,3,3,1,30,0",
                   "I,3,4,0,30,0", radek("Z", 1, "0", 20, 10, 300, 20, "Začátek"),
                   radek("H", 1, "0", 137, 5, 200, 20, "Hlava"), radek("T", 2, "NAZEV", 301, 4, 200, 20, ""),
                   "T,8,0,10,2,100,26,Arial,1,0,0,0,4,0,\"\",0,0,0,\"\",0,\"\"", radek("K", 1, "0", 413, 7, 200, 20, "Konec")});
    // The layout has to run first: the checks below take the values and the positions from its
    // result.
    ASSERT_EQ(s.PripravPreview(true), seOK);
    // One page is required, as only page 0 is searched and drawn.
    ASSERT_EQ(s.Vystup().PocetStran(), 1);

    // the sheet of the same template, each element's value the one printed
    papir = std::make_unique<TPapir>(n);
    for (int i = 0; i < 5; ++i) {
        TOddil* o = papir->PridejOddilIndex(i);
        // The heights and visibility come from the engine's sections, so the bands stack as the
        // template says and not with the fixture's values.
        o->OHeight = s.Oddily.Oddil(i)->OHeight;
        o->setVisible(s.Oddily.Oddil(i)->OVisible);
    }
    papir->NastavSirku(VratSirkuTisku());
    papir->NastavMeritko(1.0f);
    papir->show();
    // The section letter of a template line, indexed by section number: Z is 0 and P is 4.
    const char* const kody = "ZHTKP";
    std::vector<std::pair<TSesPrvek*, const TSiReportElement*>> dvojice;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < s.Oddily.Oddil(i)->PocetPrvku(); ++k) {
            const TSiReportElement* tisk = s.Oddily.Oddil(i)->PrvekOddilu(k);
            auto* e = new TSesPrvek(n, papir->GetOddil(i));
            e->SetSestava(&s);
            // Goes through the template line, so the test also covers writing and reading it.
            e->Ps()->SetPTS(tisk->GetPTS(QString(QLatin1Char(kody[i]))));
            // The sheet has no data row of its own. Without the engine's value the field NAZEV
            // could not show the text that was printed.
            e->Ps()->Hodnota = tisk->Hodnota;
            papir->PridejPrvek(papir->GetOddil(i), e);
            e->NastavMeritko(1.0f);
            e->show();
            dvojice.emplace_back(e, tisk);
        }
    ASSERT_EQ(dvojice.size(), 5u);

    // where the layout put each element on the first page, and so the top of its section there
    std::map<const TSiReportElement*, const TVystPrvek*> vytistene;
    for (int i = 0; i < s.Vystup().GetStrana(0)->PocetPrvku(); ++i)
        vytistene[s.Vystup().GetStrana(0)->GetPrvek(i)->FPrv] = s.Vystup().GetStrana(0)->GetPrvek(i);
    // The top of each section on the page, found as the printed top less the element's top within
    // its section. A section without elements keeps 0, but no element ever asks for it.
    int vrch[5] = {};
    for (auto [e, tisk] : dvojice) {
        ASSERT_TRUE(vytistene.count(tisk));
        vrch[papir->OddilPrvku(e)->IndexOdd()] = vytistene[tisk]->FTop - tisk->OTop;
        // The printed left edge equals the one on the sheet, so no margin is part of it.
        EXPECT_EQ(e->x(), vytistene[tisk]->FLeft);
        EXPECT_EQ(e->geometry(), QRect(tisk->OLeft, tisk->OTop, tisk->OWidth, tisk->OHeight));
    }
    EXPECT_LT(vrch[0], vrch[2]);
    // drawn as printed, at 100 % and at 200 %: the element's inside pixel for pixel, as the
    // sheet paints it for the screen (the outline is the designer's mark)
    for (const float meritko : {1.0f, 2.0f}) {
        QImage strana(VratSirkuTisku() * int(meritko), VratVyskuTisku() * int(meritko), QImage::Format_RGB32);
        strana.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished before the picture is
            // read.
            QPainter p(&strana);
            s.Vystup().KresliStranu(p, 0, meritko, false);
        }
        for (auto [e, tisk] : dvojice) {
            const int odd = papir->OddilPrvku(e)->IndexOdd();
            e->NastavMeritko(meritko);
            QImage obraz(e->size(), QImage::Format_RGB32);
            obraz.fill(Qt::white);
            e->render(&obraz);
            // Cuts the element's place out of the page. The top is rounded only after section top
            // and element top are added and scaled; rounding the parts separately could miss by a
            // pixel at other scales.
            const QImage vytisk = strana.copy(QRect(e->x(), ZaokrouhliSoucin(float(vrch[odd] + tisk->OTop), meritko),
                                                    e->width(), e->height()));
            // jinych counts pixels that differ and tmavych the dark ones in the print. Without the
            // second count two blank pictures would pass as equal. The loops leave out the
            // outermost pixel on each side.
            int jinych = 0, tmavych = 0;
            for (int y = 1; y < obraz.height() - 1; ++y)
                for (int x = 1; x < obraz.width() - 1; ++x) {
                    if (obraz.pixel(x, y) != vytisk.pixel(x, y)) ++jinych;
                    if (qGray(vytisk.pixel(x, y)) < 128) ++tmavych;
                }
            EXPECT_GT(tmavych, 0) << odd << " " << meritko;
            EXPECT_EQ(jinych, 0) << odd << " " << meritko;
            // Back to 100 %, because the PDF check below reads the elements' positions again.
            e->NastavMeritko(1.0f);
        }
    }

    // the PDF's text positions: each text sits as far from the others as the sheet's elements do
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sestava.pdf"));
    ASSERT_TRUE(ZapisPdfSoubor(s.Vystup(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Also fails when pdftotext can't be started, so the tool must be installed where the test
    // runs.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The top left corner of each word in the PDF, by its text. A repeated word would overwrite
    // the earlier one, so the texts in the report have to be single words and all different.
    std::map<QString, QPointF> slova;
    static const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        // The PDF measures in points, 72 to the inch, and the sheet in hundredths of an inch: 36
        // points become 50 units.
        slova[w.captured(3)] = QPointF(w.captured(1).toDouble() / 72 * 100, w.captured(2).toDouble() / 72 * 100);
    }
    ASSERT_TRUE(slova.count(QStringLiteral("Začátek"))) << html.toStdString();
    const QPointF zaklad = slova[QStringLiteral("Začátek")];
    // An element knows only its place within its band, so the top of the section on the page is
    // added.
    auto naArchu = [&](TSesPrvek* e) {
        return QPointF(e->x(), vrch[papir->OddilPrvku(e)->IndexOdd()] + e->y());
    };
    const QPointF zakladArchu = naArchu(dvojice[0].first);
    for (auto [e, tisk] : dvojice) {
        const QString text = e->Ps()->Text();
        // The type 8 element has no text and so no word to look for.
        if (text.isEmpty()) continue;
        ASSERT_TRUE(slova.count(text)) << text.toStdString();
        // Both sides are taken relative to the first text, which cancels the page margins and the
        // font's own offset. Hlava, for example, should lie 137 - 20 = 117 units to the right of
        // Začátek in both.
        const QPointF vPdf = slova[text] - zaklad, naArchuPosun = naArchu(e) - zakladArchu;
        EXPECT_NEAR(vPdf.x(), naArchuPosun.x(), 1.0) << text.toStdString();
        EXPECT_NEAR(vPdf.y(), naArchuPosun.y(), 1.0) << text.toStdString();
    }
}
