#pragma once
// The rules behind the lines grid's popup menu of the stock document and the
// grid's own handlers: the menu's items with their captions and states, the
// VAT band charged per line, the reverse-charge code, the line's "hidden on the
// sales document" flag, the line total, the cell colours, and the bulk passes
// over the lines (filling lines from marked stock cards, marking every line,
// the copy of the line above). No widgets: the window shows what these give.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"

class MemTable;

namespace stock::pohyb {

// ---- sorting by the titles

// The sort keys after a click on the title of `pole`: a click that follows
// the one before within the pause (`navazuje`) adds its field after the keys
// there are, unless the list already names it (also inside a longer name);
// any other click sorts by that field alone.
QString KliceTrideniRadku(const QString& stare, const QString& pole, bool navazuje);
// The pause after which a title click starts a new sort, in milliseconds.
inline constexpr int kPrestavkaTrideni = 1500;

// ---- the menu

struct VstupNabidkyRadku {
    bool viceRadku = false;        // the grid's multi-selection is on
    bool tridPol = false;          // sorting by a title click is allowed
    bool pprodej = false;          // the cash-sale variant
    bool slevaPP = false;          // the discount column is shown in the cash sale
    bool oznacovani = false;       // the row-marking mode (Insert marks a line)
    bool radkyOtevrene = false;    // the lines table is open
    int zpusAltMJ = 0;             // the alternative-quantity columns are shown (1)
    QString typSlevy;              // the workstation's discount type
    QString typ;                   // the movement class of the document
    QString tiskParam;             // the current line's print flags
    Currency zakladni, snizena, druhaSnizena;   // the document's VAT rates
};

struct PolozkaNabidky {
    QString jmeno;                 // object name of the action or the separator
    QString text;
    bool oddelovac = false;
    bool viditelna = true;
    bool povolena = true;
    bool zaskrtavaci = false;
    bool zaskrtnuta = false;
};

// Every item of the menu in its order, with separators, as it shows when it
// opens. Commands whose work does not exist in the program are disabled.
std::vector<PolozkaNabidky> NabidkaRadku(const VstupNabidkyRadku& v);

// "Položku vyúčtovat se sazbou 21% DPH" for a rate of 21.
QString TextSazbyRadku(Currency sazba);

// ---- VAT charged per line

enum class PasmoDphRadku { Zakladni, Snizena, DruhaSnizena };
struct DphZPasma {
    QString typD;                  // "2", "1", "8"
    QString typDPH;                // "210", "215", "218"
    Currency sazba;
};
// The line's VAT columns for the band at the document's rates.
DphZPasma DphRadkuVPasmu(PasmoDphRadku pasmo, Currency zakladni, Currency snizena, Currency druhaSnizena);

// The reverse-charge VAT code of a line of the band `typD`: "425" for the
// first reduced band, "420" otherwise.
QString TypDphPrenesene(const QString& typD);

// ---- the line on the sales document

// The flags padded with "0" to ten characters (an empty value is "0000000000").
QString TiskParamDoplneny(const QString& tiskParam);
// Position 5 is "1": the line is left out of the sales document.
bool SkrytaNaDokladu(const QString& tiskParam);
// Position 5 flipped: "1" back to "0", anything else to "1".
QString PrepniSkrytiRadku(const QString& tiskParam);

// ---- cell colours of the lines grid

struct VstupBarvyBunky {
    QString pole;                  // the cell's field, upper case
    bool vybrana = false;          // the grid's current cell
    QString tiskParam;
    int znacka = 0;
    QString zmena;
    Currency koefMJ, mnoz;
    int nulDC = 0;
    bool popisDOT = false;         // the offer-price-list option marks "DOT" descriptions
    QString popis;
};
struct BarvaBunky {
    QColor pozadi, text;           // invalid: the grid's own
};
BarvaBunky BarvaBunkyRadku(const VstupBarvyBunky& v);

// ---- bulk passes over the lines

// A stock card's mark "<warehouse>++<item>", split at its first "++".
struct KlicKarty {
    QString sklad, cislo;
};
std::optional<KlicKarty> RozdelKlicKarty(const QString& klic);

// "Do položek dokladu budou zapsány označené (n) položky …".
QString DotazNaplneniZKaret(int n);
// The status text of key i of n: "10/40 ( 25.0 %)".
QString TextPrubehuKaret(int i, int n);

// Appends a line for each key and lets `naplnit` fill it from the card (it
// sets the quantity to the card's balance); the line is posted when its
// quantity is above 0, otherwise cancelled. A key that cannot be read or
// filled, or whose post is refused, is skipped and the pass goes on. `krok`
// hears of every key (1-based). Gives the number of lines added.
int NaplnZOznacenychKaret(MemTable& radky, const QStringList& klice,
                          const std::function<void(const KlicKarty&)>& naplnit,
                          const std::function<void(int i, int n)>& krok = {});

// Every line's mark (ZNACKA) set to `znacka` where it differs, each line
// posted (a refused line is left as it was); the current line stays current.
void OznacVsechnyRadky(MemTable& radky, int znacka);

// The line above the current (or the one being inserted) as the one row of
// `cil`, unposted; `cil` is emptied when there is none. The lines' cursor
// does not move.
void KopirujRadekNad(const MemTable& radky, MemTable& cil);

// The current line made editable: a browsing table with lines puts its
// current line into editing; an empty one appends a line when `pridat`.
// False when there is no line to edit.
bool UpravRadek(MemTable& radky, bool pridat);

// The title of the line-note column: the complaints warehouse's documents
// carry complaint numbers there.
QString TitulekPoznamky(int sklad, int pSkl, int skladRekl);

} // namespace stock::pohyb
