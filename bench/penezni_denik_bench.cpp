// The cash journal of a year of 100 000 journal rows: the service's
// computation (the opening states with the movements before the range, every
// row with its posting kind, spread into the columns of the journal and kept
// in the window's buffer) next to the same selects through the raw Firebird
// API fetching every row, in alternating rounds of one run on one database.
// Nothing is written. KORVAN_BENCH_RADKU sets the rows (100 000),
// KORVAN_BENCH_VYPOCTU the computations of a round (1), KORVAN_BENCH_KOL the
// rounds (3). The goal: the computation at least half the raw rate (best
// against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/penezni/vypoctypd.h"
#include "benchprostredi.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// The three settings are read before main starts, so setUp, both sides and the heading work with
// the same numbers for the whole run.
const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 100000);
const int kVypoctu = bench::envInt("KORVAN_BENCH_VYPOCTU", 1);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    // The raw side has an attachment of its own: setUp opens it, rawRound works on it and summary
    // detaches it once the rounds are over.
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    // The rates of serviceRound go into writeRates, although nothing is written here, and those of
    // rawRound into rawRates; both are in computations per second.
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        TH002.Rok = "2026";
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        bench::exec(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS, POCSTAV) values (1, 'Banka', '1', '0800', 'CZK', 7, 1000)");
        // Type, sign, kind and month all follow from the row number. Row 13 gives mod 12 = 1, so
        // its period is 202602 and its date 2026-02-15: period and date name the same month in
        // every row, and the two range conditions agree. Rows divisible by 12 fall into January.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into H042 (ID, TYP, KOD, DOKLAD, RADEK, ZNAK, DP, POZNAMKA, CASTKA, DPH, OBDOBI, DATUM, ZAP) "
                                      "values (:i, case mod(:i, 3) when 0 then 'B' when 1 then 'P' else 'V' end, 1, :i, 1, "
                                      "case mod(:i, 2) when 0 then 'P' else 'V' end, "
                                      "case mod(:i, 4) when 0 then '11' when 1 then '51' when 2 then '31' else '63' end, "
                                      "'Řádek deníku', 121, 21, 202600 + mod(:i, 12) + 1, dateadd(mod(:i, 12) month to date '2026-01-15'), 'N'); "
                                      "i = i + 1; end end")
                               .arg(kRadku));
    }
};

Env* env = nullptr;

// The range is built once and shared by all rounds. rawRound repeats its bounds as text
// parameters, so a change here has to be made there as well, or the sides compute different
// journals.
const penezd::RozsahPD& rozsah()
{
    static const penezd::RozsahPD r = [] {
        penezd::RozsahPD x = penezd::VychoziRozsah(2026, 202612);
        // From February: the opening states take January's movements.
        x.obdobi1 = 202602;
        x.datum1 = QDate(2026, 2, 1);
        return x;
    }();
    return r;
}

double serviceRound()
{
    // The buffer is created before the clock starts and is used again by every computation of the
    // round.
    MemTable t(QStringLiteral("DatA31"));
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kVypoctu; ++n) {
        // Each computation pays for its own read-only transaction, start and rollback included, as
        // the raw side pays for one per computation.
        db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        penezd::VypoctiPenezniDenik(tr, rozsah(), t);
        tr.rollback();
        // Rows from February on are eleven twelfths of the seeded ones. Of 100 000 rows 8 333 are
        // January's and 91 667 remain; the integer division gives 91 666, so the bound never
        // exceeds the true count.
        if (t.RecordCount() < kRadku * 11 / 12) throw std::runtime_error("the journal was not computed whole");
    }
    return kVypoctu / (clock.nsecsElapsed() / 1e9);
}

// The parameters must be set beforehand. Each row overwrites the last one in outBuf and nothing is
// kept but the count; closing the cursor lets the next computation open the same statement again.
int fetchAll(ThrowStatusWrapper& st, ITransaction* tra, RawStatement& s)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// The raw side: the computation's selects in one transaction, every row fetched.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    // This transaction serves the preparing alone and ends before the clock starts, so the rounds
    // measure execution and fetching.
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement pokl, banky, pred, radky;
    pokl.prepare(st, att, tra, "select sum(POCSTAV) as POCSTAV from H015 where (TYPKNIHY = 'PP')");
    banky.prepare(st, att, tra, "select sum(POCSTAV) as POCSTAV from HC03");
    // A row is earlier when either its period or its date lies before the range. The seeded
    // January rows are all of type B with sign P, so each adds 121 to B and nothing to H.
    pred.prepare(st, att, tra,
                 "select sum(case when H042.TYP = 'P' then CASTKA when H042.TYP = 'V' then -CASTKA else 0 end) as H,"
                 " sum(case when H042.TYP = 'B' then (case when H042.ZNAK = 'P' then CASTKA else -CASTKA end) else 0 end) as B,"
                 " sum(case when UC11.PRUB = 'A' then (case when H042.ZNAK = 'V' then CASTKA else -CASTKA end) else 0 end) as P"
                 " from H042 left join UC11 on UC11.DP = H042.DP where (H042.Obdobi < ?) or (H042.Datum < ?)");
    radky.prepare(st, att, tra,
                  "select H042.*, UC11.NAZEVDP, UC11.DAN, UC11.PRUB, UC11.SL1 from H042 left join UC11 on UC11.DP = H042.DP"
                  " where (H042.Obdobi >= ?) and (H042.Obdobi <= ?) and (H042.Datum >= ?) and (H042.Datum <= ?)"
                  " order by DATUM, TYP, H042.ZNAK, KOD, DOKLAD, RADEK");
    tra->commit(&st);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kVypoctu; ++n) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        fetchAll(st, tra, pokl);
        fetchAll(st, tra, banky);
        // Period and date of the range's start, the same as in rozsah().
        pred.set(st, 0, "202602");
        pred.set(st, 1, "2026-02-01");
        fetchAll(st, tra, pred);
        radky.set(st, 0, "202602");
        radky.set(st, 1, "202612");
        radky.set(st, 2, "2026-02-01");
        radky.set(st, 3, "2026-12-31");
        if (fetchAll(st, tra, radky) < kRadku * 11 / 12) throw std::runtime_error("the raw side missed rows");
        tra->commit(&st);
    }
    // The time is taken before the statements are freed, so the cleanup stays out of the rate.
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&pokl, &banky, &pred, &radky}) r->free(st);
    st.dispose();
    return kVypoctu / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kVypoctu, serviceRound, rawRound, env->writeRates, env->rawRates);
}

void registerBenchmarks()
{
    // The rounds time themselves, hence the manual time, and one iteration is enough because
    // alternating runs all kRounds rounds inside it.
    benchmark::RegisterBenchmark("journal/cash_journal_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "cash journal computation, %d rounds of %d computations of %d rows", kRounds, kVypoctu,
                  kRadku);
    const int status = bench::writeAgainstRaw(heading, "computations", e.writeRates, e.rawRates, kVypoctu, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "penezni_denik_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
