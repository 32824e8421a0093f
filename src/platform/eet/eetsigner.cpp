#include "platform/eet/eetsigner.h"
#include <QCryptographicHash>
#include <QFile>
#include <cctype>
#include "platform/eet/eetsigner_modul.h"

namespace {

const KorvanXmlsecRozhrani& modul()
{
    QString chyba;
    const KorvanXmlsecRozhrani* r = eetmodul::rozhrani(&chyba);
    if (!r) throw EEETSignerException(QStringLiteral("EETSigner: Nenalezena potřebná crypto knihovna openssl.") +
                                      QStringLiteral(" (") + chyba + QLatin1Char(')'));
    return *r;
}

// Overwrites a buffer that held a password or key material before it is let go.
void setri(QByteArray& b)
{
    if (!b.isEmpty()) b.fill('\0');
    b.clear();
}

QByteArray nactiSoubor(const QString& jmeno)
{
    QFile f(jmeno);
    if (!f.open(QIODevice::ReadOnly)) throw EEETSignerException(QStringLiteral("Soubor nelze otevřít: ") + jmeno);
    return f.readAll();
}

} // namespace

TEETSigner::TEETSigner()
{
    // the libraries are set up with the first signer
    modul().inicializuj();
}

TEETSigner::~TEETSigner()
{
    setActive(false);
    vycisti();
}

void TEETSigner::vycisti()
{
    setri(certPassword_);
    setri(pfx_);
    setri(cer_);
}

void TEETSigner::LoadPFXCertFromFile(const QString& PFXFileName, const QByteArray& CertPassword)
{
    if (Active()) throw EEETSignerException(QStringLiteral("Signer je aktivní, certifikát nelze načíst"));
    if (CertPassword.isEmpty()) throw EEETSignerException(QStringLiteral("Není zadáno heslo k certifikátu"));
    LoadPFXCertFromStream(nactiSoubor(PFXFileName), CertPassword);
}

void TEETSigner::LoadPFXCertFromStream(const QByteArray& PFXStream, const QByteArray& CertPassword)
{
    if (Active()) throw EEETSignerException(QStringLiteral("Signer je aktivní, certifikát nelze načíst"));
    if (CertPassword.isEmpty()) throw EEETSignerException(QStringLiteral("Není zadáno heslo k certifikátu"));
    setri(pfx_);
    setri(certPassword_);
    pfx_ = PFXStream;
    certPassword_ = CertPassword;
}

void TEETSigner::LoadVerifyCertFromFileName(const QString& CerFileName)
{
    if (Active()) throw EEETSignerException(QStringLiteral("Signer je aktivní, certifikát nelze načíst"));
    LoadVerifyCertFromStream(nactiSoubor(CerFileName));
}

void TEETSigner::LoadVerifyCertFromStream(const QByteArray& CerStream)
{
    if (Active()) throw EEETSignerException(QStringLiteral("Signer je aktivní, certifikát nelze načíst"));
    cer_ = CerStream;
}

void TEETSigner::ClearVerifyCert() { cer_.clear(); }

void TEETSigner::setActive(bool aktivni)
{
    if (!aktivni) {
        if (klic_) modul().uvolni(klic_);
        klic_ = nullptr;
        vycisti();
        return;
    }
    if (Active()) return;
    if (certPassword_.isEmpty()) throw EEETSignerException(QStringLiteral("Není zadáno heslo k certifikátu"));
    verifyCertIncluded_ = false;
    info_ = TEETSignerKeyInfo();
    certDer_.clear();
    try {
        if (pfx_.isEmpty()) throw EEETSignerException(QStringLiteral("Nesprávný certifikát poplatníka nebo heslo."));
        KorvanXmlsecInfo info;
        try {
            klic_ = modul().nactiKlic(pfx_, certPassword_, cer_, &info);
        } catch (const std::runtime_error& e) {
            throw EEETSignerException(QString::fromUtf8(e.what()));
        }
        verifyCertIncluded_ = !cer_.isEmpty();
        info_.Name = QStringLiteral("p");
        info_.Subject = QString::fromUtf8(info.subjectCN);
        info_.SerialNumber = QString::fromLatin1(info.serial);
        certDer_ = info.certDer;
        info_.notValidBefore = EETAsn1Cas(info.notBefore, info.notBeforeType);
        info_.notValidAfter = EETAsn1Cas(info.notAfter, info.notAfterType);
    } catch (...) {
        if (klic_) modul().uvolni(klic_);
        klic_ = nullptr;
        verifyCertIncluded_ = false;
        vycisti();
        throw;
    }
    vycisti();
}

