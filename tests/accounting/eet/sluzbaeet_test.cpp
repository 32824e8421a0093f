// The registration service against a stand-in of the service on 127.0.0.1:
// the reading of the mode codes, a first send that fails and its resend from
// the queue, the amounts of the message, the answers that must not confirm a
// sale, the queue rows another workstation holds, the local spool of a write
// the database refuses, and whether a document was registered.
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include "accounting/eet/eetmock.h"
#include "accounting/eet/formu52.h"
#include "accounting/formu01.h"
#include "books/provadecukonu.h"
#include "documents/obchod/eet.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

class SluzbaEET : public eettest::SCertifikaty<::testing::Test> {
protected:

    UzivatelskyProgram p;
    TDotazyBezObsluhy dotazy;
    db::Database& data() { return DataModule1->pFIBDBData; }

    void SetUp() override
    {
        net::setCaFile(tls->ca());
        TH002.DIC = QStringLiteral("CZ00000019");
        eetmock::nastavPracoviste(data(), *c, 0);
        // The spool is a folder on disk outside the database. A sale left there by an earlier test
        // would be counted by the test that expects exactly one file.
        QDir(eetreg::SlozkaSpoolu()).removeRecursively();
    }
    void TearDown() override
    {
        // The authority and the service addresses are settings of the whole process; without the
        // reset the next test would inherit them.
        net::setCaFile(QString());
        eetreg::NastavAdresy({});
    }

    // A cash sale of `celkem` with `zaklad` and `dan` at the basic rate.
    static void trzba(MemTable& z, int64_t doklad, const char* celkem, const char* zaklad = "0", const char* dan = "0")
    {
        // A failed ASSERT ends only this helper, and the calling test goes on.
        ASSERT_TRUE(NovyZaznamEET(z));
        // Every amount starts at zero instead of null, and the ones the sale needs are set
        // afterwards. The message then carries such zeros too, for example zakl_dan2="0.00".
        for (int i = 0; i < z.fieldCount(); ++i)
            if (z.field(i).type() == MemFieldType::Currency) z.field(i).setAsCurrency(Currency());
        z.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("PP"));
        z.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
        z.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(QDateTime(QDate(2017, 3, 1), QTime(9, 5, 7)));
        z.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(Currency::parse(QLatin1String(celkem)).value());
        z.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::parse(QLatin1String(zaklad)).value());
        z.FieldByName(QStringLiteral("KCDPH2")).setAsCurrency(Currency::parse(QLatin1String(dan)).value());
        z.FieldByName(QStringLiteral("EET_DOKLAD")).setAsString(QStringLiteral("PP-1-%1").arg(doklad));
        // Marks a first send, which the message shows as prvni_zaslani="true"; the resend from the
        // queue writes 0.
        z.FieldByName(QStringLiteral("EET_PRVNI")).setAsInteger(1);
    }
    // The three calls of a writer of cash sales.
    bool registruj(MemTable& z)
    {
        // The order matters: the parameters must be in the record before it is sent, and the send
        // leaves the confirmation or the error in the record for ZapisU161 to store. The result
        // tells whether the sale was written, not whether it was confirmed, so it is true after a
        // failed send as well.
        eetreg::NaplnParamEET(z);
        eetreg::OdeslatTrzbuEET(z, false, dotazy);
        return eetreg::ZapisU161(z, 0, dotazy);
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
};

