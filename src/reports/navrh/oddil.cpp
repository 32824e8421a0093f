// A section band of the design sheet: its grid, columns, background and
// bottom bar, the block selection and the dragging of its height.
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/platno.h"
#include "reports/tpicture.h"

namespace udal = udalostnavrhu;

namespace navrh_oddil {

constexpr int kPruh = 16;   // the bottom bar, in pixels

// An 8 × 8 hatch: silver wherever row and column are both even or both odd.
QImage vzor(const QColor& podklad)
{
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(podklad);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x % 2 == y % 2) i.setPixelColor(x, y, QColor(Qt::lightGray));
    return i;
}

} // namespace navrh_oddil

TOddil::TOddil(TVlastnikNavrhu& AOwner, QWidget* parent) : QWidget(parent), FOwner(AOwner), FBarvaPisma(Qt::darkGreen)
{
    // Moves must arrive without a pressed button too, since pohyb sets the cursor and reports the
    // position while the mouse merely hovers.
    setMouseTracking(true);
    // Qt does not clear the widget before painting, so paintEvent has to cover the whole area
    // itself; its white fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(width(), OHeight + navrh_oddil::kPruh);
}

TOddil::~TOddil() = default;

void TOddil::setCaption(const QString& c)
{
    FCaption = c;
    update();
}

void TOddil::setBarvaPisma(const QColor& c)
{
    FBarvaPisma = c;
    update();
}

TSesPrvek* TOddil::GetPrvek(int Index) const
{
    return Index >= 0 && Index < PocetPrvku() ? FPrvky[size_t(Index)] : nullptr;
}

// The list runs from the rearmost element to the foremost and does not own its elements. Adding
// the same element twice would list it twice.
void TOddil::PridejPrvek(TSesPrvek* Prv) { FPrvky.push_back(Prv); }

void TOddil::VynechPrvek(TSesPrvek* Prv) { std::erase(FPrvky, Prv); }

bool TOddil::MaPrvek(const TSesPrvek* Prv) const { return std::find(FPrvky.begin(), FPrvky.end(), Prv) != FPrvky.end(); }

// Only the height is set here; the width is the paper's business. The bar does not scale: a height
// of 43 at zoom 2 gives 86 + 16 = 102 pixels.
void TOddil::NastavMeritko(float AMer)
{
    FMeritko = AMer;
    resize(width(), ZaokrouhliSoucin(float(OHeight), AMer) + navrh_oddil::kPruh);
    update();
}

void TOddil::NastavRastr(int AJednotky, float ARastrX, float ARastrY, bool ARastrZob, bool ARastrZar, bool ARastrZn)
{
    FJednotky = AJednotky;
    FRastrX = ARastrX;
    FRastrY = ARastrY;
    FRastrZob = ARastrZob;
    FRastrZar = ARastrZar;
    FRastrZn = ARastrZn;
    update();
}

// The picture is borrowed, not copied. It must live until another one or null is set, because
// every repaint reads it.
void TOddil::SetBackground(const TPicture* APicture, const QRect& ARect, const QPoint& AOrigin)
{
    FBackgroundPicture = APicture;
    FBackgroundRect = ARect;
    FBackgroundOrigin = AOrigin;
    update();
}

void TOddil::PrenesPrvek(TSesPrvek* Prv, bool Dopredu)
{
    // TPapir::PrenesPrvek asks every band in turn; this test makes the others ignore an element
    // that is not theirs.
    if (!MaPrvek(Prv)) return;
    // The list position changes together with the widget's stacking, so the list keeps telling
    // which element lies on top.
    std::erase(FPrvky, Prv);
    if (Dopredu) {
        Prv->raise();
        FPrvky.push_back(Prv);
    } else {
        Prv->lower();
        FPrvky.insert(FPrvky.begin(), Prv);
    }
}

// The distance from one column's start to the next, gap included. A width of 700 with three
// columns and gaps of 20 gives 720 / 3 = 240: a column of 220 and its gap. The last column has no
// gap after it, which is why one is added first.
int TOddil::SirkaSloupce() const
{
    if (OPocetSloup <= 1) return VratSirkuTisku();
    return (VratSirkuTisku() + OMeziSloupci) / OPocetSloup;
}

