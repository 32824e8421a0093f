// Repricing and the acquisition-cost allocation of a large receipt and its
// lines written, against the same arithmetic and the same line inserts on
// Firebird's own interface, alternating in rounds in one process on one
// database: a receipt of 2 000 goods lines (500 items) in the stock window's
// memory tables with 10,00 of freight:
//   service  "Přepočíst částkou" of 100 over the lines (the repricing
//            service over the lines table), the costs spread over them (the
//            allocation over the lines table), then every line through the
//            one stock-line writer in one piece of work of the runner, committed;
//   raw      the same spread and shares computed on plain rows by the same
//            rules, then per line its card read and the line inserted with
//            the same columns, committed.
// The lines are typed into the memory table off the clock; between the
// rounds (off the clock) the round's lines and cards are deleted.
// KORVAN_BENCH_RADKU sets the lines (2 000), KORVAN_BENCH_KOL the rounds (4).
// The goal: the service at least 0.5 of raw (best against best).
#include <firebird/Interface.h>
#include <ibase.h>
#include <string>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/sklad/preceneniskladu.h"
#include "documents/sklad/rozpocetnakladu.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "rawapi.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/nakladydokladu.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/preceneni.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/stavpohybu.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 2000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
// With the default 2000 lines each item comes up on four of them, so the cards are visited
// repeatedly within one receipt.
const int kPolozek = 500;
// The same number is written out in the delete in vrat; if the two differ, the lines of one round
// stay for the next.
const int64_t kDoklad = 91000001;

QString polozka(int i) { return QStringLiteral("BP%1").arg(i % kPolozek, 3, 10, QLatin1Char('0')); }
Currency cenaRadku(int i) { return Currency::fromInt(10 + i % 90); }
Currency mnozRadku(int i) { return Currency::fromInt(1 + i % 5); }

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;

    // Creates the 500 items once for the whole run; the rounds leave S010 alone.
    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        db::Transaction t(dm->pFIBDBData);
        t.start();
        db::Query q(t, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD, TYP1) values (:C, :N, 'ks', '01', '1', '2', '1')"));
        for (int i = 0; i < kPolozek; ++i) {
            q.ParamByName(QStringLiteral("C")).setString(polozka(i));
            q.ParamByName(QStringLiteral("N")).setString(QStringLiteral("Položka %1").arg(i));
            q.ExecQuery();
        }
        t.commit();
    }
    // Brings the stock tables back to the same starting state before each round, off the clock.
    // Without it the next round would write the same document and line numbers beside the old ones
    // and start from cards already changed.
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        for (const char* sql : {"delete from S022 where DOKLAD = 91000001", "delete from S011 where CISLO starting with 'BP'"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

// The memory tables of the stock window without the window. Members are constructed in the order
// of their declaration, so p, s and dotazy must stand before sl, which is built from them.
struct Okno {
    stock::pohyb::PametOkna p;
    stock::pohyb::StavPohybu s;
    TDotazyBezObsluhy dotazy;
    stock::pohyb::SluzbaPohybu sl{p, s, dotazy};
    // Run once at construction, before napln addresses the fields of the tables by name.
    Okno() { sl.Definuj(); }

    // Types the receipt in again for each service round. The repricing works on these same rows,
    // so without a refill a second round would start from prices already changed by the first.
    void napln()
    {
        p.S092.EmptyTable();
        // Keeps controls bound to the table from following each of the appended rows;
        // EnableControls after the loop has to match it.
        p.S092.DisableControls();
        for (int i = 0; i < kRadku; ++i) {
            p.S092.Append();
            p.S092.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
            p.S092.FieldByName(QStringLiteral("CISLO")).setAsString(polozka(i));
            p.S092.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Položka"));
            p.S092.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("ks"));
            p.S092.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("1"));
            p.S092.FieldByName(QStringLiteral("TYP1")).setAsString(QStringLiteral("1"));
            p.S092.FieldByName(QStringLiteral("TYPD")).setAsString(QStringLiteral("2"));
            p.S092.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnozRadku(i));
            p.S092.FieldByName(QStringLiteral("CENA")).setAsCurrency(cenaRadku(i));
            p.S092.Post();
        }
        p.S092.EnableControls();
        p.S093.EmptyTable();
        p.S093.Append();
        p.S093.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("DOPRAVA"));
        // The cost to be spread. The raw side passes the same 10 to its allocation directly.
        p.S093.FieldByName(QStringLiteral("CENA")).setAsCurrency(Currency::fromInt(10));
        p.S093.Post();
    }
};

