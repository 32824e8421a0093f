#pragma once
// Typed views of XML documents that the program writes (the signature
// template and the security header of a sales registration, the sale message):
// one class per element type over a libxml2 tree, with accessors for child
// elements and attributes.
//
// An accessor that finds no child element of its name creates it, empty, as
// the last child of its parent, and read accessors do so too. The order of the
// elements in a written document is therefore the order in which the writer
// first touches each child: a writer touches them in the order the document
// is to carry them. Children are found by their local name in the parent's
// namespace; a child created by an accessor takes the parent's namespace and
// prefix.
//
// A node is a handle: it shares the ownership of its document, which lives
// while any handle to one of its nodes does.
#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace xmlvazba {

struct Dokument;

class Uzel {
public:
    Uzel() = default;
    Uzel(std::shared_ptr<Dokument> dokument, _xmlNode* uzel) : dok_(std::move(dokument)), uzel_(uzel) {}

    bool isNull() const { return uzel_ == nullptr; }
    _xmlNode* uzel() const { return uzel_; }
    QString jmeno() const;   // local name

    // ---- child elements of this element's namespace, by local name
    // The first child of that name, created (empty, last) when there is none.
    Uzel prvek(const char* jmeno);
    // The first child of that name, or a null node; nothing is created.
    Uzel najdi(const char* jmeno) const;
    std::vector<Uzel> prvky(const char* jmeno) const;
    // The first child of that name in another namespace, or a null node.
    Uzel najdiNs(const char* nsUri, const char* jmeno) const;
    int pocet(const char* jmeno) const;
    // A new child of that name appended after the existing ones, or put
    // before the index-th child of that name (the last when there are fewer).
    Uzel pridej(const char* jmeno);
    Uzel vloz(int index, const char* jmeno);

    QString textPrvku(const char* jmeno) { return prvek(jmeno).text(); }
    void setTextPrvku(const char* jmeno, const QString& hodnota) { prvek(jmeno).setText(hodnota); }
    int cisloPrvku(const char* jmeno) { return prvek(jmeno).text().trimmed().toInt(); }
    void setCisloPrvku(const char* jmeno, int hodnota) { prvek(jmeno).setText(QString::number(hodnota)); }

    // ---- the element's own text and attributes
    QString text() const;
    void setText(const QString& hodnota);
    QString atribut(const char* jmeno) const;   // an attribute without namespace
    bool maAtribut(const char* jmeno) const;
    void setAtribut(const char* jmeno, const QString& hodnota);
    // An attribute in a namespace, under the prefix in scope for it (declared
    // here with `prefix` when none is).
    void setAtributNs(const char* nsUri, const char* prefix, const char* jmeno, const QString& hodnota);
    QString atributNs(const char* nsUri, const char* jmeno) const;

    // ---- generic operations
    // A new child element in any namespace (declared here when no prefix in
    // scope names it; a null `prefix` makes it the default namespace).
    Uzel pridejPrvekNs(const char* nsUri, const char* prefix, const char* jmeno);
    // Moves `dite` (the root of another document, or any element) to the end
    // of this element's children; its namespace declarations travel with it.
    void pripoj(const Uzel& dite);
    // Declares a namespace prefix on this element.
    void deklaruj(const char* prefix, const char* nsUri);

    // The whole document with its declaration, UTF-8.
    QByteArray dokumentXml() const;
    // Saves the whole document; false (and the reason) when it cannot be written.
    bool ulozDokument(const QString& soubor, QString* chyba = nullptr) const;

private:
    std::shared_ptr<Dokument> dok_;
    _xmlNode* uzel_ = nullptr;
};

// A new document (declaration "1.0") with one root element in the namespace,
// `prefix` bound to it (null: the default namespace); further prefixes are
// declared on the root.
Uzel novyDokument(const char* nsUri, const char* prefix, const char* jmeno,
                  const std::vector<std::pair<const char*, const char*>>& dalsiPrefixy = {});

// Items of one element name under an owner (the wrapper element, or the
// parent of a repeated child without one), as objects of class T.
template <class T>
class Seznam {
public:
    Seznam() = default;
    Seznam(Uzel vlastnik, const char* polozka) : vlastnik_(std::move(vlastnik)), polozka_(polozka) {}
    int Count() const { return vlastnik_.pocet(polozka_); }
    T operator[](int i) const
    {
        auto v = vlastnik_.prvky(polozka_);
        return i >= 0 && i < int(v.size()) ? T(v[size_t(i)]) : T();
    }
    T Add() { return T(vlastnik_.pridej(polozka_)); }
    T Insert(int i) { return T(vlastnik_.vloz(i, polozka_)); }

private:
    Uzel vlastnik_;
    const char* polozka_ = "";
};

} // namespace xmlvazba
