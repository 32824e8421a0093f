// The paper of the design sheet, the groups as the designer edits them and
// the scroll box that tells its scrolling.
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include "reports/generatorutils.h"
#include "reports/navrh/platno.h"

TPolSkupE* TListSkupinE::GetPolSkupE(int Index) const
{
    return Index >= 0 && Index < Count() ? FPolozky[size_t(Index)].skupina.get() : nullptr;
}

// Takes over the group; pointers got from GetPolSkupE stay good until Delete removes that group.
void TListSkupinE::Add(const QString& nazev, std::unique_ptr<TPolSkupE> g) { FPolozky.push_back({nazev, std::move(g)}); }

// Destroys the group but not its bands. VynechOddilySkupiny needs the group's band pointers, so it
// has to run first. A position out of range is ignored.
void TListSkupinE::Delete(int Index)
{
    if (Index >= 0 && Index < Count()) FPolozky.erase(FPolozky.begin() + Index);
}

int TListSkupinE::IndexOf(const QString& nazev) const
{
    for (int i = 0; i < Count(); ++i)
        if (FPolozky[size_t(i)].nazev == nazev) return i;
    return -1;
}

TPapir::TPapir(TVlastnikNavrhu& AOwner, QWidget* parent) : QWidget(parent), FOwner(AOwner)
{
    // Without this Qt would not fill the paper with the grey set in the palette below.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::gray);
    setPalette(p);
}

TOddil* TPapir::PridejOddilIndex(int AIndex)
{
    static const struct {
        const char* text;
        Qt::GlobalColor barva;
    } kPevne[5] = {{"Začátek sestavy", Qt::blue},
                   {"Hlava stránky", Qt::magenta},
                   {"Tělo sestavy", Qt::red},
                   {"Konec sestavy", Qt::blue},
                   {"Pata stránky", Qt::magenta}};
    auto* o = new TOddil(FOwner, this);
    o->OHeight = 43;
    o->setIndexOdd(AIndex);
    if (AIndex >= 0 && AIndex < 5) {
        o->setCaption(QString::fromUtf8(kPevne[AIndex].text));
        o->setBarvaPisma(kPevne[AIndex].barva);
    }
    // A child made after its parent is on screen stays hidden until it is shown explicitly.
    o->setVisible(true);
    // PoradiOddilu goes by the place in this list, so the five fixed sections must be added first,
    // in the order 0 to 4. The layout is not redone here; the caller has to set the width or zoom
    // afterwards.
    FOddily.push_back(o);
    return o;
}

void TPapir::PridejOddilySkupiny(TPolSkupE& Sku)
{
    auto pridej = [&](bool videt, int vyska, const QString& text, int index) {
        auto* o = new TOddil(FOwner, this);
        o->OHeight = vyska;
        o->setIndexOdd(index);
        o->setCaption(text + QLatin1Char(' ') + QString::number(Sku.IdSku + 1));
        o->setVisible(videt);
        FOddily.push_back(o);
        return o;
    };
    // The start goes in before the end, so from position 5 on starts are odd and ends even. Group
    // 0 gets 5 and 6, group 1 gets 7 and 8, and their captions count from 1.
    Sku.OddS = pridej(Sku.JeS, Sku.VyskaS, QStringLiteral("Začátek skupiny"), 2 * Sku.IdSku + 5);
    Sku.OddU = pridej(Sku.JeU, Sku.VyskaU, QStringLiteral("Konec skupiny"), 2 * Sku.IdSku + 6);
    NastavMeritko(FMeritko);
}

void TPapir::VynechOddilySkupiny(TPolSkupE& Sku)
{
    for (TOddil** o : {&Sku.OddS, &Sku.OddU}) {
        if (!*o) continue;
        // Deleting a band also deletes its child widgets, so its elements must leave the paper's
        // list first or their pointers would dangle there.
        ZrusPrvkyOddilu(*o);
        std::erase(FOddily, *o);
        delete *o;
        *o = nullptr;
    }
    NastavMeritko(FMeritko);
}

// An element for a band this paper does not hold is entered in neither list.
void TPapir::PridejPrvek(TOddil* Odd, TSesPrvek* Prv)
{
    if (std::find(FOddily.begin(), FOddily.end(), Odd) == FOddily.end()) return;
    FPrvky.push_back(Prv);
    Odd->PridejPrvek(Prv);
}

