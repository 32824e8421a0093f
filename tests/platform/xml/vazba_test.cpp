// The typed views of written XML: the order of first access, elements that
// read accessors add, lists, the signature template and the security header.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "platform/xml/vazba.h"
#include "platform/xml/wsse.h"
#include "platform/xml/xmldsig.h"

namespace {

// The document without its declaration line.
QByteArray telo(const xmlvazba::Uzel& u)
{
    QByteArray x = u.dokumentXml();
    return x.mid(x.indexOf('\n') + 1).trimmed();
}

TEST(XmlVazba, NovyDokumentAPoradiPrvnihoPristupu)
{
    xmlvazba::Uzel koren = xmlvazba::novyDokument("urn:a", nullptr, "Faktura");
    EXPECT_EQ(koren.dokumentXml(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Faktura xmlns=\"urn:a\"/>\n"));
    QTemporaryDir d;
    ASSERT_TRUE(koren.ulozDokument(d.filePath(QStringLiteral("f.xml"))));
    QFile f(d.filePath(QStringLiteral("f.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), koren.dokumentXml());

    // the later property set first is written first; reading adds an empty element
    koren.setTextPrvku("Poznamka", QStringLiteral("a < b & \"c\""));
    EXPECT_EQ(koren.textPrvku("Cislo"), QString());
    koren.setCisloPrvku("Cislo", 42);
    koren.prvek("Dodavatel").setAtribut("ico", QStringLiteral("123"));
    EXPECT_EQ(telo(koren), QByteArray("<Faktura xmlns=\"urn:a\"><Poznamka>a &lt; b &amp; \"c\"</Poznamka>"
                                      "<Cislo>42</Cislo><Dodavatel ico=\"123\"/></Faktura>"));
    EXPECT_EQ(koren.cisloPrvku("Cislo"), 42);
    EXPECT_EQ(koren.textPrvku("Poznamka"), QStringLiteral("a < b & \"c\""));
}

TEST(XmlVazba, Seznamy)
{
    xmlvazba::Uzel koren = xmlvazba::novyDokument("urn:a", "p", "Radky");
    xmlvazba::Seznam<xmlvazba::Uzel> radky(koren, "Radek");
    EXPECT_EQ(radky.Count(), 0);
    radky.Add().setText(QStringLiteral("1"));
    radky.Add().setText(QStringLiteral("2"));
    radky.Add().setText(QStringLiteral("3"));
    radky.Insert(0).setText(QStringLiteral("0"));
    radky.Insert(2).setText(QStringLiteral("1b"));
    ASSERT_EQ(radky.Count(), 5);
    QStringList texty;
    for (int i = 0; i < radky.Count(); ++i) texty << radky[i].text();
    EXPECT_EQ(texty, QStringList({"0", "1", "1b", "2", "3"}));
    // items take the owner's prefix
    EXPECT_TRUE(telo(koren).startsWith("<p:Radky xmlns:p=\"urn:a\"><p:Radek>0</p:Radek>"));
    EXPECT_TRUE(radky[7].isNull());
}

TEST(XmlVazba, SablonaPodpisu)
{
    xmldsig::TXMLSignatureType sig = xmldsig::NewSignatureDocument();
    EXPECT_EQ(telo(sig), QByteArray("<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"/>"));
    // reading a complex property adds the element
    xmldsig::TXMLSignedInfoType si = sig.SignedInfo();
    si.CanonicalizationMethod().setAlgorithm(QLatin1String(xmldsig::kExcC14N));
    si.SignatureMethod().setAlgorithm(QLatin1String(xmldsig::kRsaSha256));
    // the reference list adds nothing until an item is added, then after the methods
    EXPECT_EQ(si.Reference().Count(), 0);
    xmldsig::TXMLReferenceType ref = si.Reference().Add();
    ref.setURI(QStringLiteral("#id-TheBody"));
    ref.Transforms().Add().setAlgorithm(QLatin1String(xmldsig::kExcC14N));
    ref.DigestMethod().setAlgorithm(QLatin1String(xmldsig::kSha256));
    ref.setDigestValue(QString());
    sig.SignatureValue().setText(QString());
    sig.KeyInfo().setId(QStringLiteral("TheKeyInfo"));
    sig.setId(QStringLiteral("id-TheSignature"));
    EXPECT_EQ(telo(sig),
              QByteArray("<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"id-TheSignature\">"
                         "<ds:SignedInfo><ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
                         "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
                         "<ds:Reference URI=\"#id-TheBody\"><ds:Transforms>"
                         "<ds:Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/></ds:Transforms>"
                         "<ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue/>"
                         "</ds:Reference></ds:SignedInfo><ds:SignatureValue/><ds:KeyInfo Id=\"TheKeyInfo\"/>"
                         "</ds:Signature>"));
    EXPECT_EQ(ref.URI(), QStringLiteral("#id-TheBody"));
    EXPECT_EQ(si.Reference()[0].DigestMethod().Algorithm(), QLatin1String(xmldsig::kSha256));
}

TEST(XmlVazba, PrvekPresunutyDoJinehoDokumentu)
{
    xmlvazba::Uzel obalka = xmlvazba::novyDokument("urn:obalka", "o", "Obalka");
    {
        wsse::TXMLSecurityHeaderType sec = wsse::NewSecurityHeader();
        sec.BinarySecurityToken().setEncodingType(QStringLiteral("E"));
        obalka.pripoj(sec);
        // the moved element lives on in the envelope after its own document is gone
    }
    wsse::TXMLSecurityHeaderType sec(obalka.najdiNs(wsse::kNsWsse, "Security"));
    ASSERT_FALSE(sec.isNull());
    sec.setAtributNs("urn:obalka", "o", "mustUnderstand", QStringLiteral("1"));
    EXPECT_EQ(sec.BinarySecurityToken().EncodingType(), QStringLiteral("E"));
    EXPECT_EQ(telo(obalka),
              QByteArray("<o:Obalka xmlns:o=\"urn:obalka\"><wsse:Security xmlns:wsse=\"") + wsse::kNsWsse +
                  "\" xmlns:wsu=\"" + wsse::kNsWsu +
                  "\" o:mustUnderstand=\"1\"><wsse:BinarySecurityToken EncodingType=\"E\"/></wsse:Security></o:Obalka>");
}

} // namespace
