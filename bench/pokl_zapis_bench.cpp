// Writing cash documents: receipts of three lines built as typed cash
// documents and written by the cash write through the piece-of-work runner,
// next to the same statements through the raw Firebird API, in alternating
// rounds of one run on one database:
//   write    per document: the model's head and three lines, then the runner:
//            the transaction, the write (the number taken from the book's
//            counter, the old rows removed, head, lines, history row), the
//            change-log row, commit;
//   raw      the statements of the write with one commit per document.
// KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off (default on).
// KORVAN_BENCH_DOKLADU sets the documents of a round (500), KORVAN_BENCH_KOL
// the rounds (4): 2 000 documents a side. The goal: the write at least half
// the raw rate (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/pokladny/zapispokladny.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pokladni.h"
#include "rawapi.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// These constants are read during static initialisation, so the environment variables have to be
// set before the process starts. Both sides use the same values, which keeps their rates
// comparable.
const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
const double kGoal = 0.5;

// Holds two connections to one database: the data module's, used by the runner, and the raw
// attachment. Each round adds one rate to each vector, in documents per second, and summary
// compares the two sets at the end.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        // Forced writes are a property of a Firebird database rather than of a connection, so the
        // setting made through the raw attachment holds for both sides.
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        // The year has to agree with the dates and periods of the documents, which are all of
        // March 2024.
        TH002.Rok = "2024";
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        // Each side writes to a book of its own, 1 for the runner and 2 for the raw statements.
        // Their counters both start at 1, their document numbers cannot collide, and the final
        // check can count the sides apart.
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, CISPD, CISVD) values ('PP', 1, 'Pokladna', 1, 0)");
        bench::exec(d, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, CISPD, CISVD) values ('PP', 2, 'Pokladna raw', 1, 0)");
    }
};

// The round functions and the benchmark body take no environment argument and reach it through
// this pointer, so it must point to a live Env before they run.
Env* env = nullptr;

const char* const kPopisy[] = {"Tržba zboží", "Tržba služby", "Poplatek"};
// The raw head carries the sum of these amounts as the literal 385 (100 + 250 + 35), and so does
// its history row. Changing an amount here means changing both literals.
const int kCastky[] = {100, 250, 35};

// Refills a document object that the caller reuses for the whole run. The head is loaded first
// with an empty second argument, then three lines are stored.
void zadejDoklad(doklad::TPokladniDoklad& d)
{
    doklad::HlavaPokladny h;
    h.kniha = 1;
    h.znak = QLatin1Char('P');
    h.datum = QDate(2024, 3, 15);
    h.datDPH = h.datum;
    h.obdobi = h.obdobiDPH = 202403;
    h.popis = QStringLiteral("Tržba");
    h.nazevDO = QStringLiteral("Odběratel s.r.o.");
    h.mena = QStringLiteral("CZK");
    d.Nacti(h, {});
    for (int i = 0; i < 3; ++i) {
        doklad::RadekPokladny r;
        r.popis = QString::fromUtf8(kPopisy[i]);
        r.typDPH = QStringLiteral("009");
        r.kcbd = Currency::fromInt(kCastky[i]);
        r.ucet = QStringLiteral("602000");
        // The index passed is the current line count, so the lines go in at 0, 1 and 2. A refused
        // line throws, because a shorter document would make the round cheaper than its raw
        // counterpart.
        if (!d.UlozRadek(d.pocetRadku(), r)) throw std::runtime_error("line refused");
    }
}

