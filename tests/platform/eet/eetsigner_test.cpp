// The signer of the sales registration: loading the taxpayer's PKCS#12 with
// its password and the trusted certificate, what it reads of the certificate,
// the RSA signature of a text, the signature of a SOAP message and the check
// of an answer's signature, and the encodings beside it.
#include <QLocale>
#include <gtest/gtest.h>
#include "platform/eet/eetcertifikaty.h"
#include "platform/eet/eetsigner.h"
#include "platform/programtime.h"

namespace {

using eettest::Certifikaty;

// A SOAP answer with a signature template over its body, as the service
// sends it (the certificate travels in the security token).
QByteArray sablonaOdpovedi(const QByteArray& certBase64, const QByteArray& teloNavic = {},
                           const QByteArray& odkaz = "#Body-1")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header>"
           "<wsse:Security xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
           "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" "
           "soapenv:mustUnderstand=\"1\">"
           "<wsse:BinarySecurityToken wsu:Id=\"cert-1\" EncodingType=\"http://docs.oasis-open.org/wss/2004/01/"
           "oasis-200401-wss-soap-message-security-1.0#Base64Binary\" ValueType=\"http://docs.oasis-open.org/wss/"
           "2004/01/oasis-200401-wss-x509-token-profile-1.0#X509v3\">" +
           certBase64 +
           "</wsse:BinarySecurityToken>"
           "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"SIG-1\"><ds:SignedInfo>"
           "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
           "<ds:Reference URI=\"" + odkaz + "\"><ds:Transforms><ds:Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "</ds:Transforms><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue/>"
           "</ds:Reference></ds:SignedInfo><ds:SignatureValue/><ds:KeyInfo><wsse:SecurityTokenReference>"
           "<wsse:Reference URI=\"#cert-1\"/></wsse:SecurityTokenReference></ds:KeyInfo></ds:Signature>"
           "</wsse:Security></soapenv:Header>"
           "<soapenv:Body xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" "
           "wsu:Id=\"Body-1\"><eet:Odpoved xmlns:eet=\"http://fs.mfcr.cz/eet/schema/v3\">"
           "<eet:Hlavicka uuid_zpravy=\"b3a09b52-7c87-4014-a496-4c7a53cf9120\" dat_prij=\"2017-03-01T09:05:09+01:00\"/>"
           "<eet:Potvrzeni fik=\"b3a09b52-7c87-4014-a496-4c7a53cf9125-ff\" test=\"true\"/></eet:Odpoved>"
           "</soapenv:Body>" + teloNavic + "</soapenv:Envelope>\n";
}

class EETSigner : public ::testing::Test {
protected:
    inline static Certifikaty* c = nullptr;
    static void SetUpTestSuite() { c = new Certifikaty; }
    static void TearDownTestSuite()
    {
        delete c;
        c = nullptr;
    }
    // An active signer of the key `p12` that trusts `duveryhodny`.
    static void aktivuj(TEETSigner& s, const QString& p12, const QString& duveryhodny = QStringLiteral("sluzba.pem"))
    {
        s.LoadPFXCertFromStream(c->data(p12), kHeslo());
        if (!duveryhodny.isEmpty()) s.LoadVerifyCertFromStream(c->data(duveryhodny));
        s.setActive(true);
    }
    static QByteArray kHeslo() { return QByteArray(eettest::kHeslo); }
    // An answer signed by the key `p12`.
    static QByteArray podepsanaOdpoved(const QString& p12, const QByteArray& navic = {}, const QByteArray& odkaz = "#Body-1")
    {
        TEETSigner sluzba;
        aktivuj(sluzba, p12, {});
        QByteArray x = sablonaOdpovedi(sluzba.GetRawCertDataAsBase64String().toLatin1(), navic, odkaz);
        EXPECT_TRUE(sluzba.SignXML(x));
        return x;
    }
};

