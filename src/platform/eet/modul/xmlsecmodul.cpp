// The XML-signature module: the taxpayer's key from PKCS#12 data, the RSA
// signature of a text, the enveloped signature of a SOAP message and the
// check of an answer's signature, over xmlsec1 with its OpenSSL back end.
// Built beside the program and opened when the first signer is made, so that
// a start that never signs loads none of these libraries.
#include "platform/eet/xmlsecrozhrani.h"
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <cstring>
#include <functional>
#include <vector>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

constexpr char kNsSoap[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char kNsEet[] = "http://fs.mfcr.cz/eet/schema/v3";
constexpr char kNsWsse[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";

constexpr char kNsWsu[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";

constexpr char kChybnyKlic[] = "Nesprávný certifikát poplatníka nebo heslo.";

[[noreturn]] void chyba(const std::string& text) { throw std::runtime_error(text); }

// The libraries report through the errors they return; their own printing
// would only fill the terminal.
void tiche(const char*, int, const char*, const char*, const char*, int, const char*) {}

struct Doc {
    xmlDocPtr d = nullptr;
    ~Doc() { if (d) xmlFreeDoc(d); }
};

struct DSig {
    xmlSecDSigCtxPtr c = nullptr;
    ~DSig() { if (c) xmlSecDSigCtxDestroy(c); }
};

QByteArray text(xmlNodePtr n)
{
    xmlChar* t = xmlNodeGetContent(n);
    QByteArray r(t ? reinterpret_cast<const char*>(t) : "");
    if (t) xmlFree(t);
    return r;
}

// The attributes of an element with the local name `jmeno`, of any namespace
// ("wsu:Id" counts as "Id").
std::vector<xmlAttrPtr> atributy(xmlNodePtr n, const char* jmeno)
{
    std::vector<xmlAttrPtr> r;
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (xmlStrEqual(a->name, X(jmeno))) r.push_back(a);
    return r;
}

QByteArray hodnota(xmlDocPtr doc, xmlAttrPtr a)
{
    xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
    QByteArray r(v ? reinterpret_cast<const char*>(v) : "");
    if (v) xmlFree(v);
    return r;
}

// Registers the attribute as the document's ID; false when another element
// holds that ID already.
bool registrujId(xmlDocPtr doc, xmlAttrPtr a)
{
    const QByteArray v = hodnota(doc, a);
    if (xmlAttrPtr jiny = xmlGetID(doc, X(v.constData()))) return jiny == a;
    return xmlAddID(nullptr, doc, X(v.constData()), a) != nullptr;
}

void vsechnyPrvky(xmlNodePtr n, const std::function<void(xmlNodePtr)>& f)
{
    for (xmlNodePtr c = n; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) {
            f(c);
            vsechnyPrvky(c->children, f);
        }
}

// Elements of that local name in any namespace.
int pocetPrvku(xmlNodePtr koren, const char* jmeno)
{
    int n = 0;
    vsechnyPrvky(koren, [&](xmlNodePtr c) {
        if (xmlStrEqual(c->name, X(jmeno))) ++n;
    });
    return n;
}

QByteArray asn1Text(const ASN1_TIME* t, int* typ)
{
    *typ = t ? ASN1_STRING_type(t) : 0;
    if (!t) return {};
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(t)), ASN1_STRING_length(t));
}

} // namespace

struct KorvanXmlsecKlic {
    xmlSecKeysMngrPtr podpis = nullptr;   // the taxpayer's key "p", for signing only
    xmlSecKeysMngrPtr overeni = nullptr;  // the trusted certificates, for answers only
    xmlSecKeyPtr klic = nullptr;          // held by `podpis`
    EVP_PKEY* pkey = nullptr;
    ~KorvanXmlsecKlic()
    {
        if (podpis) xmlSecKeysMngrDestroy(podpis);
        if (overeni) xmlSecKeysMngrDestroy(overeni);
        if (pkey) EVP_PKEY_free(pkey);
    }
};

