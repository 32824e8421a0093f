// The supplier order proposal from customer demand ("Tvorba objednávky")
// over 50,000 open lines of 5,000 received orders for 500 items with their
// cards and an open supplier order: the service selects the demand, asks each
// item's stock and what is on order, writes the proposed quantities into the
// scratch table and reads them back as lines; the raw side runs the same
// statements through Firebird's own interface in one transaction, prepared
// once, and computes the same quantities. The two sides alternate; the
// summary prints the best and median of each and the ratio of the medians:
// the service at most 2 times the raw run (the raw side at least 0.5 of the
// service's speed; exit status 1 when missed).
// KORVAN_BENCH_RADKU sets the number of open lines (ten per order).
#include <cstdio>
#include <map>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "rawfirstscreen.h"
#include "platform/memtable/memtable.h"
#include "stock/objednavkyv/pozadavky.h"

namespace {

// Compares the service's proposal with a hand-written copy of its calculation on the raw
// interface. setUp creates items, cards, customer orders and one supplier order; serviceRun calls
// the service, while rawRun sums the demand, looks up stock and open supplier orders per item,
// inserts the proposals and reads them back with cisloRaw, textRaw and radekRaw as helpers. The
// state is shared through env. The first service run fixes the expected number of lines, so it
// must precede any raw run, and a change in the service's rules or statements has to be repeated
// here to keep the comparison fair.
const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 50'000);
constexpr int kItems = 500;
constexpr double kGoal = 2.0;

namespace nz = stock::objednavkyv;
using namespace Firebird;

// The statements the service runs, with the raw API's parameter marks.
const char* const kPoptavka =
    "select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ, (B.MNOZOBJ - B.MNOZDOD) as MNOZPOZ, (0) as MNOZLIM"
    " from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS left join S010 C on C.Cislo = B.Cislo"
    " where (A.DATVYRIZ is null) and (A.DATUM is not null) and (B.MNOZOBJ > B.MNOZDOD) and (C.Druh in ('1','2','3'))";
// rawRun reads the result by position, column 0 for the stock and column 2 for the minimum, so the
// column order matters. Sums without grouping return one row even when no card matches; its sum is
// then null and reads as 0.
const char* const kStav =
    "select sum(ZUSTSKUT) as ZUSTSKUT, sum(MNOZREZ) as MNOZREZ, max(coalesce(MIN_1,0)) as MIN_1,"
    " max(coalesce(MAX_1,0)) as MAX_1 from S011 where (CISLO = ?) and (S011.SKLAD = ?)";
// The parameter marks stand in the same order as in kStav, item first and warehouse second,
// because radekRaw fills both statements.
const char* const kObjednano =
    "select sum(S044.MNOZOBJ - S044.MNOZDOD) as MNOZOBJ from S044 join S043 on S043.EVIDCIS = S044.EVIDCIS"
    " where (S044.CISLO = ?) and (S043.DATUM is not null) and (S043.DATVYRIZ is null) and (S044.SKLAD = ?)";
const char* const kVloz = "INSERT INTO S240 (SKLAD,CISLO,NAZEV,POPIS,MNOZ) VALUES (?,?,?,?,?)";
// The left joins keep a proposed line even without a card or an item record. Where both exist, the
// card's description and unit win over the item's.
const char* const kRadky =
    "select S240.SKLAD, S240.CISLO, S240.NAZEV, coalesce(S011.POPIS, S010.POPIS) as POPIS,"
    " S240.POPIS as POZNAMKA4, S240.MNOZ, coalesce(S011.MJ, S010.MJ) as MJ, S011.CENA, S011.PCENA,"
    " S011.PCENAD, S010.POZNAMKA1, S010.STAT1, S010.STAT2, S010.STAT3, S010.CISDOD"
    " from S240 left join S011 on (S011.SKLAD = S240.SKLAD) and (S011.CISLO = S240.CISLO)"
    " left join S010 on S010.CISLO = S240.CISLO order by 1,2";

struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;
    // The value -1 means not known yet; the first service run replaces it.
    int64_t lines = -1;

