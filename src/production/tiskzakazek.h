#pragma once
// The prints of a job order without widgets: the settlement print of a
// settled job (its customer, the document it was settled by, the items and
// the totals) read into rows and handed to the report runner.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>
#include "production/sluzbazakazek.h"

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

// The job sheet's template: "TZAKLI" and the form number in two digits, the
// number `zakTisk` (Zak_Tisk) when above 0, else the job's type when it is
// 1 to 4, else 1.
QString SestavaZakazkovehoListu(int zakTisk, int typZak);
// The rows of job `zakazka`'s sheet: the job with its lines (kinds 1 and 2
// for the production form 4, kind 9 for the others; the stored tyres of a
// tyre-storage job); one row without a line when it has none. False when
// there is no such job.
bool NactiZakazkovyList(db::Transaction& tr, int64_t zakazka, int forma, MemTable& radky);
// Prints job `zakazka`'s sheet in `zpus` (printing goes to the receipt
// printer for a form above 10). False with `zprava` when there is no job.
bool TiskZakList(int64_t zakazka, int zpus, QString& zprava);
// Prints the overview of the jobs `zakazky` (all when empty) in the order
// `podle` ("ZAKAZKA", "NAZEV" … of V021). False with "Seznam zakázek je
// prázdný !" when none is found.
bool TiskPrehledZak(const QStringList& zakazky, const QString& podle, int zpus, QString& zprava);
// Prints the labels of the tyres stored by job `zakazka`, one a stored tyre.
void StitkySkladPneu(int64_t zakazka, int zpus);

// Prints the service lines of the page "Služby" (TZAKFAK1) in the order of
// job, date and item, the selection's bounds as its parameters. False when
// there are none.
bool TiskSluzeb(std::vector<zakazky::RadekSluzby> radky, const QStringList& meze, int zpus);

} // namespace tiskzak
