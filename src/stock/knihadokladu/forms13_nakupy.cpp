#include "stock/knihadokladu/forms13.h"

void TFormS13::postavNakupy() {}
