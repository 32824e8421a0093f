#include "stock/pohyb/zapisdokladu.h"
#include <stdexcept>

namespace stock::pohyb {

void ZapisSkladDokladu(KontextZapisu&, bool, int)
{
    throw std::logic_error("ZapisSkladDokladu: not written yet");
}

} // namespace stock::pohyb
