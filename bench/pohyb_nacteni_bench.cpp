// Loading a written receipt of many lines with serial numbers into the
// stock-movement window's tables for a correction, next to the same rows read
// through the raw Firebird API, in alternating rounds of one run:
//   service  SluzbaPohybu::StartPorizeni in mode 2: the offered number, the
//            head, the movement type, the lines joined with their cards, each
//            line's item data and serial numbers, the quantity ledger;
//   raw      the same statements prepared once on Firebird's own interface,
//            every column of every row decoded into a value kept in memory.
// KORVAN_BENCH_RADKU sets the lines (2 000), KORVAN_BENCH_KOL the rounds (7).
// The goal: the service at least half the raw speed (best against best); it
// decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QElapsedTimer>
#include <QVariant>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/currency.h"
#include "rawapi.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/sluzbapohybu.h"

using namespace Firebird;
using rawapi::RawStatement;

namespace {

// Each line gets exactly one serial number in setUp, so this count is also the number of S023
// rows, and the checks after a round compare against it once per table, or against twice its value
// on the raw side.
const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 2000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 7);
const double kGoal = 0.5;
const int64_t kDoklad = 1000;

// Holds what outlives a single round: the raw attachment, made in setUp and detached in summary,
// and the milliseconds of each round, one entry per side, which summary expects in equal numbers.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceMs, rawMs;

    void setUp()
    {
        open();
        TH002.Rok = "2024";
        TH002.DatumZapis = QDate(2024, 3, 10);
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TS001.Datum0101 = QDate(2024, 1, 1);
        TS001.Datum3112 = QDate(2024, 12, 31);
        TS002.KnihaSDok = 1;
        auto& d = dm->pFIBDBData;
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                       " values ('SD', 1, 'Skladové doklady', 1, 999999, 1)");
        // One transaction and three statements prepared once carry all the rows; only the
        // parameters change in the loop. The commit has to come before the measuring, since both
        // sides read through transactions of their own.
        db::Transaction t(d);
        t.start();
        db::Query h(t, "insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ)"
                       " values (:D, '10', 'NA', '2024-02-05', 'Dodavatel a.s.', 'CZK', 1)");
        h.ParamByName("D").setInt64(kDoklad);
        h.ExecQuery();
        db::Query pol(t, "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values (:C, :C, 'ks', '1', '1', '2', 100, 121)");
        db::Query rad(t, "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, PCENA,"
                         " SAZBADPH, TYPDPH, RADEVCIS, TISKPARAM)"
                         " values (:D, :R, '2024-02-05', '10', 'NA', 1, :C, :C, 'ks', '1', 2, 50, 100, 21, '210', :R, '0000000000')");
        db::Query evc(t, "insert into S023 (DOKLAD, RADEK, PORADI, DP, SKLAD, CISLO, EVCISLO, ZARLIST, DATZAR, MNOZ)"
                         " values (:D, :R, 1, '10', 1, :C, :E, 'ZL', '2026-02-05', 2)");
        for (int i = 1; i <= kRadku; ++i) {
            const QString c = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            pol.ParamByName("C").setString(c);
            pol.ExecQuery();
            rad.ParamByName("D").setInt64(kDoklad);
            rad.ParamByName("R").setInteger(i);
            rad.ParamByName("C").setString(c);
            rad.ExecQuery();
            evc.ParamByName("D").setInt64(kDoklad);
            evc.ParamByName("R").setInteger(i);
            evc.ParamByName("C").setString(c);
            evc.ParamByName("E").setString(QStringLiteral("SN-%1").arg(i));
            evc.ExecQuery();
        }
        t.commit();
        raw = rawapi::attachWithForcedWrites(master, d.path(), true);
    }
};

Env* env = nullptr;

// ---- the raw side

