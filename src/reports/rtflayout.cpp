/*
 * Stores laid-out text as lines of positioned characters, answers how much height they take, and
 * paints them. Characters enter through AddPoz into the open fragment, SetEndPoint marks the last
 * place where the line may end, and PrenesNaNovyRadek hands everything behind that mark to the
 * next line. TRadky owns the lines and works out which of them fit a height, and KresliRadky turns
 * their layout units into device units only at drawing time. Widths are measured against one
 * shared image of fixed resolution, so positions do not depend on the target device.
 */
#include "reports/rtflayout.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include "reports/rtflayout_p.h"

namespace rld = rtflayout_detail;

namespace {

// A paint device of exactly 100 pixels per inch for measuring.
QPaintDevice* measuringDevice()
{
    // Built on the first call and then shared. 3937 dots per metre × 0.0254 is 99.9998, which Qt
    // reports as 100 dots per inch.
    static QImage* device = [] {
        auto* img = new QImage(1, 1, QImage::Format_RGB32);
        img->setDotsPerMeterX(3937);
        img->setDotsPerMeterY(3937);
        return img;
    }();
    return device;
}

// Device points for a size in points meant at the generator's 100 pixels per inch.
double devicePoints(QPainter& canvas, double points)
{
    const QPaintDevice* d = canvas.device();
    const int dpi = d ? d->logicalDpiY() : 100;
    // At 96 dpi, 12 points become 12.5, which is 16.67 pixels, the same pixel size as 12 points at
    // 100 dpi. A missing device or a zero resolution counts as 100.
    return points * 100.0 / (dpi > 0 ? dpi : 100);
}

// Red sits in the lowest byte, so 0x0000FF is pure red; the top byte is ignored.
QColor colourOf(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

// ---------------------------------------------------------------- measuring

TextMeasure::TextMeasure() = default;
// Defined here because the header only forward-declares QFontMetricsF, and unique_ptr needs the
// complete type to delete it.
TextMeasure::~TextMeasure() = default;

// Matching ignores case and outer spaces, and an empty name gets the sans face. An unlisted name
// is returned trimmed but otherwise unchanged, leaving the choice of face to Qt.
QString TextMeasure::faceFor(const QString& name)
{
    const QString n = name.trimmed();
    const QString lower = n.toLower();
    if (lower.isEmpty() || lower == u"arial" || lower == u"helvetica" || lower == u"ms sans serif"
        || lower == u"arial ce" || lower == u"tahoma" || lower == u"verdana")
        return QStringLiteral("Liberation Sans");
    if (lower == u"times new roman" || lower == u"times" || lower == u"times new roman ce" || lower == u"ms serif")
        return QStringLiteral("Liberation Serif");
    if (lower == u"courier new" || lower == u"courier" || lower == u"courier new ce" || lower == u"lucida console")
        return QStringLiteral("Liberation Mono");
    return n;
}

QFont TextMeasure::font(const QString& face, double points, bool bold, bool italic, bool underline, bool strike)
{
    QFont f(faceFor(face));
    f.setHintingPreference(QFont::PreferNoHinting);
    // Characters are measured and placed one by one; kerning would make a pair's width differ from
    // the sum of its characters.
    f.setKerning(false);
    // Qt accepts only point sizes above zero, hence the floor.
    f.setPointSizeF(std::max(points, 0.01));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strike);
    return f;
}

void TextMeasure::setFont(const QFont& font)
{
    // Building metrics is skipped for a repeated font. The FMetrics test matters on the first
    // call, when the font may equal the default FFont although no metrics exist yet.
    if (FMetrics && font == FFont) return;
    FFont = font;
    FMetrics = std::make_unique<QFontMetricsF>(FFont, measuringDevice());
}

// Rounds to a whole layout unit per character; the result is 0 until setFont has been called.
int TextMeasure::width(QChar c) const { return FMetrics ? qRound(FMetrics->horizontalAdvance(c)) : 0; }

int TextMeasure::height() const { return FMetrics ? qRound(FMetrics->ascent() + FMetrics->descent()) : 0; }

// ---------------------------------------------------------------- lines

QString TRadek::Text() const
{
    QString s;
    for (const TFragment& f : FFragments) s += f.Characters;
    return s;
}

void TRadek::AddFragment()
{
    FFragments.emplace_back();
    FFragmentIdx = int(FFragments.size()) - 1;
}

// Font properties are read from Achp only when a new fragment starts. A caller that changes the
// font must call CloseFragment first, or the new characters keep the old look.
void TRadek::AddPoz(int APozX, int AWidth, QChar AChar, const TCHP& Achp)
{
    Pozice.push_back(APozX);
    if (FFragmentIdx < 0) {
        AddFragment();
        TFragment& f = FFragments.back();
        f.FontName = Achp.fFontName;
        f.FontCharset = Achp.fFontCharset;
        // Half-points become whole points, rounded down: 24 gives 12, 25 also gives 12.
        f.FontSize = Achp.fFontSize / 2;
        f.FontColor = Achp.fFontColor;
        f.FontStyleB = Achp.fBold;
        f.FontStyleU = Achp.fUnderline;
        f.FontStyleI = Achp.fItalic;
        f.FontStyleS = Achp.fStrike;
    }
    TFragment& f = FFragments[FFragmentIdx];
    // The last entry is the right edge of the previous character and is replaced by the new left
    // edge. Adding a character at 0 of width 50 gives [0, 50]; another at 60 of width 40 gives [0,
    // 60, 100], so the list stays one longer than the text.
    if (f.CharPositions.empty()) {
        f.CharPositions.push_back(APozX);
    } else {
        f.CharPositions.back() = APozX;
    }
    f.Characters.append(AChar);
    f.CharPositions.push_back(APozX + AWidth);
}

// Marks the current end of the text as a possible line end. More characters may follow, and a
// later call moves the mark forward; FDelka is the width up to the mark and becomes the left shift
// of whatever is moved to the next line.
void TRadek::SetEndPoint(int ADelka, int AZnaku)
{
    FDelka = ADelka;
    FZnaku = AZnaku;
    FEndFragment = FFragmentIdx >= 0 ? FFragmentIdx : std::max(0, int(FFragments.size()) - 1);
    if (!FFragments.empty()) FFragments.back().EndCharacter = FFragments.back().CharacterCount();
}

// Needs an earlier SetEndPoint. With text "ab cd", positions [0, 100, 200, 300, 400, 500],
// EndCharacter 3 and FDelka 300, the new line gets "cd" at [0, 100, 200] and this one keeps "ab "
// at [0, 100, 200, 300].
void TRadek::PrenesNaNovyRadek(TRadek& ARadek)
{
    const bool wasOpen = FFragmentIdx >= 0;
    // A fragment that ends exactly at the mark still adds an empty one with its font to the new
    // line, so text that follows continues in the same font.
    for (int i = std::max(0, FEndFragment); i < int(FFragments.size()); ++i) {
        TFragment& from = FFragments[i];
        ARadek.AddFragment();
        TFragment& to = ARadek.FFragments.back();
        to.FontName = from.FontName;
        to.FontSize = from.FontSize;
        to.FontColor = from.FontColor;
        to.FontCharset = from.FontCharset;
        to.FontStyleB = from.FontStyleB;
        to.FontStyleU = from.FontStyleU;
        to.FontStyleI = from.FontStyleI;
        to.FontStyleS = from.FontStyleS;
        // The part after the end point moves; a fragment past it moves whole.
        const int keep = i == FEndFragment && from.EndCharacter > 0 ? std::min(from.EndCharacter, from.CharacterCount()) : 0;
        const int n = from.CharacterCount();
        if (keep < n) {
            to.Characters = from.Characters.mid(keep);
            for (int k = keep; k <= n; ++k) to.CharPositions.push_back(from.CharPositions[k] - FDelka);
            from.Characters.truncate(keep);
            // The edge at the break belongs to both sides, so each keeps one position more than it
            // has characters; a fragment left empty keeps none.
            from.CharPositions.resize(keep == 0 ? 0 : keep + 1);
        }
        from.EndCharacter = keep;
    }
    // Fragments emptied by the move are dropped from the finished line.
    for (int i = int(FFragments.size()) - 1; i > FEndFragment && i >= 0; --i)
        if (FFragments[i].CharacterCount() == 0) FFragments.erase(FFragments.begin() + i);
    // The marked fragment goes too if it kept nothing, but a sole fragment stays and so preserves
    // the line's font.
    if (FEndFragment >= 0 && FEndFragment < int(FFragments.size()) && FFragments[FEndFragment].CharacterCount() == 0
        && FFragments.size() > 1)
        FFragments.erase(FFragments.begin() + FEndFragment);
    // The new line's last fragment stays open only when the old line's was.
    ARadek.FFragmentIdx = wasOpen && !ARadek.FFragments.empty() ? int(ARadek.FFragments.size()) - 1 : -1;
    FFragmentIdx = -1;
}

// Appends to the fragments already present; nothing is cleared first.
void TRadek::KopirujRadek(const TRadek& ARadek)
{
    for (const TFragment& f : ARadek.FFragments) FFragments.push_back(f);
}

// Stretches the line from FDelka to the width oRight - oLeft: with FDelka 400 and width 500,
// position 200 moves to 250. FDelka keeps its old value, so a second call would stretch the
// positions again. The zero test guards the division.
void TRadek::Vyblokuj(int oLeft, int oRight)
{
    if (FDelka == 0) return;
    const float f = float(oRight - oLeft) / float(FDelka);
    for (int& p : Pozice) p = int(f * p);
    for (TFragment& fr : FFragments)
        for (int& p : fr.CharPositions) p = int(f * p);
}

int TRadek::GetPoz(int Index) const { return Index >= 0 && Index < int(Pozice.size()) ? Pozice[Index] : 0; }

// Changes only the look of the fragments; character positions stay as they were laid out.
void TRadek::SetFont(const ReportFont& AFont)
{
    for (TFragment& f : FFragments) {
        f.FontName = AFont.font.family();
        f.FontSize = AFont.font.pointSize();
        f.FontColor = AFont.color;
        f.FontCharset = AFont.charset;
        f.FontStyleB = AFont.font.bold();
        f.FontStyleU = AFont.font.underline();
        f.FontStyleI = AFont.font.italic();
        f.FontStyleS = AFont.font.strikeOut();
    }
}

void TRadek::GetFonts(QStringList& AFontTbl) const
{
    // Adds one entry per fragment in text order, repeats included.
    for (const TFragment& f : FFragments)
        AFontTbl.append(f.PopisFontu());
}

void TRadek::GetColors(QStringList& AColorTbl) const
{
    for (const TFragment& f : FFragments) AColorTbl.append(QString::number(f.FontColor));
}

const TFragment* TRadek::GetFragment(int Index) const
{
    // The pointer refers into the vector, so it holds only until fragments are added or removed.
    return Index >= 0 && Index < int(FFragments.size()) ? &FFragments[Index] : nullptr;
}

QString TRadek::GetTextFragment(int AIndex) const
{
    const TFragment* f = GetFragment(AIndex);
    return f ? f->Characters : QString();
}

// Returns the index of the new line. Lines are held by pointer, so references to earlier ones
// survive the growth of the list.
int TRadky::PridejRadek(int ADelka, int AVyska, int AZnaku, int ALevy)
{
    auto r = std::make_unique<TRadek>();
    r->FDelka = ADelka;
    r->Vyska = AVyska;
    r->FZnaku = AZnaku;
    r->Levy = ALevy;
    FRadky.push_back(std::move(r));
    return int(FRadky.size()) - 1;
}

TRadek* TRadky::GetRadek(int Index)
{
    if (FRadky.empty()) return nullptr;
    return Index >= 0 && Index < int(FRadky.size()) ? FRadky[Index].get() : FRadky[0].get();
}

void TRadky::SetMaxVyska(int Index, int Value)
{
    if (Index < 0 || Index >= int(FRadky.size())) return;
    // Only ever raises the height, so a line ends up as tall as the largest value offered.
    if (FRadky[Index]->Vyska < Value) FRadky[Index]->Vyska = Value;
}

void TRadky::SetFont(const ReportFont& AFont)
{
    for (auto& r : FRadky) r->SetFont(AFont);
}

int TRadky::CelkemVyska(double ARasY) const
{
    // No lines, or a single line of zero width, count as no height at all.
    if (FRadky.empty() || (FRadky.size() == 1 && FRadky[0]->FDelka == 0)) return 0;
    // The sum starts one generator unit up. With 72 layout units to a generator unit, two lines of
    // 1000 give 2072 / 72 = 28. A non-zero ARasY replaces the height of each line.
    long long sum = rld::kUnit;
    for (const auto& r : FRadky) sum += ARasY != 0 ? rld::roundHalfEven(rld::kUnit * ARasY) : r->Vyska;
    return int(sum / rld::kUnit);
}

bool TRadky::KolikRadku(int OdRadku, int DoVysky, int& AVyska, int& DoRadku) const
{
    // Starts with the same extra unit as CelkemVyska, so both agree on what fits. For DoVysky 30
    // the limit is 2160: two lines of 1000 reach 2072 and fit, a third would reach 3072. AVyska is
    // then 28 and DoRadku is OdRadku + 1.
    long long acc = rld::kUnit;
    int i = std::max(0, OdRadku);
    while (i < int(FRadky.size()) && acc + FRadky[i]->Vyska <= (long long)DoVysky * rld::kUnit) {
        acc += FRadky[i]->Vyska;
        ++i;
    }
    DoRadku = i - 1;
    // When nothing fits, DoRadku lies just before OdRadku, even for a negative OdRadku, so the
    // range reads as empty.
    if (i == std::max(0, OdRadku)) DoRadku = OdRadku - 1;
    AVyska = int(acc / rld::kUnit);
    return i >= int(FRadky.size());
}

// Sums lines rOd to rDo inclusive, in layout units and without the extra unit of CelkemVyska.
int TRadky::OfsOd(int rOd, int rDo) const
{
    if (rDo < rOd) return 0;
    long long sum = 0;
    for (int i = std::max(0, rOd); i <= rDo && i < int(FRadky.size()); ++i) sum += FRadky[i]->Vyska;
    return int(sum);
}

void TRadky::KopirujRadky(const TRadky& ARadky) { KopirujRadkyOdDo(ARadky, 0, ARadky.Count() - 1); }

// Appends copies of the sizes and fragments; Pozice, MuzeBl and BPrvni are not carried over. The
// copies have no open fragment, so AddPoz on one would start a new fragment.
void TRadky::KopirujRadkyOdDo(const TRadky& ARadky, int AOd, int ADo)
{
    for (int i = std::max(0, AOd); i <= ADo && i < ARadky.Count(); ++i) {
        const TRadek& src = ARadky.Radek(i);
        TRadek& dst = Radek(PridejRadek(src.FDelka, src.Vyska, src.FZnaku, src.Levy));
        dst.KopirujRadek(src);
        // The index stays valid because the new line was empty and received the fragments in the
        // same order.
        dst.FEndFragment = src.FEndFragment;
    }
}

void TRadky::VymazPrebyvajici(int Odkud)
{
    if (Odkud < 0) Odkud = 0;
    if (Odkud < int(FRadky.size())) FRadky.erase(FRadky.begin() + Odkud, FRadky.end());
}

void TRadky::GetFonts(QStringList& AFontTbl) const
{
    for (const auto& r : FRadky) r->GetFonts(AFontTbl);
}

void TRadky::GetColors(QStringList& AColorTbl) const
{
    for (const auto& r : FRadky) r->GetColors(AColorTbl);
}

// ---------------------------------------------------------------- font table

void TListFontu::SetCislo(int ACislo)
{
    // Selects the entry with this number, or appends an empty one. PridejNazev and NastavCharset
    // then write to the selected entry.
    for (int i = 0; i < int(FFonty.size()); ++i) {
        if (FFonty[i].Cislo == ACislo) {
            FVybrany = i;
            return;
        }
    }
    FFonty.push_back({ACislo, QString(), 0});
    FVybrany = int(FFonty.size()) - 1;
}

void TListFontu::PridejNazev(QChar AChar)
{
    // A face name longer than any real one is a damaged table; it stops growing.
    if (FVybrany >= 0 && FFonty[FVybrany].Nazev.size() < 256) FFonty[FVybrany].Nazev.append(AChar);
}

void TListFontu::NastavCharset(int ACharset)
{
    if (FVybrany >= 0) FFonty[FVybrany].Skript = ACharset;
}

QString TListFontu::VratFontName(int ACislo)
{
    // The lookup moves the selection, and an unknown number adds an entry, so the result is then
    // an empty name. The same holds for VratFontCharset.
    SetCislo(ACislo);
    return FFonty[FVybrany].Nazev;
}

int TListFontu::VratFontCharset(int ACislo)
{
    SetCislo(ACislo);
    return FFonty[FVybrany].Skript;
}

void TListFontu::Vymaz()
{
    FFonty.clear();
    // Until the next SetCislo, names and charsets passed in are ignored.
    FVybrany = -1;
}

// ---------------------------------------------------------------- drawing

void KresliRadky(QPainter& canvas, const QRect& rect, const TRadky& lines, int fromLine, int toLine, double fontScale,
                 double yScale, double xScale)
{
    canvas.save();
    canvas.setBackgroundMode(Qt::TransparentMode);
    long long heightSum = 0;
    for (int li = std::max(0, fromLine); li <= toLine && li < lines.Count(); ++li) {
        const TRadek& r = lines.Radek(li);
        // The line's own height is added before drawing, so the baseline lies at its bottom, and
        // the first line drawn starts at the top of rect whatever its index. Dividing the running
        // sum keeps rounding from piling up: heights of 1000 at yScale 2 give 26, then 54.
        heightSum += r.Vyska;
        const double baseline = rect.top() + std::trunc(double(heightSum / rld::kUnit) * yScale);
        for (const TFragment& f : r.FFragments) {
            // Skips empty fragments and those without a right edge for the last character.
            if (f.CharacterCount() == 0 || int(f.CharPositions.size()) < f.CharacterCount() + 1) continue;
            // The scaled size is cut to whole points before the device conversion: 10 points at
            // 1.25 give 12.
            QFont font = TextMeasure::font(f.FontName, devicePoints(canvas, std::trunc(f.FontSize * fontScale)),
                                           f.FontStyleB, f.FontStyleI, f.FontStyleU, f.FontStyleS);
            canvas.setFont(font);
            canvas.setPen(colourOf(f.FontColor));
            auto g = [&](int p) { return (long long)(std::trunc(p * xScale) + rld::kUnit) / rld::kUnit; };
            const double x0 = rect.left() + std::trunc(double((r.Levy + f.CharPositions[0] + rld::kUnit) / rld::kUnit) * xScale);
            // Each glyph is placed by its distance from the fragment's first one, while x0 alone
            // carries the left offset Levy.
            const long long g0 = g(f.CharPositions[0]);
            // The fragment's glyphs in one run, each at its own laid-out position (one
            // drawing call a fragment instead of one a character).
            QString shown;
            QList<QPointF> positions;
            for (int k = 0; k < f.CharacterCount(); ++k) {
                const QChar ch = f.Characters[k];
                // Spaces need no glyph; the next character has its own position, so the gap
                // remains.
                if (ch == u' ') continue;
                shown.append(ch);
                positions.append(QPointF(x0 + double(g(f.CharPositions[k]) - g0), baseline));
            }
            if (shown.isEmpty()) continue;
            QRawFont raw = QRawFont::fromFont(font);
            const QPaintDevice* dev = canvas.device();
            const int dpi = dev && dev->logicalDpiY() > 0 ? dev->logicalDpiY() : 100;
            // The raw font gets its pixel size from the target device: 12.5 points at 96 dpi give
            // 16.67 pixels.
            raw.setPixelSize(font.pointSizeF() * dpi / 72.0);
            QList<quint32> glyphs = raw.glyphIndexesForString(shown);
            // A glyph run needs one position per glyph. If the counts differ or the face cannot be
            // loaded raw, characters are drawn singly at the same positions.
            if (!raw.isValid() || glyphs.size() != positions.size()) {
                for (qsizetype k = 0; k < shown.size(); ++k) canvas.drawText(positions[k], QString(shown[k]));
                continue;
            }
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            // A glyph run carries its own line decorations and does not take them from the
            // painter's font.
            run.setUnderline(f.FontStyleU);
            run.setStrikeOut(f.FontStyleS);
            canvas.drawGlyphRun(QPointF(0, 0), run);
        }
    }
    canvas.restore();
}

void KresliOtocenyText(QPainter& canvas, const QRect& rect, const QString& text, double angle, double fontScale,
                       double positionScale, int alignment, const ReportFont& font)
{
    // A font sized in pixels reports -1 points, and 10 is used instead.
    const int size = font.font.pointSize() > 0 ? font.font.pointSize() : 10;
    TextMeasure measure;
    measure.setFont(TextMeasure::font(font.font.family(), double(size) * rld::kUnit, font.font.bold(), font.font.italic(),
                                      font.font.underline(), font.font.strikeOut()));
    // pos[i] is the left edge of character i and the last entry is the whole width, which the
    // alignments below need.
    std::vector<int> pos(text.size() + 1, 0);
    for (qsizetype i = 0; i < text.size(); ++i) pos[i + 1] = pos[i] + measure.width(text[i]);
    // Measured at the enlarged size, then scaled down and rounded to the nearest whole unit, so
    // rounding is applied to each final position and does not add up along the text.
    for (int& p : pos) p = int(std::trunc(p * positionScale / rld::kUnit + 0.5));

    canvas.save();
    canvas.setClipRect(rect.adjusted(1, 1, -1, -1));
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(TextMeasure::font(font.font.family(), devicePoints(canvas, std::trunc(size * fontScale)),
                                     font.font.bold(), font.font.italic(), font.font.underline(), font.font.strikeOut()));
    canvas.setPen(colourOf(font.color));
    const double a = angle * M_PI / 180.0;
    // QRect::right() is one less than left plus width, hence the + 1: left 0 and width 100 give a
    // centre of 50.
    const double cx = (rect.left() + rect.right() + 1) / 2, cy = (rect.top() + rect.bottom() + 1) / 2;
    const double hw = rect.width() / 2.0, hh = rect.height() / 2.0;
    QPointF start;
    double shift = 0;   // where the text starts relative to the anchor along the baseline
    // Left alignment anchors the start of the text on the side it runs away from: at 0 degrees the
    // middle of the left edge, at 90 the middle of the bottom edge with text running up. Right
    // alignment anchors the end opposite, so the text is shifted back by its whole width, and
    // centring by half.
    if (alignment == 0) {
        start = QPointF(std::trunc(cx - std::cos(a) * hw + 0.5), std::trunc(cy + std::sin(a) * hh + 0.5));
    } else if (alignment == 1) {
        start = QPointF(std::trunc(cx + std::cos(a) * hw + 0.5), std::trunc(cy - std::sin(a) * hh + 0.5));
        shift = -pos.back();
    } else {
        start = QPointF(cx, cy);
        shift = -pos.back() / 2.0;
    }
    canvas.translate(start);
    // QPainter turns clockwise for positive angles, so the sign is reversed.
    canvas.rotate(-angle);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != u' ') canvas.drawText(QPointF(shift + pos[i], 0), QString(text[i]));
    canvas.restore();
}

void KresliOdstavec(QPainter& canvas, const QRect& rect, const QString& text, bool isRtf, bool wrap,
                    const ReportFont& font, int alignment, double pitch, double lineHeight)
{
    TRadky lines;
    RozvrhniText(GenRect{0, 0, rect.width(), rect.height()}, text, isRtf, font, alignment, pitch, lineHeight, wrap, lines);
    int height = 0, last = 0;
    lines.KolikRadku(0, rect.height(), height, last);
    // If not even one line fits, last is -1 and the first line is drawn regardless. Scales of 1
    // make one generator unit one device unit.
    KresliRadky(canvas, rect, lines, 0, std::max(last, 0), 1, 1, 1);
}
