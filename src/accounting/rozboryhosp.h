#pragma once
// "Hlavní kniha - rozbory": the firm's cost and revenue analyses from the
// journal's print list. Either the accounts' results month by month (the
// monthly analysis, summed here from the journal) or the balance computation
// printed by account, by centre, order or output (optionally as costs and
// revenues). The print itself (dialog, computation, hub) is TiskHKnihaRoz.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>
#include "accounting/zustatky.h"
#include "platform/currency.h"

class MemTable;
class TFormU01;
namespace db { class Transaction; }

// One account of the monthly analysis: its result (credit minus debit, so
// revenues come out positive and costs negative) in the periods whose month
// part is 01 … 18, and over the whole range (a period with any other month
// part counts there only).
struct RadekRozboruMes {
    QString ucet, nazevUctu;
    std::array<Currency, 18> mes{};
    Currency celk;
};

// The monthly analysis of the range `p` (periods, accounts, centres,
// analytics, outputs, orders; its dates and grouping are not read), in
// ascending account order. Database errors propagate.
std::vector<RadekRozboruMes> RozborPoMesicich(db::Transaction& t, const ParametryU053& p);

// An amount in thousands of crowns with whole crowns: the thousandth held at
// ten-thousandths (halves to even), then rounded to three decimals (halves
// away from zero). 1 234 567.89 gives 1 234.568.
Currency NaTisice(Currency c);

// The template of the analysis: the monthly one "TUCROZ21" ("TUCROZ31" in
// thousands); the balance one by grouping (0 firm … 3 outputs) "TUCROZ11" …
// "TUCROZ14", as costs and revenues "TUCNAVY1" … "TUCNAVY4"; the number of
// earlier years compared appended.
QString SablonaRozboru(bool mesicne, bool tisice, int typ, bool nakladyVynosy, int pocetRoku);

// The monthly analysis' table (U054): account, name, class, MES01 … MES18, CELK1, read by account.
void DefinujU054(MemTable& t);
void NaplnU054(MemTable& t, const std::vector<RadekRozboruMes>& radky);

// The print from the journal's print list in output mode `zpus`: the dialog,
// the analysis, the print. The number of table rows printed (0: cancelled,
// nothing found, or refused with a message; the monthly analysis prints an
// empty table too).
int TiskHKnihaRoz(TFormU01& f, int zpus);
