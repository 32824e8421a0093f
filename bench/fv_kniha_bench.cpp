// The issued-invoice book over 100,000 invoices next to the journal book over
// as many documents (two rows each), in one run on the embedded engine with
// real Qt widgets (offscreen):
//   open/invoices_first_screen  creating the invoice book window until its
//                               list shows the first screen of invoices;
//   open/journal_first_screen   the same for the journal book;
//   open/paired                 both, alternating, so that both see the same
//                               state of the machine; its figures decide the goal.
//   open/invoices_bare_paired  the same book's first screen and, alternating with it,
//                             the bare baseline: its list's statement on Firebird's
//                             own interface, the first rows into a QTableView
//                             shaped as its list (goal: at most 1.5 times that).
// The summary prints the best and median of each and the ratio of the paired
// medians; the goal is at most 1.5 (exit status 1 when missed).
// The invoice list shows 20 columns and the lines of the current invoice
// under it, the journal's list 6 columns: most of the difference is painting.
// KORVAN_BENCH_FAKTUR sets the number of invoices and documents (100000).
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/faktury/formu13.h"
#include "accounting/formu11.h"
#include "benchprostredi.h"
#include "rawfirstscreen.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "shared/startup/formh02.h"
#include "shared/records/tu001.h"

namespace {

const int kRows = bench::envInt("KORVAN_BENCH_FAKTUR", 100'000);
constexpr double kBareGoal = 1.5;
constexpr double kGoalRatio = 1.5;

struct Env : bench::FirmDatabases {
    std::vector<double> invoicesMs, journalMs, pairedInvoicesMs, pairedJournalMs;
    // The book's first screen against the bare baseline, alternating.
    std::vector<double> bareBookMs, bareMs;
    bench::RawFirstScreen raw;
    std::unique_ptr<TFormH02> h02;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d invoices and %d journal documents...\n", kRows, kRows);
        open();
        h02 = std::make_unique<TFormH02>(dir.path(), QString());
        TU001.Rok = 2024;
        TU001.Mes = 3;
        TU001.FVKniha = 1;
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                                      " values ('FV', 1, 'Faktury', 2410000001, 2419999999, %1)")
                           .arg(2410000001LL + kRows));
        // Invoices of the year, a third of them in euros, every fifth unpaid.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare c numeric(18,4); begin"
                                      "  while (i <= %1) do begin"
                                      "    c = 100 + mod(:i, 5000) * 1.21;"
                                      "    insert into H023 (FAKTURA, KNIHA, DRUH, PUVOD, NAZEV, NAZEV1, MISTO, ICO, VARSYM,"
                                      "                      DATVYST, DATDPH, DATSPLAT, MENA, KURZ, KOEFKURZU, KCBD2, KCDPH2,"
                                      "                      DPH1, DPH2, DPH3, FAKTCELK, KCCELC, KRCM, KCZAPL, CMZAPL, PP, OPRAVNYDD)"
                                      "      values (2410000000 + :i, 1, 'B', 'F', 'Odběratel ' || mod(:i, 3000),"
                                      "              'Odběratel ' || mod(:i, 3000) || ' s.r.o.', 'Praha', lpad(mod(:i, 3000), 8, '0'),"
                                      "              2410000000 + :i, date '2024-01-01' + mod(:i, 360), date '2024-01-01' + mod(:i, 360),"
                                      "              date '2024-01-15' + mod(:i, 360), iif(mod(:i, 3) = 0, 'EUR', 'CZK'),"
                                      "              iif(mod(:i, 3) = 0, 25, 1), 1, :c / 1.21, :c - :c / 1.21, 12, 21, 12,"
                                      "              :c, :c, 0, iif(mod(:i, 5) = 0, 0, :c), 0, 'N', 'N');"
                                      "    i = i + 1; end end")
                           .arg(kRows));
        // As many journal documents of two rows.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare z varchar(2); begin"
                                      "  while (i <= %1) do begin"
                                      "    z = case mod(:i, 4) when 0 then 'U2' when 1 then 'BV' when 2 then 'FP' else 'MZ' end;"
                                      "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                                      "      values (:z, :i, 1, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '501000', '321000', 'Řádek 1', :i * 1.25, 1);"
                                      "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                                      "      values (:z, :i, 2, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '343000', '321000', 'Řádek 2', :i * 0.25, 1);"
                                      "    i = i + 1; end end")
                           .arg(kRows));
    }
};

Env* env = nullptr;

TFormU13* faktury()
{
    // As the menu opens a book: made, then positioned at the keys it is given
    // (none from the menu). The invoice book moves to its last invoice behind
    // its first screen.
    auto* k = bench::kniha<TFormU13>();
    k->NastKlice();
    return k;
}

TFormU11* denik()
{
    auto* k = bench::kniha<TFormU11>();
    k->NastKlice();
    return k;
}

void invoicesFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->invoicesMs, faktury);
}

void journalFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->journalMs, denik);
}

// One opening of each per iteration, in turns; the iteration's time is the invoice book's.
void paired(benchmark::State& state)
{
    bench::pairedOpenings(state, faktury, env->pairedInvoicesMs, denik, env->pairedJournalMs);
}

// The invoice book's first screen and, alternating with it, its list's statement on
// Firebird's own interface into a plain QTableView shaped as its list.
void barePaired(benchmark::State& state)
{
    bench::pairedFirstScreens(state, env->raw, env->dm->pFIBDBData.path(), env->bareBookMs, env->bareMs, faktury);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("open/invoices_first_screen", invoicesFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/journal_first_screen", journalFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/invoices_bare_paired", barePaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
    benchmark::RegisterBenchmark("open/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
}

int summary(Env& e)
{
    const std::string n = std::to_string(kRows);
    bench::printBestMedian("\ninvoice book, first screen of " + n + " invoices", e.invoicesMs);
    bench::printBestMedian("journal book, first screen of " + n + " documents", e.journalMs);
    bench::printBestMedian("paired: invoice book", e.pairedInvoicesMs);
    bench::printBestMedian("paired: journal book", e.pairedJournalMs);
    const int status = bench::medianRatioAgainstGoal("invoices / journal", e.pairedInvoicesMs, e.pairedJournalMs, kGoalRatio);
    bench::printPaired("invoice book", e.bareBookMs, e.bareMs);
    const int bare = bench::medianRatioAgainstGoal("invoices / bare", e.bareBookMs, e.bareMs, kBareGoal);
    e.raw.detach();
    return status | bare;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "fv_kniha_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
