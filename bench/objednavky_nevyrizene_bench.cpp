// The open orders overview "Přehled nevyřízených objednávek" over 100,000
// order lines in 10,000 orders of 200 customers and 500 items with their
// cards: the evaluation service builds its statement, reads it and fills its
// table; the raw side runs the same statement through Firebird's own
// interface and fetches every row. The two sides alternate; the summary
// prints the best and median of each and the ratio of the medians: the
// service at most 2 times the raw run (the raw side at least 0.5 of the
// service's speed; exit status 1 when missed).
// KORVAN_BENCH_RADKU sets the number of lines (ten per order).
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "rawfirstscreen.h"
#include "platform/memtable/memtable.h"
#include "stock/objednavky/vyhodnoceniobjednavek.h"

namespace {

// Times one and the same read in two ways over generated data. setUp fills the database once and
// attaches the raw side; paired then hands serviceRun and rawRun to the shared pairing helper
// together with the vectors for their times, and summary turns those times into the result. All of
// them share one Env, reached through the pointer env. A service run has to come before the first
// raw run, because it records the row count that the raw run is checked against.
const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 100'000);
constexpr double kGoal = 2.0;

namespace obj = stock::objednavky;

struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;
    // The value -1 means that no service run has counted the rows yet; a real count is never
    // negative, so the sign is enough to tell.
    int64_t rows = -1;

    void setUp()
    {
        // Whole orders only: the division drops a remainder, so 1,005 lines give 100 orders with
        // 1,000 lines. Below ten there are no orders at all, and serviceRun throws on the empty
        // overview.
        const int orders = kLines / 10;
        std::fprintf(stderr, "Filling %d orders of %d lines...\n", orders, kLines);
        open();
        auto& d = dm->pFIBDBData;
        // Item numbers are padded to eight digits, 1 becoming '00000001'. The order lines below
        // build their numbers the same way, so each line finds its item and its card in warehouse
        // 1.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= 500) do begin"
                                      "    insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
                                      "      values (lpad(:i, 8, '0'), 'Zboží', 'ks', '01', '1', '2', 10, 15, 18.15);"
                                      "    insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, POLOHA)"
                                      "      values (1, lpad(:i, 8, '0'), 'Zboží', 'ks', mod(:i, 7), 'R' || mod(:i, 40));"
                                      "    i = i + 1; end end"));
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, KODOZ, CISLOOBJ, TERMIN, MENA)"
                                      "      values (26000000 + :i, 1, dateadd(mod(:i, 360) day to date '2026-01-01'),"
                                      "              'Odběratel ' || mod(:i, 200), 'Odběratel', mod(:i, 5), 'PO' || :i,"
                                      "              dateadd(mod(:i, 360) day to timestamp '2026-01-10 00:00'), 'CZK');"
                                      "    insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TYPD)"
                                      "      select 26000000 + :i, r, 1, lpad(1 + mod(:i * 10 + r, 500), 8, '0'), 'Zboží', 'popis', 'ks',"
                                      "             5, mod(r, 3), 15, 18.15, '2'"
                                      "        from (select 1 as r from rdb$database union all select 2 from rdb$database"
                                      "              union all select 3 from rdb$database union all select 4 from rdb$database"
                                      "              union all select 5 from rdb$database union all select 6 from rdb$database"
                                      "              union all select 7 from rdb$database union all select 8 from rdb$database"
                                      "              union all select 9 from rdb$database union all select 10 from rdb$database);"
                                      "    i = i + 1; end end")
                               .arg(orders));
        // The raw side gets its own connection, opened here once so that connecting is not part of
        // any timed run.
        raw.attach(d.path());
    }
};

Env* env = nullptr;

double rawRun()
{
    using namespace Firebird;
    // The text comes from the service's own builder, so both sides run the same statement. It is
    // built before the timer starts: the raw side is not charged for building it, while the
    // service is.
    const std::string sql = obj::DotazVyhodnoceni_(obj::Vyhodnoceni::Nevyrizene, {}).sql().toStdString();
    QElapsedTimer t;
    t.start();
    // This wrapper throws when a Firebird call reports an error, which is why the calls below use
    // their results without checking a status.
    ThrowStatusWrapper st(env->raw.master->getStatus());
    ITransaction* tra = env->raw.att->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    const int64_t rows = rawapi::fetchAllRows(st, env->raw.att, tra, sql);
    tra->rollback(&st);
    st.dispose();
    if (rows != env->rows) throw std::runtime_error("the raw run read another number of rows");
    return t.nsecsElapsed() / 1e6;
}

double serviceRun()
{
    QElapsedTimer t;
    t.start();
    MemTable data;
    db::Transaction tr(env->dm->pFIBDBData);
    tr.start();
    obj::NactiVyhodnoceni(tr, obj::Vyhodnoceni::Nevyrizene, {}, data);
    tr.rollbackQuietly();
    // The first run sets the count that all later runs must repeat. An empty overview is refused
    // even then, as its time would say nothing about reading rows.
    if (env->rows < 0) env->rows = data.RecordCount();
    if (data.RecordCount() != env->rows || env->rows == 0) throw std::runtime_error("the overview read another number of rows");
    // The time is taken before the locals are destroyed, so freeing the filled table is not
    // counted.
    return t.nsecsElapsed() / 1e6;
}

void paired(benchmark::State& state)
{
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    // With manual time the library reports what the iteration sets itself, not the time of the
    // whole iteration, which here covers both sides.
    benchmark::RegisterBenchmark("objednavky/nevyrizene_paired", paired)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    std::printf("\n%lld rows of the overview\n", static_cast<long long>(e.rows));
    bench::printBestMedian("open orders overview over " + std::to_string(kLines) + " lines", e.serviceMs);
    bench::printBestMedian("raw API, the same statement", e.rawMs);
    // The ratio is service over raw: medians of 300 ms and 200 ms give 1.5, within the goal of
    // 2.0.
    const int status = bench::medianRatioAgainstGoal("overview / raw", e.serviceMs, e.rawMs, kGoal);
    e.raw.detach();
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "objednavky_nevyrizene_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
