// The stock-movement window: the document's VAT rates and regime caption,
// the unit price in the status line and the field formats.
#include "stock/pohyb/forms21.h"

void TFormS21::PostavDPH() {}
void TFormS21::NastavSazbyDPH() {}
void TFormS21::NastavPopisRezimuDPH() {}
void TFormS21::VymazInfoPol() {}
