// The stock-movement window: the picker's filter and count, and the line
// helpers the line entry, fills and imports call.
#include "stock/pohyb/forms21.h"

void TFormS21::PostavPomocne() {}
void TFormS21::NaplnPol2(const QString&, const QString&, int) {}
void TFormS21::EditClear() {}
void TFormS21::UkazPocetPol() {}
void TFormS21::ProdejHadic() {}
void TFormS21::VynulujSlevy() {}
void TFormS21::VymazVazbyObj() {}
void TFormS21::UkazSouctyNakladu() {}
