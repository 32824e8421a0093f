// The stock-card book over 200,000 cards (through the card list S11B, each
// card with its item) next to the items book over as many items, in one run on
// the embedded engine with real Qt widgets (offscreen):
//   open/cards_first_screen   creating the stock-card book window until its
//                             list shows the first screen of cards;
//   open/items_first_screen   the same for the items book;
//   open/paired               both, alternating, so that both see the same
//                             state of the machine; its figures decide the goal;
//   page/prices               the card book's prices page shown with the first
//                             screen of its cards (for information, no goal).
//   open/cards_bare_paired  the same book's first screen and, alternating with it,
//                             the bare baseline: its list's statement on Firebird's
//                             own interface, the first rows into a QTableView
//                             shaped as its list (goal: at most 1.5 times that).
// The summary prints the best and median of each and the ratio of the paired
// medians; the goal is at most 1.5 (exit status 1 when missed).
// KORVAN_BENCH_KARET sets the number of cards and items (200000).
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "rawfirstscreen.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include <QTabWidget>
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"

namespace {

const int kRows = bench::envInt("KORVAN_BENCH_KARET", 200'000);
constexpr double kBareGoal = 1.5;
constexpr double kGoalRatio = 1.5;

struct Env : bench::FirmDatabases {
    std::vector<double> cardsMs, itemsMs, pairedCardsMs, pairedItemsMs, pricesMs;
    // The book's first screen against the bare baseline, alternating.
    std::vector<double> bareBookMs, bareMs;
    bench::RawFirstScreen raw;
    // The shared-routine form, as the program has it before any book opens
    // (the books read the users' remembered values through it).
    std::unique_ptr<TFormH02> h02;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d items and %d cards...\n", kRows, kRows);
        open();
        h02 = std::make_unique<TFormH02>(dir.path(), QString());
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD, CARKOD, POZNAMKA1)"
                                      "      values (lpad(:i, 10, '0'), 'Zboží ' || mod(:i, 1000), 'Popis položky číslo ' || :i,"
                                      "              'ks', '01', '1', '2', :i * 1.5, :i * 1.815, '859' || lpad(:i, 10, '0'),"
                                      "              iif(mod(:i, 10) = 0, 'Akce', null));"
                                      "    insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, MIN_1)"
                                      "      values (1 + mod(:i, 3), lpad(:i, 10, '0'), 'Zboží', 'Popis', 'ks', mod(:i, 7), :i * 1.5,"
                                      "              :i * 1.815, mod(:i, 5));"
                                      "    i = i + 1; end end")
                               .arg(kRows));
    }
};

Env* env = nullptr;

TFormS12* karty()
{
    // Every warehouse, as a firm without local warehouses lists them.
    TS001.S011_Mistni = 0;
    return bench::kniha<TFormS12>();
}

TFormS11* polozky()
{
    return bench::kniha<TFormS11>();
}

void cardsFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->cardsMs, karty);
}

void itemsFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->itemsMs, polozky);
}

// One opening of each per iteration, in turns; the iteration's time is the card book's.
void paired(benchmark::State& state)
{
    bench::pairedOpenings(state, karty, env->pairedCardsMs, polozky, env->pairedItemsMs);
}

// The prices page of an open card book: its rows read and shown.
void pricesPage(benchmark::State& state)
{
    auto* k = bench::shown(karty());
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        k->PageControl1->setCurrentIndex(TFormS12::StrCeny);
        QCoreApplication::processEvents();
        env->pricesMs.push_back(t.nsecsElapsed() / 1e6);
        if (k->DatPCeny->RecordCount() < 30) state.SkipWithError("the prices page shows no first screen");
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        k->PageControl1->setCurrentIndex(TFormS12::StrSeznam);
        QCoreApplication::processEvents();
    }
    bench::close(k);
}

// The card book's first screen and, alternating with it, its list's statement on
// Firebird's own interface into a plain QTableView shaped as its list.
void barePaired(benchmark::State& state)
{
    bench::pairedFirstScreens(state, env->raw, env->dm->pFIBDBData.path(), env->bareBookMs, env->bareMs, karty);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("open/cards_first_screen", cardsFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/items_first_screen", itemsFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/cards_bare_paired", barePaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
    benchmark::RegisterBenchmark("open/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
    benchmark::RegisterBenchmark("page/prices", pricesPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

int summary(Env& e)
{
    const std::string n = std::to_string(kRows);
    bench::printBestMedian("\ncard book, first screen of " + n + " cards", e.cardsMs);
    bench::printBestMedian("items book, first screen of " + n + " items", e.itemsMs);
    bench::printBestMedian("paired: card book", e.pairedCardsMs);
    bench::printBestMedian("paired: items book", e.pairedItemsMs);
    bench::printBestMedian("card book, prices page of all cards", e.pricesMs);
    const int status = bench::medianRatioAgainstGoal("cards / items", e.pairedCardsMs, e.pairedItemsMs, kGoalRatio);
    bench::printPaired("card book", e.bareBookMs, e.bareMs);
    const int bare = bench::medianRatioAgainstGoal("cards / bare", e.bareBookMs, e.bareMs, kBareGoal);
    e.raw.detach();
    return status | bare;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_s12_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