void TOddil::OznacPrvkyBloku(const QRect& Blok, Qt::KeyboardModifiers Shift)
{
    // Walks a copy, so the loop stays valid if selecting an element reorders FPrvky. The elements
    // themselves must stay alive meanwhile.
    const std::vector<TSesPrvek*> prvky = FPrvky;
    for (TSesPrvek* prv : prvky) {
        // The overlap runs from the later start to the earlier end: an element from 10 to 60 and a
        // block from 50 to 100 share 50 to 60. The end is x() + width(), as QRect::right() would
        // be one less. A plain click gives a block of no size and selects nothing.
        const int l = std::max(prv->OLeft(), Blok.x()), r = std::min(prv->OLeft() + prv->OWidth(), Blok.x() + Blok.width());
        const int t = std::max(prv->OTop(), Blok.y()), b = std::min(prv->OTop() + prv->OHeight(), Blok.y() + Blok.height());
        // an element only touched by the block's edge is not in it
        if (l < r && t < b) prv->NastavVybrany((Shift & Qt::ControlModifier) ? Qt::ControlModifier : Qt::ShiftModifier);
    }
}

// ---------------------------------------------------------------- painting

void TOddil::paintEvent(QPaintEvent*)
{
    // A repaint that starts while this one is running returns at once, before the guard below
    // exists, and so cannot clear the outer call's flag.
    if (FZakazUpd) return;
    FZakazUpd = true;
    // Clears the flag on any way out of the method; a flag left set would stop the band from
    // painting for good.
    struct Uvolni {
        bool& f;
        ~Uvolni() { f = false; }
    } uvolni{FZakazUpd};
    QPainter p(this);
    p.setFont(font());
    p.fillRect(rect(), Qt::white);
    // Drawn over the white and under the grid, so the dots stay visible on the picture.
    if (FBackgroundPicture && !FBackgroundPicture->isEmpty()) {
        const int x = ZaokrouhliSoucin(float(FBackgroundRect.x() + FBackgroundOrigin.x()), FMeritko);
        const int y = ZaokrouhliSoucin(float(FBackgroundRect.y() + FBackgroundOrigin.y()), FMeritko);
        const GenRect r{x, y, x + ZaokrouhliSoucin(float(FBackgroundRect.width()), FMeritko),
                        y + ZaokrouhliSoucin(float(FBackgroundRect.height()), FMeritko)};
        if (FBackgroundPicture->JeMetafile)
            KresliObraz(p, r, FBackgroundPicture->Metafile);
        else
            KresliObraz(p, r, FBackgroundPicture->Bitmap);
    }
    // Only the body, section 2, is split into columns. The grid then covers just the first one,
    // where elements may be placed.
    const bool sloupce = FIndexOdd == 2 && OPocetSloup > 1;
    const int P = ZaokrouhliSoucin(float(SirkaSloupce()), FMeritko);
    if (sloupce) kresliSloupce(p, P);
    if (FRastrZob) kresliRastr(p, sloupce ? SirkaSloupce() : OWidth);
    kresliPruh(p, sloupce ? P : -1);
}

void TOddil::kresliSloupce(QPainter& p, int P)
{
    // The two hatches are made at the first painting that needs them and kept for later ones.
    if (FPatternT.isNull()) {
        FPatternT = navrh_oddil::vzor(Qt::gray);
        FPatternS = navrh_oddil::vzor(Qt::white);
    }
    const int dolni = height() - navrh_oddil::kPruh;
    const int mezera = P - ZaokrouhliSoucin(float(OMeziSloupci), FMeritko);
    // The light hatch starts at the gap and runs to the right edge; the dark one then covers
    // everything from the second column on, leaving the light one in the gap only. With a column
    // step of 240 and a gap of 20 pixels they start at 220 and 240. The order matters.
    p.fillRect(QRect(QPoint(mezera, 0), QPoint(width() - 1, dolni - 1)), QBrush(FPatternS));
    p.fillRect(QRect(QPoint(P, 0), QPoint(width() - 3, dolni - 1)), QBrush(FPatternT));
}

