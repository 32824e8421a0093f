#include "reports/rtflayout.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include "reports/cp1250.h"

namespace {

constexpr int kUnit = 72;   // layout units per generator unit

// Twips to layout units (integer division of the product), in 64 bits so that
// absurd indents of a damaged text cannot overflow.
int tw(long long twips)
{
    const long long v = twips * kUnit / 15;
    return int(std::clamp<long long>(v, -1'000'000'000LL, 1'000'000'000LL));
}

// A paint device of exactly 100 pixels per inch for measuring.
QPaintDevice* measuringDevice()
{
    static QImage* device = [] {
        auto* img = new QImage(1, 1, QImage::Format_RGB32);
        img->setDotsPerMeterX(3937);
        img->setDotsPerMeterY(3937);
        return img;
    }();
    return device;
}

int roundHalfEven(double v) { return int(std::nearbyint(v)); }

// Device points for a size in points meant at the generator's 100 pixels per inch.
double devicePoints(QPainter& canvas, double points)
{
    const QPaintDevice* d = canvas.device();
    const int dpi = d ? d->logicalDpiY() : 100;
    return points * 100.0 / (dpi > 0 ? dpi : 100);
}

QColor colourOf(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

// ---------------------------------------------------------------- measuring

TextMeasure::TextMeasure() = default;
TextMeasure::~TextMeasure() = default;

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
    f.setKerning(false);
    f.setPointSizeF(std::max(points, 0.01));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strike);
    return f;
}

void TextMeasure::setFont(const QFont& font)
{
    if (FMetrics && font == FFont) return;
    FFont = font;
    FMetrics = std::make_unique<QFontMetricsF>(FFont, measuringDevice());
}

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

void TRadek::AddPoz(int APozX, int AWidth, QChar AChar, const TCHP& Achp)
{
    Pozice.push_back(APozX);
    if (FFragmentIdx < 0) {
        AddFragment();
        TFragment& f = FFragments.back();
        f.FontName = Achp.fFontName;
        f.FontCharset = Achp.fFontCharset;
        f.FontSize = Achp.fFontSize / 2;
        f.FontColor = Achp.fFontColor;
        f.FontStyleB = Achp.fBold;
        f.FontStyleU = Achp.fUnderline;
        f.FontStyleI = Achp.fItalic;
        f.FontStyleS = Achp.fStrike;
    }
    TFragment& f = FFragments[FFragmentIdx];
    if (f.CharPositions.empty()) {
        f.CharPositions.push_back(APozX);
    } else {
        f.CharPositions.back() = APozX;
    }
    f.Characters.append(AChar);
    f.CharPositions.push_back(APozX + AWidth);
}

void TRadek::SetEndPoint(int ADelka, int AZnaku)
{
    FDelka = ADelka;
    FZnaku = AZnaku;
    FEndFragment = FFragmentIdx >= 0 ? FFragmentIdx : std::max(0, int(FFragments.size()) - 1);
    if (!FFragments.empty()) FFragments.back().EndCharacter = FFragments.back().CharacterCount();
}

void TRadek::PrenesNaNovyRadek(TRadek& ARadek)
{
    const bool wasOpen = FFragmentIdx >= 0;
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
            from.CharPositions.resize(keep == 0 ? 0 : keep + 1);
        }
        from.EndCharacter = keep;
    }
    // Fragments emptied by the move are dropped from the finished line.
    for (int i = int(FFragments.size()) - 1; i > FEndFragment && i >= 0; --i)
        if (FFragments[i].CharacterCount() == 0) FFragments.erase(FFragments.begin() + i);
    if (FEndFragment >= 0 && FEndFragment < int(FFragments.size()) && FFragments[FEndFragment].CharacterCount() == 0
        && FFragments.size() > 1)
        FFragments.erase(FFragments.begin() + FEndFragment);
    // The new line's last fragment stays open only when the old line's was.
    ARadek.FFragmentIdx = wasOpen && !ARadek.FFragments.empty() ? int(ARadek.FFragments.size()) - 1 : -1;
    FFragmentIdx = -1;
}

