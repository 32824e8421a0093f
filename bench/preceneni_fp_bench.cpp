// The year-end revaluation of the received-invoice book against the same
// reads and writes on Firebird's own interface, alternating in rounds in one
// process on one database: 10 000 unpaid euro invoices revalued at a new
// year-end rate and written (a revaluation row, a journal row of source "KP"
// and a history line per invoice):
//   service  SpocitejPreceneni and ZapisPreceneni (one piece of work, committed);
//   raw      the same statements prepared once with the same values (the
//            selection with every row fetched, per invoice the revaluation
//            row, its account, the journal's delete and insert, the history),
//            committed.
// Between the rounds (off the clock) the rows of the round are deleted.
// KORVAN_BENCH_FAKTUR sets the invoices (10 000), KORVAN_BENCH_KOL the rounds
// (4). The goal: the service at least 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QUuid>
#include <string>
#include "accounting/faktury/preceneni.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 10000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
// The invoices are numbered without gaps from here, so the raw side can work out the number of
// invoice i as kPrvni + i and need not take it from the selection.
const int64_t kPrvni = 26000001;
const int kRok = 2026;

// Both sides work on the same invoices, one through the data module's connection and one through
// the raw attachment, and leave their rates here for the summary.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        db::Transaction t(dm->pFIBDBData);
        t.start();
        // Each invoice is 1000 EUR at a rate of 25, that is 25000 Kč, with nothing paid. The
        // selection takes invoices whose total differs from the paid amount, and 25000 against 0
        // makes every one of them qualify.
        db::Query h(t, QStringLiteral("insert into H021 (FAKTURA, KNIHA, NAZEV, DATVYST, DATSPLAT, MENA, KURZ, KOEFKURZU, FAKTCELK, KCCELC,"
                                      " KRCM, KCZAPL, CMZAPL, UCETUC) values (:F, 1, :N, '2026-03-01', '2026-03-15', 'EUR', 25, 1, 1000,"
                                      " 25000, 0, 0, 0, '000000')"));
        for (int i = 0; i < kFaktur; ++i) {
            h.ParamByName(QStringLiteral("F")).setInt64(kPrvni + i);
            h.ParamByName(QStringLiteral("N")).setString(QStringLiteral("Dodavatel %1").arg(i % 500));
            h.ExecQuery();
        }
        // The commit has to come before the rounds, because the raw attachment cannot see
        // uncommitted rows of another connection.
        t.commit();
    }
    // Removes what a round wrote, whichever side it was, and leaves the invoices. Each round calls
    // it before starting its clock. Without it the next round would find the rows of the last one
    // and spend measured time on deleting them.
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        for (const char* sql : {"delete from H077", "delete from H052 where ZDROJ = 'KP'", "delete from H072"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

// Measures the calculation and the write together, since the raw side also runs the selection
// under its clock. Returns invoices per second.
double serviceRound()
{
    env->vrat();
    QElapsedTimer clock;
    clock.start();
    fv::ZadaniZapisuPreceneni z;
    z.kniha = fv::PreceneniFP;
    z.rok = kRok;
    z.mena = QStringLiteral("EUR");
    z.datum3112 = QDate(kRok, 12, 31);
    z.cu = 1;
    // The rate 24.5 is repeated as a literal in the raw insert into H077, and the two must stay
    // equal.
    z.radky = fv::SpocitejPreceneni(env->dm->pFIBDBData, fv::PreceneniFP, kRok, z.mena, *Currency::parse(QStringLiteral("24.5")));
    TDotazyBezObsluhy dotazy;
    const TVysledekUkonu r = fv::ZapisPreceneni(env->dm->pFIBDBData, z, dotazy);
    const double s = clock.nsecsElapsed() / 1e9;
    // The rate divides kFaktur by the time, so it holds just when every invoice was revalued. A
    // failed write or a different number of rows throws instead of giving a rate.
    if (!r.hotovo() || int(z.radky.size()) != kFaktur)
        throw std::runtime_error(("revaluation failed: " + r.zprava + QLatin1Char(' ') + r.chyba).toStdString());
    return kFaktur / s;
}

// Does the whole revaluation in one transaction. The preparation of the statements runs under the
// clock here, as do their release and the commit.
double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    // Firebird counts days from 17 November 1858, which Qt numbers as Julian day 2400001. For 31
    // December 2026 that is 2461406 - 2400001 = 61405.
    const auto iscDatum = [](const QDate& d) { return ISC_DATE(d.toJulianDay() - 2400001); };
    QElapsedTimer clock;
    clock.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement vyber, stare, smaz, h077, ucet, kp, h052, h072;
    // The unpaid amount is the total less the payments in H071; setUp adds no payments, so it is
    // 1000 - 0 = 1000. KURZPRED looks up the rate of an earlier revaluation and is null here,
    // because vrat has emptied H077.
    vyber.prepare(st, env->raw, tra,
                  "select A.FAKTURA, A.NAZEV, A.MENA, coalesce(A.FAKTCELK, 0) as FAKTCELK, A.KURZ, coalesce(A.KOEFKURZU, 1) as KOEFKURZU,"
                  " coalesce(A.FAKTCELK, 0) - coalesce((select sum(U.CM) from H071 U where U.FAKTURA = A.FAKTURA), 0) as CMNEZAPL,"
                  " (select max(P.KURZ2) from H077 P where P.FAKTURA = A.FAKTURA and P.ROK = ? and P.MENA = A.MENA) as KURZPRED"
                  " from H021 A where A.MENA = ? and coalesce(A.KCCELC, 0) + coalesce(A.KRCM, 0) <> coalesce(A.KCZAPL, 0) order by A.FAKTURA");
    // Finds its journal rows through H077, so it must be executed before the delete from H077
    // below. In the opposite order the subquery would be empty and the old journal rows would
    // stay.
    stare.prepare(st, env->raw, tra, "delete from H052 where ZDROJ = 'KP' and DOKLAD in (select FAKTURA from H077 where ROK = ? and MENA = ?)");
    smaz.prepare(st, env->raw, tra, "delete from H077 where ROK = ? and MENA = ?");
    // The difference is worked out beforehand: 1000 * (24.5 - 25) = -500. It depends on the amount
    // and rate in setUp and on the new rate in serviceRound.
    h077.prepare(st, env->raw, tra,
                 "insert into H077 (ROK, FAKTURA, MENA, FAKTCELK, CMNEZAPL, KURZ1, KURZ2, KCROZDIL, CU) values (?, ?, 'EUR', 1000, 1000, 25, 24.5, -500, 1)");
    ucet.prepare(st, env->raw, tra, "select UCETUC from H021 where FAKTURA = ?");
    kp.prepare(st, env->raw, tra, "delete from H052 where ZDROJ = 'KP' and DOKLAD = ?");
    // The difference of -500 is booked as a positive 500; its direction shows in the accounts,
    // 321000 in UCETM against 663000 in UCETD. The period 202612 is fixed in the text and has to
    // follow kRok.
    h052.prepare(st, env->raw, tra,
                 "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, KC, CM, KURZ, KOEFKURZU, CU, STREDM, STREDD,"
                 " POZNAMKA, FAKTURAM, FAKTURAD, GUID) values ('KP', ?, ?, ?, 202612, '01', '321000', '663000', 500, 0, 1, 1, 1, '', '', ?, ?, ?, ?)");
    h072.prepare(st, env->raw, tra, "insert into H072 (FAKTURA, TEXT, CU) values (?, ?, 1)");
    // The first parameter is the year before the revalued one, 2025, the year whose closing rate
    // is looked up.
    vyber.setInt(st, 0, kRok - 1);
    vyber.setText(st, 1, "EUR");
    {
        IResultSet* rs = vyber.stmt->openCursor(&st, tra, vyber.in, vyber.inBuf.data(), vyber.out, 0);
        // The body is empty on purpose: fetching the rows is the cost to be measured, and their
        // values are already known from setUp. Any result other than a row ends the loop.
        while (rs->fetchNext(&st, vyber.outBuf.data()) == IStatus::RESULT_OK) {
        }
        rs->close(&st);
    }
    // The order in the list matters, the journal rows first and H077 second.
    for (RawStatement* s : {&stare, &smaz}) {
        s->setInt(st, 0, kRok);
        s->setText(st, 1, "EUR");
        s->execute(st, tra);
    }
    const ISC_DATE d3112 = iscDatum(QDate(kRok, 12, 31));
    // Amount and date are written out, so this text has to change together with the rates or kRok.
    const std::string historie = "zaúčtování kurzového rozdílu         -500,00 Kč, ke dni 31.12.2026";
    for (int i = 0; i < kFaktur; ++i) {
        const int64_t f = kPrvni + i;
        h077.setInt(st, 0, kRok);
        h077.setInt(st, 1, f);
        h077.execute(st, tra);
        ucet.setInt(st, 0, f);
        {
            IResultSet* rs = ucet.stmt->openCursor(&st, tra, ucet.in, ucet.inBuf.data(), ucet.out, 0);
            // One row is expected, as setUp inserted every number used here. Its value is not
            // needed, because the insert into the journal already names the accounts.
            rs->fetchNext(&st, ucet.outBuf.data());
            rs->close(&st);
        }
        kp.setInt(st, 0, f);
        kp.execute(st, tra);
        h052.setInt(st, 0, f);
        // The row number runs on through the round, from 1 for the first invoice up to kFaktur for
        // the last.
        h052.setInt(st, 1, i + 1);
        h052.setDate(st, 2, d3112);
        h052.setText(st, 3, "kurz.rozdíl - " + std::to_string(f));
        h052.setInt(st, 4, f);
        h052.setInt(st, 5, f);
        h052.setText(st, 6, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
        h052.execute(st, tra);
        h072.setInt(st, 0, f);
        h072.setText(st, 1, historie);
        h072.execute(st, tra);
    }
    for (RawStatement* s : {&vyber, &stare, &smaz, &h077, &ucet, &kp, &h052, &h072}) s->free(st);
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kFaktur / s;
}

// Each round function cleans the tables itself before its own clock starts, so neither depends on
// which side ran before it.
void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    // Manual time is needed because the deletes between the rounds must not count, and just the
    // round functions know when their clocks run.
    benchmark::RegisterBenchmark("payables_revaluation/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("year-end revaluation of foreign-currency payables, " + std::to_string(kRounds) +
                                                  " rounds of " + std::to_string(kFaktur) + " invoices",
                                              "invoices", e.serviceRates, e.rawRates, kFaktur, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "preceneni_fp_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
