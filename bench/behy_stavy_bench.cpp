// Reading a supplier's stock file: a delimited file of KORVAN_BENCH_RADKU
// lines (100 000) against KORVAN_BENCH_POLOZEK items (50 000) with their
// barcodes, half of the lines naming an item (each item twice: an insert, then
// an update of its supplier row), half naming none (a protocol line each), run
// through the stock reader in one transaction; next to the same statements
// (the supplier's reset, the barcode lookup, the count, the insert or update
// of S123, the protocol line, the history row) through the raw Firebird API in
// one transaction, in alternating rounds (KORVAN_BENCH_KOL, 2) of one run.
// The goal: the reader at least half the raw rate (best against best); it
// decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QFile>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "stock/ceniky/behyceniku.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 100000);
const int kPolozek = bench::envInt("KORVAN_BENCH_POLOZEK", 50000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 2);
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> readRates, rawRates;
    QString soubor;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, false); });
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        {
            db::Transaction tr(d);
            db::TransactionGuard g(tr);
            db::Query i(tr, QStringLiteral("insert into S010 (CISLO, NAZEV, TYPD) values (:C, :C, '2')"));
            db::Query b(tr, QStringLiteral("insert into S112 (CISLO, CARKOD) values (:C, :E)"));
            for (int n = 0; n < kPolozek; ++n) {
                const QString c = QStringLiteral("P%1").arg(n);
                i.ParamByName(QStringLiteral("C")).setString(c);
                i.ExecQuery();
                b.ParamByName(QStringLiteral("C")).setString(c);
                b.ParamByName(QStringLiteral("E")).setString(QStringLiteral("859%1").arg(n, 10, 10, QLatin1Char('0')));
                b.ExecQuery();
            }
            g.commit();
        }
        bench::exec(d, "insert into S125 (CISDEF, NAZEVDO, CISDOD, NAZEVCENIKU, TYP, ZDROJ, PRIP, CSV_HEAD, CSV_DATA,"
                       " PROTZAPIS, PROTZPUS) values (1, 'Delta', 7, 'Delta', 2, 0, 'CSV', 0, 1, 0, 1)");
        int r = 0;
        for (const char* m : {"EAN|1", "STAV|2", "CENA|3"}) {
            const QStringList c = QString::fromLatin1(m).split(QLatin1Char('|'));
            bench::exec(d, QStringLiteral("insert into S126 (CISDEF, RADEK, UDAJC, UDAJD) values (1, %1, '%2', '%3')")
                               .arg(++r).arg(c[0], c[1]));
        }
        soubor = dir.filePath(QStringLiteral("stav.csv"));
        QFile f(soubor);
        f.open(QIODevice::WriteOnly);
        for (int n = 0; n < kRadku; ++n)
            f.write(QStringLiteral("859%1;%2;%3,50\n").arg(n % (2 * kPolozek) < kPolozek ? n % kPolozek : kPolozek + n, 10, 10, QLatin1Char('0'))
                        .arg(n % 100).arg(n % 1000).toLatin1());
    }
};

Env* env = nullptr;

double readRound()
{
    db::Database& d = env->dm->pFIBDBData;
    db::Transaction tr(d);
    std::optional<stock::ceniky::TDefiniceCeniku> def;
    {
        db::Transaction r(d);
        db::TransactionGuard g(r);
        def = stock::ceniky::NactiDefinici(r, 1);
    }
    stock::ceniky::TZiskanySoubor s;
    s.cist = true;
    s.mistni = env->soubor;
    s.datum = programtime::now();
    stock::ceniky::TNastaveniBehu n;
    n.rokSkladu = programtime::today().year();
    QElapsedTimer clock;
    clock.start();
    db::TransactionGuard g(tr);
    stock::ceniky::ProvedCtenare(tr, stock::ceniky::TCtenar::StavyCSV, *def, s, n);
    g.commit();
    return kRadku / (clock.nsecsElapsed() / 1e9);
}