TEST_F(EETSigner, AktivaceAJejiChyby)
{
    struct Pripad {
        const char* nazev;
        QByteArray pfx;
        QByteArray heslo;
        QByteArray duveryhodny;
        QString zprava;   // empty: activates
        bool overovaci;   // VerifyCertIncluded after a success
    };
    const QByteArray pfx = c->data(QStringLiteral("popl.p12"));
    QByteArray poskozeny = pfx;
    poskozeny[poskozeny.size() / 2] = char(poskozeny[poskozeny.size() / 2] ^ 0x5a);
    const std::vector<Pripad> pripady = {
        {"PEM", pfx, kHeslo(), c->data(QStringLiteral("sluzba.pem")), {}, true},
        {"DER", pfx, kHeslo(), c->data(QStringLiteral("sluzba.der")), {}, true},
        {"bez kontrolniho", pfx, kHeslo(), {}, {}, false},
        {"spatne heslo", pfx, "jine heslo", {}, QStringLiteral("Nesprávný certifikát poplatníka nebo heslo."), false},
        {"smeti misto PKCS#12", QByteArray(3000, 'x'), kHeslo(), {}, QStringLiteral("Nesprávný certifikát poplatníka nebo heslo."), false},
        {"poskozeny PKCS#12", poskozeny, kHeslo(), {}, QStringLiteral("Nesprávný certifikát poplatníka nebo heslo."), false},
        {"prazdny PKCS#12", QByteArray(), kHeslo(), {}, QStringLiteral("Nesprávný certifikát poplatníka nebo heslo."), false},
        {"smeti misto kontrolniho", pfx, kHeslo(), QByteArray("-----BEGIN CERTIFICATE-----\nabc\n-----END CERTIFICATE-----\n"),
         QStringLiteral("Kontrolní certifikát není platný"), false},
        {"smeti DER", pfx, kHeslo(), QByteArray(500, '\x30'), QStringLiteral("Kontrolní certifikát není platný"), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TEETSigner s;
        s.LoadPFXCertFromStream(p.pfx, p.heslo);
        s.LoadVerifyCertFromStream(p.duveryhodny);
        QString zprava;
        try {
            s.setActive(true);
        } catch (const EEETSignerException& e) {
            zprava = e.zprava();
        }
        EXPECT_EQ(zprava, p.zprava);
        EXPECT_EQ(s.Active(), p.zprava.isEmpty());
        EXPECT_EQ(s.VerifyCertIncluded(), p.overovaci);
        EXPECT_FALSE(zprava.contains(QLatin1String(eettest::kHeslo)));
        if (!p.zprava.isEmpty()) {
            // the password went with the failed attempt: nothing to try again with
            try {
                s.setActive(true);
                ADD_FAILURE() << "activated again without a password";
            } catch (const EEETSignerException& e) {
                EXPECT_EQ(e.zprava(), QStringLiteral("Není zadáno heslo k certifikátu"));
            }
            EXPECT_FALSE(s.Active());
        }
    }
}

TEST_F(EETSigner, PrazdneHesloANacitaniZaChodu)
{
    TEETSigner s;
    try {
        s.LoadPFXCertFromStream(c->data(QStringLiteral("popl.p12")), QByteArray());
        ADD_FAILURE();
    } catch (const EEETSignerException& e) {
        EXPECT_EQ(e.zprava(), QStringLiteral("Není zadáno heslo k certifikátu"));
    }
    aktivuj(s, QStringLiteral("popl.p12"));
    EXPECT_THROW(s.LoadPFXCertFromStream(c->data(QStringLiteral("popl.p12")), kHeslo()), EEETSignerException);
    EXPECT_THROW(s.LoadVerifyCertFromStream(c->data(QStringLiteral("sluzba.pem"))), EEETSignerException);
    s.setActive(false);
    try {
        s.SignString(QStringLiteral("x"));
        ADD_FAILURE();
    } catch (const EEETSignerException& e) {
        EXPECT_EQ(e.zprava(), QStringLiteral("Signer neni aktivován"));
    }
}

TEST_F(EETSigner, UdajeCertifikatu)
{
    TEETSigner s;
    aktivuj(s, QStringLiteral("popl.p12"));
    // the whole common name, blanks and diacritics included
    EXPECT_EQ(s.PrivKeyInfo().Subject, QString::fromUtf8(eettest::kCNPoplatnika));
    EXPECT_EQ(s.PrivKeyInfo().SerialNumber, QStringLiteral("0a:1b"));
    EXPECT_EQ(s.PrivKeyInfo().Name, QStringLiteral("p"));
    // the certificate's validity as OpenSSL made it (on the machine's clock)
    const auto platnost = [&](const char* volba) {
        QString t = QString::fromLatin1(c->spust({"x509", "-in", "popl.pem", "-noout", volba})).simplified();
        t = t.mid(t.indexOf(QLatin1Char('=')) + 1);
        QDateTime d = QLocale::c().toDateTime(t, QStringLiteral("MMM d HH:mm:ss yyyy 'GMT'"));
        d.setTimeSpec(Qt::UTC);
        return d.toLocalTime();
    };
    EXPECT_EQ(s.PrivKeyInfo().notValidBefore, platnost("-startdate"));
    EXPECT_EQ(s.PrivKeyInfo().notValidAfter, platnost("-enddate"));
    EXPECT_EQ(s.PrivKeyInfo().notValidBefore.daysTo(s.PrivKeyInfo().notValidAfter), 30);
    EXPECT_EQ(s.GetRawCertDataAsBase64String().toLatin1(),
              c->spust({"x509", "-in", "popl.pem", "-outform", "DER"}).toBase64());

    // with another certificate in the PKCS#12, the one of the key is read and sent
    TEETSigner sDalsim;
    aktivuj(sDalsim, QStringLiteral("popl_s_dalsim.p12"));
    EXPECT_EQ(sDalsim.PrivKeyInfo().Subject, QString::fromUtf8(eettest::kCNPoplatnika));
    EXPECT_EQ(sDalsim.GetRawCertDataAsBase64String(), s.GetRawCertDataAsBase64String());

    // an expired certificate still loads; its dates tell the caller
    TEETSigner stary;
    aktivuj(stary, QStringLiteral("stary.p12"));
    EXPECT_EQ(stary.PrivKeyInfo().notValidAfter, QDateTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC).toLocalTime());
    EXPECT_EQ(stary.PrivKeyInfo().notValidBefore, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime());
    EXPECT_EQ(stary.PrivKeyInfo().Subject, QStringLiteral("Stary poplatnik"));
}

