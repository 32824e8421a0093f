// The consumption plan of the production orders over 20 000 open order lines
// (2 000 orders of 10 lines over 4 000 materials) and 2 000 products announced
// by the production preparation (each a bill of 3 materials), with a stock
// card, open supplier orders and recent consumption of every material, next
// to the same statements through the raw Firebird API (each prepared once, the
// card and supplier-order reads executed once per item, the bills read once
// per item) summed in a map by item. The two run in rounds on the same
// database, the side that goes first changing every round.
//   production/consumption_plan_and_raw  the rounds; the summary gives both sides' times.
// KORVAN_BENCH_KOL sets the rounds (5). The goal: the raw side's median time
// is at least 0.5 of the plan's (the plan takes at most twice as long); it
// decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "production/planspotreby.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;

namespace {

const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
constexpr double kGoal = 0.5;
constexpr int kMaterials = 4000, kOrders = 2000, kLinesPerOrder = 10, kProducts = 2000;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> ourMs, rawMs;
    // Item count and summed difference of each side's latest round. Every round overwrites them,
    // and summary compares the two sides by them.
    size_t ourRows = 0, rawRows = 0;
    int64_t ourSum = 0, rawSum = 0;
    // The day is taken once, so both sides and all rounds plan from the same date even when the
    // run passes midnight.
    QDate dnes;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, false); });
        dnes = programtime::today();
        auto& d = dm->pFIBDBData;
        const QString den = dnes.toString(Qt::ISODate);
        // The deadlines run from 5 days ago to 14 days ahead. With a horizon of 14 the orders with
        // mod(n, 20) = 19 fall out, 100 of the 2 000. Lines have 10, 9 or 8 pieces left to issue,
        // products are announced for 0 to 29 days ahead, and every eighth material, M0 to M3992,
        // has 15 pieces on a supplier order.
        bench::exec(d, QStringLiteral(
                           "execute block as declare n integer = 0; declare l integer; begin"
                           "  while (n < %1) do begin"
                           "    insert into S010 (CISLO, NAZEV, MJ, TYP1) values ('M' || :n, 'Materiál', 'ks', '1');"
                           "    insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, 'M' || :n, 'Materiál', 'ks', mod(:n, 50), 2.5);"
                           "    n = n + 1; end"
                           "  n = 0;"
                           "  while (n < %2) do begin"
                           "    insert into V046 (CISLOVP, NAZEV, MNOZSTVI, TERMIN) values ('VP' || :n, 'Výrobek', 1, dateadd(mod(:n, 20) - 5 day to cast('%5' as date)));"
                           "    l = 0;"
                           "    while (l < %3) do begin"
                           "      insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD) values ('VP' || :n, 'A', 'M' || mod(:n * 7 + :l * 13, %1), 'Materiál', 'ks', 10, mod(:l, 3));"
                           "      l = l + 1; end"
                           "    n = n + 1; end"
                           "  n = 0;"
                           "  while (n < %4) do begin"
                           "    insert into S010 (CISLO, NAZEV, MJ, TYP1) values ('P' || :n, 'Výrobek', 'ks', '2');"
                           "    l = 0;"
                           "    while (l < 3) do begin"
                           "      insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, KOEF, ZTRATY, SKUP, PORADI) values ('P' || :n, '1', 'M' || mod(:n * 3 + :l, %1), 'ks', 2, 1, 0, 'A', :l);"
                           "      l = l + 1; end"
                           "    insert into V804 (VYRCISLO, CISLOPOL, MNOZSTVI, DATVYROBY) values (:n, 'P' || :n, 1 + mod(:n, 4), dateadd(mod(:n, 30) day to cast('%5' as date)));"
                           "    n = n + 1; end"
                           "  n = 0;"
                           "  while (n < 500) do begin"
                           "    insert into S043 (EVIDCIS, DATUM) values (:n + 1, cast('%5' as date));"
                           "    insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZDOD) values (:n + 1, 1, 'M' || (:n * 8), 20, 5);"
                           "    n = n + 1; end "
                           "end")
                           .arg(kMaterials).arg(kOrders).arg(kLinesPerOrder).arg(kProducts).arg(den));
        // A seed that came out short would make both sides faster alike, so the run stops here
        // instead of reporting times for a smaller plan.
        if (bench::pocet(d, "select count(*) from V047") != kOrders * kLinesPerOrder)
            throw std::runtime_error("the orders are not of 20 000 lines");
    }
};

