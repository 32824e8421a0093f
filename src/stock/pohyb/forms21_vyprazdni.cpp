#include "stock/pohyb/forms21.h"

void TFormS21::VyprazdniDoklad() {}
void TFormS21::VymazAdresuFirmy(bool) {}
void TFormS21::VymazPostAdresu() {}
void TFormS21::VymazDodAdresu() {}