void TEETSigner::vyzadujAktivni() const
{
    if (!Active()) throw EEETSignerException(QStringLiteral("Signer neni aktivován"));
}

QByteArray TEETSigner::SignString(const QString& s)
{
    vyzadujAktivni();
    try {
        return modul().podepisData(klic_, s.toUtf8());
    } catch (const std::runtime_error& e) {
        throw EEETSignerException(QString::fromUtf8(e.what()));
    }
}

bool TEETSigner::SignXML(QByteArray& XMLStream)
{
    vyzadujAktivni();
    if (XMLStream.isEmpty()) throw EEETSignerException(QStringLiteral("XML data jsou prázdná"));
    try {
        XMLStream = modul().podepisXml(klic_, XMLStream);
    } catch (const std::runtime_error& e) {
        throw EEETSignerException(QString::fromUtf8(e.what()));
    }
    return true;
}

bool TEETSigner::VerifyXML(const QByteArray& XMLStream, const QByteArray& SignedNodeName, const QByteArray& IdProp)
{
    vyzadujAktivni();
    if (XMLStream.size() > kMaxOdpoved)
        throw EEETXMLException(QStringLiteral("Přijatá odpověď je příliš velká (%1 B)").arg(XMLStream.size()));
    QByteArray duvod;
    KorvanXmlsecOvereni v;
    try {
        v = modul().overXml(klic_, XMLStream, SignedNodeName, IdProp, &duvod);
    } catch (const std::runtime_error& e) {
        throw EEETSignerException(QString::fromUtf8(e.what()));
    }
    if (v == KorvanXmlsecOvereni::NeniXml) throw EEETXMLException(QStringLiteral("Přijmutá odpoveď není XML"));
    return v == KorvanXmlsecOvereni::Platny;
}

QString TEETSigner::GetRawCertDataAsBase64String()
{
    vyzadujAktivni();
    return QString::fromLatin1(EETBase64(certDer_));
}

QByteArray EETBase64(const QByteArray& data) { return data.toBase64(); }

QByteArray EETSHA1(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha1); }

QString EETKoduj(const QByteArray& data, int bits, const QString& abeceda, int nasobek)
{
    QString r;
    quint32 zasobnik = 0;
    int vZasobniku = 0;
    for (char c : data) {
        zasobnik = (zasobnik << 8) | quint8(c);
        vZasobniku += 8;
        while (vZasobniku >= bits) {
            vZasobniku -= bits;
            r += abeceda.at(int((zasobnik >> vZasobniku) & ((1u << bits) - 1)));
        }
    }
    if (vZasobniku > 0) r += abeceda.at(int((zasobnik << (bits - vZasobniku)) & ((1u << bits) - 1)));
    if (nasobek > 0)
        while (r.size() % nasobek) r += QLatin1Char('=');
    return r;
}

QString EETHex(const QByteArray& data) { return EETKoduj(data, 4, QStringLiteral("0123456789ABCDEF")); }

QDateTime EETAsn1Cas(const QByteArray& text, int typ)
{
    const QString chybnyZnak = QStringLiteral("Invalid ASN1 date format (invalid char).");
    int i = 0;
    auto dvojice = [&](bool povinna) -> int {
        if (i + 2 <= text.size() && std::isdigit(quint8(text[i])) && std::isdigit(quint8(text[i + 1]))) {
            const int v = (text[i] - '0') * 10 + (text[i + 1] - '0');
            i += 2;
            return v;
        }
        if (povinna) throw EEETSignerException(chybnyZnak);
        return -1;
    };
    int rok;
    if (typ == 23) {
        if (text.size() < 10) throw EEETSignerException(QStringLiteral("Invalid ASN1 UTC date format (too short)."));
        const int yy = dvojice(true);
        rok = yy < 50 ? 2000 + yy : 1900 + yy;
    } else if (typ == 24) {
        if (text.size() < 12)
            throw EEETSignerException(QStringLiteral("Invalid ASN1 generic date format (too short)."));
        rok = dvojice(true) * 100;
        rok += dvojice(true);
    } else {
        throw EEETSignerException(QStringLiteral("Invalid ASN1 date format."));
    }
    const int mesic = dvojice(true), den = dvojice(true), hodina = dvojice(true), minuta = dvojice(true);
    const int s = dvojice(false);
    const QDate d(rok, mesic, den);
    const QTime t(hodina, minuta, s < 0 ? 0 : s);
    if (!d.isValid() || !t.isValid()) throw EEETSignerException(chybnyZnak);
    if (text.endsWith('Z')) return QDateTime(d, t, Qt::UTC).toLocalTime();
    return QDateTime(d, t);
}
