// Writing parcels: the dispatch book's write of a work table of 500 parcels
// (100 invoices of five) as one piece of work through the runner (the
// numbers of the carrier's series reserved one by one, the lines with the
// stock of their cards, the declared values, the parcels, the documents
// released and queued, the change-log row, one commit), next to the same rows
// (H016, S255, S254, the S021 updates and HP11) inserted through the raw
// Firebird API: the statements prepared once, one transaction, one commit.
// Both sides run on the same database in rounds of one run, the side that
// goes first changing every round.
//   write/runner_and_raw  the rounds; the summary gives each side's rates.
// KORVAN_BENCH_KOL sets the rounds (5); KORVAN_BENCH_FORCED_WRITES=0 turns
// forced writes off for both sides (default on). The goal: the write reaches
// at least 50 % of the raw rate (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "rawapi.h"
#include "books/provadecukonu.h"
#include "shared/codelists/cisrady.h"
#include "stock/rozvoz/sluzbabaliku.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

constexpr int kFaktur = 100, kBalikuFaktury = 5, kBaliku = kFaktur * kBalikuFaktury;
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;
constexpr int kPracoviste = 1;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;
    int rawWritten = 0;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        db::Database& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)"));
        {
            db::Transaction t(d);
            t.start();
            DoplnRadyDopravcu(t);
            t.commit();
        }
        for (int f = 1; f <= kFaktur; ++f) {
            bench::exec(d, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, FORMAUHR, FAKTURA, FAKTCELK,"
                                          " ZPUSDOPR, BF) values (%1, '51', 'PR', current_date, 'NOVAK', 'F', %2, 5000,"
                                          " 'PPL CZ', '3')").arg(100000 + f).arg(900000 + f));
            bench::exec(d, QStringLiteral("insert into H023 (FAKTURA, DOKLAD, NAZEV, KCCELC) values (%1, %2, 'NOVAK', 5000)")
                               .arg(900000 + f).arg(100000 + f));
        }
        bench::exec(d, QStringLiteral("insert into S011 (SKLAD, CISLO, MNOZ, PRIJEM, VYDEJ) values (1, 'P1', 250, 0, 0)"));
        // The work table as the build leaves it: five parcels of one piece an invoice.
        db::Transaction t(d);
        t.start();
        db::Query q(t, QStringLiteral("insert into S294 (ID, UZEL, CKOD, DOKLAD, RADEK, DATUM, DRUH, FAKTURA, NAZEVDO, NAZEV1,"
                                      " ULICE, MISTO, PSC, MNOZ, SKLAD, CISLO, NAZEV, PCENAD, PKCD, VAHA)"
                                      " values (:ID, 1, :CKOD, :DOKLAD, 1, current_timestamp, 'B', :FAKTURA, 'NOVAK',"
                                      " 'Pneu Novák', 'Hlavní 1', 'Brno', '60200', 1, 1, 'P1', '205/55 R16', 1000, 5000, 10)"));
        int id = 0, ckod = 1000;
        for (int f = 1; f <= kFaktur; ++f)
            for (int b = 0; b < kBalikuFaktury; ++b) {
                ckod += 10;
                q.ParamByName(QStringLiteral("ID")).setInt64(1000000 + 10 * ++id);
                q.ParamByName(QStringLiteral("CKOD")).setString(QString::number(ckod));
                q.ParamByName(QStringLiteral("DOKLAD")).setInt64(100000 + f);
                q.ParamByName(QStringLiteral("FAKTURA")).setInt64(900000 + f);
                q.ExecQuery();
            }
        t.commit();
    }
};

Env* env = nullptr;

