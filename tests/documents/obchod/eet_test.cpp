// The client of the sales registration: the message and its times, the
// control codes PKP and BKP, the signed request against its golden file and
// the service's schema, and calls to a stand-in service on 127.0.0.1 over
// HTTPS: a confirmed sale, answers that must not be accepted, and the
// time-outs.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include "documents/obchod/eettrzba.h"
#include "platform/eet/eetcertifikaty.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/xml.h"

namespace {

using eettest::Certifikaty;

const QString kSlozka = QStringLiteral(KORVAN_SOURCE_DIR "/tests/documents/obchod/");

// The local time zone of the process while it lives.
class Pasmo {
public:
    explicit Pasmo(const char* tz) : predtim_(qgetenv("TZ")), bylo_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~Pasmo()
    {
        if (bylo_) qputenv("TZ", predtim_);
        else qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray predtim_;
    bool bylo_;
};

// The stand-in service (eetserver.py).
class Sluzba {
public:
    Sluzba(const netservers::Certificates& tls, const QByteArray& odpoved, double zpozdeni = 0)
    {
        zapisOdpoved(odpoved);
        proc_.start(QStringLiteral("/usr/bin/python3"),
                    {kSlozka + QStringLiteral("eetserver.py"), dir_.path(), QStringLiteral("--cert"), tls.cert(),
                     QStringLiteral("--key"), tls.key(), QStringLiteral("--delay"), QString::number(zpozdeni)});
        if (!proc_.waitForStarted(30000)) throw std::runtime_error("the service did not start");
        QByteArray out;
        while (!out.contains('\n')) {
            if (!proc_.waitForReadyRead(30000)) throw std::runtime_error("the service is not ready");
            out += proc_.readAllStandardOutput();
        }
        port_ = out.mid(6, out.indexOf('\n') - 6).toInt();
    }
    ~Sluzba()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(10000)) proc_.kill();
        proc_.waitForFinished(5000);
    }
    void zapisOdpoved(const QByteArray& odpoved, int stav = 200)
    {
        QFile f(dir_.filePath(QStringLiteral("answer.xml")));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("answer.xml");
        f.write(odpoved);
        QFile s(dir_.filePath(QStringLiteral("status.txt")));
        if (!s.open(QIODevice::WriteOnly)) throw std::runtime_error("status.txt");
        s.write(QByteArray::number(stav));
    }
    QString url() const { return QStringLiteral("https://127.0.0.1:%1/eet/services/EETServiceSOAP/v3").arg(port_); }
    QByteArray prijato(int n, const char* co = "request") const
    {
        QFile f(dir_.filePath(QStringLiteral("%1_%2.%3").arg(QLatin1String(co)).arg(n).arg(
            QLatin1String(qstrcmp(co, "request") == 0 ? "xml" : "txt"))));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QProcess proc_;
    int port_ = 0;
};

// A fixed sale of the service's published example.
eet::Trzba pevnaTrzba()
{
    eet::Trzba t;
    t.Hlavicka.uuid_zpravy = QStringLiteral("b3a09b52-7c87-4014-a496-4c7a53cf9120");
    t.Hlavicka.dat_odesl = QDateTime(QDate(2017, 3, 1), QTime(9, 5, 8));
    t.Hlavicka.prvni_zaslani = true;
    t.Hlavicka.overeni.set(false);
    t.Data.dic_popl = QStringLiteral("CZ00000019");
    t.Data.id_provoz = 273;
    t.Data.id_pokl = QStringLiteral("/5546/RO24");
    t.Data.porad_cis = QStringLiteral("0/6460/ZQ42");
    t.Data.dat_trzby = QDateTime(QDate(2017, 3, 1), QTime(9, 5, 7, 250));
    t.Data.celk_trzba = QStringLiteral("34113.00");
    t.Data.zakl_nepodl_dph.set(QStringLiteral("5460.00"));
    t.Data.zakl_dan1.set(QStringLiteral("-3036.00"));
    t.Data.dan1.set(QStringLiteral("-637.56"));
    t.Data.zakl_dan2.set(QStringLiteral("16851.00"));
    t.Data.dan2.set(QStringLiteral("2527.65"));
    t.Data.cest_sluz.set(QStringLiteral("784.00"));
    t.Data.urceno_cerp_zuct.set(QStringLiteral("324.00"));
    t.Data.cerp_zuct.set(QStringLiteral("-67.00"));
    return t;
}

// The answer of the service to the fixed sale, its body's warnings `navic`.
QByteArray sablonaOdpovedi(const QByteArray& cert, const QByteArray& obsah)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header>"
           "<wsse:Security xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
           "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" "
           "soapenv:mustUnderstand=\"1\"><wsse:BinarySecurityToken wsu:Id=\"cert-1\">" + cert +
           "</wsse:BinarySecurityToken><ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
           "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
           "<ds:Reference URI=\"#Body-1\"><ds:Transforms><ds:Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "</ds:Transforms><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue/>"
           "</ds:Reference></ds:SignedInfo><ds:SignatureValue/><ds:KeyInfo/></ds:Signature></wsse:Security>"
           "</soapenv:Header><soapenv:Body xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/"
           "oasis-200401-wss-wssecurity-utility-1.0.xsd\" wsu:Id=\"Body-1\">"
           "<eet:Odpoved xmlns:eet=\"http://fs.mfcr.cz/eet/schema/v3\">" + obsah + "</eet:Odpoved></soapenv:Body>"
           "</soapenv:Envelope>\n";
}

