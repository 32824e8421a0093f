// The renumbering of one item by a repricing-book document against the same
// updates on Firebird's own interface, alternating in rounds in one process on
// one database: an item with a stock card and 100 000 document lines moved to
// a new number (and back in the next round):
//   service  UkonZpracovani of a renumbering document (one piece of work,
//            committed), the document written off the clock;
//   raw      the same statements prepared once with the same values (the card
//            bypass of the transaction, the cards of the new number, the item
//            and its card, the ten tables with names, the fifteen with the
//            number, the two item references, the document's state), committed.
// KORVAN_BENCH_RADKU sets the document lines (100 000), KORVAN_BENCH_KOL the
// rounds (4). The goal: the service at least 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <string>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "stock/preceneni/preceneni.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 100000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);

// The tables of the renumbering as the service walks them, those the firm has
// (the service passes over the others after asking for them).
const char* const kSNazvem[] = {"S022", "S026", "S028", "S031", "S042", "S044", "S142"};
const char* const kSCislem[] = {"S012", "S013", "S014", "S015", "S023", "S029", "S033",
                                "S035", "S037", "S039", "S051", "S053", "SA22", "S112"};

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    QString cislo = QStringLiteral("PREC-A");   // the item's number now
    int64_t doklad = 0;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD) values ('PREC-A', 'Zboží', 'Popis', 'ks', '01', '1', '2')"));
        bench::exec(dm->pFIBDBData, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ) values (1, 'PREC-A', 'Zboží', 'Popis', 'ks', 5)"));
        // the lines without the card triggers: the card is not what is measured
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; begin"
                                   "  rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
                                   "  while (i <= %1) do begin"
                                   "    insert into S022 (DOKLAD, RADEK, SKLAD, CISLO, NAZEV, POPIS, MNOZ, CENA, DATUM, DRUHDP, BS, BZ, DRUH, DP, TYPDP)"
                                   "      values (1000000 + :i / 10, mod(:i, 10) + 1, 1, 'PREC-A', 'Zboží', 'Popis', 1, 10, '2026-12-15', 2, 'N', 'A', '1', '52', 'DL');"
                                   "    i = i + 1; end end")
                        .arg(kRadku));
    }
    QString dalsi() const { return cislo == QLatin1String("PREC-A") ? QStringLiteral("PREC-B") : QStringLiteral("PREC-A"); }
    // A renumbering document of the item onto the other number, written off the clock.
    void dokladPrecislovani()
    {
        ++doklad;
        bench::exec(dm->pFIBDBData, QStringLiteral("insert into S131 (DOKLAD, DATUM, TEXT, TYP, ZDROJ, ZPUSOB, STAV, POCET, CU)"
                                                   " values (%1, '2026-12-15', 'Přečíslování', 'CP', '1', '1', '1', 1, 1)").arg(doklad));
        bench::exec(dm->pFIBDBData, QStringLiteral("insert into S132 (DOKLAD, RADEK, CISLO, NAZEV, POPIS, CISLON, NAZEVN, POPISN)"
                                                   " values (%1, 1, '%2', 'Zboží', 'Popis', '%3', 'Zboží', 'Popis')")
                                        .arg(doklad)
                                        .arg(cislo, dalsi()));
    }
};

Env* env = nullptr;

double serviceRound()
{
    env->dokladPrecislovani();
    QElapsedTimer clock;
    clock.start();
    db::Transaction t(env->dm->pFIBDBData);
    TProvadecUkonu p(t);
    stock::preceneni::NastaveniZpracovani n;
    n.cu = 1;
    const TVysledekUkonu v = p.Proved(stock::preceneni::UkonZpracovani(env->doklad, n), QStringLiteral("S131"));
    const double s = clock.nsecsElapsed() / 1e9;
    if (!v.hotovo()) throw std::runtime_error(("renumbering failed: " + v.zprava + QLatin1Char(' ') + v.chyba).toStdString());
    env->cislo = env->dalsi();
    return kRadku / s;
}

double rawRound()
{
    env->dokladPrecislovani();
    ThrowStatusWrapper st(env->master->getStatus());
    const std::string stare = env->cislo.toStdString(), nove = env->dalsi().toStdString();
    QElapsedTimer clock;
    clock.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement obejdi, karty, polozka, stav;
    obejdi.prepare(st, env->raw, tra, "select rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1') from rdb$database");
    {
        IResultSet* rs = obejdi.stmt->openCursor(&st, tra, obejdi.in, obejdi.inBuf.data(), obejdi.out, 0);
        rs->fetchNext(&st, obejdi.outBuf.data());
        rs->close(&st);
    }
    karty.prepare(st, env->raw, tra,
                  "select A.* from S011 A where A.CISLO = ? and (select count(*) from S011 where SKLAD = A.SKLAD and CISLO = ?) > 0");
    karty.setText(st, 0, nove);
    karty.setText(st, 1, stare);
    {
        IResultSet* rs = karty.stmt->openCursor(&st, tra, karty.in, karty.inBuf.data(), karty.out, 0);
        while (rs->fetchNext(&st, karty.outBuf.data()) == IStatus::RESULT_OK) {
        }
        rs->close(&st);
    }
    polozka.prepare(st, env->raw, tra, "delete from S010 where CISLO = ?");
    polozka.setText(st, 0, nove);
    polozka.execute(st, tra);
    std::vector<RawStatement> prikazy;
    const auto uprav = [&](const std::string& sql, bool sNazvem) {
        prikazy.emplace_back();
        RawStatement& q = prikazy.back();
        q.prepare(st, env->raw, tra, sql);
        unsigned i = 0;
        q.setText(st, i++, nove);
        if (sNazvem) {
            q.setText(st, i++, "Zboží");
            q.setText(st, i++, "Popis");
        }
        q.setText(st, i, stare);
        q.execute(st, tra);
    };
    for (const char* t : {"S010", "S011"}) uprav(std::string("update ") + t + " set CISLO = ?, NAZEV = ?, POPIS = ? where CISLO = ?", true);
    for (const char* t : kSNazvem) {
        const bool nazvy = std::string(t) != "S142";
        uprav(std::string("update ") + t + (nazvy ? " set CISLO = ?, NAZEV = ?, POPIS = ? where CISLO = ?" : " set CISLO = ? where CISLO = ?"), nazvy);
    }
    for (const char* t : kSCislem) uprav(std::string("update ") + t + " set CISLO = ? where CISLO = ?", false);
    uprav("update S012 set POLOZKA = ? where POLOZKA = ?", false);
    uprav("update S029 set CISLONL = ? where CISLONL = ?", false);
    stav.prepare(st, env->raw, tra, "update S131 set STAV = '0' where DOKLAD = ?");
    stav.setInt(st, 0, env->doklad);
    stav.execute(st, tra);
    for (RawStatement* s : {&obejdi, &karty, &polozka, &stav}) s->free(st);
    for (RawStatement& s : prikazy) s.free(st);
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    st.dispose();
    env->cislo = env->dalsi();
    return kRadku / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kRadku, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("renumbering/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("renumbering of an item with " + std::to_string(kRadku) + " document lines, " +
                                                  std::to_string(kRounds) + " rounds",
                                              "lines", e.serviceRates, e.rawRates, kRadku, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "precislovani_dokladem_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
