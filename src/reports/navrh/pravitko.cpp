/*
 * Paints a ruler: white strips for the paper's width or for the bands, ticks and numbers over
 * them, and a red mark at the mouse. Changes to the bands, zoom, scroll or mark only store values
 * and request a repaint, which draws from that state. A horizontal ruler uses the paper width; a
 * vertical one uses the band list, refilled from top to bottom after ClearOdd. Heights, width and
 * mark are kept unscaled, so the zoom can change without refilling the list.
 */
#include "reports/navrh/pravitko.h"
#include <QPainter>
#include "reports/generatorutils.h"

namespace navrh_pravitko {

// krok is the distance between ticks, hlavni that between numbered ticks, and delitel turns a
// position into the printed number. With {50, 100, 100}, position 50 gets a short tick and 200
// gets the number 2.
struct Deleni {
    int krok, hlavni, delitel;
};

Deleni deleni(int jednotky)
{
    switch (jednotky) {
    case 1: return {50, 100, 100};   // centimetres
    case 2: return {10, 60, 10};     // picas
    case 3: return {10, 100, 1};     // points
    default: return {20, 100, 100};
    }
}

} // namespace navrh_pravitko

TPravitko::TPravitko(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPravitko::SetParam(QWidget* AParent, Strana AAlign)
{
    // Qt hides a widget whose parent changes, so SetVisible has to follow.
    setParent(AParent);
    FStrana = AAlign;
    if (Svisle())
        setFixedWidth(16);
    else
        setFixedHeight(16);
}

void TPravitko::SetVisible(bool AVisibleLR, bool AVisibleTB)
{
    setVisible(Svisle() ? AVisibleLR : AVisibleTB);
    FOffsetX = !Svisle() && AVisibleLR ? 18 : 2;
    update();
}

void TPravitko::SetPaperWidth(int APaperWidth)
{
    FPaperWidth = APaperWidth;
    update();
}

void TPravitko::ClearOdd()
{
    FOddArray.clear();
    FAllHeight = FAllHeightM = 2;
    update();
}

void TPravitko::AddOdd(int AIndex, int AHeight)
{
    FOddArray.push_back({AIndex, FAllHeight, AHeight, FAllHeightM});
    // The 16 pixels between bands do not scale. At zoom 1.5 a first band 100 high starts at 2 and
    // the next at 2 + 150 + 16 = 168.
    FAllHeight += AHeight + 16;
    FAllHeightM += ZaokrouhliSoucin(float(AHeight), FMeritko) + 16;
    update();
}

void TPravitko::setMeritko(float m)
{
    FMeritko = m;
    int vrch = 2;
    // Each scaled top depends on the bands above it, so all are summed again from the first, as
    // AddOdd does.
    for (TPravitkoOdd& o : FOddArray) {
        o.OddPositionM = vrch;
        vrch += ZaokrouhliSoucin(float(o.OddHeight), m) + 16;
    }
    FAllHeightM = vrch;
    update();
}

void TPravitko::setScroll(int s)
{
    FScroll = s;
    update();
}

void TPravitko::DrawLine(int AOdd, int AX, int AY)
{
    FOdd = AOdd;
    FLineX = AX;
    FLineY = AY;
    update();
}

void TPravitko::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The widget is declared opaque, so Qt does not clear it and the whole area must be filled
    // here.
    p.fillRect(rect(), palette().color(QPalette::Button));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(7);
    p.setFont(f);
    if (Svisle())
        kresliSvisle(p);
    else
        kresliVodorovne(p);
}

void TPravitko::kresliSvisle(QPainter& p)
{
    const navrh_pravitko::Deleni d = navrh_pravitko::deleni(FJednotky);
    for (const TPravitkoOdd& o : FOddArray) {
        const int vrch = o.OddPositionM - FScroll;
        p.fillRect(QRect(3, vrch, width() - 6, ZaokrouhliSoucin(float(o.OddHeight), FMeritko)), Qt::white);
        p.setPen(Qt::black);
        for (int poz = 0; PrevedZJednotek(poz, FJednotky) <= o.OddHeight; poz += d.krok) {
            const int y = vrch + ZaokrouhliSoucin(float(PrevedZJednotek(poz, FJednotky)), FMeritko);
            if (poz % d.hlavni == 0) {
                p.drawLine(0, y, 4, y);
                p.drawLine(12, y, 16, y);
                p.drawText(QRect(0, y - 4, 16, 10), Qt::AlignHCenter | Qt::AlignTop, QString::number(poz / d.delitel));
            } else {
                p.drawLine(6, y, 10, y);
            }
        }
        // The mark is measured from the top of its own band; a negative value hides it.
        if (FLineY >= 0 && o.OddIndex == FOdd) {
            p.setPen(Qt::red);
            const int y = vrch + ZaokrouhliSoucin(float(FLineY), FMeritko);
            p.drawLine(0, y, 16, y);
        }
    }
}

void TPravitko::kresliVodorovne(QPainter& p)
{
    const navrh_pravitko::Deleni d = navrh_pravitko::deleni(FJednotky);
    const int levy = FOffsetX - FScroll;
    p.fillRect(QRect(levy, 3, ZaokrouhliSoucin(float(FPaperWidth), FMeritko), height() - 6), Qt::white);
    p.setPen(Qt::black);
    for (int poz = 0; PrevedZJednotek(poz, FJednotky) <= FPaperWidth; poz += d.krok) {
        const int x = levy + ZaokrouhliSoucin(float(PrevedZJednotek(poz, FJednotky)), FMeritko);
        if (poz % d.hlavni == 0) {
            p.drawLine(x, 0, x, 4);
            p.drawLine(x, 12, x, 16);
            p.drawText(QRect(x - 20, 3, 40, 10), Qt::AlignHCenter | Qt::AlignTop, QString::number(poz / d.delitel));
        } else {
            p.drawLine(x, 6, x, 10);
        }
    }
    if (FLineX >= 0) {
        p.setPen(Qt::red);
        const int x = levy + ZaokrouhliSoucin(float(FLineX), FMeritko);
        p.drawLine(x, 0, x, 16);
    }
}
