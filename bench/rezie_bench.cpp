// The stock overhead allocation of a month whose revenue lies on many job
// orders, against the same statements on Firebird's own interface, one
// transaction each, alternating in rounds in one process on one database:
//   service  rezie::Rozuctuj for the month: the earlier document deleted, the
//            overheads grouped by overhead order, the revenue grouped by
//            realised order, a line per realised and overhead order through
//            the journal writer, the history row, rolled back;
//   raw      the same deletion and reads prepared once, every result row
//            fetched, the lines inserted with the amounts the service
//            computed and the history row, rolled back.
// KORVAN_BENCH_ZAKAZEK sets the realised job orders (10 000), KORVAN_BENCH_KOL
// the rounds (5). Two overhead orders give two lines per realised order. The
// summary prints each side's best and median time and the ratio of the
// rates; the goal (the service at least 0.5 of raw) decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/uzaverky/rezie.h"
#include "benchprostredi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "shared/records/tu001.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// The realised job orders are numbered from 1000 to 1000 + kZakazek - 1, and the order range in
// setUp ends at 999999, so a setting above 999000 would put some orders outside it.
const int kZakazek = bench::envInt("KORVAN_BENCH_ZAKAZEK", 10000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
// The period as year and month. The raw side also takes it as the document number of its lines and
// of its history row, and the dates written below lie in November 2026 to match it.
const int kObdobi = 202611;

// State that both sides share: one parameter set p, so that the service and the raw statements
// select the same accounts and orders, and one list of computed lines. A completed round adds one
// value to each of the two rate vectors.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    rezie::Parametry p;
    std::vector<double> serviceRates, rawRates;
    std::vector<RadekDeniku> radky;   // what the service computed, for the raw side's inserts

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        TU001Rec u;
        u.SRezieZpus = 1;
        u.SRezieZakR1 = 800;
        u.SRezieZakR2 = 809;
        u.SRezieZakV1 = 1000;
        u.SRezieZakV2 = 999999;
        u.SRezieUcetRM = "599501";
        u.SRezieUcetRD = "699501";
        u.SRezieUcetV1 = "601000";
        u.SRezieUcetV2 = "604999";
        p = rezie::ParametryZ(u, rezie::Druh::Skladova);
        db::Transaction t(dm->pFIBDBData);
        t.start();
        db::Query q(t, QStringLiteral("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA,"
                                      " ZAKAZKAM, ZAKAZKAD, KC, CU) values (:Z, 1, :R, '2026-11-20', :O, '01', :M, :D, 'Zápis', :ZM, :ZD, :KC, 1)"));
        // The counter is captured by reference and runs on across the sources: the two SD rows
        // take 1 and 2, and the first FV row takes 3.
        int r = 0;
        auto radek = [&](const char* z, const char* m, const char* d, int64_t zm, int64_t zd, Currency kc) {
            q.ParamByName(QStringLiteral("Z")).setString(QLatin1String(z));
            q.ParamByName(QStringLiteral("R")).setInteger(++r);
            q.ParamByName(QStringLiteral("O")).setInteger(kObdobi);
            q.ParamByName(QStringLiteral("M")).setString(QLatin1String(m));
            q.ParamByName(QStringLiteral("D")).setString(QLatin1String(d));
            q.ParamByName(QStringLiteral("ZM")).setInteger(zm);
            q.ParamByName(QStringLiteral("ZD")).setInteger(zd);
            q.ParamByName(QStringLiteral("KC")).setCurrency(kc);
            q.ExecQuery();
        };
        // Two orders within 800 to 809 make two overhead groups. Their sum, 300000 + 100001 =
        // 400001, is the amount rawRound writes as text into its history row, so the two places
        // have to change together.
        radek("SD", "501000", "112000", 800, 0, Currency::fromInt(300000));
        radek("SD", "501000", "112000", 801, 0, Currency::fromInt(100001));
        // One revenue row per order, so grouping by order gives kZakazek groups. The amounts
        // repeat after 997 orders: z = 996 gives 1996 and z = 997 gives 1000 again.
        for (int z = 0; z < kZakazek; ++z) radek("FV", "311000", "602000", 0, 1000 + z, Currency::fromInt(1000 + z % 997));
        // The raw attachment runs transactions of its own and can see these rows only once they
        // are committed.
        t.commit();
    }
};