// The raw side: the write's statements, one commit per document.
double rawRound(int dokladu)
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement citac, obsazeno, delLines, delHead, delJob, head, line, hist, log;
    // An empty or zero counter counts as 1: NULLIF turns 0 into null and COALESCE turns null into
    // 1, so the document gets 1 and 2 is stored. A counter of 7 gives 7 and stores 8. The update
    // locks the book's row until commit, so two transactions cannot draw the same number.
    citac.prepare(st, att, tra,
                  "UPDATE H015 SET CISPD = COALESCE(NULLIF(CISPD, 0), 1) + 1 WHERE (TYPKNIHY = 'PP') AND (KOD = ?) "
                  "RETURNING COALESCE(NULLIF(OLD.CISPD, 0), 1), COALESCE(OLD.CISVD, 0)");
    obsazeno.prepare(st, att, tra, "select count(*) from H025 where KNIHA = ? and DOKLAD = ?");
    delLines.prepare(st, att, tra, "DELETE FROM H026 WHERE (KNIHA = ?) AND (ZNAK = ?) AND (DOKLAD = ?)");
    delHead.prepare(st, att, tra, "DELETE FROM H025 WHERE (KNIHA = ?) AND (ZNAK = ?) AND (DOKLAD = ?)");
    delJob.prepare(st, att, tra, "delete from V022 where (Zdroj = ?) and (Doklad = ?)");
    head.prepare(st, att, tra,
                 "INSERT INTO H025 (KNIHA,ZNAK,DOKLAD,DATUM,POPIS,NAZEVDO,DIC,CASTKA,CASTKADPH,VALUTYC,MENA,KURZ,KOEFKURZU,"
                 "DATUMUC,OBDOBI,DATDPH,OBDOBIDPH,OBDOBIKH,PUVDOKLAD,KHradek,KHpomer,POZNAMKAFU,BP,DatZapis,EET_Stav,CU) "
                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    line.prepare(st, att, tra,
                 "INSERT INTO H026 (KNIHA,ZNAK,DOKLAD,RADEK,CISLO,POPIS,TYPDPH,SAZBADPH,KodPP,KCBD,KCDPH,VALUTY,TYPFAKT,"
                 "FAKTURA,VARSYM,STRED,ANAL,VYKON,ZAKAZKA,UCET,DP,KCDPHPD,ZAP,GUID) "
                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    hist.prepare(st, att, tra, "INSERT INTO H080 (Kniha,Znak,Doklad,Text,Datum,Popis,NazevDO,Castka,CU) "
                               "VALUES (?,?,?,?,?,?,?,?,?)");
    log.prepare(st, att, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Prepared statements belong to the attachment and outlive the transaction they were prepared
    // in, so this one can end here while the loop runs them in new ones.
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    // The clock starts after the preparation, so the rate covers just the execution and the
    // commits.
    clock.start();
    for (int i = 0; i < dokladu; ++i) {
        // A transaction for each document makes this side pay for a commit as often as the runner
        // does.
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        citac.set(st, 0, "2");
        // An update with RETURNING yields a single row straight into the output buffer, so no
        // cursor is opened.
        citac.stmt->execute(&st, tra, citac.in, citac.inBuf.data(), citac.out, citac.outBuf.data());
        int64_t cislo = 0;
        // The first output column is copied as a 64-bit integer from its offset in the message.
        // The column must have that width there, and memcpy avoids reading through a misaligned
        // pointer.
        std::memcpy(&cislo, citac.outBuf.data() + citac.out->getOffset(&st, 0), 8);
        // Number 15 gives the text 15 for the document columns and 2000015 for the key used in the
        // delete from V022.
        const std::string c = std::to_string(cislo), klic = std::to_string(2000000 + cislo);
        obsazeno.set(st, 0, "2");
        obsazeno.set(st, 1, c);
        // A number already in use stops the run here, before the deletes below could remove the
        // rows of an existing document.
        if (obsazeno.firstValue(st, tra) != 0) throw std::runtime_error("number taken");
        // For a new number these deletes find nothing, but they are part of the work being
        // compared. Both statements take book, sign and number in the same order, so one loop
        // serves them, lines before head.
        for (RawStatement* s : {&delLines, &delHead}) {
            s->set(st, 0, "2");
            s->set(st, 1, "P");
            s->set(st, 2, c);
            s->execute(st, tra);
        }
        delJob.set(st, 0, "PP");
        delJob.set(st, 1, klic);
        delJob.execute(st, tra);
        const std::string ted = programtime::now().toString("yyyy-MM-dd hh:mm:ss").toStdString();
        // The values stand in the order of the columns of the INSERT, 26 of each, and are bound by
        // position, so a column added there needs its value at the same place here. DATUMUC is
        // passed as a null pointer, not as empty text.
        const char* const hlava[] = {"2", "P", c.c_str(), "2024-03-15", "Tržba", "Odběratel s.r.o.", "", "385", "0", "0",
                                     "CZK", "1", "1", nullptr, "202403", "2024-03-15", "202403", "0", "", "0", "0", "",
                                     "N", ted.c_str(), "", "1"};
        for (unsigned j = 0; j < std::size(hlava); ++j) head.set(st, j, hlava[j]);
        head.execute(st, tra);
        for (int r = 0; r < 3; ++r) {
            // The array below keeps bare pointers into these strings, so they must be named
            // variables that live until the line is executed, not temporaries.
            const std::string rc = std::to_string(r + 1), kc = std::to_string(kCastky[r]);
            const std::string guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            const char* const hodnoty[] = {"2", "P", c.c_str(), rc.c_str(), "", kPopisy[r], "009", "0", "0", kc.c_str(),
                                           "0", "0", nullptr, nullptr, nullptr, "", "", "", nullptr, "602000", "", "0",
                                           "N", guid.c_str()};
            for (unsigned j = 0; j < std::size(hodnoty); ++j) line.set(st, j, hodnoty[j]);
            line.execute(st, tra);
        }
        const char* const h[] = {"2", "P", c.c_str(), "zápis dokladu", "2024-03-15", "Tržba", "Odběratel s.r.o.", "385", "1"};
        for (unsigned j = 0; j < std::size(h); ++j) hist.set(st, j, h[j]);
        hist.execute(st, tra);
        const std::string klice = "1;P;" + c;
        const char* const l[] = {"H025", klice.c_str(), "Nová položka", ""};
        // Fills parameters 0 to 3. Parameter 4 is a blob and has its own call, so the plain values
        // go on from 5.
        for (unsigned j = 0; j < std::size(l); ++j) log.set(st, j, l[j]);
        // A blob is created inside a transaction, so it has to be made anew for each document,
        // after that document's transaction has started.
        log.setTextBlob(st, att, tra, 4, "");
        log.set(st, 5, "1");
        log.set(st, 6, "1");
        log.set(st, 7, VerzeProgramu);
        log.set(st, 8, verDat);
        log.set(st, 9, verSys);
        log.execute(st, tra);
        tra->commit(&st);
    }
    // The time is taken before the statements are freed, so the cleanup stays out of the rate.
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&citac, &obsazeno, &delLines, &delHead, &delJob, &head, &line, &hist, &log}) r->free(st);
    st.dispose();
    return dokladu / s;
}

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

