// The partner search of the journal's bank tab ("Firma:" with three letters
// or more: CONTAINING over the partner's names) over 200,000 issued invoices,
// next to the same statement through the raw Firebird API, in alternating
// rounds of one run on one database:
//   search   the invoice list's read (NactiFakturyVypisu): its read-only
//            transaction, the statement with the name bound, every found
//            row into the list's records;
//   raw      the same statement prepared, the same value bound, every row
//            fetched and its columns read into memory.
// KORVAN_BENCH_FAKTUR sets the invoices (200000), KORVAN_BENCH_KOL the rounds
// (7). The goal: the search at least half the raw speed (best against best);
// it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QElapsedTimer>
#include <QVariant>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "accounting/vypispravidla.h"
#include "benchprostredi.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 200000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 7);
const double kGoal = 0.5;

HledaniFakturVypisu hledani()
{
    HledaniFakturVypisu h;
    h.prijate = false;
    h.rezim = 3;
    h.hledani = HledaniFakturVypisu::Hledani::Nazev;
    h.shoda = HledaniFakturVypisu::Shoda::Obsahuje;
    h.nazev = QStringLiteral("ABC");
    return h;
}

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> searchMs, rawMs;
    size_t nalezeno = 0;

    void setUp()
    {
        open();
        auto& d = dm->pFIBDBData;
        std::fprintf(stderr, "Filling %d issued invoices...\n", kFaktur);
        // One partner in a hundred has "abc" in its name, in another place each time.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, KCCELC, FAKTCELK, KCZAPL, DATVYST, DATSPLAT, UCETUC, VARSYM)"
                                      "      values (:i, 1, iif(mod(:i, 100) = 7, 'Firma ' || mod(:i, 1000) || ' Abc obchod', 'Firma ' || mod(:i, 5000)),"
                                      "              'Odběratel ' || :i, 1000 + mod(:i, 97), 1000 + mod(:i, 97), iif(mod(:i, 3) = 0, 1000 + mod(:i, 97), 0),"
                                      "              dateadd(mod(:i, 365) day to date '2024-01-01'), dateadd(mod(:i, 365) + 14 day to date '2024-01-01'),"
                                      "              '311000', :i);"
                                      "    i = i + 1; end end")
                               .arg(kFaktur));
        raw = rawapi::attachWithForcedWrites(master, d.path(), true);
    }
};

Env* env = nullptr;

QVariant hodnota(ThrowStatusWrapper& st, IMessageMetadata* out, const unsigned char* buf, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, buf + out->getNullOffset(&st, i), 2);
    if (null) return {};
    const unsigned char* p = buf + out->getOffset(&st, i);
    const int scale = out->getScale(&st, i);
    auto cislo = [scale](int64_t v) { return scale == -4 ? QVariant::fromValue(Currency::fromRaw(v)) : QVariant::fromValue(v); };
    switch (out->getType(&st, i) & ~1u) {
    case SQL_SHORT: { int16_t v; std::memcpy(&v, p, 2); return cislo(v); }
    case SQL_LONG: { int32_t v; std::memcpy(&v, p, 4); return cislo(v); }
    case SQL_INT64: { int64_t v; std::memcpy(&v, p, 8); return cislo(v); }
    case SQL_VARYING: { uint16_t n; std::memcpy(&n, p, 2); return QString::fromUtf8(reinterpret_cast<const char*>(p + 2), n); }
    case SQL_TEXT: return QString::fromUtf8(reinterpret_cast<const char*>(p), int(out->getLength(&st, i))).trimmed();
    case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, sizeof d); return QDate::fromJulianDay(d + 2400001); }
    default: return {};
    }
}

// The search's statement with its value bound, every row read into memory.
size_t rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                        isc_tpb_rec_version};
    ITransaction* tra = env->raw->startTransaction(&st, sizeof tpb, tpb);
    // The statement as the program writes it, its named value as a "?".
    std::string sql = DotazFakturVypisu(hledani()).replace(QStringLiteral(":NAZEV"), QStringLiteral("?")).toStdString();
    RawStatement s;
    s.prepare(st, env->raw, tra, sql);
    for (unsigned i = 0; i < s.in->getCount(&st); ++i) s.setText(st, i, "ABC");
    std::vector<std::vector<QVariant>> radky;
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    const unsigned n = s.out->getCount(&st);
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) {
        std::vector<QVariant> r;
        r.reserve(n);
        for (unsigned i = 0; i < n; ++i) r.push_back(hodnota(st, s.out, s.outBuf.data(), i));
        radky.push_back(std::move(r));
    }
    rs->close(&st);
    s.free(st);
    tra->commit(&st);
    st.dispose();
    return radky.size();
}

void alternating(benchmark::State& state)
{
    const HledaniFakturVypisu h = hledani();
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < kRounds; ++k) {
            std::vector<FakturaVypisu> f;
            const double ms = bench::timedMs(state, [&] {
                db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
                f = NactiFakturyVypisu(t, h);
            });
            total += ms;
            env->searchMs.push_back(ms);
            QElapsedTimer t;
            t.start();
            const size_t n = rawRound();
            env->rawMs.push_back(t.nsecsElapsed() / 1e6);
            if (f.empty() || n != f.size()) {
                state.SkipWithError("the search and the raw side found different invoices");
                return;
            }
            env->nalezeno = n;
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("search/firma_containing_and_raw", alternating)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.searchMs.empty() || e.rawMs.size() != e.searchMs.size()) return 1;
    const bench::BestMedian s = bench::bestMedian(e.searchMs), r = bench::bestMedian(e.rawMs);
    std::printf("\n\"Firma:\" CONTAINING over %d issued invoices (%zu found), %d alternating rounds:\n"
                "  search %.1f ms best, %.1f median; raw API %.1f ms best, %.1f median;\n"
                "  speed of the search against raw: best %.2f, median %.2f (goal at least %.1f)\n",
                kFaktur, e.nalezeno, kRounds, s.best, s.median, r.best, r.median, r.best / s.best, r.median / s.median, kGoal);
    rawapi::detach(e.master, e.raw);
    if (r.best / s.best >= kGoal) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "faktury_hledani_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
