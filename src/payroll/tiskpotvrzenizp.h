#pragma once
// "Potvrzení o zdanitelných příjmech" from the personnel book: the dialog of
// the tax year's months, the variant and the employees, then for each
// employee his payroll ledger rebuilt, his certificate checked in the
// corrections dialog and its form data written, one file each, with the
// official form filled when it is in the forms' folder.
#include "payroll/tiskymezdokna.h"

namespace TiskyMezdOkna {

void PotvrzeniZdanitelnychPrijmu(const KnihaTisku& k, int zpus);

}   // namespace TiskyMezdOkna
