// The stock-movement window: helpers that act on every line or on one item's
// lines.
#include "stock/pohyb/forms21.h"

void TFormS21::VypocetCenyCelk() {}
bool TFormS21::VymazTextPopisu(const QString&) { return false; }
void TFormS21::NastavSkladPol() {}
void TFormS21::AktualizujPol(const QString&) {}
void TFormS21::NactiUdajePol() {}
void TFormS21::UkazStavPolozky() {}
Currency TFormS21::VratMnozPolDokladu(const QString&) { return {}; }
