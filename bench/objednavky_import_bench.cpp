// Writing imported orders (KORVAN_BENCH_OBJEDNAVEK orders of five lines, 2 000)
// through the import's piece of work against the same statements on
// Firebird's own interface, both in one transaction a round, alternating in
// rounds (KORVAN_BENCH_KOL, 3) on one database. Per order both sides test the
// customer's order number, lock the series and reserve the number, look up
// each line's item and insert the five lines, the head and the history row.
// The goal: the import writes at least half as many orders a second as raw.
#include <firebird/Interface.h>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "rawapi.h"
#include "stock/objednavky/importobjednavek.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;
namespace objp = stock::objednavky;

namespace {

// With the defaults a round writes 2,000 orders a side, so three rounds leave 12,000 orders and
// 60,000 lines in the tables. Alternating lets both sides meet the growing tables.
const int kObjednavek = bench::envInt("KORVAN_BENCH_OBJEDNAVEK", 2000);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 3);

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> zapis, surove;
    void setUp()
    {
        open();
        // MATCHING overwrites a series row that is already there instead of adding a second one.
        // The raw side locks this row and takes its first number from it.
        bench::exec(dm->pFIBDBData, QStringLiteral("update or insert into H015 (TYPKNIHY, KOD, MINCISLO, MAXCISLO, AKTCISLO)"
                                                   " values ('OP', 1, 1, 999999999, 1) matching (TYPKNIHY, KOD)"));
        // Only the first line of an order names this item. X-1 to X-4 are not inserted here, so
        // the item lookup is measured for both known and unknown items.
        bench::exec(dm->pFIBDBData, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, TYPD) values ('A1', 'Šroub', 'ks', '2')"));
        // Needs open() first, since the path comes from the database it connects.
        raw = rawapi::attachRaw(master, dm->pFIBDBData.path());
    }
};
// The benchmark functions receive only a State, so they reach the connections and the rates
// through this pointer. An Env that has been set up must stand behind it before kola runs.
Env* env = nullptr;

// The date, the 21 % rate and the user 1 repeat the literals in the raw side's SQL; change them
// together or the two sides write different rows.
objp::NastaveniImportu nastaveni()
{
    objp::NastaveniImportu n = objp::NastaveniZdroje(objp::ZdrojImportu::Partner, 1);
    n.dph2 = Currency::fromInt(21);
    n.cu = 1;
    n.dnes = QDate(2026, 12, 15);
    return n;
}

QList<objp::ObjednavkaImportu> objednavky(int kolo)
{
    QList<objp::ObjednavkaImportu> out;
    for (int i = 0; i < kObjednavek; ++i) {
        objp::ObjednavkaImportu o;
        // The round keeps numbers distinct between rounds (W1-0, then W2-0), and the raw side's
        // prefix R keeps the sides apart. A repeated number would count as an order already
        // imported.
        o.hlava.insert(QStringLiteral("CISLOOBJ"), QStringLiteral("W%1-%2").arg(kolo).arg(i));
        o.hlava.insert(QStringLiteral("NAZEVDO"), QStringLiteral("Odběratel %1").arg(i));
        o.hlava.insert(QStringLiteral("DATUM"), QDate(2026, 12, 15));
        for (int r = 0; r < 5; ++r) {
            objp::RadekImportu l;
            l.pole.insert(QStringLiteral("CISLO"), r == 0 ? QStringLiteral("A1") : QStringLiteral("X-%1").arg(r));
            l.pole.insert(QStringLiteral("MNOZOBJ"), QVariant::fromValue(Currency::fromInt(r + 1)));
            // 121 with 21 % tax is 100 without it, the PCENA the raw insert carries as a literal.
            l.pole.insert(QStringLiteral("PCENAD"), QVariant::fromValue(Currency::fromInt(121)));
            l.pole.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency::fromInt(21)));
            o.radky << l;
        }
        out << o;
    }
    return out;
}

double zapisKola(int kolo)
{
    // Built before the clock starts, so the rate covers the writing alone.
    const QList<objp::ObjednavkaImportu> o = objednavky(kolo);
    auto v = std::make_shared<objp::VysledekImportu>();
    QElapsedTimer t;
    t.start();
    db::Transaction tr(env->dm->pFIBDBData);
    // A round that wrote even one order fewer is refused, as its time would give too high a rate.
    if (!TProvadecUkonu(tr).Proved(objp::UkonImportuObjednavek(o, nastaveni(), v), QStringLiteral("S041")).hotovo()
        || v->pocet != kObjednavek)
        throw std::runtime_error("the import wrote no orders");
    return kObjednavek / (t.nsecsElapsed() / 1e9);
}

