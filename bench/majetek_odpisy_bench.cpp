// The fixed-asset register's monthly depreciation run of 5,000 cards with its
// posting (the register locked, the month's claims counted, the six tables
// archived under mark 2, the cards with their amount of the month read, the
// document number reserved, per card the card, its plan row and a movement
// line, then the document's journal rows by the posting rules with their
// history row, in one transaction), next to the same statements through the
// raw Firebird API: prepared once, bound per card, one transaction committed
// once as the run does. The two run in rounds on the same database, the side
// that goes first changing every round; before each run the rows of the last
// one go.
//   assets/monthly_run_and_raw  the rounds; the summary gives each side's rates.
// KORVAN_BENCH_KARET sets another number of cards, KORVAN_BENCH_KOL the rounds
// (3); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for both sides
// (default on). The goal: the run writes at least 50 % of the raw rate (best
// against best); it decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include "assets/ti001.h"
#include "assets/uzaverkaim.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// setUp fills the register with cards that each have one plan row for the month, and reads from
// the catalogue the column lists that the raw statements are built of. runRound and rawRound both
// begin with clear, do the month in one transaction and are timed up to its commit. After the
// clock has stopped, posted counts the journal rows, and a side that did not post one row per card
// throws instead of giving a rate. alternating collects the rates in env, and summary compares
// them.
const int kCards = bench::envInt("KORVAN_BENCH_KARET", 5'000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;
// Year times 100 plus month. It has to agree with MES 3 and ROK 2024 in setUp and with the date
// 2024-03-31 written into the raw statements.
constexpr int kPeriod = 202403;

// The databases, the raw attachment and the rates that both sides share. The column lists are
// filled once in setUp and only read afterwards; summary detaches raw.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> runRates, rawRates;
    // The column lists of the archived tables, as the run reads them from the catalogue.
    std::vector<std::pair<std::string, std::string>> archiv;   // table, its columns
    std::string movementColumns;                               // what a movement takes from its card

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        auto& d = dm->pFIBDBData;
        bench::exec(d, "delete from I001");
        bench::exec(d, "insert into I001 (MES, ROK, KNIHADOK, KNIHAINV, VYSTUPUCTA, DATUMZAUCT) values (3, 2024, 1, 2, 'A', 1)");
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)"
                       " values ('IM', 1, 'Doklady IM', '395000', 1, 999999, 1, 1)");
        // The amounts run from 1000 to 1049, so card 75 gets 1025 and no card has zero, which
        // rawRound would leave out. OBDOBIUC 0 marks the plan row as not yet claimed by a run.
        bench::exec(d, QStringLiteral(
                           "execute block as declare i integer = 1; begin"
                           "  while (i <= %1) do begin"
                           "    insert into I020 (INVCIS, DOKLAD, NAZEV, DRUH, ZPUSUODP, PORIZCENA, RUODPIS, STRED, DATZARAZ)"
                           "      values (:i, 1, 'Stroj ' || :i, '22', '1', 100000, 0, 'S1', date '2023-05-01');"
                           "    insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC)"
                           "      values (:i, %2, 1000 + mod(:i, 50), 0, 0, 0);"
                           "    i = i + 1; end end")
                           .arg(kCards)
                           .arg(kPeriod));
        TI001 = TI001Rec{};
        db::Transaction t(d, db::Transaction::ReadOnly);
        t.start();
        // Column names of a table in their stored order, without ID, so that a copied row does not
        // bring its old ID along. The catalogue pads the names with spaces, hence the trim.
        auto columns = [&](const char* table) {
            db::Query q(t, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T"
                                          " order by RDB$FIELD_POSITION"));
            q.ParamByName(QStringLiteral("T")).setString(QLatin1String(table));
            QStringList out;
            for (q.ExecQuery(); !q.Eof(); q.Next())
                if (q.field(0).AsString() != QLatin1String("ID")) out << q.field(0).AsString();
            return out;
        };
        for (const ArchivIM& a : kArchivIM) archiv.emplace_back(a.tabulka, columns(a.tabulka).join(',').toStdString());
        const QStringList card = columns("I020");
        // The columns to which the raw insert into I042 gives values of its own. They must match
        // the list written out there: a name missing here could appear twice in that insert, which
        // Firebird refuses.
        const QStringList own = {"DOKLAD", "RADEK", "DP", "DATZAPIS", "OBDOBI", "BS", "CU", "ODPISY"};
        QStringList shared;
        // What remains stands under the same name in I042 and I020, so one string can serve as
        // both the target list and the select list of the insert.
        for (const QString& c : columns("I042"))
            if (card.contains(c) && !own.contains(c)) shared << c;
        movementColumns = shared.join(',').toStdString();
    }
    // What a run wrote goes, so that each run depreciates the month afresh.
    void clear()
    {
        // Without the reset of OBDOBIUC the next raw run would stop with "the month was run
        // already", and without that of RUODPIS the totals would grow from run to run. AKTCISLO
        // goes back to 1, so the raw side takes document number 1 every time.
        auto& d = dm->pFIBDBData;
        for (const char* t : {"delete from I042", "delete from H052", "delete from H079", "delete from H016",
                              "update H015 set AKTCISLO = 1 where TYPKNIHY = 'IM'", "update I020 set RUODPIS = 0",
                              "update I023 set UPLATNENO = 0, OBDOBIUC = 0, DOKLADUC = 0", "delete from IA01",
                              "delete from IA20", "delete from IA21", "delete from IA23", "delete from IA24", "delete from IA42"})
            bench::exec(d, QString::fromLatin1(t));
    }
    // Journal rows with source IM, read in a transaction of its own and thus after the run has
    // committed.
    int posted()
    {
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select count(*) from H052 where ZDROJ = 'IM'"));
        q.ExecQuery();
        return q.field(0).AsInteger();
    }
};

