// Writing issued invoices without a window: invoices of three lines built as
// documents of the trade document model and written by the invoice write
// service through the piece-of-work runner, next to the same statements
// through the raw Firebird API, in alternating rounds of one run on one
// database:
//   service  per invoice: the document's head and three lines typed into the
//            model (each line completed and the bands recomputed), then the
//            runner: the transaction, the service's write (the number reserved
//            in the series, the head's defaults, the head and lines rewritten
//            under the number, the history row), the change-log row, commit;
//   raw      the statements of the write with one commit per invoice, as the
//            window benchmark's raw side runs them (without the reads the
//            window runs around each write).
// KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off (default on), set on
// the database before either side attaches. KORVAN_BENCH_FAKTUR sets the
// invoices of a round (500), KORVAN_BENCH_KOL the rounds (4). The goal: the
// service at least half of the raw rate with forced writes off, 0.8 with them
// on (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "accounting/faktury/zapisfv.h"
#include "accounting/formu01.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "fvraw.h"
#include "rawapi.h"
#include "platform/memtable/memtable.h"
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
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
const double kGoal = kForcedWrites ? 0.8 : 0.5;

using fvraw::insertSql;
using fvraw::kHlava;
using fvraw::kRadek;
using fvraw::kRadky;
using fvraw::Radek;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::unique_ptr<TFormH02> h02;
    std::unique_ptr<TFormU01> u01;   // the accounting form: the firm's parameters and its code lists
    std::vector<double> serviceRates, rawRates;
    double rawTransactionsPerInvoice = 0, serviceTransactionsPerInvoice = 0, modelMs = 0, writeMs = 0;

    void setForcedWrites(const QString& path) { raw = rawapi::attachWithForcedWrites(master, path, kForcedWrites); }

    void setUp()
    {
        open([this](const QString& data) { setForcedWrites(data); });
        TH002.Rok = "2024";
        TH002.DatumZapis = QDate(2024, 3, 15);
        dm->workDir = dir.path();
        h02 = std::make_unique<TFormH02>(dir.path(), QString());
        auto& d = dm->pFIBDBData;
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                       " values ('FV', 1, 'Faktury', 2410000001, 2419999999, 2410000001)");
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                       " values ('FV', 2, 'Faktury raw', 2420000001, 2429999999, 2420000001)");
        for (const char* r : {"('210', 'Základní sazba', '2', 'P1')", "('215', 'Snížená sazba', '1', 'P1')"})
            bench::exec(d, QStringLiteral("update or insert into HC06 (TYPDPH, POPIS, S_1, DRUH) values ")
                               + QString::fromUtf8(r) + QStringLiteral(" matching (TYPDPH)"));
        u01 = std::make_unique<TFormU01>();
        RegistrujModulovouFormu(u01.get());
        u01->NactiParametry();
        u01->NactiCiselniky(true);
        TS001.Datum0101 = QDate(2024, 1, 1);
        TS001.Datum3112 = QDate(2024, 12, 31);
        TU001.Rok = 2024;
        TU001.Mes = 3;
    }
};

Env* env = nullptr;

Currency kc(const char* s) { return *Currency::parse(QLatin1String(s)); }

// The document of one invoice: the head as a new CZK entry has it and the
// three lines typed into the model.
void zadejDoklad(doklad::TDoklad& d)
{
    doklad::HlavaDokladu h;
    h.mena = QStringLiteral("CZK");
    h.sazby = {kc("12"), kc("21"), kc("12")};
    h.ostatni = {
        {QStringLiteral("KNIHA"), 1},
        {QStringLiteral("NAZEV"), QStringLiteral("Odběratel s.r.o.")},
        {QStringLiteral("KSYM"), QStringLiteral("0308")},
        {QStringLiteral("FORMAUHR"), QStringLiteral("P")},
        {QStringLiteral("DATDPH"), QDate(2024, 3, 15)},
        {QStringLiteral("DATVYST"), QDate(2024, 3, 15)},
        {QStringLiteral("DATSPLAT"), QDate(2024, 3, 29)},
        {QStringLiteral("OBDOBIDPH"), 202403},
    };
    d.Nacti(h, {}, false);
    QString zprava;
    for (const Radek& r : kRadky) {
        doklad::RadekDokladu l = d.NovyRadek();
        l.popis = QString::fromUtf8(r.popis);
        l.typDPH = QLatin1String(r.typ);
        l.mj = QStringLiteral("ks");
        l.mnoz = kc(r.mnoz);
        l.pcena = kc(r.cena);
        l.pcenad = kc(r.pcenad);
        l.druh = QStringLiteral("A");
        if (!d.UlozRadek(d.pocetRadku(), l, zprava)) throw std::runtime_error(zprava.toStdString());
    }
}

