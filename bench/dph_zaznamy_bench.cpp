// The VAT records of a year over 50 000 invoices (half received with two VAT
// lines each, half issued with two lines each, every fifth in EUR, spread over
// the twelve months) against the same statements run on Firebird's own
// interface, in one process on one database, alternating in rounds:
//   service  dph::VypocetZaznamu: the four statements read once each, every
//            row converted, placed by its type and stored as a record;
//   raw      the same four statements prepared and fetched through the raw
//            API, every row's amounts read.
// KORVAN_BENCH_DOKLADU sets the invoices (50 000), KORVAN_BENCH_KOL the rounds
// (5). Prints each side's best and median time and the ratio raw / service
// (the goal: 0.5 or more).
#include <firebird/Interface.h>
#include <ibase.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "accounting/dph/zaznamydph.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"

using namespace Firebird;

namespace {

const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 50000);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 5);

const char* const kTypyPrijate[] = {"310", "315", "320", "326", "362", "311"};

void napln(db::Database& d)
{
    const int polovina = kDokladu / 2;
    db::Transaction tr(d);
    tr.start();
    db::Query h21(tr, QStringLiteral("INSERT INTO H021 (FAKTURA, KNIHA, NAZEV, DATDPH, DATVYST, OBDOBIDPH, MENA, KURZ, KOEFKURZU, "
                                     "KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK, KCCELC) VALUES (:F, 1, 'Dodavatel', :D, :D, :O, :M, :K, 1, "
                                     ":B, 12, :B, 21, :C, :C)"));
    db::Query h22(tr, QStringLiteral("INSERT INTO H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, SAZBADPH, POPIS) VALUES (:F, :R, :T, :B, 21, 21, 'Zboží')"));
    db::Query h23(tr, QStringLiteral("INSERT INTO H023 (FAKTURA, KNIHA, NAZEV, DATDPH, DATVYST, OBDOBIDPH, MENA, KURZ, KOEFKURZU, VYVOZ_TYP, "
                                     "KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK, KCCELC) VALUES (:F, 1, 'Odběratel', :D, :D, :O, :M, :K, 1, :V, "
                                     ":B, 12, :B, 21, :C, :C)"));
    db::Query h24(tr, QStringLiteral("INSERT INTO H024 (FAKTURA, RADEK, TYPDPH, KCBD, POPIS) VALUES (:F, :R, :T, :B, 'Služba')"));
    for (int i = 1; i <= polovina; ++i) {
        const int mesic = 1 + i % 12;
        const QDate datum(2024, mesic, 10);
        const bool eur = i % 5 == 0;
        const Currency zaklad = Currency::fromInt(100 + i % 1000);
        for (db::Query* h : {&h21, &h23}) {
            h->ParamByName(QStringLiteral("F")).setInt64(i);
            h->ParamByName(QStringLiteral("D")).setDate(datum);
            h->ParamByName(QStringLiteral("O")).setInteger(202400 + mesic);
            if (eur) h->ParamByName(QStringLiteral("M")).setString(QStringLiteral("EUR"));
            else h->ParamByName(QStringLiteral("M")).setString(QStringLiteral("CZK"));
            h->ParamByName(QStringLiteral("K")).setCurrency(eur ? Currency::fromRaw(251250) : Currency::fromInt(1));
            h->ParamByName(QStringLiteral("B")).setCurrency(zaklad);
            h->ParamByName(QStringLiteral("C")).setCurrency(zaklad + zaklad + Currency::fromInt(33));
        }
        h23.ParamByName(QStringLiteral("V")).setString(i % 10 == 0 ? QStringLiteral("03") : QStringLiteral("00"));
        h21.ExecQuery();
        h23.ExecQuery();
        for (int r = 1; r <= 2; ++r) {
            h22.ParamByName(QStringLiteral("F")).setInt64(i);
            h22.ParamByName(QStringLiteral("R")).setInteger(r);
            h22.ParamByName(QStringLiteral("T")).setString(QString::fromLatin1(kTypyPrijate[(i + r) % 6]));
            h22.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
            h22.ExecQuery();
            h24.ParamByName(QStringLiteral("F")).setInt64(i);
            h24.ParamByName(QStringLiteral("R")).setInteger(r);
            h24.ParamByName(QStringLiteral("T")).setString(r == 1 ? QStringLiteral("210") : QStringLiteral("215"));
            h24.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
            h24.ExecQuery();
        }
    }
    for (db::Query* q : {&h21, &h22, &h23, &h24}) q->Close();
    tr.commit();
}

