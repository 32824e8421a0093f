#pragma once
// The template chart of accounts of the firm's year and organisation type, as
// the program's template file holds it: its synthetic accounts (analytics
// "000") with the statement rows each gives the accounts under it.
#include <QString>
#include <map>

class MemTable;

namespace vzorosnovy {

struct RadkyVykazu {
    int roak = 0, ropa = 0, vy = 0, vyu = 0;
    QString ropak, roppa, ros, vyp, vys, vyup, vyus;
};
using Osnova = std::map<QString, RadkyVykazu>;

// The synthetic accounts of the template text's "INSERT INTO HC01" rows; any
// other statement, and a row that is not a synthetic account, is passed over.
Osnova ZeSkriptu(const QString& text);
// The template file of the year and type; empty when there is none or it cannot be read.
Osnova Nacti(int rok, const QString& typOrg);

// The synthetic account of `ucet` (its first three characters and "000").
QString Synteticky(const QString& ucet);
// The row's statement rows from the template when the template holds its
// synthetic account (the row in Edit or Insert); false when it does not.
// `sVys` copies VYS and VYUS too.
bool Prevezmi(const Osnova& osnova, MemTable& radek, bool sVys);

} // namespace vzorosnovy
