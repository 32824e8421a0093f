#pragma once
// The one safe way to read XML from outside (bank statements, price lists,
// register and carrier answers, e-invoices): libxml2 set up with no network,
// no DTD (a document with a DOCTYPE is refused, so no entity is ever expanded
// and nothing outside the text is loaded), libxml2's own limits on nesting
// depth and text sizes kept, and a size limit on the whole text. Every
// importer reads through parse()/parseFile() or the streaming Reader; errors
// carry the line and column of the fault.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlTextReader;

namespace xml {

// Texts larger than this are refused before parsing (64 MiB).
inline constexpr int64_t kMaxBytes = int64_t(64) * 1024 * 1024;

// The libxml2 parse options every reader of outside XML uses.
int parseOptions();

// A parsed document; frees the libxml2 tree with itself. Move-only.
class Document {
public:
    Document() = default;
    explicit Document(_xmlDoc* doc) : doc_(doc) {}
    ~Document();
    Document(Document&& other) noexcept : doc_(other.doc_) { other.doc_ = nullptr; }
    Document& operator=(Document&& other) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool isNull() const { return doc_ == nullptr; }
    _xmlDoc* doc() const { return doc_; }
    _xmlNode* root() const;   // the document element, nullptr for none

private:
    _xmlDoc* doc_ = nullptr;
};

// Parses `bytes`; a null document when the text is refused or malformed, and
// `error` (when given) says why and where ("line 3, column 7: ...").
Document parse(const QByteArray& bytes, QString* error = nullptr, int64_t maxBytes = kMaxBytes);
// The same for a file; a missing or unreadable file is an error too.
Document parseFile(const QString& path, QString* error = nullptr, int64_t maxBytes = kMaxBytes);

// ---- reading the tree
QString name(const _xmlNode* node);            // local name, without prefix
QString text(const _xmlNode* node);            // the text content of the node and its descendants
QString attribute(const _xmlNode* node, const char* name);   // empty when absent
bool hasAttribute(const _xmlNode* node, const char* name);
// Every attribute of the element, name and value, in document order.
std::vector<std::pair<QString, QString>> attributes(const _xmlNode* node);
// Element children, all of them or those of one local name, in document order.
std::vector<_xmlNode*> children(const _xmlNode* node, const char* localName = nullptr);
_xmlNode* child(const _xmlNode* node, const char* localName);   // the first, or nullptr
// The text of the first child element of that local name, or empty.
QString childText(const _xmlNode* node, const char* localName);

// A streaming reader over the same settings, for texts too large for a tree.
class Reader {
public:
    enum NodeType { Element = 1, Text = 3, CData = 4, EndElement = 15, Other = 0 };
    explicit Reader(const QByteArray& bytes, int64_t maxBytes = kMaxBytes);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Moves to the next node; false at the end or on an error (see error()).
    bool read();
    NodeType nodeType() const;
    QString localName() const;
    QString value() const;                      // the text of a text node
    QString attribute(const char* name) const;
    int depth() const;
    bool isEmptyElement() const;
    const QString& error() const { return error_; }

private:
    QByteArray bytes_;
    _xmlTextReader* reader_ = nullptr;
    QString error_;
    bool done_ = false;
};

} // namespace xml
