// The EDI import of the received-invoice book against the same reads and
// writes on Firebird's own interface, alternating in rounds in one process on
// one database: a file of 1 000 invoices of 10 lines read and written (each
// invoice under the next number of the series, its lines and its history):
//   service  PrectiEDI and ZapisFakturyEDI as one piece of work, committed;
//   raw      the same file read by the same reader, then per invoice the
//            number reserved, the duplicate check, the supplier looked up,
//            the head, its lines and its history inserted by statements
//            prepared once, committed.
// Between the rounds (off the clock) the rows of the round are deleted.
// KORVAN_BENCH_FAKTUR sets the invoices (1 000), KORVAN_BENCH_KOL the rounds
// (4). The goal: the service at least 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <string>
#include "accounting/fakturyp/edifp.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 1000);
const int kRadku = 10;
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);

// Writes t over the line at a 1-based position, so INVOIC at position 25 fills characters 25 to
// 30. The line keeps its length only while the field ends inside it; a longer text would stretch
// it. r is a copy, so the caller has to use the result.
QString pole(QString r, int pozice, const QString& t)
{
    r.replace(pozice - 1, t.size(), t);
    return r;
}

// Builds the file in memory: one SYS line, then for each invoice HDR, HDD, kRadku LIN lines and
// SUM. With 1 000 invoices of 10 lines that is 1 + 1000 * 13 = 13001 lines.
QStringList souborEDI()
{
    QStringList v;
    v << pole(pole(QString(31, QLatin1Char(' ')), 1, QStringLiteral("SYS")), 25, QStringLiteral("INVOIC"));
    for (int f = 0; f < kFaktur; ++f) {
        QString h(418, QLatin1Char(' '));
        h = pole(h, 1, QStringLiteral("HDR"));
        // rawRound() binds 10 and 24 March 2026 as its own constants and does not take them from
        // the parsed file, so both places have to change together.
        for (const int p : {25, 33}) h = pole(h, p, QStringLiteral("20260310"));
        h = pole(h, 73, QStringLiteral("20260324"));
        h = pole(h, 81, QStringLiteral("42"));
        h = pole(h, 324, QStringLiteral("%1").arg(10000000 + f % 200));
        h = pole(h, 396, QString::number(2026000000LL + f));
        h = pole(h, 416, QStringLiteral("CZK"));
        v << h;
        v << pole(pole(QString(715, QLatin1Char(' ')), 1, QStringLiteral("HDD")), 360, QStringLiteral("Dodavatel %1").arg(f % 200));
        for (int r = 0; r < kRadku; ++r) {
            QString l(483, QLatin1Char(' '));
            l = pole(l, 1, QStringLiteral("LIN"));
            l = pole(l, 35, QStringLiteral("ZBOZI-%1").arg(r));
            l = pole(l, 118, QStringLiteral("100.00").rightJustified(12));
            l = pole(l, 130, QStringLiteral("21.00"));
            l = pole(l, 358, QStringLiteral("Položka %1").arg(r));
            v << l;
        }
        QString s(358, QLatin1Char(' '));
        s = pole(s, 1, QStringLiteral("SUM"));
        // The totals follow from the lines: 10 * 100.00 = 1000.00 base, 21 % of it 210.00,
        // together 1210.00. rawRound() has the same amounts as literals, so a change of kRadku or
        // of the price has to be carried into both places.
        const std::pair<int, const char*> castky[] = {{4, "0.00"}, {16, "0.00"}, {28, "1000.00"}, {52, "12.00"}, {57, "21.00"},
                                                      {62, "0.00"}, {74, "210.00"}, {317, "0.00"}, {329, "1210.00"}};
        // The fields at 52 and 57 are five characters wide because the next one starts five
        // further on; padded to 12, their digits would land in positions that later fields
        // overwrite.
        for (const auto& [p, c] : castky) s = pole(s, p, QString::fromLatin1(c).rightJustified(p == 52 || p == 57 ? 5 : 12));
        v << s;
    }
    return v;
}

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    QStringList radky;
    fp::ParametryEDI p;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        radky = souborEDI();
        p.dph1 = Currency::fromInt(12);
        p.dph2 = Currency::fromInt(21);
        p.cu = 1;
        p.tridy = fp::NactiTridySazeb(dm->pFIBDBData);
        // the book's series, as the book sets it up before its first write
        db::Transaction t(dm->pFIBDBData);
        t.start();
        // The range holds 9 999 numbers and a round takes one per invoice, so KORVAN_BENCH_FAKTUR
        // has to stay below 10 000. MATCHING turns the insert into an update where the series
        // already exists.
        db::Query r(t, QStringLiteral("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)"
                                      " values ('FP', 1, 'Faktury přijaté', '321000', 20260001, 20269999, 20260001, 1) matching (TYPKNIHY, KOD)"));
        r.ExecQuery();
        t.commit();
    }
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        // The FP rows of H016 have to go as well: the raw number block continues after the highest
        // CISDOK, so without this ten runs of 1 000 invoices would need more numbers than the
        // series has.
        for (const char* sql : {"delete from H022", "delete from H072", "delete from H021", "delete from H016 where TYP = 'FP'"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

double serviceRound()
{
    env->vrat();
    QElapsedTimer clock;
    clock.start();
    QString chyba;
    const std::optional<fp::SouborEDI> s = fp::PrectiEDI(env->radky, QStringLiteral("bench.txt"), chyba);
    if (!s) throw std::runtime_error(chyba.toStdString());
    db::Transaction t(env->dm->pFIBDBData);
    std::vector<int64_t> cisla;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Import faktur z EDI");
    // The work is only stored here and runs inside Proved(), which is also handed the transaction;
    // nothing in this function starts or commits it. The lambda holds references, so cisla and s
    // have to outlive that call.
    u.prace = [&](TTransakceKnihy& tt) { cisla = fp::ZapisFakturyEDI(tt, s->faktury, env->p); };
    const TVysledekUkonu r = TProvadecUkonu(t).Proved(u, QStringLiteral("H021"));
    const double sec = clock.nsecsElapsed() / 1e9;
    if (!r.hotovo() || int(cisla.size()) != kFaktur)
        throw std::runtime_error(("EDI import failed: " + r.zprava + QLatin1Char(' ') + r.chyba).toStdString());
    return kFaktur / sec;
}

double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    // ISC_DATE counts days from 17 November 1858, which is Julian day 2400001. 10 March 2026 is
    // Julian day 2461110 and becomes 61109.
    const auto iscDatum = [](const QDate& d) { return ISC_DATE(d.toJulianDay() - 2400001); };
    QElapsedTimer clock;
    clock.start();
    QString chyba;
    const std::optional<fp::SouborEDI> soubor = fp::PrectiEDI(env->radky, QStringLiteral("bench.txt"), chyba);
    if (!soubor) throw std::runtime_error(chyba.toStdString());
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    // Reading the file and preparing these six statements fall inside the timed part, so their
    // cost is spread over the kFaktur invoices of the round.
    RawStatement cislo, dupl, adresa, h021, h022, h072;
    // Finds the next number and reserves it in one call; the lock on the H015 row keeps concurrent
    // callers from getting the same one. With no reservation yet MAXDOK is null and AKTCISLO is
    // used, 20260001; the next call gives 20260002. Past MAXCISLO the answer is -1, and with
    // neither a series row nor a reservation it is 0; nothing is inserted in either case.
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
    dupl.prepare(st, env->raw, tra, "select count(*) from H021 where ICO = ? and VARSYM = ? and FAKTCELK = 1210");
    adresa.prepare(st, env->raw, tra, "select first 1 CISLO, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC from H031 where ICO = ? order by CISLO");
    h021.prepare(st, env->raw, tra,
                 "insert into H021 (FAKTURA, KNIHA, DRUH, NAZEV, NAZEV1, ICO, VARSYM, DATVYST, DATDPH, DATSPLAT, FORMAUHR, KCND, KCBD0,"
                 " KCBD1, KCDPH1, KCBD2, KCDPH2, KCBD3, KCDPH3, FAKTCELK, KCCELC, KRCM, DPH1, DPH2, DPH3, OBDOBIDPH, OBDOBIKH, UCETUC,"
                 " ZAUCT, KCZAPL, CMZAPL, KCPP, BP, HLASENIDPH, HLASITFU, CU, MENA, KURZ, KOEFKURZU)"
                 " values (?, 1, 'B', ?, ?, ?, ?, ?, ?, ?, 'P', 0, 0, 0, 0, 1000, 210, 0, 0, 1210, 1210, 0, 12, 21, 0, 202603, 202603,"
                 " '000000', 'N', 0, 0, 0, 'N', 'N', 'N', 1, 'CZK', 1, 1)");
    h022.prepare(st, env->raw, tra,
                 "insert into H022 (FAKTURA, RADEK, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, TYPDPH, SAZBADPH, KCBD, KCDPH, UCET, DP)"
                 " values (?, ?, ?, '', ?, 'Kč', 1, 100, '310', 21, 100, 21, '000000', '00')");
    h072.prepare(st, env->raw, tra, "insert into H072 (FAKTURA, TEXT, CU) values (?, 'Import faktury z EDI', 1)");
    // Fetches to the end and drops the rows, so the cost of the read is counted although the
    // values are not used. The statement's parameters have to be bound before the call.
    auto cti = [&](RawStatement& s) {
        IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
        while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) {
        }
        rs->close(&st);
    };
    const ISC_DATE vyst = iscDatum(QDate(2026, 3, 10)), splat = iscDatum(QDate(2026, 3, 24));
    int64_t n = 0;
    for (const fp::FakturaEDI& f : soubor->faktury) {
        dupl.setText(st, 0, f.ico.toStdString());
        dupl.setInt(st, 1, f.varSym);
        // Asked before the head is inserted, otherwise the invoice would count itself.
        cti(dupl);
        cislo.setText(st, 0, "FP");
        cislo.setInt(st, 1, 1);
        cislo.setInt(st, 2, 1);
        cti(cislo);
        adresa.setText(st, 0, f.ico.toStdString());
        cti(adresa);
        // The head is keyed by a counter of its own, from 2026900001 on, and not by the number the
        // block has just reserved; the lines and the history below carry the same key.
        const int64_t faktura = 2026900000LL + ++n;
        h021.setInt(st, 0, faktura);
        h021.setText(st, 1, f.nazev.toStdString());
        h021.setText(st, 2, f.nazev.toStdString());
        h021.setText(st, 3, f.ico.toStdString());
        h021.setInt(st, 4, f.varSym);
        h021.setDate(st, 5, vyst);
        h021.setDate(st, 6, vyst);
        h021.setDate(st, 7, splat);
        h021.execute(st, tra);
        int radek = 0;
        for (const fp::RadekEDI& l : f.radky) {
            h022.setInt(st, 0, faktura);
            h022.setInt(st, 1, ++radek);
            h022.setText(st, 2, l.cislo.toStdString());
            h022.setText(st, 3, l.popis.toStdString());
            h022.execute(st, tra);
        }
        h072.setInt(st, 0, faktura);
        h072.execute(st, tra);
    }
    for (RawStatement* s : {&cislo, &dupl, &adresa, &h021, &h022, &h072}) s->free(st);
    // The commit comes before the time is read, so the rate covers the work up to the point where
    // it is permanent.
    tra->commit(&st);
    const double sec = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kFaktur / sec;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    // One iteration is enough because the call runs all kRounds rounds itself; a count chosen by
    // the library would repeat the whole series.
    benchmark::RegisterBenchmark("edi_import/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("EDI import of received invoices, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kFaktur) + " invoices of " + std::to_string(kRadku) + " lines",
                                              "invoices", e.serviceRates, e.rawRates, kFaktur, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "edi_fp_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