// The number the next transaction of the database will get: the difference
// over a round counts the transactions started in it (each start rewrites the
// header page, a synchronous write with forced writes on).
int64_t nextTransaction() { return rawapi::nextTransaction(env->master, env->raw); }

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        doklad::NastaveniDokladu n;
        n.sazbyFirmy = {kc("12"), kc("21"), kc("12")};
        doklad::TDoklad d(n);
        d.sazbaRadku = [](const doklad::RadekDokladu& r) { return r.typDPH == u"215" ? kc("12") : kc("21"); };
        fv::ZapisFakturyModelu zapis;
        fv::StavZapisu s;
        fv::ParametryZapisu p;
        p.kniha = 1;
        p.cu = 1;
        db::Transaction rok(env->dm->pFIBDBData);
        double total = 0;
        std::string chyba;
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            const int64_t transakce = nextTransaction();
            QElapsedTimer clock;
            clock.start();
            qint64 model = 0;
            for (int i = 0; i < kInvoices; ++i) {
                const qint64 t0 = clock.nsecsElapsed();
                zadejDoklad(d);
                model += clock.nsecsElapsed() - t0;
                qint64 cislo = 0;
                TUkonKnihy u;
                u.zmena = QStringLiteral("Nová položka");
                u.rutina = QStringLiteral("ZapisFakturyModelu.Zapis");
                u.zprava = QStringLiteral("Fakturu se nepodařilo zapsat !");
                u.klicePoPraci = [&cislo] { return QString::number(cislo); };
                u.prace = [&](TTransakceKnihy& t) { cislo = zapis.Zapis(t, d, s, p).faktura; };
                TProvadecUkonu provadec(rok);
                const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"));
                if (!v.hotovo()) {
                    chyba = (v.zprava + QLatin1Char(' ') + v.chyba).toStdString();
                    break;
                }
            }
            const double sec = clock.nsecsElapsed() / 1e9;
            env->modelMs = model / 1e6 / kInvoices;
            env->writeMs = (sec * 1e3 - model / 1e6) / kInvoices;
            const int64_t poSluzbe = nextTransaction();
            env->serviceTransactionsPerInvoice = double(poSluzbe - transakce - 1) / kInvoices;
            total += sec;
            env->serviceRates.push_back(kInvoices / sec);
            env->rawRates.push_back(fvraw::rawRound(env->master, env->raw, kInvoices));
            env->rawTransactionsPerInvoice = double(nextTransaction() - poSluzbe - 1) / kInvoices;
        }
        state.SetIterationTime(total);
        if (!chyba.empty()) {
            state.SkipWithError(chyba.c_str());
            break;
        }
        const int64_t n2 = int64_t(kInvoices) * kRounds;
        const bool cele = pocet("select count(*) from H023 where KNIHA = 1") == n2
                          && pocet("select count(*) from H023 where KNIHA = 2") == n2
                          && pocet("select count(*) from H024") == 6 * n2 && pocet("select count(*) from H074") == 2 * n2
                          && pocet("select count(*) from H016 where TYP = 'FV'") == 2 * n2
                          && pocet("select count(*) from H005 where ZMENA = 'Nová položka'") == 2 * n2
                          && pocet("select count(*) from H024 where KCBD = 0") == 0;
        if (!cele) {
            static std::string zprava;
            zprava = "not every invoice was written whole:";
            for (const char* sql : {"select count(*) from H023 where KNIHA = 1", "select count(*) from H023 where KNIHA = 2",
                                    "select count(*) from H024", "select count(*) from H074",
                                    "select count(*) from H016 where TYP = 'FV'",
                                    "select count(*) from H005 where ZMENA = 'Nová položka'",
                                    "select count(*) from H024 where KCBD = 0"})
                zprava += " " + std::to_string(pocet(sql));
            state.SkipWithError(zprava.c_str());
        }
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    int status = 1;
    if (!e.serviceRates.empty() && e.rawRates.size() == e.serviceRates.size()) {
        const bench::BestMedian w = bench::bestMedian(e.serviceRates), r = bench::bestMedian(e.rawRates);
        const double wBest = *std::max_element(e.serviceRates.begin(), e.serviceRates.end());
        const double rBest = *std::max_element(e.rawRates.begin(), e.rawRates.end());
        std::printf("\ninvoice write without a window, %d rounds of %d three-line invoices, forced writes %s (both sides):\n"
                    "  service %.0f invoices/s best, %.0f median; raw API %.0f best, %.0f median;\n"
                    "  ratio of the best %.2f, of the medians %.2f (goal at least %.1f);\n"
                    "  service per invoice in the last round: %.3f ms the model, %.3f ms the write;\n"
                    "  transactions started per invoice in the last round: service %.2f, raw %.2f\n",
                    kRounds, kInvoices, kForcedWrites ? "on" : "off", wBest, w.median, rBest, r.median, wBest / rBest,
                    w.median / r.median, kGoal, e.modelMs, e.writeMs, e.serviceTransactionsPerInvoice,
                    e.rawTransactionsPerInvoice);
        status = wBest >= kGoal * rBest ? 0 : 1;
        if (status) std::printf("GOAL MISSED\n");
    }
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "fv_zapis_model_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
