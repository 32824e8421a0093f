// The element control of the design sheet: its drawing through the engine's
// drawing of printed elements, its marks, its hit test and cursors, and the
// moving and resizing of the element by the mouse.
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include "reports/generatorutils.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/platno.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tpicture.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace udal = udalostnavrhu;

namespace navrh_sesprvek {

// Kinds whose content is laid out as lines of text. paintEvent also uses this to decide which
// elements get a white ground.
bool jeText(const TSiReportElement& e) { return e.Typ >= 1 && e.Typ <= 6 && !(e.Typ == 2 && e.IsGraphic()); }

// The element as the layout run puts it on a page: its text laid out into the
// lines that fit its box, its picture or its barcode text.
void naplnVystup(TSiReportElement& e, TVystPrvek& o)
{
    if (!jeText(e)) {
        if (e.Typ == 12) o.setTextLine(e.Text());
        if (e.Typ == 13) {
            e.FOkraj |= 16;   // a drawing area is stretched into its box
            // DoPaintBox must run before the picture is read below.
            e.DoPaintBox();
        }
        if ((e.Typ == 2 || e.Typ == 11 || e.Typ == 13) && e.Picture()) o.setPicture(*e.Picture());
        return;
    }
    // A copy, so that the font replacement for drawing does not alter the template element.
    ReportFont f = e.OFnt;
    NahradRomanPismo(f);
    const QString jmeno = f.font.family();
    const float roztec = VratSirkuZnaku(jmeno, float(e.ORoztecPisma));
    const float radek = VratVyskuRadku(jmeno, e.Sestava() ? e.Sestava()->FGRastrY : 0.0f);
    // Rotated text skips the line layout and is handed over whole.
    if (e.FAngleT != 0) {
        o.setTextLine(e.Text());
        return;
    }
    TRadky r;
    RozvrhniText(GenRect{0, 0, e.OWidth, e.OHeight}, e.Text(), e.IsRTF(), f, e.FormAlignment(), roztec, radek,
                 e.IsMemo(), r);
    if (r.Count() == 0) {
        o.SetRadky(&r);
        return;
    }
    int vyska = 0, doRa = 0;
    // Only the lines that fit the height of the box are passed on; doRa receives the end of that
    // range, and a negative result counts as no line.
    r.KolikRadku(0, e.OHeight, vyska, doRa);
    o.SetRadkyOdDo(r, 0, std::max(0, doRa));
}

// The outline adds a pixel to the 4 × 4 rectangle, so a square covers 5 × 5 pixels. That is why
// the marks are placed at W - 5 and H - 5.
void ctverec(QPainter& p, int x, int y, bool plny)
{
    p.setBrush(plny ? QBrush(Qt::gray) : Qt::NoBrush);
    p.drawRect(x, y, 4, 4);
}

} // namespace navrh_sesprvek

