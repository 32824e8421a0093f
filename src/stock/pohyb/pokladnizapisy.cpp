#include "stock/pohyb/pokladnizapisy.h"
#include <stdexcept>

namespace stock::pohyb {

void ZapisTrzbuDoDeniku(KontextZapisu&) { throw std::logic_error("ZapisTrzbuDoDeniku: not written yet"); }
void ZapisUhraduZalohy(KontextZapisu&) { throw std::logic_error("ZapisUhraduZalohy: not written yet"); }
void ZapisUhraduFaktury(KontextZapisu&, bool) { throw std::logic_error("ZapisUhraduFaktury: not written yet"); }
void VyprazdniPametDokladu(PametOkna&, StavPohybu&) {}

} // namespace stock::pohyb
