// The printed line table of one large document against fetching its line
// statement alone, alternating in rounds in one process on one database:
//   fetch   the statement that reads the document's lines (the same text and
//           values the table uses), every row fetched into nothing;
//   table   NaplnXpol in full mode: the same statement, the serial numbers,
//           the rules of every line and the rows of the in-memory table.
// The document has KORVAN_BENCH_RADKU lines (2000) over 200 items, every tenth
// with a note, every twentieth with an order number and a serial number.
// KORVAN_BENCH_KOL sets the rounds (10). The summary prints both sides' median
// times and their ratio; the goal (table at most three times the fetch)
// decides the exit status.
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "stock/tisk/xpol.h"

namespace {

const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 2000);
const int kRounds = std::max(1, bench::envInt("KORVAN_BENCH_KOL", 10));
const int kItems = 200;

struct Env {
    QTemporaryDir dir;
    db::Database d;
    std::vector<double> fetchMs, tableMs;
    int rows = 0;

    void setUp()
    {
        const QString data = bench::copyTemplate(dir, QStringLiteral("DATA.FDB"));
        d.connect({}, data, QString::fromLatin1(bench::kUser), {});
        TS001 = TS001Rec{};
        TS001.TiskPoznPolD = 1;
        bench::exec(d, QStringLiteral("insert into S001 (DATUM0101, DATUM3112) values ('2024-01-01', '2024-12-31')"));
        bench::exec(d, QStringLiteral("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej', 'PR', '0')"));
        bench::exec(d, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, DPH1, DPH2, DPH3, MENA, OBJEDNAVKA)"
                                      " values (1, '51', 'PR', '2024-03-15', 'Odběratel', 12, 21, 0, 'CZK', 'OBJ')"));
        db::Transaction t(d);
        db::Query item(t, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, PCENA, KOEFMJ, STAT2, KOEFSD)"
                                         " values (:C, :N, 'ks', '1', 10, 15, 6, :S, 2)"));
        for (int i = 0; i < kItems; ++i) {
            const QString c = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            item.ParamByName(QStringLiteral("C")).setString(c);
            item.ParamByName(QStringLiteral("N")).setString(QStringLiteral("Položka ") + c);
            item.ParamByName(QStringLiteral("S")).setString(i % 10 == 0 ? QStringLiteral("LIH") : QString());
            item.ExecQuery();
        }
        db::Query line(t, QStringLiteral(
            "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, NAZEV, POPIS, MJ, DRUH,"
            " MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, SAZBADPH, POZNAMKA2, CISLOOBJ, VARSYMOBJ, RADEVCIS)"
            " values (1, :R, '2024-03-15', '51', 'PR', 2, 'A', 'N', 'N', 1, :C, :N, 'popis řádku', 'ks', '1',"
            " 3, 10, 30, 0, 15, 18.15, 21, :P, :O, 'V', :E)"));
        db::Query serial(t, QStringLiteral("insert into S023 (DOKLAD, RADEK, PORADI, CISLO, EVCISLO, DATZAR, MNOZ)"
                                           " values (1, :R, 1, :C, :E, '2025-03-15', 1)"));
        for (int r = 1; r <= kLines; ++r) {
            const QString c = QStringLiteral("P%1").arg(r % kItems, 5, 10, QLatin1Char('0'));
            line.ParamByName(QStringLiteral("R")).setInteger(r);
            line.ParamByName(QStringLiteral("C")).setString(c);
            line.ParamByName(QStringLiteral("N")).setString(QStringLiteral("Položka ") + c);
            line.ParamByName(QStringLiteral("P")).setValue(r % 10 == 0 ? QVariant(QStringLiteral("poznámka")) : QVariant());
            line.ParamByName(QStringLiteral("O")).setInteger(r / 20 + 1);
            line.ParamByName(QStringLiteral("E")).setInteger(r % 20 == 0 ? r / 20 : 0);
            line.ExecQuery();
            if (r % 20 == 0) {
                serial.ParamByName(QStringLiteral("R")).setInteger(r / 20);
                serial.ParamByName(QStringLiteral("C")).setString(c);
                serial.ParamByName(QStringLiteral("E")).setString(QStringLiteral("SN%1").arg(r));
                serial.ExecQuery();
            }
        }
        t.commit();
    }
};

Env* env = nullptr;

stock::ZadaniXpol zadani()
{
    stock::ZadaniXpol z;
    z.cis1 = z.cis2 = QStringLiteral("1");
    return z;
}

double fetchOnly()
{
    db::Transaction t(env->d, db::Transaction::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    const stock::HlavaXpol h = stock::HlavaXpol::nacti(t, 1);
    const stock::DotazRadkuXpol dotaz = stock::SestavDotazRadku(h, zadani());
    db::Query q(t, dotaz.sql);
    for (auto i = dotaz.parametry.cbegin(); i != dotaz.parametry.cend(); ++i) q.ParamByName(i.key()).setValue(i.value());
    int n = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) ++n;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (n != kLines) throw std::runtime_error("the line statement read a wrong count");
    return ms;
}

double table()
{
    db::Transaction t(env->d, db::Transaction::ReadOnly);
    MemTable cds, datP1;
    stock::PoleXpol pole;
    QStringList parametry{QStringLiteral("TSKLFAK1")};
    QElapsedTimer clock;
    clock.start();
    const stock::HlavaXpol h = stock::HlavaXpol::nacti(t, 1);
    TDotazyBezObsluhy dotazy;   // the question of a list without prices is answered by its default
    if (!stock::NaplnXpol(t, h, zadani(), parametry, cds, datP1, pole, dotazy)) throw std::runtime_error("NaplnXpol refused");
    const double ms = clock.nsecsElapsed() / 1e6;
    env->rows = cds.RecordCount();
    return ms;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            // The side that starts alternates, so neither always meets a warmer cache.
            for (bool tableSide : {kolo % 2 == 0, kolo % 2 != 0}) {
                const double ms = tableSide ? table() : fetchOnly();
                (tableSide ? env->tableMs : env->fetchMs).push_back(ms);
                total += ms;
            }
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stock/xpol_and_fetch", alternating)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.tableMs.empty() || e.fetchMs.size() != e.tableMs.size()) return 1;
    const double tableMedian = bench::bestMedian(e.tableMs).median, fetchMedian = bench::bestMedian(e.fetchMs).median;
    // lines, an order header at the first line and each twentieth, a note each tenth, a serial number each twentieth
    const int expected = kLines + (kLines / 20 + 1) + kLines / 10 + kLines / 20;
    std::printf("\nprinted line table of one document of %d lines, %d rounds:\n"
                "  NaplnXpol median %.1f ms (best %.1f), its line statement alone median %.1f ms (best %.1f);\n"
                "  ratio %.2f (goal at most 3.0); %d rows in the table (%d expected)\n",
                kLines, kRounds, tableMedian, bench::bestMedian(e.tableMs).best, fetchMedian,
                bench::bestMedian(e.fetchMs).best, tableMedian / fetchMedian, e.rows, expected);
    return e.rows == expected && tableMedian <= 3.0 * fetchMedian ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_xpol_bench", .env = env, .registerAll = registerBenchmarks,
                                        .summary = summary, .widgets = false});
}
