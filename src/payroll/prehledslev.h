#pragma once
// "Přehled slev na dani": the employees' monthly income-tax credits of a
// payroll month (every credit, or the child tax benefit with the children's
// claimed periods of the year), the credits taken from the statutory values
// of that month. No widgets here.
#include <QString>
#include "payroll/tiskmezd.h"

class MemTable;
namespace db { class Transaction; }

namespace PrehledSlev {

QStringList Druhy();
// "TMZKONT6" (every credit) or "TMZPSLE1" (the child benefit).
QString Sestava(int druh);
// The invalidity credit's text: "1.+2.st", "3.st", "ZTP/P" or empty.
QString TextInvalidity(const QString& invalidita);

// The employees still employed on the first day of `obdobi`, of the choice,
// by name or number; every credit with ZSDKC, SDKC, INVALKC, INVALTXT; the
// child benefit only those with children claimed, their children in `deti`
// (those whose claim has not ended before the year, UPLATNUJEOD1/UPLATNUJEDO1
// cut to the year).
void Nacti(db::Transaction& t, int druh, int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, MemTable& radky,
           MemTable& deti);

}   // namespace PrehledSlev
