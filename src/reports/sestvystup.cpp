#include "reports/sestvystup.h"

#include <algorithm>
#include <QCoreApplication>
#include <QPainter>
#include "platform/codepage.h"
#include "reports/carovekody.h"
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/tpicture.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"
#include "reports/znakovepole.h"

namespace {

bool isTextType(int t) { return t >= 1 && t <= 6; }
bool isShapeType(int t) { return t >= 7 && t <= 12; }

// Pen styles of templates (solid, dash, dot, dash-dot, dash-dot-dot, none).
Qt::PenStyle penStyle(int s)
{
    switch (s) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Fill styles of templates (solid, none, horizontal, vertical, two diagonals, cross, diagonal cross).
Qt::BrushStyle brushStyle(int s)
{
    switch (s) {
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

struct Edges {
    int left, top, right, bottom;
};

// The sides a template element's frame flags ask for.
void drawSides(QPainter& c, const Edges& r, const TSiReportElement& e)
{
    if (e.Leva()) c.drawLine(QPoint(r.left, r.bottom), QPoint(r.left, r.top));
    if (e.Horni()) c.drawLine(QPoint(r.left, r.top), QPoint(r.right, r.top));
    if (e.Prava()) c.drawLine(QPoint(r.right, r.top), QPoint(r.right, r.bottom));
    if (e.Spodni()) c.drawLine(QPoint(r.right, r.bottom), QPoint(r.left, r.bottom));
}

} // namespace

// ---------------------------------------------------------------- element

TVystPrvek::TVystPrvek(const TSiReportElement* APrv, int ALeft, int ATop, int AWidth, int AHeight)
    : FPrv(APrv), FLeft(ALeft), FTop(ATop), FWidth(AWidth), FHeight(AHeight)
{
}

TVystPrvek::~TVystPrvek() = default;

int TVystPrvek::Typ() const { return FPrv ? FPrv->Typ : 0; }

bool TVystPrvek::JeText() const
{
    const int t = Typ();
    return (t == 1 || (t >= 3 && t <= 6)) || (t == 2 && !FJeGraphic);
}

QString TVystPrvek::Text() const
{
    if (FPrv && FPrv->FAngleT != 0) return FTextLine;
    if (FRadky && FRadky->Count() > 0) return FRadky->Radek(0).Text();
    // an element that is no text (a barcode) keeps its value as one line
    return FTextLine;
}

QByteArray TVystPrvek::AnsiText() const { return codepage::encode(Text(), codepage::CP1250); }

void TVystPrvek::setPicture(const TPicture& APicture)
{
    if (!FPicture) FPicture = std::make_unique<TPicture>();
    *FPicture = APicture;
    FObrazFile.clear();
    FJeGraphic = true;
}

void TVystPrvek::setObrazFile(const QString& AName)
{
    FPicture.reset();
    FObrazFile = AName;
    FJeGraphic = true;
}

void TVystPrvek::SetRadky(const TRadky* ARadky)
{
    FRadky.reset();
    FOdRa = 0;
    FDoRa = -1;
    if (!ARadky) return;
    FRadky = std::make_unique<TRadky>();
    FRadky->KopirujRadky(*ARadky);
    FDoRa = FRadky->Count() - 1;
}

void TVystPrvek::SetRadkyOdDo(const TRadky& ARadky, int AOd, int ADo)
{
    FRadky = std::make_unique<TRadky>();
    FRadky->KopirujRadkyOdDo(ARadky, AOd, ADo);
    FOdRa = 0;
    FDoRa = FRadky->Count() - 1;
}

QString TVystPrvek::VykresliPrevPrvek(QPainter& c, int OfsX, int OfsY, float MerX, float MerY, float MerF, float RasX,
                                      float RasY, int& SVla) const
{
    if (!FPrv) return {};
    const TSiReportElement& e = *FPrv;
    const int left = ZaokrouhliSoucin(float(FLeft + OfsX), MerX);
    const int top = ZaokrouhliSoucin(float(FTop + OfsY), MerY);
    const int width = ZaokrouhliSoucin(float(FWidth), MerX);
    const int height = ZaokrouhliSoucin(float(FHeight), MerY);
    Edges r{left, top, left + width, top + height};
    const QRect rect(left, top, width, height);
    const int t = e.Typ;

    c.save();
    QString message;
    if (JeText()) {
        ReportFont font = e.OFnt;
        NahradRomanPismo(font);
        if (SVla != FVlastnosti) SVla = FVlastnosti;
        if (e.FAngleT != 0) {
            KresliOtocenyText(c, rect, Text(), e.FAngleT, MerF, MerX, e.FormAlignment(), font);
        } else if (FRadky && FRadky->Count() > 0) {
            KresliRadky(c, rect, *FRadky, FOdRa, FDoRa, MerF, MerY, MerX);
        }
        (void)RasX;
        (void)RasY;   // the lines carry their pitch and line height from the layout
        c.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        drawSides(c, r, e);
    } else if (t == 7 || (t >= 8 && t <= 10)) {
        const int w = e.SirkaCary();
        // A pen of one device unit stays one unit (at least a pixel) however the page is stretched.
        const int penWidth = ZaokrouhliSoucin(float(w - 1), MerX) + 1;
        QPen pen(colourToQColor(e.FBarvaCary), penWidth <= 1 ? 0 : penWidth, penStyle(t == 7 ? e.StylCary() : 0));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        Edges in{r.left + w / 2, r.top + w / 2, r.right - (w + 1) / 2, r.bottom - (w + 1) / 2};
        if (t == 7) {
            c.setBrush(Qt::NoBrush);
            c.setPen(pen);
            drawSides(c, in, e);
            if (e.LsPh()) c.drawLine(QPoint(in.left, in.bottom), QPoint(in.right, in.top));
            if (e.LhPs()) c.drawLine(QPoint(in.left, in.top), QPoint(in.right, in.bottom));
            if (e.Kruznice()) c.drawEllipse(QRect(QPoint(in.left, in.top), QPoint(in.right, in.bottom)));
        } else {
            c.setBrush(QBrush(colourToQColor(e.FBarvaVypl), brushStyle(e.FStylVypl)));
            c.setPen(w != 0 ? pen : QPen(Qt::NoPen));
            const QRect inner(QPoint(in.left, in.top), QPoint(in.right, in.bottom));
            if (t == 8) {
                c.drawRect(inner);
            } else if (t == 9) {
                const int d = std::min(ZaokrouhliSoucin(40, MerY), (in.bottom - in.top) / 2);
                c.drawRoundedRect(inner, d / 2.0, d / 2.0);
            } else {
                c.drawEllipse(inner);
            }
        }
    } else if ((t == 2 && FJeGraphic) || t == 11 || t == 13) {
        const TPicture* picture = FPicture.get();
        std::unique_ptr<TPicture> copy;
        if (!picture && !FObrazFile.isEmpty() && e.Picture()) {
            copy = std::make_unique<TPicture>(*e.Picture());
            picture = copy.get();
            QCoreApplication::processEvents();
        }
        if (picture && !picture->isEmpty()) {
            GenRect g{r.left, r.top, r.right, r.bottom};
            const QSize size = picture->JeMetafile ? picture->Metafile.boundingRect().size() : picture->Bitmap.size();
            UpravObdelnikObrazu(g, e.Stretch(), e.PomerStran(), size, t == 2 ? e.FAlignment : e.FZarovn, MerY, MerX);
            TPicture prepared = *picture;
            if (e.Sestava()) e.Sestava()->PreparePicture(prepared, g.width(), g.height());
            if (prepared.JeMetafile)
                KresliObraz(c, g, prepared.Metafile);
            else
                KresliObraz(c, g, prepared.Bitmap);
            if (t == 2) {
                QPen pen = c.pen();
                pen.setWidth(0);
                pen.setStyle(Qt::SolidLine);
                c.setPen(pen);
                drawSides(c, r, e);
            }
        }
        if (copy) QCoreApplication::processEvents();
    } else if (t == 12) {
        message = KresliCarovyKodPrvku(c, rect, e.StylCary(), Text(), e.FZarovn, e.FAngleT, e.SirkaCary(), e.Kruznice(),
                                       e.LhPs(), e.LsPh(), MerX);
    }
    c.restore();
    return message;
}

void TVystPrvek::ZapisPrevPrvek(TZnakovePole& AZnPole, int OfsX, int OfsY) const
{
    if (!FPrv || !JeText() || !FRadky) return;
    const QRect rect(FLeft + OfsX, FTop + OfsY, FWidth, FHeight);
    const QFont& font = FPrv->OFnt.font;
    const int style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0);
    for (int i = FOdRa; i <= FDoRa && i < FRadky->Count(); ++i) {
        if (i < 0) continue;
        const QByteArray text = codepage::encode(FRadky->Radek(i).Text(), codepage::CP1250);
        AZnPole.DrawText(rect, text, i - FOdRa, VratVelikostPisma(font), style, FPrv->FAlignment);
    }
}

// ---------------------------------------------------------------- page

int PorovnejPrvky(const TVystPrvek& E, const TVystPrvek& N)
{
    const int te = E.Typ(), tn = N.Typ();
    if (isTextType(te) && isTextType(tn)) {
        const int a = E.FPrv->FZarovn, b = N.FPrv->FZarovn;
        return a < b ? -1 : a == b ? 0 : 1;
    }
    if (isShapeType(te) && isShapeType(tn)) return 0;
    return tn < te ? -1 : tn == te ? 0 : 1;
}

TVystPrvek* TStranaPrvku::PridejPrvek(std::unique_ptr<TVystPrvek> Prv)
{
    if (!Prv || !Prv->FPrv) return nullptr;
    for (size_t i = 0; i < FPrvkyPrev.size(); ++i) {
        const int cmp = PorovnejPrvky(*FPrvkyPrev[i], *Prv);
        if (cmp >= 0) {
            Prv->FVlastnosti = cmp == 0 ? FPrvkyPrev[i]->FVlastnosti : ++FVla;
            return FPrvkyPrev.insert(FPrvkyPrev.begin() + i, std::move(Prv))->get();
        }
    }
    if (!FPrvkyPrev.empty()) ++FVla;
    Prv->FVlastnosti = FVla;
    FPrvkyPrev.push_back(std::move(Prv));
    return FPrvkyPrev.back().get();
}

void TStranaPrvku::VymazPrvky()
{
    FPrvkyPrev.clear();
    FVla = 0;
}

// ---------------------------------------------------------------- output

TSestVystup::TSestVystup() { resetPageSize(); }

TSestVystup::~TSestVystup() = default;

void TSestVystup::resetPageSize()
{
    OWidth = VratSirkuTisku();
    OHeight = VratVyskuTisku();
}

int TSestVystup::PocetStran() const { return FIsSpl ? int(FStrSpl.size()) : int(FStrany.size()); }

TVystPrvek* TSestVystup::PridejPrvek(std::unique_ptr<TVystPrvek> Prv, int AStr)
{
    if (AStr < 0 || !Prv) return nullptr;
    while (int(FStrany.size()) <= AStr) FStrany.push_back(std::make_unique<TStranaPrvku>());
    return FStrany[AStr]->PridejPrvek(std::move(Prv));
}

void TSestVystup::VymazStranu(int Index)
{
    resetPageSize();
    if (Index >= 0 && Index < int(FStrany.size())) FStrany.erase(FStrany.begin() + Index);
}

void TSestVystup::VymazStrany()
{
    resetPageSize();
    FStrany.clear();
    FStrSpl.clear();
    FIsSpl = false;
}

void TSestVystup::NactiStrany(std::vector<QPicture> APages)
{
    FStrSpl = std::move(APages);
    FIsSpl = true;
}

void TSestVystup::SetBackground(const TPicture* ABackground, const QRect& ARect, bool APrint)
{
    FBackground = ABackground;
    FBackgroundRect = ARect;
    FPrintBackground = APrint && ABackground;
}

void TSestVystup::NastavRozsah(int AStartPg, int AEndPg, int ACopies, int ALanguage, const QString& APopis)
{
    FExportLanguage = ALanguage;
    FStartPg = AStartPg;
    FEndPg = std::min(AEndPg, PocetStran());
    // Pages after the end page are gone for every later output.
    while (PocetStran() > std::max(FEndPg, 0)) {
        if (FIsSpl)
            FStrSpl.pop_back();
        else
            FStrany.pop_back();
    }
    FVybranaStrana = AStartPg - 1;
    FCopies = ACopies;
    if (!APopis.isEmpty()) FPopis = APopis;
}

void TSestVystup::setVybranaStrana(int Index)
{
    FVybranaStrana = Index;
    PripravVykreslovani(Index, FPrintBackground);
}

QSize TSestVystup::VelikostStrany() const
{
    return FWithBorder ? QSize(VratSirkuPapiru(), VratVyskuPapiru()) : QSize(OWidth, OHeight);
}

void TSestVystup::KresliStranu(QPainter& c, int APage, float scale, bool AWithBackground)
{
    if (FIsSpl || APage < 0 || APage >= int(FStrany.size())) return;
    FUpozorneni.clear();
    const int ofsX = FWithBorder ? NastaveniStrany.OkrajLevy : 0;
    const int ofsY = FWithBorder ? NastaveniStrany.OkrajHorni : 0;
    if (AWithBackground && FBackground && !FBackground->isEmpty()) {
        const QRect& b = FBackgroundRect;
        const int l = NastaveniStrany.OkrajLevy, t = NastaveniStrany.OkrajHorni;
        GenRect g{ZaokrouhliSoucin(float(b.left() - l), scale), ZaokrouhliSoucin(float(b.top() - t), scale),
                  ZaokrouhliSoucin(float(b.left() + b.width() - l), scale) + 1,
                  ZaokrouhliSoucin(float(b.top() + b.height() - t), scale) + 1};
        if (FWithBorder) {
            const int dx = ZaokrouhliSoucin(float(l), scale), dy = ZaokrouhliSoucin(float(t), scale);
            g.Left += dx;
            g.Right += dx;
            g.Top += dy;
            g.Bottom += dy;
        }
        if (FBackground->JeMetafile)
            KresliObraz(c, g, FBackground->Metafile);
        else
            KresliObraz(c, g, FBackground->Bitmap);
    }
    int svla = -1;
    const TStranaPrvku& page = *FStrany[APage];
    for (int i = 0; i < page.PocetPrvku(); ++i) {
        if (bAbort) break;
        const QString m = page.GetPrvek(i)->VykresliPrevPrvek(c, ofsX, ofsY, scale, scale, scale, 0, 0, svla);
        if (!m.isEmpty()) FUpozorneni.append(m);
    }
}

void TSestVystup::PripravVykreslovani(int APage, bool AWithBackground)
{
    if (FIsSpl) {
        if (APage >= 0 && APage < int(FStrSpl.size())) FMetafile = FStrSpl[APage];
        return;
    }
    if (APage < 0 || APage >= int(FStrany.size())) return;
    const QSize size = VelikostStrany() * 6;
    FMetafile = QPicture();
    FMetafile.setBoundingRect(QRect(QPoint(0, 0), size));
    QPainter p(&FMetafile);
    KresliStranu(p, APage, 6, AWithBackground);
    p.end();
    FMetafile.setBoundingRect(QRect(QPoint(0, 0), size));
}

void TSestVystup::VykresliVystup(QPainter& ACanvas, const QRect& RDo)
{
    const QRect box = FMetafile.boundingRect();
    if (!FMetafile.isNull() && box.width() > 0 && box.height() > 0) {
        ACanvas.save();
        ACanvas.translate(RDo.topLeft());
        ACanvas.scale(double(RDo.width() + 1) / box.width(), double(RDo.height() + 1) / box.height());
        ACanvas.drawPicture(0, 0, FMetafile);
        ACanvas.restore();
    }
    bKreslim = false;
}
