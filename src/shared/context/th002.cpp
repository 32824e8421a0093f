/*
 * Defines the shared login and option records and version constants.
 */
#include "shared/context/th002.h"

// External linkage comes from the header's extern declarations.
const char* const VerzeProgramu = "2.1.60.9";
const int VerzeDatDB = 618;
const int VerzeSysDB = 656;

TH002Rec TH002;
InstallOptions Volby;
