#pragma once
#include "platform/currency.h"

// The advance deductions and the bases of the further VAT rates of an
// invoice, read by the VAT recapitulation of its print.
struct OdpoctyFaktury {
    Currency odecet_KcND, odecet_KcBD0;
    Currency odecet_KcBD[9], odecet_KcDPH[9];   // indexes 1 to 8
    Currency uhrada_sekem;
    Currency kcBD[9], kcDPH[9];                 // indexes 4 to 8
};