TEST(RezimyEET, KodyACasy)
{
    struct Pripad {
        int kod;
        bool hriste, overeni, interaktivni;
        int rezim;
        bool fronta;
    };
    // Codes 91 and 99 both set hriste and interaktivni, but 91 also verifies, has mode 1 and
    // queues a sale left without a confirmation, while 99 does none of these. Code 3 verifies
    // outside hriste and queues nothing.
    for (const Pripad& p : std::vector<Pripad>{{0, false, false, false, 0, true},
                                               {1, false, false, false, 1, true},
                                               {3, false, true, true, 0, false},
                                               {91, true, true, true, 1, true},
                                               {99, true, false, true, 0, false}}) {
        SCOPED_TRACE(p.kod);
        const eetreg::RezimOdeslani r = eetreg::RezimZKodu(p.kod);
        EXPECT_EQ(r.hriste, p.hriste);
        EXPECT_EQ(r.overeni, p.overeni);
        EXPECT_EQ(r.interaktivni, p.interaktivni);
        EXPECT_EQ(r.rezim, p.rezim);
        EXPECT_EQ(r.frontaBezFIK, p.fronta);
    }
    EXPECT_TRUE(eetreg::RezimZKodu(4).frontaVzdy);
    // The setting is in seconds: 7 gives 7000 ms and 20 gives 20000. The values 0, 1 and 25 are
    // not accepted as they stand and give 2000.
    for (const auto& [s, ms] : std::vector<std::pair<int, int>>{{0, 2000}, {1, 2000}, {25, 2000}, {7, 7000}, {20, 20000}})
        EXPECT_EQ(eetreg::CasSpojeniMs(s), ms) << s;
    EXPECT_EQ(eetreg::CastkaZpravy(Currency::parse(QStringLiteral("-50")).value()), QStringLiteral("-50.00"));
    // Amounts have two decimals, a point and no grouping; half a haléř rounds up, so 0.005 becomes
    // 0.01.
    EXPECT_EQ(eetreg::CastkaZpravy(Currency::parse(QStringLiteral("0.005")).value()), QStringLiteral("0.01"));
    EXPECT_EQ(eetreg::CastkaZpravy(Currency::parse(QStringLiteral("1234567.5")).value()), QStringLiteral("1234567.50"));
    for (const auto& [kod, text] : std::vector<std::pair<int, QString>>{{0, u("běžný režim")},
                                                                      {1, u("zjednodušený")},
                                                                      {3, u("ověřovací (3)")},
                                                                      {94, u("neprodukční")},
                                                                      {12, u("neznámý stav")}})
        EXPECT_EQ(eetreg::TextRezimu(kod), text) << kod;
    // the book's PKP: lines of 40 characters, the last one shorter
    const QStringList pkp = TFormU52::RadkyPKP(QString(344, QLatin1Char('A'))).split(QLatin1Char('\n'));
    // 344 characters make eight lines of 40, which is 320, and one of 24. A line break at the end
    // would add an empty tenth line. The size is asserted because the lines are indexed below.
    ASSERT_EQ(pkp.size(), 9);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pkp[i].size(), 40);
    EXPECT_EQ(pkp[8].size(), 24);
}

