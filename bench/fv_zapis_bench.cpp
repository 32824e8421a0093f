// Writing issued invoices: invoices of three lines written through the
// invoice window's write path, next to the same statements through the raw
// Firebird API, in pairs of rounds of one run on one database, the side that
// starts a pair alternating:
//   window   per invoice: the customer's name put into the head buffer and
//            three lines into the line buffer as the frame stores them, then
//            "Zapsat" (the checks, the number reserved in the series, the
//            head's defaults, the head and lines rewritten under the number,
//            the history row, the change-log row, one commit, the written
//            invoice placed in the book, the next entry);
//   raw      per invoice the statements the window runs, with the same
//            parameters, prepared once: the customer's name looked for in the
//            address book (H031); in one transaction the number reserved and
//            checked in one block (H015, H016, H023), the head deleted and
//            inserted with every column the window writes (H023), the
//            delivery-note links deleted (V022), the lines deleted and three
//            inserted (H024), the history row (H074), the change-log row
//            (H005), commit; then the written row read by its key (H023), the
//            definition-change count (system database), the series' next
//            number with its use and the bank account of the payment's way
//            (HC03), read in transactions kept over the round as the
//            program's kept reads are. 15 statements on each side.
// Before the rounds the window writes 20 invoices with every statement it
// runs listed (each text with its runs per invoice), so that the list above
// can be checked against it.
// The engine is the program's embedded one in the mode the program's engine
// folder sets (bin/firebird: several programs sharing one database file).
// Forced writes are set on the database before either side attaches, so both
// sides write under the same setting: KORVAN_BENCH_FORCED_WRITES=0 turns them
// off (default on, as the program ships its databases). KORVAN_BENCH_FAKTUR
// sets the invoices of a round (500), KORVAN_BENCH_KOL the rounds (4): 2 000
// invoices on each side by default. KORVAN_BENCH_FV_V_KNIZE puts that many
// invoices into the book before the first round (0), numbered below the
// window's series so that the list, ordered by number, holds them before the
// invoices written: run with 100 and with 10 000 to see whether the write
// grows with the book.
// The summary prints each side's best and median rate and their ratios; the
// goal (the window at least half of the raw rate, best against best) decides
// the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "accounting/faktury/formu13.h"
#include "accounting/formu01.h"
#include "benchprostredi.h"
#include "fvraw.h"
#include "rawapi.h"
#include "platform/db/embedded.h"
#include "platform/db/preparedlog.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kInvoices = bench::envInt("KORVAN_BENCH_FAKTUR", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const int kVKnize = bench::envInt("KORVAN_BENCH_FV_V_KNIZE", 0);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;
// Invoices the window writes before the rounds with its statements listed.
constexpr int kPocitanych = 20;
// KORVAN_BENCH_JEN_OKNO=1 runs the window's rounds alone, for a profiler.
const bool kJenOkno = bench::envInt("KORVAN_BENCH_JEN_OKNO", 0) != 0;
const int kDelkaTextu = bench::envInt("KORVAN_BENCH_DELKA_TEXTU", 160);


