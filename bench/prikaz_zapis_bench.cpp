// Writing payment orders of 1 000 received-invoice lines: the order built as
// a document and written by the payment-order write through the
// piece-of-work runner, next to the same statements through the raw Firebird
// API, in alternating rounds of one run on one database:
//   write    per order: the runner: the transaction, the write (the account
//            held and its number taken, the number checked free, the head,
//            each line with its invoice's commitment and history text, the
//            account's next number), the change-log row, commit;
//   raw      the statements of the write with one commit per order.
// Each side writes on its own account and pays its own 1 000 invoices.
// KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off (default on).
// KORVAN_BENCH_RADKU sets the lines of an order (1 000), KORVAN_BENCH_PRIKAZU
// the orders of a round (3), KORVAN_BENCH_KOL the rounds (4). The goal: the
// write at least half the raw rate (best against best); it decides the exit
// status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/prikazy/sluzbaprikazu.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "documents/prikazuhrady.h"
#include "platform/format.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 1000);
const int kPrikazu = bench::envInt("KORVAN_BENCH_PRIKAZU", 3);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
// Any value but 0 leaves forced writes on. Firebird keeps this setting in the database itself, so
// applying it through the raw attachment covers the program's side too.
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
const double kGoal = 0.5;
// The invoices of the write side are 1 .. kRadku, of the raw side 100001 ...
const int64_t kRawFaktury = 100000;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        TH002.Rok = "2026";
        dm->workDir = dir.path();
        auto& d = dm->pFIBDBData;
        // PRIKAZ holds the number the next order will take. Each side has an account of its own
        // starting at 1, so neither waits for the other's lock nor uses up its numbers.
        bench::exec(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, PRIKAZ) values (1, 'Program', '1', '0800', 'CZK', 1)");
        bench::exec(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, PRIKAZ) values (2, 'Raw', '2', '0800', 'CZK', 1)");
        // Runs once for each side's invoices: numbers from 1 and from 100001. The ranges stay
        // apart only while kRadku is at most 100 000. The price of 1 000 000 is far above what the
        // rounds pay: at the default settings an invoice gets at most 12 payments of 16.
        for (int64_t zaklad : {int64_t(0), kRawFaktury})
            bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                          "insert into H021 (FAKTURA, NAZEV, KCCELC, FAKTCELK, MENA, FORMAUHR, VARSYM, CISLOUCTU, SMER) "
                                          "values (%2 + :i, 'Dodavatel', 1000000, 1000000, 'CZK', 'P', :i, '19-2000145399', '0800'); "
                                          "i = i + 1; end end")
                                   .arg(kRadku)
                                   .arg(zaklad));
    }
};

Env* env = nullptr;

// Both sides build their orders here, so they differ only in the account, the invoice numbers and
// the text made from them. The order number is not set, as it comes from the account during the
// write.
prikaz::Prikaz objednavka(int kod, int64_t zaklad)
{
    prikaz::Prikaz p;
    p.hlava.kod = kod;
    p.hlava.datVyst = QDate(2026, 3, 2);
    p.hlava.datSplat = QDate(2026, 3, 4);
    p.hlava.mena = QStringLiteral("CZK");
    p.radky.reserve(size_t(kRadku));
    for (int i = 1; i <= kRadku; ++i) {
        prikaz::Radek r;
        r.faktura = zaklad + i;
        r.text = QString::number(r.faktura) + QStringLiteral(" Dodavatel");
        r.cisloUctu = QStringLiteral("19-2000145399");
        r.smer = QStringLiteral("0800");
        r.varSym = QString::number(i);
        r.castka = Currency::fromInt(10 + i % 7);
        p.radky.push_back(r);
    }
    return p;
}

double writeRound()
{
    // One document is built before the clock starts and then written kPrikazu times. Each write
    // becomes a separate order because the account supplies a new number.
    const prikaz::Prikaz p = objednavka(1, 0);
    db::Transaction rok(env->dm->pFIBDBData);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kPrikazu; ++n) {
        TProvadecUkonu provadec(rok);
        prikazy::Zapis z;
        const TUkonKnihy u = prikazy::UkonZapisu(p, true, 1, z);
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H055"), u.klice);
        // A refused or failed write comes back as a result, not as an exception. Throwing here
        // stops the run, so that an order that was not written is never counted in the rate.
        if (!v.hotovo()) throw std::runtime_error((v.zprava + QLatin1Char(' ') + v.chyba).toStdString());
    }
    return kPrikazu / (clock.nsecsElapsed() / 1e9);
}

