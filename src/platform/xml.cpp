/*
 * Reads XML with libxml2 in two ways, as a whole tree through parse() or node by node through
 * Reader. Both call initialise() first, check the size before the library sees a byte, and share
 * parseOptions(). They refuse a DOCTYPE differently: parse() stops in a parser callback, Reader
 * when it arrives at that node. The functions that walk the tree accept a null node and give an
 * empty result, so lookups can be chained without checks between them. Strings the library
 * allocates are copied into a QString and then handed to release().
 */
#include "platform/xml.h"

#include <QFile>
#include <QFileInfo>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <mutex>
#include "platform/knihovny/odlozene.h"

namespace xmlsafe {

// Nothing outside the text is ever loaded: no DTD, no external entity, no
// network, whatever a document names.
xmlParserInputPtr refuseExternal(const char* url, const char*, xmlParserCtxtPtr ctxt)
{
    // Stopping the parser as well makes the attempt end the parse, where a null input alone might
    // be passed over.
    if (ctxt) xmlStopParser(ctxt);
    (void)url;
    return nullptr;
}

// The variadic signature is what the library's generic error callback requires.
void quiet(void*, const char*, ...) {}

// Releases what the library allocated through its own release routine, a
// variable of the library (the program opens it only when first used).
void release(void* p)
{
    // The symbol is a variable holding a function pointer, so the looked-up address is that of the
    // variable and must be dereferenced before the call. The lookup happens once. Callers also
    // pass null here, for instance for an absent attribute.
    static xmlFreeFunc* const f = static_cast<xmlFreeFunc*>(knihovny::adresa(knihovny::Knihovna::Xml, "xmlFree"));
    (*f)(p);
}

// The error handler is set on each call because libxml2 keeps it per thread when built with
// threads. The entity loader is one for the process, so setting it once is enough, and it then
// governs any other use of the library in the program.
void initialise()
{
    // libxml2 writes some errors (encoding faults) to stderr whatever the
    // options say; ours are reported through the returned error text.
    xmlSetGenericErrorFunc(nullptr, quiet);
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternal);
    });
}

// Lives on the stack of parse() and is reached from the callback through the context's `_private`,
// so it must outlast the parse.
struct ParseState {
    bool doctype = false;
};

// A DOCTYPE (with or without an internal subset) stops the parse.
void refuseDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    // The flag is what lets parse() tell this deliberate stop from an ordinary syntax error.
    if (auto* st = static_cast<ParseState*>(ctxt->_private)) st->doctype = true;
    xmlStopParser(ctxt);
}

QString where(int line, int column)
{
    return QStringLiteral("line %1, column %2: ").arg(line).arg(column);
}

// For parser errors libxml2 keeps the column in `int2`. Its messages end in a line break, which
// trimmed() removes.
QString lastError(const xmlError* e)
{
    if (!e || e->code == XML_ERR_OK) return QStringLiteral("malformed XML");
    return where(e->line, e->int2) + QString::fromUtf8(e->message ? e->message : "malformed XML").trimmed();
}

QString tooLarge(int64_t size, int64_t max)
{
    return QStringLiteral("XML text too large (%1 bytes, at most %2)").arg(size).arg(max);
}

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

QString fromXml(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// Drops the report itself; read() asks the library for the last error when a step fails.
void silent(void*, const xmlError*) {}

} // namespace xmlsafe

using namespace xmlsafe;

