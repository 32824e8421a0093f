// The stock-movement window: the lines grid's menu and its key and column
// handlers.
#include "stock/pohyb/forms21.h"

void TFormS21::PostavMenuRadku() {}
bool TFormS21::FiltrMenuRadku(QObject*, QEvent*) { return false; }
void TFormS21::UkazSloupecPoznamky(const QString&) {}
void TFormS21::ZobrazPoznamku(int) {}
