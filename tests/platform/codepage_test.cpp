#include <gtest/gtest.h>
#include <iconv.h>
#include "platform/codepage.h"

namespace {

const QString Pangram = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");

// The bytes iconv writes for a text, to check our tables against a second source.
QByteArray viaIconv(const QString& text, const char* codec)
{
    iconv_t cd = iconv_open(codec, "UTF-8");
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 8, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = size_t(in.size()), ol = size_t(out.size());
    iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    out.resize(out.size() - qsizetype(ol));
    return out;
}

} // namespace

TEST(Codepage, PangramRoundTripsThroughEveryCzechCodePage)
{
    for (const char* cp : {codepage::CP852, codepage::CP1250, codepage::Kamenicky}) {
        const QByteArray bytes = codepage::encode(Pangram, cp);
        EXPECT_EQ(bytes.size(), Pangram.size()) << cp;
        EXPECT_EQ(codepage::decode(bytes, cp), Pangram) << cp;
    }
}

TEST(Codepage, KnownBytesOfTheCzechLetters)
{
    // ř, ž, Č in each page: 852 from DOS Latin-2, 1250 from Windows, Kamenický from its own table.
    struct Case { const char* cp; QByteArray bytes; };
    const Case cases[] = {
        {codepage::CP852, QByteArray("\xFD\xA7\xAC", 3)},
        {codepage::CP1250, QByteArray("\xF8\x9E\xC8", 3)},
        {codepage::Kamenicky, QByteArray("\xA9\x91\x80", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codepage::encode(QStringLiteral("řžČ"), c.cp), c.bytes) << c.cp;
        EXPECT_EQ(codepage::decode(c.bytes, c.cp), QStringLiteral("řžČ")) << c.cp;
    }
}

TEST(Codepage, TablesAgreeWithIconv)
{
    EXPECT_EQ(codepage::encode(Pangram, codepage::CP852), viaIconv(Pangram, "CP852"));
    EXPECT_EQ(codepage::encode(Pangram, codepage::CP1250), viaIconv(Pangram, "CP1250"));
    // Kamenický shares its upper quarter (box drawing, Greek, maths) with code page 437.
    QByteArray high;
    for (int b = 0xB0; b <= 0xFF; ++b) high.append(char(b));
    const QString ours = codepage::decode(high, codepage::Kamenicky);
    EXPECT_EQ(codepage::decode(high, "CP437"), ours);
}

TEST(Codepage, CharactersAPageLacksBecomePlainLettersOrTheReplacement)
{
    // Kamenický has no ć or ë; the euro sign is in no DOS page.
    EXPECT_EQ(codepage::encode(QStringLiteral("ćë€"), codepage::Kamenicky), QByteArray("ce?"));
    EXPECT_EQ(codepage::encode(QStringLiteral("€"), codepage::CP852, '_'), QByteArray("_"));
    EXPECT_EQ(codepage::encode(QStringLiteral("😀"), codepage::CP1250), QByteArray("?"));
}

TEST(Codepage, UnknownPagesLoseNothingAndUndefinedBytesAreMarked)
{
    EXPECT_FALSE(codepage::isKnown("NO-SUCH-PAGE"));
    EXPECT_TRUE(codepage::isKnown("kamenicky"));
    EXPECT_EQ(codepage::decode(QByteArray("a\xE9", 2), "NO-SUCH-PAGE"), QStringLiteral("aé"));
    // 0x81 is undefined in Windows-1250.
    EXPECT_EQ(codepage::decode(QByteArray("\x81", 1), codepage::CP1250), QString(QChar(0xFFFD)));
    EXPECT_TRUE(codepage::decode(QByteArray(), codepage::CP852).isEmpty());
}

TEST(Codepage, LetterTableConvertsOnlyItsLetters)
{
    const QByteArray cp1250 = codepage::encode(Pangram, codepage::CP1250);
    const QByteArray kam = codepage::convertLetters(codepage::Cp1250Column, codepage::KamenickyColumn, cp1250);
    EXPECT_EQ(codepage::decode(kam, codepage::Kamenicky), Pangram);
    EXPECT_EQ(codepage::convertLetters(codepage::Cp1250Column, codepage::Plain, cp1250),
              QByteArray("Prilis zlutoucky kun upel dabelske ody"));
    EXPECT_EQ(codepage::convertLetters(codepage::Cp852Column, codepage::Cp1250Column, codepage::encode(Pangram, codepage::CP852)),
              cp1250);
    // A byte that is no letter of the table passes: the 1250 section sign and a box character of 852.
    EXPECT_EQ(codepage::convertLetters(codepage::Cp1250Column, codepage::Cp852Column, QByteArray("\xA7", 1)), QByteArray("\xA7", 1));
    EXPECT_EQ(codepage::convertLetters(codepage::Cp852Column, codepage::Cp1250Column, QByteArray("\xC4", 1)), QByteArray("\xC4", 1));
    // Equal or unknown columns change nothing.
    EXPECT_EQ(codepage::convertLetters(3, 3, cp1250), cp1250);
    EXPECT_EQ(codepage::convertLetters(0, 2, cp1250), cp1250);
}

TEST(Codepage, PlainLetters)
{
    EXPECT_EQ(codepage::czechLetters().size(), 48);
    EXPECT_EQ(codepage::plainLetter(QChar(0x0158)), QLatin1Char('R'));   // Ř
    EXPECT_EQ(codepage::plainLetter(QChar(0x00F4)), QLatin1Char('o'));   // ô
    EXPECT_EQ(codepage::plainLetter(QLatin1Char('x')), QLatin1Char('x'));
}
