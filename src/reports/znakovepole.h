#pragma once
// The character grid of text-only printers and plain-text output: a page
// rebuilt as rows at a fixed line spacing and columns at 10, 12 or 17
// characters per inch, written either to a text-only printer through its
// device fonts or as lines of 8-bit text to a stream, converted on the way
// from Windows-1250 into the code page the report asks for.
#include <memory>
#include <vector>
#include <QByteArray>
#include <QRect>
#include <QString>

class QIODevice;
class QPainter;

// Code pages of text output (the report's export language).
enum TextOutputLanguage {
    slUndefinedLanguage = 0,   // no conversion
    slAsciiLanguage = 1,       // plain letters without diacritics
    slCp867Language = 2,       // Kamenický
    slCp852Language = 3,
    slCp1250Language = 4,
    slIso88592Language = 5,
};

// Converts Windows-1250-style byte text between the code pages 1..4 of the
// printer table (1 plain letters, 2 Kamenický, 3 code page 852, 4 Windows-1250)
// and, as a target, 5 ISO 8859-2. Every byte is converted by itself, so the
// text keeps its length; a byte below 128 or one the table does not know stays.
QByteArray PrevedKodovani(int AZ, int ADo, const QByteArray& AText);

// Text alignment inside a grid rectangle.
enum GridAlignment { gridLeft = 0, gridRight = 1, gridCenter = 2 };

// One row of the grid: 24 layers, one per pitch (0 10 cpi, 1 12 cpi, 2 17 cpi)
// and style (bold 1, italic 2, underline 4): index pitch * 8 + style.
struct TZnakovyRadek {
    static constexpr int LayerCount = 24;
    QByteArray S[LayerCount];
    void Vymaz();
    // The layers merged: a character placed by an earlier layer stays.
    QByteArray Sloucene() const;
};

class TZnakovePole {
public:
    static constexpr int MaxColumns = 1024;

    TZnakovePole();
    ~TZnakovePole();
    TZnakovePole(const TZnakovePole&) = delete;
    TZnakovePole& operator=(const TZnakovePole&) = delete;

    // Dimensions the grid for a page length (1/100 inch) and a spacing code
    // (1 four lines per inch, 2 three, anything else six).
    void SetRadkovani(int ADelkaStrany, int ARadkovani);
    // Empties every row; the rows and the occupied count stay.
    void Vymaz();

    int PocetRadku() const { return int(FRadky.size()); }
    int Obsazeno() const { return FObsazeno; }
    int RadkuNaPalec() const;

    // One layer text of a row; a row outside the grid reads empty and writes nothing.
    QByteArray GetRadek(int ARadek, int ARoztec, int AStyl) const;
    void SetRadek(int ARadek, int ARoztec, int AStyl, const QByteArray& AText);

    // Writes one text line (Windows-1250 bytes) into the cells its rectangle covers.
    // Rp is in 1/100 inch; ADr the line's number within its element; ASize the font
    // size in points (it selects the pitch); AStyle the style bits.
    void DrawText(const QRect& Rp, const QByteArray& Text, int ADr, int ASize, int AStyle, int Alignment);

    // Draws the occupied rows on a text-only printer's canvas with its
    // fixed-pitch fonts (one per pitch, bold by the layer's style).
    void PrintTo(QPainter& ACanvas, int ALanguage, bool LastPage);

    // Writes the page as text lines (CR LF after each) to the stream given to
    // BeginStream, or to the buffer BeginFile started. Write errors throw.
    void BeginStream(QIODevice* AStream);
    void WriteTo(int ALanguage, bool LastPage);
    void EndStream();
    void BeginFile(const QString& FileName);
    void EndFile();

    // Row of a vertical position and column of a horizontal length (1/100 inch).
    int RadekPozice(int y) const;
    static int Sloupec(int x, int pitch);
    // Pitch index of a font size: below 9 17 cpi (2), 9 and 10 12 cpi (1), else 10 cpi (0).
    static int RoztecVelikosti(int size);

private:
    void write(const QByteArray& bytes);

    std::vector<std::unique_ptr<TZnakovyRadek>> FRadky;
    QString FFile;
    QIODevice* M = nullptr;
    QByteArray FBuffer;
    bool FToBuffer = false;
    int FDelkaStrany = 0;
    int FRadkovani = 0;
    int FObsazeno = 0;
};