// Runs all the rounds within one benchmark iteration, a runner round followed by a raw round, so
// that slow drift of the machine or growth of the database touches both sides alike. The first
// failed document ends the rounds and its message is reported.
void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        doklad::TPokladniDoklad d;
        db::Transaction rok(env->dm->pFIBDBData);
        pokl::ParametryZapisu p;
        p.cu = 1;
        double total = 0;
        std::string chyba;
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            // Filling the document object counts as part of the write. The raw round below starts
            // after this clock has been read and keeps its own.
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < kDokladu; ++i) {
                zadejDoklad(d);
                TProvadecUkonu provadec(rok);
                const TVysledekUkonu r = pokl::ProvedZapis(provadec, d, {}, p, false);
                if (!r.hotovo()) {
                    chyba = (r.zprava + QLatin1Char(' ') + r.chyba).toStdString();
                    break;
                }
            }
            const double sec = clock.nsecsElapsed() / 1e9;
            total += sec;
            env->writeRates.push_back(kDokladu / sec);
            env->rawRates.push_back(rawRound(kDokladu));
        }
        // The reported time is the sum of the runner's rounds; the raw rounds show up just in the
        // summary.
        state.SetIterationTime(total);
        // The benchmark library does not leave the loop by itself after an error is reported,
        // hence the break.
        if (!chyba.empty()) {
            state.SkipWithError(chyba.c_str());
            break;
        }
        const int64_t n = int64_t(kDokladu) * kRounds;
        // Nothing is deleted between the rounds, so the totals cover the whole run. With the
        // defaults n is 500 * 4 = 2000: 2000 heads in each book, 12000 lines (three per document
        // on two sides), 4000 history rows and 4000 change-log rows.
        const bool cele = pocet("select count(*) from H025 where KNIHA = 1") == n
                          && pocet("select count(*) from H025 where KNIHA = 2") == n
                          && pocet("select count(*) from H026") == 6 * n && pocet("select count(*) from H080") == 2 * n
                          && pocet("select count(*) from H005 where ZMENA = 'Nová položka'") == 2 * n;
        if (!cele) state.SkipWithError("not every document was written whole");
    }
}

void registerBenchmarks()
{
    // One iteration is required, since a second one would add its rows to the first and the count
    // check would no longer match.
    benchmark::RegisterBenchmark("write/cash_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[160];
    std::snprintf(heading, sizeof heading, "cash document write, %d rounds of %d three-line receipts, forced writes %s (both sides)",
                  kRounds, kDokladu, kForcedWrites ? "on" : "off");
    // The status returned here becomes the summary's result; the raw attachment is released after
    // the comparison, once no round needs it.
    const int status = bench::writeAgainstRaw(heading, "documents", e.writeRates, e.rawRates, kDokladu, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "pokl_zapis_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
