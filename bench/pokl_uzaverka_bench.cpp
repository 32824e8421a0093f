// Posting a closed cash-desk statement of 5,000 cash sales into the cash book,
// one receipt per sale with the journal (the closing's posting with the
// setting 12: the group query, the receipt numbers of the cash book, the
// receipt, its VAT line, the revenue by sales group and the journal rows of
// each sale, in one transaction), next to the same H025/H026/H052 rows
// inserted by one plain SQL script on the same database in the same run.
//   posting/closing    sales per second through the posting;
//   posting/plain_sql  sales per second of the plain script.
// The goal: the posting writes at least 50 % of the plain rate. The summary
// prints both rates and exits with status 1 when the goal is missed.
// KORVAN_BENCH_PRODEJU sets another number of sales.
#include <cstdio>
#include "accounting/formu01.h"
#include "benchprostredi.h"
#include "shared/context/modulforma.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/pokladna/uzaverkauc.h"

namespace {

const int kSales = bench::envInt("KORVAN_BENCH_PRODEJU", 5'000);
constexpr double kGoal = 0.5;
constexpr int64_t kStatement = 5;

struct Env : bench::FirmDatabases {
    std::unique_ptr<TFormU01> u01;
    double postingRate = 0, plainRate = 0;

    void setUp()
    {
        open();
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        TH002.Rok = "2024";
        TH002.DatumZapis = QDate(2024, 3, 15);
        TH002.JU = false;
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, CISPD, CISVD) values ('PP', 1, 'Pokladna', '211000', 1, 0)");
        bench::exec(d, "insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('210', 'Základní sazba', '343021')");
        bench::exec(d, "insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('215', 'Snížená sazba', '343015')");
        bench::exec(d, "insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('218', 'Druhá snížená sazba', '343012')");
        bench::exec(d, "insert into SC01 (SK, NAZEV, UCETVYN) values ('1', 'Zboží', '604000')");
        bench::exec(d, QStringLiteral(
                           "execute block as declare i integer = 1; begin"
                           "  while (i <= %1) do begin"
                           "    insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA, VYPIS, NAZEVDO, KODOZ, KCBD2, KCDPH2, DPH2,"
                           "                      KCCELC, FAKTCELK, KURZ, MENA, BS)"
                           "      values (:i, '51', 'PR', date '2024-03-15', 24000000 + :i, %2, 'Hotovostní prodej', 0,"
                           "              100 + mod(:i, 50), (100 + mod(:i, 50)) * 0.21, 21, (100 + mod(:i, 50)) * 1.21,"
                           "              (100 + mod(:i, 50)) * 1.21, 1, 'CZK', 'N');"
                           "    insert into S022 (DOKLAD, RADEK, DATUM, SK, CISLO, MNOZ, PCENA, CENA, TYPDP, BS, BZ)"
                           "      values (:i, 1, date '2024-03-15', '1', 'A100', 1, 100 + mod(:i, 50), 0, 'PR', 'N', 'A');"
                           "    i = i + 1; end end")
                           .arg(kSales)
                           .arg(kStatement));
        bench::exec(d, QStringLiteral("insert into S017 (VYPIS, TYP, DATUM, DATUMUZ, FAKTURA, KNIHA, UZEL, CU)"
                                      " values (%1, 'OT', '2024-03-15 18:00', '2024-03-15 18:00', 1, 1, 1, 1)")
                           .arg(kStatement));
        u01 = std::make_unique<TFormU01>();
        FormU01 = u01.get();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TU001 = TU001Rec{};
        TS001.UzavPoklUcto = 12;
        TS001.UcetPlatKar = "261000";
        TS001.PrefixPH = "PH";
        TS002.KnihaPokl = 1;
        TU001.FVUcetZaok = "648000";
    }
    // What a run wrote goes, so that each run posts the statement afresh.
    void clear()
    {
        auto& d = dm->pFIBDBData;
        for (const char* t : {"delete from H052", "delete from H026", "delete from H025",
                              "update H015 set CISPD = 1 where TYPKNIHY = 'PP' and KOD = 1"})
            bench::exec(d, QString::fromLatin1(t));
    }
    int receipts()
    {
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select count(*) from H025"));
        q.ExecQuery();
        return q.field(0).AsInteger();
    }
};

Env* env = nullptr;

void posting(benchmark::State& state)
{
    for (auto _ : state) {
        bench::untimed(state, [] { env->clear(); });
        const double s = bench::timedMs(state, [] {
            db::Transaction tr(env->dm->pFIBDBData);
            db::TransactionGuard g(tr);
            stock::PoklUzaverkaUc(tr, kStatement);
            g.commit();
        }) / 1000.0;
        env->postingRate = kSales / s;
        state.counters["sales_per_s"] = env->postingRate;
        if (env->receipts() != kSales) state.SkipWithError("not every sale got its receipt");
    }
}

void plainWrite(benchmark::State& state)
{
    for (auto _ : state) {
        bench::untimed(state, [] { env->clear(); });
        const double s = bench::timedMs(state, [] {
            bench::exec(env->dm->pFIBDBData,
                        QStringLiteral(
                            "execute block as declare i integer = 1; declare z numeric(18,4); begin"
                            "  while (i <= %1) do begin"
                            "    z = 100 + mod(:i, 50);"
                            "    insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, DIC, CASTKA, CASTKADPH, VALUTYC,"
                            "                      MENA, KURZ, KOEFKURZU, DATUMUC, OBDOBI, DATDPH, OBDOBIDPH, OBDOBIKH, PUVDOKLAD, BP, CU)"
                            "      values (1, 'P', :i, date '2024-03-15', 'Tržba 15.03, výpis č.5', 'Hotovostní prodej', '',"
                            "              :z * 1.21, :z * 0.21, 0, 'CZK', 1, 1, date '2024-03-15', 202403, date '2024-03-15',"
                            "              202403, 202403, 'PH' || (24000000 + :i), 'N', 1);"
                            "    insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, POPIS, TYPDPH, SAZBADPH, KCBD, KCDPH, VALUTY, TYPFAKT,"
                            "                      FAKTURA, VARSYM, UCET, KCDPHPD, ZAP, GUID)"
                            "      values (1, 'P', :i, 1, 'Tržba 15.03, výpis č.5', '210', 21, :z, :z * 0.21, 0, 'PD',"
                            "              24000000 + :i, 5, '000000', 0, 'N', uuid_to_char(gen_uuid()));"
                            "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, FAKTURAD,"
                            "                      KC, CM, MENA, KURZ, KOEFKURZU, GUID, CU)"
                            "      values ('PP', 1000000 + :i, 1, date '2024-03-15', 202403, '00', '211000', '343021',"
                            "              'Tržba 15.03 - DPH 21%', 5, 24000000 + :i, :z * 0.21, 0, 'CZK', 1, 1, uuid_to_char(gen_uuid()), 1);"
                            "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, FAKTURAD,"
                            "                      KC, CM, MENA, KURZ, KOEFKURZU, GUID, CU)"
                            "      values ('PP', 1000000 + :i, 2, date '2024-03-15', 202403, '00', '211000', '604000',"
                            "              'Tržba 15.03 - Zboží', 5, 24000000 + :i, :z, 0, 'CZK', 1, 1, uuid_to_char(gen_uuid()), 1);"
                            "    i = i + 1; end end")
                            .arg(kSales));
        }) / 1000.0;
        env->plainRate = kSales / s;
        state.counters["sales_per_s"] = env->plainRate;
        if (env->receipts() != kSales) state.SkipWithError("the script did not write every receipt");
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("posting/closing", posting)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("posting/plain_sql", plainWrite)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.postingRate <= 0 || e.plainRate <= 0) return 1;
    std::printf("\nposting a statement of %d sales one receipt each: posting %.0f sales/s, plain SQL script %.0f sales/s,"
                " ratio %.0f %% (goal at least %.0f %%)\n",
                kSales, e.postingRate, e.plainRate, 100.0 * e.postingRate / e.plainRate, 100.0 * kGoal);
    return e.postingRate >= kGoal * e.plainRate ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "pokl_uzaverka_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
