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
#include "importraw.h"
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
    QElapsedTimer clock;
    clock.start();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, env->obsah.constData(), int(env->obsah.size()), nullptr, nullptr, xml::parseOptions());
    xmlFreeParserCtxt(ctxt);
    if (!doc || !xmlDocGetRootElement(doc)) throw std::runtime_error("libxml2 did not parse the file");
    importraw::ZapisFaktur(st, env->raw, kPrvni, kFaktur);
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
