#pragma once
// The storno of a received invoice without widgets. An invoice is never
// deleted: its head keeps number, supplier and lines, its name gets the
// prefix "*STORNO* ", its dates, amounts and VAT date are emptied and it
// counts as posted. Runs in the runner's transactions and mirrors into the
// next year's database.
#include <QString>
#include <QStringList>
#include <cstdint>

class MemTable;
struct TTransakceKnihy;

namespace fp {

// Whether the loaded head is cancelled already, what is said before the
// question and the cancelled name are those of any invoice (stornofv.h).

struct ZadaniStorna {
    int64_t faktura = 0;
    QString nazev;   // the name as stored
    int cu = 0;
};
// The head cancelled, its history row and the change-log row of the storno.
void StornujFakturu(TTransakceKnihy& t, const ZadaniStorna& z);

} // namespace fp
