// The stock's state and turnover by warehouse over a whole stock year of
// 200,000 document lines on 5,000 cards, computed by the stock service into
// its summary and month tables, against the same two grouped selects read to
// their last row through Firebird's own interface. The two sides alternate;
// the summary prints the best and median of each and the ratio of the
// medians (goal at most 1.5; exit status 1 when missed).
// KORVAN_BENCH_RADKU sets the number of lines, KORVAN_BENCH_KARET of cards.
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "rawfirstscreen.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/karty/stavyzasob.h"
#include "platform/programtime.h"

namespace {

const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 200'000);
const int kCards = bench::envInt("KORVAN_BENCH_KARET", 5'000);
constexpr double kGoal = 1.5;

struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d cards and %d lines...\n", kCards, kLines);
        open();
        // The stock year as the stock parameters give it.
        TS001.Rok = int16_t(programtime::today().year());
        TS001.Datum0101 = QDate(TS001.Rok, 1, 1);
        TS001.Datum3112 = QDate(TS001.Rok, 12, 31);
        TS001.Obdobi = TS001.Rok * 100 + 1;
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
                                      "      values (lpad(:i, 8, '0'), 'Zboží', 'ks', '01', '1', '2', 10, 15, 18.15);"
                                      "    insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                                      "      values (1 + mod(:i, 3), lpad(:i, 8, '0'), 'Zboží', 'ks', 100, 1000, 10, 15, 18.15);"
                                      "    i = i + 1; end end")
                               .arg(kCards));
        // Receipts and sales spread over the days of the year, on the cards in turn.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare c integer; begin"
                                      "  while (i <= %1) do begin"
                                      "    c = 1 + mod(:i, %2);"
                                      "    insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, DRUH, SK,"
                                      "                      MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD)"
                                      "      values (:i, 1, dateadd(mod(:i, 360) day to date '%3-01-01'), '01',"
                                      "              iif(mod(:i, 2) = 0, 'NA', 'PR'), iif(mod(:i, 2) = 0, 1, 2), 'A', 'N',"
                                      "              1 + mod(:c, 3), lpad(:c, 8, '0'), 'Zboží', '1', '01', 1, 10, 10, 0, 15, 18.15);"
                                      "    i = i + 1; end end")
                               .arg(kLines)
                               .arg(kCards)
                               .arg(TS001.Rok));
        raw.attach(d.path());
    }
};

Env* env = nullptr;

// The service's first statement (the cards' opening state per warehouse) and
// its second (the lines summed per warehouse, kind, type and day), the
// values written in.
std::string prvniDotaz()
{
    return "SELECT S011.SKLAD AS KLIC, SUM(S011.KMNOZ) AS PSKC, SUM(S011.PNMNOZ) AS PSPN,"
           "  SUM(CAST(ROUND(S011.MNOZ * S011.PCENA, 2) AS NUMERIC(18,4))) AS PSPKC,"
           "  SUM(CAST(ROUND(S011.MNOZ * S011.PCENAD, 2) AS NUMERIC(18,4))) AS PSPKCD"
           "  FROM S011 LEFT JOIN S010 ON S010.CISLO = S011.CISLO"
           " WHERE (S011.SKLAD >= 1) AND (S011.SKLAD <= 999) GROUP BY 1";
}

std::string druhyDotaz()
{
    const std::string rok = std::to_string(TS001.Rok);
    return "SELECT S022.SKLAD AS KLIC, S022.DRUHDP, S022.TYPDP, S022.DATUM,"
           "  SUM(S022.KC) AS KC, SUM(S022.PORIZNAK) AS PN,"
           "  SUM(CAST(S022.MNOZ * S011.PCENA AS NUMERIC(18,4))) AS PKC,"
           "  SUM(CAST(S022.MNOZ * S011.PCENAD AS NUMERIC(18,4))) AS PKCD,"
           "  SUM(CAST(ROUND(CASE WHEN COALESCE(S021.KURZ, 1) IN (0, 1) THEN S022.PCENA"
           "    ELSE CAST(ROUND(S022.PCENA * S021.KURZ, 4) AS NUMERIC(18,4)) END * S022.MNOZ, 2) AS NUMERIC(18,4))) AS PRODPKC,"
           "  SUM(CAST(ROUND(CASE WHEN COALESCE(S021.KURZ, 1) IN (0, 1) THEN S022.PCENAD"
           "    ELSE CAST(ROUND(S022.PCENAD * S021.KURZ, 4) AS NUMERIC(18,4)) END * S022.MNOZ, 2) AS NUMERIC(18,4))) AS PRODPKCD"
           "  FROM S022"
           "  LEFT JOIN S021 ON S021.DOKLAD = S022.DOKLAD"
           "  LEFT JOIN S011 ON S011.SKLAD = S022.SKLAD AND S011.CISLO = S022.CISLO"
           "  LEFT JOIN S010 ON S010.CISLO = S022.CISLO"
           " WHERE (S022.DATUM >= DATE '" + rok + "-01-01') AND (S022.DATUM <= DATE '" + rok + "-12-31')"
           "   AND (S022.SKLAD >= 1) AND (S022.SKLAD <= 999)"
           "   AND (S022.DRUHDP IN (1, 2, 3)) AND (S022.BS = 'N') AND (S022.DRUH < '5')"
           "   AND (S022.SK >= '00') AND (S022.SK <= '99')"
           " GROUP BY 1, 2, 3, 4";
}

// Both statements prepared, run and read to their last row in one read transaction.
double rawRun()
{
    using namespace Firebird;
    QElapsedTimer t;
    t.start();
    ThrowStatusWrapper st(env->raw.master->getStatus());
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    ITransaction* tra = env->raw.att->startTransaction(&st, sizeof tpb, tpb);
    int64_t rows = 0;
    for (const std::string& sql : {prvniDotaz(), druhyDotaz()}) {
        rows += rawapi::fetchAllRows(st, env->raw.att, tra, sql);
    }
    tra->commit(&st);
    st.dispose();
    if (rows == 0) throw std::runtime_error("the raw selects read no rows");
    return t.nsecsElapsed() / 1e6;
}

double serviceRun()
{
    QElapsedTimer t;
    t.start();
    MemTable a61, a62;
    stock::ZadaniObratu z;
    z.datum1 = QDate(TS001.Rok, 1, 1);
    z.datum2 = QDate(TS001.Rok, 12, 31);
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    const QString chyba = stock::VypocetObratuSkladu(tr, z, stock::AktualniRokZasob(), false, false, a61, a62);
    if (!chyba.isEmpty() || a61.RecordCount() != 3) throw std::runtime_error("the service computed no summary");
    return t.nsecsElapsed() / 1e6;
}

void paired(benchmark::State& state)
{
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stavy/sklady_paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    return bench::pairedSummary(e, "\nservice, by warehouse over " + std::to_string(kLines) + " lines", "raw API, its two grouped selects", "service / raw", kGoal);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_stavy_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