TEST_F(EETSigner, CasyASN1)
{
    struct Pripad {
        QByteArray text;
        int typ;
        QDateTime cas;     // invalid: the message below
        QString zprava;
    };
    const auto utc = [](int r, int m, int d, int h, int mi, int s) {
        return QDateTime(QDate(r, m, d), QTime(h, mi, s), Qt::UTC).toLocalTime();
    };
    const std::vector<Pripad> pripady = {
        {"491231235959Z", 23, utc(2049, 12, 31, 23, 59, 59), {}},
        {"500101000000Z", 23, utc(1950, 1, 1, 0, 0, 0), {}},
        {"1703010905Z", 23, utc(2017, 3, 1, 9, 5, 0), {}},
        {"20500101120030Z", 24, utc(2050, 1, 1, 12, 0, 30), {}},
        {"170301090507", 23, QDateTime(QDate(2017, 3, 1), QTime(9, 5, 7)), {}},
        {"170301090", 23, {}, QStringLiteral("Invalid ASN1 UTC date format (too short).")},
        {"20500101120", 24, {}, QStringLiteral("Invalid ASN1 generic date format (too short).")},
        {"17030109x5Z", 23, {}, QStringLiteral("Invalid ASN1 date format (invalid char).")},
        {"170301090507Z", 4, {}, QStringLiteral("Invalid ASN1 date format.")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text.constData());
        QString zprava;
        QDateTime cas;
        try {
            cas = EETAsn1Cas(p.text, p.typ);
        } catch (const EEETSignerException& e) {
            zprava = e.zprava();
        }
        EXPECT_EQ(zprava, p.zprava);
        EXPECT_EQ(cas, p.cas);
    }
}

