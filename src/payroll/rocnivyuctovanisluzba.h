#pragma once
// The employees' annual tax settlements of the book "Roční vyúčtování daně":
// computed from this workstation's payroll ledger of the tax year, read from
// and written to M051 (one row per employee and tax year), deleted, and read
// for the settlement prints and the official form. No widgets; the writes run
// in the transactions of the piece of work they are given.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <vector>
#include "payroll/vypocet/rocnivyuctovani.h"

class MemTable;
namespace db { class Transaction; }
struct TUkonKnihy;

namespace RocniVyuctovaniDane {

// One settlement as the book keeps it: the employee, the state and date of
// the settlement and its amounts.
struct Vyuctovani {
    int cPracov = 0;
    QString prijmeni, jmeno, rodCis, ulice, cp, mesto, psc;
    QString zsd;            // "A": the employee claims the basic taxpayer credit
    QDate datum;
    QString stav = QStringLiteral("A");
    mzdy::RocniVyuctovani r;
};

// The amount columns of M051 and the settlement's member each one holds.
struct SloupecCastky {
    const char* sloupec;
    Currency mzdy::RocniVyuctovani::*clen;
};
const std::vector<SloupecCastky>& SloupceCastek();

// The settlement's results recomputed, the year's tax of the years before
// the law table from the brackets of MS01 (read in `t`).
void Prepocti(db::Transaction& t, Vyuctovani& v);

// How many settlements of the year are stored (of one employee when above 0).
int PocetUlozenych(db::Transaction& t, int rok, int cPracov);

// The settlements of the year computed from this workstation's (`cu`) ledger
// rows of M078 (lines 59, 73, 26, 31, 71, 27, 29), one per employee (only
// `cPracov` when above 0), dated `dnes`, the basic credit by the tax year.
std::vector<Vyuctovani> ZLedgeru(db::Transaction& t, int cu, int rok, int cPracov, const QDate& dnes);

// The stored settlement of the employee and year, if there is one.
std::optional<Vyuctovani> Nacti(db::Transaction& t, int rok, int cPracov);

// The write of settlements as one piece of work: the year's rows of the
// employee (every employee when `cPracov` is 0) replaced by `radky`.
TUkonKnihy UkonZapisu(int rok, int cPracov, std::vector<Vyuctovani> radky);
// The delete of the year's settlements of the employees.
TUkonKnihy UkonVymazu(int rok, std::vector<int> pracovnici);

// The settlements of the year for the prints (with the employee's TITUL),
// only the marked employees when there are any, by name or by number.
void NactiTisk(db::Transaction& t, int rok, const std::vector<int>& oznaceni, bool podleJmena, MemTable& radky);
// The edition of the settlement form the prints name: "19" for 2014 … "24"
// for 2019, "26" from 2021, "25" for 2020 and every year before 2014.
QString VerzeFormulare(int rok);

// The picker's statement of the employees a settlement is for: the active
// ones and the one typed (`cislo` above 0).
QString DotazPracovniku(int cislo);

// The stored settlements of the year (one employee when above 0) with the
// employee's DATNAR, as the official form's data take them.
QList<QVariantMap> RadkyFormulare(db::Transaction& t, int rok, int cPracov);

}   // namespace RocniVyuctovaniDane
