// The posting calculation of a stock month against the same statements on
// Firebird's own interface, one transaction each, alternating in rounds in
// one process on one database:
//   service  stock::uzaverka::VypocetZauctovani for the month: the rules of
//            SC03, the grouped lines of the month, a U061 row per posting
//            line, the document and the recap grouped from U061, rolled back;
//   raw      the same statements prepared once, the U061 rows with the
//            values the service computed, every result row fetched, rolled
//            back.
// KORVAN_BENCH_RADKU sets the month's lines (100 000, ten to a document),
// KORVAN_BENCH_KOL the rounds (5). The summary prints each side's best and
// median time and the ratio of the rates; the goal (the service at least 0.5
// of raw) decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "stock/karty/kontext.h"
#include "stock/uzaverka/uzaverkaskladu.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

namespace uz = stock::uzaverka;

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 100000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
// The month is also written out elsewhere: OBDOBI '202603' in setUp and day 31 in zadani and
// rawRound. Changing it means changing those as well, and a shorter month has no day 31.
const int kRok = 2026, kMesic = 3;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    uz::VysledekZauctovani vysledek;   // what the service computed, for the raw side's inserts

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        db::Transaction t(dm->pFIBDBData);
        t.start();
        // the month is data of the benchmark, not of the cards
        stock::obejdiKarty(t, true);
        db::Query h(t, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, FAKTURA, BS) values (:D, :DP, :T, :DATUM, '202603', :F, 'N')"));
        db::Query r(t, QStringLiteral(
            "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, MJ, DRUH, SK, MNOZ, CENA, KC, PORIZNAK, STRED)"
            " values (:D, :R, :DATUM, :DP, :T, :DRUHDP, 'A', 'N', 1, :CISLO, 'ks', '1', '30', 1, 100, :KC, :PN, :STRED)"));
        // Rounds up, so a remainder gets its own shorter document: 25 lines make 3 documents of
        // 10, 10 and 5.
        const int dokladu = (kRadku + 9) / 10;
        int radku = 0;
        for (int d = 1; d <= dokladu; ++d) {
            // Odd documents are of DP 10 and type NA, with a PORIZNAK amount and no invoice; even
            // ones are of DP 51 and type PR, with an invoice number and zero PORIZNAK. The month
            // therefore holds both kinds in equal parts, give or take one document.
            const bool prijem = d % 2 == 1;
            // Spreads the documents over days 1 to 28: document 27 falls on the 28th, document 28
            // on the 1st again.
            const QDate datum(kRok, kMesic, 1 + d % 28);
            h.ParamByName(QStringLiteral("D")).setInteger(260000000 + d);
            h.ParamByName(QStringLiteral("DP")).setString(prijem ? QStringLiteral("10") : QStringLiteral("51"));
            h.ParamByName(QStringLiteral("T")).setString(prijem ? QStringLiteral("NA") : QStringLiteral("PR"));
            h.ParamByName(QStringLiteral("DATUM")).setDate(datum);
            // Set in both branches because one query object serves all documents.
            if (prijem) h.ParamByName(QStringLiteral("F")).setNull();
            else h.ParamByName(QStringLiteral("F")).setInteger(2600000 + d);
            h.ExecQuery();
            // Stops at ten lines or at the month's total, whichever comes first; radku runs on
            // across documents.
            for (int i = 1; i <= 10 && radku < kRadku; ++i, ++radku) {
                r.ParamByName(QStringLiteral("D")).setInteger(260000000 + d);
                r.ParamByName(QStringLiteral("R")).setInteger(i);
                r.ParamByName(QStringLiteral("DATUM")).setDate(datum);
                r.ParamByName(QStringLiteral("DP")).setString(prijem ? QStringLiteral("10") : QStringLiteral("51"));
                r.ParamByName(QStringLiteral("T")).setString(prijem ? QStringLiteral("NA") : QStringLiteral("PR"));
                r.ParamByName(QStringLiteral("DRUHDP")).setInteger(prijem ? 1 : 2);
                r.ParamByName(QStringLiteral("CISLO")).setString(QStringLiteral("P%1").arg(i));
                // Amounts run from 101 to 110 and are never zero, so no group is dropped by the
                // HAVING clause of the grouped select.
                r.ParamByName(QStringLiteral("KC")).setCurrency(Currency::fromInt(100 + i));
                r.ParamByName(QStringLiteral("PN")).setCurrency(prijem ? Currency::fromInt(i) : Currency());
                r.ParamByName(QStringLiteral("STRED")).setString(QStringLiteral("S%1").arg(i % 3));
                r.ExecQuery();
            }
        }
        // Must be committed before the rounds, as the raw attachment can't see another
        // connection's open work.
        t.commit();
    }
    uz::ZadaniZauctovani zadani() const
    {
        uz::ZadaniZauctovani z;
        z.rok = kRok;
        z.mesic = kMesic;
        z.datum = QDate(kRok, kMesic, 31);
        z.cu = 1;
        z.zpusCisUcDok = 1;   // each stock document its own accounting document
        return z;
    }
};