TSesPrvek::TSesPrvek(TVlastnikNavrhu& AOwner, QWidget* parent) : QWidget(parent), FOwner(AOwner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Defined here because the header only forward-declares TSiReportElement, and unique_ptr needs the
// complete type to delete it.
TSesPrvek::~TSesPrvek() = default;

// A second call frees the previous element, so pointers obtained from Ps() become invalid. The
// geometry stays as it was until NastavMeritko runs.
void TSesPrvek::SetSestava(TSestavaTyp* ASestava) { FPs = std::make_unique<TSiReportElement>(ASestava); }

int TSesPrvek::Typ() const { return FPs ? FPs->Typ : 0; }
int TSesPrvek::OLeft() const { return FPs ? FPs->OLeft : 0; }
int TSesPrvek::OTop() const { return FPs ? FPs->OTop : 0; }
int TSesPrvek::OWidth() const { return FPs ? FPs->OWidth : 0; }
int TSesPrvek::OHeight() const { return FPs ? FPs->OHeight : 0; }
// The getters return 0 without an element, but the setters need one. They change only the template
// values; NastavMeritko must follow to move the control on screen.
void TSesPrvek::setOLeft(int v) { FPs->OLeft = v; }
void TSesPrvek::setOTop(int v) { FPs->OTop = v; }
void TSesPrvek::setOWidth(int v) { FPs->OWidth = v; }
void TSesPrvek::setOHeight(int v) { FPs->OHeight = v; }

// None when the parent is not a band, so callers test the result.
TOddil* TSesPrvek::oddil() const { return dynamic_cast<TOddil*>(parentWidget()); }

QString TSesPrvek::NazevTypu() const
{
    const QString n = elementTypeName(Typ());
    return n.isEmpty() ? QStringLiteral("Neznámý") : n;
}

void TSesPrvek::NastavMeritko(float AMer)
{
    FMeritko = AMer;
    if (!FPs) return;
    setGeometry(ZaokrouhliSoucin(float(OLeft()), AMer), ZaokrouhliSoucin(float(OTop()), AMer),
                std::max(1, ZaokrouhliSoucin(float(OWidth()), AMer)), std::max(1, ZaokrouhliSoucin(float(OHeight()), AMer)));
    update();
}

// ---------------------------------------------------------------- drawing

void TSesPrvek::KresliObsah(QPainter& p, float meritko)
{
    TSiReportElement& e = *FPs;
    // This kind has no content drawn by the engine; a hatch over its box stands for it.
    if (e.Typ == 15) {
        p.fillRect(QRect(0, 0, ZaokrouhliSoucin(float(e.OWidth), meritko), ZaokrouhliSoucin(float(e.OHeight), meritko)),
                   QBrush(Qt::black, Qt::DiagCrossPattern));
        return;
    }
    TVystPrvek o(&e, 0, 0, std::max(1, e.OWidth), std::max(1, e.OHeight));
    navrh_sesprvek::naplnVystup(e, o);
    int skupina = 0;
    if (e.Typ == 12) {
        // a barcode is drawn at six times the resolution, so that its modules keep their proportions at any zoom
        p.save();
        // The painter's scale cancels the factor of six. At zoom 1.5 an element 100 wide is drawn
        // 600 wide and scaled by 0.25 to 150 pixels.
        p.scale(meritko / 6.0, meritko / 6.0);
        o.VykresliPrevPrvek(p, 0, 0, 6, 6, 6, 0, 0, skupina);
        p.restore();
    } else {
        o.VykresliPrevPrvek(p, 0, 0, meritko, meritko, meritko, 0, 0, skupina);
    }
}

void TSesPrvek::paintEvent(QPaintEvent*)
{
    // The flag stops a nested paint of the same control. The local guard object clears it on
    // leaving the function, even when an exception passes through.
    if (FZakazUpd || !FPs) return;
    FZakazUpd = true;
    struct Uvolni {
        bool& f;
        ~Uvolni() { f = false; }
    } uvolni{FZakazUpd};
    QPainter p(this);
    if (navrh_sesprvek::jeText(*FPs)) p.fillRect(rect(), Qt::white);
    try {
        KresliObsah(p, FMeritko);
    } catch (...) {
        // a drawing that fails leaves the marks; the next paint tries again
    }
    kresliZnacky(p);
}

void TSesPrvek::kresliZnacky(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const int W = width(), H = height();
    // The two hatches run in opposite directions, so an element with both a condition and a
    // handler shows them crossed.
    if (!FPs->FPrintCondition.isEmpty()) p.fillRect(rect(), QBrush(QColor(Qt::lightGray), Qt::BDiagPattern));
    if (FPs->FPrintHandler != 0) p.fillRect(rect(), QBrush(QColor(Qt::lightGray), Qt::FDiagPattern));
    p.setPen(QPen(Qt::gray, 0));
    if (FViceVybr) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, W - 1, H - 1);
        // In a multiple selection only the corners are marked, and filled squares tell the active
        // element from the other members. These squares are not handles: PolohaMysi returns 0 for
        // such an element.
        for (auto [x, y] : {std::pair{0, 0}, {W - 5, 0}, {0, H - 5}, {W - 5, H - 5}})
            navrh_sesprvek::ctverec(p, x, y, FVybranA);
    } else if (FVybranA) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, W - 1, H - 1);
        const int sx = (W - 5) / 2, sy = (H - 5) / 2;
        for (auto [x, y] : {std::pair{0, 0}, {sx, 0}, {W - 5, 0}, {0, sy}, {W - 5, sy}, {0, H - 5}, {sx, H - 5},
                            {W - 5, H - 5}})
            navrh_sesprvek::ctverec(p, x, y, true);
    } else {
        p.setPen(QPen(QColor(Qt::lightGray), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, W - 1, H - 1);
    }
}

