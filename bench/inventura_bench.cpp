// "Vytvořit seznam" and "Zapsat" of a warehouse's inventory against the same
// statements on Firebird's own interface, one transaction each, alternating
// in rounds in one process on one database:
//   service  stock::inventura::NaplnSeznam (the cards read into the lines)
//            and ZapisInventury (the head and every line written), rolled back;
//   raw      the same card read with every row fetched, the same deletes and
//            the head and line inserts prepared once, the lines with the
//            values the service read, rolled back.
// KORVAN_BENCH_KARET sets the cards (20 000), KORVAN_BENCH_KOL the rounds
// (5). The summary prints each side's best and median time and the ratio of
// the rates; the goal (the service at least 0.5 of raw) decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/sluzbaknihy.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "stock/inventura/inventura.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

namespace inv = stock::inventura;

const int kKaret = bench::envInt("KORVAN_BENCH_KARET", 20000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
// Both sides write under this one number. They can share it because each rolls its transaction
// back, so neither finds rows the other left behind.
const int64_t kCisloInv = 1;

// State shared by both sides: the service works through dm, the raw side through its own
// attachment, and radky carries the lines from a service round to the raw round that follows it.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    std::vector<inv::RadekInventury> radky;   // what the service read, for the raw side's inserts

    void setUp()
    {
        // The callback gets the database's path and opens the second attachment with forced writes
        // on. The setting belongs to the database, so the service's commits and writes run under
        // it too.
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        db::Transaction t(dm->pFIBDBData);
        t.start();
        db::Query p(t, QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
                                      " values (:C, :N, :P, 'ks', '01', '1', '2', 10, 20, 24.2)"));
        db::Query k(t, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                                      " values (1, :C, :N, :P, 'ks', :M, :M * 10, 10, 20, 24.2)"));
        for (int i = 0; i < kKaret; ++i) {
            // Zero-padding to six digits makes text order equal number order: i = 42 gives
            // P000042, which sorts before P000100.
            const QString c = QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'));
            // Both inserts name these three parameters alike, so one loop binds them. The quantity
            // M exists only in the stock insert and is bound after it.
            for (db::Query* q : {&p, &k}) {
                q->ParamByName(QStringLiteral("C")).setString(c);
                q->ParamByName(QStringLiteral("N")).setString(QStringLiteral("Zboží ") + c);
                q->ParamByName(QStringLiteral("P")).setString(QStringLiteral("Popis položky ") + c);
            }
            // Quantities cycle through 0 to 49, so cards with zero stock are in the list as well.
            // Card 57 gets MNOZ 7 and KMNOZ 70.
            k.ParamByName(QStringLiteral("M")).setInteger(i % 50);
            p.ExecQuery();
            k.ExecQuery();
        }
        // The raw side reads through another attachment and sees only committed rows, so the cards
        // must be committed before the first round.
        t.commit();
    }
};

Env* env = nullptr;

inv::HlavaInventury hlava()
{
    inv::HlavaInventury h;
    h.CisloInv = kCisloInv;
    h.Sklad = 1;
    h.NazevSkladu = QStringLiteral("Hlavní sklad");
    h.Datum = QDate(2026, 5, 1);
    return h;
}

