#pragma once
// The acquisition-cost lines of a stock document (memory table S093): the
// list of cost items a typed number is checked against, the line filled
// from the chosen one, and the costs spread over the goods lines. No widgets.
#include <QString>

class MemTable;

namespace stock::pohyb {

// The cost items (kind "8") of the item master, by number: the picker's list.
QString DotazPolozekNakladu();
// The picker layout of that list.
inline constexpr const char* kSeznamPolozekNakladu = "S010#PN";

// The cost line `naklady` (being edited or inserted) takes the number,
// description, price and VAT type of the chosen row `vybrany`.
void NaplnRadekNakladu(MemTable& naklady, const MemTable& vybrany);

// The document's VAT rates by the lines' VAT class: "1" reduced, "2"
// standard, "8" second reduced.
struct SazbyRozpoctu {
    double snizena = 0, zakladni = 0, druhaSnizena = 0;
};

// The costs of the cost rows and the cost-item lines spread over the goods
// lines of `radky`: each line's value KC, its share in PORIZNAK (PORIZNAKC
// for a transfer "PV", whose receiving side carries it) and its VAT rate
// from `sazby`. Every line is reached, also those a filter hides; the
// current line stays current. Gives the status text for the user: empty,
// or what happened to costs the goods could not take by their value.
QString RozpocitejNakladyDokladu(MemTable& radky, const MemTable& naklady, const QString& typ, const SazbyRozpoctu& sazby);

} // namespace stock::pohyb
