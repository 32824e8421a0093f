#include "accounting/faktury/formu13.h"

void TFormU13::TiskKnihyPohledavek(int, const QString&, bool& konecTisk)
{
    // The receivables prints print the book's list until their range dialog is built.
    konecTisk = false;
}
