#pragma once
// The payroll prints of the wage and personnel books: which routine a report
// name reaches, and the rows of the payslips of a month. No widgets here.
#include <QString>
#include <vector>
#include "shared/printing/tisk.h"

class MemTable;
namespace db { class Query; class Transaction; }

namespace TiskMezd {

// The routines a payroll report name leads to, by its prefix.
enum class Rutina {
    Zadna,
    VypListek,          // payslips
    ZalohListina,       // advance list
    VypListina,         // payout list
    Zdravotni,          // health-insurance overview
    Socialni,           // social-insurance overview
    DuchSpor,           // pension-saving report
    Rozbory,            // wage analyses
    OperPrehl,          // operative overviews
    TabRozbor,          // ledger card analyses
    Srazky,             // deductions
    ZakPojOdp,          // statutory liability insurance
    KontSest,           // control reports
    DanZPrijmu,         // income-tax overviews and the annual statements
    // the personnel book's own routes
    MzdList,            // payroll ledger card
    PotvrzeniZP,        // certificate of taxable income
    PotvrzeniZam,       // employment confirmation
    PrehledSlev,        // tax-credit overview
    SouhlasEVL,         // consent to electronic payslips
    Vypocet13platu,     // 13th salary
    MzdoveVymery,       // wage assessments
    SeznamPracovniku,   // employee lists
};

struct PrefixTisku {
    const char* prefix;
    Rutina rutina;
    bool hotovo;        // the routine is built; the others stay disabled in the print list
};

// The wage book's prefixes, in the order they are compared.
const std::vector<PrefixTisku>& PrefixyKnihyMezd();
// The routine of a report name by its prefix (as many characters as the prefix has).
Rutina RutinaSestavy(const QString& rname);
// Whether a report name of the wage book reaches a routine that is built.
bool SestavaHotova(const QString& rname);

// The personnel book's prefixes, in the order they are compared.
const std::vector<PrefixTisku>& PrefixyPersonalistiky();
// The same two questions over the table of a book.
Rutina RutinaSestavy(const std::vector<PrefixTisku>& prefixy, const QString& rname);
bool SestavaHotova(const std::vector<PrefixTisku>& prefixy, const QString& rname);
// A book's print list without the reports whose routine is still to come.
void NechejHotoveSestavy(const std::vector<PrefixTisku>& prefixy, TPoleTisku& pole, int& pocet);

// The social-insurance overview needs the payroll parameter TYP to be a
// digit: the message refusing it otherwise, empty when it is one.
QString KontrolaParametruSocialnihoPojisteni(const QString& typ);

// Which employees a payslip print takes.
struct VyberPracovniku {
    bool vsichni = true;
    std::vector<int> oznaceni;     // the marked employees (used when not empty and not all)
    int cPracov1 = 0, cPracov2 = 0;   // a range; 0 = not given
};

// The marked keys of a book (texts) as employee numbers; a text that is no
// positive number is refused with an exception, so nothing foreign reaches the SQL.
std::vector<int> CislaPracovniku(const QStringList& klice);

// The condition "   and <sloupec> in (…)" for the marked employees, each a bound
// parameter :P0, :P1 …; split into lists of at most a thousand, as the
// database takes no longer list. VazOznacene binds them.
QString PodminkaOznacenych(const std::vector<int>& oznaceni, const QString& sloupec);
void VazOznacene(db::Query& q, const std::vector<int>& oznaceni);
// The condition of a selection over the employee number column A.CPracov:
// nothing for all, the marked ones, or the range :CPracov1 … :CPracov2 (a
// missing upper bound is the lower one). VazVyber binds its values.
QString PodminkaVyberu(const VyberPracovniku& v);
void VazVyber(db::Query& q, const VyberPracovniku& v);

// The payslips of a month: one row per employee with a wage in it, within the
// selection, ordered by name or by number; the payout in Czech words in SLOVY.
// With `polozky` (the extended payslip) it gets the payslips' detail rows:
// each employee's wage entries of the month summed by wage type (CPRACOV,
// DRUHMZD, NAZDRMZ, KC), in wage type order.
void NactiVyplatniListky(db::Transaction& t, int obdobi, const VyberPracovniku& vyber, bool podleJmena, MemTable& radky,
                         MemTable* polozky = nullptr);
// Whether the payroll parameters ask for the extended payslip with the wage entries.
bool VyplatniListekSPolozkami(const QString& vyplList);

}   // namespace TiskMezd