Env* env = nullptr;
// Both sides take their horizon from here; a different value on one of them would make the results
// disagree.
const int kHorizont = 14;

// The plan in a read transaction of its own, as the window runs it; milliseconds.
double ourRound()
{
    QElapsedTimer clock;
    clock.start();
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    planspotreby::ZadaniPlanu z;
    z.dnes = env->dnes;
    z.horizont = kHorizont;
    const planspotreby::VysledekPlanu v = planspotreby::VypoctiPlan(tr, z);
    tr.rollback();
    // The clock is read before the result is summed, so the check of the results isn't part of the
    // time. rawRound does the same.
    const double ms = clock.nsecsElapsed() / 1e6;
    env->ourRows = v.plan.size();
    env->ourSum = 0;
    for (const auto& r : v.plan) env->ourSum += r.rozdil.raw();
    return ms;
}

// Reads column i of the row now in outBuf. It is meant for text columns; null comes back as an
// empty string.
std::string text(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    if (null) return {};
    const unsigned char* p = s.outBuf.data() + s.out->getOffset(&st, i);
    // The lowest bit of the type says whether the column may be null, so it is masked out before
    // comparing. A varying text begins with its length in two bytes, followed by the characters.
    if ((s.out->getType(&st, i) & ~1u) == SQL_VARYING) {
        uint16_t n = 0;
        std::memcpy(&n, p, 2);
        return std::string(reinterpret_cast<const char*>(p + 2), n);
    }
    // A fixed-width column is padded with spaces. They are trimmed so that an item number gives
    // the same map key whichever table it came from.
    std::string t(reinterpret_cast<const char*>(p), s.out->getLength(&st, i));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// A NUMERIC(18,4) in ten-thousandths (a sum's wider scale is brought to four places).
int64_t numeric4(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    // Null counts as zero. A sum over no rows is null, so an item without open supplier orders
    // comes out as 0.
    if (null) return 0;
    int64_t v = 0;
    // The first eight bytes of the column are taken as a 64-bit integer, copied out because the
    // field's place in the buffer need not be aligned for one.
    std::memcpy(&v, s.outBuf.data() + s.out->getOffset(&st, i), 8);
    // Each step drops one decimal place beyond four: 25.000000 is stored as 25000000 with scale -6
    // and becomes 250000. The column must have at least four places, as nothing is scaled up.
    for (int sc = s.out->getScale(&st, i); sc < -4; ++sc) v /= 10;
    return v;
}

// What is gathered for one item, in ten-thousandths: planV from the open order lines, planTPV from
// the announced products, stav from the stock card and obj from the supplier orders. Sources that
// don't know the item leave their zero.
struct RawRow {
    int64_t planV = 0, planTPV = 0, stav = 0, obj = 0, spotreba = 0;
    std::string nazev;
};

std::string iso(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

// Puts the open order lines into the plan. The select returns one row per item, so planV can be
// assigned instead of added up.
void rawOpenLines(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, std::map<std::string, RawRow>& plan)
{
    RawStatement q;
    q.prepare(st, att, tra,
              "select V047.CISLO, max(V047.NAZEV), max(V047.POPIS), max(V047.MJ), max(SKUP), sum(V047.MNOZ - V047.MNOZVYD)"
              " from V047 join V046 on V046.CISLOVP = V047.CISLOVP where ('1ABCDEFGHIK' containing V047.SKUP)"
              " and (V047.MNOZVYD <> V047.MNOZ) and ((V046.DATUMUKON is null) or (V046.DATUMUKON > ?)) and (V046.TERMIN < ?) group by 1");
    // Orders finished within the last 30 days still count, and the deadline must lie before the
    // horizon: an order due exactly on day 14 is left out.
    q.set(st, 0, iso(env->dnes.addDays(-30)));
    q.set(st, 1, iso(env->dnes.addDays(kHorizont)));
    IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
    while (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) {
        RawRow& r = plan[text(st, q, 0)];
        r.nazev = text(st, q, 1);
        r.planV = numeric4(st, q, 5);
    }
    rs->close(&st);
    q.free(st);
}

// Turns the announced products into needs of their materials: the quantities per product first,
// then each product's bill multiplied by its quantity.
void rawPreparation(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, std::map<std::string, RawRow>& plan)
{
    RawStatement v804, lines;
    v804.prepare(st, att, tra, "select CISLOPOL, sum(MNOZSTVI) from V804 where (DATVYROBY < ?) group by 1");
    lines.prepare(st, att, tra, "select TYP_PN, POLNIZ, MNOZ from V023 where POLVYS = ? order by TYP_PN, PORADI, POLNIZ");
    v804.set(st, 0, iso(env->dnes.addDays(kHorizont)));
    // The products are collected and their cursor closed before the first bill is read.
    std::vector<std::pair<std::string, int64_t>> products;
    IResultSet* rs = v804.stmt->openCursor(&st, tra, v804.in, v804.inBuf.data(), v804.out, 0);
    while (rs->fetchNext(&st, v804.outBuf.data()) == IStatus::RESULT_OK)
        products.emplace_back(text(st, v804, 0), numeric4(st, v804, 1));
    rs->close(&st);
    std::map<std::string, std::vector<std::pair<std::string, int64_t>>> bills;   // read once per item
    // The entry is created before the select runs, so an item without a bill is remembered as
    // empty and not read again. The reference returned stays valid when further items are added,
    // because std::map doesn't move its elements.
    auto bill = [&](const std::string& item) -> const std::vector<std::pair<std::string, int64_t>>& {
        auto [it, novy] = bills.try_emplace(item);
        if (!novy) return it->second;
        lines.set(st, 0, item.c_str());
        IResultSet* l = lines.stmt->openCursor(&st, tra, lines.in, lines.inBuf.data(), lines.out, 0);
        // Only lines with TYP_PN 1 enter the bill; the others are fetched and passed over.
        while (l->fetchNext(&st, lines.outBuf.data()) == IStatus::RESULT_OK)
            if (text(st, lines, 0) == "1") it->second.emplace_back(text(st, lines, 1), numeric4(st, lines, 2));
        l->close(&st);
        return it->second;
    };
    // The inner loop walks one bill while the call inside it may add others to the map, which is
    // allowed only because references into std::map survive insertion.
    for (const auto& [product, qty] : products)
        for (const auto& [item, mnoz] : bill(product)) {
            bill(item);   // a material's own bill, empty
            // Both factors are in ten-thousandths, so their product is divided by 10 000 once: 2
            // pieces for 3 products are 20000 * 30000 / 10000 = 60000, that is 6. Multiplying
            // first keeps the decimals. The seed sets KOEF to 1 and ZTRATY to 0, so the quantity
            // alone is enough.
            plan[item].planTPV += mnoz * qty / 10000;
        }
    v804.free(st);
    lines.free(st);
}

// Must run after rawOpenLines and rawPreparation, since it walks the items they put into the plan
// and adds none itself. Two selects are executed per item, each prepared once.
void rawStock(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, std::map<std::string, RawRow>& plan)
{
    RawStatement card, ordered;
    card.prepare(st, att, tra, "select NAZEV, POPIS, MJ, CENA, ZUSTSKUT from S011 where (CISLO = ?) and (SKLAD = 1)");
    ordered.prepare(st, att, tra,
                    "select sum(MNOZOBJ - MNOZDOD) from S044 left join S043 on S043.EVIDCIS = S044.EVIDCIS where (S044.CISLO = ?)"
                    " and (S043.DATUM is not null) and (S043.DATVYRIZ is null) and (MNOZOBJ > MNOZDOD)");
    for (auto& [item, r] : plan) {
        card.set(st, 0, item.c_str());
        IResultSet* rs = card.stmt->openCursor(&st, tra, card.in, card.inBuf.data(), card.out, 0);
        // An item without a card in store 1 keeps its zero stock and the name from the order
        // lines, if it had any.
        if (rs->fetchNext(&st, card.outBuf.data()) == IStatus::RESULT_OK) {
            r.nazev = text(st, card, 0);
            r.stav = numeric4(st, card, 4);
        }
        rs->close(&st);
        ordered.set(st, 0, item.c_str());
        rs = ordered.stmt->openCursor(&st, tra, ordered.in, ordered.inBuf.data(), ordered.out, 0);
        // A sum without grouping returns a row even when nothing matches; its null then reads as
        // 0. For M8 it gives 150000, the 15 pieces still to come.
        if (rs->fetchNext(&st, ordered.outBuf.data()) == IStatus::RESULT_OK) r.obj = numeric4(st, ordered, 0);
        rs->close(&st);
    }
    card.free(st);
    ordered.free(st);
}

// The same statements through the raw API, summed in a map by item; milliseconds.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    // A read-only transaction that sees committed rows and doesn't wait for locks.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                        isc_tpb_rec_version};
    QElapsedTimer clock;
    // The clock starts before the statements are prepared, so here the raw side's time includes
    // preparing as well as executing.
    clock.start();
    ITransaction* tra = att->startTransaction(&st, sizeof tpb, tpb);
    std::map<std::string, RawRow> plan;
    {
        // the consumption period: no consumption documents in this firm
        RawStatement days;
        days.prepare(st, att, tra, "select first 10 distinct DATUM from S021 where (DATUM <= ?) and (TYPDP = 'SP') order by DATUM desc");
        days.set(st, 0, iso(env->dnes));
        IResultSet* rs = days.stmt->openCursor(&st, tra, days.in, days.inBuf.data(), days.out, 0);
        while (rs->fetchNext(&st, days.outBuf.data()) == IStatus::RESULT_OK) {}
        rs->close(&st);
        days.free(st);
    }
    rawOpenLines(st, att, tra, plan);
    rawPreparation(st, att, tra, plan);
    // The stock comes last of the three, when the list of items is complete.
    rawStock(st, att, tra, plan);
    {
        RawStatement days;
        // The orders by day and product. The rows are fetched and dropped: the statement is here
        // for its time and adds nothing to the plan.
        days.prepare(st, att, tra,
                     "select case when DATZARDOV is null then (TERMIN - 7) else DATZARDOV end, NAZEV, count(*) from V046"
                     " where (TERMIN >= ?) and (TERMIN <= ?) and ((DATUMUKON is null) or (((select count(*) from V047"
                     " where (V047.CISLOVP = V046.CISLOVP) and ('1ABCDEFGHIK' containing V047.SKUP) and (V047.MNOZVYD <> V047.MNOZ)) > 0)"
                     " and DATUMUKON > ?)) group by 1, 2");
        days.set(st, 0, iso(env->dnes.addDays(-60)));
        days.set(st, 1, iso(env->dnes.addDays(10)));
        days.set(st, 2, iso(env->dnes.addDays(-30)));
        // The window runs from 60 days back to 10 days ahead, with the same limit of 30 days for
        // finished orders as in rawOpenLines.
        IResultSet* rs = days.stmt->openCursor(&st, tra, days.in, days.inBuf.data(), days.out, 0);
        while (rs->fetchNext(&st, days.outBuf.data()) == IStatus::RESULT_OK) {}
        rs->close(&st);
        days.free(st);
    }
    tra->rollback(&st);
    st.dispose();
    const double ms = clock.nsecsElapsed() / 1e6;
    env->rawRows = plan.size();
    env->rawSum = 0;
    // The difference of an item is its two needs less stock and supplier orders: needs of 8 and 6
    // with 5 in stock and none ordered give 90000, that is 9. Over all items this must equal the
    // sum of the plan's differences.
    for (const auto& [k, r] : plan) env->rawSum += r.planV + r.planTPV - r.stav - r.obj;
    return ms;
}

void alternating(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, kRounds, ourRound, rawRound, env->ourMs, env->rawMs);
}

