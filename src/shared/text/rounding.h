#pragma once
// Rounding of money amounts and prices. Every rounding of money in the program
// goes through these routines; amounts are Currency (exact ten-thousandths).
#include <cstdint>
#include "platform/currency.h"

// The amount rounded to a multiple of 10^n, halves away from zero: n = -2 gives
// hundredths, 0 whole units, 2 hundreds. n below -4 is taken as -4 (the amount's
// own resolution); n above 14 gives 0, as no amount reaches 10^15.
Currency Zaokrouhli(int8_t n, Currency castka);

// x rounded to a multiple of 10^n with halves to even (2.5 -> 2, 3.5 -> 4).
double ZaokrouhliCislo(int8_t n, double x);

// A unit price rounded by its size against the stock parameters' thresholds
// ZaokPC0 > ZaokPC1 > ZaokPC2: whole units above T0, tenths above T1,
// hundredths above T2, thousandths otherwise.
Currency ZaokrouhliCenu(Currency castka);
Currency ZaokrouhliCenu(Currency castka, Currency t0, Currency t1, Currency t2);

// The amount rounded to whole units or halves (tenths digit 0-2 down, 3-7 to the
// half, 8-9 up; away from zero for negative amounts).
Currency ZaokrouhliNaPul(Currency castka);
