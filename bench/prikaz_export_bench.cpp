// The export of payment orders to an ABO bank file, 5 000 lines a run (50
// orders of 100 lines): the export service through the piece-of-work runner
// (the account, the day counter, the orders not sent, each order's adjusted
// and basic lines with their invoices, the file under a temporary name, the
// marks, the counter, the commit, the file named), next to the same selects,
// marks and the same bytes through the raw Firebird API, in alternating
// pairs of rounds on one database. Each side exports its own account; the
// marks are taken back off the clock before each round.
// KORVAN_BENCH_RADKU sets the lines of an order (100), KORVAN_BENCH_PRIKAZU
// the orders (50), KORVAN_BENCH_KOL the pairs (7). The goal: the export's
// median rate at least half the raw median; it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "accounting/prikazy/exportprikazu.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/safefile.h"
#include "rawapi.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 100);
const int kPrikazu = bench::envInt("KORVAN_BENCH_PRIKAZU", 50);
// Seven is the floor, not just the default: KORVAN_BENCH_KOL=3 still gives 7 pairs, while 9 gives
// 9. The medians in summary() therefore rest on at least seven values a side.
const int kRounds = std::max(7, bench::envInt("KORVAN_BENCH_KOL", 7));
const double kGoal = 0.5;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;
    QString files;

    void setUp()
    {
        // The raw side attaches to the same database file that the export uses, so both work on
        // the same pages and the same forced-writes setting.
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        TH002.Rok = "2026";
        files = dir.path() + QStringLiteral("/banka");
        QDir().mkpath(files);
        auto& d = dm->pFIBDBData;
        // The two accounts differ only in KOD and JMENSO. Both export into the same directory, so
        // PRIK and RAW in the file names keep the results apart and let alternating() find each
        // side's file. Any other difference would show up in the byte comparison at the end.
        for (int kod : {1, 2})
            bench::exec(d, QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ADRESO, JMENSO, PRIPSO, ZPUSSO) "
                                          "values (%1, 'Účet', '19-0123456789', '0800', 'CZK', '%2', '%3', 'KPC', '2')")
                               .arg(kod)
                               .arg(files)
                               .arg(kod == 1 ? QStringLiteral("PRIK") : QStringLiteral("RAW")));
        bench::exec(d, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 1000) do begin "
                                      "insert into H021 (FAKTURA, NAZEV, NAZEV1, MENA) values (:i, 'Dodavatel', 'Dodavatel s.r.o.', 'CZK'); "
                                      "i = i + 1; end end"));
        for (int kod : {1, 2})
            bench::exec(d, QStringLiteral("execute block as declare c integer = 1; declare r integer; begin "
                                          "while (c <= %2) do begin "
                                          "insert into H055 (KOD, CISLO, DATVYST, DATSPLAT, MENA, CELKEM, BP) "
                                          "values (%1, :c, '2026-03-05', '2026-03-06', 'CZK', %3, 'N'); r = 1; "
                                          "while (r <= %4) do begin "
                                          "insert into H056 (KOD, CISLO, RADEK, FAKTURA, KNIHA, TEXT, CISLOUCTU, SMER, VARSYM, KSYM, CASTKA) "
                                          "values (%1, :c, :r, mod(:r, 1000) + 1, 'Z', 'Faktura ' || :r, '19-2000145399', '0800', "
                                          ":c * 1000 + :r, '0308', 12.5); r = r + 1; end c = c + 1; end end")
                                   .arg(kod)
                                   .arg(kPrikazu)
                                   .arg(12.5 * kRadku)
                                   .arg(kRadku));
    }
};

// The benchmark library hands alternating() nothing but its state, and the round functions take no
// arguments, so all of them reach the databases and the rate lists through this pointer.
Env* env = nullptr;

// Both sides select orders by BP = 'N' and set 'A' when done. Without this reset the second raw
// round would find no order and stop with "raw lines".
void unsent(int kod)
{
    bench::exec(env->dm->pFIBDBData, QStringLiteral("update H055 set BP = 'N' where KOD = %1").arg(kod));
}

