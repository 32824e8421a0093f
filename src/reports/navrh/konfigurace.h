#pragma once
// The template designer's environment settings: one record for the whole
// process, kept in the report generator's ini file (sections "EditorSestav"
// and "Oddily"), and the designer's zoom factor, which every open designer
// shares. Lengths are in 1/100 inch.
#include <QString>

struct TKonfigurace {
    int ImplMer = 6;            // starting zoom step (100 %)
    int RastrX = 8, RastrY = 8; // grid of templates that bring none
    bool RastrZob = true;       // show the grid
    bool RastrZar = true;       // snap to the grid
    bool MazJedn = false;       // confirm deleting one element
    bool MazVice = true;        // confirm deleting several elements
    bool PosunMimo = false;     // an element may be moved out of its section
    int PocUndo = 10;           // depth of the change history
    bool UndoSave = false;      // keep the history after saving
    bool ShowTree = false;      // show the element tree
    bool ShowRulLR = false;     // vertical rulers
    bool ShowRulTB = false;     // horizontal rulers
    bool TrackingH = false;     // repaint while scrolling across
    bool TrackingV = false;     // repaint while scrolling down
    int UseUnits = 0;           // measuring unit of new templates
    bool SledPodle = false;     // new items and functions are referred to by name
    bool PopisyPol = false;     // item labels instead of item names
    bool PismaAbec = false;     // the font list sorted alphabetically
    int ImplW = 200, ImplH = 20;   // size of a new element
    int ImplZar = 0;            // alignment of texts: 0 left, 1 right, 2 centre
    int ImplZarCi = 1;          // alignment of numbers
    int ImplFBa = 0;            // font colour (colour field of templates)
    int ImplFH = 10;            // font size in points
    QString ImplFNa = QStringLiteral("Arial");
    int ImplFS = 0;             // style bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    int ImplSkr = 1;            // character set

    // Reads the record from the ini file; a missing file or key, or a value
    // no designer can use, gives the default.
    void NactiKonfig(const QString& iniFileName);
    // Writes the record into the ini file; false when the file cannot be written.
    bool UlozKonfig(const QString& iniFileName) const;
};

// The process's one record.
TKonfigurace& Konfigurace();

// The bounds the settings keep to: a grid step of 1 to 1000, a history of
// at most 999 steps, a font size of 1 to 999 points, an element of 1 to 10000.
constexpr int MaxRastr = 1000;
constexpr int MaxPocUndo = 999;
constexpr int MaxVelikostPisma = 999;
constexpr int MaxRozmerPrvku = 10000;

// The designer's zoom: screen pixels per 1/100 inch, shared by every open designer.
float MeritkoNavrhu();
void NastavMeritkoNavrhu(float meritko);
