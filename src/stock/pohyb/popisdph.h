#pragma once
// The VAT side of a stock document as the window shows it, without widgets:
// the rates of the document by its dates and VAT regime, the captions of the
// rates and of the regime, the unit price of a line in the status line, the
// way a status panel is split and coloured, and the field formats of the
// lines. The rates of the Slovak regime "710" are settings of the firm.
#include <QColor>
#include <QDate>
#include <QString>
#include <optional>
#include "platform/currency.h"

class MemTable;
enum class MemFieldType;

namespace stock::pohyb {

// ---- the rates of the Slovak regime "710"

// The basic and the reduced rate a document in the regime "710" takes,
// whatever its date. Kept per firm in the installation's values; a firm
// that has none, or a value that is no rate, takes 20 and 10.
struct SazbyRezimu710 {
    Currency zakladni = Currency::fromInt(20);
    Currency snizena = Currency::fromInt(10);
};
// The keys of the two values for firm `cisloFirmy` (the first firm's keys carry no number).
QString KlicSazby710(bool zakladni, int cisloFirmy);
// A stored text as a rate: a number from 0 to 100 (decimal comma or point);
// anything else gives `vychozi`.
Currency SazbaZTextu(const QString& text, Currency vychozi);
// The two rates of the logged firm; the defaults when they cannot be read.
SazbyRezimu710 NactiSazbyRezimu710();
// Stores the two rates of the logged firm.
void UlozSazbyRezimu710(const SazbyRezimu710& s);

// ---- the rates of a document

// The date the rates are taken for: the VAT date, else the document date,
// else the first day of the stock period `obdobi` (YYYYMM); today when even
// that is no date.
QDate DatumSazebDPH(const QDate& datDPH, const QDate& datum, int obdobi);

struct SazbyDPH {
    double dph1 = 0;   // reduced
    double dph2 = 0;   // basic
    double dph3 = 0;   // second reduced
};
// The rates a document in the VAT regime `typDPH` takes on `datum`: those in
// force for a domestic regime (a code below "700"), the firm's fixed ones for
// "710"; none for any other regime, which keeps the rates it was given
// (the one-stop-shop regimes take the rates of their country).
std::optional<SazbyDPH> SazbyDokladuDPH(const QString& typDPH, const QDate& datum, const SazbyRezimu710& s710);

// "Základní sazba 21%" and "Snížená sazba  12%" (the rate two characters wide).
QString TextZakladniSazby(double dph2);
QString TextSnizeneSazby(double dph1);

// ---- the regime caption

struct VstupPopisuRezimu {
    QString typDPH;             // the document's VAT regime
    QString kodZeme;            // the country of a one-stop-shop regime
    double dph2 = 0;            // the basic rate of the document
    bool cenySDPH = false;      // the document's price type includes VAT
    bool cenikNabidky = false;  // the installation's tyre offer prices
    QString dealer;             // the partner's dealer level ("V" wholesale)
    // The cash sale of a consumption-type sale shows the receiving person
    // instead; nothing when there is no such person.
    std::optional<QString> prijemce;
};
// The caption of the regime and price basis above the pages.
QString PopisRezimuDPH(const VstupPopisuRezimu& v);

// ---- the unit price in the status line

struct VstupCenyMJ {
    Currency pcena;            // the line's sale price in the document's price type
    Currency sazbaDPH;         // the line's VAT rate, per cent
    Currency dcena;            // the customer price
    bool cenySDPH = false;     // the document's price type includes VAT
    int zobrCenaMJ = 0;        // 1 without VAT, 2 with VAT, other the customer price; 0 unrounded
    Currency zaokPC0, zaokPC1, zaokPC2;   // the thresholds of the price rounding
};
Currency CenaMJ(const VstupCenyMJ& v);
// " Cena/MJ: " and the price nine characters wide.
QString TextCenyMJ(Currency cena);

// ---- a status panel as drawn

struct KresbaPanelu {
    QString popis;            // drawn at the panel's left edge
    QColor barvaPopisu;
    int xHodnoty = 0;         // where the value starts, in points
    QString hodnota;          // the value, or its part up to and including "/"
    QColor barvaHodnoty;
    QString zbytek;           // the value after "/" and the character following it
    QColor barvaZbytku;
    int xZbytku = 0;
};
// How panel `panel` (0 to 5) draws `text`: the label up to and including
// the first ":" and the value after it; totals ("Celk…") black and navy,
// the others blue and red; the totals panel 4 draws a value with "/" in two
// colours. The unit-price panel 3 takes the label "Cena/MJ:" for a text
// without ":"; other panels draw such a text as a value without a label.
KresbaPanelu KresbaStavovehoPanelu(int panel, const QString& text);

// ---- field formats

// The display and edit formats of a line field by its name and type, with
// the stock parameters' formats of quantities, purchase prices and sale
// prices and their decimals; empty texts leave the field as it is.
struct FormatyRadku {
    QString formatMnoz, formatCena, formatPCena;
    int pocDmMnoz = 2, pocDmCena = 2, pocDmPCena = 2;
};
struct FormatPoleRadku {
    QString zobrazeni, editace;
};
FormatPoleRadku FormatPoleRadkuDokladu(const QString& jmeno, MemFieldType typ, const FormatyRadku& f);
// Every numeric field of the lines `t` by FormatPoleRadkuDokladu with the
// logged firm's stock parameters.
void NastavFormatyRadku(MemTable& t);

} // namespace stock::pohyb
