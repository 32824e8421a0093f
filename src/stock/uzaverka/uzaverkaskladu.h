#pragma once
// The stock closing without widgets: the posting of a stock month into the
// general journal and its export file, the month checks and the month close,
// and on the year's side the card checks and the archiving of old documents.
//
// The closing window calls:
//   1. VypocetZauctovani(cteni, zadani) — the month's valued, not cancelled
//      lines grouped by document, invoice, accounting group, warehouse and
//      analytic keys, each group posted by the rules of SC03. The posting
//      lines go through U061, a table private to the transaction `cteni`,
//      which is rolled back at the start of the next calculation and never
//      committed: another workstation never sees them.
//   2. ZapisDoUcta(runner, vysledek, datum) — one piece of work: the period's
//      "SD" journal rows replaced as a whole, one history row per document.
//   3. RadkyExportu / ZapisExportu — the posting as 153-character lines of
//      the posting export file (CP1250, CR LF); a value wider than its field
//      refuses the whole file.
//   4. KontrolaMesice, UzavriMesic — the five month checks of the current
//      stock month and the move of S001 MES to the next month.
//   5. KontrolaRoku, Archivace — the three card checks of the year and the
//      move of documents up to a day of an earlier year into SA21, SA22, SA23.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }
class MemTable;
struct TiskovaUloha;

