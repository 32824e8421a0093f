#include "payroll/tm001.h"
#include "shared/context/th002.h"

TM001Rec TM001;
TM002Rec TM002;

PARAM_RECORD(TM001Rec, TM001_SLOUPCE)

PARAM_RECORD(TM002Rec, TM002_SLOUPCE)
