// Saving the stock parameters and this workstation's stock settings.
#include "stock/forms01.h"
#include <stdexcept>

QString TypyCenSDPH;

bool TFormS01::ZapisS001() { throw std::logic_error("TFormS01::ZapisS001: not built yet"); }
bool TFormS01::ZapisS002() { throw std::logic_error("TFormS01::ZapisS002: not built yet"); }
void TFormS01::ZrusZmeny() {}
