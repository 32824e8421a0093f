// The book of stock documents over 1,000,000 documents next to the base book
// window over the same table and definition, in one run on the embedded
// engine with real Qt widgets (offscreen):
//   open/documents_first_screen  creating the stock-document book until its
//                                list shows the first screen of documents;
//   open/base_first_screen       the same for a bare descendant of the base
//                                book window on S021 (no pages, filters or
//                                detail of its own): the base's own figure;
//   open/paired                  both, alternating, so that both see the same
//                                state of the machine; its figures decide the goal.
// The summary prints the best and median of each and the ratio of the paired
// medians; the goal is at most 1.5 (exit status 1 when missed).
// KORVAN_BENCH_DOKLADU sets the number of documents (1000000).
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/forms13.h"

namespace {

const int kRows = bench::envInt("KORVAN_BENCH_DOKLADU", 1'000'000);
constexpr double kGoalRatio = 1.5;

// The base book window over the stock documents with the book's definition
// and nothing of its own.
class TFormZaklad21 : public TFormH90 {
public:
    TFormZaklad21(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent) { Tabulka = "S021"; }
    void DetailSetFocus() override {}
    void StartProhlizeni() override {}
    void StartPorizeni() override {}
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }
};

struct Env : bench::FirmDatabases {
    std::vector<double> documentsMs, baseMs, pairedDocumentsMs, pairedBaseMs;
    std::unique_ptr<TFormH02> h02;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d stock documents...\n", kRows);
        open();
        h02 = std::make_unique<TFormH02>(dir.path(), QString());
        TS001.S021_Mistni = 0;
        TS002.KnihaSDok = 1;
        auto& d = dm->pFIBDBData;
        // A year of receipts, sales and transfers of three books.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare c numeric(18,4); begin"
                                      "  while (i <= %1) do begin"
                                      "    c = 100 + mod(:i, 5000) * 1.21;"
                                      "    insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, KNIHA, NAZEVDO, FAKTURA, DODLIST,"
                                      "                      KCND, FAKTCELK, MENA, KURZ, FORMAUHR, UZEL, CU, BS, BF)"
                                      "      values (240000000 + :i, iif(mod(:i, 3) = 0, '10', iif(mod(:i, 3) = 1, '51', '81')),"
                                      "              iif(mod(:i, 3) = 0, 'NA', iif(mod(:i, 3) = 1, 'PR', 'PV')),"
                                      "              date '2024-01-01' + mod(:i, 360), '2024' || lpad(1 + mod(:i, 12), 2, '0'),"
                                      "              1 + mod(:i, 3), 'Odběratel ' || mod(:i, 3000), 2410000000 + :i, 'DL' || :i,"
                                      "              :c / 1.21, :c, 'CZK', 1, 'P', 1, 1, 'N', '0');"
                                      "    i = i + 1; end end")
                           .arg(kRows));
    }
};

Env* env = nullptr;

TFormS13* doklady() { return bench::kniha<TFormS13>(); }
TFormZaklad21* zaklad() { return bench::kniha<TFormZaklad21>(); }

void documentsFirstScreen(benchmark::State& state) { bench::firstScreens(state, env->documentsMs, doklady); }
void baseFirstScreen(benchmark::State& state) { bench::firstScreens(state, env->baseMs, zaklad); }

// One opening of each per iteration, in turns; the iteration's time is the document book's.
void paired(benchmark::State& state)
{
    bench::pairedOpenings(state, doklady, env->pairedDocumentsMs, zaklad, env->pairedBaseMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("open/documents_first_screen", documentsFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/base_first_screen", baseFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
}

int summary(Env& e)
{
    const std::string n = std::to_string(kRows);
    bench::printBestMedian("\nstock document book, first screen of " + n + " documents", e.documentsMs);
    bench::printBestMedian("base book on S021, first screen of " + n + " documents", e.baseMs);
    bench::printBestMedian("paired: stock document book", e.pairedDocumentsMs);
    bench::printBestMedian("paired: base book", e.pairedBaseMs);
    return bench::medianRatioAgainstGoal("documents / base", e.pairedDocumentsMs, e.pairedBaseMs, kGoalRatio);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "skladdoklady_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
