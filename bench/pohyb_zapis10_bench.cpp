// Writing stock documents of ten lines through the service: a sale on a
// delivery note put into the stock-movement window's memory tables and
// written by the write command's attempts through the piece-of-work runner
// (the number reserved in the attempt's transaction, the writer, the
// change-log row, one commit; no prints), next to the same statements through
// the raw Firebird API with one commit per document, in alternating rounds of
// one run on one database, once with the database's forced writes off and
// once with them on:
//   service  per document: head and ten lines in memory, then ZapisPokusy;
//   raw      the series row locked and the number reserved, the lines of the
//            number cleared, the head, for each of the ten lines the item
//            read and the line, the log row S071, the change-log row, commit;
//            every row with the columns and values the service wrote for its
//            first document (read back from the database), under its number.
// KORVAN_BENCH_DOKLADU sets the documents of a round (200), KORVAN_BENCH_KOL
// the rounds (4). The goals: the service at least half the raw rate with
// forced writes off and four fifths with them on (best against best); they
// decide the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "pohybzapis.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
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

const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 200);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const int kRadku = 10;

struct Mereni {
    std::vector<double> service, raw;
};

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    QString data;
    int forcedWrites = -1;   // as the database has them now; -1 unknown
    Mereni vypnute, zapnute;

    void setUp()
    {
        open([this](const QString& d) { data = d; });
        dm->workDir = dir.path();
        TS002.KnihaSDok = 1;
        auto& d = dm->pFIBDBData;
        // Book 1 of the series for the service, 2 for the raw side.
        for (int kod : {1, 2})
            bench::exec(d, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                                          " values ('SD', %1, 'Řada', 1, 99999999, 1)")
                               .arg(kod));
        for (int i = 1; i <= kRadku; ++i) {
            bench::exec(d, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                                          " values ('P%1', 'Zboží %1', 'ks', '1', '30', '2', 7, 41.322, 50)")
                               .arg(i));
            bench::exec(d, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                                          " values (1, 'P%1', 'Zboží %1', 'ks', 1000000, 7000000, 7, 41.322, 50)")
                               .arg(i));
        }
        nastavForcedWrites(false);
    }

    // Forced writes are the database's: set through an attachment that asks
    // for them, both sides attached afresh so that each writes under them.
    void nastavForcedWrites(bool zapnout)
    {
        if (forcedWrites == int(zapnout)) return;
        rawapi::detach(master, raw);
        dm->pFIBDBData.disconnect();
        raw = rawapi::attachWithForcedWrites(master, data, zapnout);
        dm->pFIBDBData.connect({}, data, QString::fromLatin1(bench::kUser), {});
        forcedWrites = zapnout;
    }
};

Env* env = nullptr;

