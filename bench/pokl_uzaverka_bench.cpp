// Posting a closed cash-desk statement of 5,000 cash sales into the cash book,
// one receipt per sale with the journal (the closing's posting with the
// setting 12: the group query, the receipt numbers of the cash book, the
// receipt, its VAT line, the revenue by sales group and the journal rows of
// each sale, in one transaction), next to the same H025/H026/H052 rows written
// through the raw Firebird API: the statement's sales read, then per sale the
// receipt, its line and two journal rows through statements prepared once and
// bound per sale, in one transaction committed once as the posting does.
// The two run in rounds on the same database, the side that goes first
// changing every round; before each run the rows of the last one go.
//   posting/closing_and_raw  the rounds; the summary gives each side's rates.
// KORVAN_BENCH_PRODEJU sets another number of sales, KORVAN_BENCH_KOL the
// rounds (3); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for both
// sides (default on). The goal: the posting writes at least 50 % of the raw
// rate (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include "accounting/formu01.h"
#include "benchprostredi.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "rawapi.h"
#include "shared/context/modulforma.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/pokladna/uzaverkauc.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kSales = bench::envInt("KORVAN_BENCH_PRODEJU", 5'000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr double kGoal = 0.5;
constexpr int64_t kStatement = 5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::unique_ptr<TFormU01> u01;
    std::vector<double> postingRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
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
        // The closing reaches the accounting service form through the document
        // layer, as the program's start registers it.
        RegistrujSluzbyUcetnictvi([]() -> TSluzbyUcetnictvi* { return FormU01; });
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

// One posting of the statement; sales per second.
double postingRound()
{
    env->clear();
    QElapsedTimer clock;
    clock.start();
    {
        db::Transaction tr(env->dm->pFIBDBData);
        db::TransactionGuard g(tr);
        stock::PoklUzaverkaUc(tr, kStatement);
        g.commit();
    }
    const double s = clock.nsecsElapsed() / 1e9;
    if (env->receipts() != kSales) throw std::runtime_error("not every sale got its receipt");
    return kSales / s;
}

// The raw side's run: the statement's sales read, their rows written; sales
// per second.
double rawRound()
{
    env->clear();
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement prodeje, hlava, radek, denik;
    prodeje.prepare(st, att, tra, "select DOKLAD, KCBD2, FAKTURA from S021 where VYPIS = ? order by DOKLAD");
    hlava.prepare(st, att, tra,
                  "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, DIC, CASTKA, CASTKADPH, VALUTYC,"
                  " MENA, KURZ, KOEFKURZU, DATUMUC, OBDOBI, DATDPH, OBDOBIDPH, OBDOBIKH, PUVDOKLAD, BP, CU)"
                  " values (1, 'P', ?, ?, ?, 'Hotovostní prodej', '', ?, ?, 0, 'CZK', 1, 1, ?, 202403, ?,"
                  " 202403, 202403, ?, 'N', 1)");
    radek.prepare(st, att, tra,
                  "insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, POPIS, TYPDPH, SAZBADPH, KCBD, KCDPH, VALUTY, TYPFAKT,"
                  " FAKTURA, VARSYM, UCET, KCDPHPD, ZAP, GUID)"
                  " values (1, 'P', ?, 1, ?, '210', 21, ?, ?, 0, 'PD', ?, 5, '000000', 0, 'N', uuid_to_char(gen_uuid()))");
    denik.prepare(st, att, tra,
                  "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, FAKTURAD,"
                  " KC, CM, MENA, KURZ, KOEFKURZU, GUID, CU)"
                  " values ('PP', ?, ?, ?, 202403, '00', '211000', ?, ?, 5, ?, ?, 0, 'CZK', 1, 1, uuid_to_char(gen_uuid()), 1)");
    tra->commit(&st);

    struct Prodej {
        int64_t doklad, faktura, zaklad;   // the base in ten-thousandths
    };
    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    std::vector<Prodej> v;
    prodeje.set(st, 0, std::to_string(kStatement));
    IResultSet* rs = prodeje.stmt->openCursor(&st, tra, prodeje.in, prodeje.inBuf.data(), prodeje.out, 0);
    const unsigned char* b = prodeje.outBuf.data();
    const auto cislo = [&](unsigned i) {
        int64_t x = 0;
        std::memcpy(&x, b + prodeje.out->getOffset(&st, i),
                    (prodeje.out->getType(&st, i) & ~1u) == SQL_LONG ? 4 : 8);
        return x;
    };
    while (rs->fetchNext(&st, prodeje.outBuf.data()) == IStatus::RESULT_OK)
        v.push_back({cislo(0), cislo(2), cislo(1)});
    rs->close(&st);
    const auto castka = [](int64_t x) {   // ten-thousandths as a text of four decimals
        const QString t = QString::number(x).rightJustified(5, QLatin1Char('0'));
        return (t.left(t.size() - 4) + QLatin1Char('.') + t.right(4)).toStdString();
    };
    const std::string datum = "2024-03-15", popis = "Tržba 15.03, výpis č.5";
    for (const Prodej& p : v) {
        const std::string doklad = std::to_string(p.doklad), faktura = std::to_string(p.faktura);
        const std::string zaklad = castka(p.zaklad), dph = castka(p.zaklad * 21 / 100),
                          celkem = castka(p.zaklad * 121 / 100);
        const char* const h[] = {doklad.c_str(), datum.c_str(), popis.c_str(), celkem.c_str(), dph.c_str(),
                                 datum.c_str(), datum.c_str(), nullptr};
        const std::string puvodni = "PH" + faktura;
        for (unsigned j = 0; j + 1 < std::size(h); ++j) hlava.set(st, j, h[j]);
        hlava.set(st, 7, puvodni);
        hlava.execute(st, tra);
        const char* const r[] = {doklad.c_str(), popis.c_str(), zaklad.c_str(), dph.c_str(), faktura.c_str()};
        for (unsigned j = 0; j < std::size(r); ++j) radek.set(st, j, r[j]);
        radek.execute(st, tra);
        const std::string denikDoklad = std::to_string(1000000 + p.doklad);
        const struct {
            const char* radek;
            const char* ucet;
            const char* poznamka;
            const std::string& kc;
        } rows[] = {{"1", "343021", "Tržba 15.03 - DPH 21%", dph}, {"2", "604000", "Tržba 15.03 - Zboží", zaklad}};
        for (const auto& row : rows) {
            const char* const d[] = {denikDoklad.c_str(), row.radek, datum.c_str(), row.ucet, row.poznamka,
                                     faktura.c_str(), row.kc.c_str()};
            for (unsigned j = 0; j < std::size(d); ++j) denik.set(st, j, d[j]);
            denik.execute(st, tra);
        }
    }
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&prodeje, &hlava, &radek, &denik}) r->free(st);
    st.dispose();
    if (env->receipts() != kSales) throw std::runtime_error("the raw side did not write every receipt");
    return kSales / s;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kSales, postingRound, rawRound, env->postingRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("posting/closing_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "posting a statement of %d sales one receipt each, %d rounds, forced writes %s (both sides)",
                  kSales, kRounds, kForcedWrites ? "on" : "off");
    const int status = bench::writeAgainstRaw(heading, "sales", e.postingRates, e.rawRates, kSales, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "pokl_uzaverka_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
