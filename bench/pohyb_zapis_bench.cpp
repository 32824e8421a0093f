// Writing cash sales: sales of three lines put into the stock-movement
// window's memory tables and written by the write command's attempts (the
// numbers reserved in the attempt's transaction, the writer, the change-log
// row, one commit; no prints), next to the same rows through the raw Firebird
// API with one commit per document, in alternating rounds of one run on one
// database, the side that goes first changing every round:
//   write    per document: head and three lines in memory, then ZapisPokusy;
//   raw      the series rows locked and the numbers reserved (SD and PH), the
//            lines of the number cleared, the head, for each of the three
//            lines the item read and the line, the log row S071, the cash
//            row S017, the change-log row, commit; every row with the columns
//            and values the write gave its first document (read back from the
//            database), under the raw side's numbers, so that the triggers
//            (the stock card of every line) do the same work on both sides.
// KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off (default on).
// KORVAN_BENCH_DOKLADU sets the documents of a round (500), KORVAN_BENCH_KOL
// the rounds (4): 2 000 documents a side. The goal: the write at least half
// the raw rate (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "pohybzapis.h"
#include "books/provadecukonu.h"
#include "rawapi.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/zapispokusy.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        dm->workDir = dir.path();
        // The workstation's books as its stock settings give them.
        TS002.KnihaSDok = 1;
        TS002.KnihaDodL = 1;
        TS002.KnihaSPok = 1;
        auto& d = dm->pFIBDBData;
        // The series a fresh firm's first login makes: book 1 for the program, 2 for the raw side.
        for (const char* typ : {"SD", "PH", "PD"})
            for (int kod : {1, 2})
                bench::exec(d, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                                              " values ('%1', %2, 'Řada', 1, 99999999, 1)")
                                   .arg(QLatin1String(typ))
                                   .arg(kod));
        bench::exec(d, "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                       " values ('A', 'Zboží A', 'ks', '1', '30', '2', 7, 41.322, 50)");
        bench::exec(d, "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                       " values (1, 'A', 'Zboží A', 'ks', 100000, 700000, 7, 41.322, 50)");
    }
};

Env* env = nullptr;

// The sale as the cash desk leaves it in memory: head, three lines of 2 × 50.00.
void zadejProdej(stock::pohyb::PametOkna& p, stock::pohyb::StavPohybu& s)
{
    s = stock::pohyb::StavPohybu{};
    s.pprodej = true;
    s.S003.Typ = QStringLiteral("PR");
    s.S003.DanDokl = QStringLiteral("2");
    s.S003.DodList = QStringLiteral("0");
    p.S091.EmptyTable();
    p.S092.EmptyTable();
    p.S091.Append();
    auto h = [&](const char* n) { return p.S091.FieldByName(QLatin1String(n)); };
    h("DP").setAsString(QStringLiteral("56"));
    h("DATUM").setAsDate(programtime::today());
    h("SKLAD").setAsInteger(1);
    h("KNIHAFA").setAsInteger(1);
    h("MENA").setAsString(QStringLiteral("CZK"));
    h("KURZ").setAsCurrency(Currency::fromInt(1));
    h("KCCELC").setAsCurrency(Currency::fromInt(300));
    h("FAKTCELK").setAsCurrency(Currency::fromInt(300));
    p.S091.Post();
    for (int r = 1; r <= 3; ++r) {
        p.S092.Append();
        auto l = [&](const char* n) { return p.S092.FieldByName(QLatin1String(n)); };
        l("RADEK").setAsInteger(r);
        l("SKLAD").setAsInteger(1);
        l("CISLO").setAsString(QStringLiteral("A"));
        l("NAZEV").setAsString(QStringLiteral("Zboží A"));
        l("MNOZ").setAsCurrency(Currency::fromInt(2));
        l("PCENA").setAsCurrency(*Currency::parse(QStringLiteral("41.322")));
        l("PCENAD").setAsCurrency(Currency::fromInt(50));
        l("TYPDPH").setAsString(QStringLiteral("210"));
        l("SAZBADPH").setAsCurrency(Currency::fromInt(21));
        l("DRUH").setAsString(QStringLiteral("1"));
        l("SK").setAsString(QStringLiteral("30"));
        l("CENA").setAsCurrency(Currency::fromInt(7));
        l("MJ").setAsString(QStringLiteral("ks"));
        p.S092.Post();
    }
}

