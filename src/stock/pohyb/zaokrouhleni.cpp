#include "stock/pohyb/zaokrouhleni.h"

namespace stock::pohyb {

void DoplnDPHPolozky(PametOkna&, StavPohybu&) {}

void ZapisPolZaok(PametOkna&, StavPohybu&, TDotazyUkonu&, Currency) {}

} // namespace stock::pohyb
