// The stock-movement window: its hot keys, the buttons of the left panel and
// of the postal address, and the customer's credit check.
#include "stock/pohyb/forms21.h"

void TFormS21::PostavTlacitkaOkna() {}
bool TFormS21::FiltrKlavesOkna(QObject*, QEvent*) { return false; }
void TFormS21::KontrolaUveru(int, int& druhy) { druhy = 0; }
