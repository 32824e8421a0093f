#pragma once
// The registration of sales with EET moved to the trade document layer, which
// the stock cash desk shares; this name stays for the code that still
// includes it here.
#include "documents/obchod/eet.h"
