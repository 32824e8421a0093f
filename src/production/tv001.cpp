#include "production/tv001.h"

TV001Rec TV001;

PARAM_RECORD(TV001Rec, TV001_SLOUPCE)

void NaplnV001(ParamRow& r)
{
    TV001Rec::defaultRow(r);
}

void NaplnTV001(const ParamRow& row, TV001Rec& r) { copyRow(row, TV001Rec::pole(), r); }