// The raw side: supplier 8, the same file read and cut the same plain way.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    QElapsedTimer clock;
    clock.start();
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement reset, ean, pocet, ins, upd, prot, hist, gen;
    reset.prepare(st, att, tra, "UPDATE S123 SET DATSTAV = NULL, STAV = 0 WHERE CISDOD = 8");
    ean.prepare(st, att, tra, "SELECT COUNT(*) FROM S112 V LEFT JOIN S010 A ON A.CISLO = V.CISLO WHERE V.CARKOD = ?");
    pocet.prepare(st, att, tra, "SELECT COUNT(*) FROM S123 WHERE CISDOD = 8 AND CISLO = ?");
    ins.prepare(st, att, tra, "INSERT INTO S123 (CISDOD, CISLO, EAN, STAV, DATSTAV, CENA, DATUM, POZNAMKA) VALUES (8, ?, ?, ?, CURRENT_TIMESTAMP, ?, CURRENT_TIMESTAMP, '')");
    upd.prepare(st, att, tra, "UPDATE S123 SET EAN = ?, CENA = ?, STAV = ?, DATSTAV = CURRENT_TIMESTAMP, POZNAMKA = '' WHERE CISDOD = 8 AND CISLO = ?");
    prot.prepare(st, att, tra, "INSERT INTO S128 (CISPROT, RADEK, EAN, JK, VYROBCE, TEXTPOL, STAV, CENA, PCENA, CISLO, ZPUSOB, POCPOL, POZNAMKA)"
                               " VALUES (?, ?, ?, '', '', '', ?, ?, '', '', '', 0, '')");
    hist.prepare(st, att, tra, "INSERT INTO S127 (CISPROT, DATZAPIS, CISDEF, CISDOD, NAZEVCENIKU, TYP, ZDROJ, ZPUS, POCETCEL, POCETZPR, ZPRACSOUBOR)"
                               " VALUES (?, CURRENT_TIMESTAMP, 1, 8, 'Delta', 2, 0, 2, ?, ?, '')");
    gen.prepare(st, att, tra, "SELECT GEN_ID(S127_ID, 1) FROM RDB$DATABASE");
    reset.execute(st, tra);
    const int64_t cisProt = gen.firstValue(st, tra);
    QFile f(env->soubor);
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> radky = f.readAll().split('\n');
    int radek = 0, zapsano = 0;
    for (const QByteArray& r : radky) {
        if (r.isEmpty()) continue;
        ++radek;
        const QList<QByteArray> p = r.split(';');
        const std::string e = p[0].toStdString(), stav = p[1].toStdString(), cena = QByteArray(p[2]).replace(',', '.').toStdString();
        ean.set(st, 0, e);
        if (ean.firstValue(st, tra) > 0) {
            const std::string cislo = "P" + std::to_string(std::stoll(e.substr(3)));
            pocet.set(st, 0, cislo);
            if (pocet.firstValue(st, tra) > 0) {
                upd.set(st, 0, e);
                upd.set(st, 1, cena);
                upd.set(st, 2, stav);
                upd.set(st, 3, cislo);
                upd.execute(st, tra);
            } else {
                ins.set(st, 0, cislo);
                ins.set(st, 1, e);
                ins.set(st, 2, stav);
                ins.set(st, 3, cena);
                ins.execute(st, tra);
            }
            ++zapsano;
        } else {
            prot.setInt(st, 0, cisProt);
            prot.setInt(st, 1, radek);
            prot.set(st, 2, e);
            prot.set(st, 3, stav);
            prot.set(st, 4, cena);
            prot.execute(st, tra);
        }
    }
    hist.setInt(st, 0, cisProt);
    hist.setInt(st, 1, radek);
    hist.setInt(st, 2, zapsano);
    hist.execute(st, tra);
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&reset, &ean, &pocet, &ins, &upd, &prot, &hist, &gen}) r->free(st);
    st.dispose();
    return kRadku / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        std::string chyba;
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            try {
                const double r = readRound();
                env->readRates.push_back(r);
                total += kRadku / r;
            } catch (const std::exception& x) {
                chyba = std::string("reader: ") + x.what();
                break;
            }
            try {
                env->rawRates.push_back(rawRound());
            } catch (const FbException& x) {
                chyba = "raw side: " + rawapi::TextChyby(env->master, x);
            }
        }
        state.SetIterationTime(total);
        if (!chyba.empty()) state.SkipWithError(chyba.c_str());
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("read/stock_feed_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[160];
    std::snprintf(heading, sizeof heading, "stock feed, %d rounds of %d lines against %d items", kRounds, kRadku, kPolozek);
    const int status = bench::writeAgainstRaw(heading, "lines", e.readRates, e.rawRates, kRadku, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "behy_stavy_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