namespace xml {

int parseOptions()
{
    // No XML_PARSE_NOENT (entities are not substituted), no DTDLOAD/DTDATTR/
    // DTDVALID, no XML_PARSE_HUGE (libxml2's depth and size limits stay).
    return XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
}

// Node pointers obtained from root(), child() or children() point into this tree and are invalid
// from here on.
Document::~Document()
{
    if (doc_) xmlFreeDoc(doc_);
}

Document& Document::operator=(Document&& other) noexcept
{
    // Without this test, assigning a document to itself would free the tree it is meant to keep.
    if (this != &other) {
        if (doc_) xmlFreeDoc(doc_);
        doc_ = other.doc_;
        other.doc_ = nullptr;
    }
    return *this;
}

_xmlNode* Document::root() const { return doc_ ? xmlDocGetRootElement(doc_) : nullptr; }

Document parse(const QByteArray& bytes, QString* error, int64_t maxBytes)
{
    initialise();
    // The check also protects the conversion to int below: the default limit is 67,108,864, and a
    // caller who passes a larger one must stay within 2,147,483,647.
    if (bytes.size() > maxBytes) {
        setError(error, tooLarge(bytes.size(), maxBytes));
        return Document();
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        setError(error, QStringLiteral("out of memory"));
        return Document();
    }
    ParseState state;
    ctxt->_private = &state;
    // Has to be set between creating the context and reading. The library calls it on meeting a
    // DOCTYPE, before any of the document's elements.
    ctxt->sax->internalSubset = refuseDoctype;
    ctxt->sax->externalSubset = nullptr;
    // No encoding is forced, so the byte order mark or the XML declaration decides it.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), nullptr, nullptr, parseOptions());
    QString text;
    // Tested before well-formedness, because a stopped parse also looks malformed and would get a
    // less telling message.
    if (state.doctype) {
        text = where(ctxt->input ? ctxt->input->line : 1, ctxt->input ? ctxt->input->col : 1)
               + QStringLiteral("DTD not allowed");
        if (doc) {
            xmlFreeDoc(doc);
            doc = nullptr;
        }
    } else if (!doc || !ctxt->wellFormed) {
        // The error record belongs to the context, so its text is copied before the context is
        // freed.
        text = lastError(xmlCtxtGetLastError(ctxt));
        if (doc) {
            xmlFreeDoc(doc);
            doc = nullptr;
        }
    }
    xmlFreeParserCtxt(ctxt);
    // On success `error` is left as it was, so callers should judge by isNull() and not by an old
    // text in it.
    if (!doc) setError(error, text);
    return Document(doc);
}

Document parseFile(const QString& path, QString* error, int64_t maxBytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, path + QStringLiteral(": ") + f.errorString());
        return Document();
    }
    // Refuses a large file before it is read into memory. parse() then checks the bytes actually
    // read, whose number may differ if the file changes meanwhile.
    if (f.size() > maxBytes) {
        setError(error, tooLarge(f.size(), maxBytes));
        return Document();
    }
    return parse(f.readAll(), error, maxBytes);
}

QString name(const _xmlNode* node) { return node ? fromXml(node->name) : QString(); }

QString text(const _xmlNode* node)
{
    if (!node) return {};
    xmlChar* s = xmlNodeGetContent(node);
    QString r = fromXml(s);
    xmlsafe::release(s);
    return r;
}

// An absent attribute and one with an empty value both look empty here; hasAttribute() tells them
// apart.
QString attribute(const _xmlNode* node, const char* name)
{
    if (!node) return {};
    xmlChar* s = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    QString r = fromXml(s);
    xmlsafe::release(s);
    return r;
}

bool hasAttribute(const _xmlNode* node, const char* name)
{
    return node && xmlHasProp(node, reinterpret_cast<const xmlChar*>(name));
}

std::vector<std::pair<QString, QString>> attributes(const _xmlNode* node)
{
    std::vector<std::pair<QString, QString>> r;
    // Only element nodes have the `properties` field; other node types are laid out differently,
    // so the type must be checked before the loop.
    if (!node || node->type != XML_ELEMENT_NODE) return r;
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
        const QString n = QString::fromUtf8(reinterpret_cast<const char*>(a->name));
        r.emplace_back(n, attribute(node, reinterpret_cast<const char*>(a->name)));
    }
    return r;
}

