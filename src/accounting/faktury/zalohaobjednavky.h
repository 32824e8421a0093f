#pragma once
// An advance invoice of a customer order started in the issued-invoice book:
// the book opened (or brought forward), a new invoice begun and filled from
// values the order's module prepared. The invoice is written by the user in
// the book; its write then marks the order ("ZAFA" and the number).
#include "stock/objednavky/zalohovafaktura.h"

class TDotazyUkonu;
class TFormU13;

namespace faktury {

// The book busy with another invoice is told ("Musíte dokončit zápis
// vystavené faktury !") through `dotazy`; a new entry the book refuses (no
// right to write invoices) fills nothing. The book, or nullptr when nothing
// was filled.
TFormU13* VystavZalohuObjednavky(const stock::objednavky::ZalohaObjednavky& z, TDotazyUkonu& dotazy);

// Hands the start above to the order book (called when the accounting books register).
void RegistrujZalohuObjednavky();

}   // namespace faktury
