#pragma once
// The signer of the sales registration (EET): the taxpayer's private key and
// certificate from PKCS#12 data with its password, and the trusted
// certificate under which the answers of the service must be signed. It signs
// the control-code text (RSA-SHA256), fills the signature of a prepared SOAP
// message and checks the signature of an answer. The work is done by the
// XML-signature module (xmlsec1 over OpenSSL), opened with the first signer.
//
// The password is kept only until the next activation attempt and is never
// put into a message or a log line.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <stdexcept>

struct KorvanXmlsecKlic;

// Every failure of the signer.
class EEETSignerException : public std::runtime_error {
public:
    explicit EEETSignerException(const QString& zprava) : std::runtime_error(zprava.toStdString()) {}
    QString zprava() const { return QString::fromUtf8(what()); }
};

// An answer that is not XML (or is refused before it is read: too large, a DTD).
class EEETXMLException : public EEETSignerException {
public:
    using EEETSignerException::EEETSignerException;
};

struct TEETSignerKeyInfo {
    QString Name;            // the key's name in the store
    QString Subject;         // the common name of the certificate's subject, whole
    QString SerialNumber;    // "0a:1b"
    QDateTime notValidBefore, notValidAfter;   // local time
};

class TEETSigner {
public:
    // Answers larger than this are refused unread.
    static constexpr int kMaxOdpoved = 1024 * 1024;

    TEETSigner();
    ~TEETSigner();
    TEETSigner(const TEETSigner&) = delete;
    TEETSigner& operator=(const TEETSigner&) = delete;

    void LoadPFXCertFromFile(const QString& PFXFileName, const QByteArray& CertPassword);
    void LoadPFXCertFromStream(const QByteArray& PFXStream, const QByteArray& CertPassword);
    void LoadVerifyCertFromFileName(const QString& CerFileName);
    void LoadVerifyCertFromStream(const QByteArray& CerStream);
    void ClearVerifyCert();

    bool Active() const { return klic_ != nullptr; }
    // True loads the key (the password and the data are cleared whatever the
    // outcome); false unloads it.
    void setActive(bool aktivni);
    bool VerifyCertIncluded() const { return verifyCertIncluded_; }
    const TEETSignerKeyInfo& PrivKeyInfo() const { return info_; }

    // The raw RSA-SHA256 signature of the UTF-8 text: 256 bytes.
    QByteArray SignString(const QString& s);
    // Fills the digest and signature values of the message's signature template.
    bool SignXML(QByteArray& XMLStream);
    // Whether the answer carries a valid signature of the element `SignedNodeName`
    // (by its attribute `IdProp`) under a certificate that chains to the trusted
    // one. Throws EEETXMLException when the answer is not XML.
    bool VerifyXML(const QByteArray& XMLStream, const QByteArray& SignedNodeName, const QByteArray& IdProp);
    // The key's own certificate, Base64 of its DER form on one line.
    QString GetRawCertDataAsBase64String();

private:
    void vyzadujAktivni() const;
    void vycisti();

    QByteArray certPassword_;
    QByteArray pfx_;
    QByteArray cer_;
    KorvanXmlsecKlic* klic_ = nullptr;
    bool verifyCertIncluded_ = false;
    TEETSignerKeyInfo info_;
    QByteArray certDer_;
};

// ---- encodings the sale client needs
QByteArray EETBase64(const QByteArray& data);      // RFC 4648, padded, one line
QByteArray EETSHA1(const QByteArray& data);        // 20 raw bytes
// Groups of `bits` bits, most significant first, each mapped through `abeceda`;
// the last group padded with zero bits; the output padded with "=" to a
// multiple of `nasobek` when one is given.
QString EETKoduj(const QByteArray& data, int bits, const QString& abeceda, int nasobek = 0);
// Two upper-case hex digits per byte.
QString EETHex(const QByteArray& data);
// An ASN.1 time of a certificate (type 23 UTCTime, 24 GeneralizedTime) as
// local time; throws EEETSignerException for a text of another form.
QDateTime EETAsn1Cas(const QByteArray& text, int typ);