// The round functions take no arguments, so the window's tables reach serviceRound through this
// pointer, which is set just while alternating runs.
Okno* okno = nullptr;

// Goes through three stages on one table: reprice, spread the costs, write. The order matters, as
// the allocation has to work from the new prices and the writer from the finished rows. Returns
// lines per second.
double serviceRound()
{
    env->vrat();
    okno->napln();
    QElapsedTimer clock;
    clock.start();
    MemTable& t = okno->p.S092;
    stock::pohyb::NastaveniPreceneni n;
    n.vysledek = doklad::volbaceny::Castka;
    n.v = Currency::fromInt(100);
    n.typ = QStringLiteral("NA");
    const auto r = stock::pohyb::PrecenDoklad(t, n);
    stock::pohyb::RozpocitejNakladyDokladu(t, okno->p.S093, QStringLiteral("NA"), {12, 21, 0});
    db::Transaction tr(env->dm->pFIBDBData);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Příjemka");
    // The work is handed over as a function and runs inside Proved, within the runner's
    // transaction. It captures by reference, so the table and the other locals must live until
    // Proved returns.
    u.prace = [&](TTransakceKnihy& tt) {
        doklad::TZapisRadkuSkladu z(tt.rok);
        int radek = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            // One writer serves all the lines, so each begins with vychozi, then takes the values
            // of the table row, and the columns of the document are set last, over whatever the
            // row brought.
            z.vychozi();
            z.zRadku(t);
            z.nastav(QStringLiteral("DOKLAD"), qlonglong(kDoklad));
            // Numbers the lines from 1, as the raw side does with i + 1.
            z.nastav(QStringLiteral("RADEK"), ++radek);
            z.nastav(QStringLiteral("DP"), QStringLiteral("10"));
            z.nastav(QStringLiteral("TYPDP"), QStringLiteral("NA"));
            z.nastav(QStringLiteral("DRUHDP"), 1);
            z.nastav(QStringLiteral("BS"), QStringLiteral("N"));
            z.nastav(QStringLiteral("DATUM"), QDate(2026, 12, 10));
            z.proved();
        }
    };
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("S021"));
    const double s = clock.nsecsElapsed() / 1e9;
    // The rate is valid just when the work was finished and every line got a new price. Otherwise
    // the round throws, so a receipt repriced in part gives no rate.
    if (!v.hotovo() || r.zmeneno != kRadku) throw std::runtime_error(("receipt not written: " + v.zprava + QLatin1Char(' ') + v.chyba).toStdString());
    return kRadku / s;
}

