// The bill-of-materials explosion of a product of 5 levels and 2 000 distinct
// components (4 semi-products under the product, 4 under each of them down to
// 256 on the fourth level, each of those with 8 of 1 660 materials, shared, so
// that the merge sums them) with the losses applied, next to the same reads of
// the bill-of-materials lines through the raw Firebird API (the same statement
// prepared once, one execution per produced item and level) merged level by
// level in a map by item and group. The two run in rounds on the same
// database, the side that goes first changing every round.
//   production/bom_explosion_and_raw  the rounds; the summary gives both sides' times.
// KORVAN_BENCH_KOL sets the rounds (5). The goal: the raw side's median time
// is at least 0.5 of the explosion's (the explosion takes at most twice as
// long); it decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "production/kusovnik.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;

namespace {

// setUp builds the bill of materials once; alternating then has ourRound and rawRound explode it
// in turn, and summary turns their median times into the exit status. Both sides start from three
// pieces of VYR and find the databases through env. The raw side replaces a list of rows level by
// level until no row opens any more. Each side leaves its row count in env, and summary does not
// weigh the speed when the counts differ.
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
constexpr double kGoal = 0.5;
constexpr int kMaterials = 1660;
// The semi-products make 4 + 16 + 64 + 256 = 340, and the 1 660 materials bring the sum to 2 000;
// VYR itself is not in it.
constexpr int kComponents = 4 + 16 + 64 + 256 + kMaterials;

// Each join is tied to one TYP_PN, so a line finds its name and price in one table at most and is
// still returned when it finds none. TYP1 falls back to '1' for anything but an item, which keeps
// rawRound from opening such a line. rawRound reads columns 2, 3, 5, 6, 7 and 14 by position, so a
// change of the select list has to be carried over there.
const char* const kLines =
    "SELECT A.POLVYS, A.TYP_PN, A.POLNIZ AS CISLO, A.MNOZ, A.MJ, A.ZTRATY, A.KOEF, A.SKUP, A.PORADI,"
    "       A.SKLAD, A.VYRPOSTUP,"
    "       CASE A.TYP_PN WHEN '2' THEN 'operace' WHEN '3' THEN E.NAZEV ELSE B.NAZEV END AS NAZEV,"
    "       CASE A.TYP_PN WHEN '2' THEN D.NAZEV WHEN '3' THEN E.POPIS ELSE B.POPIS END AS POPIS,"
    "       CASE A.TYP_PN WHEN '2' THEN D.CELMZDA WHEN '3' THEN E.CENA ELSE B.CENA END AS CENA,"
    "       CASE WHEN A.TYP_PN = '1' THEN COALESCE(B.TYP1, '1') ELSE '1' END AS TYP1,"
    "       CASE WHEN A.TYP_PN = '2' THEN COALESCE(D.VYRKOEF, 0) ELSE 0 END AS VYRKOEF,"
    "       B.DRUH, B.TYPD, B.PCENA, B.PCENAD"
    "  FROM V023 A"
    "  LEFT JOIN S010 B ON (A.TYP_PN = '1') AND (B.CISLO = A.POLNIZ)"
    "  LEFT JOIN V024 D ON (A.TYP_PN = '2') AND (D.CISOPER = A.POLNIZ)"
    "  LEFT JOIN VC05 E ON (A.TYP_PN = '3') AND (E.CISLO = A.POLNIZ)"
    " WHERE A.POLVYS = ?"
    " ORDER BY A.TYP_PN, A.PORADI, A.POLNIZ";

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> ourMs, rawMs;
    int ourRows = 0, rawRows = 0;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, false); });
        auto& d = dm->pFIBDBData;
        // The product, the semi-products S<level>_<n> and the materials M<n>.
        bench::exec(d, "insert into S010 (CISLO, NAZEV, TYP1, CENA) values ('VYR', 'Výrobek', '2', 0)");
        bench::exec(d, QStringLiteral(
                           "execute block as declare l integer = 1; declare n integer; declare p integer = 1; begin"
                           "  while (l <= 4) do begin"
                           "    p = p * 4; n = 0;"
                           "    while (n < p) do begin"
                           "      insert into S010 (CISLO, NAZEV, TYP1, CENA) values ('S' || :l || '_' || :n, 'Polotovar', '2', 0);"
                           "      insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, KOEF, ZTRATY, SKUP, PORADI)"
                           "        values (iif(:l = 1, 'VYR', 'S' || (:l - 1) || '_' || (:n / 4)), '1', 'S' || :l || '_' || :n,"
                           "                'ks', 2, 1, 5, 'A', :n);"
                           "      n = n + 1; end"
                           "    l = l + 1; end"
                           "  n = 0;"
                           "  while (n < %1) do begin"
                           "    insert into S010 (CISLO, NAZEV, TYP1, CENA) values ('M' || :n, 'Materiál', '1', 1.25 + mod(:n, 7));"
                           "    n = n + 1; end"
                           "  n = 0;"
                           "  while (n < 2048) do begin"
                           "    insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, KOEF, ZTRATY, SKUP, PORADI)"
                           "      values ('S4_' || (:n / 8), '1', 'M' || mod(:n * 7, %1), 'ks', 1.5, 1, 10,"
                           "              iif(mod(:n, 3) = 0, 'B', 'A'), :n);"
                           "    n = n + 1; end "
                           "end")
                           .arg(kMaterials));
        if (bench::pocet(d, "select count(*) from S010 where CISLO starting 'S' or CISLO starting 'M'") != kComponents)
            throw std::runtime_error("the bill of materials is not of 2 000 components");
    }
};

