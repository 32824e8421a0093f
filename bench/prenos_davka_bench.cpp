// Applying a stock document batch a node received as files: one document of
// 20 000 lines read from its batch files and applied by the transfer window's
// input (the files checked against the accompanying list's digests, the
// local columns read, the document replaced, every line inserted with its
// values bound by one prepared statement, the journal row) against the same
// statements on Firebird's own interface, prepared once, the values written
// from the packets' texts. One transaction a round on both sides,
// alternating in one process on one database. KORVAN_BENCH_RADKU sets the
// lines of a round (20 000), KORVAN_BENCH_KOL the rounds (4). The goal: the
// input at least half the raw rate (best of the rounds).
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>
#include "admin/prenos/prijemdat.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "transfer/paket.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// The line number travels as a SmallInt, so this must not exceed 32,767.
const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 20000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);

// Members are destroyed in reverse order, so the database object goes before the temporary
// directory that holds its file. The raw attachment is a bare pointer that summary() has to
// detach.
struct Env {
    QTemporaryDir dir;
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    db::Database d;
    QString slozka;
    std::vector<double> nasRates, rawRates;
    // Both sides draw from this counter, so each round has a document number of its own: 1000,
    // 1001 and so on. No round of the run replaces the document of another.
    qint64 dalsi = 1000;

    // Both connections open the same copy of the template, and the folder for the batch files lies
    // beside it in the temporary directory.
    void setUp()
    {
        const QString data = bench::copyTemplate(dir, QStringLiteral("DATA.FDB"));
        raw = rawapi::attachWithForcedWrites(master, data, true);
        d.connect({}, data, QString::fromLatin1(bench::kUser), {});
        slozka = dir.filePath(QStringLiteral("davky/"));
        QDir().mkpath(slozka);
    }
};

Env* env = nullptr;

using T = db::Query::Type;

// One batch in two forms: the packets in memory, from which the raw side binds its values, and the
// list that describes the files written for the service.
struct Davka {
    TPaketDat hlavicka, radky;
    TPruvodka pruvodka;
};

// A document of kRadku service lines (which no card counts), numbered on from the last round's.
Davka davka()
{
    Davka b;
    const qint64 doklad = env->dalsi++;
    // The values below follow this order, and rawKolo() binds the same five by position; a change
    // here has to be made in all three places.
    b.hlavicka.sloupce = {{QStringLiteral("DOKLAD"), T::BigInt, 0, 0}, {QStringLiteral("DP"), T::VarChar, 2, 0},
                          {QStringLiteral("DATUM"), T::Date, 0, 0}, {QStringLiteral("NAZEVDO"), T::VarChar, 40, 0},
                          {QStringLiteral("BP"), T::Char, 1, 0}};
    b.hlavicka.radky.push_back({QByteArray::number(doklad), QByteArray("10"), QByteArray("2026-12-14"), QByteArray("Pila Javor"),
                                QByteArray("N")});
    // Thirteen columns, in the order of the raw insert into S022. A new one also needs a question
    // mark there and a higher bound in the binding loop.
    b.radky.sloupce = {{QStringLiteral("DOKLAD"), T::BigInt, 0, 0}, {QStringLiteral("RADEK"), T::SmallInt, 0, 0},
                       {QStringLiteral("DATUM"), T::Date, 0, 0},   {QStringLiteral("DP"), T::VarChar, 2, 0},
                       {QStringLiteral("DRUHDP"), T::SmallInt, 0, 0}, {QStringLiteral("BS"), T::Char, 1, 0},
                       {QStringLiteral("SKLAD"), T::SmallInt, 0, 0}, {QStringLiteral("CISLO"), T::VarChar, 15, 0},
                       {QStringLiteral("NAZEV"), T::VarChar, 15, 0}, {QStringLiteral("DRUH"), T::VarChar, 1, 0},
                       {QStringLiteral("MNOZ"), T::Numeric, 0, 4},  {QStringLiteral("CENA"), T::Numeric, 0, 4},
                       {QStringLiteral("KC"), T::Numeric, 0, 4}};
    for (int i = 1; i <= kRadku; ++i)
        b.radky.radky.push_back({QByteArray::number(doklad), QByteArray::number(i), QByteArray("2026-12-14"), QByteArray("10"),
                                 QByteArray("1"), QByteArray("A"), QByteArray("1"), QByteArray("SLUZBA") + QByteArray::number(i % 50),
                                 QByteArray("Montáž"), QByteArray("5"), QByteArray("2.0000"), QByteArray("150.5000"),
                                 QByteArray("301.0000")});
    TPruvodka& p = b.pruvodka;
    p.druhDat = QStringLiteral("SD");
    // The batch carries the document's number, which lets rawKolo() bind one text both as DOKLAD
    // and as DAVKA.
    p.davka = doklad;
    p.uzel = 1;
    p.proUzel = 2;
    // Table names and digests are appended in step, so the same index means the same table in both
    // lists.
    for (const auto& [tab, paket] : {std::pair{"S021", &b.hlavicka}, std::pair{"S022", &b.radky}}) {
        // The digest is taken from the very bytes that go into the file; a digest of anything else
        // would not match when the input checks it.
        const QByteArray data = paket->zapis();
        // The file object ends with each pass of the loop, which flushes and closes the file
        // before the service reads it.
        QFile f(SouborDavky(env->slozka, p.druhDat, p.davka, QLatin1Char('_') + QLatin1String(tab) + QStringLiteral(".DAT")));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        p.tabulky << QLatin1String(tab);
        p.otisky << OtiskDat(data);
    }
    return b;
}

