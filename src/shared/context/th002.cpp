#include "shared/context/th002.h"

const char* const VerzeProgramu = "2.1.60.9";
const int VerzeDatDB = 617;
const int VerzeSysDB = 655;

TH002Rec TH002;
InstallOptions Volby;
