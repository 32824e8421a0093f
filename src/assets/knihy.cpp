#include "assets/knihy.h"
#include "assets/formi01_parametry.h"
#include "assets/pravidla.h"

void RegistrujKnihyMajetku()
{
    RegistrujPravidlaMajetku();
    // "Majetek → Nastavení parametrů" and "Číselníky → Majetek".
    RegistrujOknaParametruMajetku();
}