// Takes the element out of both lists without deleting it; call it before the element is
// destroyed.
void TPapir::VynechPrvek(TSesPrvek* Prv)
{
    std::erase(FPrvky, Prv);
    for (TOddil* o : FOddily) o->VynechPrvek(Prv);
}

void TPapir::ZrusPrvkyOddilu(TOddil* Odd)
{
    // the paper's list in one pass: a band's elements are its children
    std::erase_if(FPrvky, [Odd](const TSesPrvek* p) { return p->parentWidget() == Odd; });
    // Runs backwards because each step shortens the band's list.
    for (int i = Odd->PocetPrvku() - 1; i >= 0; --i) {
        TSesPrvek* p = Odd->GetPrvek(i);
        Odd->VynechPrvek(p);
        delete p;
    }
}

TSesPrvek* TPapir::GetPrvek(int Index) const
{
    return Index >= 0 && Index < PocetPrvku() ? FPrvky[size_t(Index)] : nullptr;
}

TOddil* TPapir::GetOddil(int Index) const
{
    return Index >= 0 && Index < PocetOddilu() ? FOddily[size_t(Index)] : nullptr;
}

QString TPapir::OddCaption(int AOddIdx) const
{
    const TOddil* o = GetOddil(AOddIdx);
    return o ? o->Caption() : QString();
}

TOddil* TPapir::OddilPrvku(const TSesPrvek* Prv) const
{
    for (TOddil* o : FOddily)
        if (o->MaPrvek(Prv)) return o;
    return nullptr;
}

void TPapir::PrenesPrvek(TSesPrvek* Prv, bool Dopredu)
{
    for (TOddil* o : FOddily) o->PrenesPrvek(Prv, Dopredu);
}

void TPapir::NastavSirku(int Sir)
{
    OWidth = Sir;
    NastavMeritko(FMeritko);
}

void TPapir::NastavMeritko(float AMer)
{
    FMeritko = AMer;
    resize(ZaokrouhliSoucin(float(OWidth), AMer), height());
    // Each band gets its width and zoom before Presun stacks them, since the stacking uses their
    // finished pixel heights.
    for (TOddil* o : FOddily) {
        o->move(0, o->y());
        o->resize(width() - 1, o->height());
        o->OWidth = OWidth;
        o->NastavMeritko(AMer);
    }
    Presun();
}

// The list positions in the order they appear down the sheet. Group starts go outside in, group
// ends inside out, so groups nest around the body: nine bands give 0, 1, 5, 7, 2, 8, 6, 3, 4.
// Positions beyond the list are skipped.
std::vector<int> TPapir::PoradiOddilu() const
{
    const int n = PocetOddilu();
    std::vector<int> poradi;
    auto pridej = [&](int i) {
        if (i < n) poradi.push_back(i);
    };
    pridej(0);
    pridej(1);
    for (int i = 5; i < n; i += 2) pridej(i);
    pridej(2);
    for (int i = n - 1; i >= 5; --i)
        if (i % 2 == 0) pridej(i);
    pridej(3);
    pridej(4);
    return poradi;
}

void TPapir::Presun()
{
    int vrch = 0;
    for (int i : PoradiOddilu()) {
        TOddil* o = FOddily[size_t(i)];
        // isHidden() tells whether the band itself was switched off. isVisible() would also be
        // false while the window is not yet shown, and every band would be skipped.
        if (o->isHidden()) continue;
        if (o->y() != vrch) o->move(o->x(), vrch);
        vrch += o->height();
    }
    if (height() != vrch + 1) resize(width(), vrch + 1);
}

TScrollBoxVelor::TScrollBoxVelor(QWidget* parent) : QScrollArea(parent)
{
    // The handler is looked up at each scroll, so it may be set later or left empty.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (OnScrollH) OnScrollH(this, 0, v);   // a change the handler makes is not taken
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (OnScrollV) OnScrollV(this, 0, v);
    });
}

// Takes the keyboard focus by Tab as well as by a click.
TPanelCanvasSest::TPanelCanvasSest(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void TPanelCanvasSest::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setBrush(palette().color(QPalette::Window));
    // The painter comes with font and brush set and lives only for this call, so the handler must
    // not keep it.
    if (OnPaint) OnPaint(p);
}
