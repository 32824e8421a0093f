#pragma once
// The payroll closing without widgets: the monthly closing (the employee
// archive MA20/MA21 of the closed month, the payroll period moved on in M001
// and in every workstation's M002) and the year-end transfer of the payroll
// tables into the next year's firm database. Each runs as one piece of work
// through TProvadecUkonu: a failure leaves both databases as they were, and
// the caller reloads the payroll parameters held in memory afterwards in
// every outcome (they are never moved before the write commits).
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

struct TM001Rec;

namespace uzaverkamezd {

// The payroll period that follows a closing of `obdobi` (year * 100 + month)
// in a business year whose last period is `posledniObdobi`.
struct NoveObdobi {
    int rok = 0;
    int mes = 0;
    int uzav12 = 0;   // 1: the business year's last month is closed, the period stays
    int prumB = 1;    // 0 at the start of a quarter (months 1, 4, 7, 10)
    int obdobi() const { return rok * 100 + mes; }
};
NoveObdobi PosunObdobi(int obdobi, int posledniObdobi);
// year * 100 + month of a date.
int ObdobiData(const QDate& d);


// Every row of M020 and M021 copied into MA20/MA21 under `obdobi`, an earlier
// copy of that period replaced.
void ArchivacePracovniku(db::Transaction& t, int obdobi, QStringList& log);

struct ParametryMesicni {
    int obdobi = 0;            // the payroll period being closed, as the caller read it
    int posledniObdobi = 0;    // the business year's last period
    bool podvojne = false;     // the firm keeps double-entry books
    QString uctoinstal;        // "0" no posting, "1" posting, "2" computed, not written
    QDate datumZauctovani;     // the posting date of the journal rows
    int cu = 0;                // the signed-in user
    int pracoviste = 0;        // the workstation (its posting work rows)
    int zpusVn = 0;            // the workstation's analytic keys of wage-entry lines
    const TM001Rec* parametry = nullptr;   // the payroll parameters the posting reads
};

// The monthly closing inside the caller's transaction. M001 is locked first
// and must still hold `p.obdobi` with the year open: a closing another
// workstation finished or holds meanwhile is refused, so a month is closed
// once. Throws TOdmitnutiUkonu / TChybaKnihy / db::DbError.
NoveObdobi MesicniUzaverka(db::Transaction& t, const ParametryMesicni& p, QStringList& log);

// The same as one piece of work (change-log row H052 "MZ" + period on failure).
TVysledekUkonu ProvedMesicniUzaverku(db::Transaction& rok, const ParametryMesicni& p, QStringList& log,
                                     NoveObdobi* nove = nullptr);

// ---------------------------------------------------------------- year-end transfer

struct ParametryPrevodu {
    int rok = 0;           // the closed payroll year
    QDate datum0101;       // first and last day of the closed business year
    QDate datum3112;
};

// The tables the transfer carries, in its order.
QStringList TabulkyPrevodu();

// What the next year holds that the transfer would replace: one line per
// table with rows ("M020: 2"). Empty when the next year's payroll is empty.
QStringList CoBudePrepsano(db::Transaction& dalsi, const ParametryPrevodu& p);
// Wage records the next year already holds for its own periods (after the
// closed year): work that a transfer would orphan, so it is refused.
int MzdyDalsihoRoku(db::Transaction& dalsi, const ParametryPrevodu& p);

// Copies the payroll into the next year: `stary` is only read, `novy` gets
// its tables replaced (the closed year's periods only where the table has
// them) and its parameters set to the first month after the closed year.
// `poTabulce` runs after each table copied (the progress). Throws on any
// failure; the caller commits both transactions together or neither.
void RocniPrevod(db::Transaction& stary, db::Transaction& novy, const ParametryPrevodu& p, QStringList& log,
                 const std::function<void(const QString& tabulka, int radku)>& poTabulce = {});

// The transfer as one piece of work in this year's `rok` and the next year's
// `dalsi` transactions, committed together by the two-phase commit. Refused
// with the list of what would be overwritten while the next year has wage
// records of its own; otherwise, when the next year already has employees,
// the list is shown in a question (No preselected) and anything but Yes
// writes nothing.
TVysledekUkonu ProvedRocniPrevod(db::Transaction& rok, db::Transaction& dalsi, const ParametryPrevodu& p,
                                 TDotazyUkonu& dotazy, QStringList& log,
                                 const std::function<void(const QString& tabulka, int radku)>& poTabulce = {});

} // namespace uzaverkamezd
