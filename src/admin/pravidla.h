#pragma once
// What the office module's tables need of the shared routines, registered
// with them at start-up.
void RegistrujPravidlaKancelare();
