#include "stock/forms01.h"

// Placeholder until the item state window is built.
void TFormS01::StavPolozky(const QString&, Currency) {}