// A column of the current row as a value: numbers of scale -4 as Currency,
// other numbers as integers, texts, dates.
QVariant hodnota(ThrowStatusWrapper& st, IMessageMetadata* out, const unsigned char* buf, unsigned i)
{
    // The null indicator is a two-byte integer with its own offset in the row buffer. It is tested
    // first because the data bytes of a null column mean nothing; a null becomes an invalid
    // QVariant.
    int16_t null = 0;
    std::memcpy(&null, buf + out->getNullOffset(&st, i), 2);
    if (null) return {};
    const unsigned char* p = buf + out->getOffset(&st, i);
    const int scale = out->getScale(&st, i);
    // The scaled integer goes over as it is, without a division: at scale -4 a price of 50 arrives
    // as 500000.
    auto cislo = [scale](int64_t v) { return scale == -4 ? QVariant::fromValue(Currency::fromRaw(v)) : QVariant::fromValue(v); };
    // The lowest bit of a Firebird type code only says that the column may be null, so it is
    // masked off and one case serves both kinds.
    switch (out->getType(&st, i) & ~1u) {
    case SQL_SHORT: { int16_t v; std::memcpy(&v, p, 2); return cislo(v); }
    case SQL_LONG: { int32_t v; std::memcpy(&v, p, 4); return cislo(v); }
    case SQL_INT64: { int64_t v; std::memcpy(&v, p, 8); return cislo(v); }
    // A varying text starts with a two-byte length and only that many bytes count. A fixed text
    // has no length of its own and is padded with blanks, hence the trim in the next case.
    case SQL_VARYING: { uint16_t n; std::memcpy(&n, p, 2); return QString::fromUtf8(reinterpret_cast<const char*>(p + 2), n); }
    case SQL_TEXT: return QString::fromUtf8(reinterpret_cast<const char*>(p), int(out->getLength(&st, i))).trimmed();
    // Firebird counts days from 17 November 1858, which is Julian day 2400001. The receipt's
    // 2024-02-05 is stored as 60345 and gives Julian day 2460346.
    case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, sizeof d); return QDate::fromJulianDay(d + 2400001); }
    case SQL_TIMESTAMP: { ISC_TIMESTAMP d; std::memcpy(&d, p, sizeof d); return QDate::fromJulianDay(d.timestamp_date + 2400001); }
    // A column of any other type, a blob for instance, yields an invalid value but keeps its
    // place, so positions in the row still match the metadata.
    default: return {};
    }
}

using Radky = std::vector<std::vector<QVariant>>;

void nactiVse(ThrowStatusWrapper& st, ITransaction* tra, RawStatement& s, Radky& cil)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    const unsigned n = s.out->getCount(&st);
    // Every fetch overwrites the same buffer, so the row must be decoded into values that own
    // their data before the next one. Rows are appended to cil, which lets the calls for single
    // lines collect into one list.
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) {
        std::vector<QVariant> r;
        r.reserve(n);
        for (unsigned i = 0; i < n; ++i) r.push_back(hodnota(st, s.out, s.outBuf.data(), i));
        cil.push_back(std::move(r));
    }
    // The per-line statements are opened again for the next line, so the cursor has to be closed
    // here first.
    rs->close(&st);
}