// Calls the repricing and allocation functions on plain rows instead of memory tables, then writes
// with prepared statements. The arithmetic, the preparation and the commit are all under the
// clock.
double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer clock;
    clock.start();
    // The same arithmetic on plain rows.
    std::vector<doklad::RadekPreceneni> radky(static_cast<size_t>(kRadku));
    // Builds the rows from the same functions of the index that napln uses. Unlike the typing into
    // the memory table, this happens under the clock.
    for (int i = 0; i < kRadku; ++i) {
        radky[size_t(i)].mnoz = mnozRadku(i);
        radky[size_t(i)].cena = cenaRadku(i);
        radky[size_t(i)].typ1 = QStringLiteral("1");
        radky[size_t(i)].druh = QStringLiteral("1");
    }
    doklad::VolbaPreceneni v;
    v.vysledek = doklad::volbaceny::Castka;
    v.v = Currency::fromInt(100);
    v.nakupni = true;
    v.zaokrouhli = [](Currency c) { return Zaokrouhli(-2, c); };
    const doklad::VysledekPreceneni p = doklad::PrecenRadky(radky, v);
    std::vector<doklad::RadekRozpoctu> rozpocet(static_cast<size_t>(kRadku));
    // A row of the result may come without a new price, and then the original one is kept. The
    // costs are thus spread over repriced values, as in serviceRound.
    for (int i = 0; i < kRadku; ++i)
        rozpocet[size_t(i)] = {radky[size_t(i)].mnoz, p.radky[size_t(i)].cena.value_or(radky[size_t(i)].cena), false,
                               QStringLiteral("1"), QStringLiteral("1")};
    const doklad::RozpocetNakladu n = doklad::RozpocitejNaklady(rozpocet, Currency::fromInt(10));

    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement karta, vloz;
    // The lock on a card lasts until the transaction ends. An item that returns on a later line is
    // locked by the same transaction already, so it does not wait.
    karta.prepare(st, env->raw, tra, "select ZUST, KZUST, PNZUST from S011 where SKLAD = 1 and CISLO = ? with lock");
    // Seven values change from line to line and are bound as 0 to 6: document, line, item,
    // quantity, price, KC and PORIZNAK. The rest is constant for the receipt and written into the
    // text.
    vloz.prepare(st, env->raw, tra,
                 "insert into S022 (DOKLAD, RADEK, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, KC, PORIZNAK, SAZBADPH,"
                 " DP, TYPDP, DRUHDP, BS, DATUM) values (?, ?, 1, ?, 'Položka', 'ks', '1', ?, ?, ?, ?, 21, '10', 'NA', 1, 'N', '2026-12-10')");
    for (int i = 0; i < kRadku; ++i) {
        const std::string c = polozka(i).toStdString();
        karta.setText(st, 0, c);
        {
            IResultSet* rs = karta.stmt->openCursor(&st, tra, karta.in, karta.inBuf.data(), karta.out, 0);
            // The read is made for its cost. Neither its result nor its values are used, so a
            // missing card does not stop the insert.
            rs->fetchNext(&st, karta.outBuf.data());
            rs->close(&st);
        }
        vloz.setInt(st, 0, kDoklad);
        vloz.setInt(st, 1, i + 1);
        vloz.setText(st, 2, c);
        // Amounts are passed as text with four decimal places and the database converts them to
        // the type of the column.
        vloz.set(st, 3, radky[size_t(i)].mnoz.toString(4).toStdString());
        vloz.set(st, 4, rozpocet[size_t(i)].cena.toString(4).toStdString());
        vloz.set(st, 5, n.kc[size_t(i)].toString(4).toStdString());
        vloz.set(st, 6, n.podil[size_t(i)].toString(4).toStdString());
        vloz.execute(st, tra);
    }
    karta.free(st);
    vloz.free(st);
    // The whole receipt is committed at once, like the single piece of work of the service, and
    // the clock is read after it.
    tra->commit(&st);
    const double s = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kRadku / s;
}

void alternating(benchmark::State& state)
{
    // The window lives for the whole run, so defining its tables is done once and stays outside
    // the measured rounds.
    Okno o;
    okno = &o;
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kRadku, serviceRound, rawRound, env->serviceRates, env->rawRates);
    okno = nullptr;
}

void registerBenchmarks()
{
    // The time comes from the rounds' own clocks, since refilling the tables and deleting the old
    // rows must not be counted.
    benchmark::RegisterBenchmark("receipt_repricing_costs/service_and_raw", alternating)
        ->Unit(benchmark::kSecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    // The last argument is the share of the raw rate that the service has to reach. The raw
    // attachment is released after the comparison, when the rounds are over.
    const int status = bench::writeAgainstRaw("repricing, cost allocation and writing of a receipt, " + std::to_string(kRounds) +
                                                  " rounds of " + std::to_string(kRadku) + " lines",
                                              "lines", e.serviceRates, e.rawRates, kRadku, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "preceneni_skladu_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
