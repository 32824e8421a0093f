#include "production/tv001.h"

namespace {

// The record itself; readers reach it through TV001.
TV001Rec g_v001;
void (*g_nacti)() = nullptr;

} // namespace

void NastavNacitaniVyroby(void (*nacti)()) { g_nacti = nacti; }

TV001Rec& ParametryVyrobyV001()
{
    if (g_nacti) g_nacti();
    return g_v001;
}

PARAM_RECORD(TV001Rec, TV001_SLOUPCE)

void NaplnV001(ParamRow& r)
{
    TV001Rec::defaultRow(r);
}

void NaplnTV001(const ParamRow& row, TV001Rec& r) { copyRow(row, TV001Rec::pole(), r); }
