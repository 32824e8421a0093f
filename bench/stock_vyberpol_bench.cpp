// The item picker of the trade documents listing every stock card by a "*"
// name search, against fetching its bound select alone, alternating in rounds
// in one process on one database:
//   fetch   the picker's statement with its bound values, every row fetched into nothing;
//   picker  the picker's query as the frame builds it and its rows loaded into
//           the picker's in-memory table with the stock filter set.
// KORVAN_BENCH_POLOZEK items with a card each in warehouse 1 (200000);
// KORVAN_BENCH_KOL rounds (5). The summary prints both sides' median times and
// their ratio; the goal (picker at most 1.5 times the fetch) decides the exit status.
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "documents/obchod/vyberpolozek.h"

namespace {

const int kItems = bench::envInt("KORVAN_BENCH_POLOZEK", 200000);
const int kRounds = std::max(1, bench::envInt("KORVAN_BENCH_KOL", 5));

struct Env {
    QTemporaryDir dir;
    db::Database d;
    std::vector<double> fetchMs, pickerMs;
    int rows = 0;

    void setUp()
    {
        const QString data = bench::copyTemplate(dir, QStringLiteral("DATA.FDB"));
        d.connect({}, data, QString::fromLatin1(bench::kUser), {});
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TS001.MistniSklady = QStringLiteral("1");
        db::Transaction t(d);
        db::Query item(t, QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, CENA, PCENA, PCENAD)"
                                         " values (:C, :N, :P, 'ks', '30', '1', 10, 15, 18.15)"));
        db::Query card(t, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, PCENA, PCENAD, DATPOH)"
                                         " values (1, :C, :N, :P, 'ks', :M, 10, 15, 18.15, '2026-01-15')"));
        for (int i = 0; i < kItems; ++i) {
            const QString c = QStringLiteral("P%1").arg(i, 7, 10, QLatin1Char('0'));
            const QString n = QStringLiteral("Zboží %1").arg(i % 5000);
            const QString p = QStringLiteral("Popis položky %1").arg(i);
            for (db::Query* q : {&item, &card}) {
                q->ParamByName(QStringLiteral("C")).setString(c);
                q->ParamByName(QStringLiteral("N")).setString(n);
                q->ParamByName(QStringLiteral("P")).setString(p);
            }
            item.ExecQuery();
            card.ParamByName(QStringLiteral("M")).setInteger(i % 7);
            card.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

obchod::DotazVyberu dotaz()
{
    obchod::ZadaniVyberu z;
    z.tab = QStringLiteral("H024");
    z.druh = obchod::SkladoveKarty;
    z.hledani = obchod::HledNazev;
    z.trideni = 1;
    z.nazev = QStringLiteral("*");
    return obchod::SestavDotazVyberu(z);
}

double fetchOnly()
{
    db::Transaction t(env->d, db::Transaction::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    const obchod::DotazVyberu d = dotaz();
    db::Query q(t, d.sql);
    for (auto i = d.parametry.cbegin(); i != d.parametry.cend(); ++i) q.ParamByName(i.key()).setValue(i.value());
    int n = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) ++n;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (n != kItems) throw std::runtime_error("the picker's statement read a wrong count");
    return ms;
}

double picker()
{
    db::Transaction t(env->d, db::Transaction::ReadOnly);
    MemTable rows(QStringLiteral("DATPOL"));
    QElapsedTimer clock;
    clock.start();
    obchod::NactiPolozky(t, dotaz(), rows);
    const int dnu = 360;
    rows.setFilter([dnu](const MemTable& r) { return obchod::ProjdeFiltremSkladu(r, dnu); });
    rows.setFiltered(false);
    const double ms = clock.nsecsElapsed() / 1e6;
    env->rows = rows.RecordCount();
    return ms;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            // The side that starts alternates, so neither always meets a warmer cache.
            for (bool pickerSide : {kolo % 2 == 0, kolo % 2 != 0}) {
                const double ms = pickerSide ? picker() : fetchOnly();
                (pickerSide ? env->pickerMs : env->fetchMs).push_back(ms);
                total += ms;
            }
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stock/item_picker_and_fetch", alternating)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    if (e.pickerMs.empty() || e.fetchMs.size() != e.pickerMs.size()) return 1;
    const double pickerMedian = bench::bestMedian(e.pickerMs).median, fetchMedian = bench::bestMedian(e.fetchMs).median;
    std::printf("\n\"*\" name search of the item picker over %d stock cards, %d rounds:\n"
                "  picker median %.1f ms (best %.1f), its bound select alone median %.1f ms (best %.1f);\n"
                "  ratio %.2f (goal at most 1.5); %d rows in the picker\n",
                kItems, kRounds, pickerMedian, bench::bestMedian(e.pickerMs).best, fetchMedian,
                bench::bestMedian(e.fetchMs).best, pickerMedian / fetchMedian, e.rows);
    return e.rows == kItems && pickerMedian <= 1.5 * fetchMedian ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_vyberpol_bench", .env = env, .registerAll = registerBenchmarks,
                                        .summary = summary, .widgets = false});
}
