#pragma once
// Number series of the books (H015) and the numbers handed out (H016) in the
// firm database.
#include <QString>
#include <cstdint>

namespace db { class Query; class Transaction; }

// The range of a new series for an open year: year + "10001" to year + "19999";
// 1 to 999999 when the year is no number.
struct RozsahRady {
    int64_t od = 1;
    int64_t po = 999999;
};
RozsahRady RozsahRadyRoku(const QString& rok);

// The "RB" series that the carriers of HC12 number their parcels from
// (KNIHAB ordinary, KNIHAD cash on delivery, "PPL CZ" also both + 50 for
// business recipients), made where missing, in the caller's transaction. A
// series k spans k × 10^8 + 1 to k × 10^8 + 99 999 999, so the series never
// share a number; the firm puts the ranges its carrier assigned in their place.
void DoplnRadyDopravcu(db::Transaction& tr);

// Ledger account of a new series by its book type: FP 321000, FV 311000, the
// cash book PP 211000, any other 395000.
QString VychoziUcetRady(const QString& typKnihy);

// The next number of the series typ-kod in the caller's query and transaction:
// the highest number handed out + 1, or the series' current number when none
// was; -1 (after the warning) past the series' maximum; 0 when the series is
// unknown. With `rezervuj` the number is recorded in H016 in the caller's
// transaction, which also holds the series row locked until it ends: a second
// workstation reserving from the same series waits for it and then gets the
// following number. Database errors go to the caller. With `rezervuj` and
// `navrhDalsiho`, the latter gets the number the series offers next once the
// transaction has committed (0 where only a look can tell).
int64_t DalsiCislo(const QString& typ, int kod, bool rezervuj, db::Query& qry, int64_t* navrhDalsiho = nullptr);

// The next number of the series reserved as DalsiCislo reserves it, passing
// over numbers that a row of `tabulka` already holds in `sloupec` (both names
// of our own code): a written document is never replaced, and a number passed
// over stays reserved, as it is used. 0 or less as DalsiCislo gives it when
// the series gives no number.
int64_t DalsiNepouziteCislo(const QString& typ, int kod, db::Query& qry, const QString& tabulka, const QString& sloupec);

// How long a reservation waits for another workstation's reservation of the
// same series to end before it gives up with the lock-conflict error.
void NastavCekaniNaCislo(int ms);

// The number to use for a new document of the series, checked against the
// document-number column `sloupec` of the book's table `tabulka` (both names of
// our own code). When the proposed number is taken, the user may move the series
// to the first free number from it upward. `vTransakci`: reserve and repair in
// the caller's transaction instead of committing the repair at once.
int64_t VolneCislo(const QString& typ, int kod, bool vTransakci, db::Query& qry, const QString& tabulka,
                   const QString& sloupec);

// Moves the current number of every known series (or of the book types named
// in `typy`, e.g. "SD,SP") past the numbers its documents already hold.
void KontrolaCisRad(const QString& typy);

// The documents a book type's series numbers: the module's table and its
// document-number column (names of our own code). KontrolaCisRad checks only
// the series of registered book types.
void RegistrujDokladyRady(const QString& typKnihy, const QString& tabulka, const QString& sloupec);