// ---------------------------------------------------------------- selection and hit test

int TSesPrvek::PolohaMysi(const QPoint& p) const
{
    // Members of a multiple selection can only be moved together, so every point counts as the
    // body.
    if (FViceVybr) return 0;
    const int W = width(), H = height();
    // Handles are numbered by rows: 1 to 3 along the top, 4 and 5 at the sides, 6 to 8 along the
    // bottom. A QRect built from two points keeps the second as right() and bottom(), so for W =
    // 100 the strict test below accepts x from 95 to 99, matching the drawn square.
    const QRect ctverce[8] = {QRect(QPoint(0, 0), QPoint(5, 5)),
                              QRect(QPoint((W - 5) / 2, 0), QPoint((W + 5) / 2, 5)),
                              QRect(QPoint(W - 5, 0), QPoint(W, 5)),
                              QRect(QPoint(0, (H - 5) / 2), QPoint(5, (H + 5) / 2)),
                              QRect(QPoint(W - 5, (H - 5) / 2), QPoint(W, (H + 5) / 2)),
                              QRect(QPoint(0, H - 5), QPoint(5, H)),
                              QRect(QPoint((W - 5) / 2, H - 5), QPoint((W + 5) / 2, H)),
                              QRect(QPoint(W - 5, H - 5), QPoint(W, H))};
    // right and bottom bounds are outside; where squares overlap the higher number wins
    for (int i = 7; i >= 0; --i) {
        const QRect& r = ctverce[i];
        if (p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom()) return i + 1;
    }
    return 0;
}

void TSesPrvek::NastavVybrany(Qt::KeyboardModifiers Shift)
{
    // The selection flags are not changed here; the owner gets the request. Ctrl toggles the
    // element, Shift only adds it, and a plain click drops the tool before making this the sole
    // selected element.
    const bool vybrany = FVybranA || FViceVybr;
    if (Shift & Qt::ControlModifier) {
        FOwner.SestEEventPrv(vybrany ? udal::OdeberZVyberu : udal::PridejDoVyberu, this);
    } else if (Shift & Qt::ShiftModifier) {
        if (!vybrany) FOwner.SestEEventPrv(udal::PridejDoVyberu, this);
    } else {
        FOwner.SestEEventPrv(udal::VyberNastroj, nullptr);
        FOwner.SestEEventPrv(udal::JedinyVybrany, this);
    }
    update();
}

void TSesPrvek::NastavKurzor(const QPoint& p)
{
    Qt::CursorShape k = Qt::ArrowCursor;
    // While a tool is chosen, the element shows the band's cursor, because a press will go to the
    // band.
    if (FOwner.SestEEventPrv(udal::DotazNastroj, nullptr) != 0) {
        if (TOddil* o = oddil()) k = o->cursor().shape();
    } else if (FViceVybr) {
        k = Qt::DragMoveCursor;
    } else if (FVybranA) {
        switch (PolohaMysi(p)) {
        case 1: case 8: k = Qt::SizeFDiagCursor; break;
        case 2: case 7: k = Qt::SizeVerCursor; break;
        case 3: case 6: k = Qt::SizeBDiagCursor; break;
        case 4: case 5: k = Qt::SizeHorCursor; break;
        default: k = Qt::SizeAllCursor; break;
        }
    }
    // Runs on mouse moves, so setCursor is called only when the shape differs from the last one
    // set.
    if (k != FKurzor) {
        FKurzor = k;
        setCursor(k);
    }
}

// ---------------------------------------------------------------- mouse

void TSesPrvek::mousePressEvent(QMouseEvent* e) { stisk(e->position().toPoint(), e->modifiers(), false); }

void TSesPrvek::mouseDoubleClickEvent(QMouseEvent* e)
{
    stisk(e->position().toPoint(), e->modifiers(), true);
    // Ends any drag before the owner handles the request, so that later moves do not shift the
    // element.
    FPresun = false;
    FOwner.SestEEventPrv(udal::VlastnostiPrvku, this);
}

