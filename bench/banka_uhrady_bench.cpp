// "Zápis úhrad": statements of 20 paired lines (every other one a payment
// received for an issued invoice, the others payments sent for the received
// invoice of their symbol) written by the payment write through the
// piece-of-work runner, next to the same statements through the raw Firebird
// API, in alternating rounds of one run on one database:
//   write    per statement: the runner's transaction, the statement's mark,
//            its lines, each line's advice lines (none), the received
//            invoices of a payment sent, one payment and one history row per
//            line, commit;
//   raw      the same statements with one commit per statement.
// KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off (default on).
// KORVAN_BENCH_VYPISU sets the statements of a round (500), KORVAN_BENCH_KOL
// the rounds (2). The goal: the write at least half the raw rate (best
// against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QElapsedTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "accounting/banky/zapisuhrad.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// Keep KORVAN_BENCH_VYPISU times KORVAN_BENCH_KOL below 10,000. Document numbers are account *
// 10000 + statement, and the final checks tell the two sides apart by DOKLAD below or above 20000.
const int kVypisu = bench::envInt("KORVAN_BENCH_VYPISU", 500);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 2);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
// Has to be even, since half of the lines pay issued invoices and half received ones, and below
// 100, since the line number fills the last two digits of the invoice number.
const int kRadku = 20;
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        // The raw attachment is made in the callback, from the database path it is given, so both
        // sides work on one database with the same forced-writes setting.
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        // The year of the statements, lines and due dates filled in below.
        TH002.Rok = "2024";
        dm->workDir = dir.path();
        // Odd lines bring money in for an issued invoice (H023), even lines send it out for a
        // received one (H021). Statement 1 of account 1 begins with +501 for invoice 100000101 and
        // -302 for invoice 100000102. Each amount equals its invoice's whole price, so one payment
        // settles it.
        auto& d = dm->pFIBDBData;
        // Accounts 1 (the write) and 2 (raw), each with the statements of
        // every round; line r of statement v pays invoice k*10^8 + v*100 + r.
        bench::exec(d, QStringLiteral(
            "EXECUTE BLOCK AS "
            "DECLARE K INTEGER; DECLARE V BIGINT; DECLARE R INTEGER; DECLARE F BIGINT; "
            "BEGIN "
            "  K = 1; "
            "  WHILE (K <= 2) DO BEGIN "
            "    V = 1; "
            "    WHILE (V <= %1) DO BEGIN "
            "      INSERT INTO H043 (KNIHA, VYPIS, DATUM, DOKLADUC, BP, POL) "
            "        VALUES (:K, :V, '2024-03-15', :K * 10000 + :V, 'N', %2); "
            "      R = 1; "
            "      WHILE (R <= %2) DO BEGIN "
            "        F = K * 100000000 + V * 100 + R; "
            "        IF (MOD(R, 2) = 1) THEN BEGIN "
            "          INSERT INTO H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, VARSYM, DATSPLAT) "
            "            VALUES (:F, 1, 'Odběratel s.r.o.', 500 + :R, 500 + :R, :F, '2024-03-31'); "
            "          INSERT INTO H044 (KNIHA, VYPIS, RADEK, DATUM, OBRAT, MENA, NAZEVPUCTU, FAKTURA, VARSYM, TYP) "
            "            VALUES (:K, :V, :R, '2024-03-15', 500 + :R, 'CZK', 'Odběratel s.r.o.', :F, :F, '2'); "
            "        END ELSE BEGIN "
            "          INSERT INTO H021 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, VARSYM, DATSPLAT) "
            "            VALUES (:F, 1, 'Dodavatel a.s.', 300 + :R, 300 + :R, :F, '2024-03-31'); "
            "          INSERT INTO H044 (KNIHA, VYPIS, RADEK, DATUM, OBRAT, MENA, NAZEVPUCTU, FAKTURA, VARSYM, TYP) "
            "            VALUES (:K, :V, :R, '2024-03-15', -(300 + :R), 'CZK', 'Dodavatel a.s.', :F, :F, '1'); "
            "        END "
            "        R = R + 1; "
            "      END "
            "      V = V + 1; "
            "    END "
            "    K = K + 1; "
            "  END "
            "END").arg(kVypisu * kRounds).arg(kRadku));
    }
};

// Handed to bench::run by main and not assigned here; rawRound, pocet and alternating need it to
// point to a filled Env.
Env* env = nullptr;

