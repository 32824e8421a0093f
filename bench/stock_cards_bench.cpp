// Writing stock documents through the card triggers against the same
// statements with the triggers bypassed, alternating in rounds in one process
// on one database:
//   cards     per document: a transaction, ten lines (five valued receipts,
//             five valued issues of ten different items of one warehouse of
//             200 cards) inserted into S022 through one prepared statement,
//             commit; the triggers move every line onto its card;
//   bypassed  the same, after the transaction's card bypass is set (the one
//             statement more is part of what a bypassing writer does).
// Forced writes are set on the database before the benchmark attaches, so both
// sides write under the same setting: KORVAN_BENCH_FORCED_WRITES=0 turns them
// off (default on, as the program ships its databases). KORVAN_BENCH_DOKLADU
// sets the documents of each side (10000), KORVAN_BENCH_KOL the rounds they are
// split into (10). The summary prints both sides' times and their ratio; the
// goal (cards at most twice the bypassed time) decides the exit status.
// The cards are those of a running firm: they carry a last average price and a
// last-movement date already. (Freshly inserted cards with those empty grow at
// their first movements; measured here, that nearly doubled the pages every
// later document wrote, on a table packed full of such cards.)
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "stock/karty/kontext.h"

using namespace Firebird;

namespace {

const int kDocuments = bench::envInt("KORVAN_BENCH_DOKLADU", 10000);
const int kRounds = std::max(1, bench::envInt("KORVAN_BENCH_KOL", 10));
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
const int kItems = 200;
const int kLines = 10;

struct Env {
    QTemporaryDir dir;
    db::Database d;
    std::vector<double> cardMs, bypassedMs;
    int64_t cardWrites = 0, bypassedWrites = 0;   // pages the attachment wrote
    int64_t nextDocument = 1;

    // The setting is the database's own: every later attachment writes under it.
    static void setForcedWrites(const QString& path)
    {
        IMaster* master = fb_get_master_interface();
        ThrowStatusWrapper st(master->getStatus());
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, bench::kUser);
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        dpb->insertInt(&st, isc_dpb_force_write, kForcedWrites ? 1 : 0);
        IProvider* prov = master->getDispatcher();
        const QByteArray file = path.toUtf8();
        IAttachment* att = prov->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        att->detach(&st);
        prov->release();
        dpb->dispose();
        st.dispose();
    }

    void setUp()
    {
        const QString data = bench::copyTemplate(dir, QStringLiteral("DATA.FDB"));
        setForcedWrites(data);
        d.connect({}, data, QString::fromLatin1(bench::kUser), {});
        bench::exec(d, QStringLiteral("insert into S001 (DATUM0101, DATUM3112) values ('2024-01-01', '2024-12-31')"));
        db::Transaction t(d);
        db::Query item(t, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, PCENA) values (:C, :N, 'ks', '1', 10, 15)"));
        db::Query card(t, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, POSLPRUMC, DATPOH)"
                                      " values (1, :C, :N, 'ks', 1000, 10000, 10, 10, '2024-01-02')"));
        for (int i = 0; i < kItems; ++i) {
            const QString c = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            for (db::Query* q : {&item, &card}) {
                q->ParamByName(QStringLiteral("C")).setString(c);
                q->ParamByName(QStringLiteral("N")).setString(QStringLiteral("Položka ") + c);
                q->ExecQuery();
            }
        }
        t.commit();
    }
};

Env* env = nullptr;

const QString kLine = QStringLiteral(
    "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, KC,"
    " PORIZNAK) values (:DOKLAD, :RADEK, :DATUM, :DP, :TYPDP, :DRUHDP, 'A', 'N', 'N', 1, :CISLO, :NAZEV, 'ks', '1',"
    " :MNOZ, :CENA, :KC, 0)");

// Pages this attachment has written so far.
int64_t pageWrites()
{
    db::Transaction t(env->d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select s.MON$PAGE_WRITES from MON$IO_STATS s join MON$ATTACHMENTS a"
                                  " on a.MON$STAT_ID = s.MON$STAT_ID where a.MON$ATTACHMENT_ID = current_connection"));
    q.ExecQuery();
    return q.field(0).AsInt64();
}

