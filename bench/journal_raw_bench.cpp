// Writing journal documents through the journal window against the same
// statements on Firebird's own interface, one commit per document on both
// sides, alternating in rounds in one process on one database:
//   window   two-line general documents "U2" entered into the window's working
//            document and written with "Zapsat" (checks, the number reserved in
//            the write, rows, posting history, change log, working copy, commit,
//            the next entry);
//   raw      per document: the series row locked and read, the highest number
//            handed out, the number recorded, two rows, the history row and the
//            change-log row, each the program's own statement with every column
//            it writes (the list of changes a text blob as the program's is),
//            prepared once, then commit.
// Forced writes are set on the database before either side attaches, so both
// sides write under the same setting: KORVAN_BENCH_FORCED_WRITES=0 turns them
// off (default on, as the program ships its databases). KORVAN_BENCH_DOKLADU
// sets the documents of a round (500), KORVAN_BENCH_KOL the rounds (4).
// The summary prints each side's best and median rate and the ratios; the
// goal (window at least 0.8 of raw with forced writes, 0.5 without) decides
// the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <QUuid>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "benchprostredi.h"
#include "rawapi.h"
#include "denikovafirma.h"
#include "denikraw.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

using namespace Firebird;

namespace {

const int kDocuments = bench::envInt("KORVAN_BENCH_DOKLADU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;



struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::unique_ptr<TFormU01> u01;
    std::vector<double> windowRates, rawRates;
    double preparesPerDocument = 0;
    double windowTransactionsPerDocument = 0, rawTransactionsPerDocument = 0;

    void setForcedWrites(const QString& path) { raw = rawapi::attachWithForcedWrites(master, path, kForcedWrites); }

    void setUp()
    {
        // The setting is the database's own: both attachments write under it.
        open([this](const QString& data) { setForcedWrites(data); });
        dm->workDir = dir.path();
        u01 = bench::pripravDenikovouFirmu(dm->pFIBDBData);
    }
};

Env* env = nullptr;

// The number the next transaction of the database will get: the difference
// over a round counts the transactions started in it (each start rewrites the
// header page, a synchronous write with forced writes on).
int64_t nextTransaction() { return rawapi::nextTransaction(env->master, env->raw); }

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        ui::Responder odpovedi;
        std::string proc;
        TFormU11* k = bench::zacniDoklad(odpovedi, proc);
        if (!k) {
            state.SkipWithError(proc.c_str());
            break;
        }
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            const uint64_t pripraveno = db::Database::preparedCount();
            const int64_t transakce = nextTransaction();
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < kDocuments; ++i) {
                bench::zadejDoklad(k);
                k->btnZapsatClick();
            }
            const double s = clock.nsecsElapsed() / 1e9;
            env->preparesPerDocument = double(db::Database::preparedCount() - pripraveno) / kDocuments;
            const int64_t poOkne = nextTransaction();
            // The counting's own transaction is not the window's.
            env->windowTransactionsPerDocument = double(poOkne - transakce - 1) / kDocuments;
            total += s;
            env->windowRates.push_back(kDocuments / s);
            env->rawRates.push_back(bench::rawDenikKolo(env->master, env->raw, kDocuments));
            env->rawTransactionsPerDocument = double(nextTransaction() - poOkne - 1) / kDocuments;
        }
        state.SetIterationTime(total);
        if (!odpovedi.texts().isEmpty()) state.SkipWithError(odpovedi.texts().first().toStdString().c_str());
        k->btnZrusitClick();
        delete k;
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/window_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.windowRates.empty() || e.rawRates.size() != e.windowRates.size()) return 1;
    const bench::BestMedian w = bench::bestMedian(e.windowRates), r = bench::bestMedian(e.rawRates);
    // Rates: the best is the highest.
    const double wBest = *std::max_element(e.windowRates.begin(), e.windowRates.end());
    const double rBest = *std::max_element(e.rawRates.begin(), e.rawRates.end());
    const double goal = kForcedWrites ? 0.8 : 0.5;
    std::printf("\njournal write, %d rounds of %d two-line documents, forced writes %s on both sides:\n"
                "  window %.0f docs/s best, %.0f median; raw API %.0f best, %.0f median;\n"
                "  ratio of the best %.2f, of the medians %.2f (goal at least %.1f);\n"
                "  statements prepared per window document in the last round: %.2f\n"
                "  transactions started per document in the last round: window %.2f, raw %.2f\n",
                kRounds, kDocuments, kForcedWrites ? "on" : "off", wBest, w.median, rBest, r.median, wBest / rBest,
                w.median / r.median, goal, e.preparesPerDocument, e.windowTransactionsPerDocument,
                e.rawTransactionsPerDocument);
    rawapi::detach(e.master, e.raw);
    return wBest >= goal * rBest ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "journal_raw_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