TEST_F(SluzbaEET, NeuspesneOdeslaniCekaVeFronteAPakSePotvrdi)
{
    eetmock::nasmeruj(QStringLiteral("https://127.0.0.1:1/eet/services/EETServiceSOAP/v3"));
    MemTable z;
    trzba(z, 1000017, "121", "100", "21");
    ASSERT_TRUE(registruj(z));
    // A failed send does not disturb the seller: the error goes to the record, not to a message.
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join('/').toStdString();
    const QStringList prvni = radky(QStringLiteral("select EET_Prvni, coalesce(EET_FIK,''), EET_Rezim from U161"));
    ASSERT_EQ(prvni, QStringList{QStringLiteral("1||0")});
    // Only the start of the warning is compared, since the rest is the text of the network error.
    EXPECT_TRUE(testsupport::hodnota(data(), QStringLiteral("select EET_Varovani from U161")).startsWith(u("Chyba : -1 - ")));
    EXPECT_EQ(radky(QStringLiteral("select Zprac, Doklad from U162")), QStringList{QStringLiteral("0|1000017")});
    // The result 2 means the document is in the book without a confirmation, 1 that it is
    // confirmed, and 0, tested further below, that the book does not know it.
    EXPECT_EQ(eetreg::BylDokladEET(QStringLiteral("PP"), 1000017), 2);

    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    // Sending from the queue asks first, so this handler has to agree; the plain one would
    // decline.
    struct Ano : TDotazyBezObsluhy {
        bool Otazka(const QString& t, bool) override { texty << t; return true; }
    } ano;
    EXPECT_EQ(eetreg::KontrolaU162(false, ano), 1);
    EXPECT_TRUE(ano.texty.value(0).startsWith(u("Byly nalezeny neodeslané tržby EET (1) !")));
    // The resend adds a second row to the book and leaves the first attempt as it was. Only the
    // new row has the confirmation, and its first-send mark is 0.
    EXPECT_EQ(radky(QStringLiteral("select EET_Prvni, coalesce(EET_FIK,'') from U161 order by ID")),
              (QStringList{QStringLiteral("1|"), QStringLiteral("0|") + QString::fromLatin1(eetmock::kFIK)}));
    // The time of processing differs on every run, so the query reports only whether it is filled
    // in, A or N.
    EXPECT_EQ(radky(QStringLiteral("select Zprac, iif(DatZprac is null, 'N', 'A') from U162")), QStringList{QStringLiteral("1|A")});
    EXPECT_EQ(eetreg::BylDokladEET(QStringLiteral("PP"), 1000017), 1);
    // the resend is not a first send and keeps the sale's own time
    const QByteArray x = sluzba.prijato(1);
    EXPECT_TRUE(x.contains("prvni_zaslani=\"false\"")) << x.toStdString();
    // The expected text stops after the seconds without a closing quote, so whatever follows them
    // in the attribute is not compared.
    EXPECT_TRUE(x.contains("dat_trzby=\"2017-03-01T09:05:07")) << x.toStdString();
    // nothing waits any more
    TDotazyBezObsluhy dalsi;
    // With true as the first argument the check also speaks up when the queue is empty.
    EXPECT_EQ(eetreg::KontrolaU162(true, dalsi), 0);
    EXPECT_EQ(dalsi.texty, QStringList{u("Nebyly nalezeny žádné neodeslané doklady !")});
}

TEST_F(SluzbaEET, CastkyZpravyAPotvrzeni)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    MemTable z;
    trzba(z, 1000018, "121", "100", "21");
    ASSERT_TRUE(registruj(z));
    const QByteArray x = sluzba.prijato(1);
    for (const char* a : {"celk_trzba=\"121.00\"", "zakl_dan1=\"100.00\"", "dan1=\"21.00\"", "zakl_dan2=\"0.00\"",
                          "dic_popl=\"CZ00000019\"", "id_provoz=\"11\"", "id_pokl=\"POK1\"", "porad_cis=\"PP-1-1000018\"",
                          "overeni=\"false\"", "prvni_zaslani=\"true\""})
        EXPECT_TRUE(x.contains(a)) << a;
    EXPECT_EQ(z.FieldByName(QStringLiteral("EET_FIK")).AsString(), QString::fromLatin1(eetmock::kFIK));
    EXPECT_EQ(radky(QStringLiteral("select count(*) from U162")), QStringList{QStringLiteral("0")});
    // the sale as the service's schema describes it
    const int od = x.indexOf("<Trzba "), po = x.indexOf("</Trzba>") + 8;
    // indexOf gives -1 when the element is missing, and the cut below would then take a wrong
    // piece. The 8 added to the end is the length of the closing tag.
    ASSERT_GT(od, 0);
    // The element is cut out of the SOAP envelope and given its own XML declaration, so that
    // xmllint can check it as a separate document.
    c->zapis(QStringLiteral("trzba_sluzby.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + x.mid(od, po - od));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"),
                   QStringLiteral(KORVAN_SOURCE_DIR "/tests/documents/obchod/eet_trzba.xsd"), c->cesta(QStringLiteral("trzba_sluzby.xml"))});
    // The wait also fails when xmllint could not be started, so this test needs the program
    // installed.
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    EXPECT_EQ(radky(QStringLiteral("select KcBD2, KcDPH2, EET_IDprov, EET_IDpokl, EET_DIC from U161")),
              QStringList{QStringLiteral("100|21|11|POK1|CZ00000019")});
    EXPECT_EQ(eetreg::BylDokladEET(QStringLiteral("PP"), 1000018), 1);
    EXPECT_EQ(eetreg::BylDokladEET(QStringLiteral("PP"), 1000099), 0);
    const QDateTime platnost = z.FieldByName(QStringLiteral("EET_PLATCERT")).AsDateTime();
    // The sent record carries the end of the certificate's validity, which must lie more than 20
    // days after the program's current day.
    EXPECT_GT(programtime::today().daysTo(platnost.date()), 20);
}

