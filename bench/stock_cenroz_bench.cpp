// The price-difference run over a whole firm against one plain SQL statement
// that computes the same balances, alternating in rounds in one process on
// one database:
//   run     OceneniSkladu::ZauctujCenRoz of every card as of the year's last
//           day: the opening states, the sums of the valued lines, the
//           balances, and the document of the differences it finds (written
//           through the card triggers and committed);
//   plain   one statement: each card's opening state plus the sums of its
//           valued lines up to the same day, every row fetched.
// After each run its document is deleted again off the clock (the cards
// follow), so every round finds the same differences. KORVAN_BENCH_KARET sets
// the cards (50000), KORVAN_BENCH_RADKU the lines (500000), KORVAN_BENCH_KOL
// the rounds (3). One card in 25 has a difference. The summary prints both
// times and their ratio; the goal (the run at most three times the plain
// statement) decides the exit status.
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/sluzby/oceneni.h"

namespace {

const int kCards = std::max(100, bench::envInt("KORVAN_BENCH_KARET", 50000));
const int kLines = std::max(10, bench::envInt("KORVAN_BENCH_RADKU", 500000));
const int kRounds = std::max(1, bench::envInt("KORVAN_BENCH_KOL", 3));
const QDate kDatum(2024, 12, 31);

struct Env {
    bench::FirmDatabases dbs;
    std::unique_ptr<TFormS01> s01;
    std::unique_ptr<ui::Responder> odpovedi;   // the run's messages are answered, not shown
    std::vector<double> runMs, plainMs;
    double fillMs = 0;
    int differences = 0;
    int64_t plainRows = 0;

    db::Database& d() { return dbs.dm->pFIBDBData; }

    void setUp()
    {
        QElapsedTimer clock;
        clock.start();
        dbs.open();
        odpovedi = std::make_unique<ui::Responder>();
        // The differences go under a movement type of their own: the template's
        // 61 is the issue of material to production.
        bench::exec(d(), QStringLiteral("insert into S001 (DATUM0101, DATUM3112, CENROZDP1) values ('2024-01-01', '2024-12-31', '69')"));
        bench::exec(d(), QStringLiteral("insert into SC02 (DP, NAZEV, TYP) values ('69', 'Cenové rozdíly', 'CR')"));
        bench::exec(d(), QStringLiteral("insert into H015 (TYPKNIHY, KOD, MINCISLO, MAXCISLO, AKTCISLO)"
                                        " values ('SD', 1, 1, 999999999, 1)"));
        // Items, cards and lines made by the server, the card triggers bypassed:
        // the lines of a card alternate receipts and issues of one unit at 10
        // and come to nothing, so the cards' turnovers stay 0 as the triggers
        // would keep them. Cards 25k have no quantity but a value, cards 25k+1
        // a value of the wrong sign.
        fill(QStringLiteral(
            "execute block (N integer = :N) as declare i integer = 0; declare c varchar(15); begin"
            " rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
            " while (i < N) do begin"
            "  c = 'P' || lpad(i, 6, '0');"
            "  insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA) values (:c, :c, 'ks', '1', '10', '2', 10, 15);"
            "  insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, POSLPRUMC, PCENA)"
            "   values (mod(:i, 5) + 1, :c, :c, 'ks', iif(mod(:i, 25) = 0, 0, 10), iif(mod(:i, 25) = 1, -5, 100), 10, 10, 15);"
            "  i = i + 1;"
            " end end"), kCards);
        fill(QStringLiteral(
            "execute block (N integer = :N, KARET integer = :K) as declare i integer = 0; declare karta integer; begin"
            " rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
            " while (i < N) do begin"
            "  karta = mod(i, KARET);"
            "  insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, MJ, DRUH, MNOZ, CENA, KC, PORIZNAK)"
            "   values (1000000 + :i / 10, mod(:i, 10) + 1, dateadd(mod(:i / :KARET, 360) day to date '2024-01-01'), '01',"
            "           iif(mod(:i / :KARET, 2) = 0, 'NA', 'PR'), iif(mod(:i / :KARET, 2) = 0, 1, 2), 'A', 'N', 'N',"
            "           mod(:karta, 5) + 1, 'P' || lpad(:karta, 6, '0'), 'ks', '1', 1, 10, 10, 0);"
            "  i = i + 1;"
            " end end"), kLines, kCards);
        s01 = std::make_unique<TFormS01>();
        RegistrujModulovouFormu(s01.get());
        if (!s01->NactiS001(true)) throw std::runtime_error("the stock parameters do not load");
        TS002 = TS002Rec{};
        TS002.KnihaSDok = 1;
        s01->NactiCiselniky(true);
        fillMs = clock.nsecsElapsed() / 1e6;
    }

