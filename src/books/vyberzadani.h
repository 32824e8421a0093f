#pragma once
// Installs the value picker as the code-list check of the print-input
// dialogs (shared/formhd0.h); the program block calls it at start-up.
void RegistrujVyberProZadani();