// Answers that must not register the sale: no confirmation is stored, the
// sale waits in the queue, and the reason is kept with the attempt.
TEST_F(SluzbaEET, OdpovediBezPotvrzeni)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        QString klic;
        int stav;
        const char* varovani;
    };
    // The message number here is fixed instead of the @UUID@ placeholder, so the answer belongs to
    // another message although it is signed with the service's key and repeats the right BKP.
    const QByteArray cizi = "<eet:Hlavicka uuid_zpravy=\"00000000-0000-4000-8000-000000000000\" bkp=\"@BKP@\"/>"
                            "<eet:Potvrzeni fik=\"" + eetmock::kFIK + "\"/>";
    // Each case spoils one thing. The first two send a proper confirmation signed with a foreign
    // key or not signed at all, and the last sends a properly signed one under HTTP status 503,
    // which still must not count.
    const std::vector<Pripad> pripady = {
        {"cizí podpis", eetmock::kPotvrzeni, QStringLiteral("cizi"), 200, "Neplatný podpis odpovědi !"},
        {"bez podpisu", eetmock::kPotvrzeni, QString(), 200, "Neplatný podpis odpovědi !"},
        {"jiná zpráva", cizi, QStringLiteral("sluzba"), 200, ""},
        {"chyba služby", "<eet:Hlavicka uuid_zpravy=\"@UUID@\"/><eet:Chyba kod=\"4\">Neplatny podpis SOAP zpravy</eet:Chyba>",
         QStringLiteral("sluzba"), 200, "Chyba: 4 - Neplatny podpis SOAP zpravy"},
        {"HTTP 503", eetmock::kPotvrzeni, QStringLiteral("sluzba"), 503, "Chyba : -1 - "},
    };
    // Raised before each use, so the cases take 1000101 to 1000105. The rows of earlier cases stay
    // in the tables, and the queries find their own by this number.
    int64_t doklad = 1000100;
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        // The answer is set before the sale is sent, because registruj sends at once.
        sluzba.odpovidej(pr.obsah, pr.klic, pr.stav);
        MemTable z;
        trzba(z, ++doklad, "10");
        ASSERT_TRUE(registruj(z));
        EXPECT_TRUE(z.FieldByName(QStringLiteral("EET_FIK")).AsString().isEmpty());
        const QString id = QString::number(doklad);
        EXPECT_EQ(radky(QStringLiteral("select coalesce(EET_FIK,'') from U161 where Doklad = ") + id), QStringList{QString()});
        EXPECT_TRUE(testsupport::hodnota(data(), QStringLiteral("select EET_Varovani from U161 where Doklad = ") + id)
                        .startsWith(u(pr.varovani)));
        EXPECT_EQ(radky(QStringLiteral("select Zprac from U162 where Doklad = ") + id), QStringList{QStringLiteral("0")});
        EXPECT_EQ(eetreg::BylDokladEET(QStringLiteral("PP"), doklad), 2);
    }
}

// The password of the key comes from the secrets store only: one left in
// the row of the settings is never used.
TEST_F(SluzbaEET, HesloJenZUlozisteTajemstvi)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    // The store keeps the password by firm and workstation; removing it leaves the row of U002 as
    // the only place that holds one.
    secrets::remove(QStringLiteral("EET_Heslo_F%1_PC%2").arg(TH002.CisloFirmy).arg(TH002.LanCisloPC));
    // The password written here is the right one, so a send that fell back on it would succeed.
    // That is why the exception below proves the row is not consulted.
    testsupport::proved(data(), QStringLiteral("update U002 set EET_Heslo = :H where CU = :CU"), [](db::Query& q) {
        q.ParamByName(QStringLiteral("H")).setString(QString::fromUtf8(eettest::kHeslo));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
    });
    MemTable z;
    trzba(z, 1000200, "10");
    // The steps are called one by one instead of through registruj, because the exception is
    // expected from the send alone.
    eetreg::NaplnParamEET(z);
    EXPECT_ANY_THROW(eetreg::OdeslatTrzbuEET(z, false, dotazy));
    // The failure comes before anything goes out.
    EXPECT_EQ(sluzba.pocetPrijatych(), 0);
}

