// The JSON reader and writer: parse errors with their positions, the tree's
// ownership rules, duplicate members, escapes, numbers, date-times, the
// writers and the byte inputs.
#include <gtest/gtest.h>
#include <QBuffer>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include "platform/json.h"

namespace {

QString parseError(const QString& text)
{
    TJsonParser p;
    try {
        p.Parse(text);
    } catch (const EJsonError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

QString roundTrip(const QString& text)
{
    TJsonParser p;
    return p.Parse(text)->ToString();
}

} // namespace

TEST(Json, ParseErrorsCarryTheirPositions)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"01", "Error at 1, 2: Unexpected character"},
        {"1.", "Error at 1, 3: Digit expected"},
        {"1e+", "Error at 1, 4: Digit expected"},
        {"1.e5", "Error at 1, 3: Digit expected"},
        {"-", "Error at 1, 2: Number expected"},
        {"-a", "Error at 1, 2: Number expected"},
        {"", "Error at 1, 1: No JSON value found"},
        {"   ", "Error at 1, 4: No JSON value found"},
        {"nul", "Error at 1, 1: Incorrect value nul"},
        {"[1,]", "Error at 1, 4: Incorrect value "},
        {"{\"a\":1,}", "Error at 1, 8: String expected"},
        {"{a:1}", "Error at 1, 2: String expected"},
        {"{\"a\" 1}", "Error at 1, 6: ':' expected"},
        {"[1 2]", "Error at 1, 4: ']' expected"},
        {"{\"a\":1 \"b\"}", "Error at 1, 8: '}' expected"},
        {"\"abc", "Error at 1, 5: Unterminated string"},
        {"\"a\\x\"", "Error at 1, 3: Incorrect escape sequence"},
        {"\"\\u12g4\"", "Error at 1, 6: Hexadecimal digit expected"},
        {"\n  x", "Error at 2, 3: Incorrect value x"},
        {"\r\n\r\n[?]", "Error at 3, 2: Incorrect value ?"},
        {"\t\"a\" 1", "Error at 1, 13: Unexpected character"},
        {"    \t!", "Error at 1, 9: Incorrect value !"},
        {"true false", "Error at 1, 6: Unexpected character"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseError(QString::fromUtf8(c.text)), QString::fromUtf8(c.error)) << c.text;
}

TEST(Json, NestingIsLimitedAndDeepTextsFailCleanly)
{
    const int deep = TJsonParser::MaxDepth;
    TJsonParser p;
    // the limit itself parses
    TJsonPtr ok = p.Parse(QString(deep, QLatin1Char('[')) + QString(deep, QLatin1Char(']')));
    EXPECT_TRUE(ok->IsArray());
    // one more level, and a hundred thousand, fail with a position and no crash
    EXPECT_EQ(parseError(QString(deep + 1, QLatin1Char('[')) + QString(deep + 1, QLatin1Char(']'))),
              QStringLiteral("Error at 1, %1: Nesting too deep").arg(deep + 1));
    EXPECT_EQ(parseError(QString(100000, QLatin1Char('{'))), QStringLiteral("Error at 1, 2: String expected"));
    EXPECT_TRUE(parseError(QString(100000, QLatin1Char('['))).endsWith(QLatin1String("Nesting too deep")));
    QString objects;
    for (int i = 0; i < 100000; ++i) objects += QLatin1String("{\"a\":");
    EXPECT_TRUE(parseError(objects).endsWith(QLatin1String("Nesting too deep")));
}

TEST(Json, DuplicateMembersAreKeptAndTheLastIsFound)
{
    TJsonParser p;
    TJsonPtr root = p.Parse(QStringLiteral("{\"a\":1,\"a\":2}"));
    auto* o = static_cast<TJsonObject*>(root.get());
    EXPECT_EQ(o->MemberCount(), 2);
    EXPECT_EQ(o->GetItem(QStringLiteral("a"))->AsNumber(), 2);
    EXPECT_EQ(root->ToString(), QStringLiteral("{\"a\":1,\"a\":2}"));
    // setting a duplicated name replaces the last one in its place
    o->SetNumber(QStringLiteral("a"), 3);
    EXPECT_EQ(root->ToString(), QStringLiteral("{\"a\":1,\"a\":3}"));
    EXPECT_EQ(o->GetMember(QStringLiteral("b")), nullptr);
    try {
        o->GetItem(QStringLiteral("b"));
        FAIL();
    } catch (const EJsonError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Item 'b' not found"));
    }
}

TEST(Json, StringsAndEscapes)
{
    TJsonParser p;
    EXPECT_EQ(p.Parse(QStringLiteral("\"\\u00e9\""))->AsString(), QStringLiteral("é"));
    EXPECT_EQ(p.Parse(QStringLiteral("\"\\u00E9\\/\""))->AsString(), QStringLiteral("é/"));
    EXPECT_EQ(p.Parse(QStringLiteral("\"a\nb\""))->AsString(), QStringLiteral("a\nb"));
    // written back: raw control characters escaped, é and / unchanged
    TJsonString s(QStringLiteral("a\nb\"c\\d/é\x01\t\b\f\r"));
    EXPECT_EQ(s.ToString(), QStringLiteral("\"a\\nb\\\"c\\\\d/é\\u0001\\t\\b\\f\\r\""));
    EXPECT_EQ(roundTrip(s.ToString()), s.ToString());
}

