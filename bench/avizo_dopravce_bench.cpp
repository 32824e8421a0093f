// "Načíst avízo": a carrier's cash-on-delivery advice of 20,000 parcels
// (GLS CZ, one issued invoice looked up by number per parcel) read into
// advice lines, on the embedded engine:
//   avizo/paired  the advice read by the program, alternating with the same
//                 file split by hand and the same 20,000 lookups run on
//                 Firebird's own interface (one statement prepared once).
// Goal: the program reads at 50 % or more of the raw rate (its median time at
// most twice the raw median).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <stdexcept>
#include <vector>
#include "accounting/banky/importvypisu.h"
#include "accounting/banky/nactiavizo.h"
#include "platform/db/database.h"
#include "rawapi.h"

namespace {

using namespace Firebird;

// Also the number of invoices: parcel i belongs to invoice 1000000 + i, so each lookup has exactly
// one row to find.
constexpr int kBaliku = 20'000;

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> nasMs, rawMs;
    QByteArray soubor;
    // Sum of the amounts in soubor. nas presents it as the amount of the bank line, and surove
    // compares its own sum with it.
    Currency celkem;

    void setUp()
    {
        std::fprintf(stderr, "Filling %d issued invoices...\n", kBaliku);
        open();
        bench::exec(dm->pFIBDBData,
                    QStringLiteral("execute block as declare i integer = 1; begin"
                                   "  while (i <= %1) do begin"
                                   "    insert into H023 (FAKTURA, VARSYM, NAZEV, DATVYST, KCCELC, KRCM, KCZAPL, FAKTCELK, CMZAPL,"
                                   "                      MENA, KURZ, UCETUC)"
                                   "      values (1000000 + :i, 1000000 + :i, 'Odběratel ' || mod(:i, 500), date '2026-03-01',"
                                   "              mod(:i, 977) + 100.5, 0, 0, mod(:i, 977) + 100.5, 0, 'CZK', 1, '311000');"
                                   "    i = i + 1; end end")
                        .arg(kBaliku));
        // The carrier's file: a header, one line a parcel, its amount the invoice's.
        soubor = "datum;balik;cislo;prijemce;dobirka\r\n";
        for (int i = 1; i <= kBaliku; ++i) {
            // In hundredths, and it must follow the KCCELC formula of the insert above. For i = 1
            // it is 10150, the invoice has 101.50 and the file says "101,50".
            const int64_t castka = (i % 977) * 100 + 10050;
            // Currency counts in ten-thousandths, hence the factor 100: 10150 becomes raw 1015000,
            // which is 101.50.
            celkem += Currency::fromRaw(castka * 100);
            soubor += QStringLiteral("14.03.2026;%1;%2;Odběratel %3;%4,%5\r\n")
                          .arg(i)
                          .arg(1000000 + i)
                          .arg(i % 500)
                          .arg(castka / 100)
                          .arg(castka % 100, 2, 10, QLatin1Char('0'))
                          .toLatin1();
        }
        raw = rawapi::attachWithForcedWrites(master, dm->pFIBDBData.path(), false);
    }
};

// Null until bench::run, which gets it from main, has made it point to an Env; the functions below
// do not check it.
Env* env = nullptr;