    void setUp()
    {
        // The remainder is dropped, so the number of lines should be a multiple of ten to match
        // the figure printed in the summary.
        const int orders = kLines / 10;
        std::fprintf(stderr, "Filling %d received orders of %d open lines...\n", orders, kLines);
        open();
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, TYPD, CENA)"
                                      "      values (lpad(:i, 8, '0'), 'Zboží', 'popis', 'ks', '1', '2', 10);"
                                      "    insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MIN_1, MAX_1, CENA)"
                                      "      values (1, lpad(:i, 8, '0'), 'Zboží', 'ks', mod(:i, 7), 2, 8, 9);"
                                      "    i = i + 1; end end")
                               .arg(kItems));
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO)"
                                      "      values (26000000 + :i, 1, dateadd(mod(:i, 360) day to date '2026-01-01'), 'Odběratel');"
                                      "    insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD)"
                                      "      select 26000000 + :i, r, 1, lpad(1 + mod(:i * 10 + r, %2), 8, '0'), 'Zboží', 'ks', 5, mod(r, 3)"
                                      "        from (select 1 as r from rdb$database union all select 2 from rdb$database"
                                      "              union all select 3 from rdb$database union all select 4 from rdb$database"
                                      "              union all select 5 from rdb$database union all select 6 from rdb$database"
                                      "              union all select 7 from rdb$database union all select 8 from rdb$database"
                                      "              union all select 9 from rdb$database union all select 10 from rdb$database);"
                                      "    i = i + 1; end end")
                               .arg(orders)
                               .arg(kItems));
        // Something is on order already for every tenth item.
        bench::exec(d, QStringLiteral("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (9001, 1, '2026-03-01', 'Dodavatel')"));
        // Row i covers item i * 10, so 50 rows reach from '00000010' to '00000500', each with 30
        // pieces still to come. These items exercise the branch of the calculation where the
        // quantity on order is not zero.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD)"
                                      "      values (9001, :i, 1, lpad(:i * 10, 8, '0'), 'Zboží', 'ks', 30, 0);"
                                      "    i = i + 1; end end")
                               .arg(kItems / 10));
        raw.attach(d.path());
    }
};

// The benchmark functions take no Env of their own, so they reach the databases, the expected
// count and the time vectors through this pointer.
Env* env = nullptr;

// A number column of the row in the statement's buffer (null: 0).
double cisloRaw(ThrowStatusWrapper& st, rawapi::RawStatement& q, unsigned i)
{
    // The null flag is a 16-bit value stored apart from the data. It has to be tested first, since
    // the data bytes of a null column carry no meaning.
    int16_t null = 0;
    std::memcpy(&null, q.outBuf.data() + q.out->getNullOffset(&st, i), 2);
    if (null) return 0;
    const unsigned char* p = q.outBuf.data() + q.out->getOffset(&st, i);
    const int scale = q.out->getScale(&st, i);
    double v = 0;
    // The lowest bit of a type code only says whether the column can be null, so it is masked off
    // before the comparison. The values are copied out with memcpy because the buffer is plain
    // bytes. A type without a case here reads as 0.
    switch (q.out->getType(&st, i) & ~1u) {
    case SQL_SHORT: { int16_t x; std::memcpy(&x, p, 2); v = x; break; }
    case SQL_LONG: { int32_t x; std::memcpy(&x, p, 4); v = x; break; }
    case SQL_INT64: { int64_t x; std::memcpy(&x, p, 8); v = double(x); break; }
    case SQL_DOUBLE: { double x; std::memcpy(&x, p, 8); return x; }
    default: return 0;
    }
    // Exact numbers arrive as integers with a negative decimal scale: 185000 with scale -4 is
    // divided by ten four times and gives 18.5. A double has returned already, as it needs no
    // scaling.
    for (int s = scale; s < 0; ++s) v /= 10;
    return v;
}

std::string textRaw(ThrowStatusWrapper& st, rawapi::RawStatement& q, unsigned i)
{
    const unsigned char* p = q.outBuf.data() + q.out->getOffset(&st, i);
    // A varying text starts with its length in two bytes, followed by the characters. A fixed one
    // has no length of its own, so the full column width is taken, including any padding. The null
    // flag is not read: the one caller passes the item number of kPoptavka, which cannot be null
    // because the condition on C.Druh needs an item matched by that number.
    if ((q.out->getType(&st, i) & ~1u) == SQL_VARYING) {
        uint16_t n;
        std::memcpy(&n, p, 2);
        return std::string(reinterpret_cast<const char*>(p + 2), n);
    }
    return std::string(reinterpret_cast<const char*>(p), q.out->getLength(&st, i));
}

// One row of a prepared select with its two parameters (item, warehouse).
void radekRaw(ThrowStatusWrapper& st, ITransaction* tra, rawapi::RawStatement& q, const std::string& cislo, int sklad)
{
    q.setText(st, 0, cislo);
    q.setInt(st, 1, sklad);
    IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
    // Without a row the buffer would still hold the previous item's values; zeroing it makes every
    // number read as 0.
    if (rs->fetchNext(&st, q.outBuf.data()) != IStatus::RESULT_OK) std::memset(q.outBuf.data(), 0, q.outBuf.size());
    // The cursor must be closed before the next item, because the same prepared statement is
    // opened again for it.
    rs->close(&st);
}

