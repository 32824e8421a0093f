#pragma once
// The lines of a supplier order being entered, without widgets: what a new
// line starts with, which line is no line at all, a line's total and the sums
// the order's status bar shows. Money through the document rules.
#include <QDate>
#include <optional>
#include "platform/currency.h"

class MemTable;

namespace stock::objednavkyv {

// What a new line of S244 starts with: its running number, the order's
// warehouse (none when the user is typing the warehouse himself), no price
// and no quantity yet, the head's term as its own, no stock figures.
struct NovyRadekV {
    int radek = 0;
    std::optional<int> sklad;   // nothing: the line is opened by a digit typed into its warehouse
    QDate termin;               // the head's TERMIN; invalid when the head has none
};
void ZacniRadekV(MemTable& s244, const NovyRadekV& n);

// A line without item, name, description and note: it is dropped unsaid.
bool PrazdnyRadekV(const MemTable& s244);

// The line's total: quantity × purchase price kept to four decimals; nothing
// when the product leaves the range of an amount.
std::optional<Currency> CelkemRadkuV(Currency mnoz, Currency cena);

// The sums of the order's lines as the status bar shows them: quantity,
// weight, volume and the purchase value Σ quantity × CENA (the selling values
// Σ × PCENA and Σ × PCENAD beside). A line whose value leaves the range is
// counted in `mimoRozsah` and kept out of the value sums.
struct SouctyRadkuV {
    Currency mnoz, vaha, objem, cena, pcena, pcenad;
    int mimoRozsah = 0;
};
// Walks every line from the first, posting each with its total CENACELK;
// the position and the controls of the table are the caller's.
SouctyRadkuV SectiRadkyV(MemTable& s244);
// The same sums over the lines as the grid shows them, the line being typed
// with what was typed into it, without posting it or moving in the lines.
SouctyRadkuV SectiZobrazeneRadkyV(const MemTable& s244);

} // namespace stock::objednavkyv
