// The stock statistics' summary over a stock year of 500,000 document lines
// in 50,000 documents of 500 items, grouped by item and month: the
// statistics service builds its query from a definition, runs it with its
// bound values and reads the rows into its table; the raw side runs the same
// statement, its values written in, through Firebird's own interface and
// fetches every row. The two sides alternate; the summary prints the best and
// median of each and the ratio of the medians: the service at most 1.25
// times the raw run (the raw side at least 0.8 of the service's speed; exit
// status 1 when missed). KORVAN_BENCH_RADKU sets the number of lines (ten per
// document).
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "rawfirstscreen.h"
#include "platform/memtable/memtable.h"
#include "stock/statistika/statistika.h"

namespace {

using namespace stock::statistika;

const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 500'000);
constexpr double kGoal = 1.25;
constexpr int kRok = 2026;
constexpr int kPolozek = 500;

struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;

    void setUp()
    {
        const int documents = kLines / 10;
        std::fprintf(stderr, "Filling %d documents of %d lines...\n", documents, kLines);
        open();
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, CENA, PCENA, PCENAD)"
                                      "      values (lpad(:i, 8, '0'), 'Zboží', 'Popis', 'ks', '01', '1', '1', 10, 15, 18.15);"
                                      "    i = i + 1; end end")
                           .arg(kPolozek));
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare dat date; begin"
                                      "  while (i <= %1) do begin"
                                      "    dat = dateadd(mod(:i, 360) day to date '%2-01-01');"
                                      "    insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, NAZEVDO, MENA, KURZ, KOEFKURZU, CU, BS)"
                                      "      values (240000000 + :i, '52', 'VY', :dat,"
                                      "              extract(year from :dat) * 100 + extract(month from :dat), 'Odběratel ' || mod(:i, 300),"
                                      "              'CZK', 1, 1, 1, 'N');"
                                      "    insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH,"
                                      "                      SK, MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, VAHA)"
                                      "      select 240000000 + :i, r, :dat, '52', 'VY', 2, 'A', 'N', 1,"
                                      "             lpad(1 + mod(:i * 10 + r, %3), 8, '0'), 'Zboží', 'ks', '1', '01', 2, 10, 20, 0, 15, 18.15, 0.5"
                                      "        from (select 1 as r from rdb$database union all select 2 from rdb$database"
                                      "              union all select 3 from rdb$database union all select 4 from rdb$database"
                                      "              union all select 5 from rdb$database union all select 6 from rdb$database"
                                      "              union all select 7 from rdb$database union all select 8 from rdb$database"
                                      "              union all select 9 from rdb$database union all select 10 from rdb$database);"
                                      "    i = i + 1; end end")
                           .arg(documents)
                           .arg(kRok)
                           .arg(kPolozek));
        raw.attach(d.path());
    }
};

Env* env = nullptr;

Definice definice()
{
    Definice d = NovaDefinice(kRok);
    d.pole.insert(QStringLiteral("ZADANI"), QStringLiteral("Prodej po položkách a měsících"));
    d.sumarizace = {QStringLiteral("202")};
    d.rokMes = true;
    return d;
}

// The statement with its values written in, for the raw side.
std::string sVlozenymiHodnotami(const Dotaz& q)
{
    QString s = q.sql;
    for (const auto& [n, v] : q.parametry) {
        const QString hodnota = v.typeId() == QMetaType::QDate ? QStringLiteral("date '%1'").arg(v.toDate().toString(Qt::ISODate))
                                                               : QStringLiteral("'%1'").arg(v.toString());
        s.replace(QLatin1Char(':') + n, hodnota);
    }
    return s.toStdString();
}

double rawRun()
{
    using namespace Firebird;
    static const std::string sql = sVlozenymiHodnotami(DotazSouhrnu(definice(), SestavZaklad({}, false), QString()));
    QElapsedTimer t;
    t.start();
    ThrowStatusWrapper st(env->raw.master->getStatus());
    ITransaction* tra = env->raw.att->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    const int64_t rows = rawapi::fetchAllRows(st, env->raw.att, tra, sql.c_str());
    tra->commit(&st);
    st.dispose();
    if (rows != kPolozek * 12) throw std::runtime_error("the raw run read another number of rows");
    return t.nsecsElapsed() / 1e6;
}

double serviceRun()
{
    QElapsedTimer t;
    t.start();
    MemTable data;
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    Spust(tr, DotazSouhrnu(definice(), SestavZaklad({}, false), QString()), data);
    tr.commit();
    if (data.RecordCount() != kPolozek * 12) throw std::runtime_error("the service read another number of rows");
    return t.nsecsElapsed() / 1e6;
}

void paired(benchmark::State& state)
{
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("statistika/souhrn_polozky_mesice_paired", paired)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    return bench::pairedSummary(e, "\nstock statistics by item and month over " + std::to_string(kLines) + " lines", "raw API, the same statement", "statistics / raw", kGoal);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_statistika_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