// Looks at direct children only and skips text, white space and comments. Prefixes play no part:
// a:item and b:item both match "item".
std::vector<_xmlNode*> children(const _xmlNode* node, const char* localName)
{
    std::vector<_xmlNode*> r;
    if (!node) return r;
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (!localName || xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(localName)) == 0) r.push_back(c);
    }
    return r;
}

// Stops at the first match. A null name matches nothing here, while in children() it means every
// element.
_xmlNode* child(const _xmlNode* node, const char* localName)
{
    if (!node) return nullptr;
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(localName)) == 0)
            return c;
    return nullptr;
}

// A missing child and an empty one give the same result.
QString childText(const _xmlNode* node, const char* localName) { return text(child(node, localName)); }

// ---------------------------------------------------------------- streaming reader

Reader::Reader(const QByteArray& bytes, int64_t maxBytes) : bytes_(bytes)
{
    initialise();
    if (bytes_.size() > maxBytes) {
        error_ = tooLarge(bytes_.size(), maxBytes);
        done_ = true;
        return;
    }
    reader_ = xmlReaderForMemory(bytes_.constData(), int(bytes_.size()), nullptr, nullptr, parseOptions());
    if (!reader_) {
        error_ = QStringLiteral("out of memory");
        done_ = true;
        return;
    }
    xmlTextReaderSetStructuredErrorHandler(reader_, reinterpret_cast<xmlStructuredErrorFunc>(silent), nullptr);
}

Reader::~Reader()
{
    if (reader_) xmlFreeTextReader(reader_);
}

// False covers both the end and a fault; at a normal end error() stays empty. Once false, it stays
// false, because `done_` is never reset.
bool Reader::read()
{
    if (done_) return false;
    const int r = xmlTextReaderRead(reader_);
    if (r == 1 && xmlTextReaderNodeType(reader_) == XML_READER_TYPE_DOCUMENT_TYPE) {
        error_ = where(xmlTextReaderGetParserLineNumber(reader_), xmlTextReaderGetParserColumnNumber(reader_))
                 + QStringLiteral("DTD not allowed");
        done_ = true;
        return false;
    }
    if (r == 1) return true;
    done_ = true;
    // A result of 0 is the end of the text and leaves the error empty; a negative one is a fault.
    if (r < 0) {
        const xmlError* e = xmlGetLastError();
        error_ = e && e->code != XML_ERR_OK
                     ? lastError(e)
                     : where(xmlTextReaderGetParserLineNumber(reader_), xmlTextReaderGetParserColumnNumber(reader_))
                           + QStringLiteral("malformed XML");
    }
    return false;
}

// Comments, processing instructions and white space between elements come out as Other, as does a
// reader that could not be created.
Reader::NodeType Reader::nodeType() const
{
    switch (reader_ ? xmlTextReaderNodeType(reader_) : 0) {
    case XML_READER_TYPE_ELEMENT: return Element;
    case XML_READER_TYPE_TEXT: return Text;
    case XML_READER_TYPE_CDATA: return CData;
    case XML_READER_TYPE_END_ELEMENT: return EndElement;
    default: return Other;
    }
}

// This string and the one in value() belong to the reader, so they are copied and not released,
// unlike the one in attribute().
QString Reader::localName() const { return reader_ ? fromXml(xmlTextReaderConstLocalName(reader_)) : QString(); }
QString Reader::value() const { return reader_ ? fromXml(xmlTextReaderConstValue(reader_)) : QString(); }
int Reader::depth() const { return reader_ ? xmlTextReaderDepth(reader_) : 0; }
// An element written in the short form, closed by its own slash, brings no EndElement. A caller
// that pairs starts with ends has to ask this at the start node.
bool Reader::isEmptyElement() const { return reader_ && xmlTextReaderIsEmptyElement(reader_) == 1; }

QString Reader::attribute(const char* name) const
{
    if (!reader_) return {};
    xmlChar* s = xmlTextReaderGetAttribute(reader_, reinterpret_cast<const xmlChar*>(name));
    QString r = fromXml(s);
    xmlsafe::release(s);
    return r;
}

} // namespace xml