namespace stock::uzaverka {

// One rule of SC03.
struct PravidloZauctovani {
    QString dp, sk;
    int por = 0;
    QString ucetMD, ucetDal;
    int typCeny = 1;        // 1 the valued price, 2 the acquisition costs
    bool minus = false;     // MINUS "A": posted with the opposite sign
    bool bezFaktury = false;   // NULFA "A": no invoice number on the lines
};

// A posting line of a group, or an error line (accounting document 0).
struct RadekZauctovani {
    int64_t doklad = 0;     // the stock document
    QString dp, sk;
    int64_t dokladUc = 0;   // the accounting document; 0 on error lines
    QString ucetM, ucetD;
    Currency kc;
    int64_t faktura = 0;    // 0 = none
    QString stred, anal, vykon;
    int64_t zakazka = 0;    // 0 = none
    bool chybovy() const { return dokladUc == 0; }
};

// A line of the accounting document (the sums of the posting lines by their keys).
struct RadekDokladu {
    QString dp;
    int64_t doklad = 0;
    QString ucetM, ucetD;
    Currency kc;
    int64_t faktura = 0;
    QString stred, anal, vykon;
    int64_t zakazka = 0;
};

// A line of the recap by account.
struct RadekRekapitulace {
    QString ucet;
    Currency kcMD, kcDal;
};

// What a calculation needs besides the database: the stock parameters' ways
// of posting (TS001 ZPUSUCT…, ZPUSCISUCDOK).
struct ZadaniZauctovani {
    int rok = 0, mesic = 0;
    QDate datum;             // posting date of the U061 rows
    int cu = 0;
    int zpusStred = 1, zpusAnal = 1, zpusVykon = 1, zpusZakazka = 1;
    int zpusCisUcDok = 0;    // 0: the month is one document numbered by the period
    std::function<void(const QString&)> zprava;   // the log lines as they come
};

struct VysledekZauctovani {
    int obdobi = 0;
    bool prazdnyCiselnik = false;   // SC03 has no rule at all: nothing computed
    bool zadnyDoklad = false;       // no posting line in the month
    bool chyba = false;             // a group without any rule (blocks write and export)
    bool chybiPredpis = false;      // a group without a rule of one of the two prices
    std::vector<RadekZauctovani> radky;       // the posting lines and the error lines (P271)
    std::vector<RadekDokladu> doklad;         // the accounting document (P272)
    std::vector<RadekRekapitulace> rekapitulace;   // by account (P273)
    bool lzeZapsat() const { return !doklad.empty() && !chyba; }
};

// The calculation of `z.rok` × 100 + `z.mesic` in `cteni`, which is rolled
// back and started afresh first and left open (U061 lives in it). A month over
// 12 takes the dates of the following year's months. Throws db::DbError.
VysledekZauctovani VypocetZauctovani(db::Transaction& cteni, const ZadaniZauctovani& z);

// The first and last day of the stock period yyyymm (a month over 12 rolls
// into the following year).
QDate PrvniDenObdobi(int obdobi);
QDate PosledniDenObdobi(int obdobi);

// The text of a journal row and an export line: "<DP>-<name of the movement type>".
QString TextPohybu(const QString& dp);
// The history text of the journal write.
QString TextHistorie(bool oprava);

// Why a firm keeping single-entry books posts no stock into the journal.
QString TextJenPodvojne();

// The journal write as one piece of work: the "SD" rows of the period deleted,
// the document's lines inserted dated `datum`, one H079 row per accounting
// document. Refused when the posting may not be written or the firm keeps
// single-entry books (its journal has no stock accounts).
TVysledekUkonu ZapisDoUcta(TProvadecUkonu& provadec, const VysledekZauctovani& v, const QDate& datum, int cu);

// The lines of the posting export file. False with the reason in `chyba`
// when a value does not fit its field (nothing is to be written then).
bool RadkyExportu(const VysledekZauctovani& v, const QDate& datum, QStringList& radky, QString& chyba);
// Writes the lines to `soubor` in CP1250 with CR LF, whole or not at all;
// the reason of a failure, empty when written.
QString ZapisExportu(const QString& soubor, const QStringList& radky);
// The export folder remembered for the user; the home folder when none.
QString SlozkaExportu();
void UlozSlozkuExportu(const QString& slozka);

// ---- the posting prints: 0 the document (P272), 1 the recap (P273), 2 the error lines
struct SestavaZauctovani {
    const char* nazev;
    const char* popis;
};
inline constexpr SestavaZauctovani kSestavyZauctovani[] = {
    {"TSKLUCD1", "Zaúčtování zásob - doklad"},
    {"TSKLUCR1", "Zaúčtování zásob - rekapitulace"},
    {"TSKLUCX1", "Zaúčtování zásob - chybový protokol"},
};
// Fills `radky` with the rows of report `index` and gives its job (parameter
// lines: the report, the firm, the period). False for an index outside the list.
bool PripravTiskZauctovani(const VysledekZauctovani& v, int index, const QString& firma, MemTable& radky, TiskovaUloha& uloha);

// ---- the checks

struct VysledekKontroly {
    QString nadpis;      // "Kontrola výdeje do mínusu ... "
    bool ok = true;
    int pocet = 0;
    QString text;        // appended to the heading on failure
    QString zprava;      // the message shown on failure
};

// The five checks of the current stock month `rok` × 100 + `mes`, in `cteni`
// (started when it is not). Throws db::DbError.
std::vector<VysledekKontroly> KontrolaMesice(db::Transaction& cteni, int rok, int mes);

// Moves S001 MES from `mes` to `mes` + 1; refused when another workstation
// closed the month meanwhile.
TVysledekUkonu UzavriMesic(TProvadecUkonu& provadec, int mes);

// The month of the firm's first stock document of the year (`datum0101` to
// `datum3112`); 0 when there is none or a document lies before the year.
int PrvniMesicDokladu(db::Transaction& cteni, const QDate& datum0101, const QDate& datum3112);
// A firm that starts mid-year starts its stock month at its first document's
// month: S001 MES from `mes` to `novy`, refused when another workstation moved
// the month meanwhile or a document lies before `zacatek` (the first day of `novy`).
TVysledekUkonu ZacniMesicem(TProvadecUkonu& provadec, int mes, int novy, const QDate& zacatek);

// The three card checks of the year (counts over S011), in a read of `cteni`
// rolled back at the end. Throws db::DbError.
std::vector<VysledekKontroly> KontrolaRoku(db::Transaction& cteni);

// Moves the stock documents dated up to `doDne` with their lines and serial
// numbers into SA21, SA22, SA23 and deletes them from S021, S022, S023; the
// cards stay as they are and the deletions of heads are not sent to the other
// nodes. `log` gets the steps. Refused when nothing is to be archived or an
// archive table lacks a column of its source; a failure rolls back everything.
TVysledekUkonu Archivace(TProvadecUkonu& provadec, const QDate& doDne, QStringList& log);

// ---- the carry-over into the next year (both run from the finished year)
//
// Each is one piece of work over both years (the runner's `dalsiRok`): the
// finished year's rows are read in its transaction, the next year's written in
// the next year's; the two commit together or not at all, and the queue rows
// for the other nodes that the writes produced are removed before the commit.

// The next year's opening state of every card := the finished year's balance
// (quantity, value, acquisition costs); items and cards the next year lacks
// are added, items it has keep their data. `log` gets the steps.
TVysledekUkonu PrevodPocatecnihoStavu(TProvadecUkonu& provadec, int rok, QStringList& log);

// The range of the document carry-over typed as "*" (the whole stock year) or
// a month of the stock year (over 12: of the following year); false for a
// text that names no month (nothing is carried then).
bool RozsahPrevoduDokladu(const QString& text, int rok, const QDate& datum0101, const QDate& datum3112, QDate& od,
                          QDate& po);
// The stock documents dated `od` to `po` (heads, lines, serial numbers) copied
// into the next year's database in place of its documents of those days; the
// next year's cards are left as they are. Any row that cannot be written fails
// the whole copy with its reason.
TVysledekUkonu PrevodDokladu(TProvadecUkonu& provadec, int rok, const QDate& od, const QDate& po, QStringList& log);

} // namespace stock::uzaverka
