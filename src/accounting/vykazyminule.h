#pragma once
// The prior-year columns of the statement rows UC10: zeroing last year, moving
// it to the year before, deriving the thousands, and filling last year from the
// statements computed over the previous year's database. Each is one piece of
// work: a row that cannot be written stops it and nothing of it stays.
#include <QString>
#include "accounting/vykazy.h"
#include "books/provadecukonu.h"

namespace vykazy {

inline const char* const ZpravaBezPrava = "Nemáte oprávnění pro opravy !";

// The rows an operation touches: one statement type, only the abridged rows
// when the abridged form is shown.
struct RadkyMinulych {
    int typ = 0;
    bool jenZkracene = false;
};

// Each needs the user's correction right on UC10 (`pravo`); without it the work
// is refused with ZpravaBezPrava and nothing is written.
TVysledekUkonu VynulujMinulyRok(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r);
TVysledekUkonu PresunDoPredminulehoRoku(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r);
// MT1 and MT2 from MR1 and MR2 in whole thousands, halves away from zero.
TVysledekUkonu NaplnTisice(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r);
// Last year from the statements computed over last year's database: MR1/MT1
// the net column where the row derives it, else column 1; MR2/MT2 what MR1/MT1
// held. Rows the open year lacks are skipped.
TVysledekUkonu NaplnPodleArchivu(TProvadecUkonu& p, bool pravo, const Vysledek& minulyRok);

}  // namespace vykazy