void TRadek::KopirujRadek(const TRadek& ARadek)
{
    for (const TFragment& f : ARadek.FFragments) FFragments.push_back(f);
}

void TRadek::Vyblokuj(int oLeft, int oRight)
{
    if (FDelka == 0) return;
    const float f = float(oRight - oLeft) / float(FDelka);
    for (int& p : Pozice) p = int(f * p);
    for (TFragment& fr : FFragments)
        for (int& p : fr.CharPositions) p = int(f * p);
}

int TRadek::GetPoz(int Index) const { return Index >= 0 && Index < int(Pozice.size()) ? Pozice[Index] : 0; }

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
    for (const TFragment& f : FFragments)
        AFontTbl.append(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(f.FontCharset)
                            .arg(int(f.FontStyleB))
                            .arg(int(f.FontStyleU))
                            .arg(int(f.FontStyleI))
                            .arg(f.FontName));
}

void TRadek::GetColors(QStringList& AColorTbl) const
{
    for (const TFragment& f : FFragments) AColorTbl.append(QString::number(f.FontColor));
}

const TFragment* TRadek::GetFragment(int Index) const
{
    return Index >= 0 && Index < int(FFragments.size()) ? &FFragments[Index] : nullptr;
}

QString TRadek::GetTextFragment(int AIndex) const
{
    const TFragment* f = GetFragment(AIndex);
    return f ? f->Characters : QString();
}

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
    if (FRadky[Index]->Vyska < Value) FRadky[Index]->Vyska = Value;
}

void TRadky::SetFont(const ReportFont& AFont)
{
    for (auto& r : FRadky) r->SetFont(AFont);
}

int TRadky::CelkemVyska(double ARasY) const
{
    if (FRadky.empty() || (FRadky.size() == 1 && FRadky[0]->FDelka == 0)) return 0;
    long long sum = kUnit;
    for (const auto& r : FRadky) sum += ARasY != 0 ? roundHalfEven(kUnit * ARasY) : r->Vyska;
    return int(sum / kUnit);
}

bool TRadky::KolikRadku(int OdRadku, int DoVysky, int& AVyska, int& DoRadku) const
{
    long long acc = kUnit;
    int i = std::max(0, OdRadku);
    while (i < int(FRadky.size()) && acc + FRadky[i]->Vyska <= (long long)DoVysky * kUnit) {
        acc += FRadky[i]->Vyska;
        ++i;
    }
    DoRadku = i - 1;
    if (i == std::max(0, OdRadku)) DoRadku = OdRadku - 1;
    AVyska = int(acc / kUnit);
    return i >= int(FRadky.size());
}

int TRadky::OfsOd(int rOd, int rDo) const
{
    if (rDo < rOd) return 0;
    long long sum = 0;
    for (int i = std::max(0, rOd); i <= rDo && i < int(FRadky.size()); ++i) sum += FRadky[i]->Vyska;
    return int(sum);
}

void TRadky::KopirujRadky(const TRadky& ARadky) { KopirujRadkyOdDo(ARadky, 0, ARadky.Count() - 1); }

