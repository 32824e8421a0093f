// One line posted in an issued invoice of many lines: the line is completed
// and the head's VAT bands, regime code, rounded total, CZK total and derived
// totals are recomputed from every line, as each post during entry does.
// KORVAN_BENCH_RADKU sets the invoice's lines (1000), KORVAN_BENCH_POSTU the
// timed posts (2000). The summary prints the best and the median post; there
// is no goal.
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "accounting/faktury/radkyfaktury.h"
#include "platform/memtable/memtable.h"

namespace {

// At least one line, because linePost takes a remainder by kLines and a zero would divide by zero.
const int kLines = std::max(1, bench::envInt("KORVAN_BENCH_RADKU", 1000));
const int kPosts = std::max(1, bench::envInt("KORVAN_BENCH_POSTU", 2000));

const char* const kHead[] = {"DPH1", "DPH2", "DPH3", "KURZ", "KOEFKURZU", "KCND", "KCBD10", "KCBD11", "KCBD12",
                             "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3",
                             "FAKTCELK", "KCCELC", "KCCEL1", "KCCEL2", "KCCEL3", "KCBD", "KCDPH", "KCDCEL",
                             "KCOSVOB", "KCBDCEL", "KCCEL", "KCZAOK"};
// Taken in turn by line index, so 1000 lines give 167 of each of the first four types and 166 of
// each of the last two.
const char* const kTypes[] = {"210", "215", "009", "218", "410", "211"};

// Works on two memory tables alone, with no database opened here. radky is declared after the
// tables it is built on, so it is destroyed before them.
struct Env {
    MemTable u223{QStringLiteral("U223")}, u224{QStringLiteral("U224")};
    int rad2 = 0;
    bool fakturaceDL = false;
    std::unique_ptr<fv::RadkyFaktury> radky;
    std::vector<double> postMs;
    QString total;

    void setUp()
    {
        for (const char* p : kHead) u223.addField(QLatin1String(p), MemFieldType::Currency);
        u223.addField(QStringLiteral("VYVOZ_TYP"), MemFieldType::String, 2);
        fv::DefinujU224(u224);
        u223.Open();
        u224.Open();
        u223.Append();
        u223.FieldByName(QStringLiteral("DPH1")).setAsCurrency(Currency::fromInt(12));
        u223.FieldByName(QStringLiteral("DPH2")).setAsCurrency(Currency::fromInt(21));
        u223.FieldByName(QStringLiteral("DPH3")).setAsCurrency(Currency::fromInt(10));
        u223.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
        u223.Post();
        radky = std::make_unique<fv::RadkyFaktury>(u223, u224, nullptr, rad2, fakturaceDL);
        // Gives 21 for type 210 and 12 for 215, the same rates the head holds in DPH2 and DPH1;
        // the other four types in kTypes get 0.
        radky->sazbaRadku = [](MemTable& t) {
            const QString typ = t.FieldByName(QStringLiteral("TYPDPH")).AsString();
            t.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(
                Currency::fromInt(typ == QLatin1String("210") ? 21 : typ == QLatin1String("215") ? 12 : 0));
        };
        radky->Navaz();
        // The lines come in as a load does: with the grid's controls off, recomputed once.
        u224.DisableControls();
        for (int i = 0; i < kLines; ++i) {
            u224.Append();
            u224.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("řádek %1").arg(i + 1));
            u224.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(kTypes[i % 6]));
            u224.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1 + i % 7));
            u224.FieldByName(QStringLiteral("PCENA")).setAsCurrency(Currency::fromRaw(123450 + i * 17));
            u224.Post();
        }
        u224.EnableControls();
        // A refused recomputation ends the run here, before any post is timed on a head without
        // totals.
        if (!radky->Prepocti()) throw std::runtime_error("the first recomputation did not run");
    }
};

Env* env = nullptr;

void linePost(benchmark::State& state)
{
    MemTable& t = env->u224;
    int n = 0;
    for (auto _ : state) {
        t.setRecNo(1 + (n * 37) % kLines);
        const double ms = bench::timedMs(state, [&] {
            t.Edit();
            // With 1000 lines a line comes up again 1000 posts later, and 1000 % 9 is 1, so its
            // quantity then differs from the one it was last given.
            t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1 + n % 9));
            t.Post();
        });
        env->postMs.push_back(ms);
        ++n;
    }
    // Read once after the loop, so it reflects the last post and adds nothing to the times.
    env->total = env->u223.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency().toString(2);
}

void registerBenchmarks()
{
    // The fixed iteration count keeps the library from choosing its own, so postMs gets one entry
    // for each of the kPosts posts.
    benchmark::RegisterBenchmark("faktury/line_post_recomputation", linePost)
        ->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kPosts);
}

int summary(Env& e)
{
    // Without a timed post there is no best or median to take, and the status is 1; otherwise it
    // is 0 at any speed.
    if (e.postMs.empty()) return 1;
    std::printf("\none line posted in an invoice of %d lines, %d posts (invoice total %s):\n", kLines,
                int(e.postMs.size()), e.total.toUtf8().constData());
    const bench::BestMedian t = bench::bestMedian(e.postMs);
    std::printf("  line post with full recomputation: best %.3f ms, median %.3f ms\n", t.best, t.median);
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "fv_radky_bench", .env = env, .registerAll = registerBenchmarks,
                                        .summary = summary, .widgets = false});
}
