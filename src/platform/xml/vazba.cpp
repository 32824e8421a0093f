#include "platform/xml/vazba.h"
#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <libxml/tree.h>
#include "platform/knihovny/odlozene.h"
#include "platform/xml.h"

namespace xmlvazba {

// The library is opened when the program first writes XML; each routine is
// looked up once.
#define XV_RUTINA(jmeno)                                                                                        \
    static const auto jmeno##_ =                                                                                \
        reinterpret_cast<decltype(&::jmeno)>(knihovny::adresa(knihovny::Knihovna::Xml, #jmeno))

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

void uvolni(void* p)
{
    static xmlFreeFunc* const f = static_cast<xmlFreeFunc*>(knihovny::adresa(knihovny::Knihovna::Xml, "xmlFree"));
    (*f)(p);
}

// Compared here rather than through the library's own routine, which the
// program does not load for it.
bool xmlStrEqual(const xmlChar* a, const xmlChar* b)
{
    return a && b && std::strcmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)) == 0;
}

QString qs(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

bool jeTo(const xmlNode* n, const xmlNs* ns, const char* jmeno)
{
    if (n->type != XML_ELEMENT_NODE || !xmlStrEqual(n->name, X(jmeno))) return false;
    const xmlChar* a = ns ? ns->href : nullptr;
    const xmlChar* b = n->ns ? n->ns->href : nullptr;
    return (!a && !b) || (a && b && xmlStrEqual(a, b));
}

// The namespace under which `uzel` writes `uri`: one in scope, else one
// declared on `uzel` itself.
xmlNsPtr jmennyProstor(xmlDocPtr doc, xmlNodePtr uzel, const char* uri, const char* prefix)
{
    XV_RUTINA(xmlSearchNsByHref);
    XV_RUTINA(xmlNewNs);
    if (!uri) return nullptr;
    // the one in scope when it has the prefix asked for
    if (xmlNsPtr ns = xmlSearchNsByHref_(doc, uzel, X(uri)))
        if (prefix ? ns->prefix && xmlStrEqual(ns->prefix, X(prefix)) : ns->prefix == nullptr) return ns;
    return xmlNewNs_(uzel, X(uri), prefix ? X(prefix) : nullptr);
}

} // namespace

struct Dokument {
    explicit Dokument(xmlDocPtr d) : doc(d) {}
    ~Dokument()
    {
        XV_RUTINA(xmlFreeDoc);
        if (doc) xmlFreeDoc_(doc);
    }
    xmlDocPtr doc;
};

QString Uzel::jmeno() const { return uzel_ ? qs(uzel_->name) : QString(); }

Uzel Uzel::najdi(const char* jmeno) const
{
    if (!uzel_) return {};
    for (xmlNodePtr c = uzel_->children; c; c = c->next)
        if (jeTo(c, uzel_->ns, jmeno)) return Uzel(dok_, c);
    return {};
}

Uzel Uzel::najdiNs(const char* nsUri, const char* jmeno) const
{
    if (!uzel_) return {};
    for (xmlNodePtr c = uzel_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X(jmeno)) && c->ns && xmlStrEqual(c->ns->href, X(nsUri)))
            return Uzel(dok_, c);
    return {};
}

std::vector<Uzel> Uzel::prvky(const char* jmeno) const
{
    std::vector<Uzel> r;
    if (!uzel_) return r;
    for (xmlNodePtr c = uzel_->children; c; c = c->next)
        if (jeTo(c, uzel_->ns, jmeno)) r.emplace_back(dok_, c);
    return r;
}

int Uzel::pocet(const char* jmeno) const { return int(prvky(jmeno).size()); }

Uzel Uzel::prvek(const char* jmeno)
{
    Uzel u = najdi(jmeno);
    return u.isNull() ? pridej(jmeno) : u;
}

Uzel Uzel::pridej(const char* jmeno)
{
    XV_RUTINA(xmlNewDocNode);
    XV_RUTINA(xmlAddChild);
    if (!uzel_) return {};
    xmlNodePtr n = xmlNewDocNode_(dok_->doc, uzel_->ns, X(jmeno), nullptr);
    xmlAddChild_(uzel_, n);
    return Uzel(dok_, n);
}

Uzel Uzel::vloz(int index, const char* jmeno)
{
    XV_RUTINA(xmlNewDocNode);
    XV_RUTINA(xmlAddPrevSibling);
    const auto v = prvky(jmeno);
    if (index < 0 || index >= int(v.size())) return pridej(jmeno);
    xmlNodePtr n = xmlNewDocNode_(dok_->doc, uzel_->ns, X(jmeno), nullptr);
    xmlAddPrevSibling_(v[size_t(index)].uzel_, n);
    return Uzel(dok_, n);
}

QString Uzel::text() const
{
    return uzel_ ? xml::text(uzel_) : QString();
}