// The raw side: the write's statements, one commit per order.
double rawRound()
{
    const prikaz::Prikaz p = objednavka(2, kRawFaktury);
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    // Used only for preparing. The prepared statements survive its commit, and each order below
    // then runs them in its own transaction, with the cost of preparing left out of the time.
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement ucet, obsazeno, head, line, faktura, hist, dalsi, log;
    // "with lock" holds the account's row until the commit, so nobody else can take the same order
    // number between this read and the update of PRIKAZ.
    ucet.prepare(st, att, tra, "select Prikaz from HC03 where (Kod = ?) with lock");
    obsazeno.prepare(st, att, tra, "select count(*) from H055 where (KOD = ?) and (CISLO = ?)");
    head.prepare(st, att, tra, "INSERT INTO H055 (KOD,CISLO,DATVYST,DATSPLAT,MENA,KURZ,CELKEM,BP,ZahrPrik) VALUES (?,?,?,?,?,1,?,'N',?)");
    line.prepare(st, att, tra,
                 "INSERT INTO H056 (KOD,CISLO,RADEK,FAKTURA,KNIHA,TEXT,CISLOUCTU,SMER,IBAN,BIC,VARSYM,KSYM,SPECSYM,CASTKA,TYP,"
                 "DATSPLAT,PRINAZEV,KODZEME,BANNAZEV,BANULICE,BANMISTO,PLATTITUL,ZUCTPOPL,UCELPLAT1,UCELPLAT2,UCELPLAT3,UCELPLAT4) "
                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // KCPP may be NULL on an invoice nobody has paid yet, and NULL plus an amount would stay NULL;
    // coalesce makes the sum start from 0.
    faktura.prepare(st, att, tra, "UPDATE H021 SET DATPP = ?, KCPP = coalesce(KCPP,0) + ? WHERE FAKTURA = ?");
    hist.prepare(st, att, tra, "INSERT INTO H072 (FAKTURA,TEXT,CU) VALUES (?,?,?)");
    dalsi.prepare(st, att, tra, "UPDATE HC03 SET PRIKAZ = ? WHERE KOD = ?");
    log.prepare(st, att, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kPrikazu; ++n) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        ucet.set(st, 0, "2");
        const int64_t cislo = ucet.firstValue(st, tra);
        const std::string c = std::to_string(cislo);
        obsazeno.set(st, 0, "2");
        obsazeno.set(st, 1, c.c_str());
        // The number comes from a counter, so it is checked against the orders already written
        // before the head is inserted.
        if (obsazeno.firstValue(st, tra) != 0) throw std::runtime_error("number taken");
        const std::string celkem = prikaz::Celkem(p.radky).toString(2).toStdString();
        // Seven values for nine columns: KURZ and BP are constants in the statement, so the total
        // is parameter 5 and ZahrPrik parameter 6.
        const char* const h[] = {"2", c.c_str(), "2026-03-02", "2026-03-04", "CZK", celkem.c_str(), "0"};
        for (unsigned j = 0; j < std::size(h); ++j) head.set(st, j, h[j]);
        head.execute(st, tra);
        const std::string klic = "2/" + c;
        int radek = 0;
        for (const prikaz::Radek& r : p.radky) {
            // These strings must live until the line's statements have run, because the array
            // below and the set calls take pointers into them.
            const std::string rc = std::to_string(++radek), f = std::to_string(r.faktura), text = r.text.toStdString(),
                              vs = r.varSym.toStdString(), castka = r.castka->toString(2).toStdString();
            // The entries follow the 27 columns of the INSERT by position; a column added there
            // needs its entry at the same place here. Columns this order has no value for are
            // nullptr.
            const char* const l[] = {"2", c.c_str(), rc.c_str(), f.c_str(), "Z", text.c_str(), "19-2000145399", "0800", nullptr,
                                     nullptr, vs.c_str(), nullptr, nullptr, castka.c_str(), "0", nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
            for (unsigned j = 0; j < std::size(l); ++j) line.set(st, j, l[j]);
            line.execute(st, tra);
            faktura.set(st, 0, "2026-03-04");
            // The amount is added to what earlier orders have already put on the invoice. Invoice
            // 100008 gets 11 from each order, so after the default 12 orders KCPP holds 132.
            faktura.set(st, 1, castka.c_str());
            faktura.set(st, 2, f.c_str());
            faktura.execute(st, tra);
            // The history text comes from the program's own function, so both sides store the same
            // wording. It is cut to 80 characters before the conversion to UTF-8, which keeps an
            // accented letter from being split.
            const std::string t = prikaz::TextZapisuPrijate(false, QString::fromStdString(klic), *r.castka, QDate(2026, 3, 4), 0, {})
                                      .left(80)
                                      .toStdString();
            hist.set(st, 0, f.c_str());
            hist.set(st, 1, t.c_str());
            hist.set(st, 2, "1");
            hist.execute(st, tra);
        }
        // Written while the account's row is still locked: an order that took number 1 leaves 2
        // for the next one, and both changes commit together.
        const std::string dalsiCislo = std::to_string(cislo + 1);
        dalsi.set(st, 0, dalsiCislo.c_str());
        dalsi.set(st, 1, "2");
        dalsi.execute(st, tra);
        // The change log separates the key parts with a comma, "2,1", while the history text above
        // uses a slash, "2/1".
        const std::string klice = "2," + c;
        const char* const lg[] = {"H055", klice.c_str(), "Nová položka", "příkaz k úhradě"};
        for (unsigned j = 0; j < std::size(lg); ++j) log.set(st, j, lg[j]);
        // SEZNAMZMEN, parameter 4, is a blob and is created within the order's transaction, which
        // is why this call also needs the attachment and the transaction. The loop above fills
        // parameters 0 to 3, the calls below 5 to 9.
        log.setTextBlob(st, att, tra, 4, "");
        log.set(st, 5, "1");
        log.set(st, 6, "1");
        log.set(st, 7, VerzeProgramu);
        log.set(st, 8, verDat.c_str());
        log.set(st, 9, verSys.c_str());
        log.execute(st, tra);
        // Each order pays for its own commit, and with forced writes on this includes waiting for
        // the disk.
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&ucet, &obsazeno, &head, &line, &faktura, &hist, &dalsi, &log}) r->free(st);
    st.dispose();
    return kPrikazu / s;
}

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kPrikazu, writeRound, rawRound, env->writeRates, env->rawRates);
    // With the default settings n is 12: 12 orders on each account, 24 000 lines, 24 000 history
    // rows and 24 log rows. H056, H072 and the log are counted for both sides together, so they
    // must hold no such rows before the first round. The counts go through the program's
    // connection and see the raw side's rows only because they were committed.
    const int64_t n = int64_t(kPrikazu) * kRounds;
    const bool cele = pocet("select count(*) from H055 where KOD = 1") == n && pocet("select count(*) from H055 where KOD = 2") == n
                      && pocet("select count(*) from H056") == 2 * n * kRadku
                      && pocet("select count(*) from H072") == 2 * n * kRadku
                      && pocet("select count(*) from H005 where TABULKA = 'H055'") == 2 * n;
    if (!cele) state.SkipWithError("not every order was written whole");
}

void registerBenchmarks()
{
    // A single iteration, since the rounds are repeated inside. The row counts in alternating()
    // also expect just one pass over the database.
    benchmark::RegisterBenchmark("write/payment_order_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "payment-order write, %d rounds of %d orders of %d invoice lines, forced writes %s (both sides)", kRounds,
                  kPrikazu, kRadku, kForcedWrites ? "on" : "off");
    // The comparison prints the rates and decides the exit status; the raw attachment is released
    // only after that and the status is passed on unchanged.
    const int status = bench::writeAgainstRaw(heading, "orders", e.writeRates, e.rawRates, kPrikazu, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "prikaz_zapis_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
