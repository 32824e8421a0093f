#pragma once
// The WS-Security header of a signed SOAP message: the security element with
// the binary security token (the signer's certificate) and the token
// reference of the signature's key info.
#include "platform/xml/vazba.h"

namespace wsse {

inline constexpr char kNsWsse[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
inline constexpr char kNsWsu[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
inline constexpr char kBase64Binary[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary";
inline constexpr char kX509v3[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-x509-token-profile-1.0#X509v3";

using xmlvazba::Uzel;

class TXMLBinarySecurityTokenType : public Uzel {
public:
    TXMLBinarySecurityTokenType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString EncodingType() const { return atribut("EncodingType"); }
    QString ValueType() const { return atribut("ValueType"); }
    void setEncodingType(const QString& v) { setAtribut("EncodingType", v); }
    void setValueType(const QString& v) { setAtribut("ValueType", v); }
};

class TXMLSecurityHeaderType : public Uzel {
public:
    TXMLSecurityHeaderType(Uzel u = {}) : Uzel(std::move(u)) {}
    TXMLBinarySecurityTokenType BinarySecurityToken() { return TXMLBinarySecurityTokenType(prvek("BinarySecurityToken")); }
};

class TXMLSecurityTokenReferenceType : public Uzel {
public:
    TXMLSecurityTokenReferenceType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Id() const { return atribut("Id"); }
    QString Usage() const { return atribut("Usage"); }
    void setId(const QString& v) { setAtribut("Id", v); }
    void setUsage(const QString& v) { setAtribut("Usage", v); }
};

class TXMLReferenceType : public Uzel {
public:
    TXMLReferenceType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString URI() const { return atribut("URI"); }
    QString ValueType() const { return atribut("ValueType"); }
    void setURI(const QString& v) { setAtribut("URI", v); }
    void setValueType(const QString& v) { setAtribut("ValueType", v); }
};

// New documents whose root is the element, in the secext namespace; the
// security header and the token reference also declare "wsu".
inline TXMLSecurityHeaderType NewSecurityHeader()
{
    return TXMLSecurityHeaderType(xmlvazba::novyDokument(kNsWsse, "wsse", "Security", {{"wsu", kNsWsu}}));
}
inline TXMLSecurityTokenReferenceType NewSecurityTokenReference()
{
    return TXMLSecurityTokenReferenceType(
        xmlvazba::novyDokument(kNsWsse, "wsse", "SecurityTokenReference", {{"wsu", kNsWsu}}));
}
inline TXMLReferenceType NewSecurityReference()
{
    return TXMLReferenceType(xmlvazba::novyDokument(kNsWsse, "wsse", "Reference"));
}

} // namespace wsse