const QByteArray kPotvrzeni =
    "<eet:Hlavicka uuid_zpravy=\"b3a09b52-7c87-4014-a496-4c7a53cf9120\" bkp=\"AAAAAAAA-BBBBBBBB-CCCCCCCC-DDDDDDDD-EEEEEEEE\" "
    "dat_prij=\"2017-03-01T09:05:09+01:00\"/><eet:Potvrzeni fik=\"b3a09b52-7c87-4014-a496-4c7a53cf9125-ff\" test=\"true\"/>";

class EETKlient : public ::testing::Test {
protected:
    inline static Certifikaty* c = nullptr;
    inline static netservers::Certificates* tls = nullptr;
    static void SetUpTestSuite()
    {
        c = new Certifikaty;
        tls = new netservers::Certificates;
    }
    static void TearDownTestSuite()
    {
        delete c;
        delete tls;
        c = nullptr;
        tls = nullptr;
    }
    void SetUp() override { net::setCaFile(tls->ca()); }
    void TearDown() override { net::setCaFile(QString()); }

    // A client of the taxpayer's key that trusts the service's certificate.
    std::unique_ptr<TEETTrzba> klient(const QString& url = QStringLiteral("https://127.0.0.1:1/eet"))
    {
        auto k = std::make_unique<TEETTrzba>();
        k->URL = url;
        k->PFXStream = c->data(QStringLiteral("popl.p12"));
        secrets::setValue(QStringLiteral("EET_CertHeslo"), QString::fromUtf8(eettest::kHeslo));
        k->setPFXPasswordFromSecret(QStringLiteral("EET_CertHeslo"));
        k->CERStream = c->data(QStringLiteral("sluzba.der"));
        return k;
    }
    // The answer signed by the key `p12`.
    static QByteArray odpoved(const QString& p12, const QByteArray& obsah = kPotvrzeni)
    {
        TEETSigner s;
        s.LoadPFXCertFromStream(c->data(p12), eettest::kHeslo);
        s.setActive(true);
        QByteArray x = sablonaOdpovedi(s.GetRawCertDataAsBase64String().toLatin1(), obsah);
        s.SignXML(x);
        return x;
    }
};

