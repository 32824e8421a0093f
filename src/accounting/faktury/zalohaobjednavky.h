#pragma once
// An advance invoice of a customer order started in the issued-invoice book:
// the book opened (or brought forward), a new invoice begun and filled from
// values the order's module prepared. The invoice is written by the user in
// the book; its write then marks the order ("ZAFA" and the number).
#include <QList>
#include <QVariantMap>
#include <cstdint>

class TDotazyUkonu;
class TFormU13;

namespace faktury {

struct ZalohaObjednavky {
    int64_t evidCis = 0;          // the order the invoice belongs to
    QVariantMap hlava;            // head columns (H023 names, upper case)
    QList<QVariantMap> radky;     // lines (H024 names, upper case), in order
};

// The book busy with another invoice is told ("Musíte dokončit zápis
// vystavené faktury !") through `dotazy`; a new entry the book refuses (no
// right to write invoices) fills nothing. The book, or nullptr when nothing
// was filled.
TFormU13* VystavZalohuObjednavky(const ZalohaObjednavky& z, TDotazyUkonu& dotazy);

}   // namespace faktury
