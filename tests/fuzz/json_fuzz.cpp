// Fuzz target of the JSON reader and writer: any bytes go through the UTF-8
// and the ANSI parsers; a tree that parses is written compact and indented,
// read back (it must give the same text), cloned and walked. No input may
// crash, hang, exhaust the stack or run into undefined behaviour; a refused
// text is an EJsonError and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <QByteArray>
#include <QString>
#include "fuzzdictionary.h"
#include "platform/json.h"

namespace {

void walk(const TJson* node, int depth)
{
    if (depth > TJsonParser::MaxDepth + 1) std::abort();
    (void)node->IsDateTime();
    if (node->IsArray()) {
        auto* a = static_cast<const TJsonArray*>(node);
        for (int i = 0; i < a->ElementCount(); ++i) walk(a->GetAt(i), depth + 1);
    } else if (node->IsObject()) {
        auto* o = static_cast<const TJsonObject*>(node);
        for (int i = 0; i < o->MemberCount(); ++i) {
            walk(o->GetMemberValue(i), depth + 1);
            (void)o->GetItem(o->GetMemberName(i));
        }
    }
}

void check(TJsonParser& p, const TJsonPtr& tree)
{
    walk(tree.get(), 0);
    const QString compact = tree->ToString();
    const QString indented = tree->ToString(true, false, 2);
    TJsonPtr again = p.Parse(compact);
    if (again->ToString() != compact) {
        std::fprintf(stderr, "json_fuzz: the written text reads back differently\n");
        std::abort();
    }
    TJsonPtr pretty = p.Parse(indented);
    if (pretty->ToString() != compact) {
        std::fprintf(stderr, "json_fuzz: the indented text reads back differently\n");
        std::abort();
    }
    TJsonPtr copy = tree->Clone();
    if (copy->ToString() != compact) std::abort();
}

} // namespace

const FuzzDictionary& fuzzDictionary()
{
    static const FuzzDictionary d{
        "fuzz_json",
        {"{}", "[]", "null", "true", "false", "0", "-1.5e+3", "\"\\u00e9\\n\\/\"", "{\"a\":1,\"a\":2}",
         "[1,[2,[3,{\"x\":[null,false]}]]]", "{\"d\":\"2024-03-05T14:07:31.5+01:30\"}", "\xEF\xBB\xBF[\"\xC4\x8D\"]",
         " \t\r\n[ 1 , 2 ]\r\n", "01", "1.", "{\"a\" 1}", "[1,]"},
        {"{", "}", "[", "]", ",", ":", "\"", "\\", "\\u", "\\ud800", "null", "true", "false", "-", "0", "1e308",
         "1e-400", ".", "e+", "\"k\":", "\t", "\r\n", "\xC5\xBD", "\xFF", "2024-01-02T03:04:05Z"},
        20000,
        "[",
        "]",
        true,
    };
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TJsonParser p;
    try {
        TJsonPtr tree = p.ParseUtf8(bytes);
        check(p, tree);
    } catch (const EJsonError&) {
    }
    try {
        TJsonPtr tree = p.ParseAnsi(bytes);
        check(p, tree);
    } catch (const EJsonError&) {
    }
    return 0;
}
