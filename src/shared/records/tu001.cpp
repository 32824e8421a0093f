/*
 * Defines the accounting parameter records and the steps around them: defaultRow fills a new row,
 * copyRow loads a stored row into its record, and the U001 load then derives the period.
 */
#include "shared/records/tu001.h"
#include "shared/context/th002.h"

TU001Rec TU001;
TU002Rec TU002;

// Expands the new-row values, several of which read TH002; that is why th002.h is included above.
PARAM_RECORD(TU001Rec, TU001_SLOUPCE)

PARAM_RECORD(TU002Rec, TU002_SLOUPCE)

void NaplnU001(ParamRow& r)
{
    TU001Rec::defaultRow(r);
}

void NaplnU002(ParamRow& r)
{
    TU002Rec::defaultRow(r);
}

void NaplnTU001(const ParamRow& row, TU001Rec& r)
{
    copyRow(row, TU001Rec::pole(), r);
    // Must follow copyRow, which supplies both parts: Rok 2024 and Mes 3 give 202403.
    r.Obdobi = int32_t(r.Rok) * 100 + r.Mes;
}

void NaplnTU002(const ParamRow& row, TU002Rec& r) { copyRow(row, TU002Rec::pole(), r); }
