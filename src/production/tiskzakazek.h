#pragma once
// The prints of a job order without widgets: the settlement print of a
// settled job (its customer, the document it was settled by, the items and
// the totals) read into rows and handed to the report runner.
#include <QChar>
#include <QDate>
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

// The uninvoiced delivery notes of the job's customer (TZAKNDL1) or only
// those with a line of the job (TZAKNDL2, `jenZakazky`). False with `zprava`
// when the job is missing or there is no such note.
bool TiskNevyfaktDL(int64_t zakazka, bool jenZakazky, int zpus, QString& zprava);
// The rows of that print: the notes (BF "1", not cancelled) of the customer
// named as the job's customer whatever the case of its letters.
bool NactiNevyfaktDL(db::Transaction& tr, int64_t zakazka, bool jenZakazky, MemTable& radky);

// The choice of the overview of service jobs.
struct VyberServisu {
    QDate datum1, datum2;            // the jobs received in the period
    int64_t zakazka1 = 0, zakazka2 = 0;   // 0: not given; only the first: that job
    QString nazevDO;                 // customers whose name begins so (any case)
    bool podleOdberatelu = false;    // ordered by customer first
};
// The rows of the overview (TZAKSER1): each job with every line.
bool NactiPrehledServisu(db::Transaction& tr, const VyberServisu& v, MemTable& radky);
// Prints it; false with `zprava` when nothing was found.
bool TiskPrehledServisu(const VyberServisu& v, int zpus, QString& zprava);

// The material of job `zakazka` through the bills of materials of its items
// (TZAKROZ1); false with `zprava` when the
// breakdown is empty or the bills contain themselves.
bool TiskRozpisuMaterialu(int64_t zakazka, int zpus, QString& zprava);

} // namespace tiskzak
