#pragma once
// The write of an issued invoice from the document model, asked by a module
// that makes invoices of its own documents (a settled job) without depending
// on the invoicing module: the invoicing module's service form sets it while
// it lives.
#include <QString>
#include <cstdint>
#include <functional>

struct TTransakceKnihy;

namespace doklad {

class TDoklad;
class TPokladniDoklad;

struct ZadaniFaktury {
    int kniha = 1;     // the book whose series "FV" gives the number
    int cu = 0;        // the user
    QString puvod;     // the origin the invoice is marked with (empty: the writer's own)
};

// Writes the invoice of `d` in the caller's transactions and gives its number;
// throws as the invoice writer does (nothing is committed).
using ZapisovacFaktury = std::function<int64_t(TTransakceKnihy&, TDoklad&, const ZadaniFaktury&)>;
// Empty when no one can write an invoice.
ZapisovacFaktury& ZapisVydaneFaktury();

// The write of a new receipt of the accounting cash book from its model, set
// by the cash book's module while it lives: numbers the receipt from its
// book's counter and gives the number; throws as the cash writer does.
using ZapisovacPokladny = std::function<int64_t(TTransakceKnihy&, TPokladniDoklad&, int cu)>;
// Empty when no one can write a cash document.
ZapisovacPokladny& ZapisPokladnihoDokladu();

} // namespace doklad
