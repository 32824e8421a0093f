// The EU summary report of a year of 100 000 issued invoices (each with one
// line of goods, services or triangular trade to one of 2 000 buyers in six
// member states, every fourth in EUR, spread over the twelve months) against
// the same statement run on Firebird's own interface, in one process on one
// database, alternating in rounds:
//   service  dph::NactiPlneni and dph::SestavHlaseni: the statement read
//            once, every invoice and type converted at its rate and summed
//            per VAT number and kind into the report's rows and pages;
//   raw      the same statement prepared and fetched through the raw API,
//            every row's amounts read.
// KORVAN_BENCH_DOKLADU sets the invoices (100 000), KORVAN_BENCH_KOL the
// rounds (5). Prints each side's best and median time and the ratio
// raw / service (the goal: 0.5 or more).
#include <firebird/Interface.h>
#include <ibase.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "accounting/dph/souhrnnehlaseni.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"

using namespace Firebird;

namespace {

const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 100000);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 5);

const char* const kStaty[] = {"DE", "AT", "SK", "PL", "FR", "NL"};
const char* const kTypy[] = {"410", "415", "815"};

void napln(db::Database& d)
{
    db::Transaction tr(d);
    tr.start();
    db::Query h23(tr, QStringLiteral("INSERT INTO H023 (FAKTURA, KNIHA, NAZEV, DIC, DATDPH, DATVYST, OBDOBIDPH, MENA, KURZ, "
                                     "KOEFKURZU, FAKTCELK, KCCELC) VALUES (:F, 1, 'Kunde', :DIC, :D, :D, :O, :M, :K, 1, :C, :C)"));
    db::Query h24(tr, QStringLiteral("INSERT INTO H024 (FAKTURA, RADEK, TYPDPH, KCBD, POPIS) VALUES (:F, 1, :T, :B, 'Zboží')"));
    for (int i = 1; i <= kDokladu; ++i) {
        const int mesic = 1 + i % 12;
        const QDate datum(2026, mesic, 1 + i % 28);
        const bool eur = i % 4 == 0;
        const Currency zaklad = Currency::fromInt(100 + i % 5000);
        h23.ParamByName(QStringLiteral("F")).setInt64(i);
        h23.ParamByName(QStringLiteral("DIC")).setString(QString::fromLatin1(kStaty[i % 6]) +
                                                       QString::number(100000000 + i % 2000));
        h23.ParamByName(QStringLiteral("D")).setDate(datum);
        h23.ParamByName(QStringLiteral("O")).setInteger(202600 + mesic);
        h23.ParamByName(QStringLiteral("M")).setString(eur ? QStringLiteral("EUR") : QStringLiteral("CZK"));
        h23.ParamByName(QStringLiteral("K")).setCurrency(eur ? Currency::fromRaw(251250) : Currency::fromInt(1));
        h23.ParamByName(QStringLiteral("C")).setCurrency(zaklad);
        h23.ExecQuery();
        h24.ParamByName(QStringLiteral("F")).setInt64(i);
        h24.ParamByName(QStringLiteral("T")).setString(QString::fromLatin1(kTypy[i % 3]));
        h24.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
        h24.ExecQuery();
    }
    for (db::Query* q : {&h23, &h24}) q->Close();
    tr.commit();
}

// The statement as the raw interface takes it: the dates as positional parameters.
std::string naRaw(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral(":D1"), QStringLiteral("?")).replace(QStringLiteral(":D2"), QStringLiteral("?"));
    return s.toStdString();
}

ISC_DATE iscDatum(const QDate& d) { return ISC_DATE(d.toJulianDay() - 2400001); }

// The raw side: every row of the statement fetched and its money columns read.
int64_t rawHlaseni(IMaster* master, IAttachment* att, const std::string& sql)
{
    ThrowStatusWrapper st(master->getStatus());
    int64_t kontrola = 0;
    ITransaction* tra = att->startTransaction(&st, 0, nullptr);
    rawapi::RawStatement q;
    q.prepare(st, att, tra, sql.c_str());
    q.setDate(st, 0, iscDatum(QDate(2026, 1, 1)));
    q.setDate(st, 1, iscDatum(QDate(2026, 12, 31)));
    IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
    kontrola += rawapi::sumInt64Columns(st, q, rs);
    rs->close(&st);
    q.free(st);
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

    dph::ObdobiHlaseni obdobi;
    obdobi.podleData = true;
    obdobi.od = QDate(2026, 1, 1);
    obdobi.do_ = QDate(2026, 12, 31);
    const std::string dotaz = naRaw(dph::DotazHlaseni(true));
    std::vector<double> sluzbaMs, rawMs;
    int radku = 0, stran = 0;
    int64_t rawKontrola = 0;
    const auto sluzba = [&] {
        MemTable u074(QStringLiteral("U074"));
        QElapsedTimer t;
        t.start();
        db::Transaction tr(d, db::Transaction::ReadOnly);
        tr.start();
        stran = dph::SestavHlaseni(dph::NactiPlneni(tr, obdobi), u074);
        tr.rollback();
        sluzbaMs.push_back(double(t.nsecsElapsed()) / 1e6);
        radku = u074.RecordCount();
    };
    const auto primo = [&] {
        QElapsedTimer t;
        t.start();
        rawKontrola = rawHlaseni(master, raw, dotaz);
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
    std::printf("\nEU summary report of a year over %d issued invoices (%d rows in %d pages; raw check %lld), %d rounds\n",
                kDokladu, radku, stran, static_cast<long long>(rawKontrola), kKol);
    bench::printBestMedian("service (NactiPlneni + SestavHlaseni)", sluzbaMs);
    bench::printBestMedian("raw Firebird API, same statement", rawMs);
    std::printf("median ratio raw / service: %.2f (goal 0.5 or more)\n",
                bench::bestMedian(rawMs).median / bench::bestMedian(sluzbaMs).median);
    rawapi::detach(master, raw);
    return 0;
}