namespace {

void inicializuj()
{
    static std::once_flag jednou;
    static std::string problem;
    std::call_once(jednou, [] {
        xmlInitParser();
        // signature and digest values and certificates on one line each
        xmlSecBase64SetDefaultLineSize(0);
        if (xmlSecInit() < 0) {
            problem = "Nepodařila se inicializace xmlsec";
            return;
        }
        if (xmlSecCheckVersionExt(1, 2, 18, xmlSecCheckVersionABICompatible) != 1) {
            problem = "Neplatná verze knihovny xmlsec.dll.";
            return;
        }
        if (xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0) problem = "Nepodařila se inicializace xmlsec";
        xmlSecErrorsSetCallback(tiche);
    });
    if (!problem.empty()) chyba(problem);
}

xmlSecKeysMngrPtr novyMngr()
{
    xmlSecKeysMngrPtr m = xmlSecKeysMngrCreate();
    if (!m) chyba("Nepodařilo se vytvořit uložiště klíčů, funkce: xmlSecKeysMngrCreate()");
    if (xmlSecOpenSSLAppDefaultKeysMngrInit(m) < 0) {
        xmlSecKeysMngrDestroy(m);
        chyba("Nepodařilo se vytvořit uložiště klíčů, funkce: xmlSecKeysMngrCreate()");
    }
    return m;
}

KorvanXmlsecKlic* nactiKlic(const QByteArray& pfx, const QByteArray& heslo, const QByteArray& duveryhodny,
                            KorvanXmlsecInfo* info)
{
    inicializuj();
    if (pfx.isEmpty()) chyba(kChybnyKlic);
    auto k = std::make_unique<KorvanXmlsecKlic>();

    // The key and the certificate that belongs to it, read by OpenSSL.
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    {
        BIO* bio = BIO_new_mem_buf(pfx.constData(), int(pfx.size()));
        PKCS12* p12 = bio ? d2i_PKCS12_bio(bio, nullptr) : nullptr;
        if (bio) BIO_free(bio);
        const bool ok = p12 && PKCS12_parse(p12, heslo.constData(), &k->pkey, &cert, &ca) == 1;
        if (p12) PKCS12_free(p12);
        if (ca) sk_X509_pop_free(ca, X509_free);
        if (!ok || !k->pkey || !cert || X509_check_private_key(cert, k->pkey) != 1) {
            if (cert) X509_free(cert);
            chyba(kChybnyKlic);
        }
    }
    std::unique_ptr<X509, void (*)(X509*)> drzCert(cert, X509_free);
    if (info) {
        *info = KorvanXmlsecInfo();
        const X509_NAME* jmeno = X509_get_subject_name(cert);
        const int i = X509_NAME_get_index_by_NID(jmeno, NID_commonName, -1);
        if (i >= 0) {
            unsigned char* utf8 = nullptr;
            const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(jmeno, i)));
            if (n >= 0) info->subjectCN = QByteArray(reinterpret_cast<const char*>(utf8), n).trimmed();
            OPENSSL_free(utf8);
        }
        const ASN1_INTEGER* serial = X509_get0_serialNumber(cert);
        const unsigned char* b = ASN1_STRING_get0_data(serial);
        for (int j = 0; j < ASN1_STRING_length(serial); ++j) {
            if (j) info->serial += ':';
            info->serial += QByteArray::number(b[j], 16).rightJustified(2, '0');
        }
        info->notBefore = asn1Text(X509_get0_notBefore(cert), &info->notBeforeType);
        info->notAfter = asn1Text(X509_get0_notAfter(cert), &info->notAfterType);
        unsigned char* der = nullptr;
        const int n = i2d_X509(cert, &der);
        if (n > 0) info->certDer = QByteArray(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
    }

    // The same key for the XML-security library, under the name "p".
    k->podpis = novyMngr();
    xmlSecKeyPtr klic = xmlSecOpenSSLAppPkcs12LoadMemory(reinterpret_cast<const xmlSecByte*>(pfx.constData()),
                                                        static_cast<xmlSecSize>(pfx.size()), heslo.constData(), nullptr, nullptr);
    if (!klic) chyba(kChybnyKlic);
    if (xmlSecKeySetName(klic, X("p")) < 0) {
        xmlSecKeyDestroy(klic);
        chyba(kChybnyKlic);
    }
    klic->usage = xmlSecKeyUsageSign;
    if (xmlSecOpenSSLAppDefaultKeysMngrAdoptKey(k->podpis, klic) < 0) {
        xmlSecKeyDestroy(klic);
        chyba(kChybnyKlic);
    }
    k->klic = klic;