using fvraw::insertSql;
using fvraw::kHlava;
using fvraw::kRadek;
using fvraw::kRadky;
using fvraw::Radek;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    IAttachment* rawSys = nullptr;   // the raw side's reads of the system database
    std::unique_ptr<TFormH02> h02;
    std::unique_ptr<TFormU01> u01;   // the accounting form: the firm's parameters and its code lists
    std::vector<double> windowRates, rawRates;
    // Of the last round: statements the window prepared and transactions each side started, per invoice.
    double preparesPerInvoice = 0, windowTransactionsPerInvoice = 0, rawTransactionsPerInvoice = 0;
    // Of the last round: milliseconds per invoice of putting it into the buffers and of "Zapsat".
    double fillMs = 0, writeMs = 0;

    // The setting is the database's own: both attachments write under it.
    void setForcedWrites(const QString& path) { raw = rawapi::attachWithForcedWrites(master, path, kForcedWrites); }

    void setUp()
    {
        // The engine runs as the program runs it: in the mode its own folder
        // sets (several programs sharing one database file), not in the
        // system engine's default. Both sides share the one engine.
        db::setupEmbeddedEngine(QStringLiteral(KORVAN_BIN_DIR "/firebird"), QDir(dir.path()).filePath(QStringLiteral("fblock")));
        open([this](const QString& data) { setForcedWrites(data); });
        TH002.Rok = "2024";
        TH002.DatumZapis = QDate(2024, 3, 15);
        dm->workDir = dir.path();
        h02 = std::make_unique<TFormH02>(dir.path(), QString());
        auto& d = dm->pFIBDBData;
        // The window's series and the raw side's, apart.
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                       " values ('FV', 1, 'Faktury', 2410000001, 2419999999, 2410000001)");
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                       " values ('FV', 2, 'Faktury raw', 2420000001, 2429999999, 2420000001)");
        // The invoices already in the book, in a book of their own (3).
        if (kVKnize > 0)
            bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                          " insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATSPLAT)"
                                          " values (2300000000 + :i, 3, 'Dřívější odběratel', date '2024-02-01', date '2024-02-15');"
                                          " i = i + 1; end end").arg(kVKnize));
        // The customer is one of the address book's, as most are.
        bench::exec(d, "insert into H031 (NAZEV, NAZEV1, UCETDOD, UCETODB, CU) values ('Odběratel s.r.o.', 'Odběratel s.r.o.', '000000', '000000', 1)");
        for (const char* r : {"('210', 'Základní sazba', '2', 'P1')", "('215', 'Snížená sazba', '1', 'P1')"})
            bench::exec(d, QStringLiteral("update or insert into HC06 (TYPDPH, POPIS, S_1, DRUH) values ")
                               + QString::fromUtf8(r) + QStringLiteral(" matching (TYPDPH)"));
        rawSys = fvraw::attach(master, QDir(dir.path()).filePath(QStringLiteral("SYST.FDB")));
        u01 = std::make_unique<TFormU01>();
        RegistrujModulovouFormu(u01.get());
        u01->NactiParametry();
        u01->NactiCiselniky(true);
        TS001.Datum0101 = QDate(2024, 1, 1);
        TS001.Datum3112 = QDate(2024, 12, 31);
        TU001.Rok = 2024;
        TU001.Mes = 3;
        TU001.FVKniha = 1;
        TU001.FVUctPoZap = 0;
        TU002.FVTiskFa = 0;
    }
};

Env* env = nullptr;

// The window with a new entry started, or null (with what the program said).
TFormU13* zacniFakturu(const ui::Responder& odpovedi, std::string& proc)
{
    auto* k = bench::kniha<TFormU13>();
    k->NastKlice();
    k->btnNovaClick();
    if (k->bF2) return k;
    proc = "no entry started: " + odpovedi.texts().join(QStringLiteral(" | ")).toStdString();
    delete k;
    return nullptr;
}

// The customer's name and the three lines put into the entry's buffers as
// the frame stores them (each line posted, so that its events compute it).
void zadejFakturu(TFormU13* k)
{
    MemTable& h = k->U223;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Odběratel s.r.o."));
    h.Post();
    for (const Radek& r : kRadky) {
        k->U224.Append();
        k->U224.FieldByName(QStringLiteral("POPIS")).setAsString(QString::fromUtf8(r.popis));
        k->U224.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(r.typ));
        k->U224.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(*Currency::parse(QLatin1String(r.mnoz)));
        k->U224.FieldByName(QStringLiteral("PCENA")).setAsCurrency(*Currency::parse(QLatin1String(r.cena)));
        k->U224.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("ks"));
        k->U224.Post();
    }
}

// The number the next transaction of the database will get: the difference
// over a round counts the transactions started in it (each start rewrites the
// header page, a synchronous write with forced writes on).
int64_t nextTransaction() { return rawapi::nextTransaction(env->master, env->raw); }

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

