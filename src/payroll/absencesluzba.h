#pragma once
// The data work of the absence book, without widgets: one employee's absence
// lines of one period with their derived values (days, reduced base, hourly
// compensation, amount), the checks of a line and of the whole entry before
// its write, and the write itself (the period's lines replaced, one history
// row) as a piece of work in the transaction the runner gives. Nothing here
// commits or shows a message: a refusal comes back as text or is raised as
// TOdmitnutiUkonu.
#include <QDate>
#include <QString>
#include <vector>
#include "payroll/vypocet/danmzdy.h"

struct TTransakceKnihy;
struct TM001Rec;
namespace db { class Transaction; }

// One absence line: the columns of M061 the derived values come from and go
// to, and the texts that ride along.
struct TRadekAbsence {
    AbsenceM061 a;
    QString TextAbsence;            // the kind's name (MS04)
    QString Rozhodnuti, Poznamka;
    int obdobi() const { return a.NemocOd.isValid() ? a.NemocOd.year() * 100 + a.NemocOd.month() : 0; }
};

// The entry's header: the employee and the period of the lines.
struct THlavickaAbsence {
    int CPracov = 0;
    QString Prijmeni, Jmeno, Stred;
    QDate DatNast;
    Currency Uvazek, PrumPP, VymZakl;
    int Obdobi = 0;
    // The employee's stored lines of `Obdobi` as the entry found them (their
    // row identities): a write finding others was overtaken by another workstation.
    QString Otisk;
};

// The first line the checks refuse: its index, the column to select and the message.
struct TChybaAbsence {
    int radek = -1;
    QString sloupec;
    QString zprava;
    bool ok() const { return zprava.isEmpty(); }
};

namespace AbsenceSluzba {

// The kinds the employer pays as compensation: E to L.
bool JeNahrada(const QString& druh);
// Whether the line's column (DRUH, NEMOCOD, … as the grid names them) holds a
// value: a text or date given, a number other than 0. A value copied over a
// filled one needs the user's consent.
bool JeVyplneno(const TRadekAbsence& r, const QString& sloupec);
// Hours typed into a line of kinds E to K: the compensation is the hourly
// rate times the hours, raised by 0.49 and rounded to whole crowns.
void NahradaZHodin(TRadekAbsence& r);
// The sums of the lines' calendar, free and working days, hours and compensation.
AbsenceM061 Soucty(const std::vector<TRadekAbsence>& radky);
// The picker's query of the kinds of absence, in their order.
QString DotazDruhu();

// The line's derived values for the header's hours a day and base. A kind
// paid as compensation takes the header's base, its hours from the weekdays
// and, when it begins after 1 July 2019, the rate of 60 per cent; any other
// kind has no base, rate or hours.
void Prepocet(TRadekAbsence& r, const THlavickaAbsence& h, int obdobiMzdy, const TM001Rec& hodnoty);

// The warnings when a date of a line is left (the value stays): outside the
// entry's period once it has a line, before the payroll period, the last day
// before the first, a year after the payroll year. Empty when none.
QStringList VarovaniDatumu(const TRadekAbsence& r, const QDate& zadane, bool maRadek, int obdobiHlavicky,
                           int obdobiMzdy, int rokMezd, bool jenNasledujici = false);
// An entry for a following period only (the employee's lines of the payroll
// period are kept as they are): its first line may not fall into the payroll
// period. The message or empty.
QString KontrolaNasledujiciho(const TRadekAbsence& prvni, int obdobiMzdy);
// A compensation longer than 14 calendar days: the warning when its kind is left.
QString VarovaniDelky(const TRadekAbsence& r);

// A correction of a period before the payroll period is refused: the message or empty.
QString KontrolaOpravy(int obdobiRadku, int obdobiMzdy);

// The checks of the whole entry before it is written: every line has both
// dates, the last day not before the first, and both in the entry's period.
TChybaAbsence Kontrola(const std::vector<TRadekAbsence>& radky, int obdobi);

// The employee's lines of `obdobi` and, in `drivejsi`, his lines of the
// periods before it, ordered by the first day. Throws db::DbError.
std::vector<TRadekAbsence> Nacti(db::Transaction& tr, int cpracov, int obdobi, std::vector<TRadekAbsence>* drivejsi = nullptr);
// The employee with the columns the header takes; CPracov 0 when none.
THlavickaAbsence Pracovnik(db::Transaction& tr, int cpracov, int obdobi);
// The row identities of the employee's stored lines of the period, as one text.
QString Otisk(db::Transaction& tr, int cpracov, int obdobi);
// Kind's name and coefficient; empty name when the kind is not on the list.
bool DruhAbsence(db::Transaction& tr, const QString& druh, QString& text, Currency& koef);

// Replaces the employee's lines of the header's period by `radky` and writes
// the history row ("Zápis" for a new entry, else "Oprava"); refuses what
// Kontrola refuses, and the lines another workstation changed since the
// header's `Otisk` was taken.
void Zapis(TTransakceKnihy& t, const THlavickaAbsence& h, const std::vector<TRadekAbsence>& radky, bool novy, int cu);

// Only an absence of the payroll period may be deleted: the message or empty.
QString KontrolaZruseni(int obdobiRadku, int obdobiMzdy);
// Deletes the employee's absence of those days and writes the history row
// under the payroll period `obdobiMzdy`.
void Zrus(TTransakceKnihy& t, int cpracov, const QDate& nemocOd, const QDate& nemocDo, int obdobiRadku, int obdobiMzdy,
          int cu);

}   // namespace AbsenceSluzba
