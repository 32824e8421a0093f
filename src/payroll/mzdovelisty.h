#pragma once
// The payroll ledger (the yearly wage sheet of an employee): the numbered
// ledger lines of every month, built from the monthly wage records M030.
// No widgets here; the writes run in the transaction the caller's piece of
// work gives.
#include <QString>
#include <array>
#include <map>
#include <vector>
#include "payroll/tiskmezd.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Database; class Query; class Transaction; }
struct TVysledekUkonu;

namespace MzdoveListy {

constexpr int PocetRadku = 99;

// One employee-month of the ledger work table: the lines R1 to R99 (index 0
// unused) and the wage record's user items.
struct RadekPrace {
    int cPracov = 0;
    QString jmenPrac;
    Currency uvazek;
    int obdobi = 0;
    int mes = 0;
    int drPracPom = 0;
    std::array<Currency, PocetRadku + 1> r{};
    std::array<Currency, 10> uz{};
};

// The payroll values the lines need beyond the wage record: the employee's
// health-insurance rate and the employer's social rate (percent).
struct Sazby {
    Currency zp2;
    Currency sazbaSocFir;
};
// Those of the loaded payroll parameters.
Sazby SazbyParametru();

// The lines of one wage record as the query of NactiPraci returns it.
RadekPrace RadekZeMzdy(const db::Query& q, const Sazby& s);

// The statements of the work table's read (with `jeden` the parameter
// :CPracov of one employee) and of the summary (Souhrn).
QString DotazPrace(bool jeden);
QString DotazSouhrnu();

// The ledger work table: one row per wage record of the periods `obdobi1` to
// `obdobi2` (yyyymm), of employee `cPracov` or, when it is 0, of everyone.
std::vector<RadekPrace> NactiPraci(db::Transaction& t, int obdobi1, int obdobi2, int cPracov, const Sazby& s);

// The course of the year of one employee (the certificates' month lists).
struct PrubehRoku {
    std::array<int, 13> drPracPom{};
    std::array<Currency, 13> celkDny{}, kc{}, kcD{}, solDan{}, slevaDan{};
};
using Prubehy = std::map<int, PrubehRoku>;

// Writes the work table's lines into this workstation's (`cu`) rows of M078:
// one row per non-zero line of every employee-month, the value in the month's
// column. With `vymaz` the workstation's earlier rows go first and `prubehy`
// starts empty; without it the rows and the courses add up. Runs in `t`.
void ZapisRadky(db::Transaction& t, const std::vector<RadekPrace>& prace, bool vymaz, int cu, Prubehy& prubehy);

// The ledger of the periods rebuilt for this workstation as one piece of work:
// the work table read, the workstation's earlier rows replaced.
TVysledekUkonu PostavListy(db::Database& data, int obdobi1, int obdobi2, int cPracov, int cu, const Sazby& s,
                           Prubehy* prubehy = nullptr);

// This workstation's M078 summed per employee and line: CPRACOV, RADEK, M1 to
// M12 and their total M0, the employee's JMENO, PRIJMENI, STRED, ANAL and
// DRPRACPOM and the line's NAZEVRADKU and JEDNOTKA; by employee and line.
void Souhrn(db::Transaction& t, int cu, MemTable& radky);

// The marital status the card prints for the record's code and the sex of
// the birth number ("nevím" for a code it does not know).
QString TextStavu(const QString& stav, const QString& rodCis);
// The ledger cards of this workstation's M078 for the print: `pracovnici` one
// row per employee of the selection that has ledger rows (CPRACOV, JMENPRAC,
// RODCIS, DATNAR, DATNAST, DATUKON, STRED, UVAZEK, the employment kind's
// ZKRATKA, STAVTEXT), by name or by number; `radky` the employees' summed lines but
// line 61 (the base of the averages, which the card does not show).
void NactiKarty(db::Transaction& t, int cu, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, MemTable& pracovnici,
                MemTable& radky);

}   // namespace MzdoveListy
