#pragma once
// The values the law fixes for a payroll period (minimum wage, maximum
// assessment bases, tax credits, limits of small employments, distraint
// amounts, sick-pay reduction limits, the sickness-insurance rates) come from
// the dated table MS05 of the firm database: one row per value and range of
// periods. A value is never carried over from another period: a period that
// no row of a value covers leaves that value at 0 and names it, and the
// payroll refuses the period until the table is completed.
#include <QString>
#include <QStringList>

namespace db { class Transaction; }
struct TM001Rec;

// The statutory values of `obdobi` (year * 100 + month) into `cil`, together
// with the employee's and the firm's sickness-insurance rates SZN1 and SZN2.
// Returns the names of the values without a row for the period (empty: all
// found). Throws db::DbError when the table cannot be read.
QStringList NaplnZakonneHodnoty(db::Transaction& tr, int obdobi, TM001Rec& cil);

// Every statutory value at 0 (the rates SZN1 and SZN2 kept), for a database
// that cannot give any; the names of all of them.
QStringList VynulujZakonneHodnoty(TM001Rec& cil);

// The message of a period whose values the table lacks.
QString ZpravaChybejicichHodnot(int obdobi, const QStringList& chybi);
