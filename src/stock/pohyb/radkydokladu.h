#pragma once
// Work on the lines of a stock document being edited that needs no window:
// the line total, removing a text from a description, and the reload of
// the item and card data into the lines.
#include <QString>
#include <optional>
#include "platform/currency.h"

class MemTable;

namespace stock::pohyb {

// The line total of a line: its quantity times the sale price for sales,
// issues at sale prices and inventories, else times the purchase price; a
// unit "%" takes the hundredth, rounded to hundredths. A production receipt at
// the item's price (purchase price type "9") takes the item's price as its
// purchase price. No total when the product lies beyond what an amount can
// hold, so that a huge quantity cannot wrap into a small total.
struct VstupCenyCelk {
    QString typ;        // movement class of the document
    QString typCeny;    // its price type
    QString typCenyP;   // its purchase price type
    QString mj;         // the line's unit
    Currency mnoz, cena, pcena, s010Cena;
};
struct CenaCelkRadku {
    std::optional<Currency> cena;   // the purchase price to set, when the rule sets one
    std::optional<Currency> cenaCelk;
};
CenaCelkRadku CenaCelkovaRadku(const VstupCenyCelk& v);

// The description without any occurrence of `text`; none when the text is
// empty or not in it.
std::optional<QString> PopisBezTextu(const QString& popis, const QString& text);

// Every line of `radky` gets the data of its card in its warehouse and of
// its item (the card's non-null values; without a card the item's alone;
// nothing without either). Each line is posted; a line whose post is
// refused or whose data do not fit is left as it was. The first line is
// current at the end. Reads the firm database in a read transaction of its own.
void NactiUdajePolozek(MemTable& radky);

} // namespace stock::pohyb
