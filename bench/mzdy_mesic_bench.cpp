// The payroll month: the start of every employee's wage of a month in the wage
// calculation (the employee and his master row read, the items filled, the
// passes of the calculation), all employees in one read-only transaction.
//   run       the employees of the month in one computation run, sharing the
//             run's table of statutory values;
//   separate  each employee in a computation of his own with a table of its
//             own, as the wage window started one for the employee on its row;
//   window    each employee in a computation and a read-only transaction of
//             his own, the table kept over them, as the wage window does now.
// KORVAN_BENCH_PRACOVNIKU sets the employees (100), KORVAN_BENCH_KOL the
// rounds (7). The summary prints the time per employee of each side (best and
// median of the rounds) and the reads of the statutory table per round.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocetmzdysluzba.h"
#include "payroll/zakonnehodnoty.h"

namespace {

const int kPracovniku = bench::envInt("KORVAN_BENCH_PRACOVNIKU", 100);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 7);
const int kObdobi = 202601;
// January 2026: 31 days, 21 working days, nine weekend days, one holiday.
const TKalendarMzdy kKalendar{31, 21, 9, 1, 22};

struct Env : bench::FirmDatabases {
    TM001Rec par;
    std::vector<double> behMs, samostatneMs, oknoMs;
    long long behCteni = 0, samostatneCteni = 0, oknoCteni = 0;

    void setUp()
    {
        open();
        db::Transaction t(dm->pFIBDBData);
        t.start();
        db::Query e(t, QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, MESMZDA, ZSD, DANPROH)"
                                      " values (:C, 'Nováková', 'Jana', '101', 8, :M, 'A', 'A')"));
        for (int c = 1; c <= kPracovniku; ++c) {
            e.ParamByName(QStringLiteral("C")).setInteger(c);
            e.ParamByName(QStringLiteral("M")).setInteger(25000 + 100 * c);
            e.ExecQuery();
        }
        t.commit();
        TM001 = TM001Rec{};
        TFormM01 f;
        if (!f.NactiParametry()) throw std::runtime_error("the payroll parameters cannot be read");
        par = TM001;
    }

    // One round: every employee's month; milliseconds.
    double kolo(bool sdilena, long long& cteni)
    {
        TDotazyBezObsluhy dotazy;
        db::Transaction tr(dm->pFIBDBData, db::Transaction::ReadOnly);
        const long long pred = TabulkaZakonnychHodnot::PocetCteni();
        QElapsedTimer clock;
        clock.start();
        std::shared_ptr<TabulkaZakonnychHodnot> tabulka = sdilena ? std::make_shared<TabulkaZakonnychHodnot>(tr) : nullptr;
        for (int c = 1; c <= kPracovniku; ++c) {
            VypocetMzdy v(tr, par, dotazy, tabulka);
            TInfoMzdy info;
            if (!VypocetMzdySluzba::ZalozMzdu(tr, v, c, kObdobi, kKalendar, par, dotazy, info))
                throw std::runtime_error("an employee's month was refused");
            if (v.zaznam.CiMzda <= Currency()) throw std::runtime_error("an employee's month gave no net wage");
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        cteni = TabulkaZakonnychHodnot::PocetCteni() - pred;
        return ms;
    }

    // One round as the wage window computes: a transaction per employee, the
    // table of statutory values handed from one to the next.
    double koloOkna(long long& cteni)
    {
        TDotazyBezObsluhy dotazy;
        const long long pred = TabulkaZakonnychHodnot::PocetCteni();
        QElapsedTimer clock;
        clock.start();
        std::shared_ptr<TabulkaZakonnychHodnot> tabulka;
        for (int c = 1; c <= kPracovniku; ++c) {
            db::Transaction tr(dm->pFIBDBData, db::Transaction::ReadOnly);
            if (tabulka) tabulka->NastavTransakci(tr);
            else tabulka = std::make_shared<TabulkaZakonnychHodnot>(tr);
            VypocetMzdy v(tr, par, dotazy, tabulka);
            TInfoMzdy info;
            if (!VypocetMzdySluzba::ZalozMzdu(tr, v, c, kObdobi, kKalendar, par, dotazy, info))
                throw std::runtime_error("an employee's month was refused");
            if (v.zaznam.CiMzda <= Currency()) throw std::runtime_error("an employee's month gave no net wage");
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        cteni = TabulkaZakonnychHodnot::PocetCteni() - pred;
        return ms;
    }
};

Env* env = nullptr;

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double celkem = 0;
        for (int k = 0; k < kRounds; ++k) {
            const double b = env->kolo(true, env->behCteni);
            const double s = env->kolo(false, env->samostatneCteni);
            const double o = env->koloOkna(env->oknoCteni);
            env->behMs.push_back(b);
            env->samostatneMs.push_back(s);
            env->oknoMs.push_back(o);
            celkem += b + s + o;
        }
        state.SetIterationTime(celkem / 1000);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("payroll_month/run_separate_window", alternating)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    std::printf("payroll month of %d employees, %d rounds alternating\n", kPracovniku, kRounds);
    const auto radek = [&](const char* co, const std::vector<double>& ms, long long cteni) {
        if (ms.empty()) return;
        const bench::BestMedian bm = bench::bestMedian(ms);
        std::printf("  %-9s per employee: best %.3f ms, median %.3f ms; statutory table read %lld times a round\n", co,
                    bm.best / kPracovniku, bm.median / kPracovniku, cteni);
    };
    radek("run", e.behMs, e.behCteni);
    radek("separate", e.samostatneMs, e.samostatneCteni);
    radek("window", e.oknoMs, e.oknoCteni);
    // A run reads the statutory values once, whatever its employees; so do
    // the wage window's computations.
    return e.behCteni == 1 && e.oknoCteni == 1 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "mzdy_mesic_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
