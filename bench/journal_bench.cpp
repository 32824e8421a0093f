// The journal book over 1,000,000 journal rows (333,334 documents of three
// rows), on the embedded engine with real Qt widgets (offscreen):
//   documents/first_screen  the book opened in its mode "Doklady" (rows grouped
//                           by source and document with their sums) until its
//                           grid shows the first screen; the count of documents,
//                           which runs on behind it, is reported as count_ms;
//   rows/first_screen       the mode switched to "Položky" (every row) until the
//                           first screen shows.
//   documents/first_screen_paired
//                           the book opened as above and, alternating with it,
//                           the statement its list ran on Firebird's own
//                           interface, 50 rows into a QTableView shaped as
//                           the book's list (goal: the window within 1.5 times
//                           the bare baseline).
// The book base's goal for a first screen is under 100 ms; the summary prints
// the best and median times of both and exits with status 1 when the best
// first screen of either misses it.
#include <QRadioButton>
#include <cstdio>
#include <vector>
#include "accounting/formu11.h"
#include "benchprostredi.h"
#include "rawfirstscreen.h"
#include "books/seznamknihy.h"
#include "shared/records/tu001.h"

namespace {

// KORVAN_BENCH_DENIK_DOKLADU sets fewer documents (a profile of the openings).
const int kDocuments = bench::envInt("KORVAN_BENCH_DENIK_DOKLADU", 333'334);
constexpr double kGoalMs = 100.0;

struct Env : bench::FirmDatabases {
    std::vector<double> documentsMs, rowsMs, countMs;
    std::vector<double> pairedBookMs, pairedRawMs;
    bench::RawFirstScreen raw;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d documents (%d journal rows)...\n", kDocuments, 3 * kDocuments - 1);
        open();
        TU001.Rok = 2024;
        TU001.Mes = 3;
        // Three rows a document over the sources of the ledger and the other books.
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; declare z varchar(2); begin"
                                   "  while (i <= %1) do begin"
                                   "    z = case mod(:i, 4) when 0 then 'U2' when 1 then 'BV' when 2 then 'FP' else 'MZ' end;"
                                   "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                                   "      values (:z, :i, 1, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '501000', '321000', 'Řádek 1', :i * 1.25, 1);"
                                   "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                                   "      values (:z, :i, 2, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '343000', '321000', 'Řádek 2', :i * 0.25, 1);"
                                   "    if (i < %1) then"
                                   "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                                   "      values (:z, :i, 3, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '321000', '221000', 'Řádek 3', :i * 1.5, 1);"
                                   "    i = i + 1; end end")
                        .arg(kDocuments));
    }
};

Env* env = nullptr;

TFormU11* openJournal()
{
    return bench::kniha<TFormU11>();
}

void documentsFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->documentsMs, openJournal, [&state](TFormU11& k, const QElapsedTimer& t) {
        // The count of documents runs on behind the first screen.
        k.CekejNaPocet();
        const double countMs = t.nsecsElapsed() / 1e6;
        env->countMs.push_back(countMs);
        state.counters["count_ms"] = countMs;
        state.counters["documents"] = k.PocetVet1;
        if (k.PocetVet1 != kDocuments) state.SkipWithError("the documents were not counted");
    });
}

void rowsFirstScreen(benchmark::State& state)
{
    for (auto _ : state) {
        // The count of documents the opening started ends off the clock.
        auto* k = bench::untimed(state, [] {
            auto* j = bench::shown(openJournal());
            j->CekejNaPocet();
            QCoreApplication::processEvents();
            return j;
        });
        env->rowsMs.push_back(bench::timedMs(state, [k] {
            k->rbPolozky->setChecked(true);
            QCoreApplication::processEvents();
        }));
        if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
        bench::closeUntimed(state, k);
    }
}

// The journal's first screen and the bare baseline of its statement, alternating.
void documentsFirstScreenPaired(benchmark::State& state)
{
    // The count of documents runs on behind the window's first screen; the
    // window waits for it as it closes, off the clock.
    bench::pairedFirstScreens(state, env->raw, env->dm->pFIBDBData.path(), env->pairedBookMs, env->pairedRawMs,
                              openJournal);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("documents/first_screen_paired", documentsFirstScreenPaired)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
    benchmark::RegisterBenchmark("documents/first_screen", documentsFirstScreen)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("rows/first_screen", rowsFirstScreen)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

int summary(Env& e)
{
    std::printf("\n");
    bool ok = bench::bestAgainstGoal("journal by documents, first screen (the document count runs on behind it)",
                                     e.documentsMs, kGoalMs);
    ok = bench::bestAgainstGoal("journal by rows, first screen", e.rowsMs, kGoalMs) && ok;
    if (!e.countMs.empty()) {
        const bench::BestMedian t = bench::bestMedian(e.countMs);
        std::printf("document count in the status bar after opening: best %.1f ms, median %.1f ms\n", t.best, t.median);
    }
    bench::printPaired("journal", e.pairedBookMs, e.pairedRawMs);
    e.raw.detach();
    return ok ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "journal_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