// The rounds dereference this without a test, so it must point to a set-up Env before alternating
// runs.
Env* env = nullptr;

// The explosion in a read transaction of its own, as its callers run it; milliseconds.
double ourRound()
{
    // The clock covers the start and the rollback of the transaction too, as it does in rawRound.
    QElapsedTimer clock;
    clock.start();
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    TDataVyroby data(tr);
    TRozpisKusovniku r;
    const VysledekRozpisu v = r.NaplnKusovnik(data, QStringLiteral("VYR"), Currency::fromInt(3), 10, 2);
    tr.rollback();
    const double ms = clock.nsecsElapsed() / 1e6;
    // Tested after the clock has been read, so a failed explosion ends the benchmark and never
    // enters the times.
    if (!v.hotovo()) throw std::runtime_error(v.zprava.toStdString());
    env->ourRows = int(r.V072.size());
    return ms;
}

// One item of the current level. cislo and skup form the merge key; typ1 "2" marks an item whose
// own lines are to be read. mnoz 15000 means 1.5.
struct Row {
    std::string cislo, skup, typ1;
    int64_t mnoz = 0;   // ten-thousandths
};

// Reads from the statement's output buffer, so it has to be called before the next fetch
// overwrites the row. A null gives an empty string.
std::string text(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    if (null) return {};
    const unsigned char* p = s.outBuf.data() + s.out->getOffset(&st, i);
    // The lowest bit of a Firebird type code only says that the column may be null, so it is
    // masked off before comparing. A VARCHAR starts with its length in two bytes.
    if ((s.out->getType(&st, i) & ~1u) == SQL_VARYING) {
        uint16_t n = 0;
        std::memcpy(&n, p, 2);
        return std::string(reinterpret_cast<const char*>(p + 2), n);
    }
    // A CHAR comes padded to its full length; without the trimming, a padded "2" would not equal
    // "2" and group keys would carry spaces.
    std::string t(reinterpret_cast<const char*>(p), s.out->getLength(&st, i));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// Copies eight bytes without looking at type or scale, so it fits only 64-bit columns with four
// decimals. A null counts as 0.
int64_t numeric4(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    if (null) return 0;
    int64_t v = 0;
    std::memcpy(&v, s.outBuf.data() + s.out->getOffset(&st, i), 8);
    return v;
}

// Product of two numbers in ten-thousandths, again in ten-thousandths, with halves rounded away
// from zero: 15000 times 1 gives 2, and -15000 times 1 gives -2. The 128-bit intermediate keeps
// the product from overflowing before the division.
int64_t times(int64_t a, int64_t b)
{
    const __int128 p = __int128(a) * b;
    const __int128 h = p >= 0 ? (p + 5000) / 10000 : (p - 5000) / 10000;
    return int64_t(h);
}

// The same reads through the raw API, merged level by level in a map; milliseconds.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                        isc_tpb_rec_version};
    QElapsedTimer clock;
    clock.start();
    ITransaction* tra = att->startTransaction(&st, sizeof tpb, tpb);
    // Prepared inside the timed span, once for the 341 cursors that the product and its 340
    // semi-products need.
    RawStatement q;
    q.prepare(st, att, tra, kLines);
    std::vector<Row> rows{{"VYR", "", "2", 30000}};
    bool more = true;
    // Levels 1 to 5 open the product and the four levels of semi-products. Level 6 finds nothing
    // to open, carries the rows over and leaves more false. The limit of 10 also ends a bill that
    // contains itself.
    for (int level = 1; more && level <= 10; ++level) {
        more = false;
        std::map<std::pair<std::string, std::string>, size_t> index;
        std::vector<Row> next;
        // The index maps item and group to a position in next, so rows keep the order in which
        // they first appeared. A new row is stored with quantity 0, because the line below adds
        // the amount for new and known rows alike.
        auto merge = [&](const Row& r, int64_t add) {
            auto [it, novy] = index.try_emplace({r.cislo, r.skup}, next.size());
            if (novy) {
                next.push_back(r);
                next.back().mnoz = 0;
            }
            next[it->second].mnoz += add;
        };
        for (const Row& r : rows) {
            bool lines = false;
            if (r.typ1 == "2") {
                q.set(st, 0, r.cislo.c_str());
                IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
                while (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) {
                    lines = more = true;
                    Row l{text(st, q, 2), text(st, q, 7), text(st, q, 14), 0};
                    const int64_t mnoz = numeric4(st, q, 3), ztraty = numeric4(st, q, 5), koef = numeric4(st, q, 6);
                    // The loss is a percentage on top of the quantity: 1.5 with 10 % is 15000 +
                    // 150000 * 100 / 10000 = 16500, or 1.65.
                    const int64_t qty = mnoz + times(ztraty, mnoz) * 100 / 10000;
                    // Three pieces of VYR at 2 each with 5 % loss make times(30000, 21000) =
                    // 63000, or 6.3 of S1_0.
                    merge(l, times(times(r.mnoz, koef), qty));
                }
                rs->close(&st);
            }
            // A row that gave no lines, be it a material or an item without a bill, moves on
            // unchanged; an opened one is replaced by its lines.
            if (!lines) merge(r, r.mnoz);
        }
        rows = std::move(next);
    }
    q.free(st);
    tra->rollback(&st);
    st.dispose();
    const double ms = clock.nsecsElapsed() / 1e6;
    env->rawRows = int(rows.size());
    return ms;
}

