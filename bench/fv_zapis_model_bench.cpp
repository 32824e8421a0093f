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
//            window benchmark's raw side runs them.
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

// The three lines of every invoice: text, quantity, price, VAT type.
struct Radek {
    const char *popis, *mnoz, *cena, *typ, *sazba, *kcbd, *pcenad;
};
const Radek kRadky[] = {{"Práce technika", "2", "450", "210", "21", "900", "544.5"},
                        {"Materiál", "3", "120", "215", "12", "360", "134.4"},
                        {"Doprava", "1", "300", "210", "21", "300", "363"}};


// The head columns in the order the window's insert names them, with the
// values a new CZK invoice of the three lines has when it is written ("#" is
// the invoice's number, nullptr a column the entry leaves empty).
const std::pair<const char*, const char*> kHlava[] = {
    {"FAKTURA", "#"}, {"KNIHA", "2"}, {"DRUH", "B"}, {"PUVOD", "F"}, {"DOKLAD", nullptr}, {"DODLIST", nullptr},
    {"NAZEV", "Odběratel s.r.o."}, {"NAZEV1", "Odběratel s.r.o."}, {"NAZEV2", nullptr}, {"ULICE", nullptr},
    {"MISTO", nullptr}, {"PSC", nullptr}, {"ZEME", nullptr}, {"KodZeme", nullptr}, {"ICO", nullptr}, {"DIC", nullptr},
    {"ADRNAZEV1", "Odběratel s.r.o."}, {"ADRNAZEV2", nullptr}, {"ADRULICE", nullptr}, {"ADRMISTO", nullptr},
    {"ADRPSC", nullptr}, {"ADRZEME", nullptr}, {"DODNAZEV1", nullptr}, {"DODNAZEV2", nullptr}, {"DODULICE", nullptr},
    {"DODMISTO", nullptr}, {"DODPSC", nullptr}, {"DODZEME", nullptr}, {"ZPUSDOPR", nullptr}, {"JMENO1", nullptr},
    {"TEL1", nullptr}, {"Email", nullptr}, {"KU1", "0"}, {"VarSym", "#"}, {"KSYM", "0308"}, {"PuvDoklad", nullptr},
    {"DRUHDOD", nullptr}, {"CISLOOBJ", nullptr}, {"KODOZ", "0"}, {"STRED", nullptr}, {"ANAL", nullptr},
    {"ZAKAZKA", nullptr}, {"ZNAK", nullptr}, {"DATDPH", "2024-03-15"}, {"DATVYST", "2024-03-15"},
    {"DATSPLAT", "2024-03-29"}, {"FORMAUHR", "P"}, {"MENA", "CZK"}, {"KURZ", "1"}, {"KOEFKURZU", "1"},
    {"KCND", "0"}, {"KCBD10", "0"}, {"KCBD11", "0"}, {"KCBD12", "0"}, {"KCBD13", "0"}, {"KCBD14", "0"},
    {"KCBD1", "360"}, {"KCBD2", "1200"}, {"KCBD3", "0"}, {"KCDPH1", "43.2"}, {"KCDPH2", "252"}, {"KCDPH3", "0"},
    {"FAKTCELK", "1855"}, {"KCCELC", "1855"}, {"KRCM", "0"}, {"UHRADA_KC", ""}, {"DATZAPL", nullptr},
    {"KCZAPL", "0"}, {"CMZAPL", "0"}, {"DPH1", "12"}, {"DPH2", "21"}, {"DPH3", "12"}, {"VYVOZ_ZV", nullptr},
    {"VYVOZ_TYP", nullptr}, {"OpravnyDD", "N"}, {"PP", "N"}, {"OBDOBIDPH", "202403"}, {"OBDOBIKH", nullptr},
    {"OBDOBI", "0"}, {"HLASENIDPH", "N"}, {"UCETUC", "000000"}, {"ZAUCT", "N"}, {"KCZAL", "0"}, {"STAV", nullptr},
    {"TEXT1", nullptr}, {"TEXT2", nullptr}, {"BP", "N"}, {"BP2", "N"}, {"TYPCEN", nullptr}, {"DATZAPIS", "now"},
    {"CU", "1"}, {"UPOMINKA", nullptr}, {"SKONTO", "N"}, {"SKONPROC", "0"}, {"SKONFAKT", "0"}, {"BaUcet2", nullptr},
    {"BaSmer2", nullptr}, {"KORZAOK", "0"}, {"VIES_DIC", nullptr}, {"VIES_Datum", nullptr}, {"VIES_Ident", nullptr},
    {"VIES_Nazev", nullptr}};

