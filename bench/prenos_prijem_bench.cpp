// Applying the rows a site receives: 1 000 issued invoices of one packet
// applied by the input cycle's routine (the target's columns read, every row
// counted by its key, inserted, its history note written and its old lines
// deleted, each value bound by its column's type) against the same statements
// on Firebird's own interface, prepared once, the values written from the
// packet's texts. One transaction a round on both sides, alternating in one
// process on one database. KORVAN_BENCH_RADKU sets the rows of a round
// (1 000), KORVAN_BENCH_KOL the rounds (4). The goal: the routine at least
// half the raw rate (best of the rounds).
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "transfer/paket.h"
#include "transfer/prenosonline.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 1000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);

struct Env {
    QTemporaryDir dir;
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    db::Database d;
    std::unique_ptr<TPrenosOnLine> prenos;
    std::vector<double> nasRates, rawRates;
    qint64 dalsi = 1000000;

    void setUp()
    {
        const QString data = bench::copyTemplate(dir, QStringLiteral("DATA.FDB"));
        raw = rawapi::attachWithForcedWrites(master, data, true);
        d.connect({}, data, QString::fromLatin1(bench::kUser), {});
        prenos = std::make_unique<TPrenosOnLine>(dir.path());
    }
};

Env* env = nullptr;

// A packet of new invoices, numbered on from the last round's.
TPaketDat paket()
{
    using T = db::Query::Type;
    TPaketDat p;
    p.sloupce = {{QStringLiteral("FAKTURA"), T::BigInt, 0, 0}, {QStringLiteral("NAZEV"), T::VarChar, 40, 0},
                 {QStringLiteral("ICO"), T::VarChar, 10, 0},   {QStringLiteral("DATVYST"), T::Date, 0, 0},
                 {QStringLiteral("KCBD2"), T::Numeric, 0, 4},  {QStringLiteral("BP"), T::Char, 1, 0}};
    for (int i = 0; i < kRadku; ++i) {
        const qint64 f = env->dalsi++;
        p.radky.push_back({QByteArray::number(f), QByteArray("Odběratel č. ") + QByteArray::number(i),
                           QByteArray("2718281") + QByteArray::number(i % 10), QByteArray("2026-03-15"),
                           QByteArray::number(1000 + i) + ".5000", QByteArray("N")});
    }
    return p;
}

double nasKolo()
{
    const TPaketDat p = paket();
    QElapsedTimer clock;
    clock.start();
    db::Transaction tr(env->d);
    db::TransactionGuard g(tr);
    env->prenos->ZapisPrijataData(tr, QStringLiteral("I"), QStringLiteral("H023"), {QStringLiteral("FAKTURA")}, p);
    g.commit();
    return kRadku / (clock.nsecsElapsed() / 1e9);
}

double rawKolo()
{
    const TPaketDat p = paket();
    QElapsedTimer clock;
    clock.start();
    ThrowStatusWrapper st(env->master->getStatus());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement pocet, vloz, historie, radky;
    pocet.prepare(st, env->raw, tra, "SELECT COUNT(*) AS POCET FROM \"H023\" WHERE (\"FAKTURA\" = ?)");
    vloz.prepare(st, env->raw, tra,
                 "INSERT INTO \"H023\" (\"FAKTURA\",\"NAZEV\",\"ICO\",\"DATVYST\",\"KCBD2\",\"BP\") VALUES (?,?,?,?,?,?)");
    historie.prepare(st, env->raw, tra, "insert into \"H074\" (\"FAKTURA\", TEXT, CU) values (?, ?, ?)");
    radky.prepare(st, env->raw, tra, "DELETE FROM \"H024\" WHERE (\"FAKTURA\" = ?)");
    const std::string text = "Přenos dat - nový doklad";
    for (const auto& r : p.radky) {
        pocet.set(st, 0, r[0]->constData());
        if (pocet.firstValue(st, tra) == 0) {
            for (unsigned i = 0; i < 5; ++i) vloz.set(st, i, r[i]->constData());
            vloz.set(st, 5, "A");
            vloz.execute(st, tra);
            historie.set(st, 0, r[0]->constData());
            historie.set(st, 1, text);
            historie.setInt(st, 2, 1);
            historie.execute(st, tra);
        }
        radky.set(st, 0, r[0]->constData());
        radky.execute(st, tra);
    }
    tra->commit(&st);
    for (RawStatement* s : {&pocet, &vloz, &historie, &radky}) s->free(st);
    st.dispose();
    return kRadku / (clock.nsecsElapsed() / 1e9);
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kRadku, nasKolo, rawKolo, env->nasRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("apply/received_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "received rows applied, %d rounds of %d issued invoices, one transaction a round",
                  kRounds, kRadku);
    const int status = bench::writeAgainstRaw(heading, "rows", e.nasRates, e.rawRates, kRadku, 0.5);
    e.d.disconnect();
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "prenos_prijem_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