TEST_F(EETKlient, CasyZpravy)
{
    struct Pripad {
        const char* tz;
        QDateTime cas;
        QString text;
    };
    const std::vector<Pripad> pripady = {
        {"Europe/Prague", QDateTime(QDate(2017, 3, 1), QTime(9, 5, 7)), QStringLiteral("2017-03-01T09:05:07+01:00")},
        {"Europe/Prague", QDateTime(QDate(2016, 8, 5), QTime(0, 30, 12)), QStringLiteral("2016-08-05T00:30:12+02:00")},
        // a zero offset is written, not left out
        {"UTC", QDateTime(QDate(2017, 3, 1), QTime(9, 5, 7)), QStringLiteral("2017-03-01T09:05:07+00:00")},
        {"America/St_Johns", QDateTime(QDate(2017, 1, 2), QTime(23, 0, 0)), QStringLiteral("2017-01-02T23:00:00-03:30")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        Pasmo pasmo(p.tz);
        const QDateTime cas(p.cas.date(), p.cas.time());   // local time of this zone
        EXPECT_EQ(eet::textCasu(cas), p.text);
        EXPECT_EQ(eet::casZTextu(p.text), cas);
    }
    EXPECT_FALSE(eet::casZTextu(QStringLiteral("01.03.2017 9:05")).isValid());
}

TEST_F(EETKlient, KontrolniKody)
{
    Pasmo pasmo("Europe/Prague");
    auto k = klient();
    eet::Trzba t = pevnaTrzba();
    t.KontrolniKody.pkp = QStringLiteral("stary");
    // before Initialize nothing is signed and nothing changes
    EXPECT_FALSE(k->SignTrzba(t));
    EXPECT_EQ(t.KontrolniKody.pkp, QStringLiteral("stary"));

    k->Initialize();
    ASSERT_TRUE(k->SignTrzba(t));
    EXPECT_EQ(t.Data.dat_trzby.time(), QTime(9, 5, 7));
    const QString vstup = TEETTrzba::VstupPKP(t);
    // the delegating VAT number and the partial amounts are not in it
    EXPECT_EQ(vstup, QStringLiteral("CZ00000019|273|/5546/RO24|0/6460/ZQ42|2017-03-01T09:05:07+01:00|34113.00"));
    t.Data.dic_poverujiciho.set(QStringLiteral("CZ683555118"));
    EXPECT_EQ(TEETTrzba::VstupPKP(t), vstup);

    const QByteArray podpis = QByteArray::fromBase64(t.KontrolniKody.pkp.toLatin1());
    EXPECT_EQ(t.KontrolniKody.pkp.size(), 344);
    ASSERT_EQ(podpis.size(), 256);
    EXPECT_TRUE(c->overPodpisPoplatnika(vstup.toUtf8(), podpis));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{8}-){4}[0-9A-F]{8}$")).match(t.KontrolniKody.bkp).hasMatch())
        << t.KontrolniKody.bkp.toStdString();
    EXPECT_EQ(QString(t.KontrolniKody.bkp).remove(QLatin1Char('-')), EETHex(EETSHA1(podpis)));
}

TEST_F(EETKlient, NovaZpravaAUlozeni)
{
    auto k = klient();
    std::unique_ptr<eet::Trzba> t = k->NewTrzba();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(t->Hlavicka.uuid_zpravy)
                    .hasMatch());
    EXPECT_NE(k->NewTrzba()->Hlavicka.uuid_zpravy, t->Hlavicka.uuid_zpravy);
    EXPECT_EQ(t->Data.dat_trzby.time().msec(), 0);
    t->Data.rezim = eet::RezimType::Zjednoduseny;
    const QByteArray x = k->SaveToXML(*t);
    // every amount of a new message is written, the delegating VAT number is not
    for (const char* a : {"zakl_nepodl_dph=\"\"", "cerp_zuct=\"\"", "urceno_cerp_zuct=\"\"", "pouzit_zboz3=\"\"",
                          "overeni=\"false\"", "rezim=\"1\""})
        EXPECT_TRUE(x.contains(a)) << a;
    EXPECT_FALSE(x.contains("dic_poverujiciho"));
    EXPECT_TRUE(x.contains("<Trzba xmlns=\"http://fs.mfcr.cz/eet/schema/v3\"><Hlavicka "));

    // read back it is the same message; unassigned members stay unassigned
    eet::Trzba p = pevnaTrzba();
    p.KontrolniKody.pkp = QStringLiteral("QUJD");
    p.KontrolniKody.bkp = QStringLiteral("01234567-89ABCDEF-01234567-89ABCDEF-01234567");
    p.Data.id_pokl = QStringLiteral("<&\"'>");
    eet::Trzba zpet;
    ASSERT_TRUE(k->LoadFromXML(zpet, k->SaveToXML(p)));
    EXPECT_EQ(k->SaveToXML(zpet), k->SaveToXML(p));
    EXPECT_EQ(zpet.Data.id_pokl, p.Data.id_pokl);
    EXPECT_EQ(zpet.Data.dat_trzby, QDateTime(QDate(2017, 3, 1), QTime(9, 5, 7)));
    EXPECT_FALSE(zpet.Data.zakl_dan3.prirazena);
    EXPECT_TRUE(zpet.Data.cerp_zuct.prirazena);
    EXPECT_EQ(zpet.KontrolniKody.bkp, p.KontrolniKody.bkp);
    // a huge field goes out and comes back whole; one beyond the reader's limits is refused
    p.Data.porad_cis = QString(3 * 1024 * 1024, QLatin1Char('7'));
    ASSERT_TRUE(k->LoadFromXML(zpet, k->SaveToXML(p)));
    EXPECT_EQ(zpet.Data.porad_cis, p.Data.porad_cis);
    p.Data.porad_cis = QString(12 * 1024 * 1024, QLatin1Char('7'));
    EXPECT_FALSE(k->LoadFromXML(zpet, k->SaveToXML(p)));
    EXPECT_FALSE(k->LoadFromXML(zpet, "<Odpoved xmlns=\"http://fs.mfcr.cz/eet/schema/v3\"/>"));
    EXPECT_FALSE(k->LoadFromXML(zpet, "nic"));
}

