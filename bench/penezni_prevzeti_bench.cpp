// Taking a bank statement of 1 000 lines over into a cash journal document:
// the service's take-over (the waiting statements of the account, their
// lines, the posting kind guessed from the texts, each expense paired with the
// received invoice of its symbol and open amount) into the typed lines, next
// to the same statements through the raw Firebird API, in alternating rounds
// of one run on one database. Nothing is written; both sides read the same
// statement. KORVAN_BENCH_RADKU sets the statement's lines (1 000),
// KORVAN_BENCH_PREVZETI the take-overs of a round (3), KORVAN_BENCH_KOL the
// rounds (4). The goal: the take-over at least half the raw rate (best
// against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/penezni/sluzbapd.h"
#include "benchprostredi.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 1000);
const int kPrevzeti = bench::envInt("KORVAN_BENCH_PREVZETI", 3);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        TH002.Rok = "2026";
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        bench::exec(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS) values (1, 'Banka', '1', '0800', 'CZK', 7)");
        bench::exec(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (1, 7, 10007, '2026-03-02', 0, 0)");
        for (const char* t : {"NAJEM", "ENERGIE", "TELEFON", "POJISTOVNA", "MZDY", "DANE", "ZALOHA", "POPLATEK", "UROK", "VKLAD"})
            bench::exec(d, QStringLiteral("insert into UC24 (TEXT, DP) values ('%1', '55')").arg(QLatin1String(t)));
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into H021 (FAKTURA, NAZEV, KCCELC, FAKTCELK, KCZAPL, MENA, VARSYM, TEXTFA) "
                                      "values (260000 + :i, 'Dodavatel', 100, 100, 0, 'CZK', :i, 'Materiál'); "
                                      "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU, POPIS) "
                                      "values (1, 7, :i, '2026-03-02', -100, 'CZK', :i, 'Dodavatel s.r.o.', 'Platba faktury'); "
                                      "i = i + 1; end end")
                               .arg(kRadku));
    }
};

Env* env = nullptr;

double writeRound()
{
    penez::Hlava h;
    h.typ = penez::TypBanka;
    h.kod = 1;
    h.vypis = 7;
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kPrevzeti; ++n) {
        const penezd::Prevzeti v = penezd::PrevezmiVypis(env->dm->pFIBDBData, h, {}, {});
        if (int(v.radky.size()) != kRadku || !v.radky.back().faktura) throw std::runtime_error("the statement was not taken over whole");
    }
    return kPrevzeti / (clock.nsecsElapsed() / 1e9);
}

// Every row of an open select fetched; the count of rows.
int fetchAll(ThrowStatusWrapper& st, ITransaction* tra, RawStatement& s)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// The raw side: the take-over's selects in one read-only transaction per take-over.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement vypisy, radky, druh, faktury, zakazka;
    vypisy.prepare(st, att, tra,
                   "select A.*, (select count(*) from H044 where Kniha = A.Kniha and Vypis = A.Vypis) as Pocet from H043 A "
                   "where (A.KNIHA = ?) and (A.DOKLADUC = ?) and (A.DATUMUC IS NULL) order by A.VYPIS");
    radky.prepare(st, att, tra, "select * from H044 where (KNIHA = ?) and (VYPIS = ?) order by RADEK");
    druh.prepare(st, att, tra, "select Dp from UC24 where upper(Text collate PXW_CSY) = ? or ? containing upper(Text collate PXW_CSY)");
    faktury.prepare(st, att, tra,
                    "SELECT FAKTURA,NAZEV,KCCELC,KCZAPL,(KCDPH1+KCDPH2) as KCDPH,TEXTFA FROM H021 WHERE (VARSYM = ?) AND (KCCELC<>KCZAPL)");
    zakazka.prepare(st, att, tra, "select ZAKAZKA from V021 where (NAZEV = ?)");
    tra->commit(&st);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kPrevzeti; ++n) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        vypisy.set(st, 0, "1");
        vypisy.set(st, 1, "10007");
        fetchAll(st, tra, vypisy);
        radky.set(st, 0, "1");
        radky.set(st, 1, "7");
        const int pocet = fetchAll(st, tra, radky);
        for (int i = 1; i <= pocet; ++i) {
            for (const char* t : {"DODAVATEL S.R.O.", "PLATBA FAKTURY"}) {
                druh.set(st, 0, t);
                druh.set(st, 1, t);
                fetchAll(st, tra, druh);
            }
            const std::string vs = std::to_string(i);
            faktury.set(st, 0, vs.c_str());
            fetchAll(st, tra, faktury);
            zakazka.set(st, 0, "Dodavatel");
            fetchAll(st, tra, zakazka);
        }
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&vypisy, &radky, &druh, &faktury, &zakazka}) r->free(st);
    st.dispose();
    return kPrevzeti / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kPrevzeti, writeRound, rawRound, env->writeRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("takeover/cash_journal_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "cash journal statement take-over, %d rounds of %d take-overs of %d lines", kRounds,
                  kPrevzeti, kRadku);
    const int status = bench::writeAgainstRaw(heading, "take-overs", e.writeRates, e.rawRates, kPrevzeti, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "penezni_prevzeti_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
