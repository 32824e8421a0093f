#pragma once
// Templates of the orders issued, without widgets: an order kept under a
// number above the orders' (from 9990000001 on) with a name, from which a new
// entry takes its supplier, texts and lines.
#include <QString>
#include <cstdint>
#include "stock/objednavkyv/zaznamobjednavkyv.h"

class TDotazyUkonu;

namespace stock::objednavkyv {

// The entry's head and lines written as template `nazev` in one piece of
// work; the number given, 0 after the user was told why nothing was. The
// entry keeps its own number.
int64_t ZapisSablonuV(PametObjednavkyV& p, const QString& nazev, TDotazyUkonu& dotazy);

// The select the template picker offers.
QString DotazSablonV();

// Template `sablona` into the entry: the head's columns it has (the entry's
// book, number and date stay, nothing settled), its lines appended as new
// lines. False when there is no such template.
bool NactiSablonuV(int64_t sablona, PametObjednavkyV& p);

} // namespace stock::objednavkyv
