#pragma once
// The INSERT of a stock-document table over its own columns lives with the
// document core; the stock module names it here as it always has.
#include "documents/sklad/vkladradku.h"

namespace stock::doklady {
using VkladRadku = doklad::VkladRadku;
} // namespace stock::doklady