// The head, the lines with their cards, each line's item data and serial
// numbers: the rows the service reads, into memory.
size_t rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                        isc_tpb_rec_version};
    ITransaction* tra = env->raw->startTransaction(&st, sizeof tpb, tpb);
    RawStatement hlava, radky, polozka, evid;
    hlava.prepare(st, env->raw, tra, "SELECT * FROM S021 WHERE DOKLAD = ?");
    radky.prepare(st, env->raw, tra,
                  "select A.*, B.PCena as MPCena, B.PCenaD as MPCenaD, B.PoslPrumC, B.Zust, B.KZust, B.PNZust"
                  "  from S022 A left join S011 B on (B.Cislo = A.Cislo) and (B.Sklad = A.Sklad)"
                  " where Doklad = ? and (A.Cislo <> 'ZAOK') and (A.Cislo <> ?) and (A.Cislo <> ?) order by Radek");
    polozka.prepare(st, env->raw, tra,
                    "select SK,DRUH,TYP1,TYP2,TYPD,A.KATSLEV,STAT1,VAHA,OBJEM,UcetPol,K.SlevaX"
                    "  from S010 A left join SC11 K on K.KatSlev = A.KatSlev where A.CISLO = ?");
    evid.prepare(st, env->raw, tra, "SELECT * FROM S023 WHERE DOKLAD = ? AND RADEK = ?");
    Radky h, r, p, e;
    hlava.setInt(st, 0, kDoklad);
    nactiVse(st, tra, hlava, h);
    radky.setInt(st, 0, kDoklad);
    radky.setText(st, 1, "");
    radky.setText(st, 2, "");
    nactiVse(st, tra, radky, r);
    // The position is looked up by name because A.* follows the table's own column order. Firebird
    // returns unquoted names in capitals, so the comparison is with CISLO. One search serves all
    // rows.
    const unsigned iCislo = [&] {
        for (unsigned i = 0; i < radky.out->getCount(&st); ++i)
            if (std::strcmp(radky.out->getAlias(&st, i), "CISLO") == 0) return i;
        return 0u;
    }();
    const unsigned iTag = [&] {
        for (unsigned i = 0; i < radky.out->getCount(&st); ++i)
            if (std::strcmp(radky.out->getAlias(&st, i), "RADEVCIS") == 0) return i;
        return 0u;
    }();
    // Two cursors are opened per line, so 2000 lines cost 4000 executions of statements prepared
    // once.
    for (const auto& radek : r) {
        polozka.setText(st, 0, radek[iCislo].toString().toStdString());
        nactiVse(st, tra, polozka, p);
        evid.setInt(st, 0, kDoklad);
        evid.setInt(st, 1, radek[iTag].toLongLong());
        nactiVse(st, tra, evid, e);
    }
    for (RawStatement* s : {&hlava, &radky, &polozka, &evid}) s->free(st);
    tra->commit(&st);
    st.dispose();
    // Only lines and serial numbers are counted, 2000 + 2000 by default; the head and the item
    // rows are read but left out.
    return r.size() + e.size();
}

void alternating(benchmark::State& state)
{
    stock::pohyb::PametOkna p;
    stock::pohyb::StavPohybu s;
    TDotazyBezObsluhy dotazy;
    stock::pohyb::SluzbaPohybu sl(p, s, dotazy);
    sl.Definuj();
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < kRounds; ++k) {
            // The mode and the document are set again before every start, outside the timed call,
            // so a round does not rely on what the last one left in s.
            s.DruhZap = stock::pohyb::RezimOprava;
            s.OprDoklad = kDoklad;
            const double ms = bench::timedMs(state, [&] { sl.StartPorizeni(false); });
            total += ms;
            env->serviceMs.push_back(ms);
            // Equality also catches rows left from the round before: a start that added to full
            // tables would show 4000 lines instead of 2000.
            if (p.S092.RecordCount() != kRadku || p.S096.RecordCount() != kRadku) {
                state.SkipWithError("the service did not load every line and serial number");
                return;
            }
            QElapsedTimer t;
            t.start();
            // The raw time includes preparing and freeing the four statements as well as the
            // reading, since rawRound does all of it.
            const size_t n = rawRound();
            env->rawMs.push_back(t.nsecsElapsed() / 1e6);
            if (n != size_t(2 * kRadku)) {
                state.SkipWithError("the raw side did not read every line and serial number");
                return;
            }
        }
        // The library expects seconds while total is in milliseconds, and only the service's share
        // is reported; the raw times reach summary through env.
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    // One iteration is enough because the rounds are repeated inside the function.
    benchmark::RegisterBenchmark("load/service_and_raw", alternating)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    // Without rounds, or with a service round whose raw partner never ran, there is no fair ratio
    // and the run counts as failed.
    if (e.serviceMs.empty() || e.rawMs.size() != e.serviceMs.size()) return 1;
    const bench::BestMedian s = bench::bestMedian(e.serviceMs), r = bench::bestMedian(e.rawMs);
    std::printf("\nloading a receipt of %d lines with serial numbers for a correction, %d alternating rounds:\n"
                "  service %.1f ms best, %.1f median; raw API %.1f ms best, %.1f median;\n"
                "  speed of the service against raw: best %.2f, median %.2f (goal at least %.1f)\n",
                kRadku, kRounds, s.best, s.median, r.best, r.median, r.best / s.best, r.median / s.median, kGoal);
    rawapi::detach(e.master, e.raw);
    // These are times, so raw divided by service gives the relative speed: 100 ms raw against 160
    // ms is 0.63 and passes, against 250 ms it is 0.40 and misses.
    if (r.best / s.best >= kGoal) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "pohyb_nacteni_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
