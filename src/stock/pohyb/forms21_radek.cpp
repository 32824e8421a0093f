// Lines of the stock document: an item taken from the picker into the
// current line, the defaults of a new line and the checks before its post.
#include "stock/pohyb/forms21.h"

// ---- stubs until the line fill is built

void TFormS21::NaplnPol() {}
void TFormS21::NaplnPol1() {}
void TFormS21::NaplnKomisniPol() {}
void TFormS21::S092AfterInsert() {}
void TFormS21::S092BeforePost() {}
bool TFormS21::FiltrRadku(QObject*, QEvent*) { return false; }