// One write of the work table through the runner; parcels per second.
double writeRound()
{
    db::Transaction tr(env->dm->pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Zápis balíků");
    int zapsano = 0;
    u.prace = [&](TTransakceKnihy& t) {
        zapsano = int(stock::baliky::ZapisBaliky(t.rok, QStringLiteral("PPL CZ"), kPracoviste, programtime::now()).kody.size());
    };
    QElapsedTimer clock;
    clock.start();
    const TVysledekUkonu v = p.Proved(u, QStringLiteral("S254"));
    const double s = clock.nsecsElapsed() / 1e9;
    if (!v || zapsano != kBaliku) throw std::runtime_error(("write failed: " + v.zprava + v.chyba).toStdString());
    // The documents wait again for the next round.
    bench::exec(env->dm->pFIBDBData, QStringLiteral("update S021 set BF = '3'"));
    return kBaliku / s;
}

// The same rows through the raw API in one transaction; parcels per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement cislo, radek, balik, doklad, fronta;
    cislo.prepare(st, att, tra, "insert into H016 (TYP, KOD, CISDOK, CU) values ('RB', 99, ?, 1)");
    radek.prepare(st, att, tra,
                  "insert into S255 (CKOD, SKLAD, CISLO, NAZEV, POPIS, EVCISLO, MNOZ, PCENAD, STAV)"
                  " values (?, 1, 'P1', '205/55 R16', '', '', 1, 1000, 100)");
    balik.prepare(st, att, tra,
                  "insert into S254 (CKOD, DOKLAD, DATUM, ZPUSDOPR, TYP, DRUH, FAKTURA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO,"
                  " PSC, TELEFON, EMAIL, KODOZ, MNOZ, VAHACELK, PKCD, PORADIBAL, POCETBAL, SORTCODE)"
                  " values (?, ?, current_timestamp, 'PPL CX', 'P', 'B', ?, 'NOVAK', 'Pneu Novák', '', 'Hlavní 1', 'Brno',"
                  " '60200', '', '', 0, 1, 10, 1000, ?, 5, '20240101_000000')");
    doklad.prepare(st, att, tra, "update S021 set BH = 'A', BF = '0' where DOKLAD = ?");
    fronta.prepare(st, att, tra, "insert into HP11 (TABULKA, TYPZM, IDKOD1) values ('S021', 'B', ?)");
    tra->commit(&st);
    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    for (int f = 1; f <= kFaktur; ++f) {
        for (int b = 1; b <= kBalikuFaktury; ++b) {
            const int64_t n = 9900000000LL + env->rawWritten++;
            char kod[16];
            std::snprintf(kod, sizeof kod, "%011lld", static_cast<long long>(n));
            cislo.setInt(st, 0, n);
            cislo.execute(st, tra);
            radek.set(st, 0, kod);
            radek.execute(st, tra);
            balik.set(st, 0, kod);
            balik.setInt(st, 1, 100000 + f);
            balik.setInt(st, 2, 900000 + f);
            balik.setInt(st, 3, b);
            balik.execute(st, tra);
        }
        doklad.setInt(st, 0, 100000 + f);
        doklad.execute(st, tra);
        fronta.setInt(st, 0, 100000 + f);
        fronta.execute(st, tra);
    }
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&cislo, &radek, &balik, &doklad, &fronta}) r->free(st);
    st.dispose();
    bench::exec(env->dm->pFIBDBData, QStringLiteral("update S021 set BF = '3'"));
    return kBaliku / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kBaliku, writeRound, rawRound, env->writeRates, env->rawRates);
    const int64_t n = bench::pocet(env->dm->pFIBDBData, "select count(*) from S254 where ZPUSDOPR = 'PPL CZ'");
    if (n != int64_t(kBaliku) * kRounds) state.SkipWithError("not every parcel was written");
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/runner_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "parcel write, %d rounds of %d parcels (%d invoices), one transaction a round, forced writes %s (both sides)",
                  kRounds, kBaliku, kFaktur, kForcedWrites ? "on" : "off");
    const int status = bench::writeAgainstRaw(heading, "parcels", e.writeRates, e.rawRates, kBaliku, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "baliky_zapis_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
