#pragma once
// Account balances of the general ledger: the opening balances H053 and the
// journal H052 of the open year, and of up to five earlier years from those
// years' databases, summed by grouped SQL and merged into one in-memory
// balance table (one row per account, or per account within a centre, an
// order or an output). The general-ledger prints and the analyses read the
// table. Only reads; no widget, no message: what could not be stored and the
// years that could not be read are handed back to the caller.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include "platform/currency.h"

class MemTable;
namespace db { class Database; class Transaction; }

// What to compute.
struct ParametryU053 {
    int typ = 0;                   // 0 whole firm, 1 by centre, 2 by order, 3 by output
    int obdobi1 = 0, obdobi2 = 0;  // first and last period, yyyymm
    int pocetRoku = 0;             // earlier years to add, 0 … 5
    bool stejne = false;           // earlier years over the same months, else over their whole year
    bool dleData = false;          // the range is also bounded by the dates
    QDate datum1, datum2;
    int ucet1 = 0, ucet2 = 999999;
    QString jazyk;                 // report language of UC32; a leading "#" keeps the accounts
    QString stred1, stred2, anal1, anal2, vykon1, vykon2;   // used when the lower bound is given
    int64_t zakazka1 = -1, zakazka2 = 0;                    // used when the lower bound is not negative
};

// The firm and year the computation runs for.
struct KontextU053 {
    int rok = 0;                   // the open accounting year
    QDate datum0101, datum3112;    // first and last day of that year
    QString typOrg;                // kind of organisation: above "1" the centres carry an activity flag
    // The accounting period of a date (the firm's year may differ from the calendar one).
    std::function<int(const QDate&)> obdobiData;
    // The database of an earlier year, connected; null when it is not there or
    // cannot be opened (the year is then skipped). Called again with 0 when the
    // year is done, to close it.
    std::function<db::Database*(int rok)> otevriRok;
    // A status text while the work goes on.
    std::function<void(const QString&)> prubeh;
};

struct VysledekU053 {
    // The first and last period of each earlier year's turnovers, "202301 - 202312".
    std::array<QString, 5> obdobiA;
    // Rows whose key does not fit the table (an order number longer than the
    // order column): left out of the table, named here for the caller to report.
    QStringList nezapsane;
    // Earlier years that were asked for but could not be read.
    QList<int> vynechaneRoky;
};

// Defines the balance table's columns (the layout the prints and analyses read).
void DefinujU053(MemTable& t);

// Fills `P053` (its columns defined here, then opened and emptied)
// from the firm database of the open year through `tisk` (started when it is
// not active and left active). Database errors of the open year propagate;
// an earlier year that fails is skipped and named in the result.
VysledekU053 VypocetU053(MemTable& P053, const ParametryU053& p, db::Transaction& tisk, const KontextU053& k);

// The statements of the computation, for the benchmark and the tests: the
// opening balances, and one side ("M" debit, "D" credit) of the turnovers
// before or in the range, of the open year.
QString SqlPocatecnichStavu(const ParametryU053& p);
QString SqlObratu(const ParametryU053& p, bool predObdobim, bool datovyZacatek, QChar strana);

// Whether one of the key code lists of the ledger's selection (centres HC51,
// analytics HC52, outputs HC53, orders V021) has any row; another name is
// refused, so no outside text reaches the statement.
bool KodovnikMaRadky(db::Database& db, const QString& tabulka);

// The centres' German names (HC51.NAZEVDE) by centre, for the analyses'
// German heads.
QHash<QString, QString> NazvyStredisekDE(db::Database& db);
// The cost centres: code, name and German name, by code.
std::vector<std::array<QString, 3>> StrediskaHC51(db::Database& db);
