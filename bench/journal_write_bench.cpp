// Writing journal documents: 10,000 general documents "U2" of two lines each
// entered into the journal window's working document and written with
// "Zapsat" (the checks, the number reserved in the write's transaction, the
// rows, the posting history, the change log, the working copy of the lines and
// one commit per document, then the next entry), next to the same rows (H052,
// H079, H005 and the numbers in H016) inserted by one plain SQL script on the
// same database in the same run.
//   write/window      documents per second through the window's write path;
//   write/plain_sql   documents per second of the plain script.
// The goal: the window writes at least 50 % of the plain rate. The summary
// prints both rates and exits with status 1 when the goal is missed.
#include <cstdio>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "benchprostredi.h"
#include "denikovafirma.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

namespace {

// KORVAN_BENCH_DOKLADU sets another count (for a quick look with a profiler).
const int kDocuments = qEnvironmentVariableIntValue("KORVAN_BENCH_DOKLADU") > 0 ? qEnvironmentVariableIntValue("KORVAN_BENCH_DOKLADU") : 10'000;
constexpr double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    std::unique_ptr<TFormU01> u01;
    double windowRate = 0, plainRate = 0;

    void setUp()
    {
        open();
        dm->workDir = dir.path();
        u01 = bench::pripravDenikovouFirmu(dm->pFIBDBData);
    }
};

Env* env = nullptr;

void windowWrite(benchmark::State& state)
{
    for (auto _ : state) {
        ui::Responder odpovedi;
        std::string proc;
        TFormU11* k = bench::zacniDoklad(odpovedi, proc);
        if (!k) {
            state.SkipWithError(proc.c_str());
            break;
        }
        const double s = bench::timedMs(state, [k] {
            for (int i = 0; i < kDocuments; ++i) {
                bench::zadejDoklad(k);
                k->btnZapsatClick();
            }
        }) / 1000.0;
        env->windowRate = kDocuments / s;
        state.counters["documents_per_s"] = env->windowRate;
        if (!odpovedi.texts().isEmpty()) state.SkipWithError(odpovedi.texts().first().toStdString().c_str());
        const int zapsano = [] {
            db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
            db::Query q(t, QStringLiteral("select count(distinct DOKLAD) from H052 where ZDROJ = 'U2'"));
            q.ExecQuery();
            return q.field(0).AsInteger();
        }();
        if (zapsano != kDocuments) state.SkipWithError("not every document was written");
        k->btnZrusitClick();
        delete k;
    }
}

void plainWrite(benchmark::State& state)
{
    for (auto _ : state) {
        const double s = bench::timedMs(state, [] {
            bench::exec(env->dm->pFIBDBData,
                        QStringLiteral("execute block as declare i integer = 0; declare d bigint; begin"
                                       "  while (i < %1) do begin"
                                       "    d = 25000001 + i;"
                                       "    insert into H016 (TYP, KOD, CISDOK, CU) values ('U9', 1, :d, 1);"
                                       "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, GUID, CU)"
                                       "      values ('U9', :d, 1, date '2024-03-15', 202403, '501000', '395000', '', 10, uuid_to_char(gen_uuid()), 1);"
                                       "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, GUID, CU)"
                                       "      values ('U9', :d, 2, date '2024-03-15', 202403, '501000', '395000', '', 5.5, uuid_to_char(gen_uuid()), 1);"
                                       "    insert into H079 (ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC, CU)"
                                       "      values ('U9', :d, 'zápis dokladu (2)', date '2024-03-15', 202403, 15.5, 1);"
                                       "    insert into H005 (TABULKA, KLICE, ZMENA) values ('H052', 'U9-' || :d, 'Nová položka');"
                                       "    i = i + 1; end end")
                            .arg(kDocuments));
        }) / 1000.0;
        env->plainRate = kDocuments / s;
        state.counters["documents_per_s"] = env->plainRate;
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/window", windowWrite)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("write/plain_sql", plainWrite)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.windowRate <= 0 || e.plainRate <= 0) return 1;
    std::printf("\nwriting %d two-line documents: window %.0f documents/s, plain SQL script %.0f documents/s,"
                " ratio %.0f %% (goal at least %.0f %%)\n",
                kDocuments, e.windowRate, e.plainRate, 100.0 * e.windowRate / e.plainRate, 100.0 * kGoal);
    return e.windowRate >= kGoal * e.plainRate ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "journal_write_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
