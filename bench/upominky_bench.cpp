// The reminder run of the issued-invoice book against the same reads and
// writes on Firebird's own interface, alternating in rounds in one process on
// one database: 5 000 overdue invoices of 500 customers selected and written
// into the reminder book (a reminder of the series "UP" per customer, a line
// per invoice, a history line per reminder):
//   service  VyberFaktur and ZapisUpominky as one piece of work, committed;
//   raw      the same statements prepared once with the same values (the
//            selection, each invoice's customer, each invoice read for the
//            totals and for its line, the number reserved, the inserts),
//            every result row fetched, committed.
// Between the rounds (off the clock) the rows of the round are deleted.
// KORVAN_BENCH_FAKTUR sets the invoices (5 000), KORVAN_BENCH_KOL the rounds
// (4). The goal: the service at least 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <map>
#include <string>
#include "accounting/faktury/upominky.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "rawapi.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// Has to be at least kOdberatelu: with 300 invoices only 300 customers would own one, and
// serviceRound, which expects a reminder for each of the 500, would throw.
const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 5000);
const int kOdberatelu = 500;
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
// Invoice numbers run without a gap from here, so the raw side can name invoice i as kPrvni + i
// instead of decoding the rows of its selection.
const int64_t kPrvni = 26000001;

// Maps an invoice index to its customer: 0, 500 and 1000 all give ODB1000, 499 gives ODB1499, so
// 5000 invoices make ten per customer. The names all have the same length, which keeps their text
// order equal to their numeric order; rawRound's map relies on that.
std::string odberatel(int i) { return "ODB" + std::to_string(1000 + i % kOdberatelu); }

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        db::Transaction t(dm->pFIBDBData);
        t.start();
        // Every date is counted from today, so the invoices are overdue on whatever day the
        // benchmark runs.
        const QDate dnes = programtime::today();
        db::Query a(t, QStringLiteral("insert into H031 (NAZEV, NAZEV1, ULICE, MISTO, PSC, ADRESAEMAIL) values (:N, :N, 'Dlouhá 1', 'Brno', '60200', :E)"));
        for (int i = 0; i < kOdberatelu; ++i) {
            a.ParamByName(QStringLiteral("N")).setString(QString::fromStdString(odberatel(i)));
            a.ParamByName(QStringLiteral("E")).setString(i % 2 ? QStringLiteral("odb@example.cz") : QString());
            a.ExecQuery();
        }
        // the reminder series, as the book sets it up before its first write
        db::Query r(t, QStringLiteral("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)"
                                      " values ('UP', 1, 'Kniha upomínek', '395000', 1, 999999, 1, 1) matching (TYPKNIHY, KOD)"));
        // The matching clause overwrites a series UP/1 already in the database, so the numbering
        // limits are the same whether or not the row existed.
        r.ExecQuery();
        // Each invoice totals 1210 with nothing paid, so it passes the selection's test of total
        // against payment. UPOMINKA is left out of the insert; the selection accepts an empty one
        // or '1'.
        db::Query h(t, QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
                                      " values (:F, 1, :N, :N, :V, :S, 'CZK', 1, 1210, 1210, 0, 0)"));
        for (int i = 0; i < kFaktur; ++i) {
            h.ParamByName(QStringLiteral("F")).setInt64(kPrvni + i);
            h.ParamByName(QStringLiteral("N")).setString(QString::fromStdString(odberatel(i)));
            h.ParamByName(QStringLiteral("V")).setDate(dnes.addDays(-40));
            // Due 20 days ago, while both sides select what was due up to two days ago: every
            // invoice qualifies, and the expected counts follow from the constants alone.
            h.ParamByName(QStringLiteral("S")).setDate(dnes.addDays(-20));
            h.ExecQuery();
        }
        // The raw side reads through its own attachment and sees these rows only once they are
        // committed.
        t.commit();
    }
    // Both rounds call this before starting their clock, so each begins with an empty reminder
    // book whichever side ran before. Clearing the UP numbers from H016 matters too: the next
    // number is the highest one there plus one, so leftovers would push the series further on
    // every round.
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        for (const char* sql : {"delete from U131", "delete from U132", "delete from U133", "delete from H016 where TYP = 'UP'"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

// Runs the statement with the values now in its input buffer and reads to the end of the result.
// Each row overwrites the one before in outBuf, so only the count survives. The cursor is closed
// so the same prepared statement can be opened again with the next value; an error throws through
// the status wrapper instead of ending the count early.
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
    QElapsedTimer clock;
    clock.start();
    db::Transaction t(env->dm->pFIBDBData);
    // Declared outside the lambda, which captures it by reference, so the number of reminders can
    // still be checked after Proved returns.
    int pocet = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Zápis upomínek");
    u.prace = [&](TTransakceKnihy& tt) {
        upominky::Vyber v;
        v.datSplat = programtime::today().addDays(-2);
        const QList<qint64> f = upominky::VyberFaktur(tt.rok, v);
        upominky::Zapis z;
        // The term of 14 days, ku and cu repeat what rawRound writes into U131; change them on
        // both sides together.
        z.termin = programtime::today().addDays(14);
        z.ku = 1;
        z.cu = 1;
        pocet = upominky::ZapisUpominky(tt.rok, f, z);
    };
    const TVysledekUkonu r = TProvadecUkonu(t).Proved(u, QStringLiteral("H023"));
    const double s = clock.nsecsElapsed() / 1e9;
    // A refused run, or one that wrote fewer reminders than there are customers, would look fast.
    // It throws here, so no rate is recorded for it.
    if (!r.hotovo() || pocet != kOdberatelu)
        throw std::runtime_error(("reminder run failed: " + r.zprava + QLatin1Char(' ') + r.chyba).toStdString());
    return kFaktur / s;
}

double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    const QDate dnes = programtime::today();
    // Firebird counts dates in days from 17 November 1858, which is Julian day 2400001. Example: 1
    // January 2000 is Julian day 2451545 and becomes 51544.
    const auto iscDatum = [](const QDate& d) { return ISC_DATE(d.toJulianDay() - 2400001); };
    QElapsedTimer clock;
    clock.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    // All seven statements are prepared anew in each round with the clock running, so the raw rate
    // includes the cost of preparing them.
    RawStatement vyber, nazev, cteni, cislo, u131, u132, u133;
    vyber.prepare(st, env->raw, tra,
                  "select B.FAKTURA, B.NAZEV, (B.KCCELC + B.KRCM - B.KCZAPL) as KCNEZAPL from H023 B left join H031 A on A.NAZEV = B.NAZEV"
                  " where ((B.KCCELC + B.KRCM) <> B.KCZAPL) and (B.DATSPLAT <= ?) and (B.DATVYST > '1900-01-01')"
                  " and ((coalesce(B.UPOMINKA,'') = '') or (B.UPOMINKA = '1')) order by B.NAZEV, B.DATSPLAT, B.FAKTURA");
    nazev.prepare(st, env->raw, tra, "select NAZEV from H023 where FAKTURA = ?");
    // The three subselects look up the latest date of the invoice's first, second and third
    // reminder (Por 1 to 3) and give null where there is none. The left join to H031 keeps an
    // invoice whose customer has no address row.
    cteni.prepare(st, env->raw, tra,
                  "select A.*, E.AdresaEmail as H031_EMAIL, E.Nazev1 as H031_NAZEV1, E.Nazev2 as H031_NAZEV2, E.Ulice as H031_ULICE,"
                  " E.Misto as H031_MISTO, E.PSC as H031_PSC, E.Zeme as H031_ZEME,"
                  " (select max(C.Datum) from U132 B left join U131 C on C.Doklad = B.Doklad where B.Faktura = A.Faktura and C.Por = 1) as DATUM1UP,"
                  " (select max(C.Datum) from U132 B left join U131 C on C.Doklad = B.Doklad where B.Faktura = A.Faktura and C.Por = 2) as DATUM2UP,"
                  " (select max(C.Datum) from U132 B left join U131 C on C.Doklad = B.Doklad where B.Faktura = A.Faktura and C.Por = 3) as DATUM3UP"
                  " from H023 A left join H031 E on E.Nazev = A.Nazev where A.Faktura = ?");
    // Reserves one number. WITH LOCK holds the series row until the transaction ends, so two runs
    // can't take the same number. The number is the highest in H016 plus one, or AKTCISLO when
    // H016 has none: the series set up above gives 1, then 2. Past MAXCISLO the block returns -1
    // and inserts nothing.
    cislo.prepare(st, env->raw, tra,
                  "EXECUTE BLOCK (TYP VARCHAR(10) = ?, KOD INTEGER = ?, CU INTEGER = ?) RETURNS (CISLO BIGINT) AS\n"
                  "DECLARE AKT BIGINT = 0; DECLARE MAXC BIGINT = 0; DECLARE MAXDOK BIGINT;\n"
                  "BEGIN\n"
                  "  FOR SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = :TYP AND KOD = :KOD WITH LOCK INTO :AKT, :MAXC DO\n"
                  "    BEGIN AKT = COALESCE(AKT, 0); MAXC = COALESCE(MAXC, 0); END\n"
                  "  SELECT MAX(CISDOK) FROM H016 WHERE TYP = :TYP AND KOD = :KOD INTO :MAXDOK;\n"
                  "  CISLO = COALESCE(MAXDOK + 1, AKT);\n"
                  "  IF (CISLO > MAXC) THEN CISLO = -1;\n"
                  "  ELSE IF (CISLO > 0) THEN INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (:TYP, :KOD, :CISLO, :CU);\n"
                  "  SUSPEND;\n"
                  "END");
    u131.prepare(st, env->raw, tra,
                 "insert into U131 (DOKLAD, DATUM, POR, TERMIN, ZPUSPRED, KU, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC,"
                 " EMAIL, KC, CM, MENA, KURZ, CU) values (?, ?, 1, ?, ?, 1, ?, ?, '', 'Dlouhá 1', 'Brno', '60200', '', '', '', ?, ?, ?, 'CZK', 1, 1)");
    u132.prepare(st, env->raw, tra,
                 "insert into U132 (DOKLAD, RADEK, FAKTURA, DATVYST, DATSPLAT, KC, KCZAPL, CM, CMZAPL, MENA, KURZ, POZNAMKA2)"
                 " values (?, ?, ?, ?, ?, 1210, 0, 1210, 0, 'CZK', 1, '')");
    u133.prepare(st, env->raw, tra, "insert into U133 (DOKLAD, TEXT, CU) values (?, 'Zápis 1. upomínky', 1)");
    vyber.setDate(st, 0, iscDatum(dnes.addDays(-2)));
    // The rows are fetched for their cost only; the grouping below is rebuilt from the rule setUp
    // used to assign customers.
    fetchAll(st, vyber, tra);
    // the customers' invoices as the selection gave them
    std::map<std::string, std::vector<int64_t>> zakaznici;
    // One customer lookup per invoice. The map sorts by name and each list grows by invoice
    // number, which is the order the selection asks for, since all due dates are equal.
    for (int i = 0; i < kFaktur; ++i) {
        nazev.setInt(st, 0, kPrvni + i);
        fetchAll(st, nazev, tra);
        zakaznici[odberatel(i)].push_back(kPrvni + i);
    }
    int64_t doklad = 0;
    const ISC_DATE vyst = iscDatum(dnes.addDays(-40)), splat = iscDatum(dnes.addDays(-20));
    for (auto& [n, faktury] : zakaznici) {
        // First of two reads of each invoice, the one for the totals; the second comes with its
        // line below.
        for (int64_t f : faktury) {
            cteni.setInt(st, 0, f);
            fetchAll(st, cteni, tra);
        }
        cislo.setText(st, 0, "UP");
        cislo.setInt(st, 1, 1);
        cislo.setInt(st, 2, 1);
        {
            IResultSet* rs = cislo.stmt->openCursor(&st, tra, cislo.in, cislo.inBuf.data(), cislo.out, 0);
            // The fetch is what runs the block as far as SUSPEND, and the insert into H016 comes
            // before that. Without it no number would be reserved.
            rs->fetchNext(&st, cislo.outBuf.data());
            rs->close(&st);
        }
        ++doklad;
        // Every invoice is 1210, so the total is a product: ten invoices give 12100.
        const std::string kc = std::to_string(1210 * faktury.size());
        int radek = 0;
        for (int64_t f : faktury) {
            cteni.setInt(st, 0, f);
            fetchAll(st, cteni, tra);
            // The reminder's head and its history line are written once, with the customer's first
            // invoice and before any U132 line of that reminder.
            if (radek == 0) {
                // Parameter positions count only the question marks, not the columns: POR and KU
                // are literals, so TERMIN is 2 and the customer's name 4. The document number
                // comes from the local counter, starting at 260000011.
                u131.setInt(st, 0, kPrvni * 10 + doklad);
                u131.setDate(st, 1, iscDatum(dnes));
                u131.setDate(st, 2, iscDatum(dnes.addDays(14)));
                u131.setText(st, 3, "Pošta");
                u131.setText(st, 4, n);
                u131.setText(st, 5, n);
                u131.setText(st, 6, "");
                u131.set(st, 7, kc);
                u131.set(st, 8, kc);
                u131.execute(st, tra);
                u133.setInt(st, 0, kPrvni * 10 + doklad);
                u133.execute(st, tra);
            }
            u132.setInt(st, 0, kPrvni * 10 + doklad);
            // Numbers the lines from 1 and, by leaving zero, closes the head branch for the
            // customer's other invoices.
            u132.setInt(st, 1, ++radek);
            u132.setInt(st, 2, f);
            u132.setDate(st, 3, vyst);
            u132.setDate(st, 4, splat);
            u132.execute(st, tra);
        }
    }
    for (RawStatement* s : {&vyber, &nazev, &cteni, &cislo, &u131, &u132, &u133}) s->free(st);
    tra->commit(&st);
    // Read after the commit, so the cost of making the rows permanent counts in the rate.
    const double s = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kFaktur / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    // Manual time takes the seconds the body reports, not the wall clock, which would include the
    // clean-up between rounds. One iteration is fixed because the rounds are the repetition.
    benchmark::RegisterBenchmark("reminder_run/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("reminder run of overdue issued invoices, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kFaktur) + " invoices",
                                              "invoices", e.serviceRates, e.rawRates, kFaktur, 0.5);
    // The raw attachment opened in setUp is released here, after the last round; the status is
    // already computed by then.
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "upominky_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
