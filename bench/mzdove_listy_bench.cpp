// The payroll ledger of a year against the same reads, inserts and sums on
// Firebird's own interface, alternating in rounds in one process on one
// database:
//   service  MzdoveListy::PostavListy for the twelve months (the wage records
//            read into the work table, the workstation's rows deleted, one
//            row per non-zero line inserted, committed through the runner),
//            then MzdoveListy::Souhrn into its in-memory table;
//   raw      the same statements prepared once: every wage record fetched,
//            the delete, the inserts with the values the service computed,
//            committed, then every row of the summary fetched.
// KORVAN_BENCH_PRACOVNIKU sets the employees (500), KORVAN_BENCH_KOL the
// rounds (3). The summary prints each side's best and median time and the
// ratio of the rates; the goal (the service at least 0.5 of raw) decides the
// exit status.
#include <QRegularExpression>
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "payroll/mzdovelisty.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kPracovniku = bench::envInt("KORVAN_BENCH_PRACOVNIKU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const int kRok = 2026;
const int kCu = 1;
const MzdoveListy::Sazby kSazby{Currency::fromInt(9), Currency::fromInt(24)};

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    std::vector<MzdoveListy::RadekPrace> prace;   // what the service computed, for the raw side's inserts
    size_t radkuSouhrnu = 0;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        db::Transaction t(dm->pFIBDBData);
        t.start();
        db::Query e(t, QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, Uvazek) values (:C, 'Novák', 'Jan', '101', 8)"));
        db::Query m(t, QStringLiteral(
            "insert into M030 (CPracov, Obdobi, OdpracDny, Odprac_Hod, OdpracKc, DovolDny, DovolKc, OdmenyKc, HrMzda, ZPZ, PojZdrPrac,"
            " ZPS, PojSoc, ZakladDane, ZalohaDan, SlevaDan, CiMzda, Doplatek, DoplSpor, Srazka1, StrPausal)"
            " values (:C, :O, 20, 160, :K, 1, 1500, 1000, :H, :H, 1000, :H, 1500, :H, 3000, 2570, :D, :D, 'A', 300, 120)"));
        for (int c = 1; c <= kPracovniku; ++c) {
            e.ParamByName(QStringLiteral("C")).setInteger(c);
            e.ExecQuery();
            for (int mes = 1; mes <= 12; ++mes) {
                m.ParamByName(QStringLiteral("C")).setInteger(c);
                m.ParamByName(QStringLiteral("O")).setInteger(kRok * 100 + mes);
                m.ParamByName(QStringLiteral("K")).setCurrency(Currency::fromInt(20000 + c + mes));
                m.ParamByName(QStringLiteral("H")).setCurrency(Currency::fromInt(22500 + c + mes));
                m.ParamByName(QStringLiteral("D")).setCurrency(Currency::fromInt(17000 + c));
                m.ExecQuery();
            }
        }
        t.commit();
    }
};

Env* env = nullptr;

int64_t fetchAll(ThrowStatusWrapper& st, RawStatement& s, ITransaction* tra)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int64_t n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// Named parameters as the raw interface takes them: each ":Name" a "?".
std::string otazniky(const QString& sql)
{
    QString s = sql;
    s.replace(QRegularExpression(QStringLiteral(":[A-Za-z0-9_]+")), QStringLiteral("?"));
    return s.toStdString();
}

// The raw side's ledger; its rate in employee-months per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement cti, smaz, vloz, souhrn;
    cti.prepare(st, env->raw, tra, otazniky(MzdoveListy::DotazPrace(false)));
    smaz.prepare(st, env->raw, tra, "delete from M078 where CU = ?");
    vloz.prepare(st, env->raw, tra,
                 "insert into M078 (CPracov,Radek,M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,M12,CU) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    souhrn.prepare(st, env->raw, tra, otazniky(MzdoveListy::DotazSouhrnu()));
    tra->commit(&st);
    QElapsedTimer clock;
    clock.start();
    tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    cti.setInt(st, 0, kRok * 100 + 1);
    cti.setInt(st, 1, kRok * 100 + 12);
    fetchAll(st, cti, tra);
    smaz.setInt(st, 0, kCu);
    smaz.execute(st, tra);
    for (const MzdoveListy::RadekPrace& r : env->prace)
        for (int n = 1; n <= MzdoveListy::PocetRadku; ++n) {
            if (r.r[size_t(n)] == Currency()) continue;
            vloz.setInt(st, 0, r.cPracov);
            vloz.setInt(st, 1, n);
            for (int i = 1; i <= 12; ++i) vloz.set(st, unsigned(1 + i), (i == r.mes ? r.r[size_t(n)] : Currency()).toString().toStdString());
            vloz.setInt(st, 14, kCu);
            vloz.execute(st, tra);
        }
    tra->commit(&st);
    tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    souhrn.setInt(st, 0, kCu);
    fetchAll(st, souhrn, tra);
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&cti, &smaz, &vloz, &souhrn}) r->free(st);
    st.dispose();
    return kPracovniku * 12 / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            MemTable radky;
            QElapsedTimer clock;
            clock.start();
            const TVysledekUkonu v = MzdoveListy::PostavListy(env->dm->pFIBDBData, kRok * 100 + 1, kRok * 100 + 12, 0, kCu, kSazby);
            if (v.hotovo()) {
                db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
                MzdoveListy::Souhrn(t, kCu, radky);
            }
            const double s = clock.nsecsElapsed() / 1e9;
            if (!v.hotovo() || radky.IsEmpty()) {
                state.SkipWithError(v.chyba.isEmpty() ? "no ledger rows" : v.chyba.toStdString().c_str());
                return;
            }
            env->radkuSouhrnu = size_t(radky.RecordCount());
            if (env->prace.empty()) {
                db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
                env->prace = MzdoveListy::NactiPraci(t, kRok * 100 + 1, kRok * 100 + 12, 0, kSazby);
            }
            total += s;
            env->serviceRates.push_back(kPracovniku * 12 / s);
            try {
                env->rawRates.push_back(rawRound());
            } catch (const FbException& e) {
                state.SkipWithError(rawapi::TextChyby(env->master, e).c_str());
                return;
            }
        }
        state.SetIterationTime(total);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("ledger/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    std::printf("\n%zu employee-months, %zu summary rows per ledger\n", e.prace.size(), e.radkuSouhrnu);
    const int status = bench::writeAgainstRaw("payroll ledger of a year, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kPracovniku) + " employees",
                                              "employee-months", e.serviceRates, e.rawRates, kPracovniku * 12, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "mzdove_listy_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
