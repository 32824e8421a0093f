#pragma once
// The average net monthly earnings of an employee over a quarter, the
// attachment of the confirmation of employment: the gross wage of the hours
// worked (corrected by the clerk) to an average month of 21.74 days of his
// hours a day, less the employee's premiums and the tax advance after the
// credits of the period. The result is kept in the employee's record, where
// the registration notices read it. No widgets.
#include <QString>
#include <vector>
#include "platform/currency.h"

class MemTable;
struct TM001Rec;
struct TVysledekUkonu;
struct PasmoDane;
namespace db { class Database; class Transaction; }

namespace PrumernyCisty {

// The sums of the employee's wage records of the months; `mzdy` is 0 when he has none.
struct Soucty {
    int mzdy = 0;
    QString prijmeni, jmeno, stred, zsd, studentD, invalidita;
    Currency uvazek, detiSleva, hrMzda, ciMzda, odpracHod, hrMzdaBezN, odpocPol;
};
// From the archive of the employee records of `obdobi2` when it is before
// the payroll period `obdobiMzdy` and holds him, else from his record.
Soucty NactiSoucty(db::Transaction& tr, int cpracov, int obdobi1, int obdobi2, int obdobiMzdy);

// The rates of the period: the employee's social premium (sickness, pension,
// employment policy) and health premium, the employer's health premium.
struct Sazby {
    Currency socialniZam, zdravotniZam, zdravotniFirma;
};

struct Prumer {
    Currency korekce, hrMzdaKor, hrMzdaHod, hrMzdaPrum, soc, zdrav, pojFirmaX, pojFirProc, danZaklad, danZakladU;
    Currency zalohaDanX, zsdKc, sdKc, invalKc, sDan, zalohaDanY, sleva, zalohaDanZ, ciMzdaPrum;
};
// The employer's social-insurance rate the gross wage was raised by until 2020.
Currency SazbaSocialniFirmy(int obdobi);
// The advance's base: rounded up to whole crowns from 2021, before that to
// whole crowns up to 100 and to whole hundreds above.
Currency ZakladZalohy(Currency zaklad, int obdobi);
// The average of the sums, `hodnoty` giving the period's credits and
// `pasma` its tax brackets.
Prumer Vypocti(const Soucty& s, Currency korekce, int obdobi1, const Sazby& sazby, const TM001Rec& hodnoty,
               const std::vector<PasmoDane>& pasma);

// The attachment's one row: the sums, the employee and every figure.
void NaplnRadek(int cpracov, const Soucty& s, const Prumer& p, const QString& korText, MemTable& radky);

// The average kept as the employee's average monthly earnings (M020.ONZ_PRUMCM).
TVysledekUkonu Uloz(db::Database& data, int cpracov, Currency prumer);

}   // namespace PrumernyCisty
