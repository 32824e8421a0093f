#pragma once
// The repricing of the stock document being typed: the dialog's choice
// applied to the lines table S092 (every line, also those a filter hides),
// the new prices stored as the document's prices are stored, the current
// line kept. No widgets.
#include <algorithm>
#include <QString>
#include "documents/sklad/preceneniskladu.h"

class MemTable;

namespace stock::pohyb {

struct NastaveniPreceneni {
    int vysledek = 0;
    Currency v;                // the number typed for the choice
    QString typ;               // the movement class
    bool cenySDPH = false;     // the document's prices include VAT
    bool jenOznacene = false;  // only the marked lines
    bool prevracene = false;   // "1/x"
    QString menaPuvodni;       // the document's currency before the dialog
    Currency kurzHlavy = Currency::fromInt(1);   // the head's rate
    int pocDmPCena = 2, pocDmCena = 2;           // decimals of sale and purchase prices
    bool ukazCenaJedn = false; // the unit price follows a coefficient above 1
    Currency dph1, dph2, dph3;
    QString typDPHDokladu;
    bool doRezimu = false;     // the rate came with a VAT regime choice: the lines take the regime too
};

struct VysledekPreceneniDokladu {
    Currency zbozi;            // goods of the total discount
    Currency nakup;            // the purchase value after the change
    int zmeneno = 0;           // lines whose values changed
};

// Receipts, productions and opening stock are priced by purchase prices.
bool NakupniTrida(const QString& typ);

VysledekPreceneniDokladu PrecenDoklad(MemTable& S092, const NastaveniPreceneni& n);

// The line pass of the totals after a change of the rate (mode 4): the
// current line's customer and sale prices from the rate `kurz1` they were
// computed at to the head's rate `kurz`.
void PrecenRadekKurzem(MemTable& S092, Currency kurz1, Currency kurz);

// The line pass of the totals after a change of partner (mode 1): the
// current line's customer price `dCena` as the partner's price list gives
// it (-1 for a level price of 0), with the discount `proc` it left; the
// line's sale price and discount follow it, then the head's currency.
struct CenaPartnera {
    Currency dCena;
    Currency proc;
};
struct TerminyPartnera {
    Currency fUhrSleva, fUhrMinKc;   // the payment form's discount and its minimum
    Currency kurz = Currency::fromInt(1);
    bool jinaMena = false;           // the head's currency is not that of the price list
    bool cenySDPH = false;
};
void PrecenRadekPartnerovi(MemTable& S092, const CenaPartnera& c, const TerminyPartnera& t);

} // namespace stock::pohyb