void alternating(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, kRounds, ourRound, rawRound, env->ourMs, env->rawMs);
}

void registerBenchmarks()
{
    // One iteration, because alternating runs all the rounds itself; the manual time keeps the
    // library's own clock out of the result.
    benchmark::RegisterBenchmark("production/bom_explosion_and_raw", alternating)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    // Detached first, so that the early returns below do not leave the attachment open.
    rawapi::detach(e.master, e.raw);
    // Without times from both sides there is no median to compare, and the run counts as failed.
    if (e.ourMs.empty() || e.rawMs.empty()) return 1;
    std::printf("\nexplosion of a 5-level bill of materials of %d components, %d rounds:\n", kComponents, kRounds);
    bench::printBestMedian("  explosion", e.ourMs);
    bench::printBestMedian("  raw API reads merged in a map", e.rawMs);
    std::printf("  rows: explosion %d, raw %d\n", e.ourRows, e.rawRows);
    if (e.ourRows != e.rawRows) {
        std::printf("THE SIDES DISAGREE\n");
        return 1;
    }
    // Times, not rates: raw 40 ms against 60 ms gives 0.67 and passes, against 100 ms it gives
    // 0.40 and misses.
    const double ratio = bench::bestMedian(e.rawMs).median / bench::bestMedian(e.ourMs).median;
    std::printf("  raw median / explosion median %.2f (goal at least %.1f)\n", ratio, kGoal);
    if (ratio >= kGoal) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "kusovnik_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
