// The rules of the head's dates and of its movement type.
#include "stock/pohyb/forms21.h"

bool TFormS21::PravidloDP(const QString&, bool zmena)
{
    if (!zmena) return true;
    sluzba->NactiDruhPohybu();
    NastavSloupcePol();
    return true;
}

bool TFormS21::PravidloDatum(const QString&, bool) { return true; }
bool TFormS21::PravidloDatSplat(const QString&, bool) { return true; }
bool TFormS21::PravidloDatDPH(const QString&, bool) { return true; }
