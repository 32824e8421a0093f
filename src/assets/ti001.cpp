#include "assets/ti001.h"

namespace {

// The records themselves; readers reach them through TI001 and TD001.
TI001Rec g_i001;
TD001Rec g_d001;
void (*g_nacti)() = nullptr;

} // namespace

void NastavNacitaniMajetku(void (*nacti)()) { g_nacti = nacti; }

TI001Rec& ParametryMajetkuI001()
{
    if (g_nacti) g_nacti();
    return g_i001;
}

TD001Rec& ParametryMajetkuD001()
{
    if (g_nacti) g_nacti();
    return g_d001;
}

PARAM_RECORD(TI001Rec, TI001_SLOUPCE)

PARAM_RECORD(TD001Rec, TD001_SLOUPCE)
