#pragma once
// What the XML-signature module (modul/xmlsecmodul.cpp, built as a module of
// its own over xmlsec1 and OpenSSL and opened on first use) offers the signer.
// A failure throws std::runtime_error whose what() is the message for the user.
#include <QByteArray>

struct KorvanXmlsecKlic;   // a loaded key with its stores, owned by the module

// What the module reads of the key's own certificate.
struct KorvanXmlsecInfo {
    QByteArray subjectCN;      // UTF-8, the whole common name
    QByteArray serial;         // lower-case hex bytes joined by ":"
    QByteArray notBefore;      // the certificate's ASN.1 time text
    int notBeforeType = 0;     // 23 UTCTime, 24 GeneralizedTime
    QByteArray notAfter;
    int notAfterType = 0;
    QByteArray certDer;        // the certificate itself
};

// How an answer's signature was judged.
enum class KorvanXmlsecOvereni { Platny = 1, Neplatny = 0, NeniXml = -1 };

struct KorvanXmlsecRozhrani {
    int verze;   // kVerzeXmlsecRozhrani of the build that made the module
    // Sets the libraries up (once per process); throws with the reason.
    void (*inicializuj)();
    // Loads the PKCS#12 data with its password and the trusted certificate
    // (PEM or DER; none when empty); fills `info`.
    KorvanXmlsecKlic* (*nactiKlic)(const QByteArray& pfx, const QByteArray& heslo, const QByteArray& duveryhodny,
                                   KorvanXmlsecInfo* info);
    void (*uvolni)(KorvanXmlsecKlic* klic);
    // The raw RSA-SHA256 signature of the bytes.
    QByteArray (*podepisData)(KorvanXmlsecKlic* klic, const QByteArray& data);
    // Fills the signature template of a SOAP message in place.
    QByteArray (*podepisXml)(KorvanXmlsecKlic* klic, const QByteArray& xml);
    // Checks the signature of an answer; `duvod` says why it failed.
    KorvanXmlsecOvereni (*overXml)(KorvanXmlsecKlic* klic, const QByteArray& xml, const QByteArray& podepsanyUzel,
                                   const QByteArray& idAtribut, QByteArray* duvod);
};

inline constexpr int kVerzeXmlsecRozhrani = 1;

using KorvanXmlsecVstup = const KorvanXmlsecRozhrani* (*)();
inline constexpr char kXmlsecVstup[] = "korvan_xmlsec_rozhrani";
