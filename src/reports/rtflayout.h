#pragma once
// Layout of the text of report elements, plain or a small subset of RTF, into
// lines of fragments (runs of characters sharing one font) with every
// character's position fixed in advance; drawing of those lines, of one
// rotated line and of a whole paragraph for the designer.
//
// Positions are integers in layout units of 1/72 of a generator unit
// (1/7200 inch): text is measured at 72 times its size at 100 pixels per
// inch. Measuring goes through one service (TextMeasure) that uses unhinted
// metric-compatible faces, so a layout is the same on every machine.
#include <cstdint>
#include <memory>
#include <vector>
#include <QFont>
#include <QString>
#include <QStringList>
#include "reports/generatorutils.h"

class QFontMetricsF;
class QPainter;
class QRect;

// ---- the measuring service

// Measures characters of a font at a size in layout units (the size × 72 at
// 100 pixels per inch). Faces of the Windows world are mapped to the
// metric-compatible Liberation faces; hinting is off.
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Face used for a font name of the templates ("Arial" → "Liberation Sans" …).
    static QString faceFor(const QString& name);
    // A font for the face, the size in points and the style, unhinted.
    static QFont font(const QString& face, double points, bool bold, bool italic, bool underline, bool strike);

    // The font to measure, its size already in layout points (× 72).
    void setFont(const QFont& font);
    const QFont& currentFont() const { return FFont; }
    int width(QChar c) const;
    int height() const;   // ascent + descent of the font, as the height of text is taken

private:
    QFont FFont;
    std::unique_ptr<QFontMetricsF> FMetrics;
};

// ---- laid-out lines

struct TFragment {
    int CharacterCount() const { return int(Characters.size()); }
    QString Characters;
    std::vector<int> CharPositions;   // CharacterCount + 1 entries; left edges and the right edge of the last
    int EndCharacter = 0;
    QString FontName;
    int FontSize = 0;                 // whole points
    uint32_t FontColor = 0;           // 0x00BBGGRR
    int FontCharset = 0;
    uint8_t FontStyleB = 0, FontStyleU = 0, FontStyleI = 0, FontStyleS = 0;
    // The font as the font tables of the outputs list it: "charset bold
    // underline italic name".
    QString PopisFontu() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(FontCharset)
            .arg(int(FontStyleB))
            .arg(int(FontStyleU))
            .arg(int(FontStyleI))
            .arg(FontName);
    }
};

// Character properties of the RTF reader (also the font of plain text).
struct TCHP {
    bool fBold = false, fUnderline = false, fItalic = false, fStrike = false;
    int fFontCislo = -1;
    int fFontSize = 24;   // half-points
    uint32_t fFontColor = 0;
    QString fFontName;
    int fFontCharset = 0;
};

class TRadek {
public:
    std::vector<TFragment> FFragments;
    int FFragmentIdx = -1;
    int FDelka = 0;
    int FZnaku = 0;
    int FEndFragment = 0;
    int Vyska = 0;
    int Levy = 0;
    std::vector<int> Pozice;
    bool MuzeBl = false;
    bool BPrvni = false;

    const std::vector<TFragment>& Fragments() const { return FFragments; }
    int FragmentCount() const { return int(FFragments.size()); }
    int Znaku() const { return FZnaku; }
    QString Text() const;
    QString TextFragment(int i) const { return GetTextFragment(i); }

    void AddFragment();
    void CloseFragment() { FFragmentIdx = -1; }
    void AddPoz(int APozX, int AWidth, QChar AChar, const TCHP& Achp);
    void SetEndPoint(int ADelka, int AZnaku);
    void PrenesNaNovyRadek(TRadek& ARadek);
    void KopirujRadek(const TRadek& ARadek);
    void Vyblokuj(int oLeft, int oRight);
    int GetPoz(int Index) const;
    void SetFont(const ReportFont& AFont);
    void GetFonts(QStringList& AFontTbl) const;
    void GetColors(QStringList& AColorTbl) const;
    const TFragment* GetFragment(int Index) const;
    QString GetTextFragment(int AIndex) const;
};

class TRadky {
public:
    int Count() const { return int(FRadky.size()); }
    TRadek& Radek(int i) { return *FRadky[i]; }
    const TRadek& Radek(int i) const { return *FRadky[i]; }

    int PridejRadek(int ADelka, int AVyska, int AZnaku, int ALevy);
    // The line at an index; line 0 for an index at or past the end (none when empty).
    TRadek* GetRadek(int Index);
    void SetMaxVyska(int Index, int Value);
    void SetFont(const ReportFont& AFont);
    // Total height in generator units; ARasY a fixed line height or 0.
    int CelkemVyska(double ARasY) const;
    // Lines from OdRadku that fit DoVysky (generator units); true when all remaining fit.
    bool KolikRadku(int OdRadku, int DoVysky, int& AVyska, int& DoRadku) const;
    int OfsOd(int rOd, int rDo) const;
    void KopirujRadky(const TRadky& ARadky);
    void KopirujRadkyOdDo(const TRadky& ARadky, int AOd, int ADo);
    void VymazPrebyvajici(int Odkud);
    void GetFonts(QStringList& AFontTbl) const;
    void GetColors(QStringList& AColorTbl) const;

private:
    std::vector<std::unique_ptr<TRadek>> FRadky;
};

// The font table of an RTF text.
struct TRadekFontu {
    int Cislo = 0;
    QString Nazev;
    int Skript = 0;
};

class TListFontu {
public:
    void SetCislo(int ACislo);
    void PridejNazev(QChar AChar);
    void NastavCharset(int ACharset);
    QString VratFontName(int ACislo);
    int VratFontCharset(int ACislo);
    void Vymaz();
    int Count() const { return int(FFonty.size()); }
    const TRadekFontu& Font(int i) const { return FFonty[i]; }
    int Vybrany() const { return FVybrany; }

private:
    std::vector<TRadekFontu> FFonty;
    int FVybrany = -1;
};

// ---- layout and drawing

// Lays text out into lines (appended). rect is (0, 0, width, height) of the element in
// generator units; alignment 0 left, 1 right, 2 centre, 3 justify; pitch a fixed character
// pitch and lineHeight a fixed line height in generator units (0 = none).
void RozvrhniText(const GenRect& rect, const QString& text, bool isRtf, const ReportFont& font, int alignment,
                  double pitch, double lineHeight, bool wrap, TRadky& lines);

// Draws lines fromLine..toLine into rect of a painter; fontScale multiplies the point
// size, xScale and yScale turn generator units into device units.
void KresliRadky(QPainter& canvas, const QRect& rect, const TRadky& lines, int fromLine, int toLine, double fontScale,
                 double yScale, double xScale);

// Draws one line rotated by angle degrees counter-clockwise into rect; alignment 0 left,
// 1 right, else centred.
void KresliOtocenyText(QPainter& canvas, const QRect& rect, const QString& text, double angle, double fontScale,
                       double positionScale, int alignment, const ReportFont& font);

// Lays a text out for the rectangle and draws the lines that fit (the first one always).
void KresliOdstavec(QPainter& canvas, const QRect& rect, const QString& text, bool isRtf, bool wrap,
                    const ReportFont& font, int alignment, double pitch, double lineHeight);
