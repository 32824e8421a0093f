// Writing cash journal bank documents of 1 000 lines, each paying a received
// invoice: the document built in the typed model and written by the cash
// journal's write through the piece-of-work runner, next to the same
// statements through the raw Firebird API, in alternating rounds of one run
// on one database:
//   write    per document: the runner: the transaction, the write (the
//            account held, the number checked free, the stored rows read and
//            deleted, each line inserted with its history text, the account's
//            turnovers and counter, the statement marked posted, the key of the
//            first line), the change-log row, commit;
//   raw      the statements of the write with one commit per document.
// The payment rows come from the database's trigger on both sides.
// KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off (default on).
// KORVAN_BENCH_RADKU sets the lines of a document (1 000), KORVAN_BENCH_DOKLADU
// the documents of a round (3), KORVAN_BENCH_KOL the rounds (4). The goal: the
// write at least half the raw rate (best against best); it decides the exit
// status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QUuid>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/penezni/sluzbapd.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "documents/penezni.h"
#include "platform/format.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 1000);
const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 3);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
const double kGoal = 0.5;
// The invoices of the write side are 1 .. kRadku, of the raw side 100001 ...
const int64_t kRawFaktury = 100000;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;
    // Indexed by the account's code: 1 is the program's account, 2 the raw side's. Both start at
    // 1, like the VYPIS counters seeded in HC03, and run on through all rounds, so no document
    // meets a number already stored.
    int64_t vypis[3] = {0, 1, 1};   // the next statement of each account

    void setUp()
    {
        // Both attachments work on the same database, and the forced writes setting is applied
        // here, before any row is seeded.
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        TH002.Rok = "2026";
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        bench::exec(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS) values (1, 'Program', '1', '0800', 'CZK', 1)");
        bench::exec(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS) values (2, 'Raw', '2', '0800', 'CZK', 1)");
        // Each side pays invoices of its own. One invoice receives at most 16 per document, so the
        // default 12 documents of a side take at most 192 of its 1 000 000 and it stays open
        // through every round.
        for (int64_t zaklad : {int64_t(0), kRawFaktury})
            bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                          "insert into H021 (FAKTURA, NAZEV, KCCELC, FAKTCELK, MENA, VARSYM) "
                                          "values (%2 + :i, 'Dodavatel', 1000000, 1000000, 'CZK', :i); "
                                          "i = i + 1; end end")
                                   .arg(kRadku)
                                   .arg(zaklad));
    }
};

Env* env = nullptr;

// Every call uses up a statement number of the account, so a document must be built once and
// written once. The code has to be 1 or 2, the accounts that setUp creates.
penez::Doklad doklad(int kod, int64_t zaklad)
{
    penez::Doklad d;
    d.hlava.typ = penez::TypBanka;
    d.hlava.kod = kod;
    d.hlava.vypis = env->vypis[kod]++;
    d.hlava.datum = QDate(2026, 3, 2);
    d.hlava.obdobi = 202603;
    d.radky.reserve(size_t(kRadku));
    for (int i = 1; i <= kRadku; ++i) {
        penez::Radek r;
        r.znak = penez::ZnakVydej;
        r.dp = QStringLiteral("52");
        r.faktura = zaklad + i;
        r.kniha = QStringLiteral("FP");
        r.varSym = i;
        // The note reads the invoice number back from the line, so the invoice has to be set
        // first.
        r.poznamka = QString::number(*r.faktura) + QStringLiteral(" Dodavatel");
        r.castka = Currency::fromInt(10 + i % 7);
        r.datum = d.hlava.datum;
        d.radky.push_back(r);
    }
    return d;
}

double writeRound()
{
    std::vector<penez::Doklad> doklady;
    // All documents of the round are built before the clock starts; the rate covers their writing
    // alone.
    for (int n = 0; n < kDokladu; ++n) doklady.push_back(doklad(1, 0));
    // One transaction object serves the whole round; it is handed to a new runner for each
    // document.
    db::Transaction rok(env->dm->pFIBDBData);
    QElapsedTimer clock;
    clock.start();
    for (const penez::Doklad& d : doklady) {
        TProvadecUkonu provadec(rok);
        penezd::VysledekZapisu z;
        const TUkonKnihy u = penezd::UkonZapisu(d, true, 1, false, z);
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H042"), u.klice);
        // A document that was not finished ends the round with an exception, so a failed write
        // can't pass as a fast one.
        if (!v.hotovo()) throw std::runtime_error((v.zprava + QLatin1Char(' ') + v.chyba).toStdString());
    }
    return kDokladu / (clock.nsecsElapsed() / 1e9);
}