void TRadky::KopirujRadkyOdDo(const TRadky& ARadky, int AOd, int ADo)
{
    for (int i = std::max(0, AOd); i <= ADo && i < ARadky.Count(); ++i) {
        const TRadek& src = ARadky.Radek(i);
        TRadek& dst = Radek(PridejRadek(src.FDelka, src.Vyska, src.FZnaku, src.Levy));
        dst.KopirujRadek(src);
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
    FVybrany = -1;
}

// ---------------------------------------------------------------- layout run

namespace {

struct TPAP {
    int xaLeft = 0, xaRight = 0, xaFirst = 0, xaPnInd = 0;
    int just = 0;
    int SpaceLines = 0;
};

enum TRDS { rdsNorm, rdsSkip };
enum TRIS { risNorm, risBin, risHex };

struct TSAVE {
    TCHP chp;
    TPAP pap;
    int tabSize;   // the only document property ever set
    TRDS rds;
    TRIS ris;
};

enum TKWD { kwdChar, kwdDest, kwdProp, kwdSpec };

enum PropIdx {
    ipBold, ipItalic, ipUnderline, ipStrike, ipUlNone, ipFont, ipFontCharset, ipFontSize, ipColor, ipPlain, ipPard,
    ipLeft, ipRight, ipFirst, ipPnIndent, ipSpaceLines, ipJust, ipDefTab, ipIgnored, ipRed, ipGreen, ipBlue
};
enum DestIdx { idColorTbl, idFontTbl, idPnText, idSkipKeepNames, idSkip };
enum SpecIdx { isBin, isStar, isHex };

struct TSYM {
    int dflt;
    bool fPassDflt;
    TKWD kwd;
    int idx;
};

const QHash<QString, TSYM>& keywords()
{
    static const QHash<QString, TSYM> table = [] {
        QHash<QString, TSYM> t;
        auto prop = [&](const char* k, int idx, int dflt = 0, bool pass = false) { t.insert(QString::fromLatin1(k), {dflt, pass, kwdProp, idx}); };
        auto chr = [&](const char* k, char16_t c) { t.insert(QString::fromLatin1(k), {int(c), false, kwdChar, int(c)}); };
        auto dest = [&](const char* k, int idx) { t.insert(QString::fromLatin1(k), {0, false, kwdDest, idx}); };
        chr("par", u'\n');
        chr("row", u'\n');
        chr("tab", u'\t');
        chr("cell", u'\t');
        chr("ldblquote", u'\'');
        chr("rdblquote", u'\'');
        chr("{", u'{');
        chr("}", u'}');
        chr("\\", u'\\');
        chr("~", u' ');
        prop("b", ipBold, 1);
        prop("i", ipItalic, 1);
        prop("ul", ipUnderline, 1);
        prop("strike", ipStrike, 1);
        prop("ulnone", ipUlNone);
        prop("f", ipFont);
        prop("fcharset", ipFontCharset);
        prop("fs", ipFontSize, 12);
        prop("cf", ipColor);
        prop("plain", ipPlain);
        prop("pard", ipPard);
        prop("li", ipLeft);
        prop("ri", ipRight);
        prop("fi", ipFirst);
        prop("pnindent", ipPnIndent);
        prop("sl", ipSpaceLines);
        prop("ql", ipJust, 0, true);
        prop("qr", ipJust, 1, true);
        prop("qc", ipJust, 2, true);
        prop("qj", ipJust, 3, true);
        prop("deftab", ipDefTab, 512);
        for (const char* k : {"cols", "sbknone", "sbkcol", "sbkeven", "sbkodd", "sbkpage", "pgnx", "pgny", "pgndec",
                              "pgnucrm", "pgnlcrm", "pgnucltr", "pgnlcltr", "paperw", "paperh", "margl", "margr",
                              "margt", "margb", "pgnstart", "facingp", "landscape"})
            prop(k, ipIgnored);
        prop("red", ipRed);
        prop("green", ipGreen);
        prop("blue", ipBlue);
        dest("colortbl", idColorTbl);
        dest("fonttbl", idFontTbl);
        dest("pntext", idPnText);
        for (const char* k : {"fnill", "froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech"})
            dest(k, idSkipKeepNames);
        for (const char* k : {"author", "buptim", "comment", "creatim", "doccomm", "footer", "footerf", "footerl",
                              "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "header", "headerf", "headerl",
                              "headerr", "info", "keywords", "operator", "pict", "printim", "private1", "revtim",
                              "rxe", "stylesheet", "subject", "tc", "title", "txe", "xe"})
            dest(k, idSkip);
        t.insert(QStringLiteral("bin"), {0, false, kwdSpec, isBin});
        t.insert(QStringLiteral("*"), {0, false, kwdSpec, isStar});
        t.insert(QStringLiteral("'"), {0, false, kwdSpec, isHex});
        return t;
    }();
    return table;
}

class LayoutRun {
public:
    LayoutRun(const GenRect& rect, const ReportFont& font, int alignment, double pitch, double lineHeight, bool wrap,
              TRadky& lines)
        : FLines(lines), FAlignment(alignment), FWrap(wrap)
    {
        FRectW = (long long)rect.width() * kUnit;
        FPitch = pitch > 0 ? pitch * kUnit : 0;
        FLineHeight = lineHeight > 0 ? lineHeight * kUnit : 0;
        FCurrent = FLines.PridejRadek(0, 144, 0, 0);
        if (FLineHeight != 0) FLines.SetMaxVyska(FCurrent, int(FLineHeight + 0.5));
        chp.fFontName = font.font.family();
        chp.fFontCharset = font.charset;
        const int points = font.font.pointSize() > 0 ? font.font.pointSize() : 10;
        chp.fFontSize = std::clamp(points, 1, 1638) * 2;
        chp.fFontColor = font.color;
        chp.fBold = font.font.bold();
        chp.fItalic = font.font.italic();
        chp.fUnderline = font.font.underline();
        chp.fStrike = font.font.strikeOut();
        chp.fFontCislo = -1;
        applyProps();
    }

    void plain(const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() == 0) continue;   // an embedded NUL is no end of the text
            if (!build(c.unicode())) return;
        }
        build(0);
    }

    void rtf(const QString& text);

private:
    TRadek& line() { return FLines.Radek(FCurrent); }
    int availableWidth() const
    {
        return int(FRectW - tw((long long)pap.xaLeft + pap.xaRight) - kUnit - (FFirst ? tw(pap.xaFirst) : 0));
    }
    void setOffset(TRadek& r)
    {
        const long long L = r.FDelka;
        long long v;
        switch (FAlignment) {
        case 0:
        case 3: v = tw((long long)pap.xaLeft + (FFirst ? (long long)pap.xaFirst + pap.xaPnInd : 0)) + kUnit; break;
        case 1: v = FRectW - kUnit - L - tw(pap.xaRight); break;
        case 2: v = (FRectW - L - tw((long long)pap.xaLeft + pap.xaRight)) / 2 + tw((long long)pap.xaLeft + pap.xaPnInd); break;
        default: v = kUnit; break;
        }
        r.Levy = int(std::clamp<long long>(v, -1'000'000'000LL, 1'000'000'000LL));
    }
    void raiseToText(TRadek& r)
    {
        FApplied = false;
        applyProps();
        measure.setFont(canvasFont());
        r.Vyska = std::max(r.Vyska, measure.height());
        if (FLineHeight != 0) r.Vyska = std::max(r.Vyska, int(FLineHeight));
    }
    QFont canvasFont() const
    {
        const int points = int((long long)chp.fFontSize * kUnit / 2);
        return TextMeasure::font(chp.fFontName, points, chp.fBold, chp.fItalic, chp.fUnderline, chp.fStrike);
    }
    void applyProps()
    {
        if (FFontTblDepth > 0 || FColorTbl) return;
        // The measuring font changes only with the properties that shape glyphs.
        const bool same = FApplied && chp.fFontName == FAppliedChp.fFontName && chp.fFontSize == FAppliedChp.fFontSize
                          && chp.fBold == FAppliedChp.fBold && chp.fItalic == FAppliedChp.fItalic
                          && chp.fUnderline == FAppliedChp.fUnderline && chp.fStrike == FAppliedChp.fStrike;
        if (same) return;
        measure.setFont(canvasFont());
        FAppliedChp = chp;
        FApplied = true;
    }
    void newLine()
    {
        const int h = FLineHeight != 0 ? int(FLineHeight + 0.5) : 144;
        FCurrent = FLines.PridejRadek(0, h, 0, 0);
        if (pap.SpaceLines != 0) FLines.SetMaxVyska(FCurrent, tw(pap.SpaceLines));
    }
    bool lineEnd()
    {
        TRadek& r = line();
        FX -= r.FDelka;
        if (FWrap) FCount -= r.FZnaku;
        setOffset(r);
        r.MuzeBl = true;
        r.BPrvni = FFirst;
        FFirst = false;
        if (!FWrap) return false;
        const int finished = FCurrent;
        newLine();
        TRadek& old = FLines.Radek(finished);
        old.PrenesNaNovyRadek(line());
        if (FAlignment == 3) {
            const int oLeft = tw((long long)pap.xaLeft + pap.xaPnInd + (old.BPrvni ? pap.xaFirst : 0)) + kUnit;
            const int oRight = int(FRectW - tw(pap.xaRight));
            old.Vyblokuj(oLeft, oRight);
        }
        return true;
    }

public:
    // The line builder: one character, 0 the end of the text. False when the text does
    // not fit a line without word wrap.
    bool build(char16_t c)
    {
        const int W = availableWidth();
        if (c == 0) {
            TRadek& r = line();
            r.SetEndPoint(int(FX), FCount);
            raiseToText(r);
            setOffset(r);
            return true;
        }
        if (c == 9) {
            const long long e = (long long)FX * 15 / kUnit;
            const long long grid = FTabSize > 0 ? FTabSize : 720;
            const long long s = ((e + grid) / grid) * grid;
            if (e < pap.xaLeft && pap.xaLeft < s)
                FX = tw(pap.xaLeft);
            else
                FX = tw(s);
            line().SetEndPoint(int(FX), FCount);
            if (FX > W) return lineEnd();
            return true;
        }
        if (c == 10) {
            TRadek& r = line();
            r.SetEndPoint(int(FX), FCount);
            raiseToText(r);
            setOffset(r);
            if (!FWrap) return false;
            newLine();
            FX = 0;
            FCount = 0;
            FFirst = true;
            return true;
        }
        if (c == 13) return true;

        applyProps();
        const int w = measure.width(QChar(c));
        if (FBullet) {
            const int back = pap.xaPnInd < 1 ? 960 : tw(pap.xaPnInd);
            line().AddPoz(int(FX) - back, w, QChar(c), chp);
            FX += w;
        } else {
            line().AddPoz(int(FX), w, QChar(c), chp);
            if (FPitch > 0)
                FX = roundHalfEven(roundHalfEven((FX + FPitch) / FPitch) * FPitch);
            else
                FX += w;
        }
        ++FCount;
        TRadek& r = line();
        r.Vyska = std::max(r.Vyska, measure.height());
        if (c == u' ' || !FWrap) r.SetEndPoint(int(FX), FCount);
        if (FX + w + 2 > W) {
            if (r.FZnaku == 0) r.SetEndPoint(int(FX), FCount);
            return lineEnd();
        }
        return true;
    }

private:
    TRadky& FLines;
    TextMeasure measure;
    TCHP chp;
    TCHP FAppliedChp;
    bool FApplied = false;
    TPAP pap;
    int FTabSize = 720;
    int FCurrent = 0;
    double FX = 0;
    int FCount = 0;
    long long FRectW = 0;
    int FAlignment = 0;
    double FPitch = 0;
    double FLineHeight = 0;
    bool FWrap = true;
    bool FFirst = true;
    // reader state the line builder looks at
    int FFontTblDepth = 0;
    bool FColorTbl = false;
    bool FBullet = false;
    double FBulletX = 0;   // twips
    int FBulletDepth = 0;
    bool FBulletPending = false;
    std::vector<TSAVE> FStack;
    int FDepth = 0;
    TRDS FRds = rdsNorm;
    TListFontu FFonts;
    std::vector<uint32_t> FColors;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FSkipUnknown = false;

    void character(char16_t c);
    void endPendingBullet();
    void property(int idx, int param);
    void destination(int idx);
};