// The benchmark functions receive nothing but the benchmark state, so they reach the databases and
// results through this pointer. They use it unchecked, so it has to be set before the first of
// them runs.
Env* env = nullptr;

// Each fetched row overwrites the one before it in outBuf and only the count is kept, so the cost
// is that of bringing the rows over, without any use of their values.
int64_t fetchAll(ThrowStatusWrapper& st, RawStatement& s, ITransaction* tra)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int64_t n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// The raw side; its rate in realised job orders per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    // This first transaction serves the preparation alone. A prepared Firebird statement belongs
    // to its attachment, so all five stay valid after the rollback below and run in the timed
    // transaction without being prepared again.
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement smaz, naklady, vynosy, vloz, historie;
    smaz.prepare(st, env->raw, tra, "delete from H052 where ZDROJ = 'RS' and OBDOBI >= ? and OBDOBI <= ?");
    naklady.prepare(st, env->raw, tra,
                    "select ZAKAZKAM, sum(KC) from H052 where OBDOBI = ? and ZDROJ = 'SD' and UCETM >= ? and UCETM <= ?"
                    " and ZAKAZKAM >= ? and ZAKAZKAM <= ? group by ZAKAZKAM order by ZAKAZKAM");
    vynosy.prepare(st, env->raw, tra,
                   "select ZAKAZKAD, sum(KC) from H052 where OBDOBI = ? and UCETD >= ? and UCETD <= ?"
                   " and ZAKAZKAD >= ? and ZAKAZKAD <= ? group by ZAKAZKAD order by ZAKAZKAD");
    // The twelve markers are bound by position, 0 to 11, in the loop over the lines. A marker
    // added in the middle shifts every later position there.
    vloz.prepare(st, env->raw, tra,
                 "insert into H052 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,DP,UCETM,UCETD,POZNAMKA,STREDM,ZAKAZKAM,STREDD,ZAKAZKAD,"
                 "KC,CM,MENA,KURZ,KOEFKURZU,GUID,CU) values ('RS',?,?,?,?,'01',?,?,?,?,?,?,?,?,0,'CZK',1,1,uuid_to_char(gen_uuid()),1)");
    historie.prepare(st, env->raw, tra, "insert into H079 (ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC, CU) values ('RS', ?, ?, ?, ?, ?, 1)");
    tra->rollback(&st);
    // ISC_DATE counts days from 17 November 1858, whose Julian day is 2400001. For 30 November
    // 2026 the Julian day is 2461375, which gives 61374.
    const ISC_DATE datum = ISC_DATE(QDate(2026, 11, 30).toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    smaz.setInt(st, 0, kObdobi);
    smaz.setInt(st, 1, kObdobi);
    smaz.execute(st, tra);
    // Both reads take their parameters in the same layout, period, account range, order range, so
    // one loop binds them and only the source of the two ranges differs.
    for (RawStatement* s : {&naklady, &vynosy}) {
        s->setInt(st, 0, kObdobi);
        s->setText(st, 1, s == &naklady ? env->p.ucetN1.toStdString() : env->p.ucetV1.toStdString());
        s->setText(st, 2, s == &naklady ? env->p.ucetN2.toStdString() : env->p.ucetV2.toStdString());
        s->setInt(st, 3, s == &naklady ? env->p.zakR1 : env->p.zakV1);
        s->setInt(st, 4, s == &naklady ? env->p.zakR2 : env->p.zakV2);
        fetchAll(st, *s, tra);
    }
    int radek = 0;
    // The lines come from env->radky and not from the rows just fetched, so the caller has to fill
    // that list before the first raw round.
    for (const RadekDeniku& r : env->radky) {
        vloz.setInt(st, 0, kObdobi);
        vloz.setInt(st, 1, ++radek);
        vloz.setDate(st, 2, datum);
        vloz.setInt(st, 3, kObdobi);
        vloz.setText(st, 4, r.ucetM.toStdString());
        vloz.setText(st, 5, r.ucetD.toStdString());
        vloz.setText(st, 6, r.poznamka.toStdString());
        vloz.setText(st, 7, r.stredM.toStdString());
        vloz.setInt(st, 8, r.zakazkaM);
        vloz.setText(st, 9, r.stredD.toStdString());
        vloz.setInt(st, 10, r.zakazkaD);
        vloz.set(st, 11, r.kc.toString().toStdString());
        vloz.execute(st, tra);
    }
    historie.setInt(st, 0, kObdobi);
    historie.setText(st, 1, "Zaúčtování skladové režie");
    historie.setDate(st, 2, datum);
    historie.setInt(st, 3, kObdobi);
    historie.set(st, 4, "400001");
    historie.execute(st, tra);
    // The rollback is inside the measured time, as it is on the service's side, and it removes the
    // lines and the history row so that the next round meets the same tables.
    tra->rollback(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&smaz, &naklady, &vynosy, &vloz, &historie}) r->free(st);
    st.dispose();
    // The rate counts job orders and not lines: 10000 orders in 2 s give 5000, although 20000
    // lines were inserted.
    return kZakazek / s;
}

