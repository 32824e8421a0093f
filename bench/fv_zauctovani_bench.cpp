// Posting a batch of issued invoices into the journal against the same reads
// and writes on Firebird's own interface, alternating in rounds in one
// process on one database:
//   service  ZauctujDavkuFaktur over the range of all invoices: per invoice
//            the head with its first line's text, the journal rows deleted,
//            the lines grouped by their analytics, the VAT and base rows
//            inserted, the invoice marked, its history and posting-history
//            lines; one piece of work, committed;
//   raw      the same statements prepared once with the same values, every
//            result row fetched, committed.
// Between the rounds (off the clock) the invoices are made unposted again and
// the rows of the round deleted. KORVAN_BENCH_FAKTUR sets the invoices
// (10 000), KORVAN_BENCH_KOL the rounds (4). The goal: the service at least
// 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QUuid>
#include <cstdio>
#include <string>
#include "accounting/zauctovanidavky.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "shared/records/ts001.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 10000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
// Invoice numbers run without gaps from here, so with 10 000 invoices the batch is 26000001 to
// 26010000. The set-up, the service's range and the raw loop all derive their numbers from this
// start and must keep to it.
const int64_t kPrvni = 26000001;
const QDate kDatum(2026, 3, 15);

// Holds what both sides share: the program's own connection from the base class, a second raw
// attachment to the same database, and the rates collected per round. The attachment is released
// in summary().
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    NastaveniDavkyZauct nastaveni;
    QString ucetDPH;

    void setUp()
    {
        // Forced writes are fixed on here, with no environment switch.
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        // These settings have to agree with the literals in rawRound(): 311000 is the debit
        // account of both journal rows and 602000 the credit account of the base row. The other
        // accounts do not occur in the raw rows.
        nastaveni.datUct = 2;
        nastaveni.obdUct = 2;
        nastaveni.zpusZauc = 0;
        nastaveni.textZ = 1;
        nastaveni.ucetBD = QStringLiteral("602000");
        nastaveni.ucetBD0 = QStringLiteral("604000");
        nastaveni.ucetND = QStringLiteral("324000");
        nastaveni.ucetZaok = QStringLiteral("648000");
        nastaveni.ucetFaktury = QStringLiteral("311000");
        nastaveni.datum0101 = QDate(2026, 1, 1);
        nastaveni.datum3112 = QDate(2026, 12, 31);
        nastaveni.cu = 1;
        db::Transaction t(dm->pFIBDBData);
        t.start();
        {
            // The raw side needs the VAT account as a ready value. It is taken from the code list
            // row of type 210, and 343021 stands in when that row does not exist.
            db::Query q(t, QStringLiteral("select trim(UCETDPH) from HC06 where TYPDPH = '210'"));
            q.ExecQuery();
            ucetDPH = q.Eof() ? QStringLiteral("343021") : q.field(0).AsString();
        }
        // The amounts belong together: base 1000 at 21 % gives VAT 210 and a total of 1210, and
        // rawRound() writes these same figures as constants. ZAUCT must start as 'N', because the
        // raw selects take unposted invoices only.
        db::Query h(t, QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, DATVYST, DATDPH, MENA, KURZ, KOEFKURZU,"
                                      " KCBD2, KCDPH2, KCCELC, FAKTCELK, ZAUCT) values (:F, 1, 'ALFA', 'ALFA s.r.o.', :D, :D,"
                                      " 'CZK', 1, 1, 1000, 210, 1210, 1210, 'N')"));
        // One line per invoice, with the base of its head, so the grouping select gives a single
        // group with the sum 1000.
        db::Query l(t, QStringLiteral("insert into H024 (FAKTURA, RADEK, DRUH, POPIS, TYPDPH, SAZBADPH, KCBD)"
                                      " values (:F, 1, 'B', 'Služby', '210', 21, 1000)"));
        for (int i = 0; i < kFaktur; ++i) {
            h.ParamByName(QStringLiteral("F")).setInt64(kPrvni + i);
            h.ParamByName(QStringLiteral("D")).setDate(kDatum);
            h.ExecQuery();
            l.ParamByName(QStringLiteral("F")).setInt64(kPrvni + i);
            l.ExecQuery();
        }
        // The raw side reads through another attachment, which sees the invoices only once they
        // are committed.
        t.commit();
    }
    // The invoices unposted again, the rows of the last round gone.
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        for (const char* sql : {"delete from H052 where ZDROJ = 'FV'", "delete from H074", "delete from H079",
                                "update H023 set ZAUCT = 'N'"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        // Without the commit the raw attachment would still meet the uncommitted changes of this
        // transaction on the rows it has to update.
        t.commit();
    }
};