void TSesPrvek::stisk(const QPoint& p, Qt::KeyboardModifiers m, bool dvojklik)
{
    if (FOwner.SestEEventPrv(udal::DotazNastroj, nullptr) != 0 || (m & Qt::ShiftModifier)) {
        // a new element is placed, or a block begins, on the band under the element
        if (TOddil* o = oddil()) {
            // Qt keeps sending the mouse to the pressed control, so the flag makes later moves and
            // the release follow to the band. Adding pos() turns control coordinates into band
            // coordinates.
            FPredano = true;
            o->stisk(p + pos(), m, dvojklik);
        }
        return;
    }
    NastavVybrany(m);
    // A further button pressed during a drag must not replace its starting point, and a Ctrl press
    // only changes the selection.
    if (FPresun || dvojklik || (m & Qt::ControlModifier)) return;
    FPresun = true;
    FPocat = p;
    // The starting box holds the opposite edges still while resizing and shows at release whether
    // anything changed.
    OLeft0 = OLeft();
    OTop0 = OTop();
    OWidth0 = OWidth();
    OHeight0 = OHeight();
    // Must come after NastavVybrany, since the hit test depends on FViceVybr, which the owner may
    // have changed.
    FPolMys = PolohaMysi(p);
    NastavKurzor(p);
}

void TSesPrvek::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    TOddil* o = oddil();
    if (FPredano) {
        if (o) o->pohyb(p + pos());
        return;
    }
    FOwner.SestEEventSou(udal::MysNadOddilem, o ? o->IndexOdd() : 0, 0);
    if (!FPresun) {
        NastavKurzor(p);
        // Pixels in the control become units in the band: at zoom 2, x = 30 in an element at left
        // 100 gives 115.
        FOwner.SestEEventSou(udal::PolohaKurzoru, ZaokrouhliPodil(float(p.x()), FMeritko) + OLeft(),
                             ZaokrouhliPodil(float(p.y()), FMeritko) + OTop());
        return;
    }
    tah(p);
}

void TSesPrvek::tah(const QPoint& p)
{
    TOddil* o = oddil();
    // The point is relative to the control, which moves along with its left or top edge. For those
    // edges the difference is therefore the step since the last move and is added to the current L
    // or T. The right and bottom edges leave the origin in place, so there it is the whole
    // distance since the press and is added to OWidth0 or OHeight0.
    int dx = ZaokrouhliPodil(float(p.x() - FPocat.x()), FMeritko);
    int dy = ZaokrouhliPodil(float(p.y() - FPocat.y()), FMeritko);
    if (o && o->FRastrZar) {
        dx = ZaokrouhliNaRastr(dx, o->FRastrX);
        dy = ZaokrouhliNaRastr(dy, o->FRastrY);
    }
    int L = OLeft(), T = OTop(), W = OWidth(), H = OHeight();
    switch (FPolMys) {
    case 0: L += dx; T += dy; break;
    // The size comes from the fixed opposite edge. With a starting left of 100 and width of 50,
    // moving L to 90 gives W = 50 + 100 - 90 = 60, and the right edge stays at 150.
    case 1: L += dx; T += dy; W = OWidth0 + OLeft0 - L; H = OHeight0 + OTop0 - T; break;
    case 2: T += dy; H = OHeight0 + OTop0 - T; break;
    case 3: T += dy; W = OWidth0 + dx; H = OHeight0 + OTop0 - T; break;
    case 4: L += dx; W = OWidth0 + OLeft0 - L; break;
    case 5: W = OWidth0 + dx; break;
    case 6: L += dx; W = OWidth0 + OLeft0 - L; H = OHeight0 + dy; break;
    case 7: H = OHeight0 + dy; break;
    case 8: W = OWidth0 + dx; H = OHeight0 + dy; break;
    default: break;
    }
    drzVOddilu(L, T, W, H);
    // Nothing is placed or reported when the limits or the rounding leave the box unchanged.
    if (L != OLeft() || T != OTop() || W != OWidth() || H != OHeight()) {
        setOLeft(L);
        setOTop(T);
        setOWidth(W);
        setOHeight(H);
        NastavMeritko(FMeritko);
        if (FViceVybr) FOwner.SestEEventSou(udal::PosunOstatnich, dx, dy);
        // Position is sent for the body and the handles that move the left or top edge, size for
        // every handle.
        if (FPolMys <= 4 || FPolMys == 6) FOwner.SestEEventSou(udal::Poloha, L, T);
        if (FPolMys >= 1) FOwner.SestEEventSou(udal::Velikost, W, H);
    }
    // While dragging, -1, -1 is sent in place of a cursor position.
    FOwner.SestEEventSou(udal::PolohaKurzoru, -1, -1);
}