double rawRun()
{
    QElapsedTimer t;
    t.start();
    ThrowStatusWrapper st(env->raw.master->getStatus());
    IAttachment* att = env->raw.att;
    ITransaction* tra = att->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    // the demand by item and warehouse
    std::map<std::pair<int, std::string>, double> poptavka;
    {
        // Demand is summed over all orders first, so stock and supplier orders are asked once per
        // warehouse and item, not once per order line. A new key starts at 0.
        rawapi::RawStatement q;
        q.prepare(st, att, tra, kPoptavka);
        IResultSet* rs = q.stmt->openCursor(&st, tra, nullptr, nullptr, q.out, 0);
        while (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK)
            poptavka[{int(cisloRaw(st, q, 0)), textRaw(st, q, 1)}] += cisloRaw(st, q, 5);
        rs->close(&st);
        q.free(st);
    }
    // Prepared once before the loop and run again with new parameters for each item, which keeps
    // the cost of preparing out of the loop.
    rawapi::RawStatement stav, obj, vloz;
    stav.prepare(st, att, tra, kStav);
    obj.prepare(st, att, tra, kObjednano);
    vloz.prepare(st, att, tra, kVloz);
    for (const auto& [klic, d] : poptavka) {
        radekRaw(st, tra, stav, klic.second, klic.first);
        const double z = cisloRaw(st, stav, 0), min = cisloRaw(st, stav, 2);
        radekRaw(st, tra, obj, klic.second, klic.first);
        const double o = cisloRaw(st, obj, 0);
        // Nothing is proposed when stock and open supplier orders cover the demand, even if the
        // minimum would not be left: a demand of 20 against 3 in stock and 30 on order is skipped.
        if (d <= z + o) continue;
        // The minimum is added on top of the shortage. A demand of 500 with 3 in stock, 30 on
        // order and a minimum of 2 gives 500 - 3 - 30 + 2 = 469.
        const double mnoz = d - z - o + min;
        vloz.setInt(st, 0, klic.first);
        vloz.setText(st, 1, klic.second);
        // A constant will do for the name, since setUp gives it to every item.
        vloz.setText(st, 2, "Zboží");
        vloz.setText(st, 3, "");
        // The quantity goes in as text with four decimals, 469 as 469.0000.
        vloz.set(st, 4, QString::number(mnoz, 'f', 4).toStdString());
        vloz.execute(st, tra);
    }
    stav.free(st);
    obj.free(st);
    vloz.free(st);
    // This must run in the same transaction as the inserts, which are not committed and so are
    // visible only there. The rollback then removes them, and the next run starts from the same
    // data.
    const int64_t radky = rawapi::fetchAllRows(st, att, tra, kRadky);
    tra->rollback(&st);
    st.dispose();
    if (radky != env->lines) throw std::runtime_error("the raw run proposed another number of lines");
    return t.nsecsElapsed() / 1e6;
}

double serviceRun()
{
    QElapsedTimer t;
    t.start();
    MemTable radky;
    using T = MemFieldType;
    // The number is the length of a text field and stays 0 for the other types. Building the table
    // counts in the service's time.
    for (const auto& [n, typ, d] : std::initializer_list<std::tuple<const char*, T, int>>{
             {"SKLAD", T::Integer, 0}, {"CISLO", T::String, 30}, {"NAZEV", T::String, 30}, {"POPIS", T::String, 100},
             {"MJ", T::String, 3}, {"CENA", T::Currency, 0}, {"PCENA", T::Currency, 0}, {"PCENAD", T::Currency, 0},
             {"MNOZ", T::Currency, 0}, {"TEXT", T::String, 40}, {"POZNAMKA1", T::String, 50}})
        radky.addField(QLatin1String(n), typ, d);
    radky.Open();
    const int n = nz::NaplnZPozadavku(nz::ZadaniPozadavku{}, radky);
    if (env->lines < 0) env->lines = n;
    // A changed count would mean that the runs did different work and their times could not be
    // compared. Zero lines are refused already on the first run.
    if (n != env->lines || n == 0) throw std::runtime_error("the proposal gave another number of lines");
    return t.nsecsElapsed() / 1e6;
}

void paired(benchmark::State& state)
{
    // The helper collects the times of each side in its own vector, from which summary takes the
    // medians.
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("objednavkyv/pozadavky_paired", paired)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    std::printf("\n%lld lines proposed\n", static_cast<long long>(e.lines));
    bench::printBestMedian("demand proposal over " + std::to_string(kLines) + " open lines", e.serviceMs);
    bench::printBestMedian("raw API, the same statements", e.rawMs);
    // The status is computed before the raw connection is closed and returned after it, so the
    // connection is released whether or not the goal was met.
    const int status = bench::medianRatioAgainstGoal("proposal / raw", e.serviceMs, e.rawMs, kGoal);
    e.raw.detach();
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "objednavkyv_pozadavky_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
