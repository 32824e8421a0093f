#pragma once
// The client of the sales registration service (EET): a new sale message,
// its control codes PKP and BKP, the signed SOAP request, the call with its
// three time-outs and the check of the signed answer.
//
// Failures of Initialize (no address, a wrong password, bad certificate data)
// are exceptions to the caller; failures of the call never are: they leave
// ErrorCode -1 and the message in ErrorMessage, and no answer. Nothing here
// shows a dialog.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include "documents/obchod/eetzprava.h"
#include "platform/eet/eetsigner.h"

class TEETTrzba;

// The security header of the request: the taxpayer's certificate as the
// binary security token and the signature template over the body.
class TEETHeader {
public:
    // Appends "wsse:Security" (must be understood) to the SOAP header element.
    static void ObjectToSOAP(xmlvazba::Uzel hlavicka);
};

// The HTTP SOAP client of one call: builds the final envelope, has it signed,
// posts it and checks the answer's signature.
class TEETRIO {
public:
    explicit TEETRIO(TEETTrzba* eet) : EET(eet) {}
    // The signed request of the message.
    QByteArray pozadavek(const eet::Trzba& trzba);
    // Posts the request; the answer's body, or an exception with the reason.
    QByteArray posli(const QByteArray& pozadavek);

    TEETTrzba* EET;   // not owned
};

class TEETTrzba {
public:
    TEETTrzba();
    ~TEETTrzba();
    TEETTrzba(const TEETTrzba&) = delete;
    TEETTrzba& operator=(const TEETTrzba&) = delete;

    QString URL;
    QByteArray PFXStream;     // the taxpayer's PKCS#12 data
    QByteArray PFXPassword;   // its password; see setPFXPasswordFromSecret
    QByteArray CERStream;     // the trusted certificate of the answers (DER or PEM)
    int ConnectTimeout = 2000;   // ms
    int SendTimeout = 3000;
    int ReceiveTimeout = 3000;
    // The final request and the raw answer, as they go over the wire.
    std::function<void(const QString& metoda, const QByteArray& pozadavek)> OnBeforeSendRequest;
    std::function<void(const QString& metoda, const QByteArray& odpoved)> OnAfterSendRequest;

    // The password from the named secret of the secrets store.
    void setPFXPasswordFromSecret(const QString& jmeno);

    bool ValidResponse() const { return validResponse_; }
    int ErrorCode() const { return errorCode_; }
    QString ErrorMessage() const { return errorMessage_; }
    TEETSigner& Signer() { return *signer_; }
    bool IsInitialized() const { return isInitialized_; }

    void Initialize();
    std::unique_ptr<eet::Trzba> NewTrzba();
    // The text the PKP signs: dic_popl|id_provoz|id_pokl|porad_cis|dat_trzby|celk_trzba.
    static QString VstupPKP(const eet::Trzba& trzba);
    bool SignTrzba(eet::Trzba& trzba);
    std::unique_ptr<eet::Odpoved> OdeslaniTrzby(eet::Trzba& trzba, bool SendOnly = false);
    static bool HasVarovani(const eet::Odpoved* odpoved);

    QByteArray SaveToXML(const eet::Trzba& trzba) const;
    bool LoadFromXML(eet::Trzba& trzba, const QByteArray& xml) const;

private:
    friend class TEETRIO;
    std::unique_ptr<TEETSigner> signer_;
    bool isInitialized_ = false;
    bool validResponse_ = true;
    int errorCode_ = 0;
    QString errorMessage_;
};
