// The small-asset register's monthly closing of 5,000 cards (the snapshots of
// the three tables before, the cards with value left read with their kinds,
// per card a depreciation line and the card's update, the document number
// reserved, the month moved on, the journal rows with their history row, the
// snapshots of the next month, in one transaction), next to the same reads and
// inserts through the raw Firebird API: prepared once, bound per card, one
// transaction committed once as the closing does. The two run in rounds on the
// same database, the side that goes first changing every round; before each
// run the rows of the last one go.
//   assets/small_monthly_closing_and_raw  the rounds; the summary gives each side's rates.
// KORVAN_BENCH_KARET sets another number of cards, KORVAN_BENCH_KOL the rounds
// (3); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for both sides
// (default on). The goal: the closing reaches at least 50 % of the raw rate
// (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include "assets/sluzbad11.h"
#include "assets/ti001.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kCards = bench::envInt("KORVAN_BENCH_KARET", 5'000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;
// Year times 100 plus month. The raw side takes kPeriod + 1 (202404) as the next month, which
// works for months 1 to 11 only. The D001 row seeded in setUp() and the raw side's date literals
// belong to this value and have to change with it.
constexpr int kPeriod = 202403;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> runRates, rawRates;
    // Comma-joined lists filled at the end of setUp(). rawRound() puts the same list into the
    // insert and into its select, so the columns pair up by name and not by the two tables' own
    // order.
    std::string cols001, cols020, cols043;   // the snapshot columns as the closing reads them

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        auto& d = dm->pFIBDBData;
        bench::exec(d, "delete from D001");
        bench::exec(d, "insert into D001 (MES, ROK, UCTOVAT, KNIHADOK, KNIHAINV, SEZNAM) values (3, 2024, 'A', 1, 1, 'A')");
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)"
                       " values ('DM', 1, 'Doklady DM', '395000', 1, 999999, 1, 1)");
        bench::exec(d, "insert into DC01 (DRUH, NAZEV, SAZBA, ZPUSODP, UCETMAJ, UCETZAR, UCETOPR, UCETODP, ZAPISUC)"
                       " values ('1', 'Inventář', '12', '2', '028100', '501100', '088100', '551100', 'A')");
        // One statement makes all the cards on the server. Each costs 12000 with no depreciation
        // yet and a rate of 12, so the raw cursor's tests OPRAVKY < KC and SAZBA > 0 let every
        // card through.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                                      "  while (i <= %1) do begin"
                                      "    insert into D020 (INVCIS, NAZEV, DRUH, SEZNAM, MNOZ, KC, OPRAVKY, SAZBA, STRED, DATZAR)"
                                      "      values (:i, 'Židle ' || :i, '1', 'A', 1, 12000, 0, 12, 'S1', date '2023-05-01');"
                                      "    i = i + 1; end end")
                           .arg(kCards));
        TD001 = TD001Rec{};
        TD001.ROK = 2024;
        TD001.MES = 3;
        db::Transaction t(d, db::Transaction::ReadOnly);
        t.start();
        // Builds one table's list from the system catalogue in column order. RDB$FIELD_NAME is
        // padded with blanks, hence the trim, and ID is dropped so that a snapshot row does not
        // take over the source row's ID.
        auto columns = [&](const char* table) {
            db::Query q(t, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T"
                                          " order by RDB$FIELD_POSITION"));
            q.ParamByName(QStringLiteral("T")).setString(QLatin1String(table));
            QStringList out;
            for (q.ExecQuery(); !q.Eof(); q.Next())
                if (q.field(0).AsString() != QLatin1String("ID")) out << q.field(0).AsString();
            return out.join(',').toStdString();
        };
        cols001 = columns("D001");
        cols020 = columns("D020");
        cols043 = columns("D043");
    }
    // What a run wrote goes, so that each run closes the month afresh.
    void clear()
    {
        auto& d = dm->pFIBDBData;
        // Both sides call this before their clock starts. OPRAVKY has to return to 0 because the
        // raw side adds 1000 to each card: after twelve raw runs without the reset the cards would
        // stand at 12000, fail OPRAVKY < KC and no longer be posted.
        for (const char* t : {"delete from D043", "delete from H052", "delete from H079", "delete from H016",
                              "update H015 set AKTCISLO = 1 where TYPKNIHY = 'DM'", "update D020 set OPRAVKY = 0",
                              "update D001 set MES = 3", "delete from DA01", "delete from DA20", "delete from DA43"})
            bench::exec(d, QString::fromLatin1(t));
    }
    // Counts the journal rows of source DM. A run writes one for each card, so the count must
    // equal kCards. It reads in a new transaction on the service's connection and so sees the raw
    // side's rows only after their commit.
    int posted()
    {
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select count(*) from H052 where ZDROJ = 'DM'"));
        q.ExecQuery();
        return q.field(0).AsInteger();
    }
};

