// The rules of the partner, its addresses, and the head's layout by the
// movement type.
#include "stock/pohyb/forms21.h"

bool TFormS21::PravidloPartner(const QString&, bool) { return true; }
bool TFormS21::PravidloAdresaPartnera(const QString&, bool) { return true; }
bool TFormS21::PravidloDodaciAdresa(const QString&, bool) { return true; }
bool TFormS21::PravidloPostovniAdresa(const QString&, bool) { return true; }
bool TFormS21::PravidloIcoDic(const QString&, bool) { return true; }
void TFormS21::NastavRozvrzeniHlavy() {}