// Turns an amount in ten-thousandths into decimal text without floating point. Adding 10000 and
// dropping the first digit keeps the leading zeros of the fraction: 10500 gives "1" and "10500"
// without its first digit, so "1.0500".
std::string castka(int64_t raw)
{
    const bool minus = raw < 0;
    const uint64_t a = minus ? uint64_t(-raw) : uint64_t(raw);
    return (minus ? "-" : "") + std::to_string(a / 10000) + "." + std::to_string(10000 + a % 10000).substr(1);
}

// Copies column i out of the row last fetched. T must have the size and meaning of the column's
// type in the output message, because nothing is converted. A null column is not recognised here;
// jeNull tells.
template <class T>
T cti(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    // Copied byte by byte, so the offset in the buffer need not suit the alignment of T.
    T v{};
    std::memcpy(&v, s.outBuf.data() + s.out->getOffset(&st, i), sizeof v);
    return v;
}
bool jeNull(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    // The null indicator of a column is a 16-bit number, and any value but zero means null.
    int16_t n = 0;
    std::memcpy(&n, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    return n != 0;
}
// Reads a VARCHAR column: a 16-bit length followed by that many bytes, with no terminating zero.
// Null and empty text both come back as an empty string.
std::string ctiText(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    if (jeNull(st, s, i)) return {};
    uint16_t n = 0;
    const unsigned char* p = s.outBuf.data() + s.out->getOffset(&st, i);
    std::memcpy(&n, p, 2);
    return std::string(reinterpret_cast<const char*>(p + 2), n);
}

// One statement line copied out of the fetch buffer, which the next fetch overwrites. Amounts and
// the rate stay raw, in ten-thousandths.
struct RadekRaw {
    int32_t radek;
    ISC_DATE datum;
    int64_t obrat, faktura, varsym, kurz;
    bool maFakturu, maVarsym;
    std::string mena, nazev;
};

// The raw side: the write's statements, one commit per statement.
double rawRound(int kolo)
{
    // The wrapper turns a failed Firebird call into an exception, so the calls below need no check
    // of their own.
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    // In platba and historie, index 0 is for received invoices (H071, H072) and index 1 for issued
    // ones (H073, H074). The prepare loop and the choice by prijata below must agree on this.
    RawStatement znacka, radky, avizo, kandidati, platba[2], historie[2];
    znacka.prepare(st, att, tra, "update H043 set DatumUhr = current_date where Kniha = ? and Vypis = ? and DatumUhr is null");
    radky.prepare(st, att, tra,
                  "select B.Radek, B.Datum, B.Obrat, B.Faktura, B.VarSym, B.Kurz, B.Mena, B.NazevPuctu, A.Kurz as H043_Kurz"
                  "  from H044 B left join H043 A on A.Kniha = B.Kniha and A.Vypis = B.Vypis"
                  " where B.Kniha = ? and B.Vypis = ? order by B.Radek");
    avizo.prepare(st, att, tra, "select * from H045 where Kniha = ? and Vypis = ? and Radek = ? order by Por");
    // The order by due date matters: when no open amount fits exactly, the first row, the invoice
    // due earliest, gets the payment.
    kandidati.prepare(st, att, tra,
                      "select Faktura, (KcCelC + KRCM - KcZapl) as KcNezapl from H021"
                      " where VarSym = ? and (KcCelC + KRCM) <> KcZapl order by DatSplat");
    for (int i = 0; i < 2; ++i) {
        platba[i].prepare(st, att, tra,
                          std::string("insert into ") + (i ? "H073" : "H071") +
                              " (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KCDPHPD,CM,MENA,KURZ,KOEFKURZU,TEXT,GUID,CU)"
                              " values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        historie[i].prepare(st, att, tra, std::string("insert into ") + (i ? "H074" : "H072") +
                                              " (Faktura,Text,CU) values (?,?,?)");
    }
    // The transaction served only to prepare. Prepared statements belong to the attachment and
    // outlive it, so the clock below measures no preparation.
    tra->commit(&st);
    QElapsedTimer clock;
    clock.start();
    // Round 0 takes statements 1 to 500 and round 1 takes 501 to 1000, so no statement comes up
    // twice.
    for (int v = kolo * kVypisu + 1; v <= (kolo + 1) * kVypisu; ++v) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        // Account 2 is the raw side's. Account 1 is left to the program's write, so the two never
        // pay the same invoice.
        znacka.setInt(st, 0, 2);
        znacka.setInt(st, 1, v);
        znacka.execute(st, tra);
        std::vector<RadekRaw> rr;
        radky.setInt(st, 0, 2);
        radky.setInt(st, 1, v);
        IResultSet* rs = radky.stmt->openCursor(&st, tra, radky.in, radky.inBuf.data(), radky.out, 0);
        // All lines are read and the cursor closed before the first payment, which lets the loop
        // below run its other statements without an open cursor on radky.
        while (rs->fetchNext(&st, radky.outBuf.data()) == IStatus::RESULT_OK) {
            RadekRaw r;
            r.radek = cti<int32_t>(st, radky, 0);
            r.datum = cti<ISC_DATE>(st, radky, 1);
            r.obrat = cti<int64_t>(st, radky, 2);
            r.maFakturu = !jeNull(st, radky, 3);
            r.faktura = cti<int64_t>(st, radky, 3);
            r.maVarsym = !jeNull(st, radky, 4);
            r.varsym = cti<int64_t>(st, radky, 4);
            r.kurz = cti<int64_t>(st, radky, 5);
            r.mena = ctiText(st, radky, 6);
            r.nazev = ctiText(st, radky, 7);
            rr.push_back(std::move(r));
        }
        rs->close(&st);
        // The same number that setUp gave the statement in DOKLADUC: 20001 for statement 1.
        const int64_t doklad = 2 * 10000 + v;
        for (const RadekRaw& r : rr) {
            // The data has no advice lines, but the query still runs once a line, because it is
            // part of the work being compared.
            avizo.setInt(st, 0, 2);
            avizo.setInt(st, 1, v);
            avizo.setInt(st, 2, r.radek);
            IResultSet* a = avizo.stmt->openCursor(&st, tra, avizo.in, avizo.inBuf.data(), avizo.out, 0);
            bool maAvizo = false;
            while (a->fetchNext(&st, avizo.outBuf.data()) == IStatus::RESULT_OK) maAvizo = true;
            a->close(&st);
            // Skips a line that has advice lines, names no invoice or moves no money; it gets
            // neither a payment nor a history row.
            if (maAvizo || !r.maFakturu || r.faktura <= 0 || r.obrat == 0) continue;
            // Money going out pays a received invoice. The sign chooses the tables and is then
            // dropped: -302 is booked as a payment of 302.
            const bool prijata = r.obrat < 0;
            int64_t faktura = r.faktura;
            const int64_t kc = prijata ? -r.obrat : r.obrat;
            if (prijata) {
                kandidati.setInt(st, 0, r.varsym);
                IResultSet* k = kandidati.stmt->openCursor(&st, tra, kandidati.in, kandidati.inBuf.data(), kandidati.out, 0);
                // Zero stands for "none yet". With 302 paid and open invoices of 500 and 302 in
                // order of due date, prvni is the first and presna the second, and presna wins.
                int64_t prvni = 0, presna = 0;
                while (k->fetchNext(&st, kandidati.outBuf.data()) == IStatus::RESULT_OK) {
                    const int64_t f = cti<int64_t>(st, kandidati, 0);
                    if (!prvni) prvni = f;
                    // Both are compared as raw whole numbers, so KcNezapl must come back with the
                    // same scale as Obrat.
                    if (!presna && cti<int64_t>(st, kandidati, 1) == kc) presna = f;
                }
                k->close(&st);
                faktura = presna ? presna : prvni;
                // No open invoice carries this symbol, so the line is passed over without a
                // payment.
                if (!faktura) continue;
            }
            RawStatement& p = platba[prijata ? 0 : 1];
            const std::string guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
            p.setInt(st, 0, faktura);
            p.setText(st, 1, "BV");
            p.setInt(st, 2, doklad);
            p.setInt(st, 3, r.radek);
            p.setDate(st, 4, r.datum);
            p.set(st, 5, castka(kc));
            p.set(st, 6, "0");
            p.set(st, 7, "0");
            p.setText(st, 8, r.mena);
            p.set(st, 9, castka(r.kurz ? r.kurz : 10000));
            // A rate of zero is written as 1: raw 10000 gives "1.0000".
            p.set(st, 10, "1");
            p.setText(st, 11, r.nazev);
            p.setText(st, 12, guid);
            p.setInt(st, 13, 1);
            p.execute(st, tra);
            RawStatement& h = historie[prijata ? 0 : 1];
            const std::string text = "Zápis úhrady z knihy BV " + std::to_string(doklad) + "/" + std::to_string(r.radek) +
                                     " - " + std::to_string(kc / 10000) + " Kč";
            h.setInt(st, 0, faktura);
            h.setText(st, 1, text);
            h.setInt(st, 2, 1);
            h.execute(st, tra);
        }
        // The mark, the payments and the history of one statement become permanent together; the
        // commit is inside the timed part.
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&znacka, &radky, &avizo, &kandidati, &platba[0], &platba[1], &historie[0], &historie[1]})
        r->free(st);
    st.dispose();
    // Statements per second, the unit of writeRates too: 500 statements in 4 seconds give 125.
    return kVypisu / s;
}

