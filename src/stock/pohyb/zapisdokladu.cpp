#include "stock/pohyb/zapisdokladu.h"
#include <stdexcept>

namespace stock::pohyb {

void ZapisSkladDokladu(KontextZapisu&, bool, int)
{
    throw std::logic_error("ZapisSkladDokladu: not written yet");
}

void DoplnDPHPolozky(PametOkna&, StavPohybu&) {}

void ZapisPolZaok(PametOkna&, StavPohybu&, TDotazyUkonu&, Currency) {}

} // namespace stock::pohyb
