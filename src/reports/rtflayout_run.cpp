// The layout run: the RTF reader and the line builder that turn a text into
// laid-out lines (RozvrhniText).
#include "reports/rtflayout.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <QHash>
#include "reports/cp1250.h"
#include "reports/rtflayout_p.h"

namespace rld = rtflayout_detail;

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
        FRectW = (long long)rect.width() * rld::kUnit;
        FPitch = pitch > 0 ? pitch * rld::kUnit : 0;
        FLineHeight = lineHeight > 0 ? lineHeight * rld::kUnit : 0;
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
        return int(FRectW - rld::tw((long long)pap.xaLeft + pap.xaRight) - rld::kUnit - (FFirst ? rld::tw(pap.xaFirst) : 0));
    }
    void setOffset(TRadek& r)
    {
        const long long L = r.FDelka;
        long long v;
        switch (FAlignment) {
        case 0:
        case 3: v = rld::tw((long long)pap.xaLeft + (FFirst ? (long long)pap.xaFirst + pap.xaPnInd : 0)) + rld::kUnit; break;
        case 1: v = FRectW - rld::kUnit - L - rld::tw(pap.xaRight); break;
        case 2: v = (FRectW - L - rld::tw((long long)pap.xaLeft + pap.xaRight)) / 2 + rld::tw((long long)pap.xaLeft + pap.xaPnInd); break;
        default: v = rld::kUnit; break;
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
        const int points = int((long long)chp.fFontSize * rld::kUnit / 2);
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
        if (pap.SpaceLines != 0) FLines.SetMaxVyska(FCurrent, rld::tw(pap.SpaceLines));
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
            const int oLeft = rld::tw((long long)pap.xaLeft + pap.xaPnInd + (old.BPrvni ? pap.xaFirst : 0)) + rld::kUnit;
            const int oRight = int(FRectW - rld::tw(pap.xaRight));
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
            const long long e = (long long)FX * 15 / rld::kUnit;
            const long long grid = FTabSize > 0 ? FTabSize : 720;
            const long long s = ((e + grid) / grid) * grid;
            if (e < pap.xaLeft && pap.xaLeft < s)
                FX = rld::tw(pap.xaLeft);
            else
                FX = rld::tw(s);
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
            const int back = pap.xaPnInd < 1 ? 960 : rld::tw(pap.xaPnInd);
            line().AddPoz(int(FX) - back, w, QChar(c), chp);
            FX += w;
        } else {
            line().AddPoz(int(FX), w, QChar(c), chp);
            if (FPitch > 0)
                FX = rld::roundHalfEven(rld::roundHalfEven((FX + FPitch) / FPitch) * FPitch);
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
    FX = rld::tw((long long)FBulletX);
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
        FBulletX = FX * 15 / rld::kUnit;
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

