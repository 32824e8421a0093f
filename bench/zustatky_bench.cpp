// The account balance computation over a journal of a million rows (by
// default) against the same grouped statements on Firebird's own interface,
// alternating in rounds in one process on one database:
//   program  VypocetU053 for the periods 202403-202405 of the whole firm: the
//            opening balances, the turnovers before the range and in it (each
//            side apart), merged into the balance table;
//   raw      the same five statements prepared on the raw attachment, bound
//            with the same values and every row fetched.
// KORVAN_BENCH_RADKU sets the journal rows (1 000 000), KORVAN_BENCH_UCTU the
// accounts they spread over (400), KORVAN_BENCH_KOL the rounds (3). The
// summary prints each side's best and median time and their ratio.
#include <firebird/Interface.h>
#include <ibase.h>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "accounting/zustatky.h"
#include "benchprostredi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"
#include "shared/context/datamodule1.h"

using namespace Firebird;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 1000000);
const int kUctu = bench::envInt("KORVAN_BENCH_UCTU", 400);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 3);

ParametryU053 parametry()
{
    ParametryU053 p;
    p.obdobi1 = 202403;
    p.obdobi2 = 202405;
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::FirmDatabases f;
    f.open();
    db::Database& d = f.dm->pFIBDBData;
    QElapsedTimer plneni;
    plneni.start();
    // The journal made by the server itself: accounts 5xxxxx against 3xxxxx over the year's months.
    bench::exec(d, QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE A INTEGER; BEGIN "
                       "WHILE (I < %1) DO BEGIN A = MOD(I, %2); "
                       "INSERT INTO H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, STREDM, STREDD) VALUES ("
                       "'U1', :I, 1, DATEADD(MOD(:I, 12) MONTH TO DATE '2024-01-15'), 202401 + MOD(:I, 12), "
                       "'5' || LPAD(:A, 5, '0'), '3' || LPAD(:A, 5, '0'), MOD(:I, 997) + 0.25, 'S' || MOD(:I, 7), 'S' || MOD(:I, 7)); "
                       "I = I + 1; END END")
                       .arg(kRadku)
                       .arg(kUctu));
    for (int i = 0; i < kUctu; i += 3)
        bench::exec(d, QStringLiteral("insert into H053 (UCET, PSMD, PSDAL) values ('3%1', 0, %2)")
                           .arg(i, 5, 10, QLatin1Char('0'))
                           .arg(i * 10));
    std::printf("journal rows %lld made in %.1f s\n", static_cast<long long>(bench::pocet(d, "select count(*) from H052")),
                plneni.elapsed() / 1000.0);

    const ParametryU053 p = parametry();
    KontextU053 k;
    k.rok = 2024;
    k.datum0101 = QDate(2024, 1, 1);
    k.datum3112 = QDate(2024, 12, 31);
    k.typOrg = QStringLiteral("1");
    const std::vector<QString> prikazy = {SqlPocatecnichStavu(p), SqlObratu(p, true, false, QLatin1Char('M')),
                                          SqlObratu(p, true, false, QLatin1Char('D')), SqlObratu(p, false, false, QLatin1Char('M')),
                                          SqlObratu(p, false, false, QLatin1Char('D'))};

    IMaster* master = fb_get_master_interface();
    IAttachment* raw = rawapi::attachWithForcedWrites(master, QDir(f.dir.path()).filePath(QStringLiteral("DATA.FDB")), true);
    ThrowStatusWrapper st(master->getStatus());

    std::vector<double> program, surove;
    int radkuTabulky = 0;
    int64_t radkuSurove = 0;
    for (int kolo = 0; kolo < kKol; ++kolo) {
        {
            MemTable u053;
            QElapsedTimer t;
            t.start();
            db::Transaction tr(d, db::Transaction::ReadOnly);
            VypocetU053(u053, p, tr, k);
            tr.rollback();
            program.push_back(t.nsecsElapsed() / 1e6);
            radkuTabulky = u053.RecordCount();
        }
        {
            QElapsedTimer t;
            t.start();
            const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed, isc_tpb_rec_version};
            ITransaction* tra = raw->startTransaction(&st, sizeof tpb, tpb);
            radkuSurove = 0;
            for (const QString& sql : prikazy) {
                const db::ParsedSql ps = db::parseParams(sql);
                rawapi::RawStatement s;
                s.prepare(st, raw, tra, ps.text.toStdString());
                for (int i = 0; i < ps.names.size(); ++i) {
                    const QString& n = ps.names[i];
                    if (n == QLatin1String("UCET1")) s.setText(st, unsigned(i), "000000");
                    else if (n == QLatin1String("UCET2")) s.setText(st, unsigned(i), "999999");
                    else if (n == QLatin1String("OBDOBI1")) s.setInt(st, unsigned(i), p.obdobi1);
                    else if (n == QLatin1String("OBDOBI2")) s.setInt(st, unsigned(i), p.obdobi2);
                }
                IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
                while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++radkuSurove;
                rs->close(&st);
                s.free(st);
            }
            tra->rollback(&st);
            surove.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("round %d: program %.1f ms (%d balance rows), raw %.1f ms (%lld result rows)\n", kolo + 1, program.back(),
                    radkuTabulky, surove.back(), static_cast<long long>(radkuSurove));
    }
    rawapi::detach(master, raw);
    st.dispose();
    const bench::BestMedian pm = bench::bestMedian(program), rm = bench::bestMedian(surove);
    std::printf("VypocetU053 over %d journal rows: program best %.1f ms, median %.1f ms; raw best %.1f ms, median %.1f ms; "
                "program/raw (median) %.2f\n",
                kRadku, pm.best, pm.median, rm.best, rm.median, rm.median > 0 ? pm.median / rm.median : 0.0);
    return 0;
}
