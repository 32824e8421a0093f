#pragma once
// The prints of a job order without widgets: the settlement print of a
// settled job (its customer, the document it was settled by, the items and
// the totals) read into rows and handed to the report runner.
#include <QChar>
#include <QString>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace tiskzak {

// The report of a job's settlement: TZAKVY02 for a car-service job (type 2), TZAKVY01 for any other.
QString SestavaVyuctovani(int typZak);

// The rows of the settlement print of job `zakazka`: the job with the
// document it was settled by (`typ` 'F' the issued invoice, anything else the
// sale of the stock cash desk), its vehicle, and one row per item of kinds 1,
// 2 and 3 with the rate of its VAT kind; one row without an item when it has
// none. False when there is no such job.
bool NactiVyuctovani(db::Transaction& tr, int64_t zakazka, QChar typ, MemTable& radky);

// Prints the settlement of job `zakazka` in output mode `zpus` (21 preview,
// 22 printer, 23 e-mail to the job's address). False with `zprava` when the
// job is not found.
bool TiskVyuctZak(int64_t zakazka, QChar typ, int zpus, QString& zprava);

} // namespace tiskzak