TEST_F(EETKlient, CteniOdpovedi)
{
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        bool potvrzeni, chyba;
        QStringList varovani;
    };
    const std::vector<Pripad> pripady = {
        {"potvrzeni", kPotvrzeni, true, false, {}},
        {"tri varovani", kPotvrzeni + "<eet:Varovani kod_varov=\"1\">prvni</eet:Varovani><eet:Varovani kod_varov=\"3\">"
                                      "druhe</eet:Varovani><eet:Varovani kod_varov=\"5\">treti</eet:Varovani>",
         true, false, {"1 prvni", "3 druhe", "5 treti"}},
        {"chyba", "<eet:Hlavicka dat_odmit=\"2017-03-01T09:05:09+01:00\"/><eet:Chyba kod=\"-3\" test=\"true\">"
                  "Zprava neodpovida XML schematu</eet:Chyba>", false, true, {}},
        {"nic", "<eet:Hlavicka/>", false, false, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        xml::Document d = xml::parse(sablonaOdpovedi("x", p.obsah));
        ASSERT_FALSE(d.isNull());
        eet::Odpoved o;
        ASSERT_TRUE(eet::ctiOdpoved(xml::child(xml::child(d.root(), "Body"), "Odpoved"), o));
        EXPECT_EQ(o.Potvrzeni.prirazena, p.potvrzeni);
        EXPECT_EQ(o.Chyba.prirazena, p.chyba);
        QStringList v;
        for (const auto& w : o.Varovani) v << QStringLiteral("%1 %2").arg(w.kod_varov).arg(w.text);
        EXPECT_EQ(v, p.varovani);
        EXPECT_EQ(TEETTrzba::HasVarovani(&o), !p.varovani.isEmpty());
        if (p.chyba) {
            EXPECT_EQ(o.Chyba.hodnota.kod, -3);
            EXPECT_EQ(o.Chyba.hodnota.text, QStringLiteral("Zprava neodpovida XML schematu"));
            EXPECT_TRUE(o.Hlavicka.dat_odmit.prirazena);
        }
    }
    EXPECT_FALSE(TEETTrzba::HasVarovani(nullptr));
}

// The request with the values that change with the key (certificate, codes,
// digest, signature) replaced by a mark.
QByteArray bezKlice(QByteArray x)
{
    for (const char* prvek : {"wsse:BinarySecurityToken", "pkp", "bkp", "ds:DigestValue", "ds:SignatureValue"}) {
        const QRegularExpression re(QStringLiteral("(<%1[^>]*>)[^<]*(</%1>)").arg(QLatin1String(prvek)));
        x = QString::fromUtf8(x).replace(re, QStringLiteral("\\1#\\2")).toUtf8();
    }
    return x;
}