// The rows of the write's first document, read once.
struct VzorRaw {
    std::vector<bench::RadekRaw> hlava, radky, s071, s017, h005;
};
VzorRaw* vzor = nullptr;

// The raw side, one commit per document.
double rawRound(int dokladu)
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement zamek, maxDok, rezerva, smaz, polozka;
    zamek.prepare(st, att, tra, "SELECT AKTCISLO,MAXCISLO FROM H015 WHERE TYPKNIHY = ? AND KOD = ? WITH LOCK");
    maxDok.prepare(st, att, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = ? AND KOD = ?");
    rezerva.prepare(st, att, tra, "INSERT INTO H016 (TYP,KOD,CISDOK,CU) VALUES (?,?,?,?)");
    smaz.prepare(st, att, tra, "DELETE FROM S022 WHERE DOKLAD = ?");
    polozka.prepare(st, att, tra, "SELECT * FROM S010 WHERE CISLO = ?");
    struct Vklad {
        const bench::RadekRaw* r;
        RawStatement s;
    };
    std::vector<Vklad> hlava, radky, s071, s017, h005;
    for (auto [z, c] : {std::pair{&vzor->hlava, &hlava}, std::pair{&vzor->radky, &radky}, std::pair{&vzor->s071, &s071},
                        std::pair{&vzor->s017, &s017}, std::pair{&vzor->h005, &h005}})
        for (const bench::RadekRaw& r : *z) {
            c->push_back({&r, {}});
            c->back().s.prepare(st, att, tra, r.sql);
        }
    tra->commit(&st);
    auto cislo = [&](ITransaction* t, const char* typ) {
        zamek.set(st, 0, typ);
        zamek.set(st, 1, "2");
        zamek.firstValue(st, t);
        maxDok.set(st, 0, typ);
        maxDok.set(st, 1, "2");
        const int64_t c = maxDok.firstValue(st, t) + 1;
        rezerva.set(st, 0, typ);
        rezerva.set(st, 1, "2");
        rezerva.setInt(st, 2, c);
        rezerva.set(st, 3, "1");
        rezerva.execute(st, t);
        return c;
    };
    const auto vloz = [&](Vklad& v, const std::string (&cisla)[2], ITransaction* t) {
        for (unsigned j = 0; j < v.r->hodnoty.size(); ++j) {
            const int c = v.r->cislo[j];
            const std::string& h = c >= 0 ? cisla[c] : v.r->hodnoty[j];
            if (v.r->blob[j]) v.s.setTextBlob(st, att, t, j, h);
            else v.s.set(st, j, h);
        }
        v.s.execute(st, t);
    };
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < dokladu; ++i) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        const std::string d = std::to_string(90000000 + cislo(tra, "SD"));
        const std::string cisla[2] = {d, std::to_string(cislo(tra, "PH"))};
        smaz.set(st, 0, d);
        smaz.execute(st, tra);
        for (Vklad& v : hlava) vloz(v, cisla, tra);
        for (Vklad& v : radky) {
            polozka.set(st, 0, v.r->polozka);
            polozka.firstValue(st, tra);
            vloz(v, cisla, tra);
        }
        for (auto* c : {&s071, &s017, &h005})
            for (Vklad& v : *c) vloz(v, cisla, tra);
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&zamek, &maxDok, &rezerva, &smaz, &polozka}) r->free(st);
    for (auto* c : {&hlava, &radky, &s071, &s017, &h005})
        for (Vklad& v : *c) v.s.free(st);
    st.dispose();
    return dokladu / s;
}

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        stock::pohyb::PametOkna p;
        stock::pohyb::StavPohybu s;
        {
            db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(t);
            stock::pohyb::DefinujPametOkna(t, p);
        }
        TDotazyBezObsluhy dotazy;
        double total = 0;
        std::string chyba;
        if (!vzor) {
            // The write's first document, off the clock: the raw side writes its rows again.
            zadejProdej(p, s);
            stock::pohyb::ZapisPokusy z(p, s, dotazy);
            if (z.Zapis().stav != stock::pohyb::VysledekPokusu::Stav::Zapsano) {
                state.SkipWithError("the first document was not written");
                break;
            }
            const int64_t d = s.zapisDokladu.doklad;
            db::Database& data = env->dm->pFIBDBData;
            const QStringList cisla = {QStringLiteral("DOKLAD"), QStringLiteral("FAKTURA")};
            vzor = new VzorRaw{bench::radkySluzby(data, QStringLiteral("S021"), QStringLiteral("DOKLAD"), d, "", cisla),
                               bench::radkySluzby(data, QStringLiteral("S022"), QStringLiteral("DOKLAD"), d, " order by RADEK", cisla),
                               bench::radkySluzby(data, QStringLiteral("S071"), QStringLiteral("DOKLAD"), d, "", cisla),
                               bench::radkySluzby(data, QStringLiteral("S017"), QStringLiteral("DOKLAD"), d, "", cisla),
                               bench::radkySluzby(data, QStringLiteral("H005"), QStringLiteral("KLICE"), d,
                                                  " and TABULKA = 'S021'", {QStringLiteral("KLICE")})};
            if (vzor->hlava.size() != 1 || vzor->radky.size() != 3 || vzor->s071.size() != 1 || vzor->s017.size() != 1
                || vzor->h005.size() != 1) {
                state.SkipWithError("the first document's rows are not as expected");
                break;
            }
        }
        const int64_t pred = pocet("select count(*) from S021"), predRadky = pocet("select count(*) from S022"),
                      predCisla = pocet("select count(*) from H016 where TYP = 'SD'");
        const auto zapis = [&] {
            const std::optional<double> cas = bench::KoloZapisuPohybu(p, s, dotazy, kDokladu, [&] { zadejProdej(p, s); }, chyba);
            if (!cas) return false;
            total += *cas;
            env->writeRates.push_back(kDokladu / *cas);
            return true;
        };
        const auto primo = [&] {
            try {
                env->rawRates.push_back(rawRound(kDokladu));
            } catch (const FbException& x) {
                chyba = "raw side: " + rawapi::TextChyby(env->master, x);
            }
        };
        // The two sides take turns at going first, so neither always meets
        // the caches and the file the other warmed.
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            if (kolo % 2 == 1) primo();
            if (!chyba.empty() || !zapis()) break;
            if (kolo % 2 == 0) primo();
        }
        state.SetIterationTime(total);
        if (!chyba.empty()) {
            state.SkipWithError(chyba.c_str());
            break;
        }
        const int64_t n = int64_t(kDokladu) * kRounds;
        const bool cele = pocet("select count(*) from S021") - pred == 2 * n
                          && pocet("select count(*) from S022") - predRadky == 6 * n
                          && pocet("select count(*) from H016 where TYP = 'SD'") - predCisla == 2 * n;
        if (!cele) state.SkipWithError("not every document was written whole");
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/cash_sale_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[160];
    std::snprintf(heading, sizeof heading, "cash sale write, %d rounds of %d three-line sales, forced writes %s (both sides)",
                  kRounds, kDokladu, kForcedWrites ? "on" : "off");
    const int status = bench::writeAgainstRaw(heading, "documents", e.writeRates, e.rawRates, kDokladu, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "pohyb_zapis_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
