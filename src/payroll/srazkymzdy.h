#pragma once
// The two deductions the wage calculation book computes in a dialog over the
// wage record being entered or corrected: a distraint and the meal vouchers.
// Each takes its figures into the record in memory and writes nothing; the
// caller recalculates the record when a value was taken. Refusals and
// questions go to the caller's answerer.
class QWidget;
class TDotazyUkonu;
struct ZaznamMzdy;

// Opens "Výpočet exekuce" over the wage record being entered; true when a total
// was put into a deduction slot (the caller then runs the full recalculation).
bool VypocetExekuce(QWidget* parent, ZaznamMzdy& z, TDotazyUkonu& dotazy);
// Opens "Výpočet srážky za odebrané stravenky a stravenkového paušálu"; true when
// a value was taken.
bool VypocetStravenek(QWidget* parent, ZaznamMzdy& z, TDotazyUkonu& dotazy);
