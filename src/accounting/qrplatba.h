#pragma once
// The QR payment code moved to the trade document layer, which the stock
// printouts share; this name stays for the code that still includes it here.
#include "documents/obchod/qrplatba.h"