// Writes `count` documents, one transaction each; gives the time in ms.
double writeDocuments(int count, bool bypass)
{
    db::Transaction t(env->d);
    db::Query q(t);
    const QDate datum(2024, 3, 15);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < count; ++n) {
        const int64_t doklad = env->nextDocument++;
        db::TransactionGuard g(t);
        if (bypass) stock::obejdiKarty(t, true);
        q.setSql(kLine);
        for (int r = 0; r < kLines; ++r) {
            const bool receipt = r < kLines / 2;
            const QString c = QStringLiteral("P%1").arg(int((doklad * kLines + r) % kItems), 5, 10, QLatin1Char('0'));
            q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
            q.ParamByName(QStringLiteral("RADEK")).setInteger(r + 1);
            q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
            q.ParamByName(QStringLiteral("DP")).setString(receipt ? QStringLiteral("01") : QStringLiteral("51"));
            q.ParamByName(QStringLiteral("TYPDP")).setString(receipt ? QStringLiteral("NA") : QStringLiteral("PR"));
            q.ParamByName(QStringLiteral("DRUHDP")).setInteger(receipt ? 1 : 2);
            q.ParamByName(QStringLiteral("CISLO")).setString(c);
            q.ParamByName(QStringLiteral("NAZEV")).setString(QStringLiteral("Položka ") + c);
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(2));
            q.ParamByName(QStringLiteral("CENA")).setCurrency(Currency::fromInt(10));
            q.ParamByName(QStringLiteral("KC")).setCurrency(Currency::fromInt(20));
            q.ExecQuery();
        }
        g.commit();
    }
    return clock.nsecsElapsed() / 1e6;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        const int perRound = std::max(1, kDocuments / kRounds);
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            // The side that starts alternates, so neither always meets a warmer cache.
            const bool cardsFirst = kolo % 2 == 0;
            for (bool bypass : {!cardsFirst, cardsFirst}) {
                const int64_t writes = pageWrites();
                const double ms = writeDocuments(perRound, bypass);
                (bypass ? env->bypassedMs : env->cardMs).push_back(ms);
                (bypass ? env->bypassedWrites : env->cardWrites) += pageWrites() - writes;
                total += ms;
            }
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stock/cards_and_bypassed", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.cardMs.empty() || e.cardMs.size() != e.bypassedMs.size()) return 1;
    double cards = 0, bypassed = 0;
    for (double v : e.cardMs) cards += v;
    for (double v : e.bypassedMs) bypassed += v;
    const int docs = std::max(1, kDocuments / kRounds) * kRounds;
    // The cards hold the receipts of the triggers' side only: 2 units a line.
    Currency prijem;
    {
        db::Transaction t(e.d, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select sum(PRIJEM) from S011"));
        q.ExecQuery();
        prijem = q.field(0).AsCurrency();
    }
    const bool karty = prijem == Currency::fromInt(int64_t(docs) * (kLines / 2) * 2);
    std::printf("\nstock documents, %d rounds, %d documents of %d lines on each side, forced writes %s on both sides:\n"
                "  through the card triggers %.1f s (%.2f ms a document), bypassed %.1f s (%.2f ms a document);\n"
                "  ratio %.2f (goal at most 2.0); the cards %s their lines\n",
                kRounds, docs, kLines, kForcedWrites ? "on" : "off", cards / 1000, cards / docs, bypassed / 1000,
                bypassed / docs, cards / bypassed, karty ? "equal" : "DO NOT EQUAL");
    std::printf("  pages written a document: cards %.1f, bypassed %.1f\n", double(e.cardWrites) / docs,
                double(e.bypassedWrites) / docs);
    for (size_t i = 0; i < e.cardMs.size(); ++i)
        std::printf("  round %zu: cards %.0f ms, bypassed %.0f ms\n", i + 1, e.cardMs[i], e.bypassedMs[i]);
    return karty && cards <= 2.0 * bypassed ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "stock_cards_bench", .env = env, .registerAll = registerBenchmarks,
                                        .summary = summary, .widgets = false});
}
