// Writing journal documents through the journal window against the same
// statements on Firebird's own interface, one commit per document on both
// sides, alternating in rounds in one process on one database:
//   window   two-line general documents "U2" entered into the window's working
//            document and written with "Zapsat" (checks, the number reserved in
//            the write, rows, posting history, change log, working copy, commit,
//            the next entry);
//   raw      per document: the series row locked and read, the highest number
//            handed out, the number recorded, two rows, the history row and the
//            change-log row, each the program's own statement with every column
//            it writes (the list of changes a text blob as the program's is),
//            prepared once, then commit.
// Forced writes are set on the database before either side attaches, so both
// sides write under the same setting: KORVAN_BENCH_FORCED_WRITES=0 turns them
// off (default on, as the program ships its databases). KORVAN_BENCH_DOKLADU
// sets the documents of a round (500), KORVAN_BENCH_KOL the rounds (4).
// The summary prints each side's best and median rate and the ratios; the
// goal (window at least 0.8 of raw with forced writes, 0.5 without) decides
// the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <QUuid>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "benchprostredi.h"
#include "rawapi.h"
#include "denikovafirma.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kDocuments = bench::envInt("KORVAN_BENCH_DOKLADU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;



struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::unique_ptr<TFormU01> u01;
    std::vector<double> windowRates, rawRates;
    double preparesPerDocument = 0;
    double windowTransactionsPerDocument = 0, rawTransactionsPerDocument = 0;

    void setForcedWrites(const QString& path) { raw = rawapi::attachWithForcedWrites(master, path, kForcedWrites); }

    void setUp()
    {
        // The setting is the database's own: both attachments write under it.
        open([this](const QString& data) { setForcedWrites(data); });
        dm->workDir = dir.path();
        u01 = bench::pripravDenikovouFirmu(dm->pFIBDBData);
    }
};

Env* env = nullptr;

// The number the next transaction of the database will get: the difference
// over a round counts the transactions started in it (each start rewrites the
// header page, a synchronous write with forced writes on).
int64_t nextTransaction() { return rawapi::nextTransaction(env->master, env->raw); }

