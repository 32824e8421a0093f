#pragma once
// The evaluations of the cash journal H042, without widgets: the statutory
// journal of a range (numbered and paged lines, the amounts spread into the
// columns of cash, bank, transit items, taxable income and expenses, VAT and
// the analytic columns of the posting kinds, with the opening and closing
// states), the analysis of the result by posting kind with its grouped
// overview, and the statement of income and expenses by the statement rows
// of the taxable kinds. They read only; nothing is written.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace penezd {

// The range of an evaluation, as the tab's edits hold it.
struct RozsahPD {
    int obdobi1 = 0, obdobi2 = 0;      // yyyymm
    QDate datum1, datum2;
    QString stred1, stred2;            // stred1 empty: every centre; stred2 empty: exactly stred1
    int64_t zakazka1 = 0, zakazka2 = 0;   // zakazka1 0: every job order; zakazka2 0: exactly zakazka1
};
// The default range of a tab: the year's first period to `obdobi2`, 1 January
// to the last day of that period's month.
RozsahPD VychoziRozsah(int rok, int obdobi2);
// The last day of the month of period yyyymm (an invalid date when it is none).
QDate KonecObdobi(int obdobi);

// ---- the journal
struct StavyPD {
    Currency pocStavH, pocStavB, pocStavP;   // opening states of cash, bank, transit items
    Currency zustH, zustB, zustP;            // closing states
    Currency zustC;                          // taxable income minus taxable expenses, without VAT
};
inline constexpr int RadkuNaStranku = 40;
inline constexpr int PocetSloupcuPD = 20;   // the analytic columns CASTKA01 … CASTKA20

// The lines of the journal into `t` (every column of H042 with the posting
// kind's name, taxability, transit flag and column, then RADEKPD, STRANKA,
// DOKLAD1, PRIJMYH … VYDAJED and CASTKA01 … CASTKA20), its first line the
// opening states "** Počáteční stavy **". The opening states are the books'
// and accounts' opening balances plus the movements of the year before the
// range, so that a journal from March continues the one before it. `pocet`
// learns the number of rows before they are read, `krok` is called per row.
StavyPD VypoctiPenezniDenik(db::Transaction& tr, const RozsahPD& r, MemTable& t,
                            const std::function<void(int pocet)>& pocet = {}, const std::function<void()>& krok = {});

// ---- the analysis of the result
struct RozborPD {
    Currency celkPMes, celkVMes, celkPRok, celkVRok;   // income and expenses with VAT
    Currency vyslPMes, vyslVMes, vyslPRok, vyslVRok;   // taxable ones without VAT (expenses positive)
    Currency vyslMes, vyslRok;                         // the result
    Currency zdanPrijmy, zdanVydaje, zdanRozdil;
    Currency nezdPrijmy, nezdVydaje, nezdRozdil;
    Currency prubPrijmy, prubVydaje, prubRozdil;
};
// The turnovers of each posting kind into `druhy` (DP, NAZEVDP, ZNAK, DAN,
// PRUB, OBRATCELKMES, OBRATBEZDMES, OBRATVYSLMES, OBRATCELKROK, OBRATBEZDROK,
// OBRATVYSLROK; the month is that of obdobi2) and the grouped overview into
// `prehled` (three heading rows, then the kinds, in the order type, kind).
// The job-order range is not applied.
RozborPD VypoctiRozbor(db::Transaction& tr, const RozsahPD& r, MemTable& druhy, MemTable& prehled);

// ---- the statement of income and expenses
// Rows R11 … R39 by number (index = row number); R27 to R29 are the user's.
struct VykazPV {
    std::array<Currency, 40> r{};
    Currency& operator[](int i) { return r[size_t(i)]; }
    Currency operator[](int i) const { return r[size_t(i)]; }
};
// The taxable turnovers without VAT of each statement row of the kinds (UC11.RA1
// 1–5 → R11–R15, 6–11 → R21–R26) in the range, the centre and the job orders;
// R27 to R29 are 0; the totals computed.
VykazPV VypoctiVykazPV(db::Transaction& tr, const RozsahPD& r);
// R16, R19, R31, R32 and R39 from the rows.
void SectiVykazPV(VykazPV& v);

// ---- the prints
// The headings of the printed journal's twenty analytic columns: NAZEV1 and
// NAZEV2 of the UC01 row of each column in turn, empty for a column the list
// has no row for (so that a missing row does not shift the later headings).
QStringList HlavickySloupcu(db::Transaction& tr);

// The control of the journal against an invoice book: the received invoices
// (`prijate`, paid by expense lines) or the issued ones (paid by income
// lines) that some journal line pays and whose journal total or VAT differs
// from the invoice's (a foreign invoice's VAT at its rate), into `t`
// (FAKTURA, CASTKA, DPH, KCCELC, KCDPH, DATVYST, DATDPH, NAZEVDO, ZAPLCELK and
// ZAPLPRED11, the payments before `zacatekRoku`).
void NactiKontroluFaktur(db::Transaction& tr, bool prijate, const QDate& zacatekRoku, MemTable& t);

// The listing of journal rows by posting kind: the selection as typed (an
// empty number is none). A document range 120 to none is document 120 alone,
// 0 to none every document; a posting kind, centre or job-order range without
// its end is its start alone; a book, invoice, analytics or output without
// its end is that one. With `jenOznacene` only the documents among `oznacene`
// (type++code++number) are listed.
struct VyberVypisu {
    int obdobi1 = 0, obdobi2 = 0;
    QDate datum1, datum2;
    QString zdroj;
    std::optional<int64_t> doklad1, doklad2, kod1, kod2, faktura1, faktura2, zakazka1, zakazka2;
    QString dp1, dp2, stred1, stred2, anal1, anal2, vykon1, vykon2, text;
    bool jenOznacene = false;
    QStringList oznacene;
};
// The rows into `t` (every column of H042 and KCBD, the amount without VAT),
// ordered by posting kind, date and document.
void NactiVypisDokladu(db::Transaction& tr, const VyberVypisu& v, MemTable& t);
// The listing of journal rows with their income, expense and taxable income and
// expense without VAT (PRIJMY, VYDAJE, DANPRIJMY, DANVYDAJE), by date or by document.
void NactiVypisPrijmuVydaju(db::Transaction& tr, const VyberVypisu& v, bool podleData, MemTable& t);

// The statement as one printed row: the range and R11 … R39.
void VykazDoTabulky(const RozsahPD& r, const VykazPV& v, MemTable& t);

} // namespace penezd
