// "Tvorba cen" over 100,000 items on the embedded engine:
//   tvorba_cen/paired  the run of the item dialog (C0 = purchase price × 1,2,
//                      C8 = the same with the VAT of the item's kind, both
//                      rounded by the limits) through the piece-of-work
//                      runner, alternating with the same reads and updates
//                      on Firebird's own interface (the items read in order,
//                      one prepared update a row, one commit). Goal: the run
//                      at 50 % or more of the raw rate (its median time at
//                      most twice the raw median).
// KORVAN_BENCH_POLOZEK sets the items (100000).
#include <cstdio>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "rawapi.h"
#include "stock/ceniky/tvorbacen.h"

namespace {

using namespace Firebird;

const int kPolozek = std::max(100, bench::envInt("KORVAN_BENCH_POLOZEK", 100000));

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> nasMs, rawMs;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d items...\n", kPolozek);
        open();
        bench::execTimes(dm->pFIBDBData, kPolozek,
                         QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA)"
                                        " values ('P' || lpad(:i, 7, '0'), 'Položka', 'ks', '1', '30', iif(mod(:i, 3) = 0, '1', '2'),"
                                        " 1 + mod(:i, 997) * 1.37)"));
        raw = rawapi::attachWithForcedWrites(master, dm->pFIBDBData.path(), false);
    }
};

Env* env = nullptr;

double nas()
{
    namespace cen = stock::ceniky;
    cen::TNastaveniTvorby n = cen::NoveNastaveniTvorby(false);
    for (const char* kod : {"C0", "C8"}) {
        cen::TUrovenTvorby* u = n.uroven(QLatin1String(kod));
        u->pocitat = true;
        u->zaklad.clear();
        u->koeficient = QStringLiteral("1,2");
    }
    QString chyba;
    std::optional<cen::TZadaniTvorby> z = cen::ZadaniTvorby(n, false, chyba);
    if (!z) throw std::runtime_error(chyba.toStdString());
    z->vsechny = true;
    z->dph1 = Currency::fromInt(12);
    z->dph2 = Currency::fromInt(21);
    auto pocet = std::make_shared<int>(0);
    QElapsedTimer c;
    c.start();
    db::Transaction tr(env->dm->pFIBDBData);
    TProvadecUkonu prov(tr);
    const TVysledekUkonu v = prov.Proved(cen::UkonTvorbyCen(*z, pocet), QStringLiteral("S010"));
    const double ms = c.nsecsElapsed() / 1e6;
    if (!v.hotovo() || *pocet != kPolozek) throw std::runtime_error("the run did not price every item");
    return ms;
}

// The same rounding by the limits 500, 50 and 5 of a value in ten-thousandths.
int64_t zaokrouhli(int64_t x)
{
    const int64_t krok = x > 5000000 ? 10000 : x > 500000 ? 1000 : x > 50000 ? 100 : 10;
    return (x + krok / 2) / krok * krok;
}

double surove()
{
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer c;
    c.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    rawapi::RawStatement sel;
    sel.prepare(st, env->raw, tra, "SELECT CISLO, CENA, TYPD FROM S010 ORDER BY CISLO");
    struct Radek {
        std::string cislo;
        int64_t cena;
        bool snizena;
    };
    std::vector<Radek> radky;
    IResultSet* rs = sel.stmt->openCursor(&st, tra, sel.in, sel.inBuf.data(), sel.out, 0);
    unsigned char* b = sel.outBuf.data();
    while (rs->fetchNext(&st, b) == IStatus::RESULT_OK) {
        uint16_t n = 0;
        std::memcpy(&n, b + sel.out->getOffset(&st, 0), 2);
        Radek r;
        r.cislo.assign(reinterpret_cast<const char*>(b + sel.out->getOffset(&st, 0) + 2), n);
        std::memcpy(&r.cena, b + sel.out->getOffset(&st, 1), 8);
        r.snizena = b[sel.out->getOffset(&st, 2) + 2] == '1';
        radky.push_back(std::move(r));
    }
    rs->close(&st);
    sel.free(st);
    rawapi::RawStatement upd;
    upd.prepare(st, env->raw, tra, "UPDATE S010 SET PCENA = ?, PCENAD = ? WHERE (CISLO = ?)");
    for (const Radek& r : radky) {
        const int64_t bez = zaokrouhli(r.cena * 12 / 10);
        upd.setInt(st, 0, bez);
        upd.setInt(st, 1, zaokrouhli(bez * (r.snizena ? 112 : 121) / 100));
        upd.setText(st, 2, r.cislo);
        upd.execute(st, tra);
    }
    upd.free(st);
    tra->commit(&st);
    st.dispose();
    const double ms = c.nsecsElapsed() / 1e6;
    if (int(radky.size()) != kPolozek) throw std::runtime_error("the raw side read another number of items");
    return ms;
}

void paired(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, 4, nas, surove, env->nasMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("tvorba_cen/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    bench::printBestMedian("Tvorba cen of every item", e.nasMs);
    bench::printBestMedian("the same reads and updates on the raw API", e.rawMs);
    rawapi::detach(e.master, e.raw);
    return bench::medianRatioAgainstGoal("Tvorba cen / raw API", e.nasMs, e.rawMs, 2.0);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "tvorba_cen_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
