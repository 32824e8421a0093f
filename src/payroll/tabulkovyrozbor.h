#pragma once
// "Tabulkový rozbor mezd": one line of the payroll ledger over the months of
// a year for each employee, or the hours worked of the agreements to perform
// work (the check of their yearly hours). No widgets.
#include <QString>
#include <QStringList>
#include "payroll/tiskmezd.h"

class MemTable;
namespace db { class Transaction; }

namespace TabulkovyRozbor {

enum Volba { Rozbor = 0, HodinyDpp = 1 };
QStringList Volby();
// The ledger line of the analysis (the hours worked for the check of the agreements).
int RadekRozboru(int volba, int zadany);
// The line's name and unit as the dialog shows them: "Hrubá mzda  [Kč]".
QString NazevRadku(db::Transaction& tr, int radek);

struct Zadani {
    int volba = Rozbor;
    int radek = 59;
    QString stred1, stred2;
    TiskMezd::VyberPracovniku vyber;
    bool podleJmena = false;
};
// This workstation's (`cu`) ledger rows of the line summed per employee:
// CPRACOV, JMENPRAC, STRED, NAZEVRADKU, JEDNOTKA, M1 to M12 and their total M0.
void Nacti(db::Transaction& tr, int cu, const Zadani& z, MemTable& radky);

}   // namespace TabulkovyRozbor
