#pragma once
// What the module's tables need of the book base, the code-list window, the
// value picker and the shared routines, registered with them at start-up.
void RegistrujPravidlaUcetnictvi();
