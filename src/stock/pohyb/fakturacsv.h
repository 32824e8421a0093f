#pragma once
// The values of a supplier's invoice file in delimited text, as a receipt
// takes them over: prices written with either separator of thousands or
// decimals and a currency sign, quantities with a decimal point, the item
// number of a line no item matched, the document's numbers from the invoice's.
#include <QString>
#include <optional>
#include "platform/currency.h"

namespace stock::pohyb {

// A price: with both "," and "." the first of them separates thousands and
// goes; then "." is the decimal comma, "Kč" and blanks go ("1.234,50",
// "1,234.50", "1234.50 Kč", "1 234,50" are 1234.50). Nothing when what is
// left is no amount (letters, more than 14 digits before the comma).
std::optional<Currency> CenaZFakturyCSV(const QString& text);
// A quantity: "." is the decimal comma and blanks go ("2.5" is 2.5).
std::optional<Currency> MnozZFakturyCSV(const QString& text);
// The supplier's item number of a line, or "###" for a line without one.
QString CisloRadkuFaktury(const QString& cisloDodavatele);

// The receipt's original document number and variable symbol from the
// invoice's number (and its own original number when the file gave one):
// "FV-12/3" gives "FV-12/3" and the digits "123".
struct CislaDokladuFaktury {
    QString puvDoklad, varSym;
};
CislaDokladuFaktury CislaZFaktury(const QString& cisloFaktury, const QString& puvDoklad = QString());

} // namespace stock::pohyb