// Counts over the program's own connection, so it sees the raw side's rows only because rawRound
// has committed them.
int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        db::Transaction rok(env->dm->pFIBDBData);
        uhrady::ParametryUhrad p;
        p.cu = 1;
        p.ico = QStringLiteral("12345678");
        // Adds up the write side alone. The raw rounds go into rawRates and not into the time
        // reported for the benchmark.
        double total = 0;
        std::string chyba;
        for (int kolo = 0; kolo < kRounds && chyba.empty(); ++kolo) {
            QElapsedTimer clock;
            clock.start();
            for (int v = kolo * kVypisu + 1; v <= (kolo + 1) * kVypisu; ++v) {
                // A new runner for each statement, all of them over the one transaction object
                // rok.
                TProvadecUkonu provadec(rok);
                const TVysledekUkonu r = uhrady::ZapisUhradyZVypisu(provadec, 1, v, p, false);
                if (!r.hotovo()) {
                    // The message is kept for SkipWithError below. It also ends the outer loop,
                    // whose condition asks for an empty chyba.
                    chyba = (r.zprava + QLatin1Char(' ') + r.chyba).toStdString();
                    break;
                }
            }
            const double sec = clock.nsecsElapsed() / 1e9;
            total += sec;
            env->writeRates.push_back(kVypisu / sec);
            // The raw round follows the write's at once and takes the same statement numbers on
            // account 2, so both sides meet the database at about the same size.
            env->rawRates.push_back(rawRound(kolo));
        }
        state.SetIterationTime(total);
        if (!chyba.empty()) {
            state.SkipWithError(chyba.c_str());
            break;
        }
        const int64_t n = int64_t(kVypisu) * kRounds;
        // Payments expected per side and table: 1,000 statements of 20 lines, half of them to each
        // kind of invoice, make 10,000. The history tables are counted over both sides, hence
        // twice that.
        const int64_t pul = n * kRadku / 2;
        // rawRound never sets KCZAPL itself, so for its invoices the last two counts hold only if
        // inserting a payment raises it in the database.
        const bool cele = pocet("select count(*) from H071 where DOKLAD < 20000") == pul
                          && pocet("select count(*) from H073 where DOKLAD < 20000") == pul
                          && pocet("select count(*) from H071 where DOKLAD > 20000") == pul
                          && pocet("select count(*) from H073 where DOKLAD > 20000") == pul
                          && pocet("select count(*) from H072") == 2 * pul && pocet("select count(*) from H074") == 2 * pul
                          && pocet("select count(*) from H043 where DATUMUHR is null") == 0
                          && pocet("select count(*) from H021 where KCZAPL <> KCCELC") == 0
                          && pocet("select count(*) from H023 where KCZAPL <> KCCELC") == 0;
        if (!cele) state.SkipWithError("not every statement was paid whole");
    }
}

void registerBenchmarks()
{
    // Exactly one iteration: setUp fills statements for kRounds rounds, and a second pass would
    // meet statements already marked and invoices already paid.
    benchmark::RegisterBenchmark("write/payments_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[160];
    std::snprintf(heading, sizeof heading,
                  "\"Zápis úhrad\", %d rounds of %d statements of %d paired lines, forced writes %s (both sides)", kRounds,
                  kVypisu, kRadku, kForcedWrites ? "on" : "off");
    // The status is kept so that the raw attachment can be closed before returning; it becomes the
    // result of the summary.
    const int status = bench::writeAgainstRaw(heading, "statements", e.writeRates, e.rawRates, kVypisu, kGoal);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "banka_uhrady_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