// One iteration holds all the rounds, the service first and the raw side second in each. An error
// ends the run at once through SkipWithError, and the rates of the rounds before it stay in the
// vectors.
void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            int radku = 0;
            QElapsedTimer clock;
            clock.start();
            try {
                db::Transaction t(env->dm->pFIBDBData);
                t.start();
                radku = rezie::Rozuctuj(t, env->p, kObdobi, 1);
                t.rollback();
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
                return;
            }
            const double s = clock.nsecsElapsed() / 1e9;
            // Each realised order gets a line for each of the two overhead orders, so 10000 orders
            // have to give 20000 lines. The check stands before the rate is stored, so a run with
            // another count adds no figure.
            if (radku != 2 * kZakazek) {
                state.SkipWithError("the allocation wrote another number of lines");
                return;
            }
            // Needed in the first round only, and done after the service's clock was read, so
            // neither side's time contains it. The allocation above was rolled back, so these
            // reads see the data the service started from.
            if (env->radky.empty()) {
                db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
                t.start();
                env->radky = rezie::RadkyRozuctovani(env->p, rezie::Naklady(t, env->p, kObdobi), rezie::Vynosy(t, env->p, kObdobi));
                t.rollback();
            }
            total += s;
            env->serviceRates.push_back(kZakazek / s);
            try {
                env->rawRates.push_back(rawRound());
            } catch (const FbException& e) {
                state.SkipWithError(rawapi::TextChyby(env->master, e).c_str());
                return;
            }
        }
        // The reported time is the sum of the service's runs; the raw side appears only in its
        // rates.
        state.SetIterationTime(total);
    }
}

void registerBenchmarks()
{
    // The rounds are repeated inside the function, so one iteration is enough; a second would add
    // another kRounds values to each rate vector.
    benchmark::RegisterBenchmark("overhead/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    std::printf("\n%zu allocation lines of %d realised job orders per run\n", e.radky.size(), kZakazek);
    const int status = bench::writeAgainstRaw("stock overhead allocation, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kZakazek) + " job orders",
                                              "job orders", e.serviceRates, e.rawRates, kZakazek, 0.5);
    // The raw attachment made in setUp serves every round and is given up only here, after the
    // last of them.
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "rezie_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
