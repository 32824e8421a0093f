#pragma once
// The delivery and issue notes of stock documents on the stock print frame:
// the delivery note of stored documents (TiskDodL) and its variant for the
// received-orders and document books (TiskDodLX), the issue note of stored
// documents (TiskVydL) and of goods a caller collected into a head and lines
// of its own (TiskVydL2). They print on a printer, in the preview, on the
// receipt printer at the point of sale, through the DOS print route or into a
// PDF that modes 41 and 42 then mail to the recipient.
//
// `cis` is one document number or a comma list; the numbers are read and
// bound, a text that is no number or list is refused with a message naming
// it. `zpus` is the print hub's output mode (31 the receipt printer), `pocet`
// the copies (6 and more print one), `pp` the point of sale, `archiv` the
// archive tables. Messages are shown; database failures are told by the frame.
#include <QString>

class MemTable;

namespace stock {

class RamecTisku;

// `jazykTisk`: the print language, "?" to decide by the partner's country.
void TiskDodL(RamecTisku& r, const QString& cis, int zpus, int pocet, bool pp, bool archiv, const QString& jazykTisk);
void TiskDodLX(RamecTisku& r, const QString& cis, int zpus, int pocet, bool pp, bool archiv);
void TiskVydL(RamecTisku& r, const QString& cis, int zpus, int pocet, bool pp, bool archiv);
// `DatVL1`: the head row (NAZEVDO, DODNAZEV1, CU, FORMAUHR, DP, KU1, POZNAMKA …), `DatVL2` its lines.
void TiskVydL2(RamecTisku& r, MemTable& DatVL1, MemTable& DatVL2, int zpus, int pocet, bool pp);

} // namespace stock
