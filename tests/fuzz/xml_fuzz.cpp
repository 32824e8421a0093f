// Fuzz target of the safe XML reader: any bytes go through the tree parser
// and the streaming reader. No input may crash, hang or run into undefined
// behaviour; nothing outside the text may be loaded.
#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QString>
#include <libxml/tree.h>
#include "fuzzdictionary.h"
#include "platform/xml.h"

namespace {

void walk(const _xmlNode* node, int depth)
{
    (void)xml::name(node);
    (void)xml::attribute(node, "id");
    if (depth == 0) (void)xml::text(node);
    for (const _xmlNode* c : xml::children(node)) walk(c, depth + 1);
}

} // namespace

const FuzzDictionary& fuzzDictionary()
{
    static const FuzzDictionary d{
        "fuzz_xml",
        {"<a/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a x=\"1\"><b>t</b><![CDATA[c]]><!-- k --></a>",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\x8E</a>",
         "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>",
         "<a xmlns:p=\"urn:x\"><p:b p:c=\"1\"/></a>", "<a>&amp;&lt;&#x10FFFF;&#0;</a>"},
        {"<", ">", "</", "/>", "=", "\"", "'", "&", ";", "&amp;", "&e;", "<!DOCTYPE a [", "]>", "<!ENTITY e \"",
         "<![CDATA[", "]]>", "<!--", "-->", "<?", "?>", "xmlns:p=\"urn:x\"", "\xC5\xBD", "\xFF", "\x00", "<b>", "</b>"},
        20000,
        "<a>",
        "</a>",
        true,
    };
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    xml::Document doc = xml::parse(bytes, &error);
    if (!doc.isNull()) walk(doc.root(), 0);
    xml::Reader r(bytes);
    int n = 0;
    while (r.read() && n < 1000000) {
        (void)r.localName();
        (void)r.value();
        ++n;
    }
    return 0;
}