TEST(Json, NumbersReadAndWritten)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1", "1"}, {"0.5", "0.5"}, {"-0.25", "-0.25"}, {"1.0", "1"}, {"12e2", "1200"}, {"1E-2", "0.01"},
        {"123456789012345", "123456789012345"}, {"1e20", "1E20"}, {"1e-7", "1E-7"}, {"-0", "0"},
        {"1e999999999999", "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(roundTrip(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    TJsonParser p;
    EXPECT_DOUBLE_EQ(p.Parse(QStringLiteral("3.14159"))->AsNumber(), 3.14159);
    EXPECT_EQ(p.Parse(QStringLiteral("1e-99999999999"))->AsNumber(), 0.0);
}

TEST(Json, WritersCompactAndIndented)
{
    TJsonArray empty;
    EXPECT_EQ(empty.ToString(true), QStringLiteral("[\r\n]"));
    TJsonParser p;
    TJsonPtr root = p.Parse(QStringLiteral(" { \"a\" : [ 1 , null , true ] , \"b\" : { } } "));
    EXPECT_EQ(root->ToString(), QStringLiteral("{\"a\":[1,null,true],\"b\":{}}"));
    EXPECT_EQ(root->ToString(true, false, 2),
              QStringLiteral("{\r\n  \"a\": [\r\n    1,\r\n    null,\r\n    true\r\n  ],\r\n  \"b\": {\r\n  }\r\n}"));
    EXPECT_EQ(root->ToString(true, true, 1), QStringLiteral("{\r\n\t\"a\": [\r\n\t\t1,\r\n\t\tnull,\r\n\t\ttrue\r\n\t],"
                                                         "\r\n\t\"b\": {\r\n\t}\r\n}"));
    EXPECT_EQ(root->ToUtf8(), QByteArray("{\"a\":[1,null,true],\"b\":{}}"));
}

TEST(Json, DateTimesInStrings)
{
    int offset = -1;
    struct Case {
        const char* text;
        bool valid;
        int ms;
        int offset;
    } cases[] = {
        {"2024-03-05T14:07:31Z", true, 0, 0},
        {"2024-03-05 14:07:31.5+01:30", true, 500, 90},
        {"2024-03-05t14:07:31.12-00:15", true, 120, -15},
        {"2024-03-05T14:07:31.1234z", true, 123, 0},
        {"2024-03-05T14:07:31", false, 0, 0},
        {"2024-03-05T14:07:31+24:00", false, 0, 0},
        {"2024-03-05T14:07:31.Z", false, 0, 0},
        {"2024-02-30T14:07:31Z", false, 0, 0},
        {"2024-03-05T24:07:31Z", false, 0, 0},
        {"2024-03-05T14:07:31Zx", false, 0, 0},
    };
    for (const Case& c : cases) {
        TJsonString s(QString::fromLatin1(c.text));
        EXPECT_EQ(s.IsDateTime(), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_FALSE(s.DateTime().isValid());
            EXPECT_THROW(s.AsDateTime(), EJsonError);
            continue;
        }
        const QDateTime v = s.AsDateTimeOffset(offset);
        EXPECT_EQ(v.date(), QDate(2024, 3, 5));
        EXPECT_EQ(v.time(), QTime(14, 7, 31, c.ms));
        EXPECT_EQ(offset, c.offset) << c.text;
    }
    TJsonObject o;
    o.SetDateTime(QStringLiteral("t"), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), -90);
    o.SetDateTime(QStringLiteral("u"), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 7)), 0);
    EXPECT_EQ(o.ToString(), QStringLiteral("{\"t\":\"2024-01-02T03:04:05-01:30\",\"u\":\"2024-01-02T03:04:05.007+00:00\"}"));
}

TEST(Json, OwnershipCopiesAndSharedLiterals)
{
    TJsonParser p;
    {
        TJsonPtr n = p.Parse(QStringLiteral("null"));
        EXPECT_EQ(n.get(), TJsonNull::Instance());
    }   // freeing a parsed null leaves the shared one usable
    EXPECT_TRUE(TJsonNull::Instance()->IsNull());
    EXPECT_EQ(TJsonNull::Instance()->ToString(), QStringLiteral("null"));

    TJsonObject o;
    {
        TJsonPtr mine = p.Parse(QStringLiteral("[1,{\"x\":\"y\"}]"));
        TJson* stored = o.SetJson(QStringLiteral("k"), mine.get());
        EXPECT_NE(stored, mine.get());
    }
    EXPECT_EQ(o.ToString(), QStringLiteral("{\"k\":[1,{\"x\":\"y\"}]}"));
    EXPECT_EQ(o.GetArrayItem(QStringLiteral("k"))->GetObjectAt(1)->GetStringItem(QStringLiteral("x"))->Value(),
              QStringLiteral("y"));
    o.SetJson(QStringLiteral("e"), nullptr);
    EXPECT_TRUE(o.GetItem(QStringLiteral("e"))->IsNull());
}