Env* env = nullptr;

// Reads the whole result, so the server has to produce every row and not just the first ones. The
// callers here ignore the count.
int64_t fetchAll(ThrowStatusWrapper& st, RawStatement& s, ITransaction* tra)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int64_t n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// The raw side's calculation; its rate in lines per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    // This first transaction only serves to prepare the statements and is rolled back before the
    // clock starts. The prepared statements outlive it and run in the second one.
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement pravidla, skupiny, smaz, vloz, doklad, rekap;
    pravidla.prepare(st, env->raw, tra, "select DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA from SC03 order by DP, SK, POR");
    // The numbers in GROUP BY are positions in the select list. TypDP is not among them, hence its
    // max(). A group stays when either of its sums is not zero.
    skupiny.prepare(st, env->raw, tra,
                    "SELECT S022.DP, S022.DOKLAD, S021.FAKTURA, S022.SK, S022.SKLAD, S022.Stred, S022.Anal, S022.Vykon, S022.Zakazka,"
                    " max(S022.TypDP) as TypDP, SUM(KC) AS KC, SUM(PORIZNAK) AS PN"
                    "  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD left join SC04 on SC04.Sklad = S022.Sklad"
                    " where (S022.DATUM >= ?) and (S022.DATUM <= ?) and (S022.BS = 'N') and (S022.BZ = 'A')"
                    " GROUP BY 1,2,3,4,5,6,7,8,9 HAVING SUM(KC)<>0 OR SUM(PORIZNAK)<>0");
    smaz.prepare(st, env->raw, tra, "DELETE FROM U061");
    vloz.prepare(st, env->raw, tra,
                 "INSERT INTO U061 (ZDROJ,DOKLAD,RADEK,DP,DATUM,UCETM,UCETD,OBDOBI,POZNAMKA,FAKTURA,STRED,ANAL,VYKON,ZAKAZKA,KC,CU)"
                 " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    doklad.prepare(st, env->raw, tra,
                   "SELECT DP, DOKLAD, UCETM, UCETD, SUM(KC) as KC, FAKTURA, STRED, ANAL, VYKON, ZAKAZKA FROM U061"
                   " GROUP BY DP,DOKLAD,UCETM,UCETD,FAKTURA,STRED,ANAL,VYKON,ZAKAZKA");
    // Each U061 row is counted twice, under its UCETM as KCM and under its UCETD as KCD. An
    // account used on both sides comes out as two rows, which UNION ALL keeps apart.
    rekap.prepare(st, env->raw, tra,
                  "select UCETM as UCET, SUM(KC) as KCM, SUM(0.00) as KCD from U061 group by UCETM UNION ALL"
                  " select UCETD as UCET, SUM(0.00) as KCM, SUM(KC) as KCD from U061 group by UCETD");
    tra->rollback(&st);
    const ISC_DATE od = ISC_DATE(QDate(kRok, kMesic, 1).toJulianDay() - 2400001);
    const ISC_DATE po = ISC_DATE(QDate(kRok, kMesic, 31).toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    fetchAll(st, pravidla, tra);
    skupiny.setDate(st, 0, od);
    skupiny.setDate(st, 1, po);
    fetchAll(st, skupiny, tra);
    // Empties U061 inside the transaction, so the two grouped selects below see this round's rows
    // alone; the rollback brings back whatever was there.
    smaz.execute(st, tra);
    int radek = 0;
    int64_t predchozi = -1;
    const int obdobi = kRok * 100 + kMesic;
    // The rows come from the latest service run, so a service calculation must have finished
    // before this function is called.
    for (const uz::RadekZauctovani& r : env->vysledek.radky) {
        // Lines marked as faulty get no U061 row and use up no line number.
        if (r.chybovy()) continue;
        // Numbers lines within a document and starts again at 1 when the document changes:
        // documents 7, 7, 8 get 1, 2, 1. This relies on the lines of one document standing next to
        // each other. The initial -1 makes the first line start at 1.
        radek = r.dokladUc == predchozi ? radek + 1 : 1;
        predchozi = r.dokladUc;
        vloz.setText(st, 0, "S");
        vloz.setInt(st, 1, r.dokladUc);
        vloz.setInt(st, 2, radek);
        vloz.setText(st, 3, r.dp.toStdString());
        vloz.setDate(st, 4, po);
        vloz.setText(st, 5, r.ucetM.toStdString());
        vloz.setText(st, 6, r.ucetD.toStdString());
        vloz.setInt(st, 7, obdobi);
        vloz.setText(st, 8, "");
        // Zero means no invoice and is stored as null; zakazka below follows the same rule.
        if (r.faktura) vloz.setInt(st, 9, r.faktura);
        else vloz.setNull(st, 9);
        vloz.setText(st, 10, r.stred.toStdString());
        vloz.setText(st, 11, r.anal.toStdString());
        vloz.setText(st, 12, r.vykon.toStdString());
        if (r.zakazka) vloz.setInt(st, 13, r.zakazka);
        else vloz.setNull(st, 13);
        vloz.set(st, 14, r.kc.toString().toStdString());
        vloz.setInt(st, 15, 1);
        vloz.execute(st, tra);
    }
    // These two selects group what was just inserted, so they have to come after the loop and
    // before the rollback.
    fetchAll(st, doklad, tra);
    fetchAll(st, rekap, tra);
    // Undoes the round so the next one starts from the same data. It is timed, as the service's
    // own rollback is.
    tra->rollback(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&pravidla, &skupiny, &smaz, &vloz, &doklad, &rekap}) r->free(st);
    st.dispose();
    return kRadku / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        // The service goes first in every round, because the raw side inserts the lines it
        // computed.
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            db::Transaction cteni(env->dm->pFIBDBData);
            QElapsedTimer clock;
            clock.start();
            uz::VysledekZauctovani v;
            try {
                v = uz::VypocetZauctovani(cteni, env->zadani());
                cteni.rollback();
            } catch (const std::exception& e) {
                // The return is needed: SkipWithError marks the benchmark as failed but does not
                // leave the loop by itself.
                state.SkipWithError(e.what());
                return;
            }
            const double s = clock.nsecsElapsed() / 1e9;
            // Without posting lines the raw side would have nothing to insert, and the ratio would
            // compare different work.
            if (v.doklad.empty() || v.chyba) {
                state.SkipWithError("no posting lines");
                return;
            }
            // Handed over before rawRound runs and after the service's time is taken, so the copy
            // is charged to neither side.
            env->vysledek = v;
            // Only the service's seconds are added up, so the time the benchmark reports is the
            // service's alone; the raw side shows only in rawRates and the summary.
            total += s;
            env->serviceRates.push_back(kRadku / s);
            try {
                env->rawRates.push_back(rawRound());
            } catch (const FbException& e) {
                state.SkipWithError(rawapi::TextChyby(env->master, e).c_str());
                return;
            }
        }
        state.SetIterationTime(total);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("stock_posting/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    // The counts describe the last round, since each round replaces vysledek. The posting lines
    // include the faulty ones that the raw side skips.
    std::printf("\n%zu posting lines, %zu document lines of %d stock lines per calculation\n", e.vysledek.radky.size(),
                e.vysledek.doklad.size(), kRadku);
    // The goal is a share of the raw rate: 0.5 lets the service take up to twice the raw time. The
    // result becomes the exit status.
    const int status = bench::writeAgainstRaw("stock posting calculation, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kRadku) + " lines",
                                              "lines", e.serviceRates, e.rawRates, kRadku, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "uzaverka_skladu_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
