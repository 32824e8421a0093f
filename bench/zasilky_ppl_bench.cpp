// The PPL parcel file of 5 000 cash-on-delivery invoices: the export service
// in the runner's piece of work (each invoice read with its address-book row
// and delivery note, its line, its stamp and its history row, the file
// written beside its name and renamed after the commit) next to the same
// selects, stamps and inserts through the raw Firebird API plus the same
// bytes written and renamed the same way, in alternating rounds on one
// database. The raw side writes the bytes the export wrote in its first
// round.
// KORVAN_BENCH_FAKTUR sets the invoices (5000), KORVAN_BENCH_KOL the pairs
// (5). The goal: the export's median rate at least half the raw median; it
// decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/faktury/zasilkyfv.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/programtime.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 5000);
const int kRounds = std::max(5, bench::envInt("KORVAN_BENCH_KOL", 5));
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> exportRates, rawRates;
    QList<int64_t> faktury;
    QString soubor, souborRaw;
    QByteArray obsah;   // what the export wrote, for the raw side

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachRaw(master, data); });
        soubor = dir.path() + QStringLiteral("/ppl.csv");
        souborRaw = dir.path() + QStringLiteral("/ppl_raw.csv");
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                   "insert into H023 (FAKTURA, KNIHA, DRUH, PUVOD, NAZEV, NAZEV1, ULICE, MISTO, PSC, ZEME, "
                                   "DATVYST, DATDPH, DATSPLAT, MENA, KURZ, FORMAUHR, FAKTCELK, KCCELC, DRUHDOD, ZPUSDOPR, "
                                   "JMENO1, TEL1, DPH1, DPH2) values (:i, 1, 'B', 'F', 'ALFA', 'Novák a syn', 'Dlouhá 5', "
                                   "'Brno', '60200', 'Česko', '2026-12-14', '2026-12-14', '2026-12-28', 'CZK', 1, 'D', "
                                   "1250.5, 1250.5, '2', 'PPL CZ', 'Jan Novák', '602 123 456', 12, 21); "
                                   "i = i + 1; end end")
                        .arg(kFaktur));
        for (int i = 1; i <= kFaktur; ++i) faktury << i;
    }
};

Env* env = nullptr;

double exportRound()
{
    db::Transaction tr(env->dm->pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormU13.ExportPPL1");
    QByteArray obsah;
    QElapsedTimer clock;
    clock.start();
    u.prace = [&](TTransakceKnihy& t) {
        obsah = fv::ExportujZasilky(t.rok, fv::DopravceZasilek::PPL, env->faktury, programtime::now(), 1, fv::VolbyZasilek{});
        fv::UlozDocasnySoubor(env->soubor, obsah);
    };
    const TVysledekUkonu v = p.Proved(u, QStringLiteral("H023"));
    if (!v || !fv::DokonciSoubor(env->soubor + QStringLiteral(".tmp"), env->soubor))
        throw std::runtime_error(("export failed: " + v.zprava + v.chyba).toStdString());
    const double s = clock.nsecsElapsed() / 1e9;
    if (env->obsah.isEmpty()) env->obsah = obsah;
    return kFaktur / s;
}

// The raw side: the export's reads, its stamp and its history row an
// invoice, and its bytes written beside the file and renamed after the commit.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    QElapsedTimer clock;
    clock.start();
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement hlava, adresar, dodaci, razitko, historie;
    hlava.prepare(st, att, tra, "select * from H023 where (Faktura = ?)");
    adresar.prepare(st, att, tra, "select AdresaEmail, Telefon1 from H031 where (Nazev = ?)");
    dodaci.prepare(st, att, tra,
                   "select A.Dp, A.DruhDod, A.Poznamka, B.Jmeno, B.Email, B.ZpusDopr, B.ZpusOdberu, B.CisloObj,"
                   " (select sum(cast(Mnoz * Vaha as numeric(10,3))) from S022 where Doklad = ?) as VahaCelk,"
                   " (select sum(case when Druh < '4' then cast(Mnoz * Vaha as numeric(15,3)) else 0 end) from S022"
                   "   where Doklad = ?) as VahaZbozi,"
                   " (select count(*) from S022 where Doklad = ? and Cislo starting 'NP') as NaPostu"
                   " from S021 A left join S041 B on cast(B.EvidCis as varchar(10)) = A.Objednavka where (A.Doklad = ?)");
    razitko.prepare(st, att, tra, "update H023 set DruhDod = ? where (Faktura = ?)");
    historie.prepare(st, att, tra, "insert into H074 (Faktura, Text, CU) values (?, ?, 1)");
    auto vsechno = [&](RawStatement& q) {
        IResultSet* r = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
        while (r->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) {
        }
        r->close(&st);
    };
    for (const int64_t f : std::as_const(env->faktury)) {
        hlava.setInt(st, 0, f);
        vsechno(hlava);
        adresar.set(st, 0, "ALFA");
        vsechno(adresar);
        for (unsigned i = 0; i < 4; ++i) dodaci.setInt(st, i, 0);
        vsechno(dodaci);
        razitko.set(st, 0, "PPL 15.12.2026 10:00");
        razitko.setInt(st, 1, f);
        razitko.execute(st, tra);
        historie.setInt(st, 0, f);
        historie.set(st, 1, "Export dat pro přepravu PPL - počet balíků: 2");
        historie.execute(st, tra);
    }
    const QString docasny = env->souborRaw + QStringLiteral(".tmp");
    QFile file(docasny);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(env->obsah) != env->obsah.size() || !file.flush())
        throw std::runtime_error("the raw side could not write its file");
    file.close();
    tra->commit(&st);
    QFile::remove(env->souborRaw);
    QFile::rename(docasny, env->souborRaw);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* q : {&hlava, &adresar, &dodaci, &razitko, &historie}) q->free(st);
    return kFaktur / s;
}

void alternating(benchmark::State& state)
{
    // the export goes first once, so that the raw side has its bytes
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, exportRound, rawRound, env->exportRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("export/ppl_parcels_and_raw", alternating)
        ->Unit(benchmark::kSecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    char heading[120];
    std::snprintf(heading, sizeof heading, "PPL parcel file, %d pairs of %d invoices", kRounds, kFaktur);
    const int status = bench::writeAgainstRaw(heading, "invoices", e.exportRates, e.rawRates, kFaktur, kGoal, true);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "zasilky_ppl_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