// One character that is no control (step 5 of the reader): ends pending bullet
// text, collects the colour table and font names, feeds the line builder.
void LayoutRun::endPendingBullet()
{
    if (!FBulletPending) return;
    FBulletPending = false;
    FBullet = false;
    FX = tw((long long)FBulletX);
    applyProps();
}

void LayoutRun::character(char16_t c)
{
    endPendingBullet();
    if (FColorTbl) {
        // The colour table holds colours, not text.
        if (c == u';') FColors.push_back(uint32_t(FRed) | (uint32_t(FGreen) << 8) | (uint32_t(FBlue) << 16));
        return;
    }
    if (FFontTblDepth == 0) {
        if (FRds == rdsNorm) build(c);
    } else if (FDepth == 3 && c != u';') {
        FFonts.PridejNazev(QChar(c));
    }
}

void LayoutRun::property(int idx, int param)
{
    line().CloseFragment();
    auto on = [param] { return param > 0; };
    switch (idx) {
    case ipBold: chp.fBold = on(); break;
    case ipItalic: chp.fItalic = on(); break;
    case ipUnderline: chp.fUnderline = on(); break;
    case ipStrike: chp.fStrike = on(); break;
    case ipUlNone: chp.fUnderline = false; break;
    case ipFont:
        if (FFontTblDepth > 0) {
            FFonts.SetCislo(param);
        } else {
            chp.fFontCislo = param;
            chp.fFontName = FFonts.VratFontName(param);
            chp.fFontCharset = FFonts.VratFontCharset(param);
        }
        break;
    case ipFontCharset:
        if (FFontTblDepth > 0) FFonts.NastavCharset(param);
        break;
    case ipFontSize: chp.fFontSize = std::clamp(param, 1, 3276); break;
    case ipColor:
        chp.fFontColor = param >= 0 && param < int(FColors.size()) ? FColors[param] : 0;
        break;
    case ipPlain:
        chp.fBold = chp.fUnderline = chp.fItalic = chp.fStrike = false;
        chp.fFontColor = 0;
        break;
    case ipPard:
        pap = TPAP();
        FAlignment = 0;
        FBullet = false;
        FBulletPending = false;
        FX = 0;
        break;
    case ipLeft: pap.xaLeft = param; break;
    case ipRight: pap.xaRight = param; break;
    case ipFirst: pap.xaFirst = param; break;
    case ipPnIndent: pap.xaPnInd = param == 0 ? 200 : param; break;
    case ipSpaceLines: pap.SpaceLines = param; break;
    case ipJust:
        pap.just = param;
        FAlignment = param;
        break;
    case ipDefTab: FTabSize = param; break;
    case ipRed: FRed = std::clamp(param, 0, 255); break;
    case ipGreen: FGreen = std::clamp(param, 0, 255); break;
    case ipBlue: FBlue = std::clamp(param, 0, 255); break;
    default: break;
    }
    applyProps();
}

