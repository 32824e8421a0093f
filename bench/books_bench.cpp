// A book over a table of 1,000,000 rows, on the embedded engine with real Qt
// widgets (offscreen):
//   open/first_screen  creating the book window until its grid shows the first
//                      screen of rows (definitions, column layout, list opened);
//                      goal: under 100 ms;
//   fetch/background   the rest of the list fetched by the background loader
//                      while the user-interface thread keeps handling events;
//                      reports the whole fetch time and the longest stall of the
//                      user-interface thread between two handled event rounds.
//   search/f3_locate   the F3 search of a text anywhere in the name over the
//                      whole fetched list (the row is near the end);
//   search/panel       the search panel's query over every column in the database
//                      and the list limited to the rows found;
//   filter/f5_contains the filter's selection query (a name containing a text)
//                      run in the database, and the marks it gives;
//   filter/f5_range    the same for a range of numbers;
//   filter/show_marked_1000, _50000
//                      the list limited to the marked rows: a thousand by bound
//                      key values, fifty thousand through ZNACKY.
//   open/first_screen_paired
//                      the book's first screen and, alternating with it, the
//                      bare baseline: the list's statement with its order
//                      ("select * from BK01 order by ID") on Firebird's own
//                      interface, its first 50 rows as texts into a plain model
//                      shown in a QTableView of the book list's size, row
//                      height and columns (KORVAN_BENCH_BARE_DEFAULTS=1: a
//                      1200 x 800 view of Qt's defaults); the ratio goal is at
//                      most 1.5.
// The summary prints the best and median first-screen times and the worst
// stall, and exits with status 1 when the best first screen misses the goal.
#include <QTableView>
#include <QThread>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "rawfirstscreen.h"
#include "books/definiceknihy.h"
#include "books/formh90.h"
#include "books/nactitabulku.h"
#include "books/seznamknihy.h"

namespace {

constexpr int kRows = 1'000'000;
constexpr double kGoalMs = 100.0;

class TFormBK01 : public TFormH90 {
public:
    explicit TFormBK01(TFormH90::Vznik vznik) : TFormH90(vznik, nullptr)
    {
        Tabulka = "BK01";
        resize(1200, 800);
    }
    void DetailSetFocus() override {}
    void StartProhlizeni() override {}
    void StartPorizeni() override {}
    void ZapisData(bool& dokoncit) override { dokoncit = false; }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }
};

// Bytes the heap holds in use now: the arena's blocks in use and the large
// blocks malloc gives out as mappings of their own (a list's row buffers grow
// past the mapping threshold, and leaving them out counts a fetched list as
// smaller than it is).
double heapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

struct Env : bench::FirmDatabases {
    std::vector<double> firstScreenMs;
    std::vector<double> pairedBookMs, pairedRawMs;
    bench::RawFirstScreen raw;
    double listMb = 0, variantMb = 0;
    double worstStallMs = 0;
    double lastFetchMs = 0;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d rows...\n", kRows);
        open();
        auto& d = dm->pFIBDBData;
        bench::exec(d, "create table BK01 (ID integer not null primary key, NAZEV varchar(40) character set WIN1250"
                       " collate PXW_CSY, CASTKA numeric(18,4), D date)");
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into BK01 values (:i, 'Doklad číslo ' || :i, :i * 1.25, date '2020-01-01' + mod(:i, 3650));"
                                      "    i = i + 1; end end").arg(kRows));
        auto& s = dm->pFIBDBSys;
        bench::exec(s, "insert into HCQ1 (TABULKA, KODNAZ, DOTAZ, TRIDENI, KLIC1A, POPIS, PORADI)"
                       " values ('BK01', '', 'select * from BK01', 'ID', 'ID', 'Kniha dokladů', 1)");
        bench::exec(s, "insert into HCF3 (TABULKA, PORADI, NAZEV, POPIS) values ('BK01', 1, 'NAZEV', 'Název')");
        bench::exec(s, "insert into HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) values ('BK01', 1, 1, 'NAZEV', 'Název')");
        bench::exec(s, "insert into HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) values ('BK01', 2, 3, 'ID', 'Číslo')");
        int por = 10;
        for (const char* f : {"ID", "NAZEV", "CASTKA", "D"}) {
            bench::exec(s, QStringLiteral("insert into HCD1 (ID, CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                          " values (gen_id(HCD1_ID, 1), 0, 'BK01', %1, '%2', '%2', 120)")
                               .arg(por).arg(QLatin1String(f)));
            por += 10;
        }
    }
};

Env* env = nullptr;

void firstScreen(benchmark::State& state)
{
    bench::firstScreens(state, env->firstScreenMs, [] { return VytvorKnihu<TFormBK01>(); });
}

// The book's first screen and the bare baseline, alternating.
void firstScreenPaired(benchmark::State& state)
{
    bench::pairedFirstScreens(state, env->raw, env->dm->pFIBDBData.path(), env->pairedBookMs, env->pairedRawMs,
                              [] { return VytvorKnihu<TFormBK01>(); });
}

void backgroundFetch(benchmark::State& state)
{
    for (auto _ : state) {
        const double pred = heapMb();
        auto* k = bench::untimed(state, [] { return bench::shown(VytvorKnihu<TFormBK01>()); });

        QElapsedTimer t, gap;
        t.start();
        k->NactiVse1();
        double worst = 0;
        gap.start();
        // The user-interface thread goes on handling events (the grid grows as
        // rows arrive, scrolling moves the list) until the loader is done.
        int krok = 0;
        while (NacitaniBezi() || k->DataSource1->rowCount() < kRows) {
            QCoreApplication::processEvents();
            if (++krok % 50 == 0) k->DBGrid1->scrollToBottom();
            worst = std::max(worst, gap.nsecsElapsed() / 1e6);
            gap.restart();
            QThread::usleep(200);
            gap.restart();
            if (t.elapsed() > 300000) break;
        }
        const double ms = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        env->lastFetchMs = ms;
        env->worstStallMs = std::max(env->worstStallMs, worst);
        state.counters["stall_ms"] = worst;
        state.counters["rows"] = k->DataSource1->rowCount();
        if (k->pFIBDataSet1->RecordCount() != kRows) state.SkipWithError("not every row was fetched");
        env->listMb = heapMb() - pred;
        state.counters["heap_mb"] = env->listMb;

        bench::closeUntimed(state, k);
    }
}