    // A store of its own for the answers: it holds no key, so an answer is
    // accepted only under a certificate that chains to a trusted one.
    k->overeni = novyMngr();
    if (!duveryhodny.isEmpty()) {
        const bool pem = duveryhodny.contains("-BEGIN CERTIFICATE-");
        if (xmlSecOpenSSLAppKeysMngrCertLoadMemory(k->overeni, reinterpret_cast<const xmlSecByte*>(duveryhodny.constData()),
                                                   static_cast<xmlSecSize>(duveryhodny.size()),
                                                   pem ? xmlSecKeyDataFormatPem : xmlSecKeyDataFormatDer,
                                                   xmlSecKeyDataTypeTrusted) < 0)
            chyba("Kontrolní certifikát není platný");
    }
    return k.release();
}

void uvolni(KorvanXmlsecKlic* k) { delete k; }

QByteArray podepisData(KorvanXmlsecKlic* k, const QByteArray& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx) chyba("Nepodarilo se inicializovat trasformaci kontextu");
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> drz(ctx, EVP_MD_CTX_free);
    if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, k->pkey) != 1)
        chyba("Chyba při podepisování, funkce: xmlSecTransformSetKey");
    size_t n = 0;
    const auto* vstup = reinterpret_cast<const unsigned char*>(data.constData());
    if (EVP_DigestSign(ctx, nullptr, &n, vstup, size_t(data.size())) != 1)
        chyba("Chyba při podepisování, funkce: xmlSecTransformCtxPrepare");
    QByteArray r(qsizetype(n), '\0');
    if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(r.data()), &n, vstup, size_t(data.size())) != 1)
        chyba("Chyba při podepisování, funkce: xmlSecTransformDefaultPushBin");
    r.resize(qsizetype(n));
    if (r.size() != 256)
        chyba("Chyba při podepisování - neočekávaná velikost podpisu " + std::to_string(r.size()) + " B");
    return r;
}

