// The posting computation of a payroll month against the same reads and
// inserts on Firebird's own interface, one transaction each, alternating in
// rounds in one process on one database:
//   service  zauctovanimezd::ZauctovaniMezd for the month: the chart of
//            accounts, the deduction types, the wage records joined with the
//            employees and insurers, a work row per posting line, the
//            document and the recap grouped from the work rows, rolled back;
//   raw      the same statements prepared once, the work rows, the document
//            and recap rows with the values the service computed, every
//            result row fetched, rolled back.
// KORVAN_BENCH_PRACOVNIKU sets the employees (500), KORVAN_BENCH_KOL the
// rounds (5). The summary prints each side's best and median time and the
// ratio of the rates; the goal (the service at least 0.5 of raw) decides the
// exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "payroll/tm001.h"
#include "payroll/zauctovanimezd.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kPracovniku = bench::envInt("KORVAN_BENCH_PRACOVNIKU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 5);
// The month as year times 100 plus month. It has to agree with the date of 31 January 2026 written
// both in zadani and in rawRound, and it also serves as the document number on the raw side.
const int kObdobi = 202601;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    TM001Rec p;
    std::vector<double> serviceRates, rawRates;
    // Set by alternating after each service computation and read by rawRound, so the service has
    // to go first in every round.
    zauctovanimezd::VysledekZauctovani vysledek;   // what the service computed, for the raw side's inserts

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        // Each account named here is also inserted into HC01 below. When one is added or changed,
        // both lists have to be kept in step.
        p.UcetMzdy = "521000", p.UcetPrac = "331000", p.UcetPrem = "521100", p.UcetPojS = "524000", p.UcetPojZ = "524100";
        p.ucet2 = "336100", p.ucet1 = "336200", p.ucet7 = "342000", p.ucet6 = "379000", p.UcetZaloha = "333000";
        p.UcetNahradaDPN = "527100", p.TYP = "1";
        p.SZN2 = Currency::fromInt(2), p.SZD2 = Currency::fromInt(21), p.SZZ2 = Currency::fromInt(1), p.ZP2 = Currency::fromInt(9);
        db::Transaction t(dm->pFIBDBData);
        t.start();
        db::Query u(t, QStringLiteral("insert into HC01 (Ucet, NazevUctu) values (:U, :U)"));
        for (const char* a : {"521000", "521100", "524000", "524100", "527100", "331000", "333000", "336100", "336200", "342000", "379000"}) {
            u.ParamByName(QStringLiteral("U")).setString(QLatin1String(a));
            u.ExecQuery();
        }
        db::Query e(t, QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, ZdravPoj, Spol) values (:C, 'Novák', 'Jan', '101', '111', 'N')"));
        db::Query m(t, QStringLiteral(
            "insert into M030 (CPracov, Obdobi, DrPracPom, ZdravPoj, Prijmeni, Jmeno, OdpracKc, OdmenyKc, Zaloha, ZPS, PojZdrPrac,"
            " PojZdrFirma, PojSoc, PojSocFirma, ZalohaDan, SlevaDan, DruhSraz1, Srazka1, Doplatek)"
            " values (:C, :O, 101, '111', 'Novák', 'Jan', :K, 1000, 2000, :Z, 1000, 2000, 1500, 5000, 3000, 2570, '03', 300, :D)"));
        // Every employee gets one master row and one wage row for the month, with amounts that
        // grow with the number: employee 7 has 20007 plus a small fraction as wage, 21007 as the
        // insurance base in ZPS and 12007 to be paid out.
        for (int c = 1; c <= kPracovniku; ++c) {
            e.ParamByName(QStringLiteral("C")).setInteger(c);
            e.ExecQuery();
            m.ParamByName(QStringLiteral("C")).setInteger(c);
            m.ParamByName(QStringLiteral("O")).setInteger(kObdobi);
            m.ParamByName(QStringLiteral("K")).setCurrency(Currency::fromInt(20000 + c) + Currency::fromRaw(c % 100 * 100));
            m.ParamByName(QStringLiteral("Z")).setCurrency(Currency::fromInt(21000 + c));
            m.ParamByName(QStringLiteral("D")).setCurrency(Currency::fromInt(12000 + c));
            m.ExecQuery();
        }
        // The raw side reads through another attachment, which sees only committed rows.
        t.commit();
    }
    zauctovanimezd::ZadaniZauctovani zadani() const
    {
        zauctovanimezd::ZadaniZauctovani z;
        z.obdobi = kObdobi;
        z.datum = QDate(2026, 1, 31);
        z.cu = 1;
        z.pracoviste = 1;
        // Only a pointer to the parameters is handed over, so the request may be used only as long
        // as this Env lives.
        z.parametry = &p;
        return z;
    }
};

Env* env = nullptr;

