// The overview of the stock documents ("Přehled dokladů", one row per
// document and movement type) over a stock year of 200,000 document lines in
// 20,000 documents, read by the book's overview service into its table,
// against the same statement with its values written in, read to its last
// row through Firebird's own interface. The two sides alternate; the summary
// prints the best and median of each and the ratio of the medians: the
// overview at most 1.25 times the raw read (the raw side at least 0.8 of the
// overview's speed; exit status 1 when missed).
// KORVAN_BENCH_RADKU sets the number of lines (ten per document).
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "rawfirstscreen.h"
#include "platform/memtable/memtable.h"
#include "stock/knihadokladu/sestavyknihy.h"

namespace {

// Use a multiple of ten: the division in setUp() drops the rest, so 25 would fill 2 documents with
// 20 lines.
const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 200'000);
constexpr double kGoal = 1.25;
// The fill, dotaz() and serviceRun() share this year. The fill adds 0 to 359 days to 1 January, so
// its last date is 26 December and no line falls outside the range that is read.
constexpr int kRok = 2026;

// Both sides read one database file: the service through the data module's connection, the raw
// side through its own attachment. The count of documents set by the fill is what both sides check
// their result against.
struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;
    int documents = 0;

    // Document i takes its type from mod(i, 3) and its items from 1 + mod(i * 10 + r, 500).
    // Document 1 is thus a '51' / 'PR' of 2 January with the items 00000012 to 00000021. A
    // document has one DP on all its lines, which is why the overview gives one row per document.
    void setUp()
    {
        documents = kLines / 10;
        std::fprintf(stderr, "Filling %d documents of %d lines...\n", documents, kLines);
        open();
        auto& d = dm->pFIBDBData;
        // The numbers are padded to eight digits here and in the lines' insert alike. With another
        // width the lines would no longer join to their items.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= 500) do begin"
                                      "    insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
                                      "      values (lpad(:i, 8, '0'), 'Zboží', 'ks', '01', '1', '2', 10, 15, 18.15);"
                                      "    i = i + 1; end end"));
        // Receipts, sales and consumption over the days of the year.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare dp varchar(2); declare typ varchar(2); begin"
                                      "  while (i <= %1) do begin"
                                      "    dp = iif(mod(:i, 3) = 0, '10', iif(mod(:i, 3) = 1, '51', '60'));"
                                      "    typ = iif(mod(:i, 3) = 0, 'NA', iif(mod(:i, 3) = 1, 'PR', 'SP'));"
                                      "    insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, FAKTURA, DODLIST, FAKTCELK, MENA, KURZ, BS)"
                                      "      values (240000000 + :i, :dp, :typ, dateadd(mod(:i, 360) day to date '%2-01-01'),"
                                      "              'Odběratel ' || mod(:i, 300), 2410000000 + :i, 'DL' || :i, 1210, 'CZK', 1, 'N');"
                                      "    insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH,"
                                      "                      SK, MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, TISKPARAM)"
                                      "      select 240000000 + :i, r, dateadd(mod(:i, 360) day to date '%2-01-01'), :dp, :typ,"
                                      "             iif(:typ = 'NA', 1, 2), 'A', 'N', 1, lpad(1 + mod(:i * 10 + r, 500), 8, '0'), 'Zboží',"
                                      "             'ks', '1', '01', 2, 10, 20, 0, 15, 18.15, '0000000000'"
                                      "        from (select 1 as r from rdb$database union all select 2 from rdb$database"
                                      "              union all select 3 from rdb$database union all select 4 from rdb$database"
                                      "              union all select 5 from rdb$database union all select 6 from rdb$database"
                                      "              union all select 7 from rdb$database union all select 8 from rdb$database"
                                      "              union all select 9 from rdb$database union all select 10 from rdb$database);"
                                      "    i = i + 1; end end")
                               .arg(documents)
                               .arg(kRok));
        // The raw side attaches last, by the path of the database that open() made and the
        // statements above filled.
        raw.attach(d.path());
    }
};

// The functions below use this pointer without a check, so they may run only once the environment
// exists.
Env* env = nullptr;