QByteArray ulozDoc(xmlDocPtr doc)
{
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(doc, &buf, &n, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    return r;
}

QByteArray podepisXml(KorvanXmlsecKlic* k, const QByteArray& xml)
{
    if (xml.isEmpty()) chyba("XML data jsou prázdná");
    Doc doc;
    doc.d = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNodePtr koren = doc.d ? xmlDocGetRootElement(doc.d) : nullptr;
    if (!koren) chyba("Chyba při podepisování XML: zpráva není XML");
    xmlNodePtr podpis = xmlSecFindNode(koren, xmlSecNodeSignature, xmlSecDSigNs);
    xmlNodePtr telo = xmlSecFindNode(koren, X("Body"), X(kNsSoap));
    if (!podpis || !telo) chyba("Chyba při podepisování XML: chybí prvek Signature nebo Body");
    // the identifiers of the message (body, token, token reference) as IDs
    bool jedinecne = true;
    vsechnyPrvky(koren, [&](xmlNodePtr c) {
        for (xmlAttrPtr a : atributy(c, "Id"))
            if (c == telo || (a->ns && xmlStrEqual(a->ns->href, X(kNsWsu)))) jedinecne = registrujId(doc.d, a) && jedinecne;
    });
    if (!jedinecne) chyba("Chyba při podepisování XML: identifikátory zprávy nejsou jedinečné");
    DSig ctx;
    ctx.c = xmlSecDSigCtxCreate(k->podpis);
    if (!ctx.c) chyba("Chyba při podepisování, funkce: xmlSecDSigCtxCreate");
    ctx.c->signKey = xmlSecKeyDuplicate(k->klic);
    // the key info holds the token reference, which the library leaves alone
    ctx.c->keyInfoWriteCtx.base64LineSize = 0;
    if (!ctx.c->signKey || xmlSecDSigCtxSign(ctx.c, podpis) < 0)
        chyba("Chyba při podepisování, funkce: xmlSecDSigCtxSign");
    return ulozDoc(doc.d);
}

KorvanXmlsecOvereni overXml(KorvanXmlsecKlic* k, const QByteArray& xml, const QByteArray& podepsanyUzel,
                            const QByteArray& idAtribut, QByteArray* duvod)
{
    auto neplatny = [&](const char* proc) {
        if (duvod) *duvod = proc;
        return KorvanXmlsecOvereni::Neplatny;
    };
    // No network, no DTD, no entities: an answer is read as the text it is.
    Doc doc;
    doc.d = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNodePtr koren = doc.d ? xmlDocGetRootElement(doc.d) : nullptr;
    if (!koren || doc.d->intSubset || doc.d->extSubset) {
        if (duvod) *duvod = koren ? "DOCTYPE" : "";
        return KorvanXmlsecOvereni::NeniXml;
    }
    QByteArray idTela;
    if (!podepsanyUzel.isEmpty()) {
        xmlNodePtr telo = xmlSecFindNode(koren, X(podepsanyUzel.constData()), X(kNsEet));
        if (!telo) telo = xmlSecFindNode(koren, X(podepsanyUzel.constData()), X(kNsSoap));
        if (!telo) return neplatny("bez podepsaného prvku");
        // one element of that name (the answer is read from it), with one
        // identifier that nothing else carries
        if (pocetPrvku(koren, podepsanyUzel.constData()) != 1) return neplatny("více podepsaných prvků");
        const auto ids = atributy(telo, idAtribut.constData());
        if (ids.size() != 1) return neplatny("identifikátor podepsaného prvku");
        idTela = hodnota(doc.d, ids.front());
        int stejnych = 0;
        vsechnyPrvky(koren, [&](xmlNodePtr c) {
            for (xmlAttrPtr a : atributy(c, idAtribut.constData()))
                if (hodnota(doc.d, a) == idTela) ++stejnych;
        });
        if (stejnych != 1 || !registrujId(doc.d, ids.front())) return neplatny("identifikátor není jedinečný");
    }
    xmlNodePtr token = xmlSecFindNode(koren, X("BinarySecurityToken"), X(kNsWsse));
    xmlNodePtr podpis = xmlSecFindNode(koren, xmlSecNodeSignature, xmlSecDSigNs);
    if (!podpis) return neplatny("bez podpisu");
    // The signature must cover exactly the signed element, nothing else.
    if (!idTela.isEmpty()) {
        xmlNodePtr info = xmlSecFindChild(podpis, xmlSecNodeSignedInfo, xmlSecDSigNs);
        int odkazu = 0;
        QByteArray uri;
        for (xmlNodePtr c = info ? info->children : nullptr; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, xmlSecNodeReference)) {
                ++odkazu;
                xmlChar* u = xmlGetProp(c, X("URI"));
                uri = u ? QByteArray(reinterpret_cast<const char*>(u)) : QByteArray();
                if (u) xmlFree(u);
            }
        if (odkazu != 1 || uri != "#" + idTela) return neplatny("odkaz podpisu");
    }
    if (token) {
        // the service's certificate travels in the token: verify under it
        for (xmlAttrPtr a : atributy(token, idAtribut.constData())) registrujId(doc.d, a);
        if (xmlNodePtr stary = xmlSecFindNode(koren, xmlSecNodeKeyInfo, xmlSecDSigNs)) {
            xmlUnlinkNode(stary);
            xmlFreeNode(stary);
        }
        xmlNodePtr ki = xmlSecAddChild(podpis, xmlSecNodeKeyInfo, xmlSecDSigNs);
        if (!ki) chyba("Chyba při ověřování XML, funkce: KeyInfoNode");
        xmlNodePtr data = xmlSecAddChild(ki, xmlSecNodeX509Data, xmlSecDSigNs);
        if (!data) chyba("Chyba při ověřování XML, funkce: X509Data");
        xmlNodePtr c = xmlSecAddChild(data, xmlSecNodeX509Certificate, xmlSecDSigNs);
        if (!c) chyba("Chyba při ověřování XML, funkce: X509Certificate");
        const QByteArray t = text(token).trimmed();
        xmlNodeSetContent(c, X(t.constData()));
    }
    DSig ctx;
    ctx.c = xmlSecDSigCtxCreate(k->overeni);
    if (!ctx.c) chyba("Chyba při ověřování XML, funkce: xmlSecDSigCtxCreate");
    // only references inside the answer, and only a key from a certificate
    ctx.c->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    xmlSecPtrListAdd(&ctx.c->keyInfoReadCtx.enabledKeyData, (xmlSecPtr)xmlSecOpenSSLKeyDataX509Id);
    if (xmlSecDSigCtxVerify(ctx.c, podpis) < 0) return neplatny("ověření selhalo");
    if (ctx.c->status != xmlSecDSigStatusSucceeded) return neplatny("podpis nesouhlasí");
    return KorvanXmlsecOvereni::Platny;
}

const KorvanXmlsecRozhrani g_rozhrani = {kVerzeXmlsecRozhrani, inicializuj, nactiKlic, uvolni,
                                         podepisData,         podepisXml,  overXml};

} // namespace

extern "C" __attribute__((visibility("default"))) const KorvanXmlsecRozhrani* korvan_xmlsec_rozhrani()
{
    return &g_rozhrani;
}
