#pragma once
// The stock document printouts: receipt, issue and transfer documents of
// S021 (one number, a range or a comma list) on the stock-document template
// family, mailed as a PDF in modes 41 and 42; and the print of the document
// under the cursor of a caller's list, which sends the chosen report of the
// documents' print list to the printout of its family.
#include <QString>
#include <functional>
#include "shared/printing/tisk.h"

class MemTable;
class QObject;

namespace stock {

class RamecTisku;

// `cis1` the first number or a comma list, `cis2` the last of a range (equal
// to `cis1` for one document). The numbers are read and bound; a list that
// holds anything but numbers is refused with a message naming it.
// `sestava` names a template of its own (the notes of the complaints book);
// empty, the template of the firm's stock-document variant.
void TiskDokl(RamecTisku& r, const QString& cis1, const QString& cis2, int zpus, int pocet, bool archiv,
              const QString& sestava = {});

// The print list of S021 in the print dialog for the current row of
// `doklady` (a table with DOKLAD); `pole` and `pocet` receive the list.
void TiskDokl2(RamecTisku& r, TPoleTisku& pole, int& pocet, const MemTable* doklady, QObject* zdrojDat, bool archiv);

// The tax-document printout the dispatcher hands "TSKLFAK", "TSKLPRO" and
// "TSKLPAR" reports to (number, mode, copies, point of sale, archive,
// language). Set at start-up by the tax-document printout; unset, the
// dispatcher says that it is not available yet.
using TiskFaktDokladu = std::function<void(RamecTisku&, const QString&, int, int, bool, bool, const QString&)>;
void NastavTiskFaktDokl2(TiskFaktDokladu tisk);

} // namespace stock
