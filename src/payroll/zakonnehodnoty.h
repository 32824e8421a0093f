#pragma once
// The values the law fixes for a payroll period (minimum wage, maximum
// assessment bases, tax credits, limits of small employments, distraint
// amounts, sick-pay reduction limits, the sickness-insurance rates) come from
// the dated table MS05 of the firm database: one row per value and range of
// periods. A value is never carried over from another period: a period that
// no row of a value covers leaves that value at 0 and names it, and the
// payroll refuses the period until the table is completed.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct TM001Rec;

// The statutory values of `obdobi` (year * 100 + month) into `cil`, together
// with the employee's and the firm's sickness-insurance rates SZN1 and SZN2.
// Returns the names of the values without a row for the period (empty: all
// found). Throws db::DbError when the table cannot be read.
QStringList NaplnZakonneHodnoty(db::Transaction& tr, int obdobi, TM001Rec& cil);

// The table of statutory values of one computation run: read from MS05 once,
// on the first period asked for, held sorted by the first period of each row
// and looked up by period. A run passes over every employee of a month several
// times; a re-read per pass would cost more than the pass itself. The run's
// transaction must outlive the table, or the table is handed the next one
// (the wage window keeps it over the computations of its employees).
class TabulkaZakonnychHodnot {
public:
    explicit TabulkaZakonnychHodnot(db::Transaction& tr) : tr_(&tr) {}

    // The transaction a first read is made in from now on.
    void NastavTransakci(db::Transaction& tr) { tr_ = &tr; }

    // As NaplnZakonneHodnoty, from the rows read for the run.
    QStringList Napln(int obdobi, TM001Rec& cil);

    // How many times the table MS05 has been read in this process.
    static long long PocetCteni();

private:
    struct Radek {
        int od, do_;
        QString nazev;
        Currency hodnota;
    };
    using Hodnoty = std::vector<std::optional<Currency>>;   // in the order of the values' list
    void nacti();
    const Hodnoty& hodnotyObdobi(int obdobi);
    db::Transaction* tr_;
    bool nacteno_ = false;
    std::vector<Radek> radky_;            // sorted by `od`, rows of one `od` in the order read
    QHash<int, Hodnoty> obdobi_;          // the periods already looked up
};

// Every statutory value at 0 (the rates SZN1 and SZN2 kept), for a database
// that cannot give any; the names of all of them.
QStringList VynulujZakonneHodnoty(TM001Rec& cil);

// The message of a period whose values the table lacks.
QString ZpravaChybejicichHodnot(int obdobi, const QStringList& chybi);