// The same rows kept as one variant a cell, the plain way, for the comparison
// of the memory the list holds.
void variantRows(benchmark::State& state)
{
    for (auto _ : state) {
        const double pred = heapMb();
        db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
        std::vector<std::vector<QVariant>> rows;
        {
            // The list's own statement and values, as the book opens it.
            auto* k = VytvorKnihu<TFormBK01>();
            db::Query q(t, k->pFIBDataSet1->SelectSQL.join(QLatin1Char('\n')));
            const QVariantMap hodnoty = k->pFIBDataSet1->Params;
            delete k;
            for (const QString& n : q.paramNames()) q.ParamByName(n).setValue(hodnoty.value(n.toUpper()));
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                std::vector<QVariant> r(size_t(q.fieldCount()));
                for (int i = 0; i < q.fieldCount(); ++i) r[size_t(i)] = q.field(i).AsVariant();
                rows.push_back(std::move(r));
            }
        }
        env->variantMb = heapMb() - pred;
        state.counters["heap_mb"] = env->variantMb;
        state.counters["rows"] = double(rows.size());
    }
}

// A book with its whole list fetched, for the searches.
TFormBK01* otevriCelou()
{
    auto* k = bench::shown(VytvorKnihu<TFormBK01>());
    k->pFIBDataSet1->FetchAll();
    QCoreApplication::processEvents();
    return k;
}

void f3Locate(benchmark::State& state)
{
    auto* k = otevriCelou();
    for (auto _ : state) {
        k->pFIBDataSet1->First();
        k->HledejF3(1, QStringLiteral("*ČÍSLO 999990"));
        if (k->klic1v() != QLatin1String("999990")) state.SkipWithError("the row was not found");
    }
    bench::close(k);
}

void searchPanel(benchmark::State& state)
{
    auto* k = bench::shown(VytvorKnihu<TFormBK01>());
    for (auto _ : state) {
        k->UkazPanelF(QStringLiteral("ČÍSLO 99999"));
        k->UkazPodleF();
        if (k->fxkey.size() != 11) state.SkipWithError("unexpected rows found");
        state.counters["found"] = double(k->fxkey.size());
        state.PauseTiming();
        k->SchovejPanelF();
        state.ResumeTiming();
    }
    bench::close(k);
}

void f5Filter(benchmark::State& state, int podminka, const char* min, const char* max, int ocekavano)
{
    auto* k = bench::shown(VytvorKnihu<TFormBK01>());
    for (auto _ : state) {
        k->f5par[podminka].Min = QString::fromUtf8(min);
        k->f5par[podminka].Max = QString::fromUtf8(max);
        k->ProvedF5(12, false, false, QString());
        state.counters["marked"] = double(k->f5key.size());
        if (k->f5key.size() != ocekavano) state.SkipWithError("unexpected marks");
    }
    bench::close(k);
}

void showMarked(benchmark::State& state, int pocet)
{
    auto* k = bench::shown(VytvorKnihu<TFormBK01>());
    k->f5par[2].Min = QStringLiteral("500000");
    k->f5par[2].Max = QString::number(500000 + pocet - 1);
    k->ProvedF5(12, false, false, QString());
    for (auto _ : state) {
        k->RadioGroup1Click(1);
        k->pFIBDataSet1->FetchAll();
        if (k->pFIBDataSet1->RecordCount() != pocet) state.SkipWithError("the marked rows are not shown");
        state.PauseTiming();
        k->RadioGroup1Click(0);
        state.ResumeTiming();
    }
    bench::close(k);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("open/first_screen", firstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("open/first_screen_paired", firstScreenPaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
    benchmark::RegisterBenchmark("fetch/background", backgroundFetch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("memory/variant_rows", variantRows)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("search/f3_locate", f3Locate)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("search/panel", searchPanel)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/f5_contains", [](benchmark::State& st) { f5Filter(st, 1, "ČÍSLO 99999", "", 11); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/f5_range", [](benchmark::State& st) { f5Filter(st, 2, "500000", "500999", 1000); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/show_marked_1000", [](benchmark::State& st) { showMarked(st, 1000); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/show_marked_50000", [](benchmark::State& st) { showMarked(st, 50000); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
}

int summary(Env& e)
{
    const bool ok = bench::bestAgainstGoal("\nfirst screen of " + std::to_string(kRows) + " rows", e.firstScreenMs, kGoalMs);
    bench::printPaired("book", e.pairedBookMs, e.pairedRawMs);
    e.raw.detach();
    if (e.lastFetchMs > 0)
        std::printf("background fetch of the rest: %.0f ms; longest stall of the user-interface thread: %.1f ms\n",
                    e.lastFetchMs, e.worstStallMs);
    if (e.listMb > 0 && e.variantMb > 0)
        std::printf("heap held by the fully fetched list: %.0f MB; the same rows as one variant a cell: %.0f MB (ratio %.2f)\n",
                    e.listMb, e.variantMb, e.listMb / e.variantMb);
    if (!ok) std::printf("GOAL MISSED\n");
    return ok ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "books_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
