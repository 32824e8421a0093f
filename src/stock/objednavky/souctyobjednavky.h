#pragma once
// The figures of an order's lines that the order window shows: the total of
// a line and the sums of the status bar, with the line's VAT band and rate
// and the carrier its text names set on the way. No widgets: the window
// shows what these give; money through the document rules.
#include <QString>
#include <optional>
#include "platform/currency.h"
#include "stock/objednavky/zaznamobjednavky.h"

namespace stock::objednavky {

// The total of a line: quantity × the unit price the order is entered in
// (PCENAD when prices are entered with VAT, `sDph`, else PCENA), rounded
// once to hellers, halves away from zero (doklad::ZakladRadku). Nothing
// when the product reaches a hundred trillion.
std::optional<Currency> CelkemRadkuObjednavky(bool sDph, Currency mnoz, Currency pcena, Currency pcenad);

// The sums of an order's lines. The values (quantity × purchase price CENA,
// × price PCENA, × price with VAT PCENAD) add up the line values kept to four
// decimals (the status bar rounds the sum once as it shows it), over the
// lines that count to them: every line, or under
// the stock parameter ObjPAltPolR = 1 only ordinary lines and those whose
// related items were added (TYPALTPOL empty or "#"). Quantity, weight
// (quantity × VAHA) and volume (quantity × OBJEM) over every line.
struct SouctyObjednavky {
    Currency mnoz, vaha, objem;
    Currency cena, pcena, pcenad;
    // Lines whose value reaches a hundred trillion (alone or in the sum),
    // left out of the value sums.
    int mimoRozsah = 0;
    // The value of the order as the status bar shows it: Σ quantity × price
    // for a sales document (partner terms "PR", "PV"), else Σ quantity ×
    // purchase price.
    Currency hodnota(const QString& typ) const;
};

// What the walk over the lines needs of the document: its VAT type and the
// firm's three rates.
struct PrepocetObjednavky {
    QString typDph;               // the document's VAT type; "910" keeps the lines' own rates
    Currency dph1, dph2, dph3;    // reduced, basic, second reduced
};

// The recalculation after a line changes, over every line of S242 from the
// first: the band of the line (PasmoDphObjednavky) into TYPD and, unless the
// type is "910", its rate into SAZBADPH, each line posted; the head's
// carrier ZPUSDOPR turned from "PPL" to "DHL" by a line whose POPIS names
// "DHL" and back by one that names "PPL". Gives the sums. The position and
// the controls of S242 are the caller's.
SouctyObjednavky PrepoctiRadkyObjednavky(PametObjednavky& p, const PrepocetObjednavky& d);

} // namespace stock::objednavky
