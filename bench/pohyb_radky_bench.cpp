// Filling the stock-movement window's lines with many rows while the line
// handlers are wired as the window wires them: every post or delete runs the
// figures of all lines (the after-post pass), unless the lines' controls are
// off, as a routine changing many lines keeps them. The fill posts each line
// with the controls off and runs the pass once at the end; the figures of the
// whole document (the totals) run once more, as the start does.
//   fill    N lines appended and posted, then the after-post pass and the totals once;
//   each    the same N/4 lines with the pass after every post (the cost of
//           leaving the controls on), for comparison.
// KORVAN_BENCH_RADKU sets the lines (2 000), KORVAN_BENCH_KOL the rounds (5).
// The goal: the fill stays linear, its time per line at N no more than twice
// its time per line at N/4 (best against best); it decides the exit status.
#include <QElapsedTimer>
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/currency.h"
#include "stock/pohyb/souctypohybu.h"
#include "stock/pohyb/sluzbapohybu.h"

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 2000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
const double kGoal = 2.0;

struct Env : bench::FirmDatabases {
    std::vector<double> plneMs, ctvrtMs, kazdyMs;
    void setUp() { open(); }
};

Env* env = nullptr;

struct Okno {
    stock::pohyb::PametOkna p;
    stock::pohyb::StavPohybu s;
    TDotazyBezObsluhy dotazy;
    stock::pohyb::SluzbaPohybu sl{p, s, dotazy};
    stock::pohyb::VstupPrehledu vstup;
    stock::pohyb::VstupSouctu vstupSouctu;
    Currency soucet;   // what the passes gave, so that none is left out
    int pruchodu = 0;

    Okno()
    {
        sl.Definuj();
        vstup.typ = vstupSouctu.typ = QStringLiteral("PR");
        vstup.typDPH = vstupSouctu.typDPH = QStringLiteral("000");
        vstup.dph2 = vstupSouctu.dph2 = Currency::fromInt(21);
        // The after-post handler as the window binds it: nothing while the controls are off.
        const auto poPrispevku = [this](MemTable& t) {
            if (t.ControlsDisabled()) return;
            const QString cislo = t.IsEmpty() ? QString() : t.TextPole(QStringLiteral("CISLO"));
            const auto prehled = stock::pohyb::SpoctiPrehled(stock::pohyb::RadkyPrehledu(t), vstup, 1, cislo,
                                                             sl.VratMnozDok(1, cislo));
            sl.ZapisMnozDok(1, cislo, prehled.ledgerSum, Currency());
            soucet += prehled.netTotal;
            ++pruchodu;
        };
        p.S092.AfterPost = poPrispevku;
        p.S092.AfterDelete = poPrispevku;
    }

    // N lines; with `potlaceno` the controls are off during the fill.
    void napln(int n, bool potlaceno)
    {
        p.S092.EmptyTable();
        p.S095.EmptyTable();
        if (potlaceno) p.S092.DisableControls();
        for (int i = 1; i <= n; ++i) {
            p.S092.Append();
            p.S092.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
            p.S092.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("P%1").arg(i % 500));
            p.S092.FieldByName(QStringLiteral("TYPD")).setAsString(QStringLiteral("2"));
            p.S092.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("210"));
            p.S092.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(Currency::fromInt(21));
            p.S092.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(2));
            p.S092.FieldByName(QStringLiteral("PCENA")).setAsCurrency(Currency::fromInt(100));
            p.S092.Post();
        }
        if (potlaceno) {
            p.S092.EnableControls();
            p.S092.AfterPost(p.S092);
            const auto s = stock::pohyb::SpoctiSoucty(stock::pohyb::RadkySouctu(p.S092), vstupSouctu);
            soucet += s.hlava.faktCelk;
        }
    }
};

double kolo(Okno& o, int n, bool potlaceno)
{
    QElapsedTimer t;
    t.start();
    o.napln(n, potlaceno);
    return t.nsecsElapsed() / 1e6;
}

void alternating(benchmark::State& state)
{
    Okno o;
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < kRounds; ++k) {
            const double plne = kolo(o, kRadku, true);
            total += plne;
            env->plneMs.push_back(plne);
            if (o.p.S092.RecordCount() != kRadku || o.sl.VratMnozDok(1, QStringLiteral("P%1").arg(kRadku % 500)) != Currency::fromInt(2 * ((kRadku + 499) / 500))) {
                state.SkipWithError("the fill did not post every line or the ledger is wrong");
                return;
            }
            env->ctvrtMs.push_back(kolo(o, kRadku / 4, true));
            env->kazdyMs.push_back(kolo(o, kRadku / 4, false));
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("lines/fill_with_handlers", alternating)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.plneMs.empty() || e.ctvrtMs.size() != e.plneMs.size()) return 1;
    const bench::BestMedian n = bench::bestMedian(e.plneMs), c = bench::bestMedian(e.ctvrtMs), k = bench::bestMedian(e.kazdyMs);
    const double pomer = (n.best / kRadku) / (c.best / (kRadku / 4));
    std::printf("\nfilling %d lines with the line handlers wired, %d rounds:\n"
                "  %d lines %.1f ms best, %.1f median; %d lines %.1f ms best, %.1f median;\n"
                "  time per line at %d against at %d: %.2f (goal at most %.1f);\n"
                "  %d lines with the after-post pass after every post: %.1f ms best, %.1f median\n",
                kRadku, kRounds, kRadku, n.best, n.median, kRadku / 4, c.best, c.median, kRadku, kRadku / 4, pomer, kGoal,
                kRadku / 4, k.best, k.median);
    if (pomer <= kGoal) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "pohyb_radky_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
