#pragma once
// The posting of a payroll month into the general journal, without widgets.
//
// The closing window (and the wage book's posting preview) calls:
//   1. ZauctovaniMezd(database, zadani) — computes the posting of the period
//      `zadani.obdobi` from the wage records: the posting lines per employee
//      (`radky`), the lines whose account is missing from the chart of
//      accounts HC01 (`chyby`, one per missing account), the accounting
//      document in journal layout (`doklad`, source "MZ", number = the
//      period) and the recap by account (`rekapitulace`). It writes nothing
//      that outlives its own transaction (but the spreading of the
//      employer's insurance, see below): the work rows (M083) are the
//      transaction's own and vanish with it. A failure gives `spocitano`
//      false with the user's message and the technical text.
//   2. ZapisDoUcta(runner, vysledek, datum) — writes the document into the
//      journal as one piece of work: the payroll rows of exactly this
//      period's document are replaced and one posting-history row (H079)
//      "Zápis/Oprava zaúčtování mezd za <period>" is added. A posting with
//      error lines or without rows is refused (nothing written); the window
//      offers "Zápis do účetnictví" only while `lzeZapsat()`.
//   3. PripravTiskZauctovani(vysledek, index, …) — the rows and the job of one
//      of the four posting prints (kSestavyZauctovani), which the window runs
//      with SpustSestavu in the output mode the user chose.
// The monthly closing, which works in its own transaction, uses
// VypocetZauctovani and ZapisDoDeniku directly.
//
// Posting parameters come from the payroll parameters given (the firm's
// M001 as loaded into TM001); an account "000000" or empty means not set.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>
#include "documents/denik/zapisdeniku.h"
#include "platform/currency.h"

class MemTable;
struct TiskovaUloha;
struct TM001Rec;
struct TVysledekUkonu;
class TProvadecUkonu;
namespace db { class Database; class Transaction; }

namespace zauctovanimezd {

// What one computation needs besides the database.
struct ZadaniZauctovani {
    int obdobi = 0;            // posting period yyyymm
    QDate datum;               // posting date of the rows
    int cu = 0;                // the signed-in user's number (rows and history)
    int pracoviste = 0;        // the workstation's number (work rows)
    int zpusVn = 0;            // the workstation's analytic keys of wage-entry lines (M002.ZPUSVN)
    const TM001Rec* parametry = nullptr;   // the payroll parameters (TM001)
    std::function<void(const QString&)> stav;   // step texts for the caller's status line
};

// One posting line (the window's M083 row).
struct RadekZauctovani {
    QString dp;                // kind of line, two digits
    int typ = 0;               // sub-kind keeping lines apart in the document
    QString ucetM, ucetD;
    QString poznamka;          // at most 30 characters
    int64_t faktura = 0;       // the employee; the period for balancing lines
    QString stred, anal, vykon;
    int64_t zakazka = 0;
    Currency kc;
};

// A line with an account missing from the chart (the window's M089 row).
struct ChybaZauctovani {
    RadekZauctovani radek;
    QString text;              // "Účet 000000 není v účtové osnově"
};

// One recap row: an account with its debit and credit totals.
struct RadekRekapitulace {
    QString ucet, nazevUctu;
    Currency kcMD, kcDAL;
};

struct VysledekZauctovani {
    int obdobi = 0;
    QDate datum;
    int cu = 0;
    std::vector<RadekZauctovani> radky;
    std::vector<ChybaZauctovani> chyby;
    DokladDeniku doklad;       // source "MZ", number = the period; OBDOBI set by the write
    std::vector<RadekRekapitulace> rekapitulace;
    bool spocitano = false;    // the computation ran to its end
    QString zprava, chyba;     // a failed computation: the user's message and the technical text
    // The journal write is allowed: a computed document with rows and no error line.
    bool lzeZapsat() const { return spocitano && !doklad.radky.empty() && chyby.empty(); }
};

// The computation inside the caller's transaction; throws on a database
// failure. Besides the result it leaves, for the caller's prints in the same
// transaction, the document in M085, the recap in M084 and the error lines in
// M089 (the workstation's posting lines in M083); they go with the transaction.
VysledekZauctovani VypocetZauctovani(db::Transaction& t, const ZadaniZauctovani& z);
// The computation in a transaction of its own that is rolled back; when the
// employer's insurance is spread over the wage entry rows, the spreading is
// stored in the wage records (M030 KoefZP1, KoefSP1, SumZP140, SumSP140) and
// the computation runs as one piece of work that commits it.
VysledekZauctovani ZauctovaniMezd(db::Database& d, const ZadaniZauctovani& z);

// The journal period of a posting period: the accounting period of its first day.
int32_t ObdobiDeniku(int obdobi);
// The history text of the write: "Zápis zaúčtování mezd za 202601" or "Oprava …".
QString TextHistorie(bool oprava, int obdobi);

// Writes the document in the caller's transaction: the "MZ" rows of this
// period's document are replaced (no other document's rows are touched), the
// history row is dated `datumZapisu` (the rows keep the computation's date).
// Throws TOdmitnutiUkonu when the posting may not be written.
void ZapisDoDeniku(db::Transaction& t, const VysledekZauctovani& v, const QDate& datumZapisu);
// The same as one piece of work of the runner.
TVysledekUkonu ZapisDoUcta(TProvadecUkonu& provadec, const VysledekZauctovani& v, const QDate& datumZapisu);

// ---- the posting prints
//
// The window's print list: index 0 the document, 1 the recap by account, 2
// the error lines, 3 the document's cost lines (debit accounts 500000 to
// 599999). The window shows the descriptions and runs the job it gets with
// SpustSestavu in the mode the user chose.
struct SestavaZauctovani {
    const char* nazev;
    const char* popis;
};
inline constexpr SestavaZauctovani kSestavyZauctovani[] = {
    {"TMZDUCD1", "Zaúčtování mezd - doklad"},
    {"TMZDUCR1", "Zaúčtování mezd - rekapitulace"},
    {"TMZDUCX1", "Zaúčtování mezd - chybový protokol"},
    {"TMZDUCD2", "Zaúčtování mezd - náklady na střediska"},
};
// Fills `radky` with the rows of report `index` of the computed posting and
// gives the job: the report, the rows, the parameter lines (report, firm,
// period, company number). False for an index outside the list (nothing to print).
bool PripravTiskZauctovani(const VysledekZauctovani& v, int index, const QString& firma, const QString& ico, MemTable& radky,
                           TiskovaUloha& uloha);

} // namespace zauctovanimezd