// The sale on a delivery note as the window leaves it in memory: the head and
// ten lines of 2 × 50.00 with VAT.
void zadejDoklad(stock::pohyb::PametOkna& p, stock::pohyb::StavPohybu& s)
{
    s = stock::pohyb::StavPohybu{};
    s.S003.Typ = QStringLiteral("PR");
    s.S003.DanDokl = QStringLiteral("0");
    s.S003.DodList = QStringLiteral("0");
    p.S091.EmptyTable();
    p.S092.EmptyTable();
    p.S091.Append();
    auto h = [&](const char* n) { return p.S091.FieldByName(QLatin1String(n)); };
    h("DP").setAsString(QStringLiteral("52"));
    h("DATUM").setAsDate(programtime::today());
    h("SKLAD").setAsInteger(1);
    h("MENA").setAsString(QStringLiteral("CZK"));
    h("KURZ").setAsCurrency(Currency::fromInt(1));
    h("KCCELC").setAsCurrency(Currency::fromInt(100 * kRadku));
    h("FAKTCELK").setAsCurrency(Currency::fromInt(100 * kRadku));
    p.S091.Post();
    for (int r = 1; r <= kRadku; ++r) {
        p.S092.Append();
        auto l = [&](const char* n) { return p.S092.FieldByName(QLatin1String(n)); };
        l("RADEK").setAsInteger(r);
        l("SKLAD").setAsInteger(1);
        l("CISLO").setAsString(QStringLiteral("P%1").arg(r));
        l("NAZEV").setAsString(QStringLiteral("Zboží %1").arg(r));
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

using bench::RadekRaw;

std::vector<RadekRaw> radkySluzby(const QString& tabulka, const QString& klic, int64_t doklad, const char* navic = "")
{
    return bench::radkySluzby(env->dm->pFIBDBData, tabulka, klic, doklad, navic, {klic});
}

// The rows of the service's first document, read once.
struct VzorRaw {
    std::vector<RadekRaw> hlava, radky, s071, h005;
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
        const RadekRaw* r;
        RawStatement s;
    };
    std::vector<Vklad> hlava, radky, s071, h005;
    for (auto [z, c] : {std::pair{&vzor->hlava, &hlava}, std::pair{&vzor->radky, &radky}, std::pair{&vzor->s071, &s071},
                        std::pair{&vzor->h005, &h005}})
        for (const RadekRaw& r : *z) {
            c->push_back({&r, {}});
            c->back().s.prepare(st, att, tra, r.sql);
        }
    tra->commit(&st);
    auto cislo = [&](ITransaction* t) {
        zamek.set(st, 0, "SD");
        zamek.set(st, 1, "2");
        zamek.firstValue(st, t);
        maxDok.set(st, 0, "SD");
        maxDok.set(st, 1, "2");
        const int64_t c = maxDok.firstValue(st, t) + 1;
        rezerva.set(st, 0, "SD");
        rezerva.set(st, 1, "2");
        rezerva.setInt(st, 2, c);
        rezerva.set(st, 3, "1");
        rezerva.execute(st, t);
        return c;
    };
    const auto vloz = [&](Vklad& v, const std::string& d, ITransaction* t) {
        for (unsigned j = 0; j < v.r->hodnoty.size(); ++j) {
            const std::string& h = v.r->cislo[j] == 0 ? d : v.r->hodnoty[j];
            if (v.r->blob[j]) v.s.setTextBlob(st, att, t, j, h);
            else v.s.set(st, j, h);
        }
        v.s.execute(st, t);
    };
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < dokladu; ++i) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        const std::string d = std::to_string(90000000 + cislo(tra));
        smaz.set(st, 0, d);
        smaz.execute(st, tra);
        for (Vklad& v : hlava) vloz(v, d, tra);
        for (Vklad& v : radky) {
            polozka.set(st, 0, v.r->polozka);
            polozka.firstValue(st, tra);
            vloz(v, d, tra);
        }
        for (Vklad& v : s071) vloz(v, d, tra);
        for (Vklad& v : h005) vloz(v, d, tra);
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&zamek, &maxDok, &rezerva, &smaz, &polozka}) r->free(st);
    for (auto* c : {&hlava, &radky, &s071, &h005})
        for (Vklad& v : *c) v.s.free(st);
    st.dispose();
    return dokladu / s;
}

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state, bool forcedWrites)
{
    env->nastavForcedWrites(forcedWrites);
    Mereni& m = forcedWrites ? env->zapnute : env->vypnute;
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
            // The service's first document, off the clock: the raw side writes its rows again.
            zadejDoklad(p, s);
            stock::pohyb::ZapisPokusy z(p, s, dotazy);
            if (z.Zapis().stav != stock::pohyb::VysledekPokusu::Stav::Zapsano) {
                state.SkipWithError("the first document was not written");
                break;
            }
            const int64_t d = s.zapisDokladu.doklad;
            vzor = new VzorRaw{radkySluzby(QStringLiteral("S021"), QStringLiteral("DOKLAD"), d),
                               radkySluzby(QStringLiteral("S022"), QStringLiteral("DOKLAD"), d, " order by RADEK"),
                               radkySluzby(QStringLiteral("S071"), QStringLiteral("DOKLAD"), d),
                               radkySluzby(QStringLiteral("H005"), QStringLiteral("KLICE"), d, " and TABULKA = 'S021'")};
            if (vzor->hlava.size() != 1 || vzor->radky.size() != size_t(kRadku) || vzor->h005.size() != 1) {
                state.SkipWithError("the first document's rows are not as expected");
                break;
            }
        }
        const int64_t pred = pocet("select count(*) from S021"), predRadky = pocet("select count(*) from S022");
        const auto sluzba = [&] {
            const std::optional<double> cas = bench::KoloZapisuPohybu(p, s, dotazy, kDokladu, [&] { zadejDoklad(p, s); }, chyba);
            if (!cas) return false;
            total += *cas;
            m.service.push_back(kDokladu / *cas);
            return true;
        };
        const auto primo = [&] {
            try {
                m.raw.push_back(rawRound(kDokladu));
            } catch (const FbException& x) {
                chyba = "raw side: " + rawapi::TextChyby(env->master, x);
            }
        };
        // The two sides take turns at going first, so neither always meets
        // the caches and the file the other warmed.
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            if (kolo % 2 == 1) primo();
            if (!chyba.empty() || !sluzba()) break;
            if (kolo % 2 == 0) primo();
        }
        state.SetIterationTime(total);
        if (!chyba.empty()) {
            state.SkipWithError(chyba.c_str());
            break;
        }
        const int64_t n = int64_t(kDokladu) * kRounds;
        const bool cele = pocet("select count(*) from S021") - pred == 2 * n
                          && pocet("select count(*) from S022") - predRadky == 2 * kRadku * n;
        if (!cele) state.SkipWithError("not every document was written whole");
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("write/document10_forced_writes_off", alternating, false)
        ->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("write/document10_forced_writes_on", alternating, true)
        ->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    int status = 0;
    const struct {
        const Mereni& m;
        const char* fw;
        double goal;
    } pary[] = {{e.vypnute, "off", 0.5}, {e.zapnute, "on", 0.8}};
    for (const auto& p : pary) {
        if (p.m.service.empty()) continue;
        char heading[200];
        std::snprintf(heading, sizeof heading, "stock document write, ten lines, rounds of %d documents, forced writes %s",
                      kDokladu, p.fw);
        status |= bench::writeAgainstRaw(heading, "documents", p.m.service, p.m.raw, kDokladu, p.goal);
    }
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "pohyb_zapis10_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
