// The address book's labels over 20,000 firms with 40,000 contacts, on the
// embedded engine:
//   stitky/paired  the label build (both work tables filled: 30,000 labels,
//                  three to a row), alternating with the same two reads
//                  (the firms in the order of their names, the contacts in the
//                  order of their firms) run on Firebird's own interface and
//                  every row fetched. Goal: the label build runs at 50 % or
//                  more of the raw rate (its median time at most twice the raw
//                  median).
#include <cstdio>
#include <vector>
#include "addresses/tiskyadresare.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"

namespace {

using namespace Firebird;

constexpr int kFirmy = 20'000;
constexpr int kKontakty = 2 * kFirmy;
// every firm: a person of the function " vod" (a label, the firm then none of
// its own) and a person of another function (none), the second contact of
// every fourth firm a branch (a label)
constexpr int kStitky = kFirmy + kFirmy / 4;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> nasMs, rawMs;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d firms and %d contacts...\n", kFirmy, kKontakty);
        open();
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; begin"
                                   "  while (i <= %1) do begin"
                                   "    insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ZEME)"
                                   "      values (:i, 'Firma ' || :i, 'Obchodní firma číslo ' || :i || ' s.r.o.', 'Ulice ' || mod(:i, 97),"
                                   "              'Místo ' || mod(:i, 500), '60200', 'Česko');"
                                   "    insert into H033 (CISLO, CKP, JMENO, FUNKCE, ULICE, MISTO, PSC)"
                                   "      values (:i, 1, 'Jednatel ' || :i, ' vod', 'Ulice ' || mod(:i, 89), 'Místo ' || mod(:i, 300), '60200');"
                                   "    insert into H033 (CISLO, CKP, JMENO, FUNKCE, ULICE, MISTO, PSC)"
                                   "      values (:i, case when mod(:i, 4) = 0 then 100 else 2 end, 'Kontakt ' || :i, 'SKL',"
                                   "              'Ulice ' || mod(:i, 83), 'Místo ' || mod(:i, 200), '60200');"
                                   "    i = i + 1; end end")
                        .arg(kFirmy));
        raw = rawapi::attachWithForcedWrites(master, dm->pFIBDBData.path(), false);
    }
};

Env* env = nullptr;

double nas()
{
    MemTable h091{QStringLiteral("H091")}, h093{QStringLiteral("H093")};
    tiskyadresare::DefinujStitky(h091, h093);
    QElapsedTimer c;
    c.start();
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const tiskyadresare::PoctyStitku p = tiskyadresare::NactiStitky(tr, nullptr, false, h091, h093);
    tr.rollback();
    const double ms = c.nsecsElapsed() / 1e6;
    if (p.firmy + p.kontakty != kStitky || h093.RecordCount() != (kStitky + 2) / 3)
        throw std::runtime_error("the label build gave another number of labels");
    return ms;
}

int fetchAll(ThrowStatusWrapper& st, ITransaction* tra, const char* sql)
{
    rawapi::RawStatement q;
    q.prepare(st, env->raw, tra, sql);
    IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
    int radky = 0;
    while (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) ++radky;
    rs->close(&st);
    q.free(st);
    return radky;
}

double surove()
{
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer c;
    c.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    const int kontakty = fetchAll(st, tra,
                                  "select Cislo,CKP,Jmeno,Nazev2,Ulice,Misto,PSC,Zeme,Funkce\n  from H033\n order by Cislo, CKP");
    const int firmy = fetchAll(st, tra,
                               "select Cislo,Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,\n"
                               "       AdrNazev1,AdrNazev2,AdrUlice,AdrMisto,AdrPSC,AdrZeme\n  from H031\n order by Nazev");
    tra->commit(&st);
    st.dispose();
    const double ms = c.nsecsElapsed() / 1e6;
    if (firmy != kFirmy || kontakty != kKontakty) throw std::runtime_error("the raw reads gave another number of rows");
    return ms;
}

void paired(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, 6, nas, surove, env->nasMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stitky/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    bench::printBestMedian("address labels, 20,000 firms and 40,000 contacts", e.nasMs);
    bench::printBestMedian("the same reads on the raw API", e.rawMs);
    rawapi::detach(e.master, e.raw);
    return bench::medianRatioAgainstGoal("labels / raw API", e.nasMs, e.rawMs, 2.0);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "adresar_stitky_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