void LayoutRun::destination(int idx)
{
    if (FRds == rdsSkip) return;
    switch (idx) {
    case idColorTbl:
        FColors.clear();
        FRed = FGreen = FBlue = 0;
        FColorTbl = true;
        break;
    case idFontTbl:
        FFonts.Vymaz();
        FFontTblDepth = 1;
        break;
    case idPnText:
        FBullet = true;
        FBulletPending = false;
        FBulletX = FX * 15 / kUnit;
        FBulletDepth = FDepth;
        break;
    default:
        FRds = rdsSkip;
        break;
    }
}

void LayoutRun::rtf(const QString& text)
{
    const qsizetype n = text.size();
    const auto& table = keywords();
    qsizetype i = 0;
    int binLeft = 0;
    auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    auto hexValue = [](QChar c) {
        if (c >= u'0' && c <= u'9') return c.unicode() - '0';
        if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
        if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
        return -1;
    };
    while (i < n) {
        const QChar c = text[i++];
        if (binLeft > 0) {
            // Binary data goes to the line builder unread.
            --binLeft;
            if (FRds == rdsNorm && FFontTblDepth == 0 && !FColorTbl) build(c.unicode());
            continue;
        }
        if (c.unicode() == 0 || c == u'\r' || c == u'\n') continue;
        if (c == u'{') {
            FStack.push_back({chp, pap, FTabSize, FRds, risNorm});
            ++FDepth;
            if (FFontTblDepth > 0) ++FFontTblDepth;
            continue;
        }
        if (c == u'}') {
            // Closing the outermost group ends the reading; its state stays for the
            // last line, so the last paragraph keeps its indents and alignment.
            if (FStack.empty() || FDepth <= 1) break;
            const TSAVE saved = FStack.back();
            FStack.pop_back();
            const int keepPnInd = pap.xaPnInd;
            const bool fontChanged = saved.chp.fBold != chp.fBold || saved.chp.fItalic != chp.fItalic
                                     || saved.chp.fUnderline != chp.fUnderline || saved.chp.fStrike != chp.fStrike
                                     || saved.chp.fFontName != chp.fFontName || saved.chp.fFontSize != chp.fFontSize
                                     || saved.chp.fFontColor != chp.fFontColor
                                     || saved.chp.fFontCharset != chp.fFontCharset;
            chp = saved.chp;
            pap = saved.pap;
            pap.xaPnInd = keepPnInd;
            FTabSize = saved.tabSize;
            FRds = saved.rds;
            --FDepth;
            if (FFontTblDepth > 0) --FFontTblDepth;
            FColorTbl = false;
            // Characters after the group must not join a fragment of the group's font.
            if (fontChanged) line().CloseFragment();
            if (FBullet && FDepth < FBulletDepth) FBulletPending = true;
            applyProps();
            continue;
        }
        if (c != u'\\') {
            character(c.unicode());
            continue;
        }
        // A control word or symbol.
        if (i >= n) break;
        QString word;
        bool hasParam = false;
        long long param = 0;
        if (isLetter(text[i])) {
            while (i < n && isLetter(text[i]) && word.size() < 32) word.append(text[i++]);
            while (i < n && isLetter(text[i])) ++i;   // an overlong word is no keyword anyway
            bool negative = false;
            if (i < n && text[i] == u'-') {
                negative = true;
                ++i;
            }
            while (i < n && text[i] >= u'0' && text[i] <= u'9') {
                hasParam = true;
                param = std::min<long long>(param * 10 + (text[i].unicode() - '0'), 100'000'000LL);
                ++i;
            }
            if (negative) param = -param;
            if (i < n && text[i] == u' ') ++i;
        } else {
            word = text[i++];
        }
        const bool skipIfUnknown = FSkipUnknown;
        FSkipUnknown = false;
        const auto it = table.constFind(word);
        if (it == table.constEnd()) {
            if (skipIfUnknown) FRds = rdsSkip;
            continue;
        }
        const TSYM& sym = *it;
        const int p = int(sym.fPassDflt || !hasParam ? sym.dflt : param);
        switch (sym.kwd) {
        case kwdChar:
            if (word.size() == 1 && !isLetter(word[0])) {
                character(char16_t(sym.idx));   // a quoted brace or backslash is text
            } else if (FFontTblDepth == 0 && !FColorTbl && FRds == rdsNorm) {
                endPendingBullet();
                build(char16_t(sym.idx));
            }
            break;
        case kwdProp: property(sym.idx, p); break;
        case kwdDest: destination(sym.idx); break;
        case kwdSpec:
            if (sym.idx == isBin) {
                binLeft = int(std::clamp<long long>(hasParam ? param : 0, 0, n));
            } else if (sym.idx == isStar) {
                FSkipUnknown = true;
            } else {
                // Two hexadecimal digits: one byte of Windows-1250.
                const int hi = i < n ? hexValue(text[i]) : -1;
                const int lo = i + 1 < n ? hexValue(text[i + 1]) : -1;
                if (hi < 0 || lo < 0) return;   // reading stops at once, without the end mark
                i += 2;
                character(cp1250Char(hi * 16 + lo).unicode());
            }
            break;
        }
    }
    build(0);
}

} // namespace

