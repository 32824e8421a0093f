// The e-shop's order download: the host made into an https address, the
// password sealed in the installation's values and hidden in every text that
// names the address, the answer kept as received and read as the e-shop's
// order list, and every failure told clearly with nothing kept of it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/secrets.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "stock/objednavky/eshopserver.h"
#include "stock/objednavky/importobjednavek_web.h"
#include "support/soubory.h"
#include "zapis_fixture.h"

namespace eshop_test {

using namespace stock::objednavky;

QString u(const char* t) { return QString::fromUtf8(t); }

QByteArray fixture(const char* jmeno)
{
    return testsupport::obsahSouboru(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavky/import/") + QLatin1String(jmeno));
}

const QString kHeslo = u("Tajné&42 x");

class EshopTest : public netservers::SAutoritou<zapis_test::ZapisObjednavkyTest> {
protected:
    void SetUp() override
    {
        SAutoritou::SetUp();
        predchoziKlic = secrets::sharedKeyFile();
        secrets::setSharedKeyFile(klice.filePath(u("secrets.key")));
    }
    void TearDown() override
    {
        secrets::setSharedKeyFile(predchoziKlic);
        SAutoritou::TearDown();
    }
    NastaveniImportu nastaveni()
    {
        NastaveniImportu n = NastaveniZdroje(ZdrojImportu::Eshop, 1);
        n.dph1 = testsupport::kc("12");
        n.dph2 = testsupport::kc("21");
        n.dph3 = testsupport::kc("10");
        n.cu = 4;
        n.dnes = QDate(2026, 12, 15);
        return n;
    }
    bool jeSoubor(const char* jmeno) const { return QFile::exists(QDir(prace.path()).filePath(QLatin1String(jmeno))); }
    // Every trace a failure leaves, none holding the password.
    void bezHesla(const QString& zprava)
    {
        for (const QString& h : {kHeslo, u("Tajn"), QString::fromLatin1(QUrl::toPercentEncoding(kHeslo))})
            EXPECT_FALSE(zprava.contains(h)) << zprava.toStdString();
        for (const QString& r : LogRadky()) EXPECT_FALSE(r.contains(u("Tajn"))) << r.toStdString();
        for (const QString& r : radky("select coalesce(KLICE, '') || '|' || coalesce(POPISZMENY, '') || '|' || "
                                      "coalesce(cast(substring(SEZNAMZMEN from 1 for 2000) as varchar(2000)), '') from H005"))
            EXPECT_FALSE(r.contains(u("Tajn"))) << r.toStdString();
    }
    QTemporaryDir klice, prace;
    QString predchoziKlic;
};

TEST(HostEshopu, TheHostGoesIntoAnHttpsAddressAlone)
{
    struct Pripad {
        const char* zadany;
        const char* host;
    };
    for (const Pripad& c : {Pripad{"obchod.cz", "obchod.cz"}, Pripad{" https://obchod.cz/ ", "obchod.cz"},
                            Pripad{"http://obchod.cz:8080", "obchod.cz:8080"}, Pripad{"ftp://a.b", "a.b"},
                            Pripad{"obchod.cz/jinam?x=1", ""}, Pripad{"obchod cz", ""}, Pripad{"a.cz@b.cz", ""},
                            Pripad{"", ""}})
        EXPECT_EQ(HostEshopu(u(c.zadany)), u(c.host)) << c.zadany;
    // whatever the installation typed, the password goes over https, encoded as a query value
    const SpojeniEshopu s{u("http://obchod.cz"), kHeslo};
    EXPECT_EQ(UrlObjednavekEshopu(s), u("https://obchod.cz/service/is/get_orders.php?heslo=Tajn%C3%A9%2642%20x"));
    EXPECT_EQ(UrlObjednavekBezHesla(s), u("https://obchod.cz/service/is/get_orders.php?heslo=*****"));
    EXPECT_EQ(BezHesla(u("chyba ") + UrlObjednavekEshopu(s) + u(" / ") + kHeslo, s),
              u("chyba https://obchod.cz/service/is/get_orders.php?heslo=***** / *****"));
    EXPECT_TRUE(UrlObjednavekEshopu(SpojeniEshopu{u("obchod.cz/x?y"), kHeslo}).isEmpty());
}

// The password is kept sealed under the installation key; one that cannot
// be sealed leaves the stored connection as it was.
TEST_F(EshopTest, TheConnectionIsKeptWithThePasswordSealed)
{
    UlozSpojeniEshopu(u(" obchod.cz "), kHeslo);
    const QString ulozene = VratParam(VlastnikInstalace, u("OBJ_ESHOP_HESLO"));
    EXPECT_TRUE(ulozene.startsWith(QLatin1String(secrets::kSharedSealMark))) << ulozene.toStdString();
    EXPECT_FALSE(ulozene.contains(u("Tajn")));
    SpojeniEshopu s = NactiSpojeniEshopu();
    EXPECT_EQ(s.host, u("obchod.cz"));
    EXPECT_EQ(s.heslo, kHeslo);

    secrets::setSharedKeyFile(QString());
    EXPECT_THROW(UlozSpojeniEshopu(u("jiny.cz"), u("jine")), secrets::KeyError);
    EXPECT_EQ(VratParam(VlastnikInstalace, u("OBJ_ESHOP_HOST")), u("obchod.cz"));
    EXPECT_EQ(VratParam(VlastnikInstalace, u("OBJ_ESHOP_HESLO")), ulozene);
    // without the key the sealed password does not open: no password, never the sealed text
    EXPECT_TRUE(NactiSpojeniEshopu().heslo.isEmpty());

    secrets::setSharedKeyFile(klice.filePath(u("secrets.key")));
    UlozSpojeniEshopu(u("obchod.cz"), QString());
    EXPECT_TRUE(VratParam(VlastnikInstalace, u("OBJ_ESHOP_HESLO")).isEmpty());
}

// The e-shop gets its password in the query of an https GET; its answer is
// kept as received and read as the order list, the trace kept after the run.
TEST_F(EshopTest, TheDownloadReadsTheOrdersAndKeepsTheAnswer)
{
    eshopserver::Eshop eshop(*certs);
    eshop.objednavky(fixture("eshop4.xml"));
    const SpojeniEshopu s{u("http://") + eshop.host(), kHeslo};
    const NastaveniImportu n = nastaveni();
    const StazeniEshopu st = StahniObjednavkyEshopu(s, n, prace.path());
    EXPECT_EQ(eshop.pozadavek(1), u("/service/is/get_orders.php?heslo=Tajn%C3%A9%2642%20x"));
    ASSERT_EQ(st.objednavky.size(), 2);
    EXPECT_EQ(st.objednavky[0].cisloObj(), u("W-1001"));
    EXPECT_TRUE(st.stopa.contains(u("ID=W-1002")));
    EXPECT_EQ(testsupport::obsahSouboru(QDir(prace.path()).filePath(u("orders2.txt"))), fixture("eshop4.xml"));

    auto v = std::make_shared<VysledekImportu>();
    {
        db::Transaction tr(dm.pFIBDBData);
        const TVysledekUkonu r = TProvadecUkonu(tr).Proved(UkonImportuObjednavek(st.objednavky, n, v), u("S041"));
        ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString();
    }
    EXPECT_EQ(v->pocet, 2);
    ASSERT_TRUE(UlozStopuImportu(st.stopa, prace.path()));
    const QString stopa = QString::fromUtf8(testsupport::obsahSouboru(QDir(prace.path()).filePath(u("orders3.txt"))));
    EXPECT_EQ(stopa, st.stopa.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_TRUE(stopa.contains(u("\nID=W-1001\n")));
}

// A server that cannot be reached, fails or shows a certificate nobody vouches
// for, an answer that is no order list, a connection not set: a message
// saying so, without the password, nothing read; of a failed download not
// even the answer is kept.
TEST_F(EshopTest, FailuresAreToldWithoutThePasswordAndReadNothing)
{
    eshopserver::Eshop eshop(*certs);
    eshop.objednavky("tohle není XML");
    eshopserver::Eshop padajici(*certs);
    padajici.selhavej();
    eshopserver::Eshop podvrzeny(*certs, true);
    podvrzeny.objednavky(fixture("eshop4.xml"));
    struct Pripad {
        QString host, heslo;
        const char* zprava;
        bool odpoved;   // the answer is kept (it came)
    };
    const QList<Pripad> pripady{
        {u("127.0.0.1:1"), kHeslo, "Nepodařilo se načíst data z webové služby !\rhttps://127.0.0.1:1/service/is/get_orders.php?heslo=*****", false},
        {padajici.host(), kHeslo, "Nepodařilo se načíst data z webové služby !\rhttps://127.0.0.1:", false},
        {podvrzeny.host(), kHeslo, "Nepodařilo se načíst data z webové služby !\rhttps://127.0.0.1:", false},
        {eshop.host(), kHeslo, "Odpověď e-shopu (orders2.txt) není platný XML dokument", true},
        {QString(), kHeslo, "Adresa e-shopu není nastavena", false},
        {u("obchod.cz/x"), kHeslo, "Adresa e-shopu (obchod.cz/x) není platná", false},
        {eshop.host(), QString(), "Heslo pro e-shop není uloženo", false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.zprava);
        QFile::remove(QDir(prace.path()).filePath(u("orders2.txt")));
        QString zprava;
        try {
            StahniObjednavkyEshopu(SpojeniEshopu{c.host, c.heslo}, nastaveni(), prace.path());
            ADD_FAILURE() << "no refusal";
        } catch (const ChybaImportu& e) {
            zprava = e.zprava;
        }
        EXPECT_TRUE(zprava.startsWith(u(c.zprava))) << zprava.toStdString();
        bezHesla(zprava);
        EXPECT_EQ(jeSoubor("orders2.txt"), c.odpoved);
        EXPECT_FALSE(jeSoubor("orders3.txt"));
    }
    // the failed downloads are in the change log, by their address without the password
    EXPECT_EQ(hodnota("select count(*) from H005 where ZMENA = 'WebServiceGet' and SEZNAMZMEN containing 'heslo=*****'"), u("3"));
    EXPECT_EQ(LogRadky().filter(u("get_orders.php?heslo=*****")).size(), 3) << LogRadky().join(u("\n")).toStdString();
    EXPECT_EQ(padajici.pocetPozadavku(), 1);
    // a server whose certificate nobody vouches for never gets the request, so never the password
    EXPECT_EQ(podvrzeny.pocetPozadavku(), 0);
    EXPECT_EQ(hodnota("select count(*) from S041"), u("0"));
}

} // namespace eshop_test
