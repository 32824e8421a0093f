#pragma once
#include "platform/currency.h"

class MemTable;

// The advance deductions and the bases of the further VAT rates of an
// invoice, read by the VAT recapitulation of its print.
struct OdpoctyFaktury {
    Currency odecet_KcND, odecet_KcBD0;
    Currency odecet_KcBD[9], odecet_KcDPH[9];   // indexes 1 to 8
    Currency uhrada_sekem;
    Currency kcBD[9], kcDPH[9];                 // indexes 4 to 8
};

// From the invoice's lines (fields DRUH, TYPDPH, KCBD, MNOZ, PCENA, PCENAD):
// the advance lines (DRUH "A") by their VAT type, and the bases of the types
// 213, 219, 216 and 211 with their VAT. The table's cursor ends on its first row.
OdpoctyFaktury VypocetOdpoctu1(MemTable& radky);