TEST_F(EETKlient, PodepsanyPozadavekAOdpovedSluzby)
{
    Pasmo pasmo("Europe/Prague");
    Sluzba sluzba(*tls, odpoved(QStringLiteral("sluzba.p12")));
    auto k = klient(sluzba.url());
    QByteArray videny;
    k->OnBeforeSendRequest = [&](const QString& m, const QByteArray& x) {
        EXPECT_EQ(m, QStringLiteral("OdeslaniTrzby"));
        videny = x;
    };
    k->Initialize();
    eet::Trzba t = pevnaTrzba();
    std::unique_ptr<eet::Odpoved> o = k->OdeslaniTrzby(t);
    ASSERT_TRUE(o) << k->ErrorMessage().toStdString();
    EXPECT_EQ(k->ErrorCode(), 0);
    EXPECT_TRUE(k->ValidResponse());
    ASSERT_TRUE(o->Potvrzeni.prirazena);
    EXPECT_EQ(o->Potvrzeni.hodnota.fik, QStringLiteral("b3a09b52-7c87-4014-a496-4c7a53cf9125-ff"));
    EXPECT_FALSE(TEETTrzba::HasVarovani(o.get()));

    // what went over the wire is what the hook saw, with the service's action
    const QByteArray pozadavek = sluzba.prijato(1);
    EXPECT_EQ(pozadavek, videny);
    EXPECT_EQ(sluzba.prijato(1, "soapaction"), QByteArray("\"http://fs.mfcr.cz/eet/OdeslaniTrzby\""));

    // the golden file, but for the values of the key
    QFile zlaty(kSlozka + QStringLiteral("eet_pozadavek.xml"));
    ASSERT_TRUE(zlaty.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(bezKlice(pozadavek)), QString::fromUtf8(zlaty.readAll()));
    EXPECT_TRUE(pozadavek.contains(k->Signer().GetRawCertDataAsBase64String().toLatin1()));
    EXPECT_TRUE(pozadavek.contains(t.KontrolniKody.pkp.toLatin1()));

    // its signature holds under the taxpayer's certificate
    TEETSigner overovatel;
    overovatel.LoadPFXCertFromStream(c->data(QStringLiteral("sluzba.p12")), eettest::kHeslo);
    overovatel.LoadVerifyCertFromStream(c->data(QStringLiteral("popl.pem")));
    overovatel.setActive(true);
    EXPECT_TRUE(overovatel.VerifyXML(pozadavek, "Body", "Id"));
    QByteArray zmeneny = pozadavek;
    zmeneny.replace("celk_trzba=\"34113.00\"", "celk_trzba=\"34114.00\"");
    EXPECT_FALSE(overovatel.VerifyXML(zmeneny, "Body", "Id"));
    // and for the library's own command-line verifier, told the body's id and the certificate
    for (const auto& [soubor, platny] : {std::pair{pozadavek, true}, std::pair{zmeneny, false}}) {
        c->zapis(QStringLiteral("pozadavek.xml"), soubor);
        QProcess xmlsec;
        xmlsec.start(QStringLiteral("xmlsec1"),
                     {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                      QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/:Body"), QStringLiteral("--pubkey-cert-pem"),
                      c->cesta(QStringLiteral("popl.pem")), c->cesta(QStringLiteral("pozadavek.xml"))});
        ASSERT_TRUE(xmlsec.waitForFinished(30000));
        EXPECT_EQ(xmlsec.exitCode() == 0, platny) << xmlsec.readAllStandardError().toStdString();
    }

    // its sale message is valid against the service's schema
    const int od = pozadavek.indexOf("<Trzba "), po = pozadavek.indexOf("</Trzba>") + 8;
    ASSERT_GT(od, 0);
    c->zapis(QStringLiteral("trzba.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + pozadavek.mid(od, po - od));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                              kSlozka + QStringLiteral("eet_trzba.xsd"), c->cesta(QStringLiteral("trzba.xml"))});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_F(EETKlient, OdpovediKtereNelzePrijmout)
{
    struct Pripad {
        const char* nazev;
        QByteArray odpoved;
        int stav;            // HTTP status of the answer
        int kod;             // ErrorCode
        QString zprava;      // ErrorMessage (when the call failed)
        bool platna;         // ValidResponse
    };
    const QByteArray cizi = odpoved(QStringLiteral("cizi.p12"));
    QByteArray dveTela = odpoved(QStringLiteral("sluzba.p12"));
    dveTela.replace("</soapenv:Envelope>", "<soapenv:Body><eet:Odpoved xmlns:eet=\"http://fs.mfcr.cz/eet/schema/v3\">"
                                           "<eet:Potvrzeni fik=\"podvrh\"/></eet:Odpoved></soapenv:Body></soapenv:Envelope>");
    const std::vector<Pripad> pripady = {
        {"podepsana jinym", cizi, 200, 0, {}, false},
        {"dve tela", dveTela, 200, 0, {}, false},
        {"text", "Service Unavailable", 200, -1, QStringLiteral("Přijmutá odpoveď není XML"), false},
        {"10 MB", "<a>" + QByteArray(10 * 1024 * 1024, 'x') + "</a>", 200, -1,
         QStringLiteral("Přijatá odpověď je příliš velká (%1 B)").arg(10 * 1024 * 1024 + 7), false},
        // a fault of the SOAP layer gives its reason
        {"SOAP fault", "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                       "<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>Neplatny podpis SOAP zpravy"
                       "</faultstring></soapenv:Fault></soapenv:Body></soapenv:Envelope>",
         500, -1, QStringLiteral("Neplatny podpis SOAP zpravy"), true},
        {"HTTP 503", "Service Unavailable", 503, -1, QStringLiteral("HTTP/1.1 503"), true},
    };
    Sluzba sluzba(*tls, QByteArray());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        sluzba.zapisOdpoved(p.odpoved, p.stav);
        auto k = klient(sluzba.url());
        k->Initialize();
        eet::Trzba t = pevnaTrzba();
        std::unique_ptr<eet::Odpoved> o = k->OdeslaniTrzby(t);
        EXPECT_EQ(k->ErrorCode(), p.kod);
        EXPECT_EQ(k->ErrorMessage(), p.zprava);
        EXPECT_EQ(k->ValidResponse(), p.platna);
        EXPECT_EQ(bool(o), p.kod == 0);
        // a returned answer is the first body's, never the second
        if (o && o->Potvrzeni.prirazena) {
            EXPECT_NE(o->Potvrzeni.hodnota.fik, QStringLiteral("podvrh"));
        }
    }
}

TEST_F(EETKlient, CasoveLimity)
{
    // no listener on the port
    int volny = 0;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        volny = s.serverPort();
    }
    // a server that takes the connection and never answers, and a service
    // that answers only after three seconds
    netservers::Server mlcici(QStringLiteral("silent"));
    Sluzba pomala(*tls, odpoved(QStringLiteral("sluzba.p12")), 3);
    struct Pripad {
        const char* nazev;
        QString url;
        qint64 nejmeneMs, nejviceMs;
    };
    const std::vector<Pripad> pripady = {
        {"nikdo neposloucha", QStringLiteral("https://127.0.0.1:%1/eet").arg(volny), 0, 400},
        {"spojeni bez odpovedi", QStringLiteral("https://127.0.0.1:%1/eet").arg(mlcici.port()), 350, 2500},
        {"odpoved po limitu", pomala.url(), 900, 2900},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto k = klient(p.url);
        k->ConnectTimeout = 400;
        k->SendTimeout = 300;
        k->ReceiveTimeout = 300;
        k->Initialize();
        eet::Trzba t = pevnaTrzba();
        QElapsedTimer hodiny;
        hodiny.start();
        std::unique_ptr<eet::Odpoved> o = k->OdeslaniTrzby(t);
        const qint64 ms = hodiny.elapsed();
        EXPECT_FALSE(o);
        EXPECT_EQ(k->ErrorCode(), -1);
        EXPECT_FALSE(k->ErrorMessage().isEmpty());
        EXPECT_GE(ms, p.nejmeneMs);
        EXPECT_LE(ms, p.nejviceMs);
    }
}

TEST_F(EETKlient, InicializaceAHeslo)
{
    auto k = klient(QString());
    try {
        k->Initialize();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("SOAP URL není vyplněna !!!"));
    }
    EXPECT_FALSE(k->IsInitialized());

    // a wrong password from the store: the message never holds it
    auto spatny = klient();
    secrets::setValue(QStringLiteral("EET_CertHeslo"), QStringLiteral("Spatne-heslo-77"));
    spatny->setPFXPasswordFromSecret(QStringLiteral("EET_CertHeslo"));
    try {
        spatny->Initialize();
        ADD_FAILURE();
    } catch (const EEETSignerException& e) {
        EXPECT_EQ(e.zprava(), QStringLiteral("Nesprávný certifikát poplatníka nebo heslo."));
    }
    EXPECT_FALSE(spatny->Signer().Active());
    secrets::remove(QStringLiteral("EET_CertHeslo"));
}

} // namespace
