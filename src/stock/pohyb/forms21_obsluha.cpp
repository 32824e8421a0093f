// The stock-movement window: the small handlers of the head and its check
// boxes, and the service job of a written sale.
#include "stock/pohyb/forms21.h"

void TFormS21::PostavObsluhuHlavy() {}
void TFormS21::btnKontrolaVIESClick() {}