TEST(Json, ArrayOperations)
{
    TJsonArray a(2);
    EXPECT_EQ(a.ToString(), QStringLiteral("[null,null]"));
    a.SetNumber(0, 1);
    a.AppendString(QStringLiteral("x"));
    a.InsertTrue(0);
    a.InsertNumber(4, 9);   // the count itself appends
    EXPECT_EQ(a.ToString(), QStringLiteral("[true,1,null,\"x\",9]"));
    a.Delete(1);
    a.Swap(0, 3);
    EXPECT_EQ(a.ToString(), QStringLiteral("[9,null,\"x\",true]"));
    a.AppendObject()->SetNumber(QStringLiteral("n"), 2);
    a.SetElementCount(2);
    EXPECT_EQ(a.ToString(), QStringLiteral("[9,null]"));
    struct Bad {
        std::function<void()> call;
        const char* error;
    } bad[] = {
        {[&] { a.GetAt(2); }, "Incorrect index 2"},
        {[&] { a.Delete(-1); }, "Incorrect index -1"},
        {[&] { a.InsertNull(3); }, "Incorrect index 3"},
        {[&] { a.SetElementCount(-1); }, "Value can't be negative"},
        {[&] { a.GetStringAt(0); }, "JSON string expected"},
        {[&] { a.GetNullAt(0); }, "Value 'null' expected"},
        {[&] { a.GetItem(QStringLiteral("a")); }, "JSON object required"},
        {[&] { a.AsNumber(); }, "JSON number required"},
        {[&] { a.GetAt(1)->AsBoolean(); }, "JSON boolean required"},
        {[&] { a.GetAt(0)->AsString(); }, "JSON string required"},
        {[&] { a.GetAt(0)->GetAt(0); }, "JSON array required"},
    };
    for (const Bad& b : bad) {
        try {
            b.call();
            ADD_FAILURE() << b.error;
        } catch (const EJsonError& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(b.error));
        }
    }
    EXPECT_TRUE(a.GetNullAt(1)->IsNull());
}

TEST(Json, ObjectDeleteMovesTheLastMemberIntoThePlace)
{
    TJsonParser p;
    TJsonPtr root = p.Parse(QStringLiteral("{\"a\":1,\"b\":2,\"c\":3}"));
    auto* o = static_cast<TJsonObject*>(root.get());
    o->Delete(0);
    EXPECT_EQ(o->ToString(), QStringLiteral("{\"c\":3,\"b\":2}"));
    o->Delete(QStringLiteral("zz"));
    o->Delete(QStringLiteral("c"));
    EXPECT_EQ(o->ToString(), QStringLiteral("{\"b\":2}"));
    o->SetMemberName(0, QStringLiteral("B"));
    o->SetMemberValue(0, TJsonTrue::Instance());
    EXPECT_EQ(o->ToString(), QStringLiteral("{\"B\":true}"));
    o->DeleteAll();
    EXPECT_EQ(o->MemberCount(), 0);
}

TEST(Json, ByteInputsFilesAndStreams)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    TJsonParser p;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        try {
            p.ParseUtf8File(write("prazdny.json", bytes));
            ADD_FAILURE();
        } catch (const EJsonError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Error at 1, 1: No JSON value found"));
        }
    }
    EXPECT_EQ(p.ParseUtf8File(write("bom.json", "\xEF\xBB\xBF{\"n\":\"\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\"}"))
                  ->GetStringItem(QStringLiteral("n"))->Value(),
              QStringLiteral("Žluťoučký"));
    try {
        p.ParseUtf8(QByteArray("\"\xC5\""));
        ADD_FAILURE();
    } catch (const EJsonError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Incorrect UTF-8 encoding"));
    }
    EXPECT_EQ(p.ParseAnsi(QByteArray("\"\x8Elu\x9Dou\xE8k\xFD\""))->AsString(), QStringLiteral("Žluťoučký"));
    QBuffer buf;
    buf.setData("xx[1]");
    buf.open(QIODevice::ReadOnly);
    buf.seek(2);
    EXPECT_EQ(p.ParseUtf8(buf)->ToString(), QStringLiteral("[1]"));
    EXPECT_THROW(p.ParseUtf8File(dir.filePath(QStringLiteral("chybi.json"))), EJsonError);

    // writing to a file: whole, and a folder that is not there is an error
    TJsonPtr tree = p.Parse(QStringLiteral("{\"č\":[1,2]}"));
    const QString out = dir.filePath(QStringLiteral("out.json"));
    tree->ToUtf8File(out);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\"\xC4\x8D\":[1,2]}"));
    EXPECT_THROW(tree->ToUtf8File(dir.filePath(QStringLiteral("chybi/out.json"))), EJsonError);
}
