#include "documents/obchod/eettrzba.h"
#include <QUuid>
#include <stdexcept>
#include "platform/net.h"
#include "platform/secrets.h"
#include "platform/xml.h"
#include "platform/xml/wsse.h"
#include "platform/xml/xmldsig.h"
#include "platform/programtime.h"

namespace {

constexpr char kMetoda[] = "OdeslaniTrzby";

QDateTime bezMilisekund(QDateTime t)
{
    const QTime c = t.time();
    t.setTime(QTime(c.hour(), c.minute(), c.second()));
    return t;
}

void setri(QByteArray& b)
{
    if (!b.isEmpty()) b.fill('\0');
    b.clear();
}

// The reason of a SOAP fault in an answer, or empty.
QString duvodChyby(const QByteArray& telo)
{
    xml::Document d = xml::parse(telo, nullptr, TEETSigner::kMaxOdpoved);
    if (d.isNull()) return {};
    for (_xmlNode* b : xml::children(d.root(), "Body"))
        if (_xmlNode* f = xml::child(b, "Fault")) return xml::childText(f, "faultstring").trimmed();
    return {};
}

} // namespace

void TEETHeader::ObjectToSOAP(xmlvazba::Uzel hlavicka)
{
    wsse::TXMLSecurityHeaderType sec = wsse::NewSecurityHeader();
    hlavicka.pripoj(sec);
    sec.setAtributNs(eet::kNsSoap, "SOAP-ENV", "mustUnderstand", QStringLiteral("1"));

    wsse::TXMLBinarySecurityTokenType token = sec.BinarySecurityToken();
    token.setEncodingType(QLatin1String(wsse::kBase64Binary));
    token.setValueType(QLatin1String(wsse::kX509v3));
    token.setAtributNs(wsse::kNsWsu, "wsu", "Id", QStringLiteral("id-TheCert"));

    // The signature template; the signer fills the digest and the value.
    xmldsig::TXMLSignatureType sig = xmldsig::NewSignatureDocument();
    xmldsig::TXMLSignedInfoType si = sig.SignedInfo();
    xmldsig::TXMLCanonicalizationMethodType cm = si.CanonicalizationMethod();
    cm.setAlgorithm(QLatin1String(xmldsig::kExcC14N));
    sig.setId(QStringLiteral("id-TheSignature"));
    cm.pridejPrvekNs(xmldsig::kExcC14N, "ec", "InclusiveNamespaces").setAtribut("PrefixList", QStringLiteral("soap"));
    si.SignatureMethod().setAlgorithm(QLatin1String(xmldsig::kRsaSha256));
    xmldsig::TXMLReferenceType ref = si.Reference().Add();
    ref.setURI(QStringLiteral("#id-TheBody"));
    xmldsig::TXMLTransformType tr = ref.Transforms().Add();
    tr.setAlgorithm(QLatin1String(xmldsig::kExcC14N));
    tr.pridejPrvekNs(xmldsig::kExcC14N, "ec", "InclusiveNamespaces").setAtribut("PrefixList", QString());
    ref.DigestMethod().setAlgorithm(QLatin1String(xmldsig::kSha256));
    ref.setDigestValue(QString());
    sig.SignatureValue().setText(QString());
    xmldsig::TXMLKeyInfoType ki = sig.KeyInfo();
    ki.setId(QStringLiteral("TheKeyInfo"));
    wsse::TXMLSecurityTokenReferenceType str = wsse::NewSecurityTokenReference();
    str.setAtributNs(wsse::kNsWsu, "wsu", "Id", QStringLiteral("id-TheSecurityTokenReference"));
    wsse::TXMLReferenceType r = wsse::NewSecurityReference();
    r.setURI(QStringLiteral("#id-TheCert"));
    r.setValueType(QLatin1String(wsse::kX509v3));
    str.pripoj(r);
    ki.pripoj(str);
    sec.pripoj(sig);
}

QByteArray TEETRIO::pozadavek(const eet::Trzba& trzba)
{
    TEETSigner& signer = EET->Signer();
    if (!signer.Active()) EET->Initialize();
    xmlvazba::Uzel obalka = xmlvazba::novyDokument(eet::kNsSoap, "soap", "Envelope", {{"wsu", wsse::kNsWsu}});
    xmlvazba::Uzel hlavicka = obalka.pridejPrvekNs(eet::kNsSoap, "SOAP-ENV", "Header");
    TEETHeader::ObjectToSOAP(hlavicka);
    xmlvazba::Uzel telo = obalka.pridejPrvekNs(eet::kNsSoap, "soap", "Body");
    telo.setAtributNs(wsse::kNsWsu, "wsu", "Id", QStringLiteral("id-TheBody"));
    eet::zapisTrzbu(trzba, telo);
    hlavicka.najdiNs(wsse::kNsWsse, "Security")
        .najdiNs(wsse::kNsWsse, "BinarySecurityToken")
        .setText(signer.GetRawCertDataAsBase64String());
    QByteArray xml = obalka.dokumentXml();
    signer.SignXML(xml);
    return xml;
}

QByteArray TEETRIO::posli(const QByteArray& pozadavek)
{
    net::HttpRequest q;
    q.url = EET->URL;
    q.post = true;
    q.body = pozadavek;
    q.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8"))
              << qMakePair(QByteArray("SOAPAction"), QByteArray("\"") + eet::kSoapAction + "\"");
    q.connectTimeoutMs = qMax(1, EET->ConnectTimeout);
    q.transferTimeoutMs = qMax(1, EET->SendTimeout) + qMax(1, EET->ReceiveTimeout);
    const net::HttpResponse r = net::http(q);
    if (!r.ok) {
        const QString chyba = duvodChyby(r.body);
        throw std::runtime_error((chyba.isEmpty() ? r.error : chyba).toStdString());
    }
    return r.body;
}

