#pragma once
// The data work of the wage calculation book, without widgets: the list of
// the employees with their wage of the viewed month, the checks before a new
// wage or a correction, the start of an employee's month (from the employee's
// row, the month's calendar, the attendance, the standing deductions and the
// absences, then the calculation), a stored wage read back, and the write and
// the cancel as pieces of work in the transaction the runner gives. Nothing
// here commits or shows a message: notices go to the caller's answerer,
// refusals come back as text.
#include <QDate>
#include <QString>
#include <vector>
#include "payroll/tm001.h"
#include "platform/currency.h"

struct TTransakceKnihy;
struct ZaznamMzdy;
class VypocetMzdy;
class TDotazyUkonu;
namespace db { class Transaction; }

// The list's query of the viewed period: the employees of the personnel book
// (of its monthly archive in the archive view) with "Mzda" A when they have a
// wage of that period.
struct TSeznamMezd {
    QString dotaz;      // the book's select
    QString podminka;   // the list condition (the archive's period)
    QString stala;      // the standing condition: who left before the listed months
    QString trideni;    // the order
};

// The month's calendar of the payroll month as the window reads it.
struct TKalendarMzdy {
    int dnuCelkem = 0;       // calendar days
    int pracDnu = 0;         // working days without holidays
    int volnych = 0;         // weekend days
    int svatku = 0;          // holidays on working days
    int pracDnuTP = 0;       // working days and holidays
};

// The header texts of the detail page the start of a wage sets.
struct TInfoMzdy {
    QString nastup, ukonceni;   // "N:" / "U:" with the date, when inside the month
    QString druhPomeru;         // the employment kind's text
    QString zdravotni;          // "ZP: " with the insurer
};

// One absence of the employee's month for the grid of the detail page.
struct TAbsenceMzdy {
    QString druh;
    QDate od, doDne;
    Currency dnuKal, dnuNemoc, hod, kc;
};

// A field of the wage record by its upper-case column name: exactly one of
// the pointers is set; none for a name the record has not.
struct TPoleMzdy {
    Currency* c = nullptr;
    int* i = nullptr;
    QString* t = nullptr;
    bool existuje() const { return c || i || t; }
};

namespace VypocetMzdySluzba {

// The record's field of `sloupec`: the stored columns, the day and tax
// working fields and SR1NAZEV to SR10NAZEV.
TPoleMzdy PoleMzdy(ZaznamMzdy& z, const QString& sloupec);

// The month before `obdobi` (December of the year before for January).
int MesicPred(int obdobi);

// The list of the viewed period `obdobi`; `archiv` lists the monthly archive of
// the employees. `zpusVyr`: the months employees who left stay listed;
// `trideni` 1 orders by the names.
TSeznamMezd Seznam(int obdobi, bool archiv, int zpusVyr, int trideni);
// An archive period that is not before the payroll period: the message, else empty.
QString KontrolaArchivu(int obdobiA, int obdobiMzdy);

// The income-tax brackets of the period, as the calculation takes them, give
// no tax of a base of 20 000 (a year up to 2020 whose table was not filled):
// the message, else empty. Throws db::DbError.
QString KontrolaDane(db::Transaction& tr, int obdobi, const TM001Rec& hodnoty);
// Whether the employee has a wage of the period. Throws db::DbError.
bool MaMzdu(db::Transaction& tr, int cPracov, int obdobi);
// F2 on an employee with a wage of the period: the message, else empty.
QString KontrolaNove(db::Transaction& tr, int cPracov, int obdobi);
// F9 on an employee without one: the message, else empty.
QString KontrolaOpravy(db::Transaction& tr, int cPracov, int obdobi);
// The quarter's averages of the past quarter not computed yet (the flag of the
// parameters is 0): the warning, else empty.
QString VarovaniPrumeru(const TM001Rec& par);

// The employee's values the calculation needs and the header texts, for the
// month `obdobi` with its calendar. False: no such employee. Throws db::DbError.
bool NactiPracovnika(db::Transaction& tr, int cPracov, int obdobi, const TKalendarMzdy& kal, VypocetMzdy& v,
                     TInfoMzdy& info);

// A new wage of the employee's month in `v` (its record emptied first): the
// employee's row, the calendar, the attendance when the parameters ask for it,
// the wage entry when the wages come from it, the parameters' defaults, the
// standing deductions, the absences; then the calculation for the worked hours
// and the holidays. Notices (an employee without hours a day, a month of
// absence) go to `dotazy`. False: no such employee. Throws db::DbError.
bool ZalozMzdu(db::Transaction& tr, VypocetMzdy& v, int cPracov, int obdobi, const TKalendarMzdy& kal,
               const TM001Rec& par, TDotazyUkonu& dotazy, TInfoMzdy& info);

// The attendance of the month into the new wage in `v` (its record's period).
// Throws db::DbError.
void NaplnPodleDochazky(db::Transaction& tr, VypocetMzdy& v, const TM001Rec& par, TDotazyUkonu& dotazy);

// The stored wage of the employee and `obdobi` into `v`, recalculated; an
// employee without one gets an empty record. `archiv`: the names from the
// month's archive. Whether a wage was found. Throws db::DbError.
bool NactiMzdu(db::Transaction& tr, VypocetMzdy& v, int cPracov, int obdobi, bool archiv, const TM001Rec& par);

// The deduction kind's name from the deduction list; false when it is not on it.
// Throws db::DbError.
bool DruhSrazky(db::Transaction& tr, const QString& typ, QString& nazev);

// The selects of the pickers of the detail page: the bank codes for the
// top-up's bank, the deduction kinds for a deduction's kind.
QString DotazBank();
QString DotazDruhuSrazek();

// The children's tax advantage at the new monthly rates of 2018 (1 267,
// 1 617 and 2 017 crowns for the first, second and further child, twice for
// a disabled child), once, in the first two months of 2018 while a first
// child still carries the old 1 117: the children valid at the end of the
// previous year get the new amount, and every employee not gone before the
// year the count and sum of them. Whether it ran. Throws db::DbError.
bool PrepocetSlevDeti2018(db::Transaction& tr, int obdobi);
// What the user is told after it ran in `obdobi`.
QStringList ZpravySlevDeti2018(int obdobi);

// The employee's absences of the period, by their first day. Throws db::DbError.
std::vector<TAbsenceMzdy> AbsenceObdobi(db::Transaction& tr, int cPracov, int obdobi);

// Writes the wage of the record's employee and period (its row replaced), the
// employee's holiday totals of the year with the wage flag, and the history
// row ("Zápis" for a new wage, else "Oprava").
void Zapis(TTransakceKnihy& t, const ZaznamMzdy& z, bool novy, int cu);
// Cancels the employee's wage of `obdobi`: its row, the holiday totals again
// without it, the history row.
void Zrus(TTransakceKnihy& t, int cPracov, int obdobi, int cu);

}   // namespace VypocetMzdySluzba
