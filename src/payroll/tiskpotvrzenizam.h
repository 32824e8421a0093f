#pragma once
// "Potvrzení o zaměstnání" from the personnel book: the dialog of the
// variant, the period and the employee, then the confirmation of the
// employment, the course of sickness or the other data printed.
#include "payroll/tiskymezdokna.h"

namespace TiskyMezdOkna {

void PotvrzeniZamestnani(const KnihaTisku& k, int zpus);

}   // namespace TiskyMezdOkna