TEETTrzba::TEETTrzba() : signer_(std::make_unique<TEETSigner>()) {}

TEETTrzba::~TEETTrzba()
{
    setri(PFXPassword);
    setri(PFXStream);
}

void TEETTrzba::setPFXPasswordFromSecret(const QString& jmeno)
{
    setri(PFXPassword);
    PFXPassword = secrets::value(jmeno).toUtf8();
}

void TEETTrzba::Initialize()
{
    if (isInitialized_ && signer_->Active()) return;
    if (URL.isEmpty()) throw std::runtime_error("SOAP URL není vyplněna !!!");
    if (!signer_->Active()) {
        if (!PFXStream.isEmpty()) {
            signer_->LoadPFXCertFromStream(PFXStream, PFXPassword);
            signer_->LoadVerifyCertFromStream(CERStream);
        }
        signer_->setActive(true);
    }
    isInitialized_ = true;
}

std::unique_ptr<eet::Trzba> TEETTrzba::NewTrzba()
{
    auto t = std::make_unique<eet::Trzba>();
    t->Hlavicka.uuid_zpravy = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    t->Hlavicka.dat_odesl = bezMilisekund(programtime::now());
    t->Hlavicka.prvni_zaslani = true;
    t->Hlavicka.overeni.set(false);
    eet::TrzbaDataType& d = t->Data;
    d.dat_trzby = bezMilisekund(programtime::now());
    for (eet::Volitelna<QString>* c : {&d.zakl_nepodl_dph, &d.zakl_dan1, &d.dan1, &d.zakl_dan2, &d.dan2, &d.zakl_dan3,
                                       &d.dan3, &d.cest_sluz, &d.pouzit_zboz1, &d.pouzit_zboz2, &d.pouzit_zboz3,
                                       &d.urceno_cerp_zuct, &d.cerp_zuct})
        c->set(QString());
    return t;
}

QString TEETTrzba::VstupPKP(const eet::Trzba& t)
{
    return QStringList{t.Data.dic_popl, QString::number(t.Data.id_provoz), t.Data.id_pokl, t.Data.porad_cis,
                       eet::textCasu(t.Data.dat_trzby), t.Data.celk_trzba}
        .join(QLatin1Char('|'));
}

bool TEETTrzba::SignTrzba(eet::Trzba& t)
{
    if (!isInitialized_) return false;
    t.Hlavicka.dat_odesl = bezMilisekund(t.Hlavicka.dat_odesl);
    t.Data.dat_trzby = bezMilisekund(t.Data.dat_trzby);
    t.KontrolniKody.pkp.clear();
    t.KontrolniKody.bkp.clear();
    const QByteArray podpis = signer_->SignString(VstupPKP(t));
    if (!podpis.isEmpty()) {
        t.KontrolniKody.pkp = QString::fromLatin1(EETBase64(podpis));
        const QString hex = EETHex(EETSHA1(podpis));
        QStringList skupiny;
        for (int i = 0; i < hex.size(); i += 8) skupiny << hex.mid(i, 8);
        t.KontrolniKody.bkp = skupiny.join(QLatin1Char('-'));
    }
    return !t.KontrolniKody.pkp.isEmpty();
}

std::unique_ptr<eet::Odpoved> TEETTrzba::OdeslaniTrzby(eet::Trzba& trzba, bool SendOnly)
{
    validResponse_ = true;
    errorCode_ = 0;
    errorMessage_.clear();
    try {
        TEETRIO rio(this);
        if (!SendOnly) SignTrzba(trzba);
        const QByteArray pozadavek = rio.pozadavek(trzba);
        if (OnBeforeSendRequest) OnBeforeSendRequest(QLatin1String(kMetoda), pozadavek);
        const QByteArray odpoved = rio.posli(pozadavek);
        if (OnAfterSendRequest) OnAfterSendRequest(QLatin1String(kMetoda), odpoved);
        validResponse_ = false;
        validResponse_ = signer_->VerifyXML(odpoved, "Body", "Id");
        QString chyba;
        xml::Document d = xml::parse(odpoved, &chyba, TEETSigner::kMaxOdpoved);
        if (d.isNull()) throw EEETXMLException(QStringLiteral("Přijmutá odpoveď není XML"));
        _xmlNode* telo = xml::child(d.root(), "Body");
        _xmlNode* prvek = telo ? xml::child(telo, "Odpoved") : nullptr;
        auto r = std::make_unique<eet::Odpoved>();
        if (!eet::ctiOdpoved(prvek, *r)) {
            const QString duvod = duvodChyby(odpoved);
            throw std::runtime_error(
                (duvod.isEmpty() ? QStringLiteral("Odpověď neobsahuje prvek Odpoved") : duvod).toStdString());
        }
        return r;
    } catch (const std::exception& e) {
        errorCode_ = -1;
        errorMessage_ = QString::fromUtf8(e.what());
        return nullptr;
    }
}

bool TEETTrzba::HasVarovani(const eet::Odpoved* odpoved) { return odpoved && !odpoved->Varovani.empty(); }

QByteArray TEETTrzba::SaveToXML(const eet::Trzba& trzba) const { return eet::dokumentTrzby(trzba).dokumentXml(); }

bool TEETTrzba::LoadFromXML(eet::Trzba& trzba, const QByteArray& xml) const
{
    xml::Document d = xml::parse(xml);
    return !d.isNull() && eet::ctiTrzbu(d.root(), trzba);
}
