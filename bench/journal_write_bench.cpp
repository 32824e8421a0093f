// Writing journal documents: general documents "U2" of two lines each entered
// into the journal window's working document and written with "Zapsat" (the
// checks, the number reserved in the write's transaction, the rows, the
// posting history, the change log, the working copy of the lines and one
// commit per document, then the next entry), next to the same statements on
// the raw Firebird API (the series row locked and read, the highest number,
// the number, the rows, the history and change-log rows with every column the
// program writes): prepared once, bound per document, one commit per document.
// Both sides run on the same database in rounds of one run, the side that goes
// first changing every round.
//   write/window_and_raw  the rounds; the summary gives each side's rates.
// KORVAN_BENCH_DOKLADU sets the documents of a round (400), KORVAN_BENCH_KOL
// the rounds (5); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for
// both sides (default on). The goal: the window writes at least 50 % of the
// raw rate (median against median); it decides the exit status.
#include <firebird/Interface.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "benchprostredi.h"
#include "denikovafirma.h"
#include "denikraw.h"
#include "rawapi.h"
#include "books/seznamknihy.h"
#include "platform/db/embedded.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

using namespace Firebird;

namespace {

const int kDocuments = bench::envInt("KORVAN_BENCH_DOKLADU", 400);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::unique_ptr<TFormU01> u01;
    std::vector<double> windowRates, rawRates;

    void setUp()
    {
        // The engine runs as the program runs it: in the mode its own folder
        // sets (several programs sharing one database file), not in the
        // system engine's default. Both sides share the one engine.
        db::setupEmbeddedEngine(QStringLiteral(KORVAN_BIN_DIR "/firebird"), QDir(dir.path()).filePath(QStringLiteral("fblock")));
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        dm->workDir = dir.path();
        u01 = bench::pripravDenikovouFirmu(dm->pFIBDBData);
    }
};

Env* env = nullptr;

// One round of the window: `dokladu` documents typed and written; documents
// per second.
double windowRound(TFormU11* k, int dokladu)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < dokladu; ++i) {
        bench::zadejDoklad(k);
        k->btnZapsatClick();
    }
    return dokladu / (clock.nsecsElapsed() / 1e9);
}

int written(const char* zdroj)
{
    db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select count(distinct DOKLAD) from H052 where ZDROJ = :Z"));
    q.ParamByName(QStringLiteral("Z")).setString(QString::fromLatin1(zdroj));
    q.ExecQuery();
    return q.field(0).AsInteger();
}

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
        try {
            for (int kolo = 0; kolo < kRounds; ++kolo) {
                double w = 0, r = 0;
                if (kolo % 2 == 0) {
                    w = windowRound(k, kDocuments);
                    r = bench::rawDenikKolo(env->master, env->raw, kDocuments);
                } else {
                    r = bench::rawDenikKolo(env->master, env->raw, kDocuments);
                    w = windowRound(k, kDocuments);
                }
                env->windowRates.push_back(w);
                env->rawRates.push_back(r);
                total += kDocuments / w;
            }
        } catch (const FbException& e) {
            char text[1024];
            env->master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
            state.SkipWithError(text);
        }
        state.SetIterationTime(total);
        if (!odpovedi.texts().isEmpty()) state.SkipWithError(odpovedi.texts().first().toStdString().c_str());
        const int n = kDocuments * kRounds;
        if (written("U2") != n || written("U9") != n) state.SkipWithError("not every document was written");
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
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "journal write, %d rounds of %d two-line documents, one commit per document, forced writes %s (both sides)",
                  kRounds, kDocuments, kForcedWrites ? "on" : "off");
    const int status = bench::writeAgainstRaw(heading, "documents", e.windowRates, e.rawRates, kDocuments, kGoal, true);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "journal_write_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