double exportRound()
{
    prikazy::ZadaniExportu z;
    z.kod = 1;
    // This name has to stay equal to the one rawRound() encodes, because it goes into the first
    // record and the two files are compared byte by byte.
    z.firma.nazev = QStringLiteral("Stavební huť Žďár s.r.o.");
    z.firma.cisloFirmy = 1;
    z.dnes = programtime::today();
    TDotazyBezObsluhy dotazy;
    db::Transaction rok(env->dm->pFIBDBData);
    QElapsedTimer clock;
    clock.start();
    const prikazy::VysledekExportu v = prikazy::ExportujPrikazy(rok, z, dotazy);
    const double s = clock.nsecsElapsed() / 1e9;
    // The export reports failure in its result, so it is turned into an exception here. Otherwise
    // a round that wrote no file would count as a very fast one.
    if (!v.zapsano) throw std::runtime_error((v.zprava + QLatin1Char(' ') + v.ukon.chyba).toStdString());
    return kPrikazu * kRadku / s;
}

// Copies a fixed-size value out of the fetched row. T must have exactly the width of the column's
// described type, such as int64_t for CELKEM. NULL is not looked at here: where it matters the
// caller asks jeNull() as well. memcpy is used because the offset in the byte buffer need not suit
// T's alignment.
template <class T>
T cti(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    T v{};
    std::memcpy(&v, s.outBuf.data() + s.out->getOffset(&st, i), sizeof v);
    return v;
}
// Firebird keeps a two-byte indicator for each column next to the data, and any value but zero
// means NULL.
bool jeNull(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    int16_t n = 0;
    std::memcpy(&n, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    return n != 0;
}
// Expects the VARCHAR layout: a two-byte length, then that many bytes with no terminating zero.
// NULL becomes an empty string, which cislo() later turns into 0.
std::string ctiText(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    if (jeNull(st, s, i)) return {};
    uint16_t n = 0;
    const unsigned char* p = s.outBuf.data() + s.out->getOffset(&st, i);
    std::memcpy(&n, p, 2);
    return std::string(reinterpret_cast<const char*>(p + 2), n);
}
// "000123" gives "123", and a text of zeros alone gives an empty string, which lets the caller
// drop an empty account prefix.
std::string bezNul(const std::string& s)
{
    const size_t i = s.find_first_not_of('0');
    return i == std::string::npos ? std::string() : s.substr(i);
}
// The whole text must be a number, otherwise the result is 0: "0308" gives 308 (base ten, so the
// leading zero means nothing), "12a" and "" give 0.
long long cislo(const std::string& s)
{
    char* e = nullptr;
    const long long v = std::strtoll(s.c_str(), &e, 10);
    return e && *e == 0 && !s.empty() ? v : 0;
}
long long halere(int64_t v4) { return v4 >= 0 ? (v4 + 50) / 100 : -((-v4 + 50) / 100); }

// rawRound() reads these columns by position: 11 is CISLOUCTU, 12 SMER, 13 VARSYM, 14 KSYM, 15
// SPECSYM and 16 CASTKA, so inserting a column before them shifts the indexes there. %1 takes the
// table name, H058 or H056. The LEFT JOIN keeps a line whose invoice does not exist.
const char* const kRadky =
    "SELECT %1.KOD, %1.CISLO, %1.RADEK, %1.FAKTURA, %1.KNIHA, H021.NAZEV, H021.NAZEV1, H021.NAZEV2, H021.ULICE, "
    "H021.MISTO, H021.PSC, %1.CISLOUCTU, %1.SMER, %1.VARSYM, %1.KSYM, %1.SPECSYM, %1.CASTKA, %1.TEXT, %1.KODZEME, "
    "%1.IBAN, %1.BIC, %1.PLATTITUL, %1.ZUCTPOPL, %1.BANNAZEV, %1.BANULICE, %1.BANMISTO, %1.PRINAZEV, %1.UCELPLAT1, "
    "%1.UCELPLAT2, %1.UCELPLAT3, %1.UCELPLAT4 FROM %1 LEFT JOIN H021 ON H021.FAKTURA = %1.FAKTURA "
    "WHERE (%1.KOD = ?) AND (%1.CISLO = ?) ORDER BY %1.RADEK";

// The raw side: the export's selects and marks, the ABO records formatted by
// hand, the file under a temporary name named after the commit.
double rawRound()
{
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    IUtil* util = env->master->getUtilInterface();
    // This transaction serves only to prepare the statements. They belong to the attachment and
    // outlive its commit, so the timed part runs them in a new transaction and pays nothing for
    // preparing.
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement ucet, nulovani, prikazy, r58, r56, znacka, citac;
    ucet.prepare(st, att, tra, "SELECT CISLOUCTU, SMER, DATPRIK, RADPRIK, ADRESO, JMENSO, PRIPSO FROM HC03 WHERE KOD = ?");
    nulovani.prepare(st, att, tra, "UPDATE HC03 SET PORPRIK = 0, RADPRIK = 0 WHERE KOD = ?");
    prikazy.prepare(st, att, tra,
                    "SELECT CISLO, DATVYST, DATSPLAT, CELKEM FROM H055 WHERE (KOD = ?) AND (BP = 'N') ORDER BY CISLO");
    r58.prepare(st, att, tra, QString::fromLatin1(kRadky).arg(QStringLiteral("H058")).toStdString());
    r56.prepare(st, att, tra, QString::fromLatin1(kRadky).arg(QStringLiteral("H056")).toStdString());
    znacka.prepare(st, att, tra, "UPDATE H055 SET BP = 'A' WHERE (KOD = ?) AND (CISLO = ?)");
    citac.prepare(st, att, tra, "UPDATE HC03 SET DATPRIK = ?, RADPRIK = ? WHERE KOD = ?");
    tra->commit(&st);
    // The name field is exactly 20 bytes wide. It is cut and padded as characters first and
    // encoded afterwards, since CP1250 uses one byte a character; cutting UTF-8 bytes would
    // miscount the accented letters. The name here becomes "Stavební huť Žďár s.".
    const QByteArray firma = codepage::encode(QStringLiteral("Stavební huť Žďár s.r.o.").left(20).leftJustified(20), codepage::CP1250);
    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    ucet.setInt(st, 0, 2);
    IResultSet* rs = ucet.stmt->openCursor(&st, tra, ucet.in, ucet.inBuf.data(), ucet.out, 0);
    if (rs->fetchNext(&st, ucet.outBuf.data()) != IStatus::RESULT_OK) throw std::runtime_error("no account");
    const std::string cisloUctu = ctiText(st, ucet, 0), smer = ctiText(st, ucet, 1);
    const bool bezData = jeNull(st, ucet, 2);
    const ISC_DATE datPrik = cti<ISC_DATE>(st, ucet, 2);
    int radPrik = cti<int32_t>(st, ucet, 3);
    const std::string adreso = ctiText(st, ucet, 4), jmenso = ctiText(st, ucet, 5), pripso = ctiText(st, ucet, 6);
    rs->close(&st);
    const QDate d = programtime::today();
    const ISC_DATE dnes = util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
    // The file counter starts again at 1 on the account's first export of a day; later on the same
    // day the stored number is used. bezData is tested first because datPrik means nothing when
    // the column is NULL.
    if (bezData || datPrik != dnes) {
        radPrik = 1;
        nulovani.setInt(st, 0, 2);
        nulovani.execute(st, tra);
    }
    // '19-0123456789' splits at the dash into pred "000019" and cis "0123456789", both padded with
    // zeros to the fixed widths of the records.
    const size_t pomlcka = cisloUctu.find('-');
    char pred[7], cis[11];
    std::snprintf(pred, sizeof pred, "%06lld", cislo(cisloUctu.substr(0, pomlcka)));
    std::snprintf(cis, sizeof cis, "%010lld", cislo(cisloUctu.substr(pomlcka + 1)));
    std::string out;
    // A line record for this data takes 59 bytes with its line end, so 64 a line also leaves room
    // for the head records at 100 lines an order, and the string need not grow while the clock
    // runs.
    out.reserve(size_t(kPrikazu) * kRadku * 64);
    char buf[200];
    // 6 March 2026 gives "060326" with the year and "0603" without it. The long form goes into the
    // records, the short one into the file name.
    const auto datum = [&](ISC_DATE x, bool rok) {
        unsigned y = 0, m = 0, dd = 0;
        util->decodeDate(x, &y, &m, &dd);
        char b[8];
        if (rok) std::snprintf(b, sizeof b, "%02u%02u%02u", dd, m, y % 100);
        else std::snprintf(b, sizeof b, "%02u%02u", dd, m);
        return std::string(b);
    };
    prikazy.setInt(st, 0, 2);
    IResultSet* p = prikazy.stmt->openCursor(&st, tra, prikazy.in, prikazy.inBuf.data(), prikazy.out, 0);
    std::vector<int64_t> cisla;
    std::string hlava, posledni;
    int radku = 0;
    while (p->fetchNext(&st, prikazy.outBuf.data()) == IStatus::RESULT_OK) {
        const int64_t c = cti<int64_t>(st, prikazy, 0);
        const ISC_DATE vyst = cti<ISC_DATE>(st, prikazy, 1), splat = cti<ISC_DATE>(st, prikazy, 2);
        // The first order in number order gives the date of the file's first record; the last
        // order read gives the date in the file name.
        if (cisla.empty()) hlava = datum(vyst, true);
        posledni = datum(vyst, false);
        // The numbers are only collected here. The marks change BP, the column this cursor selects
        // by, so they are written after it has closed.
        cisla.push_back(c);
        std::snprintf(buf, sizeof buf, "2 %s-%s %012lld %s\r\n", pred, cis, halere(cti<int64_t>(st, prikazy, 3)),
                      datum(splat, true).c_str());
        out += buf;
        // H058 is asked first, and H056 only when H058 has no line for the order, so an order's
        // lines come from one table and are never mixed. With the data of setUp() each order opens
        // both cursors and takes its lines from H056.
        for (RawStatement* q : {&r58, &r56}) {
            q->setInt(st, 0, 2);
            q->setInt(st, 1, c);
            IResultSet* l = q->stmt->openCursor(&st, tra, q->in, q->inBuf.data(), q->out, 0);
            int n = 0;
            while (l->fetchNext(&st, q->outBuf.data()) == IStatus::RESULT_OK) {
                const std::string u = ctiText(st, *q, 11);
                const size_t k = u.find('-');
                // Prefix and number lose their leading zeros separately. "000000-0123" first
                // becomes "-123", and the next step removes the dash left by the empty prefix;
                // "19-2000145399" stays as it is.
                std::string prijemce = k == std::string::npos ? bezNul(u)
                                                              : bezNul(u.substr(0, k)) + "-" + bezNul(u.substr(k + 1));
                if (!prijemce.empty() && prijemce[0] == '-') prijemce.erase(0, 1);
                std::snprintf(buf, sizeof buf, "%s %012lld %010lld %04lld%04lld %010lld\r\n", prijemce.c_str(),
                              halere(cti<int64_t>(st, *q, 16)), cislo(ctiText(st, *q, 13)), cislo(ctiText(st, *q, 12)),
                              cislo(ctiText(st, *q, 14)), cislo(ctiText(st, *q, 15)));
                out += buf;
                ++n;
            }
            l->close(&st);
            radku += n;
            if (n) break;
        }
        out += "3 +\r\n";
    }
    p->close(&st);
    out += "5 +\r\n";
    // The head records go in front last, because the date in them is known only after the first
    // order has been read.
    std::snprintf(buf, sizeof buf, "UHL1%s%s%s000000000000000000\r\n1 1501 000001 %04lld\r\n", hlava.c_str(),
                  firma.constData(), cis, cislo(smer));
    out.insert(0, buf);
    for (int64_t c : cisla) {
        znacka.setInt(st, 0, 2);
        znacka.setInt(st, 1, c);
        znacka.execute(st, tra);
    }
    citac.setDate(st, 0, dnes);
    // The stored number is the one for the next file: after file 1 the account holds 2 with
    // today's date.
    citac.setInt(st, 1, radPrik + 1);
    citac.setInt(st, 2, 2);
    citac.execute(st, tra);
    const QString soubor = QString::fromStdString(adreso + "/" + posledni + jmenso + std::to_string(radPrik) + "." + pripso);
    // The bytes are complete and synced under a temporary name before the commit, and the final
    // name comes after it. A failed write thus throws before the orders are marked as sent, and no
    // half-written file ever bears the final name.
    const QString docasny = safefile::siblingTempName(soubor);
    {
        QFile f(docasny);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(out.data(), qint64(out.size())) != qint64(out.size()))
            throw std::runtime_error("raw file");
        f.close();
        safefile::sync(docasny);
    }
    tra->commit(&st);
    if (!safefile::publishReplace(docasny, soubor)) throw std::runtime_error("raw file name");
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&ucet, &nulovani, &prikazy, &r58, &r56, &znacka, &citac}) r->free(st);
    st.dispose();
    // Checked after the clock stops: an unmarked order left out, or a line missed, would make the
    // raw rate worthless for comparison.
    if (radku != kPrikazu * kRadku) throw std::runtime_error("raw lines");
    return radku / s;
}