// The batch is built and its files are written before the clock starts. Reading and checking them
// is part of the measured input. The result is in lines per second.
double nasKolo()
{
    const Davka b = davka();
    QElapsedTimer clock;
    clock.start();
    db::Transaction tr(env->d);
    TProvadecUkonu runner(tr);
    QString zprava;
    // The date and time are fixed, so the rounds do not depend on the day of the run.
    const TKontextPrenosu k{QStringLiteral("Firma"), 1, 2, 1, QStringLiteral("Správce"), 202612, QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
    const TVysledekUkonu v = runner.Proved(TPrijemDat::Prijem(b.pruvodka, env->slozka, QStringLiteral("protokol"), k, zprava),
                                           QStringLiteral("H081"));
    if (!v) std::fprintf(stderr, "%s %s\n", qPrintable(v.zprava), qPrintable(v.chyba));
    return kRadku / (clock.nsecsElapsed() / 1e9);
}

// Builds its batch the same way, off the clock, but takes the values from memory and never opens
// the files. Preparing and freeing the statements is timed in each round.
double rawKolo()
{
    const Davka b = davka();
    QElapsedTimer clock;
    clock.start();
    ThrowStatusWrapper st(env->master->getStatus());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement smaz23, smaz22, smaz21, hlava, radek, denik;
    smaz23.prepare(st, env->raw, tra, "delete from S023 where DOKLAD = ?");
    smaz22.prepare(st, env->raw, tra, "delete from S022 where DOKLAD = ?");
    smaz21.prepare(st, env->raw, tra, "delete from S021 where DOKLAD = ?");
    hlava.prepare(st, env->raw, tra, "insert into \"S021\" (\"DOKLAD\",\"DP\",\"DATUM\",\"NAZEVDO\",\"BP\") values (?,?,?,?,?)");
    radek.prepare(st, env->raw, tra,
                  "insert into \"S022\" (\"DOKLAD\",\"RADEK\",\"DATUM\",\"DP\",\"DRUHDP\",\"BS\",\"SKLAD\",\"CISLO\",\"NAZEV\","
                  "\"DRUH\",\"MNOZ\",\"CENA\",\"KC\") values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Only the batch number is bound. The kind 'SD', the node 2 and the note repeat what nasKolo()
    // passes through the list and the call.
    denik.prepare(st, env->raw, tra, "INSERT INTO H081 (CISLOFIRMY,DRUH,DAVKA,PROUZEL,POZNAMKA) VALUES (1,'SD',?,2,'protokol')");
    // davka() gives each field a value, so the fields are dereferenced without a test here and
    // below. This copy keeps the text alive for the deletes and the journal row.
    const std::string doklad = b.hlavicka.radky[0][0]->toStdString();
    for (RawStatement* s : {&smaz23, &smaz22, &smaz21}) {
        s->set(st, 0, doklad.c_str());
        s->execute(st, tra);
    }
    for (unsigned i = 0; i < 5; ++i) hlava.set(st, i, b.hlavicka.radky[0][i]->constData());
    hlava.execute(st, tra);
    for (const auto& r : b.radky.radky) {
        // The statement is prepared once and only its values change: with the default size that is
        // 20,000 executions and 260,000 values set.
        for (unsigned i = 0; i < 13; ++i) radek.set(st, i, r[i]->constData());
        radek.execute(st, tra);
    }
    denik.set(st, 0, doklad.c_str());
    denik.execute(st, tra);
    // The commit is inside the clock because writing the changes out is part of the cost of
    // applying a batch.
    tra->commit(&st);
    for (RawStatement* s : {&smaz23, &smaz22, &smaz21, &hlava, &radek, &denik}) s->free(st);
    st.dispose();
    return kRadku / (clock.nsecsElapsed() / 1e9);
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kRadku, nasKolo, rawKolo, env->nasRates, env->rawRates);
}

void registerBenchmarks()
{
    // A single iteration is enough, since alternating() passes kRounds on and all rounds run
    // within that one call.
    benchmark::RegisterBenchmark("apply/batch_files_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "stock document batch applied, %d rounds of one document of %d lines, one transaction a round",
                  kRounds, kRadku);
    // The rates are lines per second, so higher is better: against a best raw rate of 100,000 the
    // input needs 50,000. The status is kept while both connections are closed, and only then
    // returned.
    const int status = bench::writeAgainstRaw(heading, "lines", e.nasRates, e.rawRates, kRadku, 0.5);
    e.d.disconnect();
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "prenos_davka_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
