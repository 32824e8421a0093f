// Reading, preparing and writing MRP's XML export of issued invoices
// against libxml2's parse of the same text plus the same statements on
// Firebird's own interface, alternating in rounds in one process on one
// database: 5 000 invoices of three lines in one MRP XML file, then
//   service  the file read into heads and lines as "Načíst soubor" reads it
//            (the document parsed, walked, each head checked against the
//            book), then ZapisFaktury as one piece of work (per invoice the
//            stored state looked at, its earlier rows removed, the head with
//            every column, its three lines and its history inserted), committed;
//   raw      the same text parsed by libxml2 into its tree, then per invoice
//            the same look, the same two removals and the same inserts (the
//            head with the columns the file fills) by statements prepared
//            once, committed.
// Between the rounds (off the clock) the rows of the round are deleted.
// Both sides share the one engine, set up as the program sets it up, and the
// database's one forced-writes setting, which each side reads back first.
// KORVAN_BENCH_FAKTUR sets the invoices (5 000), KORVAN_BENCH_KOL the rounds
// (4); KORVAN_BENCH_FORCED_WRITES=0 turns forced writes off for both sides
// (default on). The goal: the service at least 0.5 of raw.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <libxml/parser.h>
#include <string>
#include "accounting/importfa/mapovanifa.h"
#include "accounting/importfa/zapisimportu.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "platform/db/embedded.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/xml.h"
#include "rawapi.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

const int kFaktur = bench::envInt("KORVAN_BENCH_FAKTUR", 5000);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 4);
const bool kForcedWrites = bench::envInt("KORVAN_BENCH_FORCED_WRITES", 1) != 0;
constexpr int64_t kPrvni = 260000001;

QByteArray souborMRP()
{
    QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<MRPKSData AppName=\"MRP-K/S\" Version=\"2.0\">\r\n<Invoices>\r\n";
    for (int f = 0; f < kFaktur; ++f) {
        const QByteArray c = QByteArray::number(kPrvni + f);
        t += "<Invoice><DocumentNumber>" + c + "</DocumentNumber><VariableSymbol>" + c + "</VariableSymbol>"
             "<IssueDate>2026-12-10</IssueDate><TaxPointDate>2026-12-10</TaxPointDate><PaymentDueDate>2026-12-24</PaymentDueDate>"
             "<Company><Name>Odběratel s.r.o.</Name><City>Brno</City><Street>Dlouhá 12</Street><ZipCode>602 00</ZipCode>"
             "<CompanyId>27082440</CompanyId><VatNumber>CZ27082440</VatNumber></Company><CurrencyCode>CZK</CurrencyCode>"
             "<PaymentType>P</PaymentType><Items>"
             "<Item><Description>Práce technika</Description><Quantity>2</Quantity><UnitPrice>450</UnitPrice><TaxPercent>21</TaxPercent></Item>"
             "<Item><Description>Materiál</Description><Quantity>3</Quantity><UnitPrice>120</UnitPrice><TaxPercent>12</TaxPercent></Item>"
             "<Item><Description>Doprava</Description><Quantity>1</Quantity><UnitPrice>300</UnitPrice><TaxPercent>21</TaxPercent></Item>"
             "</Items></Invoice>\r\n";
    }
    return t + "</Invoices>\r\n</MRPKSData>\r\n";
}

struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> serviceRates, rawRates;
    MemTable a2, a4;
    QTemporaryDir slozka;
    QString soubor;
    QByteArray obsah;

    void setUp()
    {
        // Left alone, the embedded engine would run in its own default mode,
        // not in the program's: each side would then be measured on an engine
        // no user has.
        db::setupEmbeddedEngine(QStringLiteral(KORVAN_BIN_DIR "/firebird"), QDir(dir.path()).filePath(QStringLiteral("fblock")));
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, kForcedWrites); });
        stejneZapisy();
        TH002.PlatceDPH = "M";
        TH002.PeriodaKH = "M";
        obsah = souborMRP();
        soubor = QDir(slozka.path()).filePath(QStringLiteral("mrp.xml"));
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size()) throw std::runtime_error("the MRP file cannot be written");
        f.close();
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        importfa::DefinujHlavy(t, a2);
        importfa::DefinujRadky(t, a4);
    }
    // The forced-writes setting as each side's attachment sees it: the two
    // compared under different settings would measure the disk, not the code.
    void stejneZapisy()
    {
        const char* sql = "select cast(MON$FORCED_WRITES as integer) from MON$DATABASE";
        db::Transaction t(dm->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        db::Query q(t, QLatin1String(sql));
        q.ExecQuery();
        const bool nase = q.field(0).AsInteger() != 0;
        ThrowStatusWrapper st(master->getStatus());
        ITransaction* tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        RawStatement r;
        r.prepare(st, raw, tra, sql);
        const bool surove = r.firstValue(st, tra) != 0;
        r.free(st);
        tra->commit(&st);
        st.dispose();
        if (nase != kForcedWrites || surove != kForcedWrites)
            throw std::runtime_error("the two sides do not write under the same forced-writes setting");
    }
    void vrat()
    {
        db::Transaction t(dm->pFIBDBData);
        t.start();
        for (const char* sql : {"delete from H024", "delete from H074", "delete from H023"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
};

Env* env = nullptr;

double serviceRound()
{
    env->vrat();
    QElapsedTimer clock;
    clock.start();
    {
        db::Transaction c(env->dm->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(c);
        importfa::ParametryPripravy pp;
        pp.cu = 1;
        pp.dph1 = Currency::fromInt(12);
        pp.dph2 = Currency::fromInt(21);
        pp.dph3 = Currency::fromInt(12);
        const importfa::VysledekPripravy v = importfa::NactiXMLFaktury(c, {env->soubor}, false, pp, env->a2, env->a4);
        if (!v.hotovo || v.nove != kFaktur || !v.vadne.isEmpty())
            throw std::runtime_error(("reading failed: " + v.zprava + v.vadne.mid(0, 3).join(QLatin1Char(' '))).toStdString());
    }
    db::Transaction t(env->dm->pFIBDBData);
    importfa::ParametryZapisu p;
    p.format = importfa::FormatXMLFaktury2;
    p.cu = 1;
    importfa::VysledekZapisu v;
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormUDA.btnZapisClick");
    u.prace = [&](TTransakceKnihy& tt) { v = importfa::ZapisFaktury(tt, env->a2, env->a4, p); };
    const TVysledekUkonu r = TProvadecUkonu(t).Proved(u, QStringLiteral("H023"));
    const double sec = clock.nsecsElapsed() / 1e9;
    if (!r.hotovo() || v.pocet != kFaktur) throw std::runtime_error(("import write failed: " + r.zprava + QLatin1Char(' ') + r.chyba).toStdString());
    return kFaktur / sec;
}

double rawRound()
{
    env->vrat();
    ThrowStatusWrapper st(env->master->getStatus());
    const ISC_DATE den = ISC_DATE(QDate(2026, 12, 10).toJulianDay() - 2400001);
    const ISC_DATE splat = ISC_DATE(QDate(2026, 12, 24).toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, env->obsah.constData(), int(env->obsah.size()), nullptr, nullptr, xml::parseOptions());
    xmlFreeParserCtxt(ctxt);
    if (!doc || !xmlDocGetRootElement(doc)) throw std::runtime_error("libxml2 did not parse the file");
    ITransaction* tra = env->raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement stav, smazR, smazH, h023, h024, h074;
    stav.prepare(st, env->raw, tra, "select Zauct, DatZapl, KcZapl from H023 where Faktura = ? with lock");
    smazR.prepare(st, env->raw, tra, "delete from H024 where Faktura = ?");
    smazH.prepare(st, env->raw, tra, "delete from H023 where Faktura = ?");
    h023.prepare(st, env->raw, tra,
                 "insert into H023 (FAKTURA, KNIHA, DRUH, PUVOD, DOKLAD, DODLIST, NAZEV, NAZEV1, ADRNAZEV1, ULICE, ADRULICE, MISTO,"
                 " ADRMISTO, PSC, ADRPSC, ICO, DIC, KU1, VARSYM, KSYM, ZAKAZKA, DATDPH, DATVYST, DATSPLAT, FORMAUHR, KCND, KCBD1,"
                 " KCBD2, KCDPH1, KCDPH2, KCCELC, FAKTCELK, MENA, KURZ, KOEFKURZU, DPH1, DPH2, DPH3, OBDOBIDPH, OBDOBIKH, OBDOBI,"
                 " UCETUC, ZAUCT, KCZAL, TEXT1, TYPCEN, UHRADA_KC, KCZAPL, CMZAPL, VYVOZ_ZV, VYVOZ_TYP, PP, HLASENIDPH, BP, BP2,"
                 " CU, SKONTO, SKONPROC, SKONFAKT, KORZAOK, OPRAVNYDD, KODOZ, KHRADEK, KHPOMER)"
                 " values (?, 1, 'B', 'U', 0, '0', 'Odběratel s.r.o.', 'Odběratel s.r.o.', 'Odběratel s.r.o.', 'Dlouhá 12',"
                 " 'Dlouhá 12', 'Brno', 'Brno', '60200', '60200', '27082440', 'CZ27082440', 1, 0, '0308', 0, ?, ?, ?, 'P', 0,"
                 " 360, 1200, 43.2, 252, 1855.2, 1855.2, 'CZK', 1, 1, 12, 21, 12, 202612, 202612, 202612, '311000', 'N', 0,"
                 " 'Fakturujeme Vám', '0', 'N', 0, 0, 'N', '0', 'N', 'N', 'N', 'N', 1, 'N', 0, 0, 0, 'N', 0, 0, 0)");
    h024.prepare(st, env->raw, tra,
                 "insert into H024 (FAKTURA, RADEK, DRUH, CISLO, POPIS, MJ, TYPDPH, SAZBADPH, MNOZ, PCENA, PCENAD, PCENAP, PCENAPD,"
                 " KCBD, ZAKAZKA, UCET, TISKPARAM) values (?, ?, '0', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, '0000000000')");
    h074.prepare(st, env->raw, tra, "insert into H074 (FAKTURA, TEXT, CU) values (?, 'Import faktur z jiného SW', 1)");
    struct L {
        const char *popis, *mj, *typ, *sazba, *mnoz, *cena, *cenad, *kcbd, *ucet;
    };
    const L lines[] = {{"Práce technika", "hod", "210", "21", "2", "450", "544.5", "900", "602000"},
                       {"Materiál", "ks", "215", "12", "3", "120", "134.4", "360", "604000"},
                       {"Doprava", "ks", "210", "21", "1", "300", "363", "300", "602000"}};
    for (int f = 0; f < kFaktur; ++f) {
        const int64_t c = kPrvni + f;
        stav.setInt(st, 0, c);
        IResultSet* rs = stav.stmt->openCursor(&st, tra, stav.in, stav.inBuf.data(), stav.out, 0);
        while (rs->fetchNext(&st, stav.outBuf.data()) == IStatus::RESULT_OK) {
        }
        rs->close(&st);
        for (RawStatement* s : {&smazR, &smazH}) {
            s->setInt(st, 0, c);
            s->execute(st, tra);
        }
        h023.setInt(st, 0, c);
        h023.setDate(st, 1, den);
        h023.setDate(st, 2, den);
        h023.setDate(st, 3, splat);
        h023.execute(st, tra);
        h074.setInt(st, 0, c);
        h074.execute(st, tra);
        int radek = 0;
        for (const L& l : lines) {
            h024.setInt(st, 0, c);
            h024.setInt(st, 1, ++radek);
            h024.setText(st, 2, l.popis);
            h024.setText(st, 3, l.mj);
            h024.setText(st, 4, l.typ);
            h024.set(st, 5, l.sazba);
            h024.set(st, 6, l.mnoz);
            h024.set(st, 7, l.cena);
            h024.set(st, 8, l.cenad);
            h024.set(st, 9, l.cena);
            h024.set(st, 10, l.cenad);
            h024.set(st, 11, l.kcbd);
            h024.setText(st, 12, l.ucet);
            h024.execute(st, tra);
        }
    }
    for (RawStatement* s : {&stav, &smazR, &smazH, &h023, &h024, &h074}) s->free(st);
    tra->commit(&st);
    xmlFreeDoc(doc);
    const double sec = clock.nsecsElapsed() / 1e9;
    st.dispose();
    return kFaktur / sec;
}

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, kFaktur, serviceRound, rawRound, env->serviceRates, env->rawRates);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("import_xml/service_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    const int status = bench::writeAgainstRaw("MRP XML invoice import (read, prepare, write), " + std::to_string(kRounds) + " rounds of " + std::to_string(kFaktur) +
                                                  " issued invoices of 3 lines, forced writes " + (kForcedWrites ? "on" : "off") +
                                                  ", the program's engine mode (both sides)",
                                              "invoices", e.serviceRates, e.rawRates, kFaktur, 0.5);
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "import_xml_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
