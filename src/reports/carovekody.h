#pragma once
// Barcode symbols of report elements: the kinds and module widths the
// designer offers, a text turned into a symbol (over libzint, so every
// symbology keeps its published tables and check characters) and the symbol
// drawn as filled rectangles into any painter, optionally rotated and with
// its human-readable text. A text the symbology cannot hold is refused with
// a message instead of being drawn as something else.
#include <vector>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

// Barcode kinds by their code in templates.
enum TypCarovehoKodu {
    ckInterleaved25 = 0,
    ckIndustrial25 = 1,
    ckMatrix25 = 2,
    ckCode39 = 3,
    ckCode39Full = 4,
    ckCode128A = 5,
    ckCode128B = 6,
    ckCode128C = 7,
    ckCode93 = 8,
    ckCode93Full = 9,
    ckMSI = 10,
    ckPostNet = 11,
    ckCodabar = 12,
    ckEAN8 = 13,
    ckEAN13 = 14,
    ckUPCA = 15,
    ckUPCE0 = 16,
    ckUPCE1 = 17,
    ckUPCSupp2 = 18,
    ckUPCSupp5 = 19,
    ckEAN8nebo13 = 20,
    // A two-dimensional QR code of UTF-8 text; drawn by KresliCarovyKod for
    // callers that ask for it (carrier labels), not one of the designer's kinds.
    ckQR = 21,
};

constexpr int PocetTypuCarKodu = 21;
constexpr int PocetSirekModulu = 36;

// The 21 kind names in code order, as the designer lists them.
void NaplnTypyCarKodu(QStringList& list);
// The 36 module width texts ("0,50" … "16,00").
void NaplnSirkyModulu(QStringList& list);
// The text of the first module width whose stored value (width × 8) is at least
// value; "1,00" when there is none.
QString VratTextSirkyModulu(int value);
// The stored value of width 0..35; 8 ("1,00") for any other index.
int VratSirkuModulu(int index);

// A symbol ready to draw: its modules row by row (true = dark), the text shown
// under or over it, and the kind actually encoded (EAN 8/13 resolved).
struct SymbolCarovehoKodu {
    bool ok = false;
    QString chyba;                // why the text was refused (a Czech message)
    int typ = 0;
    int sloupcu = 0;              // modules across
    std::vector<std::vector<bool>> radky;
    QString zobrazenyText;        // the prepared text: digits, check digit included
};

// Prepares the symbol of a text; `checksum` computes and inserts the check
// character where the kind has an optional one.
SymbolCarovehoKodu PripravCarovyKod(int kind, const QString& text, bool checksum);

// Draws the symbol into the rectangle; module is the narrow module in device
// units (1..128, else 8); angle in degrees counter-clockwise around the
// rectangle's top-left corner. Returns an empty text, or the message of a
// refused symbol (then nothing is drawn). The painter's state is kept.
QString KresliCarovyKod(QPainter& canvas, const QRect& rect, int kind, const QString& text, bool markers,
                        bool showText, bool checksum, double angle, int module);

// The element-level call: module = Trunc(scale × moduleSetting / 6), scale being
// device units per 1/100 inch. Errors never escape; the message is returned.
QString KresliCarovyKodPrvku(QPainter& canvas, const QRect& rect, int kind, const QString& text, int alignment,
                             double angle, int moduleSetting, bool markers, bool showText, bool checksum, double scale);
