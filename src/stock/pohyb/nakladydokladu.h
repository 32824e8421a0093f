#pragma once
// The acquisition-cost lines of a stock document (memory table S093): the
// list of cost items a typed number is checked against, and the line filled
// from the chosen one. No widgets.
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

} // namespace stock::pohyb
