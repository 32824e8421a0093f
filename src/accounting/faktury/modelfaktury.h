#pragma once
// The issued invoice's edit buffers (U223 head, U224 lines) and its document
// model, each into the other: the conversions every document window shares,
// under the names the invoice's code uses.
#include "documents/bufferdokladu.h"

namespace fv {

using doklad::CtiSoucty;
using doklad::ZapisSoucty;
using doklad::HlavaZBufferu;
using doklad::HlavaDoBufferu;
using doklad::RadekZBufferu;
using doklad::RadkyZBufferu;
using doklad::RadekDoBufferu;
using doklad::RadkyDoBufferu;
using doklad::ModelZBufferu;
using doklad::BufferyZModelu;

} // namespace fv
