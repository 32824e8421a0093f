#pragma once
// The wage assessments of an employee (M161): the hourly rate or the monthly
// wage valid from a period, split into a basic and a variable part; the one
// valid from the payroll month also sets the employee's wage. Every write and
// delete leaves a line in the employee's history (M071). No widgets here.
#include <QDate>
#include <QString>
#include <vector>
#include "platform/currency.h"
#include <QStringList>

class MemTable;

namespace db { class Database; class Transaction; }
struct TVysledekUkonu;

namespace Vymery {

struct Vymer {
    int cPracov = 0, obdobi = 0, cisOsoby = 0;
    QString prijmeni, jmeno, stred, anal, tridaISP, poznamka2;
    Currency uvazek;
    QDate datVyst;
    Currency procTar1, procTar2, hodTarif1, hodTarif2, hodTarif, mesTarif1, mesTarif2, mesTarif;
    QString jmenPrac() const { return prijmeni.trimmed() + QLatin1Char(' ') + jmeno.trimmed(); }
    // classification "2": a monthly wage, anything else an hourly rate
    bool mesicni() const { return tridaISP.trimmed() == QLatin1String("2"); }
};

// A new assessment of employee `cPracov` valid from the payroll month, issued
// `dnes`: the employee's data copied, the split 80/20 for a monthly wage and
// 70/30 for an hourly rate. Throws TOdmitnutiUkonu for an unknown employee.
Vymer NovyVymer(db::Transaction& t, int cPracov, int obdobiMzdy, const QDate& dnes);

// The field whose leaving splits the amount.
enum class Pole { HodTarif1, HodTarif, MesTarif1, MesTarif };
// The other two amounts of the rate from the one typed, in whole crowns:
// the basic part gives the variable part by the split, the total the basic
// part by its percentage. A split that is not two parts of 100 % is refused:
// its message, nothing changed.
QString Rozdel(Vymer& v, Pole pole);

// What refuses the write: a period that is no month, a split that is not
// two parts of 100 %, a negative amount. Empty when it may be written.
QString Kontrola(const Vymer& v);

// The employee's assessments by period.
std::vector<Vymer> Nacti(db::Transaction& t, int cPracov);

// The overview of the assessments ("Přehled mzdových výměrů"), as typed.
struct ZadaniPrehledu {
    int druh = 0;   // 0 the assessment's copy, 1 by employee, 2 by period
    QString obdobi1, obdobi2, cPracov1, cPracov2, stred1, stred2;
    bool podleJmena = false;
};
QStringList DruhyPrehledu();
// The message refusing the entries (a period that is no month, a range
// backwards, a number of letters); empty when they do.
QString KontrolaPrehledu(const ZadaniPrehledu& z);
// "TMZMVYM" + 1, 2 or 3.
QString SestavaPrehledu(const ZadaniPrehledu& z);
// The assessments of the periods (and of the employees and centres when
// given) with the employee's name, birth, start and employment kind, by
// period, then name or number; KontrolaPrehledu must have passed.
void NactiPrehled(db::Transaction& t, const ZadaniPrehledu& z, MemTable& radky);

// The assessment written (one per employee and period) as one piece of work
// of user `cu`; the one valid from the payroll month `obdobiMzdy` also sets
// the employee's wage and personal part. `oprava`: a correction.
TVysledekUkonu Zapis(db::Database& data, const Vymer& v, bool oprava, int obdobiMzdy, int cu);
// The assessment of the period deleted, the history line written; the
// employee's wage is not changed.
TVysledekUkonu Smaz(db::Database& data, int cPracov, int obdobi, int obdobiMzdy, int cu);

}   // namespace Vymery
