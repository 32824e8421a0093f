#pragma once
// Accounts renumbered in bulk: pairs old account → new account applied to the
// journal (both sides), the chart and the stock posting codes, and the chart's
// links to the statement rows of the layout in force from 2016 rebuilt. The
// 2016 reclassification of the groups 58x, 68x, 61x and 62x is proposed from
// the chart. Everything is one piece of work: a failure leaves the chart, the
// journal and the links as they were. A journal row of a closed period is
// never moved. No widgets, no commits.
#include <QString>
#include <functional>
#include <vector>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

namespace zmenauctu {

struct Par {
    QString stary, nazevStary;   // the old account and its name
    QString novy, nazevNovy;     // the new one and its name (empty: not in the chart)
    bool dupl = false;           // the new account is in the chart and not itself renumbered
};

struct Tabulky {
    bool denik = true;     // the journal
    bool osnova = false;   // the chart of accounts
    bool zasoby = false;   // the stock posting codes
    bool vykazy = false;   // the statement links rebuilt for the 2016 layout
};

// The new account of the 2016 reclassification; empty for an account it does not move.
QString Novy2016(const QString& ucet);

// Whether the chart still holds the accounts the 2016 change removes
// ("610000", "620000", "680000").
bool ZbyvaZmena2016(db::Transaction& t);
// Whether the change counts as made: an empty journal, or none of those accounts.
bool KontrolaVyk2016(db::Transaction& t);

// The pairs of the 2016 reclassification from the chart, in account order.
std::vector<Par> Priprav2016(db::Transaction& t);

// The name of `ucet` in the chart; empty when it is not there.
QString NazevUctu(db::Transaction& t, const QString& ucet);

// Marks the pairs whose new account is in the chart and is not itself
// renumbered here; the number marked.
int OznacDuplicity(db::Transaction& t, std::vector<Par>& pary);

// Whether the pair is applied: both accounts of six characters.
bool Platny(const Par& p);

// The chart as a script of statements that puts it back (each row deleted
// and inserted again), kept aside before the change.
QString ZalohaOsnovy(db::Transaction& t);

// The links of an account to the statement rows of the 2016 layout.
struct Vazby {
    int roak = 0, ropa = 0, vy = 0;
    QString ropak, ros, roppa, vyp;
};
Vazby Vazby2016(const QString& ucet);

// The renumbering (the rows in the order of the old account); refuses a
// journal row of an old account in a period before `otevrene`.
void ZapisZmeny(db::Transaction& t, std::vector<Par> pary, const Tabulky& tab, bool zmena2016, int32_t otevrene);
// Every account's statement links set anew for the 2016 layout.
void NastavVykazy2016(db::Transaction& t);

// The piece of work of both; with the chart changed, `zaloha` is given its
// backup script before anything is written (a throw refuses the work).
TUkonKnihy Ukon(const std::vector<Par>& pary, const Tabulky& tab, bool zmena2016, int32_t otevrene,
                const std::function<void(const QString&)>& zaloha);

QString TextHotovo();

} // namespace zmenauctu
