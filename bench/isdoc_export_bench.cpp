// The ISDOC export of 5 000 issued invoices of two lines each: the export
// service (each invoice's head with its user, bank account and partner, its
// lines with their items, checked, the typed document filled and written as
// its file under a temporary name) next to the same selects through the raw
// Firebird API plus the same bytes written as the same files, in
// alternating rounds on one database. The raw side writes the bytes the
// export wrote in its first round.
// KORVAN_BENCH_FAKTUR sets the invoices (5000), KORVAN_BENCH_KOL the pairs
// (5). The goal: the export's median rate at least half the raw median; it
// decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/edocs/exportisdoc.h"
#include "benchprostredi.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 5000);
const int kRounds = std::max(5, bench::envInt("KORVAN_BENCH_KOL", 5));
const double kGoal = 0.5;

const char* const kHlava =
    "select A.*, C.UZIVATEL, C.TELEFON as UZTELEFON, C.EMAIL as UZEMAIL,"
    "       D.CISLOUCTU as BANKAUCET, D.SMER as BANKASMER, D.IBAN, D.SWIFTCODE as BIC, D.NAZEVUCTU,"
    "       E.ICODOPL"
    "  from H023 A left join H011 C on C.CU = A.CU"
    "              left join HC03 D on D.KOD = A.KU1"
    "              left join H031 E on E.NAZEV = A.NAZEV"
    " where A.FAKTURA = ?";
const char* const kRadky =
    "select B.*, C.JK, C.CARKOD"
    "  from H024 B left join S010 C on C.CISLO = B.CISLO"
    " where B.FAKTURA = ? order by B.RADEK";

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> exportRates, rawRates;
    std::vector<int64_t> faktury;
    edocs::FirmaIsdoc firma{QStringLiteral("25596641"), QStringLiteral("Korvantis s.r.o."), QStringLiteral("Nádražní 12"),
                            QStringLiteral("Olomouc"), QStringLiteral("77900"), QStringLiteral("CZ25596641"),
                            QStringLiteral("Krajský soud v Ostravě, C 12345, 1.2.2005"), QStringLiteral("585 111 222"),
                            QStringLiteral("fakturace@korvantis.cz")};
    QString progDir, rawDir;
    std::vector<std::pair<QString, QByteArray>> soubory;   // what the export wrote, for the raw side
    int uuid = 0;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachRaw(master, data); });
        progDir = dir.path() + QStringLiteral("/isdoc");
        rawDir = dir.path() + QStringLiteral("/raw");
        QDir().mkpath(rawDir);
        auto& d = dm->pFIBDBData;
        bench::exec(d, QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, IBAN, SWIFTCODE, MENA) "
                                      "values (1, 'Běžný účet', '123456789', '0100', 'CZ6501000000000123456789', 'KOMBCZPP', 'CZK')"));
        bench::exec(d, QStringLiteral(
                           "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                           "insert into H023 (FAKTURA, KNIHA, DRUH, PUVOD, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, DIC, "
                           "DATVYST, DATDPH, DATSPLAT, MENA, KURZ, KU1, KSYM, VARSYM, CISLOOBJ, DODLIST, FORMAUHR, "
                           "DPH1, DPH2, KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK, CU) values (:i, 1, 'B', 'F', 'A&B', "
                           "'A&B s.r.o.', 'Dlouhá 1', 'Brno', '60200', '12345678', 'CZ12345678', '2026-03-05', '2026-03-05', "
                           "'2026-03-19', 'CZK', 1, 1, '0308', :i, 'OBJ-' || :i, 'DL-' || :i, 'P', 12, 21, 200, 24, "
                           "100.05, 21.01, 345, 1); "
                           "insert into H024 (FAKTURA, RADEK, DRUH, CISLO, POPIS, MJ, TYPDPH, SAZBADPH, MNOZ, PCENA, PCENAD, KCBD) "
                           "values (:i, 1, 'B', 'P1', 'Práce', 'h', '210', 21, 1, 100.05, 121.06, 100.05); "
                           "insert into H024 (FAKTURA, RADEK, DRUH, CISLO, POPIS, MJ, TYPDPH, SAZBADPH, MNOZ, PCENA, PCENAD, KCBD) "
                           "values (:i, 2, 'B', 'Z1', 'Zboží', 'ks', '110', 12, 2, 100, 112, 200); "
                           "i = i + 1; end end")
                           .arg(kFaktur));
        for (int i = 1; i <= kFaktur; ++i) faktury.push_back(i);
    }
    edocs::VolbyIsdoc volby()
    {
        edocs::VolbyIsdoc v;
        v.slozka = progDir;
        v.dnes = QDate(2026, 12, 15);
        v.guid = [this] { return QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-%1").arg(++uuid, 12, 10, QLatin1Char('0')); };
        return v;
    }
};

Env* env = nullptr;

double exportRound()
{
    QElapsedTimer clock;
    clock.start();
    const QStringList jmena = edocs::Exportuj(env->dm->pFIBDBData, env->faktury, env->firma, env->volby());
    const double s = clock.nsecsElapsed() / 1e9;
    if (jmena.size() != kFaktur) throw std::runtime_error("the export wrote fewer files");
    if (env->soubory.empty()) {
        for (const QString& j : jmena) {
            QFile f(j);
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("a file of the export is missing");
            env->soubory.emplace_back(QDir(env->rawDir).filePath(QFileInfo(j).fileName()), f.readAll());
        }
    }
    return kFaktur / s;
}

// The raw side: the export's two selects an invoice, every row fetched, and
// the export's bytes written under the same names.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement hlava, radky;
    hlava.prepare(st, att, tra, kHlava);
    radky.prepare(st, att, tra, kRadky);
    QElapsedTimer clock;
    clock.start();
    size_t radku = 0;
    for (size_t i = 0; i < env->faktury.size(); ++i) {
        hlava.setInt(st, 0, env->faktury[i]);
        IResultSet* h = hlava.stmt->openCursor(&st, tra, hlava.in, hlava.inBuf.data(), hlava.out, 0);
        if (h->fetchNext(&st, hlava.outBuf.data()) != IStatus::RESULT_OK) throw std::runtime_error("no invoice");
        h->close(&st);
        radky.setInt(st, 0, env->faktury[i]);
        IResultSet* r = radky.stmt->openCursor(&st, tra, radky.in, radky.inBuf.data(), radky.out, 0);
        while (r->fetchNext(&st, radky.outBuf.data()) == IStatus::RESULT_OK) ++radku;
        r->close(&st);
        const auto& [jmeno, bajty] = env->soubory[i];
        QFile f(jmeno);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size())
            throw std::runtime_error("the raw side could not write its file");
    }
    const double s = clock.nsecsElapsed() / 1e9;
    tra->commit(&st);
    hlava.free(st);
    radky.free(st);
    if (radku != 2 * env->faktury.size()) throw std::runtime_error("the raw side read other lines");
    return kFaktur / s;
}

void alternating(benchmark::State& state)
{
    // the export goes first once, so that the raw side has its bytes
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, exportRound, rawRound, env->exportRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("export/isdoc_invoices_and_raw", alternating)
        ->Unit(benchmark::kSecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    char heading[120];
    std::snprintf(heading, sizeof heading, "ISDOC export, %d pairs of %d invoices of two lines", kRounds, kFaktur);
    const int status = bench::writeAgainstRaw(heading, "invoices", e.exportRates, e.rawRates, kFaktur, kGoal, true);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "isdoc_export_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
