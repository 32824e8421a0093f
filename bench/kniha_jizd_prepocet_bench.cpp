// The vehicle log book's odometer recount of one vehicle with 50,000 journeys
// (the journeys from the first departure on read in order, each one's
// readings rewritten, in one transaction), next to the same read and updates
// through the raw Firebird API: prepared once, bound per journey, one
// transaction committed once as the recount does. The two run in rounds on
// the same database, the side that goes first changing every round; before
// each run the readings are broken again.
//   office/odometer_recount_and_raw  the rounds; the summary gives each side's rates.
// KORVAN_BENCH_JIZD sets another number of journeys, KORVAN_BENCH_KOL the
// rounds (3); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for both
// sides (default on). The goal: the recount reaches at least 50 % of the raw
// rate (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include "admin/sluzbak23.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kJourneys = bench::envInt("KORVAN_BENCH_JIZD", 50'000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> runRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        auto& d = dm->pFIBDBData;
        bench::exec(d, "insert into KC06 (VOZIDLO, SPZ, TYP, KNIHAPRIK, AKTTACHO) values (1, '1AB 2345', 'Octavia', 1, 10000)");
        // one journey of 10 to 49 km a day, every 4 hours
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into K010 (DOKLAD, RADEK, VOZIDLO, RIDIC, SPZ, ODJEZD, PRIJEZD, ODKUD, KAM, UCEL, DRUH,"
                                      "      POCSTAV, STAV, UJETO, MNOZPHM, CENAPHM, CELKPHM, OSTATVYD, CELKEM)"
                                      "      values (1 + :i / 20, mod(:i, 20) + 1, 1, 0, '1AB 2345',"
                                      "        dateadd(:i * 4 hour to timestamp '2020-01-01 08:00'),"
                                      "        dateadd(:i * 4 + 1 hour to timestamp '2020-01-01 08:00'),"
                                      "        'Praha', 'Kladno', 'Jednání', 'F', 0, 0, 10 + mod(:i, 40), 0, 0, 0, 0, 0);"
                                      "    i = i + 1; end end")
                           .arg(kJourneys));
    }
    // The readings broken again, the first journey keeping its start.
    void clear()
    {
        bench::exec(dm->pFIBDBData, "update K010 set POCSTAV = 0, STAV = 0");
        bench::exec(dm->pFIBDBData, "update K010 set POCSTAV = 10000 where ODJEZD = (select min(ODJEZD) from K010)");
    }
    void check()
    {
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select max(STAV) - 10000 - sum(UJETO), count(*) from K010"));
        q.ExecQuery();
        if (q.field(0).AsInt64() != 0 || q.field(1).AsInteger() != kJourneys) throw std::runtime_error("the readings do not chain");
    }
};

Env* env = nullptr;

// One recount of the vehicle; journeys per second.
double runRound()
{
    env->clear();
    QElapsedTimer clock;
    clock.start();
    {
        db::Transaction tr(env->dm->pFIBDBData);
        db::TransactionGuard g(tr);
        TTransakceKnihy t{tr};
        if (TSluzbaKnihyJizd().PrepoctiTachometr(t, 1, QDateTime(QDate(2020, 1, 1), QTime(0, 0))) != kJourneys)
            throw std::runtime_error("not every journey was recounted");
        g.commit();
    }
    const double s = clock.nsecsElapsed() / 1e9;
    env->check();
    return kJourneys / s;
}

// The raw side's run of the same statements; journeys per second.
double rawRound()
{
    env->clear();
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement rows, upd;
    rows.prepare(st, att, tra,
                 "select cast(ID as bigint), cast(POCSTAV as bigint), cast(UJETO as bigint) from K010"
                 " where VOZIDLO = 1 and ODJEZD >= timestamp '2020-01-01 00:00' order by ODJEZD, DOKLAD, RADEK, ID");
    upd.prepare(st, att, tra, "update K010 set POCSTAV = ?, STAV = ? where ID = ?");
    tra->commit(&st);

    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    struct Row { int64_t id, start, km; };
    std::vector<Row> all;
    IResultSet* rs = rows.stmt->openCursor(&st, tra, rows.in, rows.inBuf.data(), rows.out, 0);
    while (rs->fetchNext(&st, rows.outBuf.data()) == IStatus::RESULT_OK) {
        Row r{};
        std::memcpy(&r.id, rows.outBuf.data() + rows.out->getOffset(&st, 0), 8);
        std::memcpy(&r.start, rows.outBuf.data() + rows.out->getOffset(&st, 1), 8);
        std::memcpy(&r.km, rows.outBuf.data() + rows.out->getOffset(&st, 2), 8);
        all.push_back(r);
    }
    rs->close(&st);
    int64_t reading = 0;
    for (const Row& r : all) {
        if (reading == 0) reading = r.start;
        upd.setInt(st, 0, reading);
        reading += r.km;
        upd.setInt(st, 1, reading);
        upd.setInt(st, 2, r.id);
        upd.execute(st, tra);
    }
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    rows.free(st);
    upd.free(st);
    st.dispose();
    env->check();
    return kJourneys / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kJourneys, runRound, rawRound, env->runRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("office/odometer_recount_and_raw", alternating)
        ->Unit(benchmark::kSecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "odometer recount of one vehicle with %d journeys, %d rounds, forced writes %s (both sides)",
                  kJourneys, kRounds, kForcedWrites ? "on" : "off");
    const int status = bench::writeAgainstRaw(heading, "journeys", e.runRates, e.rawRates, kJourneys, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "kniha_jizd_prepocet_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