TEST_F(EETSigner, Kodovani)
{
    EXPECT_EQ(EETHex(EETSHA1("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(EETSHA1(QByteArray()).size(), 20);
    struct Pripad {
        QByteArray data;
        QByteArray base64;
        QString hex;
        QString base32;   // the general encoder with 5 bits and "=" to a multiple of 8
    };
    const QString abeceda32 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
    const std::vector<Pripad> pripady = {
        {"", "", "", ""},
        {"f", "Zg==", "66", "MY======"},
        {"fo", "Zm8=", "666F", "MZXQ===="},
        {"foobar", "Zm9vYmFy", "666F6F626172", "MZXW6YTBOI======"},
        {QByteArray("\x00\xff\x0a", 3), "AP8K", "00FF0A", "AD7QU==="},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.data.toHex().constData());
        EXPECT_EQ(EETBase64(p.data), p.base64);
        EXPECT_EQ(EETHex(p.data), p.hex);
        EXPECT_EQ(EETKoduj(p.data, 5, abeceda32, 8), p.base32);
    }
}

TEST_F(EETSigner, PodpisTextu)
{
    TEETSigner s;
    aktivuj(s, QStringLiteral("popl.p12"));
    for (const QString& text : {QString(), QStringLiteral("CZ00000019|273|/5546/RO24|0/6460/ZQ42|2017-03-01T09:05:07+01:00|34113.00"),
                                QStringLiteral("Příliš žluťoučký kůň")}) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray podpis = s.SignString(text);
        ASSERT_EQ(podpis.size(), 256);
        EXPECT_TRUE(c->overPodpisPoplatnika(text.toUtf8(), podpis));
        EXPECT_EQ(s.SignString(text), podpis);   // the same key signs the same text alike
    }
    // a key of another size gives a signature the service would not take
    TEETSigner maly;
    aktivuj(maly, QStringLiteral("maly.p12"));
    try {
        maly.SignString(QStringLiteral("a"));
        ADD_FAILURE();
    } catch (const EEETSignerException& e) {
        EXPECT_EQ(e.zprava(), QStringLiteral("Chyba při podepisování - neočekávaná velikost podpisu 128 B"));
    }
}

TEST_F(EETSigner, PodpisAOvereniOdpovedi)
{
    TEETSigner klient;
    aktivuj(klient, QStringLiteral("popl.p12"));
    const QByteArray platna = podepsanaOdpoved(QStringLiteral("sluzba.p12"));
    ASSERT_FALSE(platna.contains("<ds:DigestValue/>"));
    EXPECT_TRUE(klient.VerifyXML(platna, "Body", "Id"));

    // a changed byte of the body
    QByteArray zmenena = platna;
    zmenena.replace("4c7a53cf9125-ff", "4c7a53cf9126-ff");
    EXPECT_FALSE(klient.VerifyXML(zmenena, "Body", "Id"));

    // signed by a key whose certificate the client does not trust
    EXPECT_FALSE(klient.VerifyXML(podepsanaOdpoved(QStringLiteral("cizi.p12")), "Body", "Id"));

    // a second element with the body's id, or a second body
    QByteArray dveId = platna;
    dveId.replace("</soapenv:Header>", "<x wsu:Id=\"Body-1\" xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/"
                                       "oasis-200401-wss-wssecurity-utility-1.0.xsd\"/></soapenv:Header>");
    EXPECT_FALSE(klient.VerifyXML(dveId, "Body", "Id"));
    EXPECT_FALSE(klient.VerifyXML(podepsanaOdpoved(QStringLiteral("sluzba.p12"), "<soapenv:Body/>"), "Body", "Id"));
    // a signature over something else than the body
    const QByteArray jinam = podepsanaOdpoved(QStringLiteral("sluzba.p12"), {}, "#cert-1");
    EXPECT_FALSE(klient.VerifyXML(jinam, "Body", "Id"));

    // without a signature
    QByteArray bezPodpisu = platna;
    bezPodpisu.remove(bezPodpisu.indexOf("<ds:Signature"),
                      bezPodpisu.indexOf("</ds:Signature>") + 15 - bezPodpisu.indexOf("<ds:Signature"));
    EXPECT_FALSE(klient.VerifyXML(bezPodpisu, "Body", "Id"));

    // a client that trusts no certificate accepts nothing
    TEETSigner bezDuvery;
    aktivuj(bezDuvery, QStringLiteral("popl.p12"), {});
    EXPECT_FALSE(bezDuvery.VerifyXML(platna, "Body", "Id"));
}

TEST_F(EETSigner, OdpovedKterouNelzeCist)
{
    TEETSigner klient;
    aktivuj(klient, QStringLiteral("popl.p12"));
    const QByteArray velka = "<?xml version=\"1.0\"?><a>" + QByteArray(10 * 1024 * 1024, 'x') + "</a>";
    const QByteArray entity = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>";
    struct Pripad {
        const char* nazev;
        QByteArray text;
        QString zprava;
    };
    const std::vector<Pripad> pripady = {
        {"text", "Service Unavailable", QStringLiteral("Přijmutá odpoveď není XML")},
        {"prazdna", "", QStringLiteral("Přijmutá odpoveď není XML")},
        {"DTD a entita", entity, QStringLiteral("Přijmutá odpoveď není XML")},
        {"10 MB", velka, QStringLiteral("Přijatá odpověď je příliš velká (%1 B)").arg(velka.size())},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        try {
            klient.VerifyXML(p.text, "Body", "Id");
            ADD_FAILURE() << "accepted";
        } catch (const EEETXMLException& e) {
            EXPECT_EQ(e.zprava(), p.zprava);
        }
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("beforeverify.xml")));
}

TEST_F(EETSigner, DvaSigneryPoSobe)
{
    auto prvni = std::make_unique<TEETSigner>();
    aktivuj(*prvni, QStringLiteral("popl.p12"));
    TEETSigner druhy;
    aktivuj(druhy, QStringLiteral("popl.p12"));
    prvni.reset();
    EXPECT_EQ(druhy.SignString(QStringLiteral("a")).size(), 256);
    EXPECT_TRUE(druhy.VerifyXML(podepsanaOdpoved(QStringLiteral("sluzba.p12")), "Body", "Id"));
}

} // namespace