// The raw side's list and write; its rate in cards per second.
double rawRound()
{
    // Turns a failed Firebird call into a thrown FbException, so the calls below need no status
    // checks; alternating catches it.
    ThrowStatusWrapper st(env->master->getStatus());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement pocet, karty, volny, smazH, smazR, hlavaS, radek;
    pocet.prepare(st, env->raw, tra, "SELECT COUNT(*) AS POCET FROM S011 WHERE (SKLAD = ?)");
    karty.prepare(st, env->raw, tra,
                  "SELECT A.SKLAD,A.CISLO,A.NAZEV,A.POPIS,A.MJ,B.SK,A.ZUSTSKUT,A.PCENA,A.PCENAD,"
                  " A.NPRIJEM,A.NVYDEJ,A.ZUST,A.KZUST,A.PNZUST,A.CENA,A.POSLPRUMC,B.TYPD"
                  " FROM S011 A LEFT JOIN S010 B ON (A.CISLO = B.CISLO) WHERE (A.SKLAD = ?) ORDER BY A.CISLO");
    volny.prepare(st, env->raw, tra,
                  "SELECT COUNT(*) AS POCET FROM S371 WHERE (SKLAD = ?) AND (DATUMUZAV IS NULL)"
                  " AND (COALESCE(OZNKARTY, 'N') <> 'A') AND (CISLOINV <> ?)");
    smazH.prepare(st, env->raw, tra, "DELETE FROM S371 WHERE CISLOINV = ?");
    smazR.prepare(st, env->raw, tra, "DELETE FROM S372 WHERE CISLOINV = ?");
    hlavaS.prepare(st, env->raw, tra,
                   "INSERT INTO S371 (CISLOINV,DATUM,SKLAD,NAZEVSKLADU,DATUMZMENY,OznKarty,CU) VALUES (?,?,?,?,?,'N',1)");
    radek.prepare(st, env->raw, tra,
                  "INSERT INTO S372 (CISLOINV,SKLAD,CISLO,NAZEV,POPIS,MJ,SK,PCENA,PCENAD,STAV,DATUMZMENY,SAZBADPH,NPRIJEM,"
                  "NVYDEJ,ZUST,KZUST,PNZUST,ZUSTSKUT,POSLPRUMC,CENA,MNOZ,KC,PORIZNAK)"
                  " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // This transaction served only the preparing. The statements stay valid on the attachment
    // after it ends, so the timed part starts with a fresh transaction and no prepare cost.
    tra->rollback(&st);
    // Fetches every row into the statement's one output buffer, each row overwriting the last. The
    // cursor must be closed before the statement can be opened again.
    auto fetchAll = [&](RawStatement& s, ITransaction* t) {
        IResultSet* rs = s.stmt->openCursor(&st, t, s.in, s.inBuf.data(), s.out, 0);
        int64_t n = 0;
        while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
        rs->close(&st);
        return n;
    };
    QElapsedTimer clock;
    clock.start();
    // Start and rollback of the transaction both fall inside the clock, as they do on the
    // service's side.
    tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    pocet.setInt(st, 0, 1);
    fetchAll(pocet, tra);
    karty.setInt(st, 0, 1);
    fetchAll(karty, tra);
    volny.setInt(st, 0, 1);
    volny.setInt(st, 1, kCisloInv);
    fetchAll(volny, tra);
    smazH.setInt(st, 0, kCisloInv);
    smazH.execute(st, tra);
    smazR.setInt(st, 0, kCisloInv);
    smazR.execute(st, tra);
    hlavaS.setInt(st, 0, kCisloInv);
    hlavaS.set(st, 1, "2026-05-01");
    hlavaS.setInt(st, 2, 1);
    hlavaS.setText(st, 3, "Hlavni sklad");
    // Firebird itself turns the text now into the current time when it converts the value.
    hlavaS.set(st, 4, "now");
    hlavaS.execute(st, tra);
    // Needs the rows of a service round that has already run; with radky empty only the head would
    // be inserted.
    for (const inv::RadekInventury& r : env->radky) {
        radek.setInt(st, 0, kCisloInv);
        radek.setInt(st, 1, r.Sklad);
        radek.setText(st, 2, r.Cislo.toStdString());
        radek.setText(st, 3, r.Nazev.toStdString());
        radek.setText(st, 4, r.Popis.toStdString());
        radek.setText(st, 5, r.MJ.toStdString());
        radek.setText(st, 6, r.SK.toStdString());
        const Currency c[] = {r.PCena, r.PCenaD, r.Stav};
        for (unsigned i = 0; i < 3; ++i) radek.set(st, 7 + i, c[i].toString().toStdString());
        // Parameter 10 is DATUMZMENY. It splits the amounts in two groups: 7 to 9 before it, 11 to
        // 22 after it.
        radek.setNull(st, 10);
        // The order must follow the insert's columns from SAZBADPH to PORIZNAK, since binding goes
        // by position: d[0] lands in parameter 11, d[11] in 22, the last of the 23.
        const Currency d[] = {r.SazbaDPH, r.NPrijem, r.NVydej, r.Zust, r.KZust, r.PNZust, r.ZustSkut,
                              r.PoslPrumC, r.Cena, r.Mnoz, r.Kc, r.PorizNak};
        for (unsigned i = 0; i < 12; ++i) radek.set(st, 11 + i, d[i].toString().toStdString());
        radek.execute(st, tra);
    }
    tra->rollback(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&pocet, &karty, &volny, &smazH, &smazR, &hlavaS, &radek}) r->free(st);
    st.dispose();
    // Cards per second: 20 000 cards in 0.5 s give 40 000.
    return kKaret / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            db::Transaction tr(env->dm->pFIBDBData);
            QElapsedTimer clock;
            clock.start();
            std::vector<inv::RadekInventury> radky;
            try {
                tr.start();
                inv::NaplnSeznam(tr, 1, {}, true, {}, radky);
                TTransakceKnihy t{tr};
                inv::HlavaInventury h = hlava();
                inv::ZapisInventury(t, h, radky, false, 1, programtime::now());
                // Undoes the head and lines inside the clock, so the raw side meets the same
                // tables the service met.
                tr.rollback();
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
                return;
            }
            const double s = clock.nsecsElapsed() / 1e9;
            // A list of another length would make the rate wrong, since it is computed from
            // kKaret; the run stops before recording it.
            if (int(radky.size()) != kKaret) {
                state.SkipWithError("the list does not hold every card");
                return;
            }
            // Copied after the time was taken, so the copy does not count against the service.
            env->radky = radky;
            total += s;
            env->serviceRates.push_back(kKaret / s);
            try {
                env->rawRates.push_back(rawRound());
            } catch (const FbException& e) {
                state.SkipWithError(rawapi::TextChyby(env->master, e).c_str());
                return;
            }
        }
        // Only the service's time is reported here; the raw side shows up in the rates alone.
        state.SetIterationTime(total);
    }
}

void registerBenchmarks()
{
    // One iteration is enough because the rounds loop inside it; further iterations would add more
    // rates to the same vectors.
    benchmark::RegisterBenchmark("stock_inventory/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("stock inventory list and write, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kKaret) + " cards",
                                              "cards", e.serviceRates, e.rawRates, kKaret, 0.5);
    // The raw attachment is let go only here, after the last round has used it.
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "inventura_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