double nas()
{
    avizo::RadekVypisuAviza r;
    // The bank line carries exactly the total of the file, in CZK at rate 1, so that the advice
    // and the payment agree to the last hundredth.
    r.obrat = env->celkem;
    r.obratCM = env->celkem;
    r.kurz = Currency::fromInt(1);
    r.mena = QStringLiteral("CZK");
    r.datum = QDate(2026, 3, 16);
    bv::TDotazyImportuBezObsluhy d;
    // The bank line and the answering object are built before the clock starts; the transaction,
    // its commit and the reading are timed.
    QElapsedTimer c;
    c.start();
    db::Transaction tr(env->dm->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const avizo::VysledekAviza v = avizo::NactiAvizo(tr, QStringLiteral("GLS CZ"), env->soubor, false, r, d);
    tr.commit();
    const double ms = c.nsecsElapsed() / 1e6;
    // A text left in d fails the run as well, so a reading that had something to ask or report
    // does not count as a good time.
    if (!v.prijato || int(v.radky.size()) != kBaliku || !d.texty.isEmpty())
        throw std::runtime_error("the advice gave another number of lines");
    return ms;
}

double surove()
{
    ThrowStatusWrapper st(env->master->getStatus());
    QElapsedTimer c;
    c.start();
    ITransaction* tra = env->raw->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    rawapi::RawStatement q;
    // Prepared once for all parcels, but inside the timed part; in the loop below only the
    // parameter changes.
    q.prepare(st, env->raw, tra,
              "select Faktura,FaktCelk,KcCelC,KcZapl,KRCM,CMZapl,UcetUC,Mena,Kurz from H023 where Faktura = ?");
    const std::string text = env->soubor.toStdString();
    int nalezeno = 0;
    int64_t soucet = 0;
    size_t od = 0;
    while (od < text.size()) {
        size_t konec = text.find('\n', od);
        // A last line without a line feed is still read: its end is then the end of the text.
        if (konec == std::string::npos) konec = text.size();
        const std::string radek = text.substr(od, konec - od);
        od = konec + 1;
        // Fields 3 (the invoice) and 5 (the amount).
        std::vector<std::string> pole;
        size_t z = 0;
        // Cuts at each semicolon and moves z behind it. The rest after the last one is added
        // below, even when empty, so four semicolons give five fields.
        for (size_t s; (s = radek.find(';', z)) != std::string::npos; z = s + 1) pole.push_back(radek.substr(z, s - z));
        pole.push_back(radek.substr(z));
        if (pole.size() < 5) continue;
        char* e = nullptr;
        const long long faktura = std::strtoll(pole[2].c_str(), &e, 10);
        // This drops the header: "cislo" converts to 0. A number followed by other characters is
        // dropped too, because e then does not stand at the end of the field.
        if (faktura <= 0 || *e) continue;
        std::string castka = pole[4];
        // Lines were cut at the line feed, so the carriage return is still at the end of the last
        // field.
        if (!castka.empty() && castka.back() == '\r') castka.pop_back();
        for (char& ch : castka)
            if (ch == ',') ch = '.';
        // Rounded to whole hundredths, so that binary fractions do not add up over 20,000 lines:
        // "101.50" gives 10150.
        soucet += std::llround(std::strtod(castka.c_str(), nullptr) * 100);
        q.setInt(st, 0, faktura);
        // The cursor has to be closed before the next parcel opens the same statement again. One
        // fetch is enough, as an invoice number occurs once in the data.
        IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
        if (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) ++nalezeno;
        rs->close(&st);
    }
    q.free(st);
    tra->commit(&st);
    st.dispose();
    const double ms = c.nsecsElapsed() / 1e6;
    // soucet is in hundredths and the raw value in ten-thousandths, hence the factor 100. The
    // check proves that both the lookups and the split amounts covered the whole file.
    if (nalezeno != kBaliku || soucet * 100 != env->celkem.raw()) throw std::runtime_error("the raw read found other invoices");
    return ms;
}

void paired(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, 6, nas, surove, env->nasMs, env->rawMs);
}

void registerBenchmarks()
{
    // A single iteration: rawapi::alternatingPairs repeats the two sides itself, and the time
    // reported is the one set by hand.
    benchmark::RegisterBenchmark("avizo/paired", paired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    bench::printBestMedian("advice GLS CZ, 20,000 parcels", e.nasMs);
    bench::printBestMedian("the same file and lookups on the raw API", e.rawMs);
    rawapi::detach(e.master, e.raw);
    return bench::medianRatioAgainstGoal("advice / raw API", e.nasMs, e.rawMs, 2.0);
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "avizo_dopravce_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
