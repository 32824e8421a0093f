#pragma once
// The pension insurance record sheets (ELDP): one sheet per employee and
// year from this workstation's payroll ledger, the employee records and the
// sickness absences, and the sheets of a document as the RELDP file the
// ČSSZ takes (its ELDP 2009 schema). No widgets.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace eldp {

// The days a month counts as full: 28 for February (also in a leap year), 30 or 31.
int DnuVMesici(int mesic);

// One summary row of the ledger: employee, ledger line, months 1-12 (index 0 the total).
struct RadekListu {
    int cpracov = 0;
    int radek = 0;
    std::array<Currency, 13> m{};
};

// A whole month of sickness, care, compensation or insured sickness (lines 5,
// 6, 40, 43) in a month with an assessment base (line 23) is no excluded
// period: its days move to a copy of the row as line 65. Returns the copies.
std::vector<RadekListu> PresunPlneMesice(std::vector<RadekListu>& souhrn);

// An employee's year from the summary rows (copies included).
struct Soucty {
    int cpracov = 0;
    Currency dny, vylDoby, vymZakl;
};
// One entry per employee, by number; `bezRadku` adds employees with no ledger rows.
std::vector<Soucty> SoucetPracovniku(const std::vector<RadekListu>& souhrn, const QList<int>& bezRadku);

struct Zadani {
    int cpracov = 0;                 // one employee; 0 all
    int obdobi1 = 0, obdobi2 = 0;    // yyyymm
    bool oznaceni = false;           // the employees marked in the personnel book
    QList<int> oznaceniPracovnici;
};

// The employer as the sheet names it.
struct Zamestnavatel {
    QString dep, nazev, ico, vs, obec, ulice, cislo, psc;
};

struct VysledekVypoctu {
    int pridano = 0;
    int odmitnuto = 0;               // lines the edit table refused
};

// The sheets from this workstation's (`cu`) ledger rows of M078 (built for the
// periods before) appended to `m024`, the edit table of M024; `dnes` is the
// date the sheet is made. Every value is bound.
VysledekVypoctu Vypocet(db::Transaction& tr, const Zadani& z, const Zamestnavatel& firma, int cu, const QDate& dnes,
                        MemTable& m024);

// The sheets as corrected by hand, made whole before they are written: a row
// b or c with a code typed and no row number gets 1 (a row without one is
// not filed), the count of rows follows the rows used, and the totals are the
// sums of the rows' excluded days, bases and deducted days (the file states
// both, and a total that differs from its rows is refused by the office).
void UpravPredZapisem(MemTable& m024);

// "PSSZ (101)" for a Prague district below 200, else "OSSZ " and the office's name.
QString NazevUradu(db::Transaction& tr, const QString& dep);

// How many sheets a document holds: above 20 the employees to print are asked.
struct Rozsah {
    int pocet = 0, od = 0, po = 0;
    bool ptatSe() const { return pocet > 20; }
};
Rozsah RozsahDokladu(db::Transaction& tr, qint64 doklad);

struct Soubor {
    QByteArray bajty;                // UTF-8
    QStringList chyby;               // sheets the schema would refuse, by name
    int pocet = 0;
};
// The RELDP file of the sheets already read (the columns of M024), in their order.
Soubor VystupRadku(const MemTable& radky, const QString& nazevUradu);
// The sheets of document `doklad` by surname and first name: one employee when
// `cpracov` is above 0, else those from `od` to `po` when `po` is above `od`.
Soubor Vystup(db::Transaction& tr, qint64 doklad, int cpracov, int od, int po, const QString& nazevUradu);

inline constexpr char kJmennyProstor[] = "http://schemas.cssz.cz/ELDP09";

} // namespace eldp