Env* env = nullptr;

// Each row overwrites the one before it in the statement's output buffer; the values are dropped
// and only the count is kept. The input parameters must be set beforehand. Closing the cursor lets
// the same prepared statement be opened again for the next invoice.
int64_t fetchAll(ThrowStatusWrapper& st, RawStatement& s, ITransaction* tra)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int64_t n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

double serviceRound()
{
    env->vrat();
    ZadaniDavkyZauct z;
    z.vydane = true;
    z.od = kPrvni;
    // The upper bound is inclusive, hence the minus one.
    z.po = kPrvni + kFaktur - 1;
    QElapsedTimer clock;
    clock.start();
    const VysledekDavkyZauct v = ZauctujDavkuFaktur(env->dm->pFIBDBData, z, env->nastaveni);
    const double s = clock.nsecsElapsed() / 1e9;
    // A round that posted fewer invoices would still be divided into kFaktur and look too fast, so
    // it ends the run instead of giving a rate.
    if (!v.ukon.hotovo() || v.zauctovano != kFaktur)
        throw std::runtime_error(("posting failed: " + v.ukon.zprava + QLatin1Char(' ') + v.ukon.chyba).toStdString());
    return kFaktur / s;
}

double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    // Firebird counts days from 17 November 1858, whose Julian day is 2400001. For 15 March 2026
    // this is 2461115 - 2400001 = 61114.
    const ISC_DATE datum = ISC_DATE(kDatum.toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    // Starting the transaction and preparing the ten statements are on the clock, spread over all
    // invoices of the round.
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement vyber, hc06, h015, hlava, radky, smaz, vloz, oznac, historie, h079;
    vyber.prepare(st, env->raw, tra, "select FAKTURA from H023 where FAKTURA between ? and ? and coalesce(ZAUCT, 'N') = 'N' order by FAKTURA");
    hc06.prepare(st, env->raw, tra, "select TYPDPH, UCETDPH, R2 from HC06");
    h015.prepare(st, env->raw, tra, "select KOD, UCET from H015 where TYPKNIHY = 'FV'");
    hlava.prepare(st, env->raw, tra,
                  "select A.FAKTURA, A.KNIHA, A.NAZEV, A.NAZEV1, A.DATVYST, A.DATDPH, A.KCCELC, A.FAKTCELK, A.KCND,"
                  " A.KCBD10, A.KCBD11, A.KCBD12, A.KCBD13, A.KCBD14, A.KCBD1, A.KCBD2, A.KCBD3,"
                  " A.KCDPH1, A.KCDPH2, A.KCDPH3, A.VYVOZ_TYP, A.KURZ, A.KOEFKURZU, A.STRED, A.ANAL, A.ZAKAZKA,"
                  " (select first 1 L.POPIS from H024 L where L.FAKTURA = A.FAKTURA order by L.RADEK) as POPIS"
                  " from H023 A where A.FAKTURA = ? and coalesce(A.ZAUCT, 'N') = 'N'");
    radky.prepare(st, env->raw, tra,
                  "select STRED, ANAL, VYKON, ZAKAZKA, UCET, TYPDPH, max(SAZBADPH) as SAZBADPH, sum(KCBD) as KCBD, max(POPIS) as POPIS"
                  " from H024 where FAKTURA = ? group by STRED, ANAL, VYKON, ZAKAZKA, UCET, TYPDPH");
    // vrat() has already removed these rows, so the delete finds none; it is run for the cost of
    // the statement.
    smaz.prepare(st, env->raw, tra, "delete from H052 where ZDROJ = 'FV' and DOKLAD = ?");
    // 'FV' and '09' are written into the text, so the 22 columns leave 20 parameters, numbered 0
    // to 19 in column order without those two.
    vloz.prepare(st, env->raw, tra,
                 "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, KC, GUID, CU,"
                 " FAKTURAM, FAKTURAD, STREDM, STREDD, ANALM, ANALD, VYKONM, VYKOND, ZAKAZKAM, ZAKAZKAD)"
                 " values ('FV', ?, ?, ?, ?, '09', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    oznac.prepare(st, env->raw, tra, "update H023 set UCETUC = ?, ZAUCT = 'A' where FAKTURA = ?");
    historie.prepare(st, env->raw, tra, "insert into H074 (FAKTURA, TEXT, CU) values (?, ?, ?)");
    h079.prepare(st, env->raw, tra, "insert into H079 (ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC, CU) values ('FV', ?, ?, ?, ?, ?, ?)");
    fetchAll(st, hc06, tra);
    fetchAll(st, h015, tra);
    vyber.setInt(st, 0, kPrvni);
    vyber.setInt(st, 1, kPrvni + kFaktur - 1);
    fetchAll(st, vyber, tra);
    // The row table below keeps a bare pointer into this string, so it has to outlive the loop.
    const std::string dph = env->ucetDPH.toStdString();
    for (int i = 0; i < kFaktur; ++i) {
        const int64_t f = kPrvni + i;
        hlava.setInt(st, 0, f);
        fetchAll(st, hlava, tra);
        smaz.setInt(st, 0, f);
        smaz.execute(st, tra);
        radky.setInt(st, 0, f);
        fetchAll(st, radky, tra);
        // The credit side of an invoice: VAT 210 and base 1000, together the 1210 posted against
        // 311000.
        const struct {
            const char* ucet;
            const char* text;
            const char* kc;
        } r[2] = {{dph.c_str(), "DPH - ALFA s.r.o.", "210"}, {"602000", "ALFA s.r.o.", "1000"}};
        for (int k = 0; k < 2; ++k) {
            vloz.setInt(st, 0, f);
            vloz.setInt(st, 1, k + 1);
            vloz.setDate(st, 2, datum);
            // The period is year times 100 plus month of kDatum, here and in the H079 row; a
            // change of that date has to be repeated in both.
            vloz.setInt(st, 3, 202603);
            vloz.setText(st, 4, "311000");
            vloz.setText(st, 5, r[k].ucet);
            vloz.setText(st, 6, r[k].text);
            vloz.set(st, 7, r[k].kc);
            // A new identifier for every journal row, made while the clock runs.
            vloz.setText(st, 8, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString());
            vloz.setInt(st, 9, 1);
            vloz.setInt(st, 10, f);
            vloz.setInt(st, 11, f);
            // Parameters 12 to 17 are the STRED, ANAL and VYKON pairs, written as empty strings
            // and not as null; the ZAKAZKA pair after them gets zeros.
            for (unsigned p : {12u, 13u, 14u, 15u, 16u, 17u}) vloz.setText(st, p, "");
            vloz.setInt(st, 18, 0);
            vloz.setInt(st, 19, 0);
            vloz.execute(st, tra);
        }
        oznac.setText(st, 0, "311000");
        oznac.setInt(st, 1, f);
        oznac.execute(st, tra);
        historie.setInt(st, 0, f);
        historie.setText(st, 1, "Automatické zaúčtování předpisu faktury - částka     1 210,00");
        historie.setInt(st, 2, 1);
        historie.execute(st, tra);
        h079.setInt(st, 0, f);
        h079.setText(st, 1, "zápis zaúčtování faktury (2)");
        h079.setDate(st, 2, datum);
        h079.setInt(st, 3, 202603);
        h079.set(st, 4, "1210");
        h079.setInt(st, 5, 1);
        h079.execute(st, tra);
    }
    // Freeing the statements and the single commit for the whole batch still count into the
    // measured time.
    for (RawStatement* s : {&vyber, &hc06, &h015, &hlava, &radky, &smaz, &vloz, &oznac, &historie, &h079}) s->free(st);
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kFaktur / s;
}

void alternating(benchmark::State& state)
{
    // Both functions return invoices per second, and the two vectors filled here are what
    // summary() compares.
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    // One iteration already holds all the rounds, so the count is fixed at 1. Manual time lets the
    // resetting between rounds stay out of the reported figure.
    benchmark::RegisterBenchmark("invoice_posting/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    // The last argument is the goal, half of the raw rate; the status it leads to is handed back
    // after the raw attachment is detached.
    const int status = bench::writeAgainstRaw("batch posting of issued invoices, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kFaktur) + " invoices",
                                              "invoices", e.serviceRates, e.rawRates, kFaktur, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "fv_zauctovani_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