// The line columns in the order the window's insert names them.
const char* const kRadek[] = {"FAKTURA", "RADEK", "DRUH", "CISLO", "NAZEV", "POPIS", "MJ", "TYPDPH", "SAZBADPH",
                              "KodPP", "MNOZ", "PROC", "PCENA", "PCENAD", "PCENAP", "PCENAPD", "KCBD", "STRED",
                              "ANAL", "VYKON", "ZAKAZKA", "UCET", "DP", "POZNAMKA2", "TISKPARAM"};

std::string insertSql(const char* tabulka, const std::vector<const char*>& sloupce)
{
    std::string s = std::string("INSERT INTO ") + tabulka + " (", v;
    for (size_t i = 0; i < sloupce.size(); ++i) {
        s += (i ? ", " : "") + std::string(sloupce[i]);
        v += i ? ", ?" : "?";
    }
    return s + ") VALUES (" + v + ")";
}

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

// The raw side's invoices of one round; its rate in invoices per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement lock, max, number, delHead, head, delLines, line, history, log;
    lock.prepare(st, env->raw, tra, "SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = ? AND KOD = ? WITH LOCK");
    max.prepare(st, env->raw, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = ? AND KOD = ?");
    number.prepare(st, env->raw, tra, "INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (?, ?, ?, ?)");
    delHead.prepare(st, env->raw, tra, "DELETE FROM H023 WHERE FAKTURA = ?");
    std::vector<const char*> sloupce;
    for (const auto& [n, v] : kHlava) sloupce.push_back(n);
    head.prepare(st, env->raw, tra, insertSql("H023", sloupce));
    delLines.prepare(st, env->raw, tra, "DELETE FROM H024 WHERE FAKTURA = ?");
    line.prepare(st, env->raw, tra, insertSql("H024", {std::begin(kRadek), std::end(kRadek)}));
    history.prepare(st, env->raw, tra, "INSERT INTO H074 (FAKTURA, TEXT, CU) VALUES (?, ?, ?)");
    // The change-log row with every column the program's change log writes.
    log.prepare(st, env->raw, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kInvoices; ++i) {
        tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        lock.set(st, 0, "FV");
        lock.set(st, 1, "2");
        const int64_t akt = lock.firstValue(st, tra);
        max.set(st, 0, "FV");
        max.set(st, 1, "2");
        int64_t cislo = max.firstValue(st, tra);
        cislo = cislo > 0 ? cislo + 1 : akt;
        const std::string c = std::to_string(cislo);
        number.set(st, 0, "FV");
        number.set(st, 1, "2");
        number.set(st, 2, c);
        number.set(st, 3, "1");
        number.execute(st, tra);
        delHead.set(st, 0, c);
        delHead.execute(st, tra);
        unsigned p = 0;
        for (const auto& [n, v] : kHlava) head.set(st, p++, v && std::strcmp(v, "#") == 0 ? c.c_str() : v);
        head.execute(st, tra);
        delLines.set(st, 0, c);
        delLines.execute(st, tra);
        int radek = 0;
        for (const Radek& r : kRadky) {
            const std::string rc = std::to_string(++radek);
            const char* const hodnoty[] = {c.c_str(), rc.c_str(), "A", nullptr, nullptr, r.popis, "ks", r.typ, r.sazba,
                                           nullptr, r.mnoz, "0", r.cena, r.pcenad, r.cena, r.pcenad, r.kcbd, nullptr,
                                           nullptr, nullptr, nullptr, "000000", nullptr, nullptr, "0000000000"};
            for (unsigned j = 0; j < std::size(hodnoty); ++j) line.set(st, j, hodnoty[j]);
            line.execute(st, tra);
        }
        history.set(st, 0, c);
        history.set(st, 1, "Zápis faktury");
        history.set(st, 2, "1");
        history.execute(st, tra);
        log.set(st, 0, "H023");
        log.set(st, 1, c);
        log.set(st, 2, "Nová položka");
        log.set(st, 3, "");
        log.setTextBlob(st, env->raw, tra, 4, "");
        log.set(st, 5, "1");
        log.set(st, 6, "1");
        log.set(st, 7, VerzeProgramu);
        log.set(st, 8, verDat);
        log.set(st, 9, verSys);
        log.execute(st, tra);
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&lock, &max, &number, &delHead, &head, &delLines, &line, &history, &log}) r->free(st);
    st.dispose();
    return kInvoices / s;
}

int64_t pocet(const char* sql)
{
    db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QString::fromUtf8(sql));
    q.ExecQuery();
    return q.field(0).AsInt64();
}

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
            env->rawRates.push_back(rawRound());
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
    if (e.raw) {
        ThrowStatusWrapper st(e.master->getStatus());
        try {
            e.raw->detach(&st);
        } catch (const FbException&) {
            e.raw->release();
        }
        st.dispose();
        e.raw = nullptr;
    }
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "fv_zapis_model_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
