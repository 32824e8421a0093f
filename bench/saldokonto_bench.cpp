// The open items against Firebird's own interface, in one process on one
// database, the two sides taking turns at going first round by round:
//   computation  saldokonto::Vypocti over the open-item rows (200 000 by
//                default) of the receivable accounts, against the same
//                grouping statement prepared on the raw attachment with every
//                row fetched;
//   posting      journal rows (10 000 by default) inserted through the
//                program's database layer in one transaction, each giving its
//                open-item rows through the journal's trigger, against the
//                same insert prepared once on the raw attachment.
// KORVAN_BENCH_RADKU sets the open-item rows, KORVAN_BENCH_ZAPIS the journal
// rows of a posting round, KORVAN_BENCH_KOL the rounds (3). The summary gives
// each side's best and median and raw/program (median), the share of the raw
// speed the program reaches.
#include <firebird/Interface.h>
#include <ibase.h>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>
#include "accounting/saldokonto.h"
#include "benchprostredi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "shared/context/datamodule1.h"

using namespace Firebird;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 200000);
// A round posts this many rows on each side and commits them, so the journal grows by twice this
// number per round.
const int kZapis = bench::envInt("KORVAN_BENCH_ZAPIS", 10000);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 3);

// The markers are bound by position, 0 to 10, in zapisRaw. The columns and their order match the
// named insert of zapisProgram, and both have to change together for the two sides to do the same
// work.
const char* const kInsert =
    "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, FAKTURAM, FAKTURAD, GUID)"
    " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::FirmDatabases f;
    f.open();
    db::Database& d = f.dm->pFIBDBData;
    bench::exec(d, QStringLiteral("delete from HC01"));
    // Of the two accounts that the posting rounds use, 311000 carries a SALDO value and 602000 has
    // none.
    bench::exec(d, QStringLiteral("insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('311000', 'Odběratelé', '1')"));
    bench::exec(d, QStringLiteral("insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('602000', 'Tržby', null)"));
    QElapsedTimer plneni;
    // The filling below makes its rows in pairs through the integer division I / 2. I = 6 gives
    // account 311003, invoice 3 and 1000 in MD for 202407; I = 7 gives the same account and
    // invoice with 600 in DAL for 202408.
    plneni.start();
    // Open items of 311000..311099 over the year: every symbol an invoice and a part of its payment, two rows.
    bench::exec(d, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                  "INSERT INTO H054 (UCET, FAKTURA, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL, GUID) VALUES ("
                                  "'311' || LPAD(MOD(:I / 2, 100), 3, '0'), :I / 2, 'FV', :I, 1, 2024, 202401 + MOD(:I, 12), "
                                  "IIF(MOD(:I, 2) = 0, 1000, 0), IIF(MOD(:I, 2) = 1, 600, 0), 'B' || :I); I = I + 1; END END")
                       .arg(kRadku));
    std::printf("open-item rows %lld made in %.1f s\n", static_cast<long long>(bench::pocet(d, "select count(*) from H054")),
                plneni.elapsed() / 1000.0);

    IMaster* master = fb_get_master_interface();
    IAttachment* raw = rawapi::attachWithForcedWrites(master, QDir(f.dir.path()).filePath(QStringLiteral("DATA.FDB")), true);
    ThrowStatusWrapper st(master->getStatus());
    // The same account range and period stand as text literals in surove. A change on one side
    // alone would make the two computations read different rows.
    const saldokonto::Filtr filtr{QStringLiteral("311000"), QStringLiteral("311999"), 202412, {}};

    std::vector<double> vyp, vypRaw, zap, zapRaw;
    // Both row counts are printed next to each other in every round, which shows whether the two
    // computations gave the same number of rows.
    size_t radkuSeznamu = 0;
    int64_t radkuRaw = 0;
    // Both posting functions share this number and never set it back, because their rows stay
    // committed. With 10000 rows per round the program takes 1 to 10000 and the raw side 10001 to
    // 20000; the second round goes on from 20001.
    int64_t doklad = 1;
    const auto program = [&] {
        QElapsedTimer t;
        t.start();
        db::Transaction tr(d, db::Transaction::ReadOnly);
        radkuSeznamu = saldokonto::Vypocti(tr, filtr).size();
        tr.rollback();
        vyp.push_back(t.nsecsElapsed() / 1e6);
    };
    // Starting the transaction, preparing, fetching and rolling back are all within the measured
    // time, and the statement is prepared anew in every round.
    const auto surove = [&] {
        QElapsedTimer t;
        t.start();
        const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed, isc_tpb_rec_version};
        ITransaction* tra = raw->startTransaction(&st, sizeof tpb, tpb);
        // The statement text comes from saldokonto itself, so the raw side follows any change of
        // the query. Its named parameters become positional ones, and the loop below binds
        // position i by the name found at names[i]; a name other than these three would stay
        // unbound.
        const db::ParsedSql ps = db::parseParams(saldokonto::SqlVypoctu(false));
        rawapi::RawStatement s;
        s.prepare(st, raw, tra, ps.text.toStdString());
        for (int i = 0; i < ps.names.size(); ++i) {
            const QString& n = ps.names[i];
            if (n == QLatin1String("UCET1")) s.set(st, unsigned(i), "311000");
            else if (n == QLatin1String("UCET2")) s.set(st, unsigned(i), "311999");
            else if (n == QLatin1String("OBDOBI")) s.set(st, unsigned(i), "202412");
        }
        // The counter lives outside the function, so without this reset the second round would add
        // its rows to those of the first.
        radkuRaw = 0;
        IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
        while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++radkuRaw;
        rs->close(&st);
        s.free(st);
        tra->rollback(&st);
        vypRaw.push_back(t.nsecsElapsed() / 1e6);
    };
    // All rows of a round go through one prepared query in one transaction. The lookup of each
    // parameter by name is repeated for every row and belongs to the measured cost, as does the
    // commit.
    const auto zapisProgram = [&] {
        QElapsedTimer t;
        t.start();
        db::Transaction tr(d);
        tr.start();
        db::Query q(tr, QStringLiteral("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, FAKTURAM, FAKTURAD, GUID)"
                                 " values (:ZDROJ, :DOKLAD, :RADEK, :DATUM, :OBDOBI, :UCETM, :UCETD, :KC, :FAKTURAM, :FAKTURAD, :GUID)"));
        for (int i = 0; i < kZapis; ++i, ++doklad) {
            q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("U1"));
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
            q.ParamByName(QStringLiteral("RADEK")).setInteger(1);
            q.ParamByName(QStringLiteral("DATUM")).setDate(QDate(2024, 3, 15));
            q.ParamByName(QStringLiteral("OBDOBI")).setInteger(202403);
            q.ParamByName(QStringLiteral("UCETM")).setString(QStringLiteral("311000"));
            q.ParamByName(QStringLiteral("UCETD")).setString(QStringLiteral("602000"));
            q.ParamByName(QStringLiteral("KC")).setCurrency(Currency::fromInt(121));
            q.ParamByName(QStringLiteral("FAKTURAM")).setInt64(doklad);
            q.ParamByName(QStringLiteral("FAKTURAD")).setInt64(0);
            // The P prefix sets the posted rows apart from the filled ones, whose GUID begins with
            // B. The count of the trigger's rows after the rounds relies on it.
            q.ParamByName(QStringLiteral("GUID")).setString(QStringLiteral("P") + QString::number(doklad));
            q.ExecQuery();
        }
        tr.commit();
        zap.push_back(t.nsecsElapsed() / 1e6);
    };
    const auto zapisRaw = [&] {
        QElapsedTimer t;
        t.start();
        ITransaction* tra = raw->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
        rawapi::RawStatement s;
        // Prepared once per round and inside the measured time; the rows then differ only in the
        // document number, the invoice and the GUID, all made from doklad.
        s.prepare(st, raw, tra, kInsert);
        for (int i = 0; i < kZapis; ++i, ++doklad) {
            const std::string n = std::to_string(doklad);
            s.set(st, 0, "U1");
            s.set(st, 1, n);
            s.set(st, 2, "1");
            s.set(st, 3, "2024-03-15");
            s.set(st, 4, "202403");
            s.set(st, 5, "311000");
            s.set(st, 6, "602000");
            // The same amount as the 121 of zapisProgram, given as decimal text with four places.
            s.set(st, 7, "121.0000");
            s.set(st, 8, n);
            s.set(st, 9, "0");
            s.set(st, 10, "P" + n);
            s.stmt->execute(&st, tra, s.in, s.inBuf.data(), nullptr, nullptr);
        }
        s.free(st);
        tra->commit(&st);
        zapRaw.push_back(t.nsecsElapsed() / 1e6);
    };
    for (int kolo = 0; kolo < kKol; ++kolo) {
        // Rounds 1, 3 and so on begin with the program, the others with the raw side. Both
        // computations run before the postings of their round, so both read the same open items,
        // while later rounds also meet the items that earlier postings committed.
        if (kolo % 2 == 0) program(), surove(), zapisProgram(), zapisRaw();
        else surove(), program(), zapisRaw(), zapisProgram();
        std::printf("round %d: computation program %.1f ms (%zu rows), raw %.1f ms (%lld rows); posting program %.1f ms, raw %.1f ms\n",
                    kolo + 1, vyp.back(), radkuSeznamu, vypRaw.back(), static_cast<long long>(radkuRaw), zap.back(), zapRaw.back());
    }
    // With the default settings 60000 journal rows stand behind this count: three rounds of 10000
    // on each of the two sides.
    std::printf("open-item rows from the trigger: %lld\n",
                static_cast<long long>(bench::pocet(d, "select count(*) from H054 where GUID starting 'P'")));
    rawapi::detach(master, raw);
    // The raw functions all use this one status object, so it is released only after the last
    // round.
    st.dispose();
    const bench::BestMedian a = bench::bestMedian(vyp), b = bench::bestMedian(vypRaw), c = bench::bestMedian(zap),
                            e = bench::bestMedian(zapRaw);
    // The values are times, so the share of the raw speed is raw over program: medians of 60 ms
    // raw and 80 ms program give 75 %. A program median of zero prints 0 instead of dividing by
    // it.
    std::printf("open items over %d rows: program best %.1f ms, median %.1f ms; raw best %.1f ms, median %.1f ms; raw/program %.0f %%\n",
                kRadku, a.best, a.median, b.best, b.median, a.median > 0 ? 100.0 * b.median / a.median : 0.0);
    std::printf("posting %d journal rows with the trigger: program best %.1f ms, median %.1f ms; raw best %.1f ms, median %.1f ms;"
                " raw/program %.0f %%\n",
                kZapis, c.best, c.median, e.best, e.median, c.median > 0 ? 100.0 * e.median / c.median : 0.0);
    // The ratios are only printed; no goal is tested here, so they do not affect the exit status.
    return 0;
}
