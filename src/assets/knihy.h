#pragma once
// The asset module's windows and table rules, registered with the book base:
// the parameter window, the code lists and the fixed-asset register.
void RegistrujKnihyMajetku();