// The overview's statement as the service builds it, its values written in.
std::string dotaz()
{
    const std::string rok = std::to_string(kRok);
    // Grouping is by DP and document alone, so the header's columns need an aggregate; a document
    // has one header, and max() just returns its value. As filled, a document sums to KC 10 * 20 =
    // 200, PKC 10 * 30 = 300 and PKCD 10 * 36.30 = 363.
    return "select S022.DOKLAD, S022.DP, max(SC02.NAZEV) as NAZEVDP, max(S021.TYPDP) as TYPDP, max(S021.DATUM) as DATUM,"
           " max(S021.NAZEVDO) as NAZEVDO, max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST,"
           " max(cast(S021.FAKTCELK * S021.KURZ as numeric(18,2))) as KCCELC,"
           " sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
           " sum(cast(S022.MNOZ * S022.PCENA as numeric(18,2))) as PKC,"
           " sum(cast(S022.MNOZ * S022.PCENAD as numeric(18,2))) as PKCD"
           "  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
           "  left join S010 on S010.CISLO = S022.CISLO  left join SC02 on SC02.DP = S021.DP"
           " where (S022.DATUM >= date '" + rok + "-01-01') and (S022.DATUM <= date '" + rok + "-12-31') and (S022.BS = 'N')"
           " and not ((S022.DRUH = '9') and (S022.MNOZ * S022.PCENA < 0) and (S022.MJ <> '%')"
           " and ((S022.SAZBADPH = 0) or (substring(coalesce(S022.TISKPARAM, '0000') from 4 for 1) = 'A')))"
           " and not ((S022.DRUH > '3') and (S022.MJ <> '%'))"
           " group by S022.DP, S022.DOKLAD order by 2, 1";
}

// Gives milliseconds. The clock covers the transaction, the building and running of the statement,
// all fetches and the commit, as serviceRun() also times its transaction from start to end.
double rawRun()
{
    using namespace Firebird;
    QElapsedTimer t;
    t.start();
    // This wrapper turns a failed Firebird call into an exception, which is why no call below
    // tests a result.
    ThrowStatusWrapper st(env->raw.master->getStatus());
    // A read-only, read-committed transaction that takes the last committed version of a row
    // instead of waiting for a writer.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    ITransaction* tra = env->raw.att->startTransaction(&st, sizeof tpb, tpb);
    const int64_t rows = rawapi::fetchAllRows(st, env->raw.att, tra, dotaz());
    tra->commit(&st);
    st.dispose();
    // A time counts only if the whole result was read: with the default size that is 20,000 rows.
    if (rows != env->documents) throw std::runtime_error("the raw select read another number of documents");
    return t.nsecsElapsed() / 1e6;
}

// The table is created inside the clock, so filling it counts. It is released after the return
// value is computed, so freeing it does not.
double serviceRun()
{
    QElapsedTimer t;
    t.start();
    MemTable data;
    // Only the dates are set and the rest keeps its defaults. dotaz() has the conditions of just
    // this selection, so another field set here needs its counterpart there.
    stock::sestavyknihy::VyberPrehledu v;
    v.datum1 = QDate(kRok, 1, 1);
    v.datum2 = QDate(kRok, 12, 31);
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    stock::sestavyknihy::NactiPrehledDokladu(tr, v, data);
    // Nothing was written, so a rollback loses nothing. The rows are already in the memory table,
    // whose count is read after the transaction has ended.
    tr.rollbackQuietly();
    if (data.RecordCount() != env->documents) throw std::runtime_error("the overview read another number of documents");
    return t.nsecsElapsed() / 1e6;
}

void paired(benchmark::State& state)
{
    // The two functions and the two vectors go in the same order, service first; swapping one pair
    // alone would turn the ratio over.
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    // Manual time makes the library report the times handed to it, and the fixed number of
    // iterations stops it from choosing its own.
    benchmark::RegisterBenchmark("prehled/doklady_paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    // The ratio is service time over raw time, so lower is better: medians of 120 ms and 100 ms
    // give 1.2 and meet the goal.
    return bench::pairedSummary(e, "\noverview of documents over " + std::to_string(kLines) + " lines", "raw API, the same statement", "overview / raw", kGoal);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "prehled_dokladu_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