// The round functions take no arguments and reach the databases, the column lists and the raw
// attachment through this pointer, so it must be set before the first round.
Env* env = nullptr;

// One monthly closing of the register; cards per second.
double runRound()
{
    env->clear();
    QElapsedTimer clock;
    clock.start();
    {
        // The block ends before the time is read, so the commit and the end of the transaction
        // count in the rate, as the commit does on the raw side.
        db::Transaction tr(env->dm->pFIBDBData);
        db::TransactionGuard g(tr);
        QStringList log;
        qint64 doklad = 0;
        TSluzbaDrobnehoMajetku().MesOdpisy(tr, kPeriod, 1, 1, true, log, doklad);
        g.commit();
    }
    const double s = clock.nsecsElapsed() / 1e9;
    if (env->posted() != kCards) throw std::runtime_error("not every card was posted");
    return kCards / s;
}

// The raw side's run of the same statements; cards per second.
double rawRound()
{
    env->clear();
    // With this wrapper a failed API call throws, which is why no call below is followed by a
    // status check.
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    // This first transaction only serves to prepare. The statements outlive its commit and run in
    // a second transaction, started after the clock, so preparing is not part of the raw rate.
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    const std::string p = std::to_string(kPeriod), p1 = std::to_string(kPeriod + 1);
    RawStatement lock, cards, series, reserve, line, card, month, journal, history;
    struct Snap { const char* src; const char* dst; const std::string* cols; };
    const Snap snaps[] = {{"D001", "DA01", &env->cols001}, {"D020", "DA20", &env->cols020}, {"D043", "DA43", &env->cols043}};
    std::vector<RawStatement> del(6), ins(6);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) {
            // Slots 0 to 2 are the snapshots before the closing (202403, ZNAKA 2), slots 3 to 5
            // those after it (202404, ZNAKA 1). For example, k = 1 and i = 2 give slot 5, which
            // copies D043 into DA43.
            const std::string o = k == 0 ? p : p1, z = k == 0 ? "2" : "1";
            del[k * 3 + i].prepare(st, att, tra, std::string("delete from ") + snaps[i].dst + " where OBDOBIA = " + o + " and ZNAKA = " + z);
            ins[k * 3 + i].prepare(st, att, tra, std::string("insert into ") + snaps[i].dst + " (OBDOBIA,ZNAKA," + *snaps[i].cols + ") select " + o
                                                     + ", " + z + ", " + *snaps[i].cols + " from " + snaps[i].src);
        }
    lock.prepare(st, att, tra, "select Mes from D001");
    cards.prepare(st, att, tra,
                  "select A.INVCIS, A.KC, A.OPRAVKY, A.SAZBA, C.ZPUSODP from D020 A join DC01 C on C.DRUH = A.DRUH"
                  " where (A.OPRAVKY < A.KC) and (A.SAZBA > 0) and (A.DATVYR is null) order by A.INVCIS");
    // WITH LOCK holds the series row until the commit, so no other transaction can lock it and
    // take the same number meanwhile.
    series.prepare(st, att, tra, "select AktCislo from H015 where TypKnihy = 'DM' and Kod = 1 with lock");
    reserve.prepare(st, att, tra, "insert into H016 (Typ, Kod, CisDok, CU) values ('DM', 1, ?, 1)");
    // The parameters are the document, the amount and the card; the server copies the remaining
    // card data from D020. The amount goes into OPRAVKY, so the line holds this month's
    // depreciation and not the card's total.
    line.prepare(st, att, tra,
                 "insert into D043 (DOKLAD, INVCIS, KNIHA, DATPOH, OBDOBI, ZMENA, NAZEV, DRUH, SEZNAM, MNOZ, KC, OPRAVKY, SAZBA, STRED, DATZAR,"
                 " ZARMD, ZARDAL, SPOMD, SPODAL, VYRMD, VYRDAL, POZNAMKA, CU)"
                 " select ?, INVCIS, 1, date '2024-03-31', " + p + ", 'O', NAZEV, DRUH, SEZNAM, MNOZ, KC, ?, SAZBA, STRED, DATZAR,"
                 " '028100', '501100', '551100', '088100', '088100', '028100', 'Měsíční odpis " + p + "', 1 from D020 where INVCIS = ?");
    card.prepare(st, att, tra, "update D020 set OPRAVKY = OPRAVKY + ? where INVCIS = ?");
    month.prepare(st, att, tra, "update D001 set Mes = Mes + 1");
    journal.prepare(st, att, tra,
                    "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, STREDM, FAKTURAD, STREDD,"
                    " KC, CM, KURZ, KOEFKURZU, GUID, CU)"
                    " values ('DM', ?, ?, date '2024-03-31', " + p + ", '70', '551100', '088100', ?, ?, 'S1', ?, 'S1', ?, 0, 1, 1,"
                    " uuid_to_char(gen_uuid()), 1)");
    history.prepare(st, att, tra, "insert into H079 (Zdroj, Doklad, Text, Datum, Obdobi, Kc, CU) values ('DM', ?, ?, date '2024-03-31', " + p + ", ?, 1)");
    tra->commit(&st);

    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    lock.firstValue(st, tra);
    for (int i = 0; i < 3; ++i) {
        del[size_t(i)].execute(st, tra);
        ins[size_t(i)].execute(st, tra);
    }
    const int64_t doc = series.firstValue(st, tra);
    std::vector<int64_t> inv;
    // The card numbers are collected and the cursor closed before the loop, because the loop
    // updates OPRAVKY, which the cursor's own condition tests.
    IResultSet* rs = cards.stmt->openCursor(&st, tra, cards.in, cards.inBuf.data(), cards.out, 0);
    while (rs->fetchNext(&st, cards.outBuf.data()) == IStatus::RESULT_OK) {
        int64_t x = 0;
        std::memcpy(&x, cards.outBuf.data() + cards.out->getOffset(&st, 0), 8);
        inv.push_back(x);
    }
    rs->close(&st);
    int n = 0;
    for (int64_t i : inv) {
        line.setInt(st, 0, doc);
        line.set(st, 1, "1000.0000");
        line.setInt(st, 2, i);
        line.execute(st, tra);
        journal.setInt(st, 0, doc);
        journal.setInt(st, 1, ++n);
        // The cut counts bytes, not characters. In UTF-8 the text before the number takes 12
        // bytes, as Ž takes two, so card 5000 gives 16 bytes and nothing is cut off.
        journal.set(st, 2, (std::string("Odp: Židle ") + std::to_string(i)).substr(0, 30));
        journal.setInt(st, 3, i);
        journal.setInt(st, 4, i);
        journal.set(st, 5, "1000.0000");
        journal.execute(st, tra);
        card.set(st, 0, "1000.0000");
        card.setInt(st, 1, i);
        card.execute(st, tra);
    }
    reserve.setInt(st, 0, doc);
    reserve.execute(st, tra);
    month.execute(st, tra);
    history.setInt(st, 0, doc);
    history.set(st, 1, "zápis dokladu");
    history.set(st, 2, std::to_string(1000LL * int64_t(inv.size())));
    history.execute(st, tra);
    // These snapshots have to follow the card updates and the month's move: they record the
    // opening state of 202404, with MES 4, OPRAVKY 1000 and the new D043 lines.
    for (int i = 3; i < 6; ++i) {
        del[size_t(i)].execute(st, tra);
        ins[size_t(i)].execute(st, tra);
    }
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&lock, &cards, &series, &reserve, &line, &card, &month, &journal, &history}) r->free(st);
    for (auto* l : {&del, &ins})
        for (RawStatement& r : *l) r.free(st);
    st.dispose();
    if (env->posted() != kCards) throw std::runtime_error("the raw side did not post every card");
    return kCards / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kCards, runRound, rawRound, env->runRates, env->rawRates);
}

void registerBenchmarks()
{
    // The single iteration runs all kRounds rounds itself, so the library must not choose a count
    // of its own. With manual time it takes the time the benchmark reports and not the whole call,
    // which also contains clear().
    benchmark::RegisterBenchmark("assets/small_monthly_closing_and_raw", alternating)
        ->Unit(benchmark::kSecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "small-asset monthly closing of %d cards with posting, %d rounds, forced writes %s (both sides)",
                  kCards, kRounds, kForcedWrites ? "on" : "off");
    const int status = bench::writeAgainstRaw(heading, "cards", e.runRates, e.rawRates, kCards, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "drobny_odpisy_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
