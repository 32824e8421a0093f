#pragma once
// The stock cash journal's entries of a written stock document (S017), and
// the emptying of the document's memory once it is written or dropped.
#include "stock/pohyb/kontextzapisu.h"

namespace stock::pohyb {

// All three write in k.tr and never commit. A cash series of the desk's book
// (TS002.KnihaSPok) that gives no number, or a CZK sale total no amount
// holds, raises TOdmitnutiUkonu (books/provadecukonu.h) with the user's
// message: the attempt must stop, not be repeated. Database errors go to the
// caller.

// The sale row "PR" of the open statement S003.Vypis (nothing when it is not
// above 0); this year's database only.
void ZapisTrzbuDoDeniku(KontextZapisu& k);
// The "OP" row of a cash advance taken at the desk (s.zalohaDL); sets
// s.zapisDokladu.cisDokAko.
void ZapisUhraduZalohy(KontextZapisu& k);
// The payment of an issued invoice paid in cash or on delivery: the "OP"
// row, and the H073 payment and H074 history as the stock parameter
// UhradaFVH says (those two mirrored into k.dalsi when `dalsiRok`); sets
// s.zapisDokladu.cisDokUhr.
void ZapisUhraduFaktury(KontextZapisu& k, bool dalsiRok);

// Empties the document in memory: a line being edited is posted first, then
// the lines, the head and the serial numbers are emptied.
void VyprazdniPametDokladu(PametOkna& p, StavPohybu& s);

} // namespace stock::pohyb