void TOddil::kresliRastr(QPainter& p, int limit)
{
    // a grid finer than a unit would be a plane of dots, and none can be drawn below 1
    if (FRastrX < 1 || FRastrY < 1) return;
    // Dots start one step from the edge, not at 0; a height of 43 with a step of 8 gives five
    // rows.
    const int radku = int(OHeight / FRastrY), sloupcu = int(limit / FRastrX);
    // The product is taken in 64 bits because two large counts could overflow an int. Above two
    // million dots no grid is drawn at all.
    if (radku < 1 || sloupcu < 1 || qint64(radku) * sloupcu > 2'000'000) return;
    QPolygon body;
    body.reserve(radku * sloupcu);
    // Every dot is scaled from its full distance to the edge, so rounding errors do not add up
    // across the band.
    for (int i = 1; i <= radku; ++i)
        for (int j = 1; j <= sloupcu; ++j)
            body << QPoint(ZaokrouhliSoucin(j * FRastrX, FMeritko), ZaokrouhliSoucin(i * FRastrY, FMeritko));
    p.setPen(QPen(FBarvaPisma, 0));
    p.drawPoints(body);
}

// P is the pixel where the second column starts, or -1 for a section without columns. The
// distances from the bottom edge go with a kPruh of 16 and must change together with it.
void TOddil::kresliPruh(QPainter& p, int P)
{
    const int h = height(), w = width();
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(QColor(Qt::lightGray));
    p.drawRect(QRect(QPoint(0, h - 16), QPoint(w - 1, h - 1)));
    auto cara = [&](int y, const QColor& c) {
        p.setPen(QPen(c, 0));
        p.drawLine(0, y, w - 1, y);
    };
    cara(h - 16, Qt::black);
    cara(h - 15, Qt::white);
    cara(h - 2, Qt::gray);
    cara(h - 1, Qt::black);
    if (P >= 0) {
        for (auto [x, c] : {std::pair{P - 1, QColor(Qt::gray)}, {P, QColor(Qt::black)}, {P + 1, QColor(Qt::white)}}) {
            p.setPen(QPen(c, 0));
            p.drawLine(x, h - 15, x, h - 2);
        }
    }
    p.setPen(FBarvaPisma);
    p.drawText(QRect(5, h - 15, w - 10, 14), Qt::AlignLeft | Qt::AlignTop, FCaption);
    if (FBlok) {
        p.setPen(QPen(Qt::black, 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The drag may run up or to the left, so the corners are put in order first.
        p.drawRect(QRect(FPocatBl, FKonecBl).normalized());
    }
}

// ---------------------------------------------------------------- mouse

void TOddil::mousePressEvent(QMouseEvent* e) { stisk(e->position().toPoint(), e->modifiers(), false); }
void TOddil::mouseDoubleClickEvent(QMouseEvent* e) { stisk(e->position().toPoint(), e->modifiers(), true); }
void TOddil::mouseMoveEvent(QMouseEvent* e) { pohyb(e->position().toPoint()); }
void TOddil::mouseReleaseEvent(QMouseEvent* e) { uvolneni(e->position().toPoint(), e->modifiers()); }

void TOddil::stisk(const QPoint& p, Qt::KeyboardModifiers m, bool dvojklik)
{
    // Qt delivers the first click of a double click as an ordinary press and release, so that one
    // has already been handled. Returning here starts neither a block nor a height drag, and the
    // release that follows does nothing.
    if (dvojklik) {
        FOwner.SestEEventSou(udal::NastaveniOddilu, FIndexOdd, 0);
        return;
    }
    if (p.y() < height() - navrh_oddil::kPruh) {
        if (FOwner.SestEEventPrv(udal::DotazNastroj, nullptr) != 0) {
            int x = ZaokrouhliPodil(float(p.x()), FMeritko), y = ZaokrouhliPodil(float(p.y()), FMeritko);
            // Snapping comes after the conversion because the grid steps are in 1/100 inch, not in
            // pixels.
            if (FRastrZar) {
                x = ZaokrouhliNaRastr(x, FRastrX);
                y = ZaokrouhliNaRastr(y, FRastrY);
            }
            // The section travels inside the event code, which leaves both arguments free for the
            // position.
            FOwner.SestEEventSou(udal::VlozeniDoOddilu + FIndexOdd, x, y);
            FOwner.SestEEventPrv((m & Qt::ControlModifier) ? udal::DalsiPolozka : udal::VyberNastroj, nullptr);
            return;
        }
        if (!(m & (Qt::ShiftModifier | Qt::ControlModifier))) FOwner.SestEEventSou(udal::VlozeniDoOddilu + FIndexOdd, 0, 0);
        FBlok = true;
        FPocatBl = FKonecBl = p;
        return;
    }
    FOwner.SestEEventPrv(udal::VyberNastroj, nullptr);
    FPresun = true;
    // Start height and start point are kept for the whole drag; pohyb measures from them, and
    // uvolneni compares against the height.
    OHeight0 = OHeight;
    FPocatH = p.y();
}

void TOddil::pohyb(const QPoint& p)
{
    FOwner.SestEEventSou(udal::MysNadOddilem, FIndexOdd, 0);
    if (FPresun) {
        // Measured from the press and not from the last move, so rounding does not build up. From
        // 43 at zoom 1, dragging 30 pixels down gives 73; 40 up would give 3 and is held at 14.
        int h = std::max(ZaokrouhliPodil(float(p.y() - FPocatH), FMeritko) + OHeight0, 14);
        if (FRastrZar) h = ZaokrouhliNaRastr(h, FRastrY);
        if (h != OHeight) {
            OHeight = h;
            resize(width(), ZaokrouhliSoucin(float(OHeight), FMeritko) + navrh_oddil::kPruh);
            // The bands below have to follow the new height. A band whose parent is not a paper
            // just resizes itself.
            if (auto* papir = dynamic_cast<TPapir*>(parentWidget())) papir->Presun();
        }
        return;
    }
    if (FBlok) {
        FKonecBl = p;
        update();
    }
    // The bar is tested before the columns, so its resize cursor shows across the full width. The
    // position -1, -1 stands for no place in the section.
    if (p.y() >= height() - navrh_oddil::kPruh) {
        setCursor(Qt::SplitVCursor);
        FOwner.SestEEventSou(udal::PolohaKurzoru, -1, -1);
    } else if (FIndexOdd == 2 && OPocetSloup > 1 && p.x() > ZaokrouhliSoucin(float(SirkaSloupce()), FMeritko)) {
        setCursor(Qt::ForbiddenCursor);
    } else {
        setCursor(parentWidget() ? parentWidget()->cursor() : QCursor(Qt::ArrowCursor));
        FOwner.SestEEventSou(udal::PolohaKurzoru, ZaokrouhliPodil(float(p.x()), FMeritko), ZaokrouhliPodil(float(p.y()), FMeritko));
    }
}

void TOddil::uvolneni(const QPoint&, Qt::KeyboardModifiers m)
{
    if (FPresun) {
        FPresun = false;
        // The owner hears of the new height once, at the end of the drag, and not at all when the
        // height ended where it began.
        if (OHeight != OHeight0) FOwner.SestEEventSou(udal::VyskaOddilu, FIndexOdd, OHeight);
    }
    if (FBlok) {
        FBlok = false;
        update();
        // The block is kept in pixels while it is drawn, but elements are measured in 1/100 inch,
        // so its corners are converted before the comparison.
        const int x1 = ZaokrouhliPodil(float(FPocatBl.x()), FMeritko), y1 = ZaokrouhliPodil(float(FPocatBl.y()), FMeritko);
        const int x2 = ZaokrouhliPodil(float(FKonecBl.x()), FMeritko), y2 = ZaokrouhliPodil(float(FKonecBl.y()), FMeritko);
        const int l = std::min(x1, x2), t = std::min(y1, y2);
        OznacPrvkyBloku(QRect(l, t, std::max(x1, x2) - l, std::max(y1, y2) - t), m);
    }
}
