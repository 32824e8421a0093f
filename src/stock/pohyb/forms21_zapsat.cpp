#include "stock/pohyb/forms21.h"

void TFormS21::btnZapsatClick() {}
