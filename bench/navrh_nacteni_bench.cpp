// The template designer's load and save of a template against the engine's
// own read and write of the same lines: 2,000 elements over the five sections.
//   navrh/load    the lines onto the design sheet, as undo and redo load a step
//                 (the engine's read of the settings, each element line read by
//                 its control, the controls of the sheet taking the lines anew);
//   navrh/open    the designer window made on the report: its dialogs and one
//                 new control per element (shown, not part of the goal);
//   navrh/save    the sheet written back into template lines;
//   engine/read   the engine's read of the lines into its model;
//   engine/write  the engine's write of its model into lines.
// The summary prints the best times and the engine's read and write divided
// by the designer's load and save, and exits with status 1 when that falls
// below 0.5 (the designer taking more than twice the engine's time).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <QCoreApplication>
#include "benchprostredi.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsestava.h"

namespace {

constexpr int kPrvku = 2000;
constexpr double kGoalRatio = 0.5;

struct Env {
    TSestava s;
    QStringList radky;
    std::unique_ptr<TFormSestE> okno;
    std::vector<double> loadMs, saveMs, readMs, writeMs, openMs;

    void setUp()
    {
        radky = QStringList{QStringLiteral("I,0,\"Zkouška\""), QStringLiteral("I,1,15,62,0"),
                            QStringLiteral("I,3,0,1,200,0"), QStringLiteral("I,3,1,1,200,0"), QStringLiteral("I,3,2,1,1000,0"),
                            QStringLiteral("I,3,3,1,200,0"), QStringLiteral("I,3,4,1,200,0")};
        const char* const oddily = "ZHTKP";
        for (int i = 0; i < kPrvku; ++i)
            radky << QStringLiteral("%1,1,0,%2,%3,35,10,Arial,7,0,0,0,0,238,\"Č. %4\",0,0,0,\"\",0,\"\"")
                         .arg(QLatin1Char(oddily[i % 5]))
                         .arg((i % 20) * 36)
                         .arg((i / 100) * 10)
                         .arg(i + 1);
        s.setPredloha(radky);
        okno = std::make_unique<TFormSestE>(s);
    }
};
Env* env = nullptr;

void load(benchmark::State& st)
{
    for (auto _ : st) {
        // between two loads the program's event loop runs, as it does between the user's commands
        QCoreApplication::processEvents();
        env->loadMs.push_back(bench::timedMs(st, [] { env->okno->NactiPredlohuDoNavrhu(env->radky); }));
    }
}

void open(benchmark::State& st)
{
    TSestava s;
    s.setPredloha(env->radky);
    for (auto _ : st) {
        QCoreApplication::processEvents();
        std::unique_ptr<TFormSestE> o;
        env->openMs.push_back(bench::timedMs(st, [&o, &s] { o = std::make_unique<TFormSestE>(s); }));
        if (o->Papir()->PocetPrvku() != kPrvku) st.SkipWithError("the window lost elements");
    }
}

void save(benchmark::State& st)
{
    for (auto _ : st) {
        QStringList out;
        env->saveMs.push_back(bench::timedMs(st, [&out] { out = env->okno->NavrhDoRadku(); }));
        if (out.size() < kPrvku) st.SkipWithError("the design lost elements");
    }
}

void read(benchmark::State& st)
{
    TSestava s;
    for (auto _ : st) env->readMs.push_back(bench::timedMs(st, [&s] { s.setPredloha(env->radky); }));
}

void write(benchmark::State& st)
{
    TSestava s;
    s.setPredloha(env->radky);
    for (auto _ : st) {
        QStringList out;
        env->writeMs.push_back(bench::timedMs(st, [&] { out = s.writeTemplate(); }));
        if (out.size() < kPrvku) st.SkipWithError("the engine lost elements");
    }
}

void registerBenchmarks()
{
    using Beh = void (*)(benchmark::State&);
    for (auto [jmeno, f] : {std::pair<const char*, Beh>{"navrh/load", load}, std::pair<const char*, Beh>{"navrh/save", save},
                            std::pair<const char*, Beh>{"engine/read", read}, std::pair<const char*, Beh>{"engine/write", write},
                            std::pair<const char*, Beh>{"navrh/open", open}})
        benchmark::RegisterBenchmark(jmeno, f)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
}

double best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

int summary(Env& e)
{
    if (e.loadMs.empty() || e.saveMs.empty() || e.readMs.empty() || e.writeMs.empty()) return 0;
    const double navrh = best(e.loadMs) + best(e.saveMs), engine = best(e.readMs) + best(e.writeMs);
    std::printf("\n%d elements: designer load %.1f ms + save %.1f ms, engine read %.1f ms + write %.1f ms, "
                "engine/designer %.2f (goal at least %.1f)\n",
                kPrvku, best(e.loadMs), best(e.saveMs), best(e.readMs), best(e.writeMs), engine / navrh, kGoalRatio);
    if (!e.openMs.empty()) std::printf("the designer window opened on the report in %.1f ms\n", best(e.openMs));
    return engine / navrh >= kGoalRatio ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "navrh_nacteni_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
