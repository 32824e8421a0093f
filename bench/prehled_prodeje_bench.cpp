// The sales overview by assortment sorted by sold quantity over a stock
// year of 500,000 document lines in 50,000 documents (receipts, sales and
// consumption of 500 items): the overview's service sums the lines per item
// into the work rows of its transaction and reads them back into its table;
// the raw side runs the same two statements, their values written in,
// through Firebird's own interface in one transaction. The two sides
// alternate; the summary prints the best and median of each and the ratio of
// the medians: the overview at most 1.25 times the raw run (the raw side at
// least 0.8 of the overview's speed; exit status 1 when missed).
// KORVAN_BENCH_RADKU sets the number of lines (ten per document).
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "rawfirstscreen.h"
#include "platform/memtable/memtable.h"
#include "stock/knihadokladu/sestavyknihy.h"

namespace {

const int kLines = bench::envInt("KORVAN_BENCH_RADKU", 500'000);
constexpr double kGoal = 1.25;
// One year for the fill, vlozeni() and serviceRun(); changed in one place only, the ranges would
// miss the filled documents.
constexpr int kRok = 2026;

// The service and the raw side work on the same file over separate connections. Each writes its
// work rows in its own transaction and rolls them back, so neither finds rows of the other.
struct Env : bench::FirmDatabases {
    std::vector<double> serviceMs, rawMs;
    bench::RawFirstScreen raw;
    int documents = 0;

    void setUp()
    {
        // Whole documents only: the remainder of a division by ten is not filled.
        documents = kLines / 10;
        std::fprintf(stderr, "Filling %d documents of %d lines...\n", documents, kLines);
        open();
        auto& d = dm->pFIBDBData;
        // The items are 00000001 to 00000500, the range that the lines' insert computes with 1 +
        // mod(i * 10 + r, 500). Fifty consecutive documents therefore touch each item once.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= 500) do begin"
                                      "    insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
                                      "      values (lpad(:i, 8, '0'), 'Zboží', 'ks', '01', '1', '2', 10, 15, 18.15);"
                                      "    i = i + 1; end end"));
        // Receipts, sales and consumption over the days of the year.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; declare dp varchar(2); declare typ varchar(2); begin"
                                      "  while (i <= %1) do begin"
                                      "    dp = iif(mod(:i, 3) = 0, '10', iif(mod(:i, 3) = 1, '52', '60'));"
                                      "    typ = iif(mod(:i, 3) = 0, 'NA', iif(mod(:i, 3) = 1, 'PR', 'SP'));"
                                      "    insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, FAKTURA, DODLIST, FAKTCELK, MENA, KURZ, BS)"
                                      "      values (240000000 + :i, :dp, :typ, dateadd(mod(:i, 360) day to date '%2-01-01'),"
                                      "              'Odběratel ' || mod(:i, 300), 2410000000 + :i, 'DL' || :i, 1210, 'CZK', 1, 'N');"
                                      "    insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH,"
                                      "                      SK, MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, TISKPARAM)"
                                      "      select 240000000 + :i, r, dateadd(mod(:i, 360) day to date '%2-01-01'), :dp, :typ,"
                                      "             iif(:typ = 'NA', 1, 2), 'A', 'N', 1, lpad(1 + mod(:i * 10 + r, 500), 8, '0'), 'Zboží',"
                                      "             'ks', '1', '01', 2, 10, 20, 0, 15, 18.15, '0000000000'"
                                      "        from (select 1 as r from rdb$database union all select 2 from rdb$database"
                                      "              union all select 3 from rdb$database union all select 4 from rdb$database"
                                      "              union all select 5 from rdb$database union all select 6 from rdb$database"
                                      "              union all select 7 from rdb$database union all select 8 from rdb$database"
                                      "              union all select 9 from rdb$database union all select 10 from rdb$database);"
                                      "    i = i + 1; end end")
                               .arg(documents)
                               .arg(kRok));
        raw.attach(d.path());
    }
};

Env* env = nullptr;

