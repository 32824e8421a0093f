#include "payroll/tm001.h"
#include "shared/context/th002.h"

namespace {

// The records themselves; readers reach them through TM001 and TM002.
TM001Rec g_m001;
TM002Rec g_m002;
void (*g_nacti)() = nullptr;

} // namespace

void NastavNacitaniMezd(void (*nacti)()) { g_nacti = nacti; }

TM001Rec& ParametryMezdM001()
{
    if (g_nacti) g_nacti();
    return g_m001;
}

TM002Rec& ParametryMezdM002()
{
    if (g_nacti) g_nacti();
    return g_m002;
}

PARAM_RECORD(TM001Rec, TM001_SLOUPCE)

PARAM_RECORD(TM002Rec, TM002_SLOUPCE)
