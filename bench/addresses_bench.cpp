// The address book over 100,000 firms, on the embedded engine with real Qt
// widgets (offscreen):
//   open/first_screen  creating the address book window until its list shows the
//                      first screen of firms (its working copy, pages, the book's
//                      definitions and list); goal: the book base's figure, under
//                      100 ms.
//   open/first_screen_paired  the same and, alternating with it, the statement
//                      its list ran on Firebird's own interface, 50 rows into a
//                      QTableView shaped as the book's list (goal: within 1.5
//                      times that bare baseline).
// The summary prints the best and median first-screen times and exits with
// status 1 when the best misses the goal.
#include <cstdio>
#include <string>
#include <vector>
#include "addresses/formh32.h"
#include "addresses/knihy.h"
#include "benchprostredi.h"
#include "rawfirstscreen.h"
#include "books/seznamknihy.h"

namespace {

constexpr int kFirms = 100'000;
constexpr double kGoalMs = 100.0;

struct Env : bench::FirmDatabases {
    std::vector<double> firstScreenMs;
    std::vector<double> pairedBookMs, pairedRawMs;
    bench::RawFirstScreen raw;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d firms...\n", kFirms);
        open();
        RegistrujKnihyAdresare();
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; begin"
                                   "  while (i <= %1) do begin"
                                   "    insert into H031 (NAZEV, NAZEV1, MISTO, ULICE, PSC, ICO, TELEFON1, DATUMZAP)"
                                   "      values ('Firma ' || :i, 'Obchodní firma číslo ' || :i || ' s.r.o.', 'Místo ' || mod(:i, 500),"
                                   "              'Ulice ' || mod(:i, 97), '60200', lpad(:i, 8, '0'), '+420 777 ' || :i, current_timestamp);"
                                   "    i = i + 1; end end")
                        .arg(kFirms));
    }
};

Env* env = nullptr;

void firstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->firstScreenMs, [] {
        return bench::kniha<TFormH32>();
    });
}

// The address book's first screen and the bare baseline of its statement, alternating.
void firstScreenPaired(benchmark::State& state)
{
    bench::pairedFirstScreens(state, env->raw, env->dm->pFIBDBData.path(), env->pairedBookMs, env->pairedRawMs, [] {
        return bench::kniha<TFormH32>();
    });
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("open/first_screen_paired", firstScreenPaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
    benchmark::RegisterBenchmark("open/first_screen", firstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

int summary(Env& e)
{
    const bool ok = bench::bestAgainstGoal("\naddress book, first screen of " + std::to_string(kFirms) + " firms",
                                           e.firstScreenMs, kGoalMs);
    bench::printPaired("address book", e.pairedBookMs, e.pairedRawMs);
    e.raw.detach();
    if (!ok) std::printf("GOAL MISSED\n");
    return ok ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "addresses_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