// Adjusts a proposed box to the band; FPolMys decides which edges may give way, so it must be set
// before the call.
void TSesPrvek::drzVOddilu(int& L, int& T, int& W, int& H) const
{
    const TOddil* o = oddil();
    if (!o) return;
    const int BW = o->OWidth, BH = o->OHeight;
    if (FPolMys == 0) {
        if (Konfigurace().PosunMimo) return;
        L = std::max(L, 0);
        T = std::max(T, 0);
        // Moving keeps the size and shifts the box back: in a band 700 wide, an element 50 wide at
        // 680 returns to 650.
        if (L + W > BW) L = BW - W;
        if (T + H > BH) T = BH - H;
        return;
    }
    // resizing never leaves the band, and keeps at least 3 × 3
    if (FPolMys == 1 || FPolMys == 4 || FPolMys == 6) {
        if (W < 3) {
            // The right edge stays put: L = 149 with W = 1 becomes L = 147 with W = 3.
            L -= 3 - W;
            W = 3;
        }
        if (L < 0) {
            // The part beyond the band's left side is cut off: L = -10 with W = 60 becomes L = 0
            // with W = 50.
            W += L;
            L = 0;
        }
    }
    // (an element moved out of its band keeps 3 units rather than a size below nothing)
    if (FPolMys == 3 || FPolMys == 5 || FPolMys == 8) W = std::max(std::min(W, BW - L), 3);
    if (FPolMys == 1 || FPolMys == 2 || FPolMys == 3) {
        if (H < 3) {
            T -= 3 - H;
            H = 3;
        }
        if (T < 0) {
            H += T;
            T = 0;
        }
    }
    if (FPolMys == 6 || FPolMys == 7 || FPolMys == 8) H = std::max(std::min(H, BH - T), 3);
}

void TSesPrvek::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (FPredano) {
        // Cleared before the band is told, so that the next press starts afresh.
        FPredano = false;
        if (TOddil* o = oddil()) o->uvolneni(p + pos(), e->modifiers());
        return;
    }
    if (!FPresun) return;
    FPresun = false;
    NastavKurzor(p);
    // One change is recorded per drag, and none for a plain click or an element brought back to
    // its starting box.
    if (OLeft() != OLeft0 || OTop() != OTop0 || OWidth() != OWidth0 || OHeight() != OHeight0)
        FOwner.SestEEventSou(udal::ZaznamZmeny, 7, 0);
}

void TSesPrvek::ViceMove(float OX, float OY)
{
    int L = int(OLeft() + OX), T = int(OTop() + OY);
    int W = OWidth(), H = OHeight();
    const int puvodni = FPolMys;
    // Borrows the body rule of drzVOddilu for a plain move, then restores the handle, which a
    // running drag may still need.
    FPolMys = 0;
    drzVOddilu(L, T, W, H);
    FPolMys = puvodni;
    setOLeft(L);
    setOTop(T);
    NastavMeritko(FMeritko);
}

void TSesPrvek::ViceSize(float OX, float OY)
{
    int W = int(OWidth() + OX), H = int(OHeight() + OY);
    if (const TOddil* o = oddil()) {
        W = std::min(W, o->OWidth - OLeft());
        H = std::min(H, o->OHeight - OTop());
    }
    // Applied after the band limit, because an element lying beyond the band leaves no room or a
    // negative one.
    W = std::max(W, 3);
    H = std::max(H, 3);
    setOWidth(W);
    setOHeight(H);
    NastavMeritko(FMeritko);
}