// Fetches every row of an open statement.
int64_t fetchAll(ThrowStatusWrapper& st, RawStatement& s, ITransaction* tra)
{
    // The cursor takes its parameters from the statement's input buffer, so the caller has to set
    // them first. Every fetched row overwrites the same output buffer; only the count survives.
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int64_t n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// The raw side's computation; its rate in employees per second.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    // This first transaction serves only for preparing and is rolled back before the clock starts.
    // The statements belong to the attachment and are executed in the second one.
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement osnova, srazky, smaz, mzdy, vloz, doklad, rekap, vlozDoklad, vlozRekap;
    osnova.prepare(st, env->raw, tra, "select Ucet from HC01");
    srazky.prepare(st, env->raw, tra, "select Typ, Ucet, Nazev from MC07");
    smaz.prepare(st, env->raw, tra, "delete from M083 where CU = ?");
    // A.* already brings a ZdravPoj from the wage record, so the employee's own gets another name.
    // The left joins keep a wage record even when its employee or insurer row is missing.
    mzdy.prepare(st, env->raw, tra,
                 "select A.*, B.Spol, B.ZdravPoj as ZdravPojB, C.Anal as AnalUcetZP"
                 "  from M030 A left join M020 B on B.CPracov = A.CPracov"
                 "    left join MC03 C on C.ZdravPoj = B.ZdravPoj"
                 " where A.Obdobi = ? order by A.CPracov");
    vloz.prepare(st, env->raw, tra,
                 "insert into M083 (Doklad,Datum,Obdobi,DP,Typ,UcetM,UcetD,Poznamka,Faktura,Stred,Anal,Vykon,Zakazka,Kc,CU)"
                 " values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    doklad.prepare(st, env->raw, tra,
                   "select DP, Typ, UcetM, UcetD, Faktura, Stred, Anal, Vykon, Zakazka, max(Poznamka) as Poznamka, sum(Kc) as Kc"
                   "  from M083 where CU = ? group by 1,2,3,4,5,6,7,8,9 order by 1,2,3,4,5,6,7,8,9");
    // Each posting line counts twice, once under its debit and once under its credit account. A
    // line of 300 from UcetM 331000 to UcetD 379000 adds 300 to KcMD of the first and 300 to KcDAL
    // of the second. The outer grouping then joins the two halves of an account that occurs on
    // both sides. CU is a parameter in each half, so it is set twice.
    rekap.prepare(st, env->raw, tra,
                  "select Ucet, max(NazevUctu) as NazevUctu, sum(KcMD) as KcMD, sum(KcDAL) as KcDAL from ("
                  "select A.UcetM as Ucet, max(B.NazevUctu) as NazevUctu, sum(A.Kc) as KcMD, sum(0) as KcDAL"
                  "  from M083 A left join HC01 B on B.Ucet = A.UcetM where CU = ? group by 1 union all "
                  "select A.UcetD as Ucet, max(B.NazevUctu) as NazevUctu, sum(0) as KcMD, sum(A.Kc) as KcDAL"
                  "  from M083 A left join HC01 B on B.Ucet = A.UcetD where CU = ? group by 1) group by 1 order by 1");
    vlozDoklad.prepare(st, env->raw, tra,
                       "insert into M085 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,DP,UCETM,UCETD,POZNAMKA,FAKTURAM,STREDM,ANALM,VYKONM,"
                       "ZAKAZKAM,FAKTURAD,STREDD,ANALD,VYKOND,ZAKAZKAD,KC,CU) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    vlozRekap.prepare(st, env->raw, tra, "insert into M084 (Ucet, NazevUctu, KcMD, KcDAL, Obdobi) values (?,?,?,?,?)");
    tra->rollback(&st);
    // Firebird counts dates in days from 17 November 1858, whose Julian day in Qt is 2400001. For
    // 31 January 2026 this gives 2461072 - 2400001 = 61071.
    const ISC_DATE datum = ISC_DATE(QDate(2026, 1, 31).toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    fetchAll(st, osnova, tra);
    fetchAll(st, srazky, tra);
    // Clears the work rows of user 1 first, because the grouping selects below take every M083 row
    // with that CU.
    smaz.setInt(st, 0, 1);
    smaz.execute(st, tra);
    mzdy.setInt(st, 0, kObdobi);
    fetchAll(st, mzdy, tra);
    // The lines come from the service's last result, so both sides insert equally many rows with
    // the same values. The raw side computes no postings itself, only the cost of the database
    // work is measured.
    for (const zauctovanimezd::RadekZauctovani& r : env->vysledek.radky) {
        vloz.setInt(st, 0, kObdobi);
        vloz.setDate(st, 1, datum);
        vloz.setInt(st, 2, kObdobi);
        vloz.setText(st, 3, r.dp.toStdString());
        vloz.setInt(st, 4, r.typ);
        vloz.setText(st, 5, r.ucetM.toStdString());
        vloz.setText(st, 6, r.ucetD.toStdString());
        vloz.setText(st, 7, r.poznamka.toStdString());
        // Only lines with dp "12" keep their own invoice number; all the others carry the month,
        // 202601.
        vloz.setInt(st, 8, r.dp == QLatin1String("12") ? r.faktura : kObdobi);
        vloz.setText(st, 9, r.stred.toStdString());
        vloz.setText(st, 10, r.anal.toStdString());
        vloz.setText(st, 11, r.vykon.toStdString());
        vloz.setInt(st, 12, r.zakazka);
        vloz.set(st, 13, r.kc.toString().toStdString());
        vloz.setInt(st, 14, 1);
        vloz.execute(st, tra);
    }
    // These selects run in the transaction that inserted the work rows and so see them before any
    // commit. The rows are fetched and dropped; the inserts below use the service's result.
    doklad.setInt(st, 0, 1);
    fetchAll(st, doklad, tra);
    rekap.setInt(st, 0, 1);
    rekap.setInt(st, 1, 1);
    fetchAll(st, rekap, tra);
    int radek = 0;
    for (const RadekDeniku& r : env->vysledek.doklad.radky) {
        vlozDoklad.setText(st, 0, "MZ");
        vlozDoklad.setInt(st, 1, kObdobi);
        // The lines are numbered from 1 within the document.
        vlozDoklad.setInt(st, 2, ++radek);
        vlozDoklad.setDate(st, 3, datum);
        vlozDoklad.setInt(st, 4, kObdobi);
        vlozDoklad.setText(st, 5, r.dp.toStdString());
        vlozDoklad.setText(st, 6, r.ucetM.toStdString());
        vlozDoklad.setText(st, 7, r.ucetD.toStdString());
        vlozDoklad.setText(st, 8, r.poznamka.toStdString());
        // Positions 9 to 13 describe the debit side and 14 to 18 the credit side in the same
        // order. Both get the same invoice number, empty texts and a zero ZAKAZKA.
        for (unsigned i : {9u, 14u}) vlozDoklad.setInt(st, i, r.fakturaM);
        for (unsigned i : {10u, 11u, 12u, 15u, 16u, 17u}) vlozDoklad.setText(st, i, "");
        for (unsigned i : {13u, 18u}) vlozDoklad.setInt(st, i, 0);
        vlozDoklad.set(st, 19, r.kc.toString().toStdString());
        vlozDoklad.setInt(st, 20, 1);
        vlozDoklad.execute(st, tra);
    }
    for (const zauctovanimezd::RadekRekapitulace& r : env->vysledek.rekapitulace) {
        vlozRekap.setText(st, 0, r.ucet.toStdString());
        vlozRekap.setText(st, 1, r.nazevUctu.toStdString());
        vlozRekap.set(st, 2, r.kcMD.toString().toStdString());
        vlozRekap.set(st, 3, r.kcDAL.toString().toStdString());
        vlozRekap.setInt(st, 4, kObdobi);
        vlozRekap.execute(st, tra);
    }
    // The rollback is timed and takes back the deletion and all inserts, so the next round meets
    // the same tables.
    tra->rollback(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    // free still needs the status wrapper, hence dispose comes after it.
    for (RawStatement* r : {&osnova, &srazky, &smaz, &mzdy, &vloz, &doklad, &rekap, &vlozDoklad, &vlozRekap}) r->free(st);
    st.dispose();
    return kPracovniku / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        for (int kolo = 0; kolo < kRounds; ++kolo) {
            QElapsedTimer clock;
            clock.start();
            const zauctovanimezd::VysledekZauctovani v = zauctovanimezd::ZauctovaniMezd(env->dm->pFIBDBData, env->zadani());
            const double s = clock.nsecsElapsed() / 1e9;
            // A result without lines would leave the raw side nothing to insert and make the
            // comparison meaningless, so the benchmark stops with an error.
            if (!v.spocitano || v.radky.empty()) {
                state.SkipWithError(v.chyba.isEmpty() ? "no posting lines" : v.chyba.toStdString().c_str());
                return;
            }
            // Has to precede rawRound, which inserts from it. The copy is made after the clock was
            // read and so is not measured.
            env->vysledek = v;
            total += s;
            env->serviceRates.push_back(kPracovniku / s);
            try {
                env->rawRates.push_back(rawRound());
            } catch (const FbException& e) {
                state.SkipWithError(rawapi::TextChyby(env->master, e).c_str());
                return;
            }
        }
        // Only the service's time is reported as the iteration's time; the raw rounds show up in
        // the summary through rawRates.
        state.SetIterationTime(total);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("posting/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    std::printf("\n%zu posting lines of %d employees per computation\n", e.vysledek.radky.size(), kPracovniku);
    // Both lists hold rates in employees per second, one entry per round; the last argument is the
    // lowest accepted ratio of service to raw.
    const int status = bench::writeAgainstRaw("payroll posting computation, " + std::to_string(kRounds) + " rounds of " +
                                                  std::to_string(kPracovniku) + " employees",
                                              "employees", e.serviceRates, e.rawRates, kPracovniku, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "zauctovani_mezd_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