double suroveKolo(int kolo)
{
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer t;
    t.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement dup, lock, max, number, item, line, head, history;
    dup.prepare(st, env->raw, tra, "SELECT COUNT(*) FROM S041 WHERE CISLOOBJ = ? AND KNIHA = 1");
    // WITH LOCK holds the series row until the transaction ends, so no other transaction locking
    // it can take the same number between MAX and the insert.
    lock.prepare(st, env->raw, tra, "SELECT AKTCISLO FROM H015 WHERE TYPKNIHY = 'OP' AND KOD = 1 WITH LOCK");
    max.prepare(st, env->raw, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = 'OP' AND KOD = 1");
    number.prepare(st, env->raw, tra, "INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES ('OP', 1, ?, 1)");
    item.prepare(st, env->raw, tra, "SELECT COUNT(*) FROM S010 WHERE CISLO = ?");
    // Parameter indexes count only the question marks: 3 is MNOZOBJ and 4 is SARZE, because the
    // columns between them are literals.
    line.prepare(st, env->raw, tra,
                 "INSERT INTO S042 (EVIDCIS, RADEK, SKLAD, CISLO, MJ, MNOZOBJ, MNOZDOD, MNOZREZ, PCENA, PCENAD, SAZBADPH, TYPD,"
                 " ZNAK, SARZE, CU) VALUES (?, ?, 1, ?, 'ks', ?, 0, 0, 100, 121, 21, '2', 'W', ?, 1)");
    head.prepare(st, env->raw, tra,
                 "INSERT INTO S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, CISLOOBJ, FORMAUHR, CU, CUZPR, ZMENAPOL, BP, TISKEXP, MENA)"
                 " VALUES (?, 1, '2026-12-15', ?, ?, 'D', 1, 0, 'A', 'A', 'A', 'CZK')");
    history.prepare(st, env->raw, tra, "INSERT INTO S072 (EVIDCIS, TEXT, CU) VALUES (?, ?, 1)");
    for (int i = 0; i < kObjednavek; ++i) {
        const std::string cislo = "R" + std::to_string(kolo) + "-" + std::to_string(i);
        dup.setText(st, 0, cislo);
        // Tested before a number is reserved, so a skipped order uses none up.
        if (dup.firstValue(st, tra) > 0) continue;
        const int64_t akt = lock.firstValue(st, tra);
        int64_t evid = max.firstValue(st, tra);
        // A highest number of 41 gives 42. Without one the series starts at AKTCISLO, which setUp
        // set to 1. The transaction sees its own inserts, so the next order's MAX already includes
        // this number.
        evid = evid > 0 ? evid + 1 : akt;
        number.setInt(st, 0, evid);
        number.execute(st, tra);
        for (int r = 0; r < 5; ++r) {
            const std::string polozka = r == 0 ? "A1" : "X-" + std::to_string(r);
            item.setText(st, 0, polozka);
            const bool je = item.firstValue(st, tra) > 0;
            line.setInt(st, 0, evid);
            line.setInt(st, 1, r + 1);
            line.setText(st, 2, polozka);
            line.set(st, 3, std::to_string(r + 1).c_str());
            line.setText(st, 4, je ? "" : "**");
            line.execute(st, tra);
        }
        head.setInt(st, 0, evid);
        head.setText(st, 1, "Odberatel " + std::to_string(i));
        head.setText(st, 2, cislo);
        head.execute(st, tra);
        history.setInt(st, 0, evid);
        history.setText(st, 1, "zapis objednavky - nacteno z eshopu");
        history.execute(st, tra);
    }
    // Inside the measured time, as the commit is part of the cost of writing.
    tra->commit(&st);
    const double rate = kObjednavek / (t.nsecsElapsed() / 1e9);
    for (RawStatement* s : {&dup, &lock, &max, &number, &item, &line, &head, &history}) s->free(st);
    return rate;
}

void kola(benchmark::State& state)
{
    int kolo = 0;
    for (auto _ : state) {
        ++kolo;
        // The declarations run left to right: the import finishes its round before the raw side
        // starts. Both rates are stored only when neither threw, so the vectors stay equally long.
        const double z = zapisKola(kolo), r = suroveKolo(kolo);
        env->zapis.push_back(z);
        env->surove.push_back(r);
        // Turns the import's rate back into seconds: 2,000 orders at 500 a second give 4 s. The
        // raw time shows only in the summary.
        state.SetIterationTime(kObjednavek / z);
    }
}

void registerBenchmarks()
{
    // One iteration is one round. The fixed count also keeps the library from calling kola again
    // to find its own, which would restart kolo at 1 and reuse order numbers.
    benchmark::RegisterBenchmark("objednavky_import/write_vs_raw", kola)->Iterations(kKol)->UseManualTime()->Unit(benchmark::kMillisecond);
}

int summary(Env& e)
{
    return bench::writeAgainstRaw("imported orders of five lines", "orders", e.zapis, e.surove, kObjednavek, 0.5);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "objednavky_import_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