// A queue row another workstation is sending is left to it; one it took
// long ago and never finished is free again.
TEST_F(SluzbaEET, FrontaZabranaJinymPracovistem)
{
    eetmock::nasmeruj(QStringLiteral("https://127.0.0.1:1/eet/services/EETServiceSOAP/v3"));
    MemTable z;
    trzba(z, 1000300, "10");
    ASSERT_TRUE(registruj(z));
    // Started only after the failed first send, so its count of received messages covers just the
    // sending from the queue.
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    // A row taken a minute ago is still held, so 0 go out; one taken five minutes beyond
    // kZaberMinut is free and 1 goes out. The received count adds up over both rounds, and equals
    // odeslano only because the first sends nothing.
    for (const auto& [minut, odeslano] : std::vector<std::pair<int, int>>{{-1, 0}, {-(eetreg::kZaberMinut + 5), 1}}) {
        SCOPED_TRACE(minut);
        // Zprac 2 with a time in Zabrano marks a row as taken. The minute is copied into m because
        // a structured binding cannot be captured directly before C++20.
        testsupport::proved(data(), QStringLiteral("update U162 set Zprac = 2, Zabrano = :Z"), [m = minut](db::Query& q) {
            q.ParamByName(QStringLiteral("Z")).setDateTime(programtime::now().addSecs(60 * m));
        });
        EXPECT_EQ(eetreg::OdeslatTrzby(dotazy), odeslano);
        EXPECT_EQ(sluzba.pocetPrijatych(), odeslano);
    }
    EXPECT_EQ(radky(QStringLiteral("select Zprac from U162")), QStringList{QStringLiteral("1")});
}

// A write the database refuses keeps the sale in the local spool, written
// at the next chance with its confirmation.
TEST_F(SluzbaEET, OdmitnutyZapisCekaVeSpoolu)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    // The exception has to exist before the trigger that raises it can be created.
    testsupport::proved(data(), QStringLiteral("create exception EET_TEST_ODMITNUTI 'zapis odmitnut'"), [](db::Query&) {});
    testsupport::proved(data(),
                        QStringLiteral("create trigger EET_TEST_ODMITNI for U161 active before insert position 5 as "
                                       "begin exception EET_TEST_ODMITNUTI; end"), [](db::Query&) {});
    MemTable z;
    trzba(z, 1000400, "121", "100", "21");
    EXPECT_FALSE(registruj(z));
    EXPECT_EQ(dotazy.texty, QStringList{u("Při zápisu do knihy EET došlo k chybě !")});
    EXPECT_EQ(radky(QStringLiteral("select count(*) from U161")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(QDir(eetreg::SlozkaSpoolu()).entryList({QStringLiteral("*.json")}).size(), 1);
    // The result is the number of sales still left in the spool: 1 while the trigger refuses the
    // insert, 0 once it is gone.
    EXPECT_EQ(eetreg::VyprazdniSpool(), 1);

    testsupport::proved(data(), QStringLiteral("drop trigger EET_TEST_ODMITNI"), [](db::Query&) {});
    EXPECT_EQ(eetreg::VyprazdniSpool(), 0);
    // The row written later has the confirmation of the original send and is still marked as a
    // first send, together with the amounts, so the spool keeps the whole record.
    EXPECT_EQ(radky(QStringLiteral("select Doklad, EET_Doklad, KcCelk, KcBD2, EET_FIK, EET_Prvni from U161")),
              QStringList{QStringLiteral("1000400|PP-1-1000400|121|100|") + QString::fromLatin1(eetmock::kFIK) +
                          QStringLiteral("|1")});
    // The file goes away once its sale is in the book, so the next emptying does not write it a
    // second time.
    EXPECT_TRUE(QDir(eetreg::SlozkaSpoolu()).entryList({QStringLiteral("*.json")}).isEmpty());
}

} // namespace
