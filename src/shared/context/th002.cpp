#include "shared/context/th002.h"

TH002Rec TH002;
InstallOptions Volby;