// The statement as the raw interface takes it: the periods as positional parameters.
std::string naRaw(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral(":O1"), QStringLiteral("?")).replace(QStringLiteral(":O2"), QStringLiteral("?"));
    return s.toStdString();
}

// The raw side: every row of the four statements fetched and its money columns read.
int64_t rawZaznamy(IMaster* master, IAttachment* att, const std::vector<std::string>& dotazy)
{
    ThrowStatusWrapper st(master->getStatus());
    int64_t kontrola = 0;
    ITransaction* tra = att->startTransaction(&st, 0, nullptr);
    for (const std::string& sql : dotazy) {
        rawapi::RawStatement q;
        q.prepare(st, att, tra, sql.c_str());
        q.setInt(st, 0, 202401);
        q.setInt(st, 1, 202412);
        IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
        kontrola += rawapi::sumInt64Columns(st, q, rs);
        rs->close(&st);
        q.free(st);
    }
    tra->rollback(&st);
    st.dispose();
    return kontrola;
}


}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::FirmDatabases f;
    f.open();
    db::Database& d = f.dm->pFIBDBData;
    std::printf("filling %d invoices...\n", kDokladu);
    napln(d);
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = rawapi::attachWithForcedWrites(master, d.path(), true);

    dph::VolbyZaznamu volby;
    volby.obdobi1 = 202401;
    volby.obdobi2 = 202412;
    volby.sazby = {Currency::fromInt(12), Currency::fromInt(21), Currency::fromInt(12)};
    const std::vector<std::string> dotazy{naRaw(dph::DotazZaznamuPrijatych(volby)), naRaw(dph::DotazZaznamuVydanych(volby)),
                                          naRaw(dph::DotazZaznamuPokladny(volby)), naRaw(dph::DotazZaznamuObecnych())};
    std::vector<double> sluzbaMs, rawMs;
    int nakupu = 0, prodeju = 0;
    int64_t rawKontrola = 0;
    const auto sluzba = [&] {
        MemTable u071(QStringLiteral("U071")), u072(QStringLiteral("U072"));
        QElapsedTimer t;
        t.start();
        db::Transaction tr(d, db::Transaction::ReadOnly);
        tr.start();
        dph::VypocetZaznamu(tr, volby, u071, u072);
        tr.rollback();
        sluzbaMs.push_back(double(t.nsecsElapsed()) / 1e6);
        nakupu = u071.RecordCount();
        prodeju = u072.RecordCount();
    };
    const auto primo = [&] {
        QElapsedTimer t;
        t.start();
        rawKontrola = rawZaznamy(master, raw, dotazy);
        rawMs.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    // The two sides take turns at going first, so neither always meets the
    // caches the other warmed.
    for (int kolo = 0; kolo < kKol; ++kolo) {
        if (kolo % 2 == 0) {
            sluzba();
            primo();
        } else {
            primo();
            sluzba();
        }
    }
    std::printf("\nVAT records of a year over %d invoices (%d purchase and %d sales records; raw check %lld), %d rounds\n",
                kDokladu, nakupu, prodeju, static_cast<long long>(rawKontrola), kKol);
    bench::printBestMedian("service (VypocetZaznamu)", sluzbaMs);
    bench::printBestMedian("raw Firebird API, same four statements", rawMs);
    std::printf("median ratio raw / service: %.2f (goal 0.5 or more)\n",
                bench::bestMedian(rawMs).median / bench::bestMedian(sluzbaMs).median);
    rawapi::detach(master, raw);
    return 0;
}
