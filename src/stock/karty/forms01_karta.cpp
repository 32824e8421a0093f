#include "stock/forms01.h"

// Placeholder until the stock card dialog is built.
int TFormS01::UkazSklKar(int, const QString&, const QString&, Currency, const QString&, int) { return 2; }
