#pragma once
// A typed view of an XML-Signature element tree: the types that the signature
// template of a signed SOAP message uses. The elements created below
// "ds:Signature" take the prefix "ds" of the XML-Signature namespace.
#include "platform/xml/vazba.h"

namespace xmldsig {

inline constexpr char kNs[] = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr char kExcC14N[] = "http://www.w3.org/2001/10/xml-exc-c14n#";
inline constexpr char kRsaSha256[] = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr char kSha256[] = "http://www.w3.org/2001/04/xmlenc#sha256";

using xmlvazba::Uzel;

class TXMLCanonicalizationMethodType : public Uzel {
public:
    TXMLCanonicalizationMethodType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Algorithm() const { return atribut("Algorithm"); }
    void setAlgorithm(const QString& v) { setAtribut("Algorithm", v); }
};

class TXMLSignatureMethodType : public Uzel {
public:
    TXMLSignatureMethodType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Algorithm() const { return atribut("Algorithm"); }
    int HMACOutputLength() { return cisloPrvku("HMACOutputLength"); }
    void setAlgorithm(const QString& v) { setAtribut("Algorithm", v); }
    void setHMACOutputLength(int v) { setCisloPrvku("HMACOutputLength", v); }
};

// A transform, itself a list of its "XPath" texts.
class TXMLTransformType : public Uzel {
public:
    TXMLTransformType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Algorithm() const { return atribut("Algorithm"); }
    void setAlgorithm(const QString& v) { setAtribut("Algorithm", v); }
    int Count() const { return pocet("XPath"); }
    QString XPath(int i) const
    {
        auto v = prvky("XPath");
        return i >= 0 && i < int(v.size()) ? v[size_t(i)].text() : QString();
    }
    void Add(const QString& xpath) { pridej("XPath").setText(xpath); }
    void Insert(int i, const QString& xpath) { vloz(i, "XPath").setText(xpath); }
};

// "Transforms": a list of "ds:Transform".
class TXMLTransformsType : public Uzel {
public:
    TXMLTransformsType(Uzel u = {}) : Uzel(std::move(u)) {}
    int Count() const { return pocet("Transform"); }
    TXMLTransformType Transform(int i) const { return xmlvazba::Seznam<TXMLTransformType>(*this, "Transform")[i]; }
    TXMLTransformType Add() { return TXMLTransformType(pridej("Transform")); }
    TXMLTransformType Insert(int i) { return TXMLTransformType(vloz(i, "Transform")); }
};

class TXMLDigestMethodType : public Uzel {
public:
    TXMLDigestMethodType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Algorithm() const { return atribut("Algorithm"); }
    void setAlgorithm(const QString& v) { setAtribut("Algorithm", v); }
};

class TXMLReferenceType : public Uzel {
public:
    TXMLReferenceType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Id() const { return atribut("Id"); }
    QString URI() const { return atribut("URI"); }
    QString Type() const { return atribut("Type"); }
    TXMLTransformsType Transforms() { return TXMLTransformsType(prvek("Transforms")); }
    TXMLDigestMethodType DigestMethod() { return TXMLDigestMethodType(prvek("DigestMethod")); }
    QString DigestValue() { return textPrvku("DigestValue"); }
    void setId(const QString& v) { setAtribut("Id", v); }
    void setURI(const QString& v) { setAtribut("URI", v); }
    void setType(const QString& v) { setAtribut("Type", v); }
    void setDigestValue(const QString& v) { setTextPrvku("DigestValue", v); }
};

using TXMLReferenceTypeList = xmlvazba::Seznam<TXMLReferenceType>;

class TXMLSignedInfoType : public Uzel {
public:
    TXMLSignedInfoType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Id() const { return atribut("Id"); }
    TXMLCanonicalizationMethodType CanonicalizationMethod()
    {
        return TXMLCanonicalizationMethodType(prvek("CanonicalizationMethod"));
    }
    TXMLSignatureMethodType SignatureMethod() { return TXMLSignatureMethodType(prvek("SignatureMethod")); }
    // The references; the list adds no element until an item is added.
    TXMLReferenceTypeList Reference() const { return TXMLReferenceTypeList(*this, "Reference"); }
    void setId(const QString& v) { setAtribut("Id", v); }
};

class TXMLSignatureValueType : public Uzel {
public:
    TXMLSignatureValueType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Id() const { return atribut("Id"); }
    void setId(const QString& v) { setAtribut("Id", v); }
};

class TXMLKeyInfoType : public Uzel {
public:
    TXMLKeyInfoType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Id() const { return atribut("Id"); }
    void setId(const QString& v) { setAtribut("Id", v); }
};

class TXMLSignatureType : public Uzel {
public:
    TXMLSignatureType(Uzel u = {}) : Uzel(std::move(u)) {}
    QString Id() const { return atribut("Id"); }
    TXMLSignedInfoType SignedInfo() { return TXMLSignedInfoType(prvek("SignedInfo")); }
    TXMLSignatureValueType SignatureValue() { return TXMLSignatureValueType(prvek("SignatureValue")); }
    TXMLKeyInfoType KeyInfo() { return TXMLKeyInfoType(prvek("KeyInfo")); }
    void setId(const QString& v) { setAtribut("Id", v); }
};

// A new document whose element "ds:Signature" declares the prefix "ds".
inline TXMLSignatureType NewSignatureDocument()
{
    return TXMLSignatureType(xmlvazba::novyDokument(kNs, "ds", "Signature"));
}

} // namespace xmldsig
