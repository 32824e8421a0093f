#pragma once
// The serial numbers of a stock document's lines (the memory table S096):
// the next number proposed for a line, the check of a typed number and
// quantity, and the line's quantity taken from its numbers. No widgets, no
// messages shown: the window tells the texts these give.
#include <QString>
#include <cstdint>
#include <optional>
#include "platform/currency.h"

class MemTable;

namespace stock::pohyb {

// A serial number read as a whole number; 0 when it is none (letters, empty,
// too large).
int64_t CisloEvid(const QString& evCislo);

// The number after the greater of the two, in decimal, left-padded with "0"
// to four digits (a longer one stays as it is).
QString DalsiEvidCislo(int64_t nejvyssiDokladu, int64_t nejvyssiSkladu);

// The greatest serial number of item `cislo` on stock in any warehouse (S014),
// compared as numbers, not as texts ("1000" above "999"); 0 with none.
int64_t NejvyssiEvidCisloSkladu(const QString& cislo);

// The serial numbers item `cislo` has on stock in warehouse `sklad` into `t`
// (its fields named as S014's), the oldest first; emptied without an item.
void NactiEvidCislaSkladem(MemTable& t, int sklad, const QString& cislo);

// The greatest number among the serial rows of the line `radEvCis`.
int64_t NejvyssiEvidCisloRadku(const MemTable& s096, int radEvCis);

// The number proposed for a new serial row of line `radEvCis` of item `cislo`.
QString NavrhEvidCisla(const MemTable& s096, int radEvCis, const QString& cislo);

// The sum of the quantities of the line's serial rows (rows without a number
// do not count: they are never kept).
Currency SoucetEvidCisel(const MemTable& s096, int radEvCis);

// A serial number may be this long: the stock search and the delivery notes
// take no more.
inline constexpr int kDelkaEvidCisla = 20;

// The typed serial number refused: the text to tell, empty when it may stand.
QString ChybaEvidCisla(const QString& evCislo);

// The typed quantity of a serial row: the number, or nothing with `zprava`
// saying why (not a number, more than four decimals, out of range).
std::optional<Currency> MnozstviEvidCisla(const QString& text, QString& zprava);

// The message when a line's quantity disagrees with its serial numbers.
QString TextNesouhlasiEvidCisla();

} // namespace stock::pohyb