void registerBenchmarks()
{
    // Both sides measure their own milliseconds, so manual time is used, and the one iteration
    // holds all the rounds.
    benchmark::RegisterBenchmark("production/consumption_plan_and_raw", alternating)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    // Detached first, so that every return below leaves the raw attachment closed.
    rawapi::detach(e.master, e.raw);
    // Without times from both sides there is no median to compare, and the run counts as failed.
    if (e.ourMs.empty() || e.rawMs.empty()) return 1;
    std::printf("\nconsumption plan of %d open lines and %d announced products, %d rounds:\n", kOrders * kLinesPerOrder,
                kProducts, kRounds);
    bench::printBestMedian("  plan", e.ourMs);
    bench::printBestMedian("  raw API statements summed in a map", e.rawMs);
    std::printf("  items: plan %zu, raw %zu\n", e.ourRows, e.rawRows);
    // The results are checked before the speed: sides that differ in the number of items or in the
    // summed difference fail the run however fast the plan was.
    if (e.ourRows != e.rawRows || e.ourSum != e.rawSum) {
        std::printf("THE SIDES DISAGREE (differences %lld and %lld)\n", (long long)e.ourSum, (long long)e.rawSum);
        return 1;
    }
    // Times, not rates, so the raw side is on top: 300 ms raw against 500 ms for the plan give
    // 0.60 and pass, against 700 ms they give 0.43 and miss the goal.
    const double ratio = bench::bestMedian(e.rawMs).median / bench::bestMedian(e.ourMs).median;
    std::printf("  raw median / plan median %.2f (goal at least %.1f)\n", ratio, kGoal);
    if (ratio >= kGoal) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "plan_spotreby_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
