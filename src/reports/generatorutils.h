#pragma once
// Small shared rules of the report generator: the unit of length (1/100
// inch) and the measuring units users see, rounding, the standard colours
// and the colour field of templates, font style bits and character sets,
// the field reader and writer of template lines, the device fonts of text
// printers ("Roman 10cpi" …), chooser lists, palette codes and cursors of
// the designer, the version text, and fitting and drawing of pictures.
#include <cstdint>
#include <QFont>
#include <QString>
#include <QStringList>

class QCursor;
class QImage;
class QPainter;
class QPicture;
class QSize;

// ---- rounding (halves to the even neighbour)

int ZaokrouhliSoucin(float a, float b);
// a / b rounded; 0 when b is 0.
int ZaokrouhliPodil(float a, float b);
// The designer's snap to grid; a step of 0 leaves the value.
int ZaokrouhliNaRastr(int value, double step);
int PorovnejCisla(int a, int b);

// ---- measuring units: 0 "0,01 inch", 1 "0,1 mm", 2 "0,1 pica", 3 "1 point", 4 "10 twips"

constexpr int MeasuringUnitCount = 5;
QString measuringUnitLabel(int unit);
int PrevedNaJednotky(int length, int unit);
int PrevedZJednotek(int value, int unit);
QString PrevedDelkuNaText(int length, int unit);
// The text as an integer in the unit; a text that is no integer keeps oldLength.
int PrevedTextNaDelku(const QString& text, int oldLength, int unit);

// ---- colours (0x00BBGGRR), font styles, character sets

// Reader side of a template's colour field: 0..15 the standard colours, any other value the colour itself.
uint32_t VratBarvu(int field);
// Writer side: the index of a standard colour, else the colour value.
int VratIndexBarvy(uint32_t colour);
QColor colourToQColor(uint32_t colour);
uint32_t qColorToColour(const QColor& colour);

// Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
int VratStylPisma(const QFont& font);
void NastavStylPisma(QFont& font, int bits);

// Character sets by their Windows values: 0 ANSI, 161 Greek, 162 Turkish,
// 186 Baltic, 238 Central European, 204 Cyrillic, 2 Symbol, 1 default.
int VratIndexZnakoveSady(int charset);
int VratZnakovouSadu(int index);

// A font as templates describe it: face, size and style with a colour and a character set.
struct ReportFont {
    QFont font;
    uint32_t color = 0;
    int charset = 1;
};

// Sets a font from an element's fields: an unknown name ending in " CE",
// " Greek", " TUR", " Baltic" or " CYR" loses the suffix and takes its
// character set; a negative size is a height in 1/100 inch.
void NastavPismo(ReportFont& font, const QString& name, int size, int colourIndex, int styleBits, int charset);

// ---- template line fields

// Cuts the first comma-separated field off the line (a field opened by a
// double quote runs to the closing quote, "" standing for one quote).
QString VezmiPolozkuRadku(QString& line);
int VezmiCisloRadku(QString& line, int def);
bool VezmiPriznakRadku(QString& line, bool def);
QString ZdvojUvozovky(const QString& text);

// ---- device fonts of text printers

bool JeRomanPismo(const QString& fontName);
bool JeRomanPismo(const QFont& font);
// The point size; for a device font the size matching its pitch (12 cpi 10, 17 cpi 8, else 11).
int VratVelikostPisma(const QFont& font);
// For a device font 100 / pitch, else the width given.
float VratSirkuZnaku(const QString& fontName, float width);
// For a device font six lines per inch, else the height given.
float VratVyskuRadku(const QString& fontName, float height);
// A device font becomes fixed-pitch "Courier New" of the matching size, character set 238.
void NahradRomanPismo(ReportFont& font);

// ---- chooser lists

constexpr int ZoomStepCount = 11;
double zoomFactor(int step);
void NaplnMeritka(QStringList& list);
void NaplnVelikostiPisma(QStringList& list);
// The zoom step nearest to a percentage.
int VratIndexMeritka(int percent);

// ---- designer helpers

// Element type names of the designer's palette by type number (1..13, 15).
QString elementTypeName(int type);
// A palette code to an element type and index; other codes leave both unchanged.
void DekodujTypPrvku(int code, int& type, int& index);
// Loads the 22 designer cursors (ids 1..22); VratKurzor gives one.
void NactiKurzory();
QCursor VratKurzor(int id);
QString VratVerziGeneratoru();

// ---- text and pictures

// Lower-cases the letters A to Z only (template file names compare so).
QString MalaAZ(QString s);

// A rectangle in generator units with the edges the templates store.
struct GenRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int width() const { return Right - Left; }
    int height() const { return Bottom - Top; }
};

// The text shortened from its end until it fits a width (1/100 inch).
QString OrizniTextNaSirku(const QString& text, const QFont& font, int width);
// Fits a picture element's rectangle to its picture (alignment 1 right, 2 centre, else left).
void UpravObdelnikObrazu(GenRect& rect, bool stretched, bool keepRatio, const QSize& picture, int alignment,
                         double scaleY, double scaleX);
// Draws a picture stretched into a rectangle; failures are swallowed.
void KresliObraz(QPainter& painter, const GenRect& rect, const QImage& picture);
void KresliObraz(QPainter& painter, const GenRect& rect, const QPicture& picture);
void KresliBitmapu(QPainter& painter, const GenRect& rect, const QImage& bitmap);
