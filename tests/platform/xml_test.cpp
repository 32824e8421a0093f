// The safe XML reader: documents read, malformed ones reported with their
// position, DTDs and entities refused (nothing outside the text is loaded),
// size and depth limits, and the streaming reader under the same rules.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/xml.h"

TEST(Xml, ReadsADocumentAndItsParts)
{
    QString error;
    xml::Document d = xml::parse(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                            "<kurzy banka=\"CNB\"><radek kod=\"EUR\">25,1</radek>"
                                            "<radek kod=\"USD\"><![CDATA[23,&4]]></radek><x/></kurzy>"),
                                 &error);
    ASSERT_FALSE(d.isNull()) << error.toStdString();
    EXPECT_EQ(xml::name(d.root()), QStringLiteral("kurzy"));
    EXPECT_EQ(xml::attribute(d.root(), "banka"), QStringLiteral("CNB"));
    EXPECT_TRUE(xml::hasAttribute(d.root(), "banka"));
    EXPECT_EQ(xml::attribute(d.root(), "chybi"), QString());
    const auto radky = xml::children(d.root(), "radek");
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(xml::text(radky[1]), QStringLiteral("23,&4"));
    EXPECT_EQ(xml::childText(d.root(), "radek"), QStringLiteral("25,1"));
    EXPECT_EQ(xml::children(d.root()).size(), 3u);
    EXPECT_EQ(xml::child(d.root(), "nic"), nullptr);

    // a Windows-1250 document is read into text correctly
    d = xml::parse(QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\x8Elu\x9Dou\xE8k\xFD</a>"), &error);
    ASSERT_FALSE(d.isNull()) << error.toStdString();
    EXPECT_EQ(xml::text(d.root()), QStringLiteral("Žluťoučký"));
}

TEST(Xml, RefusedAndMalformedTexts)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("tajne.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TAJNE");
    }
    const QByteArray laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]><lolz>&lol3;</lolz>";
    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file://"
                                + secret.toUtf8() + "\">]><x>&e;</x>";
    const QByteArray remoteDtd = "<!DOCTYPE x SYSTEM \"http://127.0.0.1:9/x.dtd\"><x/>";
    struct Case {
        QByteArray text;
        const char* error;   // a part of the message
    } cases[] = {
        {laughs, "DTD not allowed"},
        {external, "DTD not allowed"},
        {remoteDtd, "DTD not allowed"},
        {"<a><b></a>", "line 1, column"},
        {"<a>\n<b>&nic;</b></a>", "line 2"},
        {"", "line 1, column 1: Document is empty"},
        {"<a>", "line 1"},
        {QByteArray(300, '<'), "line 1"},
        {QByteArray("<a>").repeated(1000) + QByteArray("</a>").repeated(1000), "line 1"},
    };
    for (const Case& c : cases) {
        QString error;
        xml::Document d = xml::parse(c.text, &error);
        EXPECT_TRUE(d.isNull()) << c.text.left(60).toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("TAJNE")));
    }
    // the size limit is checked before any parsing
    QString error;
    EXPECT_TRUE(xml::parse(QByteArray("<a>12345</a>"), &error, 5).isNull());
    EXPECT_TRUE(error.startsWith(QLatin1String("XML text too large")));
    // a missing file
    EXPECT_TRUE(xml::parseFile(dir.filePath(QStringLiteral("chybi.xml")), &error).isNull());
    EXPECT_TRUE(error.startsWith(dir.filePath(QStringLiteral("chybi.xml"))));
}

TEST(Xml, StreamingReaderFollowsTheSameRules)
{
    xml::Reader r(QByteArray("<a x=\"1\"><b>text</b><c/></a>"));
    QStringList seen;
    while (r.read()) {
        if (r.nodeType() == xml::Reader::Element) seen << r.localName() + QString::number(r.depth());
        if (r.nodeType() == xml::Reader::Text) seen << r.value();
        if (r.localName() == QLatin1String("a") && r.nodeType() == xml::Reader::Element) seen << r.attribute("x");
    }
    EXPECT_TRUE(r.error().isEmpty()) << r.error().toStdString();
    EXPECT_EQ(seen, (QStringList{"a0", "1", "b1", "text", "c1"}));

    xml::Reader dtd(QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"));
    while (dtd.read()) {
        EXPECT_NE(dtd.value(), QStringLiteral("x"));
    }
    EXPECT_TRUE(dtd.error().contains(QLatin1String("DTD not allowed"))) << dtd.error().toStdString();

    xml::Reader bad(QByteArray("<a><b></a>"));
    while (bad.read()) {
    }
    EXPECT_TRUE(bad.error().contains(QLatin1String("line 1"))) << bad.error().toStdString();

    xml::Reader big(QByteArray("<a>12345</a>"), 5);
    EXPECT_FALSE(big.read());
    EXPECT_TRUE(big.error().startsWith(QLatin1String("XML text too large")));
}
