#pragma once
// A received invoice from a stock receipt, without widgets: the receipt's
// head into the invoice's head, the item of its line, the early-payment
// discount and the receipt's total; and what the written invoice gives back.
#include <QString>
#include "platform/currency.h"
#include "stock/pohyb/fakturaprijemky.h"

class MemTable;
namespace db { class Database; }

namespace fp {

// The variable symbol of the invoice: the receipt's own, else the digits of
// the supplier's document number (none when it has no digit).
QString VarSymPrijemky(const stock::pohyb::HlavaPrijemkyFP& h);

// The head fields the receipt gives (date, supplier, document number,
// variable symbol, VAT date, currency) into the head row being edited.
void HlavaZPrijemky(MemTable& u221, const stock::pohyb::HlavaPrijemkyFP& h);

// Every column of item `cislo` (S010) into the same-named fields of the line
// being edited. False when there is no such item. Throws on a database failure.
bool PolozkaDoRadku(db::Database& d, const QString& cislo, MemTable& u222);

// The receipt's total as the invoice's: the rounding difference against the
// computed total, then the total itself (for a CZK invoice also the CZK total).
void CelkemZPrijemky(MemTable& u221, Currency faktCelk);

// What goes back into the receipt after the write.
stock::pohyb::FakturaPrijemky FakturaProPrijemku(const MemTable& u221, int64_t faktura);

} // namespace fp