// The raw side's documents of one round; its rate in documents per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement lock, max, number, row, history, log;
    lock.prepare(st, env->raw, tra, "SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = ? AND KOD = ? WITH LOCK");
    max.prepare(st, env->raw, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = ? AND KOD = ?");
    number.prepare(st, env->raw, tra, "INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (?, ?, ?, ?)");
    // The row statement the program's journal writes, every column it names.
    row.prepare(st, env->raw, tra,
                "INSERT INTO H052 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,CISLO,DP,UCETM,UCETD,POZNAMKA,FAKTURAM,STREDM,ANALM,"
                "VYKONM,ZAKAZKAM,FAKTURAD,STREDD,ANALD,VYKOND,ZAKAZKAD,KC,CM,MENA,KURZ,KOEFKURZU,VARSYM,DATPLATBY,"
                "CMPlatby,MenaPlatby,Radek_H044,GUID,CU)"
                " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    int64_t jednaKurzu = 1;
    for (int i = row.in->getScale(&st, 24); i < 0; ++i) jednaKurzu *= 10;
    history.prepare(st, env->raw, tra, "INSERT INTO H079 (ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC, CU) VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The change-log row with every column the program's change log writes.
    log.prepare(st, env->raw, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    tra->commit(&st);
    const ISC_DATE datum = ISC_DATE(QDate(2024, 3, 15).toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kDocuments; ++i) {
        tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        lock.setText(st, 0, "U9");
        lock.setInt(st, 1, 1);
        const int64_t akt = lock.firstValue(st, tra);
        max.setText(st, 0, "U9");
        max.setInt(st, 1, 1);
        int64_t doklad = max.firstValue(st, tra);
        doklad = doklad > 0 ? doklad + 1 : akt;
        number.setText(st, 0, "U9");
        number.setInt(st, 1, 1);
        number.setInt(st, 2, doklad);
        number.setInt(st, 3, 1);
        number.execute(st, tra);
        int n = 0;
        for (int64_t kc : {100000, 55000}) {
            row.setText(st, 0, "U9");
            row.setInt(st, 1, doklad);
            row.setInt(st, 2, ++n);
            row.setDate(st, 3, datum);
            row.setInt(st, 4, 202403);
            for (unsigned i : {5u, 6u, 25u, 26u, 27u, 28u, 29u}) row.setNull(st, i);
            row.setText(st, 7, "501000");
            row.setText(st, 8, "395000");
            for (unsigned i : {9u, 11u, 12u, 13u, 16u, 17u, 18u, 22u}) row.setText(st, i, "");
            for (unsigned i : {10u, 14u, 15u, 19u, 21u, 23u}) row.setInt(st, i, 0);
            row.setInt(st, 20, kc);
            row.setInt(st, 24, jednaKurzu);
            // The row's GUID is made on the client, as the program makes it.
            row.setText(st, 30, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
            row.setInt(st, 31, 1);
            row.execute(st, tra);
        }
        history.setText(st, 0, "U9");
        history.setInt(st, 1, doklad);
        history.setText(st, 2, "zápis dokladu (2)");
        history.setDate(st, 3, datum);
        history.setInt(st, 4, 202403);
        history.setInt(st, 5, 155000);
        history.setInt(st, 6, 1);
        history.execute(st, tra);
        log.setText(st, 0, "H052");
        log.setText(st, 1, "U9-" + std::to_string(doklad));
        log.setText(st, 2, "Nová položka");
        log.setText(st, 3, "");
        log.setTextBlob(st, env->raw, tra, 4, "");
        log.setInt(st, 5, 1);
        log.setInt(st, 6, 1);
        log.setText(st, 7, VerzeProgramu);
        log.setInt(st, 8, VerzeDatDB);
        log.setInt(st, 9, VerzeSysDB);
        log.execute(st, tra);
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&lock, &max, &number, &row, &history, &log}) r->free(st);
    st.dispose();
    return kDocuments / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        ui::Responder odpovedi;
        std::string proc;
        TFormU11* k = bench::zacniDoklad(odpovedi, proc);
        if (!k) {
            state.SkipWithError(proc.c_str());
            break;
        }
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            const uint64_t pripraveno = db::Database::preparedCount();
            const int64_t transakce = nextTransaction();
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < kDocuments; ++i) {
                bench::zadejDoklad(k);
                k->btnZapsatClick();
            }
            const double s = clock.nsecsElapsed() / 1e9;
            env->preparesPerDocument = double(db::Database::preparedCount() - pripraveno) / kDocuments;
            const int64_t poOkne = nextTransaction();
            // The counting's own transaction is not the window's.
            env->windowTransactionsPerDocument = double(poOkne - transakce - 1) / kDocuments;
            total += s;
            env->windowRates.push_back(kDocuments / s);
            env->rawRates.push_back(rawRound());
            env->rawTransactionsPerDocument = double(nextTransaction() - poOkne - 1) / kDocuments;
        }
        state.SetIterationTime(total);
        if (!odpovedi.texts().isEmpty()) state.SkipWithError(odpovedi.texts().first().toStdString().c_str());
        k->btnZrusitClick();
        delete k;
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/window_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.windowRates.empty() || e.rawRates.size() != e.windowRates.size()) return 1;
    const bench::BestMedian w = bench::bestMedian(e.windowRates), r = bench::bestMedian(e.rawRates);
    // Rates: the best is the highest.
    const double wBest = *std::max_element(e.windowRates.begin(), e.windowRates.end());
    const double rBest = *std::max_element(e.rawRates.begin(), e.rawRates.end());
    const double goal = kForcedWrites ? 0.8 : 0.5;
    std::printf("\njournal write, %d rounds of %d two-line documents, forced writes %s on both sides:\n"
                "  window %.0f docs/s best, %.0f median; raw API %.0f best, %.0f median;\n"
                "  ratio of the best %.2f, of the medians %.2f (goal at least %.1f);\n"
                "  statements prepared per window document in the last round: %.2f\n"
                "  transactions started per document in the last round: window %.2f, raw %.2f\n",
                kRounds, kDocuments, kForcedWrites ? "on" : "off", wBest, w.median, rBest, r.median, wBest / rBest,
                w.median / r.median, goal, e.preparesPerDocument, e.windowTransactionsPerDocument,
                e.rawTransactionsPerDocument);
    rawapi::detach(e.master, e.raw);
    return wBest >= goal * rBest ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "journal_raw_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
