#pragma once
// The issue note of chosen stock cards, without widgets: its head (the
// columns of a stock document's head, numbered by the workstation and the
// moment) and its lines (the columns of document lines): one line per card
// with the quantity the user gives, and after a serial-tracked card one line
// per serial number on stock. The note is printed, not written: the caller's
// dialog takes the customer and the note, the stock print frame prints it.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

// Defines and opens the head (S021 and UZIVATEL) and the lines (S022) and
// gives the head its one row: the posting date, the user, DP "59", TYPDP
// "PR", and DOKLAD and DODLIST of workstation `pc` at `kdy`.
void PripravVydejniList(db::Transaction& tr, MemTable& vl1, MemTable& vl2, int pc, const QDateTime& kdy);

// The quantity the user gives for a card: asked with the card's name and
// unit; nothing when the user cancels (the line keeps no quantity), a text
// that is no number gives 1.
using MnozstviVydeje = std::function<std::optional<QString>(const QString& titulek, const QString& vyzva)>;

// Appends the lines of the card of `klic` (warehouse "++" item; a warehouse
// that is no number counts as 0); a key without a card gives none. The
// number of lines appended.
int PridejKartuVydeje(db::Transaction& tr, MemTable& vl1, MemTable& vl2, const QString& klic, const MnozstviVydeje& mnozstvi);

// The issue note's text for the receipt printer: one text field of 40
// characters, two rows per line (name and description; item number in 12
// characters, quantity in 7, price with VAT and amount in 9 each and the VAT
// rate in 3), the item number left empty with `bezCisel`.
void TextParagonuVydejky(MemTable& vl2, MemTable& text, bool bezCisel);

}   // namespace stock