// The statements the window runs per invoice, counted over `n` invoices of
// repeated entry (outside the timed rounds): each text once, in the order
// first run, with its runs per invoice.
void vypisPrikazyOkna(TFormU13* k, int n)
{
    db::recordExecuted(true);
    for (int i = 0; i < n; ++i) {
        zadejFakturu(k);
        k->btnZapsatClick();
    }
    const std::vector<db::PreparedText> behy = db::executedTexts();
    db::recordExecuted(false);
    std::vector<std::pair<QByteArray, int>> pocty;
    for (const db::PreparedText& b : behy) {
        auto it = std::find_if(pocty.begin(), pocty.end(), [&](const auto& p) { return p.first == b.text; });
        if (it == pocty.end()) pocty.emplace_back(b.text, 1);
        else ++it->second;
    }
    std::printf("\nstatements the window runs per invoice (%d invoices, %.2f in all):\n", n, double(behy.size()) / n);
    for (const auto& [text, pocet] : pocty)
        std::printf("  %5.2f  %s\n", double(pocet) / n, text.simplified().left(kDelkaTextu).constData());
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        ui::Responder odpovedi;
        // Whatever the checks before the write ask is answered yes.
        odpovedi.fallback = ui::Yes;
        std::string proc;
        TFormU13* k = zacniFakturu(odpovedi, proc);
        if (!k) {
            state.SkipWithError(proc.c_str());
            break;
        }
        vypisPrikazyOkna(k, kPocitanych);
        double total = 0;
        // The side that starts a pair alternates, so neither always meets a
        // warmer cache.
        const auto surove = [&] {
            if (kJenOkno) return;
            const int64_t pred = nextTransaction();
            env->rawRates.push_back(fvraw::rawRound(env->master, env->raw, kInvoices, env->rawSys));
            // The counting's own transaction is not the raw side's.
            env->rawTransactionsPerInvoice = double(nextTransaction() - pred - 1) / kInvoices;
        };
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            if (kolo % 2 == 1) surove();
            const uint64_t pripraveno = db::Database::preparedCount();
            const int64_t transakce = nextTransaction();
            QElapsedTimer clock;
            clock.start();
            qint64 plneni = 0;
            for (int i = 0; i < kInvoices; ++i) {
                const qint64 t0 = clock.nsecsElapsed();
                zadejFakturu(k);
                plneni += clock.nsecsElapsed() - t0;
                k->btnZapsatClick();
            }
            const double s = clock.nsecsElapsed() / 1e9;
            env->fillMs = plneni / 1e6 / kInvoices;
            env->writeMs = (s * 1e3 - plneni / 1e6) / kInvoices;
            env->preparesPerInvoice = double(db::Database::preparedCount() - pripraveno) / kInvoices;
            // The counting's own transaction is not the window's.
            env->windowTransactionsPerInvoice = double(nextTransaction() - transakce - 1) / kInvoices;
            total += s;
            env->windowRates.push_back(kInvoices / s);
            if (kolo % 2 == 0) surove();
        }
        state.SetIterationTime(total);
        if (!odpovedi.texts().isEmpty()) state.SkipWithError(odpovedi.texts().first().toStdString().c_str());
        odpovedi.fallback = ui::Yes;
        k->btnZrusitClick();
        delete k;
        // Every invoice of each side written whole under a number of its own.
        const int64_t n = int64_t(kInvoices) * kRounds, nOkno = n + kPocitanych;
        const bool cele = pocet("select count(*) from H023 where KNIHA = 1") == nOkno
                          && pocet("select count(*) from H023 where KNIHA = 2") == n
                          && pocet("select count(*) from H024") == 3 * (n + nOkno) && pocet("select count(*) from H074") == n + nOkno
                          && pocet("select count(*) from H016 where TYP = 'FV'") == n + nOkno
                          && pocet("select count(*) from H005 where ZMENA = 'Nová položka'") == n + nOkno
                          && pocet("select count(*) from H024 where KCBD = 0") == 0;
        if (!cele) state.SkipWithError("not every invoice was written whole");
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/window_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    int status = 1;
    if (!e.windowRates.empty() && e.rawRates.size() == e.windowRates.size()) {
        const bench::BestMedian w = bench::bestMedian(e.windowRates), r = bench::bestMedian(e.rawRates);
        // Rates: the best is the highest.
        const double wBest = *std::max_element(e.windowRates.begin(), e.windowRates.end());
        const double rBest = *std::max_element(e.rawRates.begin(), e.rawRates.end());
        std::printf("\ninvoice write, %d invoices in the book before, %d rounds of %d three-line invoices, forced writes %s (both sides):\n"
                    "  window %.0f invoices/s best, %.0f median; raw API %.0f best, %.0f median;\n"
                    "  ratio of the best %.2f, of the medians %.2f (goal at least %.1f);\n"
                    "  window per invoice in the last round: %.2f ms into the buffers, %.2f ms \"Zapsat\";\n"
                    "  statements prepared per window invoice in the last round: %.2f\n"
                    "  transactions started per invoice in the last round: window %.2f, raw %.2f\n",
                    kVKnize, kRounds, kInvoices, kForcedWrites ? "on" : "off", wBest, w.median, rBest, r.median,
                    wBest / rBest, w.median / r.median, kGoal, e.fillMs, e.writeMs, e.preparesPerInvoice, e.windowTransactionsPerInvoice,
                    e.rawTransactionsPerInvoice);
        status = wBest >= kGoal * rBest ? 0 : 1;
        if (status) std::printf("GOAL MISSED\n");
    }
    rawapi::detach(e.master, e.raw);
    rawapi::detach(e.master, e.rawSys);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "fv_zapis_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
