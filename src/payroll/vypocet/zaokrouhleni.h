#pragma once
// The payroll's own rounding rules, each named once. Products and quotients
// are taken exactly by Currency's scaled arithmetic and rounded once.
//
// The law asks premiums, the tax base and the tax advance to be rounded up to
// whole crowns: any fraction, however small, makes the next crown
// (NahoruNaKoruny). The wage items the clerk types or the rules derive are
// rounded up "to the hundredth": a fraction below one hundredth is dropped,
// anything from a hundredth makes the next crown (NahoruOdSetiny).
#include <cstdint>
#include "platform/currency.h"

namespace mzdy {

// Exact ceiling to whole crowns.
Currency NahoruNaKoruny(Currency c);
// Exact ceiling to whole crowns of c × procento / 100.
Currency NahoruProcento(Currency c, Currency procento);
// Exact ceiling to whole crowns of c × n / d (d > 0).
Currency NahoruPodil(Currency c, int64_t n, int64_t d);
// Whole crowns after adding 0.49, halves away from zero: up from one hundredth.
Currency NahoruOdSetiny(Currency c);
// Halves away from zero to `desetinna` decimals (0 to 4).
Currency Zaokrouhli(Currency c, int desetinna);
// c × procento / 100 to four decimals, halves away from zero.
Currency Procento(Currency c, Currency procento);
// c × n / d to four decimals, halves away from zero (d > 0).
Currency Podil(Currency c, int64_t n, int64_t d);
// The whole crowns of c, the fraction dropped (toward zero).
Currency CelaCast(Currency c);

} // namespace mzdy
