// The receivables export in the CKM layout over 20,000 open issued invoices:
// the export service selects the open invoices, builds every fixed-width
// record, the trailer and the Windows-1250 bytes of the file; the raw side
// runs the same select through Firebird's own interface, fetches every row
// and makes as many bytes as the file has. The two sides alternate; the
// summary prints the best and median of each and the ratio of the medians:
// the service at most 2 times the raw run (the raw side at least 0.5 of the
// service's speed; exit status 1 when missed).
// KORVAN_BENCH_FAKTUR sets the number of invoices.
#include <cstdio>
#include <vector>
#include "accounting/faktury/ckmfv.h"
#include "benchprostredi.h"
#include "platform/programtime.h"
#include "rawapi.h"
#include "rawfirstscreen.h"

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 20'000);
constexpr double kGoal = 2.0;

struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;
    int pocet = -1;
    qsizetype bajtu = 0;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d open invoices...\n", kFaktur);
        open();
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, ICO, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK,"
                                      "                      KCCELC, KCZAPL, CMZAPL, ZEME)"
                                      "      values (26000000 + :i, 1, 'Odběratel ' || mod(:i, 200), 'Odběratel s.r.o. č. ' || :i,"
                                      "              lpad(mod(:i, 9999999), 8, '0'), date '%2' - 5, date '%2' + mod(:i, 20), 'CZK', 1,"
                                      "              1000 + mod(:i, 700), 1000 + mod(:i, 700), mod(:i, 300), 0, 'Česko');"
                                      "    i = i + 1; end end")
                               .arg(kFaktur)
                               .arg(programtime::today().toString(QStringLiteral("yyyy-MM-dd"))));
        raw.attach(d.path());
    }
};

Env* env = nullptr;

fv::ZadaniCKM zadani()
{
    fv::ZadaniCKM z;
    z.smlouva = QStringLiteral("ZS-2026/7");
    z.dnes = programtime::today();
    return z;
}

double rawRun()
{
    using namespace Firebird;
    const std::string sql =
        ("select distinct A.Faktura, A.DatVyst, A.DatSplat, A.Nazev, A.Nazev1, A.ICO, A.FaktCelk, A.Mena, A.Kurz, A.KcCelC, A.KcZapl,"
         " A.CMZapl, A.Zeme, A.KodZeme, B.KodZeme as KodZemeAdr from H023 A left join H031 B on B.Nazev = A.Nazev"
         " where (A.KcCelC > 0) and (A.KcZapl < A.KcCelC) and (coalesce(B.Vztah,' ') <> 'FIR') and (A.DatSplat > '"
         + zadani().dnes.addDays(-30).toString(QStringLiteral("yyyy-MM-dd")).toStdString() + "') order by A.Faktura");
    QElapsedTimer t;
    t.start();
    ThrowStatusWrapper st(env->raw.master->getStatus());
    ITransaction* tra = env->raw.att->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    const int64_t rows = rawapi::fetchAllRows(st, env->raw.att, tra, sql);
    tra->rollback(&st);
    st.dispose();
    // the bytes of a file of as many lines
    const QByteArray bajty(qsizetype(rows + 2) * (fv::kDelkaRadkuCKM + 2), ' ');
    if (rows != env->pocet || bajty.size() != env->bajtu) throw std::runtime_error("the raw run read another number of rows");
    return t.nsecsElapsed() / 1e6;
}

double serviceRun()
{
    QElapsedTimer t;
    t.start();
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const fv::VysledekCKM v = fv::ExportPohledavekCKM(tr, zadani());
    tr.rollbackQuietly();
    if (env->pocet < 0) {
        env->pocet = v.pocet;
        env->bajtu = v.obsah.size();
    }
    if (!v.chyba.isEmpty() || v.pocet != env->pocet || v.pocet == 0) throw std::runtime_error("the export made another file");
    return t.nsecsElapsed() / 1e6;
}

void paired(benchmark::State& state)
{
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("ckm_export/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    std::printf("\n%d receivables in the file\n", e.pocet);
    bench::printBestMedian("CKM export of " + std::to_string(kFaktur) + " open invoices", e.serviceMs);
    bench::printBestMedian("raw API, the same select and the bytes", e.rawMs);
    const int status = bench::medianRatioAgainstGoal("export / raw", e.serviceMs, e.rawMs, kGoal);
    e.raw.detach();
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "ckm_export_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
