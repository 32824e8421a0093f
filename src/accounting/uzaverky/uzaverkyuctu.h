#pragma once
// The accounting closings without widgets: the monthly closing of U001, the
// trial balance and the chart read for the result computation (vysledek.h),
// the posting of the income tax and of the year-end closing vouchers, and the
// opening balances carried into the next year's database. Each write is one
// piece of work for the runner; nothing here commits or shows a message.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>
#include "accounting/uzaverky/vysledek.h"
#include "books/provadecukonu.h"

namespace db { class Database; class Transaction; }
struct KontextU053;

namespace uzaverky {

// Months up to 24 may be closed; 25 is the last value of MES.
inline constexpr int kPosledniMesic = 24;

// Why a stored month below 1 cannot be closed.
QString TextNeplatnehoMesice(int mes);

// Moves U001 MES from `mes` to `mes` + 1. Refused above the last month, and
// when another workstation closed the month since this one read it.
TVysledekUkonu UzavriMesic(TProvadecUkonu& provadec, int mes);

// The trial balance of periods `rok` × 100 + 1 to `obdobi2` per account, read
// in `tisk` (started when it is not). Throws db::DbError.
std::vector<RadekPredvahy> NactiPredvahu(db::Transaction& tisk, const KontextU053& k, int rok, int obdobi2);
// The chart of accounts: name, result type and tax flag of every account.
Osnova NactiOsnovu(db::Transaction& tisk);
// Both in one read of `d` of its own, ended before the return. Throws db::DbError.
void NactiPodklady(db::Database& d, const KontextU053& k, int rok, int obdobi2, std::vector<RadekPredvahy>& predvaha,
                   Osnova& osnova);

// The tax voucher U9 Rok×10000+9000 of period Rok×100+90 in place of the one
// posted before: one line per activity whose tax after the credit is not 0.
// Another source's rows of the period stay. Refused when both taxes are 0.
// Dated the last day of the year it closes, whatever the day it is posted on.
TVysledekUkonu ZauctujDan(TProvadecUkonu& provadec, int rok, const VypocetDane& d, int cu);

// The closing vouchers 9001 to 9003 in periods 91 to 93 in place of those
// posted before; another source's rows stay. Refused when there is no line.
// Dated the last day of the year they close.
TVysledekUkonu ZauctujZaverku(TProvadecUkonu& provadec, int rok, const std::vector<RadekUzaverky>& u061, int cu);

// The next year's opening balances H053 := `u285` (account and both sides),
// replacing every row there. The runner must carry the next year's transaction.
TVysledekUkonu PrevodPSUctu(TProvadecUkonu& provadec, int rok, const std::vector<RadekZustatku>& u285);

// The open items not settled by the end of a year: the rows of H054, every
// column but its key, by the columns' names.
struct PolozkySalda {
    QStringList sloupce;
    std::vector<std::vector<QVariant>> radky;
};

// The open items of `rok` and the years before it whose account and invoice
// pair does not net to zero, each pair with all its rows (the payment of a
// part-paid invoice too); an empty invoice as 0. Read in a transaction of `d`
// of its own. Throws db::DbError.
PolozkySalda NactiNesparovanePolozky(db::Database& d, int rok);

// The next year's open items of the years before it := `polozky`, the columns
// the next year's H054 has; its own year's rows stay. The runner must carry
// the next year's transaction.
TVysledekUkonu PrevodPSSalda(TProvadecUkonu& provadec, int rok, const PolozkySalda& polozky);

} // namespace uzaverky