// Dereferenced by both rounds without a test, so it has to be set before they run.
Env* env = nullptr;

// One run of the register's month; cards per second.
double runRound()
{
    // Outside the clock, as in rawRound, so that the cleaning counts for neither side.
    env->clear();
    BehOdpisu b;
    b.obdobi = kPeriod;
    b.kniha = 1;
    b.uctovat = true;
    b.datumZauct = 1;
    b.cu = 1;
    QElapsedTimer clock;
    clock.start();
    {
        // The block ends before the clock is read, so the commit and the closing of the
        // transaction belong to the measured time.
        db::Transaction tr(env->dm->pFIBDBData);
        db::TransactionGuard g(tr);
        QStringList log;
        uzaverkaim::MesOdpisy(tr, b, log);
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
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    // This transaction serves only to prepare. The statements belong to the attachment and outlive
    // its commit, so the timed part executes them in a second transaction without preparing again.
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    const std::string p = std::to_string(kPeriod);
    RawStatement lock, claimed, cards, series, reserve, card, plan, line, rules, journal, history;
    std::vector<RawStatement> snapDelete(env->archiv.size()), snapInsert(env->archiv.size());
    // Whoever holds the row of I001 keeps it until the transaction ends, so no other run can lock
    // it between the count of claims and the commit.
    lock.prepare(st, att, tra, "select Rok, Mes from I001 with lock");
    claimed.prepare(st, att, tra, "select count(*) from I023 where (Obdobi = " + p + ") and (ObdobiUc > 0)");
    for (size_t i = 0; i < env->archiv.size(); ++i) {
        const std::string& t = env->archiv[i].first;
        // The archive's name keeps the digits after the second character: I020 gives IA20, I001
        // gives IA01.
        const std::string a = "IA" + t.substr(2);
        snapDelete[i].prepare(st, att, tra, "delete from " + a + " where (ObdobiA = " + p + ") and (ZnakA = 2)");
        // The same column list stands on both sides, so the values match by position behind the
        // period and the mark.
        snapInsert[i].prepare(st, att, tra, "insert into " + a + " (ObdobiA,ZnakA," + env->archiv[i].second + ") select " + p + ", 2,"
                                                + env->archiv[i].second + " from " + t);
    }
    // A card without a plan row for the month gets 0 and is dropped when the rows are read.
    cards.prepare(st, att, tra,
                  "select A.InvCis, coalesce((select Odpisy from I023 where (InvCis = A.InvCis) and (Obdobi = " + p + ")),0) as Odpisy"
                  " from I020 A where (A.ZpusUOdp in ('1','2')) and (DatVyr is null) order by A.InvCis");
    series.prepare(st, att, tra, "select AktCislo from H015 where TypKnihy = 'IM' and Kod = 1 with lock");
    reserve.prepare(st, att, tra, "insert into H016 (Typ, Kod, CisDok, CU) values ('IM', 1, ?, 1)");
    card.prepare(st, att, tra, "update I020 set RUOdpis = coalesce(RUOdpis,0) + ? where (InvCis = ?)");
    plan.prepare(st, att, tra, "update I023 set Uplatneno = ?, ObdobiUc = " + p + ", DokladUc = ? where (InvCis = ?) and (Obdobi = " + p + ")");
    line.prepare(st, att, tra, "insert into I042 (DOKLAD,RADEK,DP,DATZAPIS,OBDOBI,BS,CU,ODPISY," + env->movementColumns +
                                   ") select ?, ?, '70', date '2024-03-31', " + p + ", 'N', 1, ?," + env->movementColumns +
                                   " from I020 where (InvCis = ?)");
    // One row per movement and matching rule. The check at the end relies on exactly one rule for
    // DP 70 and the kind of each card; none or two would change the number of journal rows.
    rules.prepare(st, att, tra,
                  "select A.Radek, A.InvCis, A.Nazev, A.Odpisy, A.Stred, B.MD1, B.DAL1 from I042 A join IC03 B on B.DP = A.DP and B.Druh = A.Druh"
                  " where (A.Doklad = ?) order by A.Doklad, A.Radek");
    journal.prepare(st, att, tra,
                    "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, STREDM, FAKTURAD, STREDD,"
                    " KC, CM, MENA, KURZ, KOEFKURZU, GUID, CU)"
                    " values ('IM', ?, ?, date '2024-03-31', " + p + ", '70', ?, ?, ?, ?, ?, ?, ?, ?, 0, 'CZK', 1, 1, uuid_to_char(gen_uuid()), 1)");
    history.prepare(st, att, tra, "insert into H079 (Zdroj, Doklad, Text, Datum, Obdobi, Kc, CU) values ('IM', ?, ?, date '2024-03-31', " + p + ", ?, 1)");
    RawStatement removeOld;
    removeOld.prepare(st, att, tra, "delete from H052 where (Zdroj = 'IM') and (Doklad = ?)");
    tra->commit(&st);

    // A four-byte integer is copied into the low half of the zeroed x, which holds for a
    // little-endian machine and values from 0 up. Scaled columns come back unscaled, so an amount
    // stays in ten-thousandths. The null flag is not read.
    auto number = [&](RawStatement& r, const unsigned char* b, unsigned i) {
        int64_t x = 0;
        std::memcpy(&x, b + r.out->getOffset(&st, i), (r.out->getType(&st, i) & ~1u) == SQL_LONG ? 4 : 8);
        return x;
    };
    // A VARCHAR carries its length in the first two bytes; a CHAR is returned at full length with
    // its padding. The result is a copy and survives the next fetch.
    auto text = [&](RawStatement& r, const unsigned char* b, unsigned i) {
        const unsigned char* q = b + r.out->getOffset(&st, i);
        if ((r.out->getType(&st, i) & ~1u) == SQL_VARYING) {
            uint16_t n = 0;
            std::memcpy(&n, q, 2);
            return std::string(reinterpret_cast<const char*>(q + 2), n);
        }
        return std::string(reinterpret_cast<const char*>(q), r.out->getLength(&st, i));
    };
    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    lock.firstValue(st, tra);
    // The lock comes before this count; the other way round, another run could claim the month
    // between the two.
    if (claimed.firstValue(st, tra) != 0) throw std::runtime_error("the month was run already");
    // Archived before the first update, so the copies hold the register as it was before the
    // month's run.
    for (size_t i = 0; i < snapDelete.size(); ++i) {
        snapDelete[i].execute(st, tra);
        snapInsert[i].execute(st, tra);
    }
    struct Card { int64_t inv, amount; };   // the amount in ten-thousandths
    std::vector<Card> v;
    IResultSet* rs = cards.stmt->openCursor(&st, tra, cards.in, cards.inBuf.data(), cards.out, 0);
    while (rs->fetchNext(&st, cards.outBuf.data()) == IStatus::RESULT_OK) {
        const Card c{number(cards, cards.outBuf.data(), 0), number(cards, cards.outBuf.data(), 1)};
        if (c.amount != 0) v.push_back(c);
    }
    rs->close(&st);
    const int64_t doc = series.firstValue(st, tra);
    reserve.setInt(st, 0, doc);
    reserve.execute(st, tra);
    // Writes ten-thousandths as a decimal text: 10250000 becomes 1025.0000. Padding to five digits
    // leaves one before the point, so 5 becomes 0.0005. Meant for amounts from 0 up.
    const auto amount = [](int64_t x) {
        const QString t = QString::number(x).rightJustified(5, QLatin1Char('0'));
        return (t.left(t.size() - 4) + QLatin1Char('.') + t.right(4)).toStdString();
    };
    int row = 0;
    for (const Card& c : v) {
        const std::string a = amount(c.amount);
        card.set(st, 0, a);
        card.setInt(st, 1, c.inv);
        card.execute(st, tra);
        plan.set(st, 0, a);
        plan.setInt(st, 1, doc);
        plan.setInt(st, 2, c.inv);
        plan.execute(st, tra);
        // The rest of the movement, such as its name, kind and centre, is selected from the card
        // itself.
        line.setInt(st, 0, doc);
        line.setInt(st, 1, ++row);
        line.set(st, 2, a);
        line.setInt(st, 3, c.inv);
        line.execute(st, tra);
    }
    // After clear there is nothing to delete, but the statement is still executed within the
    // measured time.
    removeOld.setInt(st, 0, doc);
    removeOld.execute(st, tra);
    rules.setInt(st, 0, doc);
    // The cursor sees the movement lines because they were written in the same transaction, so it
    // can be opened only after the loop over the cards.
    rs = rules.stmt->openCursor(&st, tra, rules.in, rules.inBuf.data(), rules.out, 0);
    int64_t sum = 0;
    int n = 0;
    // Each fetch writes into the same buffer, so b stays valid for the whole loop and always shows
    // the current row.
    const unsigned char* b = rules.outBuf.data();
    while (rs->fetchNext(&st, rules.outBuf.data()) == IStatus::RESULT_OK) {
        const int64_t inv = number(rules, b, 1), kc = number(rules, b, 3);
        const std::string note = "Odpisy " + text(rules, b, 2), centre = text(rules, b, 4);
        journal.setInt(st, 0, doc);
        journal.setInt(st, 1, ++n);
        journal.set(st, 2, text(rules, b, 5));
        journal.set(st, 3, text(rules, b, 6));
        journal.set(st, 4, note);
        // The card's number and centre go into both the M and the D columns, hence the same values
        // at 5 and 7 and at 6 and 8.
        journal.setInt(st, 5, inv);
        journal.set(st, 6, centre);
        journal.setInt(st, 7, inv);
        journal.set(st, 8, centre);
        journal.set(st, 9, amount(kc));
        journal.execute(st, tra);
        sum += kc;
    }
    rs->close(&st);
    // One row for the whole document with the sum of the journal; with the default 5,000 cards
    // that is 5122500.0000.
    history.setInt(st, 0, doc);
    history.set(st, 1, "Zápis zaúčtování IM");
    history.set(st, 2, amount(sum));
    history.execute(st, tra);
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    // Freed only after the clock has been read, and before the status object that the calls report
    // into is disposed.
    for (RawStatement* r : {&lock, &claimed, &cards, &series, &reserve, &card, &plan, &line, &rules, &journal, &history, &removeOld})
        r->free(st);
    for (auto* l : {&snapDelete, &snapInsert})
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
    // A single iteration, as alternating goes through all the rounds itself; the library reports
    // the time handed to it, not its own.
    benchmark::RegisterBenchmark("assets/monthly_run_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "monthly depreciation run of %d cards with posting, %d rounds, forced writes %s (both sides)",
                  kCards, kRounds, kForcedWrites ? "on" : "off");
    // The status is taken before the detach and becomes the result, so the comparison of the rates
    // decides how the program ends.
    const int status = bench::writeAgainstRaw(heading, "cards", e.runRates, e.rawRates, kCards, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "majetek_odpisy_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
