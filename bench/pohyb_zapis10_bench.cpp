// Writing stock documents of ten lines through the service: a sale on a
// delivery note put into the stock-movement window's memory tables and
// written by the write command's attempts through the piece-of-work runner
// (the number reserved in the attempt's transaction, the writer, the
// change-log row, one commit; no prints), next to the same statements through
// the raw Firebird API with one commit per document, in alternating rounds of
// one run on one database, once with the database's forced writes off and
// once with them on:
//   service  per document: head and ten lines in memory, then ZapisPokusy;
//   raw      the series row locked and the number reserved, the head, ten
//            lines, the log row S071, the change-log row, commit.
// KORVAN_BENCH_DOKLADU sets the documents of a round (200), KORVAN_BENCH_KOL
// the rounds (4). The goals: the service at least half the raw rate with
// forced writes off and four fifths with them on (best against best); they
// decide the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "rawapi.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/zapispokusy.h"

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
    h("DATUM").setAsDate(QDate::currentDate());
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

// The raw side, one commit per document.
double rawRound(int dokladu)
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement zamek, maxDok, rezerva, head, line, s071, log;
    zamek.prepare(st, att, tra, "SELECT AKTCISLO,MAXCISLO FROM H015 WHERE TYPKNIHY = ? AND KOD = ? WITH LOCK");
    maxDok.prepare(st, att, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = ? AND KOD = ?");
    rezerva.prepare(st, att, tra, "INSERT INTO H016 (TYP,KOD,CISDOK,CU) VALUES (?,?,?,?)");
    head.prepare(st, att, tra,
                 "INSERT INTO S021 (DOKLAD,DP,TYPDP,DATUM,NAZEVDO,MENA,KURZ,FAKTCELK,KCCELC,FAKTURA,POL,BF,CU,DATZAPIS)"
                 " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    line.prepare(st, att, tra,
                 "INSERT INTO S022 (DOKLAD,RADEK,DATUM,DP,TYPDP,SKLAD,CISLO,NAZEV,MNOZ,PCENA,PCENAD,TYPDPH,SAZBADPH,CENA)"
                 " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    s071.prepare(st, att, tra,
                 "INSERT INTO S071 (ID,DOKLAD,TEXT,DATUM,DP,NAZEVDO,FAKTCELK,CU) VALUES (GEN_ID(S071_ID,1),?,?,?,?,?,?,?)");
    log.prepare(st, att, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    const std::string dnes = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    const std::string celkem = std::to_string(100 * kRadku);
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
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < dokladu; ++i) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        const std::string d = std::to_string(90000000 + cislo(tra));
        const std::string ted = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toStdString();
        const char* const hlava[] = {d.c_str(), "52", "PR", dnes.c_str(), "", "CZK", "1", celkem.c_str(), celkem.c_str(),
                                     "0", "1", "0", "1", ted.c_str()};
        for (unsigned j = 0; j < std::size(hlava); ++j) head.set(st, j, hlava[j]);
        head.execute(st, tra);
        for (int r = 1; r <= kRadku; ++r) {
            const std::string rc = std::to_string(r), c = "P" + rc, n = "Zboží " + rc;
            const char* const h[] = {d.c_str(), rc.c_str(), dnes.c_str(), "52", "PR", "1", c.c_str(), n.c_str(), "2",
                                     "41.322", "50", "210", "21", "7"};
            for (unsigned j = 0; j < std::size(h); ++j) line.set(st, j, h[j]);
            line.execute(st, tra);
        }
        const char* const l71[] = {d.c_str(), "Zápis dokladu", dnes.c_str(), "52", "", celkem.c_str(), "1"};
        for (unsigned j = 0; j < std::size(l71); ++j) s071.set(st, j, l71[j]);
        s071.execute(st, tra);
        const char* const l[] = {"S021", d.c_str(), "Zápis dokladu", "1. pokus"};
        for (unsigned j = 0; j < std::size(l); ++j) log.set(st, j, l[j]);
        log.setTextBlob(st, att, tra, 4, "");
        log.set(st, 5, "1");
        log.set(st, 6, "1");
        log.set(st, 7, VerzeProgramu);
        log.set(st, 8, verDat);
        log.set(st, 9, verSys);
        log.execute(st, tra);
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&zamek, &maxDok, &rezerva, &head, &line, &s071, &log}) r->free(st);
    st.dispose();
    return dokladu / s;
}

int64_t pocet(const char* sql)
{
    db::Transaction t(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QString::fromUtf8(sql));
    q.ExecQuery();
    return q.field(0).AsInt64();
}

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
        const int64_t pred = pocet("select count(*) from S021"), predRadky = pocet("select count(*) from S022");
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < kDokladu; ++i) {
                zadejDoklad(p, s);
                stock::pohyb::ZapisPokusy z(p, s, dotazy);
                const auto v = z.Zapis();
                if (v.stav != stock::pohyb::VysledekPokusu::Stav::Zapsano || v.pokus != 1) {
                    chyba = ("not written: " + v.chyba + v.zprava + dotazy.texty.join(QStringLiteral(" / "))).toStdString();
                    break;
                }
            }
            const double sec = clock.nsecsElapsed() / 1e9;
            total += sec;
            m.service.push_back(kDokladu / sec);
            try {
                m.raw.push_back(rawRound(kDokladu));
            } catch (const FbException& x) {
                char text[512];
                env->master->getUtilInterface()->formatStatus(text, sizeof text, x.getStatus());
                chyba = std::string("raw side: ") + text;
            }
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