void RozvrhniText(const GenRect& rect, const QString& text, bool isRtf, const ReportFont& font, int alignment,
                  double pitch, double lineHeight, bool wrap, TRadky& lines)
{
    LayoutRun run(rect, font, alignment, pitch, lineHeight, wrap, lines);
    if (isRtf)
        run.rtf(text);
    else
        run.plain(text);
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
        heightSum += r.Vyska;
        const double baseline = rect.top() + std::trunc(double(heightSum / kUnit) * yScale);
        for (const TFragment& f : r.FFragments) {
            if (f.CharacterCount() == 0 || int(f.CharPositions.size()) < f.CharacterCount() + 1) continue;
            QFont font = TextMeasure::font(f.FontName, devicePoints(canvas, std::trunc(f.FontSize * fontScale)),
                                           f.FontStyleB, f.FontStyleI, f.FontStyleU, f.FontStyleS);
            canvas.setFont(font);
            canvas.setPen(colourOf(f.FontColor));
            auto g = [&](int p) { return (long long)(std::trunc(p * xScale) + kUnit) / kUnit; };
            const double x0 = rect.left() + std::trunc(double((r.Levy + f.CharPositions[0] + kUnit) / kUnit) * xScale);
            const long long g0 = g(f.CharPositions[0]);
            for (int k = 0; k < f.CharacterCount(); ++k) {
                const QChar ch = f.Characters[k];
                if (ch == u' ') continue;
                canvas.drawText(QPointF(x0 + double(g(f.CharPositions[k]) - g0), baseline), QString(ch));
            }
        }
    }
    canvas.restore();
}