void alternating(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        try {
            for (int kolo = 0; kolo < kRounds; ++kolo) {
                unsent(1);
                unsent(2);
                double w = 0, r = 0;
                // Even rounds start with the export, odd ones with the raw side, so neither side
                // always profits from pages the other has just read.
                if (kolo % 2 == 0) {
                    w = exportRound();
                    r = rawRound();
                } else {
                    r = rawRound();
                    w = exportRound();
                }
                // Both rates are stored only once both rounds have succeeded, so the two lists
                // stay the same length, as summary() requires.
                env->writeRates.push_back(w);
                env->rawRates.push_back(r);
                // Turns the rate back into seconds for the benchmark's manual time: 5 000 lines at
                // 10 000 lines/s add 0.5 s. Only the export's time is reported there.
                total += kPrikazu * kRadku / w;
            }
        } catch (const FbException& e) {
            state.SkipWithError(rawapi::TextChyby(env->master, e).c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        state.SetIterationTime(total);
    }
    // The two sides' files hold the same records.
    QDir d(env->files);
    // Only the files numbered 1, from the first pair, are compared, for instance 0503RAW1.KPC. The
    // pattern does not match a file numbered 11. Exactly one file a side is expected.
    const QStringList prog = d.entryList({QStringLiteral("*PRIK1.KPC")}), raw = d.entryList({QStringLiteral("*RAW1.KPC")});
    if (prog.size() != 1 || raw.size() != 1) {
        state.SkipWithError("the first files are missing");
        return;
    }
    QFile fp(d.filePath(prog.first())), fr(d.filePath(raw.first()));
    if (!fp.open(QIODevice::ReadOnly) || !fr.open(QIODevice::ReadOnly) || fp.readAll() != fr.readAll())
        state.SkipWithError("the export and the raw side wrote different files");
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("export/payment_orders_abo_and_raw", alternating)
        ->Unit(benchmark::kSecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "payment-order export to ABO, %d pairs of %d orders of %d lines", kRounds, kPrikazu,
                  kRadku);
    // The status stays at failure when no pair was finished, so a run stopped by an error cannot
    // pass. A ratio of exactly 0.5 meets the goal.
    int status = 1;
    if (!e.writeRates.empty() && e.writeRates.size() == e.rawRates.size()) {
        const bench::BestMedian w = bench::bestMedian(e.writeRates), r = bench::bestMedian(e.rawRates);
        std::printf("\n%s:\n  export median %.0f lines/s, raw API median %.0f lines/s, ratio of the medians %.2f "
                    "(goal at least %.1f)\n",
                    heading, w.median, r.median, w.median / r.median, kGoal);
        status = w.median >= kGoal * r.median ? 0 : 1;
        if (status) std::printf("GOAL MISSED\n");
    }
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "prikaz_export_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
