// The write of the invoice import against the same statements on
// Firebird's own interface, alternating in rounds in one process on one
// database: 5 000 issued invoices of three lines, prepared from the own pair
// of CSV files off the clock, then
//   service  ZapisFaktury as one piece of work (per invoice the stored state
//            looked at, its earlier rows removed, the head with every column,
//            its three lines and its history inserted), committed;
//   raw      per invoice the same look, the same two removals and the same
//            inserts (the head with the columns the file fills) by statements
//            prepared once, committed.
// Between the rounds (off the clock) the rows of the round are deleted.
// Both sides share the one engine, set up as the program sets it up (the mode
// in which several programs share a database), and the database's one
// forced-writes setting, which each side reads back before the first round.
// KORVAN_BENCH_FAKTUR sets the invoices (5 000), KORVAN_BENCH_KOL the rounds
// (4); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for both sides
// (default on). The goal: the service at least 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <string>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/mapovanifa.h"
#include "accounting/importfa/zapisimportu.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/embedded.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "importraw.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 5000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr int64_t kPrvni = 260000001;

QByteArray hlavy()
{
    QByteArray t = "Kniha;Faktura;Druh;Puvod;Doklad;DodList;NazevDO;Nazev1;Nazev2;Ulice;Misto;PSC;ICO;DIC;DodNazev;DodUlice;"
                   "DodMisto;DodPSC;ZpusDopr;Jmeno1;Tel1;KU1;KSym;DruhDod;CisloObj;Stred;Anal;Zakazka;Znak;DatDPH;DatVyst;"
                   "DatSplat;FormaUhr;KcND;KcBD10;KcBD11;KcBD12;KcBD13;KcBD14;KcBD1;KcBD2;KcDPH1;KcDPH2;KcCelC;FaktCelk;Mena;"
                   "Kurz;KRCM;DPH1;DPH2;ObdobiDPH;Obdobi;UcetUC;KcZal;Text;TypCen;Upominka\r\n";
    for (int f = 0; f < kFaktur; ++f)
        t += "1;" + QByteArray::number(kPrvni + f) + ";B;U;0;0;Odběratel s.r.o.;Odběratel s.r.o.;;Dlouhá 12;Brno;60200;"
             "27082440;CZ27082440;;;;;;;;1;0308;;;;;0;;10.12.2026;10.12.2026;24.12.2026;P;0;0;0;0;0;0;360;1200;43,20;252;"
             "1855,20;1855,20;CZK;1;0;12;21;202612;202612;311000;0;Fakturujeme Vám;0;\r\n";
    return t;
}

QByteArray radky()
{
    QByteArray t = "Faktura;Radek;Druh;Cislo;Text;MJ;TypDPH;SazbaDPH;Mnoz;CenaJedn;CenaJednD;CenaJednZ;KcBD;Stred;Anal;Vykon;"
                   "Zakazka;Ucet;Dp\r\n";
    for (int f = 0; f < kFaktur; ++f) {
        const QByteArray c = QByteArray::number(kPrvni + f);
        t += c + ";1;0;;Práce technika;hod;210;21;2;450;544,50;450;900;;;;0;602000;\r\n";
        t += c + ";2;0;;Materiál;ks;215;12;3;120;134,40;120;360;;;;0;604000;\r\n";
        t += c + ";3;0;;Doprava;ks;210;21;1;300;363;300;300;;;;0;602000;\r\n";
    }
    return t;
}

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    MemTable a1, a3, a2, a4;

    void setUp()
    {
        // Left alone, the embedded engine would run in its own default mode,
        // not in the program's: each side would then be measured on an engine
        // no user has.
        db::setupEmbeddedEngine(QStringLiteral(KORVAN_BIN_DIR "/firebird"), QDir(dir.path()).filePath(QStringLiteral("fblock")));
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        stejneZapisy();
        TH002.PlatceDPH = "M";
        TH002.PeriodaKH = "M";
        importfa::VysledekCteni c1 = importfa::NactiSoubor(hlavy(), {.utf8 = true}, a1);
        importfa::VysledekCteni c3 = importfa::NactiSoubor(radky(), {.utf8 = true, .bezUvozovek = true}, a3);
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        importfa::DefinujHlavy(t, a2);
        importfa::DefinujRadky(t, a4);
        importfa::ParametryPripravy p;
        p.cu = 1;
        const importfa::VysledekPripravy v = importfa::PripravVlastniCSV(t, a1, c1.vady, a3, c3.vady, p, a2, a4);
        if (!v.hotovo || v.nove != kFaktur || !v.vadne.isEmpty())
            throw std::runtime_error(("preparation failed: " + v.zprava + v.vadne.join(QLatin1Char(' '))).toStdString());
    }
    // The forced-writes setting as each side's attachment sees it: the two
    // compared under different settings would measure the disk, not the code.
    void stejneZapisy()
    {
        const char* sql = "select cast(MON$FORCED_WRITES as integer) from MON$DATABASE";
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        db::Query q(t, QLatin1String(sql));
        q.ExecQuery();
        const bool nase = q.field(0).AsInteger() != 0;
        ThrowStatusWrapper st(master->getStatus());
        ITransaction* tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        RawStatement r;
        r.prepare(st, raw, tra, sql);
        const bool surove = r.firstValue(st, tra) != 0;
        r.free(st);
        tra->commit(&st);
        st.dispose();
        if (nase != kForcedWrites || surove != kForcedWrites)
            throw std::runtime_error("the two sides do not write under the same forced-writes setting");
    }
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        for (const char* sql : {"delete from H024", "delete from H074", "delete from H023"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

double serviceRound()
{
    env->vrat();
    QElapsedTimer clock;
    clock.start();
    db::Transaction t(env->dm->pFIBDBData);
    importfa::ParametryZapisu p;
    p.cu = 1;
    importfa::VysledekZapisu v;
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormUDA.btnZapisClick");
    u.prace = [&](TTransakceKnihy& tt) { v = importfa::ZapisFaktury(tt, env->a2, env->a4, p); };
    const TVysledekUkonu r = TProvadecUkonu(t).Proved(u, QStringLiteral("H023"));
    const double sec = clock.nsecsElapsed() / 1e9;
    if (!r.hotovo() || v.pocet != kFaktur) throw std::runtime_error(("import write failed: " + r.zprava + QLatin1Char(' ') + r.chyba).toStdString());
    return kFaktur / sec;
}

double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer clock;
    clock.start();
    importraw::ZapisFaktur(st, env->raw, kPrvni, kFaktur);
    const double sec = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kFaktur / sec;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("import_faktur/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("Invoice import write, " + std::to_string(kRounds) + " rounds of " + std::to_string(kFaktur) +
                                                  " issued invoices of 3 lines, forced writes " + (kForcedWrites ? "on" : "off") +
                                                  ", the program's engine mode (both sides)",
                                              "invoices", e.serviceRates, e.rawRates, kFaktur, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "import_faktur_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
