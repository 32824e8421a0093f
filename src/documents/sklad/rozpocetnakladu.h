#pragma once
// The acquisition costs of a receipt (freight, customs: cost rows and lines
// of cost items) spread over its goods lines in proportion to their values.
// Every run starts from the lines as they are and gives each goods line its
// whole share again, so running it twice changes nothing.
#include <vector>
#include <QString>
#include "platform/currency.h"

namespace doklad {

struct RadekRozpoctu {
    Currency mnoz;
    Currency cena;       // unit purchase price
    bool procenta = false;   // the unit "%": the line is worth a hundredth
    QString druh;        // item kind: below "3" goods, "8" a cost item
    QString typ1;        // "3" a service
};

struct RozpocetNakladu {
    std::vector<Currency> kc;      // every line's value
    std::vector<bool> zbozi;       // the line takes a share (a goods line)
    std::vector<Currency> podil;   // the share of a goods line, 0 elsewhere
    Currency naklady;              // what was spread
    // The goods are worth nothing: the costs went whole to the first goods
    // line that is no service, and the user is told so.
    bool bezHodnoty = false;
};

// The line's value: price × quantity (a hundredth of it in "%"), in hellers.
Currency HodnotaRadkuNakladu(const RadekRozpoctu& r);

// `nakladyRadku` is the sum of the cost rows of the document.
RozpocetNakladu RozpocitejNaklady(const std::vector<RadekRozpoctu>& radky, Currency nakladyRadku);

} // namespace doklad
