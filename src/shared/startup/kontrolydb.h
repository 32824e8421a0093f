#pragma once
// The checks of the firm database after the parameters were loaded
// (TFormH02::KontrolyDatabazePo): the repair scripts of the lists of a year,
// the generators of another year and the structure repairs the administrators
// get. Each module registers the checks of its own tables with a place in the
// order, so that they run in the same order whichever module registers first.
#include <QString>
#include <functional>

namespace db { class Query; class Transaction; }

struct TKontrolaDatabaze {
    QString rok;              // the firm's year
    db::Transaction& t;       // the checks' transaction (committed when they end)
    db::Query& q;             // a query in it
    bool jinyRok;             // an archive or another year than the current one is open
    // Runs the repair script of the program folder's "updatedb" (false when it is missing or failed).
    std::function<bool(const QString& jmeno)> skript;
    // The column's domain in the database ("" when the column is missing).
    std::function<QString(const QString& tabulka, const QString& sloupec)> domena;
    // Runs a structure repair of the table through isql and logs `zaznam`.
    std::function<void(const QString& tabulka, const QString& skript, const QString& zaznam)> oprav;
    // Tells the user what a check did or could not do (a check shows nothing itself).
    std::function<void(const QString& zprava)> oznam;
};

// The number the statement's first column gives in the check's query (0 without a row).
int PocetKontroly(db::Query& q, const QString& sql);

// A check of every start; `poradi` orders the checks of all modules.
void RegistrujKontroluDatabaze(int poradi, std::function<void(TKontrolaDatabaze& k)> kontrola);
// A structure repair, run only for the administrators.
void RegistrujOpravuStruktury(int poradi, std::function<void(TKontrolaDatabaze& k)> oprava);
