// The items book over 200,000 items next to the book base's sample book over a
// plain table of as many rows, in one run on the embedded engine with real Qt
// widgets (offscreen):
//   open/items_first_screen   creating the items book window until its list
//                             shows the first screen of items (its pages, the
//                             editor frame, the grids over the list, the
//                             definitions and the list);
//   open/sample_first_screen  the same for a book of nothing but the base over
//                             a plain table (number, name, amount, date);
//   open/paired               both, alternating, so that both see the same
//                             state of the machine; its figures decide the goal.
//   open/items_bare_paired  the same book's first screen and, alternating with it,
//                             the bare baseline: its list's statement on Firebird's
//                             own interface, the first rows into a QTableView
//                             shaped as its list (goal: at most 1.5 times that).
// The summary prints the best and median of each and the ratio of the paired
// medians; the goal is at most 2 (exit status 1 when missed). It also prints
// how long the items book took to make its window (before it is shown), over
// all its openings, to tell the making from the showing and painting.
// KORVAN_BENCH_POLOZEK sets the number of rows (200000).
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "rawfirstscreen.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "stock/polozky/forms11.h"

namespace {

const int kRows = bench::envInt("KORVAN_BENCH_POLOZEK", 200'000);
constexpr double kBareGoal = 1.5;
constexpr double kGoalRatio = 2.0;

// The sample book: the base and nothing else.
class TFormBK11 : public TFormH90 {
public:
    explicit TFormBK11(TFormH90::Vznik vznik) : TFormH90(vznik, nullptr) { Tabulka = "BK11"; }
    void DetailSetFocus() override {}
    void StartProhlizeni() override {}
    void StartPorizeni() override {}
    void ZapisData(bool& dokoncit) override { dokoncit = false; }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }
};

struct Env : bench::FirmDatabases {
    std::vector<double> itemsMs, sampleMs, pairedItemsMs, pairedSampleMs;
    // The book's first screen against the bare baseline, alternating.
    std::vector<double> bareBookMs, bareMs;
    bench::RawFirstScreen raw;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d items and %d rows of the sample table...\n", kRows, kRows);
        open();
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD, CARKOD, POZNAMKA1)"
                                      "      values (lpad(:i, 10, '0'), 'Zboží ' || mod(:i, 1000), 'Popis položky číslo ' || :i,"
                                      "              'ks', '01', '1', '2', :i * 1.5, :i * 1.815, '859' || lpad(:i, 10, '0'),"
                                      "              iif(mod(:i, 10) = 0, 'Akce', null));"
                                      "    i = i + 1; end end")
                               .arg(kRows));
        bench::exec(d, "create table BK11 (ID integer not null primary key, NAZEV varchar(40) character set WIN1250"
                       " collate PXW_CSY, CASTKA numeric(18,4), D date)");
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into BK11 values (:i, 'Doklad číslo ' || :i, :i * 1.25, date '2020-01-01' + mod(:i, 3650));"
                                      "    i = i + 1; end end")
                               .arg(kRows));
        auto& s = dm->pFIBDBSys;
        bench::exec(s, "insert into HCQ1 (TABULKA, KODNAZ, DOTAZ, TRIDENI, KLIC1A, POPIS, PORADI)"
                       " values ('BK11', '', 'select * from BK11', 'ID', 'ID', 'Kniha dokladů', 1)");
        bench::exec(s, "insert into HCF3 (TABULKA, PORADI, NAZEV, POPIS) values ('BK11', 1, 'NAZEV', 'Název')");
        int por = 10;
        for (const char* f : {"ID", "NAZEV", "CASTKA", "D"}) {
            bench::exec(s, QStringLiteral("insert into HCD1 (ID, CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                          " values (gen_id(HCD1_ID, 1), 0, 'BK11', %1, '%2', '%2', 120)")
                               .arg(por)
                               .arg(QLatin1String(f)));
            por += 10;
        }
    }
};

Env* env = nullptr;

// The milliseconds each opening of the items book took to make its window (the
// rest of its first screen is showing and painting it), for the summary.
std::vector<double> madeMs;

TFormS11* polozky()
{
    QElapsedTimer t;
    t.start();
    TFormS11* k = bench::kniha<TFormS11>();
    madeMs.push_back(t.nsecsElapsed() / 1e6);
    return k;
}

TFormBK11* vzorova()
{
    auto* k = VytvorKnihu<TFormBK11>();
    k->resize(1200, 800);
    return k;
}

void itemsFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->itemsMs, polozky);
}

void sampleFirstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->sampleMs, vzorova);
}

// One opening of each per iteration, in turns; the iteration's time is the items book's.
void paired(benchmark::State& state)
{
    bench::pairedOpenings(state, polozky, env->pairedItemsMs, vzorova, env->pairedSampleMs);
}

// The items book's first screen and, alternating with it, its list's statement on
// Firebird's own interface into a plain QTableView shaped as its list.
void barePaired(benchmark::State& state)
{
    bench::pairedFirstScreens(state, env->raw, env->dm->pFIBDBData.path(), env->bareBookMs, env->bareMs, polozky);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("open/items_first_screen", itemsFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/sample_first_screen", sampleFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/items_bare_paired", barePaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
    benchmark::RegisterBenchmark("open/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
}

int summary(Env& e)
{
    const std::string n = std::to_string(kRows);
    bench::printBestMedian("\nitems book, first screen of " + n + " items", e.itemsMs);
    bench::printBestMedian("sample book, first screen of " + n + " rows", e.sampleMs);
    bench::printBestMedian("paired: items book", e.pairedItemsMs);
    bench::printBestMedian("paired: sample book", e.pairedSampleMs);
    const int status = bench::medianRatioAgainstGoal("items / sample", e.pairedItemsMs, e.pairedSampleMs, kGoalRatio);
    bench::printBestMedian("items book, its window made (all openings)", madeMs);
    bench::printPaired("items book", e.bareBookMs, e.bareMs);
    const int bare = bench::medianRatioAgainstGoal("items / bare", e.bareBookMs, e.bareMs, kBareGoal);
    e.raw.detach();
    return status | bare;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_s11_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