// The raw side: the write's statements, one commit per document.
double rawRound()
{
    std::vector<penez::Doklad> doklady;
    // The raw side's documents go to account 2 and to the invoices above kRawFaktury, so the two
    // sides never touch each other's account or invoices.
    for (int n = 0; n < kDokladu; ++n) doklady.push_back(doklad(2, kRawFaktury));
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement ucet, obsazeno, stare, smaz, line, hist, obraty, vypis, klic, log;
    // The lock holds the account's row until the transaction ends, so its counter and turnovers
    // can't be changed by another transaction between this read and the update below.
    ucet.prepare(st, att, tra, "select Vypis, Mena from HC03 where Kod = ? with lock");
    obsazeno.prepare(st, att, tra, "select count(*) from H042 where (TYP = 'B') and (KOD = ?) and (DOKLAD = ?)");
    // The same select as above, prepared a second time: the write checks the number and then reads
    // the stored rows, and each of these steps costs a statement here.
    stare.prepare(st, att, tra, "select count(*) from H042 where (TYP = 'B') and (KOD = ?) and (DOKLAD = ?)");
    // A new document has no stored rows, so this deletes nothing, but the write issues it and the
    // raw side has to pay for it too.
    smaz.prepare(st, att, tra, "DELETE FROM H042 WHERE (TYP = 'B') AND (KOD = ?) AND (DOKLAD = ?)");
    // The eleven markers are, in order, account, document, line, kind, note, symbol, invoice,
    // amount, period, date and GUID. The array l below must keep this order.
    line.prepare(st, att, tra,
                 "INSERT INTO H042 (TYP,KOD,DOKLAD,RADEK,ZNAK,DP,POZNAMKA,KNIHA,VARSYM,FAKTURA,STRED,ANAL,VYKON,ZAKAZKA,CASTKA,DPH,"
                 "Mena,Kurz,KoefKurzu,CM,OBDOBI,DATUM,ZAP,GUID,CU) VALUES ('B',?,?,?,'V',?,?,'FP',?,?,null,null,null,null,?,0,'CZK',1,1,0,"
                 "?,?,'N',?,1)");
    hist.prepare(st, att, tra, "INSERT INTO H072 (FAKTURA,TEXT,CU) VALUES (?,?,?)");
    // The turnovers are raised by the document's sums inside the statement, while the counter is
    // set outright to the next number.
    obraty.prepare(st, att, tra, "UPDATE HC03 SET VYPIS = ?, CR = CR + ?, DB = DB + ? WHERE KOD = ?");
    vypis.prepare(st, att, tra, "UPDATE H043 SET DATUMUC = ?, KURZ = COALESCE(KURZ,1) WHERE (KNIHA = ?) AND (DOKLADUC = ?)");
    klic.prepare(st, att, tra, "select ID from H042 where (Typ = 'B') and (Kod = ?) and (Doklad = ?) and (Radek = 1)");
    log.prepare(st, att, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Ends the transaction used for preparing; the statements stay usable in the transactions of
    // the documents.
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    clock.start();
    for (const penez::Doklad& d : doklady) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        const std::string c = std::to_string(d.hlava.vypis);
        ucet.set(st, 0, "2");
        // Executes the locking select; the lock lasts until the commit at the end of this
        // document.
        ucet.firstValue(st, tra);
        for (RawStatement* s : {&obsazeno, &stare}) {
            s->set(st, 0, "2");
            s->set(st, 1, c.c_str());
            // Both counts must be zero. Anything else means the number is already stored, and the
            // run stops before writing a second document under it.
            if (s->firstValue(st, tra) != 0) throw std::runtime_error("number taken");
        }
        smaz.set(st, 0, "2");
        smaz.set(st, 1, c.c_str());
        smaz.execute(st, tra);
        Currency db;
        // Raised before use, so the first line gets number 1, the line whose ID the klic select
        // looks up afterwards.
        int radek = 0;
        for (const penez::Radek& r : d.radky) {
            // All values are passed as text. The note is cut to 40 characters, and each line gets
            // a fresh GUID in capitals without braces.
            const std::string rc = std::to_string(++radek), f = std::to_string(*r.faktura), text = r.poznamka.left(40).toStdString(),
                              vs = std::to_string(*r.varSym), castka = r.castka.toString(2).toStdString(),
                              guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
            const char* const l[] = {"2", c.c_str(), rc.c_str(), "52", text.c_str(), vs.c_str(), f.c_str(), castka.c_str(),
                                     "202603", "2026-03-02", guid.c_str()};
            for (unsigned j = 0; j < std::size(l); ++j) line.set(st, j, l[j]);
            line.execute(st, tra);
            const std::string t = penez::TextZapisuUhrady(false, d.hlava.vypis, radek, r.castka).toStdString();
            hist.set(st, 0, f.c_str());
            hist.set(st, 1, t.c_str());
            hist.set(st, 2, "1");
            hist.execute(st, tra);
            // The sum is needed for the account's turnover after the last line; for 1 000 lines it
            // comes to 13 003.
            db += r.castka;
        }
        // The document number in H043 is the account times 10 000 plus the statement: statement 3
        // of account 2 is 20003. The account's counter then moves to 4.
        const std::string dalsi = std::to_string(d.hlava.vypis + 1), dbText = db.toString(2).toStdString(),
                          dokladUc = std::to_string(20000 + d.hlava.vypis);
        const char* const o[] = {dalsi.c_str(), "0", dbText.c_str(), "2"};
        for (unsigned j = 0; j < std::size(o); ++j) obraty.set(st, j, o[j]);
        obraty.execute(st, tra);
        vypis.set(st, 0, "2026-03-02");
        vypis.set(st, 1, "2");
        vypis.set(st, 2, dokladUc.c_str());
        vypis.execute(st, tra);
        klic.set(st, 0, "2");
        klic.set(st, 1, c.c_str());
        klic.firstValue(st, tra);
        // The key joins type, account and number, for example B++2++3.
        const std::string klice = "B++2++" + c;
        const char* const lg[] = {"H042", klice.c_str(), "Nová položka", "doklad peněžního deníku"};
        for (unsigned j = 0; j < std::size(lg); ++j) log.set(st, j, lg[j]);
        // Parameter 4 is a blob, which has to be created in the current transaction, so it is set
        // apart from the plain text ones around it.
        log.setTextBlob(st, att, tra, 4, "");
        log.set(st, 5, "1");
        log.set(st, 6, "1");
        log.set(st, 7, VerzeProgramu);
        log.set(st, 8, verDat.c_str());
        log.set(st, 9, verSys.c_str());
        log.execute(st, tra);
        // One commit per document, as on the program's side; it also releases the account's row.
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&ucet, &obsazeno, &stare, &smaz, &line, &hist, &obraty, &vypis, &klic, &log}) r->free(st);
    st.dispose();
    return kDokladu / s;
}

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kDokladu, writeRound, rawRound, env->writeRates, env->rawRates);
    // Documents written by each side. The exact counts below hold only when each side has run
    // kRounds rounds; by default that is 12 documents and 12 000 lines a side.
    const int64_t n = int64_t(kDokladu) * kRounds;
    // Every line must have left one row in H042, one payment in H071 and one history text in H072,
    // and every document one row in the change log. The last three tables are counted for both
    // sides together, hence the factor 2.
    const bool cele = pocet("select count(*) from H042 where KOD = 1") == n * kRadku
                      && pocet("select count(*) from H042 where KOD = 2") == n * kRadku
                      && pocet("select count(*) from H071") == 2 * n * kRadku
                      && pocet("select count(*) from H072") == 2 * n * kRadku
                      && pocet("select count(*) from H005 where TABULKA = 'H042'") == 2 * n;
    if (!cele) state.SkipWithError("not every document was written whole");
}

void registerBenchmarks()
{
    // A single iteration, since repeating it would add more documents than the count check
    // expects.
    benchmark::RegisterBenchmark("write/cash_journal_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "cash journal write, %d rounds of %d bank documents of %d invoice lines, forced writes %s (both sides)", kRounds,
                  kDokladu, kRadku, kForcedWrites ? "on" : "off");
    // The report is written first, then the raw attachment is closed; the status returned is the
    // report's verdict.
    const int status = bench::writeAgainstRaw(heading, "documents", e.writeRates, e.rawRates, kDokladu, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "penezni_zapis_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
