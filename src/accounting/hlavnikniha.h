#pragma once
// The general ledger by turnovers: the selection turned into the balance
// computation's parameters, the template and parameter lines of its print,
// and its workbook. The print itself (dialog, computation, workbook, hub)
// is TiskHKnihaObr.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include "accounting/zustatky.h"

class MemTable;
class TFormU01;

// The selection as typed.
struct VolbyHKObr {
    int typ = 0;
    QString obdobi1, obdobi2, datum1, datum2, ucet1, ucet2;
    QString stred1, stred2, anal1, anal2, vykon1, vykon2, zakazka1, zakazka2;
    bool mesicniObraty = false;
    int pocetRoku = 0;             // 0 when the earlier years are not compared
    bool stejne = false;
    bool excel = false;
};

// The computation's parameters of a selection, or the message why it cannot
// be used (a period or date that is none, an order that is no number).
// `seznamUctu` gets a comma list typed as the first account.
std::optional<ParametryU053> ParametryHKObr(const VolbyHKObr& v, QString& seznamUctu, QString& chyba);

// The template: by kind (with monthly turnovers for the whole firm), the
// number of earlier years appended.
QString SablonaHKObr(int typ, bool mesicniObraty, int pocetRoku);

// Parameter lines 2 … 20 of the print.
QStringList RadkyHKObr(const ParametryU053& p, const QString& seznamUctu, const VysledekU053& v);

// The workbook of the balance table: heads, then one row per table row
// (account, name, opening and earlier turnovers, turnovers, closing balance
// on its side). False with `chyba` when it cannot be written.
bool ZapisXLS_HKobr(const QString& soubor, MemTable& u053, QString& chyba);

// The print from the journal's print list in output mode `zpus`: the dialog,
// the computation, the workbook when asked, the print. The number of table
// rows printed (0: cancelled, nothing found, or refused with a message).
int TiskHKnihaObr(TFormU01& f, int zpus);
