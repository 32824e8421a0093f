#pragma once
// The labour-law average hourly earnings of the employees over a range of
// months (normally the past quarter), computed from the payroll ledger, and
// their take-over into the employee records. No widgets here.
#include <QString>
#include <array>
#include <vector>
#include "payroll/mzdovelisty.h"

class MemTable;
namespace db { class Database; class Transaction; }
struct TVysledekUkonu;

namespace Prumery {

// The range a payroll month proposes: the past quarter in its first month
// (January: October to December of the year before), the quarter just ended
// in months 3-4, 6-7, 9-10 and 12, the whole year otherwise.
struct Rozsah {
    int mes1 = 1, mes2 = 12, rok = 0;
    int obdobi1() const { return rok * 100 + mes1; }
    int obdobi2() const { return rok * 100 + mes2; }
};
Rozsah VychoziRozsah(int mes, int rok);
// The message refusing a range of wrong months, empty when it is good.
QString KontrolaRozsahu(const QString& mes1, const QString& mes2);

// What the computation needs of the payroll values.
struct Nastaveni {
    MzdoveListy::Sazby sazby;
    bool druhaSada = false;              // the installation's second rate set: overtime hours apart
    std::array<bool, 10> uzMimoPrumer{};  // user item n does not count into the average (Uz<n>Pr "N")
    bool podleJmena = false;
};
Nastaveni NastaveniParametru();

// One employee's average.
struct RadekPrumeru {
    int cPracov = 0;
    QString jmenPrac;
    Currency uvazek, r1, r10, r11, r53, r61, zakladPP, odpracHod, prumPP, prumPP1, prumRoz, prumPPden;
};

// The ledger lines of an employee's months merged into one (days, hours,
// earnings and user items summed, the rest of the first month) and the
// average computed from them; `prumPP1` is the employee's stored average.
// `r53` is the quarter's bonus correction (KorekcePremii) added to the base.
RadekPrumeru Prumer(const std::vector<const MzdoveListy::RadekPrace*>& mesice, Currency prumPP1, const Nastaveni& n,
                    Currency r53 = {});

// The bonuses the employee record moves between quarters: to add (P01 … P04)
// and to take away (O01 … O04), one pair a quarter.
struct KorekcePremii {
    std::array<Currency, 4> pricist{}, odecist{};
};
// The correction of a range that starts a quarter (month 1, 4, 7 or 10): that
// quarter's bonus to add less the one to take away; 0 for a range starting
// inside a quarter.
Currency Korekce(const KorekcePremii& k, int mesic1);

// Every employee with wage records in the range, by name or by number.
std::vector<RadekPrumeru> Spocitej(db::Transaction& t, int obdobi1, int obdobi2, const Nastaveni& n);

// The rows into an in-memory table (fields CPRACOV, JMENPRAC, UVAZEK, R1,
// R10, R11, R53, R61, ZAKLADPP, ODPRACHOD, PRUMPP, PRUMPP1, PRUMROZ, PRUMPPDEN
// with Czech titles) for the grid and the print.
void NaplnTabulku(const std::vector<RadekPrumeru>& radky, MemTable& t);

// The take-over as one piece of work of user `cu`: each employee with more
// than 20 worked days and an average above 0 gets it (PrumPP and Priplatky;
// HodSazba too with `hodSazba`), every row goes into the history M028, and
// M001.PrumB becomes 1.
TVysledekUkonu Aktualizuj(db::Database& data, const std::vector<RadekPrumeru>& radky, int obdobi1, int obdobi2, bool hodSazba,
                          int cu);

// The overtime rate of every monthly-paid employee from the payroll month's
// working days and holidays, as one piece of work; an employee without hours
// a day refuses the whole run.
TVysledekUkonu PrumeryPrescasu(db::Database& data, Currency dnuMesice, int obdobi1);

}   // namespace Prumery
