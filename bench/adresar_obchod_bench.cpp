// The address book's trade evaluation "Odběratele" over 200,000 issued
// invoices (2,000 customers), on the embedded engine:
//   odberatele/paired  the evaluation into its result table (a row a firm and
//                      currency: 4,000), alternating with
//                      the same statement run on Firebird's own interface and
//                      every row fetched. Goal: the evaluation runs at 50 % or
//                      more of the raw rate (its median time at most twice the
//                      raw median).
#include <cstdio>
#include <vector>
#include "addresses/obchodnivztah.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"

namespace {

using namespace Firebird;

// Firms come from mod(:i, 2000) and currencies from mod(:i, 3). As 2,000 is no multiple of 3, the
// 100 invoices of a firm run through 'Kč', 'CZK' and 'EUR' alike. Counts that break this also
// break the row checks in nas and surove.
constexpr int kFaktury = 200'000;
constexpr int kFirmy = 2'000;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> nasMs, rawMs;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d issued invoices...\n", kFaktury);
        open();
        // Issue dates run from 2026-01-01 to 2026-12-26, as mod(:i, 360) is at most 359, so the
        // whole-year range of kriteria takes in every invoice.
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; begin"
                                   "  while (i <= %1) do begin"
                                   "    insert into H023 (FAKTURA, NAZEV, MISTO, ICO, DIC, DATVYST, KCCELC, KRCM, FAKTCELK, MENA)"
                                   "      values (:i, 'Odběratel ' || mod(:i, %2), 'Brno', lpad(mod(:i, %2), 8, '0'), 'CZ' || mod(:i, %2),"
                                   "              dateadd(mod(:i, 360) day to date '2026-01-01'), mod(:i, 977) * 10 + 0.5, 0,"
                                   "              mod(:i, 977) * 10 + 0.5, case mod(:i, 3) when 0 then 'Kč' when 1 then 'CZK' else 'EUR' end);"
                                   "    i = i + 1; end end")
                        .arg(kFaktury)
                        .arg(kFirmy));
        raw = rawapi::attachWithForcedWrites(master, dm->pFIBDBData.path(), false);
    }
};

// Nothing in this file assigns it: main hands it to bench::run, and nas, surove and paired
// dereference it without a check, so they may run only once it points to a filled Env.
Env* env = nullptr;

obchodnivztah::Kriteria kriteria()
{
    obchodnivztah::Kriteria k;
    k.vyhodnotit = obchodnivztah::Vyhodnotit::Odberatele;
    k.Datum1 = QDate(2026, 1, 1);
    k.Datum2 = QDate(2026, 12, 31);
    return k;
}

double nas()
{
    // A new table for each run, built before the clock starts, so the row count checked below
    // belongs to this run alone.
    MemTable t{QStringLiteral("DatA51")};
    QElapsedTimer c;
    c.start();
    obchodnivztah::Vyhodnot(env->dm->pFIBDBData, kriteria(), {}, t);
    const double ms = c.nsecsElapsed() / 1e6;
    // Two rows a firm, not three: 'Kč' and 'CZK' have to fall together while 'EUR' stands apart,
    // which gives 2 * 2,000 = 4,000.
    if (t.RecordCount() != 2 * kFirmy) throw std::runtime_error("the evaluation gave another number of firms");
    return ms;
}

double surove()
{
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer c;
    // The clock takes in the transaction, the prepare, the fetches and the commit, so the raw side
    // pays for its preparation in every run.
    c.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    QString sql = obchodnivztah::Dotaz(kriteria());
    // The raw interface knows only positional parameters. Positions 0 and 1 are bound below, so
    // the statement must name :Datum1 once and, after it, :Datum2 once.
    sql.replace(QStringLiteral(":Datum1"), QStringLiteral("?")).replace(QStringLiteral(":Datum2"), QStringLiteral("?"));
    rawapi::RawStatement q;
    q.prepare(st, env->raw, tra, sql.toStdString());
    q.set(st, 0, "2026-01-01");
    q.set(st, 1, "2026-12-31");
    IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
    int radky = 0;
    while (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) ++radky;
    rs->close(&st);
    q.free(st);
    tra->commit(&st);
    st.dispose();
    const double ms = c.nsecsElapsed() / 1e6;
    // The same count as in nas: the ratio means something only while both sides produce the same
    // rows.
    if (radky != 2 * kFirmy) throw std::runtime_error("the raw select gave another number of firms");
    return ms;
}

void paired(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, 6, nas, surove, env->nasMs, env->rawMs);
}

void registerBenchmarks()
{
    // One iteration, because the repeated pairs are run inside rawapi::alternatingPairs.
    benchmark::RegisterBenchmark("odberatele/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    bench::printBestMedian("trade evaluation \"Odběratele\", 200,000 invoices", e.nasMs);
    bench::printBestMedian("the same statement on the raw API", e.rawMs);
    rawapi::detach(e.master, e.raw);
    return bench::medianRatioAgainstGoal("evaluation / raw API", e.nasMs, e.rawMs, 2.0);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "adresar_obchod_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
