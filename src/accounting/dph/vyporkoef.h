#pragma once
// The settlement coefficient of the year's deduction in a reduced amount,
// without widgets and without the database: from the year's supplies with
// and without a right to deduction (less those left out of the coefficient)
// the coefficient to four decimals, rounded up to hundredths, adjusted by
// the law's limits, and the new deduction against the one claimed.
#include <QString>
#include <optional>
#include "platform/currency.h"

namespace dph {

struct SouctyKoeficientu {
    Currency narokOdp;    // (a) supplies with a right to deduction
    Currency nezapNar;    // (b) of those, left out of the coefficient
    Currency bezNaroku;   // (c) exempt supplies without a right to deduction
    Currency nezapBez;    // (d) of those, left out of the coefficient
    Currency soucet46;    // the year's reduced deduction before the settlement
    Currency soucet52;    // the deduction claimed by the coefficient during the year
};

struct VyporadaciKoeficient {
    Currency narOdpUp, bezNarUp, celkemUp;   // a − b, c − d, their sum
    Currency koefVyp;                         // a fraction to four decimals
    Currency koefZaokr;                       // rounded up to hundredths
    Currency koefUprav;                       // adjusted: 0, 1 from 0.95, else as rounded
    Currency vyporKoef;                       // in per cent
    Currency novyOdp;                         // whole crowns
    Currency rozdilVyp;                       // the change of the deduction
};

// Nothing when the year has no supplies to divide by.
std::optional<VyporadaciKoeficient> VypocetKoeficientu(const SouctyKoeficientu& s);
QString TextBezPlneni();

} // namespace dph