void Uzel::setText(const QString& hodnota)
{
    XV_RUTINA(xmlNodeSetContent);
    XV_RUTINA(xmlNodeAddContent);
    if (!uzel_) return;
    xmlNodeSetContent_(uzel_, nullptr);
    // added as text, never read as markup or entity references
    const QByteArray t = hodnota.toUtf8();
    if (!t.isEmpty()) xmlNodeAddContent_(uzel_, X(t.constData()));
}

QString Uzel::atribut(const char* jmeno) const
{
    XV_RUTINA(xmlGetNoNsProp);
    if (!uzel_) return {};
    xmlChar* v = xmlGetNoNsProp_(uzel_, X(jmeno));
    const QString r = qs(v);
    if (v) uvolni(v);
    return r;
}

bool Uzel::maAtribut(const char* jmeno) const
{
    XV_RUTINA(xmlHasNsProp);
    return uzel_ && xmlHasNsProp_(uzel_, X(jmeno), nullptr);
}

void Uzel::setAtribut(const char* jmeno, const QString& hodnota)
{
    XV_RUTINA(xmlSetNsProp);
    if (uzel_) xmlSetNsProp_(uzel_, nullptr, X(jmeno), X(hodnota.toUtf8().constData()));
}

void Uzel::setAtributNs(const char* nsUri, const char* prefix, const char* jmeno, const QString& hodnota)
{
    XV_RUTINA(xmlSetNsProp);
    if (!uzel_) return;
    xmlNsPtr ns = jmennyProstor(dok_->doc, uzel_, nsUri, prefix ? prefix : "ns");
    xmlSetNsProp_(uzel_, ns, X(jmeno), X(hodnota.toUtf8().constData()));
}

QString Uzel::atributNs(const char* nsUri, const char* jmeno) const
{
    XV_RUTINA(xmlGetNsProp);
    if (!uzel_) return {};
    xmlChar* v = xmlGetNsProp_(uzel_, X(jmeno), X(nsUri));
    const QString r = qs(v);
    if (v) uvolni(v);
    return r;
}

Uzel Uzel::pridejPrvekNs(const char* nsUri, const char* prefix, const char* jmeno)
{
    XV_RUTINA(xmlNewDocNode);
    XV_RUTINA(xmlAddChild);
    XV_RUTINA(xmlSetNs);
    if (!uzel_) return {};
    xmlNodePtr n = xmlNewDocNode_(dok_->doc, nullptr, X(jmeno), nullptr);
    xmlAddChild_(uzel_, n);
    xmlSetNs_(n, jmennyProstor(dok_->doc, n, nsUri, prefix));
    return Uzel(dok_, n);
}

void Uzel::pripoj(const Uzel& dite)
{
    XV_RUTINA(xmlUnlinkNode);
    XV_RUTINA(xmlAddChild);
    XV_RUTINA(xmlSetTreeDoc);
    if (!uzel_ || !dite.uzel_) return;
    xmlUnlinkNode_(dite.uzel_);
    xmlSetTreeDoc_(dite.uzel_, dok_->doc);
    xmlAddChild_(uzel_, dite.uzel_);
}

void Uzel::deklaruj(const char* prefix, const char* nsUri)
{
    XV_RUTINA(xmlNewNs);
    if (uzel_) xmlNewNs_(uzel_, X(nsUri), prefix ? X(prefix) : nullptr);
}

QByteArray Uzel::dokumentXml() const
{
    XV_RUTINA(xmlDocDumpMemoryEnc);
    if (!dok_) return {};
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc_(dok_->doc, &buf, &n, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    if (buf) uvolni(buf);
    return r;
}

bool Uzel::ulozDokument(const QString& soubor, QString* chyba) const
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(dokumentXml()) < 0 || !f.commit()) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    return true;
}

Uzel novyDokument(const char* nsUri, const char* prefix, const char* jmeno,
                  const std::vector<std::pair<const char*, const char*>>& dalsiPrefixy)
{
    XV_RUTINA(xmlNewDoc);
    XV_RUTINA(xmlNewDocNode);
    XV_RUTINA(xmlDocSetRootElement);
    XV_RUTINA(xmlNewNs);
    XV_RUTINA(xmlSetNs);
    XV_RUTINA(xmlInitParser);
    xmlInitParser_();
    auto dok = std::make_shared<Dokument>(xmlNewDoc_(X("1.0")));
    xmlNodePtr koren = xmlNewDocNode_(dok->doc, nullptr, X(jmeno), nullptr);
    xmlDocSetRootElement_(dok->doc, koren);
    xmlSetNs_(koren, xmlNewNs_(koren, X(nsUri), prefix ? X(prefix) : nullptr));
    for (const auto& [p, u] : dalsiPrefixy) xmlNewNs_(koren, X(u), X(p));
    return Uzel(dok, koren);
}

} // namespace xmlvazba
