#pragma once
// The general ledger by items: for every account of a selection its opening
// values and every journal line that touched it, on the debit or the credit
// side, in a range of periods, also from earlier years' databases; its print
// and its workbook. The balance computation supplies the accounts and their
// opening values; the selection, template choice, workbook writing and the
// print go the way of the ledger by turnovers.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include "accounting/hlavnikniha.h"
#include "platform/currency.h"

class MemTable;
class TFormU01;
namespace db { class Transaction; }

// The selection as typed: the turnovers' fields and those only this print has.
struct VolbyHKPol {
    VolbyHKObr hk;                 // kind, periods, dates, accounts, centres, analytics, outputs, orders, workbook
    QString zdroj;                 // one source or a comma list of them
    QString doklad1, doklad2, faktura1, faktura2, text1, kurz, datumInv, datumTisk;
    bool inventura = false;        // "Inventura účtů": the account inventory template
};

struct ParametryHKPol {
    ParametryU053 u053;            // the balance computation's parameters (also the item ranges)
    int obdobiOd = 0;              // the first period as typed: earlier years are read from it
    QStringList zdroje;            // sources, two letters each
    QSet<QString> ucty;            // the accounts of a list typed as the first account
    QString seznamUctu;            // that list as typed
    int64_t doklad1 = 0, doklad2 = 0;
    int64_t faktura1 = -1, faktura2 = 0;
    QString text;
    Currency kurzEUR = Currency::fromInt(1);
    QString datumInv, datumTisk;
    bool inventura = false;
};

// The parameters of a selection, or the message why it cannot be used: a
// period, date, document, invoice or order that is none, a source that is not
// two letters, an account of a list that is not six digits. `obdobiRoku` is
// the open year's first period; an earlier first period is raised to it for
// the open year.
std::optional<ParametryHKPol> ParametryHKPolozek(const VolbyHKPol& v, int obdobiRoku, QString& chyba);

// The statement of the items of one account (both sides, "union all", in
// source, document and line order) for the given parameters.
QString SqlPolozekHKPol(const ParametryHKPol& p);

// Defines the print lines' columns.
void DefinujU051(MemTable& t);

struct VysledekHKPol {
    VysledekU053 zustatky;
    // Lines that could not be stored in the print table.
    QStringList nezapsane;
    // Earlier years asked for whose database could not be read.
    QList<int> vynechaneRoky;
};

// Computes the balances into `U053` and fills `U051` with the lines of every
// balance row the selection keeps: the open year through `tisk`, the earlier
// years through the context's databases (a year that cannot be read is
// skipped and named). Every account without lines in a year gets one line
// "B E Z   P O H Y B U" with its opening values. Sorted for the print.
VysledekHKPol NaplnU051(MemTable& U051, MemTable& U053, const ParametryHKPol& p, db::Transaction& tisk, const KontextU053& k);

// The template: by kind, "TUCHKP11" for the account inventory.
QString SablonaHKPol(int typ, bool inventura);

// Parameter lines 2 … 17 of the print.
QStringList RadkyHKPol(const ParametryHKPol& p);

// The workbook of the print lines: per account a "PS" row, the item rows, a
// "CE" row of the sums and a "KS" row of the closing balance. False with
// `chyba` when there is nothing computed or it cannot be written.
bool ZapisXLS_HKpol(const QString& soubor, MemTable& u051, int rok, QString& chyba);

// The print from the journal's print list in output mode `zpus`: the
// selection dialog, the lines, the workbook when asked, the print. The number
// of lines printed (0: cancelled, nothing found or refused with a message).
int TiskHKnihaPol(TFormU01& f, int zpus);
