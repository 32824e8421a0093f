#pragma once
// What the module's tables need of the value picker, registered with it at start-up.
void RegistrujPravidlaMajetku();