void KresliOtocenyText(QPainter& canvas, const QRect& rect, const QString& text, double angle, double fontScale,
                       double positionScale, int alignment, const ReportFont& font)
{
    const int size = font.font.pointSize() > 0 ? font.font.pointSize() : 10;
    TextMeasure measure;
    measure.setFont(TextMeasure::font(font.font.family(), double(size) * kUnit, font.font.bold(), font.font.italic(),
                                      font.font.underline(), font.font.strikeOut()));
    std::vector<int> pos(text.size() + 1, 0);
    for (qsizetype i = 0; i < text.size(); ++i) pos[i + 1] = pos[i] + measure.width(text[i]);
    for (int& p : pos) p = int(std::trunc(p * positionScale / kUnit + 0.5));

    canvas.save();
    canvas.setClipRect(rect.adjusted(1, 1, -1, -1));
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(TextMeasure::font(font.font.family(), devicePoints(canvas, std::trunc(size * fontScale)),
                                     font.font.bold(), font.font.italic(), font.font.underline(), font.font.strikeOut()));
    canvas.setPen(colourOf(font.color));
    const double a = angle * M_PI / 180.0;
    const double cx = (rect.left() + rect.right() + 1) / 2, cy = (rect.top() + rect.bottom() + 1) / 2;
    const double hw = rect.width() / 2.0, hh = rect.height() / 2.0;
    QPointF start;
    double shift = 0;   // where the text starts relative to the anchor along the baseline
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
    KresliRadky(canvas, rect, lines, 0, std::max(last, 0), 1, 1, 1);
}