// A price in a '%' unit counts per hundred, so it is divided by 100. The filled lines have 'ks'
// and divide by 1.
const std::string kD = "(case when R.MJ = '%' then 100 else 1 end)";
// Tests the fourth character of TISKPARAM. A null is read as '0000', which makes the test false
// and not unknown; the filled '0000000000' is false as well.
const std::string kZaloha = "(substring(coalesce(R.TISKPARAM, '0000') from 4 for 1) = 'A')";
// Takes PCENAD when the three header amounts add up to zero, with null counted as zero, and PCENA
// otherwise.
const std::string kCenaD = "(case when coalesce(H.KCBD11, 0) + coalesce(H.KCBD12, 0) + coalesce(H.KCBD13, 0) = 0"
                           " then R.PCENAD else R.PCENA end)";
// Rounds twice: the converted price to four decimals, then its product with the quantity to two. A
// '%' line with price 15, rate 1 and quantity 2 gives 0.1500 and then 0.30; a 'ks' line gives
// 30.00. Rounding only once could change the last digit.
std::string hodnota(const std::string& cena)
{
    return "cast(R.MNOZ * cast(" + cena + " * H.KURZ / " + kD + " as numeric(18,4)) as numeric(18,2))";
}
// Lines that meet kZaloha stay in the group but add zero to this sum, while their quantity and KC
// still count.
std::string pkc(const std::string& cena) { return "(case when " + kZaloha + " then 0 else " + hodnota(cena) + " end)"; }

// The service's statements for the assortment by sold quantity, the values written in.
std::string vlozeni()
{
    const std::string rok = std::to_string(kRok);
    // The item comes by a left join, so CENAFN may be null; coalesce keeps the line's own PORIZNAK
    // from being lost in a null sum.
    const std::string poriz = "(R.PORIZNAK + cast(coalesce(A.CENAFN, 0) * R.MNOZ as numeric(18,2)))";
    // The column list and the select list match by position, 18 of each, so a column must be added
    // to both at the same place. The rows are kept per TYPDP and item: 'NA' and 'PR' are stored
    // and 'SP' is left out, which gives 1000 rows with the default fill.
    return "insert into S395 (TYPDP, CISLO, NAZEV, POPIS, MJ, STAT1, MNOZ, KC, PORIZNAK, KCCELC, PCENA, PKC, PCENAD, PKCD,"
           " PCENAP, PCENAPD, DEALER, ANAL) select R.TYPDP, R.CISLO, max(R.NAZEV), max(R.POPIS), max(R.MJ), max(A.STAT1),"
           " sum(R.MNOZ), sum(R.KC), sum(" + poriz + "), sum(R.KC + " + poriz + "), max(R.PCENA), sum(" + pkc("R.PCENA") +
           "), max(R.PCENAD), sum(" + pkc(kCenaD) + "), avg(R.PCENA), avg(R.PCENAD), 'A', max(A.ANAL)"
           " from S022 R join S021 H on H.DOKLAD = R.DOKLAD left join S010 A on A.CISLO = R.CISLO"
           " left join SC02 on SC02.DP = R.DP"
           " where (H.DATUM >= date '" + rok + "-01-01') and (H.DATUM <= date '" + rok + "-12-31') and (R.BS = 'N')"
           " and not ((R.DRUH = '9') and (R.MNOZ * R.PCENA < 0) and (R.MJ <> '%') and ((R.SAZBADPH = 0) or " + kZaloha + "))"
           " and not ((R.DRUH > '3') and (R.MJ <> '%')) and (H.TYPDP in ('NA', 'PR')) group by 1, 2";
}
// Reads back only the 'PR' half of the work rows. The sort is by position, where 6 is MNOZ, so a
// column put in before it would change the order without an error.
const char* const kCteni =
    "select S.CISLO, max(S.NAZEV) as NAZEV, max(S.POPIS) as POPIS, max(S.MJ) as MJ, max(S.STAT1) as STAT1,"
    " sum(S.MNOZ) as MNOZ, sum(S.KC) as KC, sum(S.PORIZNAK) as PORIZNAK, sum(S.KCCELC) as KCCELK,"
    " max(S.PCENA) as PCENA, sum(S.PKC) as PKC, max(S.PCENAD) as PCENAD, sum(S.PKCD) as PKCD,"
    " max(S.DEALER) as TISKCP, max(S.ANAL) as ANAL, avg(S.PCENAP) as PCENAP, avg(S.PCENAPD) as PCENAPD,"
    " max(G.NAZEV) as NAZEVSTAT1, max(I.CARKOD) as CARKOD from S395 S left join SC09 G on G.DRUH = '1' and G.KOD = S.STAT1"
    " left join S010 I on I.CISLO = S.CISLO where S.TYPDP = 'PR' group by S.CISLO order by 6 desc, 2, 3";