    void fill(const QString& sql, int n, int k = 0)
    {
        db::Transaction t(d());
        db::Query q(t, sql);
        q.ParamByName(QStringLiteral("N")).setInteger(n);
        if (k) q.ParamByName(QStringLiteral("K")).setInteger(k);
        q.ExecQuery();
        t.commit();
    }
};

Env* env = nullptr;

double timeRun()
{
    QElapsedTimer clock;
    clock.start();
    stock::OceneniSkladu o;
    TDotazyBezObsluhy dotazy;
    o.ZauctujCenRoz(kDatum, 0, QString(), true, nullptr, nullptr, dotazy);
    const double ms = clock.nsecsElapsed() / 1e6;
    // The document goes again (the cards follow its lines), so that the next round finds the same.
    db::Transaction t(env->d());
    db::Query q(t, QStringLiteral("select count(*) from S022 where DRUHDP = 3 and DOKLAD < 1000000"));
    q.ExecQuery();
    env->differences = q.field(0).AsInteger();
    q.Close();
    for (const char* sql : {"delete from S022 where DRUHDP = 3 and DOKLAD < 1000000", "delete from S021",
                            "delete from S071", "delete from H016"}) {
        q.setSql(QString::fromLatin1(sql));
        q.ExecQuery();
    }
    t.commit();
    return ms;
}

double timePlain()
{
    QElapsedTimer clock;
    clock.start();
    db::Transaction t(env->d(), db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral(
        "select K.SKLAD, K.CISLO, K.MNOZ + coalesce(O.MNOZ, 0), K.KMNOZ + coalesce(O.KC, 0),"
        "       K.PNMNOZ + coalesce(O.PORIZNAK, 0)"
        "  from S011 K left join ("
        "    select SKLAD, CISLO, sum(case when DRUHDP = 1 then MNOZ else - MNOZ end) as MNOZ,"
        "           sum(case when DRUHDP = 1 then KC else - KC end) as KC,"
        "           sum(case when DRUHDP = 1 then PORIZNAK else - PORIZNAK end) as PORIZNAK"
        "      from S022 where DATUM >= :D1 and DATUM <= :D2 and BS = 'N' and BZ = 'A' and DRUHDP > 0 and DRUHDP < 4"
        "     group by SKLAD, CISLO) O on O.SKLAD = K.SKLAD and O.CISLO = K.CISLO"));
    q.ParamByName(QStringLiteral("D1")).setDate(QDate(2024, 1, 1));
    q.ParamByName(QStringLiteral("D2")).setDate(kDatum);
    int64_t rows = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) ++rows;
    env->plainRows = rows;
    return clock.nsecsElapsed() / 1e6;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            // The side that starts alternates, so neither always meets a warmer cache.
            const bool runFirst = kolo % 2 == 0;
            for (bool run : {runFirst, !runFirst}) {
                const double ms = run ? timeRun() : timePlain();
                (run ? env->runMs : env->plainMs).push_back(ms);
                total += ms;
            }
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stock/price_differences_and_plain", alternating)
        ->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.runMs.empty() || e.runMs.size() != e.plainMs.size()) return 1;
    const bench::BestMedian run = bench::bestMedian(e.runMs), plain = bench::bestMedian(e.plainMs);
    const int expected = (kCards + 24) / 25 + (kCards + 23) / 25;
    const bool found = e.differences == expected && e.plainRows == kCards;
    std::printf("\nprice differences over %d cards and %d lines (filled in %.1f s), %d rounds:\n"
                "  the run: best %.0f ms, median %.0f ms (%d difference lines, %s);\n"
                "  the plain statement: best %.0f ms, median %.0f ms (%lld rows);\n"
                "  ratio of the medians %.2f (goal at most 3.0)\n",
                kCards, kLines, e.fillMs / 1000, kRounds, run.best, run.median, e.differences,
                found ? "as expected" : "NOT AS EXPECTED", plain.best, plain.median, (long long)e.plainRows,
                run.median / plain.median);
    for (size_t i = 0; i < e.runMs.size(); ++i)
        std::printf("  round %zu: run %.0f ms, plain %.0f ms\n", i + 1, e.runMs[i], e.plainMs[i]);
    if (!e.odpovedi->texts().isEmpty())
        std::printf("  last message: %s\n", e.odpovedi->texts().last().toUtf8().constData());
    return found && run.median <= 3.0 * plain.median ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_cenroz_bench", .env = env, .registerAll = registerBenchmarks,
                                        .summary = summary});
}
