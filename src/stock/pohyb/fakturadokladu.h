#pragma once
// The issued invoice of a written stock document: its head (H023), its lines
// with the fee and advance rows (H024) and its history line (H074), inside the
// writer's transaction. A corrected document's old invoice is gone before
// (vymazdokladu.h), so this always inserts.
#include <QString>
#include "platform/currency.h"
#include "stock/pohyb/kontextzapisu.h"

namespace stock::pohyb {

// Writes the invoice of the document in memory (S091 head, S092 lines,
// S003 terms); a cash or on-delivery invoice records its payment first
// (ZapisUhraduFaktury). `dalsiRok`: every row also into k.dalsi. Never
// commits; a database error goes to the caller.
void ZapisFakturyH023(KontextZapisu& k, bool dalsiRok);

// What refuses an invoice before anything of the document is written: an
// invoice number no 64-bit number holds, a fee item the item list lacks.
// Empty when the invoice can be written.
QString ChybaFaktury(KontextZapisu& k);

// The invoice's VAT type of a line by its VAT class `typD` ("A" is 11, empty
// or not a number 9), the line's own type and the terms' VAT type.
QString TypDPHFaktury(const QString& typD, const QString& typDPHRadku, const QString& typDPHPodminek);

// The history text of the invoice by the window's work mode.
QString TextHistorieFaktury(int druhZap);

// The Vyvoz_Typ of the invoice head by the terms' VAT type.
QString VyvozTypFaktury(const QString& typDPH, bool faktPar92);

} // namespace stock::pohyb