// Each item must be sold at least once for this count to hold. Sales are the documents 1, 4, 7 and
// so on, and fifty of them cover all 500 items, the fiftieth being document 148.
// KORVAN_BENCH_RADKU therefore has to be at least 1480.
constexpr int kPolozek = 500;

// Each run builds and prepares its statements anew inside the clock and gives its time in
// milliseconds.
double rawRun()
{
    using namespace Firebird;
    QElapsedTimer t;
    t.start();
    ThrowStatusWrapper st(env->raw.master->getStatus());
    ITransaction* tra = env->raw.att->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    // The work table is emptied first, because rows left in it would be added to the sums that
    // kCteni reads.
    env->raw.att->execute(&st, tra, 0, "delete from S395", SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
    // There are no parameters and no returned row, hence the null arguments. The string from
    // vlozeni() lives until the end of this statement, long enough for its c_str().
    env->raw.att->execute(&st, tra, 0, vlozeni().c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
    const int64_t rows = rawapi::fetchAllRows(st, env->raw.att, tra, kCteni);
    // The rollback throws the work rows away, so the next run starts from the same state. It comes
    // inside the clock, as it does in serviceRun().
    tra->rollback(&st);
    st.dispose();
    if (rows != kPolozek) throw std::runtime_error("the raw run read another number of items");
    return t.nsecsElapsed() / 1e6;
}

double serviceRun()
{
    QElapsedTimer t;
    t.start();
    MemTable data;
    stock::sestavyknihy::VyberProdeje v;
    // These values select the evaluation and sorting that vlozeni() and kCteni are written for.
    // Change them only together with those statements, or the two sides no longer do the same
    // work.
    v.vyhodnoceni = 5;
    v.trideni = 2;
    v.pocet = 0;
    v.datum1 = QDate(kRok, 1, 1);
    v.datum2 = QDate(kRok, 12, 31);
    // Unlike a plain overview this one needs a writable transaction, since the service stores its
    // sums before it reads them.
    db::Transaction tr(env->dm->pFIBDBData);
    tr.start();
    stock::sestavyknihy::NactiPrehledProdeje(tr, v, data);
    // Discards the service's work rows; the result is already in the memory table, so its count
    // can still be read.
    tr.rollbackQuietly();
    if (data.RecordCount() != kPolozek) throw std::runtime_error("the overview read another number of items");
    return t.nsecsElapsed() / 1e6;
}
void paired(benchmark::State& state)
{
    // Service first, raw second, in the functions and in the vectors alike; the summary relies on
    // that order.
    rawapi::pairEachIteration(state, env->raw.master, serviceRun, rawRun, env->serviceMs, env->rawMs);
}

void registerBenchmarks()
{
    // One iteration is one pair of runs. The time comes from the runs' own clocks, so work between
    // them is not reported.
    benchmark::RegisterBenchmark("prehled/prodej_sortiment_paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::pairedRuns());
}

int summary(Env& e)
{
    // The returned status becomes the result of the run, so a missed ratio can be seen by the
    // caller of the program.
    return bench::pairedSummary(e, "\nsales overview by assortment over " + std::to_string(kLines) + " lines", "raw API, the same statements", "overview / raw", kGoal);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "prehled_prodeje_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
