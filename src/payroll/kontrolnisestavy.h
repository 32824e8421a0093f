#pragma once
// "Kontrolní sestavy": the reports a payroll clerk checks a month's wage
// calculation with before closing it: the employees still employed who have
// no wage record, the calculated amounts, the salaries from a limit up, the
// health-insurance bases below the minimum wage for the days counted, the
// day counts, the child benefit with the children's claimed periods. No widgets.
#include <QString>
#include <QStringList>
#include "payroll/tiskmezd.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace KontrolniSestavy {

enum Druh { BezMzdy = 0, VypocetMezd = 1, VysokePlaty = 2, MinimalniMzda = 3, PocetDni = 4, DetiNaDani = 5 };
QStringList Volby();
// "TMZKONT1" … "TMZKONT5"; the child benefit prints the overview of the tax
// credits' children ("TMZPSLE1"), its rows being the same.
QString Sestava(int druh);

// The minimum wage of a day of the month: the month's minimum wage over its
// calendar days, to the hundredth (18 900 over 31 days is 609.68).
Currency MinimumDne(Currency minMzda, int dnuMesice);

struct Zadani {
    int obdobi = 0;             // the month checked, year * 100 + month
    int obdobiMzdy = 0;         // the payroll's processing period (who is still employed)
    Currency limit;             // the salary from which a wage counts as high
    TiskMezd::VyberPracovniku vyber;
    bool podleJmena = false;
};

// The rows of the report `druh` into `radky` (the children of the child
// benefit into `deti`). The minimum wage is that of the month checked, from
// the statutory values; an empty string when all is well, else the message
// why nothing was read (the month's minimum wage missing).
QString Nacti(db::Transaction& tr, int druh, const Zadani& z, MemTable& radky, MemTable& deti);

// The report's parameter lines: its name, the firm, the month and year, the
// firm's kind, address and number, the salary limit as a whole number.
QStringList Parametry(int druh, const Zadani& z, const QStringList& firma);

}   // namespace KontrolniSestavy
